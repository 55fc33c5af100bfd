/*
 * Snaps by walking the allowed values in order and keeping the closest so far, and takes
 * remainders on whole numbers after dropping the thousandths.
 */
#include "ledger/valuesteps.h"

#include <cstdlib>

CFixedPoint CValueSteps::Snap(CFixedPoint value) const
{
    // In 64 bits, so that a walk past the 32-bit range of the raw values stays defined.
    const std::int64_t iValue = value.GetRaw();
    std::int64_t iBest = _First.GetRaw();
    std::int64_t iBestDistance = std::llabs(iValue - iBest);
    std::int64_t iCandidate = _First.GetRaw();
    for (std::uint32_t k = 0; k < _iCount; ++k)
    {
        const std::int64_t iDistance = std::llabs(iValue - iCandidate);
        // With values 0 and 10, an input of 5 stays at 0, as an equal distance replaces nothing.
        if (iDistance < iBestDistance)
        {
            iBest = iCandidate;
            iBestDistance = iDistance;
        }
        iCandidate += _Step.GetRaw();
    }
    return CFixedPoint::FromRaw(static_cast<std::int32_t>(iBest));
}

CFixedPoint CValueSteps::Remainder(CFixedPoint value) const
{
    const std::int32_t iStep = _Step.GetRaw() / 1000;
    if (iStep == 0)
        return CFixedPoint(0);
    const std::int32_t iValue = value.GetRaw() / 1000;
    // For -7.5 and a step of 2 this is -7 % 2 = -1.
    return CFixedPoint(iValue % iStep);
}
