/*
 * Reads diplomacy history from text and moves it through time, checking which relations the
 * world's diplomacy holds at each date. Each relation read becomes a start entry and, if it has an
 * end date, an end entry as well; both share one agreement. ExecuteRange applies entries going
 * forward and undoes them going back, and Relations() shows the result. The remaining tests save a
 * root to text and read it back, and check how unknown keys are treated.
 */
#include "historytest.h"

#include "foundation/keywords.h"
#include "history/diplomacyhistorytarget.h"
#include "history/diplomatichistory.h"
#include "history/historyagreement.h"

namespace
{
class CDiplomaticHistoryTest : public CHistoryTest
{
protected:
    void Load(CDiplomaticHistoryBlock& root, const std::string& sText)
    {
        CHistoryTextReader reader(sText, "alliances.txt");
        root.Load(*reader);
    }

    // Asks the world again on every call, so an expectation sees the list as the last ExecuteRange
    // or RemoveExpired left it.
    const std::vector<std::shared_ptr<CHistoryAgreement>>& Relations() { return _pWorld->GetDiplomacy()->GetRelations(); }
};
}

TEST_F(CDiplomaticHistoryTest, RelationIsInEffectBetweenItsStartAndItsEnd)
{
    CDiplomaticHistoryBlock root;
    // The alliance gives a start and an end entry, the open-ended vassalage only a start, and the
    // unknown key nothing, which makes three children.
    Load(root, "alliance = { first = \"FRA\" second = \"BUR\" start_date = 1400.1.1 end_date = 1460.1.1 }\n"
               "vassal = { first = ENG second = BUR start_date = 1450.1.1 }\n"
               "unknown = { first = FRA }\n");
    ASSERT_EQ(root.GetChildCount(), 3);
    root.ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    ASSERT_EQ(Relations().size(), 2u);
    // Only the alliance's end at 1460.1.1 lies in this range, so the vassalage is left alone.
    root.ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    ASSERT_EQ(Relations().size(), 1u);
    EXPECT_EQ(Relations()[0]->GetType(), _KEYWORD_VASSAL_);
    // Going back over 1460.1.1 undoes the end and the alliance returns. Both starts, 1400 and
    // 1450, lie before 1455 and stay applied.
    root.ExecuteRange(CDate("1470.1.1"), CDate("1455.1.1"));
    EXPECT_EQ(Relations().size(), 2u);
    root.ExecuteRange(CDate("1455.1.1"), DATE_YEAR_TWO);
    EXPECT_TRUE(Relations().empty());
    EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
}

TEST_F(CDiplomaticHistoryTest, EndBeforeStartLeavesTheRelationInEffect)
{
    CDiplomaticHistoryBlock root;
    // Both dates fall inside the range. The end of 1430 comes before the start of 1440, so it
    // finds no relation to take away.
    Load(root, "royal_marriage = { first = FRA second = ENG start_date = 1440.1.1 end_date = 1430.1.1 }");
    root.ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
    EXPECT_EQ(Relations().size(), 1u);
}

// The monthly update may drop an expired agreement from the game's diplomacy; the history
// entries that share it must stay safe to apply afterwards and change nothing else.
TEST_F(CDiplomaticHistoryTest, AgreementDroppedByTheMonthlyUpdateIsNeverReachedAgain)
{
    {
        CDiplomaticHistoryBlock root;
        Load(root, "alliance = { first = FRA second = BUR start_date = 1400.1.1 end_date = 1450.1.1 }\n"
                   "union = { first = ENG second = FRA start_date = 1420.1.1 }\n");
        // Only the start entries are executed: the alliance stays listed past its end.
        for (CHistoryBlock* pChild : root.GetChildren())
        {
            if (!pChild->AsDiplomaticHistory()->IsEnd())
                pChild->Apply(true);
        }
        ASSERT_EQ(Relations().size(), 2u);
        _pWorld->GetDiplomacy()->RemoveExpired(CDate("1451.1.1"));
        ASSERT_EQ(Relations().size(), 1u);
        // Going back passes the alliance's end at 1450 although its agreement has already been
        // dropped, then undoes both starts.
        root.ExecuteRange(CDate("1453.5.30"), DATE_YEAR_TWO);
        EXPECT_TRUE(Relations().empty());
        // Forward again, the alliance begins in 1400 and ends in 1450, which leaves the union of
        // 1420.
        root.ExecuteRange(DATE_YEAR_TWO, CDate("1453.5.30"));
        ASSERT_EQ(Relations().size(), 1u);
        EXPECT_EQ(Relations()[0]->GetType(), _KEYWORD_UNION_);
    }
    // The diplomacy still holds the union after the history is gone.
    EXPECT_EQ(Relations()[0]->GetFirst(), CString("ENG"));
}

TEST_F(CDiplomaticHistoryTest, AllFiveKindsReadBackFromTheSavedFormAsWritten)
{
    CDiplomaticHistoryBlock root;
    Load(root, "alliance = { first = FRA second = BUR start_date = 1400.1.1 end_date = 1460.1.1 }\n"
               "royal_marriage = { first = FRA second = ENG start_date = 1401.1.1 }\n"
               "union = { first = FRA second = ENG start_date = 1402.1.1 }\n"
               "vassal = { first = FRA second = BUR start_date = 1403.1.1 }\n"
               "casus_belli = { first = ENG second = FRA start_date = 1404.1.1 }\n");
    const std::string sSaved = WriteText(root);
    CDiplomaticHistoryBlock copy;
    CHistoryTextReader reader(sSaved);
    reader->ReadObject(copy);
    EXPECT_TRUE(reader->HasNoErrors()) << sSaved;
    // Five relations give five starts, and the alliance's end is the sixth child.
    ASSERT_EQ(copy.GetChildCount(), 6);
    EXPECT_EQ(WriteText(copy), sSaved);
    std::vector<std::uint32_t> aTypes;
    for (const CHistoryBlock* pChild : copy.GetChildren())
        aTypes.push_back(pChild->GetType());
    EXPECT_EQ(aTypes, (std::vector<std::uint32_t>{ _KEYWORD_ALLIANCE_, _KEYWORD_ROYAL_MARRIAGE_, _KEYWORD_UNION_, _KEYWORD_VASSAL_,
                                                   _KEYWORD_CASUS_BELLI_, _KEYWORD_ALLIANCE_ }));
    // The end of 1460 is later than every start, so it is sorted to the tail.
    EXPECT_TRUE(copy.GetChildren().GetTail()->GetValue()->AsDiplomaticHistory()->IsEnd());
}

TEST_F(CDiplomaticHistoryTest, UnknownKeyOfSavedDiplomacyIsLogged)
{
    CDiplomaticHistoryBlock root;
    CHistoryTextReader reader("warning = { first = FRA }", "save.eu");
    reader->ReadObject(root);
    // The unknown command adds no child, and the error names the file given to the reader.
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_TRUE(LoggedContains(_LOG_ERROR_, "Unknown History Command ==>'warning'<==  for diplomacy: save.eu"));
}
