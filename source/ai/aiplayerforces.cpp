// A computer player's housekeeping of its forces, outside the King's tree: outdated ships and
// mercenaries go in peace, a regiment goes when upkeep eats the income, occupied enemy colonies
// are seized or burnt, and free leaders go to the strongest free forces.
#include "ai/aiplayer.h"

#include "ai/aiking.h"
#include "ai/aitally.h"
#include "command/assignleadercommand.h"
#include "command/burncolonycommand.h"
#include "command/disbandregimentcommand.h"
#include "command/seizecolonycommand.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "gamestate/gamestate.h"
#include "military/navy.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

bool CAIPlayer::IsAtPeace() const
{
    const CCountry* pCountry = PeekCountry(_tag);
    return pCountry != nullptr && !pCountry->IsAtWar() && !_pKing->HasWarTargets();
}

bool CAIPlayer::IsUpkeepTooHigh(float fCosts, float fIncome)
{
    // Without income any cost is too much; the ratio of a cost of 0 is 0.
    if (!(fIncome > 0.0f))
        return fCosts > 0.0f;
    return fCosts / fIncome >= 0.9f;
}

void CAIPlayer::ScrapOutdatedShips()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !IsAtPeace())
        return;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        const CNavy* pNavy = pUnit->AsNavy();
        if (pUnit->IsInBattle() || pNavy == nullptr || pNavy->IsTransporting())
            continue;
        for (CSubUnit* pShip : pUnit->GetSubUnits())
        {
            const CUnitType* pType = pShip->GetUnitType();
            const CUnitType* pCurrent = pType != nullptr ? pCountry->GetUnitType(pType->GetCategory()) : nullptr;
            if (pCurrent != nullptr && pType->GetIndex() < pCurrent->GetIndex())
            {
                PostAICommand(new CDisbandRegimentCommand(pShip));
                return;
            }
        }
    }
}

void CAIPlayer::DisbandMercenaries()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !IsAtPeace())
        return;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        if (pUnit->IsInBattle() || !pUnit->IsArmy())
            continue;
        for (CSubUnit* pRegiment : pUnit->GetSubUnits())
        {
            if (pRegiment->IsMercenary())
                PostAICommand(new CDisbandRegimentCommand(pRegiment));
        }
    }
}

void CAIPlayer::DisbandForUpkeep()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !IsAtPeace())
        return;
    const CFixedPoint fCosts = pCountry->GetLandMaintenanceCost(CFixedPoint(1)) + pCountry->GetNavalMaintenanceCost(CFixedPoint(1))
                               + pCountry->GetLedger().GetYearExpense(15);
    if (!IsUpkeepTooHigh(static_cast<float>(fCosts.ToDouble()), static_cast<float>(pCountry->GetEstimatedMonthlyIncome().ToDouble())))
        return;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        if (!pUnit->IsInBattle() && pUnit->IsArmy() && pUnit->GetNumSubUnits() > 0)
        {
            PostAICommand(new CDisbandRegimentCommand(*pUnit->GetSubUnits().begin()));
            return;
        }
    }
}

void CAIPlayer::HandleOccupiedColonies()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    // Only a province the country controls and another owns can be seized or burnt: without
    // one the units are not looked at.
    if (!_pKing->ControlsOthersLand(_tag))
        return;
    const bool bComputerLed = GetGameState().IsComputerControlled(_tag);
    std::vector<CProvince*> apSeize;
    std::vector<CProvince*> apBurn;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        CProvince* pProvince = pUnit->GetLocation();
        if (pUnit->IsInBattle() || pProvince == nullptr || !pProvince->IsColony() || !pCountry->IsAtWarWith(pProvince->GetOwnerTag())
            || pProvince->GetControllerTag() != _tag || std::find(apSeize.begin(), apSeize.end(), pProvince) != apSeize.end()
            || std::find(apBurn.begin(), apBurn.end(), pProvince) != apBurn.end())
            continue;
        const bool bSeize = pProvince->HasNeighbourOwnedBy(_tag)
                            || (pProvince->GetCulture() != nullptr && pProvince->GetCulture() == pCountry->GetPrimaryCulture())
                            || bComputerLed;
        (bSeize ? apSeize : apBurn).push_back(pProvince);
    }
    // The first of the country's units standing there carries the order.
    auto firstOwn = [this](const CProvince& province) -> CUnit*
    {
        for (CUnit* pUnit : province.GetUnits())
        {
            if (pUnit->GetOwnerTag() == _tag)
                return pUnit;
        }
        return nullptr;
    };
    for (const CProvince* pProvince : apBurn)
    {
        if (CUnit* pUnit = firstOwn(*pProvince))
            PostAICommand(new CBurnColonyCommand(pUnit));
    }
    for (const CProvince* pProvince : apSeize)
    {
        if (CUnit* pUnit = firstOwn(*pProvince))
            PostAICommand(new CSeizeColonyCommand(pUnit));
    }
}

