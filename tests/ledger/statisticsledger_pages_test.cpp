// The statistics ledger's pages over the small world on the GUI harness, with the bundled
// ledger interface: the nation statistics' rows and percentages, the largest-countries group,
// the graphs with no, one and many samples and a save's unequal lists, and the pies of a
// player with and without provinces.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/alliance.h"
#include "country/monarch.h"
#include "database/buildingdatabase.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "country/countryledger.h"
#include "military/army.h"
#include "military/navy.h"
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
#include "command/sendmerchantcommand.h"
#include "country/loan.h"
#include "database/building.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

#ifdef QEV_GAME_DIR
namespace
{
// What the ledger asked of its screen, in order: "close 9", "centre 3", "select 3",
// "add 3", "unit 2" (centre on a province), "post send_merchant", "build temple 3".
class CCloseRecorder : public CLedgerHost
{
public:
    // The lists belong to the fixture and are only pointed to. The ledger owns this host and
    // destroys it with itself, while a test may read the calls after that or open several ledgers
    // in turn.
    CCloseRecorder(std::vector<int>* paiPages, std::vector<std::string>* pasCalls) : _paiPages(paiPages), _pasCalls(pasCalls) {}
    void RequestLedgerClose(std::int32_t iPage) override
    {
        // A close goes into both lists: the page number alone, and a line in its place among the
        // other calls.
        _paiPages->push_back(iPage);
        _pasCalls->push_back("close " + std::to_string(iPage));
    }
    void CenterOnProvinceId(std::int32_t iId) override { _pasCalls->push_back("centre " + std::to_string(iId)); }
    void CenterOnProvince(CProvince* pProvince) override
    {
        // Written as "unit" rather than "centre", so a test can tell centring by province from
        // centring by id.
        _pasCalls->push_back("unit " + std::to_string(pProvince != nullptr ? pProvince->GetId() : -1));
    }
    void SelectProvinceId(std::int32_t iId) override { _pasCalls->push_back("select " + std::to_string(iId)); }
    void AddToSelection(CSelectable* pObject) override
    {
        // An object that is no province is recorded as -1, and so is null, since the cast gives
        // null for both.
        const auto* pProvince = dynamic_cast<const CProvince*>(pObject);
        _pasCalls->push_back("add " + std::to_string(pProvince != nullptr ? pProvince->GetId() : -1));
    }
    void PostCommand(CCommand* pCommand) override
    {
        // The type is read before the command is deleted; the host takes over the command it is
        // given.
        _pasCalls->push_back("post " + std::to_string(pCommand->GetType()));
        delete pCommand;
    }
    void OpenBuildConfirm(const CBuilding* pBuilding, const CProvince* pProvince) override
    {
        _pasCalls->push_back("build " + pBuilding->GetTag().ToStdString() + " " + std::to_string(pProvince->GetId()));
    }

    std::vector<int>* _paiPages;
    std::vector<std::string>* _pasCalls;
};

// A world of twelve countries and the statistics ledger opened over it. A test changes the world
// first and then calls Open, or calls Refresh or ShowPage after a later change, and reads the page
// through the ledger's accessors. Calls to the host end up in _aiClosed and _asCalls. Derived
// fixtures change the setup through the two virtual hooks, both of which run inside SetUp.
class StatisticsLedgerTest : public CSmallWorldTest
{
protected:
    // The player and ten others in list order, then one whose capital the player never saw.
    static constexpr const char* TAGS[12] = {"SWE", "AAA", "BBB", "CCC", "DDD", "EEE",
                                             "FFF", "GGG", "HHH", "III", "JJJ", "UUU"};
    // The provinces each country gets, in the order of TAGS and numbered from 1: SWE has 1 and 2,
    // AAA 3 to 5, BBB 6 to 15, and UUU the last twenty, 66 to 85. CCC and DDD tie at 9, and UUU is
    // the largest but unseen, which the test of the largest group relies on.
    static constexpr int SIZES[12] = {2, 3, 10, 9, 9, 8, 7, 6, 5, 4, 2, 20};

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        // Two countries share a name; the rest show their tags.
        UseTexts("AAA;Twin;Twin;Twin;Twin;Twin;Twin;Twin;x\nBBB;Twin;Twin;Twin;Twin;Twin;Twin;Twin;x\n");
        _Harness.Graphics().AddFont(CString("Main_14"), new guiharness::CFakeFont(&_Harness.Graphics()));
        // The ledger's window and the tables' icons.
        std::set<std::string> asSprites;
        for (const char* pFile : {"ledger.gui", "ledgericons.gui"})
        {
            // Read as raw bytes. A file that cannot be opened gives an empty text, which the
            // assertion below reports by name.
            std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/" + pFile, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            const std::string sGui = GuiText(text.str());
            ASSERT_FALSE(sGui.empty()) << pFile;
            // Captures the quoted name after either key, so that each sprite the interface
            // mentions can be given a small made-up image. The set spans both files, and a name
            // that occurs twice is added once.
            static const std::regex sprite("(?:quadTextureSprite|spriteType)\\s*=\\s*\"([^\"]+)\"");
            for (std::sregex_iterator it(sGui.begin(), sGui.end(), sprite), end; it != end; ++it)
                if (asSprites.insert((*it)[1]).second)
                    _Harness.AddSprite((*it)[1].str().c_str(), 32, 32, 32);
            // Read after the sprites of the file have been added, since its elements name them.
            _Harness.ReadGui(sGui.c_str(), (std::string("interface\\") + pFile).c_str());
        }

        std::string sCountries;
        // Starts at 1 because the provinces given out below are numbered from 1: the 85 of them
        // need a count of 86.
        int nProvinces = 1;
        for (int i = 0; i < 12; ++i)
        {
            sCountries += std::string(TAGS[i]) + " = { }\n";
            nProvinces += SIZES[i];
        }
        LoadWorldDatabases();
        MakeWorld(sCountries, nProvinces);
        // Set before the discoveries below, which are dated with it.
        GetGameState().SetDate(CDate("1460.1.1"));
        int iProvince = 1;
        for (int i = 0; i < 12; ++i)
        {
            // The capital is the first province of the country's run: 1 for SWE, 3 for AAA, 6 for
            // BBB.
            Country(TAGS[i]).SetCapital(iProvince);
            // The player discovers the capitals of the first eleven and nothing of UUU. The other
            // provinces of those countries are not discovered here.
            if (i < 11)
                Province(iProvince).Discover(Tag("SWE"), GetGameState().GetDate(), false, false);
            for (int k = 0; k < SIZES[i]; ++k)
                GiveCity(iProvince++, TAGS[i], 2);
        }
        GetGameState().SetPlayerTag(Tag("SWE"));
    }

