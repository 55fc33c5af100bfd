// The country's economy: its modifier totals, research pricing, taxes, loans, bankruptcy and
// war taxes, and envoys.
#include "country/country.h"

#include "country/loan.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "database/provincemodifiers.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <algorithm>

CFixedPoint CCountry::GetModifierTotal(int iKind) const
{
    return _modifiers.GetModifier(iKind);
}

int CCountry::GetCurrentYear() const
{
    // Research is priced against the game's own date; a country outside a game (a tool's,
    // a test's) stands in the start year of the world.
    const CGameState* pState = PeekGameState();
    return pState != nullptr ? pState->GetDate().GetYear() : 1453;
}

CFixedPoint CCountry::GetSummedTax() const
{
    const int iTaxIncome = FindModifierKindIndex(_KEYWORD_TAX_INCOME_);
    CFixedPoint fSum(0);
    for (int iId : _aiOwnedProvinces)
    {
        if (const CProvince* pProvince = FindProvince(iId))
            fSum += pProvince->GetBaseTax() + pProvince->GetModifiers().GetModifier(iTaxIncome);
    }
    return fSum;
}

CFixedPoint CCountry::GetYearlyTaxIncome() const
{
    CFixedPoint fSum(0);
    for (int iId : _aiControlledProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() == _tag.GetIndex())
            fSum += pProvince->CalcTaxIncome();
    }
    return fSum;
}

bool CCountry::IsBankrupt() const
{
    // Outside a game there is no today to be bankrupt on.
    if (PeekGameState() == nullptr)
        return false;
    CDate until = _lastBankruptcy;
    until.AddYears(GetDefines()->GetEconomy(8).ToInt());
    return !(until < GetGameDate());
}

bool CCountry::IsWarTaxActive() const
{
    if (PeekGameState() == nullptr)
        return false;
    CDate until = _warTaxDate;
    until.AddMonths(GetDefines()->GetEconomy(9).ToInt());
    return !(until < GetGameDate());
}

int CCountry::CountBankLoans() const
{
    return static_cast<int>(std::count_if(_apLoans.begin(), _apLoans.end(), [](const CLoan* pLoan) { return pLoan->IsBankLoan(); }));
}

void CCountry::SetEnvoys(int iKind, int iCount)
{
    _aiEnvoys[iKind] = std::clamp(iCount, 0, 5);
}
