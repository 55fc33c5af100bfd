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
    std::vector<STriggerSubject> aHeld;
    for (const CTrigger* pChild : GetChildren())
    {
        if (aSubjects.empty())
            return;
        aHeld = aSubjects;
        pChild->KeepHolding(scope, aHeld);
        // The held ones are a part of the list in its order: each is the next match.
        std::size_t iNext = 0;
        std::erase_if(aSubjects, [&aHeld, &iNext](const STriggerSubject& subject) {
            if (iNext == aHeld.size() || !IsSameSubject(aHeld[iNext], subject))
                return false;
            ++iNext;
            return true;
        });
    }
}
