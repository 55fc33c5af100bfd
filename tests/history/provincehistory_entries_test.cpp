/*
 * The tests read province history text into a root bound to province 3, run its entries forward
 * and back, and compare the province with what it was before. Apply(true) carries out a whole root
 * and Apply(false) takes it back, while ExecuteRange does the same for the entries between two
 * dates, backwards when the second date is the earlier. The undo cases matter most, because
 * entries differ in how they go back: some restore a remembered value, others perform the opposite
 * operation. Further tests cover logged mistakes, the saved form and the kind queries on the
 * entries.
 */
#include "historytest.h"

#include "history/historyentries.h"
#include "history/historyrecord.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistorytarget.h"

#include <functional>

namespace
{
class CProvinceHistoryTest : public CHistoryTest
{
protected:
    // The world owns the province, so roots bound to it must be gone before TearDown releases the
    // world; as locals of the test bodies they are.
    CProvinceHistoryTarget& Province() { return *_pWorld->GetProvince(3); }

    // Reads the text into a root of province 3.
    std::unique_ptr<CProvinceHistoryBlock> Read(const std::string& sText)
    {
        // Reader and text buffer end with this helper while the root lives on, so entries must not
        // depend on them afterwards. The file name passed to the reader turns up in the error
        // lines that the tests look for.
        auto pRoot = std::make_unique<CProvinceHistoryBlock>(&Province());
        CHistoryTextReader reader(sText, "3 - Test.txt");
        reader->ReadObject(*pRoot);
        return pRoot;
    }
};
}

TEST_F(CProvinceHistoryTest, UndatedStatementsStandAtTheStartWhereverTheyAppear)
{
    auto pRoot = Read("owner = FRA\n1450.1.1 = { owner = ENG }\nbase_tax = 4\n");
    ASSERT_EQ(pRoot->GetChildCount(), 3);
    std::vector<CDate> aDates;
    for (const CHistoryBlock* pChild : pRoot->GetChildren())
        aDates.push_back(pChild->GetDate());
    // The text gives owner, the 1450 block, then base_tax; in the root both undated entries come
    // first, under the default date, and the block moves to the end.
    EXPECT_EQ(aDates, (std::vector<CDate>{ CDate(), CDate(), CDate("1450.1.1") }));

    // Undated entries are carried out by a range that starts at DATE_BEGINNING. Ranges that start
    // at DATE_YEAR_TWO leave them alone and reach the dated blocks only.
    pRoot->ExecuteRange(DATE_BEGINNING, DATE_YEAR_TWO);
    EXPECT_EQ(Province().GetOwner(), CString("FRA"));
    EXPECT_EQ(Province().GetBaseTax(), CFixedPoint(4));
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    EXPECT_EQ(Province().GetOwner(), CString("ENG"));
    // The text never names a controller: a change of owner sets it too.
    EXPECT_EQ(Province().GetController(), CString("ENG"));
    pRoot->ExecuteRange(CDate("1453.5.30"), CDate("1449.1.1"));
    EXPECT_EQ(Province().GetOwner(), CString("FRA"));
}

// A number entry put back restores the whole value it replaced, fraction included.
TEST_F(CProvinceHistoryTest, UndoingANumberEntryRestoresTheFullValue)
{
    // The starting values carry fractions so that an undo that kept whole numbers would show: 2.5
    // would come back as 2.
    Province().SetBaseTax(CFixedPoint(2.5));
    Province().SetManpower(CFixedPoint(1.25));
    auto pRoot = Read("1450.1.1 = { base_tax = 5 manpower = 3.5 revolt_risk = 2 citysize = 1200.5 }");
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    EXPECT_EQ(Province().GetBaseTax(), CFixedPoint(5));
    EXPECT_EQ(Province().GetManpower(), CFixedPoint(3.5));
    EXPECT_EQ(Province().GetCitySize(), CFixedPoint(1200.5));
    pRoot->ExecuteRange(CDate("1453.5.30"), DATE_YEAR_TWO);
    EXPECT_EQ(Province().GetBaseTax(), CFixedPoint(2.5));
    EXPECT_EQ(Province().GetManpower(), CFixedPoint(1.25));
    // The city size had no value set beforehand, so undoing 1200.5 leads back to the province's
    // initial 0.
    EXPECT_EQ(Province().GetCitySize(), CFixedPoint(0));
}

TEST_F(CProvinceHistoryTest, NegativeNativeSizeBecomesZero)
{
    // The size of -3 is raised to 0 when applied, while the other two numbers pass through
    // unchanged and fall back to 0 on undo.
    auto pRoot = Read("native_size = -3 native_ferocity = 4 native_hostileness = 7");
    pRoot->Apply(true);
    EXPECT_EQ(Province().GetNativeSize(), CFixedPoint(0));
    EXPECT_EQ(Province().GetNativeFerocity(), 4);
    EXPECT_EQ(Province().GetNativeHostileness(), 7);
    pRoot->Apply(false);
    EXPECT_EQ(Province().GetNativeFerocity(), 0);
}

