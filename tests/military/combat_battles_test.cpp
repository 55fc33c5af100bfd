// Battles and sieges on the small world: the casualty table, the first day's overrun, a land
// battle day by day with scripted dice, the dice and phase rhythm, leaving and deletion, the
// siege's monthly roll and its outcomes, the assault order, and a battle and an assault
// through a save and load.
#include "military/combattest.h"
#include "military/navy.h"

#include "command/assaultcommand.h"
#include "country/relation.h"
#include "gamestate/messagetypedatabase.h"
#include "history/battleresult.h"

#include <memory>
#include <string>
#include <vector>

TEST_F(CombatTest, TheCasualtyTableIsIndexedByTheClampedRoll)
{
    const std::pair<int, std::int32_t> aCases[] = {
        {-5, 10}, {-2, 10}, {-1, 20}, {0, 30}, {1, 50}, {2, 50}, {3, 100}, {9, 400}, {11, 500}, {12, 600}, {13, 600},
    };
    for (const auto& [iRoll, iRate] : aCases)
        EXPECT_EQ(CFixedPoint::FromRaw(iRate), GetCasualtyRate(iRoll)) << iRoll;
}

TEST_F(CombatTest, TheArrivingUnitAttacksAndTheBattleStartsWithDeployment)
{
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000, 1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
    EXPECT_EQ(CCombat::_KIND_LAND_, pBattle->GetKind());
    EXPECT_EQ(pBattle, Province(2).GetBattle());
    EXPECT_EQ(pSwedes, *pBattle->GetAttacker().GetUnits().begin());
    EXPECT_EQ(pDanes, *pBattle->GetDefender().GetUnits().begin());
    EXPECT_EQ(pBattle, pDanes->GetBattle());
    // Width 1 against the single Swede: one Dane in front at the centre, one behind it.
    const auto& danes = static_cast<CLandCombatSide&>(pBattle->GetDefender());
    // Of equal scores the later regiment comes first.
    EXPECT_EQ(pDanes->GetSubUnit(1), danes.GetFront(15));
    EXPECT_EQ(pDanes->GetSubUnit(0), danes.GetBack(15));
    EXPECT_EQ(CFixedPoint(2000), danes.GetEngaged(0));
}

TEST_F(CombatTest, TwentyFootAndTwentyHorseDeploySixteenWide)
{
    const CUnitType* pFoot = TypeOf("foot", "type = infantry");
    const CUnitType* pHorse = TypeOf("horse", "type = cavalry");
    RaiseOf<CArmy>("DAN", 2, pFoot, 20);
    CArmy* pSwedes = RaiseOf<CArmy>("SWE", 2, pFoot, 20);
    RaiseOf<CArmy>("SWE", 2, pHorse, 20);
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    const auto& swedes = static_cast<const CLandCombatSide&>(Manager().GetCombats().front()->GetAttacker());
    ASSERT_EQ(2, swedes.GetUnits().GetCount());
    // 16 foot in the centre (7 to 22), 14 horse on the flanks, 4 foot behind the centre
    // and 6 horse behind the flanks next to it; nothing in the reserves.
    const auto CategoryAt = [](const CSubUnit* pRegiment) { return pRegiment != nullptr ? pRegiment->GetUnitType()->GetCategory() : -1; };
    const int FOOT = CUnitType::_TYPE_INFANTRY_;
    const int HORSE = CUnitType::_TYPE_CAVALRY_;
    for (int p = 0; p < CLandCombatSide::LINE; ++p)
    {
        EXPECT_EQ(p >= 7 && p <= 22 ? FOOT : HORSE, CategoryAt(swedes.GetFront(p))) << p;
        const bool bFootBehind = p >= 13 && p <= 16;
        const bool bHorseBehind = (p >= 4 && p <= 6) || (p >= 23 && p <= 25);
        EXPECT_EQ(bFootBehind ? FOOT : bHorseBehind ? HORSE : -1, CategoryAt(swedes.GetBack(p))) << p;
    }
    EXPECT_TRUE(swedes.GetReserves().IsEmpty());
}

TEST_F(CombatTest, ALateJoinerWaitsInTheReservesOnlyWhileTheGameIsInPlay)
{
    // Not in play is how a save is read: the saved reserves come on their own.
    for (const bool bInPlay : {true, false})
    {
        SCOPED_TRACE(bInPlay);
        GetGameState().SetInPlay(bInPlay);
        CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
        CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
        Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
        ASSERT_EQ(1u, Manager().GetCombats().size());
        const auto& swedes = static_cast<const CLandCombatSide&>(Manager().GetCombats().front()->GetAttacker());
        CArmy* pLate = Raise<CArmy>("SWE", 2, {1000, 500});
        Manager().OnUnitEnteredProvince(pLate, &Province(2));
        ASSERT_EQ(2, swedes.GetUnits().GetCount());
        EXPECT_EQ(bInPlay ? 2 : 0, swedes.GetReserves().GetCount());
        EXPECT_EQ(CFixedPoint(2500), swedes.GetEngaged(CUnitType::_TYPE_INFANTRY_));
        GetGameState().SetInPlay(false);
        Manager().Reset();
        for (CUnit* pUnit : std::vector<CUnit*>{pDanes, pSwedes, pLate})
            GetGameState().DeleteUnit(pUnit);
    }
}