    // The ledger goes first, while the harness, the texts and the world it uses still exist, and
    // the frame after it lets the harness deal with the closed elements. The base fixture is torn
    // down last.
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
        // A line is a key, seven text columns and a closing x, separated by semicolons; the
        // English form is the one loaded.
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    }

    CStatisticsLedger& Open(int iPage)
    {
        // On a second call the new ledger is built before the old one is destroyed, and a
        // reference returned earlier is then no longer valid. The host is handed over to the
        // ledger.
        _pLedger = std::make_unique<CStatisticsLedger>(&_Harness.Manager(), &_Harness.Graphics(), &_Harness.Scene(),
                                                       nullptr, std::make_unique<CCloseRecorder>(&_aiClosed, &_asCalls), iPage);
        _pLedger->Show();
        return *_pLedger;
    }

    // Needs an open ledger, and a window that has the notice, since neither pointer is checked.
    bool NoDataShown() const { return _pLedger->GetWindow()->FindWindow(CString("no_graph_data"))->IsShown(); }

    guiharness::CGuiHarness _Harness;
    std::unique_ptr<CStatisticsLedger> _pLedger;
    std::vector<int> _aiClosed;
    std::vector<std::string> _asCalls;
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
    // The raw values count thousandths. Prestige is a fraction: 0.250 shows as 25%, and -0.255 as
    // -25%, cut toward zero rather than rounded to -26%. Inflation is already a percentage.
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
    // The rows are stored under the country's name, which is why two countries of one name end up
    // in one row.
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
    // Strictly less, since two shown rows cannot share a name here.
    for (std::size_t i = 1; i < pData->GetShownRows().size(); ++i)
        EXPECT_LT(pData->GetShownRows()[i - 1][0].GetText().ToStdString(), pData->GetShownRows()[i][0].GetText().ToStdString());
}

TEST_F(StatisticsLedgerTest, TheLargestGroupTakesTheSevenLargestSeenCountriesLaterFirstOnATie)
{
    // Page 3 is a graph page. The player leads its group, followed by the seven: BBB with 10, DDD
    // and CCC with 9, EEE 8, FFF 7, GGG 6 and HHH 5. DDD comes later in the country list than CCC
    // and so goes first on the tie. UUU has 20 but is unseen, and III with 4 no longer fits.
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
    // The statistics belong to the game state, so the test can change them behind an open ledger;
    // each change is followed by Refresh or SetGraphGroup before the graph is read again.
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
    // The last year jumps by two more: 6, 7, 8, 9, 10, 13.
    for (int k = 0; k < 6; ++k)
        sizes.AddValue(CString("SWE"), 6 + k + (k == 5 ? 2 : 0), 1454 + k);
    ledger.SetGraphGroup(1);
    ASSERT_NE(nullptr, ledger.GetGraphData());
    // The group holds eight countries, and the player is the one with samples.
    ASSERT_EQ(1u, ledger.GetGraphData()->GetSeries().size());
    // The year labels begin one step of 2 after the first sample and go past the last one, 1459.
    // The value labels go in steps of 3 and are listed from the largest down.
    EXPECT_EQ((std::vector<std::string>{"1456", "1458", "1460", "1462"}), Strings(ledger.GetGraphData()->GetHorizontalLabels()));
    EXPECT_EQ((std::vector<std::string>{"16", "13", "10", "7"}), Strings(ledger.GetGraphData()->GetVerticalLabels()));
    // The player's line is white.
    EXPECT_FLOAT_EQ(1.0f, ledger.GetGraphData()->GetSeries()[0].GetColour().GetGreen());
    EXPECT_FLOAT_EQ(1.0f, ledger.GetGraphData()->GetSeries()[0].GetColour().GetBlue());

    // A save's series whose lists differ in length: the pairs there are.
    sizes.Clear();
    Reader("sizes.txt", "ledger_data = { ledger_data_y = { 5 6 } ledger_data_x = { 1454 1455 1456 } name = \"SWE\" }\n")
        ->ReadObject(sizes);
    // Stops here if the text was not read, before the pairing is judged.
    ASSERT_TRUE(sizes.HasData());
    ledger.Refresh();
    ASSERT_NE(nullptr, ledger.GetGraphData());
    ASSERT_EQ(1u, ledger.GetGraphData()->GetSeries().size());
    // Two values against three years give two points; the year 1456 has no value and is dropped.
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
    // The pie at index 3 divides the player's provinces into cores and others. Both provinces are
    // cores, so it shows 100 and 0, and the slice of 0 stays in the list.
    ASSERT_NE(nullptr, ledger.GetPies()[3]);
    ASSERT_EQ(2u, ledger.GetPieSlices()[3]->size());
    EXPECT_EQ(100, (*ledger.GetPieSlices()[3])[0].GetValue());
    EXPECT_EQ(0, (*ledger.GetPieSlices()[3])[1].GetValue());
    EXPECT_FALSE(NoDataShown());

    // The player loses every province: nothing divides by zero, no slice, the notice.
    Give(1, "AAA", 2);
    Give(2, "AAA", 2);
    ASSERT_TRUE(Country("SWE").GetOwnedProvinces().empty());
    // Showing the page that is already open builds it anew, so the lost provinces count without a
    // separate Refresh.
    ledger.ShowPage(7);
    for (std::size_t i = 0; i < 4; ++i)
    {
        // The pies themselves are still made; it is their lists of slices that are empty, and that
        // brings up the notice.
        ASSERT_NE(nullptr, ledger.GetPies()[i]) << i;
        EXPECT_TRUE(ledger.GetPieSlices()[i]->empty()) << i;
    }
    EXPECT_TRUE(NoDataShown());
}

// Adds three religions through the hook that SetUp calls before the countries are made.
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
    // Province 1 gets the religion that comes second in the database. Slices in province order
    // would therefore start with protestant, and the expected order starts with catholic.
    Province(1).SetReligion(GetReligionDatabase()->Find(CString("protestant")), false);
    Province(2).SetReligion(GetReligionDatabase()->Find(CString("catholic")), false);
    GetGameState().UpdateCountryStatistics();
    CStatisticsLedger& ledger = Open(7);
    const std::vector<CLedgerPieSlice>& aSlices = *ledger.GetPieSlices()[0];
    // Orthodox has no province and gets no slice; the other two have one province of two each,
    // hence 50 and 50.
    ASSERT_EQ(2u, aSlices.size());
    EXPECT_EQ(GetReligionDatabase()->Find(CString("catholic"))->GetName(), aSlices[0].GetLabel());
    EXPECT_EQ(50, aSlices[0].GetValue());
    EXPECT_FLOAT_EQ(1.0f, aSlices[0].GetColour().GetRed());
    EXPECT_FLOAT_EQ(1.0f, aSlices[1].GetColour().GetBlue());
    EXPECT_EQ(50, aSlices[1].GetValue());
}

