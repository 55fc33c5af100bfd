// Whether the country may send a spy on a mission, and the spy panel's text for it.
#include "country/country.h"

#include "database/countrydatabase.h"
#include "database/spyaction.h"
#include "foundation/keywords.h"
#include "foundation/textrequest.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <cstdio>

namespace
{
    // Decides whether a spy mission may go ahead, prices it, asks CSpyAction for its chances and
    // words the panel's text. CanSendSpy and GetSpyMissionText test envoys, treasury, capital and
    // port separately, so a changed condition must be changed in both. Ownership decides what
    // counts as a capital, while the defending modifiers come from whoever controls the province.
    // The methods are const and keep nothing between calls.
    const int SPIES = 3;    // the envoy kind

    bool IsOwnersCapital(const CProvince& province)
    {
        // A province without an owner country is nobody's capital, so a mission that needs one is
        // refused there.
        const CCountry* pOwner = PeekCountry(province.GetOwnerTag());
        return pOwner != nullptr && pOwner->GetCapital() == province.GetId();
    }

    // The cost is a whole number, so 25 reads "25.0"; the longest int with its decimal fits the 32
    // bytes.
    CString OneDecimal(int iValue)
    {
        char acText[32];
        std::snprintf(acText, sizeof(acText), "%.1f", static_cast<double>(iValue));
        return CString(acText);
    }
}

bool CCountry::CanSendSpy(const CSpyAction& action, const CProvince& province) const
{
    // Envoys are fractional: 0.9 of a spy is still none.
    if (GetEnvoys(SPIES) < CFixedPoint(1))
        return false;
    // A cost equal to the treasury's whole amount is allowed.
    if (action.GetCost(GetModifier(_KEYWORD_SPIES_COST_)) > _fTreasury.ToInt())
        return false;
    if (action.NeedsCapital() && !IsOwnersCapital(province))
        return false;
    if (action.NeedsPort() && !province.HasPort())
        return false;
    return action.IsPossible(province.GetOwnerTag(), province.GetId());
}

int CCountry::GetSpyCost(const CSpyAction& action) const
{
    return action.GetCost(GetModifier(_KEYWORD_SPIES_COST_));
}

int CCountry::GetSpyDiscoveryChance(const CProvince& province) const
{
    // With no controller country the opposing efficiency is 0, and only this country's own
    // modifier weighs in.
    const CCountry* pController = PeekCountry(province.GetControllerTag());
    const CFixedPoint fControllerEfficiency =
        pController != nullptr ? pController->GetModifier(_KEYWORD_SPY_EFFICIENCY_) : CFixedPoint(0);
    return CSpyAction::GetDiscoveryChance(fControllerEfficiency, GetModifier(_KEYWORD_SPY_EFFICIENCY_));
}

int CCountry::GetSpySuccessChance(const CSpyAction& action, const CProvince& province) const
{
    const CCountry* pController = PeekCountry(province.GetControllerTag());
    const CFixedPoint fGlobalDefence =
        pController != nullptr ? pController->GetModifier(_KEYWORD_GLOBAL_SPY_DEFENCE_) : CFixedPoint(0);
    // In an occupied province the capital test still follows the owner, though the global defence
    // is the occupier's.
    return action.GetSuccessChance(IsOwnersCapital(province), province.HasPort(), fGlobalDefence,
                                   province.GetModifier(_KEYWORD_LOCAL_SPY_DEFENCE_));
}

CString CCountry::GetSpyMissionText(const CSpyAction& action, const CProvince& province) const
{
    // The trigger is left to CanSendSpy: a mission it refuses still reads SEND_SPY here.
    if (GetEnvoys(SPIES) < CFixedPoint(1))
        return GetMessageText("NO_SPIES_TO_SEND");
    // Computed once, so the refusal and the SEND_SPY text quote the same figure.
    const int iCost = action.GetCost(GetModifier(_KEYWORD_SPIES_COST_));
    const CTextForm& form = GetQevSettings().GetLanguage();
    if (iCost > _fTreasury.ToInt())
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("NOT_ENOUGH_FORSPYCOST");
        text.SetArgument("VALUE", OneDecimal(iCost));
        return text.GetString(form);
    }
    if (action.NeedsCapital() && !IsOwnersCapital(province))
        return GetMessageText("NO_SPIES_CAPITAL");
    if (action.NeedsPort() && !province.HasPort())
        return GetMessageText("NO_SPIES_PORT");
    CText text = CTextRequest(__FILE__, __LINE__).GetText("SEND_SPY");
    text.SetArgument("COST", OneDecimal(iCost));
    text.SetArgument("NAME", action.GetName());
    return text.GetString(form);
}