TEST_F(CombatTest, TheFirstDayOverrunNeedsStrictlyMoreThanTenTimesTheStrength)
{
    struct SCase
    {
        std::vector<std::int32_t> _aiAttackers;
        bool _bOverrun;
    };
    const SCase aCases[] = {
        {{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500}, true},
        {{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, false},
    };
    for (const SCase& c : aCases)
    {
        CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
        CArmy* pSwedes = Raise<CArmy>("SWE", 2, {});
        for (std::int32_t iStrength : c._aiAttackers)
        {
            CRegiment* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint::FromRaw(iStrength));
            pSwedes->AddSubUnit(pRegiment);
        }
        const CId danes = pDanes->GetId();
        Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
        ASSERT_EQ(1u, Manager().GetCombats().size());
        Manager().DailyUpdate(nullptr);
        EXPECT_EQ(c._bOverrun, Manager().GetCombats().empty()) << c._aiAttackers.size();
        EXPECT_EQ(c._bOverrun, FindIdObject(danes) == nullptr);
        GetGameState().GetCombatManager().Reset();
        if (!c._bOverrun)
            GetGameState().DeleteUnit(pDanes);
        GetGameState().DeleteUnit(pSwedes);
    }
}

TEST_F(CombatTest, ALandBattleDayByDay)
{
    GiveTechnology("SWE", "infantry_shock = 1.0 infantry_fire = 1.0");
    GiveTechnology("DAN", "infantry_shock = 1.0 infantry_fire = 1.0");
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    const CId danes = pDanes->GetId();
    EnableRandomLog();
    ASSERT_TRUE(SeedForDraws({Dice(9), Dice(0)}));
    const std::size_t iLinesBefore = CallerIds().size();
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
    const CFixedPoint fTraditionSwe = Country("SWE").GetArmyTradition();

    // Day 0: dice 9 against 0 in the shock phase. Neither came from a province: both have
    // "crossing" -2, which cancels out. The Swede strikes CR(9) x 0.07 = 0.028, morale
    // CR(9) = 0.4; the Dane CR(0) x 0.07 = 0.0021 (0.002), morale 0.03.
    Manager().DailyUpdate(nullptr);
    const std::vector<int> aiIds = CallerIds();
    EXPECT_EQ(std::vector<int>({5, 5}), std::vector<int>(aiIds.begin() + static_cast<long>(iLinesBefore), aiIds.end()));
    EXPECT_EQ(9, pBattle->GetAttacker().GetDice());
    EXPECT_EQ(0, pBattle->GetDefender().GetDice());
    EXPECT_EQ(-2, pBattle->GetAttacker().GetModifierTotal());
    EXPECT_EQ(CFixedPoint::FromRaw(998), pSwedes->GetStrength());
    EXPECT_EQ(CFixedPoint::FromRaw(972), pDanes->GetStrength());
    EXPECT_EQ(CFixedPoint::FromRaw(600), pDanes->GetSubUnit(0)->GetMorale());
    ASSERT_EQ(1u, Manager().GetCombats().size());

    // Day 1: the Dane's morale falls to 0.2, below 0.25: the defender is beaten.
    Manager().DailyUpdate(nullptr);
    EXPECT_EQ(CFixedPoint::FromRaw(997), pSwedes->GetStrength());      // 0.002 x 0.972 = 0.001
    // The Dane's 0.028 x 0.998 = 0.027 (0.972 to 0.945) shows in the record's 55 men below.
    EXPECT_TRUE(Manager().GetCombats().empty());
    EXPECT_FALSE(Province(2).HasBattle());
    EXPECT_FALSE(pSwedes->IsInBattle());
    // The small world has no map: the beaten Dane finds no province to fall back to and is
    // deleted.
    EXPECT_EQ(nullptr, FindIdObject(danes));
    EXPECT_EQ(std::size_t{2}, CallerIds().size() - iLinesBefore);

    // The war keeps the record: 3 men lost against 55, 1000 engaged each, significance
    // 4 x 0.058 above 0.1.
    CWar* pWar = Country("SWE").GetRelation(Tag("DAN"))->GetWar();
    ASSERT_EQ(1u, pWar->GetBattleResults().size());
    const CBattleResult& record = *pWar->GetBattleResults().front();
    EXPECT_TRUE(record.GetAttackerWon());
    EXPECT_EQ(3, record.GetAttacker()._iLosses);
    EXPECT_EQ(55, record.GetDefender()._iLosses);
    EXPECT_EQ(1000, record.GetAttacker()._iInfantry);
    EXPECT_EQ(2, record.GetLocation());
    // Each side's tradition: 0.3 x the losses it inflicted over its force limit in men, at
    // least 0.01; prestige moves half their sum from the loser to the winner.
    const auto Ratio = [](std::int32_t iLosses, const char* pTag) {
        return std::max(CFixedPoint(iLosses) / (Country(pTag).GetLandForceLimit() * CFixedPoint(1000)), CFixedPoint::FromRaw(10));
    };
    const CFixedPoint fGainSwe = CFixedPoint::FromRaw(300) * Ratio(55, "SWE");
    const CFixedPoint fGainDan = CFixedPoint::FromRaw(300) * Ratio(3, "DAN");
    EXPECT_EQ(fTraditionSwe + fGainSwe, Country("SWE").GetArmyTradition());
    EXPECT_EQ((fGainSwe + fGainDan) / CFixedPoint(2), Country("SWE").GetPrestige());
    EXPECT_EQ(-((fGainSwe + fGainDan) / CFixedPoint(2)), Country("DAN").GetPrestige());
}

