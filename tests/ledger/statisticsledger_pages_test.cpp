// The statistics ledger's pages over the small world on the GUI harness, with the bundled
// ledger interface: the nation statistics' rows and percentages, the largest-countries group,
// the graphs with no, one and many samples and a save's unequal lists, and the pies of a
// player with and without provinces.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "country/alliance.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/ledgerstatistics.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "guiharness.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgergraphdata.h"
#include "ledger/ledgerhost.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgertablewindow.h"
#include "ledger/statisticsledger.h"

#ifdef QEV_GAME_DIR
namespace
{
class CCloseRecorder : public CLedgerHost
{
public:
    explicit CCloseRecorder(std::vector<int>* paiPages) : _paiPages(paiPages) {}
    void RequestLedgerClose(std::int32_t iPage) override { _paiPages->push_back(iPage); }

    std::vector<int>* _paiPages;
};

class StatisticsLedgerTest : public CSmallWorldTest
{
protected:
    // The player and ten others in list order, then one whose capital the player never saw.
    static constexpr const char* TAGS[12] = {"SWE", "AAA", "BBB", "CCC", "DDD", "EEE",
                                             "FFF", "GGG", "HHH", "III", "JJJ", "UUU"};
    static constexpr int SIZES[12] = {2, 3, 10, 9, 9, 8, 7, 6, 5, 4, 2, 20};

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        // Two countries share a name; the rest show their tags.
        UseTexts("AAA;Twin;Twin;Twin;Twin;Twin;Twin;Twin;x\nBBB;Twin;Twin;Twin;Twin;Twin;Twin;Twin;x\n");
        _Harness.Graphics().AddFont(CString("Main_14"), new guiharness::CFakeFont(&_Harness.Graphics()));
        std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/ledger.gui", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const std::string sGui = GuiText(text.str());
        ASSERT_FALSE(sGui.empty());
        static const std::regex sprite("(?:quadTextureSprite|spriteType)\\s*=\\s*\"([^\"]+)\"");
        std::set<std::string> asSprites;
        for (std::sregex_iterator it(sGui.begin(), sGui.end(), sprite), end; it != end; ++it)
            if (asSprites.insert((*it)[1]).second)
                _Harness.AddSprite((*it)[1].str().c_str(), 32, 32, 32);
        _Harness.ReadGui(sGui.c_str(), "interface\\ledger.gui");

        std::string sCountries;
        int nProvinces = 1;
        for (int i = 0; i < 12; ++i)
        {
            sCountries += std::string(TAGS[i]) + " = { }\n";
            nProvinces += SIZES[i];
        }
        LoadWorldDatabases();
        MakeWorld(sCountries, nProvinces);
        GetGameState().SetDate(CDate("1460.1.1"));
        int iProvince = 1;
        for (int i = 0; i < 12; ++i)
        {
            Country(TAGS[i]).SetCapital(iProvince);
            if (i < 11)
                Province(iProvince).Discover(Tag("SWE"), GetGameState().GetDate(), false, false);
            for (int k = 0; k < SIZES[i]; ++k)
                GiveCity(iProvince++, TAGS[i], 2);
        }
        GetGameState().SetPlayerTag(Tag("SWE"));
    }

    void TearDown() override
    {
        _pLedger.reset();
        _Harness.Frame();
        SetTextDatabase(nullptr);
        CSmallWorldTest::TearDown();
    }

    // What a test loads before the countries are made (they size their lists by it).
    virtual void LoadWorldDatabases() {}
    // The interface as the test reads it.
    virtual std::string GuiText(const std::string& sText) const { return sText; }

    void UseTexts(const std::string& sCsv)
    {
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    }

    CStatisticsLedger& Open(int iPage)
    {
        _pLedger = std::make_unique<CStatisticsLedger>(&_Harness.Manager(), &_Harness.Graphics(), &_Harness.Scene(),
                                                       nullptr, std::make_unique<CCloseRecorder>(&_aiClosed), iPage);
        _pLedger->Show();
        return *_pLedger;
    }

    bool NoDataShown() const { return _pLedger->GetWindow()->FindWindow(CString("no_graph_data"))->IsShown(); }

    guiharness::CGuiHarness _Harness;
    std::unique_ptr<CStatisticsLedger> _pLedger;
    std::vector<int> _aiClosed;
};

