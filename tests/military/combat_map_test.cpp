// Battles on a small map: a land battle across a river day by day with scripted dice, the
// crossing each unit brings from where it came, the beaten side's fall back through its
// retreat order without coming back into the fight, and a naval battle played to its end
// with a ship captured; a peace that ends every combat between the former enemies.
#include "military/combattest.h"

#include "command/moveordercommand.h"
#include "country/relation.h"
#include "diplomacy/requestpeaceaction.h"
#include "history/battleresult.h"
#include "map/terrain.h"
#include "military/war.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
    const int K = MapTest::BLACK;

    bool Any(int) { return true; }

    class CombatOnMapTest : public CombatTest
    {
    protected:
        // Land 1 to 3 in a row, a river between 1 and 2; 2 has hills at (4, 1) and a box that
        // takes in a pixel of 3; land 4 lies across the sea 5, a strait away from 2.
        void UseRiverMap()
        {
            UseSmallMapWithTerrain(7, 6, {K, K, K, K, K, K, K,
                                          K, 1, 1, 2, 2, 3, K,
                                          K, 1, 1, 2, 3, 3, K,
                                          K, 5, 5, 5, 5, 5, K,
                                          K, 4, 4, K, K, K, K,
                                          K, K, K, K, K, K, K},
                                   {0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 2, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0,
                                    0, 1, 1, 1, 1, 1, 0,
                                    0, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0},
                                   6, 5, "1;2;river;0;\n4;2;sea;5;\n");
            // Force limits of 2 regiments each.
            Give(1, "SWE", 8);
            Give(2, "DAN", 4);
            Give(3, "DAN", 4);
            Discover(5);
        }

        // Land 1 to 3 along the sea 4; 2 is Denmark's port on it.
        void UseSeaMap()
        {
            UseSmallMap(5, 4, {K, K, K, K, K,
                               K, 1, 2, 3, K,
                               K, 4, 4, 4, K,
                               K, K, K, K, K},
                        5, 4, "", "2 = { port = { x = 2 y = 2 } }\n");
            Give(1, "SWE");
            Give(2, "DAN");
            Give(3, "DAN");
            Discover(4);
        }

        static void Discover(int iLast)
        {
            for (int i = 1; i <= iLast; ++i)
                for (const char* pTag : {"SWE", "DAN"})
                    Province(i).SetDiscoveredBy(Tag(pTag), true);
        }

        // The caller ids drawn since the count of draws was iFrom.
        std::vector<int> Since(std::size_t iFrom) const
        {
            const std::vector<int> aiIds = CallerIds();
            return std::vector<int>(aiIds.begin() + static_cast<long>(iFrom), aiIds.end());
        }

        // The move orders posted so far.
        std::vector<const CMoveOrderCommand*> PostedMoves()
        {
            std::vector<const CMoveOrderCommand*> apMoves;
            for (CCommand* pCommand : Posted())
                if (const auto* pMove = dynamic_cast<const CMoveOrderCommand*>(pCommand))
                    apMoves.push_back(pMove);
            return apMoves;
        }

        static CFixedPoint Raw(std::int32_t iRaw) { return CFixedPoint::FromRaw(iRaw); }

        // A naval battle's start on the sea map: the terrain (the sea's one row, any draw lies
        // in it), then each side's positioning 1.0 / 3 + 1.0 x r for fleets of sail speed 45
        // (a base of 0.1 + 0.02 x 45), with r about 0.67 to 0.71: between 1.0 and 1.05, a hit
        // of 100 or more and 20 tries at a target.
        static bool SeedNavalStart()
        {
            const auto Positioning = [](int iDraw) { return iDraw >= 21900 && iDraw <= 23400; };
            return SeedForDraws({Any, Any, Positioning, Positioning});
        }

        // A first naval day's draws: the dice, then for each ship its position (always good
        // at a hit of 100) and 20 tries, of which the first picks among equal targets; then
        // the draws after.
        static bool SeedNavalDay(int iAttackerDice, int iDefenderDice, std::initializer_list<int> aiPicks, int iTargets,
                                 const std::vector<std::function<bool(int)>>& aAfter = {})
        {
            std::vector<std::function<bool(int)>> aDay = {Dice(iAttackerDice), Dice(iDefenderDice)};
            for (int iPick : aiPicks)
            {
                aDay.push_back(Any);
                aDay.push_back([iPick, iTargets](int iDraw) { return iDraw % iTargets == iPick; });
                for (int iTry = 1; iTry < 20; ++iTry)
                    aDay.push_back(Any);
            }
            aDay.insert(aDay.end(), aAfter.begin(), aAfter.end());
            return SeedForDraws(aDay);
        }
    };
}

