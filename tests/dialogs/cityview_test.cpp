// The city view on the null render device: towns read from small scene fixtures (the frame
// rules as rows), the appearance of a province (houses, walls, water, buildings), picking
// under the pointer, and the camera's flight with its sound on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/graphicalculturetypedatabase.h"
#include "dialogs/cityobject.h"
#include "dialogs/cityview.h"
#include "foundation/hostpath.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/camera.h"
#include "render/meshtype.h"
#include "render/rendertest.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/inputevent.h"
#include "shell/nullmouse.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundsystem.h"

namespace
{
// A frame at (x, y, z) of the town as the scene files write it (z mirrored), or one
// without a matrix.
struct SFrame
{
    std::string sName;
    float x = 0, y = 0, z = 0;
    bool bMatrix = true;
};

// The matrix is the identity with the position in its last row, so a frame moves an object without
// turning or scaling it. A frame at 10, 0, 20 is written as 10,0,-20,1, and the reader mirrors z
// back to 20.
std::string Frame(const SFrame& frame)
{
    std::ostringstream out;
    out << " Frame " << frame.sName << " {\n";
    if (frame.bMatrix)
        out << "  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, " << frame.x << "," << frame.y << "," << -frame.z
            << ",1;; }\n";
    out << " }\n";
    return out.str();
}

// The root frame has an identity matrix, so a child's place in the town is just its own
// translation. The frames are written in the order given, which is also the order in which the
// view lists its objects.
std::string Scene(const std::vector<SFrame>& aFrames)
{
    std::string s = "xof 0303txt 0032\nFrame SCENE_ROOT {\n FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n";
    for (const SFrame& frame : aFrames)
        s += Frame(frame);
    return s + "}\n";
}

// A box 40 wide, high and deep round the origin.
std::string Box()
{
    // Eight corners and six four-sided faces. Each side lies 20 from the middle, so a box at x =
    // 300 is well clear of a view axis through x = 0.
    return "xof 0303txt 0032\nMesh box {\n 8;\n -20;-20;-20;,-20;20;-20;,20;20;-20;,20;-20;-20;,"
           "-20;-20;20;,-20;20;20;,20;20;20;,20;-20;20;;\n"
           " 6;\n 4;0,1,2,3;,4;7,6,5,4;,4;4,5,1,0;,4;3,2,6,7;,4;1,5,6,2;,4;4,0,3,7;;\n}\n";
}

// Stands in for the sound system and records instead of playing. A started sound counts as playing
// until Stop is called, since nothing here ends by itself.
class CRecordingSounds : public CNullSoundSystem
{
public:
    // Both Play forms end here, so a start is recorded the same way whichever call the view uses;
    // the short form records loop 0.
    void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t, std::int32_t) override
    {
        _aiStarted.push_back(iId);
        _aiLoops.push_back(iLoop);
        _Playing.insert(iId);
    }
    void Play(std::int32_t iId) override { StartSound(iId, 0, 0, 0); }
    void Play(std::int32_t iId, std::int32_t iLoop) override { StartSound(iId, iLoop, 0, 0); }
    void Stop(std::int32_t iId) override { _Playing.erase(iId); }
    bool IsPlaying(std::int32_t iId) override { return _Playing.count(iId) != 0; }
    // _aiStarted and _aiLoops grow together: the same index in both is the same start.
    std::vector<std::int32_t> _aiStarted;
    std::vector<std::int32_t> _aiLoops;
    std::set<std::int32_t> _Playing;
};

// Reports the position and button state that a test has put into its fields. Point sets both, and
// a test may also change the button alone.
class CTestMouse : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    bool IsLeftDown() override { return _bDown; }
    CIntPair _Position;
    bool _bDown = false;
};