TEST_F(StatisticsLedgerTest, FriendsAndEnemiesInListOrderWithoutThePlayer)
{
    // GGG is allied before DDD, and the player is once the first and once the second partner. The
    // expected order, DDD before GGG, is that of the country list and not of the treaties.
    Conclude<CAlliance>("SWE", "GGG");
    Conclude<CAlliance>("DDD", "SWE");
    // The enemies are named out of list order too. The war is entered in the relations from both
    // sides by hand, and taken out again at the end of the test so that no relation keeps pointing
    // to it.
    CWar* pWar = StartWar("w", {"SWE"}, {"HHH", "CCC"});
    for (const char* pEnemy : {"HHH", "CCC"})
    {
        RelationOf("SWE", pEnemy).SetWar(pWar);
        RelationOf(pEnemy, "SWE").SetWar(pWar);
    }
    CStatisticsLedger& ledger = Open(17);
    const struct
    {
        // Group 2 holds the friends and group 3 the enemies; in both the player comes first.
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
    // The rows of the page exist even when it has nothing to show as a table, so the data is there
    // with its single column while the table is null.
    ASSERT_NE(nullptr, ledger.GetTableData());
    EXPECT_EQ(CString("national_technologies"), ledger.GetTableData()->GetName());
    EXPECT_EQ(1u, ledger.GetTableData()->GetColumns().size());
    EXPECT_EQ(nullptr, ledger.GetTable());
    // Five sections of 8, 6, 10, 4 and 2 lines: a title each and a label and value a line.
    ledger.ShowPage(8);
    // The section page is checked only for a country with technology; the skip leaves the test at
    // once.
    if (Country("SWE").GetTechnology() == nullptr)
        GTEST_SKIP() << "the small world's countries carry no technology";
    ASSERT_NE(nullptr, ledger.GetSectionTable());
    EXPECT_FALSE(ledger.GetSectionTable()->IsRefused());
    // Five titles and two boxes for each of the 30 lines make 65.
    EXPECT_EQ(5u + 2u * (8 + 6 + 10 + 4 + 2), ledger.GetSectionTable()->GetTextBoxes().size());
}

TEST_F(StatisticsLedgerTest, ARefreshKeepsTheSortOfTheLastHeaderClick)
{
    CStatisticsLedger& ledger = Open(0);
    ASSERT_NE(nullptr, ledger.GetTableData());
    // Copied out, because the refresh below rebuilds the data that the column belongs to; for the
    // same reason the data is fetched again afterwards.
    const CString sPrestige = ledger.GetTableData()->GetColumns()[1].GetKey();
    // Sorting the data directly takes the place of a click on the header. Descending differs from
    // the order the page opens with.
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
    // The request is passed on and the ledger stays as it is, so OnNext still turns the page from
    // 16 to 17. Closing for good is left to the host.
    ledger.OnClose();
    ledger.OnNext();
    EXPECT_EQ(std::vector<int>{16}, _aiClosed);
    EXPECT_EQ(17, ledger.GetPage());
}

// Every column of the shown table, sorted up and then down, gives rows in the cells' order.
void ExpectSortsByEveryColumn(CLedgerTableData& data, const char* pPage)
{
    // SortBy resolves the key to a column again and takes the first match, so this check needs
    // headers with distinct keys. With a repeated key the rows would be sorted by one column and
    // compared in another.
    for (std::size_t c = 0; c < data.GetColumns().size(); ++c)
        for (bool bAscending : {true, false})
        {
            data.SortBy(data.GetColumns()[c].GetKey(), bAscending);
            // A sort must show as many rows as are stored. A failure here leaves only this helper,
            // and the calling test goes on.
            ASSERT_EQ(data.GetStoredRowCount(), data.GetRowCount()) << pPage;
            const std::vector<CLedgerRow>& aRows = data.GetShownRows();
            for (std::size_t i = 1; i < aRows.size(); ++i)
            {
                // A row may have fewer cells than there are columns; a pair without this cell is
                // passed over.
                if (aRows[i - 1].size() <= c || aRows[i].size() <= c)
                    continue;
                // The result's sign alone counts, and 0 is accepted in both directions, since
                // equal cells are ordered by row key.
                const std::int32_t iOrder = aRows[i - 1][c].Compare(aRows[i][c]);
                EXPECT_TRUE(bAscending ? iOrder <= 0 : iOrder >= 0) << pPage << " column " << c << " row " << i;
            }
        }
}

std::vector<std::string> Texts(const CLedgerRow& row)
{
    std::vector<std::string> asTexts;
    for (const CLedgerCell& cell : row)
        asTexts.push_back(cell.GetText().ToStdString());
    return asTexts;
}

// Only the number of the id, without its type: this is the key under which the unit pages store a
// row.
std::string Key(const CIdObject& object) { return std::to_string(object.GetId().GetNumber()); }

// Regiments and ships under ids of their own, numbered from the first.
void RegisterSubUnits(CUnit& unit, std::uint32_t iFirst)
{
    for (CSubUnit* pSubUnit : unit.GetSubUnits())
        pSubUnit->Register(CId(4713, iFirst++), CString());
}

TEST_F(StatisticsLedgerTest, UnitPagesListOnlyThePlayersForcesCountedByCategory)
{
    const CUnitType* pInfantry = AddCategoryType("pikemen", 1, "infantry");
    const CUnitType* pCavalry = AddCategoryType("knights", 2, "cavalry");
    const CUnitType* pArtillery = AddCategoryType("bombards", 3, "artillery");
    const CUnitType* pBig = AddCategoryType("carrack", 4, "big_ship");
    const CUnitType* pGalley = AddCategoryType("galley", 5, "galley");
    const CUnitType* pTransport = AddCategoryType("cog", 6, "transport");
    // Eight strengths raise eight regiments. The types assigned below make five of infantry (0, 1,
    // 3, 5 and 7), two of cavalry (2 and 6) and one of artillery (4).
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    pArmy->SetName(CString("Zealand"));
    const CUnitType* apArmy[] = {pInfantry, pInfantry, pCavalry, pInfantry, pArtillery, pInfantry, pCavalry, pInfantry};
    int k = 0;
    for (CSubUnit* pRegiment : pArmy->GetSubUnits())
    {
        pRegiment->SetUnitType(apArmy[k]);
        pRegiment->SetName(CString(("Regiment " + std::to_string(k)).c_str()));
        // The counter moves on with each regiment, and the first alone gets a home, province 2;
        // the others show what a regiment without one looks like.
        if (k++ == 0)
            pRegiment->SetHome(&Province(2));
    }
    // An army without regiments still has a row, with zeros. Its lower-case name sorts after
    // "Zealand" by bytes, although a comes before z in the alphabet.
    CArmy* pEmpty = RaiseUnit<CArmy>("SWE", 2, {});
    pEmpty->SetName(CString("ash"));
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {1000, 1000, 1000, 1000, 1000, 1000});
    // Three transports, two big ships and a galley, mixed. The zero expected in the second count
    // is the category no ship here has.
    const CUnitType* apNavy[] = {pTransport, pBig, pGalley, pTransport, pBig, pTransport};
    // Started again, because the loop over the army left it at 8.
    k = 0;
    for (CSubUnit* pShip : pNavy->GetSubUnits())
        pShip->SetUnitType(apNavy[k++]);
    // A foreign army, which must not appear on any of the pages below.
    RaiseUnit<CArmy>("AAA", 3, {1000});
    // Done before the ledger opens, since pages 11 and 12 store a row under each of these numbers
    // and a repeated number would replace a row. The army takes 100 to 107 and the navy 200 to
    // 205.
    RegisterSubUnits(*pArmy, 100);
    RegisterSubUnits(*pNavy, 200);

    CStatisticsLedger& ledger = Open(9);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(CString("National_armies"), pData->GetName());
    ASSERT_EQ(2u, pData->GetStoredRowCount());
    // Infantry, artillery, cavalry; a province on no continent leaves the cell empty.
    const CLedgerRow army = pData->GetRow(CString(Key(*pArmy).c_str()));
    EXPECT_EQ((std::vector<std::string>{"Zealand", Province(1).GetName().ToStdString(), "", "5", "1", "2"}), Texts(army));
    // The first three cells are texts; the counts start at the fourth.
    const std::vector<std::string> asEmpty = Texts(pData->GetRow(CString(Key(*pEmpty).c_str())));
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), std::vector<std::string>(asEmpty.begin() + 3, asEmpty.end()));
    // Byte order: the upper-case name first.
    EXPECT_EQ(CString("Zealand"), pData->GetShownRows()[0][0].GetText());
    ExpectSortsByEveryColumn(*pData, "armies");

    ledger.ShowPage(10);
    // Each page has table data of its own, so the pointer is fetched again after ShowPage.
    pData = ledger.GetTableData();
    ASSERT_EQ(1u, pData->GetStoredRowCount());
    const std::vector<std::string> asNavy = Texts(pData->GetRow(CString(Key(*pNavy).c_str())));
    EXPECT_EQ((std::vector<std::string>{"2", "0", "1", "3"}), std::vector<std::string>(asNavy.begin() + 3, asNavy.end()));

    // A row per regiment under its own id; none for the empty army or the navy.
    ledger.ShowPage(11);
    pData = ledger.GetTableData();
    EXPECT_EQ(CString("army_regiments"), pData->GetName());
    ASSERT_EQ(8u, pData->GetStoredRowCount());
    const CSubUnit* pFirst = *pArmy->GetSubUnits().begin();
    const CSubUnit* pSecond = *std::next(pArmy->GetSubUnits().begin());
    EXPECT_EQ(Province(2).GetName(), pData->GetRow(CString(Key(*pFirst).c_str()))[2].GetText());
    // Without a home the cell is empty.
    EXPECT_EQ(CString(), pData->GetRow(CString(Key(*pSecond).c_str()))[2].GetText());
    EXPECT_EQ(CString("Zealand"), pData->GetRow(CString(Key(*pSecond).c_str()))[1].GetText());
    // Sorted by the name column, though no header reads "Name".
    EXPECT_EQ(0u, pData->FindColumn(pData->GetSortKey()));
    // The numbers have one digit, 0 to 7, so sorting the names as text also sorts them by number.
    EXPECT_EQ(CString("Regiment 0"), pData->GetShownRows()[0][0].GetText());
    ASSERT_NE(nullptr, ledger.GetTable());
    const std::vector<CString>& asIcons = ledger.GetTable()->GetHeaderIconNames();
    EXPECT_NE(asIcons.end(), std::find(asIcons.begin(), asIcons.end(), CString("ARMY_REGIMENTSLEDGER_MANUEVER")));
    ExpectSortsByEveryColumn(*pData, "regiments");

    ledger.ShowPage(12);
    pData = ledger.GetTableData();
    // The six ships alone; the regiments belong to the page before.
    EXPECT_EQ(6u, pData->GetStoredRowCount());
    ExpectSortsByEveryColumn(*pData, "ships");
}