TEST_F(CombatTest, DiceAreRolledOnDaysZeroFiveAndTenAndThePhaseFlips)
{
    // Without technology nobody loses anything: the battle goes on.
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    EnableRandomLog();
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
    const std::size_t iBefore = CallerIds().size();
    std::vector<std::size_t> aiDraws;
    std::vector<int> aiPhases;
    for (int iDay = 0; iDay <= 10; ++iDay)
    {
        Manager().DailyUpdate(nullptr);
        aiDraws.push_back(CallerIds().size() - iBefore);
        aiPhases.push_back(pBattle->GetPhase());
    }
    EXPECT_EQ(std::vector<std::size_t>({2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6}), aiDraws);
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1}), aiPhases);
    EXPECT_EQ(pBattle, pDanes->GetBattle());
}

TEST_F(CombatTest, TheLastAttackerLeavingEndsTheBattleOnceAndADeletedUnitLeaves)
{
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    CArmy* pSecond = Raise<CArmy>("DAN", 2, {1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    const std::shared_ptr<CCombat> pBattle = Manager().GetCombats().front();
    EXPECT_EQ(2, pBattle->GetDefender().GetUnits().GetCount());
    // One of two defenders goes: the battle goes on.
    GetGameState().DeleteUnit(pSecond);
    EXPECT_EQ(1, pBattle->GetDefender().GetUnits().GetCount());
    EXPECT_FALSE(pBattle->IsResolved());
    // The only attacker is deleted: the attacker is beaten, once.
    GetGameState().DeleteUnit(pSwedes);
    EXPECT_TRUE(pBattle->IsResolved());
    EXPECT_TRUE(pBattle->GetAttacker().GetUnits().IsEmpty());
    Manager().DailyUpdate(nullptr);
    EXPECT_TRUE(Manager().GetCombats().empty());
    EXPECT_FALSE(pDanes->IsInBattle());
}

TEST_F(CombatTest, ABattleSavedOnDayThreeGoesOnAsIfNeverSaved)
{
    // Provinces 1, 2 and 3 in a row, so that the beaten side has somewhere to fall back to
    // and stands to be played again.
    const int K = MapTest::BLACK;
    UseSmallMap(5, 3, {K, K, K, K, K,
                       K, 1, 2, 3, K,
                       K, K, K, K, K}, 4, 4);
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "DAN");
    GiveTechnology("SWE", "infantry_shock = 0.5 infantry_fire = 0.5");
    GiveTechnology("DAN", "infantry_shock = 0.5 infantry_fire = 0.5");
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000, 800, 600});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000, 900});
    GetGlobalRandom().Seed(7);
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    for (int iDay = 0; iDay < 3; ++iDay)
        Manager().DailyUpdate(nullptr);
    ASSERT_EQ(1u, Manager().GetCombats().size());

    const std::string sSaved = SavedCombats();
    const std::uint32_t iState = GetGlobalRandom().GetState();
    // The regiments as they stand on day 3 (a save holds them with their units).
    std::vector<std::pair<CFixedPoint, CFixedPoint>> aStanding;
    for (CUnit* pUnit : {static_cast<CUnit*>(pSwedes), static_cast<CUnit*>(pDanes)})
        for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
            aStanding.emplace_back(pSubUnit->GetStrength(), pSubUnit->GetMorale());
    const auto PlayOn = [&] {
        std::vector<std::int32_t> aiPlayed;
        for (int iDay = 0; iDay < 12 && !Manager().GetCombats().empty(); ++iDay)
        {
            Manager().DailyUpdate(nullptr);
            aiPlayed.push_back(pSwedes->GetStrength().GetRaw());
            aiPlayed.push_back(pDanes->GetStrength().GetRaw());
        }
        return aiPlayed;
    };
    const std::vector<std::int32_t> aiFirst = PlayOn();
    ASSERT_GT(aiFirst.size(), 4u);

    // Back to day 3: the regiments and the generator as they were, the combat from the save.
    Manager().Reset();
    pSwedes->SetRetreat(false);
    pDanes->SetRetreat(false);
    std::size_t iAt = 0;
    for (CUnit* pUnit : {static_cast<CUnit*>(pSwedes), static_cast<CUnit*>(pDanes)})
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            pSubUnit->SetStrength(aStanding[iAt].first);
            pSubUnit->SetMorale(aStanding[iAt].second);
            ++iAt;
        }
    GetGlobalRandom().Seed(iState);
    {
        std::unique_ptr<CPersistentReader> pReader = Reader("combat.txt", sSaved);
        pReader->ReadStatement();
        pReader->ReadObject(Manager());
    }
    ASSERT_EQ(1u, Manager().GetCombats().size());
    EXPECT_EQ(sSaved, SavedCombats());
    EXPECT_EQ(Manager().GetCombats().front(), pSwedes->GetBattle());
    EXPECT_EQ(Manager().GetCombats().front(), Province(2).GetBattle());
    EXPECT_EQ(aiFirst, PlayOn());
}

