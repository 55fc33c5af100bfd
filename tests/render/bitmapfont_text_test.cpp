// The bitmap font over the null device, on a fixture font of a few glyphs in an 8 x 8 atlas
// with one kerning pair: the descriptor read by position, the entry keys and the shared
// colour codes, the colour state, the measuring, and what the text routines hand the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/bitmapfonttype.h"
#include "render/devicetexture.h"
#include "render/vector3.h"
#include "rendertest.h"

namespace
{
struct SVertex
{
    float x, y, z;
    std::uint32_t iColor;
    float u, v;
};

// A glyph of a text texture: its strip's first corner (left, bottom) and the texture factor
// it was drawn in.
struct SStripGlyph
{
    float x, y;
    std::uint32_t iFactor;
};

// A null device that keeps the vertices of every DrawPrimitiveUP of 24-byte vertices, and
// the glyph strips of 20-byte vertices.
class CCapturingDevice : public CNullRenderDevice
{
public:
    using CNullRenderDevice::CNullRenderDevice;
    EDeviceResult DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount, const void* pVertices,
                                  std::uint32_t iStride) override
    {
        if (iStride == sizeof(SVertex) && ePrimitive == _PT_TRIANGLELIST_)
        {
            const auto* p = static_cast<const SVertex*>(pVertices);
            aVertices.insert(aVertices.end(), p, p + iPrimitiveCount * 3);
        }
        if (iStride == 20 && ePrimitive == _PT_TRIANGLESTRIP_)
        {
            const auto* p = static_cast<const float*>(pVertices);
            aStrips.push_back(SStripGlyph{p[0], p[1], GetRenderState(_RS_TEXTUREFACTOR_)});
        }
        return CNullRenderDevice::DrawPrimitiveUP(ePrimitive, iPrimitiveCount, pVertices, iStride);
    }
    std::vector<SVertex> aVertices;
    std::vector<SStripGlyph> aStrips;
};

class CCapturingSystem : public CNullRenderSystem
{
public:
    CRenderDevice* CreateDevice(std::uint32_t, void*, SPresentParameters& parameters) override
    {
        parameters._iBackBufferWidth = 1024;
        parameters._iBackBufferHeight = 768;
        return new CCapturingDevice(1024, 768);
    }
};

// Glyphs, all 2 x 4 cells but the blank: a 5 (kerning -1 before b), b 6, c 7, A B C 10,
// W 20, @ 9, the byte 255 4; the blank 3 wide and 0 high. Line height 10.
const char* const FIXTURE_FNT =
    "info face=\"Fixture\" size=8 bold=0 italic=0 charset=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=10 base=8 scaleW=8 scaleH=8 pages=1\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\n"
    "char id=97 x=0 y=0 width=2 height=4 xoffset=0 yoffset=1 xadvance=5 page=0\n"
    "char id=98 x=2 y=0 width=2 height=4 xoffset=1 yoffset=1 xadvance=6 page=0\n"
    "char id=99 x=4 y=0 width=2 height=4 xoffset=0 yoffset=1 xadvance=7 page=0\n"
    "char id=65 x=6 y=0 width=2 height=4 xoffset=0 yoffset=1 xadvance=10 page=0\n"
    "char id=66 x=0 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=10 page=0\n"
    "char id=67 x=2 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=10 page=0\n"
    "char id=87 x=4 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=20 page=0\n"
    "char id=64 x=6 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=9 page=0\n"
    "char id=255 x=6 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=4 page=0\n"
    "kerning first=97 second=98 amount=-1\n";

void ReadFnt(const std::string& sText, CBitmapGlyphTable& glyphs)
{
    CBitmapFontType::ReadDescriptor(sText.data(), sText.size(), glyphs);
}

class BitmapFontTest : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        rendertest::GraphicsFixture::SetUp();
        _cwd = std::filesystem::current_path();
        _folder.Write("gfx/fonts/fixture.fnt", std::vector<std::uint8_t>(FIXTURE_FNT, FIXTURE_FNT + std::strlen(FIXTURE_FNT)));
        _folder.Write("gfx/fonts/fixture.tga", rendertest::MakeTga32(8, 8, std::vector<std::uint32_t>(64, 0xFFFFFFFFu)));
        std::filesystem::current_path(_folder.Path(""));
        _pSystem = new CCapturingSystem();
        _pGraphics = new CGraphics(nullptr, &_settings, _pSystem);
    }
    void TearDown() override
    {
        rendertest::GraphicsFixture::TearDown();
        std::filesystem::current_path(_cwd);
    }

    // The gfx text read into the graphics object.
    void ReadGfx(const std::string& sText)
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test.gfx");
        reader.ReadObject(*_pGraphics);
        _sErrors = reader.GetErrors();
    }

    CBitmapFontType& Font(const char* pName = "F")
    {
        if (_pGraphics->GetFont(pName) == nullptr)
            ReadGfx(std::string("bitmapfonts = { bitmapfont = { name = \"") + pName + "\" fontName = \"fixture\" } }");
        auto* pFont = dynamic_cast<CBitmapFontType*>(_pGraphics->GetFont(pName));
        EXPECT_NE(pFont, nullptr);
        return *pFont;
    }

    CCapturingDevice& Capture() { return *static_cast<CCapturingDevice*>(_pGraphics->GetDevice()); }

    rendertest::CScratchFolder _folder;
    std::filesystem::path _cwd;
    CString _sErrors;
};
}

