// The text animation files (.zyva): every key of the animation and its frames, locators
// replaced and cut to 16 values, nested blocks, and the frames a mod file may hold that
// the drawing cannot: each is refused with the file and line, and the others stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "animatedtest.h"
#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "render/animationdata.h"
#include "render/animationframe.h"

using namespace animatedtest;
using namespace rendertest;

namespace
{
// A frame of three vertices (a triangle), its x moved by the offset.
std::string Triangle(float fOffset, const std::string& sExtra = "")
{
    std::string sText = "frame = { noOfTriangles = 1 indices = { 0 1 2 } vertices = {";
    // Each pass adds one vertex of nine values, the offset plus 0, 1 or 2 standing first, so
    // Triangle(1) starts its vertices with 1, 2 and 3. The 27 values make three whole vertices,
    // which indices 0 to 2 stay within; with fewer, this "good" frame would itself be refused.
    for (int i = 0; i < 3; ++i)
        sText += " " + std::to_string(fOffset + static_cast<float>(i)) + " 0 0 1 0 0 -1 0 0";
    // The extra keys go inside the frame's braces, so a locator given here belongs to this frame.
    // Without extra text the frame takes exactly one line, and the line numbers expected in the
    // refusal test count on that.
    return sText + " } " + sExtra + " }\n";
}

// Sixteen numbers read row by row, four to a row: the last four land in m[3], so m[3][2] is 3.
const char* const IDENTITY_AT_1 = "{ 1 0 0 0 0 1 0 0 0 0 1 0 1 2 3 1 }";

using AnimationDataTest = GraphicsFixture;
}

TEST_F(AnimationDataTest, ReadsEveryKeyOfTheAnimationAndItsFrames)
{
    CAnimationData data;
    ReadAnimation(data, ReadSeed("twoframes.zyva"));
    EXPECT_EQ(data.GetSpeed(), 10.0f);
    // Compared without tolerance: the parsed number has to be the same float as the literal.
    EXPECT_EQ(data.GetVersion(), 1.2f);
    EXPECT_EQ(data.GetVersionName(), CString("handmade"));
    EXPECT_EQ(data.GetFrameCountAsWritten(), 2);
    EXPECT_EQ(data.GetStance(), CString("idle"));
    EXPECT_EQ(data.GetEffectStartFrame(), 1);
    EXPECT_EQ(data.GetTextureFile(), CString("gfx/anims/skin.tga"));
    // An ASSERT, because the references taken below would index past the end of a shorter list.
    ASSERT_EQ(data.GetFrames().size(), 2u);
    const CAnimationFrame& first = *data.GetFrames()[0];
    EXPECT_EQ(first.GetNoOfTriangles(), 1);
    EXPECT_EQ(first.GetNoOfVertices(), 3);
    EXPECT_EQ(first.GetStance(), 4);
    EXPECT_EQ(first.GetIndices(), (std::vector<std::uint16_t>{0, 1, 2}));
    ASSERT_EQ(first.GetVertices().size(), 27u);
    EXPECT_EQ(first.GetVertexCount(), 3);
    // With nine values to a vertex, 9 is the first value of vertex 1 and 16 its eighth (9 + 7).
    EXPECT_EQ(first.GetVertices()[9], 1.0f);
    EXPECT_EQ(first.GetVertices()[16], 1.0f);
    // The locators in the order of their names' bytes, rows as written.
    ASSERT_EQ(first.GetLocators().size(), 2u);
    EXPECT_EQ(first.GetLocators().begin()->first, CString("flag"));
    EXPECT_EQ(first.GetLocators().at("muzzle").m[3][0], 0.5f);
    EXPECT_EQ(first.GetLocators().at("muzzle").m[3][1], 0.25f);
    // The second frame's keys stand in a nested zyva block.
    const CAnimationFrame& second = *data.GetFrames()[1];
    EXPECT_EQ(second.GetIndices(), (std::vector<std::uint16_t>{0, 1, 2}));
    EXPECT_EQ(second.GetVertices()[2], 0.5f);
    EXPECT_EQ(second.GetLocators().at("flag").m[3][2], 0.5f);
    // The streamed message is evaluated only when the check fails. The log then holds at least one
    // line, so front() has something to return.
    EXPECT_EQ(_pLog->GetCount(), 0u) << _pLog->GetLines().front();
}

