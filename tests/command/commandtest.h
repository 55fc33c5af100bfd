// The common ground of the command tests: the game's prototypes in the program-wide command
// registry, a fresh id system, four countries ("SWE", "DAN", "PIR", "NAT" at indexes 1 to 4)
// and four provinces in the game state, an in-memory log, and commands as text and bytes.
// Everything is undone afterwards: the game state is a program-wide singleton.
#pragma once

#include <gtest/gtest.h>

#include "command/gamecommands.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/modifierkind.h"
#include "foundation/bytebuffer.h"
#include "foundation/idregistry.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "gamestate/gamestate.h"
#include "gamestate/personids.h"
#include "province/province.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/commandregistry.h"

#include <memory>
#include <string>
#include <vector>

class CCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        InitIds(0, 0);
        CPersonIds::Reset();
        CCommandRegistry::GetRegistry().Clear();
        RegisterGameCommands();

        FreeModifierKinds();
        InitModifierKinds();
        SetModifierKindsComplete();
        ReleaseCountryDatabase();
        InstallCountryFactory();
        const std::string sCountries = "SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n";
        CByteBuffer buffer;
        buffer.Append(sCountries.data(), static_cast<std::uint32_t>(sCountries.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "countries.txt");
        GetCountryDatabase()->Load(reader);
        for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
            _apCountries.push_back(GetCountryDatabase()->Get(i));

        CreateProvinceList(4);
        CGameState& state = GetGameState();
        state.Reset();
        state.SetCountries(_apCountries);
        state.SetProvinces(GetProvinceList());
        state.SetSpeed(0);
    }

    void TearDown() override
    {
        CGameState& state = GetGameState();
        state.Reset();
        state.SetProvinces({});
        state.SetCountries({});
        state.ClearPlayers();
        state.ConsumePlayersChanged();
        state.SetPlayerTag(CCountryTag());
        state.SetScreen(nullptr);
        state.SetSpeed(0);
        ReleaseProvinceList();
        for (CCountry* pCountry : _apCountries)
            delete pCountry;
        _apCountries.clear();
        ReleaseCountryDatabase();
        SetCountryFactory(nullptr);
        FreeModifierKinds();
        CCommandRegistry::GetRegistry().Clear();
        ShutdownIds();
        CPersonIds::Reset();
        SetLogTarget(nullptr);
    }

    static CCountryTag Tag(const char* pLetters) { return GetCountryDatabase()->FindTag(pLetters); }

    // The command as the persistent writer writes it in text: "keyword={ ... }".
    static std::string TextOf(const CCommand& command)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(command.GetType(), command);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // One command read from text into a clone of its prototype, by a reader of that name.
    static std::unique_ptr<CCommand> ReadText(const std::string& sText, const char* pName = "Reader")
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), pName);
        CPersistent* pObject = nullptr;
        reader.ReadCreatedObject(pObject, CCommandReader::GetShared());
        return std::unique_ptr<CCommand>(static_cast<CCommand*>(pObject));
    }

    // The command through the binary packet form and back.
    static std::unique_ptr<CCommand> RoundTrip(const CCommand& command)
    {
        CByteBuffer buffer;
        WriteCommandPacket(command, buffer);
        return std::unique_ptr<CCommand>(ReadCommandPacket(buffer, "Session"));
    }

    // The lines logged on a channel, joined.
    std::string Logged(std::uint32_t iChannel) const
    {
        std::string sText;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._iChannel == iChannel)
                sText += entry._sText.ToStdString();
        }
        return sText;
    }

    CMemoryLogTarget* _pLog = nullptr;      // owned by the installed holder
    std::vector<CCountry*> _apCountries;    // the game's, which the test stands in for
};
