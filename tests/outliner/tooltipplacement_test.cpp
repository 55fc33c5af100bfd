// Where the builders put a record: the in-game rule adds the element's position to the anchor,
// the front end's replaces it; both hang the box 64 pixels below the anchor in the upper four
// fifths of the screen and raise it onto the anchor below that, exactly one of the two. The
// element's screen position climbs through its windows and the list box of its row.
#include <gtest/gtest.h>

#include "gui/fixedwindow.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "guiharness.h"
#include "outliner/tooltipplacement.h"

namespace
{
CTooltip Record(std::int16_t x, std::int16_t y, bool bBelow)
{
    CTooltip tooltip(CString("text"), CString("later"));
    tooltip._nX = x;
    tooltip._nY = y;
    tooltip._bBelow = bBelow;
    return tooltip;
}
}

TEST(TooltipPlacementTest, TheAnchorMovesByTheElementAndHangsOrStandsByTheLowestFifth)
{
    struct SCase
    {
        std::int16_t iAnchorX, iAnchorY;
        bool bBelow;
        std::int16_t iElementX, iElementY;
        std::int32_t iScreenHeight;
        std::int16_t iX, iY;
        bool bExpectedBelow;
    };
    const SCase aCases[] = {
        // 0.8 x 768 is 614.4: y 614 still hangs, 615 stands.
        {0, 0, true, 50, 100, 768, 50, 164, true},
        {0, 0, true, 50, 614, 768, 50, 678, true},
        {0, 0, true, 50, 615, 768, 50, 615, false},
        // A builder's offset is added before the test.
        {0, -40, true, 300, 200, 768, 300, 224, true},
        {0, -40, true, 300, 660, 768, 300, 620, false},
        // A builder that raised its box keeps it raised, and the 64 pixels are still added.
        {0, 0, false, 10, 100, 768, 10, 164, false},
        // Sixteen-bit arithmetic: the sum wraps as a signed 16-bit value.
        {32000, 0, true, 1000, 0, 768, -32536, 64, true},
    };
    for (const SCase& c : aCases)
    {
        const CTooltip placed = PlaceTooltip(Record(c.iAnchorX, c.iAnchorY, c.bBelow),
                                             CPoint16(static_cast<std::uint16_t>(c.iElementX), static_cast<std::uint16_t>(c.iElementY)),
                                             c.iScreenHeight);
        EXPECT_EQ(c.iX, placed._nX) << c.iElementY;
        EXPECT_EQ(c.iY, placed._nY) << c.iElementY;
        EXPECT_EQ(c.bExpectedBelow, placed._bBelow) << c.iElementY;
        EXPECT_EQ("text", placed._sText.ToStdString());
        EXPECT_EQ("later", placed._sDelayedText.ToStdString());
    }
}

TEST(TooltipPlacementTest, TheFrontEndReplacesTheAnchorByTheElementsPosition)
{
    // The record's own anchor is dropped, whatever it was.
    CTooltip placed = PlaceTooltipAt(Record(-5, 300, true), CPoint16(200, 100), 768);
    EXPECT_EQ(200, placed._nX);
    EXPECT_EQ(164, placed._nY);
    EXPECT_TRUE(placed._bBelow);
    placed = PlaceTooltipAt(Record(40, -40, true), CPoint16(200, 700), 768);
    EXPECT_EQ(200, placed._nX);
    EXPECT_EQ(700, placed._nY);
    EXPECT_FALSE(placed._bBelow);
}

TEST(TooltipPlacementTest, AnEmptyRecordIsPlacedAllTheSame)
{
    const CTooltip placed = PlaceTooltip(CTooltip(), CPoint16(20, 30), 768);
    EXPECT_TRUE(placed._sText.IsEmpty());
    EXPECT_EQ(20, placed._nX);
    EXPECT_EQ(94, placed._nY);
}

