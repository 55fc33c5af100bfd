// CScopeEffect: a block keyed by a scope target (a country tag, a province number, owner,
// emperor and the other target keywords): its effects run in the scope the target speaks of,
// and run not at all when the target names nothing there. Any key of an effect block that is
// no keyword, policy or technology table and is followed by a block becomes one; a key that is
// no target at all is found out only when the block would run, and it never runs.
#pragma once

#include "event/effectlist.h"
#include "event/scopetarget.h"

class CScopeEffect : public CEffectList
{
public:
    explicit CScopeEffect(const CScopeTarget& target);
    ~CScopeEffect() override;

    void Execute(CEventScope& scope) const override;
    // "(" + tag + "): " when the target resolves to a country; else empty.
    CString GetHeaderText(CEventScope& scope) const override;
    // The header, then the effects' tooltips in the derived scope (resolved a second time); empty
    // when the effects say nothing.
    CString GetTooltip(CEventScope& scope) const override;

    const CScopeTarget& GetTarget() const { return _target; }

private:
    CScopeTarget _target;
};
