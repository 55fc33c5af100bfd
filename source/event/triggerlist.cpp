/*
 * The three containers answer by running the base's loops over their children.
 */
#include "event/triggerlist.h"

CTriggerList::CTriggerList() = default;

CTriggerList::~CTriggerList() = default;

bool CTriggerList::Evaluate(CEventScope& scope) const
{
    return AllChildrenHold(scope);
}

bool COrTrigger::Evaluate(CEventScope& scope) const
{
    return AnyChildHolds(scope);
}

bool CNotTrigger::Evaluate(CEventScope& scope) const
{
    return !AnyChildHolds(scope);
}

void CNotTrigger::KeepHolding(CEventScope& scope, std::vector<STriggerSubject>& aSubjects) const
{
    // Each child strikes out the subjects it holds for: of 5, a first line true for 2 leaves 3.
    for (const CTrigger* pChild : GetChildren())
    {
        if (aSubjects.empty())
            return;
        pChild->KeepFailing(scope, aSubjects);
    }
}
