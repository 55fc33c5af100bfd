/*
 * Maps each SDL event to zero or more window messages, appended to the caller's list in the order
 * they are to be handled. Translate deals with text, motion, wheel and window events itself and
 * passes keys and buttons on to TranslateKey and TranslateButton. Modifier state lives in the
 * shared key-state table, while the cursor position and button states are kept here, so later
 * messages depend on the events translated before them. Events must therefore be fed in the order
 * they occurred.
 */
#include "platform/windowmessagetranslator.h"

#include <cstring>

#include "platform/codepage1252.h"

namespace
{
// Backspace, Tab, Enter and Escape have the same number as key code and as control character,
// which lets TranslateKey send the key code as the character.
constexpr int VK_BACK_ = 0x08;
constexpr int VK_TAB_ = 0x09;
constexpr int VK_RETURN_ = 0x0D;
constexpr int VK_SHIFT_ = 0x10;
constexpr int VK_CONTROL_ = 0x11;
constexpr int VK_MENU_ = 0x12;
constexpr int VK_ESCAPE_ = 0x1B;

// Pressing A, SDL scan code 4, gives 0x00040001; releasing it sets the two top bits as well and
// gives 0xC0040001.
std::int32_t KeyLongParam(const SDL_KeyboardEvent& event)
{
    // Repeat count 1, the scan code, and for a key up or a repeat the previous-state bit.
    std::uint32_t iParam = 1u | ((static_cast<std::uint32_t>(event.keysym.scancode) & 0xFFu) << 16);
    if (event.repeat != 0 || event.state == SDL_RELEASED)
        iParam |= 1u << 30;
    if (event.state == SDL_RELEASED)
        iParam |= 1u << 31;
    return static_cast<std::int32_t>(iParam);
}
}

// The position starts at 0, 0, which is what a wheel message carries if no motion or button event
// came before it.
CWindowMessageTranslator::CWindowMessageTranslator(CKeyStateTable& keyStates)
    : _keyStates(keyStates), _iCursorX(0), _iCursorY(0), _abButtonDown{false, false, false}
{
}

int CWindowMessageTranslator::GetVirtualKey(SDL_Keycode iKey)
{
    // The ranges rely on SDL numbering these keys consecutively. SDL letters are lower-case codes
    // and virtual keys upper-case ones, so SDLK_c becomes 'A' + 2 = 0x43.
    if (iKey >= SDLK_a && iKey <= SDLK_z)
        return 'A' + (iKey - SDLK_a);
    if (iKey >= SDLK_0 && iKey <= SDLK_9)
        return '0' + (iKey - SDLK_0);
    if (iKey >= SDLK_F1 && iKey <= SDLK_F12)
        return 0x70 + (iKey - SDLK_F1);
    // SDL's codes for F13 and up do not follow on from F12, so they need a range of their own,
    // although the virtual keys run on from 0x7B to 0x7C.
    if (iKey >= SDLK_F13 && iKey <= SDLK_F24)
        return 0x7C + (iKey - SDLK_F13);
    // SDL places keypad 0 after keypad 9, so it is left to the switch.
    if (iKey >= SDLK_KP_1 && iKey <= SDLK_KP_9)
        return 0x61 + (iKey - SDLK_KP_1);
    switch (iKey)
    {
    case SDLK_BACKSPACE: return VK_BACK_;
    case SDLK_TAB: return VK_TAB_;
    case SDLK_CLEAR: return 0x0C;
    case SDLK_RETURN: return VK_RETURN_;
    case SDLK_KP_ENTER: return VK_RETURN_;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return VK_ESCAPE_;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_PRINTSCREEN: return 0x2C;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_LGUI: return 0x5B;
    case SDLK_RGUI: return 0x5C;
    case SDLK_APPLICATION: return 0x5D;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    // Modifiers are returned with their side, which the key-state table is given; TranslateKey
    // folds the sides together for the messages.
    case SDLK_LSHIFT: return 0xA0;
    case SDLK_RSHIFT: return 0xA1;
    case SDLK_LCTRL: return 0xA2;
    case SDLK_RCTRL: return 0xA3;
    case SDLK_LALT: return 0xA4;
    case SDLK_RALT: return 0xA5;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_PLUS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    case SDLK_LESS: return 0xE2;
    default: return 0;
    }
}

