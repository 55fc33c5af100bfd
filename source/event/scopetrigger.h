// CScopeTrigger: a block keyed by a scope target (a country tag, a province number, owner,
// controller, emperor, ally, this, capital_scope, sea_zone): its lines are tested in the
// scope the target speaks of. False when the target names nothing there (no ally).
#pragma once

#include "event/scopetarget.h"
#include "event/trigger.h"

class CScopeTrigger : public CTrigger
{
public:
    explicit CScopeTrigger(const CScopeTarget& target);
    ~CScopeTrigger() override;

    bool Evaluate(CEventScope& scope) const override;
    // Pure lines in a scope found without a draw.
    bool IsPure() const override { return !_target.DrawsFromScope() && AllChildrenPure(); }
    bool IsBlockOfLines() const override { return true; }
    // One derived scope for all subjects, aimed anew at each.
    void KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override;
    void KeepFailing(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const override;
    const CScopeTarget& GetTarget() const { return _target; }
    // "TRIGGER_SCOPE", with WHO: the target as the player knows it.
    CString GetKeyWordingKey() const override;
    void SetWordingArguments(CText& text) const override;

private:
    // Keeps the subjects the block holds for, or the others, in their order.
    void Sift(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, bool bKeepHolding) const;

    CScopeTarget _target;
};
