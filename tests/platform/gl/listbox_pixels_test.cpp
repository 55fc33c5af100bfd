// A list box of the bundled interface art drawn by the OpenGL back end under SDL's offscreen
// driver: its rows stacked from the border, scrolled by whole rows, and the scroll bar at its
// right edge, also inside a window that moves it. The frames are saved as bitmaps in the
// temporary folder (QEV_SCREENSHOT_DIR when set) for a look.
#include <gtest/gtest.h>

#include <string>

#include "foundation/languagesetting.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/scrollbar.h"
#include "pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

// Rows of 200 x 20 on the window background; a list box of 240 x 100 with the standard bar.
const char* const GUI_TEXT = R"(guiTypes = {
    windowType = {
        name = "gl_row"
        size = { x = 200 y = 20 }
        background = "gl_row_bg"
        guiButtonType = { name = "gl_row_bg" quadTextureSprite = "GFX_standard_window_background" }
    }
    listBoxType = {
        name = "gl_list"
        position = { x = 100 y = 100 }
        size = { x = 240 y = 100 }
        borderSize = { x = 4 y = 4 }
        scrollbarType = "standardScrollbar"
    }
    windowType = {
        name = "gl_list_window"
        position = { x = 300 y = 300 }
        size = { x = 300 y = 200 }
        listBoxType = {
            name = "Entries"
            position = { x = 10 y = 10 }
            size = { x = 240 y = 100 }
            borderSize = { x = 4 y = 4 }
            scrollbarType = "standardScrollbar"
        }
    }
})";

class ListBoxPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("listbox", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, GUI_TEXT, "gl.gui").IsEmpty());
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    void Fill(CListBox& list, int iRows)
    {
        for (int i = 0; i < iRows; ++i)
            list.AddRow(new CListEntry(_pManager, nullptr, CString("gl_row")), true);
    }

    // Lit pixels in a column of the rectangle's rows.
    int LitRows(int x, int y0, int y1) const
    {
        int iLit = 0;
        for (int y = y0; y < y1; ++y)
            iLit += Lit(At(x, y)) ? 1 : 0;
        return iLit;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(ListBoxPixelsTest, RowsStackFromTheBorderAndTheBarStandsAtTheRightEdge)
{
    CListBox* pList = _pManager->CreateListBox(CString("gl_list"));
    ASSERT_NE(pList, nullptr);
    pList->Show();
    Fill(*pList, 10);
    DrawScreen("listbox");
    EXPECT_FALSE(_pLog->Contains("Illegal object boundaries"));
    // Five rows of 20 from y 104: lit from the border down to the list box's foot.
    EXPECT_FALSE(Lit(At(150, 102)));
    EXPECT_GT(LitRows(150, 104, 200), 90);
    EXPECT_FALSE(Lit(At(150, 206)));
    // Rows start at the border on the left.
    EXPECT_FALSE(Lit(At(102, 150)));
    EXPECT_TRUE(Lit(At(106, 150)));
    // The bar, 16 wide, right of the list box.
    EXPECT_GT(LitRows(348, 100, 200), 90);
    EXPECT_FALSE(Lit(At(360, 150)));
    // Scrolled to the end, the rows still fill the box.
    pList->ScrollToEnd();
    DrawScreen("listbox-end");
    EXPECT_GT(LitRows(150, 104, 200), 90);
}

TEST_F(ListBoxPixelsTest, AListBoxOfAWindowMovesWithIt)
{
    CWindow* pWindow = _pManager->CreateWindow(CString("gl_list_window"), nullptr);
    ASSERT_NE(pWindow, nullptr);
    CListBox* pList = dynamic_cast<CListBox*>(pWindow->FindListBox(CString("Entries")));
    ASSERT_NE(pList, nullptr);
    pWindow->Show();
    Fill(*pList, 3);
    DrawScreen("listbox-window");
    // Three rows from (314, 314): 60 lit rows, none below; no bar for three rows.
    EXPECT_GT(LitRows(400, 314, 374), 55);
    EXPECT_FALSE(Lit(At(400, 380)));
    EXPECT_FALSE(Lit(At(560, 330)));
}
