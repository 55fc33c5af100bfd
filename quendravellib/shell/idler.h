// CIdler: a screen of the program (the front end, the running game, the end-of-game screen,
// ...). The application always has exactly one current screen and drives it from the main
// loop; a switch happens only between two passes: Exit of the old screen, then Attach, Init
// and PostInit of the new one, whose first Update comes in the next pass.
#pragma once

#include <cstdint>

class CInputEvent;
class CKeyboard;
class CMouse;

class CIdler
{
public:
    virtual ~CIdler();
    // The screen's per-frame work, drawing included.
    virtual void Update() = 0;
    // The input devices of the application, given when the screen becomes current.
    virtual void Attach(CMouse* pMouse, CKeyboard* pKeyboard) = 0;
    // Builds the screen; right after Attach.
    virtual void Init() = 0;
    // The screen is left: before it is replaced, and when the loop ends.
    virtual void Exit() = 0;
    // Right after Init.
    virtual void PostInit();
    // Two notifications that nothing sends; kept for screens that may want them.
    virtual void Notify(std::int32_t iValue);
    virtual void Notify(std::int32_t iFirst, std::int32_t iSecond);
    // One keyboard or mouse event from the window procedure.
    virtual void HandleInput(CInputEvent& event);
};
