// The statistics ledger in the in-game screen over the bundled world, Sweden the player: the
// bundled "ledger" window has every element the ledger uses, "ledger_button" opens it, the
// pages step round and jump by chapter, it reopens on its last page, the pause rule of single
// and multiplayer games, the graph groups, and the ledger's tooltips.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ingametest.h"
#include "command/pausegamecommand.h"
#include "country/country.h"
#include "database/culture.h"
#include "database/tradegoods.h"
#include "database/countrydatabase.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/ledgerstatistics.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgergraphdata.h"
#include "ledger/ledgerpiechart.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgertablewindow.h"
#include "ledger/statisticsledger.h"
#include "outliner/tooltiptext.h"
#include "panels/provincepanel.h"
#include "province/centeroftrade.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{

// The registration runs during static initialisation, before any test body. The constant only
// gives the call a place to happen and nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool s_bLedgerGame = CBundledGame::Register(true);

// Looks a key up in the language of the current settings, so the expectations hold whichever
// language the bundled game is set to. The header and graph label checks compare against this.
CString Text(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
}

// Shared steps for driving the ledger through the real menu bar button and its own window buttons.
// The helpers return raw pointers into the GUI, which stay usable only while that ledger is open.
class InGameLedgerTest : public CInGameTest<>
{
protected:
    // Advances the clock, then updates the idler, which is when requests left for the end of the
    // frame take effect. With the default of 0.0 no time passes but a requested close is still
    // carried out.
    void Frame(double fSeconds = 0.0)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    // Gives null when no ledger came up or the idler holds another type, so callers assert on the
    // result before using it.
    CStatisticsLedger* Open()
    {
        Click(_pIdler->GetMenuBar()->FindButton("ledger_button"));
        return dynamic_cast<CStatisticsLedger*>(_pIdler->GetLedger());
    }

    static CEngineButton* Button(CStatisticsLedger* pLedger, const char* pName)
    {
        return pLedger->GetWindow()->FindButton(CString(pName));
    }

    // The graph buttons and labels are looked up inside this child window and not in the ledger
    // window itself.
    static CWindow* GraphWindow(CStatisticsLedger* pLedger)
    {
        return pLedger->GetWindow()->FindWindow(CString("graph_background"));
    }

    // A missing text box yields "(none)", so a comparison fails with a readable value instead of
    // dereferencing null.
    static std::string Shown(CStatisticsLedger* pLedger, const char* pBox)
    {
        CInstantTextBox* pText = pLedger->GetWindow()->FindInstantTextBox(CString(pBox));
        return pText != nullptr ? pText->GetText().ToStdString() : "(none)";
    }

    // Two yearly samples of every country, as the yearly update records them.
    static void TwoYears()
    {
        // Writes straight into the game state's statistics, without running the yearly update. An
        // open ledger does not redraw from this alone; a page or group change has to rebuild the
        // graph.
        CGameState& state = GetGameState();
        for (int iYear : {1454, 1455})
            for (int i = 0; i < state.GetCountryCount(); ++i)
            {
                const CCountry* pCountry = state.GetCountry(i);
                const CString sTag = pCountry->GetTag().GetText();
                const auto iSize = static_cast<std::int32_t>(pCountry->GetOwnedProvinces().size());
                // The size grows by one between the samples: a country of 5 provinces records 5
                // for 1454 and 6 for 1455. Income and inflation stay flat at 120 and 0.
                state.GetNationSizeStatistics().AddValue(sTag, iSize + iYear - 1454, iYear);
                state.GetIncomeStatistics().AddValue(sTag, 120, iYear);
                state.GetInflationStatistics().AddValue(sTag, 0, iYear);
            }
    }

};

