/*
 * Keeps weighted provinces and their running total, and picks one by walking the entries with a
 * random remainder.
 */
#include "ai/aiweightedtargets.h"

#include "foundation/random.h"

namespace
{
    constexpr std::int64_t ONE_DRAW = 32767;
    constexpr std::int64_t TWO_DRAWS = std::int64_t{1} << 30;
}

void CAIWeightedTargets::Clear()
{
    _aEntries.clear();
    _iTotal = 0;
}

bool CAIWeightedTargets::Add(CProvince* pProvince, float fValue)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(fValue >= 1.0f))
        return false;
    // An infinite value (a division by a zero cost) weighs the most a 32-bit weight can.
    const std::int64_t iWeight = fValue >= static_cast<float>(MAX_WEIGHT) ? MAX_WEIGHT : static_cast<std::int64_t>(fValue);
    _aEntries.push_back(SEntry{pProvince, iWeight});
    _iTotal += iWeight;
    return true;
}

std::int64_t CAIWeightedTargets::DrawBelow(CRandom& random, std::int64_t iTotal)
{
    if (iTotal <= 0)
        return 0;
    std::int64_t iValue = random.Next();
    if (iTotal > ONE_DRAW)
    {
        // The first draw becomes the high 15 bits and the next fills the low ones, giving values
        // up to 2^30 - 1.
        iValue = (iValue << 15) | random.Next();
        if (iTotal > TWO_DRAWS)
            iValue = (iValue << 15) | random.Next();
    }
    return iValue % iTotal;
}

CProvince* CAIWeightedTargets::Draw(CRandom& random) const
{
    if (_iTotal <= 0)
        return nullptr;
    std::int64_t iRest = DrawBelow(random, _iTotal);
    for (const SEntry& entry : _aEntries)
    {
        // With weights 5, 1 and 4, a remainder of 4 picks the first entry; 5 falls to 0 there and
        // to -1 at the second, which is picked.
        iRest -= entry._iWeight;
        if (iRest < 0)
            return entry._pProvince;
    }
    return nullptr;
}
