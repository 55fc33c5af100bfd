// The per-frame display: the delayed text after a rest of more than a second since the whole
// second of the last move, the separator of 14 hyphens, a layout only when the text changes,
// the box hidden for nothing to show, raised boxes and the push back inside the screen.
#include <gtest/gtest.h>

#include <string>

#include "gui/textbox.h"
#include "guiharness.h"
#include "outliner/tooltipdisplay.h"

namespace
{
using guiharness::CGuiHarness;

// The fake font: 8 pixels a character, 16 a line; the border adds 4 on each side across and
// 6 up and down, so 24 characters make a box 200 wide and three lines one 60 high.
class TooltipDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _Harness.ReadGui("guiTypes = { textBoxType = { name = \"ToolTip\" font = \"test_font\" maxWidth = 300 "
                         "maxHeight = 20 borderSize = { x = 4 y = 6 } } }");
        _pBox = _Harness.Manager().CreateTextBox("ToolTip");
        ASSERT_NE(nullptr, _pBox);
        _pBox->Hide();
    }

    void Show(const CTooltip& tooltip, double fNow, CIntPair pointer = CIntPair(10, 10))
    {
        _Display.Update(_pBox, tooltip, pointer, fNow, CIntPair(1024, 768));
    }
    CIntPair BoxCorner() const
    {
        const CPoint16 position = _pBox->GetPosition();
        return CIntPair(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
    }

    CGuiHarness _Harness;
    CTextBox* _pBox = nullptr;
    CTooltipDisplay _Display;
};

CTooltip At(const char* pText, std::int16_t x, std::int16_t y, bool bBelow)
{
    CTooltip tooltip(pText, CString());
    tooltip._nX = x;
    tooltip._nY = y;
    tooltip._bBelow = bBelow;
    return tooltip;
}
}

TEST_F(TooltipDisplayTest, TheDelayedTextComesBetweenOneAndTwoSecondsOfRest)
{
    const CTooltip tooltip(CString("now"), CString("later"));
    const std::string sBoth = "now\n--------------\nlater";
    // The pointer comes to rest at 10.7 s, counted from the whole second 10.
    Show(tooltip, 3.0, CIntPair(50, 50));
    Show(tooltip, 10.7, CIntPair(51, 50));
    EXPECT_EQ("now", _pBox->GetText().ToStdString());
    const struct
    {
        double fNow;
        bool bDelayed;
    } aCases[] = {{10.9, false}, {11.0, false}, {11.001, true}, {12.6, true}};
    for (const auto& c : aCases)
    {
        Show(tooltip, c.fNow, CIntPair(51, 50));
        EXPECT_EQ(c.bDelayed ? sBoth : "now", _pBox->GetText().ToStdString()) << c.fNow;
    }
    // A move of one pixel starts the rest again: at 12.7 s, so from the whole second 12.
    Show(tooltip, 12.7, CIntPair(51, 51));
    EXPECT_EQ("now", _pBox->GetText().ToStdString());
    Show(tooltip, 13.0, CIntPair(51, 51));
    EXPECT_EQ("now", _pBox->GetText().ToStdString());
    Show(tooltip, 13.01, CIntPair(51, 51));
    EXPECT_EQ(sBoth, _pBox->GetText().ToStdString());
    EXPECT_TRUE(_pBox->IsShown());
}

TEST_F(TooltipDisplayTest, TheSeparatorIsFourteenHyphensAndStandsAloneOverAnEmptyImmediateText)
{
    EXPECT_EQ("\n" + std::string(14, '-') + "\n", std::string(CTooltipDisplay::_SEPARATOR_));
    const CTooltip tooltip(CString(), CString("only later"));
    Show(tooltip, 0.5);
    EXPECT_FALSE(_pBox->IsShown());
    Show(tooltip, 1.2);
    EXPECT_TRUE(_pBox->IsShown());
    EXPECT_EQ("\n--------------\nonly later", _pBox->GetText().ToStdString());
}

TEST_F(TooltipDisplayTest, AnEmptyRecordHidesTheBoxAndAnUnchangedTextIsNotLaidOutAgain)
{
    Show(CTooltip(CString("a tip"), CString()), 0.0);
    ASSERT_TRUE(_pBox->IsShown());
    EXPECT_TRUE(_pBox->IsTextShown());
    const std::size_t iLaidOut = _Harness.Font()._asTextures.size();
    Show(CTooltip(CString("a tip"), CString()), 0.1);
    Show(CTooltip(CString("a tip"), CString()), 0.2);
    EXPECT_EQ(iLaidOut, _Harness.Font()._asTextures.size());
    Show(CTooltip(), 0.3);
    EXPECT_FALSE(_pBox->IsShown());
    EXPECT_FALSE(_pBox->IsTextShown());
    EXPECT_TRUE(_Display.GetShownText().IsEmpty());
    Show(CTooltip(CString("a tip"), CString()), 0.4);
    EXPECT_TRUE(_pBox->IsShown());
    EXPECT_EQ("a tip", _pBox->GetText().ToStdString());
}

TEST_F(TooltipDisplayTest, TheBoxStandsAtItsAnchorRaisedByItsHeightAndInsideTheScreen)
{
    const std::string sWide(24, 'w');
    const std::string sThreeLines = "one\ntwo\nthree";
    const struct
    {
        std::string sText;
        std::int16_t x, y;
        bool bBelow;
        CIntPair expected;
    } aCases[] = {
        {"short", 100, 200, true, CIntPair(100, 200)},
        // A box 60 high raised onto y 700.
        {sThreeLines, 100, 700, false, CIntPair(100, 640)},
        // A box 200 wide at x 1000 on a screen 1024 wide.
        {sWide, 1000, 100, true, CIntPair(824, 100)},
        // Hanging below y 740, a box 60 high goes up to end at the bottom.
        {sThreeLines, 100, 740, true, CIntPair(100, 708)},
        // Nothing pushes it back on the left or at the top.
        {sThreeLines, -30, 20, false, CIntPair(-30, -40)},
    };
    for (const auto& c : aCases)
    {
        Show(At(c.sText.c_str(), c.x, c.y, c.bBelow), 0.0);
        EXPECT_EQ(c.expected, BoxCorner()) << c.sText << " at " << c.x << ", " << c.y;
    }
    Show(At(sThreeLines.c_str(), 0, 0, true), 0.0);
    EXPECT_EQ(60, _pBox->GetTextSize().y);
    Show(At(sWide.c_str(), 0, 0, true), 0.0);
    EXPECT_EQ(200, _pBox->GetTextSize().x);
}

TEST_F(TooltipDisplayTest, ALongTextIsNotCutToTheTypesHeight)
{
    // The type allows 20 pixels; a tooltip is as high as its lines.
    Show(CTooltip(CString("1\n2\n3\n4\n5\n6"), CString()), 0.0);
    EXPECT_EQ(6 * 16 + 12, _pBox->GetTextSize().y);
    EXPECT_EQ("1\n2\n3\n4\n5\n6", _Harness.Font()._asTextures.back());
}
