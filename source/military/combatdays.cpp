// A land or naval battle day by day: the opening (lines, positioning), the dice, the strikes,
// the losses and the tests that end the battle.
#include "military/combat.h"

#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/terrain.h"
#include "military/subunit.h"
#include "military/unit.h"

#include <utility>
#include <vector>

namespace
{
    // The technology group modifier of the side's first country.
    CFixedPoint GroupModifierOf(const CCombatSide& side)
    {
        // Reads the first country without a test for an empty list, so the caller must know that
        // the side has one; BattleDay checks both sides first.
        const CCountry* pCountry = PeekCountry(*side.GetCountries().begin());
        const CTechnologyGroup* pGroup = pCountry != nullptr ? pCountry->GetTechnologyGroup() : nullptr;
        return pGroup != nullptr ? pGroup->GetModifier() : CFixedPoint(0);
    }

    // The ship's type values with a hull size of 0 counted as 1.
    int HullOf(const CSubUnit& ship)
    {
        // The result is used as a divisor when ships aim and fire, so it must never be 0.
        const int iHull = ship.GetUnitType()->GetHullSize();
        return iHull != 0 ? iHull : 1;
    }

    int ManeuverOf(const CLeader* pLeader) { return pLeader != nullptr ? pLeader->GetManeuver() : 0; }

    // Every ship of the list in unit order, at most iLimit, in apShips (emptied first).
    void ShipsOf(const CUnitList& units, std::size_t iLimit, std::vector<CSubUnit*>& apShips)
    {
        apShips.clear();
        for (CUnit* pUnit : units)
        {
            for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                // The limit is tested before each ship is added, so a list of exactly iLimit ships
                // is still complete.
                if (apShips.size() >= iLimit)
                    return;
                apShips.push_back(pSubUnit);
            }
        }
    }

    // The ship lists of a naval day keep their room from one attack to the next; an attack
    // takes them out while it runs.
    std::vector<CSubUnit*> s_apEnemyRoom;
    std::vector<CSubUnit*> s_apOwnRoom;

    // Hands the room back as the attack ends, whichever way it ends.
    struct SShipRoom
    {
        std::vector<CSubUnit*>& _apRoom;
        std::vector<CSubUnit*> _apShips;

        explicit SShipRoom(std::vector<CSubUnit*>& apRoom) : _apRoom(apRoom), _apShips(std::move(apRoom)) {}
        // The room goes back with the old pointers still in it; ShipsOf clears them before the
        // next use, so nothing may read the room before that call.
        ~SShipRoom() { _apRoom = std::move(_apShips); }
        SShipRoom(const SShipRoom&) = delete;
        SShipRoom& operator=(const SShipRoom&) = delete;
    };

    CFixedPoint DeployScore(const CSubUnit& regiment)
    {
        const CUnitType& type = *regiment.GetUnitType();
        // Seven type values are summed, then scaled by morale and strength: a sum of 10 at morale
        // 2 and strength 0.5 scores 10. A regiment without strength scores 0 and sorts to the end.
        const int iSum = type.GetManeuver() + type.GetOffensiveMorale() + type.GetDefensiveMorale() + type.GetOffensiveFire() +
                         type.GetDefensiveFire() + type.GetOffensiveShock() + type.GetDefensiveShock();
        return CFixedPoint(iSum) * regiment.GetMorale() * regiment.GetStrength();
    }

    // Before the first one whose score is not greater: of equal scores the later comes first.
    void InsertByScore(std::vector<CSubUnit*>& apGroup, CSubUnit* pRegiment)
    {
        const CFixedPoint fScore = DeployScore(*pRegiment);
        auto it = apGroup.begin();
        while (it != apGroup.end() && DeployScore(**it) > fScore)
            ++it;
        apGroup.insert(it, pRegiment);
    }
}

// ---- the day

bool CLandCombat::DailyUpdate(CGameIdler*) { return BattleDay(); }

bool CNavalCombat::DailyUpdate(CGameIdler*) { return BattleDay(); }

