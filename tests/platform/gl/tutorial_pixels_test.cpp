// The tutorial's windows and the cheat console drawn by the OpenGL back end under SDL's
// offscreen driver, over the bundled interface the world generator writes
// (interface/tutorial.gui): a text page's window in the lower right with the console's lines
// and input line across the top, then a task window with its hint above it. The frames are
// saved as bitmaps in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <string>

#include "dialogs/cheatconsole.h"
#include "foundation/languagesetting.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "pixeltest.h"
#include "render/scene.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

class TutorialPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("tutorial", WIDTH, HEIGHT, "interface/interface.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/fonts.gfx").IsEmpty());
        const std::string sGui = ReadText("interface/tutorial.gui");
        ASSERT_FALSE(sGui.empty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, sGui.c_str(), "interface/tutorial.gui").IsEmpty());
    }

    void TearDown() override
    {
        _pConsole.reset();
        delete _pManager;
        Close();
    }

    CWindow* Window(const char* pType, const char* pText)
    {
        CWindow* pWindow = _pManager->CreateWindow(CString(pType), &_Scene);
        EXPECT_NE(nullptr, pWindow) << pType;
        if (pWindow == nullptr)
            return nullptr;
        if (CTextBox* pBox = pWindow->FindTextBox(CString("Text1")))
            pBox->SetText(CString(pText));
        pWindow->Show();
        return pWindow;
    }

    // Near-white pixels (the lines' text) inside [x0, x1) x [y0, y1).
    int CountWhite(int x0, int y0, int x1, int y1) const
    {
        int iCount = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const std::uint32_t iPixel = At(x, y);
                if (((iPixel >> 16) & 0xFF) > 200 && ((iPixel >> 8) & 0xFF) > 200 && (iPixel & 0xFF) > 200)
                    ++iCount;
            }
        return iCount;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
    std::unique_ptr<CCheatConsole> _pConsole;
};
}

TEST_F(TutorialPixelsTest, ATextPageBesideTheConsole)
{
    CWindow* pPage = Window("tutorial_window", "Welcome to 1453. You lead Sweden, a kingdom of forests, iron and long winters.");
    ASSERT_NE(nullptr, pPage);
    for (const char* pName : {"Text2", "Text3"})
        ASSERT_NE(nullptr, pPage->FindTextBox(CString(pName))) << pName;
    pPage->FindTextBox(CString("Text2"))->SetText(CString("The map is held still while these pages speak. Press Next to go on."));
    ASSERT_NE(nullptr, pPage->FindButton(CString("NextButton")));

    _pConsole = std::make_unique<CCheatConsole>(_pGraphics, _pManager, false);
    ASSERT_NE(nullptr, _pConsole->GetEditBox());
    ASSERT_NE(nullptr, _pConsole->GetList());
    _pConsole->Hide();
    for (const char* pLine : {"No help for you!", "Now we have cash!", "There is no event with ID #99999"})
        _pConsole->Print(CString(pLine));
    _pConsole->Show();
    _pConsole->GetEditBox()->SetText(CString("stability"));
    _pConsole->GetEditBox()->RefreshText();
    DrawScreen("tutorial-console");

    int iInside = 0;
    int iOutside = 0;
    // The page's plate and texts in the lower right.
    CountLit(612, 440, 1012, 700, 0, iInside, iOutside);
    EXPECT_GT(iInside, 400 * 260 / 2);
    // Three lines of white text in the list's upper part, none in its lower part.
    EXPECT_GT(CountWhite(224, 84, 800, 84 + 3 * 19), 300);
    EXPECT_EQ(0, CountWhite(224, 84 + 4 * 19, 800, 270));
    // The input line under the list, with the typed word.
    CountLit(220, 284, 804, 308, 0, iInside, iOutside);
    EXPECT_GT(iInside, 584 * 24 / 2);
    EXPECT_GT(CountWhite(224, 286, 400, 306), 20);
    // Nothing between the console and the page.
    CountLit(0, 320, 600, 430, 0, iInside, iOutside);
    EXPECT_EQ(0, iInside);
}

TEST_F(TutorialPixelsTest, ATaskWithItsHint)
{
    ASSERT_NE(nullptr, Window("tutorial_task", "Your task: fill the treasury with 300 ducats. Let time run with the pause button."));
    CWindow* pHint = Window("tutorial_hint", "Set the treasury's share high in the economy tab and let a few months pass.");
    ASSERT_NE(nullptr, pHint);
    ASSERT_NE(nullptr, pHint->FindButton(CString("CloseButton")));
    CWindow* pDone = Window("tutorial_done", "");
    ASSERT_NE(nullptr, pDone);
    ASSERT_NE(nullptr, pDone->FindButton(CString("NextButton")));
    pDone->Hide();
    DrawScreen("tutorial-task");

    int iInside = 0;
    int iOutside = 0;
    CountLit(612, 330, 1012, 700, 0, iInside, iOutside);
    EXPECT_GT(iInside, 400 * 350 / 2);
    CountLit(0, 0, 600, 768, 0, iInside, iOutside);
    EXPECT_EQ(0, iInside);
}
