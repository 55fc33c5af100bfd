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

void CAIPlayer::AssignLeaders()
{
    const CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr)
        return;
    std::vector<CUnit*> apFreeUnits;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        if (!pUnit->IsInBattle())
            apFreeUnits.push_back(pUnit);
    }
    if (apFreeUnits.empty())
        return;
    std::vector<CLeader*> apFreeLeaders;
    std::vector<SLeaderChoice> aChoices;
    for (CLeader* pLeader : pCountry->GetLeaders())
    {
        if (pLeader == nullptr || (pLeader->GetUnit() != nullptr && pLeader->GetUnit()->IsInBattle())
            || pLeader->GetType() == CLeader::_TYPE_DAVADIREZOZE_ || pLeader->GetType() == CLeader::_TYPE_EXPLORER_)
            continue;
        const float fSkill = static_cast<float>(pLeader->GetShock() + pLeader->GetFire());
        for (CUnit* pUnit : apFreeUnits)
        {
            if (pUnit->IsArmy() != pLeader->IsLandLeader())
                continue;
            const float fScore = fSkill * static_cast<float>(pUnit->GetStrength().ToDouble());
            if (fScore > 0.0f)
                aChoices.push_back(SLeaderChoice{pLeader, pUnit, fScore});
        }
        apFreeLeaders.push_back(pLeader);
    }
    if (aChoices.empty())
        return;
    for (const SLeaderChoice& choice : RankLeaderChoices(std::move(aChoices)))
    {
        if (apFreeLeaders.empty() || apFreeUnits.empty())
            break;
        auto itLeader = std::find(apFreeLeaders.begin(), apFreeLeaders.end(), choice._pLeader);
        auto itUnit = std::find(apFreeUnits.begin(), apFreeUnits.end(), choice._pUnit);
        if (itLeader == apFreeLeaders.end() || itUnit == apFreeUnits.end())
            continue;
        if (choice._pLeader->GetUnit() != choice._pUnit)
            PostAICommand(new CAssignLeaderCommand(choice._pUnit, choice._pLeader));
        apFreeLeaders.erase(itLeader);
        apFreeUnits.erase(itUnit);
    }
}
