// The window keyboard and the window mouse, fed with synthetic window messages.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "platform/cursorhost.h"
#include "platform/keystatetable.h"
#include "platform/windowkeyboard.h"
#include "platform/windowmessage.h"
#include "platform/windowmouse.h"

namespace
{
using M = CWindowMessage;

// A cursor the test moves, and cursors that are numbered handles.
class CFakeCursorHost : public CCursorHost
{
public:
    CIntPair GetCursorPosition(void*) override { return _position; }
    // The count goes up before it is used, so the first file gets slot 1 and the sixteenth wraps
    // to slot 0. Sixteen loads in a row therefore give distinct handles. The name missing.cur
    // stands for a load that fails.
    void* LoadCursorFile(const CString& sFileName) override
    {
        if (sFileName == CString("missing.cur"))
            return nullptr;
        return &_aiCursors[++_iLoaded % 16];
    }
    void* GetArrowCursor() override { return &_iArrow; }
    void ShowCursor(void* pCursor) override { _apShown.push_back(pCursor); }

    CIntPair _position;
    // Just the addresses matter, as handles. The arrow lies outside the array, so no loaded cursor
    // compares equal to it.
    int _aiCursors[16] = {};
    int _iArrow = 0;
    int _iLoaded = 0;
    std::vector<void*> _apShown;
};

// One object takes all five kinds of notification and keeps copies in order of arrival, so a test
// can check both the values and how often a listener was called.
class CMouseRecorder : public CMousePressedListener,
                       public CMouseReleasedListener,
                       public CMouseDoubleClickedListener,
                       public CMouseMovedListener,
                       public CMouseWheelListener
{
public:
    void OnMousePressed(const CMouseButtonPoints& points) override { _pressed.push_back(points); }
    void OnMouseReleased(const CMouseButtonPoints& points) override { _released.push_back(points); }
    void OnMouseDoubleClicked(const CMouseButtonPoints& points) override { _doubled.push_back(points); }
    void OnMouseMoved(const CIntPair& position) override { _moved.push_back(position); }
    void OnMouseWheel(std::int32_t iWheel) override { _wheel.push_back(iWheel); }

    std::vector<CMouseButtonPoints> _pressed, _released, _doubled;
    std::vector<CIntPair> _moved;
    std::vector<std::int32_t> _wheel;
};

class MouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _mouse.SetScreenSize(CIntPair(1024, 768));
        // The recorder converts to all five interfaces, so each cast names the one to register it
        // for.
        _mouse.AddListener(static_cast<CMousePressedListener*>(&_recorder));
        _mouse.AddListener(static_cast<CMouseReleasedListener*>(&_recorder));
        _mouse.AddListener(static_cast<CMouseDoubleClickedListener*>(&_recorder));
        _mouse.AddListener(static_cast<CMouseMovedListener*>(&_recorder));
        _mouse.AddListener(static_cast<CMouseWheelListener*>(&_recorder));
    }

    // Puts the amount in the high 16 bits of the word parameter. The step through 16 unsigned bits
    // keeps the sign pattern: -120 becomes 0xFF88, and the word 0xFF880000.
    void Wheel(int iAmount)
    {
        const std::uint32_t iWord = static_cast<std::uint32_t>(static_cast<std::uint16_t>(iAmount)) << 16;
        EXPECT_TRUE(_mouse.HandleMessage(M::_MESSAGE_MOUSE_WHEEL_, iWord, 0));
    }

    // Declared before _mouse, whose initializer takes it.
    CFakeCursorHost _host;
    CWindowMouse _mouse{_host, nullptr, false};
    CMouseRecorder _recorder;
};
}

TEST(WindowKeyboardTest, PressedUntilThePollDownUntilReleased)
{
    CKeyStateTable keys;
    CWindowKeyboard keyboard(keys);
    // The table is told of the left Ctrl key, 0xA2, while the message carries the general Ctrl
    // code 0x11. The keyboard stays down under 0x11 after the poll because the table reports the
    // general code as held while one side is.
    keys.Press(0xA2);
    EXPECT_TRUE(keyboard.HandleMessage(M::_MESSAGE_KEY_DOWN_, 0x11, 0));
    EXPECT_TRUE(keyboard.IsControlDown());
    EXPECT_TRUE(keyboard.WasPressed(0x11));
    EXPECT_TRUE(keyboard.WasPressed(0x11, true));
    // The poll ends the "pressed" state, which lasts from the message to the next Update, but not
    // the "down" state, which follows the key table.
    EXPECT_TRUE(keyboard.Update());
    EXPECT_FALSE(keyboard.WasPressed(0x11));
    EXPECT_TRUE(keyboard.IsControlDown());
    keys.Release(0xA2);
    // The release is seen at the next poll.
    keyboard.Update();
    EXPECT_FALSE(keyboard.IsControlDown());
}

