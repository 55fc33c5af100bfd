/*
 * Drives a CMapCamera through whole frames with a fake mouse and keyboard and checks where it ends
 * up. A test sets the fakes' fields, calls Frame, which hands both to Update with an event list,
 * then reads position, height or the returned events. The camera keeps its state between frames,
 * so the steps inside a test build on one another and cannot be reordered freely. The expected
 * numbers hold for the scroll and zoom speeds that SetUp installs.
 */
#include <gtest/gtest.h>

#include <set>

#include "maprender/mapcamera.h"
#include "render/rendertest.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"

namespace
{
    class CTestMouse : public CNullMouse
    {
    public:
        CIntPair GetPosition() override { return _position; }
        std::int32_t GetWheelDelta() override { return _iWheel; }

        // The default lies away from the screen edges, so a test that leaves the mouse alone gets
        // no edge scrolling.
        CIntPair _position = CIntPair(512, 384);
        std::int32_t _iWheel = 0;
    };

    class CTestKeyboard : public CNullKeyboard
    {
    public:
        bool IsDown(std::int32_t iKey) override { return _aiHeld.count(iKey) != 0; }

        // Codes of the keys held down; several may be held at once, and an empty set means none.
        std::set<std::int32_t> _aiHeld;
    };

    constexpr std::int32_t UP = 0x26;
    constexpr std::int32_t LEFT = 0x25;

    // Scroll speed 100 and frames of 0.02 s: one step is a two-hundredth of the height.
    class CMapCameraTest : public rendertest::GraphicsFixture
    {
    protected:
        void SetUp() override
        {
            GraphicsFixture::SetUp();
            // The settings object outlives the test, so its speeds are kept here before they are
            // overwritten and put back in TearDown, which gtest runs even after a failed
            // assertion.
            _fScrollSpeed = GetQevSettings().GetScrollSpeed();
            _fZoomSpeed = GetQevSettings().GetZoomSpeed();
            GetQevSettings().SetScrollSpeed(100.0f);
            GetQevSettings().SetZoomSpeed(50.0f);
            _pCamera = std::make_unique<CMapCamera>(MakeGraphics());
        }

        void TearDown() override
        {
            // The camera goes before the base fixture is torn down, the reverse of the order in
            // SetUp.
            _pCamera.reset();
            GetQevSettings().SetScrollSpeed(_fScrollSpeed);
            GetQevSettings().SetZoomSpeed(_fZoomSpeed);
            GraphicsFixture::TearDown();
        }

        // One frame; bMarker: the screen's frame marker is in the list.
        std::vector<CInputEvent> Frame(bool bMarker, std::int32_t iMapWidth = 5000)
        {
            // The list is returned after the update so that a test can see whether the camera
            // marked the marker as handled.
            std::vector<CInputEvent> aEvents;
            if (bMarker)
                aEvents.emplace_back(CKey(0, 0));
            _pCamera->Update(_keyboard, _mouse, iMapWidth, aEvents, 0.02f);
            return aEvents;
        }

        CMapCamera& Camera() { return *_pCamera; }

        CTestMouse _mouse;
        CTestKeyboard _keyboard;
        std::unique_ptr<CMapCamera> _pCamera;
        float _fScrollSpeed = 0.0f;
        float _fZoomSpeed = 0.0f;
    };
}

TEST_F(CMapCameraTest, StartsAboveTheMapLookingNorthUp)
{
    EXPECT_FLOAT_EQ(400.0f, Camera().GetPosition().x);
    EXPECT_FLOAT_EQ(200.0f, Camera().GetPosition().z);
    EXPECT_FLOAT_EQ(110.0f, Camera().GetHeight());
    // The eye stays at x 0 and z 0 although the position is (400, 200): the view vectors carry the
    // height but not the map position.
    EXPECT_EQ(CVector3(0.0f, 110.0f, 0.0f), Camera().GetEye());
    EXPECT_EQ(CVector3(0.0f, -8.0f, 30.0f), Camera().GetLookAt());
    EXPECT_EQ(CVector3(0.0f, 0.0f, 1.0f), Camera().GetUp());
    EXPECT_EQ(20, Camera().GetMinHeight());
    EXPECT_EQ(200, Camera().GetMaxHeight());
    Camera().CentreOn({100.0f, 300.0f});
    // Centring puts the camera 20 south of the requested point: 300 - 20 = 280.
    EXPECT_FLOAT_EQ(280.0f, Camera().GetPosition().z);
    Camera().ZoomIn();
    EXPECT_FLOAT_EQ(88.0f, Camera().GetHeight());
    EXPECT_FLOAT_EQ(88.0f, Camera().GetEye().y);
}