TEST_F(AnimationDataTest, LocatorMatricesAreReplacedCutToSixteenValuesAndShortOnesIgnored)
{
    CAnimationData data;
    ReadAnimation(data, "zyva = {\n" + Triangle(0, std::string("locatormatrix = ") + IDENTITY_AT_1
                                                   + "\nlocatorname = \"a\"\nlocatormatrix = { 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 }"
                                                   + "\nlocatormatrix = { 1 0 0 0 0 1 0 0 0 0 1 0 4 5 6 1 7 8 9 10 }"
                                                   + "\nlocatorname = \"b\"\nlocatormatrix = { 1 2 3 }\n")
                            + "}");
    // A short matrix costs the frame that one locator, not its place in the list.
    ASSERT_EQ(data.GetFrames().size(), 1u);
    const CAnimationFrame::CLocators& locators = data.GetFrames()[0]->GetLocators();
    // Before any name the empty name; the second matrix of "a" replaced the first.
    ASSERT_EQ(locators.size(), 2u);
    EXPECT_EQ(locators.at("").m[3][2], 3.0f);
    // Of the twenty numbers the first sixteen count: values 12 to 15 are 4 5 6 1, and the trailing
    // 7 8 9 10 are dropped. Had the last sixteen been kept, this element would be 7.
    EXPECT_EQ(locators.at("a").m[3][0], 4.0f);
    EXPECT_EQ(locators.at("a").m[3][3], 1.0f);
    // Counted rather than fetched, since at() throws for a name that is absent.
    EXPECT_EQ(locators.count("b"), 0u);
    EXPECT_TRUE(_pLog->Contains("unit.zyva(7): the locator matrix \"b\" needs 16 numbers and is ignored"));
}

TEST_F(AnimationDataTest, FramesTheDrawingCannotUseAreRefusedWithTheirLine)
{
    struct SCase
    {
        const char* pName;
        std::string sFrames;    // after a good first frame, unless bFirst
        bool bFirst;            // the frame under test is the first one
        // A fragment is enough, but it must stand in the same logged line as the file, line and
        // frame number.
        const char* pReason;
    };
    // Most rows sit just past one rule. Nine values are one whole vertex, so the first row fails
    // only against the first frame's three; four values are not a multiple of nine; two triangles
    // would need six indices, not three; 65536 is one above the 16-bit maximum; and nine nested
    // blocks exceed the eight allowed.
    const SCase aCases[] = {
        {"other vertex count", "frame = { vertices = { 0 0 0 1 0 0 1 0 0 } }", false, "has 1 vertices, the first frame 3"},
        {"other locator names", Triangle(1, std::string("locatorname = \"x\" locatormatrix = ") + IDENTITY_AT_1), false,
         "locator names are not those of the first frame"},
        {"no whole vertices", "frame = { indices = { 0 } vertices = { 1 2 3 4 } }", true, "4 vertex values are no whole vertices"},
        {"an index past the vertices", "frame = { noOfTriangles = 1 indices = { 0 1 3 } vertices = { 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 } }",
         true, "index 3 names none of its 3 vertices"},
        {"indices not in threes", "frame = { indices = { 0 0 } vertices = { 0 0 0 0 0 0 0 0 0 } }", true,
         "2 indices are no whole triangles"},
        {"more triangles than indices", "frame = { noOfTriangles = 2 indices = { 0 0 0 } vertices = { 0 0 0 0 0 0 0 0 0 } }",
         true, "triangle count 2 does not fit"},
        {"a negative index", "frame = { indices = { -1 0 0 } vertices = { 0 0 0 0 0 0 0 0 0 } }", true,
         "the index -1 is no number from 0 to 65535"},
        {"an index beyond 16 bits", "frame = { indices = { 65536 0 0 } vertices = { 0 0 0 0 0 0 0 0 0 } }", true,
         "the index 65536 is no number"},
        {"a word among the vertices", "frame = { vertices = { 0 0 0 0 0 nine 0 0 0 } }", true,
         "the vertex value nine is no number"},
        {"zyva blocks nested too deep",
         "frame = { zyva = { zyva = { zyva = { zyva = { zyva = { zyva = { zyva = { zyva = { zyva = { indices = { 0 } } } } } } } } } } }",
         true, "nested deeper than 8"},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        // The log outlives each pass, so a line left by an earlier case could otherwise satisfy
        // the search below.
        _pLog->Clear();
        CAnimationData data;
        const std::string sGood = Triangle(0);
        // The refused frame stands on line 3 after a good one, on line 2 alone.
        ReadAnimation(data, "zyva = {\n" + (test.bFirst ? std::string() : sGood) + test.sFrames + "\n" + sGood + "}");
        // The good frame written after the refused one is counted too, which shows that reading
        // resumes at the right place after a refusal.
        const std::size_t iExpected = test.bFirst ? 1u : 2u;
        EXPECT_EQ(data.GetFrames().size(), iExpected);
        // Frames are numbered from 0, so a refused first frame gives "unit.zyva(2): frame 0
        // refused: " and one after a good frame "unit.zyva(3): frame 1 refused: ".
        const CString sWhere = CString("unit.zyva(") + CString(test.bFirst ? 2 : 3) + "): frame "
                             + CString(test.bFirst ? 0 : 1) + " refused: ";
        bool bFound = false;
        for (const CString& sLine : _pLog->GetLines())
            bFound = bFound || (sLine.Find(sWhere) != std::string::npos && sLine.Find(test.pReason) != std::string::npos);
        EXPECT_TRUE(bFound) << (_pLog->GetCount() > 0 ? _pLog->GetLines().back().CStr() : "nothing logged");
        // A good frame after a refused first one becomes the first.
        for (const CAnimationFrame* pFrame : data.GetFrames())
            EXPECT_EQ(pFrame->GetVertexCount(), 3);
    }
}

