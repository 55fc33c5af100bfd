/*
 * Exercises a colour value from four sides: its white flag, its packed integers, its scaling and
 * its text form. The text tests go through two helpers over a buffer in memory, one running a
 * string through lexer and reader into a colour, the other running a colour through the writer
 * into a string. The last test feeds the output of the second into the first.
 */
#include <gtest/gtest.h>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "render/color.h"

namespace
{
    // Reads "colour = <value>" and answers the colour and whether the reader stayed clean.
    CColor ReadColor(const std::string& sValue, bool& bClean, CColor start = CColor())
    {
        // The memory file works on this buffer by address, so it is declared before the reader and
        // outlives it.
        CByteBuffer buffer;
        buffer.AppendString(CString("colour =" + sValue + " after = 1"));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
        reader.ReadStatement();
        start.Read(reader);
        // Asked before the next statement is read, so the answer covers the colour alone.
        bClean = reader.HasNoErrors();
        // The closing brace was the last token taken: the next statement follows.
        EXPECT_TRUE(reader.ReadStatement());
        EXPECT_EQ(CString("after"), reader.GetKey().GetText());
        return start;
    }

    std::string WriteColor(const CColor& color)
    {
        CByteBuffer buffer;
        {
            // The inner block ends the writer before the buffer is looked at, so whatever it puts
            // out on closing is included.
            CPersistentWriter writer(new CMemoryFile(&buffer, true, 1));
            writer.WriteObject(color);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
}

TEST(CColorTest, TheWhiteFlagFollowsEveryComponent)
{
    EXPECT_TRUE(CColor().IsWhite());
    // The threshold lies between these two values: 0.999 is not white yet, 0.9991 is.
    EXPECT_FALSE(CColor(1, 1, 1, 0.999f).IsWhite());
    EXPECT_TRUE(CColor(1, 1, 1, 0.9991f).IsWhite());
    CColor color;
    color.SetAlpha(0.5f);
    EXPECT_FALSE(color.IsWhite());
    color.SetAlpha(1.0f);
    EXPECT_TRUE(color.IsWhite());
}

TEST(CColorTest, PackedFormsTruncateAndWrap)
{
    EXPECT_EQ(0xFFFF7F00u, CColor(1.0f, 0.5f, 0.0f, 1.0f).ToARGB());
    // 1.5 x 255 truncates to 382, or 0x17E; only the low byte 0x7E = 126 stays, and nothing spills
    // into green.
    EXPECT_EQ(126u, CColor(0, 0, 1.5f, 0).ToARGB());
    EXPECT_EQ(65535u, CColor().Pack(5, 6, 5, 0));
    const CColor color(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(color.ToARGB(), color.Pack(8, 8, 8, 8));
}

TEST(CColorTest, Scaling)
{
    const CColor grey(0.5f, 0.5f, 0.5f, 0.3f);
    const CColor brighter = grey.Scaled(2.0f);
    // Doubling 0.5 gives 0.75, not 1.0: a factor above 1 halves the distance to white, while 0.5
    // below simply multiplies.
    EXPECT_FLOAT_EQ(0.75f, brighter.GetRed());
    EXPECT_FLOAT_EQ(0.3f, brighter.GetAlpha());
    EXPECT_FLOAT_EQ(0.25f, grey.Scaled(0.5f).GetBlue());
    EXPECT_FLOAT_EQ(0.5f, grey.Scaled(1.0f).GetGreen());
}

TEST(CColorTest, ReadingComponents)
{
    struct SCase
    {
        const char* pValue;
        float fRed;
        float fAlpha;
        bool bClean;
    };
    const SCase aCases[] = {
        {" { 255 0 0 }", 1.0f, 1.0f, true},
        {" { 1 0 0 }", 1.0f, 1.0f, true},
        {" { 2 0 0 }", 2.0f / 255.0f, 1.0f, true},
        {" { 0.5 0.5 0.5 }", 0.5f, 1.0f, true},
        {" { 255 255 255 128 }", 1.0f, 128.0f / 255.0f, true},
        {" { 255 }", 1.0f, 1.0f, false},            // green and blue missing
        {" { red 0 0 }", 0.25f, 1.0f, false},       // no number: the previous value stays
    };
    for (const SCase& test : aCases)
    {
        bool bClean = false;
        const CColor color = ReadColor(test.pValue, bClean, CColor(0.25f, 0.25f, 0.25f, 1.0f));
        EXPECT_FLOAT_EQ(test.fRed, color.GetRed()) << test.pValue;
        EXPECT_FLOAT_EQ(test.fAlpha, color.GetAlpha()) << test.pValue;
        EXPECT_EQ(test.bClean, bClean) << test.pValue;
    }
}

TEST(CColorTest, WritingAndReadingBack)
{
    EXPECT_EQ(" { 255 127 0  }\n", WriteColor(CColor(1.0f, 0.5f, 0.0f, 1.0f)));
    const CColor translucent(1.0f, 0.5f, 0.0f, 0.5f);
    const std::string sText = WriteColor(translucent);
    EXPECT_EQ(" { 255 127 0 127  }\n", sText);
    bool bClean = false;
    const CColor back = ReadColor(sText, bClean);
    EXPECT_TRUE(bClean);
    // Truncation loses less than one step of 255: 0.5 is written as 127 and comes back as about
    // 0.498.
    EXPECT_NEAR(translucent.GetGreen(), back.GetGreen(), 1.0f / 255.0f);
    EXPECT_NEAR(translucent.GetAlpha(), back.GetAlpha(), 1.0f / 255.0f);
}