// The elements are checked with EXPECT so that one run names each missing one; ASSERT is kept for
// the pointers that later lines dereference.
TEST_F(InGameLedgerTest, TheBundledLedgerWindowHoldsEveryElementTheLedgerUses)
{
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    CWindow* pWindow = pLedger->GetWindow();
    ASSERT_NE(nullptr, pWindow);
    for (const char* pName : {"next_button", "previous_button", "close_button", "ledger_national_comparison",
                              "ledger_national_stastistics", "ledger_economics", "ledger_military_statistics",
                              "ledger_relations"})
        EXPECT_NE(nullptr, pWindow->FindButton(CString(pName))) << pName;
    for (const char* pName : {"page_number", "header"})
        EXPECT_NE(nullptr, pWindow->FindInstantTextBox(CString(pName))) << pName;
    EXPECT_NE(nullptr, pWindow->FindIcon(CString("ledger_overlay")));
    EXPECT_NE(nullptr, pWindow->FindWindow(CString("no_graph_data")));
    CWindow* pGraph = GraphWindow(pLedger);
    ASSERT_NE(nullptr, pGraph);
    for (const char* pName : {"prev_graph_button", "next_graph_button"})
        EXPECT_NE(nullptr, pGraph->FindButton(CString(pName))) << pName;
    for (const char* pName : {"graph_label", "horizontal_2", "horizontal_3", "horizontal_4", "horizontal_5",
                              "vertical_1", "vertical_2", "vertical_3", "vertical_4"})
        EXPECT_NE(nullptr, pGraph->FindInstantTextBox(CString(pName))) << pName;
    EXPECT_NE(nullptr, pGraph->FindWindow(CString("graph_entry")));
    // These are looked up as types in the GUI manager, not as elements of the open window.
    for (const char* pName : {"ledger_UL", "ledger_LR", "pie_UL", "pie_LR"})
        EXPECT_NE(nullptr, CGuiManager::GetInstance()->FindType(CString(pName))) << pName;
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameLedgerTest, ThePagesStepRoundBothWaysAndTheChaptersJump)
{
    // The samples must exist before the ledger is walked, because the graph pages 3, 17 and 18 are
    // expected to have series and a graph.
    TwoYears();
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    EXPECT_EQ(0, pLedger->GetPage()) << "a new game opens on the first page";
    // The position in this array is the zero-based page, so the order matters: entry 16,
    // "LEDGER_COT", is the title of page 16, shown to the player as page 17.
    const char* const apTitles[23] = {
        "Nation Statistics", "LEDGER_NATION_TECHNOLOGY", "LEDGER_ADVISORS", "LEDGER_NATION_SIZE",
        "LEDGER_COUNTRY_OVERVIEW", "LEDGER_PREVIOUS_RULERS", "LEDGER_BUILDINGS_OVERVIEW", "LEDGER_PIE_CHARTS",
        "LEDGER_TECHNOLOGY_OVERVIEW", "LEDGER_NATION_ARMIES", "LEDGER_NATION_NAVIES", "LEDGER_ARMY_REGIMENTS",
        "LEDGER_SHIPS", "LEDGER_INCOME_OVERVIEW", "LEDGER_COST_OVERVIEW", "LEDGER_LOANS", "LEDGER_COT",
        "LEDGER_NATION_INCOME", "LEDGER_NATION_INFLATION", "LEDGER_TRADE_GOODS", "LEDGER_FRIENDLY_RELATION",
        "LEDGER_HOSTILE_RELATION", "LEDGER_CURRENT_WARS"};
    const CString sSweden = GetGameState().GetPlayerTag().GetName();
    // Forward through all 23 and round to the first, then backward the same way.
    for (int iStep = 0; iStep <= 23; ++iStep)
    {
        const int iPage = iStep % 23;
        // Stops the test here, since one missed step would shift each later title and page number
        // and bury the first failure.
        ASSERT_EQ(iPage, pLedger->GetPage());
        EXPECT_EQ(std::to_string(iPage + 1), Shown(pLedger, "page_number"));
        EXPECT_EQ(Text(apTitles[iPage]).ToStdString(), Shown(pLedger, "header")) << iPage;
        // Every table page shows its table; the country pages have the player's row, the
        // graph pages draw the player first.
        EXPECT_EQ(iPage != 3 && iPage != 7 && iPage != 8 && iPage != 17 && iPage != 18,
                  pLedger->GetTableData() != nullptr) << iPage;
        if (pLedger->GetTableData() != nullptr)
        {
            EXPECT_NE(nullptr, pLedger->GetTable()) << iPage;
        }
        if (iPage <= 1)
        {
            // On these two pages a row is found by the country's name, not by its tag.
            EXPECT_NE(nullptr, pLedger->GetTableData()->FindRow(sSweden)) << iPage;
        }
        if (iPage == 3 || iPage == 17 || iPage == 18)
        {
            // The asserts guard the access to the first series, which would be undefined on an
            // empty vector.
            ASSERT_NE(nullptr, pLedger->GetGraphData()) << iPage;
            ASSERT_FALSE(pLedger->GetGraphData()->GetSeries().empty()) << iPage;
            EXPECT_EQ(sSweden, pLedger->GetGraphData()->GetSeries()[0].GetName()) << iPage;
            EXPECT_NE(nullptr, pLedger->GetGraph()) << iPage;
        }
        else
            EXPECT_EQ(nullptr, pLedger->GetGraph()) << iPage;
        EXPECT_EQ(iPage == 7, pLedger->GetPies()[0] != nullptr) << iPage;
        EXPECT_EQ(iPage == 8, pLedger->GetSectionTable() != nullptr) << iPage;
        // No click on the last pass, so the loop leaves the ledger on page 0, where the backward
        // walk expects to start.
        if (iStep < 23)
            Click(Button(pLedger, "next_button"));
    }
    // Adding 22 is stepping back by one modulo 23 without a negative remainder. From page 0 the
    // first click gives (23 + 22) % 23 = 22, the next (22 + 22) % 23 = 21, and the 24th click
    // wraps to 22 again.
    for (int iStep = 23; iStep >= 0; --iStep)
    {
        Click(Button(pLedger, "previous_button"));
        ASSERT_EQ((iStep + 22) % 23, pLedger->GetPage());
        EXPECT_EQ(std::to_string((iStep + 22) % 23 + 1), Shown(pLedger, "page_number"));
    }
    // The chapters' first pages, zero-based. The walk above ends on page 22 and each entry differs
    // from the one before, so a button that did nothing would be noticed.
    const struct
    {
        const char* pButton;
        int iPage;
    } aChapters[] = {{"ledger_national_stastistics", 4},
                     {"ledger_military_statistics", 9},
                     {"ledger_economics", 13},
                     {"ledger_relations", 20},
                     {"ledger_national_comparison", 0}};
    for (const auto& chapter : aChapters)
    {
        Click(Button(pLedger, chapter.pButton));
        EXPECT_EQ(chapter.iPage, pLedger->GetPage()) << chapter.pButton;
        EXPECT_EQ(std::to_string(chapter.iPage + 1), Shown(pLedger, "page_number")) << chapter.pButton;
    }
    // The pie page of a country with provinces: the core pie adds up to a whole circle.
    Click(Button(pLedger, "ledger_national_stastistics"));
    // The chapter starts on page 4, and three steps forward reach the pies on page 7.
    for (int i = 0; i < 3; ++i)
        Click(Button(pLedger, "next_button"));
    ASSERT_EQ(7, pLedger->GetPage());
    // The size is asserted first because the next line reads both slices by index. Their values
    // are percentages, for example 80 and 20, and rounding must not make them miss 100.
    ASSERT_EQ(2u, pLedger->GetPieSlices()[3]->size());
    EXPECT_EQ(100, (*pLedger->GetPieSlices()[3])[0].GetValue() + (*pLedger->GetPieSlices()[3])[1].GetValue());
    EXPECT_FALSE(pLedger->GetPieSlices()[0]->empty());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameLedgerTest, ItReopensOnTheLastPageAndCloseRequestsWaitForTheEndOfTheFrame)
{
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    // The economics chapter opens on page 13; three steps on make 16, a page that is neither the
    // first page nor a chapter start, so reopening there can only come from the remembered page.
    Click(Button(pLedger, "ledger_economics"));
    for (int i = 0; i < 3; ++i)
        Click(Button(pLedger, "next_button"));
    ASSERT_EQ(16, pLedger->GetPage());
    Click(Button(pLedger, "close_button"));
    // Still whole until the frame ends: another click works on it.
    ASSERT_EQ(pLedger, _pIdler->GetLedger());
    // Moving to page 15 after the close request separates two moments: the remembered page is
    // taken when the close is requested (16), not when the window goes away (15).
    Click(Button(pLedger, "previous_button"));
    EXPECT_EQ(15, pLedger->GetPage());
    Frame();
    EXPECT_EQ(nullptr, _pIdler->GetLedger());
    // The old pointer is dead once the frame has ended, so the reopened ledger has to be fetched
    // again.
    pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    EXPECT_EQ(16, pLedger->GetPage()) << "the page of the close request";
    // The empire window asks for the close and keeps the page remembered.
    Click(Button(pLedger, "next_button"));
    _pIdler->ToggleHreView();
    Frame();
    EXPECT_EQ(nullptr, _pIdler->GetLedger());
    EXPECT_EQ(16, _pIdler->GetLedgerPage());
}

