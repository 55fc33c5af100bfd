// CAIWeightedTargets: the provinces a computer player chooses among by a weighted draw (the
// missionary, colony and trade targets): entries in the order they were found, each with a
// whole weight, and their total.
//
// Promises: an entry weighs at least 1 and at most 2^31 - 1 (an infinite value weighs the
// most, NaN nothing); the total is 64-bit, so no sum of entries overflows. A draw is one
// value of the computer players' generator reduced modulo the total while the total is at
// most 32767; above it two draws of 15 bits each (three above 2^30) are combined first, so
// every entry can be chosen however large the total grows.
#pragma once

#include <cstdint>
#include <vector>

class CProvince;
class CRandom;

class CAIWeightedTargets
{
public:
    struct SEntry
    {
        CProvince* _pProvince;      // not owned
        std::int64_t _iWeight;
    };

    static constexpr std::int64_t MAX_WEIGHT = 2147483647;

    void Clear();
    // Appends the province with the value truncated when the value is at least 1.0.
    bool Add(CProvince* pProvince, float fValue);
    // Null when the total is 0; else r = a value below the total, and the entries are walked
    // in order subtracting each weight until r falls below 0.
    CProvince* Draw(CRandom& random) const;
    // A value from 0 to iTotal - 1 (0 for a total of 1 or less, with no draw for 0 or less).
    static std::int64_t DrawBelow(CRandom& random, std::int64_t iTotal);

    const std::vector<SEntry>& GetEntries() const { return _aEntries; }
    std::int64_t GetTotal() const { return _iTotal; }

private:
    std::vector<SEntry> _aEntries;
    std::int64_t _iTotal = 0;
};
