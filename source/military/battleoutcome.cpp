// The end of a land or naval battle: the war's record, tradition and prestige, captured
// ships and the reports to the local player.
#include "military/combat.h"

#include "country/country.h"
#include "country/leader.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "history/battleresult.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
    // The order of this array is the category numbering shared with GetEngaged: index 0 gives
    // infantry, 3 big ships, 6 transports. The index is not checked, so it must stay within 0 to
    // 6. The pointer leads into the given half, and BattleResult writes through it.
    std::int32_t* CountOf(CBattleSideResult& half, int iCategory)
    {
        std::int32_t* apCounts[] = {&half._iInfantry, &half._iCavalry, &half._iArtillery, &half._iBigShip,
                                    &half._iLightShip, &half._iGalley, &half._iTransport};
        return apCounts[iCategory];
    }


    // The first country stands for its whole side in the relation, the war, the force limits and
    // the reports. An empty side gives a default tag, so the list's begin is not read when there
    // is nothing in it.
    CCountryTag FirstOf(const CCombatSide& side)
    {
        return side.GetCountries().IsEmpty() ? CCountryTag() : *side.GetCountries().begin();
    }

    // A side without a leader counts as maneuver 0, which lets NavalCapture subtract the two
    // values without testing either leader.
    int ManeuverOf(const CLeader* pLeader) { return pLeader != nullptr ? pLeader->GetManeuver() : 0; }
}

void CCombat::BattleResult(bool bAttackerBeaten)
{
    // The result is applied once. CCombat::RemoveUnit also calls this when a side's last unit
    // leaves, and a second pass would give tradition, prestige and captured ships again.
    if (_bResolved)
        return;
    _bResolved = true;
    const bool bAttackerWon = !bAttackerBeaten;
    const int iKind = GetKind();
    CCombatSide& attacker = *_pAttacker;
    CCombatSide& defender = *_pDefender;
    std::int32_t iLossA = 0;
    std::int32_t iLossD = 0;
    std::int32_t iNumA = 0;
    std::int32_t iNumD = 0;
    const CCountry* pFirstAttacker = PeekCountry(FirstOf(attacker));
    const CCountry* pFirstDefender = PeekCountry(FirstOf(defender));
    const CRelation* pRelation = pFirstAttacker != nullptr && !defender.GetCountries().IsEmpty()
                                     ? pFirstAttacker->GetRelation(FirstOf(defender).GetIndex())
                                     : nullptr;
    // A siege, or first countries without a common war, leaves pWar null. The whole block below is
    // then skipped: no record, no tradition, no prestige and no land report.
    CWar* pWar = !IsSiege() && pRelation != nullptr ? pRelation->GetWar() : nullptr;
    if (pWar != nullptr && pFirstDefender != nullptr)
    {
        auto pRecord = std::make_unique<CBattleResult>();
        pRecord->SetName(_pLocation != nullptr ? _pLocation->GetName() : CString());
        pRecord->SetLocation(_pLocation != nullptr ? _pLocation->GetId() : -1);
        pRecord->SetAttackerWon(bAttackerWon);
        for (int i = 0; i < CCombatSide::CATEGORIES; ++i)
        {
            *CountOf(pRecord->GetAttacker(), i) = attacker.GetEngaged(i).ToInt();
            // The engaged amounts are cut to whole numbers before they are summed, so the totals
            // in the report agree with the figures in the record.
            iNumA += *CountOf(pRecord->GetAttacker(), i);
            *CountOf(pRecord->GetDefender(), i) = defender.GetEngaged(i).ToInt();
            iNumD += *CountOf(pRecord->GetDefender(), i);
        }
        pRecord->GetAttacker()._iLosses = attacker.GetLosses().ToInt();
        pRecord->GetDefender()._iLosses = defender.GetLosses().ToInt();
        // An overrun side's units are about to be deleted: they count as lost.
        for (auto [pSide, pHalf] : {std::pair{&attacker, &pRecord->GetAttacker()}, std::pair{&defender, &pRecord->GetDefender()}})
        {
            if (!pSide->IsWithdrawn())
                continue;
            // Ships are counted singly, while land strength is turned into men: units with a total
            // strength of 2.5 add 2500 to the losses.
            if (iKind == _KIND_NAVAL_)
                pHalf->_iLosses += pSide->GetUnits().GetNumNavySubUnits();
            else
                pHalf->_iLosses += (pSide->GetUnits().GetTotalStrength() * CFixedPoint(1000)).ToInt();
        }
        // The losses are copied out before SwapSides and before the record is moved into the war.
        // From here on A means this combat's attacker and D its defender, whichever way round the
        // record stands.
        iLossA = pRecord->GetAttacker()._iLosses;
        iLossD = pRecord->GetDefender()._iLosses;
        // The record follows the sides of the war, not of the combat. When the defender in the war
        // attacks in this battle, the two halves are exchanged.
        if (!pWar->IsAttacker(FirstOf(attacker)))
            pRecord->SwapSides();
        CFixedPoint fLimitA;
        CFixedPoint fLimitD;
        if (iKind == _KIND_NAVAL_)
        {
            fLimitA = pFirstAttacker->GetNavalForceLimit();
            fLimitD = pFirstDefender->GetNavalForceLimit();
        }
        else
        {
            // Land losses are in men, so the limit is multiplied by 1000 to match; naval losses
            // are in ships and need no scaling.
            fLimitA = pFirstAttacker->GetLandForceLimit() * CFixedPoint(1000);
            fLimitD = pFirstDefender->GetLandForceLimit() * CFixedPoint(1000);
        }
        // A limit of 0 divides to a negative value, which the floor takes up.
        const CFixedPoint fFloor = CFixedPoint::FromRaw(10);
        // The ratios cross over: a side is rewarded for the enemy's losses measured against its
        // own limit. With 5000 defenders lost and an attacker's land limit of 20, the attacker's
        // ratio is 5000 / 20000 = 0.25.
        const CFixedPoint fRatioA = std::max(CFixedPoint(iLossD) / fLimitA, fFloor);
        const CFixedPoint fRatioD = std::max(CFixedPoint(iLossA) / fLimitD, fFloor);
        const CDefines* pDefines = GetDefines();
        const CFixedPoint fK = pDefines != nullptr ? pDefines->GetMilitary(30) : CFixedPoint::FromRaw(300);
        // Mercenaries earn no tradition for their side: with a mercenary share of 0.4 the gain
        // keeps 0.6 of its value.
        const CFixedPoint fGainA = fK * fRatioA * (CFixedPoint(1) - attacker.GetUnits().GetMercenaryShare());
        const CFixedPoint fGainD = fK * fRatioD * (CFixedPoint(1) - defender.GetUnits().GetMercenaryShare());
        attacker.AddTradition(fGainA, iKind);
        defender.AddTradition(fGainD, iKind);
        // The two loss fractions are summed, so the result is the same whether or not the record
        // was swapped.
        const CFixedPoint fSignificance =
            CFixedPoint(4) * (pRecord->GetDefender().GetLossFraction() + pRecord->GetAttacker().GetLossFraction());
        // A battle at or below the threshold leaves no record in the war, yet tradition and
        // prestige still change. After the move pRecord is empty and must not be used.
        if (fSignificance > CFixedPoint::FromRaw(100))
            pWar->AddBattle(std::move(pRecord), true);
        // Both sides stake the same amount, the mean of the two gains, signed from the attacker's
        // view. Gains of 0.6 and 0.2 make 0.4; a beaten attacker gets -0.4 and the defender 0.4,
        // before AddPrestige applies the modifiers of the countries.
        CFixedPoint fPrestige = (fGainA + fGainD) / CFixedPoint(2);
        if (bAttackerBeaten)
            fPrestige = -fPrestige;
        attacker.AddPrestige(fPrestige, iKind);
        defender.AddPrestige(-fPrestige, iKind);
        if (iKind == _KIND_LAND_)
            SendLandReport(bAttackerWon, iLossA, iLossD, iNumA, iNumD);
    }
    if (iKind == _KIND_NAVAL_)
    {
        CString sCaptured;
        // The capture comes after the losses are counted, so an overrun loser's ships are still
        // all on its side when they are added up above.
        NavalCapture(bAttackerBeaten ? defender : attacker, bAttackerBeaten ? attacker : defender, sCaptured);
        SendNavalReport(bAttackerWon, iLossA, iLossD, sCaptured);
    }
}