// Tells the view which names are buildings and keeps what the view reports back. An empty _sHover
// means the view cleared it, so tests preset it to "stale" to tell a clear from no call at all.
class CTestOwner : public CCityViewOwner
{
public:
    bool IsCityBuilding(const CString& sName) override
    {
        return std::find(_asBuildings.begin(), _asBuildings.end(), sName.ToStdString()) != _asBuildings.end();
    }
    void SetHoverBuilding(const CString& sName) override { _sHover = sName.ToStdString(); }
    void ClearHoverBuilding() override { _sHover.clear(); }
    void ShowBuildingInfo(const CString& sName) override { _asInfo.push_back(sName.ToStdString()); }
    void ShowOverview() override { ++_iOverviews; }
    // The names that can be picked, compared in exact case. generichouse is not among them, which
    // is why a house in front of a temple does not stop the pointer.
    std::vector<std::string> _asBuildings{"temple", "barracks", "refinery", "university"};
    std::string _sHover;
    std::vector<std::string> _asInfo;
    int _iOverviews = 0;
};

class CTestListener : public CCityViewListener
{
public:
    void OnBuildingClicked(const CString& sName) override { _asClicked.push_back(sName.ToStdString()); }
    std::vector<std::string> _asClicked;
};

// Ids under which SetUp registers the sound names; the recorded starts are compared with them.
enum ESound
{
    TEMPLE = 1,
    REFINERY = 2,
    AMBIENCE = 3,
    BARRACKS = 4
};

// Builds a small town on disk and a view on it. SetUp writes the meshes and registers the sounds
// and water planes, Town writes the scene and makes the view, and the other helpers read the view
// or send it pointer events. Names and Object ask for culture 1, the one Town loads.
class CityViewTest : public rendertest::GraphicsFixture
{
protected:
    void SetUp() override
    {
        rendertest::GraphicsFixture::SetUp();
        _pFolder = std::make_unique<rendertest::CScratchFolder>();
        _pFolder->Write("cultures.txt", Bytes("dozirori\nlatingfx\n"));
        GetGraphicalCultureTypeDatabase()->Load(
            new CPersistentReader(new CTextLexer(CString(_pFolder->Path("cultures.txt"))), "cultures.txt"));
        // desktop has a mesh here although desktop_1 is not a placement, so its absence from a
        // town comes from the name and not from a lacking file. mystery, camera and target get no
        // mesh and so give the "not found" messages.
        for (const char* pKind : {"temple", "barracks", "refinery", "generichouse", "fort", "antiwater", "skybox",
                                  "comfort", "desktop"})
            _pFolder->Write(std::string("cityview/objects/common/") + pKind + ".x", Bytes(Box()));
        _pFolder->Write("cityview/water.x", Bytes(Box()));
        _pSounds = new CRecordingSounds();
        SetSoundSystem(_pSounds);
        // The temple's sound is registered only with the culture in its name and the refinery's
        // only without, so the click test covers both forms.
        AddSound("temple_dozirori", TEMPLE);
        AddSound("refinery", REFINERY);
        AddSound("cityambience", AMBIENCE);
        AddSound("barracks", BARRACKS);
        CGraphics& graphics = MakeGraphics();
        // The two water planes are registered by type name and share one mesh file; they do not
        // come from objects/common as the town's kinds do.
        for (const char* pType : {"WaterPlane", "WaterPlane2"})
            graphics.RegisterObjectType(pType, new CMeshType(CString(_pFolder->Path("cityview/water.x")), CString(), 0,
                                                             &graphics.GetEffectHandler()));
    }

    void TearDown() override
    {
        // The view goes first, while the sounds, the files and the graphics it was given still
        // exist; the base fixture, set up first, goes last.
        _pView.reset();
        SetSoundSystem(nullptr);
        _pFolder.reset();
        rendertest::GraphicsFixture::TearDown();
    }