class StatisticsLedgerMoneyTest : public StatisticsLedgerTest
{
protected:
    void SetUp() override
    {
        // The base fixture loads its own texts, and those loaded here follow before any ledger is
        // opened.
        StatisticsLedgerTest::SetUp();
        // The categories show their keys.
        std::string sCsv;
        for (const char* pKey : {"INCOMETAX", "INCOMETRADE", "INCOMEMANUFAC", "INCOMEGOLD", "INCOMEPROD", "INCOMEVASSAL",
                                 "INCOMELOAN", "INCOMEGIFT", "INCOMEEVENT", "INCOMESUBS", "INCOMESOW",
                                 "INCOMEEXPORTDUTIES", "INCOMEHARBORFEES", "INCOMEDTAX", "EXPENSEAM", "EXPENSEFM",
                                 "EXPENSEARMY", "EXPENSEFLEET", "EXPENSEFORT", "EXPENSECOL", "EXPENSETRA", "EXPENSEMIS",
                                 "EXPENSEMER", "EXPENSESPIES", "EXPENSERSR", "EXPENSESTAB", "EXPENSEPE", "EXPENSEMAN",
                                 "EXPENSELOAN", "EXPENSEINTEREST", "EXPENSEGIFT", "EXPENSECOURT", "EXPENSELEADERS",
                                 "EXPENSEEVENTS", "EXPENSEBRIBES", "EXPENSEPEACE", "EXPENSESUBS"})
        {
            sCsv += pKey;
            // The key is repeated in the seven text columns, so a category shows its own key and
            // its row can be looked up by it.
            for (int c = 0; c < 7; ++c)
                sCsv += std::string(";") + pKey;
            sCsv += ";x\n";
        }
        UseTexts(sCsv);
    }
};

TEST_F(StatisticsLedgerMoneyTest, SharesAreCutTowardZeroAndAYearWithoutBookingsShowsNoShare)
{
    CCountryLedger& book = Country("SWE").GetLedger();
    // The three bookings add up to 33.9 + 76.1 - 10.0 = 100.0, so each share before cutting equals
    // its amount: 33.9 becomes 33%, 76.1 becomes 76% and -10.0 stays -10%.
    book.AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint::FromRaw(33900));
    book.AddIncome(CCountryLedger::_INCOME_TRADE_, CFixedPoint::FromRaw(76100));
    book.AddIncome(CCountryLedger::_INCOME_GOLD_, CFixedPoint::FromRaw(-10000));
    CStatisticsLedger& ledger = Open(13);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    // A row for each income category, including those without a booking.
    EXPECT_EQ(14u, pData->GetStoredRowCount());
    const struct
    {
        const char* pCategory;
        // The cells are the category, last year's amount, this year's amount and its share of this
        // year's total. The currency sign is a separate literal because a hexadecimal escape would
        // otherwise take the digits after it as part of itself.
        std::vector<std::string> asCells;
    } aCases[] = {
        {"INCOMETAX", {"INCOMETAX", "\xA4" "0.0", "\xA4" "33.9", "33%"}},
        {"INCOMETRADE", {"INCOMETRADE", "\xA4" "0.0", "\xA4" "76.1", "76%"}},
        // A negative value, a negative share cut toward zero.
        {"INCOMEGOLD", {"INCOMEGOLD", "\xA4" "0.0", "\xA4" "-10.0", "-10%"}},
        {"INCOMEVASSAL", {"INCOMEVASSAL", "\xA4" "0.0", "\xA4" "0.0", "0%"}},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(test.asCells, Texts(pData->GetRow(CString(test.pCategory)))) << test.pCategory;
    ExpectSortsByEveryColumn(*pData, "income");

    // The year closed, nothing booked since: the total is 0 and every share 0%.
    book.EndYear();
    // Closing the year moves the 33.9 into the column of last year. This year's total is now 0,
    // and the shares must come out as 0% instead of being divided by it.
    ledger.Refresh();
    pData = ledger.GetTableData();
    EXPECT_EQ((std::vector<std::string>{"INCOMETAX", "\xA4" "33.9", "\xA4" "0.0", "0%"}), Texts(pData->GetRow(CString("INCOMETAX"))));
    for (const CLedgerRow& row : pData->GetShownRows())
        EXPECT_EQ(CString("0%"), row[3].GetText()) << row[0].GetText().ToStdString();

    // Two cost categories share a name: one row.
    ledger.ShowPage(14);
    EXPECT_EQ(24u, ledger.GetTableData()->GetStoredRowCount());
}