TEST_F(BitmapFontTest, TheDescriptorIsReadByPosition)
{
    CBitmapFontType& font = Font();
    const CBitmapGlyphTable& glyphs = font.GetGlyphs();
    EXPECT_EQ(glyphs.GetLineHeight(), 10);
    ASSERT_NE(glyphs.GetGlyph('b'), nullptr);
    const CBitmapGlyph& b = *glyphs.GetGlyph('b');
    EXPECT_EQ(b.x, 2);
    EXPECT_EQ(b.width, 2);
    EXPECT_EQ(b.height, 4);
    EXPECT_EQ(b.xOffset, 1);
    EXPECT_EQ(b.yOffset, 1);
    EXPECT_EQ(b.xAdvance, 6);
    ASSERT_EQ(glyphs.GetGlyph('a')->_Kerning.size(), 1u);
    EXPECT_EQ(glyphs.GetGlyph('a')->_Kerning[0].second, static_cast<std::uint32_t>('b'));
    EXPECT_EQ(glyphs.GetGlyph('a')->_Kerning[0].amount, -1);
    EXPECT_NE(glyphs.GetGlyph(255), nullptr);
    EXPECT_EQ(glyphs.GetGlyph('z'), nullptr);
    EXPECT_EQ(font.GetTextureId() >= 0, true);
    EXPECT_EQ(font.GetTextureSize(), CIntPair(8, 8));
}

TEST_F(BitmapFontTest, DescriptorEdgeCases)
{
    const std::string sHeader =
        "info face=\"F\" size=8 bold=0 italic=0 charset=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight=10 base=8 scaleW=8 scaleH=8 pages=1\n";
    const auto Char = [](int iId, int iAdvance) {
        return "char id=" + std::to_string(iId) + " x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=" +
               std::to_string(iAdvance) + " page=0\n";
    };
    struct SCase
    {
        const char* pWhat;
        std::string sFile;
        int iLineHeight;
        int iCode;
        int iAdvance;   // -1: no glyph
        std::size_t iPairs;
    };
    std::string sManyRecords = sHeader;
    for (int i = 0; i < 256; ++i)
        sManyRecords += Char(1, 2);
    sManyRecords += Char(2, 2);
    std::string sManyPairs = sHeader + Char(97, 5);
    for (int i = 0; i < CBitmapFontType::_MAX_KERNING_PAIRS_ + 5; ++i)
        sManyPairs += "kerning first=97 second=98 amount=1\n";
    const SCase aCases[] = {
        {"canonical", sHeader + Char(97, 5), 10, 97, 5, 0},
        {"one statement more in the info line", "info face=\"F\" unicode=1 size=8 bold=0 italic=0 charset=0 stretchH=100 "
         "smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\ncommon lineHeight=10 base=8 scaleW=8 scaleH=8 pages=1\n" + Char(97, 5),
         0, 97, -1, 0},
        {"a char record after a kerning record is not read",
         sHeader + Char(97, 5) + "kerning first=97 second=98 amount=-1\n" + Char(98, 6), 10, 98, -1, 1},
        {"ids outside 0 to 255 are skipped", sHeader + Char(256, 5) + Char(-1, 5) + Char(99, 7), 10, 99, 7, 0},
        {"a repeated id replaces", sHeader + Char(97, 5) + Char(97, 8), 10, 97, 8, 0},
        {"kerning of an unknown first is skipped", sHeader + Char(97, 5) + "kerning first=120 second=97 amount=2\n",
         10, 97, 5, 0},
        {"a file cut inside a record keeps what was read", sHeader + Char(97, 5) + "char id=98 x=0 y=0 width=1", 10, 98,
         -1, 0},
        {"a file cut inside the header keeps the line height", sHeader.substr(0, sHeader.find("base")), 10, 97, -1, 0},
        {"an empty file", "", 0, 97, -1, 0},
        {"records past the limit are dropped", sManyRecords, 10, 2, -1, 0},
        {"kerning pairs past the limit are dropped", sManyPairs, 10, 97, 5,
         static_cast<std::size_t>(CBitmapFontType::_MAX_KERNING_PAIRS_)},
        {"huge metrics are held", sHeader + Char(97, 2147483647), 10, 97, CBitmapFontType::_MAX_METRIC_, 0},
        {"text that is no number reads 0", sHeader + "char id=97 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=abc page=0\n",
         10, 97, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        CBitmapGlyphTable glyphs;
        ReadFnt(c.sFile, glyphs);
        EXPECT_EQ(glyphs.GetLineHeight(), c.iLineHeight) << c.pWhat;
        const CBitmapGlyph* pGlyph = glyphs.GetGlyph(static_cast<unsigned char>(c.iCode));
        if (c.iAdvance < 0)
            EXPECT_EQ(pGlyph, nullptr) << c.pWhat;
        else
        {
            ASSERT_NE(pGlyph, nullptr) << c.pWhat;
            EXPECT_EQ(pGlyph->xAdvance, c.iAdvance) << c.pWhat;
            EXPECT_EQ(pGlyph->_Kerning.size(), c.iPairs) << c.pWhat;
        }
    }
}

TEST_F(BitmapFontTest, ColourKeysAndSharedColourCodes)
{
    ReadGfx("bitmapfonts = {\n"
            " bitmapfont = { name = \"F1\" fontName = \"fixture\" color = 0xFF000000\n"
            "   colorcodes = { R = { 255 0 0 } Yellow = { 1 1 0 255 } } }\n"
            " bitmapfont = { name = \"F2\" fontName = \"fixture\" color = 0x80FF0000\n"
            "   colorcodes = { R = { 0 255 0 } g = { 0.5 0.5 0.5 0.5 } } }\n"
            " bitmapfont = { name = \"F3\" fontName = \"fixture\" color = 0xFFFFFFFF }\n"
            "}\n");
    EXPECT_TRUE(_sErrors.IsEmpty()) << _sErrors;
    auto* pFirst = dynamic_cast<CBitmapFontType*>(_pGraphics->GetFont("F1"));
    auto* pSecond = dynamic_cast<CBitmapFontType*>(_pGraphics->GetFont("F2"));
    auto* pThird = dynamic_cast<CBitmapFontType*>(_pGraphics->GetFont("F3"));
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr && pThird != nullptr);
    EXPECT_EQ(pFirst->GetPackedColor(), 0xFF000000u);
    EXPECT_EQ(pThird->GetPackedColor(), 0xFFFFFFFFu);
    const CColor colour = pSecond->GetColor();
    EXPECT_FLOAT_EQ(colour.GetRed(), 1.0f);
    EXPECT_FLOAT_EQ(colour.GetGreen(), 0.0f);
    EXPECT_FLOAT_EQ(colour.GetAlpha(), 128.0f / 255.0f);
    // R twice: the first font's wins for every font.
    ASSERT_EQ(CBitmapFontType::GetColorCodes().size(), 4u);
    const CColor* pRed = CBitmapFontType::FindColorCode('R');
    ASSERT_NE(pRed, nullptr);
    EXPECT_EQ(pRed->ToARGB(), 0xFFFF0000u);
    // Only the first character of the name; alpha as written packs to its low byte.
    const CColor* pYellow = CBitmapFontType::FindColorCode('Y');
    ASSERT_NE(pYellow, nullptr);
    EXPECT_FLOAT_EQ(pYellow->GetAlpha(), 255.0f);
    EXPECT_EQ(pYellow->ToARGB() >> 24, 1u);
    EXPECT_EQ(CBitmapFontType::FindColorCode('g')->ToARGB(), 0x7F7F7F7Fu);
    EXPECT_EQ(CBitmapFontType::FindColorCode('X'), nullptr);
}