TEST_F(CombatTest, AUnitTheBattleTurnsAwayJoinsTheSiegeBesideIt)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    const std::shared_ptr<CCombat> pSiege = Province(2).GetSiege();
    ASSERT_NE(nullptr, pSiege);
    // A Danish army comes to relieve the fort and attacks the besiegers.
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    Manager().OnUnitEnteredProvince(pDanes, &Province(2));
    ASSERT_TRUE(Province(2).HasBattle());
    // Pirates are the enemies of both sides: the battle turns them away, the siege takes them.
    CArmy* pPirates = Raise<CArmy>("PIR", 2, {1000});
    Manager().OnUnitEnteredProvince(pPirates, &Province(2));
    EXPECT_FALSE(pPirates->IsInBattle());
    EXPECT_EQ(pSiege, pPirates->GetSiege());
    EXPECT_EQ(2, pSiege->GetAttacker().GetUnits().GetCount());
}

// Only an army besieges: a fleet of the besieger in the port, there before the siege or coming
// in during it, stays out of it, so that no save names a fleet the reader would turn away.
TEST_F(CombatTest, AFleetInThePortOfABesiegedProvinceIsNoBesieger)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    CNavy* pWaiting = Raise<CNavy>("SWE", 2, {1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    const std::shared_ptr<CCombat> pSiege = Province(2).GetSiege();
    ASSERT_NE(nullptr, pSiege);
    CNavy* pEmpty = Raise<CNavy>("SWE", 2, {});
    Manager().OnUnitEnteredProvince(pEmpty, &Province(2));
    EXPECT_FALSE(pWaiting->IsInSiege());
    EXPECT_FALSE(pEmpty->IsInSiege());
    ASSERT_EQ(1, pSiege->GetAttacker().GetUnits().GetCount());
    EXPECT_EQ(pSwedes, *pSiege->GetAttacker().GetUnits().begin());
}

// A saved combat is outside input: a day before the first, losses below none or past the
// fixed point's range, and the same siege written twice are each logged with their line and
// repaired or refused, never read as something else without a word.
TEST_F(CombatTest, ADamagedSavedCombatIsLoggedWithItsLineAndRepairedOrRefused)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    ASSERT_NE(nullptr, Province(2).GetSiege());
    const std::string sSaved = SavedCombats();
    // The siege's block, its indentation and its line end included.
    ASSERT_NE(std::string::npos, sSaved.find("siege_combat={"));
    const std::size_t iSiege = sSaved.rfind('\n', sSaved.find("siege_combat={")) + 1;
    std::size_t iSiegeEnd = iSiege;
    for (int iDepth = 0; iSiegeEnd < sSaved.size(); ++iSiegeEnd)
    {
        iDepth += sSaved[iSiegeEnd] == '{' ? 1 : (sSaved[iSiegeEnd] == '}' ? -1 : 0);
        if (iDepth == 0 && sSaved[iSiegeEnd] == '}')
            break;
    }
    iSiegeEnd = sSaved.find('\n', iSiegeEnd) + 1;
    // The first statement of the key (sFrom ending in "=": to its line's end) replaced.
    const auto Replaced = [&](const std::string& sFrom, const std::string& sTo) {
        std::string sText = sSaved;
        const std::size_t iAt = sText.find(sFrom);
        EXPECT_NE(std::string::npos, iAt) << sFrom;
        if (iAt == std::string::npos)
            return sText;
        const std::size_t iLength = sFrom.back() == '=' ? sText.find('\n', iAt) - iAt : sFrom.size();
        return sText.replace(iAt, iLength, sTo);
    };
    const struct
    {
        const char* pWhat;
        std::string sText;
        const char* pLogged;
        const char* pWritten;   // in the combat written again
    } aCases[] = {
        {"a day before the first", Replaced("day=", "day=-5"), "day=-5 out of range, clamped",
         "day=-1"},
        {"losses below none", Replaced("losses=0.000000", "losses=-1"), "losses=-1 out of range, clamped",
         "losses=0.000000"},
        {"losses past the range", Replaced("losses=0.000000", "losses=-1000000000"), "losses=-1000000000 out of range",
         "losses=0.000000"},
        {"a siege's days at the end of their range", Replaced("total=", "total=2147483647"),
         "total=2147483647 out of range, clamped", "total=100000000"},
        {"a siege's bonus past its top", Replaced("result=", "result=2147483647"), "result=2147483647 out of range",
         "result=8"},
        {"the same siege twice", sSaved.substr(0, iSiegeEnd) + sSaved.substr(iSiege, iSiegeEnd - iSiege) +
                                      sSaved.substr(iSiegeEnd),
         "a second combat of the kind in province 2, skipped", "siege_combat={"},
    };
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pWhat);
        Manager().Reset();
        pSwedes->ClearSiege();
        const std::string sErrors = ReadSavedCombats(item.sText);
        EXPECT_NE(std::string::npos, sErrors.find(item.pLogged)) << sErrors << item.sText;
        EXPECT_NE(std::string::npos, sErrors.find(" line ")) << sErrors;
        ASSERT_EQ(1u, Manager().GetCombats().size());
        EXPECT_EQ(Manager().GetCombats().front(), pSwedes->GetSiege());
        EXPECT_NE(std::string::npos, SavedCombats().find(item.pWritten)) << SavedCombats();
    }
}

