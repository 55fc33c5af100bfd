/*
 * Pins down the random generator: its exact number sequence, the float and fixed-point forms of a
 * draw, the count of global draws, and the replay that rebuilds a state from seed and count. Local
 * CRandom objects serve as the reference, while the free functions share one global generator, a
 * stored seed and a call count. Tests that need a known global state set the seed and then call
 * ResetRandom or ReplayRandom.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/random.h"

namespace
{
    // Puts the synchronised generator and its two values back to the program's start.
    class RandomTest : public ::testing::Test
    {
    protected:
        void SetUp() override { Restart(); }
        void TearDown() override { Restart(); }

        // Runs before and after each test because all three values are global. The stored seed (0)
        // and the generator's state (1) are separate things.
        static void Restart()
        {
            SetRandomSeed(0);
            SetRandomCallCount(0);
            GetGlobalRandom().Seed(1);
        }
    };

    // A state from which the next draw is the wanted value.
    std::uint32_t StateBefore(int iWanted)
    {
        // The loop has no other way out: a wanted value outside 0 to 32767 never comes up, and the
        // search would run forever.
        for (std::uint32_t iState = 0;; ++iState)
        {
            CRandom random;
            random.Seed(iState);
            if (random.Next() == iWanted)
                return iState;
        }
    }
}

TEST_F(RandomTest, FirstDrawsFromStateOneFollowTheGenerator)
{
    // Example: state 1 steps to 1 * 214013 + 2531011 = 2745024, and dropping the low 16 bits
    // leaves 41.
    const std::vector<int> aExpected = { 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464 };
    CRandom random;
    for (int iExpected : aExpected)
        EXPECT_EQ(iExpected, random.Next());
}

TEST_F(RandomTest, DrawsStayWithinFifteenBitsForAnyState)
{
    CRandom random;
    random.Seed(0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i)
    {
        int iValue = random.Next();
        ASSERT_GE(iValue, 0);
        ASSERT_LE(iValue, 32767);
    }
}

TEST_F(RandomTest, FloatEndsAreExactlyZeroAndOne)
{
    CRandom random;
    random.Seed(StateBefore(0));
    EXPECT_EQ(0.0f, random.NextFloat());
    random.Seed(StateBefore(32767));
    // The scale is 1/32767, with 32767 the largest draw, so 1.0 itself can come up; code that
    // turns the float into an index has to allow for that.
    EXPECT_EQ(1.0f, random.NextFloat());
}

TEST_F(RandomTest, FloatAndFixedAdvanceLikeNext)
{
    CRandom plain;
    CRandom asFloat;
    CRandom asFixed;
    for (int i = 0; i < 50; ++i)
    {
        int iValue = plain.Next();
        // The comparison is exact, so the expected value multiplies by the reciprocal; a division
        // by 32767 could round differently.
        EXPECT_EQ(static_cast<float>(iValue) * (1.0f / 32767.0f), asFloat.NextFloat());
        // The draw becomes the raw value, so a fixed draw runs from 0.000 to 32.767 and not from 0
        // to 1.
        EXPECT_EQ(iValue, asFixed.NextFixed().GetRaw());
    }
    EXPECT_EQ(plain.GetState(), asFloat.GetState());
    EXPECT_EQ(plain.GetState(), asFixed.GetState());
}

TEST_F(RandomTest, EveryGlobalDrawCountsOnce)
{
    GetRandom(0);
    GetRandomFloat(1);
    GetRandomFixed(2);
    EXPECT_EQ(3u, GetRandomCallCount());
    // Private generators are not counted.
    CRandom own;
    own.Next();
    EXPECT_EQ(3u, GetRandomCallCount());
}

TEST_F(RandomTest, CallerIdDoesNotChangeTheValue)
{
    SetRandomSeed(12345);
    ResetRandom();
    std::vector<int> aFirst;
    for (int i = 0; i < 20; ++i)
        aFirst.push_back(GetRandom(i));
    ResetRandom();
    // 33 - i differs from i for every whole i, so each draw gets another caller id than in the
    // first pass.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(aFirst[i], GetRandom(33 - i));
}

TEST_F(RandomTest, ReplayWithCountZeroLeavesTheSeed)
{
    SetRandomSeed(-5);
    SetRandomCallCount(0);
    GetGlobalRandom().Seed(999);
    ReplayRandom();
    EXPECT_EQ(static_cast<std::uint32_t>(-5), GetGlobalRandom().GetState());
}

TEST_F(RandomTest, ReplayGivesASecondMachineTheSameNextDraw)
{
    // First machine: seeded, then a mix of draws.
    SetRandomSeed(40213);
    ResetRandom();
    for (int i = 0; i < 37; ++i)
    {
        GetRandom(i % 34);
        GetRandomFloat(3);
        GetRandomFixed(4);
    }
    // 37 rounds of three draws make 111. Count and state are taken before the next draw, which
    // would already raise the count to 112.
    std::uint32_t iCount = GetRandomCallCount();
    std::uint32_t iState = GetGlobalRandom().GetState();
    int iNext = GetRandom(0);

    // Second machine: its generator stands elsewhere until it is given seed and count.
    GetGlobalRandom().Seed(7);
    SetRandomSeed(40213);
    SetRandomCallCount(iCount);
    ReplayRandom();
    EXPECT_EQ(iCount, GetRandomCallCount());
    EXPECT_EQ(iState, GetGlobalRandom().GetState());
    EXPECT_EQ(iNext, GetRandom(0));
}

// The replay jumps ahead rather than drawing; it must stand where the draws one by one stand.
TEST_F(RandomTest, ReplayStandsWhereTheDrawsOneByOneStand)
{
    for (const std::int32_t iSeed : {0, 1, -1, 40213})
    {
        CRandom stepped;
        stepped.Seed(static_cast<std::uint32_t>(iSeed));
        // Carried over from one count to the next, so the reference only draws the difference. The
        // counts in the list must therefore stay in ascending order.
        std::uint32_t iDone = 0;
        for (const std::uint32_t iCount : {0u, 1u, 2u, 3u, 64u, 65u, 1000u, 123457u})
        {
            for (; iDone < iCount; ++iDone)
                stepped.Next();
            SetRandomSeed(iSeed);
            SetRandomCallCount(iCount);
            GetGlobalRandom().Seed(7);
            ReplayRandom();
            EXPECT_EQ(stepped.GetState(), GetGlobalRandom().GetState()) << iSeed << " after " << iCount;
            EXPECT_EQ(iCount, GetRandomCallCount());
        }
    }
    // The whole period of 2^32 draws comes back to the seed, one draw short stands before it.
    SetRandomSeed(99);
    SetRandomCallCount(0xFFFFFFFFu);
    ReplayRandom();
    // One generator step worked out by hand in 32-bit arithmetic: the missing last draw has to
    // land on the seed 99.
    EXPECT_EQ(99u, GetGlobalRandom().GetState() * 214013u + 2531011u);
}

TEST_F(RandomTest, ResetStartsTheSequenceAgainWithoutTouchingTheCount)
{
    SetRandomSeed(1);
    ResetRandom();
    GetRandom(0);
    GetRandom(0);
    ResetRandom();
    EXPECT_EQ(2u, GetRandomCallCount());
    EXPECT_EQ(41, GetRandom(0));
}

TEST_F(RandomTest, CallCountWraps)
{
    // The wrap does no harm to a replay, as the states repeat after 2^32 draws as well.
    SetRandomCallCount(0xFFFFFFFFu);
    GetRandom(0);
    EXPECT_EQ(0u, GetRandomCallCount());
}

TEST_F(RandomTest, LogLineNamesCallerAndValueOnTheRandomChannel)
{
    auto* pTarget = new CMemoryLogTarget;
    SetLogTarget(pTarget);
    GetRandom(9);                   // before the switch: nothing logged
    EXPECT_EQ(0u, pTarget->GetCount());
    EnableRandomLog();
    EXPECT_TRUE(IsRandomLogEnabled());

    // The unlogged draw above has moved the generator, so it is put back to have 41 and 18467 come
    // next.
    SetRandomSeed(1);
    ResetRandom();
    GetRandom(17);
    GetRandomFixed(2);              // draw 18467: raw 18467 is 18.467
    ASSERT_EQ(2u, pTarget->GetCount());
    std::vector<CMemoryLogTarget::SEntry> aEntries = pTarget->GetEntries();
    EXPECT_EQ(static_cast<std::uint32_t>(_LOG_RANDOM_), aEntries[0]._iChannel);
    EXPECT_EQ(CString("Random called from 17 41\n"), aEntries[0]._sText);
    EXPECT_EQ(CString("Random called from 2 18.467\n"), aEntries[1]._sText);
    SetLogTarget(nullptr);
}

TEST_F(RandomTest, SyncedUpdateFlagIsStoredOnly)
{
    EXPECT_FALSE(GetSyncedUpdateFlag());
    SetSyncedUpdateFlag(true);
    EXPECT_TRUE(GetSyncedUpdateFlag());
    SetSyncedUpdateFlag(false);
    EXPECT_FALSE(GetSyncedUpdateFlag());
}