std::vector<CAIPlayer::SLeaderChoice> CAIPlayer::RankLeaderChoices(std::vector<SLeaderChoice> aChoices)
{
    std::stable_sort(aChoices.begin(), aChoices.end(),
                     [](const SLeaderChoice& first, const SLeaderChoice& second) { return first._fScore > second._fScore; });
    return aChoices;
}

std::vector<CAIPlayer::SLeaderPick> CAIPlayer::MatchLeaders(const std::vector<SLeaderEntry>& aLeaders, const std::vector<SUnitEntry>& aUnits)
{
    const int iLeaders = static_cast<int>(aLeaders.size());
    const int iUnits = static_cast<int>(aUnits.size());
    std::vector<SLeaderPick> aPicks;
    std::vector<char> abTaken(static_cast<std::size_t>(iUnits), 0);
    const bool bSigned = std::any_of(aLeaders.begin(), aLeaders.end(), [](const SLeaderEntry& leader) { return !(leader._fSkill >= 0.0f); })
                         || std::any_of(aUnits.begin(), aUnits.end(), [](const SUnitEntry& unit) { return !(unit._fStrength >= 0.0f); });
    if (bSigned)
    {
        // The ranking itself; skills and strengths are never below 0 in a game.
        struct SPair
        {
            float _fScore;
            int _iLeader;
            int _iUnit;
        };
        std::vector<SPair> aPairs;
        for (int l = 0; l < iLeaders; ++l)
        {
            for (int u = 0; u < iUnits; ++u)
            {
                const float fScore = aLeaders[static_cast<std::size_t>(l)]._fSkill * aUnits[static_cast<std::size_t>(u)]._fStrength;
                if (aUnits[static_cast<std::size_t>(u)]._bArmy == aLeaders[static_cast<std::size_t>(l)]._bLand && fScore > 0.0f)
                    aPairs.push_back(SPair{fScore, l, u});
            }
        }
        std::stable_sort(aPairs.begin(), aPairs.end(), [](const SPair& first, const SPair& second) { return first._fScore > second._fScore; });
        std::vector<char> abDone(static_cast<std::size_t>(iLeaders), 0);
        for (const SPair& pair : aPairs)
        {
            if (abDone[static_cast<std::size_t>(pair._iLeader)] != 0 || abTaken[static_cast<std::size_t>(pair._iUnit)] != 0)
                continue;
            abDone[static_cast<std::size_t>(pair._iLeader)] = 1;
            abTaken[static_cast<std::size_t>(pair._iUnit)] = 1;
            aPicks.push_back(SLeaderPick{pair._iLeader, pair._iUnit});
        }
        return aPicks;
    }
    // With a skill of at least 0 a leader's scores fall along its kind's units sorted by
    // strength (rounding keeps the order), so its best free pair is the first free unit of its
    // kind in that order, or among the units right after it with the same score the first one
    // in unit order. The best pair of all is the best leader's, the first leader of equal
    // scores: the ranking's next pair whose leader and unit are free.
    std::vector<int> aiOrder(static_cast<std::size_t>(iUnits));
    for (int u = 0; u < iUnits; ++u)
        aiOrder[static_cast<std::size_t>(u)] = u;
    // Navies, then armies; the strongest first, equals in unit order (a total order).
    std::sort(aiOrder.begin(), aiOrder.end(),
              [&aUnits](int a, int b)
              {
                  const SUnitEntry& first = aUnits[static_cast<std::size_t>(a)];
                  const SUnitEntry& second = aUnits[static_cast<std::size_t>(b)];
                  if (first._bArmy != second._bArmy)
                      return second._bArmy;
                  if (first._fStrength != second._fStrength)
                      return first._fStrength > second._fStrength;
                  return a < b;
              });
    const std::size_t iNavies = static_cast<std::size_t>(
        std::count_if(aUnits.begin(), aUnits.end(), [](const SUnitEntry& unit) { return !unit._bArmy; }));
    struct SBest
    {
        std::size_t _iCursor = 0;   // the kind's units before it in the order are taken
        std::size_t _iEnd = 0;      // the end of the kind's units in the order
        int _iUnit = -1;            // -1: no pair left
        float _fScore = 0.0f;
    };
    std::vector<SBest> aBest(static_cast<std::size_t>(iLeaders));
    auto findBest = [&](int l)
    {
        SBest& best = aBest[static_cast<std::size_t>(l)];
        const float fSkill = aLeaders[static_cast<std::size_t>(l)]._fSkill;
        best._iUnit = -1;
        while (best._iCursor < best._iEnd && abTaken[static_cast<std::size_t>(aiOrder[best._iCursor])] != 0)
            ++best._iCursor;
        if (best._iCursor == best._iEnd)
            return;
        const float fTop = fSkill * aUnits[static_cast<std::size_t>(aiOrder[best._iCursor])]._fStrength;
        if (!(fTop > 0.0f))
            return;
        for (std::size_t j = best._iCursor; j < best._iEnd; ++j)
        {
            const int u = aiOrder[j];
            if (!(fSkill * aUnits[static_cast<std::size_t>(u)]._fStrength == fTop))
                break;
            if (abTaken[static_cast<std::size_t>(u)] == 0 && (best._iUnit < 0 || u < best._iUnit))
                best._iUnit = u;
        }
        best._fScore = fTop;
    };
    for (int l = 0; l < iLeaders; ++l)
    {
        SBest& best = aBest[static_cast<std::size_t>(l)];
        const bool bLand = aLeaders[static_cast<std::size_t>(l)]._bLand;
        best._iCursor = bLand ? iNavies : 0;
        best._iEnd = bLand ? static_cast<std::size_t>(iUnits) : iNavies;
        findBest(l);
    }
    for (;;)
    {
        int iPick = -1;
        for (int l = 0; l < iLeaders; ++l)
        {
            const SBest& best = aBest[static_cast<std::size_t>(l)];
            if (best._iUnit >= 0 && (iPick < 0 || best._fScore > aBest[static_cast<std::size_t>(iPick)]._fScore))
                iPick = l;
        }
        if (iPick < 0)
            break;
        const int iUnit = aBest[static_cast<std::size_t>(iPick)]._iUnit;
        aPicks.push_back(SLeaderPick{iPick, iUnit});
        abTaken[static_cast<std::size_t>(iUnit)] = 1;
        aBest[static_cast<std::size_t>(iPick)]._iUnit = -1;
        for (int l = 0; l < iLeaders; ++l)
        {
            if (aBest[static_cast<std::size_t>(l)]._iUnit == iUnit)
                findBest(l);
        }
    }
    return aPicks;
}