// A battle's line names each regiment's place: a place outside the line or a regiment that
// does not exist is logged with its line and left out, and the rest of the battle reads.
TEST_F(CombatTest, ADamagedPlaceInABattlesLineIsLoggedWithItsLineAndLeftOut)
{
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000, 800});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000, 900});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    Manager().DailyUpdate(nullptr);
    ASSERT_EQ(1u, Manager().GetCombats().size());
    const std::string sSaved = SavedCombats();
    // The attacker's first place in its front: "<place>={" and the regiment's id number.
    const std::size_t iFront = sSaved.find("front={");
    ASSERT_NE(std::string::npos, iFront) << sSaved;
    const std::size_t iPlace = sSaved.find_first_not_of(" \t\r\n", sSaved.find('\n', iFront));
    const std::size_t iEquals = sSaved.find("={", iPlace);
    const std::size_t iNumber = sSaved.find("id=", iEquals) + 3;
    const std::size_t iNumberEnd = sSaved.find_first_of("\r\n", iNumber);
    const auto Replaced = [&](std::size_t iAt, std::size_t iEnd, const std::string& sTo) {
        return sSaved.substr(0, iAt) + sTo + sSaved.substr(iEnd);
    };
    const struct
    {
        const char* pWhat;
        std::string sText;
        const char* pLogged;
    } aCases[] = {
        {"a place past the line", Replaced(iPlace, iEquals, "99999"), "line position 99999 of regiment"},
        {"a place before the line", Replaced(iPlace, iEquals, "-7"), "line position -7 of regiment"},
        {"a regiment that does not exist", Replaced(iNumber, iNumberEnd, "77777"), "regiment 77777/4713 at line position"},
    };
    for (const auto& item : aCases)
    {
        SCOPED_TRACE(item.pWhat);
        Manager().Reset();
        pSwedes->SetRetreat(false);
        pDanes->SetRetreat(false);
        const std::string sErrors = ReadSavedCombats(item.sText);
        EXPECT_NE(std::string::npos, sErrors.find(item.pLogged)) << sErrors << item.sText;
        EXPECT_NE(std::string::npos, sErrors.find(" line ")) << sErrors;
        ASSERT_EQ(1u, Manager().GetCombats().size());
        EXPECT_EQ(Manager().GetCombats().front(), pSwedes->GetBattle());
    }
}