bool CCombat::BattleDay()
{
    UpdateWarDates();
    CCombatSide& attacker = *_pAttacker;
    CCombatSide& defender = *_pDefender;
    // Day -1 marks the opening, which runs once because the day is never set back below 0 here.
    // The attacker rolls before the defender, and that order must stay for the draws to match on
    // every machine.
    if (_iDay == -1)
    {
        attacker.RollDice();
        defender.RollDice();
        _iDay = 0;
        const CFixedPoint fA = attacker.GetUnits().GetTotalStrength();
        const CFixedPoint fD = defender.GetUnits().GetTotalStrength();
        bool bAttackerQualifies = false;
        bool bDefenderQualifies = false;
        if (!attacker.GetCountries().IsEmpty() && !defender.GetCountries().IsEmpty())
        {
            const CFixedPoint fTA = GroupModifierOf(attacker);
            const CFixedPoint fTD = GroupModifierOf(defender);
            // A side may overrun only if its group modifier is at most 0.4 below the enemy's: 0.5
            // against 1.0 differs by -0.5 and does not qualify, 0.6 against 1.0 does. Without
            // countries on both sides neither qualifies.
            bAttackerQualifies = fTA - fTD >= CFixedPoint::FromRaw(-400);
            bDefenderQualifies = fTD - fTA >= CFixedPoint::FromRaw(-400);
        }
        // The strength must be more than ten times the enemy's: 21 against 2 gives 2.1 and
        // overruns, 20 against 2 gives exactly 2 and fights on. The result is taken while the
        // beaten units still exist, and they are destroyed last.
        if (fA / CFixedPoint(10) > fD && bAttackerQualifies)
        {
            defender.Overrun();
            BattleResult(false);
            defender.DestroyAllUnits();
            return true;
        }
        if (fD / CFixedPoint(10) > fA && bDefenderQualifies)
        {
            attacker.Overrun();
            BattleResult(true);
            attacker.DestroyAllUnits();
            return true;
        }
    }
    // One pair of dice serves days 0 to 4. The sixth day finds the counter at 5, rolls again,
    // restarts at 0 and switches between phase 0 (fire) and phase 1 (shock).
    if (_iDay >= 5)
    {
        attacker.RollDice();
        defender.RollDice();
        _iDay = 0;
        _iPhase = 1 - _iPhase;
    }
    // Both modifier lists must be ready before the first strike, since each Attack subtracts the
    // enemy's total from its own. The strikes only add pending losses, so the defender still hits
    // back with the strength it had before the attacker struck.
    attacker.CalcDayResult(_iPhase, defender);
    defender.CalcDayResult(_iPhase, attacker);
    attacker.Attack(defender, _iPhase);
    defender.Attack(attacker, _iPhase);
    const CFixedPoint fLossA = attacker.ApplyDayLosses();
    const CFixedPoint fLossD = defender.ApplyDayLosses();
    // Destroyed regiments and ships go after both sides have taken their losses and before the
    // tests below, so a side is judged by what is left of it today.
    attacker.GetUnits().RemoveDestroyedSubUnits(true);
    defender.GetUnits().RemoveDestroyedSubUnits(true);
    const CCountryTag player = GetPlayer();
    // This branch depends on who is playing at this machine, so it may only display: a random draw
    // or a change to the battle here would make the machines differ.
    if (player.NamesCountry() && (attacker.HasCountry(player) || defender.HasCountry(player)))
    {
        attacker.ShowLossText(fLossA);
        defender.ShowLossText(fLossD);
    }
    // The attacker is tested first, so if both sides are beaten on the same day the defender wins.
    // The result comes before the retreat, while the units are still on the side.
    if (attacker.IsBeaten())
    {
        BattleResult(true);
        attacker.Retreat();
        return true;
    }
    if (defender.IsBeaten())
    {
        BattleResult(false);
        defender.Retreat();
        return true;
    }
    ++_iDay;
    return false;
}


// ---- the land side's day

