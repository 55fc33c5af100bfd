// The city view's bundled town, alone and staged by the province panel for the player's
// towns over the small world, and the in-game minimap drawn by the OpenGL back end under
// SDL's offscreen driver. Each frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/graphicalculturetype.h"
#include "database/graphicalculturetypedatabase.h"
#include "dialogs/cityobject.h"
#include "dialogs/cityview.h"
#include "foundation/languagesetting.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/idlerdialog.h"
#include "gui/minimap.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "gui/threedguitype.h"
#include "gui/threedguiview.h"
#include "maprender/mapcamera.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "pixeltest.h"
#include "platform/gl/glsmallworld.h"
#include "province/port.h"
#include "render/basicgraphicsobject.h"
#include "render/matrix4.h"
#include "render/linegraphobject.h"
#include "render/camera.h"
#include "render/objecttype.h"
#include "render/renderview.h"
#include "shell/inputevent.h"
#include "shell/nullmouse.h"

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
        // The game's types, the harbour's water planes among them, as the in-game screen loads them.
        _pGraphics->LoadTypes(CObjectType::_LOAD_INGAME_);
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
    // The harbour's water planes cover the foreground with the sea's blue.
    for (const auto& [x, y] : {std::pair{60, 300}, std::pair{250, 310}, std::pair{450, 290}})
    {
        const std::uint32_t iWater = At(x, y);
        EXPECT_GT(static_cast<int>(iWater & 0xFF), static_cast<int>((iWater >> 16) & 0xFF) + 60)
            << x << ", " << y << ": " << std::hex << iWater;
    }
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
// every house, so only the staging tells them apart; 4 a town of another country.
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
        MakeWorld("SWE = { }\nDAN = { }\n", 5);
        GiveCity(1, "SWE", 5);
        GiveCity(2, "SWE", 5);
        GiveCity(4, "DAN", 5);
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
        SetCulture("dozirori");
    }
    // The player's country takes the bundled graphical culture.
    void SetCulture(const char* pCulture)
    {
        Reader("culture.txt", std::string("graphical_culture = \"") + pCulture + "\"\n")->ReadObject(Country("SWE"));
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
        // The harbour's water planes, as the in-game screen loads them.
        _pGraphics->LoadTypes(CObjectType::_LOAD_INGAME_);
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

    // The panel's frame "city_gfx_view" on the screen: the window's place plus the frame's.
    struct SRect
    {
        int x0, y0, x1, y1;
    };
    static SRect Frame(const CProvincePanel& panel)
    {
        CThreeDGuiView* pFrame = panel.GetWindow()->Find3dGuiObject(CString("city_gfx_view"));
        const auto* pType = pFrame != nullptr ? dynamic_cast<const CThreeDGuiType*>(pFrame->GetType()) : nullptr;
        if (pType == nullptr)
        {
            ADD_FAILURE() << "no city_gfx_view";
            return {0, 0, 0, 0};
        }
        const CPoint16 window = panel.GetWindow()->GetPosition();
        const int x0 = static_cast<std::int16_t>(window.x) + pType->GetPosition().x;
        const int y0 = static_cast<std::int16_t>(window.y) + pType->GetPosition().y;
        return {x0, y0, x0 + pType->GetSize().x, y0 + pType->GetSize().y};
    }

    // The town alone, drawn over black, read back and saved under the name.
    void DrawTown(const char* pName)
    {
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pCityView->Render();
        _pGraphics->EndFrame();
        SaveFrame(pName);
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
    // Placed on the panel's frame from the window's own place before anything was drawn.
    const SRect frame = Frame(panel);
    EXPECT_EQ(frame.x0, x0);
    EXPECT_EQ(frame.y0, y0);
    EXPECT_EQ(frame.x1, x1);
    EXPECT_EQ(frame.y1, y1);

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
    // The sky at the view's top and the ground at its foot, in the middle, of each town.
    std::vector<std::uint32_t> aiSky;
    std::vector<std::uint32_t> aiGround;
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
        // The town fills the view with many colours, and nothing beside it.
        EXPECT_GT(Colours(x0, y0, x1, y1), 8u);
        int iInside = 0;
        int iOutside = 0;
        CountLit(x0, y0, x1, y1, WIDTH + HEIGHT, iInside, iOutside);
        EXPECT_EQ(0, iOutside);
        aFrames.push_back(_aPixels);
        aiSky.push_back(At((x0 + x1) / 2, y0 + 2));
        aiGround.push_back(At((x0 + x1) / 2, y1 - 4));
    }
    // Each province lights its town its own way, and the sky stays unlit in its own colour:
    // one technique of the town's effect must not stand for the others (the sky's would leave
    // the houses unlit, the houses' would light the sky).
    EXPECT_EQ(aiSky[0], aiSky[1]) << std::hex << aiSky[0] << " " << aiSky[1];
    EXPECT_FALSE(Near(aiGround[0], aiGround[1], 2)) << std::hex << aiGround[0] << " " << aiGround[1];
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

TEST_F(StagedCityPixelsTest, TheTownFillsThePanelsFrameAndLeavesThePanelAroundItAlone)
{
    CProvincePanel panel(&_Host);
    panel.SetProvince(&_World.Province(1));
    panel.Show();
    panel.Update(0.0f);
    ASSERT_TRUE(_pCityView->IsVisible());
    const SRect frame = Frame(panel);
    const int iWidth = frame.x1 - frame.x0;
    const int iHeight = frame.y1 - frame.y0;
    ASSERT_GT(iWidth, 0);
    ASSERT_GT(iHeight, 0);
    CRenderView& view = *_pCityView->GetView();
    ASSERT_EQ(static_cast<std::uint32_t>(iWidth), view.GetWidth());
    ASSERT_EQ(static_cast<std::uint32_t>(iHeight), view.GetHeight());
    // The projection has the frame's proportions, so the town is not squeezed.
    const CMatrix4& projection = *view.GetCamera()->GetProjectionMatrix();
    EXPECT_NEAR(static_cast<float>(iWidth) / static_cast<float>(iHeight), projection.m[1][1] / projection.m[0][0],
                1e-4f);
    // The page below starts under the frame: the town draws over none of its texts.
    CWindow* pInfo = panel.GetWindow()->FindWindow(CString("province_info_window"));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_GE(static_cast<std::int16_t>(panel.GetWindow()->GetPosition().y) + static_cast<std::int16_t>(pInfo->GetPosition().y),
              frame.y1);

    DrawScreen("provincepanel-city");
    const std::vector<std::uint32_t> withTown = _aPixels;
    // More than the sky and the ground: the houses, roofs and walls are there too.
    EXPECT_GT(Colours(frame.x0, frame.y0, frame.x1, frame.y1), 4u);
    _pCityView->Hide();
    DrawScreen("provincepanel-city-hidden");
    _pCityView->Show();
    // Outside the frame the screen is the panel's alone; inside, the town covers most of it.
    const int iAll = Differing(withTown, _aPixels, _iWidth, 0, 0, _iWidth, Height());
    const int iInFrame = Differing(withTown, _aPixels, _iWidth, frame.x0, frame.y0, frame.x1, frame.y1);
    EXPECT_EQ(0, iAll - iInFrame);
    EXPECT_GT(iInFrame, iWidth * iHeight / 2);
    panel.Hide();
}

namespace
{
class CTestMouse : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    bool IsLeftDown() override { return _bDown; }
    CIntPair _Position;
    bool _bDown = false;
};
}

