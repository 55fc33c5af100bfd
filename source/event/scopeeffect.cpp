/*
 * Runs or describes a block's effects in a copy of the given scope that the target has redirected,
 * so the caller's own country and province stay as they were.
 */
#include "event/scopeeffect.h"

#include "event/eventscope.h"

CScopeEffect::CScopeEffect(const CScopeTarget& target) : _target(target) {}

CScopeEffect::~CScopeEffect() = default;

void CScopeEffect::Execute(CEventScope& scope) const
{
    CEventScope derived = _target.Resolve(scope);
    if (derived.IsValid())
        CEffectList::Execute(derived);
}

CString CScopeEffect::GetHeaderText(CEventScope& scope) const
{
    const CEventScope derived = _target.Resolve(scope);
    // A target that gives only a province, such as a number key, leaves the null tag and so gets
    // no header.
    if (!derived.IsValid() || !derived.GetCountry().NamesCountry())
        return CString();
    return CString("(") + derived.GetCountry().GetText() + "): ";
}

CString CScopeEffect::GetTooltip(CEventScope& scope) const
{
    const CString sHeader = GetHeaderText(scope);
    CEventScope derived = _target.Resolve(scope);
    const CString sLines = GetChildTooltips(derived);
    if (sLines.IsEmpty())
        return CString();
    return sHeader + sLines;
}