TEST_F(InGameLedgerTest, AMultiplayerLedgerNeverPausesNorLiftsAnotherPlayersPause)
{
    // The fixture's idler is replaced by one made with the multiplayer flag. This has to come
    // before the ledger is opened, as the ledger belongs to the idler.
    DropIdler();
    MakeIdler(true);
    // The game opens paused; the player's first pause makes it run.
    CPauseGameCommand own(CString("Player"), false);
    own.SetTickstamp(100);
    // Executing the command toggles the pause, and it is run directly, without going through the
    // session.
    own.Execute();
    // The game must be running here, or the check after opening could not tell whether the ledger
    // paused it.
    ASSERT_FALSE(_pIdler->IsPaused());
    ASSERT_NE(nullptr, Open());
    EXPECT_FALSE(_pIdler->IsPaused()) << "opening the ledger paused a multiplayer game";
    // Another player pauses while it is open; closing it leaves that pause.
    CPauseGameCommand pause(CString("Other"), false);
    pause.SetTickstamp(200);
    pause.Execute();
    ASSERT_TRUE(_pIdler->IsPaused());
    // The cast result is used unchecked: Open was asserted above and no frame has run since that
    // could have closed the ledger.
    Click(Button(dynamic_cast<CStatisticsLedger*>(_pIdler->GetLedger()), "close_button"));
    Frame();
    EXPECT_EQ(nullptr, _pIdler->GetLedger());
    EXPECT_TRUE(_pIdler->IsPaused()) << "closing the ledger lifted another player's pause";
}