    static std::vector<std::uint8_t> Bytes(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

    // A town of dozirori (culture 1) from the frames; the view made afresh.
    CCityView& Town(const std::vector<SFrame>& aFrames)
    {
        // The file is overwritten on each call, so one test can build several towns in turn.
        _pFolder->Write("cityview/scenes/dozirori/positions.x", Bytes(Scene(aFrames)));
        // The new view is built before the old one is destroyed; a reference from an earlier call
        // to Town is dead after this line.
        _pView = std::make_unique<CCityView>(_pGraphics);
        _pView->SetOwner(&_Owner);
        _pView->LoadCityScene(Directory(), "dozirori", 1);
        // Loading puts the scene in the slot of culture 1; choosing the culture the view works on
        // is a separate step.
        _pView->SetCultureIndex(1);
        return *_pView;
    }

    CString Directory() const { return CString(_pFolder->Path("cityview") + "/"); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> asNames;
        for (const CCityView::SEntry& entry : _pView->GetObjects(1))
            asNames.push_back(entry._sName.ToStdString());
        return asNames;
    }

    // Compares the name exactly, and the view keeps its names in lower case, so a frame Temple_0
    // is found as temple_0. Gives null if there is none; callers use the result without a check,
    // so ask only for objects the town must have.
    CCityObject* Object(const std::string& sName) const
    {
        for (const CCityView::SEntry& entry : _pView->GetObjects(1))
            if (entry._sName.ToStdString() == sName)
                return entry._pObject;
        return nullptr;
    }

    int ShownHouses() const
    {
        int i = 0;
        for (CCityObject* pHouse : _pView->GetHouses())
            i += pHouse->IsVisible() ? 1 : 0;
        return i;
    }

    // A device event at the viewport's middle with the button as given.
    void Point(bool bDown, int iX = 250, int iY = 170)
    {
        // The mouse is set before the event goes out, because the view is handed the mouse along
        // with the event and both must tell the same story.
        _Mouse._Position = CIntPair(iX, iY);
        _Mouse._bDown = bDown;
        // With bDown false a release event is sent, which the tests use as a plain pointer move:
        // it updates the hover without a click.
        CInputEvent event(&_Mouse, bDown ? CInputEvent::_CODE_BUTTON_PRESSED_ : CInputEvent::_CODE_BUTTON_RELEASED_,
                          CInputEvent::_BUTTON_LEFT_);
        _pView->HandleMouse(event, &_Mouse);
    }

    std::unique_ptr<rendertest::CScratchFolder> _pFolder;
    std::unique_ptr<CCityView> _pView;
    CRecordingSounds* _pSounds = nullptr;   // the sound registry's
    // A member of the fixture, so its records run on through all the towns one test builds.
    CTestOwner _Owner;
    CTestMouse _Mouse;
};

// The camera stands at z = -500 and looks at the origin, so a larger z is further away: z = 0 is
// 500 off and z = 200 is 700 off.
std::vector<SFrame> MainCamera() { return {{"camera_main", 0, 0, -500}, {"target_main", 0, 0, 0}}; }

// Appends to a copy, so the order of aMore is kept. The picking test needs that: at equal distance
// the building made first wins.
std::vector<SFrame> With(std::vector<SFrame> aFrames, const std::vector<SFrame>& aMore)
{
    aFrames.insert(aFrames.end(), aMore.begin(), aMore.end());
    return aFrames;
}
}

TEST(CityViewPlacements, TellPlacementsFromWhatAModellingProgramLeaves)
{
    struct SCase
    {
        const char* pName;
        bool bPlacement;
    };
    // An underscore is not enough: SCENE_ROOT and groundPlane_transform have one and are refused.
    // antiwater_0 is accepted, so finding water_0 inside a longer name does not refuse it.
    const SCase aCases[] = {{"temple_0", true},        {"SCENE_ROOT", false}, {"persp", false},
                            {"top", false},            {"front", false},      {"side", false},
                            {"groundPlane_transform", false}, {"water_0", false}, {"antiwater_0", true},
                            {"desktop_1", false},      {"TOP_1", true},       {"camera_main", true}};
    for (const SCase& c : aCases)
        EXPECT_EQ(c.bPlacement, CCityView::IsPlacement(c.pName)) << c.pName;
}

