// CFixedPoint: the number type of every game value, kept as a signed 32-bit count of
// thousandths so that every machine of a multiplayer game computes the same bits.
//
// Promises:
// - all arithmetic is integer arithmetic: sums, differences and negation wrap modulo 2^32;
//   products and quotients are formed in 64 bits, truncated toward zero, and keep their
//   low 32 bits; nothing saturates or reports overflow;
// - a quotient by zero is raw -1 (the value -0.001), silently;
// - integers enter as n * 1000 in 32 bits (wrapping outside -2147483..2147483);
// - floats enter through one rounding rule only: floor((double(x) + 0.0005f) * 1000), with
//   the constant in single precision; a NaN or an out-of-range result gives raw INT32_MIN.
//   A double is first narrowed to float, so it rounds exactly as the same float would;
// - ToDouble is raw * 0.001f, the constant in single precision, multiplied in double.
// Operands of other types on either side of an operator convert through the constructors.
// Streaming a value writes its raw integer (for log lines that must not round).
#pragma once

#include <cstdint>
#include <iosfwd>

class CFixedPoint
{
public:
    CFixedPoint();
    CFixedPoint(int iValue);
    CFixedPoint(short iValue);
    CFixedPoint(signed char iValue);
    CFixedPoint(unsigned char iValue);
    CFixedPoint(unsigned short iValue);
    CFixedPoint(unsigned int iValue);
    CFixedPoint(float fValue);
    CFixedPoint(double fValue);
    // The second argument is ignored.
    CFixedPoint(float fValue, int iIgnored);
    CFixedPoint(int iValue, int iIgnored);

    // A value made from a raw count of thousandths.
    static CFixedPoint FromRaw(std::int32_t iRaw);

    void SetRaw(std::int32_t iRaw);
    std::int32_t GetRaw() const;

    // raw / 1000, truncated toward zero.
    int ToInt() const;
    double ToDouble() const;

    CFixedPoint Abs() const;
    CFixedPoint operator-() const;

    CFixedPoint& operator+=(CFixedPoint fOther);
    CFixedPoint& operator-=(CFixedPoint fOther);
    CFixedPoint& operator*=(CFixedPoint fOther);
    CFixedPoint& operator/=(CFixedPoint fOther);

private:
    std::int32_t _iRaw;     // the value times 1000
};

CFixedPoint operator+(CFixedPoint fLeft, CFixedPoint fRight);
CFixedPoint operator-(CFixedPoint fLeft, CFixedPoint fRight);
CFixedPoint operator*(CFixedPoint fLeft, CFixedPoint fRight);
CFixedPoint operator/(CFixedPoint fLeft, CFixedPoint fRight);

bool operator==(CFixedPoint fLeft, CFixedPoint fRight);
bool operator!=(CFixedPoint fLeft, CFixedPoint fRight);
bool operator<(CFixedPoint fLeft, CFixedPoint fRight);
bool operator<=(CFixedPoint fLeft, CFixedPoint fRight);
bool operator>(CFixedPoint fLeft, CFixedPoint fRight);
bool operator>=(CFixedPoint fLeft, CFixedPoint fRight);

// Writes the raw integer.
std::ostream& operator<<(std::ostream& stream, CFixedPoint fValue);

namespace FixedPointDetail
{
    // Integer to raw in 32 bits, wrapping.
    constexpr std::int32_t RawFromInt(std::int64_t iValue)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(iValue) * 1000u));
    }

    // Low 32 bits of a 64-bit value, as two's complement.
    constexpr std::int32_t Low32(std::int64_t iValue)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(iValue)));
    }

    constexpr std::int32_t Wrap(std::uint32_t iValue)
    {
        return static_cast<std::int32_t>(iValue);
    }
}

inline CFixedPoint::CFixedPoint() : _iRaw(0) {}
inline CFixedPoint::CFixedPoint(int iValue) : _iRaw(FixedPointDetail::RawFromInt(iValue)) {}
inline CFixedPoint::CFixedPoint(short iValue) : _iRaw(FixedPointDetail::RawFromInt(iValue)) {}
inline CFixedPoint::CFixedPoint(signed char iValue) : _iRaw(FixedPointDetail::RawFromInt(iValue)) {}
inline CFixedPoint::CFixedPoint(unsigned char iValue) : _iRaw(FixedPointDetail::RawFromInt(iValue)) {}
inline CFixedPoint::CFixedPoint(unsigned short iValue) : _iRaw(FixedPointDetail::RawFromInt(iValue)) {}
inline CFixedPoint::CFixedPoint(unsigned int iValue) : _iRaw(FixedPointDetail::RawFromInt(iValue)) {}
inline CFixedPoint::CFixedPoint(float fValue, int) : CFixedPoint(fValue) {}
inline CFixedPoint::CFixedPoint(int iValue, int) : CFixedPoint(iValue) {}

inline CFixedPoint CFixedPoint::FromRaw(std::int32_t iRaw)
{
    CFixedPoint f;
    f._iRaw = iRaw;
    return f;
}

inline void CFixedPoint::SetRaw(std::int32_t iRaw) { _iRaw = iRaw; }
inline std::int32_t CFixedPoint::GetRaw() const { return _iRaw; }
inline int CFixedPoint::ToInt() const { return _iRaw / 1000; }

inline CFixedPoint CFixedPoint::Abs() const
{
    return _iRaw < 0 ? -*this : *this;
}

inline CFixedPoint CFixedPoint::operator-() const
{
    return FromRaw(FixedPointDetail::Wrap(0u - static_cast<std::uint32_t>(_iRaw)));
}

inline CFixedPoint& CFixedPoint::operator+=(CFixedPoint fOther)
{
    _iRaw = FixedPointDetail::Wrap(static_cast<std::uint32_t>(_iRaw) + static_cast<std::uint32_t>(fOther._iRaw));
    return *this;
}

inline CFixedPoint& CFixedPoint::operator-=(CFixedPoint fOther)
{
    _iRaw = FixedPointDetail::Wrap(static_cast<std::uint32_t>(_iRaw) - static_cast<std::uint32_t>(fOther._iRaw));
    return *this;
}

inline CFixedPoint& CFixedPoint::operator*=(CFixedPoint fOther)
{
    const std::int64_t iProduct = static_cast<std::int64_t>(_iRaw) * static_cast<std::int64_t>(fOther._iRaw);
    _iRaw = FixedPointDetail::Low32(iProduct / 1000);
    return *this;
}

inline CFixedPoint& CFixedPoint::operator/=(CFixedPoint fOther)
{
    if (fOther._iRaw == 0)
    {
        _iRaw = -1;
        return *this;
    }
    const std::int64_t iDividend = static_cast<std::int64_t>(_iRaw) * 1000;
    _iRaw = FixedPointDetail::Low32(iDividend / static_cast<std::int64_t>(fOther._iRaw));
    return *this;
}

inline CFixedPoint operator+(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft += fRight; }
inline CFixedPoint operator-(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft -= fRight; }
inline CFixedPoint operator*(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft *= fRight; }
inline CFixedPoint operator/(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft /= fRight; }

inline bool operator==(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft.GetRaw() == fRight.GetRaw(); }
inline bool operator!=(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft.GetRaw() != fRight.GetRaw(); }
inline bool operator<(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft.GetRaw() < fRight.GetRaw(); }
inline bool operator<=(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft.GetRaw() <= fRight.GetRaw(); }
inline bool operator>(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft.GetRaw() > fRight.GetRaw(); }
inline bool operator>=(CFixedPoint fLeft, CFixedPoint fRight) { return fLeft.GetRaw() >= fRight.GetRaw(); }
