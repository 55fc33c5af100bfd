// The main loop of the application: the order of a pass, screen switches, the quit message,
// the volumes and the mouse speed, on the null window with a sleep that does not wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/idler.h"
#include "shell/mouse.h"
#include "shell/musicplayerbase.h"
#include "shell/nullmusicplayer.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"
#include "shell/systemsettings.h"

namespace
{
// One list shared by the screens, the sound, the music, the sleep and the application, so that the
// order of calls across all of them can be compared.
std::vector<std::string> g_asCalls;

void NoSleep(int) { g_asCalls.push_back("sleep"); }

class CRecordingScreen : public CIdler
{
public:
    explicit CRecordingScreen(const std::string& sName, CApplication* pQuitFrom = nullptr)
        : _sName(sName), _pQuitFrom(pQuitFrom)
    {
    }
    ~CRecordingScreen() override { g_asCalls.push_back(_sName + ".delete"); }
    void Update() override
    {
        g_asCalls.push_back(_sName + ".Update");
        // The quit is posted from inside an Update, so that Update finishes and the loop meets the
        // message in the next pass.
        if (_pQuitFrom != nullptr)
            _pQuitFrom->GetMainWindow()->PostQuit();
    }
    void Attach(CMouse*, CKeyboard*) override { g_asCalls.push_back(_sName + ".Attach"); }
    void Init() override { g_asCalls.push_back(_sName + ".Init"); }
    void Exit() override { g_asCalls.push_back(_sName + ".Exit"); }
    void PostInit() override { g_asCalls.push_back(_sName + ".PostInit"); }

private:
    std::string _sName;
    CApplication* _pQuitFrom;   // posts the quit message from its Update
};

class CRecordingSound : public CNullSoundSystem
{
public:
    // std::to_string prints six decimals, so a volume of 0.25 is recorded as "effects 0.250000".
    // The expected texts depend on this form.
    void SetVolume(float fVolume) override { g_asCalls.push_back("effects " + std::to_string(fVolume)); }
    void Update(float) override { g_asCalls.push_back("sound.Update"); }
};

class CRecordingMusic : public CNullMusicPlayer
{
public:
    void SetVolume(float fVolume) override { g_asCalls.push_back("music " + std::to_string(fVolume)); }
};

// An application that records the start of each pass, where the game shows its last frame.
class CRecordingApplication : public CApplication
{
public:
    using CApplication::CApplication;
    void StartPass() override { g_asCalls.push_back("start"); }
};

class CEndListener : public CApplicationListener
{
public:
    void OnApplicationEnd() override { g_asCalls.push_back("end"); }
};

class ApplicationMainLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_asCalls.clear();
        CApplication::SetSleep(NoSleep);
        // The last applied volumes are program-wide. Without this reset, a volume equal to the one
        // an earlier test left behind would not be passed on, and its record would be missing.
        CApplication::ResetAppliedVolumes();
        SetSoundSystem(new CRecordingSound());
        SetMusicPlayer(new CRecordingMusic());
    }
    void TearDown() override
    {
        // The recorders are replaced before the test ends, so later tests do not write to the list
        // through them.
        SetSoundSystem(nullptr);
        SetMusicPlayer(nullptr);
        CApplication::SetSleep(nullptr);
    }

    // Calls without the per-pass housekeeping.
    static std::vector<std::string> ScreenCalls()
    {
        std::vector<std::string> asResult;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Volume records are dropped whatever number follows the word.
        for (const std::string& sCall : g_asCalls)
            if (sCall != "sleep" && sCall != "sound.Update" && sCall.rfind("effects", 0) != 0 && sCall.rfind("music", 0) != 0)
                asResult.push_back(sCall);
        return asResult;
    }

    // The application is given a pointer to these settings. As a member of the fixture they
    // outlive every application a test makes.
    CSystemSettings _settings;
};
}

TEST_F(ApplicationMainLoopTest, PassRunsInItsOrderAndTheSwitchComesAfterTheUpdate)
{
    // Half of the master times half of the own volume gives 0.5 * 0.5 = 0.25 for both the effects
    // and the music.
    _settings.SetMasterVolume(50.0f);
    _settings.SetSoundEffectsVolume(50.0f);
    _settings.SetMusicVolume(50.0f);
    CRecordingApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    CEndListener listener;
    application.AddListener(&listener);
    // Only stores the screen. It is attached at the end of the first pass, so its first Update
    // comes in the second.
    application.SetState(new CRecordingScreen("B"));
    application.SetPassLimit(2);
    application.Run();

    // Pass 1: the null screen's update, then the switch; pass 2: the new screen's update.
    const std::vector<std::string> asExpected = {"sleep",    "start",      "effects 0.250000", "music 0.250000",
                                                 "sound.Update", "B.Attach", "B.Init",     "B.PostInit",
                                                 "sleep",    "start",      "sound.Update",     "B.Update",
                                                 "B.Exit",   "end"};
    // The second pass has no volume entries because nothing changed. "B.Exit" and "end" come from
    // within Run, while "B.delete" is absent because the screen still exists at this point.
    EXPECT_EQ(g_asCalls, asExpected);
}