TEST_F(CityViewTest, ReadsTheFramesOfATownByTheirRules)
{
    // Now a temple mesh exists both in the culture's own folder and in the common one, so the
    // registered type names below tell which was taken.
    _pFolder->Write("cityview/objects/dozirori/temple.x", Bytes(Box()));
    CCityView& view = Town(With(MainCamera(), {{"Temple_0", 10, 0, 20},
                                               {"temple_0", 99, 0, 99},   // a second frame of the name
                                               {"barracks_0", 0, 0, 100},
                                               {"desktop_1", 0, 0, 0},
                                               {"comfort_3", 0, 0, 300},
                                               {"skybox_0", 0, 0, 900},
                                               {"Skybox_1", 0, 0, 900},
                                               {"nounderscore", 0, 0, 0},
                                               {"mystery_0", 0, 0, 0},
                                               {"refinery_0", 0, 0, 0, false},
                                               {"antiwater_0", 0, 0, -100},
                                               {"water_0", 0, 0, -100}}));
    EXPECT_TRUE(view.HasScene(1));
    // Six of the twelve frames added to the cameras become objects. The second temple_0 is a
    // repeat, desktop_1 and water_0 are not placements, nounderscore has no underscore, mystery_0
    // has no mesh and refinery_0 has no matrix.
    EXPECT_EQ((std::vector<std::string>{"temple_0", "barracks_0", "comfort_3", "skybox_0", "skybox_1", "antiwater_0"}),
              Names());
    // The first matrix of a name wins, found in any case.
    CMatrix4 placement;
    ASSERT_TRUE(view.FindPlacement("TEMPLE_0", placement, 1));
    EXPECT_EQ(CVector3(10.0f, 0.0f, 20.0f), placement.GetTranslation());
    // refinery has a mesh, so it is the lack of a matrix that makes this fail.
    EXPECT_FALSE(view.FindPlacement("refinery_0", placement, 1));
    // The culture's own kind before the common one; a common kind once.
    const std::vector<CString>& asTypes = view.GetRegisteredTypeNames();
    EXPECT_NE(std::find(asTypes.begin(), asTypes.end(), CString("doziroriTemple")), asTypes.end());
    EXPECT_EQ(std::find(asTypes.begin(), asTypes.end(), CString("temple")), asTypes.end());
    EXPECT_EQ(1, std::count(asTypes.begin(), asTypes.end(), CString("skybox")));
    // The sky as the file writes it is unlit; another case of it is not.
    EXPECT_EQ(CString("NoLighting"), Object("skybox_0")->GetTechniqueName());
    EXPECT_EQ(CString("NoGlow"), Object("skybox_1")->GetTechniqueName());
    Object("temple_0")->SetHighlighted(true);
    EXPECT_EQ(CString("TGlowAndTexture"), Object("temple_0")->GetTechniqueName());
    // A wall by its name.
    ASSERT_EQ(1u, view.GetForts().size());
    // comfort_3 counts as a wall because its name contains "fort"; no frame here starts with it.
    EXPECT_EQ(Object("comfort_3"), view.GetForts()[0]);
    // What has no mesh is logged, cameras and targets included; the rest stands.
    EXPECT_TRUE(_pLog->Contains("Building mystery not found for citytype dozirori"));
    EXPECT_TRUE(_pLog->Contains("Building camera not found for citytype dozirori"));
    EXPECT_TRUE(_pLog->Contains("Loading cityscene dozirori"));
}

TEST_F(CityViewTest, AFileOfOnlyModellingFramesIsAnEmptyTown)
{
    // Frames given by name alone sit at the origin and do have a matrix, so it is their names that
    // keep them out.
    CCityView& view = Town({{"persp"}, {"top"}, {"front"}, {"side"}, {"groundPlane_transform"}});
    EXPECT_TRUE(view.HasScene(1));
    EXPECT_TRUE(Names().empty());
}

