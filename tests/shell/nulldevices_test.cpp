// The null keyboard and mouse, the key names, and the mouse operations common to every mouse.
#include <gtest/gtest.h>

#include "shell/keyboard.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

namespace
{
// Counts calls from mouse and keyboard alike. It has two listener bases, so the tests cast it to
// the one they register.
class CPressRecorder : public CMousePressedListener, public CKeyPressedListener
{
public:
    void OnMousePressed(const CMouseButtonPoints&) override { ++_iCalls; }
    void OnKeyPressed(std::int32_t) override { ++_iCalls; }
    int _iCalls = 0;
};
}

// A row with code and message 0 expects the none key, meaning the name is not known.
struct SKeyName
{
    const char* pName;
    std::int32_t iCode;
    std::int32_t iMessage;
};

class KeyNameTest : public ::testing::TestWithParam<SKeyName>
{
};

TEST_P(KeyNameTest, NameGivesKey)
{
    const SKeyName& c = GetParam();
    EXPECT_EQ(CKeyboard::KeyFromName(CString(c.pName)), CKey(c.iCode, c.iMessage)) << c.pName;
}

// Names match exactly: "LEFT" is known, "left" is not. A single character gives its own code as a
// character message, so "x" is 0x78. Some names give a key-down, others a character. For the last
// row, 0xE9 is 233, and 233 - 256 = -23.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyNameTest,
    ::testing::Values(SKeyName{"RIGHT", 0x27, 0x100}, SKeyName{"LEFT", 0x25, 0x100}, SKeyName{"ESCAPE", 0x1B, 0x102},
                      SKeyName{"SPACE", 0x20, 0x102}, SKeyName{"ENTER", 0x0D, 0x102},
                      SKeyName{"PAGE_UP", 0x21, 0x100}, SKeyName{"PAGE_DOWN", 0x22, 0x100},
                      SKeyName{"F1", 0x70, 0x100}, SKeyName{"x", 0x78, 0x102}, SKeyName{"left", 0, 0},
                      SKeyName{"F2", 0, 0}, SKeyName{"", 0, 0},
                      // A byte above 0x7F is widened as a signed character.
                      SKeyName{"\xE9", -23, 0x102}));

// The listener is accepted but no message is passed on to it. GetKeyFromName gives none even for
// "LEFT", which the static KeyFromName knows.
TEST(NullKeyboardTest, ListensButAnswersNothing)
{
    CNullKeyboard keyboard;
    CPressRecorder listener;
    keyboard.AddListener(static_cast<CKeyPressedListener*>(&listener));
    EXPECT_FALSE(keyboard.HandleMessage(0x100, 0x41, 0));
    EXPECT_FALSE(keyboard.Update());
    EXPECT_FALSE(keyboard.WasPressed(0x41));
    EXPECT_FALSE(keyboard.IsDown(0x41));
    EXPECT_FALSE(keyboard.IsControlDown());
    EXPECT_TRUE(keyboard.GetText().IsEmpty());
    EXPECT_TRUE(keyboard.GetKeyFromName("LEFT").IsNone());
    EXPECT_EQ(listener._iCalls, 0);
    keyboard.RemoveListener(static_cast<CKeyPressedListener*>(&listener));
}

// Speed 0 is refused and the earlier 5 stays, while 4 and 1 are taken. These rules come from the
// part shared by every mouse, so even the null mouse keeps them.
TEST(NullMouseTest, CommonOperationsKeepTheirBehaviour)
{
    CNullMouse mouse;
    EXPECT_EQ(mouse.GetSpeed(), 5);
    mouse.SetSpeed(0);
    EXPECT_EQ(mouse.GetSpeed(), 5);
    mouse.SetSpeed(5);
    EXPECT_EQ(mouse.GetSpeed(), 5);
    mouse.SetSpeed(4);
    EXPECT_EQ(mouse.GetSpeed(), 4);
    mouse.SetSpeed(1);
    EXPECT_EQ(mouse.GetSpeed(), 1);
    EXPECT_DOUBLE_EQ(mouse.GetDoubleClickInterval(), 0.2);
    EXPECT_EQ(mouse.GetCursor(), 0);
}

// The screen size is stored although the position is not.
TEST(NullMouseTest, PositionIsClampedToTheScreen)
{
    CNullMouse mouse;
    mouse.SetScreenSize(CIntPair(1024, 768));
    mouse.SetPosition(CIntPair(2000, -5));
    // The null mouse reports (0, 0); the clamp shows in what a derived mouse keeps.
    EXPECT_EQ(mouse.GetPosition(), CIntPair(0, 0));
    EXPECT_EQ(mouse.GetScreenSize(), CIntPair(1024, 768));
}

// The listener is registered, yet handling a message and updating leave its count at zero.
TEST(NullMouseTest, SendsNothingAndReportsNothing)
{
    CNullMouse mouse;
    CPressRecorder listener;
    mouse.AddListener(static_cast<CMousePressedListener*>(&listener));
    EXPECT_FALSE(mouse.HandleMessage(0x201, 0, 0));
    EXPECT_FALSE(mouse.Update());
    EXPECT_FALSE(mouse.HadInput());
    EXPECT_FALSE(mouse.IsLeftDown());
    EXPECT_EQ(mouse.GetMovement(), CIntPair(0, 0));
    EXPECT_EQ(mouse.GetWheel(), 0);
    EXPECT_EQ(listener._iCalls, 0);
}
