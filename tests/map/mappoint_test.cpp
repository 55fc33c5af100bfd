/*
 * Checks integer and float map points: their arithmetic, the conversion from float to integer, and
 * the reading of a point from script text, where a memory file feeds a lexer and the lexer feeds
 * the reader.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "map/intpoint.h"
#include "map/mappoint.h"

TEST(CIntPointTest, ArithmeticLengthAndVector)
{
    const CIntPoint a(3, 4);
    EXPECT_DOUBLE_EQ(5.0, a.GetLength());
    EXPECT_EQ(CIntPoint(4, 6), a + CIntPoint(1, 2));
    EXPECT_EQ(CIntPoint(2, 2), a.Subtract(CIntPoint(1, 2)));
    CIntPoint b;
    b.CopyFrom(a);
    b += CIntPoint(1, 1);
    EXPECT_EQ(CIntPoint(4, 5), b);
    float aVector[3] = {};
    // The second map coordinate lands at index 2 and index 1 stays 0, so (3, 4) becomes (3, 0, 4).
    a.ToVector3(aVector);
    EXPECT_EQ(3.0f, aVector[0]);
    EXPECT_EQ(0.0f, aVector[1]);
    EXPECT_EQ(4.0f, aVector[2]);
}

TEST(CIntPointTest, FloatPointsTruncateTowardZeroAndSaturate)
{
    EXPECT_EQ(CIntPoint(2, -2), CIntPoint::FromFloatPoint(2.9f, -2.9f));
    EXPECT_EQ(CIntPoint(2, -2), CMapPoint(2.9f, -2.9f).ToIntPoint());
    // A plain C++ cast of a float outside the integer range is undefined, hence the clamping and
    // the 0 for NaN.
    EXPECT_EQ(INT32_MAX, CIntPoint::TruncateToInt(1e20f));
    EXPECT_EQ(INT32_MIN, CIntPoint::TruncateToInt(-1e20f));
    EXPECT_EQ(0, CIntPoint::TruncateToInt(std::numeric_limits<float>::quiet_NaN()));
}

TEST(CMapPointTest, ABlockWithOnlyYLeavesX)
{
    CByteBuffer buffer;
    buffer.AppendString(CString("point = { y = 7.5 }"));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
    ASSERT_TRUE(reader.ReadStatement());
    CMapPoint point;
    reader.ReadObject(point);
    EXPECT_EQ(0.0f, point.x);
    EXPECT_EQ(7.5f, point.y);
}