TEST_F(CityViewTest, ACultureWithoutItsSceneHasNoTownAndTheViewDoesNothingForIt)
{
    _pView = std::make_unique<CCityView>(_pGraphics);
    _pView->SetOwner(&_Owner);
    _pView->LoadCityScene(Directory(), "latingfx", 2);
    EXPECT_TRUE(_pLog->Contains("Failed to find city for latingfx"));
    EXPECT_FALSE(_pView->HasScene(2));
    EXPECT_TRUE(_pView->HasScene(1));   // never read, but not failed
    // With the failed culture chosen, the calls that follow have no scene to work on and must
    // still return, with no building reported and no flight begun.
    _pView->SetCultureIndex(2);
    _pView->Show();
    _pView->ResetCamera();
    Point(true);
    _pView->Update(1.0f);
    _pView->Render();
    EXPECT_TRUE(_Owner._asInfo.empty());
    EXPECT_FALSE(_pView->IsFlying());
}

TEST_F(CityViewTest, ShowsAsManyHousesAsTheCityIsLarge)
{
    struct SCase
    {
        int iHouses;
        float fFraction;
        int iShown;
    };
    // Up to five houses all stand; beyond that the fraction applies to the rest. For 20 houses at
    // 0.5: 5 + 0.5 x 15 = 12.5, cut to 12. At 0.0 just the five remain.
    const SCase aCases[] = {{3, 0.0f, 3}, {3, 1.0f, 3}, {20, 0.0f, 5}, {20, 0.5f, 12}, {20, 1.0f, 20}, {5, 0.3f, 5}};
    for (const SCase& c : aCases)
    {
        std::vector<SFrame> aFrames = MainCamera();
        for (int i = 0; i < c.iHouses; ++i)
            aFrames.push_back({"generichouse_" + std::to_string(i), 50.0f * i, 0, 0});
        CCityView& view = Town(aFrames);
        view.SetCitySize(c.fFraction, 17);
        EXPECT_EQ(c.iShown, ShownHouses()) << c.iHouses << " at " << c.fFraction;
    }
    // The same province shows the same houses; another one others.
    std::vector<SFrame> aFrames = MainCamera();
    for (int i = 0; i < 20; ++i)
        aFrames.push_back({"generichouse_" + std::to_string(i), 50.0f * i, 0, 0});
    CCityView& view = Town(aFrames);
    const auto Shown = [&]() {
        std::vector<bool> ab;
        for (CCityObject* pHouse : view.GetHouses())
            ab.push_back(pHouse->IsVisible());
        return ab;
    };
    view.SetCitySize(0.5f, 17);
    const std::vector<bool> first = Shown();
    // The call for province 4 in between makes the view choose again, so the equality below does
    // not come from a choice simply left standing.
    view.SetCitySize(0.5f, 4);
    view.SetCitySize(0.5f, 17);
    EXPECT_EQ(first, Shown());
}

TEST_F(CityViewTest, RaisesTheWallsWithTheFortLevel)
{
    CCityView& view = Town(With(MainCamera(), {{"fort_0", 30, 0, 400}, {"fort_1", -30, 0, 400}}));
    struct SCase
    {
        int iLevel;
        bool bShown;
        float fHeight;
    };
    // The heights follow 0.5 + level / 6: level 3 gives 1.0, level 6 gives 1.5 and level 1 gives
    // 0.6667. Level 1 comes after 6, so a factor multiplied onto the previous height would show.
    for (const SCase& c : {SCase{0, false, 0}, SCase{3, true, 1.0f}, SCase{6, true, 1.5f}, SCase{1, true, 0.6666667f}})
    {
        view.SetFortLevel(c.iLevel);
        // Drawing propagates the scene's matrices first: the place must survive it.
        view.GetScene(1)->UpdateTransforms();
        for (CCityObject* pFort : view.GetForts())
        {
            EXPECT_EQ(c.bShown, pFort->IsVisible()) << c.iLevel;
            if (!c.bShown)
                continue;
            // The walls are not turned, so m[1][1] is the height factor, m[0][0] the width factor
            // and m[3][2] the z position.
            const CMatrix4& world = *pFort->GetWorldMatrix();
            EXPECT_NEAR(c.fHeight, world.m[1][1], 1e-5f) << c.iLevel;
            EXPECT_FLOAT_EQ(1.0f, world.m[0][0]) << c.iLevel;
            EXPECT_FLOAT_EQ(400.0f, world.m[3][2]) << c.iLevel;   // the translation kept
        }
    }
}

