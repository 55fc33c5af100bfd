// The city view's bundled town and the in-game minimap drawn by the OpenGL back end under
// SDL's offscreen driver. Each frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <cstdint>
#include <memory>
#include <set>

#include "database/graphicalculturetypedatabase.h"
#include "dialogs/cityobject.h"
#include "dialogs/cityview.h"
#include "foundation/languagesetting.h"
#include "gui/minimap.h"
#include "gui/qevguimanager.h"
#include "maprender/mapcamera.h"
#include "pixeltest.h"
#include "render/linegraphobject.h"
#include "render/camera.h"
#include "render/renderview.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

class CAllBuildings : public CCityViewOwner
{
public:
    bool IsCityBuilding(const CString& sName) override { return sName == CString("temple"); }
    void SetHoverBuilding(const CString& sName) override { _sHover = sName; }
    void ClearHoverBuilding() override { _sHover = CString(); }
    void ShowBuildingInfo(const CString&) override {}
    void ShowOverview() override {}
    CString _sHover;
};

class CityViewPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("cityview", WIDTH, HEIGHT, "interface/cityview.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        EXPECT_EQ(CString(), _sReadErrors);
        GetGraphicalCultureTypeDatabase()->Load(new CPersistentReader(
            new CTextLexer(CString("common/graphicalculturetype.txt")), "common/graphicalculturetype.txt"));
    }

    void TearDown() override { Close(); }

    // Distinct colours among the pixels of the rectangle.
    std::size_t Colours(int x0, int y0, int x1, int y1) const
    {
        std::set<std::uint32_t> colours;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                colours.insert(At(x, y) & 0x00FFFFFFu);
        return colours.size();
    }
};
}

TEST_F(CityViewPixelsTest, DrawsTheBundledTownInItsViewport)
{
    std::unique_ptr<CCityView> pView = std::make_unique<CCityView>(_pGraphics);
    CAllBuildings owner;
    pView->SetOwner(&owner);
    pView->LoadCityScene(CCityView::_DIRECTORY_, "dozirori", 1);
    pView->SetCultureIndex(1);
    ASSERT_TRUE(pView->HasScene(1));
    // Every kind has a mesh, the cameras' and targets' empty marks included.
    EXPECT_FALSE(_pLog->Contains("not found for citytype"));
    pView->Show();
    pView->ResetCamera();
    EXPECT_EQ(CVector3(0.0f, 300.0f, -650.0f), pView->GetView()->GetCamera()->GetEye());
    EXPECT_EQ(CVector3(0.0f, 40.0f, 300.0f), pView->GetView()->GetCamera()->GetLookAt());
    pView->SetCitySize(0.5f, 12);
    pView->SetFortLevel(3);
    pView->ShowWater();

    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    pView->Render();
    _pGraphics->EndFrame();
    SaveFrame("cityview");
    // The town fills its viewport at (10, 10), 480 x 320, with many colours; nothing outside.
    EXPECT_GT(Colours(10, 10, 490, 330), 8u);
    EXPECT_EQ(1u, Colours(500, 10, 640, 480));
    EXPECT_EQ(0u, At(600, 400) & 0x00FFFFFFu);
    pView->Hide();
}

TEST_F(CityViewPixelsTest, DrawsTheMinimapWithTheCamerasFrame)
{
    EXPECT_EQ(CString(), ReadGfx("interface/minimap.gfx"));
    CLanguageSetting language;
    auto* pManager = new CQevGuiManager(_pGraphics, language);
    ReadGuiText(*pManager,
                "guiTypes = { iconType = { name = \"minimap_bg\" spriteType = \"GFX_minimap_bg\" position = { x = 380 "
                "y = 348 } } iconType = { name = \"minimap_pic\" spriteType = \"GFX_minimap\" position = { x = 380 "
                "y = 348 } } }",
                "interface/test.gui");
    pManager->ResolveTypes();
    CIcon* pBackground = pManager->CreateIcon("minimap_bg", nullptr);
    CMinimap* pMinimap = pManager->CreateMinimap("minimap_pic", nullptr);
    ASSERT_NE(pMinimap, nullptr);
    ASSERT_NE(pBackground, nullptr);
    pBackground->Show();
    pMinimap->Show();
    CMapCamera camera(*_pGraphics);
    camera.SetPosition(CMapCamera::SPosition{700.0f, 400.0f});
    pMinimap->SetMapView(&camera, 1400.0f, 800.0f);
    pMinimap->Update(nullptr);
    ASSERT_EQ(5u, pMinimap->GetViewFrame()->GetPointCount());
    DrawScreen("minimap");
    // The picture: land and sea in many colours at its place, the frame white round the middle.
    EXPECT_GT(Colours(382, 350, 634, 474), 8u);
    const CVector2 corner = pMinimap->GetViewFrame()->GetPoint(0);
    EXPECT_TRUE(Near(At(static_cast<int>(corner.x) + 2, static_cast<int>(corner.y)), Rgb(255, 255, 255), 40));
    delete pManager;
}