std::vector<std::string> Strings(const std::vector<CString>& asTexts)
{
    std::vector<std::string> asOut;
    for (const CString& sText : asTexts)
        asOut.push_back(sText.ToStdString());
    return asOut;
}

TEST_F(StatisticsLedgerTest, TheNationTableHasAKnownCountryPerNameWithItsFiguresCut)
{
    Country("SWE").AddPrestige(CFixedPoint::FromRaw(250));
    Country("CCC").AddPrestige(CFixedPoint::FromRaw(-255));
    Country("SWE").AddInflation(CFixedPoint::FromRaw(5500));
    CStatisticsLedger& ledger = Open(0);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    ASSERT_NE(nullptr, ledger.GetTable());
    EXPECT_EQ(CString("Nation_Statistics"), pData->GetName());
    // Eleven known countries, two of them under one name: ten rows, not the unseen one.
    EXPECT_EQ(10u, pData->GetStoredRowCount());
    EXPECT_EQ(Country("SWE").GetName(), pData->GetRow(Country("SWE").GetName())[0].GetText());
    EXPECT_EQ(CString("25%"), pData->GetRow(Country("SWE").GetName())[1].GetText());
    EXPECT_EQ(CString("-25%"), pData->GetRow(Country("CCC").GetName())[1].GetText());
    // An inflation of 5.5 is five percent, cut.
    EXPECT_EQ(CString("5%"), pData->GetRow(Country("SWE").GetName())[3].GetText());
    // The later of the two countries named alike keeps the row.
    const CLedgerRow twin = pData->GetRow(CString("Twin"));
    ASSERT_FALSE(twin.empty());
    EXPECT_EQ(Tag("BBB").GetIndex(), twin[0].GetShieldIndex());
    // Sorted by name, ascending; the unseen country is not among them.
    for (const CLedgerRow& row : pData->GetShownRows())
        EXPECT_NE(Country("UUU").GetName(), row[0].GetText());
    for (std::size_t i = 1; i < pData->GetShownRows().size(); ++i)
        EXPECT_LT(pData->GetShownRows()[i - 1][0].GetText().ToStdString(), pData->GetShownRows()[i][0].GetText().ToStdString());
}

TEST_F(StatisticsLedgerTest, TheLargestGroupTakesTheSevenLargestSeenCountriesLaterFirstOnATie)
{
    CStatisticsLedger& ledger = Open(3);
    ledger.SetGraphGroup(1);
    std::vector<std::string> asTags;
    for (const CStatisticsLedger::SGraphCountry& entry : ledger.GetGraphCountries())
        asTags.push_back(entry.sTag.ToStdString());
    EXPECT_EQ((std::vector<std::string>{"SWE", "BBB", "DDD", "CCC", "EEE", "FFF", "GGG", "HHH"}), asTags);
    // Groups without members give the player alone.
    for (int iGroup : {0, 2, 3})
    {
        ledger.SetGraphGroup(iGroup);
        ASSERT_EQ(1u, ledger.GetGraphCountries().size()) << iGroup;
        EXPECT_EQ(CString("SWE"), ledger.GetGraphCountries()[0].sTag);
    }
}

TEST_F(StatisticsLedgerTest, GraphPagesWithNoneOneAndManySamples)
{
    CLedgerStatistics& sizes = GetGameState().GetNationSizeStatistics();
    // None: the notice, no graph.
    CStatisticsLedger& ledger = Open(3);
    EXPECT_EQ(nullptr, ledger.GetGraph());
    EXPECT_TRUE(NoDataShown());

    // One sample: a year range of zero width still makes a graph.
    sizes.AddValue(CString("SWE"), 2, 1454);
    ledger.Refresh();
    ASSERT_NE(nullptr, ledger.GetGraph());
    EXPECT_FALSE(NoDataShown());
    EXPECT_EQ(1u, ledger.GetGraphData()->GetSeries()[0].GetRawPoints().size());

    // Years 1454 to 1459, values 6 to 13; another country without a series is left out.
    sizes.Clear();
    for (int k = 0; k < 6; ++k)
        sizes.AddValue(CString("SWE"), 6 + k + (k == 5 ? 2 : 0), 1454 + k);
    ledger.SetGraphGroup(1);
    ASSERT_NE(nullptr, ledger.GetGraphData());
    ASSERT_EQ(1u, ledger.GetGraphData()->GetSeries().size());
    EXPECT_EQ((std::vector<std::string>{"1456", "1458", "1460", "1462"}), Strings(ledger.GetGraphData()->GetHorizontalLabels()));
    EXPECT_EQ((std::vector<std::string>{"16", "13", "10", "7"}), Strings(ledger.GetGraphData()->GetVerticalLabels()));
    // The player's line is white.
    EXPECT_FLOAT_EQ(1.0f, ledger.GetGraphData()->GetSeries()[0].GetColour().GetGreen());
    EXPECT_FLOAT_EQ(1.0f, ledger.GetGraphData()->GetSeries()[0].GetColour().GetBlue());

    // A save's series whose lists differ in length: the pairs there are.
    sizes.Clear();
    Reader("sizes.txt", "ledger_data = { ledger_data_y = { 5 6 } ledger_data_x = { 1454 1455 1456 } name = \"SWE\" }\n")
        ->ReadObject(sizes);
    ASSERT_TRUE(sizes.HasData());
    ledger.Refresh();
    ASSERT_NE(nullptr, ledger.GetGraphData());
    ASSERT_EQ(1u, ledger.GetGraphData()->GetSeries().size());
    EXPECT_EQ(2u, ledger.GetGraphData()->GetSeries()[0].GetRawPoints().size());
    sizes.Clear();
}

