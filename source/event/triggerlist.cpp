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