TEST_F(StagedCityPixelsTest, PointingIntoTheFrameFindsTheBuildingDrawnThereAndAClickExplainsIt)
{
    const CBuilding* pCamp = GetBuildingDatabase()->Find(CString("regimental_camp"));
    ASSERT_NE(pCamp, nullptr);
    _World.Province(1).AddBuilding(pCamp, false);
    _World.Province(1).Recalculate();
    CProvincePanel panel(&_Host);
    panel.SetProvince(&_World.Province(1));
    panel.Show();
    panel.Update(0.0f);
    ASSERT_TRUE(_pCityView->IsVisible());
    const SRect frame = Frame(panel);
    CRenderView& view = *_pCityView->GetView();
    CThreeDGuiView* pFrame = panel.GetWindow()->Find3dGuiObject(CString("city_gfx_view"));
    ASSERT_NE(pFrame, nullptr);

    // The regimental camp stands well left of the middle, where a projection of other proportions
    // than the frame's sends the pick ray past it.
    CMatrix4 placement;
    ASSERT_TRUE(_pCityView->FindPlacement(CString("regimental_camp_0"), placement, _iCulture));
    const CIntPair at = ToScreen(view, placement.GetTranslation() + CVector3(0.0f, 20.0f, 0.0f),
                                 frame.x1 - frame.x0, frame.y1 - frame.y0);
    const int x = frame.x0 + at.x;
    const int y = frame.y0 + at.y;
    ASSERT_TRUE(x - 2 > frame.x0 && x + 2 < frame.x1 && y - 2 > frame.y0 && y + 2 < frame.y1) << x << ", " << y;
    ASSERT_GT((frame.x1 - frame.x0) / 2 - at.x, (frame.x1 - frame.x0) / 6);
    // It is the regimental camp that is drawn there.
    DrawTown("cityview-frame-regimental-camp");
    const std::vector<std::uint32_t> withBarracks = _aPixels;
    _pCityView->HideBuilding(CString("regimental_camp"));
    DrawTown("cityview-frame-no-regimental-camp");
    _pCityView->ShowBuilding(CString("regimental_camp"));
    EXPECT_GT(Differing(withBarracks, _aPixels, _iWidth, x - 2, y - 2, x + 3, y + 3), 12);

    // The screen's pick finds the frame's graphic at the regimental camp and not below the frame,
    // from the placements the screen tree gives it.
    CGraphicsObject* pTop = pFrame->GetGraphic();
    while (CBasicGraphicsObject::FindParent(pTop) != nullptr &&
           CBasicGraphicsObject::FindParent(CBasicGraphicsObject::FindParent(pTop)) != nullptr)
        pTop = CBasicGraphicsObject::FindParent(pTop);
    pTop->UpdateWorldMatrix();
    const auto picked = [&](int iX, int iY) {
        return pFrame->GetGraphic()->HitTest(static_cast<float>(iX), static_cast<float>(iY), nullptr, 0, 0, 0, nullptr,
                                             0) > 0.0f;
    };
    EXPECT_TRUE(picked(x, y));
    EXPECT_TRUE(picked(frame.x0, frame.y0));
    EXPECT_FALSE(picked(frame.x0 - 1, y));
    EXPECT_FALSE(picked(x, frame.y0 - 1));
    EXPECT_FALSE(picked(x, frame.y1 + 4));

    // The mouse through the frame, as the screen hands it on.
    CTestMouse mouse;
    const auto point = [&](int iX, int iY, bool bDown) {
        mouse._Position = CIntPair(iX, iY);
        mouse._bDown = bDown;
        CInputEvent event(&mouse, bDown ? CInputEvent::_CODE_BUTTON_PRESSED_ : CInputEvent::_CODE_BUTTON_RELEASED_,
                          CInputEvent::_BUTTON_LEFT_);
        pFrame->SetMouseOver();
        pFrame->HandleInput(event, &mouse);
    };
    point(x, y, false);
    EXPECT_TRUE(panel.IsBuildingHovered());
    EXPECT_EQ(pCamp->GetName(), panel.GetBuildingTooltip()._sText);
    // The sky at the frame's top holds no building.
    point((frame.x0 + frame.x1) / 2, frame.y0 + 2, false);
    EXPECT_FALSE(panel.IsBuildingHovered());
    // Below the frame the town takes nothing (the page is there): the next step forgets it.
    point(x, y, false);
    ASSERT_TRUE(panel.IsBuildingHovered());
    point(x, frame.y1 + 4, false);
    panel.Update(0.0f);
    EXPECT_FALSE(panel.IsBuildingHovered());

    point(x, y, true);
    CWindow* pInfo = panel.GetWindow()->FindWindow(CString("building_info_window"));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_TRUE(pInfo->IsShown());
    CTextBox* pName = pInfo->FindTextBox(CString("name"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pCamp->GetName(), pName->GetText());
    EXPECT_EQ(CString("regimental_camp"), _pCityView->GetCameraTarget());
    panel.Hide();
}

namespace
{
// The share of the rectangle's pixels whose blue stands well above their red: the sea's.
double SeaShare(const std::vector<std::uint32_t>& aPixels, int iWidth, int x0, int y0, int x1, int y1)
{
    int iSea = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const std::uint32_t p = aPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(iWidth) + static_cast<std::size_t>(x)];
            iSea += (p & 0xFF) * 10 > ((p >> 16) & 0xFF) * 16 ? 1 : 0;
        }
    return static_cast<double>(iSea) / static_cast<double>((x1 - x0) * (y1 - y0));
}

