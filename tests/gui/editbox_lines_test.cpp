// The edit control's display lines: word wrapping at the area's width (the space that
// becomes the break, the break cut into a long word, hard line breaks), the mapping of
// display positions to the raw text, wrapping that adds the widths up giving the lines that
// measuring every prefix gives, and a long text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/languagesetting.h"
#include "gui/editbox.h"
#include "gui/guimanager.h"
#include "guiharness.h"
#include "render/bitmapfonttype.h"
#include "render/fonttype.h"

namespace
{
using guiharness::CFakeFont;

// The display lines joined, with the added breaks marked as '|'.
std::string Shown(const std::vector<CEditLine>& aLines)
{
    std::string sText;
    for (const CEditLine& line : aLines)
    {
        std::string sLine = line.sText.ToStdString();
        if (line.bAddedBreak)
            sLine.back() = '|';
        sText += sLine;
    }
    return sText;
}

class EditBoxLinesTest : public ::testing::Test
{
protected:
    CFakeFont _Font;
    CString _sClipboard;
    CEditBox _Box{&_sClipboard, &_Font};
};
}

TEST_F(EditBoxLinesTest, WrappingAtTheAreaWidth)
{
    struct SCase
    {
        std::uint16_t iWidth;
        bool bSingleLine;
        std::string sText;
        std::string sShown;
    };
    const std::string s40(40, 'x');
    const SCase aCases[] = {
        // 32 characters of 8 pixels reach 256; the rest opens the next line.
        {256, false, s40, std::string(32, 'x') + "|" + std::string(8, 'x')},
        // The space before the word that does not fit becomes the break.
        {64, false, "hello world", "hello\nworld"},
        // A line that ends exactly at the width breaks at the space after it.
        {40, false, "hello world", "hello\nworld"},
        {64, false, "one two three four", "one two\nthree\nfour"},
        // Hard breaks stay; a long hard line wraps on its own.
        {256, false, "ab\ncd", "ab\ncd"},
        {256, false, s40 + "\nbb", std::string(32, 'x') + "|" + std::string(8, 'x') + "\nbb"},
        {64, false, "ab\n\ncd\n", "ab\n\ncd\n"},
        // A word longer than the area is cut where it reaches it, after a word break.
        {64, false, "ab cdefghijkl", "ab\ncdefghij|kl"},
        // One line whatever its width.
        {64, true, s40, s40},
        {64, true, "ab\ncd", "ab\ncd"},
        // A width of 0 still moves on: one character a line, the last cut as well.
        {0, false, "abc", "a|b|c|"},
        {256, false, "", ""},
    };
    for (const SCase& c : aCases)
    {
        _Box.SetAreaSize(c.iWidth, 64);
        _Box.SetSingleLine(c.bSingleLine);
        EXPECT_EQ(Shown(_Box.SplitIntoLines(CString(c.sText))), c.sShown) << c.sText << " in " << c.iWidth;
    }
}

TEST_F(EditBoxLinesTest, TypingFortyCharactersWrapsAfterThirtyTwo)
{
    for (int i = 0; i < 40; ++i)
        _Box.InsertText(CString("x"));
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(8, 1));
    EXPECT_EQ(_Box.GetRawText(), CString(std::string(40, 'x')));
    EXPECT_EQ(_Box.GetText(), CString(std::string(32, 'x') + "\n" + std::string(8, 'x')));
    EXPECT_EQ(_Box.GetLineCount(), 2);
    EXPECT_EQ(_Box.LineLength(0), 32);
    // The added break is not in the raw text: line 1 starts at raw index 32.
    EXPECT_EQ(_Box.IndexOf(CTextPosition(0, 1)), 32);
    EXPECT_EQ(_Box.GetCharAt(CTextPosition(0, 1)), 'x');
}

