// The rules of regiments and ships: men counts and size texts, the combat day's losses,
// morale recovery, the planning value and the target link.
#include "gamestate/smallworld.h"

#include "country/countrytest.h"

#include "country/leader.h"
#include "database/unittype.h"
#include "military/army.h"
#include "military/regiment.h"
#include "military/ship.h"

#include <memory>

using SubUnitRules = CSmallWorldTest;

TEST_F(SubUnitRules, MenCountsAndSizeTexts)
{
    struct SCase
    {
        std::int32_t _iStrength;    // thousandths
        const char* _pMen;
    };
    // The cases sit on both sides of each change of form: 999 and 1000 for the comma, 99999 and
    // 100000 for the K. In the K form the last three digits are not shown, so 153210 gives 153K.
    const SCase aCases[] = {
        {0, "0"}, {850, "850"}, {999, "999"}, {1000, "1,000"}, {1005, "1,005"},
        {12050, "12,050"}, {99999, "99,999"}, {100000, "100K"}, {150000, "150K"}, {153210, "153K"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(c._pMen), FormatMenCount(CFixedPoint::FromRaw(c._iStrength))) << c._iStrength;

    // The same raw strength of 850 reads as men for a regiment and as a percentage of one whole
    // ship for a ship.
    CRegiment regiment;
    regiment.SetStrength(CFixedPoint::FromRaw(850));
    EXPECT_EQ(CString("850"), regiment.GetSizeText());
    CShip ship;
    ship.SetStrength(CFixedPoint::FromRaw(850));
    EXPECT_EQ(CString("85%"), ship.GetSizeText());
    ship.SetStrength(CFixedPoint(1));
    EXPECT_EQ(CString("100%"), ship.GetSizeText());
}

TEST_F(SubUnitRules, PendingLossesAreCutToWhatIsLeftAndClearedWhenApplied)
{
    struct SCase
    {
        bool _bRegiment;
        std::int32_t _iStrength, _iMorale, _iStrengthLoss, _iMoraleLoss;
        // The lost size is the strength really taken times the size modifier, 1000 for a regiment
        // and 1 for a ship. A loss of 400 against a strength of 300 is cut to 300, which is raw
        // 300000 (300 men) or raw 300 (0.3 of a ship).
        std::int32_t _iLost, _iStrengthAfter, _iMoraleAfter;    // the real size lost: men or ships
        bool _bWouldBeDestroyed;
    };
    // The third case loses 900 morale out of 500 and stops at 0 without counting as destroyed: the
    // prediction goes by strength, here 1000 - 250 = 750.
    const SCase aCases[] = {
        {true, 300, 2000, 400, 500, 300000, 0, 1500, true},
        {false, 300, 2000, 400, 500, 300, 0, 1500, true},
        {true, 1000, 500, 250, 900, 250000, 750, 0, false},
        {false, 1000, 1000, 1000, 0, 1000, 0, 1000, false},   // exactly nothing left is not below 0
    };
    for (const SCase& c : aCases)
    {
        std::unique_ptr<CSubUnit> pSubUnit(c._bRegiment ? static_cast<CSubUnit*>(new CRegiment()) : new CShip());
        pSubUnit->SetStrength(CFixedPoint::FromRaw(c._iStrength));
        pSubUnit->SetMorale(CFixedPoint::FromRaw(c._iMorale));
        // The loss arrives in two parts to show that pending losses add up. The second call adds
        // the remainder rather than another half, which keeps the sum exact for an odd number too.
        pSubUnit->AddPendingLosses(CFixedPoint::FromRaw(c._iStrengthLoss / 2), CFixedPoint::FromRaw(c._iMoraleLoss / 2));
        pSubUnit->AddPendingLosses(CFixedPoint::FromRaw(c._iStrengthLoss - c._iStrengthLoss / 2),
                                   CFixedPoint::FromRaw(c._iMoraleLoss - c._iMoraleLoss / 2));
        // Has to be asked before the losses are applied, since applying them clears the pending
        // amounts it looks at. 300 - 400 is below 0 and gives true, 1000 - 1000 gives false.
        EXPECT_EQ(c._bWouldBeDestroyed, pSubUnit->WouldBeDestroyed()) << c._iStrengthLoss;
        EXPECT_EQ(CFixedPoint::FromRaw(c._iLost), pSubUnit->ApplyPendingLosses()) << c._iStrengthLoss;
        EXPECT_EQ(CFixedPoint::FromRaw(c._iStrengthAfter), pSubUnit->GetStrength());
        EXPECT_EQ(CFixedPoint::FromRaw(c._iMoraleAfter), pSubUnit->GetMorale());
        EXPECT_EQ(CFixedPoint(0), pSubUnit->GetPendingStrengthLoss());
        EXPECT_EQ(CFixedPoint(0), pSubUnit->GetPendingMoraleLoss());
        // A second application finds nothing pending and takes nothing, so one day's losses cannot
        // count twice.
        EXPECT_EQ(CFixedPoint(0), pSubUnit->ApplyPendingLosses());
    }
}

TEST_F(SubUnitRules, MoraleRecoversByThreeTenthsOfTheMaximumAndStopsThere)
{
    CRegiment regiment;
    regiment.SetMorale(CFixedPoint(0));
    // Each call adds 0.3 x 3 = 0.9, raw 900. The fourth would reach 3600 and is cut to 3000, and
    // the fifth changes nothing.
    const std::int32_t aiExpected[] = {900, 1800, 2700, 3000, 3000};
    for (std::int32_t iExpected : aiExpected)
    {
        regiment.RecoverMorale(CFixedPoint(3));
        EXPECT_EQ(CFixedPoint::FromRaw(iExpected), regiment.GetMorale());
    }
    // Above the maximum it falls to it.
    regiment.SetMorale(CFixedPoint(5));
    regiment.RecoverMorale(CFixedPoint(3));
    EXPECT_EQ(CFixedPoint(3), regiment.GetMorale());
}

TEST_F(SubUnitRules, TheMaximumMoraleOfAnOwnerlessSubUnitIsTheFloor)
{
    CRegiment regiment;
    CShip ship;
    EXPECT_EQ(CFixedPoint::FromRaw(100), regiment.GetMaxMorale());
    EXPECT_EQ(CFixedPoint::FromRaw(100), ship.GetMaxMorale());
    // These factors turn strength into real size: a full regiment is 1000 men, a full ship is one
    // ship.
    EXPECT_EQ(CFixedPoint(1000), regiment.GetSizeModifier());
    EXPECT_EQ(CFixedPoint(1), ship.GetSizeModifier());
}

TEST_F(SubUnitRules, TheCombatValueFollowsMoraleStrengthTypeAndLeader)
{
    CUnitType* pPikes = AddUnitType("pikes", 1);
    const std::string sValues = "offensive_fire = 2 defensive_fire = 1 offensive_shock = 3 defensive_shock = 1\n";
    CTextSource source(sValues);
    pPikes->Read(*source);
    // No owner: the maximum morale is 0.1, so morale 0.004 is 4 percent of it.
    struct SCase
    {
        std::int32_t _iMorale;
        std::int32_t _iStrength;
        bool _bCurve, _bPenalty, _bLeader;
        std::int32_t _iValue;   // thousandths
    };
    // The value is the morale percentage, adjusted by curve, penalty or leader, times strength,
    // times 8: the four type values 2, 1, 3 and 1 plus 1. Raw morale 10 is 10 percent, the curve
    // makes it 10 / 12.5 = 0.8, so the result is raw 800 x 8 = 6400.
    const SCase aCases[] = {
        {4, 1000, true, false, false, 80 * 8},          // 4 / 50 = 0.08, times 2+1+3+1+1
        {4, 1000, false, false, false, 4000 * 8},
        {40, 500, true, false, false, 20000 * 8},       // 40 stays, times half strength
        {10, 1000, true, false, false, 800 * 8},        // 10 is in the band below 15: / 12.5
        {40, 1000, false, true, false, 36000 * 8},      // the penalty: times 0.9
        {40, 1000, false, false, true, 56000 * 8},      // fire 3 + shock 5: times 1.4
    };
    for (const SCase& c : aCases)
    {
        CArmy army;
        CLeader leader;
        CTextSource leaderSource("fire = 3 shock = 5");
        leader.Read(*leaderSource);
        if (c._bLeader)
            army.SetLeader(&leader);
        CRegiment* pRegiment = new CRegiment();
        pRegiment->SetUnitType(pPikes);
        pRegiment->SetMorale(CFixedPoint::FromRaw(c._iMorale));
        pRegiment->SetStrength(CFixedPoint::FromRaw(c._iStrength));
        // The test does not delete the regiment itself once it is in the army. As the army's
        // single regiment, it must give the same value as the army does.
        army.AddSubUnit(pRegiment);
        EXPECT_EQ(CFixedPoint::FromRaw(c._iValue), pRegiment->GetCombatValue(c._bCurve, c._bPenalty)) << c._iMorale;
        EXPECT_EQ(CFixedPoint::FromRaw(c._iValue), army.GetCombatValue(c._bCurve, c._bPenalty));
        // The leader is declared after the army and so destroyed before it; unlinking it here
        // keeps the army from holding a pointer to a dead leader.
        army.SetLeader(nullptr);
    }
}

TEST_F(SubUnitRules, ATargetReadsAsNullOnceItIsGone)
{
    CRegiment regiment;
    EXPECT_EQ(nullptr, regiment.GetTarget());
    auto pEnemy = std::make_unique<CRegiment>();
    pEnemy->Register(CId(40, 7), CString());
    regiment.SetTarget(pEnemy.get());
    EXPECT_EQ(pEnemy.get(), regiment.GetTarget());
    // The target link does not own the enemy. Once the enemy is destroyed, the getter has to
    // answer null instead of handing out the stale address.
    pEnemy.reset();
    EXPECT_EQ(nullptr, regiment.GetTarget());
    regiment.SetTarget(nullptr);
    EXPECT_EQ(nullptr, regiment.GetTarget());
}