TEST_F(CombatOnMapTest, ABattleAcrossARiverDayByDay)
{
    UseRiverMap();
    const CUnitType* pFoot = TypeOf("foot", "type = infantry offensive_shock = 2 defensive_shock = 1 offensive_fire = 1 "
                                            "defensive_fire = 1 defensive_morale = 3");
    GiveTechnology("SWE", "infantry_shock = 0.5 infantry_fire = 0.4");
    GiveTechnology("DAN", "infantry_shock = 0.4 infantry_fire = 0.5");
    CArmy* pDanes = RaiseOf<CArmy>("DAN", 2, pFoot, 1);
    pDanes->SetPrevious(&Province(3));      // came over the plain
    CArmy* pSwedes = RaiseOf<CArmy>("SWE", 2, pFoot, 1);
    pSwedes->SetPrevious(&Province(1));     // came over the river
    ASSERT_EQ(CFixedPoint(2), Country("SWE").GetLandForceLimit());
    ASSERT_EQ(CFixedPoint(2), Country("DAN").GetLandForceLimit());
    const CFixedPoint fTraditionSwe = Country("SWE").GetArmyTradition();
    const CFixedPoint fTraditionDan = Country("DAN").GetArmyTradition();
    const CFixedPoint fPrestigeSwe = Country("SWE").GetPrestige();
    const CFixedPoint fPrestigeDan = Country("DAN").GetPrestige();
    StartSession(CSession::_MODE_HOST_);
    EnableRandomLog();

    // The box of 2 is (3, 1) to (4, 2): x odd and y odd is (4, 2), a pixel of 3, so the
    // battle draws again; x odd and y even is (4, 1), the hills. Then the first dice.
    const auto Odd = [](int iDraw) { return iDraw % 2 == 1; };
    const auto Even = [](int iDraw) { return iDraw % 2 == 0; };
    ASSERT_TRUE(SeedForDraws({Odd, Odd, Odd, Even, Dice(6), Dice(3)}));
    std::size_t iDraws = CallerIds().size();
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
    EXPECT_EQ(std::vector<int>({7, 7, 7, 7}), Since(iDraws));
    ASSERT_NE(nullptr, pBattle->GetTerrain());
    EXPECT_EQ(CString("hills"), pBattle->GetTerrain()->GetTag());

    // Strength loss a day: CR(shock 2 - 1 + md + dice) x technology x 0.07 x the striker's
    // strength; morale loss CR(0 - 3 + dice) x technology. The Swedes' md is -2 (hills -1,
    // river -1), the Danes' +2. Dice 6 : 3 on days 0 to 4 (shock), 7 : 2 on 5 to 9 (fire),
    // 8 : 1 from day 10 (shock). Strength and morale of the Swede, then of the Dane.
    struct SDay
    {
        std::int32_t _iSwedes, _iSwedesMorale, _iDanes, _iDanesMorale;
    };
    const SDay aDays[] = {
        {993, 988, 993, 950}, {987, 976, 987, 900}, {981, 964, 981, 850}, {975, 952, 975, 800},
        {969, 940, 969, 750}, {965, 930, 965, 690}, {961, 920, 961, 630}, {957, 910, 957, 570},
        {953, 900, 953, 510}, {949, 890, 949, 450}, {946, 886, 940, 350},
        // The Danes' morale at exactly 0.25 holds a day more.
        {943, 882, 931, 250}, {940, 878, 922, 150},
    };
    const int aiPhases[] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1};
    for (int iDay = 0; iDay < 13; ++iDay)
    {
        SCOPED_TRACE(iDay);
        ASSERT_EQ(1u, Manager().GetCombats().size());
        if (iDay == 5)
        {
            ASSERT_TRUE(SeedForDraws({Dice(7), Dice(2)}));
        }
        if (iDay == 10)
        {
            ASSERT_TRUE(SeedForDraws({Dice(8), Dice(1)}));
        }
        iDraws = CallerIds().size();
        Manager().DailyUpdate(nullptr);
        const bool bRoll = iDay == 0 || iDay == 5 || iDay == 10;
        EXPECT_EQ(bRoll ? std::vector<int>({5, 5}) : std::vector<int>(), Since(iDraws));
        EXPECT_EQ(aiPhases[iDay], pBattle->GetPhase());
        const SDay& day = aDays[iDay];
        EXPECT_EQ(Raw(day._iSwedes), pSwedes->GetSubUnit(0)->GetStrength());
        EXPECT_EQ(Raw(day._iSwedesMorale), pSwedes->GetSubUnit(0)->GetMorale());
        EXPECT_EQ(Raw(day._iDanes), pDanes->GetSubUnit(0)->GetStrength());
        EXPECT_EQ(Raw(day._iDanesMorale), pDanes->GetSubUnit(0)->GetMorale());
        if (iDay == 0)
        {
            // dice, terrain, crossing for the Swedes; the Danes came over no river.
            std::vector<std::pair<std::string, int>> aModifiers;
            for (const SDayModifier& modifier : pBattle->GetAttacker().GetDayModifiers())
                aModifiers.emplace_back(modifier._sKey.ToStdString(), modifier._iValue);
            EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"dice", 6}, {"terrain", -1}, {"crossing", -1}}), aModifiers);
            EXPECT_EQ(0, pBattle->GetDefender().GetModifierTotal());
        }
    }
    // The end of day 12: the Danes' front morale 0.15 is below 0.25.
    EXPECT_TRUE(Manager().GetCombats().empty());
    EXPECT_TRUE(pBattle->IsResolved());
    EXPECT_FALSE(pSwedes->IsInBattle());
    EXPECT_FALSE(pDanes->IsInBattle());

    // The record: 60 men lost against 78 of 1000 each; significance 4 x 0.138.
    CWar* pWar = RelationOf("SWE", "DAN").GetWar();
    ASSERT_EQ(1u, pWar->GetBattleResults().size());
    const CBattleResult& record = *pWar->GetBattleResults().front();
    EXPECT_TRUE(record.GetAttackerWon());
    EXPECT_EQ(2, record.GetLocation());
    EXPECT_EQ(1000, record.GetAttacker()._iInfantry);
    EXPECT_EQ(1000, record.GetDefender()._iInfantry);
    EXPECT_EQ(60, record.GetAttacker()._iLosses);
    EXPECT_EQ(78, record.GetDefender()._iLosses);
    // Sweden: 0.3 x 78 / 2000 = 0.3 x 0.039 = 0.011; Denmark: 0.3 x 60 / 2000 = 0.009;
    // prestige half their sum, 0.010, from the beaten to the winner.
    EXPECT_EQ(fTraditionSwe + Raw(11), Country("SWE").GetArmyTradition());
    EXPECT_EQ(fTraditionDan + Raw(9), Country("DAN").GetArmyTradition());
    EXPECT_EQ(fPrestigeSwe + Raw(10), Country("SWE").GetPrestige());
    EXPECT_EQ(fPrestigeDan - Raw(10), Country("DAN").GetPrestige());

    // The host orders the Danes home to 3, their own (16, before Sweden's 1 and the empty 4).
    const std::vector<const CMoveOrderCommand*> apMoves = PostedMoves();
    ASSERT_EQ(1u, apMoves.size());
    EXPECT_EQ(pDanes->GetId(), apMoves[0]->GetUnit().GetId());
    EXPECT_EQ(3, apMoves[0]->GetTarget());
    EXPECT_TRUE(apMoves[0]->IsClear());
    EXPECT_TRUE(pDanes->IsRetreating());
    // The Swedes hold the field.
    EXPECT_EQ(Tag("SWE").GetIndex(), Province(2).GetControllerTag().GetIndex());
}

