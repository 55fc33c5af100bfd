// The GUI toolkit's text widgets drawn by the OpenGL back end under SDL's offscreen driver
// with the bundled fonts: a text box's text lit inside its rectangle and nowhere around it,
// an instant text box drawn every frame, and the edit box's caret blinking by the box's
// clock on a manual tick source. Each frame is also saved as a bitmap in the temporary
// folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/languagesetting.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "pixeltest.h"
#include "shell/manualticksource.h"
#include "shell/steadyclock.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// The real files, and clocks on a tick source the test moves.
class CManualClockFactory : public CFileFactory
{
public:
    explicit CManualClockFactory(CManualTickSource& ticks) : _Ticks(ticks) {}
    CClock* CreateClock() override { return new CSteadyClock(&_Ticks); }

private:
    CManualTickSource& _Ticks;
};

const char* const GUI_TEXT = R"(guiTypes = {
    textBoxType = {
        name = "gl_text"
        font = "Main_14"
        position = { x = 100 y = 100 }
        maxWidth = 300
        maxHeight = 24
    }
    instantTextBoxType = {
        name = "gl_instant"
        font = "Main_14"
        position = { x = 100 y = 300 }
        maxWidth = 300
        maxHeight = 24
    }
    editBoxType = {
        name = "gl_edit"
        font = "Main_14"
        position = { x = 100 y = 200 }
        size = { x = 208 y = 24 }
        borderSize = { x = 4 y = 4 }
    }
})";

class GuiTextPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("guitext", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/core.gfx").IsEmpty());
        InstallSystemFactory(new CManualClockFactory(_Ticks));
        _pManager = new CGuiManager(_pGraphics, _Language);
        ReadGuiText(*_pManager, GUI_TEXT, "gl.gui");
        _pManager->ResolveTypes();
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    void Draw(const char* pName) { DrawScreen(std::string("gui-") + pName); }

    CManualTickSource _Ticks;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(GuiTextPixelsTest, ATextBoxsTextIsLitInsideItsRectangleOnly)
{
    CTextBox* pBox = _pManager->CreateTextBox("gl_text");
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pBox->GetTextObject(), nullptr);
    pBox->Show();
    pBox->SetText(CString("Quendravel Text"));
    Draw("textbox");
    int iInside = 0;
    int iOutside = 0;
    CountLit(100, 100, 400, 124, 40, iInside, iOutside);
    EXPECT_GT(iInside, 150);
    EXPECT_EQ(iOutside, 0);
    // The text starts at the left edge: its first glyph is in the box's first 20 columns.
    CountLit(100, 100, 120, 124, 0, iInside, iOutside);
    EXPECT_GT(iInside, 10);
    // Hidden, nothing is drawn.
    pBox->Hide();
    Draw("textbox-hidden");
    CountLit(100, 100, 400, 124, 40, iInside, iOutside);
    EXPECT_EQ(iInside + iOutside, 0);
}

TEST_F(GuiTextPixelsTest, AnInstantTextBoxDrawsItsTextEveryFrame)
{
    CInstantTextBox* pBox = _pManager->CreateInstantTextBox("gl_instant");
    ASSERT_NE(pBox, nullptr);
    pBox->Show();
    pBox->SetText(CString("Every frame"));
    Draw("instant");
    int iInside = 0;
    int iOutside = 0;
    CountLit(100, 300, 400, 324, 40, iInside, iOutside);
    EXPECT_GT(iInside, 100);
    EXPECT_EQ(iOutside, 0);
    pBox->SetText(CString(""));
    Draw("instant-empty");
    CountLit(100, 300, 400, 324, 40, iInside, iOutside);
    EXPECT_EQ(iInside + iOutside, 0);
}

TEST_F(GuiTextPixelsTest, TheCaretShowsAtTwoTenthsOfTheBlinkAndIsGoneAtSevenTenths)
{
    CGuiEditBox* pBox = _pManager->CreateEditBox("gl_edit");
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pBox->GetCaret(), nullptr);
    pBox->Show();
    _pManager->SetFocus(pBox);
    // The caret stands at the text area's corner, after the left margin of 3.
    const CIntPair caret = pBox->GetCaretCorner();
    EXPECT_EQ(caret, CIntPair(100 + 4 + 3, 200 + 4));

    _Ticks.Advance(0.2);
    pBox->Tick(nullptr);
    Draw("caret-shown");
    // The bar of 2 by 16, with a row of slack below for the sprites' half-pixel placement.
    int iInside = 0;
    int iOutside = 0;
    CountLit(caret.x, caret.y, caret.x + 2, caret.y + 17, 20, iInside, iOutside);
    EXPECT_EQ(iInside, 2 * 16);
    EXPECT_EQ(iOutside, 0);

    _Ticks.Advance(0.5);
    pBox->Tick(nullptr);
    Draw("caret-hidden");
    CountLit(caret.x, caret.y, caret.x + 2, caret.y + 17, 20, iInside, iOutside);
    EXPECT_EQ(iInside + iOutside, 0);
}

TEST_F(GuiTextPixelsTest, TypedTextAndTheCaretAfterIt)
{
    CGuiEditBox* pBox = _pManager->CreateEditBox("gl_edit");
    ASSERT_NE(pBox, nullptr);
    pBox->Show();
    _pManager->SetFocus(pBox);
    for (const char c : std::string("Ab\xE9"))
    {
        CInputEvent event(CKey(static_cast<unsigned char>(c), CKey::_MESSAGE_CHARACTER_));
        pBox->HandleInput(event, nullptr);
        EXPECT_TRUE(event.IsHandled());
    }
    EXPECT_EQ(pBox->GetRawText(), CString("Ab\xE9"));
    // The blink shows the caret again from the next return to its first half.
    _Ticks.Advance(0.6);
    pBox->Tick(nullptr);
    _Ticks.Advance(0.5);
    pBox->Tick(nullptr);
    _Ticks.Advance(0.1);
    pBox->Tick(nullptr);
    Draw("edit-typed");
    const CIntPair caret = pBox->GetCaretCorner();
    EXPECT_GT(caret.x, 100 + 4 + 3 + 10);
    int iInside = 0;
    int iOutside = 0;
    // The text between the field's corner and the caret, and the caret itself.
    CountLit(104, 204, caret.x, 224, 0, iInside, iOutside);
    EXPECT_GT(iInside, 40);
    CountLit(caret.x, caret.y, caret.x + 2, caret.y + 17, 0, iInside, iOutside);
    EXPECT_EQ(iInside, 2 * 16);
    // Nothing right of the caret nor below the field.
    CountLit(caret.x + 3, 200, 320, 230, 0, iInside, iOutside);
    EXPECT_EQ(iInside, 0);
}