TEST_F(InGameLedgerTest, TheGroupButtonsStepTheGroupAndRebuildTheGraph)
{
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    // A chapter click first gives a known start at page 0, and three steps then lead to the nation
    // size graph on page 3.
    Click(Button(pLedger, "ledger_national_comparison"));
    for (int i = 0; i < 3; ++i)
        Click(Button(pLedger, "next_button"));
    ASSERT_EQ(3, pLedger->GetPage());
    // No sample yet: the notice instead of the graph.
    EXPECT_EQ(nullptr, pLedger->GetGraph());
    EXPECT_TRUE(pLedger->GetWindow()->FindWindow(CString("no_graph_data"))->IsShown());
    // The samples arrive while the page is already showing its notice. The first group click below
    // rebuilds the graph and has to pick them up.
    TwoYears();
    const char* const apLabels[4] = {"LEDGER_NEIGHBOUR", "LEDGER_LARGEST", "LEDGER_FRIENDS", "LEDGER_ENEMIES"};
    // Both buttons are fetched once and clicked again after each rebuild, so a rebuild must
    // replace the graph but leave the buttons of its window alive.
    CEngineButton* pPrevious = GraphWindow(pLedger)->FindButton(CString("prev_graph_button"));
    CEngineButton* pNext = GraphWindow(pLedger)->FindButton(CString("next_graph_button"));
    // The ledger starts in group 0, and the previous button raises the index: 1, 2, 3, then round
    // to 0. The next button below walks the same ring the other way, from 0 to 3 and down.
    for (int iGroup : {1, 2, 3, 0})
    {
        Click(pPrevious);
        EXPECT_EQ(iGroup, pLedger->GetGraphGroup());
        EXPECT_EQ(Text(apLabels[iGroup]).ToStdString(),
                  GraphWindow(pLedger)->FindInstantTextBox(CString("graph_label"))->GetText().ToStdString());
        ASSERT_NE(nullptr, pLedger->GetGraph()) << iGroup;
        // Each chosen country has to end up as a series, with no more than eight in one graph.
        EXPECT_EQ(pLedger->GetGraphCountries().size(), pLedger->GetGraphData()->GetSeries().size()) << iGroup;
        EXPECT_LE(pLedger->GetGraphCountries().size(), 8u);
        EXPECT_FALSE(pLedger->GetWindow()->FindWindow(CString("no_graph_data"))->IsShown());
    }
    for (int iGroup : {3, 2, 1, 0})
    {
        Click(pNext);
        EXPECT_EQ(iGroup, pLedger->GetGraphGroup());
    }
    // Two sample years give the labels at the quarters of a range of four years.
    const std::vector<CString>& asYears = pLedger->GetGraphData()->GetHorizontalLabels();
    ASSERT_EQ(4u, asYears.size());
    EXPECT_EQ(CString("1455"), asYears[0]);
    EXPECT_EQ(CString("1458"), asYears[3]);
    // The largest group: the player, then the largest known countries, largest first.
    Click(pPrevious);
    const std::vector<CStatisticsLedger::SGraphCountry> aLargest = pLedger->GetGraphCountries();
    ASSERT_GE(aLargest.size(), 2u);
    EXPECT_EQ(CString("SWE"), aLargest[0].sTag);
    // Starts at 2 because entry 0 is the player, who stands first whatever his size; the first
    // pair compared is entries 1 and 2. Equal sizes are allowed. Sizes come from the provinces
    // owned now, not from the recorded samples.
    for (std::size_t i = 2; i < aLargest.size(); ++i)
        EXPECT_GE(GetGameState().GetCountry(GetCountryDatabase()->FindTag(aLargest[i - 1].sTag).GetIndex())->GetOwnedProvinces().size(),
                  GetGameState().GetCountry(GetCountryDatabase()->FindTag(aLargest[i].sTag).GetIndex())->GetOwnedProvinces().size());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameLedgerTest, ThePagesOfTheBundledWorldShowSwedensProvincesForcesMoneyAndMarket)
{
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    const CCountry* pSweden = GetGameState().GetCountry(GetGameState().GetPlayerTag().GetIndex());
    // The provinces, the rulers, the buildings, the money, the centres and the goods.
    for (int iPage : {4, 5, 6, 13, 14, 16, 19})
    {
        // Goes to the page directly, without the buttons, so the order of the pages in this list
        // does not matter.
        pLedger->ShowPage(iPage);
        ASSERT_NE(nullptr, pLedger->GetTableData()) << iPage;
        EXPECT_GT(pLedger->GetTableData()->GetStoredRowCount(), 0u) << iPage;
        EXPECT_NE(nullptr, pLedger->GetTable()) << iPage;
    }
    pLedger->ShowPage(4);
    // One row for each owned province, so neither a missing nor a doubled province passes.
    EXPECT_EQ(pSweden->GetOwnedProvinces().size(), pLedger->GetTableData()->GetStoredRowCount());
    // Each province's culture and goods by their names ("Naval supplies"), not their tags.
    for (int iId : pSweden->GetOwnedProvinces())
    {
        const CProvince* pProvince = GetGameState().GetProvince(iId);
        // The rows of this page are keyed by the province id written as text.
        const CLedgerRow* pRow = pLedger->GetTableData()->FindRow(CString(iId));
        ASSERT_NE(nullptr, pRow) << iId;
        ASSERT_NE(nullptr, pProvince->GetCulture());
        ASSERT_NE(nullptr, pProvince->GetTradeGoods());
        // Cell 4 holds the culture and cell 6 the trade goods; a change in the column order of
        // this page has to be followed here.
        EXPECT_EQ(pProvince->GetCulture()->GetName(), (*pRow)[4].GetText()) << iId;
        EXPECT_EQ(pProvince->GetTradeGoods()->GetName(), (*pRow)[6].GetText()) << iId;
        EXPECT_NE(pProvince->GetTradeGoods()->GetTag(), (*pRow)[6].GetText()) << iId;
    }
    // The buildings' header icons are the bundled icon types.
    pLedger->ShowPage(6);
    ASSERT_NE(nullptr, pLedger->GetTable());
    EXPECT_FALSE(pLedger->GetTable()->GetHeaderIcons().empty());
    // Three columns carry no header icon, so a table of ten columns would have seven icons.
    EXPECT_EQ(pLedger->GetTableData()->GetColumns().size() - 3, pLedger->GetTable()->GetHeaderIcons().size());
    // Every ordinary building of the bundled world heads a column the tooltips explain, the
    // tax assessor and the regimental camp among them.
    std::vector<std::string> asExplained;
    for (CIcon* pHeader : pLedger->GetTable()->GetHeaderIcons())
    {
        const CTooltip tooltip = _pIdler->GetTooltip(pHeader);
        const std::string sName = pHeader->GetOwnerName().ToStdString();
        // The header's owner name is the stem of both text keys: "_S" gives the immediate text and
        // "_L" the delayed one.
        EXPECT_EQ(Text((sName + "_S").c_str()).ToStdString(), tooltip._sText.ToStdString()) << sName;
        EXPECT_EQ(Text((sName + "_L").c_str()).ToStdString(), tooltip._sDelayedText.ToStdString()) << sName;
        // Both sides of the comparison above come from the same key, so a lookup that merely gave
        // the key back would still match. This check catches that case.
        EXPECT_NE(sName + "_S", tooltip._sText.ToStdString()) << sName << " has no text";
        asExplained.push_back(sName);
    }
    // The loop only covers headers that exist, so these two are looked for by name to show that
    // their columns are really there.
    for (const char* pName : {"BUILDINGSLEDGER_BUILDINGS_TAX_ASSESSOR", "BUILDINGSLEDGER_BUILDINGS_REGIMENTAL_CAMP"})
        EXPECT_NE(asExplained.end(), std::find(asExplained.begin(), asExplained.end(), pName)) << pName;
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameLedgerTest, ARowOfTheNationTableCentresOnTheCapitalAndClosesTheLedgerAtTheFramesEnd)
{
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    const CCountry* pSweden = GetGameState().GetCountry(GetGameState().GetPlayerTag().GetIndex());
    // The cell is built by hand and handed to the click handler directly. The country is found
    // through the row key, here its name, as in the rows of pages 0 and 1.
    CLedgerCell keyCell(pSweden->GetName(), -1, true);
    keyCell.SetRowKey(pSweden->GetName());
    pLedger->OnRowClicked(keyCell, &_mouse);
    // The click only requests the close; the ledger has to survive until the frame below.
    ASSERT_EQ(pLedger, _pIdler->GetLedger());
    Frame();
    EXPECT_EQ(nullptr, _pIdler->GetLedger());
    ASSERT_NE(nullptr, _pIdler->GetProvincePanel());
    // Both the panel and its province are asserted, since the comparison of the ids reads through
    // them.
    ASSERT_NE(nullptr, _pIdler->GetProvincePanel()->GetProvince());
    EXPECT_EQ(pSweden->GetCapitalId(), _pIdler->GetProvincePanel()->GetProvince()->GetId());
    // The panel keeps its province when it is hidden: at the frame's end it is still shown, its
    // province the one selection.
    EXPECT_TRUE(_pIdler->GetProvincePanel()->IsShown());
    ASSERT_EQ(1, _pIdler->GetSelection()->GetObjects().GetCount());
    EXPECT_EQ(static_cast<CSelectable*>(GetGameState().GetProvince(pSweden->GetCapitalId())),
              _pIdler->GetSelection()->GetObjects().GetHead()->GetValue());
}

