// The rules by which the map poses units and walks colonists: the span and share a colonist
// stands at for a percent of its time (equal spans a route province, never going back, the
// last span stopping short of its end), the resting, marching and battle facings, and a
// fleet's rocking.
#include <gtest/gtest.h>

#include <cmath>

#include "maprender/mapunitgraphics.h"
#include "maprender/mapworkgraphics.h"
#include "military/army.h"
#include "military/navy.h"

namespace
{
constexpr float UNIT_POSES_PI = 3.14159265f;
}

TEST(ColonistWalk, EachRouteProvinceHasAnEqualSpanAndTheWalkNeverGoesBack)
{
    struct SCase
    {
        std::int32_t iPercent;
        std::int32_t iRoute;
        std::int32_t iSpan;   // expected
        float fShare;
    };
    // Run in order: each case starts where the one before left the walker of its route.
    const SCase aCases[] = {
        {0, 4, 0, 0.0f},    {10, 4, 0, 0.4f},    {25, 4, 1, 0.0f},   {60, 4, 2, 0.4f},   {99, 4, 3, 0.96f},
        {100, 4, 3, 0.96f},  // past its end the last span stays as it was
        {0, 3, 0, 0.0f},    {33, 3, 1, 0.0f},    {98, 3, 2, 32.0f / 33.0f}, {99, 3, 2, 32.0f / 33.0f},
        {0, 0, 0, 0.0f},    {50, 0, 0, 0.0f},    // no route: the walker stays where it set out
    };
    std::int32_t iSpan = 0;
    float fShare = 0.0f;
    std::int32_t iRoute = -1;
    for (const SCase& test : aCases)
    {
        if (test.iRoute != iRoute)
        {
            iSpan = 0;
            fShare = 0.0f;
            iRoute = test.iRoute;
        }
        CMapWorkGraphics::WalkStep(test.iPercent, test.iRoute, iSpan, fShare);
        EXPECT_EQ(test.iSpan, iSpan) << test.iPercent << " of " << test.iRoute;
        EXPECT_NEAR(test.fShare, fShare, 1e-5f) << test.iPercent << " of " << test.iRoute;
    }
    // A lower percent (a save read back) moves nothing back.
    iSpan = 2;
    fShare = 0.5f;
    CMapWorkGraphics::WalkStep(30, 4, iSpan, fShare);
    EXPECT_EQ(2, iSpan);
    EXPECT_FLOAT_EQ(0.5f, fShare);
}

TEST(UnitPoses, TheRestingFacingsAndTheRockingOfAFleet)
{
    CArmy army;
    CNavy navy;
    // Resting, without a province to march to.
    EXPECT_FLOAT_EQ(UNIT_POSES_PI, CMapUnitGraphics::GetFacing(army));
    EXPECT_FLOAT_EQ(1.25f * UNIT_POSES_PI, CMapUnitGraphics::GetFacing(navy));
    EXPECT_FLOAT_EQ(UNIT_POSES_PI, CMapUnitGraphics::FaceNextProvince(army));
    // The rocking: small, and quicker in battle.
    float fPitch = 1.0f, fRoll = 1.0f;
    CMapUnitGraphics::GetRocking(0.0f, false, fPitch, fRoll);
    EXPECT_FLOAT_EQ(0.0f, fPitch);
    EXPECT_FLOAT_EQ(0.0f, fRoll);
    CMapUnitGraphics::GetRocking(2.0f, false, fPitch, fRoll);
    EXPECT_FLOAT_EQ(std::sin(0.6912f) / 32.0f, fPitch);
    EXPECT_FLOAT_EQ(std::sin(1.356f) / 32.0f, fRoll);
    CMapUnitGraphics::GetRocking(2.0f, true, fPitch, fRoll);
    EXPECT_FLOAT_EQ(std::sin(2.0736f) / 32.0f, fRoll);
    EXPECT_LE(std::fabs(fRoll), 1.0f / 32.0f);
}
