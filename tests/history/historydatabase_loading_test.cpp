/*
 * The tests write small history files into a temporary game folder, let the database read them
 * with LoadAll, then move the world through time with Execute and check targets, lists and log
 * lines. Execute takes the date it leaves and the date it goes to: a later second date applies
 * records, an earlier one undoes them. Folder, user path and mod must be in place before the files
 * are listed, because they decide what is found. The last test swaps in a world with a history
 * root of its own to see what TransferToGame links there.
 */
#include "historytest.h"

#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "history/countryhistory.h"
#include "history/diplomatichistory.h"
#include "history/provincehistory.h"
#include "history/warhistory.h"
#include "history/warhistorytarget.h"
#include "shell/directorysettings.h"

namespace
{
// A game folder of its own for each test, with an empty user folder.
class CHistoryDatabaseTest : public CHistoryTest
{
protected:
    // The base runs first, since it drops a database left from before and installs the log and the
    // world. The path cache is cleared last, after both folders are set, so that no lookup from an
    // earlier folder is reused.
    void SetUp() override
    {
        CHistoryTest::SetUp();
        _pEnvironment = std::make_unique<CScopedEnvironment>("QEV_USER_DIR", _user.Path().c_str());
        CHostPath::SetGameFolder(CString(_game.Path()));
        CHostPath::ClearCache();
    }

    // This undoes SetUp in reverse: the database goes while its world still exists, and the
    // environment variable is released before the temporary folders vanish with the fixture. The
    // base destroys the history database once more, so that call has to cope with there being
    // none.
    void TearDown() override
    {
        DestroyHistoryDatabase();
        DestroyDirectorySettings();
        CHostPath::SetGameFolder(CString());
        CHostPath::ClearCache();
        _pEnvironment.reset();
        CHistoryTest::TearDown();
    }

    // The mode becomes the key of the mod's descriptor, so "extend" writes "extend = history".
    // Lookups cached before the mod was loaded would miss its folder, hence the clearing at the
    // end. A failing ASSERT_TRUE leaves this helper alone; the calling test runs on.
    void UseMod(const char* pMode)
    {
        _game.Put("mod/mymod.mod", std::string(pMode) + " = history\n");
        CreateDirectorySettings();
        ASSERT_TRUE(GetDirectorySettings()->LoadMod("mymod"));
        CHostPath::ClearCache();
    }

    CTempFolder _user;
    CTempFolder _game;
    std::unique_ptr<CScopedEnvironment> _pEnvironment;
};
}

TEST_F(CHistoryDatabaseTest, ProvinceFilesAreFoundByTheirLeadingNumberInSortedOrder)
{
    // B is written before A, so the order checked below must come from sorting and not from
    // creation. The other four files must be passed over: 10 lies beyond the world's provinces 0
    // to 9, 0 takes no history, one name has no number and one is not a .txt.
    _game.Put("history/Provinces/2 - B.txt", "base_tax = 2\n");
    _game.Put("history/Provinces/2 - A.txt", "base_tax = 1\n");
    _game.Put("history/Provinces/10 - Outside.txt", "base_tax = 9\n");
    _game.Put("history/Provinces/0 - Zero.txt", "base_tax = 9\n");
    _game.Put("history/Provinces/Notes.txt", "base_tax = 9\n");
    _game.Put("history/Provinces/3 - C.csv", "base_tax = 9\n");
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    ASSERT_EQ(pDatabase->GetProvinceRootCount(), 10);
    EXPECT_EQ(pDatabase->GetProvinceRoot(2)->GetChildCount(), 2);
    for (int iId : { 0, 1, 3, 9 })
        EXPECT_EQ(pDatabase->GetProvinceRoot(iId)->GetChildCount(), 0) << iId;
    // The number at the end is the root's running total, not the file's own count: each file holds
    // one statement, yet B reports 2 because A was read before it.
    EXPECT_TRUE(LoggedContains(_LOG_SETUP_, "History loaded for #2 filename = history\\Provinces\\2 - A.txt entires = 1"));
    EXPECT_TRUE(LoggedContains(_LOG_SETUP_, "History loaded for #2 filename = history\\Provinces\\2 - B.txt entires = 2"));

    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    // The later file in the listing order applies last.
    EXPECT_EQ(_pWorld->GetProvince(2)->GetBaseTax(), CFixedPoint(2));
    EXPECT_EQ(Logged(_LOG_GAME_), std::vector<std::string>{ "Executing History from -1.1.1 to  2.1.1" });
    // An empty range does nothing and logs nothing, so the channel still holds the single line
    // from the first call.
    pDatabase->Execute(DATE_YEAR_TWO, DATE_YEAR_TWO);
    EXPECT_EQ(Logged(_LOG_GAME_).size(), 1u);
}