TEST_F(CombatOnMapTest, EachSideCrossesWhatItsUnitsCameOver)
{
    UseRiverMap();
    // 1 is over the river, 3 over the plain, 4 over the strait, 0 no province at all.
    struct SCase
    {
        std::vector<int> _aiSwedesFrom;
        int _iDanesFrom;
        int _iSwedesCrossing;   // 0: no entry
        int _iDanesCrossing;
    };
    const SCase aCases[] = {
        {{1}, 3, -1, 0},
        {{3}, 3, 0, 0},
        {{1, 1}, 3, -1, 0},
        {{4}, 3, -2, 0},
        {{1, 4}, 3, -2, 0},
        {{4, 1}, 3, -2, 0},
        {{1}, 0, -1, -2},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(&c - aCases);
        std::vector<CUnit*> apUnits;
        CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
        pDanes->SetPrevious(c._iDanesFrom != 0 ? &Province(c._iDanesFrom) : nullptr);
        apUnits.push_back(pDanes);
        for (int iFrom : c._aiSwedesFrom)
        {
            CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
            pSwedes->SetPrevious(&Province(iFrom));
            apUnits.push_back(pSwedes);
        }
        Manager().OnUnitEnteredProvince(apUnits[1], &Province(2));
        ASSERT_EQ(1u, Manager().GetCombats().size());
        const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
        ASSERT_EQ(static_cast<int>(c._aiSwedesFrom.size()), pBattle->GetAttacker().GetUnits().GetCount());
        const auto CrossingOf = [](const CCombatSide& side) {
            for (const SDayModifier& modifier : side.GetDayModifiers())
                if (modifier._sKey == "crossing")
                    return modifier._iValue;
            return 0;
        };
        pBattle->GetAttacker().CalcDayResult(1, pBattle->GetDefender());
        pBattle->GetDefender().CalcDayResult(1, pBattle->GetAttacker());
        EXPECT_EQ(c._iSwedesCrossing, CrossingOf(pBattle->GetAttacker()));
        EXPECT_EQ(c._iDanesCrossing, CrossingOf(pBattle->GetDefender()));
        Manager().Reset();
        for (CUnit* pUnit : apUnits)
            GetGameState().DeleteUnit(pUnit);
    }
}

