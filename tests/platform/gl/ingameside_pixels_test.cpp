// The in-game screen's stand-in plates and its list of selected units drawn by the OpenGL
// back end under SDL's offscreen driver, over the bundled interface the world generator
// writes (interface/ingameside.gui): the battle plate with its title and close button in
// the lower left, and three unit plates stacked from the list's start a step apart. Each
// frame is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/languagesetting.h"
#include "gui/button.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "pixeltest.h"
#include "render/scene.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

const int PANEL[3] = {44, 52, 64};   // the window background's middle

std::string ReadText(const char* pPath)
{
    std::ifstream stream(pPath, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class InGameSidePixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("ingameside", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        const std::string sGui = ReadText("interface/ingameside.gui");
        ASSERT_FALSE(sGui.empty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, sGui.c_str(), "interface/ingameside.gui").IsEmpty());
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    CIntPair PositionOf(const char* pName) const
    {
        const auto* pPosition = dynamic_cast<const CPositionType*>(_pManager->FindType(CString(pName)));
        EXPECT_NE(pPosition, nullptr) << pName;
        return pPosition != nullptr ? CIntPair(pPosition->GetPosition().x, pPosition->GetPosition().y) : CIntPair(0, 0);
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
};
}

TEST_F(InGameSidePixelsTest, TheBattlePlateAndAListOfThreeUnits)
{
    CWindow* pBattle = _pManager->CreateWindow(CString("standin_battle"), &_Scene);
    ASSERT_NE(pBattle, nullptr);
    CTextBox* pTitle = pBattle->FindTextBox(CString("standin_title"));
    ASSERT_NE(pTitle, nullptr);
    pTitle->SetText(CString("Battle of Uppland"));
    ASSERT_NE(pBattle->FindButton(CString("closebutton")), nullptr);
    pBattle->Show();

    const CIntPair start = PositionOf("unitlist_start");
    const CIntPair step = PositionOf("unitlist_offset");
    EXPECT_EQ(step, CIntPair(0, 40));
    for (int k = 0; k < 3; ++k)
    {
        CWindow* pEntry = _pManager->CreateWindow(CString("standin_unitpanel"), &_Scene);
        ASSERT_NE(pEntry, nullptr);
        pEntry->FindTextBox(CString("standin_title"))->SetText(CString("Army"));
        pEntry->SetPosition(start.x + k * step.x, start.y + k * step.y);
        pEntry->Show();
    }
    DrawScreen("ingameside");

    // The battle plate at (0, 448), 224 x 280: its face, its title in the box at (12, 10),
    // its close button at its upper right, and nothing right of it.
    EXPECT_TRUE(Near(At(112, 448 + 200), Rgb(PANEL[0], PANEL[1], PANEL[2]), 4));
    int iInside = 0;
    int iOutside = 0;
    CountLit(12, 448 + 10, 12 + 168, 448 + 30, 0, iInside, iOutside);
    EXPECT_GT(iInside, 20);
    CountLit(224 - 36, 448 + 4, 224 - 4, 448 + 36, 0, iInside, iOutside);
    EXPECT_GT(iInside, 200);
    EXPECT_FALSE(Lit(At(224 + 6, 448 + 140)));

    // The three unit plates, 36 high, 40 apart: each lit, the gaps between them dark, and
    // nothing below the third.
    for (int k = 0; k < 3; ++k)
    {
        const int y = start.y + k * step.y;
        EXPECT_TRUE(Near(At(start.x + 116, y + 30), Rgb(PANEL[0], PANEL[1], PANEL[2]), 4)) << k;
        EXPECT_FALSE(Lit(At(start.x + 116, y + 38))) << k;
    }
    EXPECT_FALSE(Lit(At(start.x + 116, start.y + 3 * step.y + 10)));
}
