// Key identities and which key-downs and characters reach the screen.
#include <gtest/gtest.h>

#include <set>

#include "shell/inputevent.h"
#include "shell/key.h"

namespace
{
// These have the values of the Windows messages WM_KEYDOWN and WM_CHAR. A key is a code plus one
// of them, so the same code can stand for two different keys.
constexpr std::int32_t KEY_DOWN = 0x100;
constexpr std::int32_t CHARACTER = 0x102;

// Answers from a plain set instead of the real keyboard, so each test decides which modifiers
// count as held.
class CHeldKeys : public CHeldKeyQuery
{
public:
    bool IsKeyHeld(int iVirtualKey) const override { return _held.count(iVirtualKey) != 0; }
    std::set<int> _held;
};

// The held-key query is process-wide, set through static functions of CKey. The fixture puts its
// own in place for one test and gives the earlier one back, because _keys dies with the fixture
// and CKey must not keep its address.
class KeyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _pPrevious = CKey::GetHeldKeyQuery();
        CKey::SetHeldKeyQuery(&_keys);
    }
    void TearDown() override { CKey::SetHeldKeyQuery(_pPrevious); }
    // Replaces the whole set: Hold({SHIFT}) after Hold({CTRL}) leaves Shift alone held.
    void Hold(std::set<int> keys) { _keys._held = std::move(keys); }

    CHeldKeys _keys;
    const CHeldKeyQuery* _pPrevious = nullptr;
};

constexpr int SHIFT = 0x10;
constexpr int CTRL = 0x11;
}

// A key is none only if code and message are both zero; either one alone makes it a key.
TEST_F(KeyTest, DefaultKeyIsNone)
{
    EXPECT_TRUE(CKey().IsNone());
    EXPECT_FALSE(CKey(0, KEY_DOWN).IsNone());
    EXPECT_FALSE(CKey(0x41, 0).IsNone());
}

TEST_F(KeyTest, TextOnlyForCharacters)
{
    EXPECT_EQ(CKey(0x41, CHARACTER).GetText(), CString("A"));
    EXPECT_TRUE(CKey(0x41, KEY_DOWN).GetText().IsEmpty());
    // A code page byte stays the same byte.
    EXPECT_EQ(CKey(0xA7, CHARACTER).GetText(), CString("\xA7"));
}

// The modifiers are not stored in the key. The same object changes its answers as the held set
// changes, and the plain arrow tests are true only while neither Ctrl nor Shift is held.
TEST_F(KeyTest, ArrowsDependOnModifiersHeldNow)
{
    const CKey left(0x25, KEY_DOWN);
    EXPECT_TRUE(left.IsLeftArrow());
    EXPECT_FALSE(left.IsCtrlLeft());
    Hold({CTRL});
    EXPECT_FALSE(left.IsLeftArrow());
    EXPECT_TRUE(left.IsCtrlLeft());
    Hold({SHIFT});
    EXPECT_TRUE(left.IsShiftLeft());
    // Shift is still held from the last Hold call, so the right arrow counts as the shifted one.
    EXPECT_FALSE(CKey(0x27, KEY_DOWN).IsRightArrow());
    EXPECT_TRUE(CKey(0x27, KEY_DOWN).IsShiftRight());
}

TEST_F(KeyTest, CodeTestsIgnoreTheMessage)
{
    // The opening parenthesis typed as a character has the down arrow's code.
    const CKey parenthesis(0x28, CHARACTER);
    // IsDownArrow compares the code alone, while IsSpecialKey also looks at the message and so can
    // tell the typed character from the arrow.
    EXPECT_TRUE(parenthesis.IsDownArrow());
    EXPECT_FALSE(CInputEvent::IsSpecialKey(parenthesis));
}

// Both ends belong to the range: 0x70 to 0x87 are function keys, 0x6F and 0x88 are not.
TEST_F(KeyTest, FunctionKeyRange)
{
    EXPECT_FALSE(CKey(0x6F, KEY_DOWN).IsFunctionKey());
    EXPECT_TRUE(CKey(0x70, KEY_DOWN).IsFunctionKey());
    EXPECT_TRUE(CKey(0x87, KEY_DOWN).IsFunctionKey());
    EXPECT_FALSE(CKey(0x88, KEY_DOWN).IsFunctionKey());
}