// Moves ships of the loser to the winner's first unit, by a roll for each ship and within a
// budget, and returns their names as text in sCaptured. With no winning unit to take them,
// sCaptured stays as it was.
void CCombat::NavalCapture(CCombatSide& winner, CCombatSide& loser, CString& sCaptured)
{
    if (winner.GetUnits().IsEmpty())
        return;
    const CLeader* pWinnerLeader = winner.GetLeader();
    // The lead in maneuver is the chance, at least 1. Maneuver 5 against 2 gives a chance of 3,
    // and with it a budget of 3 * 5 = 15.
    const int iChance = std::max(ManeuverOf(pWinnerLeader) - ManeuverOf(loser.GetLeader()), 1);
    int iBudget = pWinnerLeader != nullptr ? iChance * pWinnerLeader->GetManeuver() : iChance;
    CUnit* pTaker = *winner.GetUnits().begin();
    std::vector<CString> asNames;
    // The units and their ships are copied into vectors first, as RemoveSubUnit changes the list
    // that would otherwise be walked.
    const std::vector<CUnit*> apLosers(loser.GetUnits().begin(), loser.GetUnits().end());
    for (CUnit* pUnit : apLosers)
    {
        const std::vector<CSubUnit*> apShips(pUnit->GetSubUnits().begin(), pUnit->GetSubUnits().end());
        for (CSubUnit* pShip : apShips)
        {
            // This break leaves the inner loop alone; for the remaining units the same test stops
            // at their first ship.
            if (iBudget < 0)
                break;
            // A chance of 3 takes the ship on remainders 0, 1 and 2. From a chance of 10 upwards
            // the roll no longer spares a ship.
            if (GetRandom(6) % 10 >= iChance)
                continue;
            // The same ship object changes hands. A unit that loses its last ship here is not
            // deleted here; CCombatSide::Retreat deletes units that have no subunits left.
            pUnit->RemoveSubUnit(pShip);
            pTaker->AddSubUnit(pShip);
            asNames.push_back(pShip->GetName());
            --iBudget;
        }
    }
    sCaptured = asNames.empty() ? GetMessageText("NO_SHIPS") : FormatNamedList(asNames);
}

