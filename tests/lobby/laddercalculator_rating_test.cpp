// The ladder calculator on a real ladder table: the expected-score changes, the order of the
// pairs, players in several pairs, and players without a row.
#include "lobby/laddercalculator.h"
#include "lobbydatabasefixture.h"

#include <cmath>

namespace
{
    using LadderCalculator = CLobbyDatabaseTest;

    // Passed as the winner when nobody won. It is an ordinary value of the user number's type,
    // logged as 4294967295, so no user may have that number.
    const std::uint32_t NONE = CLadderCalculator::_NO_WINNER_;
}

class CLadderTest : public CLobbyDatabaseTest
{
protected:
    // The score is given as text and bound as such, so a case controls the exact decimals that
    // reach the table.
    void SetScore(std::uint32_t iUser, const char* pScore)
    {
        Query("INSERT INTO \"tessaline_ladder\" (\"user\", started, finnished, won, lost, draw, score) VALUES ($1, 1, "
              "0, 0, 0, 0, $2)",
              {CString(static_cast<unsigned int>(iUser)), pScore});
    }
    // Expects the user to have a row; the test of a player without one queries the table directly
    // instead.
    double Score(std::uint32_t iUser)
    {
        return Query("SELECT score FROM \"tessaline_ladder\" WHERE \"user\" = $1", {CString(static_cast<unsigned int>(iUser))})
            .GetValue(0, 0)
            .ToDouble();
    }
    // The "a and b" pairs logged, in order.
    std::vector<CString> Pairs() const
    {
        std::vector<CString> aPairs;
        for (const CString& sLine : LobbyLines())
        {
            // Only lines that begin with this prefix count, and the rest of the line is kept with
            // its result, as in "1 and 2 Result: 0.5".
            const CString sPrefix("Calculator: Changing rating between ");
            if (sLine.Find(sPrefix) == 0)
                aPairs.push_back(sLine.SubString(sPrefix.Length(), sLine.Length()));
        }
        return aPairs;
    }
};

TEST_P(CLadderTest, SingleWinsBetweenKnownScores)
{
    struct SCase
    {
        const char* pA;
        const char* pB;
        double fResult;
        double fA;
        double fB;
    };
    // The winner gains 100 * (1 - 1 / (1 + exp(-(a - b) / 1000))) and the loser gives up the same.
    // For 1500 over 1000 the expected score is 0.622459, so 37.7541 moves. The stored results have
    // six significant digits: 1537.75 and 962.246.
    const SCase aCases[] = {{"1000", "1000", 1.0, 1050, 950},
                            {"1500", "1000", 1.0, 1537.75, 962.246},
                            {"1000", "1500", 1.0, 1062.25, 1437.75},
                            {"1000", "0", 1.0, 1026.89, -26.8941},
                            {"1000", "1000", 0.5, 1000, 1000}};
    std::uint32_t iUser = 1;
    for (const SCase& entry : aCases)
    {
        // Each case takes two new users, so case n plays with 2n - 1 and 2n. That is why the log
        // lines checked below name user 3 for the second case and users 9 and 10 for the draw.
        const std::uint32_t iA = iUser++;
        const std::uint32_t iB = iUser++;
        SetScore(iA, entry.pA);
        SetScore(iB, entry.pB);
        if (entry.fResult == 0.5)
            CLadderCalculator(NONE, {}, {iA, iB}).Calculate();
        else
            CLadderCalculator(iA, {iB}, {}).Calculate();
        EXPECT_DOUBLE_EQ(Score(iA), entry.fA) << entry.pA << " over " << entry.pB;
        EXPECT_DOUBLE_EQ(Score(iB), entry.fB) << entry.pA << " over " << entry.pB;
    }
    EXPECT_TRUE(Logged("Calculator: New userrating for 3. New rating is 1537.75"));
    EXPECT_TRUE(Logged("Calculator: Changing rating between 1 and 2 Result: 1"));
    EXPECT_TRUE(Logged("Calculator: Changing rating between 9 and 10 Result: 0.5"));
}