TEST_F(CMapCameraTest, VisibleSizeGrowsWithTheHeight)
{
    struct SCase
    {
        float fHeight;
        std::int32_t iWidth, iHeight;
    };
    // The lowest, starting and highest heights. Each 90 of height adds 45 to the visible height,
    // while the width grows by 87 and then 88, being a whole number.
    for (const SCase& test : {SCase{20.0f, 124, 140}, SCase{110.0f, 211, 185}, SCase{200.0f, 299, 230}})
    {
        Camera().SetHeight(test.fHeight);
        EXPECT_EQ(test.iWidth, Camera().GetVisibleWidth()) << test.fHeight;
        EXPECT_EQ(test.iHeight, Camera().GetVisibleHeight()) << test.fHeight;
    }
}

TEST_F(CMapCameraTest, ScrollingByKeysEdgesAndBounds)
{
    struct SCase
    {
        const char* pWhat;
        float fX, fZ, fHeight;
        CIntPair mouse;
        std::int32_t iKey;      // held, 0 none
        bool bMarker;
        bool bLocked;
        std::int32_t iMapWidth;
        float fExpectX, fExpectZ;
    };
    // The corner touches two edges at once, so it scrolls x down and z up in the same frame; the
    // middle touches none.
    const CIntPair corner(3, 3), middle(512, 384);
    // An edge gives ten steps with or without the marker, and the marker adds one more for an edge
    // or a held key. At the top, one step is tested but all are taken: 698 + 0.5 passes, so z ends
    // at 698 + 5.5 = 703.5, whereas 699.9 + 0.5 fails and z stays. For the wrap, -1.5 truncates to
    // -1 and gains the width of 100, giving 98.5, but -0.25 truncates to 0 and is left alone.
    const SCase aCases[] = {
        // Step 0.5 at height 100.
        {"corner with the frame marker: 11 steps", 50.0f, 50.0f, 100.0f, corner, 0, true, false, 5000, 44.5f, 55.5f},
        {"corner, marker taken by the GUI: 10 steps", 50.0f, 50.0f, 100.0f, corner, 0, false, false, 5000, 45.0f, 55.0f},
        {"held key without the marker", 50.0f, 50.0f, 100.0f, middle, UP, false, false, 5000, 50.0f, 50.0f},
        {"held key with the marker", 50.0f, 50.0f, 100.0f, middle, UP, true, false, 5000, 50.0f, 50.5f},
        {"locked", 50.0f, 50.0f, 100.0f, corner, UP, true, true, 5000, 50.0f, 50.0f},
        {"key against the top bound", 50.0f, 699.9f, 100.0f, middle, UP, true, false, 5000, 50.0f, 699.9f},
        {"edge against the top bound", 50.0f, 699.9f, 100.0f, CIntPair(512, 3), 0, true, false, 5000, 50.0f, 699.9f},
        {"one-step test, ten-step move", 50.0f, 698.0f, 100.0f, CIntPair(512, 3), 0, true, false, 5000, 50.0f, 703.5f},
        {"bottom edge", 50.0f, 50.0f, 100.0f, CIntPair(512, 766), 0, true, false, 5000, 50.0f, 44.5f},
        {"right edge", 50.0f, 50.0f, 100.0f, CIntPair(1020, 384), 0, true, false, 5000, 55.5f, 50.0f},
        {"x truncated to 0 keeps its sign", 0.25f, 50.0f, 100.0f, middle, LEFT, true, false, 100, -0.25f, 50.0f},
        {"x wraps keeping its fraction", -1.0f, 50.0f, 100.0f, middle, LEFT, true, false, 100, 98.5f, 50.0f},
        {"x wraps east", 99.75f, 50.0f, 100.0f, CIntPair(1020, 384), 0, false, false, 100, 4.75f, 50.0f},
    };
    for (const SCase& test : aCases)
    {
        // All rows share one camera, so each sets position, height, lock, mouse and keys afresh; a
        // lock or key left over would spoil the next row.
        Camera().SetPosition({test.fX, test.fZ});
        Camera().SetHeight(test.fHeight);
        Camera().SetScrollLock(test.bLocked);
        _mouse._position = test.mouse;
        _keyboard._aiHeld.clear();
        if (test.iKey != 0)
            _keyboard._aiHeld.insert(test.iKey);
        const std::vector<CInputEvent> aEvents = Frame(test.bMarker, test.iMapWidth);
        EXPECT_NEAR(test.fExpectX, Camera().GetPosition().x, 1e-4f) << test.pWhat;
        EXPECT_NEAR(test.fExpectZ, Camera().GetPosition().z, 1e-4f) << test.pWhat;
        // The marker is expected to be handled even when a bound stops the move, but not when the
        // camera is locked or nothing asks it to scroll.
        if (test.bMarker && !test.bLocked && (test.iKey != 0 || test.mouse != middle))
        {
            EXPECT_TRUE(aEvents.front().IsHandled()) << test.pWhat;
        }
    }
}

