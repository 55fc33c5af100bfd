/*
 * Gives the plan a new target with a fresh weight and reads its id.
 */
#include "ai/aiplannavaltarget.h"

#include "province/province.h"

void CAIPlanNavalTarget::SetTarget(CProvince* pTarget)
{
    ResetWeight();
    _pTarget = pTarget;
}

std::int32_t CAIPlanNavalTarget::GetTargetProvinceId() const
{
    return _pTarget != nullptr ? _pTarget->GetId() : 0;
}
