/*
 * Runs a country's daily leader deaths and ruler update, and the retirement of its ruler, against
 * random draws chosen beforehand. A test sets up people with known dates, searches for a seed
 * whose first draws give the wanted remainders, calls the update, and then checks who is left. How
 * many draws were taken matters as much as the outcome, so some tests also compare the shared
 * generator with a private copy or its call count. Seeding must therefore be the last step before
 * the update, since any draw in between would shift the results.
 */
#include "gamestate/smallworld.h"

#include "country/leader.h"
#include "country/monarch.h"
#include "foundation/random.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/war.h"

#include <functional>
#include <memory>
#include <vector>

// The country's day for its people: which leaders draw for death and which die, and the end
// of a regency after three years, with the shared generator seeded for the draws.
namespace
{
    // Lengths of service and of regency are measured against the date set here, 1480.6.1. The
    // fixture owns the ruler and the recruited leaders, while the country and its armies hold
    // plain pointers to them.
    class CountryDailyPeopleTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("SWE = { monarch_names = { \"Karl #0\" = 10 } }\n", 3);
            Give(1, "SWE");
            GetGameState().SetDate(CDate("1480.6.1"));
            _pRuler = std::make_unique<CMonarch>();
            _pRuler->AssignNewId();
            _pRuler->SetName("Karl I");
            Country("SWE").SetMonarch(_pRuler.get(), false);
            Country("SWE").SetMonarchSince(CDate("1470.1.1"));
        }

        // The returned pointer lives only as long as its entry in _apLeaders, so a leader must
        // leave the country and its army before that vector is cleared.
        CLeader* Recruit(const char* pSince)
        {
            _apLeaders.push_back(std::make_unique<CLeader>());
            CLeader* pLeader = _apLeaders.back().get();
            pLeader->AssignNewId();
            Country("SWE").AddLeader(pLeader, CDate(pSince));
            return pLeader;
        }

        // Seeds the shared generator with the first seed whose first draw passes; the seed.
        static std::uint32_t SeedFirstDraw(const std::function<bool(int)>& test)
        {
            std::uint32_t iSeed = 0;
            // The search has no upper bound: a test that accepts no value would loop forever. Each
            // seed is tried on a private generator, so the shared one is untouched until the match
            // is found and then stands just before its first draw.
            for (;; ++iSeed)
            {
                CRandom trial;
                trial.Seed(iSeed);
                if (test(trial.Next()))
                    break;
            }
            GetGlobalRandom().Seed(iSeed);
            return iSeed;
        }

        // True when the shared generator's next draw is the one after n draws of the seed.
        static bool DrewExactly(std::uint32_t iSeed, int iDraws)
        {
            // The comparison itself takes a draw from the shared generator, so a second call after
            // the same seeding would no longer line up.
            CRandom trial;
            trial.Seed(iSeed);
            for (int i = 0; i < iDraws; ++i)
                trial.Next();
            return trial.Next() == GetGlobalRandom().Next();
        }

        std::unique_ptr<CMonarch> _pRuler;
        std::vector<std::unique_ptr<CLeader>> _apLeaders;
    };
}