// A save holds the native size a game recorded with its fraction ("%f"); read back it must be
// the same value, or the game loaded from the save writes another save.
TEST_F(CProvinceHistoryTest, ANativeSizeWithAFractionReadsBackWhole)
{
    auto pRoot = Read("1454.12.31 = { native_size = 698.5 }");
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1455.1.1"));
    EXPECT_EQ(Province().GetNativeSize(), CFixedPoint(698.5));
}

TEST_F(CProvinceHistoryTest, PlaceholderOwnerHandsOverToNoOneAndUndoRestoresOwnerAndController)
{
    // Owner and controller start out different, so the undo passes only if the entry remembered
    // both; restoring the controller from the owner would give FRA instead of ENG.
    Province().SetOwner("FRA");
    Province().SetController("ENG");
    auto pRoot = Read("owner = XXX");
    pRoot->Apply(true);
    EXPECT_EQ(Province().GetOwner(), CString("---"));
    EXPECT_EQ(Province().GetController(), CString("---"));
    pRoot->Apply(false);
    EXPECT_EQ(Province().GetOwner(), CString("FRA"));
    EXPECT_EQ(Province().GetController(), CString("ENG"));
    // As an owner, XXX is accepted silently and turned into "---". As a core it is reported as
    // unknown, which a later test checks.
    EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
}

// An abandoned colony's history, as the game writes it in a save, reads back without a word.
TEST_F(CProvinceHistoryTest, AnOwnerAndControllerOfNoCountryReadBackWithoutAnError)
{
    // FRA is set first so that reading "---" back proves the entry was applied and not merely
    // skipped.
    Province().SetOwner("FRA");
    Province().SetController("FRA");
    auto pRoot = Read("1519.4.2 = { owner = \"---\" controller = \"---\" discovered_by = \"---\" }");
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1600.1.1"));
    EXPECT_EQ(Province().GetOwner(), CString("---"));
    EXPECT_EQ(Province().GetController(), CString("---"));
    EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
}

TEST_F(CProvinceHistoryTest, UnknownTagsAreLoggedAndTheEntryStillMade)
{
    auto pRoot = Read("owner = QQQ\ncontroller = QQQ\nadd_core = XXX\nremove_core = ZZZ\nculture = nowhere\n"
                      "discovered_by = nogroup\n");
    // A bad tag costs an error line but not the entry: six statements, six children.
    EXPECT_EQ(pRoot->GetChildCount(), 6);
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown countrytag for QQQ owner-change in "));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown countrytag QQQ for control-change in "));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown countrytag XXX for add-core in "));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown countrytag ZZZ for remove-core in "));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown Culture in ProvinceHistory ==>'nowhere'<==  for "));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown technology group or countrytag nogroup for discovered_by in "));
    // The reader's file name and line are part of the message; discovered_by is the sixth line of
    // the text.
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, " (3 - Test.txt line 6); read as ---"));
}

TEST_F(CProvinceHistoryTest, ControllerWithoutOwnerIsLoggedAndStillSet)
{
    // BUR is a known country, so the missing owner is the one thing to report, and the controller
    // is set all the same.
    auto pRoot = Read("controller = BUR");
    pRoot->Apply(true);
    EXPECT_EQ(Province().GetController(), CString("BUR"));
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "has no owner set when BUR is set as controller. "));
}

TEST_F(CProvinceHistoryTest, CoresEmpireAndCentreOfTradeUndoByTheOppositeOperation)
{
    auto pRoot = Read("add_core = FRA remove_core = ENG hre = no cot = yes");
    pRoot->Apply(true);
    EXPECT_TRUE(Province().HasCore("FRA"));
    EXPECT_FALSE(Province().IsInEmpire());
    EXPECT_TRUE(Province().IsCenterOfTrade());
    pRoot->Apply(false);
    EXPECT_FALSE(Province().HasCore("FRA"));
    // ENG had no core before, so removing it changed nothing, yet the undo adds one. These entries
    // keep no memory of the earlier state and simply do the opposite.
    EXPECT_TRUE(Province().HasCore("ENG"));
    // Undoing "hre = no" puts the province into the empire, whatever it was before.
    EXPECT_TRUE(Province().IsInEmpire());
    EXPECT_FALSE(Province().IsCenterOfTrade());
}

TEST_F(CProvinceHistoryTest, TownNameAndUnknownCommand)
{
    auto pRoot = Read("capital = \"Lisboa\"\nfoo = 3\n");
    // The unknown command leaves no entry, unlike a known command with an unknown tag; of the two
    // statements just the town name remains.
    EXPECT_EQ(pRoot->GetChildCount(), 1);
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown History Command ==>'foo'<==  for province: 3 - Test.txt"));
    pRoot->Apply(true);
    EXPECT_EQ(Province().GetTownName(), CString("Lisboa"));
}

