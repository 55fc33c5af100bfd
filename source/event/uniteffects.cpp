/*
 * Turns each unit keyword into an effect that raises one unit. A table pairs the keyword with a
 * factory, the factory makes a template instance fixed to one unit category, and the shared base
 * reads the line's province and finds it again whenever the effect runs. Execute and GetHeaderText
 * give up under the same test, so the text is empty in the cases where the action does nothing.
 */
#include "event/uniteffects.h"

#include "country/country.h"
#include "database/unittype.h"
#include "event/effectvalues.h"
#include "event/eventscope.h"
#include "event/keywordeffect.h"
#include "event/scriptvalues.h"
#include "foundation/keywords.h"
#include "province/province.h"

namespace
{
    template <int CATEGORY>
    class CCategoryUnitEffect : public CUnitEffect
    {
    public:
        const CUnitType* GetUnitType(const CEventScope& scope) const override
        {
            const CCountry* pCountry = FindScopeCountry(scope);
            const CUnitType* pType = pCountry != nullptr ? pCountry->GetUnitType(CATEGORY) : nullptr;
            // An invalid type becomes null here, so callers have one case to test.
            return pType != nullptr && pType->IsValid() ? pType : nullptr;
        }
    };

    template <int CATEGORY>
    CEffectList* MakeUnitEffect()
    {
        return new CCategoryUnitEffect<CATEGORY>();
    }

    struct SUnitKeyword
    {
        std::uint32_t _iKeyword;
        CEffectList* (*_pMake)();
    };

    const SUnitKeyword UNIT_KEYWORDS[] = {
        {_KEYWORD_INFANTRY_, &MakeUnitEffect<CUnitType::_TYPE_INFANTRY_>},
        {_KEYWORD_CAVALRY_, &MakeUnitEffect<CUnitType::_TYPE_CAVALRY_>},
        {_KEYWORD_ARTILLERY_, &MakeUnitEffect<CUnitType::_TYPE_ARTILLERY_>},
        {_KEYWORD_BIG_SHIP_, &MakeUnitEffect<CUnitType::_TYPE_BIG_SHIP_>},
        {_KEYWORD_LIGHT_SHIP_, &MakeUnitEffect<CUnitType::_TYPE_LIGHT_SHIP_>},
        {_KEYWORD_GALLEY_, &MakeUnitEffect<CUnitType::_TYPE_GALLEY_>},
        {_KEYWORD_TRANSPORT_, &MakeUnitEffect<CUnitType::_TYPE_TRANSPORT_>},
    };
}

void CUnitEffect::ReadValue(CToken value)
{
    // The flag is written on both paths, and the return below keeps `this` from being parsed as a
    // number.
    SetThis(value.Is(_KEYWORD_THIS_));
    if (IsThis())
        return;
    _iProvince = ReadScriptInteger(value);
    CheckProvinceNumber(_iProvince, value.GetText());
}

CProvince* CUnitEffect::FindTarget(const CEventScope& scope) const
{
    // Looked up per call, because the root province of `this` is known only from the scope.
    return FindNumberedProvince(IsThis() ? scope.GetRoot().GetProvince() : _iProvince);
}

void CUnitEffect::Execute(CEventScope& scope) const
{
    CProvince* pProvince = FindTarget(scope);
    const CUnitType* pType = GetUnitType(scope);
    if (pProvince == nullptr || pType == nullptr)
        return;
    // The country needs no test of its own: the type is non-null only if FindScopeCountry found a
    // country for this same scope.
    FindScopeCountry(scope)->RaiseUnitOfOne(*pType, *pProvince);
}

CString CUnitEffect::GetHeaderText(CEventScope& scope) const
{
    const CProvince* pProvince = FindTarget(scope);
    const CUnitType* pType = GetUnitType(scope);
    if (pProvince == nullptr || pType == nullptr)
        return CString();
    CText text = LookUpEffectText("ADD_SUB_UNIT_EFFECT");
    text.SetArgument("WHERE", LookUpEffectText(pProvince->GetName()));
    text.SetArgument("UNIT", pType->GetName());
    return EffectString(text);
}

void RegisterUnitEffects(CEffectTable& table)
{
    for (const SUnitKeyword& keyword : UNIT_KEYWORDS)
        table.Register(keyword._iKeyword, keyword._pMake, false);
}