TEST_F(CityViewTest, ShowsTheBuildingsAndTheHarbourOfTheProvince)
{
    CCityView& view = Town(With(MainCamera(), {{"temple_0", 0, 0, 0},
                                               {"temple_1", 0, 0, 50},
                                               {"antiwater_0", 0, 0, -100},
                                               {"water_0", 10, 0, -100}}));
    // The name is taken in any case and means the kind, not the frame: "Temple" reaches temple_0.
    view.HideBuilding("Temple");
    EXPECT_FALSE(Object("temple_0")->IsVisible());
    EXPECT_TRUE(Object("temple_1")->IsVisible());   // only the first object of a kind
    view.ShowBuilding("TEMPLE");
    EXPECT_TRUE(Object("temple_0")->IsVisible());
    view.ShowBuilding("courthouse");   // no object: nothing at all
    EXPECT_FALSE(_pLog->Contains("courthouse"));

    // A port: the water stands half a turn round at water_0, the second plane 5 higher.
    view.ShowWater();
    EXPECT_FALSE(Object("antiwater_0")->IsVisible());
    ASSERT_NE(view.GetWaterPlane(0), nullptr);
    EXPECT_TRUE(view.GetWaterPlane(0)->IsVisible());
    EXPECT_TRUE(view.GetWaterPlane(1)->IsVisible());
    // A copy, not a reference, because it is compared again after HideWater.
    const CMatrix4 first = *view.GetWaterPlane(0)->GetWorldMatrix();
    // The half turn is 3.14 and not pi in full precision, so the expected value is built from the
    // same number.
    EXPECT_FLOAT_EQ(std::cos(3.14f), first.m[0][0]);
    // water_0 gives no object of its own, but its matrix is still found and places the water.
    EXPECT_EQ(CVector3(10.0f, 0.0f, -100.0f), first.GetTranslation());
    EXPECT_FLOAT_EQ(5.0f, view.GetWaterPlane(1)->GetWorldMatrix()->m[3][1]);
    // Then a province without: the dry stand-in, the water left where it was.
    view.HideWater();
    EXPECT_TRUE(Object("antiwater_0")->IsVisible());
    EXPECT_TRUE(view.GetWaterPlane(0)->IsVisible());
    EXPECT_EQ(first.GetTranslation(), view.GetWaterPlane(0)->GetWorldMatrix()->GetTranslation());
}

TEST_F(CityViewTest, PicksTheNearestBuildingUnderThePointer)
{
    struct SCase
    {
        const char* pWhat;
        std::vector<SFrame> aFrames;
        std::string sPicked;
    };
    // Distances count from the camera at z = -500: in the first case barracks is 700 off and
    // temple 500. The second case swaps the two kinds, so neither name is favoured. In the fourth
    // the house stands 300 off, before the temple at 600, and is passed over.
    const std::vector<SCase> aCases = {
        {"the nearer wins", {{"barracks_0", 0, 0, 200}, {"temple_0", 0, 0, 0}}, "temple"},
        {"the nearer wins, made later", {{"temple_0", 0, 0, 200}, {"barracks_0", 0, 0, 0}}, "barracks"},
        {"equal distance: the one made first", {{"barracks_0", 0, 0, 0}, {"temple_0", 0, 0, 0}}, "barracks"},
        {"no building is never hit", {{"generichouse_0", 0, 0, -200}, {"temple_0", 0, 0, 100}}, "temple"},
        {"beside the pointer", {{"temple_0", 300, 0, 0}}, ""},
    };
    for (const SCase& c : aCases)
    {
        CCityView& view = Town(With(MainCamera(), c.aFrames));
        view.Show();
        // Puts the eye at camera_main, from which the distances above are counted.
        view.ResetCamera();
        _Owner._sHover = "stale";
        Point(false);
        EXPECT_EQ(c.sPicked, _Owner._sHover) << c.pWhat;
        if (!c.sPicked.empty())
        {
            EXPECT_TRUE(Object(c.sPicked + "_0")->IsHighlighted()) << c.pWhat;
        }
    }
    // Outside the viewport the view takes nothing.
    _Owner._sHover = "stale";
    // "stale" must survive: the view calls neither SetHoverBuilding nor ClearHoverBuilding for
    // this point.
    Point(false, 5, 5);
    EXPECT_EQ("stale", _Owner._sHover);
}

