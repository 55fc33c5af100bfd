/*
 * Writes a point through the persistent writer and reads it back, in text and in binary form. Two
 * further rules are fixed here: x goes out before y, and a key the point does not know raises an
 * error but leaves its values alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/point16.h"
#include "foundation/scripttesthelpers.h"

namespace
{
    CPoint16 RoundTrip(const CPoint16& point, bool bBinary)
    {
        const std::string sBytes = ScriptTest::Write(bBinary, [&](CPersistentWriter& writer) { writer.WriteObject(point); });
        ScriptTest::CMemoryReader reader(sBytes, bBinary);
        // Read starts at the first key, so the token that WriteObject puts in front of the members
        // is taken here.
        reader->NextToken();
        CPoint16 back(1, 1);
        back.Read(reader.Get());
        EXPECT_TRUE(reader->HasNoErrors()) << reader->GetErrors();
        return back;
    }
}

TEST(Point16Persistent, ReadsBackWhatItWrites)
{
    for (const bool bBinary : {false, true})
    {
        EXPECT_EQ(RoundTrip(CPoint16(3, 4), bBinary), CPoint16(3, 4)) << bBinary;
        EXPECT_EQ(RoundTrip(CPoint16(0, 65535), bBinary), CPoint16(0, 65535)) << bBinary;
    }
}

TEST(Point16Persistent, WritesXThenY)
{
    const std::string sText = ScriptTest::Write(false, [](CPersistentWriter& writer) { CPoint16(3, 4).WriteMembers(writer); });
    const std::size_t iX = sText.find("x");
    const std::size_t iY = sText.find("y");
    ASSERT_NE(iX, std::string::npos);
    ASSERT_NE(iY, std::string::npos);
    EXPECT_LT(iX, iY);
    EXPECT_NE(sText.find("3"), std::string::npos);
    EXPECT_NE(sText.find("4"), std::string::npos);
}

TEST(Point16Persistent, OtherKeysAreUnexpectedAndKeepTheValues)
{
    // x is absent and keeps 2, y becomes 9, and width only raises an error.
    ScriptTest::CMemoryReader reader("y=9\nwidth=5\n}", false);
    CPoint16 point(2, 2);
    point.Read(reader.Get());
    EXPECT_EQ(point, CPoint16(2, 9));
    EXPECT_FALSE(reader->HasNoErrors());
}