TEST(WindowKeyboardTest, AKeyPressedAndReleasedBetweenPollsStaysDownOnePollLonger)
{
    CKeyStateTable keys;
    CWindowKeyboard keyboard(keys);
    keys.Press(0x41);
    keyboard.HandleMessage(M::_MESSAGE_CHAR_, 'a', 0);
    keys.Release(0x41);
    EXPECT_TRUE(keyboard.IsDown('a'));
    // Characters are kept under their character codes; the system knows nothing of 'a'.
    keyboard.Update();
    EXPECT_FALSE(keyboard.IsDown('a'));
    keyboard.HandleMessage(M::_MESSAGE_KEY_DOWN_, 0x41, 0);
    // Press and release together leave just the mark "pressed since the last query" in the table.
    // The first poll reads and uses up that mark, and the second finds nothing.
    keys.Press(0x41);
    keys.Release(0x41);
    keyboard.Update();
    // Pressed since the last query: still down after this poll, up after the next.
    EXPECT_TRUE(keyboard.IsDown(0x41));
    keyboard.Update();
    EXPECT_FALSE(keyboard.IsDown(0x41));
}

TEST(WindowKeyboardTest, OtherMessagesAndLargeParametersAreNotRecorded)
{
    CKeyStateTable keys;
    CWindowKeyboard keyboard(keys);
    // The return value is true even for messages that leave no trace. Codes outside the key range,
    // such as 300 and -1, read as not down.
    EXPECT_TRUE(keyboard.HandleMessage(M::_MESSAGE_KEY_UP_, 0x41, 0));
    EXPECT_TRUE(keyboard.HandleMessage(M::_MESSAGE_KEY_DOWN_, 300, 0));
    EXPECT_FALSE(keyboard.IsDown(0x41));
    EXPECT_FALSE(keyboard.IsDown(300));
    EXPECT_FALSE(keyboard.IsDown(-1));
    EXPECT_TRUE(keyboard.GetText().IsEmpty());
    EXPECT_EQ(keyboard.GetKeyFromName("ESCAPE"), CKey(0x1B, 0x102));
}

TEST(KeyStateTableTest, AsyncStateForgetsThePressButNotTheDown)
{
    CKeyStateTable keys;
    keys.Press(0x41);
    // The high bit means down now and the low bit means pressed since the last query. Asking
    // clears the low bit, so the same question gives 0x8001 and then 0x8000.
    EXPECT_EQ(static_cast<std::uint16_t>(keys.QueryAsync(0x41)), 0x8001u);
    EXPECT_EQ(static_cast<std::uint16_t>(keys.QueryAsync(0x41)), 0x8000u);
    keys.Release(0x41);
    EXPECT_EQ(keys.QueryAsync(0x41), 0);
    EXPECT_EQ(keys.QueryAsync(256), 0);
}

TEST(KeyStateTableTest, ShiftStaysDownWhileEitherShiftKeyIs)
{
    CKeyStateTable keys;
    keys.Press(0xA0);
    keys.Press(0xA1);
    // 0xA0 and 0xA1 are the left and right Shift keys and 0x10 is Shift in general. Releasing one
    // side must not clear the general code while the other is held. Alt works alike, with 0xA5 for
    // the right key and 0x12 in general.
    keys.Release(0xA0);
    EXPECT_TRUE(keys.IsKeyHeld(0x10));
    keys.Release(0xA1);
    EXPECT_FALSE(keys.IsKeyHeld(0x10));
    keys.Press(0xA5);
    EXPECT_TRUE(keys.IsKeyHeld(0x12));
    keys.Clear();
    EXPECT_FALSE(keys.IsKeyHeld(0x12));
}