TEST_F(AnimationDataTest, ClearDeletesTheFramesAndTheEffectStartFrameOnly)
{
    CAnimationData data;
    ReadAnimation(data, ReadSeed("twoframes.zyva"));
    // Speed and texture name survive the call, so code that reuses a cleared object still finds
    // the old values in them.
    data.Clear();
    EXPECT_TRUE(data.GetFrames().empty());
    EXPECT_EQ(data.GetEffectStartFrame(), 0);
    EXPECT_EQ(data.GetSpeed(), 10.0f);
    EXPECT_EQ(data.GetTextureFile(), CString("gfx/anims/skin.tga"));
}

TEST_F(AnimationDataTest, TheWrittenTextReadsBackWithoutSpeedLocatorsAndEffectStartFrame)
{
    CAnimationData data;
    ReadAnimation(data, ReadSeed("twoframes.zyva"));
    // Declared outside the block because the memory file writes through this pointer, and the
    // bytes are needed after the writer is gone.
    CByteBuffer buffer;
    {
        // The inner scope destroys the writer before the buffer is read, so nothing is read while
        // writing is still under way.
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteObject(_KEYWORD_ZYVA_, data);
    }
    CAnimationData copy;
    // The length is passed explicitly, so the buffer needs no terminating zero.
    ReadAnimation(copy, std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize()));
    EXPECT_EQ(copy.GetVersion(), 1.2f);
    EXPECT_EQ(copy.GetVersionName(), CString("handmade"));
    EXPECT_EQ(copy.GetTextureFile(), data.GetTextureFile());
    // The source still has speed 10 and effect start frame 1; the copy shows their starting values
    // because the written text lacks both keys.
    EXPECT_EQ(copy.GetSpeed(), 0.0f);
    EXPECT_EQ(copy.GetEffectStartFrame(), 0);
    ASSERT_EQ(copy.GetFrames().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        // Floats are compared exactly, so the digits written must read back to the identical
        // values.
        EXPECT_EQ(copy.GetFrames()[i]->GetVertices(), data.GetFrames()[i]->GetVertices());
        EXPECT_EQ(copy.GetFrames()[i]->GetIndices(), data.GetFrames()[i]->GetIndices());
        EXPECT_TRUE(copy.GetFrames()[i]->GetLocators().empty());
    }
}

TEST_F(AnimationDataTest, AFileThatIsMissingOrTooLargeIsNotRead)
{
    CScratchFolder folder;
    CAnimationData data;
    EXPECT_FALSE(data.ReadTextFile(CString(folder.Path("none.zyva"))));
    EXPECT_TRUE(_pLog->Contains("Couldn't find animation file: "));
    const std::string sLarge = folder.Write("large.zyva", {'z'});
    // Growing a one-byte file to one byte over the limit tests the boundary without building the
    // whole content in memory.
    std::filesystem::resize_file(sLarge, CAnimationData::_MAX_FILE_SIZE_ + 1u);
    EXPECT_FALSE(data.ReadTextFile(CString(sLarge)));
    EXPECT_TRUE(_pLog->Contains("is larger than"));
    const std::string sText = ReadSeed("twoframes.zyva");
    // The same object is used after two failed reads, so a failure must not keep a later good file
    // from loading.
    EXPECT_TRUE(data.ReadTextFile(CString(folder.Write("good.zyva", std::vector<std::uint8_t>(sText.begin(), sText.end())))));
    EXPECT_EQ(data.GetFrames().size(), 2u);
}