TEST_F(CombatTest, TheSiegesFirstRollComesOnTheThirtyFirstDayAndEveryThirtyAfter)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000, 1000});
    EnableRandomLog();
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    ASSERT_EQ(CCombat::_KIND_SIEGE_, Manager().GetCombats().front()->GetKind());
    EXPECT_EQ(Tag("SWE").GetIndex(), Province(2).GetEffectiveController().GetIndex());
    const std::size_t iBefore = CallerIds().size();
    std::vector<int> aiRollDays;
    for (int iDay = 1; iDay <= 61 && !Manager().GetCombats().empty(); ++iDay)
    {
        const std::size_t iDraws = CallerIds().size();
        Manager().DailyUpdate(nullptr);
        if (CallerIds().size() != iDraws)
        {
            aiRollDays.push_back(iDay);
            EXPECT_EQ(8, CallerIds().back());
        }
    }
    ASSERT_FALSE(aiRollDays.empty());
    EXPECT_EQ(31, aiRollDays.front());
    if (aiRollDays.size() > 1)
    {
        EXPECT_EQ(61, aiRollDays[1]);
    }
    static_cast<void>(iBefore);
}

TEST_F(CombatTest, TheMonthlyRollsOutcomes)
{
    // Fort 1, no leader, no artillery, no blockade: m = -1; r = draw % 10 + 1 - 1 + result.
    struct SCase
    {
        int _iResultBefore;
        int _iDraw;             // the draw modulo 10
        std::int32_t _iGarrison;
        const char* _pStatus;
        int _iResultAfter;
        int _iBreach;
        std::int32_t _iGarrisonAfter;
        bool _bFallen;
    };
    const SCase aCases[] = {
        {0, 4, 1000, "STATUS_QUO", 0, 0, 1000, false},
        {0, 5, 1000, "FOOD_SHORTAGE", 1, 0, 990, false},
        {0, 7, 1000, "FOOD_SHORTAGE", 1, 0, 990, false},
        {0, 8, 1000, "WATER_SHORTAGE", 3, 0, 970, false},
        {1, 9, 1000, "WATER_SHORTAGE", 4, 0, 970, false},
        {2, 9, 1000, "BREACH", 4, 1, 1000, false},
        {4, 9, 1000, "DEF_DESERT", 4, 0, 900, false},
        {5, 9, 1000, "SURRENDER", 5, 0, 100, true},
        {8, 9, 1000, "SURRENDER", 8, 0, 100, true},
        {0, 0, 99, "SURRENDER", 0, 0, 100, true},
    };
    BuildFort(2, 1);
    for (const SCase& c : aCases)
    {
        Province(2).SetController(Tag("DAN"), GetGameState().GetDate(), false);
        Province(2).SetGarrison(CFixedPoint(c._iGarrison));
        CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
        Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
        ASSERT_EQ(1u, Manager().GetCombats().size());
        const std::shared_ptr<CCombat> pKeep = Manager().GetCombats().front();
        auto* pSiege = static_cast<CSiegeCombat*>(pKeep.get());
        pSiege->SetCounter(c._iResultBefore);
        for (int iDay = 1; iDay < 31; ++iDay)
            Manager().DailyUpdate(nullptr);
        ASSERT_TRUE(SeedForDraws({Dice(c._iDraw)}));
        Manager().DailyUpdate(nullptr);
        EXPECT_EQ(c._bFallen, Manager().GetCombats().empty()) << c._pStatus << " " << c._iDraw;
        EXPECT_EQ(GetMessageText(c._pStatus), pSiege->GetStatusText()) << c._iDraw;
        EXPECT_EQ(c._iResultAfter, pSiege->GetCounter()) << c._pStatus;
        EXPECT_EQ(c._iBreach, pSiege->GetBreach()) << c._pStatus;
        EXPECT_EQ(CFixedPoint(c._iGarrisonAfter), Province(2).GetGarrison()) << c._pStatus;
        EXPECT_EQ(c._bFallen ? Tag("SWE").GetIndex() : Tag("DAN").GetIndex(), Province(2).GetControllerTag().GetIndex());
        Manager().Reset();
        GetGameState().DeleteUnit(pSwedes);
    }
}

