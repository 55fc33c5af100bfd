/*
 * Checks CFixedPoint, a number kept as a signed 32-bit count of thousandths, so 2.5 is raw 2500.
 * Floats are rounded on the way in, integers are scaled, and operators convert their other operand
 * before they calculate on raw values. Results that do not fit wrap to the low 32 bits, and
 * products and quotients drop their remainder toward zero. The tests compare raw values, since
 * printing or converting to double could hide a difference of one thousandth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "foundation/fixedpoint.h"

namespace
{
    // Sets the thousandths directly, past the rounding and scaling of the other constructors.
    CFixedPoint Raw(std::int32_t iRaw)
    {
        return CFixedPoint::FromRaw(iRaw);
    }
}

TEST(FixedPointFromFloat, RoundsThroughTheSinglePrecisionHalf)
{
    struct SCase
    {
        float _fValue;
        std::int32_t _iRaw;
    };
    // The results fit adding half a thousandth and rounding down, so halves go up on both sides of
    // zero: 0.0005f gives 1 but -0.0005f gives 0. For -0.0006f, -0.6 + 0.5 = -0.1, which goes down
    // to -1. 0.9995f is just under its half and stays at 999.
    const SCase aCases[] = {
        {0.1f, 100},        {2.5f, 2500},         {-2.5f, -2500},   {0.0005f, 1},
        {-0.0005f, 0},      {-0.0006f, -1},       {0.9995f, 999},   {1234.5678f, 1234568},
        {-0.0015f, -1},     {0.0004f, 0},         {0.0f, 0},        {-0.0f, 0},
        {1.0f, 1000},       {-1.0f, -1000},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CFixedPoint(c._fValue).GetRaw(), c._iRaw) << c._fValue;
}

TEST(FixedPointFromFloat, OutOfRangeAndNanGiveTheLowestRaw)
{
    const std::int32_t iLowest = std::numeric_limits<std::int32_t>::min();
    // 3000000 needs raw 3000000000, above the limit of 2147483647. Too large a positive value also
    // gives the lowest raw, so the sign is lost. C++ leaves such a float-to-integer conversion
    // undefined, so the range has to be handled before it.
    EXPECT_EQ(CFixedPoint(3.0e6f).GetRaw(), iLowest);
    EXPECT_EQ(CFixedPoint(-3.0e6f).GetRaw(), iLowest);
    EXPECT_EQ(CFixedPoint(std::numeric_limits<float>::quiet_NaN()).GetRaw(), iLowest);
    EXPECT_EQ(CFixedPoint(std::numeric_limits<float>::infinity()).GetRaw(), iLowest);
    EXPECT_EQ(CFixedPoint(1e300).GetRaw(), iLowest);
}

TEST(FixedPointFromFloat, DoubleRoundsAsTheSameFloat)
{
    // 0.9995 as a double is just above the half, as a float just below: the float decides.
    EXPECT_EQ(CFixedPoint(0.9995).GetRaw(), 999);
    EXPECT_EQ(CFixedPoint(0.1).GetRaw(), 100);
}

TEST(FixedPointFromInt, Scales32BitAndWraps)
{
    EXPECT_EQ(CFixedPoint(2147483).GetRaw(), 2147483000);
    // 2147484000 is past the limit and wraps to -2147483296.
    EXPECT_LT(CFixedPoint(2147484).GetRaw(), 0);
    EXPECT_EQ(CFixedPoint(-7).GetRaw(), -7000);
    EXPECT_EQ(CFixedPoint(static_cast<unsigned short>(65535)).GetRaw(), 65535000);
    EXPECT_EQ(CFixedPoint(static_cast<signed char>(-3)).GetRaw(), -3000);
    EXPECT_EQ(CFixedPoint(static_cast<unsigned char>(200)).GetRaw(), 200000);
    // The second argument does not affect the value, neither for a float nor for an integer.
    EXPECT_EQ(CFixedPoint(2.5f, 99).GetRaw(), 2500);
    EXPECT_EQ(CFixedPoint(4, 99).GetRaw(), 4000);
}

TEST(FixedPointConversion, ToIntTruncatesTowardZero)
{
    EXPECT_EQ(Raw(-1500).ToInt(), -1);
    EXPECT_EQ(Raw(1999).ToInt(), 1);
    EXPECT_EQ(Raw(-999).ToInt(), 0);
    EXPECT_EQ(Raw(-1000).ToInt(), -1);
}

TEST(FixedPointConversion, ToDoubleUsesTheSinglePrecisionThousandth)
{
    // The factor is 0.001f widened to double, slightly more than a thousandth. Dividing by 1000.0
    // would give exactly 1 and fail this exact comparison.
    EXPECT_EQ(Raw(1000).ToDouble(), 1.0000000474974513);
    EXPECT_EQ(Raw(1234567).ToDouble(), 1234567.0 * static_cast<double>(0.001f));
    EXPECT_NEAR(Raw(1234567).ToDouble(), 1234.567058638786, 1e-12);
    EXPECT_EQ(Raw(0).ToDouble(), 0.0);
}

TEST(FixedPointArithmetic, ProductTruncatesTowardZeroAndKeepsLow32Bits)
{
    EXPECT_EQ((CFixedPoint(1.5f) * CFixedPoint(2.5f)).GetRaw(), 3750);
    EXPECT_EQ((CFixedPoint(-1.5f) * CFixedPoint(2.5f)).GetRaw(), -3750);
    EXPECT_EQ((Raw(1) * Raw(1)).GetRaw(), 0);
    EXPECT_EQ((Raw(-1) * Raw(1)).GetRaw(), 0);
    EXPECT_EQ((Raw(-1999) * Raw(1)).GetRaw(), -1);
    // 50000000 * 50000000 / 1000 = 2500000000000, whose low 32 bits are 329033728. The product
    // must be formed in 64 bits and cut only after the division.
    EXPECT_EQ((CFixedPoint(50000) * CFixedPoint(50000)).GetRaw(), 329033728);
    CFixedPoint f(3);
    f *= 2;
    EXPECT_EQ(f.GetRaw(), 6000);
}

TEST(FixedPointArithmetic, QuotientIn64BitsTruncatedTowardZero)
{
    // The dividend is scaled before dividing: 1000 * 1000 / 3000 = 333. Dividing first would lose
    // the fraction.
    EXPECT_EQ((CFixedPoint(1) / CFixedPoint(3)).GetRaw(), 333);
    EXPECT_EQ((CFixedPoint(-1) / CFixedPoint(3)).GetRaw(), -333);
    EXPECT_EQ((Raw(1) / CFixedPoint(3)).GetRaw(), 0);
    // 3000 * 1000 thousandths times 1000 does not fit 32 bits; the 64-bit dividend does.
    EXPECT_EQ((CFixedPoint(-3000) / 2).GetRaw(), -1500000);
    EXPECT_EQ((CFixedPoint(3000) / 2).GetRaw(), 1500000);
    // The true result, 2147483648, is one above the largest raw value and wraps to the lowest.
    EXPECT_EQ((Raw(std::numeric_limits<std::int32_t>::min()) / Raw(-1000)).GetRaw(), std::numeric_limits<std::int32_t>::min());
}

TEST(FixedPointArithmetic, DivisionByZeroIsRawMinusOne)
{
    EXPECT_EQ((CFixedPoint(5) / CFixedPoint()).GetRaw(), -1);
    EXPECT_EQ((CFixedPoint() / CFixedPoint()).GetRaw(), -1);
    EXPECT_EQ((CFixedPoint(-5) / 0).GetRaw(), -1);
    CFixedPoint f(7);
    // 0.0004f is not zero, but it rounds to raw 0 as a divisor, so the division by zero rule
    // applies.
    f /= CFixedPoint(0.0004f);
    EXPECT_EQ(f.GetRaw(), -1);
}

TEST(FixedPointArithmetic, SumsDifferencesAndNegationWrap)
{
    const std::int32_t iMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t iMin = std::numeric_limits<std::int32_t>::min();
    // Signed overflow is undefined in C++, so these wrapped results hold only if the sum is not
    // formed in plain signed 32-bit arithmetic.
    EXPECT_EQ((Raw(iMax) + Raw(1)).GetRaw(), iMin);
    EXPECT_EQ((Raw(iMin) - Raw(1)).GetRaw(), iMax);
    EXPECT_EQ((-Raw(iMin)).GetRaw(), iMin);
    // The lowest value has no positive partner in 32 bits, so Abs can return a negative number.
    EXPECT_EQ(Raw(iMin).Abs().GetRaw(), iMin);
    EXPECT_EQ(Raw(-5).Abs().GetRaw(), 5);
    EXPECT_EQ(Raw(5).Abs().GetRaw(), 5);
    CFixedPoint f(1);
    f += 2;
    f -= 0.5f;
    EXPECT_EQ(f.GetRaw(), 2500);
}

TEST(FixedPointArithmetic, OtherOperandsConvertFirst)
{
    const CFixedPoint a(10);
    EXPECT_EQ((a * 0.5f).GetRaw(), 5000);
    EXPECT_EQ((0.5f * a).GetRaw(), 5000);
    // The factor becomes raw 0 before the product is taken. Multiplying as floats first would give
    // 0.004, raw 4.
    EXPECT_EQ((a * 0.0004f).GetRaw(), 0);
    EXPECT_EQ((2 + a).GetRaw(), 12000);
    EXPECT_EQ((a - 3).GetRaw(), 7000);
    EXPECT_EQ((30 / a).GetRaw(), 3000);
}

TEST(FixedPointComparison, ComparesRawAsSigned)
{
    EXPECT_TRUE(Raw(3000) == 3);
    // The integer becomes raw 3000 first, so 2.999 is less than 3. Cutting the left side to an
    // integer would compare 2 with 3 and lose the fraction.
    EXPECT_TRUE(Raw(2999) < 3);
    EXPECT_TRUE(3 > Raw(2999));
    EXPECT_TRUE(Raw(-1) < Raw(0));
    EXPECT_TRUE(Raw(1) != Raw(0));
    EXPECT_TRUE(Raw(5) <= Raw(5));
    EXPECT_TRUE(Raw(5) >= Raw(5));
    EXPECT_FALSE(Raw(5) > Raw(5));
    EXPECT_TRUE(CFixedPoint(0.5f) == 0.5f);
}

TEST(FixedPointStream, WritesTheRawValue)
{
    std::ostringstream stream;
    // The stream shows thousandths without a decimal point, so -1.5 is written as -1500.
    stream << Raw(-1500) << ' ' << CFixedPoint(2.5f);
    EXPECT_EQ(stream.str(), "-1500 2500");
}
