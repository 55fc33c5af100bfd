// SDL events become the window messages the window procedure and the devices handle.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/keystatetable.h"
#include "platform/windowmessage.h"
#include "platform/windowmessagetranslator.h"

namespace
{
using M = CWindowMessage;

// SDL_Event is a union, so it is zeroed first and then filled in for its type. The modifier field
// of the key stays zero, which means that a held Ctrl or Alt has to reach the translator through
// earlier key events.
SDL_Event Key(Uint32 iType, SDL_Keycode iKey, bool bRepeat = false)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = iType;
    event.key.state = iType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = bRepeat ? 1 : 0;
    event.key.keysym.sym = iKey;
    return event;
}

// The click count is SDL's own: 1 for a single press and 2 for the second of a quick pair. The
// tests set it by hand, as no timing is involved.
SDL_Event Button(Uint32 iType, Uint8 iButton, int iX, int iY, Uint8 iClicks = 1)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = iType;
    event.button.button = iButton;
    event.button.state = iType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = iClicks;
    event.button.x = iX;
    event.button.y = iY;
    return event;
}

SDL_Event Wheel(int iY, bool bFlipped = false)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = iY;
    event.wheel.direction = bFlipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// Copies at most one byte less than the buffer holds. The zeroed last byte then ends the text, and
// longer text is cut.
SDL_Event Text(const char* pUtf8)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, pUtf8, sizeof(event.text.text) - 1);
    return event;
}

class TranslatorTest : public ::testing::Test
{
protected:
    // The message list is new for each call, so it holds the result of this event alone. The
    // translator and the key table live on through the test, so the order of the events matters.
    std::vector<CWindowMessage> Translate(const SDL_Event& event)
    {
        std::vector<CWindowMessage> messages;
        _translator.Translate(event, messages);
        return messages;
    }

    // Message numbers and word parameters, which is what the receivers switch on.
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Words(const std::vector<CWindowMessage>& messages)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> result;
        for (const CWindowMessage& message : messages)
            result.emplace_back(message.GetMessage(), message.GetWordParam());
        return result;
    }

    // Declared before the translator, which is built with it.
    CKeyStateTable _keys;
    CWindowMessageTranslator _translator{_keys};
};

using CWords = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
}

struct SVirtualKeyCase
{
    SDL_Keycode iKey;
    int iVirtualKey;
};

// Runs the same check once for each row of the list below. GetVirtualKey is static, so the rows
// share no state.
class VirtualKeyTest : public ::testing::TestWithParam<SVirtualKeyCase>
{
};

TEST_P(VirtualKeyTest, HostKeyGivesVirtualKey)
{
    EXPECT_EQ(CWindowMessageTranslator::GetVirtualKey(GetParam().iKey), GetParam().iVirtualKey);
}

// The rows take the ends of each range. SDL gives letters their lower-case codes, so 0x61 has to
// become 0x41. Its codes for F13 to F24 do not follow on from F12, and keypad 0 comes after keypad
// 9, so one offset would not do for either group. Shift and Ctrl keep their side here, although
// messages name them in general. An unknown key gives 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(SVirtualKeyCase{SDLK_a, 0x41}, SVirtualKeyCase{SDLK_z, 0x5A}, SVirtualKeyCase{SDLK_0, 0x30},
                      SVirtualKeyCase{SDLK_9, 0x39}, SVirtualKeyCase{SDLK_F1, 0x70}, SVirtualKeyCase{SDLK_F12, 0x7B},
                      SVirtualKeyCase{SDLK_F13, 0x7C}, SVirtualKeyCase{SDLK_F24, 0x87},
                      SVirtualKeyCase{SDLK_LEFT, 0x25}, SVirtualKeyCase{SDLK_UP, 0x26},
                      SVirtualKeyCase{SDLK_RIGHT, 0x27}, SVirtualKeyCase{SDLK_DOWN, 0x28},
                      SVirtualKeyCase{SDLK_HOME, 0x24}, SVirtualKeyCase{SDLK_END, 0x23},
                      SVirtualKeyCase{SDLK_PAGEUP, 0x21}, SVirtualKeyCase{SDLK_PAGEDOWN, 0x22},
                      SVirtualKeyCase{SDLK_INSERT, 0x2D}, SVirtualKeyCase{SDLK_DELETE, 0x2E},
                      SVirtualKeyCase{SDLK_BACKSPACE, 0x08}, SVirtualKeyCase{SDLK_TAB, 0x09},
                      SVirtualKeyCase{SDLK_RETURN, 0x0D}, SVirtualKeyCase{SDLK_KP_ENTER, 0x0D},
                      SVirtualKeyCase{SDLK_ESCAPE, 0x1B}, SVirtualKeyCase{SDLK_SPACE, 0x20},
                      SVirtualKeyCase{SDLK_PAUSE, 0x13}, SVirtualKeyCase{SDLK_LSHIFT, 0xA0},
                      SVirtualKeyCase{SDLK_RCTRL, 0xA3}, SVirtualKeyCase{SDLK_KP_0, 0x60},
                      SVirtualKeyCase{SDLK_KP_9, 0x69}, SVirtualKeyCase{SDLK_COMMA, 0xBC},
                      SVirtualKeyCase{SDLK_MINUS, 0xBD}, SVirtualKeyCase{SDLK_UNKNOWN, 0}));