TEST_P(CLadderTest, GameWithoutWinnerPairsDrawersThenLosersInOrder)
{
    for (std::uint32_t i = 1; i <= 4; ++i)
        SetScore(i, "1000");
    CLadderCalculator(NONE, {4}, {1, 2, 3}).Calculate();
    // Each drawer meets the later drawers at 0.5 and then the loser as a winner, before the next
    // drawer's turn: three draws and three wins.
    EXPECT_EQ(Pairs(), (std::vector<CString>{"1 and 2 Result: 0.5", "1 and 3 Result: 0.5", "1 and 4 Result: 1",
                                             "2 and 3 Result: 0.5", "2 and 4 Result: 1", "3 and 4 Result: 1"}));
    EXPECT_TRUE(Logged("Calculator: Creating calculator. Winner is 4294967295"));
}

TEST_P(CLadderTest, PlayerInSeveralPairsGetsTheSumOfTheirChanges)
{
    for (std::uint32_t i = 1; i <= 3; ++i)
        SetScore(i, "1000");
    // Both changes are worked out from the score before the run. Had the second pair started from
    // 1050, it would bring only 48.75, well outside the tolerance.
    CLadderCalculator(1, {2, 3}, {}).Calculate();
    // Two wins at equal scores: 50 points each, not the last pair's 50 alone.
    EXPECT_NEAR(Score(1), 1100.0, 0.01);
    EXPECT_NEAR(Score(2), 950.0, 0.01);
    EXPECT_NEAR(Score(3), 950.0, 0.01);
    // The changes of one run add up to nothing.
    EXPECT_NEAR(Score(1) + Score(2) + Score(3), 3000.0, 0.01);
}

TEST_P(CLadderTest, WinnerWithoutLosersAndDrawersAloneChangeNothing)
{
    SetScore(1, "1000");
    SetScore(2, "1200");
    // A winner is paired with losers only, so the drawer beside him makes no pair, and a single
    // drawer has nobody to draw with.
    CLadderCalculator(1, {}, {2}).Calculate();
    CLadderCalculator(NONE, {}, {2}).Calculate();
    EXPECT_DOUBLE_EQ(Score(1), 1000);
    EXPECT_DOUBLE_EQ(Score(2), 1200);
    EXPECT_TRUE(Pairs().empty());
    EXPECT_TRUE(Logged("Calculator: Calculating drawers."));
}

TEST_P(CLadderTest, PlayerWithoutRowCountsAsZeroAndStoredScoresAreTruncated)
{
    SetScore(1, "962.9");
    // The stored 962.9 is cut to 962 before the calculation, giving about 989.65; with the
    // fraction kept it would be about 990.53.
    CLadderCalculator(1, {7}, {}).Calculate();
    // 962 against 0: the same change as 1000 against 38.
    const double fExpected = 962 + 100.0000015 * (1.0 - 1.0 / (1.0 + std::exp(-0.962)));
    EXPECT_NEAR(Score(1), fExpected, 0.01);
    // The opponent's change is not stored: no row is made for him.
    EXPECT_TRUE(Query("SELECT * FROM \"tessaline_ladder\" WHERE \"user\" = $1", {"7"}).IsEmpty());
}

TEST_P(CLadderTest, ExpectedScoreIsLogistic)
{
    // The first argument is the score gap and the second its scale. A gap of 0.5 gives the
    // 0.622459 behind the 1500 against 1000 case above.
    EXPECT_DOUBLE_EQ(CLadderCalculator::ExpectedScore(0.0, 1.0), 0.5);
    EXPECT_NEAR(CLadderCalculator::ExpectedScore(0.5, 1.0), 0.622459, 1e-6);
    // No scale divides by zero.
    EXPECT_DOUBLE_EQ(CLadderCalculator::ExpectedScore(0.0, 0.0), 0.5);
}

LOBBY_DATABASE_BACK_ENDS(CLadderTest);