TEST_F(EditBoxLinesTest, TwoWordsWrapAfterTheSpace)
{
    _Box.SetAreaSize(64, 64);
    _Box.SetText(CString("hello world"));
    EXPECT_EQ(_Box.GetText(), CString("hello\nworld"));
    // The break stands for the space: the second line starts after it.
    EXPECT_EQ(_Box.IndexOf(CTextPosition(0, 1)), 6);
    EXPECT_EQ(_Box.GetCharAt(CTextPosition(0, 1)), 'w');
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(5, 1));
    EXPECT_EQ(_Box.GetLine(0), CString("hello"));
    EXPECT_EQ(_Box.GetLines(1, 2), CString("world"));
    EXPECT_EQ(_Box.GetLastLines(5), CString("hello\nworld"));
}

TEST_F(EditBoxLinesTest, ALineWithoutBreaksIsAsLongAsTheText)
{
    // Twenty characters on one line: End goes to 20 and Right cannot pass it.
    _Box.SetText(CString(std::string(20, 'a')));
    _Box.MoveToTextStart();
    _Box.HandleKey(CKey(0x23, CKey::_MESSAGE_KEY_DOWN_));
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(20, 0));
    _Box.MoveLeft();
    _Box.MoveRight();
    _Box.MoveRight();
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(20, 0));
    EXPECT_EQ(_Box.LineLength(0), 20);
}

// The wrapping of a text as every prefix measured anew gives it, over the font's
// GetTextWidth: the rule the accumulated widths must keep.
namespace
{
std::vector<CEditLine> MeasuredLines(CMaterialInfo& font, std::int32_t W, std::string T)
{
    std::vector<CEditLine> aLines;
    auto width = [&](const std::string& s) { return font.GetTextWidth(CString(s)); };
    for (;;)
    {
        if (width(T) <= W)
        {
            std::size_t iFrom = 0;
            for (std::size_t iBreak; (iBreak = T.find('\n', iFrom)) != std::string::npos; iFrom = iBreak + 1)
                aLines.push_back(CEditLine{CString(T.substr(iFrom, iBreak + 1 - iFrom)), false});
            aLines.push_back(CEditLine{CString(T.substr(iFrom)), false});
            return aLines;
        }
        const std::size_t iBreak = T.find('\n');
        const std::string F = T.substr(0, iBreak);
        if (width(F) <= W)
        {
            aLines.push_back(CEditLine{CString(F + "\n"), false});
            T = T.substr(iBreak + 1);
            continue;
        }
        std::size_t K = 1;
        while (width(T.substr(0, K)) < W)
            ++K;
        std::size_t iSpace = std::string::npos;
        for (std::size_t s = std::min(K, F.size() - 1) + 1; s-- > 0;)
            if (T[s] == ' ' && width(T.substr(0, s)) <= W)
            {
                iSpace = s;
                break;
            }
        if (iSpace != std::string::npos)
        {
            aLines.push_back(CEditLine{CString(T.substr(0, iSpace) + "\n"), false});
            T = T.substr(iSpace + 1);
            continue;
        }
        aLines.push_back(CEditLine{CString(T.substr(0, K) + "\n"), true});
        T = T.substr(K);
    }
}

// Glyphs of differing widths with kerning pairs, a colour code and the currency sign; the
// blank is 4 wide and 0 high.
const char* const KERNED_FNT =
    "info face=\"Kerned\" size=8 bold=0 italic=0 charset=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=12 base=9 scaleW=64 scaleH=64 pages=1\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0\n"
    "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n"
    "char id=86 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n"
    "char id=105 x=16 y=0 width=2 height=8 xoffset=0 yoffset=0 xadvance=3 page=0\n"
    "char id=109 x=18 y=0 width=10 height=8 xoffset=0 yoffset=0 xadvance=11 page=0\n"
    "char id=111 x=28 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7 page=0\n"
    "kerning first=65 second=86 amount=-3\n"
    "kerning first=86 second=65 amount=-2\n"
    "kerning first=111 second=32 amount=-1\n";
}