TEST_F(CityViewTest, TakesTheRectangleItIsGivenAndPicksThroughIt)
{
    CCityView& view = Town(With(MainCamera(), {{"temple_0", 150, 0, 0}}));
    view.Show();
    view.ResetCamera();
    view.SetViewportRect(CIntPair(40, 200), CIntPair(220, 100));
    CRenderView& render = *view.GetView();
    EXPECT_EQ((std::vector<std::uint32_t>{40, 200, 220, 100}),
              (std::vector<std::uint32_t>{render.GetX(), render.GetY(), render.GetWidth(), render.GetHeight()}));
    // The projection has the rectangle's proportions.
    const CMatrix4& projection = *render.GetCamera()->GetProjectionMatrix();
    EXPECT_NEAR(2.2f, projection.m[1][1] / projection.m[0][0], 1e-4f);
    // The temple's middle, 150 beside the axis 500 ahead, is where the pointer finds it.
    const int x = 40 + static_cast<int>((150.0f * projection.m[0][0] / 500.0f + 1.0f) * 0.5f * 220.0f);
    // 150 x m[0][0] / 500 is the temple's place between -1 and 1. It is shifted to 0 to 1,
    // stretched over the width of 220 and moved by the left edge at 40. The row 250 is the middle,
    // 200 + 100 / 2.
    Point(false, x, 250);
    EXPECT_EQ("temple", _Owner._sHover);
    // The middle of the view's first rectangle lies outside this one: taken nothing.
    _Owner._sHover = "stale";
    // x = 250 still lies between 40 and 260; it is y = 170, above the top edge at 200, that puts
    // the point outside.
    Point(false, 250, 170);
    EXPECT_EQ("stale", _Owner._sHover);
    // A size without area moves the viewport and keeps size and proportions.
    view.SetViewportRect(CIntPair(60, 220), CIntPair(0, 100));
    EXPECT_EQ((std::vector<std::uint32_t>{60, 220, 220, 100}),
              (std::vector<std::uint32_t>{render.GetX(), render.GetY(), render.GetWidth(), render.GetHeight()}));
    // projection refers to the camera's own matrix, so this reads it as it stands after the second
    // call.
    EXPECT_NEAR(2.2f, projection.m[1][1] / projection.m[0][0], 1e-4f);
}

