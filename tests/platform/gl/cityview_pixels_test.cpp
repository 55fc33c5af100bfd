// The city view's bundled town, alone and staged by the province panel for the player's
// towns over the small world, and the in-game minimap drawn by the OpenGL back end under
// SDL's offscreen driver. Each frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "database/buildingdatabase.h"
#include "database/graphicalculturetype.h"
#include "database/graphicalculturetypedatabase.h"
#include "dialogs/cityobject.h"
#include "dialogs/cityview.h"
#include "foundation/languagesetting.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/idlerdialog.h"
#include "gui/minimap.h"
#include "gui/qevguimanager.h"
#include "maprender/mapcamera.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "pixeltest.h"
#include "platform/gl/glsmallworld.h"
#include "province/port.h"
#include "render/matrix4.h"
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

class CTownPixelsTest : public GlGraphicsTest
{
protected:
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

class CityViewPixelsTest : public CTownPixelsTest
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

namespace
{
// The small world with the bundled buildings: two of the player's towns of the bundled
// culture, 1 a port with a temple and walls, 2 inland with neither; both big enough to show
// every house, so only the staging tells them apart.
class CTownWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        // Before the provinces: each has room for the buildings there are when it is made.
        const CString sBuildings(QEV_GAME_DIR "/common/buildings.txt");
        CPersistentReader buildings(new CTextLexer(sBuildings), sBuildings);
        GetBuildingDatabase()->Load(buildings);
        MakeWorld("SWE = { }\nDAN = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GiveCity(2, "SWE", 5);
        for (int i : {1, 2})
            Province(i).SetCitySize(CFixedPoint(40000), false, false);
        Province(1).SetPort(new CPort(&Province(1), 3));
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
    // The town's buildings and the culture, once the bundled cultures are read.
    void Build()
    {
        for (const char* pTag : {"temple", "fort1", "fort2"})
            Province(1).AddBuilding(GetBuildingDatabase()->Find(pTag), false);
        Province(1).Recalculate();
        Province(2).Recalculate();
        Reader("culture.txt", "graphical_culture = \"dozirori\"\n")->ReadObject(Country("SWE"));
    }
    void TakeDown()
    {
        for (int i = 0; i < static_cast<int>(GetProvinceList().size()); ++i)
            Province(i).SetPort(nullptr);
        ReleaseBuildingDatabase();
        CSmallWorldTest::TearDown();
    }
    void TestBody() override {}
    using CSmallWorldTest::Country;
    using CSmallWorldTest::Province;
};

class CTownHost : public CNullGameIdler, public CProvincePanelHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return _pGraphics; }
    CScene* GetScene() override { return nullptr; }
    CCityView* GetCityView() const override { return _pCityView; }
    void AddDialog(CIdlerDialog* pDialog) override { delete pDialog; }
    CSession* GetSession() override { return nullptr; }
    void ClearSelection() override {}
    void HideProvincePanel() override {}
    CGuiManager* _pManager = nullptr;
    CGraphics* _pGraphics = nullptr;
    CCityView* _pCityView = nullptr;
};

class StagedCityPixelsTest : public CGlSmallWorldTest<CTownWorld, CTownPixelsTest>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenWorld("stagedcity", 1024, 768,
                                          {"interface/core.gfx", "interface/interface.gfx", "interface/ledger.gfx",
                                           "interface/objects.gfx", "interface/cityview.gfx"}));
        GetGraphicalCultureTypeDatabase()->Load(new CPersistentReader(
            new CTextLexer(CString("common/graphicalculturetype.txt")), "common/graphicalculturetype.txt"));
        _World.Build();
        ReadInterface({"localisation/interface.csv"}, {"interface/core.gui", "interface/ingame.gui", "interface/ledger.gui"});
        _pCityView = std::make_unique<CCityView>(_pGraphics);
        const CGraphicalCultureType* pCulture = _World.Country("SWE").GetGraphicalCulture();
        ASSERT_NE(pCulture, nullptr);
        _iCulture = pCulture->GetId();
        _pCityView->LoadCityScene(CCityView::_DIRECTORY_, pCulture->GetTag(), _iCulture);
        ASSERT_TRUE(_pCityView->HasScene(_iCulture));
        _Host._pManager = _pManager;
        _Host._pGraphics = _pGraphics;
        _Host._pCityView = _pCityView.get();
    }

    void TearDown() override
    {
        _pCityView.reset();
        CGlSmallWorldTest::TearDown();
    }

    // The scene object of the name in the town, or null.
    CCityObject* Object(const char* pName) const
    {
        for (const CCityView::SEntry& entry : _pCityView->GetObjects(_iCulture))
            if (entry._sName == CString(pName))
                return entry._pObject;
        return nullptr;
    }

    // What the town shows of what staging decides: the temple, the harbour's water planes,
    // the dry ground over them and the walls.
    struct SStaged
    {
        bool bTemple;
        bool bWater;
        bool bDry;
        bool bWalls;
    };
    SStaged Staged() const
    {
        bool bWalls = !_pCityView->GetForts().empty();
        for (CCityObject* pFort : _pCityView->GetForts())
            bWalls = bWalls && pFort->IsVisible();
        return {Object("temple_0")->IsVisible(),
                _pCityView->GetWaterPlane(0)->IsVisible() && _pCityView->GetWaterPlane(1)->IsVisible(),
                Object("antiwater_0")->IsVisible(), bWalls};
    }

    // Pixels of the rectangle that differ between two frames.
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int iWidth, int x0,
                         int y0, int x1, int y1)
    {
        int iCount = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(iWidth) + static_cast<std::size_t>(x);
                iCount += Near(a[i], b[i], 6) ? 0 : 1;
            }
        return iCount;
    }

    CTownHost _Host;
    std::unique_ptr<CCityView> _pCityView;
    std::int32_t _iCulture = 0;
};
}

