// CEnvoyCount: the stock of one kind of envoy of a country (0 colonists, 1 merchants,
// 2 missionaries, 3 spies, 4 diplomats), with the keyword the country saves it under. The
// stock holds fractions (the monthly gain is a twelfth of a yearly value; using an envoy takes
// a whole one) and always lies within 0 and 5.
#pragma once

#include "foundation/fixedpoint.h"

#include <algorithm>
#include <cstdint>

class CEnvoyCount
{
public:
    CEnvoyCount(std::int32_t iKind, std::uint32_t iKeyword) : _iKeyword(iKeyword), _iKind(iKind), _fCount(0) {}

    CFixedPoint GetCount() const { return _fCount; }
    // Limited to 0..5.
    void SetCount(CFixedPoint fValue) { _fCount = std::clamp(fValue, CFixedPoint(0), CFixedPoint(MAX_COUNT)); }
    void AddCount(CFixedPoint fDelta) { SetCount(_fCount + fDelta); }
    std::uint32_t GetKeyword() const { return _iKeyword; }
    std::int32_t GetKind() const { return _iKind; }

private:
    static constexpr int MAX_COUNT = 5;

    std::uint32_t _iKeyword;    // the save key of the kind
    std::int32_t _iKind;        // 0 .. 4
    CFixedPoint _fCount;
};