// Turns the attacker and defender figures into ours and theirs for the local player, and sends
// nothing when the player has no country or takes no part.
void CCombat::SendLandReport(bool bAttackerWon, std::int32_t iLossA, std::int32_t iLossD, std::int32_t iNumA,
                             std::int32_t iNumD) const
{
    const CCountryTag player = GetPlayer();
    if (!player.NamesCountry())
        return;
    const bool bAttackerSide = _pAttacker->HasCountry(player);
    if (!bAttackerSide && !_pDefender->HasCountry(player))
        return;
    // The player won if both flags agree. A defending player (false) facing a beaten attacker
    // (false) has won.
    const bool bWon = bAttackerSide == bAttackerWon;
    CList<CMessageValue> values = ReportValues();
    values.AddTail(CMessageValue::Plain("NAME", GetName()));
    values.AddTail(CMessageValue::Plain("USLOSS", CString(bAttackerSide ? iLossA : iLossD)));
    values.AddTail(CMessageValue::Plain("THEIRLOST", CString(bAttackerSide ? iLossD : iLossA)));
    values.AddTail(CMessageValue::Plain("USNUM", CString(bAttackerSide ? iNumA : iNumD)));
    values.AddTail(CMessageValue::Plain("THEIRNUM", CString(bAttackerSide ? iNumD : iNumA)));
    values.AddTail(CMessageValue::Plain("OTHER", FormatCountryList((bAttackerSide ? *_pDefender : *_pAttacker).GetCountries())));
    values.AddTail(CMessageValue::Plain("RESULT", GetMessageText(bWon ? "RESULT_WON" : "RESULT_LOSS")));
    values.AddTail(CMessageValue::Plain("OTHERRESULT", GetMessageText(bWon ? "RESULT_LOSS" : "RESULT_WON")));
    // The attacker is the actor and the defender the target in both calls; the player's own tag
    // replaces the first country of the player's side.
    if (bAttackerSide)
        Report("LANDBATTLEOVER", values, player, _pLocation, FirstOf(*_pDefender));
    else
        Report("LANDBATTLEOVER", values, FirstOf(*_pAttacker), _pLocation, player);
}

void CCombat::SendNavalReport(bool bAttackerWon, std::int32_t iLossA, std::int32_t iLossD, const CString& sCaptured) const
{
    const CCountryTag player = GetPlayer();
    // Both sides must still name a country, as the first tag of the other side goes into the
    // message.
    if (!player.NamesCountry() || _pAttacker->GetCountries().IsEmpty() || _pDefender->GetCountries().IsEmpty())
        return;
    const bool bAttackerSide = _pAttacker->HasCountry(player);
    if (!bAttackerSide && !_pDefender->HasCountry(player))
        return;
    const bool bWon = bAttackerSide == bAttackerWon;
    CList<CMessageValue> values = ReportValues();
    values.AddTail(CMessageValue::Plain("NAME", GetName()));
    values.AddTail(CMessageValue::Plain("RESULT", GetMessageText(bWon ? "RESULT_WON" : "RESULT_LOSS")));
    values.AddTail(CMessageValue::Plain("OTHER", FormatCountryList((bAttackerSide ? *_pDefender : *_pAttacker).GetCountries())));
    // Here the other side's result has its own texts, for fleeing or for triumph, in place of the
    // won and lost texts of the land report.
    values.AddTail(CMessageValue::Plain("OTHERRESULT", GetMessageText(bWon ? "COMBAT_FLEE" : "COMBAT_TRIUMPH")));
    values.AddTail(CMessageValue::Plain("SHIPS", CString(bAttackerSide ? iLossA : iLossD)));
    values.AddTail(CMessageValue::Plain("THEIRSHIP", CString(bAttackerSide ? iLossD : iLossA)));
    values.AddTail(CMessageValue::Plain("WINNER", GetMessageText(bWon ? "COMBAT_WINNERTYPE_OUR" : "COMBAT_WINNERTYPE_THEIR")));
    values.AddTail(CMessageValue::Plain("CAPTURE", sCaptured));
    if (bAttackerSide)
        Report("NAVALBATTLEOVER", values, player, _pLocation, FirstOf(*_pDefender));
    else
        Report("NAVALBATTLEOVER", values, FirstOf(*_pAttacker), _pLocation, player);
}