void CWindowMessageTranslator::Translate(const SDL_Event& event, std::vector<CWindowMessage>& rMessages)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, rMessages);
        break;
    case SDL_TEXTINPUT:
    {
        const std::string sBytes = CCodePage1252::FromUtf8(event.text.text, std::strlen(event.text.text));
        // The cast to unsigned char stops sign extension: byte 0xE9 must arrive as 0xE9, not as
        // 0xFFFFFFE9, which CWindowKeyboard would ignore as being above 255.
        for (const char c : sBytes)
            rMessages.emplace_back(CWindowMessage::_MESSAGE_CHAR_, static_cast<unsigned char>(c), 1);
        break;
    }
    case SDL_MOUSEMOTION:
        _iCursorX = event.motion.x;
        _iCursorY = event.motion.y;
        rMessages.emplace_back(CWindowMessage::_MESSAGE_MOUSE_MOVE_, GetMouseFlags(),
                               CWindowMessage::MakePointParam(_iCursorX, _iCursorY));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event.button, rMessages);
        break;
    case SDL_MOUSEWHEEL:
    {
        int iNotches = event.wheel.y;
        // A flipped wheel reports its amounts with the opposite sign, so they are turned back to
        // the usual direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            iNotches = -iNotches;
        // Purely sideways scrolling has no vertical amount and sends nothing.
        if (iNotches == 0)
            break;
        // The signed amount is cut to 16 bits before the shift: one notch towards the user is
        // -120, or 0xFF88, and gives 0xFF880000 plus the flags.
        const std::uint32_t iAmount =
            static_cast<std::uint16_t>(static_cast<std::int16_t>(iNotches * CWindowMessage::_WHEEL_DELTA_));
        // The x and y of a wheel event are scroll amounts, so the position comes from the last
        // motion or button event.
        rMessages.emplace_back(CWindowMessage::_MESSAGE_MOUSE_WHEEL_, (iAmount << 16) | GetMouseFlags(),
                               CWindowMessage::MakePointParam(_iCursorX, _iCursorY));
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            rMessages.emplace_back(CWindowMessage::_MESSAGE_ACTIVATE_APP_, 1u, 0);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            rMessages.emplace_back(CWindowMessage::_MESSAGE_ACTIVATE_APP_, 0u, 0);
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            rMessages.emplace_back(CWindowMessage::_MESSAGE_CLOSE_, 0u, 0);
        break;
    case SDL_QUIT:
        rMessages.emplace_back(CWindowMessage::_MESSAGE_QUIT_, 0u, 0);
        break;
    default:
        break;
    }
}