TEST_F(CombatOnMapTest, ADaysModifiersAreThatDaysAloneAfterLongerAndShorterDays)
{
    UseRiverMap();
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    pDanes->SetPrevious(&Province(3));
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    pSwedes->SetPrevious(&Province(1));
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
    CCombatSide& swedes = pBattle->GetAttacker();
    const int iTerrain = pBattle->GetTerrainDefence();
    // The days one side lives through: the crossing comes, goes and changes, the dice change.
    struct SDay
    {
        int _iDice;
        int _iFrom;         // 1 over the river, 3 over the plain, 4 over the strait
        int _iCrossing;     // 0: no entry
    };
    const SDay aDays[] = {{3, 1, -1}, {7, 3, 0}, {0, 4, -2}, {9, 3, 0}, {5, 1, -1}, {2, 1, -1}};
    for (const SDay& day : aDays)
    {
        SCOPED_TRACE(&day - aDays);
        swedes.SetDice(day._iDice);
        pSwedes->SetPrevious(&Province(day._iFrom));
        swedes.CalcDayResult(1, pBattle->GetDefender());
        std::vector<std::pair<std::string, int>> aExpected = {{"dice", day._iDice}};
        if (iTerrain != 0)
            aExpected.emplace_back("terrain", -iTerrain);
        if (day._iCrossing != 0)
            aExpected.emplace_back("crossing", day._iCrossing);
        std::vector<std::pair<std::string, int>> aListed;
        for (const SDayModifier& modifier : swedes.GetDayModifiers())
            aListed.emplace_back(modifier._sKey.CStr(), modifier._iValue);
        EXPECT_EQ(aExpected, aListed);
        EXPECT_EQ(swedes.GetDayModifiers().GetCount(), static_cast<int>(aExpected.size()));
        EXPECT_EQ(swedes.GetModifierTotal(), -iTerrain + day._iCrossing);
    }
}

TEST_F(CombatOnMapTest, TheBeatenSideFallsBackAndStaysOutOfTheFight)
{
    UseRiverMap();
    GiveTechnology("SWE", "infantry_shock = 1.0 infantry_fire = 1.0");
    GiveTechnology("DAN", "infantry_shock = 1.0 infantry_fire = 1.0");
    // Only the host, which holds the authority, posts the order; every machine marks the
    // beaten unit retreating.
    for (const std::int32_t iMode : {CSession::_MODE_HOST_, CSession::_MODE_CLIENT_})
    {
        SCOPED_TRACE(iMode);
        StartSession(iMode);
        CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
        pDanes->SetPrevious(&Province(3));
        CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000, 1000});
        pSwedes->SetPrevious(&Province(1));
        // x even lies in 2 at once; dice 9 against 0 break the Danes on the second day.
        ASSERT_TRUE(SeedForDraws({[](int iDraw) { return iDraw % 2 == 0; }, Any, Dice(9), Dice(0)}));
        Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
        for (int iDay = 0; iDay < 2; ++iDay)
            Manager().DailyUpdate(nullptr);
        ASSERT_TRUE(Manager().GetCombats().empty());
        EXPECT_TRUE(pDanes->IsRetreating());
        EXPECT_FALSE(pDanes->IsInBattle());
        EXPECT_EQ(&Province(2), pDanes->GetLocation());
        const std::vector<const CMoveOrderCommand*> apMoves = PostedMoves();
        if (iMode == CSession::_MODE_CLIENT_)
        {
            EXPECT_TRUE(apMoves.empty());
            Manager().Reset();
            GetGameState().DeleteUnit(pDanes);
            GetGameState().DeleteUnit(pSwedes);
            continue;
        }
        ASSERT_EQ(1u, apMoves.size());
        EXPECT_EQ(3, apMoves[0]->GetTarget());
        // Every machine carries the order out before the next day.
        ASSERT_TRUE(Deliver(*apMoves[0]));
        ASSERT_TRUE(pDanes->IsMoving());
        // Day by day: the Danes walk off, first the leg within 2, then to 3, beside the
        // Swedes who stay in 2; no battle starts again on the way.
        int iDay = 0;
        for (; iDay < 30 && pDanes->GetLocation() != &Province(3); ++iDay)
        {
            pSwedes->DailyUpdate();
            pDanes->DailyUpdate();
            // A battle started on the way would be fought and lost again by the day's end.
            EXPECT_TRUE(Manager().GetCombats().empty()) << iDay;
            EXPECT_FALSE(pDanes->IsInBattle()) << iDay;
            Manager().DailyUpdate(nullptr);
            if (pDanes->GetLocation() == &Province(2))
            {
                EXPECT_TRUE(pDanes->IsRetreating()) << iDay;
            }
        }
        // One order, the first: no second defeat sent them off again.
        EXPECT_EQ(1u, PostedMoves().size());
        EXPECT_EQ(1u, RelationOf("SWE", "DAN").GetWar()->GetBattleResults().size());
        ASSERT_EQ(&Province(3), pDanes->GetLocation());
        EXPECT_FALSE(pDanes->IsRetreating());
        EXPECT_FALSE(pDanes->IsMoving());
        EXPECT_EQ(&Province(2), pSwedes->GetLocation());
        EXPECT_EQ(Tag("SWE").GetIndex(), Province(2).GetControllerTag().GetIndex());
        Manager().Reset();
        GetGameState().DeleteUnit(pDanes);
        GetGameState().DeleteUnit(pSwedes);
    }
}