TEST_F(StatisticsLedgerTest, PiesOfAPlayerWithoutProvincesAreEmptyAndSayThereIsNoData)
{
    // Two of the player's provinces are cores.
    Country("SWE").AddCore(1);
    Country("SWE").AddCore(2);
    GetGameState().UpdateCountryStatistics();
    CStatisticsLedger& ledger = Open(7);
    ASSERT_NE(nullptr, ledger.GetPies()[3]);
    ASSERT_EQ(2u, ledger.GetPieSlices()[3]->size());
    EXPECT_EQ(100, (*ledger.GetPieSlices()[3])[0].GetValue());
    EXPECT_EQ(0, (*ledger.GetPieSlices()[3])[1].GetValue());
    EXPECT_FALSE(NoDataShown());

    // The player loses every province: nothing divides by zero, no slice, the notice.
    Give(1, "AAA", 2);
    Give(2, "AAA", 2);
    ASSERT_TRUE(Country("SWE").GetOwnedProvinces().empty());
    ledger.ShowPage(7);
    for (std::size_t i = 0; i < 4; ++i)
    {
        ASSERT_NE(nullptr, ledger.GetPies()[i]) << i;
        EXPECT_TRUE(ledger.GetPieSlices()[i]->empty()) << i;
    }
    EXPECT_TRUE(NoDataShown());
}

class StatisticsLedgerReligionTest : public StatisticsLedgerTest
{
protected:
    void LoadWorldDatabases() override
    {
        LoadReligions("christian = { catholic = { color = { 1 0 0 } } protestant = { color = { 0 0 1 } } orthodox = { } }\n");
    }
};

TEST_F(StatisticsLedgerReligionTest, TheReligionPieHasASliceAReligionInDatabaseOrderInItsColour)
{
    Province(1).SetReligion(GetReligionDatabase()->Find(CString("protestant")), false);
    Province(2).SetReligion(GetReligionDatabase()->Find(CString("catholic")), false);
    GetGameState().UpdateCountryStatistics();
    CStatisticsLedger& ledger = Open(7);
    const std::vector<CLedgerPieSlice>& aSlices = *ledger.GetPieSlices()[0];
    ASSERT_EQ(2u, aSlices.size());
    EXPECT_EQ(GetReligionDatabase()->Find(CString("catholic"))->GetName(), aSlices[0].GetLabel());
    EXPECT_EQ(50, aSlices[0].GetValue());
    EXPECT_FLOAT_EQ(1.0f, aSlices[0].GetColour().GetRed());
    EXPECT_FLOAT_EQ(1.0f, aSlices[1].GetColour().GetBlue());
    EXPECT_EQ(50, aSlices[1].GetValue());
}

