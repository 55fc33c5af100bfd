/*
 * Tests a block's lines in the scope its target leads to, either for one scope or by sifting a
 * list of subjects, where an invalid derived scope counts as a failed block.
 */
#include "event/scopetrigger.h"

#include "event/eventscope.h"

CScopeTrigger::CScopeTrigger(const CScopeTarget& target) : _target(target) {}

CScopeTrigger::~CScopeTrigger() = default;

CString CScopeTrigger::GetKeyWordingKey() const { return CString("TRIGGER_SCOPE"); }

void CScopeTrigger::SetWordingArguments(CText& text) const
{
    const CString sTarget = _target.GetToken().GetText();
    // For the key owner this asks for TRIGGER_SCOPE_OWNER; without such a text, the key's own
    // words are used.
    CString sTargetKey = CString("TRIGGER_SCOPE_") + sTarget;
    sTargetKey.ToUpper();
    text.SetArgument("WHO", KeyWords(sTargetKey, ValueWords(sTarget, _target.GetProvince() != 0)));
}

bool CScopeTrigger::Evaluate(CEventScope& scope) const
{
    CEventScope derived = _target.Resolve(scope);
    if (!derived.IsValid())
        return false;
    return AllChildrenHold(derived);
}

void CScopeTrigger::KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const
{
    Sift(scope, aSubjects, true);
}

void CScopeTrigger::KeepFailing(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const
{
    Sift(scope, aSubjects, false);
}

void CScopeTrigger::Sift(CEventScope& scope, std::vector<STriggerSubject>& aSubjects, bool bKeepHolding) const
{
    // Pure lines leave the scope's date, generator and root as they are: between subjects the
    // copy differs from a fresh one in what TakePlace and Aim set alone.
    CEventScope derived(scope);
    std::erase_if(aSubjects, [&](const STriggerSubject& subject) {
        subject.Enter(scope);
        // Aim may replace the country alone, so the place is taken anew first; otherwise the
        // previous subject's province would carry over.
        derived.TakePlace(scope);
        _target.Aim(scope, derived);
        // Erased when the verdict differs from the wanted one: KeepFailing therefore keeps a
        // subject whose target names nothing.
        return (derived.IsValid() && AllChildrenHold(derived)) != bKeepHolding;
    });
}
