// The position editor's window from the bundled nudge.gui, drawn by the OpenGL back end under
// SDL's offscreen driver: its six kind boxes made one radio group as the editor makes them,
// the chosen kind's box drawn checked and the other five alike unchecked, through the frames
// the GUI manager updates as the program does. Each frame is saved as a bitmap in the
// temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/languagesetting.h"
#include "foundation/list.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/radiobuttongroup.h"
#include "pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

const char* const KINDS[] = {"nudge_selection_city", "nudge_selection_unit", "nudge_selection_port",
                             "nudge_selection_cot", "nudge_selection_manufactory", "nudge_selection_text"};
constexpr int KIND_COUNT = static_cast<int>(sizeof(KINDS) / sizeof(KINDS[0]));

class PositionEditorPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("positioneditor", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        const std::string sGui = ReadText("interface/nudge.gui");
        ASSERT_FALSE(sGui.empty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, sGui.c_str(), "interface/nudge.gui").IsEmpty());
        _pWindow = _pManager->CreateWindow("nudge_window", nullptr);
        ASSERT_NE(_pWindow, nullptr);
        _pWindow->Show();
        // As the editor groups them: the manager owns the group, the first kind chosen.
        _pGroup = new CRadioButtonGroup(nullptr, _pGraphics, _pManager);
        _pManager->AddObject(_pGroup);
        for (const char* pKind : KINDS)
        {
            CCheckBox* pBox = _pWindow->FindCheckBox(pKind);
            ASSERT_NE(pBox, nullptr) << pKind;
            _pGroup->AddMember(pBox, CString(pKind));
        }
        _pGroup->Select(CString(KINDS[0]));
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    // One frame as the program runs it: the manager's update, then the screen drawn.
    void Frame(const std::string& sName)
    {
        CList<CInputEvent> none;
        _pManager->Update(nullptr, nullptr, none);
        DrawScreen("positioneditor-" + sName);
    }

    // The box's pixels on screen, row by row.
    std::vector<std::uint32_t> Pixels(int iKind) const
    {
        const CCheckBox* pBox = _pWindow->FindCheckBox(KINDS[iKind]);
        const CPoint16 window = _pWindow->GetPosition();
        const CPoint16 place = pBox->GetPosition();
        const CPoint16 size = pBox->GetSize();
        const int x0 = static_cast<std::int16_t>(window.x) + static_cast<std::int16_t>(place.x);
        const int y0 = static_cast<std::int16_t>(window.y) + static_cast<std::int16_t>(place.y);
        std::vector<std::uint32_t> aPixels;
        for (int y = y0; y < y0 + size.y; ++y)
            for (int x = x0; x < x0 + size.x; ++x)
                aPixels.push_back(At(x, y) & 0x00FFFFFFu);
        return aPixels;
    }

    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
    {
        int iCount = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            iCount += Near(a[i], b[i], 4) ? 0 : 1;
        return iCount;
    }

    // The checked kind's box differs from every other by much, the others not at all among
    // themselves, and none is blank (a radio button is round: its corners show the black).
    void ExpectChecked(int iChecked)
    {
        const int iArea = static_cast<int>(Pixels(0).size());
        ASSERT_GT(iArea, 0);
        const int iUnchecked = iChecked == 0 ? 1 : 0;
        for (int i = 0; i < KIND_COUNT; ++i)
        {
            SCOPED_TRACE(KINDS[i]);
            EXPECT_EQ(i == iChecked, _pWindow->FindCheckBox(KINDS[i])->IsChecked());
            int iLit = 0;
            for (std::uint32_t iPixel : Pixels(i))
                iLit += Lit(iPixel) ? 1 : 0;
            EXPECT_GT(iLit, iArea / 4);
            if (i == iChecked)
                EXPECT_GT(Differing(Pixels(i), Pixels(iUnchecked)), iArea / 20);
            else
                EXPECT_EQ(0, Differing(Pixels(i), Pixels(iUnchecked)));
        }
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CWindow* _pWindow = nullptr;
    CRadioButtonGroup* _pGroup = nullptr;   // the manager's
};
}

TEST_F(PositionEditorPixelsTest, TheChosenKindsBoxDrawsCheckedAndTheOthersAlikeUnchecked)
{
    // Chosen without notice, as the editor starts.
    Frame("city");
    ExpectChecked(0);
    // Then as a player's click reaches the group: one kind, then another.
    for (int iKind : {3, 5, 0})
    {
        _pGroup->OnMemberClicked(_pWindow->FindCheckBox(KINDS[iKind]));
        Frame(KINDS[iKind]);
        ExpectChecked(iKind);
    }
}
