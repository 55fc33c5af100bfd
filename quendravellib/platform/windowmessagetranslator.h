// CWindowMessageTranslator: turns the host's SDL events into the window messages that the
// application's window procedure and the input devices handle, as the classic message
// pump with its key translation would deliver them:
// - key down and up with virtual-key codes (0x100/0x101; 0x104/0x105 while Alt is held),
//   each key down followed by its character for Backspace 8, Tab 9, Enter 13, Escape 27;
// - typed text as one character message (0x102) per code page 1252 byte;
// - button down, up and double-click (the second press of a double click arrives as the
//   double-click message in place of a down) with the client position;
// - the wheel as 0x20A with 120 per notch in the high word, towards the user negative;
// - mouse movement, focus (0x1C) and the close request (0x10); the host's quit (0x12).
// Every key event also updates the key-state table given at construction (not owned).
#pragma once

#include <vector>

#include <SDL2/SDL_events.h>

#include "platform/keystatetable.h"
#include "platform/windowmessage.h"

class CWindowMessageTranslator
{
public:
    explicit CWindowMessageTranslator(CKeyStateTable& keyStates);

    // Appends the messages of one event; events without a message add nothing.
    void Translate(const SDL_Event& event, std::vector<CWindowMessage>& rMessages);

    // The virtual-key code of a host key; 0 for keys without one.
    static int GetVirtualKey(SDL_Keycode iKey);
    // The last client position seen in a mouse event.
    int GetCursorX() const;
    int GetCursorY() const;

private:
    void TranslateKey(const SDL_KeyboardEvent& event, std::vector<CWindowMessage>& rMessages);
    void TranslateButton(const SDL_MouseButtonEvent& event, std::vector<CWindowMessage>& rMessages);
    std::uint32_t GetMouseFlags() const;

    CKeyStateTable& _keyStates;   // the thread's keyboard state, fed here
    int _iCursorX;                // last position of a mouse event in the client area
    int _iCursorY;
    bool _abButtonDown[3];        // left, right, middle as the messages left them
};

inline int CWindowMessageTranslator::GetCursorX() const { return _iCursorX; }
inline int CWindowMessageTranslator::GetCursorY() const { return _iCursorY; }