TEST_F(MouseTest, ButtonDownNotifiesWithFourPoints)
{
    EXPECT_TRUE(_mouse.HandleMessage(M::_MESSAGE_LBUTTON_DOWN_, 0, M::MakePointParam(100, 50)));
    ASSERT_EQ(_recorder._pressed.size(), 1u);
    // Points 0, 1 and 2 belong to the left, right and middle button, and (-1, -1) marks a button
    // the message is not about. Point 3 repeats the position whichever button it was.
    const CMouseButtonPoints& points = _recorder._pressed[0];
    ASSERT_EQ(points.GetPointCount(), 4);
    EXPECT_EQ(points.GetPoint(0), CIntPair(100, 50));
    EXPECT_EQ(points.GetPoint(1), CIntPair(-1, -1));
    EXPECT_EQ(points.GetPoint(2), CIntPair(-1, -1));
    EXPECT_EQ(points.GetPoint(3), CIntPair(100, 50));
    EXPECT_TRUE(_mouse.IsLeftDown());
    EXPECT_TRUE(_mouse.HadInput());
}

TEST_F(MouseTest, EachButtonHasItsMessages)
{
    _mouse.HandleMessage(M::_MESSAGE_RBUTTON_DOWN_, 0, M::MakePointParam(3, 4));
    EXPECT_TRUE(_mouse.IsRightDown());
    _mouse.HandleMessage(M::_MESSAGE_RBUTTON_UP_, 0, M::MakePointParam(3, 4));
    EXPECT_FALSE(_mouse.IsRightDown());
    // A double click goes to its own listener and not to the pressed one, so the two entries in
    // _pressed below are the right and the middle button going down.
    _mouse.HandleMessage(M::_MESSAGE_RBUTTON_DBLCLK_, 0, M::MakePointParam(3, 4));
    _mouse.HandleMessage(M::_MESSAGE_MBUTTON_DOWN_, 0, M::MakePointParam(7, 8));
    EXPECT_TRUE(_mouse.IsMiddleDown());
    ASSERT_EQ(_recorder._released.size(), 1u);
    EXPECT_EQ(_recorder._released[0].GetPoint(1), CIntPair(3, 4));
    ASSERT_EQ(_recorder._doubled.size(), 1u);
    EXPECT_EQ(_recorder._doubled[0].GetPoint(0), CIntPair(-1, -1));
    EXPECT_EQ(_recorder._doubled[0].GetPoint(1), CIntPair(3, 4));
    ASSERT_EQ(_recorder._pressed.size(), 2u);
    EXPECT_EQ(_recorder._pressed[1].GetPoint(2), CIntPair(7, 8));
    // Positions beyond 32767 are read as unsigned.
    _mouse.HandleMessage(M::_MESSAGE_LBUTTON_DOWN_, 0, M::MakePointParam(40000, 65535));
    // Read as signed 16-bit numbers these would be -25536 and -1.
    EXPECT_EQ(_recorder._pressed[2].GetPoint(0), CIntPair(40000, 65535));
}

TEST_F(MouseTest, OtherMessagesAreNotTheMouses)
{
    // Movement is not taken from messages: Update finds it by asking the cursor host, so the move
    // message is left to others.
    EXPECT_FALSE(_mouse.HandleMessage(M::_MESSAGE_MOUSE_MOVE_, 0, 0));
    EXPECT_FALSE(_mouse.HandleMessage(M::_MESSAGE_KEY_DOWN_, 0, 0));
    EXPECT_FALSE(_mouse.HadInput());
}

