// The in-game screen while the graphics device is lost and after it is reset, on the null
// device, which reports a loss when told: the loss is handled once (the music paused, the
// effects off, the camera held still and its wheel shut out) and nothing is presented while it
// lasts; the music takes a new track once the device is usable; the reset's report, or a
// device back without one, gives the cursor, the camera and the sound back; the console's
// display change resets the device and its report is taken in the next frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dialogs/cheatconsole.h"
#include "gui/guieditbox.h"
#include "ingametest.h"
#include "maprender/mapcamera.h"
#include "recordingmusicplayer.h"
#include "render/graphics.h"
#include "render/nullrenderdevice.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

// At the screen's left edge, the wheel turned one step every frame; every cursor it is given
// is kept with the frame step it came in.
class CCursorMouse : public CNullMouse
{
public:
    void SetCursor(std::int32_t iCursor) override
    {
        _iCurrentCursor = iCursor;
        _aCursors.emplace_back(_eStep, iCursor);
    }
    CIntPair GetPosition() override { return CIntPair(0, 384); }
    std::int32_t GetWheelDelta() override { return 1; }

    CQevIdler::EFrameStep _eStep = CQevIdler::_STEP_SESSIONS_;
    std::vector<std::pair<CQevIdler::EFrameStep, std::int32_t>> _aCursors;
};

class CStepIdler : public CQevIdler
{
public:
    using CQevIdler::CQevIdler;
    void OnFrameStep(EFrameStep eStep) override
    {
        if (_pCursorMouse != nullptr)
            _pCursorMouse->_eStep = eStep;
    }
    CCursorMouse* _pCursorMouse = nullptr;
};

std::vector<int>& Sleeps()
{
    static std::vector<int> s_aiSleeps;
    return s_aiSleeps;
}

void RecordSleep(int iMilliseconds) { Sleeps().push_back(iMilliseconds); }

class InGameDeviceResetTest : public CInGameTest<CStepIdler, CCursorMouse>
{
protected:
    void SetUp() override
    {
        CInGameTest::SetUp();
        _pIdler->_pCursorMouse = &_mouse;
        Sleeps().clear();
        CGraphics::SetSleep(&RecordSleep);
        _pPlayer = new CRecordingMusicPlayer();
        SetMusicPlayer(_pPlayer);
        Frame();
        Frame();
        ASSERT_TRUE(_pPlayer->IsPlaying());
        ASSERT_TRUE(GetSoundSystem()->IsEnabled());
        ASSERT_FALSE(Camera().IsScrollLocked());
    }

    void TearDown() override
    {
        Device().SetCooperativeLevel(_DEVICE_OK_);
        g_pGraphics->SetDeviceWasReset(false);
        CGraphics::SetSleep(nullptr);
        SetMusicPlayer(nullptr);
        CInGameTest::TearDown();
    }

    void Frame()
    {
        Advance(0.1);
        _pIdler->Update();
    }

    static CNullRenderDevice& Device() { return *static_cast<CNullRenderDevice*>(g_pGraphics->GetDevice()); }
    CMapCamera& Camera() const { return *_pIdler->GetCamera(); }
    // One wheel step's change of the height.
    static float WheelStep()
    {
        const float fZoomStep = GetQevSettings().GetZoomSpeed() * 0.01f * 0.8f;
        return 20.0f * fZoomStep;
    }

    // The cursors given in the frame after the autosave step and before the change
    // notifications: the reset's step.
    std::vector<std::int32_t> CursorsAtTheResetStep() const
    {
        std::vector<std::int32_t> aiCursors;
        for (const auto& [eStep, iCursor] : _mouse._aCursors)
            if (eStep == CQevIdler::_STEP_AUTOSAVE_)
                aiCursors.push_back(iCursor);
        return aiCursors;
    }

    CRecordingMusicPlayer* _pPlayer = nullptr;   // installed, owned by the music player slot
};

}