TEST_F(CombatTest, TheAssaultOrderIsValidOnceForASiegeAndChecksItsSender)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    CArmy* pIdle = Raise<CArmy>("SWE", 1, {1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    auto* pSiege = dynamic_cast<CSiegeCombat*>(Manager().GetCombats().front().get());
    ASSERT_NE(nullptr, pSiege);
    CAssaultCommand first(pSwedes);
    CAssaultCommand second(pSwedes);
    CAssaultCommand idle(pIdle);
    EXPECT_FALSE(idle.IsValid());
    EXPECT_EQ(Tag("SWE").GetIndex(), first.GetOrderingCountry().GetIndex());
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    first.Execute();
    EXPECT_TRUE(pSiege->IsAssaulting());
    EXPECT_EQ(-1, pSiege->GetDay());
    // The second order of the same tick finds the assault running.
    EXPECT_FALSE(second.IsValid());
    second.Execute();
    EXPECT_TRUE(pSiege->IsAssaulting());
}

TEST_F(CombatTest, AnAssaultSavedInItsMiddleReadsBackAndRollsNewDice)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    GiveTechnology("SWE", "infantry_shock = 1.0");
    GiveTechnology("DAN", "infantry_shock = 1.0");
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000, 1000, 1000});
    Manager().OnUnitEnteredProvince(pSwedes, &Province(2));
    auto* pSiege = static_cast<CSiegeCombat*>(Manager().GetCombats().front().get());
    // A garrison whose spirit lasts beyond the two days.
    pSiege->SetMorale(CFixedPoint(50));
    pSiege->SetAssault(true);
    Manager().DailyUpdate(nullptr);
    Manager().DailyUpdate(nullptr);
    ASSERT_FALSE(Manager().GetCombats().empty());
    ASSERT_TRUE(pSiege->IsAssaulting());
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteObject(_KEYWORD_COMBAT_, Manager());
    }
    const std::string sSaved(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    EXPECT_NE(std::string::npos, sSaved.find("assault=yes"));
    Manager().Reset();
    EXPECT_FALSE(pSwedes->IsInSiege());
    std::unique_ptr<CPersistentReader> pReader = Reader("combat.txt", sSaved);
    pReader->ReadStatement();
    pReader->ReadObject(Manager());
    ASSERT_EQ(1u, Manager().GetCombats().size());
    auto* pLoaded = dynamic_cast<CSiegeCombat*>(Manager().GetCombats().front().get());
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_TRUE(pLoaded->IsAssaulting());
    // The day counter restarts: the first day after the load rolls both dice.
    EXPECT_EQ(-1, pLoaded->GetDay());
    EXPECT_EQ(Tag("DAN").GetIndex(), pLoaded->GetInitialController().GetIndex());
    EXPECT_EQ(Manager().GetCombats().front(), pSwedes->GetSiege());
    const std::uint32_t iDraws = GetRandomCallCount();
    Manager().DailyUpdate(nullptr);
    EXPECT_EQ(iDraws + 2, GetRandomCallCount());
}

TEST_F(CombatTest, ALoadedBattleWhoseLinesHoldForeignRegimentsIsRefused)
{
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000});
    CArmy* pStranger = Raise<CArmy>("DAN", 3, {1000});
    const CId stranger = pStranger->GetSubUnit(0)->GetId();
    const std::string sText = "combat={\nland_combat={\nlocation=2\nphase=1\nday=0\nattacker={\ndice=3\nunit={ id=" +
                              std::to_string(pSwedes->GetId().GetNumber()) + " idtype=4712 }\nlosses=0\nfront={\n15={ id=" +
                              std::to_string(stranger.GetNumber()) + " idtype=" + std::to_string(stranger.GetType()) +
                              " }\n}\nback={\n}\n}\ndefender={\ndice=1\nunit={ id=" + std::to_string(pDanes->GetId().GetNumber()) +
                              " idtype=4712 }\nlosses=0\n}\n}\n}\n";
    std::unique_ptr<CPersistentReader> pReader = Reader("combat.txt", sText);
    pReader->ReadStatement();
    pReader->ReadObject(Manager());
    EXPECT_TRUE(Manager().GetCombats().empty());
    EXPECT_FALSE(pSwedes->IsInBattle());
    EXPECT_FALSE(Province(2).HasBattle());
    EXPECT_NE(std::string::npos, Logged(_LOG_QUENDRAVEL_ERROR_).find("Combat refused"));
}

// The last besieger ordered away ends the siege at once: the province is free of it before
// the next day, and its controller is its own again.
TEST_F(CombatTest, TheLastBesiegerMovingAwayEndsTheSiegeAtOnce)
{
    BuildFort(2, 1);
    Province(2).SetGarrison(CFixedPoint(1000));
    CArmy* pFirst = Raise<CArmy>("SWE", 2, {1000});
    CArmy* pSecond = Raise<CArmy>("SWE", 2, {1000});
    Manager().OnUnitEnteredProvince(pFirst, &Province(2));
    Manager().OnUnitEnteredProvince(pSecond, &Province(2));
    ASSERT_EQ(1u, Manager().GetCombats().size());
    const std::shared_ptr<CCombat> pSiege = Province(2).GetSiege();
    ASSERT_NE(nullptr, pSiege);
    ASSERT_EQ(2, pSiege->GetAttacker().GetUnits().GetCount());

    // One of two leaves: the siege goes on.
    pFirst->SetPath({1}, true);
    EXPECT_FALSE(pFirst->IsInSiege());
    EXPECT_EQ(pSiege, Province(2).GetSiege());
    EXPECT_EQ(1u, Manager().GetCombats().size());

    pSecond->SetPath({1}, true);
    EXPECT_FALSE(pSecond->IsInSiege());
    EXPECT_TRUE(Manager().GetCombats().empty());
    EXPECT_FALSE(Province(2).HasSiege());
    EXPECT_EQ(Province(2).GetControllerTag().GetIndex(), Province(2).GetEffectiveController().GetIndex());
}