TEST_F(BitmapFontTest, AColourCodeBlockCutOffByTheEndOfTheFileEndsThere)
{
    for (const char* pText : {"bitmapfonts = { bitmapfont = { name = \"F\" fontName = \"fixture\" colorcodes = { R = { 1 0 0 } G = { 0 1",
                              "bitmapfonts = { bitmapfont = { name = \"F\" fontName = \"fixture\" colorcodes = { R = { 1 0 0 } G =",
                              "bitmapfonts = { bitmapfont = { name = \"F\" fontName = \"fixture\" colorcodes = { R = { 1 0 0 }"})
    {
        ReadGfx(pText);
        ASSERT_EQ(CBitmapFontType::GetColorCodes().size(), 1u) << pText;
        EXPECT_EQ(CBitmapFontType::GetColorCodes()[0].code, 'R');
        CBitmapFontType::ClearColorCodes();
    }
}

TEST_F(BitmapFontTest, SetColorKeepsOneLevel)
{
    CBitmapFontType& font = Font();
    const CColor a(1.0f, 0.0f, 0.0f, 1.0f);
    const CColor b(0.0f, 0.0f, 1.0f, 0.5f);
    font.SetColor(a);
    font.SetColor(b);
    EXPECT_EQ(font.GetPackedColor(), b.ToARGB());
    font.RestoreColor();
    EXPECT_EQ(font.GetPackedColor(), a.ToARGB());
    font.RestoreColor();
    EXPECT_EQ(font.GetPackedColor(), a.ToARGB());
}

TEST_F(BitmapFontTest, TheBaseFontDoesNothingAndLeavesTheOutValues)
{
    CMaterialInfo base;
    CByteBuffer buffer;
    const std::string sText = "name = \"one\" name = \"two\" size = 3 name = \"three\"";
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test");
    reader.ReadObject(base);
    EXPECT_EQ(base.GetName(), CString("three"));
    EXPECT_NE(reader.GetErrors().Find("Unexpected"), std::string::npos);
    CString sOut("kept");
    base.FitText("abc", sOut, 10, 10, CIntPair(0, 0));
    EXPECT_EQ(sOut, CString("kept"));
    CPoint16Value size;
    size.x = 7;
    size.y = 9;
    EXPECT_EQ(base.MeasureTextBlock("abc", 10, 0, CIntPair(0, 0), size), 0);
    EXPECT_EQ(size.x, 7);
    EXPECT_EQ(size.y, 9);
    EXPECT_EQ(base.GetTextWidth("abc"), 0);
}

