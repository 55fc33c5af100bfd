#include "country/distributionsetting.h"

#include "country/country.h"
#include "database/modifierkind.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/keywords.h"

CFixedPoint CStabilitySetting::Invest(CFixedPoint fAmount)
{
    const CFixedPoint fPart = fAmount * GetValue();
    if (IsAtMaximum())
        return fPart;
    GetCountry()->AddStabilityInvestment(fPart + GetCountry()->GetModifierTotal(FindModifierKindIndex(_KEYWORD_STABILITY_INVESTMENT_)));
    return CFixedPoint(0);
}

bool CStabilitySetting::IsAtMaximum() const
{
    return GetCountry()->GetStability() >= CFixedPoint(3);
}

CFixedPoint CStabilitySetting::GetProgress() const
{
    return GetCountry()->GetStabilityInvestment() / GetCountry()->GetStabilityCost();
}

CFixedPoint CTechnologySetting::Invest(CFixedPoint fAmount)
{
    const CFixedPoint fPart = fAmount * GetValue();
    if (IsAtMaximum())
        return fPart;
    CCountry* pCountry = GetCountry();
    pCountry->GetTechnology()->Invest(_pTable, fPart + pCountry->GetModifierTotal(_pTable->GetInvestmentModifierKind()));
    // The unit types a new level brings and its announcement to the player come with the
    // technology levels' unit lists and the message panels.
    return CFixedPoint(0);
}

bool CTechnologySetting::IsAtMaximum() const
{
    return GetCountry()->GetTechnology()->IsMaxLevel(_pTable);
}

CString CTechnologySetting::GetName() const
{
    return _pTable->GetTag();
}

CFixedPoint CTechnologySetting::GetProgress() const
{
    const CTechnologyState* pState = GetCountry()->GetTechnology();
    const CFixedPoint fCost = IsAtMaximum() ? CFixedPoint(0) : pState->GetCost(_pTable);
    return pState->GetInvestment(_pTable) / fCost;
}

int CTechnologySetting::GetLevel() const
{
    return GetCountry()->GetTechnology()->GetLevel(_pTable);
}