TEST_F(TranslatorTest, LetterKeyDownGivesNoCharacterOfItsOwn)
{
    // The letter's character comes from the text event.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_a))), (CWords{{M::_MESSAGE_KEY_DOWN_, 0x41}}));
    // The text event carries the character 0x61, whereas the key messages carry the key code 0x41.
    // A character made on key down as well would type the letter twice.
    EXPECT_EQ(Words(Translate(Text("a"))), (CWords{{M::_MESSAGE_CHAR_, 'a'}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYUP, SDLK_a))), (CWords{{M::_MESSAGE_KEY_UP_, 0x41}}));
}

TEST_F(TranslatorTest, EditingKeysGetTheirCharacters)
{
    // Both messages come from the one key-down event, with the key ahead of its character. SDL
    // sends no text event for these keys, so the translator makes the character itself.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE))), (CWords{{M::_MESSAGE_KEY_DOWN_, 8}, {M::_MESSAGE_CHAR_, 8}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_TAB))), (CWords{{M::_MESSAGE_KEY_DOWN_, 9}, {M::_MESSAGE_CHAR_, 9}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_RETURN))), (CWords{{M::_MESSAGE_KEY_DOWN_, 13}, {M::_MESSAGE_CHAR_, 13}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_KP_ENTER))), (CWords{{M::_MESSAGE_KEY_DOWN_, 13}, {M::_MESSAGE_CHAR_, 13}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE))), (CWords{{M::_MESSAGE_KEY_DOWN_, 27}, {M::_MESSAGE_CHAR_, 27}}));
    // Auto-repeat repeats both.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true))), (CWords{{M::_MESSAGE_KEY_DOWN_, 8}, {M::_MESSAGE_CHAR_, 8}}));
    // Releases make no character.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYUP, SDLK_RETURN))), (CWords{{M::_MESSAGE_KEY_UP_, 13}}));
}

TEST_F(TranslatorTest, ModifiersAreNamedGenericallyAndKeptInTheKeyStates)
{
    // The left Ctrl key arrives as the general code 0x11, not as its one-sided code.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_LCTRL))), (CWords{{M::_MESSAGE_KEY_DOWN_, 0x11}}));
    EXPECT_TRUE(_keys.IsKeyHeld(0x11));
    // With Ctrl held the editing keys make no character.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_RETURN))), (CWords{{M::_MESSAGE_KEY_DOWN_, 13}}));
    // The result is not needed here, but the call is: translating the release is what takes Ctrl
    // out of the key table.
    Translate(Key(SDL_KEYUP, SDLK_LCTRL));
    EXPECT_FALSE(_keys.IsKeyHeld(0x11));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_RSHIFT))), (CWords{{M::_MESSAGE_KEY_DOWN_, 0x10}}));
    EXPECT_TRUE(_keys.IsKeyHeld(0x10));
}

TEST_F(TranslatorTest, AltMakesSystemKeys)
{
    // Alt counts as held for its own press and for its own release, so both are system messages.
    // F4 is a system key in between and an ordinary one afterwards.
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_LALT))), (CWords{{M::_MESSAGE_SYS_KEY_DOWN_, 0x12}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_F4))), (CWords{{M::_MESSAGE_SYS_KEY_DOWN_, 0x73}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYUP, SDLK_LALT))), (CWords{{M::_MESSAGE_SYS_KEY_UP_, 0x12}}));
    EXPECT_EQ(Words(Translate(Key(SDL_KEYDOWN, SDLK_F4))), (CWords{{M::_MESSAGE_KEY_DOWN_, 0x73}}));
}

