/*
 * Collects weighted names and picks one from a random number the caller supplies. Add keeps two
 * running totals, with and without marked names, which PickWeighted uses as its range.
 */
#include "country/weightednamelist.h"

#include "foundation/persistentreader.h"

#include <cstdlib>

CWeightedNameList::CWeightedNameList()
    : _iTotalWeight(0), _iUnmarkedWeight(0)
{
}

CWeightedNameList::~CWeightedNameList() = default;

void CWeightedNameList::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    const std::int32_t iValue = reader.GetValue().GetText().ToInt();
    // The weight is kept positive; the sign only marks.
    const std::int32_t iWeight = iValue < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(iValue)) : iValue;
    Add(reader.GetKey().GetText(), iWeight < 0 ? 0 : iWeight, iValue < 0);
    reader.SkipValue();
}

void CWeightedNameList::Add(const CString& sName, std::int32_t iWeight, bool bMarked)
{
    _iTotalWeight += iWeight;
    if (!bMarked)
        _iUnmarkedWeight += iWeight;
    _aEntries.push_back(SEntry{sName, iWeight, bMarked});
}

const CWeightedNameList::SEntry* CWeightedNameList::PickUniform(int iRandom) const
{
    if (_aEntries.empty() || iRandom < 0)
        return nullptr;
    return &_aEntries[static_cast<std::size_t>(iRandom) % _aEntries.size()];
}

// With weights 3, 2 (marked) and 5, marked ones barred, 11 modulo 8 leaves 3: the first brings it
// to 0, the second is skipped, the third goes below 0 and is picked. Weight 0 is never picked.
const CWeightedNameList::SEntry* CWeightedNameList::PickWeighted(int iRandom, bool bAllowMarked) const
{
    const std::int32_t iWeight = bAllowMarked ? _iTotalWeight : _iUnmarkedWeight;
    if (iWeight <= 0 || iRandom < 0)
        return nullptr;
    std::int32_t iRest = iRandom % iWeight;
    for (const SEntry& entry : _aEntries)
    {
        if (entry._bMarked && !bAllowMarked)
            continue;
        iRest -= entry._iWeight;
        if (iRest < 0)
            return &entry;
    }
    return nullptr;
}