void CLandCombatSide::Deploy(const CCombatSide& enemy)
{
    // A second call must not place the regiments again, because Reorganise has been moving them
    // since the first.
    if (_bDeployed)
        return;
    _bDeployed = true;
    std::vector<CSubUnit*> apCavalry;
    std::vector<CSubUnit*> apOthers;
    for (CUnit* pUnit : _units)
    {
        for (CSubUnit* pRegiment : pUnit->GetSubUnits())
            InsertByScore(pRegiment->GetUnitType()->GetCategory() == CUnitType::_TYPE_CAVALRY_ ? apCavalry : apOthers, pRegiment);
    }
    const int iOthers = static_cast<int>(apOthers.size());
    const int iCavalry = static_cast<int>(apCavalry.size());
    // The width is the number of centre places for regiments other than cavalry. When all do not
    // fit in 30 places, each flank gets at least 7, more if the centre is short. With 25 others
    // and 10 cavalry the flanks stay at 7 and the width is 30 - 14 = 16; with 10 others and 25
    // cavalry the flanks grow to 10 and the width stays 10.
    int iWidth = iOthers;
    if (iOthers + iCavalry > LINE)
    {
        int iFlank = 7;
        int iSpan = iOthers + 14;
        while (iSpan < LINE)
        {
            iSpan += 2;
            ++iFlank;
        }
        if (iOthers + 2 * iFlank > LINE)
            iWidth = LINE - 2 * iFlank;
    }
    // The centre is no wider than the enemy's count of regiments; the surplus goes to the back
    // line and then to the reserves.
    iWidth = std::min(iWidth, enemy.GetUnits().GetNumArmySubUnits());
    // The best scores come first and so take the places nearest the centre. At width 16, 25
    // regiments put 0 to 15 in front and 16 to 24 behind them.
    for (int j = 0; j < iOthers; ++j)
    {
        CSubUnit* pRegiment = apOthers[static_cast<std::size_t>(j)];
        if (j < iWidth)
            _apFront[static_cast<std::size_t>(GetLinePosition(j))] = pRegiment;
        else if (j < 2 * iWidth)
            _apBack[static_cast<std::size_t>(GetLinePosition(j - iWidth))] = pRegiment;
        else
            _reserves.AddTail(pRegiment);
    }
    // Cavalry continues outwards where the centre stops, first in front, then behind its own flank
    // places, so it never overwrites the others in the back. At width 16, 20 cavalry fill front
    // places 16 to 29 and then back places 16 to 21.
    for (int k = iWidth; k < iWidth + iCavalry; ++k)
    {
        CSubUnit* pRegiment = apCavalry[static_cast<std::size_t>(k - iWidth)];
        if (k < LINE)
            _apFront[static_cast<std::size_t>(GetLinePosition(k))] = pRegiment;
        else if (k + iWidth - LINE < LINE)
            _apBack[static_cast<std::size_t>(GetLinePosition(k + iWidth - LINE))] = pRegiment;
        else
            _reserves.AddTail(pRegiment);
    }
}

bool CLandCombatSide::HasReserveWithStrength() const
{
    for (const CSubUnit* pSubUnit : _reserves)
    {
        if (pSubUnit->HasStrength())
            return true;
    }
    return false;
}

CSubUnit* CLandCombatSide::GetActiveReserve()
{
    for (auto* pNode = _reserves.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        // Reserves without strength are passed over and stay in the list, so a list that is not
        // empty can still give null.
        if (!pNode->IsRemoved() && pNode->GetValue()->HasStrength())
        {
            CSubUnit* pSubUnit = pNode->GetValue();
            _reserves.Remove(pNode);
            return pSubUnit;
        }
    }
    return nullptr;
}

