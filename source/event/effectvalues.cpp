/*
 * Turns the value token of an action line into a typed value, and that value into tooltip text.
 * The ReadValue methods run while a script is read and note whether the value was the keyword
 * this; the Format methods run when a tooltip is wanted and share FormatChange for the common
 * arguments.
 */
#include "event/effectvalues.h"

#include "country/empire.h"
#include "database/culturedatabase.h"
#include "event/eventscope.h"
#include "event/scriptvalues.h"
#include "foundation/keywords.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <cstdlib>

CText LookUpEffectText(const CString& sKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(sKey);
}

CString EffectString(const CText& text)
{
    // The language is asked for at each call, so the text follows the current setting.
    return text.GetString(GetQevSettings().GetLanguage());
}

CString GetProvinceNameOf(std::int32_t iProvince)
{
    const CGameState* pState = PeekGameState();
    // The bounds are tested before the province is fetched. No game state, a number out of range
    // or an empty slot all give an empty name.
    if (pState == nullptr || iProvince < 0 || iProvince >= pState->GetProvinceCount() ||
        pState->GetProvince(iProvince) == nullptr)
        return CString();
    return pState->GetProvince(iProvince)->GetName();
}

CText LookUpDirection(bool bGain)
{
    return LookUpEffectText(bGain ? "GAIN" : "LOSE");
}

namespace
{
    // DIRECTION and WHERE; every standard line sets WHERE, country effects too.
    CString FormatChange(const CString& sKey, bool bGain, const CString* pValue, const CEventScope& scope)
    {
        CText text = LookUpEffectText(sKey);
        if (pValue != nullptr)
            text.SetArgument("VALUE", LookUpEffectText(*pValue));
        text.SetArgument("DIRECTION", LookUpDirection(bGain));
        text.SetArgument("WHERE", LookUpEffectText(GetProvinceNameOf(scope.GetProvince())));
        return EffectString(text);
    }
}

CString FormatHundredthsChangeText(const CString& sKey, CFixedPoint fValue, int iDecimals, const CEventScope& scope)
{
    const CFixedPoint fHundred = fValue * CFixedPoint(100);
    // Only the whole part of the hundredfold value is shown: 0.25 becomes 25. The direction comes
    // from fValue itself, so even a loss too small to show still reads as one.
    const CString sValue(static_cast<float>(std::abs(fHundred.ToInt())), iDecimals);
    return FormatChange(sKey, fValue >= CFixedPoint(0), &sValue, scope);
}

void CFixedEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _fValue = ReadScriptFixed(value);
}

CString CFixedEffect::FormatFixedChangeText(const CString& sKey, CEventScope& scope) const
{
    // The size is printed without its sign, which the direction word carries: -3 gives 3 and LOSE.
    const CString sValue(static_cast<float>(std::abs(_fValue.ToInt())), 2);
    return FormatChange(sKey, _fValue >= CFixedPoint(0), &sValue, scope);
}

void CIntEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    // Stored as fixed point, so whole and fractional effects offer the same value type to their
    // users.
    _fValue = CFixedPoint(ReadScriptInteger(value));
}

CString CIntEffect::FormatIntChangeText(const CString& sKey, CEventScope& scope) const
{
    const CString sValue(_fValue);
    return FormatChange(sKey, _fValue >= CFixedPoint(0), &sValue, scope);
}

void CBoolEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    // Anything other than yes counts as no.
    _bValue = value.Is(_KEYWORD_YES_);
}

CString CBoolEffect::FormatSwitchText(const CString& sKey, CEventScope& scope) const
{
    return FormatChange(sKey, _bValue, nullptr, scope);
}

void CCultureEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _pCulture = GetCultureDatabase()->Find(value.GetText());
    if (_pCulture == nullptr)
        ReportUnknown("culture", value.GetText());
}

void CFlagEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _sFlag = value.GetText();
}

void CCountryTargetEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    // The keyword counts only for effects that accept an emperor; for others the token is read as
    // a country.
    _bEmperor = _bTakesEmperor && value.Is(_KEYWORD_EMPEROR_);
    if (IsThis() || _bEmperor)
        return;
    _tag = ReadScriptCountry(value);
    if (!_tag.NamesCountry())
        ReportUnknown("country", value.GetText());
}

// Resolved at the time of the call, since the scope's country and the emperor can differ between
// reading and execution. The stored tag is used only when neither keyword was read, because
// ReadValue leaves it unset for both.
CCountryTag CCountryTargetEffect::GetTarget(const CEventScope& scope) const
{
    if (IsThis())
        return scope.GetCountryTag();
    if (_bEmperor)
        return GetGameState().GetEmpire().GetEmperor();
    return _tag;
}