// On 1480.6.1 the two young leaders have served five and fifteen months, and the veteran from 1459
// twenty-one years. With a chance of 2, remainders 0 and 1 kill him and 2 is the first he
// survives. The ruler's leader has served forty years, so only his being the ruler's own keeps him
// from drawing.
TEST_F(CountryDailyPeopleTest, OnlyLeadersPastTwoYearsDrawAndTheChanceGrowsAfterTwenty)
{
    struct SCase
    {
        int _iRemainder;    // of the one draw, modulo 9125
        bool _bDies;
    };
    // Twenty-one years in service: 2 in 9125.
    const SCase aCases[] = { { 0, true }, { 1, true }, { 2, false }, { 9124, false } };
    for (const SCase& test : aCases)
    {
        // The end of the previous round took these leaders off the country and the army, so
        // nothing there points at the records freed here.
        _apLeaders.clear();
        CLeader* pNew = Recruit("1480.1.1");
        CLeader* pYearOld = Recruit("1479.3.1");
        // The ruler owns his leader record.
        CLeader* pRulers = new CLeader();
        pRulers->AssignNewId();
        Country("SWE").AddLeader(pRulers, CDate("1440.1.1"));
        _pRuler->SetLeader(pRulers);
        CLeader* pVeteran = Recruit("1459.1.1");
        CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, { 1000 });
        pArmy->SetLeader(pVeteran);
        const int iRemainder = test._iRemainder;
        const std::uint32_t iSeed = SeedFirstDraw([iRemainder](int r) { return r % 9125 == iRemainder; });

        Country("SWE").UpdateLeaderDeaths();

        // One draw only: the two young leaders and the ruler's own take none.
        EXPECT_TRUE(DrewExactly(iSeed, 1)) << iRemainder;
        const std::vector<CLeader*>& apLeft = Country("SWE").GetLeaders();
        const std::vector<CLeader*> apExpected = test._bDies ? std::vector<CLeader*>{ pNew, pYearOld, pRulers }
                                                             : std::vector<CLeader*>{ pNew, pYearOld, pRulers, pVeteran };
        EXPECT_EQ(apExpected, apLeft) << iRemainder;
        // An army without a leader still returns an object from GetLeader, one that is not valid,
        // so the test asks IsValid instead of comparing with null.
        EXPECT_EQ(test._bDies, !pArmy->GetLeader()->IsValid()) << iRemainder;
        // Walks a copy, because apLeft refers to the country's own list and RemoveLeader changes
        // that list during the loop.
        for (CLeader* pLeader : std::vector<CLeader*>(apLeft))
            Country("SWE").RemoveLeader(pLeader);
        pArmy->SetLeader(nullptr);
        _pRuler->SetLeader(nullptr);
    }
}

// Against 1480.6.1 the first case is exactly three years old and the others one day more. The
// first case is seeded with the remainder that would end the regency, so its survival comes from
// the date and not from luck.
TEST_F(CountryDailyPeopleTest, ARegencyEndsOneDayAfterThreeYearsWithOneDrawInFiveHundred)
{
    struct SCase
    {
        const char* _pSince;
        int _iRemainder;    // of the regency draw, modulo 500
        bool _bEnds;
    };
    const SCase aCases[] = {
        { "1477.6.1", 0, false },   // three years to the day: no draw yet
        { "1477.5.31", 0, true }, { "1477.5.31", 1, false } };
    for (const SCase& test : aCases)
    {
        // The second case replaces the ruler, so every round installs the regent again before
        // setting his start date.
        _pRuler->SetRegent(true);
        Country("SWE").SetMonarch(_pRuler.get(), false);
        Country("SWE").SetMonarchSince(CDate(test._pSince));
        const int iRemainder = test._iRemainder;
        ASSERT_TRUE(SeedForDraws({ [iRemainder](int r) { return r % 500 == iRemainder; } }));

        Country("SWE").UpdateRuler();

        EXPECT_EQ(test._bEnds, Country("SWE").GetMonarch() != _pRuler.get()) << test._pSince << " " << iRemainder;
    }
}

// The regency is ten years old and the seeded draw would end it, which leaves the war as the only
// thing that can keep the regent in place.
TEST_F(CountryDailyPeopleTest, AWarOverTheSuccessionHoldsTheRegencyOpenWithoutADraw)
{
    MakeWorld("SWE = { monarch_names = { \"Karl #0\" = 10 } }\nDAN = { }\nNOR = { }\n", 4);
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "NOR");
    _pRuler->SetRegent(true);
    Country("SWE").SetMonarch(_pRuler.get(), false);
    Country("SWE").SetMonarchSince(CDate("1470.1.1"));
    CWar* pWar = StartWar("Succession", {"DAN", "SWE"}, {"NOR"});
    pWar->SetSuccessionTarget(Tag("SWE"));
    ASSERT_TRUE(Country("SWE").IsSuccessionFoughtOver());
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 500 == 0; } }));
    // Read after the seeding, so that only draws made by UpdateRuler can change the count.
    const std::uint32_t iCalls = GetRandomCallCount();

    Country("SWE").UpdateRuler();

    EXPECT_EQ(_pRuler.get(), Country("SWE").GetMonarch());
    EXPECT_EQ(iCalls, GetRandomCallCount());

    // A war over another country's succession does not.
    pWar->SetSuccessionTarget(Tag("NOR"));
    EXPECT_FALSE(Country("SWE").IsSuccessionFoughtOver());
    // Sweden is still fighting in the same war; only the target differs. With the same kind of
    // draw seeded again, the regency now ends.
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 500 == 0; } }));
    Country("SWE").UpdateRuler();
    EXPECT_NE(_pRuler.get(), Country("SWE").GetMonarch());
}