TEST_F(ApplicationMainLoopTest, SecondPendingScreenReplacesTheFirstUnattached)
{
    CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    application.SetState(new CRecordingScreen("B"));
    application.SetState(new CRecordingScreen("C"));
    application.SetPassLimit(1);
    application.Run();
    // B is deleted without Attach or Exit because it never became the current screen. C is
    // attached in the single pass and gets its Exit although it was never updated.
    const std::vector<std::string> asExpected = {"B.delete", "C.Attach", "C.Init", "C.PostInit", "C.Exit"};
    EXPECT_EQ(ScreenCalls(), asExpected);
}

TEST_F(ApplicationMainLoopTest, QuitMessageEndsTheLoopBeforeTheNextUpdate)
{
    CRecordingApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    application.SetState(new CRecordingScreen("B", &application));
    // No pass limit is set, so the quit message alone ends this loop.
    application.Run();
    // The pass that reads the quit message still starts: the last frame reaches the window.
    const std::vector<std::string> asExpected = {"start", "B.Attach", "B.Init", "B.PostInit", "start",
                                                 "B.Update", "start",    "B.Exit"};
    EXPECT_EQ(ScreenCalls(), asExpected);
    // Three passes start but two are counted: the pass that reads the quit message is left before
    // the count goes up.
    EXPECT_EQ(application.GetPassCount(), 2);
}

TEST_F(ApplicationMainLoopTest, ClosingTheWindowPostsTheQuitMessage)
{
    CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    application.WindowProc(0x0010, 0, 0);
    // With the message already waiting, no pass completes. The limit ends the loop should the quit
    // not arrive, and the count would then be 5.
    application.SetPassLimit(5);
    application.Run();
    EXPECT_EQ(application.GetPassCount(), 0);
}

TEST_F(ApplicationMainLoopTest, VolumesAreProductsWithTheMasterAndPassedOnOnlyWhenChanged)
{
    _settings.SetMasterVolume(50.0f);
    _settings.SetSoundEffectsVolume(100.0f);
    _settings.SetMusicVolume(20.0f);
    {
        CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
        application.SetPassLimit(3);
        application.Run();
    }
    // Master 50 is exactly 0.5: effects 0.5, music 0.1.
    std::vector<std::string> asVolumes;
    for (const std::string& sCall : g_asCalls)
        if (sCall.rfind("effects", 0) == 0 || sCall.rfind("music", 0) == 0)
            asVolumes.push_back(sCall);
    // Three passes give one record for each volume, because the later passes find the values
    // unchanged.
    EXPECT_EQ(asVolumes, (std::vector<std::string>{"effects 0.500000", "music 0.100000"}));

    // The last applied values are program-wide: a new application applies only a change.
    g_asCalls.clear();
    _settings.SetMusicVolume(40.0f);
    CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    application.SetPassLimit(2);
    application.Run();
    asVolumes.clear();
    for (const std::string& sCall : g_asCalls)
        if (sCall.rfind("effects", 0) == 0 || sCall.rfind("music", 0) == 0)
            asVolumes.push_back(sCall);
    // Music is now 0.5 * 0.4 = 0.2. Effects stay at 0.5 and are not passed on again, even though
    // this application is a new one.
    EXPECT_EQ(asVolumes, (std::vector<std::string>{"music 0.200000"}));
}

TEST_F(ApplicationMainLoopTest, MouseSpeedFollowsTheSettingInFourSteps)
{
    const struct
    {
        float _fSetting;
        // The upper edge of each quarter belongs to the lower step: 25 gives 1 and 26 gives 2. A
        // setting of 0 still gives 1, so the speed stays within 1 to 4.
        std::int32_t _iSpeed;
    } aCases[] = {{0.0f, 1}, {25.0f, 1}, {26.0f, 2}, {50.0f, 2}, {51.0f, 3}, {75.0f, 3}, {76.0f, 4}, {100.0f, 4}};
    for (const auto& testCase : aCases)
    {
        _settings.SetMouseSpeed(testCase._fSetting);
        CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
        application.SetPassLimit(1);
        // One pass is enough for the setting to reach the mouse.
        application.Run();
        EXPECT_EQ(application.GetMouse()->GetSpeed(), testCase._iSpeed) << testCase._fSetting;
    }
}

TEST_F(ApplicationMainLoopTest, InitSetsTheBuildVersionAndKeepsTheTitleRecord)
{
    CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    application.Init();
    // Init fills a build version of its own, with a differently written name and its own numbers.
    // The record made from the title keeps its text and a data number of 0.
    EXPECT_EQ(application.GetBuildVersion().GetName(), CString("Qev 1.1"));
    EXPECT_EQ(application.GetBuildVersion().GetData(), 667);
    EXPECT_EQ(application.GetBuildVersion().GetExecutable(), 668);
    EXPECT_EQ(application.GetVersion().GetName(), CString("QEV v1.1"));
    EXPECT_EQ(application.GetVersion().GetData(), 0);
    EXPECT_EQ(CApplication::GetCurrentApplication(), &application);
}