TEST_F(CombatOnMapTest, ANavalBattleEndsWithAShipCaptured)
{
    UseSeaMap();
    ASSERT_TRUE(Province(2).HasPort());
    const CUnitType* pCarrack = TypeOf("carrack", "type = big_ship base_cannons = 1 hull_size = 4 sail_speed = 45");
    const CUnitType* pCog = TypeOf("cog", "type = light_ship base_cannons = 1 hull_size = 4 sail_speed = 45");
    GiveTechnology("SWE", "bigship_shock = 1.0 bigship_fire = 1.0");
    StartSession(CSession::_MODE_HOST_);
    EnableRandomLog();
    // Against Denmark, at war with Sweden: tradition, prestige and a retreat to the Danish
    // port. Against pirates, outlaws without a war: the capture alone, and the beaten
    // pirates, who have nowhere to go, are deleted.
    struct SCase
    {
        const char* _pLoser;
        std::int32_t _iGain;
        int _iRetreat;
    };
    const SCase aCases[] = {{"DAN", 3, 2}, {"PIR", 0, 0}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c._pLoser);
        GiveTechnology(c._pLoser, "lightship_shock = 1.0 lightship_fire = 1.0");
        CNavy* pLosers = RaiseOf<CNavy>(c._pLoser, 4, pCog, 2);
        CNavy* pSwedes = RaiseOf<CNavy>("SWE", 4, pCarrack, 2);
        // Both came along the coast, over no crossing.
        pLosers->SetPrevious(&Province(3));
        pSwedes->SetPrevious(&Province(1));
        const CId losers = pLosers->GetId();
        CSubUnit* pFirstCog = pLosers->GetSubUnit(0);
        CSubUnit* pSecondCog = pLosers->GetSubUnit(1);
        const CFixedPoint fTraditionSwe = Country("SWE").GetNavyTradition();
        const CFixedPoint fTraditionLoser = Country(c._pLoser).GetNavyTradition();
        const CFixedPoint fPrestigeSwe = Country("SWE").GetPrestige();
        const CFixedPoint fPrestigeLoser = Country(c._pLoser).GetPrestige();

        ASSERT_TRUE(SeedNavalStart());
        std::size_t iDraws = CallerIds().size();
        Manager().OnUnitEnteredProvince(pSwedes, &Province(4));
        ASSERT_EQ(1u, Manager().GetCombats().size());
        const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
        ASSERT_EQ(CCombat::_KIND_NAVAL_, pBattle->GetKind());
        EXPECT_EQ(std::vector<int>({7, 7, 31, 31}), Since(iDraws));
        for (const CCombatSide* pSide : {&pBattle->GetAttacker(), &pBattle->GetDefender()})
        {
            const CFixedPoint fPositioning = static_cast<const CNavalCombatSide*>(pSide)->GetPositioning();
            EXPECT_GE(fPositioning, CFixedPoint(1));
            EXPECT_LT(fPositioning, Raw(1050));
        }

        // Day 0: dice 9 and 0; the carracks pick one cog each, both cogs the second carrack.
        ASSERT_TRUE(SeedNavalDay(9, 0, {0, 1, 1, 1}, 2));
        iDraws = CallerIds().size();
        Manager().DailyUpdate(nullptr);
        std::vector<int> aiExpected = {5, 5};
        aiExpected.insert(aiExpected.end(), 84, 6);
        EXPECT_EQ(aiExpected, Since(iDraws));
        EXPECT_EQ(pFirstCog, pSwedes->GetSubUnit(0)->GetTarget());
        EXPECT_EQ(pSecondCog, pSwedes->GetSubUnit(1)->GetTarget());
        // A carrack's hit: CR(9) x 1 / 4 x 1.0 x 4 = 0.4 morale and 0.04 x its strength; a
        // cog's: CR(0) x 1 / 4 = 0.007 (truncated) x 4 = 0.028 morale and 0.002 x its strength.
        EXPECT_EQ(Raw(960), pFirstCog->GetStrength());
        EXPECT_EQ(Raw(600), pFirstCog->GetMorale());
        EXPECT_EQ(Raw(960), pSecondCog->GetStrength());
        EXPECT_EQ(Raw(600), pSecondCog->GetMorale());
        EXPECT_EQ(Raw(1000), pSwedes->GetSubUnit(0)->GetMorale());
        EXPECT_EQ(Raw(996), pSwedes->GetSubUnit(1)->GetStrength());
        EXPECT_EQ(Raw(944), pSwedes->GetSubUnit(1)->GetMorale());

        // Day 1: every ship keeps its target and fires without a draw; the cogs' morale falls
        // to 0.2, below 0.25. The winner has no leader: a chance of 1 in 10 a ship and a
        // budget of 1; the first cog's draw misses, the second's takes it.
        ASSERT_TRUE(SeedForDraws({[](int iDraw) { return iDraw % 10 != 0; }, [](int iDraw) { return iDraw % 10 == 0; }}));
        iDraws = CallerIds().size();
        Manager().DailyUpdate(nullptr);
        EXPECT_EQ(std::vector<int>({6, 6}), Since(iDraws));
        EXPECT_TRUE(Manager().GetCombats().empty());
        EXPECT_EQ(Raw(921), pSecondCog->GetStrength());   // the second carrack's 0.04 x 0.996
        EXPECT_EQ(Raw(200), pSecondCog->GetMorale());
        EXPECT_EQ(Raw(994), pSwedes->GetSubUnit(1)->GetStrength());
        EXPECT_EQ(Raw(888), pSwedes->GetSubUnit(1)->GetMorale());
        // The second cog sails with the first Swedish fleet now.
        ASSERT_EQ(3, pSwedes->GetNumSubUnits());
        EXPECT_EQ(pSecondCog, pSwedes->GetSubUnit(2));
        EXPECT_EQ(pSwedes, pSecondCog->GetUnit());
        EXPECT_EQ(Tag("SWE").GetIndex(), pSecondCog->GetOwner().GetIndex());
        EXPECT_FALSE(pSwedes->IsInBattle());

        // Nothing sunk: at war each side's ratio is the floor 0.01, its navy tradition 0.3 x
        // 0.01, the prestige their mean; the war keeps no naval record.
        EXPECT_EQ(fTraditionSwe + Raw(c._iGain), Country("SWE").GetNavyTradition());
        EXPECT_EQ(fTraditionLoser + Raw(c._iGain), Country(c._pLoser).GetNavyTradition());
        EXPECT_EQ(fPrestigeSwe + Raw(c._iGain), Country("SWE").GetPrestige());
        EXPECT_EQ(fPrestigeLoser - Raw(c._iGain), Country(c._pLoser).GetPrestige());
        EXPECT_TRUE(RelationOf("SWE", "DAN").GetWar()->GetBattleResults().empty());

        const std::vector<const CMoveOrderCommand*> apMoves = PostedMoves();
        if (c._iRetreat == 0)
        {
            EXPECT_TRUE(apMoves.empty());
            EXPECT_EQ(nullptr, FindIdObject(losers));
        }
        else
        {
            // The Danes make for their port with the first cog.
            ASSERT_EQ(1, pLosers->GetNumSubUnits());
            EXPECT_EQ(pFirstCog, pLosers->GetSubUnit(0));
            EXPECT_EQ(Raw(920), pFirstCog->GetStrength());
            EXPECT_EQ(Raw(200), pFirstCog->GetMorale());
            ASSERT_EQ(1u, apMoves.size());
            EXPECT_EQ(losers, apMoves[0]->GetUnit().GetId());
            EXPECT_EQ(c._iRetreat, apMoves[0]->GetTarget());
            EXPECT_TRUE(pLosers->IsRetreating());
            EXPECT_FALSE(pLosers->IsInBattle());
            GetGameState().DeleteUnit(pLosers);
        }
        Posted().DeleteAll();
        GetGameState().DeleteUnit(pSwedes);
    }
}

