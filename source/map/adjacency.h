// CAdjacency: one neighbour of a province template, a plain value. Kind 0 is an ordinary
// border (the provinces touch in the provinces bitmap, or a file row adds one), 1 a sea
// crossing, 2 a river crossing, 3 impassable; through is the province a crossing goes
// through (the sea of a strait), 0 for bitmap borders.
#pragma once

#include <cstdint>

class CAdjacency
{
public:
    enum EKind
    {
        _KIND_NORMAL_ = 0,
        _KIND_SEA_ = 1,
        _KIND_RIVER_ = 2,
        _KIND_IMPASSABLE_ = 3
    };

    CAdjacency() : _iKind(0), _iProvince(0), _iThrough(0) {}
    CAdjacency(std::int32_t iKind, std::int32_t iProvince, std::int32_t iThrough)
        : _iKind(iKind), _iProvince(iProvince), _iThrough(iThrough) {}

    std::int32_t _iKind;        // EKind
    std::int32_t _iProvince;    // the neighbour's id
    std::int32_t _iThrough;     // the crossing's province, or 0
};