// One row: a key, the modifiers held while it is judged, and the expected answer.
struct SSpecialCase
{
    std::int32_t iCode;
    std::int32_t iMessage;
    std::set<int> held;
    bool bSpecial;
};

class SpecialKeyTest : public KeyTest, public ::testing::WithParamInterface<SSpecialCase>
{
};

TEST_P(SpecialKeyTest, IsSpecialKey)
{
    const SSpecialCase& c = GetParam();
    // The held set must be in place before IsSpecialKey runs, since some codes change their answer
    // with it.
    Hold(c.held);
    EXPECT_EQ(CInputEvent::IsSpecialKey(CKey(c.iCode, c.iMessage)), c.bSpecial)
        << "code " << c.iCode << " message " << c.iMessage;
}

// Many rows work as contrasts. 0x2D is special only with Shift or Ctrl held, while 0x2E is special
// alone and not with Shift. 0x1B is special as a key-down but not as a character; 0x09 is special
// as both.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpecialKeyTest,
    ::testing::Values(SSpecialCase{0x25, KEY_DOWN, {CTRL}, true}, SSpecialCase{0x25, KEY_DOWN, {CTRL, SHIFT}, true},
                      SSpecialCase{0x25, KEY_DOWN, {}, true}, SSpecialCase{0x2D, KEY_DOWN, {}, false},
                      SSpecialCase{0x2D, KEY_DOWN, {SHIFT}, true}, SSpecialCase{0x2D, KEY_DOWN, {CTRL}, true},
                      SSpecialCase{0x2E, KEY_DOWN, {}, true}, SSpecialCase{0x2E, KEY_DOWN, {SHIFT}, false},
                      SSpecialCase{0x09, CHARACTER, {}, true}, SSpecialCase{0x0D, CHARACTER, {}, false},
                      SSpecialCase{0x08, CHARACTER, {}, false}, SSpecialCase{0x1B, CHARACTER, {}, false},
                      SSpecialCase{0x1B, KEY_DOWN, {}, true}, SSpecialCase{0x41, KEY_DOWN, {}, false},
                      SSpecialCase{0x0D, KEY_DOWN, {}, false}, SSpecialCase{0x10, KEY_DOWN, {SHIFT}, true},
                      SSpecialCase{0x11, KEY_DOWN, {CTRL}, true}, SSpecialCase{0x13, KEY_DOWN, {}, true},
                      SSpecialCase{0x21, KEY_DOWN, {}, true}, SSpecialCase{0x22, KEY_DOWN, {}, true},
                      SSpecialCase{0x23, KEY_DOWN, {}, true}, SSpecialCase{0x24, KEY_DOWN, {}, true},
                      SSpecialCase{0x09, KEY_DOWN, {}, true}, SSpecialCase{0x70, KEY_DOWN, {}, true},
                      SSpecialCase{0x87, KEY_DOWN, {}, true}));

// A key event has no source and leaves code and value at zero. The handled flag starts clear.
TEST(InputEventTest, KeyEventCarriesItsKey)
{
    CInputEvent event(CKey(0x41, CHARACTER));
    EXPECT_EQ(event.GetKind(), CInputEvent::_KIND_KEY_);
    EXPECT_EQ(event.GetKey(), CKey(0x41, CHARACTER));
    EXPECT_EQ(event.GetSource(), nullptr);
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_EQ(event.GetValue(), 0);
    EXPECT_FALSE(event.IsHandled());
    event.SetHandled();
    EXPECT_TRUE(event.IsHandled());
}

// Kind, code and value are compared with plain numbers, so renumbering the enumerators fails here.
TEST(InputEventTest, DeviceEventOfRightButtonRelease)
{
    // Only the address matters: it serves as the identity of the source.
    int iDevice = 0;
    const CInputEvent event(&iDevice, CInputEvent::_CODE_BUTTON_RELEASED_, CInputEvent::_BUTTON_RIGHT_);
    EXPECT_EQ(event.GetKind(), 0);
    EXPECT_EQ(event.GetCode(), 4);
    EXPECT_EQ(event.GetValue(), 2);
    EXPECT_EQ(event.GetSource(), &iDevice);
    EXPECT_TRUE(event.GetKey().IsNone());
    EXPECT_FALSE(event.IsHandled());
}