TEST_F(StatisticsLedgerTest, LoansTakenAndGivenEachHaveARowOfTheirOwn)
{
    // A loan taken and one given under the same id number; one whose lender has no name.
    Country("SWE").AddLoan(new CLoan(Tag("AAA"), CId(30, 7), 5, 500, 12));
    // Here the player is the lender. The number 7 is used by the loan above as well.
    Country("CCC").AddLoan(new CLoan(Tag("SWE"), CId(30, 7), 1, 200, 24));
    Country("SWE").AddLoan(new CLoan(CCountryTag(), CId(30, 8), 10, 100, 12));
    // A loan between two other countries, which gets no row: three rows, not four.
    Country("DDD").AddLoan(new CLoan(Tag("EEE"), CId(30, 9), 10, 100, 12));
    CStatisticsLedger& ledger = Open(15);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    ASSERT_EQ(3u, pData->GetStoredRowCount());
    // Read from the loan itself, because the date depends on the current date and the term.
    const std::string sExpiry = Country("SWE").GetLoans()[0]->GetExpiryDate().ToString().ToStdString();
    // Lender, borrower, expiry, amount, rate and interest, where 5% of 500 is 25.0.
    EXPECT_EQ((std::vector<std::string>{Country("AAA").GetName().ToStdString(), Country("SWE").GetName().ToStdString(),
                                        sExpiry, "\xA4" "500.0", "5%", "\xA4" "25.0"}),
              Texts(pData->GetRow(CString("7"))));
    // The prefix keeps a loan given apart from a loan taken with the same number. Under a plain
    // "7" one of the two would replace the other.
    const CLedgerRow given = pData->GetRow(CString("given.7"));
    ASSERT_EQ(6u, given.size());
    EXPECT_EQ(Country("SWE").GetName(), given[0].GetText());
    EXPECT_EQ(Country("CCC").GetName(), given[1].GetText());
    // An interest of 1 is 1%, not 0.
    EXPECT_EQ(CString("1%"), given[4].GetText());
    // 1% of 200.
    EXPECT_EQ(CString("\xA4" "2.0"), given[5].GetText());
    EXPECT_EQ(CString(), pData->GetRow(CString("8"))[0].GetText());
    ExpectSortsByEveryColumn(*pData, "loans");
}

TEST_F(StatisticsLedgerTest, CentresOfTradeTheyCanSeeWithOwnerMonopolyAndMerchants)
{
    CCotManager& manager = GetGameState().GetCotManager();
    // Seats: the player's 1, AAA's 3, and the unseen country's last province.
    manager.CreateCenter(Province(1), false);
    CCenterOfTrade* pForeign = manager.CreateCenter(Province(3), false);
    // None of UUU's provinces was discovered, so its centre must be missing from the page: two
    // rows from three centres.
    const int iUnseen = static_cast<int>(Owned("UUU").back());
    manager.CreateCenter(Province(iUnseen), false);
    // The player's level of 2 is what column 5 shows for this centre; the centre is recalculated
    // after the change and before the page reads it.
    pForeign->GetMerchants(Tag("SWE"))->SetLevel(2);
    pForeign->RecalcLevel();
    if (Country("SWE").GetTechnology() == nullptr)
    {
        // The skip returns at once, so the centres made above are removed before it as they are at
        // the end of the test.
        manager.Reset();
        GTEST_SKIP() << "the small world's countries carry no technology";
    }
    CStatisticsLedger& ledger = Open(16);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(CString("CoT"), pData->GetName());
    ASSERT_EQ(2u, pData->GetStoredRowCount());
    // The rows are stored under the id of the centre's province.
    const CLedgerRow row = pData->GetRow(CString("3"));
    ASSERT_EQ(9u, row.size());
    EXPECT_EQ(Country("AAA").GetName(), row[0].GetText());
    EXPECT_EQ(Tag("AAA").GetIndex(), row[0].GetShieldIndex());
    EXPECT_EQ(Province(3).GetName(), row[1].GetText());
    EXPECT_EQ(CString("2"), row[5].GetText());
    // A shield index of -1 stands for no country: nobody holds a monopoly in the player's own
    // centre.
    EXPECT_EQ(-1, pData->GetRow(CString("1"))[4].GetShieldIndex());
    ASSERT_NE(nullptr, ledger.GetTable());
    const std::vector<CString>& asIcons = ledger.GetTable()->GetHeaderIconNames();
    EXPECT_NE(asIcons.end(), std::find(asIcons.begin(), asIcons.end(), CString("COTLEDGER_COT_CHANCE")));
    ExpectSortsByEveryColumn(*pData, "centres");

    // No merchant at hand: a click sends none.
    ledger.OnRowClicked(row[0], _Harness.Mouse());
    // The click was on a row that exists, and still neither a command nor a close reaches the
    // host.
    EXPECT_TRUE(_asCalls.empty());
    manager.Reset();
}

