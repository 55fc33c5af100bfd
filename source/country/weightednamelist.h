// CWeightedNameList: the names a country gives its new rulers, each with a weight; a negative
// weight in the file marks a name for a female ruler (stored as its absolute value with the
// mark). Read from the country file only, never saved.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CWeightedNameList : public CPersistent
{
public:
    struct SEntry
    {
        CString _sName;             // the key's text as written
        std::int32_t _iWeight;      // never negative
        bool _bMarked;
    };

    CWeightedNameList();
    ~CWeightedNameList() override;

    // One "name = weight" statement.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    void Add(const CString& sName, std::int32_t iWeight, bool bMarked);
    int GetCount() const { return static_cast<int>(_aEntries.size()); }
    std::int32_t GetTotalWeight() const { return _iTotalWeight; }
    std::int32_t GetUnmarkedWeight() const { return _iUnmarkedWeight; }
    const SEntry& GetEntry(int iIndex) const { return _aEntries[static_cast<std::size_t>(iIndex)]; }

    // random modulo count, whatever the weights; null when empty.
    const SEntry* PickUniform(int iRandom) const;
    // By weight, marked entries only when allowed; null when the weight to draw from is 0.
    const SEntry* PickWeighted(int iRandom, bool bAllowMarked) const;

private:
    std::int32_t _iTotalWeight;
    std::int32_t _iUnmarkedWeight;
    std::vector<SEntry> _aEntries;  // file order
};