TEST_F(CMapCameraTest, WheelAndRequestedZooms)
{
    // One wheel frame moves the height by 8 at zoom speed 50, whatever the frame time.
    Camera().EnableWheelZoom();
    _mouse._iWheel = 1;
    Frame(false);
    EXPECT_FLOAT_EQ(102.0f, Camera().GetHeight());
    EXPECT_FLOAT_EQ(102.0f, Camera().GetEye().y);
    Frame(false);
    EXPECT_FLOAT_EQ(102.0f, Camera().GetHeight()) << "the wheel counts only in a frame the screen enabled";

    // The lock stops scrolling, not zooming.
    Camera().SetScrollLock(true);
    Camera().EnableWheelZoom();
    // Just the sign of the wheel counts: -3 raises the height by the same 8 that +1 lowered it.
    _mouse._iWheel = -3;
    Frame(true);
    EXPECT_FLOAT_EQ(110.0f, Camera().GetHeight());

    // A requested zoom applies once per request and shuts the wheel out until a negative one.
    Camera().RequestZoom(1.0f);
    Frame(false);
    EXPECT_FLOAT_EQ(109.0f, Camera().GetHeight());
    Frame(false);
    // The wheel still reads -3, so the height would become 117 here if the earlier request did not
    // shut it out.
    Camera().EnableWheelZoom();
    Frame(false);
    EXPECT_FLOAT_EQ(109.0f, Camera().GetHeight());
    Camera().RequestZoom(-1.0f);
    // With the wheel at rest, this frame shows that the negative request itself leaves the height
    // unchanged.
    _mouse._iWheel = 0;
    Frame(false);
    EXPECT_FLOAT_EQ(109.0f, Camera().GetHeight());
    _mouse._iWheel = -3;
    Camera().EnableWheelZoom();
    Frame(false);
    EXPECT_FLOAT_EQ(117.0f, Camera().GetHeight());

    // A set height is not clamped; the next outward wheel step is.
    Camera().SetHeight(500.0f);
    EXPECT_FLOAT_EQ(500.0f, Camera().GetHeight());
    Camera().EnableWheelZoom();
    Frame(false);
    // The wheel is still at -3: 500 + 8 is cut to the maximum of 200.
    EXPECT_FLOAT_EQ(200.0f, Camera().GetHeight());
    Camera().SetHeight(21.0f);
    Camera().EnableWheelZoom();
    _mouse._iWheel = 1;
    Frame(false);
    // 21 - 8 = 13 lies under the minimum, so the height stops at 20.
    EXPECT_FLOAT_EQ(20.0f, Camera().GetHeight());
}