TEST_F(CountryDailyPeopleTest, ARulerRetiredFromABattleOrASiegeCostsAPointOfStability)
{
    struct SCase
    {
        const char* _pWhere;
        bool _bBattle;
        bool _bSiege;
        std::int32_t _iStabilityAfter;
    };
    const SCase aCases[] = { { "in the field", false, false, 1000 }, { "in a battle", true, false, 0 },
                             { "in a siege", false, true, 0 } };
    for (const SCase& test : aCases)
    {
        // RetireMonarch uses up a ruler, so each round makes its own and leaves the fixture's
        // ruler for the time between rounds.
        std::unique_ptr<CMonarch> pOwnedRuler = std::make_unique<CMonarch>();
        CMonarch* pRuler = pOwnedRuler.get();
        pRuler->AssignNewId();
        pRuler->SetName("Karl II");
        Country("SWE").SetMonarch(pRuler, false);
        CLeader* pLeader = new CLeader();
        pLeader->AssignNewId();
        Country("SWE").AddLeader(pLeader, CDate("1475.1.1"));
        pRuler->SetLeader(pLeader);
        CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, { 1000 });
        pArmy->SetLeader(pLeader);
        const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
        pBattle->CreateSides();
        const std::shared_ptr<CCombat> pSiege = std::make_shared<CSiegeCombat>();
        pSiege->CreateSides();
        if (test._bBattle)
            pArmy->SetBattle(pBattle);
        if (test._bSiege)
            pArmy->SetSiege(pSiege);
        // Adds the difference to reach exactly 1, whatever the last round left. Stability is
        // compared in thousandths, so 1000 means nothing was lost and 0 means one point was.
        Country("SWE").ChangeStability(CFixedPoint(1) - Country("SWE").GetStability());

        Country("SWE").RetireMonarch();

        EXPECT_EQ(test._iStabilityAfter, Country("SWE").GetStability().GetRaw()) << test._pWhere;
        EXPECT_FALSE(pArmy->GetLeader()->IsValid()) << test._pWhere;
        EXPECT_TRUE(Country("SWE").GetLeaders().empty()) << test._pWhere;
        pArmy->ClearBattle();
        pArmy->ClearSiege();
        // The ruler owns his leader record.
        pRuler->SetLeader(nullptr);
        // The round's ruler is destroyed at the closing brace, so the country must hold him
        // neither as its monarch nor among its previous ones by then.
        Country("SWE").SetMonarch(_pRuler.get(), false);
        Country("SWE").RemoveLastPreviousMonarch();
    }
}

// Several leaders die on one day: each that draws, draws once and in the list's order, the
// ones after a death as well as before, and each one that dies leaves the list and its army.
TEST_F(CountryDailyPeopleTest, LeadersAfterADeathDrawInTheirTurnAndMayDieToo)
{
    CLeader* pFirst = Recruit("1400.1.1");
    CLeader* pYoung = Recruit("1480.1.1");
    CLeader* pSecond = Recruit("1400.1.1");
    // Stands directly behind a leader who dies. A walk that skipped the entry after a removal
    // would miss him and take two draws instead of three.
    CLeader* pSurvivor = Recruit("1400.1.1");
    CArmy* pFirstArmy = RaiseUnit<CArmy>("SWE", 1, { 1000 });
    pFirstArmy->SetLeader(pFirst);
    CArmy* pSecondArmy = RaiseUnit<CArmy>("SWE", 1, { 1000 });
    pSecondArmy->SetLeader(pSecond);
    // Eighty years in service: 61 in 9125.
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 9125 < 61; }, [](int r) { return r % 9125 < 61; },
                               [](int r) { return r % 9125 >= 61; } }));
    // A copy of the seeded generator moved on by three draws gives the state the shared one must
    // reach. Comparing whole states catches a draw too many as well as one too few.
    CRandom script = GetGlobalRandom();
    for (int i = 0; i < 3; ++i)
        script.Next();

    Country("SWE").UpdateLeaderDeaths();

    EXPECT_EQ((std::vector<CLeader*>{ pYoung, pSurvivor }), Country("SWE").GetLeaders());
    EXPECT_FALSE(pFirstArmy->GetLeader()->IsValid());
    EXPECT_FALSE(pSecondArmy->GetLeader()->IsValid());
    EXPECT_EQ(script.GetState(), GetGlobalRandom().GetState()) << "three draws, the young leader's none";
    for (CLeader* pLeader : std::vector<CLeader*>(Country("SWE").GetLeaders()))
        Country("SWE").RemoveLeader(pLeader);
}