int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
}

TEST_F(StagedCityPixelsTest, EachCultureRaisesItsOwnPlaceOfWorshipAndACoastalTownShowsItsHarbour)
{
    // A point of each culture's place of worship, from its placement, and the colour it
    // shows there: the church's green spire, the onion domes' gold, the mosque's blue dome,
    // the round church's thatch, the council house's roof of logs.
    struct SCase
    {
        const char* pCulture;
        CVector3 mark;
        const char* pWhat;
        bool (*pIs)(std::uint32_t);
    };
    const SCase aCases[] = {
        {"dozirori", CVector3(0.0f, 150.0f, -52.0f), "a spire", [](std::uint32_t p) { return Green(p) * 10 > Red(p) * 12; }},
        {"easterngfx", CVector3(0.0f, 118.0f, 0.0f), "an onion dome", [](std::uint32_t p) { return Red(p) * 10 > Blue(p) * 18; }},
        {"muslimgfx", CVector3(0.0f, 80.0f, 5.0f), "a dome", [](std::uint32_t p) { return Blue(p) * 10 > Red(p) * 15; }},
        {"africangfx", CVector3(0.0f, 66.0f, -30.0f), "a thatched cone",
         [](std::uint32_t p) { return Red(p) * 10 > Blue(p) * 14 && Green(p) * 10 > Blue(p) * 12; }},
        {"newworldgfx", CVector3(0.0f, 62.0f, 40.0f), "a roof of logs", [](std::uint32_t p) { return Red(p) * 10 > Blue(p) * 15; }},
    };
    const std::int32_t iFirst = _iCulture;
    CProvincePanel panel(&_Host);
    panel.SetProvince(&_World.Province(1));
    panel.Show();
    CRenderView& view = *_pCityView->GetView();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pCulture);
        _World.SetCulture(c.pCulture);
        const CGraphicalCultureType* pCulture = _World.Country("SWE").GetGraphicalCulture();
        ASSERT_NE(pCulture, nullptr);
        // The set-up read the bundled culture's town; each other one is read once here.
        if (pCulture->GetId() != iFirst)
            _pCityView->LoadCityScene(CCityView::_DIRECTORY_, pCulture->GetTag(), pCulture->GetId());
        ASSERT_TRUE(_pCityView->HasScene(pCulture->GetId()));
        EXPECT_FALSE(_pLog->Contains("not found for citytype"));
        _iCulture = pCulture->GetId();

        // The port, then the inland town, each as the panel stages it.
        panel.SetProvince(&_World.Province(1));
        panel.Update(0.0f);
        ASSERT_TRUE(_pCityView->IsVisible());
        _pCityView->ResetCamera();
        const int x0 = static_cast<int>(view.GetX());
        const int y0 = static_cast<int>(view.GetY());
        const int x1 = x0 + static_cast<int>(view.GetWidth());
        const int y1 = y0 + static_cast<int>(view.GetHeight());
        DrawTown((std::string("cityview-") + c.pCulture + "-port").c_str());
        const std::vector<std::uint32_t> port = _aPixels;
        EXPECT_GT(Colours(x0, y0, x1, y1), 16u);
        // The harbour's water along the foot of the view.
        const int iBand = (y1 - y0) / 10;
        EXPECT_GT(SeaShare(port, _iWidth, x0, y1 - iBand, x1, y1), 0.6);

        CMatrix4 placement;
        ASSERT_TRUE(_pCityView->FindPlacement(CString("temple_0"), placement, _iCulture));
        const CIntPair at = ToScreen(view, placement.GetTranslation() + c.mark, x1 - x0, y1 - y0);
        const int mx = x0 + at.x;
        const int my = y0 + at.y;
        ASSERT_TRUE(mx > x0 && mx < x1 && my > y0 && my < y1) << mx << ", " << my;
        EXPECT_TRUE(c.pIs(port[static_cast<std::size_t>(my * _iWidth + mx)]))
            << c.pWhat << " at " << mx << ", " << my << ": " << std::hex << port[static_cast<std::size_t>(my * _iWidth + mx)];
        // It is the place of worship that stands there.
        _pCityView->HideBuilding(CString("temple"));
        DrawTown((std::string("cityview-") + c.pCulture + "-port-no-temple").c_str());
        EXPECT_FALSE(Near(port[static_cast<std::size_t>(my * _iWidth + mx)], At(mx, my), 6)) << c.pWhat;

        panel.SetProvince(&_World.Province(2));
        panel.Update(0.0f);
        DrawTown((std::string("cityview-") + c.pCulture + "-inland").c_str());
        EXPECT_GT(Colours(x0, y0, x1, y1), 16u);
        // Inland, fields stand where the harbour was.
        EXPECT_LT(SeaShare(_aPixels, _iWidth, x0, y1 - iBand, x1, y1), 0.1);
    }
    _iCulture = iFirst;
    panel.Hide();
}

