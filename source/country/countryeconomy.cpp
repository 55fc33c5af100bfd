// The country's economy: its modifiers, research pricing, taxes, ports and envoys.
#include "country/country.h"

#include "gamestate/gamestate.h"
#include "province/province.h"

#include <algorithm>

CFixedPoint CCountry::GetModifierTotal(int iKind) const
{
    return _modifiers.GetModifier(iKind);
}

void CCountry::AddPrestige(CFixedPoint fDelta)
{
    _fPrestige = std::min(std::max(_fPrestige + fDelta, CFixedPoint(-1)), CFixedPoint(1));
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
    // The province's tax_income modifier joins the sum once provinces keep modifiers.
    CFixedPoint fSum(0);
    for (int iId : _aiOwnedProvinces)
    {
        if (const CProvince* pProvince = FindProvince(iId))
            fSum += pProvince->GetBaseTax();
    }
    return fSum;
}

int CCountry::GetConnectedPortCount() const
{
    // Without province groups, "connected" means on the capital's continent.
    const CProvince* pCapital = GetCapitalProvince();
    if (pCapital == nullptr)
        return 0;
    int iCount = 0;
    for (int iId : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince != nullptr && pProvince->HasPort() && pProvince->GetContinent() == pCapital->GetContinent())
            ++iCount;
    }
    return iCount;
}

void CCountry::SetEnvoys(int iKind, int iCount)
{
    _aiEnvoys[iKind] = std::clamp(iCount, 0, 5);
}