TEST_F(MouseTest, WheelDeltaLastsOnePollAndTheTotalStays)
{
    _mouse.Update();
    Wheel(120);
    // Listeners are told the delta from before this message, hence 0 here while GetWheelDelta
    // already gives 1 (120 / 100, truncated).
    EXPECT_EQ(_recorder._wheel, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(_mouse.GetWheelDelta(), 1);
    // The first poll after a wheel message keeps the delta and the second clears it, so code that
    // runs once a poll gets to see it.
    _mouse.Update();
    EXPECT_EQ(_mouse.GetWheelDelta(), 1);
    _mouse.Update();
    EXPECT_EQ(_mouse.GetWheelDelta(), 0);
    EXPECT_EQ(_mouse.GetWheel(), 1);
    Wheel(-120);
    Wheel(-240);
    // The last entry is the -1 left by the message before. A new message replaces the delta, so it
    // ends at -2 and not -3, while the total adds up: 1 - 1 - 2 = -2.
    EXPECT_EQ(_recorder._wheel, (std::vector<std::int32_t>{0, 0, -1}));
    EXPECT_EQ(_mouse.GetWheelDelta(), -2);
    EXPECT_EQ(_mouse.GetWheel(), -2);
    // Amounts below 100 are lost, as the division truncates.
    Wheel(90);
    EXPECT_EQ(_mouse.GetWheelDelta(), 0);
    _mouse.SetWheelFactor(100);
    // The factor multiplies the whole total, including what was counted before it was set: -2 *
    // 100.
    EXPECT_EQ(_mouse.GetWheel(), -200);
}

TEST_F(MouseTest, PollFollowsTheCursorAndClearsTheInputFlag)
{
    _host._position = CIntPair(10, 20);
    // Sets the input flag, so that the check after the poll shows the poll clearing it.
    _mouse.HandleMessage(M::_MESSAGE_LBUTTON_DOWN_, 0, 0);
    EXPECT_TRUE(_mouse.Update());
    EXPECT_FALSE(_mouse.HadInput());
    EXPECT_EQ(_mouse.GetMovement(), CIntPair(10, 20));
    EXPECT_EQ(_recorder._moved, (std::vector<CIntPair>{CIntPair(10, 20)}));
    // With the cursor at rest and no new input the poll returns false, resets the movement to zero
    // and sends no move.
    EXPECT_FALSE(_mouse.Update());
    EXPECT_EQ(_mouse.GetMovement(), CIntPair(0, 0));
    EXPECT_EQ(_recorder._moved.size(), 1u);
    EXPECT_EQ(_mouse.GetPosition(), CIntPair(10, 20));
}

TEST_F(MouseTest, CursorOutsideTheScreenIsClampedAfterTheMoveIsSent)
{
    _host._position = CIntPair(2000, -5);
    EXPECT_TRUE(_mouse.Update());
    EXPECT_EQ(_recorder._moved.back(), CIntPair(2000, -5));
    // The next poll measures from the clamped position.
    EXPECT_TRUE(_mouse.Update());
    // The stored position was clamped to (1024, 0). The upper limit is the screen size itself, not
    // one less, so the movement is (976, -5).
    EXPECT_EQ(_mouse.GetMovement(), CIntPair(2000 - 1024, -5));
}

TEST_F(MouseTest, SetPositionClamps)
{
    _mouse.SetPosition(CIntPair(2000, -5));
    _host._position = CIntPair(1024, 0);
    // No movement: the clamped position equals the cursor.
    EXPECT_FALSE(_mouse.Update());
}

TEST_F(MouseTest, SetCursorShowsOnceForTheSameIndexButAlwaysForZero)
{
    _mouse.LoadCursors({"a.cur", "b.cur", "c.cur", "d.cur"});
    _mouse.SetCursor(3);
    _mouse.SetCursor(3);
    EXPECT_EQ(_host._apShown.size(), 1u);
    // Index 0 is shown again on each call, while the second call with 3 was skipped. That makes
    // three shows in all. Indexes 16 and -1 lie outside the 16 slots and are ignored.
    _mouse.SetCursor(0);
    _mouse.SetCursor(0);
    EXPECT_EQ(_host._apShown.size(), 3u);
    EXPECT_EQ(_mouse.GetCursor(), 0);
    _mouse.SetCursor(16);
    _mouse.SetCursor(-1);
    EXPECT_EQ(_host._apShown.size(), 3u);
}

TEST_F(MouseTest, LoadCursorsFillsTheRestWithTheArrowAndReportsFailures)
{
    CMemoryLogTarget* pLog = new CMemoryLogTarget();
    SetLogTarget(pLog);
    std::vector<CString> asNames;
    // Ten names for 16 slots: the one at index 4 fails to load and the one at index 5 is left
    // unset. The single log entry shows that the unset name is not reported as an error.
    for (int i = 0; i < 10; ++i)
        asNames.push_back(i == 4 ? CString("missing.cur") : (i == 5 ? CString() : CString("cursor.cur")));
    _mouse.LoadCursors(asNames);
    EXPECT_TRUE(pLog->Contains("Error loading cursor: missing.cur"));
    EXPECT_EQ(pLog->GetCount(), 1u);
    // One index for each way to end up with the arrow: a failed load, an unset name, and the first
    // and last slot beyond the ten names.
    for (int i : {4, 5, 10, 15})
    {
        // Cleared so that the first entry is what this index shows and not what an earlier one
        // did.
        _host._apShown.clear();
        _mouse.SetCursor(i);
        ASSERT_EQ(_host._apShown.size(), 1u);
        EXPECT_EQ(_host._apShown[0], &_host._iArrow) << i;
    }
    _host._apShown.clear();
    _mouse.SetCursor(9);
    EXPECT_NE(_host._apShown[0], &_host._iArrow);
    // The log target is set through a free function and not through the fixture, so it is taken
    // out again before the next test.
    SetLogTarget(nullptr);
}