TEST_F(CHistoryDatabaseTest, CountryFilesAreFoundByTheirFirstThreeLetters)
{
    // The root numbers follow the fixture's tag list counted from 1, so FRA is 1 and ENG is 2. The
    // lower-case "fra" file must land in the same root as "FRA".
    _game.Put("history/Countries/FRA - France.txt", "capital = 1\n");
    _game.Put("history/Countries/fra more.txt", "1450.1.1 = { capital = 2 }\n");
    // XXX stands in the fixture's tag list and is still refused as a file's country, just like
    // QQQ, which is in no list.
    _game.Put("history/Countries/XXX - None.txt", "capital = 3\n");
    _game.Put("history/Countries/QQQ - Nobody.txt", "capital = 3\n");
    _game.Put("history/Countries/ENG - England.txt", "capital = 4\n");
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    EXPECT_EQ(pDatabase->GetCountryRoot(1)->GetChildCount(), 2);
    EXPECT_EQ(pDatabase->GetCountryRoot(2)->GetChildCount(), 1);
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown history file in country database - history\\Countries\\XXX - None.txt"));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown history file in country database - history\\Countries\\QQQ - Nobody.txt"));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "BUR - BUR is missing a history file."));
    EXPECT_FALSE(LoggedContains(_LOG_ERROR_, "FRA - FRA is missing"));
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    pDatabase->Execute(DATE_YEAR_TWO, CDate("1453.5.30"));
    EXPECT_EQ(_pWorld->GetCountry(1)->GetCapital(), 2);
    // Going back past 1450.1.1 undoes the dated block, and the capital returns from 2 to the 1 set
    // by the undated statement.
    pDatabase->Execute(CDate("1453.5.30"), CDate("1449.1.1"));
    EXPECT_EQ(_pWorld->GetCountry(1)->GetCapital(), 1);
}

TEST_F(CHistoryDatabaseTest, ModInExtendModeReplacesSameNamedFilesAndFollowsTheBase)
{
    _game.Put("history/Provinces/1 - A.txt", "capital = \"Base\"\n");
    _game.Put("history/Provinces/2 - B.txt", "capital = \"Base\"\n");
    _game.Put("mod/mymod/history/Provinces/1 - A.txt", "capital = \"Mod\"\n");
    _game.Put("mod/mymod/history/Provinces/2 - Other.txt", "capital = \"Mod\"\n");
    UseMod("extend");
    // Files are matched by name and not by province number: the mod's "1 - A.txt" pushes out the
    // base file, while both files for province 2 stay. What is left of the base comes before the
    // mod's files.
    EXPECT_EQ(CHistoryDatabase::ListHistoryFiles("Provinces"),
              (std::vector<CString>{ "history\\Provinces\\2 - B.txt", "mod\\mymod\\history\\Provinces\\1 - A.txt",
                                     "mod\\mymod\\history\\Provinces\\2 - Other.txt" }));
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
    EXPECT_EQ(_pWorld->GetProvince(1)->GetTownName(), CString("Mod"));
    // Both files of province 2 are loaded here, and the mod wins because it is listed, and so
    // applied, after the base. For province 1 the base file was never read.
    EXPECT_EQ(_pWorld->GetProvince(2)->GetTownName(), CString("Mod"));
}

TEST_F(CHistoryDatabaseTest, ModInReplaceModeHidesTheBaseFolder)
{
    _game.Put("history/Provinces/1 - A.txt", "capital = \"Base\"\n");
    _game.Put("mod/mymod/history/Provinces/2 - B.txt", "capital = \"Mod\"\n");
    UseMod("replace");
    // The base's "1 - A.txt" is gone although the mod has no file of that name: in this mode the
    // whole folder is replaced, not single files.
    EXPECT_EQ(CHistoryDatabase::ListHistoryFiles("Provinces"), std::vector<CString>{ "mod\\mymod\\history\\Provinces\\2 - B.txt" });
}

TEST_F(CHistoryDatabaseTest, AdvisorsGoToTheirProvinceAndOthersAreSkippedOrReported)
{
    // Of the three advisors two are kept, since location 99 is outside the ten provinces. The junk
    // line stands before B on purpose: reading must go on after it.
    _game.Put("history/Advisors/advisors.txt",
              "advisor = { name = \"A\" location = 2 date = 1450.1.1 }\n"
              "advisor = { name = \"Far\" location = 99 date = 1450.1.1 }\n"
              "junk = 5\n"
              "advisor = { name = \"B\" location = 2 date = 1460.1.1 }\n");
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    EXPECT_EQ(pDatabase->GetProvinceRoot(2)->GetChildCount(), 2);
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Corrupt Advisor Table Entry - junk in history\\Advisors\\advisors.txt"));
    EXPECT_TRUE(LoggedContains(_LOG_SETUP_, "History loaded 2 advisors from 'history\\Advisors\\advisors.txt' #2"));
    // A's date of 1450 is inside this range and B's of 1460 is not, so one advisor appears now and
    // the second with the next step. The last step runs back before both dates and removes them.
    pDatabase->Execute(DATE_BEGINNING, CDate("1453.5.30"));
    EXPECT_EQ(_pWorld->GetProvince(2)->GetAdvisors().size(), 1u);
    pDatabase->Execute(CDate("1453.5.30"), CDate("1470.1.1"));
    EXPECT_EQ(_pWorld->GetProvince(2)->GetAdvisors().size(), 2u);
    pDatabase->Execute(CDate("1470.1.1"), CDate("1440.1.1"));
    EXPECT_TRUE(_pWorld->GetProvince(2)->GetAdvisors().empty());
}

