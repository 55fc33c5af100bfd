#include "event/effectvalues.h"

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

namespace
{
    CText LookUp(const CString& sKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(sKey);
    }

    // The name of the scope's province, also of province 0; empty without one.
    CString GetProvinceName(const CEventScope& scope)
    {
        const CGameState* pState = PeekGameState();
        const std::int32_t iProvince = scope.GetProvince();
        if (pState == nullptr || iProvince < 0 || iProvince >= pState->GetProvinceCount())
            return CString();
        return pState->GetProvince(iProvince)->GetName();
    }

    // DIRECTION and WHERE; every standard line sets WHERE, country effects too.
    CString FormatChange(const CString& sKey, bool bGain, const CString* pValue, const CEventScope& scope)
    {
        CText text = LookUp(sKey);
        if (pValue != nullptr)
            text.SetArgument("VALUE", LookUp(*pValue));
        text.SetArgument("DIRECTION", LookUp(bGain ? "GAIN" : "LOSE"));
        text.SetArgument("WHERE", LookUp(GetProvinceName(scope)));
        return text.GetString(GetQevSettings().GetLanguage());
    }
}

void CFixedEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _fValue = ReadScriptFixed(value);
}

CString CFixedEffect::FormatFixedChangeText(const CString& sKey, CEventScope& scope) const
{
    const CString sValue(static_cast<float>(std::abs(_fValue.ToInt())), 2);
    return FormatChange(sKey, _fValue >= CFixedPoint(0), &sValue, scope);
}

void CIntEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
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
}

void CFlagEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _sFlag = value.GetText();
}

void CCountryTargetEffect::ReadValue(CToken value)
{
    SetThis(value.Is(_KEYWORD_THIS_));
    _bEmperor = value.Is(_KEYWORD_EMPEROR_);
    if (!IsThis() && !_bEmperor)
        _tag = ReadScriptCountry(value);
}