TEST_F(CombatOnMapTest, AHullOfNoSizeCountsAsOne)
{
    UseSeaMap();
    const CUnitType* pCarrack = TypeOf("carrack", "type = big_ship base_cannons = 1 hull_size = 4 sail_speed = 45");
    const CUnitType* pRaft = TypeOf("raft", "type = light_ship base_cannons = 1 hull_size = 0 sail_speed = 45");
    GiveTechnology("SWE", "bigship_shock = 1.0");
    CNavy* pDanes = RaiseOf<CNavy>("DAN", 4, pRaft, 1);
    CNavy* pSwedes = RaiseOf<CNavy>("SWE", 4, pCarrack, 1);
    pDanes->SetPrevious(&Province(3));
    pSwedes->SetPrevious(&Province(1));
    ASSERT_TRUE(SeedNavalStart());
    Manager().OnUnitEnteredProvince(pSwedes, &Province(4));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    // The carrack aims at the raft (a value of 1 / 1) and strikes CR(9) x 1 / 1 x 1.0 x 4 =
    // 1.6: the raft's morale is gone and 0.16 of its strength. Its capture draw misses.
    ASSERT_TRUE(SeedNavalDay(9, 0, {0, 0}, 1, {[](int iDraw) { return iDraw % 10 != 0; }}));
    Manager().DailyUpdate(nullptr);
    EXPECT_TRUE(Manager().GetCombats().empty());
    ASSERT_EQ(1, pDanes->GetNumSubUnits());
    EXPECT_EQ(Raw(840), pDanes->GetSubUnit(0)->GetStrength());
    EXPECT_EQ(Raw(0), pDanes->GetSubUnit(0)->GetMorale());
}