TEST_F(StatisticsLedgerTest, RelationPagesListFriendsFoesAndWarsOnce)
{
    Conclude<CAlliance>("SWE", "GGG");
    // Military access alone gives a row with no mark.
    RelationOf("SWE", "DDD").SetMilitaryAccess(true);
    CWar* pWar = StartWar("Great war", {"SWE", "AAA"}, {"HHH"});
    for (const char* pEnemy : {"HHH"})
    {
        // The war is entered between both allies and the enemy, in each direction. These are the
        // four pairs from which the war page meets the same war.
        RelationOf("SWE", pEnemy).SetWar(pWar);
        RelationOf(pEnemy, "SWE").SetWar(pWar);
        RelationOf("AAA", pEnemy).SetWar(pWar);
        RelationOf(pEnemy, "AAA").SetWar(pWar);
    }
    CStatisticsLedger& ledger = Open(20);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    ASSERT_EQ(7u, pData->GetColumns().size());
    ASSERT_NE(nullptr, ledger.GetTable());
    EXPECT_EQ(7u, ledger.GetTable()->GetHeaderRects().size());
    // The ally GGG and DDD with its military access; HHH, at war with the player, belongs to the
    // next page.
    ASSERT_EQ(2u, pData->GetStoredRowCount());
    const CLedgerRow ally = pData->GetRow(Country("GGG").GetName());
    EXPECT_EQ(CString("ledger_friendly_relations"), ally[1].GetIconType());
    for (std::size_t c = 1; c < 7; ++c)
    {
        // An unmarked cell holds a single blank, not an empty text, and no icon type.
        EXPECT_EQ(CString(" "), pData->GetRow(Country("DDD").GetName())[c].GetText());
        EXPECT_EQ(CString(), pData->GetRow(Country("DDD").GetName())[c].GetIconType()) << c;
    }
    ExpectSortsByEveryColumn(*pData, "friends");

    // At war only: a row, every mark empty.
    ledger.ShowPage(21);
    pData = ledger.GetTableData();
    ASSERT_EQ(1u, pData->GetStoredRowCount());
    const CLedgerRow foe = pData->GetRow(Country("HHH").GetName());
    ASSERT_EQ(6u, foe.size());
    for (std::size_t c = 1; c < 6; ++c)
        EXPECT_EQ(CString(), foe[c].GetIconType()) << c;

    // Met from four pairs, listed once.
    ledger.ShowPage(22);
    pData = ledger.GetTableData();
    ASSERT_EQ(1u, pData->GetStoredRowCount());
    const CLedgerRow war = pData->GetRow(CString("Great war"));
    EXPECT_EQ(CString("2"), war[1].GetText());
    EXPECT_EQ((std::vector<std::int32_t>{Tag("HHH").GetIndex()}), war[2].GetFlags());
    for (const char* pEnemy : {"HHH"})
    {
        // The four entries are taken out again, so that no relation keeps the pointer to the war.
        RelationOf("SWE", pEnemy).SetWar(nullptr);
        RelationOf(pEnemy, "SWE").SetWar(nullptr);
        RelationOf("AAA", pEnemy).SetWar(nullptr);
        RelationOf(pEnemy, "AAA").SetWar(nullptr);
    }
}

TEST_F(StatisticsLedgerTest, NationalPagesShowTheProvincesAndTheCurrentRuler)
{
    CStatisticsLedger& ledger = Open(4);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    // The player's two provinces, stored under their ids.
    ASSERT_EQ(2u, pData->GetStoredRowCount());
    EXPECT_EQ(Province(2).GetName(), pData->GetRow(CString("2"))[0].GetText());
    EXPECT_EQ(0u, pData->FindColumn(pData->GetSortKey()));
    ExpectSortsByEveryColumn(*pData, "provinces");

    // No previous ruler: the current one alone, without an end.
    ledger.ShowPage(5);
    pData = ledger.GetTableData();
    ASSERT_EQ(1u, pData->GetStoredRowCount());
    // Column 5 is the end of the reign, empty for the ruler in office.
    EXPECT_EQ(CString(), pData->GetShownRows()[0][5].GetText());

    ledger.ShowPage(2);
    // A page without content still has its data with a name, just no row.
    EXPECT_EQ(0u, ledger.GetTableData()->GetStoredRowCount());
    EXPECT_EQ(CString("advisors"), ledger.GetTableData()->GetName());
    ledger.ShowPage(19);
    EXPECT_EQ(0u, ledger.GetTableData()->GetStoredRowCount());
}

TEST_F(StatisticsLedgerTest, RowActionsByPage)
{
    const CUnitType* pInfantry = AddCategoryType("pikemen", 1, "infantry");
    // An army elsewhere whose own id number the regiment's equals.
    CArmy* pDecoy = RaiseUnit<CArmy>("SWE", 1, {});
    // The army to be found stands in province 2 and the decoy in province 1, so the recorded
    // number tells which of them was centred on.
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 2, {1000});
    CSubUnit* pRegiment = *pArmy->GetSubUnits().begin();
    pRegiment->SetUnitType(pInfantry);
    // The regiment takes the decoy's number. If page 11 treated the key as the number of an army,
    // it would centre on 1.
    pRegiment->Register(CId(4713, pDecoy->GetId().GetNumber()), CString());
    auto cell = [](const char* pKey)
    {
        // The actions go by the row key; the text is the same in each case.
        CLedgerCell keyCell(CString("x"), CString(), true);
        keyCell.SetRowKey(CString(pKey));
        return keyCell;
    };
    const std::string sArmy = Key(*pArmy);
    const std::string sRegiment = Key(*pRegiment);
    const struct
    {
        int iPage;
        std::string sKey;
        // The expected calls in order. An empty list means that the click must not close the
        // ledger either.
        std::vector<std::string> asCalls;
    } aCases[] = {
        {0, Country("SWE").GetName().ToStdString(), {"centre 1", "select 1", "close 0"}},
        // An unknown name closes all the same.
        {0, "Nowhere", {"close 0"}},
        {4, "2", {"add 2", "centre 2", "select 2", "close 4"}},
        // A key that names no province does nothing.
        {4, "9999", {}},
        {4, "abc", {}},
        {9, sArmy, {"unit 2", "close 9"}},
        {9, "424242", {}},
        // The regiment's own army, not the one whose id looks alike.
        {11, sRegiment, {"unit 2", "close 11"}},
        {11, "424242", {}},
        {13, "INCOMETAX", {}},
        {16, "9999", {}},
    };
    for (const auto& test : aCases)
    {
        // Each case gets a fresh ledger on its own page, and that page's number comes back in the
        // "close" call.
        CStatisticsLedger& ledger = Open(test.iPage);
        // Cleared after opening, so that only the click is judged and not the cases before it.
        _asCalls.clear();
        ledger.OnRowClicked(cell(test.sKey.c_str()), _Harness.Mouse());
        EXPECT_EQ(test.asCalls, _asCalls) << test.iPage << " " << test.sKey;
    }
}