// A damaged save's battle: values out of range are clamped, a regiment placed twice and a
// unit that cannot fight the battle are skipped, a land battle in a sea zone is refused;
// each with an Error line that names its line.
TEST_F(CombatTest, ADamagedSavesBattleIsClampedSkippedOrRefusedWithItsLine)
{
    const int K = MapTest::BLACK;
    UseSmallMap(6, 3, {K, K, K, K, K, K,
                       K, 1, 2, 3, 4, K,
                       K, K, K, K, K, K}, 5, 4);
    CArmy* pSwedes = Raise<CArmy>("SWE", 2, {1000, 900});
    CArmy* pDanes = Raise<CArmy>("DAN", 2, {1000});
    CArmy* pAboard = Raise<CArmy>("SWE", 4, {500});
    ASSERT_FALSE(Province(4).IsLand());
    const auto Id = [](const CIdObject& object) {
        return "{ id=" + std::to_string(object.GetId().GetNumber()) + " idtype=" + std::to_string(object.GetId().GetType()) +
               " }";
    };
    struct SCase
    {
        const char* _pName;
        std::string _sLocation = "2";
        std::string _sPhase = "1";
        std::string _sDice = "3";
        std::string _sExtraUnit;
        std::string _sExtraFront;
        const char* _pLogged;
        bool _bLoaded = true;
    };
    const std::vector<SCase> aCases = {
        {._pName = "dice", ._sDice = "-100", ._pLogged = "line 8: dice=-100 out of range, clamped"},
        {._pName = "phase", ._sPhase = "99", ._pLogged = "line 4: phase=99 out of range, clamped"},
        {._pName = "one regiment in two front slots",
         ._sExtraFront = "16=" + Id(*pSwedes->GetSubUnit(0)) + "\n",
         ._pLogged = "line 12: regiment 1/4713 placed twice, skipped"},
        {._pName = "an army aboard in the land battle",
         ._sExtraUnit = "unit=" + Id(*pAboard) + "\n",
         ._pLogged = "line 9: unit 3/4712 cannot fight here, skipped"},
        {._pName = "a land battle in a sea zone", ._sLocation = "4",
         ._pLogged = "line 3: land combat in sea zone 4, skipped", ._bLoaded = false},
    };
    for (const SCase& item : aCases)
    {
        SCOPED_TRACE(item._pName);
        Manager().Reset();
        _pLog->Clear();
        const std::string sText = "combat={\nland_combat={\nlocation=" + item._sLocation + "\nphase=" + item._sPhase +
                                  "\nday=0\nattacker={\nunit=" + Id(*pSwedes) + "\ndice=" + item._sDice + "\n" +
                                  item._sExtraUnit + "losses=0\nfront={\n15=" + Id(*pSwedes->GetSubUnit(0)) + "\n" +
                                  item._sExtraFront + "}\nback={\n}\n}\ndefender={\ndice=1\nunit=" + Id(*pDanes) +
                                  "\nlosses=0\n}\n}\n}\n";
        std::unique_ptr<CPersistentReader> pReader = Reader("combat.txt", sText);
        pReader->ReadStatement();
        pReader->ReadObject(Manager());
        const std::string sErrors = Logged(_LOG_ERROR_);
        EXPECT_NE(std::string::npos, sErrors.find(item._pLogged)) << sErrors << sText;
        EXPECT_NE(std::string::npos, sErrors.find("combat.txt line ")) << sErrors;
        ASSERT_EQ(item._bLoaded ? 1u : 0u, Manager().GetCombats().size());
        EXPECT_FALSE(pAboard->IsInBattle());
        if (!item._bLoaded)
        {
            EXPECT_FALSE(Province(4).HasBattle());
            continue;
        }
        const CCombat& combat = *Manager().GetCombats().front();
        EXPECT_EQ(1, combat.GetPhase());
        EXPECT_EQ(item._sDice == "3" ? 3 : 0, combat.GetAttacker().GetDice());
        const auto& attacker = dynamic_cast<const CLandCombatSide&>(combat.GetAttacker());
        EXPECT_EQ(pSwedes->GetSubUnit(0), attacker.GetFront(15));
        EXPECT_EQ(nullptr, attacker.GetFront(16));
        EXPECT_EQ(1, attacker.GetUnits().GetCount());
    }
}
