// The application's window procedure: which window messages reach the current screen as
// input events, and which the input devices see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/idler.h"
#include "shell/inputevent.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullsystemfactory.h"
#include "shell/systemsettings.h"

namespace
{
// The screen and both devices write to this one list, so comparing it checks their order relative
// to each other as well as their contents. It outlives a single test, so the fixture clears it
// before each one.
std::vector<std::string> g_asEvents;

class CEventScreen : public CIdler
{
public:
    void Update() override {}
    void Attach(CMouse*, CKeyboard*) override {}
    void Init() override {}
    void Exit() override {}
    // Key events are logged as "key code/message" and all others as "device code/value", so the
    // prefix shows which half of the event was filled.
    void HandleInput(CInputEvent& event) override
    {
        if (event.GetKind() == CInputEvent::_KIND_KEY_)
            g_asEvents.push_back("key " + std::to_string(event.GetKey().GetCode()) + "/" +
                                 std::to_string(event.GetKey().GetMessage()));
        else
            g_asEvents.push_back("device " + std::to_string(event.GetCode()) + "/" + std::to_string(event.GetValue()));
    }
};

class CRecordingKeyboard : public CNullKeyboard
{
public:
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t) override
    {
        g_asEvents.push_back("keyboard " + std::to_string(iMessage) + "/" + std::to_string(iWordParam));
        return true;
    }
    bool IsControlDown() override { return s_bControl; }
    // Static because the keyboard is made through the factory and the tests hold no pointer to it.
    // The fixture resets it, so a held Ctrl does not leak into the next test.
    static bool s_bControl;
};
bool CRecordingKeyboard::s_bControl = false;

class CRecordingMouse : public CNullMouse
{
public:
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t, std::int32_t) override
    {
        g_asEvents.push_back("mouse " + std::to_string(iMessage));
        return true;
    }
};

class CDeviceFactory : public CNullSystemFactory
{
public:
    CKeyboard* CreateKeyboard() override { return new CRecordingKeyboard(); }
    CMouse* CreateMouse(void*, bool) override { return new CRecordingMouse(); }
};

class ApplicationWindowMessagesTest : public ::testing::Test
{
protected:
    ApplicationWindowMessagesTest() : _application(&_factory, &_settings, "QEV", "QEV v1.1")
    {
        g_asEvents.clear();
        CRecordingKeyboard::s_bControl = false;
        _application.Init();
        _application.SetState(new CEventScreen());
        _application.SetPassLimit(1);
        // The empty sleep keeps the single pass from waiting. Run must leave the log empty,
        // because the tests compare the whole list afterwards.
        CApplication::SetSleep([](int) {});
        _application.Run();
    }
    // The sleep hook is static and would otherwise stay set for later tests. This body runs before
    // the members are destroyed.
    ~ApplicationWindowMessagesTest() override { CApplication::SetSleep(nullptr); }

    // The application receives the addresses of the factory and the settings, so both are declared
    // before it: they are built earlier and destroyed later.
    CDeviceFactory _factory;
    CSystemSettings _settings;
    CApplication _application;
};
}

TEST_F(ApplicationWindowMessagesTest, RightDoubleClickArrivesAsDownUpDoubleClickUp)
{
    for (std::uint32_t iMessage : {0x0204u, 0x0205u, 0x0206u, 0x0205u})
        _application.WindowProc(iMessage, 0, 0);
    // Each message reaches the mouse first and the screen second. Codes 3, 4 and 5 are down, up
    // and double click, and the value 2 is the right button.
    const std::vector<std::string> asExpected = {"mouse 516", "device 3/2", "mouse 517", "device 4/2",
                                                 "mouse 518", "device 5/2", "mouse 517", "device 4/2"};
    EXPECT_EQ(g_asEvents, asExpected);
}

TEST_F(ApplicationWindowMessagesTest, ButtonsOfEveryKindAndTheWheel)
{
    // The event code gives the action and the value gives the button: 1 left, 2 right, 3 middle, 4
    // wheel. The messages 0x00A1, 0x00A5 and 0x00A9 come from the window frame and give the same
    // kinds of event as those from the client area.
    const struct
    {
        std::uint32_t _iMessage;
        const char* _pEvent;
    } aCases[] = {{0x0201, "device 3/1"}, {0x0202, "device 4/1"}, {0x0203, "device 5/1"}, {0x00A1, "device 3/1"},
                  {0x00A5, "device 4/2"}, {0x0207, "device 3/3"}, {0x0208, "device 4/3"}, {0x00A9, "device 5/3"},
                  {0x020A, "device 3/4"}};
    for (const auto& testCase : aCases)
    {
        g_asEvents.clear();
        _application.WindowProc(testCase._iMessage, 0, 0);
        // An ASSERT, because the two lines below index the list.
        ASSERT_EQ(g_asEvents.size(), 2u) << testCase._iMessage;
        EXPECT_EQ(g_asEvents[0], "mouse " + std::to_string(testCase._iMessage));
        EXPECT_EQ(g_asEvents[1], testCase._pEvent) << testCase._iMessage;
    }
}

TEST_F(ApplicationWindowMessagesTest, LetterArrivesOnceAsCharacterArrowOnceAsKeyDownTabOnlyAsKeyDown)
{
    // A typed letter: key-down 'A', then the character 'a'.
    _application.WindowProc(0x0100, 0x41, 0);
    _application.WindowProc(0x0102, 'a', 0);
    // The up arrow: key-down only.
    _application.WindowProc(0x0100, 0x26, 0);
    // Tab: key-down and character 9.
    _application.WindowProc(0x0100, 9, 0);
    _application.WindowProc(0x0102, 9, 0);
    // The key-down of 'A' leaves no entry; its character does, as 97 with message 258 (0x0102).
    // For Tab it is the character that is dropped. Unlike mouse messages, these reach the screen
    // before the device.
    const std::vector<std::string> asExpected = {"key 97/258", "keyboard 258/97", "key 38/256", "keyboard 256/38",
                                                 "key 9/256",  "keyboard 256/9"};
    EXPECT_EQ(g_asEvents, asExpected);
}

TEST_F(ApplicationWindowMessagesTest, WhileCtrlIsHeldEveryKeyDownAndNoCharacterArrives)
{
    CRecordingKeyboard::s_bControl = true;
    _application.WindowProc(0x0100, 0x41, 0);
    _application.WindowProc(0x0102, 'a', 0);
    // The same two messages as for a typed letter, with the opposite outcome: the key-down 65 with
    // message 256 gets through and the character 97 does not.
    const std::vector<std::string> asExpected = {"key 65/256", "keyboard 256/65"};
    EXPECT_EQ(g_asEvents, asExpected);
}

TEST_F(ApplicationWindowMessagesTest, MovementAndKeyReleaseAreLeftToTheDevices)
{
    _application.WindowProc(0x0200, 0, 0);
    _application.WindowProc(0x0101, 0x41, 0);
    // An empty log means that neither the screen's HandleInput nor a recording device's
    // HandleMessage was called.
    EXPECT_TRUE(g_asEvents.empty());
}