TEST_F(EditBoxLinesTest, AddedUpWidthsGiveTheLinesOfMeasuringEveryPrefix)
{
    CBitmapFontType font(nullptr);
    CBitmapFontType::ReadDescriptor(KERNED_FNT, std::string(KERNED_FNT).size(), font.GetGlyphs());
    ASSERT_EQ(font.GetTextWidth(CString("AVA")), 9 - 3 + 9 - 2 + 9);
    CEditBox box(&_sClipboard, &font);
    std::vector<std::string> asTexts = {"AVAVAVAVAV AV", "mimo mimo mimo mimo", "\xA7Rmimo AVA \xA4 mo",
                                        "o o o o o o o o o o", "AAAAAAAAAAAAAAAAAAAAAAAAAAAA\nVV mm\nimo"};
    // Random texts of the glyphs, blanks, breaks and markup that stays whole.
    const char* const apParts[] = {"A", "V", "i", "m", "o", " ", " ", "\n", "\xA7R", "\xA4", "\t"};
    std::uint32_t iState = 99;
    for (int iText = 0; iText < 300; ++iText)
    {
        std::string sText;
        for (int i = 0; i < 5 + iText % 60; ++i)
        {
            iState = iState * 1103515245u + 12345u;
            sText += apParts[(iState >> 16) % (sizeof(apParts) / sizeof(apParts[0]))];
        }
        asTexts.push_back(sText);
    }
    for (const std::uint16_t iWidth : {std::uint16_t(1), std::uint16_t(20), std::uint16_t(37), std::uint16_t(64)})
    {
        box.SetAreaSize(iWidth, 64);
        for (const std::string& sText : asTexts)
            EXPECT_EQ(Shown(box.SplitIntoLines(CString(sText))), Shown(MeasuredLines(font, iWidth, sText)))
                << "\"" << sText << "\" in " << iWidth;
    }
}

TEST_F(EditBoxLinesTest, AHundredThousandCharacters)
{
    std::string sText;
    while (sText.size() < 100000)
        sText += "word12 ";
    sText.resize(100000);
    _Box.SetText(CString(sText));
    EXPECT_EQ(_Box.GetRawText().Length(), 100000u);
    // Seven characters a word: four words to a line of 256 pixels.
    EXPECT_EQ(_Box.GetLine(0), CString("word12 word12 word12 word12"));
    EXPECT_EQ(_Box.IndexOf(_Box.GetCursor()), 100000);
    _Box.InsertText(CString("!"));
    EXPECT_EQ(_Box.GetRawText().Length(), 100001u);
    // On one line the column passes what 16 bits hold.
    _Box.SetSingleLine(true);
    _Box.SetText(CString(sText));
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(100000, 0));
    _Box.MoveLeft();
    EXPECT_EQ(_Box.GetCharAt(_Box.GetCursor()), sText[99999]);
}

// The face fonts wrap a text they render into a texture as an edit box of that area shows
// it; the GUI manager installs the wrapping while it lives.
TEST_F(EditBoxLinesTest, AFaceFontsTextIsWrappedAsTheEditBoxShowsIt)
{
    EXPECT_EQ(CEditBox::WrapText(_Font, "one two three four", 64, 2000).ToStdString(), "one two\nthree\nfour");
    EXPECT_EQ(CEditBox::WrapText(_Font, std::string(10, 'x'), 64, 2000).ToStdString(), "xxxxxxxx\nxx");
    EXPECT_EQ(CEditBox::WrapText(_Font, "ab\ncd", 64, 2000).ToStdString(), "ab\ncd");
    // Not cut by its height, nor to the format's length.
    const std::string sLong = "aaaaaaa bbbbbbb ccccccc ddddddd eeeeeee";
    EXPECT_EQ(CEditBox::WrapText(_Font, sLong, 64, 16).ToStdString(), "aaaaaaa\nbbbbbbb\nccccccc\nddddddd\neeeeeee");
    EXPECT_EQ(CEditBox::WrapText(_Font, "", 64, 2000).ToStdString(), "");

    CLanguageSetting language;
    EXPECT_EQ(CFontType::GetTextWrapper(), nullptr);
    {
        CGuiManager manager(nullptr, language);
        EXPECT_EQ(CFontType::GetTextWrapper(), &CEditBox::WrapText);
    }
    EXPECT_EQ(CFontType::GetTextWrapper(), nullptr);
}
