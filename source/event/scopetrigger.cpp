#include "event/scopetrigger.h"

#include "event/eventscope.h"

CScopeTrigger::CScopeTrigger(const CScopeTarget& target) : _target(target) {}

CScopeTrigger::~CScopeTrigger() = default;

bool CScopeTrigger::Evaluate(CEventScope& scope) const
{
    CEventScope derived = _target.Resolve(scope);
    if (!derived.IsValid())
        return false;
    return AllChildrenHold(derived);
}