TEST_F(CityViewTest, AClickFliesToTheBuildingInOneSecondWithItsSound)
{
    // The buildings differ in what they have: temple has a camera and a target, refinery has
    // neither, and university has a camera but no object and no target. barracks has no frame at
    // all.
    CCityView& view =
        Town(With(MainCamera(), {{"temple_0", 0, 0, 0}, {"camera_temple", 0, 100, -200}, {"target_temple", 0, 10, 0},
                                 {"refinery_0", 0, 0, 600}, {"camera_university", 0, 300, 300}}));
    CTestListener listener;
    view.AddListener(&listener);
    view.Show();
    EXPECT_EQ((std::vector<std::int32_t>{AMBIENCE}), _pSounds->_aiStarted);
    EXPECT_EQ(1, _pSounds->_aiLoops.back());
    view.ResetCamera();
    // The flight is timed by this clock, so it is set before the click: start at 10.0, arrival at
    // 11.0.
    rendertest::CTestFactory::s_fNow = 10.0;
    Point(true);
    EXPECT_EQ((std::vector<std::string>{"temple"}), listener._asClicked);
    EXPECT_EQ((std::vector<std::string>{"temple"}), _Owner._asInfo);
    EXPECT_TRUE(view.IsFlying());
    EXPECT_EQ(CString("temple"), view.GetCameraTarget());
    EXPECT_EQ(TEMPLE, _pSounds->_aiStarted.back());   // "temple_" and the culture

    // Held down: no second click; a click during the flight starts nothing new.
    Point(true);
    EXPECT_EQ(1u, listener._asClicked.size());
    struct SStep
    {
        double fAt;
        float fEyeY;
    };
    // The eye's height rises evenly from 0 to 100: 0.25 seconds after the click it is 25, after
    // 0.999 seconds 99.9. At 12.0, past the end, it stays at 100 and does not overshoot.
    for (const SStep& s : {SStep{10.25, 25.0f}, SStep{10.5, 50.0f}, SStep{10.999, 99.9f}, SStep{11.0, 100.0f},
                           SStep{12.0, 100.0f}})
    {
        rendertest::CTestFactory::s_fNow = s.fAt;
        view.Update(static_cast<float>(s.fAt));
        EXPECT_NEAR(s.fEyeY, view.GetView()->GetCamera()->GetEye().y, 0.01f) << s.fAt;
    }
    EXPECT_FALSE(view.IsFlying());
    EXPECT_EQ(CVector3(0.0f, 10.0f, 0.0f), view.GetView()->GetCamera()->GetLookAt());
    // Released, then clicked again at a building: back to the main view, with the overview.
    _Mouse._bDown = false;
    // No release event is sent; the view notices the raised button during this Update, so the next
    // press counts as a new click.
    view.Update(12.0f);
    const std::size_t iSounds = _pSounds->_aiStarted.size();
    Point(true);
    // The listener hears of this click too, although it leads back to the main view; the owner
    // learns of it through ShowOverview.
    EXPECT_EQ(2u, listener._asClicked.size());
    EXPECT_EQ(1, _Owner._iOverviews);
    EXPECT_TRUE(view.GetCameraTarget().IsEmpty());
    EXPECT_EQ(iSounds, _pSounds->_aiStarted.size());   // "main" plays nothing
    // The clock still stood at 12.0 at the click, so the way back ends at 13.0 and 13.5 is past
    // it.
    rendertest::CTestFactory::s_fNow = 13.5;
    view.Update(13.5f);
    EXPECT_NEAR(0.0f, view.GetView()->GetCamera()->GetEye().y, 0.01f);

    // The refinery shares the university's view and keeps its own name and sound.
    view.FlyTo("refinery");
    EXPECT_EQ(CString("refinery"), view.GetCameraTarget());
    EXPECT_EQ(REFINERY, _pSounds->_aiStarted.back());
    rendertest::CTestFactory::s_fNow = 15.0;
    view.Update(15.0f);
    // 300 is the height of camera_university. This flight began at 13.5 and is over by 15.0.
    EXPECT_NEAR(300.0f, view.GetView()->GetCamera()->GetEye().y, 0.01f);
    // A building without a camera: logged, no flight, the sound all the same.
    view.FlyTo("barracks");
    EXPECT_TRUE(_pLog->Contains("Failed to find camera camera_barracks"));
    // The refinery's flight has already ended, so a true value here could only come from a new
    // one.
    EXPECT_FALSE(view.IsFlying());
    EXPECT_EQ(BARRACKS, _pSounds->_aiStarted.back());
    view.Hide();
    EXPECT_FALSE(_pSounds->IsPlaying(AMBIENCE));
    // The listener is a local that is gone before TearDown destroys the view, so it is taken off
    // here.
    view.RemoveListener(&listener);
}