TEST_F(StagedCityPixelsTest, AForeignProvincesPanelShowsATownFarOffWhereNoTownIsStaged)
{
    CProvincePanel panel(&_Host);
    panel.SetProvince(&_World.Province(4));
    panel.Show();
    panel.Update(0.0f);
    ASSERT_FALSE(_pCityView->IsVisible());
    CIcon* pBackdrop = panel.GetWindow()->FindIcon(CString("city_backdrop"));
    ASSERT_NE(pBackdrop, nullptr);
    EXPECT_TRUE(pBackdrop->IsShown());
    const SRect frame = Frame(panel);
    DrawScreen("provincepanel-foreign");
    // Not the plate's dark fill: a picture of many colours with the sky at its top (the close
    // button's edge touches the frame's first row).
    int iDark = 0;
    for (int y = frame.y0 + 1; y < frame.y1; ++y)
        for (int x = frame.x0; x < frame.x1; ++x)
            iDark += Near(At(x, y), Rgb(20, 24, 30), 24) ? 1 : 0;
    EXPECT_EQ(0, iDark);
    EXPECT_GT(Colours(frame.x0, frame.y0, frame.x1, frame.y1), 8u);
    EXPECT_TRUE(Near(At((frame.x0 + frame.x1) / 2, frame.y0 + 4), Rgb(122, 160, 204), 8));

    // The player's own town after it: the town, and no backdrop over or under it.
    panel.SetProvince(&_World.Province(1));
    panel.Update(0.0f);
    EXPECT_TRUE(_pCityView->IsVisible());
    EXPECT_FALSE(pBackdrop->IsShown());
    // Closed and opened again on the foreign province, the backdrop is back.
    panel.Hide();
    panel.SetProvince(&_World.Province(4));
    panel.Show();
    EXPECT_TRUE(pBackdrop->IsShown());
    EXPECT_FALSE(_pCityView->IsVisible());
    panel.Hide();
}
