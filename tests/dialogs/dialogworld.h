// The dialogs over the small world: the GUI harness with the dialog fixture types, the
// dialogs' screen as the game's current screen, its session keeping what is posted, "SWE" the
// player's country, 1500.1.15 the date, and texts of a small text table.
#pragma once

#include <memory>
#include <string>

#include "dialogtest.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gamestate/smallworld.h"

class CDialogWorldTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        _pHarness = std::make_unique<guiharness::CGuiHarness>(nullptr, &dialogtest::MakeManager);
        // The harness's log took the place of the world's.
        _pLog = &_pHarness->Log();
        ASSERT_TRUE(dialogtest::ReadDialogTypes(*_pHarness));
        _pScreen = std::make_unique<dialogtest::CTestScreen>(*_pHarness);
        StartSession(CSession::_MODE_HOST_);
        _pScreen->_pSession = _pSession.get();
        GetGameState().SetScreen(_pScreen.get());
        GetGameState().SetPlayerTag(Tag("SWE"));
        GetGameState().SetDate(CDate("1500.1.15"));
        LoadTexts("SWE;Sweden;x\nDAN;Denmark;x\nPIR;Pirates;x\n"
                  "SELLPROV_REQDESC;$ACTOR$ sells $PROV$ for $PRICE$;x\n"
                  "CALLREQDESC;$COUNTRY$ calls against $LIST$;x\nAND;and ;x\n"
                  "PEACEOFFERDESC;Peace from $COUNTRY$;x\nPO_WELEAD;[we lead];x\nPO_WENOTLEAD;[we follow];x\n"
                  "PO_THEYLEAD;[they lead];x\nPO_THEYNOTLEAD;[they follow];x\nPEACEBETTER;[better];x\n"
                  "REPAYBANKLOAN_DESC;Repay $AMOUNT$;x\nREPAYCOUNTRY_DESC;Repay $AMOUNT$ to $COUNTRY$;x\n");
        // The countries take their names from the texts as they are made.
        LoadCountries("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n");
        for (int i = 1; i <= 3; ++i)
            Give(i, i == 1 ? "SWE" : i == 2 ? "DAN" : "PIR", 2);
    }

    void TearDown() override
    {
        _pScreen->DeleteDialogs();
        GetGameState().SetScreen(nullptr);
        SetTextDatabase(nullptr);
        CSmallWorldTest::TearDown();
        _pScreen.reset();
        _pHarness.reset();
        _pLog = nullptr;
    }

    static void LoadTexts(const std::string& sCsv)
    {
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    }

    // The types of the commands posted so far, in order; the commands are kept in _apTaken.
    std::vector<std::uint32_t> TakePosted()
    {
        std::vector<std::uint32_t> aiTypes;
        for (CCommand* pCommand : Posted())
        {
            aiTypes.push_back(pCommand->GetType());
            _apTaken.emplace_back(pCommand);
        }
        Posted().Clear();
        return aiTypes;
    }

    // A poll of the screen's dialogs after the day was set.
    void PollOn(const char* pDate)
    {
        GetGameState().SetDate(CDate(pDate));
        _pScreen->Poll();
    }

    std::unique_ptr<guiharness::CGuiHarness> _pHarness;
    std::unique_ptr<dialogtest::CTestScreen> _pScreen;
    std::vector<std::unique_ptr<CCommand>> _apTaken;
};