TEST_F(BitmapFontTest, TextWidth)
{
    CBitmapFontType& font = Font();
    struct SCase
    {
        std::string sText;
        std::int32_t iWidth;
    };
    const SCase aCases[] = {
        {"", 0},
        {"ab", 10},                  // 5 - 1 kerning + 6
        {"ab\nabc", 17},             // the widest line
        {"ab\rabc", 27},             // a carriage return splits nothing here
        {"@ABC", 24},                // a tag is 24 whatever its letters
        {"\xA4", 16},
        {"\xA7Rabc", 17},            // a colour code takes no room
        {"a\xA7", 5},                // a colour escape at the end changes nothing
        {"@A", 24},                  // a tag cut by the end takes what is there
        {"a\tb", 11},                // no glyph, no width; no kerning over the tab
        {"a b", 14},                 // 5 + blank 3 + 6
        {"\xFF", 4},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(font.GetTextWidth(c.sText), c.iWidth) << c.sText;
}

// The widths a line's characters add, summed up to each prefix the way GetTextWidth takes
// the widest line, give GetTextWidth of every prefix: what the edit control's wrapping adds
// up instead of measuring each prefix again.
TEST_F(BitmapFontTest, MeasureLineAddsUpToTheWidthOfEveryPrefix)
{
    CBitmapFontType& font = Font();
    std::vector<std::string> asTexts = {"ab", "abab c", "a b ab", "@ABCab", "ab@A", "\xA7Rab", "a\xA7", "\xA4" "ab",
                                        "a\tb", "W a", "  ab  ", "\xFF@\xA7"};
    // More from a small alphabet of the markup, by a fixed sequence.
    const char acAlphabet[] = {'a', 'b', 'c', ' ', 'A', 'W', '@', '\xA7', '\xA4', '\t', '\xFF', 'R'};
    std::uint32_t iState = 12345;
    for (int iText = 0; iText < 200; ++iText)
    {
        std::string sText;
        for (int i = 0; i < 1 + iText % 17; ++i)
        {
            iState = iState * 1103515245u + 12345u;
            sText += acAlphabet[(iState >> 16) % sizeof(acAlphabet)];
        }
        asTexts.push_back(sText);
    }
    std::vector<SCharacterWidth> aWidths;
    for (const std::string& sText : asTexts)
    {
        font.MeasureLine(CString(sText), aWidths);
        ASSERT_EQ(aWidths.size(), sText.size());
        std::int32_t iSum = 0;
        std::int32_t iBlankWidest = 0;
        for (std::size_t k = 1; k <= sText.size(); ++k)
        {
            const SCharacterWidth& last = aWidths[k - 1];
            if (k >= 2 && aWidths[k - 2].bBlank)
                iBlankWidest = std::max(iBlankWidest, iSum);
            iSum += last.iAdvance + last.iKerning;
            const std::int32_t iWidth = std::max(iBlankWidest, iSum - last.iKerning);
            EXPECT_EQ(iWidth, font.GetTextWidth(CString(sText.substr(0, k)))) << sText << " to " << k;
        }
    }
}

TEST_F(BitmapFontTest, MeasureTextBlock)
{
    CBitmapFontType& font = Font();
    struct SCase
    {
        const char* pWhat;
        std::string sText;
        std::int32_t iMaxWidth;
        CIntPair border;
        std::uint16_t iWidth;
        std::uint16_t iHeight;
    };
    const SCase aCases[] = {
        {"empty", "", 0, CIntPair(3, 2), 6, 14},
        {"one line", "abc", 0, CIntPair(0, 0), 17, 10},
        {"a line feed at the end counts a line", "abc\n", 0, CIntPair(0, 0), 17, 20},
        {"a carriage return breaks too", "abc\rab", 0, CIntPair(1, 1), 19, 22},
        // 200 pixels without a blank, 100 wide: broken wherever it reaches 100.
        {"a long word is broken", "WWWWWWWWWW", 100, CIntPair(0, 0), 100, 30},
        {"the border counts in the long-word test", "WWWWWWWWWW", 100, CIntPair(10, 0), 100, 30},
        // Words of 15 and the blank of 3: the word moves whole at the blank past the width.
        {"short words move at the next blank", "aaa aaa aaa aaa", 40, CIntPair(0, 0), 36, 20},
        {"a colour code takes no room", "\xA7Rabc", 0, CIntPair(0, 0), 17, 10},
    };
    for (const SCase& c : aCases)
    {
        CPoint16Value size;
        const std::int32_t iHeight = font.MeasureTextBlock(c.sText, c.iMaxWidth, 0, c.border, size);
        EXPECT_EQ(size.x, c.iWidth) << c.pWhat;
        EXPECT_EQ(size.y, c.iHeight) << c.pWhat;
        EXPECT_EQ(iHeight, c.iHeight) << c.pWhat;
    }
}

TEST_F(BitmapFontTest, FitText)
{
    CBitmapFontType& font = Font();
    struct SCase
    {
        const char* pWhat;
        std::string sText;
        std::int32_t iMaxWidth;
        std::int32_t iMaxHeight;
        std::string sExpected;
    };
    const SCase aCases[] = {
        {"a text that fits is kept", "abc abc", 0, 10, "abc abc"},
        {"empty", "", 0, 10, ""},
        {"cut at the line feed past the height", "abcabcabc\nabc", 0, 15, "abcab ..."},
        {"cut at the glyph that wraps past the height", "aaaaaaaaaa", 20, 15, " ..."},
        {"fewer than four kept characters stay within them", "ab\nab", 0, 15, ".."},
        {"a borderless second line fits", "abc\nabc", 0, 20, "abc\nabc"},
    };
    for (const SCase& c : aCases)
    {
        CString sOut;
        font.FitText(c.sText, sOut, c.iMaxWidth, c.iMaxHeight, CIntPair(0, 0));
        EXPECT_EQ(sOut.ToStdString(), c.sExpected) << c.pWhat;
    }
}

TEST_F(BitmapFontTest, StripColorCodes)
{
    EXPECT_EQ(StripColorCodes("abc").ToStdString(), "abc");
    EXPECT_EQ(StripColorCodes("\xA7Rab\xA7Wc").ToStdString(), "abc");
    EXPECT_EQ(StripColorCodes("ab\xA7").ToStdString(), "ab");
}

TEST_F(BitmapFontTest, ScreenTextBatchesOf94)
{
    CBitmapFontType& font = Font();
    CIntPair area;
    for (const auto& [iGlyphs, iDraws] : {std::pair<int, std::size_t>{94, 1}, {95, 2}, {188, 2}, {189, 3}})
    {
        Capture().ClearCalls();
        font.DrawScreenText(std::string(static_cast<std::size_t>(iGlyphs), 'a'), 0, 0, CIntPair(0, 0), CIntPair(100000, 0),
                            0, 0, area);
        EXPECT_EQ(Capture().CountCalls("DrawPrimitiveUP"), iDraws) << iGlyphs;
    }
    EXPECT_EQ(area, CIntPair(1024, 768));
}

TEST_F(BitmapFontTest, ScreenTextPlacement)
{
    CBitmapFontType& font = Font();
    struct SCase
    {
        const char* pWhat;
        std::string sText;
        std::int32_t iAlignment;
        std::int32_t iOrientation;
        CIntPair position;
        std::int32_t iWidth;
        CIntPair border;
        float fLeft;   // the first glyph's left edge (a's offset is 0), less the half pixel
        float fTop;    // its top edge (a's offset is 1)
    };
    const SCase aCases[] = {
        {"upper left", "abc", 0, 0, CIntPair(10, 20), 200, CIntPair(2, 3), 12, 768 - 20 - 3 - 1},
        {"upper left centred", "abc", 2, 0, CIntPair(10, 20), 200, CIntPair(2, 3), 10 + 2 + 100 - 17 / 2, 744},
        {"upper left right aligned", "abc", 1, 0, CIntPair(10, 20), 200, CIntPair(2, 3), 10 + 200 - 17, 744},
        {"lower left", "abc", 0, 2, CIntPair(10, 20), 200, CIntPair(2, 3), 10, -(20 + 3) - 1},
        {"centre", "abc", 0, 4, CIntPair(10, 20), 200, CIntPair(2, 3), 512 + 10, 384 - 20 - 1},
        {"centre, right aligned: the line ends at the anchor", "abc", 1, 4, CIntPair(10, 20), 200, CIntPair(0, 0),
         512 + 10 - 17, 384 - 20 - 1},
        {"upper right starts at the border", "abc", 0, 1, CIntPair(10, 20), 200, CIntPair(2, 3), 2, 3 - 1},
        {"width 0 centres on the screen", "abc", 0, 0, CIntPair(10, 20), 0, CIntPair(0, 0), 512 - 17 / 2, 384 - 5 - 1},
    };
    for (const SCase& c : aCases)
    {
        Capture().aVertices.clear();
        CIntPair area;
        font.DrawScreenText(c.sText, c.iAlignment, c.iOrientation, c.position, CIntPair(c.iWidth, 0), c.border.x,
                            c.border.y, area);
        ASSERT_EQ(Capture().aVertices.size(), 18u) << c.pWhat;
        // Vertex 2 is the first glyph's top-left corner.
        EXPECT_FLOAT_EQ(Capture().aVertices[2].x, c.fLeft + 0.5f) << c.pWhat;
        EXPECT_FLOAT_EQ(Capture().aVertices[2].y, c.fTop + 0.5f) << c.pWhat;
    }
}

TEST_F(BitmapFontTest, ScreenTextLinesColoursAndStates)
{
    CBitmapFontType& font = Font();
    ReadGfx("bitmapfonts = { bitmapfont = { name = \"C\" fontName = \"fixture\" colorcodes = { R = { 1 0 0 } } } }");
    CIntPair area;
    // a, carriage return, line feed, b: an empty line between them.
    font.DrawScreenText("a\r\nb", 0, 0, CIntPair(0, 0), CIntPair(200, 0), 0, 0, area);
    ASSERT_EQ(Capture().aVertices.size(), 12u);
    EXPECT_FLOAT_EQ(Capture().aVertices[2].y - Capture().aVertices[8].y, 20.0f);
    EXPECT_FLOAT_EQ(Capture().aVertices[8].x, 1.5f);   // b's offset 1 at the line's start

    // A colour code turns the next glyphs red, across a line break; an unknown code leaves it.
    Capture().aVertices.clear();
    font.DrawScreenText("a\xA7Rb\nc\xA7Qa", 0, 0, CIntPair(0, 0), CIntPair(200, 0), 0, 0, area);
    ASSERT_EQ(Capture().aVertices.size(), 24u);
    EXPECT_EQ(Capture().aVertices[0].iColor, 0xFFFFFFFFu);
    EXPECT_EQ(Capture().aVertices[6].iColor, 0xFFFF0000u);
    EXPECT_EQ(Capture().aVertices[12].iColor, 0xFFFF0000u);
    EXPECT_EQ(Capture().aVertices[18].iColor, 0xFFFF0000u);

    // Restored as written: point minification, stage 0 back to CURRENT and MODULATE; the
    // transforms as they were.
    CRenderDevice& device = *_pGraphics->GetDevice();
    const CMatrix4 projection = CMatrix4::Translation(1.0f, 2.0f, 3.0f);
    device.SetTransform(_TS_PROJECTION_, projection);
    font.DrawScreenText("ab", 0, 0, CIntPair(0, 0), CIntPair(200, 0), 0, 0, area);
    EXPECT_EQ(device.GetTransform(_TS_PROJECTION_), projection);
    EXPECT_EQ(device.GetSamplerState(0, _SAMP_MINFILTER_), static_cast<std::uint32_t>(_TEXF_POINT_));
    EXPECT_EQ(device.GetTextureStageState(0, _TSS_COLORARG2_), static_cast<std::uint32_t>(_TA_CURRENT_));
    EXPECT_EQ(device.GetTextureStageState(0, _TSS_ALPHAOP_), static_cast<std::uint32_t>(_TOP_MODULATE_));
    EXPECT_EQ(device.GetRenderState(_RS_ALPHATESTENABLE_), 1u);

    // Blank only: nothing drawn, the area filled.
    Capture().ClearCalls();
    area = CIntPair();
    font.DrawScreenText("  \n ", 0, 0, CIntPair(0, 0), CIntPair(200, 0), 0, 0, area);
    EXPECT_EQ(Capture().CountCalls("DrawPrimitiveUP"), 0u);
    EXPECT_EQ(area, CIntPair(1024, 768));
}

TEST_F(BitmapFontTest, ScreenTextWrapping)
{
    CBitmapFontType& font = Font();
    CIntPair area;
    // Words of 15 and blanks of 3 in 40: "aaa aaa " fits, the third word opens line two.
    font.DrawScreenText("aaa aaa aaa", 0, 0, CIntPair(0, 0), CIntPair(40, 0), 0, 0, area);
    ASSERT_EQ(Capture().aVertices.size(), 54u);
    EXPECT_FLOAT_EQ(Capture().aVertices[2 + 36].y, Capture().aVertices[2].y - 10.0f);
    EXPECT_FLOAT_EQ(Capture().aVertices[2 + 36].x, 0.5f);
    // A word of more than 50 pixels reaching the width is broken at that glyph.
    Capture().aVertices.clear();
    font.DrawScreenText("WWWWWW", 0, 0, CIntPair(0, 0), CIntPair(60, 0), 0, 0, area);
    ASSERT_EQ(Capture().aVertices.size(), 36u);
    EXPECT_FLOAT_EQ(Capture().aVertices[2 + 18].y, Capture().aVertices[2].y - 10.0f);
    // A run of 300 characters without a blank is safe, and more than 55 lines are cut.
    Capture().aVertices.clear();
    font.DrawScreenText(std::string(300, 'a'), 0, 0, CIntPair(0, 0), CIntPair(60, 0), 0, 0, area);
    EXPECT_EQ(Capture().aVertices.size(), 300u * 6);
    Capture().aVertices.clear();
    std::string sLines;
    for (int i = 0; i < 80; ++i)
        sLines += "a\n";
    font.DrawScreenText(sLines + "a", 0, 0, CIntPair(0, 0), CIntPair(60, 0), 0, 0, area);
    EXPECT_EQ(Capture().aVertices.size(), 55u * 6);
}

TEST_F(BitmapFontTest, TextTextureSizesAndReuse)
{
    CBitmapFontType& font = Font();
    font.GetGlyphs().SetLineHeight(20);
    Capture().ClearCalls();
    CIntPair textureSize;
    CIntPair box;
    // 100 pixels in one line of 20 with border (4, 2).
    CDeviceTexture* pTexture =
        font.CreateTextTexture(nullptr, textureSize, box, "WWWWW", nullptr, 0, 0, CIntPair(4, 2), 0, false, 0, false);
    ASSERT_NE(pTexture, nullptr);
    EXPECT_EQ(box, CIntPair(108, 24));
    EXPECT_EQ(textureSize, CIntPair(128, 32));
    EXPECT_EQ(Capture().CountCalls("CreateTexture"), 1u);
    const auto aClears = Capture().GetCalls("Clear");
    ASSERT_EQ(aClears.size(), 1u);
    EXPECT_EQ(aClears[0]._aiArgs[2], 0x00FFFF99u);
    EXPECT_EQ(Capture().CountCalls("DrawPrimitiveUP"), 5u);
    EXPECT_EQ(_pGraphics->GetDevice()->GetRenderState(_RS_TEXTUREFACTOR_), 0xFFFFFFFFu);
    // The same size again: drawn into the same texture.
    CDeviceTexture* pAgain =
        font.CreateTextTexture(pTexture, textureSize, box, "WWWW", nullptr, 0, 0, CIntPair(4, 2), 0, false, 0, false);
    EXPECT_EQ(pAgain, pTexture);
    EXPECT_EQ(Capture().CountCalls("CreateTexture"), 1u);
    // Empty without a background: the old one is released, null comes back.
    EXPECT_EQ(font.CreateTextTexture(pAgain, textureSize, box, " \n", nullptr, 0, 0, CIntPair(4, 2), 0, false, 0, false),
              nullptr);
    // A texture that cannot be made: logged, null.
    Capture().SetCreationFails(true);
    EXPECT_EQ(font.CreateTextTexture(nullptr, textureSize, box, "ab", nullptr, 0, 0, CIntPair(0, 0), 0, false, 0, false),
              nullptr);
    EXPECT_TRUE(_pLog->Contains("no text texture"));
}

// Where the glyphs of a text texture land: a's and W's cells start at the pen, 1 below the
// line's top and 4 high; every corner is shifted by half a pixel.
TEST_F(BitmapFontTest, TextTextureLinesAndTheirPlaces)
{
    CBitmapFontType& font = Font();
    ReadGfx("bitmapfonts = { bitmapfont = { name = \"C\" fontName = \"fixture\" colorcodes = { R = { 1 0 0 } } } }");
    struct SCase
    {
        const char* pWhat;
        std::string sText;
        std::int32_t iMaxWidth;
        std::int32_t iAlignment;
        bool bFixed;
        CIntPair box;
        std::vector<std::pair<std::size_t, float>> aLineStarts;   // glyph index, its left edge
    };
    const std::string sLong(10, 'W');
    const SCase aCases[] = {
        // The word of 200 stays whole on a line of its own and the box grows with it.
        {"a word wider than the width", "aaa " + sLong, 50, 0, false, CIntPair(200, 20), {{0, 0.0f}, {3, 0.0f}}},
        // The word that overflows gets its own line, which the line feed ends: three lines.
        {"a line feed after a word that overflows", "aaa WWW\nab", 50, 0, false, CIntPair(60, 30),
         {{0, 0.0f}, {3, 0.0f}, {6, 0.0f}}},
        // Fixed, centred: each line on 100 / 2 by its own width (33, then 10).
        {"fixed and centred", "aaa aaa\nab", 100, 2, true, CIntPair(100, 20), {{0, 50 - 33 / 2}, {6, 50 - 10 / 2}}},
        // Fixed, right aligned: each line ends at 100 - 1.
        {"fixed and right aligned", "aaa aaa\nab", 100, 1, true, CIntPair(100, 20), {{0, 99 - 33}, {6, 99 - 10}}},
        // Not fixed, the alignment has no effect.
        {"not fixed, centred", "aaa aaa\nab", 100, 2, false, CIntPair(33, 20), {{0, 0.0f}, {6, 0.0f}}},
    };
    for (const SCase& c : aCases)
    {
        Capture().aStrips.clear();
        CIntPair textureSize;
        CIntPair box;
        CDeviceTexture* pTexture = font.CreateTextTexture(nullptr, textureSize, box, c.sText, nullptr, c.iMaxWidth, 0,
                                                          CIntPair(0, 0), c.iAlignment, c.bFixed, 0, false);
        ASSERT_NE(pTexture, nullptr) << c.pWhat;
        EXPECT_EQ(box, c.box) << c.pWhat;
        // The first line's cells end 1 + 4 below the texture's top edge.
        const float fBottom = static_cast<float>(textureSize.y) - 1.0f - 4.0f + 0.5f;
        for (std::size_t iLine = 0; iLine < c.aLineStarts.size(); ++iLine)
        {
            const auto& [iGlyph, fLeft] = c.aLineStarts[iLine];
            ASSERT_LT(iGlyph, Capture().aStrips.size()) << c.pWhat;
            EXPECT_FLOAT_EQ(Capture().aStrips[iGlyph].x, fLeft + 0.5f) << c.pWhat << ", line " << iLine;
            EXPECT_FLOAT_EQ(Capture().aStrips[iGlyph].y, fBottom - 10.0f * static_cast<float>(iLine)) << c.pWhat;
        }
        pTexture->Release();
    }

    // A colour code turns every later glyph red, across a line break.
    Capture().aStrips.clear();
    CIntPair textureSize;
    CIntPair box;
    CDeviceTexture* pTexture = font.CreateTextTexture(nullptr, textureSize, box, "a\xA7Rb\nc", nullptr, 0, 0,
                                                      CIntPair(0, 0), 0, false, 0, false);
    ASSERT_NE(pTexture, nullptr);
    ASSERT_EQ(Capture().aStrips.size(), 3u);
    EXPECT_EQ(Capture().aStrips[0].iFactor, 0xFFFFFFFFu);
    EXPECT_EQ(Capture().aStrips[1].iFactor, 0xFFFF0000u);
    EXPECT_EQ(Capture().aStrips[2].iFactor, 0xFFFF0000u);
    pTexture->Release();
}

// A text texture made in the middle of a pass hands the pass back its target, viewport,
// transforms and depth test, so what the pass draws next lands where it would have.
TEST_F(BitmapFontTest, ATextTextureGivesBackTheTargetAndTheTransforms)
{
    CBitmapFontType& font = Font();
    CRenderDevice& device = *_pGraphics->GetDevice();
    CDeviceTexture* pTarget = device.CreateTexture(256, 128, 1, _TEXTURE_RENDER_TARGET_, _FMT_A8R8G8B8_);
    ASSERT_NE(pTarget, nullptr);
    ASSERT_EQ(device.SetRenderTarget(pTarget), _DEVICE_OK_);
    SViewport viewport;
    viewport._iX = 8;
    viewport._iWidth = 100;
    viewport._iHeight = 50;
    device.SetViewport(viewport);
    const CMatrix4 world = CMatrix4::Translation(1.0f, 2.0f, 3.0f);
    const CMatrix4 view = CMatrix4::Translation(4.0f, 5.0f, 6.0f);
    const CMatrix4 projection = CMatrix4::Translation(7.0f, 8.0f, 9.0f);
    device.SetTransform(_TS_WORLD_, world);
    device.SetTransform(_TS_VIEW_, view);
    device.SetTransform(_TS_PROJECTION_, projection);
    device.SetRenderState(_RS_ZENABLE_, 1);
    CDeviceTexture* pBackground = device.CreateTexture(64, 64, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    for (CDeviceTexture* pUnder : {static_cast<CDeviceTexture*>(nullptr), pBackground})
    {
        CIntPair textureSize;
        CIntPair box(64, 64);
        CDeviceTexture* pTexture = font.CreateTextTexture(nullptr, textureSize, box, "ab", pUnder, 0, 0, CIntPair(2, 2),
                                                          0, false, 0, false);
        ASSERT_NE(pTexture, nullptr);
        EXPECT_EQ(device.GetRenderTarget(), pTarget);
        EXPECT_EQ(device.GetViewport()._iX, 8u);
        EXPECT_EQ(device.GetViewport()._iWidth, 100u);
        EXPECT_EQ(device.GetTransform(_TS_WORLD_), world);
        EXPECT_EQ(device.GetTransform(_TS_VIEW_), view);
        EXPECT_EQ(device.GetTransform(_TS_PROJECTION_), projection);
        EXPECT_EQ(device.GetRenderState(_RS_ZENABLE_), 1u);
        pTexture->Release();
    }
    device.SetRenderTarget(nullptr);
    pBackground->Release();
    pTarget->Release();
}

TEST_F(BitmapFontTest, TextTextureWithABackgroundDrawsNineCells)
{
    CBitmapFontType& font = Font();
    CDeviceTexture* pBackground = _pGraphics->GetDevice()->CreateTexture(64, 64, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    CIntPair textureSize;
    CIntPair box(64, 64);
    CDeviceTexture* pTexture =
        font.CreateTextTexture(nullptr, textureSize, box, "", pBackground, 100, 0, CIntPair(8, 4), 2, true, 0, false);
    ASSERT_NE(pTexture, nullptr);
    // Fixed: the box is the width less the border, one line high with the borders.
    EXPECT_EQ(box, CIntPair(92, 18));
    const auto aDraws = Capture().GetCalls("DrawPrimitive");
    ASSERT_EQ(aDraws.size(), 1u);
    EXPECT_EQ(aDraws[0]._aiArgs[2], 18u);
    const auto aBuffers = Capture().GetCalls("CreateVertexBuffer");
    ASSERT_EQ(aBuffers.size(), 1u);
    EXPECT_EQ(aBuffers[0]._aiArgs[0], 54u * 20u);
    // No buffer for the background: logged, the texture released, null.
    Capture().SetCreationFails(true);
    EXPECT_EQ(font.CreateTextTexture(pTexture, textureSize, box, "", pBackground, 100, 0, CIntPair(8, 4), 2, true, 0,
                                     false),
              nullptr);
    EXPECT_TRUE(_pLog->Contains("no buffer"));
    EXPECT_EQ(_pGraphics->GetDevice()->GetTexture(0), nullptr);
    Capture().SetCreationFails(false);
    pBackground->Release();
}

TEST_F(BitmapFontTest, WorldLabels)
{
    CBitmapFontType& font = Font();
    ReadGfx("bitmapfonts = { bitmapfont = { name = \"C\" fontName = \"fixture\" colorcodes = { R = { 1 0 0 1 } } } }");
    const CVector3 position(100.0f, 0.0f, 50.0f);
    const CVector3 up(0.0f, 1.0f, 0.0f);
    const CVector3 right(1.0f, 0.0f, 0.0f);
    // Alpha 0.5 with a code colour of alpha 1: 127.
    font.DrawText3D("a\xA7Rb", 0, 0, &position, &up, &right, 1.0f, 0.5f);
    ASSERT_EQ(Capture().aVertices.size(), 12u);
    EXPECT_EQ(Capture().aVertices[0].iColor, 0x7FFFFFFFu);
    EXPECT_EQ(Capture().aVertices[6].iColor, 0x7FFF0000u);
    // Top of a: 15 less its offset of 1, in font pixels of 0.05 units.
    EXPECT_FLOAT_EQ(Capture().aVertices[2].y, 14.0f * 0.05f);
    EXPECT_FLOAT_EQ(Capture().aVertices[2].x, 100.0f);
    // A line feed draws both parts on one line.
    Capture().aVertices.clear();
    font.DrawText3D("a\na", 0, 0, &position, &up, &right, 2.0f, 1.0f);
    ASSERT_EQ(Capture().aVertices.size(), 12u);
    EXPECT_FLOAT_EQ(Capture().aVertices[8].x, 100.0f + 5.0f * 0.1f);
    EXPECT_FLOAT_EQ(Capture().aVertices[8].y, Capture().aVertices[2].y);
    // More than 50 glyphs go in batches.
    Capture().ClearCalls();
    font.DrawText3D(std::string(120, 'a'), 0, 0, &position, &up, &right, 1.0f, 1.0f);
    EXPECT_EQ(Capture().CountCalls("DrawPrimitiveUP"), 3u);
}

TEST_F(BitmapFontTest, LabelVertices)
{
    CBitmapFontType& font = Font();
    const CVector3 position(0.0f, 0.0f, 0.0f);
    const CVector3 up(0.0f, 1.0f, 0.0f);
    const CVector3 right(1.0f, 0.0f, 0.0f);
    // Three words of 200 pixels and blanks of 3: the first alone, then the other two (a last
    // word is never moved).
    const std::string sWord(10, 'W');
    const std::string sText = sWord + " " + sWord + " " + sWord;
    std::vector<float> afOut(sText.size() * 6 * 5);
    EXPECT_EQ(font.BuildLabelVertices(afOut.data(), sText, &position, &up, &right, 1.0f), 30 * 6);
    const auto X = [&](int iVertex) { return afOut[static_cast<std::size_t>(iVertex) * 5] / 0.05f; };
    const auto Y = [&](int iVertex) { return afOut[static_cast<std::size_t>(iVertex) * 5 + 1] / 0.05f; };
    // First line 203 wide, centred; its top at twice the line height less W's offset.
    EXPECT_NEAR(X(2), -101.0f, 1e-3f);
    EXPECT_NEAR(Y(2), 19.0f, 1e-3f);
    // Line two, 403 wide, opens at vertex 10 * 6.
    EXPECT_NEAR(X(60 + 2), -201.0f, 1e-3f);
    EXPECT_NEAR(Y(60 + 2), 9.0f, 1e-3f);
    EXPECT_EQ(font.BuildLabelVertices(afOut.data(), "   ", &position, &up, &right, 1.0f), 0);
    EXPECT_EQ(font.BuildLabelVertices(afOut.data(), "", &position, &up, &right, 1.0f), 0);
}