TEST_F(CHistoryDatabaseTest, WarsMoveBetweenTheActiveAndInactiveListsBothWays)
{
    _game.Put("history/Wars/a.txt", "name = \"A\"\n1450.1.1 = { add_attacker = FRA add_defender = ENG }\n1460.1.1 = { rem_defender = ENG }\n");
    _game.Put("history/Wars/b.txt", "name = \"B\"\n1500.1.1 = { add_attacker = BUR add_defender = ENG }\n");
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    EXPECT_EQ(pDatabase->GetInactiveWars().GetCount(), 2);
    // The shared root links the records of both wars: a name and two dated blocks from a.txt, a
    // name and one block from b.txt, which makes 5.
    EXPECT_EQ(pDatabase->GetWarRoot()->GetChildCount(), 5);
    pDatabase->Execute(DATE_BEGINNING, CDate("1453.5.30"));
    ASSERT_EQ(pDatabase->GetActiveWars().GetCount(), 1);
    EXPECT_EQ(pDatabase->GetActiveWars().GetHead()->GetValue()->GetName(), CString("A"));
    // Removing ENG in 1460 leaves A without a defender, which ends it. Going back to 1455 undoes
    // the removal and the war is active again; going back before 1450 undoes its start as well.
    pDatabase->Execute(CDate("1453.5.30"), CDate("1465.1.1"));
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 0);
    pDatabase->Execute(CDate("1465.1.1"), CDate("1455.1.1"));
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 1);
    pDatabase->Execute(CDate("1455.1.1"), CDate("1440.1.1"));
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 0);

    pDatabase->Reset();
    EXPECT_EQ(pDatabase->GetWarRoot()->GetChildCount(), 0);
    EXPECT_EQ(pDatabase->GetInactiveWars().GetCount(), 0);
    EXPECT_EQ(pDatabase->GetProvinceRootCount(), 0);
    // A second load must give 5 records again, not 10, which shows that Reset left nothing behind
    // to be doubled.
    pDatabase->LoadAll();
    EXPECT_EQ(pDatabase->GetWarRoot()->GetChildCount(), 5);
}

TEST_F(CHistoryDatabaseTest, MissingFoldersListNothing)
{
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    EXPECT_TRUE(CHistoryDatabase::ListHistoryFiles("Wars").empty());
    EXPECT_EQ(pDatabase->GetDiplomacyRoot()->GetChildCount(), 0);
}

namespace
{
// A world whose live province 2 keeps a history root.
class CLiveWorld : public CHistoryTargetSet
{
public:
    // The base is built before the member, so province 2 already exists when the live root is
    // bound to it.
    CLiveWorld() : CHistoryTargetSet(4, { "FRA" }), _live(GetProvince(2)) {}
    // A null answer means that the province keeps no live root.
    CHistoryBlock* GetLiveProvinceHistory(int iId) override { return iId == 2 ? &_live : nullptr; }
    CProvinceHistoryBlock _live;
};
}

TEST_F(CHistoryDatabaseTest, TransferLinksTheRecordsUpToTheDateWithoutHandingThemOver)
{
    _game.Put("history/Provinces/2 - B.txt", "owner = FRA\n1450.1.1 = { base_tax = 3 }\n1460.1.1 = { base_tax = 4 }\n");
    // The fixture's world steps aside so that the local one serves as the history world during
    // loading and transfer.
    _pWorld.reset();
    CLiveWorld world;
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    pDatabase->TransferToGame(CDate("1453.5.30"));
    // The undated owner and the 1450 block are linked; the 1460 block lies after the transfer date
    // and stays out.
    ASSERT_EQ(world._live.GetChildCount(), 2);
    EXPECT_EQ(world._live.GetChildren().GetTail()->GetValue()->GetDate(), CDate("1450.1.1"));
    // The game's reset unlinks before the database deletes its records.
    world._live.UnlinkAll();
    pDatabase->Reset();
    EXPECT_EQ(world._live.GetChildCount(), 0);
}
