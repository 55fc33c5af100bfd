// CCursorHost: what the window mouse asks of the host system: the cursor position in a
// window's client area, and the cursor shapes it loads and shows. A cursor is an opaque
// handle owned by the host and valid for the host's lifetime; null is no cursor.
#pragma once

#include "foundation/intpair.h"
#include "foundation/string.h"

class CCursorHost
{
public:
    virtual ~CCursorHost();

    // The system cursor's position relative to the window's client area.
    virtual CIntPair GetCursorPosition(void* pWindow) = 0;
    // A cursor from a cursor file; null when it cannot be loaded.
    virtual void* LoadCursorFile(const CString& sFileName) = 0;
    // The system's standard arrow.
    virtual void* GetArrowCursor() = 0;
    virtual void ShowCursor(void* pCursor) = 0;
};