TEST_F(CombatOnMapTest, AFleetWhoseEveryShipIsCapturedIsGoneAndNoShipKeepsItsAim)
{
    UseSeaMap();
    const CUnitType* pCarrack = TypeOf("carrack", "type = big_ship base_cannons = 1 hull_size = 4 sail_speed = 45");
    const CUnitType* pRaft = TypeOf("raft", "type = light_ship base_cannons = 1 hull_size = 0 sail_speed = 45");
    GiveTechnology("SWE", "bigship_shock = 1.0");
    StartSession(CSession::_MODE_HOST_);
    CNavy* pDanes = RaiseOf<CNavy>("DAN", 4, pRaft, 1);
    CNavy* pSwedes = RaiseOf<CNavy>("SWE", 4, pCarrack, 1);
    pDanes->SetPrevious(&Province(3));
    pSwedes->SetPrevious(&Province(1));
    const CId danes = pDanes->GetId();
    CSubUnit* pRaftShip = pDanes->GetSubUnit(0);
    ASSERT_TRUE(SeedNavalStart());
    Manager().OnUnitEnteredProvince(pSwedes, &Province(4));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    // As above, but the capture draw takes the raft: the Danes have no ship left to sail home.
    ASSERT_TRUE(SeedNavalDay(9, 0, {0, 0}, 1, {[](int iDraw) { return iDraw % 10 == 0; }}));
    Manager().DailyUpdate(nullptr);
    EXPECT_TRUE(Manager().GetCombats().empty());
    ASSERT_EQ(2, pSwedes->GetNumSubUnits());
    EXPECT_EQ(pRaftShip, pSwedes->GetSubUnit(1));
    EXPECT_EQ(nullptr, FindIdObject(danes)) << "an empty fleet stayed behind";
    // No ship keeps an aim from the battle: the carrack's was the raft, its own ship now.
    EXPECT_EQ(nullptr, pSwedes->GetSubUnit(0)->GetTarget());
    EXPECT_EQ(nullptr, pRaftShip->GetTarget());
    EXPECT_TRUE(PostedMoves().empty());
    Posted().DeleteAll();
    GetGameState().DeleteUnit(pSwedes);
}

TEST_F(CombatOnMapTest, AProvinceWithNoPixelOfItsOwnIsFoughtWithoutTerrain)
{
    // 3 is a province of the map without a pixel: its box is the one pixel (0, 0), black.
    UseSmallMap(4, 3, {K, K, K, K,
                       K, 1, 2, K,
                       K, K, K, K}, 4, 4);
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "DAN");
    Raise<CArmy>("DAN", 3, {1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 3, {1000});
    EnableRandomLog();
    const std::size_t iDraws = CallerIds().size();
    Manager().OnUnitEnteredProvince(pSwedes, &Province(3));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    EXPECT_EQ(nullptr, Manager().GetCombats().front()->GetTerrain());
    EXPECT_EQ(std::vector<int>(2 * CCombat::TERRAIN_TRIES, 7), Since(iDraws));
}

