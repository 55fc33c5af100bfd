// Test helpers for the game state: a temporary user folder and game folder, an in-memory
// log, and a game state put back to an empty world before and after each test (it is a
// program-wide singleton).
#pragma once

#include <gtest/gtest.h>

#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "database/gamelogchannel.h"
#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/tempfolder.h"
#include "foundation/textlexer.h"
#include "gamestate/gamestate.h"
#include "gamestate/personids.h"
#include "history/historydatabase.h"
#include "province/province.h"

#include <memory>
#include <string>

class CGameStateTest : public ::testing::Test
{
protected:
    CGameStateTest() : _environment("QEV_USER_DIR", _user.Path().c_str()) {}

    void SetUp() override
    {
        CHostPath::SetGameFolder(CString(_game.Path().c_str()));
        CHostPath::ClearCache();
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        Clear();
    }

    void TearDown() override
    {
        Clear();
        ReleaseProvinceList();
        DestroyHistoryDatabase();
        CHostPath::SetGameFolder(CString());
        CHostPath::ClearCache();
    }

    static void Clear()
    {
        CGameState& state = GetGameState();
        state.Reset();
        state.SetProvinces({});
        state.SetCountries({});
        state.ClearPlayers();
        state.ConsumePlayersChanged();
        state.SetDate(CDate());
        state.SetPlayerTag(CCountryTag());
        state.SetScreen(nullptr);
        state.ClearLoadedGame();
        CPersonIds::Reset();
    }

    // The countries live for the program run; neither the database nor the game state
    // deletes them, so a test that loaded them does.
    static void ReleaseCountries()
    {
        GetGameState().SetCountries({});
        if (CCountryDatabase* pCountries = PeekCountryDatabase())
        {
            for (int i = 0; i < pCountries->GetCount(); ++i)
                delete pCountries->GetEntry(i);
        }
        ReleaseCountryDatabase();
    }

    // The lines logged on a channel, one after the other.
    std::string Logged(std::uint32_t iChannel) const
    {
        std::string sText;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            if (entry._iChannel == iChannel)
                sText += entry._sText.ToStdString();
        return sText;
    }

    // A reader over a file put into the temporary game folder.
    std::unique_ptr<CPersistentReader> Reader(const std::string& sName, const std::string& sText)
    {
        _game.Put(sName, sText);
        const CString sPath(_game.Join(sName).c_str());
        return std::make_unique<CPersistentReader>(new CTextLexer(sPath), sPath);
    }

    CTempFolder _user;
    CTempFolder _game;
    CScopedEnvironment _environment;
    CMemoryLogTarget* _pLog = nullptr;
};