TEST_F(StatisticsLedgerTest, FriendsAndEnemiesInListOrderWithoutThePlayer)
{
    Conclude<CAlliance>("SWE", "GGG");
    Conclude<CAlliance>("DDD", "SWE");
    CWar* pWar = StartWar("w", {"SWE"}, {"HHH", "CCC"});
    for (const char* pEnemy : {"HHH", "CCC"})
    {
        RelationOf("SWE", pEnemy).SetWar(pWar);
        RelationOf(pEnemy, "SWE").SetWar(pWar);
    }
    CStatisticsLedger& ledger = Open(17);
    const struct
    {
        int iGroup;
        std::vector<std::string> asTags;
    } aCases[] = {{2, {"SWE", "DDD", "GGG"}}, {3, {"SWE", "CCC", "HHH"}}};
    for (const auto& test : aCases)
    {
        ledger.SetGraphGroup(test.iGroup);
        std::vector<std::string> asTags;
        for (const CStatisticsLedger::SGraphCountry& entry : ledger.GetGraphCountries())
            asTags.push_back(entry.sTag.ToStdString());
        EXPECT_EQ(test.asTags, asTags) << test.iGroup;
    }
    for (const char* pEnemy : {"HHH", "CCC"})
    {
        RelationOf("SWE", pEnemy).SetWar(nullptr);
        RelationOf(pEnemy, "SWE").SetWar(nullptr);
    }
}

TEST_F(StatisticsLedgerTest, TechnologyPagesWithoutTablesAndTheOverviewsSections)
{
    // No technology table: the rows are there, no table is shown.
    CStatisticsLedger& ledger = Open(1);
    ASSERT_NE(nullptr, ledger.GetTableData());
    EXPECT_EQ(CString("national_technologies"), ledger.GetTableData()->GetName());
    EXPECT_EQ(1u, ledger.GetTableData()->GetColumns().size());
    EXPECT_EQ(nullptr, ledger.GetTable());
    // Five sections of 8, 6, 10, 4 and 2 lines: a title each and a label and value a line.
    ledger.ShowPage(8);
    if (Country("SWE").GetTechnology() == nullptr)
        GTEST_SKIP() << "the small world's countries carry no technology";
    ASSERT_NE(nullptr, ledger.GetSectionTable());
    EXPECT_FALSE(ledger.GetSectionTable()->IsRefused());
    EXPECT_EQ(5u + 2u * (8 + 6 + 10 + 4 + 2), ledger.GetSectionTable()->GetTextBoxes().size());
}

TEST_F(StatisticsLedgerTest, ARefreshKeepsTheSortOfTheLastHeaderClick)
{
    CStatisticsLedger& ledger = Open(0);
    ASSERT_NE(nullptr, ledger.GetTableData());
    const CString sPrestige = ledger.GetTableData()->GetColumns()[1].GetKey();
    ledger.GetTableData()->SortBy(sPrestige, false);
    ledger.Refresh();
    ASSERT_NE(nullptr, ledger.GetTableData());
    EXPECT_EQ(sPrestige, ledger.GetTableData()->GetSortKey());
    EXPECT_FALSE(ledger.GetTableData()->IsAscending());
    EXPECT_EQ(0, ledger.GetPage());
}

TEST_F(StatisticsLedgerTest, TheCloseButtonOnlyAsksTheHost)
{
    CStatisticsLedger& ledger = Open(16);
    ledger.OnClose();
    ledger.OnNext();
    EXPECT_EQ(std::vector<int>{16}, _aiClosed);
    EXPECT_EQ(17, ledger.GetPage());
}

// The interface without the table's frame types.
class StatisticsLedgerWithoutFrameTest : public StatisticsLedgerTest
{
protected:
    std::string GuiText(const std::string& sText) const override
    {
        return std::regex_replace(sText, std::regex("positionType = \\{ name = \"ledger_(UL|LR)\"[^\n]*\n"), "");
    }
};

TEST_F(StatisticsLedgerWithoutFrameTest, ATablePageWithoutItsFrameWarnsOnceAndShowsNoTable)
{
    CStatisticsLedger& ledger = Open(0);
    EXPECT_NE(nullptr, ledger.GetTableData());
    EXPECT_EQ(nullptr, ledger.GetTable());
    std::vector<std::string> asErrors;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        if (sLine.find("ledger") != std::string::npos)
            asErrors.push_back(sLine);
    ASSERT_EQ(1u, asErrors.size());
    EXPECT_NE(std::string::npos, asErrors[0].find("\"ledger_UL\""));
    // The graph pages too: no graph, nothing read that is not there.
    GetGameState().GetNationSizeStatistics().AddValue(CString("SWE"), 2, 1454);
    ledger.ShowPage(3);
    EXPECT_EQ(nullptr, ledger.GetGraph());
    GetGameState().GetNationSizeStatistics().Clear();
}
}
#endif