void CWindowMessageTranslator::TranslateKey(const SDL_KeyboardEvent& event, std::vector<CWindowMessage>& rMessages)
{
    // A key without a virtual code changes neither the table nor the message list.
    const int iSided = GetVirtualKey(event.keysym.sym);
    if (iSided == 0)
        return;
    // The table is updated before the modifiers are queried, so the queries below already include
    // this event.
    const bool bDown = event.state == SDL_PRESSED;
    if (bDown)
        _keyStates.Press(iSided);
    else
        _keyStates.Release(iSided);

    // The messages name Shift, Ctrl and Alt, not their left or right keys.
    int iVirtualKey = iSided;
    // Left and right codes lie in pairs: 0xA3, right Ctrl, gives 0x10 + 3 / 2 = 0x11.
    if (iSided >= 0xA0 && iSided <= 0xA5)
        iVirtualKey = VK_SHIFT_ + (iSided - 0xA0) / 2;

    // When Alt itself is released the table has already let it go, so the key is tested too;
    // otherwise its release would go out as a plain key up.
    const bool bAlt = _keyStates.IsKeyHeld(VK_MENU_) || iVirtualKey == VK_MENU_;
    const bool bCtrl = _keyStates.IsKeyHeld(VK_CONTROL_);
    // Ctrl held together with Alt gives the plain messages, while Alt with F4 gives 0x104 with key
    // 0x73.
    const bool bSystem = bAlt && !bCtrl;
    std::uint32_t iMessage;
    if (bDown)
        iMessage = bSystem ? CWindowMessage::_MESSAGE_SYS_KEY_DOWN_ : CWindowMessage::_MESSAGE_KEY_DOWN_;
    else
        iMessage = bSystem ? CWindowMessage::_MESSAGE_SYS_KEY_UP_ : CWindowMessage::_MESSAGE_KEY_UP_;
    rMessages.emplace_back(iMessage, static_cast<std::uint32_t>(iVirtualKey), KeyLongParam(event));

    // The host sends no text for these keys; the classic translation makes characters of them.
    if (!bDown || bAlt || bCtrl)
        return;
    // Key repeats pass here too, so holding Backspace yields a character after each repeated key
    // down.
    if (iVirtualKey == VK_BACK_ || iVirtualKey == VK_TAB_ || iVirtualKey == VK_RETURN_ || iVirtualKey == VK_ESCAPE_)
        rMessages.emplace_back(CWindowMessage::_MESSAGE_CHAR_, static_cast<std::uint32_t>(iVirtualKey),
                               KeyLongParam(event));
}

void CWindowMessageTranslator::TranslateButton(const SDL_MouseButtonEvent& event, std::vector<CWindowMessage>& rMessages)
{
    int iIndex;
    std::uint32_t iDown;
    // The index chosen here must match the order in which GetMouseFlags reads the button states.
    // Other buttons leave before the position is updated.
    if (event.button == SDL_BUTTON_LEFT)
    {
        iIndex = 0;
        iDown = CWindowMessage::_MESSAGE_LBUTTON_DOWN_;
    }
    else if (event.button == SDL_BUTTON_RIGHT)
    {
        iIndex = 1;
        iDown = CWindowMessage::_MESSAGE_RBUTTON_DOWN_;
    }
    else if (event.button == SDL_BUTTON_MIDDLE)
    {
        iIndex = 2;
        iDown = CWindowMessage::_MESSAGE_MBUTTON_DOWN_;
    }
    else
        return;

    _iCursorX = event.x;
    _iCursorY = event.y;
    std::uint32_t iMessage;
    if (event.state == SDL_PRESSED)
    {
        _abButtonDown[iIndex] = true;
        // Every second click of a run is a double click, as with a double-click window class.
        const bool bDouble = event.clicks >= 2 && event.clicks % 2 == 0;
        // Each button's numbers run down, up, double click: for the right button 0x204, 0x205 and
        // 0x206.
        iMessage = bDouble ? iDown + 2 : iDown;
    }
    else
    {
        _abButtonDown[iIndex] = false;
        iMessage = iDown + 1;
    }
    // The flags are taken after the state change, so a left press includes its own button flag and
    // a left release does not.
    rMessages.emplace_back(iMessage, GetMouseFlags(), CWindowMessage::MakePointParam(_iCursorX, _iCursorY));
}

// Buttons come from the translated events and Shift and Ctrl from the key-state table; left button
// with Shift gives 1 | 4 = 5.
std::uint32_t CWindowMessageTranslator::GetMouseFlags() const
{
    std::uint32_t iFlags = 0;
    if (_abButtonDown[0])
        iFlags |= CWindowMessage::_MK_LBUTTON_;
    if (_abButtonDown[1])
        iFlags |= CWindowMessage::_MK_RBUTTON_;
    if (_abButtonDown[2])
        iFlags |= CWindowMessage::_MK_MBUTTON_;
    if (_keyStates.IsKeyHeld(VK_SHIFT_))
        iFlags |= CWindowMessage::_MK_SHIFT_;
    if (_keyStates.IsKeyHeld(VK_CONTROL_))
        iFlags |= CWindowMessage::_MK_CONTROL_;
    return iFlags;
}
