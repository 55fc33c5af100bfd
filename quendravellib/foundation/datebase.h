// CDateBase: the stored value of every date, a signed 64-bit count of microseconds kept with
// the bias 0x3FFFFFFFFFFFFFFF added (stored = raw + bias, so raw 0 is stored as the bias).
//
// Promises:
// - dates compare by their stored values as signed 64-bit integers;
// - the value is a plain copyable number; arithmetic on it wraps modulo 2^64 instead of
//   overflowing, so a date read from outside input can hold nonsense but never undefined
//   behaviour;
// - GetAsText answers an empty text and SetFromText does nothing here: CDate gives both
//   their dotted form.
#pragma once

#include <cstdint>

#include "foundation/persistent.h"
#include "foundation/string.h"

class CDateBase : public CPersistent
{
public:
    static constexpr std::int64_t DATE_BIAS = 0x3FFFFFFFFFFFFFFFLL;

    // Raw 0.
    CDateBase();
    ~CDateBase() override = default;

    virtual CString GetAsText(const CString& sArgument) const;
    virtual void SetFromText(const CString& sText);

    std::int64_t GetStoredValue() const;
    void SetStoredValue(std::int64_t iStored);
    // The stored value without the bias.
    std::int64_t GetRaw() const;
    void SetRaw(std::int64_t iRaw);

    bool operator==(const CDateBase& other) const;
    bool operator!=(const CDateBase& other) const;
    bool operator<(const CDateBase& other) const;
    bool operator<=(const CDateBase& other) const;
    bool operator>(const CDateBase& other) const;
    bool operator>=(const CDateBase& other) const;

protected:
    std::int64_t _iStored;     // raw microseconds plus the bias
};

inline std::int64_t CDateBase::GetStoredValue() const { return _iStored; }
inline void CDateBase::SetStoredValue(std::int64_t iStored) { _iStored = iStored; }
inline std::int64_t CDateBase::GetRaw() const
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_iStored) - static_cast<std::uint64_t>(DATE_BIAS));
}
inline void CDateBase::SetRaw(std::int64_t iRaw)
{
    _iStored = static_cast<std::int64_t>(static_cast<std::uint64_t>(iRaw) + static_cast<std::uint64_t>(DATE_BIAS));
}
inline bool CDateBase::operator==(const CDateBase& other) const { return _iStored == other._iStored; }
inline bool CDateBase::operator!=(const CDateBase& other) const { return _iStored != other._iStored; }
inline bool CDateBase::operator<(const CDateBase& other) const { return _iStored < other._iStored; }
inline bool CDateBase::operator<=(const CDateBase& other) const { return _iStored <= other._iStored; }
inline bool CDateBase::operator>(const CDateBase& other) const { return _iStored > other._iStored; }
inline bool CDateBase::operator>=(const CDateBase& other) const { return _iStored >= other._iStored; }
