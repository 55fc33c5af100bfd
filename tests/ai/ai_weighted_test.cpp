// The computer players' weighted choice: what a value weighs, which entry a draw takes, and
// that a total beyond one draw's range still reaches every entry.
#include <gtest/gtest.h>

#include "ai/aiweightedtargets.h"
#include "foundation/random.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace
{
    // Fake provinces: only their addresses are compared.
    CProvince* Target(std::uintptr_t iWhich)
    {
        return reinterpret_cast<CProvince*>(iWhich * 16);
    }

    // A generator whose first draw modulo iModulo is iWanted.
    CRandom SeededFor(int iModulo, int iWanted)
    {
        for (std::uint32_t iSeed = 1;; ++iSeed)
        {
            CRandom probe;
            probe.Seed(iSeed);
            if (probe.Next() % iModulo == iWanted)
            {
                CRandom random;
                random.Seed(iSeed);
                return random;
            }
        }
    }
}

TEST(AIWeightedTargets, AValueWeighsItsWholePartFromOneUpToTheLargest32BitWeight)
{
    const struct
    {
        float _fValue;
        bool _bAdded;
        std::int64_t _iWeight;
    } cases[] = {
        {0.99f, false, 0},
        {-5.0f, false, 0},
        {std::nanf(""), false, 0},
        {-std::numeric_limits<float>::infinity(), false, 0},
        {1.0f, true, 1},
        {2.99f, true, 2},
        {1.0e6f, true, 1000000},
        {3.0e9f, true, CAIWeightedTargets::MAX_WEIGHT},
        {std::numeric_limits<float>::infinity(), true, CAIWeightedTargets::MAX_WEIGHT},
    };
    for (const auto& test : cases)
    {
        CAIWeightedTargets targets;
        EXPECT_EQ(test._bAdded, targets.Add(Target(1), test._fValue)) << test._fValue;
        EXPECT_EQ(test._iWeight, targets.GetTotal()) << test._fValue;
        EXPECT_EQ(test._bAdded ? 1u : 0u, targets.GetEntries().size()) << test._fValue;
    }
    // Three of the largest weights: the total does not overflow.
    CAIWeightedTargets targets;
    for (int i = 0; i < 3; ++i)
        targets.Add(Target(1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(3 * CAIWeightedTargets::MAX_WEIGHT, targets.GetTotal());
}

TEST(AIWeightedTargets, OfWeightsThreeAndOneTheFirstIsTakenOnZeroToTwoAndTheSecondOnThree)
{
    CAIWeightedTargets targets;
    targets.Add(Target(1), 3.5f);
    targets.Add(Target(2), 1.0f);
    ASSERT_EQ(4, targets.GetTotal());
    for (int r = 0; r < 4; ++r)
    {
        CRandom random = SeededFor(4, r);
        EXPECT_EQ(r < 3 ? Target(1) : Target(2), targets.Draw(random)) << "r = " << r;
    }
    CAIWeightedTargets empty;
    CRandom random;
    EXPECT_EQ(nullptr, empty.Draw(random));
    EXPECT_EQ(CRandom().GetState(), random.GetState()) << "an empty list draws nothing";
}

TEST(AIWeightedTargets, ATotalBeyondOneDrawCombinesDrawsOf15BitsSoEveryEntryCanBeChosen)
{
    // One draw up to 32767, two up to 2^30, three beyond: the value is the draws' bits in order.
    const std::int64_t aiTotals[] = {1, 7, 32767, 32768, 1000000, std::int64_t{1} << 30, (std::int64_t{1} << 30) + 1,
                                     std::int64_t{3} * CAIWeightedTargets::MAX_WEIGHT};
    for (const std::int64_t iTotal : aiTotals)
    {
        CRandom random;
        random.Seed(12345);
        CRandom expected = random;
        std::int64_t iValue = expected.Next();
        if (iTotal > 32767)
            iValue = (iValue << 15) | expected.Next();
        if (iTotal > (std::int64_t{1} << 30))
            iValue = (iValue << 15) | expected.Next();
        EXPECT_EQ(iValue % iTotal, CAIWeightedTargets::DrawBelow(random, iTotal)) << iTotal;
        EXPECT_EQ(expected.GetState(), random.GetState()) << iTotal << ": the number of draws";
    }
    // Two entries of 40000: one draw modulo 80000 would never pass 32767, so never the second.
    CAIWeightedTargets targets;
    targets.Add(Target(1), 40000.0f);
    targets.Add(Target(2), 40000.0f);
    std::set<CProvince*> chosen;
    for (std::uint32_t iSeed = 1; iSeed <= 64; ++iSeed)
    {
        CRandom random;
        random.Seed(iSeed);
        chosen.insert(targets.Draw(random));
    }
    EXPECT_EQ((std::set<CProvince*>{Target(1), Target(2)}), chosen);
}
