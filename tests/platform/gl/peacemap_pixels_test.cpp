// The peace window's negotiation stage drawn by the OpenGL back end under SDL's offscreen
// driver over the small world with a small map of its own: Sweden (west) at war with Denmark
// (centre and east), Denmark's eastern province held by Sweden and ticked to cede. The frame
// is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "domestic/peaceview.h"
#include "domestic/picturedomestichost.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/listbox.h"
#include "map/provincetemplate.h"
#include "maprender/mapwidget.h"
#include "platform/gl/glsmallworld.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// 48 x 30 map pixels: land 1 (SWE) left of x 16, 2 (DAN's capital) to x 32, 3 (DAN's, held
// by SWE) beyond; the last eight rows are the sea 4.
class CPeaceMapWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\n", 4);
        std::vector<int> aGrid;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 48; ++x)
                aGrid.push_back(y >= 22 ? 4 : x < 16 ? 1 : x < 32 ? 2 : 3);
        UseSmallMap(48, 30, aGrid, 5, 4);
        GiveCity(1, "SWE", 3);
        GiveCity(2, "DAN", 3);
        GiveCity(3, "DAN", 3);
        Country("SWE").SetCapital(1);
        Country("DAN").SetCapital(2);
        Occupy(3, "SWE");
        StartWar("The war", {"SWE"}, {"DAN"});
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
    void TakeDown() { CSmallWorldTest::TearDown(); }
    void TestBody() override {}
    using CSmallWorldTest::Tag;
};

class PeaceMapPixelsTest : public CGlSmallWorldTest<CPeaceMapWorld>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenWorld("peacemap", WIDTH, HEIGHT,
                                          {"interface/core.gfx", "interface/interface.gfx", "interface/domestic.gfx",
                                           "interface/domesticpages.gfx"}));
        ReadInterface({"localisation/interface.csv", "localisation/domestic.csv", "localisation/messages.csv",
                       "localisation/countrywindows.csv"},
                      {"interface/core.gui", "interface/ingame.gui", "interface/domestic.gui",
                       "interface/domesticpages.gui", "interface/countrywindows.gui"});
        _Host._pManager = _pManager;
        _Host._pGraphics = _pGraphics;
    }

    // The colour the screen point should show: the colour of the province the widget says is
    // seen there, the widget's sea where it sees none.
    static std::uint32_t Expected(const CPeaceView& view, const CProvinceTemplate* pSeen)
    {
        if (pSeen == nullptr)
            return CMapWidget::_SEA_COLOR_;
        return view.GetColours()[static_cast<std::size_t>(pSeen->GetId())] | 0xFF000000u;
    }

    // Whether the widget sees the same province (or none) all round the point, farther than
    // two of its picture's texels reach at this zoom (one for the texel, one for the row the
    // look-up rounds to).
    static constexpr int REACH = 24;
    static bool Inside(const CMapWidget& map, int x, int y)
    {
        const CProvinceTemplate* pSeen = map.GetProvinceAt(x, y);
        for (const auto& [dx, dy] : {std::pair{-REACH, 0}, {REACH, 0}, {0, -REACH}, {0, REACH}})
            if (map.GetProvinceAt(x + dx, y + dy) != pSeen)
                return false;
        return true;
    }

    CPictureDomesticHost _Host;
};
}

TEST_F(PeaceMapPixelsTest, DrawsTheMapInsideItsFrameWithTheTickedProvinceGreen)
{
    CPeaceView view(&_Host);
    ASSERT_NE(view.GetWindow(), nullptr);
    ASSERT_NE(view.GetMapWidget(), nullptr);
    view.Open(_World.Tag("DAN"));
    view.ShowPrePeace();
    view.OnDemand();
    auto* pList = dynamic_cast<CListBox*>(view.GetWindow()->FindListBox(CString("peace_list")));
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(1, pList->GetRows().GetCount());
    CSecedeProvinceEntry* pRow = nullptr;
    for (CListEntry* pEntry : pList->GetRows())
        pRow = dynamic_cast<CSecedeProvinceEntry*>(pEntry);
    ASSERT_NE(pRow, nullptr);
    ASSERT_EQ(3, pRow->GetProvince()->GetId());
    pRow->GetCheckBox()->CheckAndNotify();
    view.Update();
    ASSERT_TRUE(view.GetOffer().HasProvince(3));
    EXPECT_TRUE(pRow->GetCheckBox()->IsChecked());
    DrawScreen("peace-map");

    // The widget's rectangle on screen: the window's corner plus the map's start.
    const CPoint16 window = view.GetWindow()->GetPosition();
    const CPoint16 start = view.GetWindow()->FindIcon(CString("mapwidget_start"))->GetPosition();
    const int x0 = static_cast<std::int16_t>(window.x) + static_cast<std::int16_t>(start.x);
    const int y0 = static_cast<std::int16_t>(window.y) + static_cast<std::int16_t>(start.y);
    const int x1 = x0 + CPeaceView::_MAP_WIDTH_;
    const int y1 = y0 + CPeaceView::_MAP_HEIGHT_;
    const std::uint32_t aiColours[4] = {Rgb(0, 178, 0), Rgb(204, 0, 0), Rgb(0, 255, 0), Rgb(0, 127, 255)};
    int aiSeen[4] = {0, 0, 0, 0};
    int iInterior = 0;
    int iWrong = 0;
    int iOutsideGreen = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
        {
            const bool bInside = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (!bInside)
            {
                iOutsideGreen += Near(At(x, y), Rgb(0, 255, 0), 8) ? 1 : 0;
                continue;
            }
            if (x >= x0 + REACH && x < x1 - REACH && y >= y0 + REACH && y < y1 - REACH &&
                Inside(*view.GetMapWidget(), x, y))
            {
                ++iInterior;
                iWrong += Near(At(x, y), Expected(view, view.GetMapWidget()->GetProvinceAt(x, y)), 3) ? 0 : 1;
            }
            for (int i = 0; i < 4; ++i)
                aiSeen[i] += Near(At(x, y), aiColours[i], 3) ? 1 : 0;
        }
    // Away from the seams, where a texel of the picture may show its neighbour's colour, every
    // pixel of the frame shows what the widget sees there.
    const int iArea = CPeaceView::_MAP_WIDTH_ * CPeaceView::_MAP_HEIGHT_;
    EXPECT_GT(iInterior, iArea / 3);
    EXPECT_EQ(0, iWrong);
    // The receiver's land, the giver's capital, the ticked province and the sea, each a good
    // share of the picture; no province green beside the frame.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(aiSeen[i], iArea / 20) << i;
    EXPECT_EQ(0, iOutsideGreen);

    // Unticked, the province is red again on the next frame.
    pRow->GetCheckBox()->Uncheck();
    ASSERT_FALSE(view.GetOffer().HasProvince(3));
    DrawScreen("peace-map-unticked");
    int iGreen = 0;
    int iRed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            iGreen += Near(At(x, y), Rgb(0, 255, 0), 3) ? 1 : 0;
            iRed += Near(At(x, y), Rgb(204, 0, 0), 3) ? 1 : 0;
        }
    EXPECT_EQ(0, iGreen);
    EXPECT_GT(iRed, aiSeen[1] + aiSeen[2] / 2);
    EXPECT_TRUE(view.GetLookup().GetLogged().empty());
    view.Close();
}