TEST_F(InGameLedgerTest, ACentreOfTradeRowSendsOneMerchantThroughTheSessionAndTheLedgerStaysOpen)
{
    CCountry* pSweden = GetGameState().GetCountry(GetGameState().GetPlayerTag().GetIndex());
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    pLedger->ShowPage(16);
    ASSERT_NE(nullptr, pLedger->GetTableData());
    const CCenterOfTrade* pTarget = nullptr;
    for (const CLedgerRow& row : pLedger->GetTableData()->GetShownRows())
    {
        // The key of the first cell is the id of the province that holds the centre, as text, and
        // leads back to the game object.
        const CCenterOfTrade* pCenter = GetGameState().GetProvince(row[0].GetRowKey().ToInt())->GetCenterOfTrade();
        // Takes the first centre that Sweden may send to and leaves the loop after one click,
        // because the check at the end expects exactly one more merchant under way.
        if (pCenter != nullptr && pSweden->CanSendMerchant(*pCenter))
        {
            pTarget = pCenter;
            CLedgerCell keyCell = row[0];
            pLedger->OnRowClicked(keyCell, &_mouse);
            break;
        }
    }
    // Whether a merchant can be sent depends on the start situation of the world, so having no
    // candidate is a skip and not a failure.
    if (pTarget == nullptr)
        GTEST_SKIP() << "Sweden may send no merchant at the start";
    const CCotMerchants* pOurs = pTarget->GetMerchants(pSweden->GetTag());
    // A country without an entry at this centre counts as zero merchants under way. The count is
    // still the old one here, although the row has been clicked.
    const int iBefore = pOurs != nullptr ? pOurs->GetEnRouteCount() : 0;
    // Posted, not done: the session runs it.
    for (int i = 0; i < 10 && (pOurs == nullptr || pOurs->GetEnRouteCount() == iBefore); ++i)
    {
        Frame(0.1);
        pOurs = pTarget->GetMerchants(pSweden->GetTag());
    }
    ASSERT_NE(nullptr, pOurs);
    EXPECT_EQ(iBefore + 1, pOurs->GetEnRouteCount());
    // Unlike a row of the nation table, this click must not close the ledger.
    EXPECT_EQ(pLedger, _pIdler->GetLedger());
}