TEST_F(StagedCityPixelsTest, ATownShowsWhatItsProvinceHasAndTheNextHidesWhatItLacks)
{
    CProvincePanel panel(&_Host);
    ASSERT_NE(panel.GetWindow(), nullptr);
    ASSERT_GT(_World.Province(1).GetFortLevel(), 0);
    ASSERT_NE(Object("temple_0"), nullptr);
    ASSERT_NE(Object("antiwater_0"), nullptr);
    panel.SetProvince(&_World.Province(1));
    panel.Show();
    panel.Update(0.0f);
    ASSERT_TRUE(_pCityView->IsVisible());
    CRenderView& view = *_pCityView->GetView();
    const int x0 = static_cast<int>(view.GetX());
    const int y0 = static_cast<int>(view.GetY());
    const int x1 = x0 + static_cast<int>(view.GetWidth());
    const int y1 = y0 + static_cast<int>(view.GetHeight());
    // Placed from the panel's own place before anything was drawn.
    EXPECT_EQ(panel.GetPosition().x + 18, x0);
    EXPECT_EQ(panel.GetPosition().y + 18, y0);

    struct SCase
    {
        int iProvince;
        const char* pName;
        SStaged expected;
    };
    // The port with its temple and walls, the inland town without, the port again. Inland,
    // the dry ground covers the harbour; the water planes stay where they were.
    const SCase aCases[] = {{1, "cityview-staged-port", {true, true, false, true}},
                            {2, "cityview-staged-inland", {false, true, true, false}},
                            {1, "cityview-staged-port-again", {true, true, false, true}}};
    std::vector<std::vector<std::uint32_t>> aFrames;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        panel.SetProvince(&_World.Province(c.iProvince));
        panel.Update(0.0f);
        const SStaged staged = Staged();
        EXPECT_EQ(c.expected.bTemple, staged.bTemple);
        EXPECT_EQ(c.expected.bWater, staged.bWater);
        EXPECT_EQ(c.expected.bDry, staged.bDry);
        EXPECT_EQ(c.expected.bWalls, staged.bWalls);
        // The town as the view draws it, over the screen the panel leaves.
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pCityView->Render();
        _pGraphics->EndFrame();
        SaveFrame(c.pName);
        // The town fills the view with many colours.
        EXPECT_GT(Colours(x0, y0, x1, y1), 8u);
        aFrames.push_back(_aPixels);
    }
    // Staged again, the port looks as it did.
    EXPECT_EQ(0, Differing(aFrames[0], aFrames[2], _iWidth, x0, y0, x1, y1));

    // The temple drawn where it stands: taken away alone, the pixels round its foot change
    // and hardly any elsewhere.
    CMatrix4 placement;
    ASSERT_TRUE(_pCityView->FindPlacement(CString("temple_0"), placement, _iCulture));
    const CIntPair foot = ToScreen(view, placement.GetTranslation() + CVector3(0.0f, 30.0f, 0.0f),
                                   static_cast<int>(view.GetWidth()), static_cast<int>(view.GetHeight()));
    const int fx = x0 + foot.x;
    const int fy = y0 + foot.y;
    ASSERT_TRUE(fx - 8 >= x0 && fx + 8 < x1 && fy - 8 >= y0 && fy + 8 < y1) << fx << ", " << fy;
    _pCityView->HideBuilding(CString("temple"));
    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    _pCityView->Render();
    _pGraphics->EndFrame();
    SaveFrame("cityview-staged-no-temple");
    EXPECT_GT(Differing(aFrames[0], _aPixels, _iWidth, fx - 8, fy - 8, fx + 8, fy + 8), 16 * 16 / 2);
    const int iAll = Differing(aFrames[0], _aPixels, _iWidth, x0, y0, x1, y1);
    EXPECT_GT(iAll, 0);
    EXPECT_LT(iAll, (x1 - x0) * (y1 - y0) / 8);
    panel.Hide();
}