TEST(TooltipPlacementTest, AWindowsChildStandsWhereItsWindowsPutIt)
{
    guiharness::CGuiHarness harness;
    harness.AddSprite("tip_button", 1, 32, 32);
    harness.ReadGui("guiTypes = { windowType = { name = \"tip_outer\" position = { x = 600 y = 500 } size = { x = 300 y = 200 }"
                    " guiButtonType = { name = \"tip_near\" position = { x = 10 y = 20 } quadTextureSprite = \"tip_button\" }"
                    " windowType = { name = \"tip_inner\" position = { x = 100 y = 50 } size = { x = 100 y = 100 }"
                    " guiButtonType = { name = \"tip_deep\" position = { x = 5 y = 6 } quadTextureSprite = \"tip_button\" } } } }");
    CWindow* pOuter = harness.Manager().CreateWindow("tip_outer", nullptr);
    ASSERT_NE(nullptr, pOuter);
    CGuiElement* pNear = pOuter->FindButton("tip_near");
    CWindow* pInner = pOuter->FindWindow("tip_inner");
    ASSERT_NE(nullptr, pNear);
    ASSERT_NE(nullptr, pInner);
    CGuiElement* pDeep = pInner->FindButton("tip_deep");
    ASSERT_NE(nullptr, pDeep);
    EXPECT_EQ(CPoint16(600, 500), GetElementScreenPosition(&harness.Manager(), *pOuter));
    EXPECT_EQ(CPoint16(610, 520), GetElementScreenPosition(&harness.Manager(), *pNear));
    EXPECT_EQ(CPoint16(700, 550), GetElementScreenPosition(&harness.Manager(), *pInner));
    EXPECT_EQ(CPoint16(705, 556), GetElementScreenPosition(&harness.Manager(), *pDeep));
    // Without a manager, what the element says.
    EXPECT_EQ(CPoint16(10, 20), GetElementScreenPosition(nullptr, *pNear));
}

TEST(TooltipPlacementTest, AListRowsElementStandsWhereItsListBoxAndItsWindowPutIt)
{
    guiharness::CGuiHarness harness;
    harness.AddSprite("tip_button", 1, 16, 16);
    harness.ReadGui("guiTypes = { windowType = { name = \"tip_panel\" position = { x = 600 y = 500 } size = { x = 300 y = 200 }"
                    " listBoxType = { name = \"tip_list\" position = { x = 20 y = 30 } size = { x = 200 y = 100 }"
                    " borderSize = { x = 2 y = 2 } } }"
                    " windowType = { name = \"tip_row\" size = { x = 180 y = 20 }"
                    " guiButtonType = { name = \"tip_row_button\" position = { x = 5 y = 3 } quadTextureSprite = \"tip_button\" } } }");
    CWindow* pPanel = harness.Manager().CreateWindow("tip_panel", nullptr);
    ASSERT_NE(nullptr, pPanel);
    auto* pList = dynamic_cast<CListBox*>(pPanel->FindListBox(CString("tip_list")));
    ASSERT_NE(nullptr, pList);
    pPanel->Show();
    for (int i = 0; i < 3; ++i)
        pList->AddRow(new CListEntry(&harness.Manager(), &harness.Scene(), CString("tip_row")), true);
    pList->Refresh();
    // The window, the list in it, its border, the rows above, the button in its row.
    int iRow = 0;
    for (const CListEntry* pRow : pList->GetRows())
    {
        ASSERT_NE(nullptr, pRow->GetWindow());
        const CGuiElement* pButton = pRow->GetWindow()->FindButton("tip_row_button");
        ASSERT_NE(nullptr, pButton);
        EXPECT_EQ(CPoint16(600 + 20 + 2, 500 + 30 + 2 + 20 * iRow), GetElementScreenPosition(&harness.Manager(), *pRow->GetWindow()))
            << iRow;
        EXPECT_EQ(CPoint16(600 + 20 + 2 + 5, 500 + 30 + 2 + 20 * iRow + 3), GetElementScreenPosition(&harness.Manager(), *pButton))
            << iRow;
        ++iRow;
    }
    // Moved with its window, the rows go along.
    pPanel->SetPosition(100, 50);
    const CListEntry* pFirst = *pList->GetRows().begin();
    EXPECT_EQ(CPoint16(100 + 20 + 2 + 5, 50 + 30 + 2 + 3),
              GetElementScreenPosition(&harness.Manager(), *pFirst->GetWindow()->FindButton("tip_row_button")));
}