TEST_F(InGameLedgerTest, TheLedgerTooltipsTellHeadersChaptersAndFlags)
{
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    // Tooltips are chosen by the owner name, so one icon without a parent can stand for each
    // header and flag in turn. It belongs to no window, and the test closes it at the end.
    CIcon* pElement = CGuiManager::GetInstance()->CreateIcon(CString("MarketShield"), nullptr);
    ASSERT_NE(nullptr, pElement);
    // The key pairs are written out because they follow no single pattern: the embargo header uses
    // "_T" for its immediate text, and the truce header uses keys without its own prefix. A null
    // key means that the text must be empty.
    const struct
    {
        const char* pName;
        const char* pImmediate;
        const char* pDelayed;
    } aHeaders[] = {
        {"HOSTILE_RELATIONLEDGER_EMBARGO_LEFT", "HOSTILE_RELATIONLEDGER_EMBARGO_LEFT_T", "HOSTILE_RELATIONLEDGER_EMBARGO_LEFT_L"},
        {"HOSTILE_RELATIONLEDGER_TRUCE", "LEDGER_TRUCE_S", "LEDGER_TRUCE_L"},
        {"COTLEDGER_COT_CHANCE", "COTLEDGER_COT_CHANCE_S", "COTLEDGER_COT_CHANCE_L"},
        {"ARMY_REGIMENTSLEDGER_O-SHOCK", "ARMY_REGIMENTSLEDGER_O-SHOCK_S", "ARMY_REGIMENTSLEDGER_O-SHOCK_L"},
        // Only the exact name: another case is no header.
        {"cotledger_cot_chance", nullptr, nullptr},
    };
    for (const auto& header : aHeaders)
    {
        pElement->SetOwnerName(CString(header.pName));
        const CTooltip tooltip = _pIdler->GetTooltip(pElement);
        EXPECT_EQ(header.pImmediate != nullptr ? TooltipString(header.pImmediate).ToStdString() : "",
                  tooltip._sText.ToStdString())
            << header.pName;
        EXPECT_EQ(header.pDelayed != nullptr ? TooltipString(header.pDelayed).ToStdString() : "",
                  tooltip._sDelayedText.ToStdString())
            << header.pName;
    }
    // The chapter buttons by their type name.
    const CTooltip chapter = _pIdler->GetTooltip(Button(pLedger, "ledger_economics"));
    EXPECT_EQ(TooltipString("LEDGER_ECONOMICS").ToStdString(), chapter._sText.ToStdString());
    EXPECT_TRUE(chapter._sDelayedText.IsEmpty());

    // A flag names the country of its frame; none for the null country or past the list.
    const CGameState& state = GetGameState();
    pElement->SetOwnerName(CString("ledger_flags"));
    const struct
    {
        int iFrame;
        // The frame is used as the country index, so 0 is the null country and the country count
        // is the first index past the end; both must give an empty text.
        std::string sName;
    } aFlags[] = {{5, state.GetCountry(5)->GetName().ToStdString()}, {0, ""}, {state.GetCountryCount(), ""}};
    for (const auto& flag : aFlags)
    {
        pElement->SetFrame(flag.iFrame);
        // The icon may not take a frame it does not have. The tooltip would then speak of some
        // other frame, so the case is left out.
        if (pElement->GetFrame() != flag.iFrame)
            continue;
        const CTooltip tooltip = _pIdler->GetTooltip(pElement);
        EXPECT_EQ(flag.sName, tooltip._sText.ToStdString()) << flag.iFrame;
        EXPECT_TRUE(tooltip._sDelayedText.IsEmpty()) << flag.iFrame;
    }
    // A "ledger_flags" element of a type the common tooltips know still says nothing.
    CEngineButton* pEmpire = _pIdler->GetMenuBar()->FindButton("hre_button");
    ASSERT_NE(nullptr, pEmpire);
    // The button must have a tooltip of its own first; otherwise the empty text expected after the
    // renaming would prove nothing.
    ASSERT_FALSE(_pIdler->GetTooltip(pEmpire)._sText.IsEmpty());
    const CString sOwnName = pEmpire->GetOwnerName();
    pEmpire->SetOwnerName(CString("ledger_flags"));
    EXPECT_EQ("", _pIdler->GetTooltip(pEmpire)._sText.ToStdString()) << "fell through to the common tooltips";
    // The button is part of the live menu bar, so its own name is put back after the check.
    pEmpire->SetOwnerName(sOwnName);
    pElement->Close();
}

}
#endif