TEST_F(InGameDeviceResetTest, ALossIsHandledOnceAndTheResetAfterItGivesTheCameraTheSoundAndTheCursorBack)
{
    const float fHeight = Camera().GetHeight();
    const std::size_t iTracks = _pPlayer->_asPlayed.size();
    Device().ClearCalls();
    // Three frames of a lost device, then one that can be reset.
    for (EDeviceResult eResult : {_DEVICE_LOST_, _DEVICE_LOST_, _DEVICE_LOST_, _DEVICE_NOT_RESET_})
        Device().QueueCooperativeLevel(eResult);

    // The first failing test waits a second and marks the device lost.
    Frame();
    EXPECT_EQ(std::vector<int>{1000}, Sleeps());
    EXPECT_FALSE(g_pGraphics->IsDeviceOk());
    EXPECT_TRUE(_pPlayer->IsPlaying()) << "the loss is seen in the next frame's render pass";
    // The next frame sees it and handles it.
    Frame();
    EXPECT_EQ(CMusicPlayerBase::_STATE_PAUSED_, CMusicPlayerBase::GetPlayState());
    EXPECT_FALSE(GetSoundSystem()->IsEnabled());
    EXPECT_TRUE(Camera().IsScrollLocked());
    const float fX = Camera().GetPosition().x;
    // Still lost: handled only once, the map held still.
    Frame();
    EXPECT_EQ(CMusicPlayerBase::_STATE_PAUSED_, CMusicPlayerBase::GetPlayState()) << "a second toggle resumed it";
    EXPECT_EQ(iTracks, _pPlayer->_asPlayed.size());
    EXPECT_FALSE(GetSoundSystem()->IsEnabled());
    EXPECT_TRUE(Camera().IsScrollLocked());
    EXPECT_FLOAT_EQ(fX, Camera().GetPosition().x) << "the map scrolled at the edge while the device was lost";
    // The zoom request lowers the height once and keeps the turning wheel out.
    EXPECT_FLOAT_EQ(fHeight - 1.0f, Camera().GetHeight());
    // Reset, the frame still not drawn; the music follows the usable device at once with a
    // new track, the rest waits for the report.
    Frame();
    EXPECT_TRUE(g_pGraphics->WasDeviceReset());
    EXPECT_EQ(1u, Device().CountCalls("Reset"));
    EXPECT_EQ(0u, Device().CountCalls("Present"));
    EXPECT_TRUE(Camera().IsScrollLocked());
    EXPECT_FLOAT_EQ(fHeight - 1.0f, Camera().GetHeight());
    EXPECT_EQ(iTracks + 1, _pPlayer->_asPlayed.size());
    EXPECT_TRUE(_pPlayer->IsPlaying());

    // The report: cleared, the cursor shown anew, the lock as it was and the wheel back, the
    // effects on; the frame is drawn.
    _mouse.SetCursor(7);
    _mouse._aCursors.clear();
    Frame();
    EXPECT_FALSE(g_pGraphics->WasDeviceReset());
    EXPECT_EQ(std::vector<std::int32_t>{7}, CursorsAtTheResetStep());
    EXPECT_FALSE(Camera().IsScrollLocked());
    EXPECT_GT(fX, Camera().GetPosition().x);
    EXPECT_FLOAT_EQ(fHeight - 1.0f - WheelStep(), Camera().GetHeight());
    EXPECT_TRUE(GetSoundSystem()->IsEnabled());
    EXPECT_EQ(1u, Device().CountCalls("Present"));
    EXPECT_EQ(iTracks + 1, _pPlayer->_asPlayed.size());
}

TEST_F(InGameDeviceResetTest, ALockHeldBeforeTheLossIsKeptAfterIt)
{
    Camera().SetScrollLock(true);
    for (EDeviceResult eResult : {_DEVICE_LOST_, _DEVICE_LOST_, _DEVICE_NOT_RESET_})
        Device().QueueCooperativeLevel(eResult);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(g_pGraphics->WasDeviceReset());
    EXPECT_TRUE(GetSoundSystem()->IsEnabled());
    EXPECT_TRUE(Camera().IsScrollLocked());
}

// A device whose test answers well again without a reset reports none: the first frame drawn
// takes the loss back all the same.
TEST_F(InGameDeviceResetTest, ADeviceBackWithoutAResetGivesTheCameraAndTheSoundBackInTheFirstFrameDrawn)
{
    Device().ClearCalls();
    Device().QueueCooperativeLevel(_DEVICE_LOST_);
    Device().QueueCooperativeLevel(_DEVICE_LOST_);
    Frame();
    Frame();
    ASSERT_TRUE(Camera().IsScrollLocked());
    ASSERT_FALSE(GetSoundSystem()->IsEnabled());
    EXPECT_EQ(0u, Device().CountCalls("Present"));
    Frame();
    EXPECT_EQ(1u, Device().CountCalls("Present"));
    EXPECT_EQ(0u, Device().CountCalls("Reset"));
    EXPECT_FALSE(Camera().IsScrollLocked());
    EXPECT_TRUE(GetSoundSystem()->IsEnabled());
}

TEST_F(InGameDeviceResetTest, TheConsolesDisplayChangeResetsTheDeviceAndTheNextFrameTakesItsReport)
{
    CCheatConsole* pConsole = _pIdler->GetCheatConsole();
    ASSERT_NE(nullptr, pConsole);
    const bool bFullScreen = GetQevSettings().GetGraphicsSettings().IsFullScreen();
    _mouse._aCursors.clear();
    Frame();
    EXPECT_TRUE(CursorsAtTheResetStep().empty()) << "a frame without a reset shows the cursor anew";
    const float fHeight = Camera().GetHeight();
    Device().ClearCalls();

    pConsole->GetEditBox()->SetText(CString("fullscreen"));
    pConsole->Execute();
    EXPECT_NE(bFullScreen, GetQevSettings().GetGraphicsSettings().IsFullScreen());
    EXPECT_EQ(1u, Device().CountCalls("Reset"));
    EXPECT_TRUE(g_pGraphics->WasDeviceReset());
    _mouse.SetCursor(4);
    _mouse._aCursors.clear();
    Frame();
    EXPECT_FALSE(g_pGraphics->WasDeviceReset());
    EXPECT_EQ(std::vector<std::int32_t>{4}, CursorsAtTheResetStep());
    // No loss came before it: the sound stays on, the camera free; the wheel is read.
    EXPECT_TRUE(GetSoundSystem()->IsEnabled());
    EXPECT_FALSE(Camera().IsScrollLocked());
    EXPECT_FLOAT_EQ(fHeight - WheelStep(), Camera().GetHeight());

    pConsole->GetEditBox()->SetText(CString("fullscreen"));
    pConsole->Execute();
    Frame();
    EXPECT_EQ(bFullScreen, GetQevSettings().GetGraphicsSettings().IsFullScreen());
}

#endif