TEST_F(TranslatorTest, TextBecomesCodePage1252Bytes)
{
    // The UTF-8 text is decoded first and then mapped to the code page. U+00E9 keeps its value,
    // but the euro sign U+20AC becomes 0x80. Each character gives one message, so the three bytes
    // outside the code page end as one question mark and not three.
    EXPECT_EQ(Words(Translate(Text("\xC3\xA9"))), (CWords{{M::_MESSAGE_CHAR_, 0xE9}}));
    EXPECT_EQ(Words(Translate(Text("\xE2\x82\xAC"))), (CWords{{M::_MESSAGE_CHAR_, 0x80}}));
    EXPECT_EQ(Words(Translate(Text("\xC2\xA7x"))), (CWords{{M::_MESSAGE_CHAR_, 0xA7}, {M::_MESSAGE_CHAR_, 'x'}}));
    // Outside the code page.
    EXPECT_EQ(Words(Translate(Text("\xE4\xB8\xAD"))), (CWords{{M::_MESSAGE_CHAR_, '?'}}));
}

TEST_F(TranslatorTest, ButtonsCarryTheClientPosition)
{
    const std::vector<CWindowMessage> down = Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].GetMessage(), M::_MESSAGE_LBUTTON_DOWN_);
    // The x position is in the low 16 bits and y in the high 16 bits: 100 + 50 * 65536 = 3276900.
    EXPECT_EQ(down[0].GetLongParam(), 100 | (50 << 16));
    // The word parameter tells which buttons are down after the event, so the left bit is set on
    // the press and clear on the release.
    EXPECT_EQ(down[0].GetWordParam() & M::_MK_LBUTTON_, M::_MK_LBUTTON_);
    const std::vector<CWindowMessage> up = Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 101, 51));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].GetMessage(), M::_MESSAGE_LBUTTON_UP_);
    EXPECT_EQ(up[0].GetWordParam() & M::_MK_LBUTTON_, 0u);
    // The translator keeps the position of the last button event.
    EXPECT_EQ(_translator.GetCursorX(), 101);
}

TEST_F(TranslatorTest, DoubleClickReplacesTheSecondDown)
{
    CWords all;
    for (const SDL_Event& event :
         {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5, 1), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5, 1),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5, 2), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5, 2),
          Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5, 3)})
    {
        // The word parameters are set to zero so that just the message numbers and their order are
        // compared. The third click in the row is a plain down again.
        for (const auto& word : Words(Translate(event)))
            all.push_back({word.first, 0});
    }
    EXPECT_EQ(all, (CWords{{M::_MESSAGE_RBUTTON_DOWN_, 0}, {M::_MESSAGE_RBUTTON_UP_, 0}, {M::_MESSAGE_RBUTTON_DBLCLK_, 0},
                           {M::_MESSAGE_RBUTTON_UP_, 0}, {M::_MESSAGE_RBUTTON_DOWN_, 0}}));
    // No earlier middle press was sent, so the double click comes from SDL's click count and not
    // from a history in the translator. The extra button X1 gives no message.
    EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0, 2))[0].GetMessage(), M::_MESSAGE_MBUTTON_DBLCLK_);
    EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)).empty());
}

TEST_F(TranslatorTest, WheelNotchesAre120)
{
    // Takes the amount back out of the high 16 bits. The cast to a signed 16-bit type restores the
    // sign, so 0xFF88 reads as -120.
    const auto Amount = [](const CWindowMessage& message) {
        return static_cast<std::int16_t>(message.GetWordParam() >> 16);
    };
    std::vector<CWindowMessage> messages = Translate(Wheel(1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].GetMessage(), M::_MESSAGE_MOUSE_WHEEL_);
    EXPECT_EQ(Amount(messages[0]), 120);
    EXPECT_EQ(Amount(Translate(Wheel(-1))[0]), -120);
    // Two notches in one event are put into one amount, 2 * 120. A flipped wheel has its sign
    // turned round, and an event without vertical movement gives no message.
    EXPECT_EQ(Amount(Translate(Wheel(2))[0]), 240);
    EXPECT_EQ(Amount(Translate(Wheel(1, true))[0]), -120);
    EXPECT_TRUE(Translate(Wheel(0)).empty());
}

TEST_F(TranslatorTest, WindowEvents)
{
    // One event is reused and just the changed field is set between the checks. Closing the window
    // gives a close message, which is distinct from the quit message.
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(Words(Translate(event)), (CWords{{M::_MESSAGE_CLOSE_, 0}}));
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    // The word parameter is 1 when the window gains the focus and 0 when it loses it.
    EXPECT_EQ(Words(Translate(event)), (CWords{{M::_MESSAGE_ACTIVATE_APP_, 1}}));
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(Words(Translate(event)), (CWords{{M::_MESSAGE_ACTIVATE_APP_, 0}}));
    // The window fields keep their old values here, but the type alone decides how the event is
    // read.
    event.type = SDL_QUIT;
    EXPECT_EQ(Words(Translate(event)), (CWords{{M::_MESSAGE_QUIT_, 0}}));
}