void CLandCombatSide::Reorganise(const CCombatSide& enemy)
{
    const auto* pEnemy = dynamic_cast<const CLandCombatSide*>(&enemy);
    const auto Slot = [](std::array<CSubUnit*, 32>& apLine, int iPosition) -> CSubUnit*& {
        return apLine[static_cast<std::size_t>(iPosition)];
    };
    for (int i = 0; i < LINE; ++i)
    {
        const int p = GetLinePosition(i);
        CSubUnit*& pFront = Slot(_apFront, p);
        // A front regiment without strength goes to the end of the reserves, which frees its place
        // for the one behind it in this same pass.
        if (pFront != nullptr && !pFront->HasStrength())
        {
            _reserves.AddTail(pFront);
            pFront = nullptr;
        }
        CSubUnit*& pBack = Slot(_apBack, p);
        if (pBack == nullptr)
            continue;
        // A back regiment steps into its own front place, else into the one at p + 1, else at p -
        // 1. With 15 held and 16 empty, the regiment behind 15 moves to front 16. If all three are
        // held it stays where it is.
        if (pFront == nullptr)
            pFront = pBack;
        else if (p + 1 < LINE && Slot(_apFront, p + 1) == nullptr)
            Slot(_apFront, p + 1) = pBack;
        else if (p - 1 >= 0 && Slot(_apFront, p - 1) == nullptr)
            Slot(_apFront, p - 1) = pBack;
        else
            continue;
        pBack = nullptr;
    }
    // The reserves fill the back: first facing an enemy, then where both lines are empty,
    // then wherever the back is.
    for (int iStep = 0; iStep < 3; ++iStep)
    {
        // The strength test in the loop condition guarantees that GetActiveReserve finds a
        // regiment. One placed behind an empty front place does not step forward today, because
        // the pass that does this has already run.
        for (int i = 0; i < LINE && HasReserveWithStrength(); ++i)
        {
            const int p = GetLinePosition(i);
            if (Slot(_apBack, p) != nullptr)
                continue;
            if (iStep < 2 && Slot(_apFront, p) != nullptr)
                continue;
            if (iStep == 0 && (pEnemy == nullptr || pEnemy->GetFront(p) == nullptr))
                continue;
            Slot(_apBack, p) = GetActiveReserve();
        }
    }
    // Closing ranks towards the centre.
    for (int k = 1; k <= 28; ++k)
    {
        if (Slot(_apFront, k) != nullptr)
            continue;
        const int iFrom = k < 15 ? k - 1 : k + 1;
        if (Slot(_apFront, iFrom) != nullptr)
        {
            Slot(_apFront, k) = Slot(_apFront, iFrom);
            Slot(_apFront, iFrom) = nullptr;
        }
    }
}

CSubUnit* CLandCombatSide::FindTarget(const CLandCombatSide& enemy, int iPosition, int iReach) const
{
    CSubUnit* pFacing = enemy.GetFront(iPosition);
    if (pFacing != nullptr && pFacing->HasStrength())
        return pFacing;
    // The scan runs from the low end and takes the first regiment with strength, not the nearest:
    // from position 2 with reach 3, an enemy at 0 is chosen before one at 3. Positions outside the
    // line need no check, as GetFront gives null there.
    for (int p = iPosition - iReach; p <= iPosition + iReach; ++p)
    {
        CSubUnit* pTarget = enemy.GetFront(p);
        if (pTarget != nullptr && pTarget->HasStrength())
            return pTarget;
    }
    return nullptr;
}

void CLandCombatSide::Attack(CCombatSide& enemy, int iPhase)
{
    // The lines are put in order before striking. The attacker therefore strikes the defender's
    // line as it stood before the defender's own Reorganise of the day.
    Reorganise(enemy);
    const auto* pEnemy = dynamic_cast<const CLandCombatSide*>(&enemy);
    if (pEnemy == nullptr)
        return;
    const int iDifference = GetModifierTotal() - enemy.GetModifierTotal();
    const bool bShock = iPhase == 1;
    for (int i = 0; i < LINE; ++i)
    {
        const int p = GetLinePosition(i);
        const CSubUnit* pStriker = _apFront[static_cast<std::size_t>(p)];
        if (pStriker == nullptr)
            continue;
        const CUnitType& own = *pStriker->GetUnitType();
        CSubUnit* pTarget = FindTarget(*pEnemy, p, own.GetManeuver());
        if (pTarget == nullptr)
            continue;
        const CUnitType& their = *pTarget->GetUnitType();
        const int iValue =
            bShock ? own.GetOffensiveShock() - their.GetDefensiveShock() : own.GetOffensiveFire() - their.GetDefensiveFire();
        const CFixedPoint fTechnology = pStriker->GetTechnologyValue(bShock);
        // Only the striker's dice count, added once because the modifier totals leave them out.
        // Shock 3 against 1, a difference of 1 and dice 4 make a roll of 7. The strength loss is
        // scaled by 0.07 and by the striker's strength.
        const CFixedPoint fRate = GetCasualtyRate(iValue + iDifference + _iDice) * fTechnology * CFixedPoint::FromRaw(70);
        const CFixedPoint fStrengthLoss = fRate * pStriker->GetStrength();
        // The morale loss uses neither the day's difference nor the striker's strength, so a
        // weakened regiment still shakes its target fully.
        const CFixedPoint fMoraleLoss =
            GetCasualtyRate(own.GetOffensiveMorale() - their.GetDefensiveMorale() + _iDice) * fTechnology;
        pTarget->AddPendingLosses(fStrengthLoss, fMoraleLoss);
    }
}