TEST_F(StatisticsLedgerTest, AdvisorsOfThePoolAndTheCountriesOneRowAName)
{
    // Reads an advisor from text. The test keeps ownership, while the pool and the country receive
    // plain pointers; that is why they are emptied of them before the test ends.
    auto advisor = [this](const char* pName, int iSkill, int iLocation)
    {
        auto pAdvisor = std::make_unique<CAdvisor>();
        Reader("advisor.txt", std::string("name = \"") + pName + "\" skill = " + std::to_string(iSkill)
                                  + " location = " + std::to_string(iLocation) + "\n")
            ->ReadObject(*pAdvisor);
        return pAdvisor;
    };
    // A pool advisor whose location names no province, one hired under the same name, and
    // one more in the pool.
    auto pWaiting = advisor("Axel", 2, 9999);
    // Same name as the waiting one but a different skill and place, so the cells show which of the
    // two kept the row.
    auto pHired = advisor("Axel", 10, 2);
    auto pOther = advisor("Bo", 2, 1);
    CAdvisorPool& pool = GetGameState().GetAdvisorPool();
    pool.AddAdvisor(pWaiting.get());
    pool.AddAdvisor(pOther.get());
    Country("AAA").AddAdvisor(pHired.get());
    CStatisticsLedger& ledger = Open(2);
    CLedgerTableData* pData = ledger.GetTableData();
    // Three advisors, but rows are stored by name and two of them are called Axel.
    ASSERT_EQ(2u, pData->GetStoredRowCount());
    const CLedgerRow axel = pData->GetRow(CString("Axel"));
    // The hired Axel has the row: his employer AAA, province 2 and skill 10, not the 2 of the one
    // in the pool.
    EXPECT_EQ(Tag("AAA").GetIndex(), axel[1].GetShieldIndex());
    EXPECT_EQ(Province(2).GetName(), axel[2].GetText());
    EXPECT_EQ(CString("10"), axel[4].GetText());
    EXPECT_EQ(-1, pData->GetRow(CString("Bo"))[1].GetShieldIndex());
    // Skill sorts as text: "10" before "2"; the pool's employer (-1) before any country.
    pData->SortBy(pData->GetColumns()[4].GetKey(), true);
    // Compared by characters, "1" comes before "2", whatever follows it.
    EXPECT_EQ(CString("Axel"), pData->GetShownRows()[0][0].GetText());
    pData->SortBy(pData->GetColumns()[1].GetKey(), true);
    EXPECT_EQ(CString("Bo"), pData->GetShownRows()[0][0].GetText());
    ExpectSortsByEveryColumn(*pData, "advisors");

    // The pool advisor alone: no province of that id, no home.
    Country("AAA").RemoveAdvisor(pHired.get());
    // With the hired one gone, the row goes to the Axel in the pool. His location 9999 is beyond
    // the world's provinces, which gives an empty home and must not be looked up further.
    ledger.Refresh();
    EXPECT_EQ(CString(), ledger.GetTableData()->GetRow(CString("Axel"))[2].GetText());
    pool.Clear();
}

TEST_F(StatisticsLedgerTest, PreviousRulersUntilTheNextOnesStart)
{
    // The test owns the rulers and the country only points to them. Each gets an id number of its
    // own.
    auto ruler = [this](const char* pName, int iId)
    {
        auto pRuler = std::make_unique<CMonarch>();
        Reader("ruler.txt", std::string("name = \"") + pName + "\"\n")->ReadObject(*pRuler);
        pRuler->Register(CId(4714, static_cast<std::uint32_t>(iId)), CString());
        return pRuler;
    };
    auto pFirst = ruler("Karl", 1);
    auto pSecond = ruler("Erik", 2);
    auto pNow = ruler("Sten", 3);
    // Added from the oldest on; the end of a reign is taken from the ruler that follows in this
    // order.
    Country("SWE").AddPreviousMonarch(pFirst.get());
    Country("SWE").AddPreviousMonarch(pSecond.get());
    Country("SWE").SetMonarch(pNow.get());
    CStatisticsLedger& ledger = Open(5);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_EQ(3u, pData->GetStoredRowCount());
    // Undated in the history: each ends on the next one's start, the current one never.
    EXPECT_EQ(pData->GetRow(CString("Erik"))[4].GetText(), pData->GetRow(CString("Karl"))[5].GetText());
    EXPECT_FALSE(pData->GetRow(CString("Karl"))[5].GetText().IsEmpty());
    EXPECT_EQ(CString(), pData->GetRow(CString("Sten"))[5].GetText());
    EXPECT_EQ(CString("3"), pData->GetRow(CString("Sten"))[1].GetText());
    // The country is emptied before the rulers are destroyed: the current one, then one call for
    // each of the two previous ones.
    Country("SWE").SetMonarch(nullptr);
    Country("SWE").RemoveLastPreviousMonarch();
    Country("SWE").RemoveLastPreviousMonarch();
}

class StatisticsLedgerBuildingsTest : public StatisticsLedgerTest
{
protected:
    void LoadWorldDatabases() override
    {
        // 0 the null entry, 1 shipyard, 2 a fort, 3 temple, 4 and 6 on the map, 5 courthouse.
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "shipyard = { cost = 10 }\nfort1 = { fort_level = 1 }\n"
                                                             "temple = { cost = 10 }\nweapons = { onmap = yes }\n"
                                                             "courthouse = { cost = 100000 }\nuniversity = { onmap = yes }\n"));
        GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "wine = { base_price = 4 }\nFish = { base_price = 2 }\n"));
    }

    void TearDown() override
    {
        // The ledger and its world are torn down before the databases, since they refer to entries
        // in them.
        StatisticsLedgerTest::TearDown();
        ReleaseBuildingDatabase();
        ReleaseTradeGoodsDatabase();
    }

    // Found by tag, so the tests need the database index only where a cell's key shows it.
    static const CBuilding* Building(const char* pTag) { return GetBuildingDatabase()->Find(pTag); }
};

