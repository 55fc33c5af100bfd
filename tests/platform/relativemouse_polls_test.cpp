// The mouse of kind 1 over a scripted relative device: movement scaled by the speed with the
// remainder carried, its own position clamped to the screen, the wheel, buttons held and
// released, double clicks timed on the test's clock, and a device lost and taken again.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/relativemouse.h"
#include "platform/relativemousesource.h"
#include "shell/manualticksource.h"
#include "shell/mousebuttonpoints.h"
#include "shell/nullsystemfactory.h"
#include "shell/systemfactory.h"
#include "shell/ticksource.h"

namespace
{
// Hands out the states it is given, one a read; lost while not acquired.
class CScriptedDevice : public CRelativeMouseSource
{
public:
    EReadResult Read(SRelativeMouseState& state) override
    {
        ++_iReads;
        if (_bFails)
            return _READ_FAILED_;
        if (!_bAcquired)
            return _READ_LOST_;
        if (!_states.empty())
        {
            state = _states.front();
            _states.pop_front();
        }
        return _READ_OK_;
    }
    bool Acquire() override
    {
        ++_iAcquires;
        _bAcquired = _bMayAcquire;
        return _bAcquired;
    }
    void Release() override { _bAcquired = false; }

    void Move(int iX, int iY, int iWheel = 0, std::uint8_t iLeft = 0)
    {
        SRelativeMouseState state;
        state._iX = iX;
        state._iY = iY;
        state._iWheel = iWheel;
        state._aiButtons[0] = iLeft;
        _states.push_back(state);
    }

    std::deque<SRelativeMouseState> _states;
    bool _bAcquired = false;
    bool _bMayAcquire = true;
    bool _bFails = false;
    int _iReads = 0;
    int _iAcquires = 0;
};

class CHeard : public CMousePressedListener,
               public CMouseReleasedListener,
               public CMouseDoubleClickedListener,
               public CMouseMovedListener,
               public CMouseWheelListener
{
public:
    void OnMousePressed(const CMouseButtonPoints& points) override { _aPressed.push_back(points.GetPoint(0)); }
    void OnMouseReleased(const CMouseButtonPoints& points) override { _aReleased.push_back(points.GetPoint(0)); }
    void OnMouseDoubleClicked(const CMouseButtonPoints& points) override { _aDoubled.push_back(points.GetPoint(0)); }
    void OnMouseMoved(const CIntPair& position) override { _aMoved.push_back(position); }
    void OnMouseWheel(std::int32_t iWheel) override { _aiWheel.push_back(iWheel); }

    std::vector<CIntPair> _aPressed, _aReleased, _aDoubled, _aMoved;
    std::vector<std::int32_t> _aiWheel;
};

class RelativeMouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The button clocks are made by the factory and run on the test's ticks.
        CTickSource::Install(&_ticks);
        InstallSystemFactory(new CNullSystemFactory());
        _pMouse = new CRelativeMouse(_device);
        _pMouse->SetScreenSize(CIntPair(1024, 768));
        _pMouse->SetPosition(CIntPair(500, 400));
        _pMouse->AddListener(static_cast<CMousePressedListener*>(&_heard));
        _pMouse->AddListener(static_cast<CMouseReleasedListener*>(&_heard));
        _pMouse->AddListener(static_cast<CMouseDoubleClickedListener*>(&_heard));
        _pMouse->AddListener(static_cast<CMouseMovedListener*>(&_heard));
        _pMouse->AddListener(static_cast<CMouseWheelListener*>(&_heard));
    }
    void TearDown() override
    {
        delete _pMouse;
        DeleteSystemFactory();
        CTickSource::Install(nullptr);
    }

    CManualTickSource _ticks;
    CScriptedDevice _device;
    CHeard _heard;
    CRelativeMouse* _pMouse = nullptr;
};
}

TEST_F(RelativeMouseTest, TheSpeedScalesTheMovementAndAHalvedStepCarriesItsRemainder)
{
    const struct
    {
        int iSpeed;
        int iMove;
        std::vector<int> aiPositions;   // x after each of three polls of that movement
    } aCases[] = {{2, 3, {503, 506, 509}},   // 2 to 4 leave it
                  {4, 3, {503, 506, 509}},
                  {5, 3, {503, 506, 509}},   // 5 is refused: the 4 set before stays
                  {1, 3, {501, 503, 504}}};  // halved: 3 -> 1 r 1, 3 + 1 -> 2 r 0, 3 -> 1 r 1
    for (const auto& c : aCases)
    {
        _pMouse->SetSpeed(c.iSpeed);
        _pMouse->SetPosition(CIntPair(500, 400));
        std::vector<int> aiSeen;
        for (int i = 0; i < 3; ++i)
        {
            _device.Move(c.iMove, 0);
            EXPECT_TRUE(_pMouse->Update()) << c.iSpeed;
            aiSeen.push_back(_pMouse->GetPosition().x);
        }
        EXPECT_EQ(c.aiPositions, aiSeen) << "speed " << c.iSpeed;
    }
    EXPECT_TRUE(_device._bAcquired);
}