bool CLandCombatSide::IsBeaten() const
{
    const std::shared_ptr<CCombat> pCombat = _combat.lock();
    // Outside a land battle the lines do not decide, and the general test applies.
    if (pCombat == nullptr || pCombat->GetKind() != CCombat::_KIND_LAND_)
        return CCombatSide::IsBeaten();
    if (_units.GetTotalStrength() < CFixedPoint::FromRaw(10))
        return true;
    int iOccupied = 0;
    CFixedPoint fMorale(0);
    for (int p = 0; p < LINE; ++p)
    {
        if (const CSubUnit* pRegiment = _apFront[static_cast<std::size_t>(p)])
        {
            ++iOccupied;
            fMorale += pRegiment->GetMorale();
        }
    }
    // Only the front counts: morales of 0.4 and 0.05 average 0.225 and the side is beaten, however
    // fresh its back and reserves are. An empty front also loses, so Deploy must come before the
    // first day; testing it first avoids a division by zero.
    return iOccupied == 0 || fMorale / CFixedPoint(iOccupied) < CFixedPoint::FromRaw(250);
}

// ---- the naval side's day

void CNavalCombatSide::InitPositioning()
{
    CFixedPoint fPositioning = CFixedPoint::FromRaw(100);
    if (const CLeader* pLeader = GetLeader())
        fPositioning += CFixedPoint::FromRaw(100) * CFixedPoint(pLeader->GetManeuver());
    fPositioning += CFixedPoint::FromRaw(20) * _units.GetAverageSailSpeed();
    const CFixedPoint fDraw(GetRandomFloat(31));
    // A third of the sum is certain and the draw adds a share of the whole. With maneuver 2 and
    // average speed 10 the sum is 0.1 + 0.2 + 0.2 = 0.5, and a draw of 0.5 gives about 0.42.
    _fPositioning = fPositioning / CFixedPoint(3) + fPositioning * fDraw;
}

CFixedPoint CNavalCombatSide::ApplyDayLosses()
{
    // Ships are counted while their losses are still pending; once ApplyPendingLosses has run,
    // this test would come too late.
    for (CUnit* pUnit : _units)
    {
        for (const CSubUnit* pShip : pUnit->GetSubUnits())
        {
            if (pShip->WouldBeDestroyed())
                _fLosses += CFixedPoint(1);
        }
    }
    _units.ApplyPendingLosses();
    return CFixedPoint(0);
}