TEST_F(StatisticsLedgerBuildingsTest, BuildingCellsKeyWhatIsBuiltWhatMayBeAndNothingAndOnlyThoseAskToBuild)
{
    Province(1).AddBuilding(Building("temple"), false);
    // Two buildings on the map: one cell, the building cells stay under their headers.
    Province(2).AddBuilding(Building("weapons"), false);
    // Both buildings on the map go into one cell of the row. With a cell each, those after them
    // would move out from under their headers.
    Province(2).AddBuilding(Building("university"), false);
    CCountry& sweden = Country("SWE");
    // The technology allows the shipyard; the treasury holds one more than it costs.
    CTechnologyTable table("test", 0);
    // The courthouse is allowed as well, so that it is the price of 100000 alone that rules it out
    // below.
    Reader("technology.txt", "technology = { shipyard = yes courthouse = yes }\n")->ReadObject(table);
    ASSERT_NE(nullptr, sweden.GetTechnology());
    sweden.GetTechnology()->ApplyLevel(*table.GetLevel(0));
    // Asked of the country instead of taken as the 10 in the text, because the country sets what
    // it pays.
    const CFixedPoint fCost = sweden.GetBuildCost(Building("shipyard"));
    // Whatever the treasury held, this brings it to the cost plus one.
    sweden.AddToTreasury(fCost - sweden.GetTreasury() + CFixedPoint(1));
    CStatisticsLedger& ledger = Open(6);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_NE(nullptr, pData);
    EXPECT_EQ(CString("Buildings"), pData->GetName());
    // Three text columns and the ordinary types in database order.
    ASSERT_EQ(6u, pData->GetColumns().size());
    EXPECT_EQ(CString("ledger_buildings_shipyard"), pData->GetColumns()[3].GetIconType());
    EXPECT_EQ(CString("ledger_buildings_courthouse"), pData->GetColumns()[5].GetIconType());
    ASSERT_NE(nullptr, ledger.GetTable());
    // Placed by database index: the null entry's 345, then 375, 435 and 495.
    std::vector<std::int32_t> aiLefts;
    for (const CLedgerRect& rect : ledger.GetTable()->GetHeaderRects())
        aiLefts.push_back(rect.left);
    // A building's header stands at 345 plus 30 for each database index: 375 for 1, 435 for 3 and
    // 495 for 5. The types without a column leave gaps.
    EXPECT_EQ((std::vector<std::int32_t>{0, 110, 305, 345, 375, 435, 495}), aiLefts);

    ASSERT_TRUE(sweden.CanBuild(Building("shipyard"), &Province(1)));
    // FindRow gives null for an unknown key and stores nothing, unlike GetRow, which would add an
    // empty row.
    const CLedgerRow* pRow = pData->FindRow(CString("1"));
    ASSERT_NE(nullptr, pRow);
    ASSERT_EQ(6u, pRow->size());
    EXPECT_EQ(CString("1"), (*pRow)[0].GetRowKey());
    EXPECT_EQ(CString(" "), (*pRow)[1].GetText());
    // The cell's key tells what a click may order: the database index if the type can be built,
    // "Done" if it stands, and "0" if it cannot be ordered. The "1" here is the shipyard's index,
    // while the "1" in cell 0 is the province.
    EXPECT_EQ(CString("1"), (*pRow)[3].GetRowKey());
    EXPECT_EQ(CString("ledger_no_building"), (*pRow)[3].GetIconType());
    EXPECT_EQ(CString("Done"), (*pRow)[4].GetRowKey());
    EXPECT_EQ(CString("ledger_building"), (*pRow)[4].GetIconType());
    // Dearer than the treasury: nothing to order.
    EXPECT_EQ(CString("0"), (*pRow)[5].GetRowKey());
    const CLedgerRow* pTwo = pData->FindRow(CString("2"));
    ASSERT_EQ(6u, pTwo->size());
    EXPECT_EQ(Province(2).GetName(), pTwo->at(1).GetRowKey());
    // The descriptions are joined with a comma in the order of the database; the cell's key is the
    // province's name, so it cannot be taken for an order.
    EXPECT_EQ(Building("weapons")->GetDesc() + ", " + Building("university")->GetDesc(), pTwo->at(1).GetText());
    EXPECT_EQ(CString("Buildings"), pData->GetName());

    // The clicks: by the header rects on the screen, strictly inside, from the fourth on.
    const std::vector<CLedgerRect>& aRects = ledger.GetTable()->GetHeaderHitRects();
    // Below the header, where the rows are: the column comes from x, and the row from the key
    // passed with the click.
    const std::int32_t y = aRects[0].bottom + 10;
    const struct
    {
        std::int32_t x;
        const char* pKey;
        // Of the cases only the shipyard's column in the row of province 1 asks. The temple is
        // built, the courthouse too dear, a point on the right edge counts as outside, and neither
        // 9999 nor AAA's province 3 has a row.
        bool bAsks;
    } aCases[] = {
        {aRects[0].left + 10, "1", false},  {aRects[2].left + 10, "1", false}, {aRects[3].left + 10, "1", true},
        {aRects[3].right, "1", false},      {aRects[4].left + 10, "1", false}, {aRects[5].left + 10, "1", false},
        {aRects[3].left + 10, "9999", false}, {aRects[3].left + 10, "3", false},
    };
    for (const auto& test : aCases)
    {
        _asCalls.clear();
        // The cursor is placed first, since the ledger reads the column from the mouse and not
        // from the cell.
        _Harness.MoveTo(test.x, y);
        CLedgerCell keyCell(CString("x"), CString(), true);
        keyCell.SetRowKey(CString(test.pKey));
        ledger.OnRowClicked(keyCell, _Harness.Mouse());
        EXPECT_EQ(test.bAsks ? std::vector<std::string>{"build shipyard 1"} : std::vector<std::string>(), _asCalls)
            << test.x << " " << test.pKey;
    }
    // The lookup stored nothing for the key without a row.
    EXPECT_EQ(nullptr, pData->FindRow(CString("3")));
    EXPECT_EQ(nullptr, pData->FindRow(CString("9999")));

    // A treasury of just the cost is not enough: no index, no icon.
    sweden.AddToTreasury(CFixedPoint(-1));
    ASSERT_EQ(fCost, sweden.GetTreasury());
    ledger.Refresh();
    // The row is the same as before; one coin less turned the index into "0" and took the icon
    // away.
    EXPECT_EQ(CString("0"), ledger.GetTableData()->FindRow(CString("1"))->at(3).GetRowKey());
    EXPECT_EQ(CString(), ledger.GetTableData()->FindRow(CString("1"))->at(3).GetIconType());
}

TEST_F(StatisticsLedgerBuildingsTest, TheMarketHasARowATradeGoodButTheNullOne)
{
    CStatisticsLedger& ledger = Open(19);
    CLedgerTableData* pData = ledger.GetTableData();
    ASSERT_EQ(2u, pData->GetStoredRowCount());
    // Index 0 is the null entry, so wine is 1 and Fish is 2.
    const CTradeGoods* pWine = GetTradeGoodsDatabase()->Get(1);
    const CLedgerRow wine = pData->GetRow(pWine->GetName());
    EXPECT_EQ(CString("\xA4" "4.0"), wine[1].GetText());
    EXPECT_EQ(CLedgerCell::PercentText(static_cast<float>(pWine->GetSupply().ToDouble())), wine[2].GetText());
    // Byte order: the upper-case name first.
    EXPECT_EQ(GetTradeGoodsDatabase()->Get(2)->GetName(), pData->GetShownRows()[0][0].GetText());
    ExpectSortsByEveryColumn(*pData, "goods");
}

// The interface without the table's frame types.
class StatisticsLedgerWithoutFrameTest : public StatisticsLedgerTest
{
protected:
    std::string GuiText(const std::string& sText) const override
    {
        // Removes the lines that define the two corners of the table's frame. SetUp passes the
        // text through here before the harness reads it. The pattern expects each definition on
        // one line with this spacing; written otherwise, it would stay and the table would appear.
        return std::regex_replace(sText, std::regex("positionType = \\{ name = \"ledger_(UL|LR)\"[^\n]*\n"), "");
    }
};

TEST_F(StatisticsLedgerWithoutFrameTest, ATablePageWithoutItsFrameWarnsOnceAndShowsNoTable)
{
    CStatisticsLedger& ledger = Open(0);
    EXPECT_NE(nullptr, ledger.GetTableData());
    EXPECT_EQ(nullptr, ledger.GetTable());
    std::vector<std::string> asErrors;
    // Other errors in the log are left out, and the count is of those that mention the ledger.
    // Both corners are missing, but a single message names the first.
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        if (sLine.find("ledger") != std::string::npos)
            asErrors.push_back(sLine);
    ASSERT_EQ(1u, asErrors.size());
    EXPECT_NE(std::string::npos, asErrors[0].find("\"ledger_UL\""));
    // The graph pages too: no graph, nothing read that is not there.
    GetGameState().GetNationSizeStatistics().AddValue(CString("SWE"), 2, 1454);
    // The sample is added first, so the missing frame is the reason for the missing graph and not
    // a lack of data.
    ledger.ShowPage(3);
    EXPECT_EQ(nullptr, ledger.GetGraph());
    GetGameState().GetNationSizeStatistics().Clear();
}
}
#endif