TEST_F(CProvinceHistoryTest, SavedFormReadsBackToTheSameState)
{
    auto pRoot = Read("owner = FRA base_tax = 3.5 capital = \"Paris\" hre = yes\n1450.1.1 = { owner = ENG add_core = ENG }\n");
    const std::string sSaved = WriteText(*pRoot);
    // The second target gets the same number, 3, so that the two descriptions can be compared as a
    // whole. It is declared before the root that points at it and therefore outlives it.
    CProvinceHistoryTarget other(3);
    CProvinceHistoryBlock copy(&other);
    CHistoryTextReader reader(sSaved);
    reader->ReadObject(copy);
    EXPECT_TRUE(reader->HasNoErrors()) << sSaved;
    // Writing the copy must give the same text again; otherwise a history would change a little
    // with every save and load.
    EXPECT_EQ(WriteText(copy), sSaved);
    // Equal text is not enough: both roots are also run over the same dates, and their provinces
    // must end up alike.
    pRoot->ExecuteRange(DATE_BEGINNING, CDate("1453.5.30"));
    copy.ExecuteRange(DATE_BEGINNING, CDate("1453.5.30"));
    EXPECT_EQ(other.Describe(), Province().Describe());
}

TEST_F(CProvinceHistoryTest, DiscoveryByACountryIsUndoneWithTheOldDateForced)
{
    auto pRoot = Read("1450.1.1 = { discovered_by = FRA }\n1460.1.1 = { discovered_by = nothing }\n");
    pRoot->ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    EXPECT_TRUE(Province().IsDiscoveredBy("FRA"));
    EXPECT_EQ(Province().GetDiscoveryDate(CString()), CDate("1450.1.1"));
    // A later discovery leaves the earlier date.
    pRoot->ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    EXPECT_EQ(Province().GetDiscoveryDate(CString()), CDate("1450.1.1"));
    // Both discoveries are undone here. Since a discovery normally leaves an earlier date
    // standing, putting DATE_NEVER back over 1450.1.1 works only if the undo forces the date.
    pRoot->ExecuteRange(CDate("1470.1.1"), DATE_YEAR_TWO);
    EXPECT_FALSE(Province().IsDiscoveredBy("FRA"));
    EXPECT_EQ(Province().GetDiscoveryDate(CString()), DATE_NEVER);
}

// A record kept as it was read (an advisor of the history, a succession) writes back only
// statements it can write as they were: a quoted text standing as a key and a word without
// "=" are refused with their line, and what is written reads back the same.
TEST_F(CProvinceHistoryTest, ARecordRefusesAKeyOfQuotedTextAndAWordWithoutAValue)
{
    CHistoryRecord record;
    // Two of the five statements are refused, the bare 1453.5.0 and the quoted key. Skill and
    // culture come after them and must survive, so a refusal may not swallow what follows.
    CHistoryTextReader reader("name=\"A b\"\n1453.5.0\n\" x {\"=3\nskill=2\nculture=\"\"\n");
    reader->ReadObject(record);
    const std::string sText = WriteText(record);
    // The closing brace belongs to the written form, and the second read below has to accept it.
    EXPECT_EQ("name=\"A b\"\nskill=2\nculture=\"\"\n}\n", sText);
    EXPECT_TRUE(record.Has("skill"));
    EXPECT_FALSE(record.Has("1453.5.0"));
    CHistoryRecord again;
    CHistoryTextReader written(sText);
    written->ReadObject(again);
    EXPECT_EQ(sText, WriteText(again));
}

// The index sorts the entries by their kind without dynamic_cast: each node answers what the
// cast gives, whatever entries the file held.
TEST_F(CProvinceHistoryTest, EveryEntryAnswersItsKindAsTheCastWould)
{
    auto pRoot = Read("owner = FRA\ncontroller = FRA\nadd_core = FRA\nbase_tax = 4\nhre = yes\n"
                      "1450.1.1 = { owner = ENG controller = ENG remove_core = FRA add_core = ENG cot = yes }\n"
                      "1460.1.1 = { manpower = 2 capital = \"Paris\" }\n");
    int iNodes = 0;
    int aiKinds[3] = {};
    // A std::function is used because the lambda calls itself by name to go down into the
    // children.
    const std::function<void(const CHistoryBlock&)> Check = [&](const CHistoryBlock& node) {
        ++iNodes;
        // Comparing the pointers checks both directions: an entry of the kind returns its own
        // address, and any other node returns null.
        EXPECT_EQ(dynamic_cast<const CProvinceHistoryOwner*>(&node), node.AsProvinceOwner());
        EXPECT_EQ(dynamic_cast<const CProvinceHistoryController*>(&node), node.AsProvinceController());
        EXPECT_EQ(dynamic_cast<const CHistoryListEntry*>(&node), node.AsListEntry());
        aiKinds[0] += node.AsProvinceOwner() != nullptr;
        aiKinds[1] += node.AsProvinceController() != nullptr;
        aiKinds[2] += node.AsListEntry() != nullptr;
        for (const CHistoryBlock* pChild : node.GetChildren())
            Check(*pChild);
    };
    Check(*pRoot);
    // The root and its seven direct children make 8 nodes, so passing 12 proves that the walk went
    // into the dated blocks.
    EXPECT_GT(iNodes, 12);
    EXPECT_EQ(aiKinds[0], 2);
    EXPECT_EQ(aiKinds[1], 2);
    // The three list entries are the two add_core statements and the remove_core; owner and
    // controller each occur once undated and once in 1450.
    EXPECT_EQ(aiKinds[2], 3);
}