void CNavalCombatSide::Attack(CCombatSide& enemy, int iPhase)
{
    const int iDifference = GetModifierTotal() - enemy.GetModifierTotal();
    const CLeader* pLeader = GetLeader();
    CFixedPoint fCap = CFixedPoint::FromRaw(400);
    if (pLeader != nullptr)
        fCap += CFixedPoint::FromRaw(100) * CFixedPoint(pLeader->GetManeuver());
    // Positioning gains 0.02 a day up to 0.4 plus 0.1 for each point of the leader's maneuver. The
    // cap is tested before the gain, so 0.39 may end at 0.41.
    if (_fPositioning < fCap)
        _fPositioning += CFixedPoint::FromRaw(20);
    SShipRoom enemyRoom(s_apEnemyRoom);
    const std::vector<CSubUnit*>& apEnemies = enemyRoom._apShips;
    ShipsOf(enemy.GetUnits(), 1024, enemyRoom._apShips);
    const int iEnemies = static_cast<int>(apEnemies.size());
    // No enemy ship, nothing to aim at (and nothing to divide by).
    if (iEnemies == 0)
        return;
    const CFixedPoint fHit = CFixedPoint(100) * _fPositioning;
    const int iHit = fHit.ToInt();
    const std::shared_ptr<CCombat> pCombat = _combat.lock();
    const CTerrain* pTerrain = pCombat != nullptr ? pCombat->GetTerrain() : nullptr;
    const bool bInlandSea = pTerrain != nullptr && pTerrain->GetTag() == "inland_sea";
    const int iOwnShips = _units.GetNumSubUnits();
    const bool bShock = iPhase == 1;
    SShipRoom ownRoom(s_apOwnRoom);
    const std::vector<CSubUnit*>& apOwn = ownRoom._apShips;
    ShipsOf(_units, static_cast<std::size_t>(-1), ownRoom._apShips);
    for (CSubUnit* pShip : apOwn)
    {
        CSubUnit* pTarget = pShip->GetTarget();
        bool bFires = false;
        if (pTarget != nullptr)
        {
            // Below 0.2 a ship may lose its old target: at 0.1, rolls 11 to 19 out of 0 to 19 drop
            // it. The draw is made only in that case, so the order of the two conditions affects
            // every later draw.
            if (fHit < CFixedPoint(20) && GetRandom(6) % 20 > iHit)
                pTarget = nullptr;
            if (pTarget != nullptr)
            {
                // A target with the same owner was hit by mistake earlier, and half the time the
                // mistake goes on. Any other target is kept only while its unit is still on the
                // enemy side.
                if (pTarget->GetOwner().GetIndex() == pShip->GetOwner().GetIndex())
                {
                    if (GetRandom(6) % 100 < 50)
                        pTarget = nullptr;
                    else
                        bFires = true;
                }
                else if (pTarget->GetUnit() != nullptr && enemy.GetUnits().Find(pTarget->GetUnit()) != nullptr)
                    bFires = true;
                else
                    pTarget = nullptr;
            }
        }
        if (pTarget == nullptr)
        {
            // The position is the percentage for a proper aim: at 0.3, rolls 0 to 30 look for an
            // enemy and 31 to 99 miss the chance.
            if (GetRandom(6) % 100 > iHit)
            {
                // Poor position: now and then a ship of the own side is hit.
                const int iThreshold = 10 - ManeuverOf(pLeader);
                // Each point of maneuver lowers the risk by one in a hundred: maneuver 3 leaves 7,
                // and 10 or more leaves none.
                if (GetRandom(6) % 100 < iThreshold)
                {
                    const int k = GetRandom(6) % iOwnShips;
                    int iIndex = 0;
                    for (CSubUnit* pOther : apOwn)
                    {
                        if (pOther == pShip)
                            continue;
                        if (iIndex++ == k)
                        {
                            pTarget = pOther;
                            break;
                        }
                    }
                    bFires = pTarget != nullptr;
                }
            }
            else
            {
                // A better position gives more tries, 8 at 0.4. Each draws an enemy and keeps the
                // one with the highest cannons per hull, so small hulls are preferred: 20 cannons
                // score 2 against hull 10 and 0.5 against hull 40. With no tries or no cannons
                // there is no target.
                const int iTries = (_fPositioning * CFixedPoint(20)).ToInt();
                CFixedPoint fBest(0);
                for (int iTry = 0; iTry < iTries; ++iTry)
                {
                    CSubUnit* pCandidate = apEnemies[static_cast<std::size_t>(GetRandom(6) % iEnemies)];
                    const CFixedPoint fValue = CFixedPoint(pShip->GetUnitType()->GetBaseCannons()) / CFixedPoint(HullOf(*pCandidate));
                    if (fValue > fBest)
                    {
                        fBest = fValue;
                        pTarget = pCandidate;
                    }
                }
                bFires = pTarget != nullptr;
            }
        }
        if (!bFires)
        {
            // Clearing the target makes the ship look for a new one the next day; a ship that
            // fires keeps its target instead.
            pShip->SetTarget(nullptr);
            continue;
        }
        pShip->SetTarget(pTarget);
        int iBonus = 0;
        // A galley gains 1 on the roll in an inland sea and loses 2 elsewhere, also when the
        // battle has no terrain.
        if (pShip->GetUnitType()->GetCategory() == CUnitType::_TYPE_GALLEY_)
            iBonus = bInlandSea ? 1 : -2;
        const CFixedPoint fRate = GetCasualtyRate(_iDice + iBonus + iDifference) *
                                  CFixedPoint(pShip->GetUnitType()->GetBaseCannons()) / CFixedPoint(HullOf(*pTarget)) *
                                  pShip->GetTechnologyValue(bShock) * CFixedPoint(4);
        // A casualty rate of 0.1 with 20 cannons, hull 40 and technology 1 gives 0.1 * 20 / 40 * 4
        // = 0.2. At strength 0.5 the target loses 0.01 strength but the full 0.2 morale.
        pTarget->AddPendingLosses(fRate * CFixedPoint::FromRaw(100) * pShip->GetStrength(), fRate);
    }
}