TEST_F(RelativeMouseTest, ADoubledSpeedMovesTwiceAsFarAndThePositionStaysOnTheScreen)
{
    // A fresh mouse keeps speed 5 until the main loop sets one: the movement doubles.
    _device.Move(10, -5);
    ASSERT_TRUE(_pMouse->Update());
    EXPECT_EQ(CIntPair(520, 390), _pMouse->GetPosition());
    EXPECT_EQ(CIntPair(20, -10), _pMouse->GetMovement());
    // Past the edge: the moved notification carries the point before the clamp.
    _device.Move(400, -400);
    ASSERT_TRUE(_pMouse->Update());
    EXPECT_EQ(CIntPair(1024, 0), _pMouse->GetPosition());
    ASSERT_EQ(2u, _heard._aMoved.size());
    EXPECT_EQ(CIntPair(1320, -410), _heard._aMoved.back());
    // No movement: no notification, false.
    _device.Move(0, 0);
    EXPECT_FALSE(_pMouse->Update());
    EXPECT_EQ(2u, _heard._aMoved.size());
}

TEST_F(RelativeMouseTest, TheWheelNotifiesTheDeltaHeldBeforeAChangeAndCountsItsFactor)
{
    _device.Move(0, 0, 120);
    _pMouse->Update();
    EXPECT_TRUE(_pMouse->HadInput());
    EXPECT_EQ(std::vector<std::int32_t>{0}, _heard._aiWheel);
    EXPECT_EQ(120 * 100, _pMouse->GetWheelDelta());
    // The same value again is no change; a quiet read brings it back to 0.
    _device.Move(0, 0, 120);
    _pMouse->Update();
    EXPECT_FALSE(_pMouse->HadInput());
    _device.Move(0, 0, 0);
    _pMouse->Update();
    EXPECT_EQ((std::vector<std::int32_t>{0, 120}), _heard._aiWheel);
    EXPECT_EQ(240 * 100, _pMouse->GetWheel());
    // The window messages are not this mouse's, and clear its input flag.
    _device.Move(0, 0, -120);
    _pMouse->Update();
    EXPECT_TRUE(_pMouse->HadInput());
    EXPECT_FALSE(_pMouse->HandleMessage(0x20A, 120u << 16, 0));
    EXPECT_FALSE(_pMouse->HadInput());
}

TEST_F(RelativeMouseTest, AHeldButtonPressesEveryPollAndTwoPressesWithinTheIntervalDoubleClick)
{
    _device.Move(0, 0, 0, 0x80);
    _device.Move(0, 0, 0, 0x80);
    _pMouse->Update();
    _pMouse->Update();
    EXPECT_TRUE(_pMouse->IsLeftDown());
    EXPECT_EQ(2u, _heard._aPressed.size());
    EXPECT_EQ(CIntPair(500, 400), _heard._aPressed.front());
    _device.Move(0, 0, 0, 0);
    _pMouse->Update();
    EXPECT_FALSE(_pMouse->IsLeftDown());
    EXPECT_EQ(1u, _heard._aReleased.size());
    // Pressed again 0.15 s after the first press: a double click, and the clock stops.
    _ticks.Advance(0.15);
    _device.Move(0, 0, 0, 0x80);
    _pMouse->Update();
    EXPECT_EQ(1u, _heard._aDoubled.size());
    _device.Move(0, 0, 0, 0);
    _pMouse->Update();
    // A press starts the clock anew; the next one 0.3 s later is too slow.
    _device.Move(0, 0, 0, 0x80);
    _device.Move(0, 0, 0, 0);
    _pMouse->Update();
    _pMouse->Update();
    _ticks.Advance(0.3);
    _device.Move(0, 0, 0, 0x80);
    _pMouse->Update();
    EXPECT_EQ(1u, _heard._aDoubled.size());
    EXPECT_EQ(3u, _heard._aReleased.size());
}

TEST_F(RelativeMouseTest, ALostDeviceIsTakenAgainAndARefusedOrFailedOneLeavesTheMouseAsItWas)
{
    // Lost and taken again within the poll: the read goes on.
    _device._bAcquired = false;
    _device.Move(4, 0);
    _pMouse->SetSpeed(3);
    EXPECT_TRUE(_pMouse->Update());
    EXPECT_EQ(504, _pMouse->GetPosition().x);
    // Refused: the poll fails and nothing moves.
    _device._bAcquired = false;
    _device._bMayAcquire = false;
    _device.Move(4, 0);
    EXPECT_FALSE(_pMouse->Update());
    EXPECT_EQ(504, _pMouse->GetPosition().x);
    // Another failure is not retried.
    _device._bMayAcquire = true;
    _device._bFails = true;
    const int iAcquires = _device._iAcquires;
    EXPECT_FALSE(_pMouse->Update());
    EXPECT_EQ(iAcquires, _device._iAcquires);
    EXPECT_TRUE(_heard._aMoved.size() == 1u);
}
