// CSdlInputHost: the program's keyboard state, event translation and cursors on SDL2.
// The application's message pump hands each SDL event to TranslateEvent and dispatches the
// window messages it gets; the window keyboard and the window mouse read the key-state
// table and the cursor from here.
//
// Cursors are made on first use and freed with the host. A cursor file that reads gives a
// handle whether or not the display can show it: without a video subsystem, or with a driver
// that makes no cursors (offscreen, dummy), the handle shows nothing, and a good file is not
// reported as one that failed. An animated cursor is one SDL cursor a frame: the main
// window's message pump hands the host the time once a pass, and the host switches to the
// frame of the step due then, counted from when the cursor was shown. While the loop is held
// up (a save, a long map refresh) the system still moves the pointer, on the frame it showed
// last; the first pass after shows the frame due by then. Without a video subsystem there is no arrow (null, which
// showing ignores). Such a driver has no pointer either: a window's cursor position is then
// where the last mouse event put it, or the window's middle before any.
//
// It is also the relative mouse's device: SDL's relative mouse mode, held while acquired,
// with the wheel's notches of the translated events counted in between. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <SDL2/SDL_events.h>

#include "platform/cursorfile.h"
#include "platform/cursorhost.h"
#include "platform/relativemousesource.h"
#include "platform/keystatetable.h"
#include "platform/windowmessage.h"
#include "platform/windowmessagetranslator.h"

struct SDL_Cursor;

class CSdlInputHost : public CCursorHost, public CRelativeMouseSource
{
public:
    CSdlInputHost();
    ~CSdlInputHost() override;
    CSdlInputHost(const CSdlInputHost&) = delete;
    CSdlInputHost& operator=(const CSdlInputHost&) = delete;

    // Appends the window messages of one event and updates the key states.
    void TranslateEvent(const SDL_Event& event, std::vector<CWindowMessage>& rMessages);

    CKeyStateTable& GetKeyStates();

    CIntPair GetCursorPosition(void* pWindow) override;
    void* LoadCursorFile(const CString& sFileName) override;
    void* GetArrowCursor() override;
    void ShowCursor(void* pCursor) override;
    // The shown cursor's frame for the time (seconds of a steady clock): each step's frame for
    // its jiffies, round and round.
    void AnimateCursor(double fSeconds);
    // The step of the shown cursor on show; -1 before any cursor file's.
    int GetShownStep() const;

    // The relative mode's movement and buttons, and the wheel since the last read; lost while
    // the mode is off.
    EReadResult Read(SRelativeMouseState& state) override;
    bool Acquire() override;
    void Release() override;

private:
    // What a handle points to; the display's cursor may be missing.
    struct SCursor
    {
        std::vector<SDL_Cursor*> _apFrames;       // null where the display makes no cursors
        std::vector<CCursorFile::SStep> _aSteps;  // one for a still cursor
        int _iCycleJiffies = 0;                   // the steps' sum
    };
    // The frame of the step shown.
    void ShowStep(int iStep);
    static void Free(SCursor& cursor);

    CKeyStateTable _keyStates;                    // the thread's keyboard state
    CWindowMessageTranslator _translator;         // feeds _keyStates
    std::unique_ptr<SCursor> _pArrow;             // made on first use
    std::vector<std::unique_ptr<SCursor>> _apLoaded;   // from cursor files, freed with the host
    bool _bPointerEvent;                          // a mouse event with a position was translated
    const SCursor* _pShown;                       // the last one shown; null for none
    int _iShownStep;                              // of _pShown; -1 for none
    bool _bRestart;                               // _pShown begins at the next animation pass
    double _fShownAt;                             // when _pShown began, by the animation's clock
    std::int32_t _iWheelSteps;                    // 120 a notch, since the last relative read
};

inline CKeyStateTable& CSdlInputHost::GetKeyStates() { return _keyStates; }
inline int CSdlInputHost::GetShownStep() const { return _iShownStep; }