void CAIPlayer::AssignLeaders()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    // The last match is compared after the walks over the leaders and units: asked for now,
    // it comes while they run.
    __builtin_prefetch(_aMatchedLeaders.data());
    __builtin_prefetch(_aMatchedUnits.data());
    __builtin_prefetch(_aMatchPicks.data());
    // Without a leader to place there is no pair and no order: the units are not looked at.
    std::vector<CLeader*>& apFreeLeaders = _apFreeLeaders;
    std::vector<SLeaderEntry>& aLeaders = _aFreeLeaders;
    apFreeLeaders.clear();
    aLeaders.clear();
    for (CLeader* pLeader : pCountry->GetLeaders())
    {
        if (pLeader == nullptr || (pLeader->GetUnit() != nullptr && pLeader->GetUnit()->IsInBattle())
            || pLeader->GetType() == CLeader::_TYPE_DAVADIREZOZE_ || pLeader->GetType() == CLeader::_TYPE_EXPLORER_)
            continue;
        apFreeLeaders.push_back(pLeader);
        aLeaders.push_back(SLeaderEntry{static_cast<float>(pLeader->GetShock() + pLeader->GetFire()), pLeader->IsLandLeader()});
    }
    if (apFreeLeaders.empty())
        return;
    std::vector<CUnit*>& apFreeUnits = _apFreeUnits;
    std::vector<SUnitEntry>& aUnits = _aFreeUnits;
    apFreeUnits.clear();
    aUnits.clear();
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        if (pUnit->IsInBattle())
            continue;
        apFreeUnits.push_back(pUnit);
        aUnits.push_back(SUnitEntry{static_cast<float>(pUnit->GetStrength().ToDouble()), pUnit->IsArmy()});
    }
    auto sameBits = [](float fFirst, float fSecond) { return std::bit_cast<std::uint32_t>(fFirst) == std::bit_cast<std::uint32_t>(fSecond); };
    const bool bSame = std::equal(aLeaders.begin(), aLeaders.end(), _aMatchedLeaders.begin(), _aMatchedLeaders.end(),
                                  [&sameBits](const SLeaderEntry& first, const SLeaderEntry& second)
                                  { return sameBits(first._fSkill, second._fSkill) && first._bLand == second._bLand; })
                       && std::equal(aUnits.begin(), aUnits.end(), _aMatchedUnits.begin(), _aMatchedUnits.end(),
                                     [&sameBits](const SUnitEntry& first, const SUnitEntry& second)
                                     { return sameBits(first._fStrength, second._fStrength) && first._bArmy == second._bArmy; });
    if (!bSame)
    {
        _aMatchPicks = MatchLeaders(aLeaders, aUnits);
        _aMatchedLeaders.swap(aLeaders);
        _aMatchedUnits.swap(aUnits);
    }
    // Every pick is made before the first order: the orders change none of the scores.
    for (const SLeaderPick& pick : _aMatchPicks)
    {
        CLeader* pLeader = apFreeLeaders[static_cast<std::size_t>(pick._iLeader)];
        CUnit* pUnit = apFreeUnits[static_cast<std::size_t>(pick._iUnit)];
        if (pLeader->GetUnit() != pUnit)
            PostAICommand(new CAssignLeaderCommand(pUnit, pLeader));
    }
}