TEST_F(CombatOnMapTest, APeaceEndsEveryBattleAndSiegeBetweenTheFormerEnemiesAtOnce)
{
    // The war ends by the daily check of a quiet war, by a white peace the two agree on, or
    // by Sweden annexing Denmark (whose units go with it).
    struct SCase
    {
        const char* _pWay;
        std::function<void(CWar*)> _end;
    };
    const SCase aCases[] = {
        {"daily check",
         [](CWar* pWar) {
             CDate quiet = GetGameDate();
             quiet.AddYears(-3);
             pWar->SetLastActionDate(quiet);
             GetGameState().CheckWars();
         }},
        {"negotiated peace",
         [](CWar*) {
             CPeaceOffer terms;
             terms.SetDemand(false);
             ASSERT_TRUE(AcceptPeace(Tag("SWE"), Tag("DAN"), terms));
         }},
        {"annexation", [](CWar*) { Country("SWE").Annex(Tag("DAN")); }},
    };
    BuildFort(1, 1);      // the buildings, before the map's provinces
    UseSeaMap();
    BuildFort(2, 1);
    const CUnitType* pCarrack = TypeOf("carrack", "type = big_ship base_cannons = 1 hull_size = 4 sail_speed = 45");
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c._pWay);
        CWar* pWar = Country("SWE").IsAtWarWith(Tag("DAN")) ? RelationOf("SWE", "DAN").GetWar()
                                                             : StartWar("War", {"SWE"}, {"DAN"});
        Province(2).SetGarrison(CFixedPoint(1000));
        // A land battle in 3, a siege of the fort of 2 and a naval battle on the sea 4.
        CArmy* pDanes = Raise<CArmy>("DAN", 3, {1000});
        CArmy* pSwedes = Raise<CArmy>("SWE", 3, {1000});
        Manager().OnUnitEnteredProvince(pSwedes, &Province(3));
        CArmy* pBesiegers = Raise<CArmy>("SWE", 2, {1000});
        Manager().OnUnitEnteredProvince(pBesiegers, &Province(2));
        CNavy* pDanishFleet = RaiseOf<CNavy>("DAN", 4, pCarrack, 2);
        CNavy* pSwedishFleet = RaiseOf<CNavy>("SWE", 4, pCarrack, 2);
        pDanishFleet->SetPrevious(&Province(3));
        pSwedishFleet->SetPrevious(&Province(1));
        Manager().OnUnitEnteredProvince(pSwedishFleet, &Province(4));
        ASSERT_TRUE(Province(3).HasBattle());
        ASSERT_TRUE(Province(2).HasSiege());
        ASSERT_TRUE(Province(4).HasBattle());
        ASSERT_EQ(3u, Manager().GetCombats().size());
        std::vector<CId> aiUnits;
        for (const CUnit* pUnit : std::vector<const CUnit*>{pDanes, pSwedes, pBesiegers, pDanishFleet, pSwedishFleet})
            aiUnits.push_back(pUnit->GetId());

        c._end(pWar);
        ASSERT_FALSE(Country("SWE").IsAtWarWith(Tag("DAN")));
        EXPECT_TRUE(Manager().GetCombats().empty());
        for (int iProvince : {2, 3, 4})
        {
            EXPECT_FALSE(Province(iProvince).HasBattle()) << iProvince;
            EXPECT_FALSE(Province(iProvince).HasSiege()) << iProvince;
        }
        std::vector<CUnit*> apLeft;
        for (const CId& id : aiUnits)
        {
            if (auto* pUnit = dynamic_cast<CUnit*>(FindIdObject(id)))
            {
                EXPECT_FALSE(pUnit->IsInBattle());
                EXPECT_EQ(nullptr, pUnit->GetSiege());
                apLeft.push_back(pUnit);
            }
        }
        // The next day fights nothing: no strength is lost.
        Manager().DailyUpdate(nullptr);
        EXPECT_TRUE(Manager().GetCombats().empty());
        for (const CUnit* pUnit : apLeft)
        {
            if (pUnit->IsArmy())
            {
                EXPECT_EQ(CFixedPoint(1), pUnit->GetSubUnit(0)->GetStrength());
            }
        }

        Manager().Reset();
        for (CUnit* pUnit : apLeft)
            GetGameState().DeleteUnit(pUnit);
    }
}
