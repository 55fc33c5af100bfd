/*
 * Creates a unit window by its type name, in one place for the windows that share the host
 * interface.
 */
#include "panels/unitwindowhost.h"

#include "gamestate/gameidler.h"
#include "gui/guimanager.h"
#include "panels/panellookup.h"

CUnitWindowHost::~CUnitWindowHost() = default;

CWindow* MakeUnitWindow(CGameIdler& screen, CPanelLookup& lookup, const char* pType)
{
    CGuiManager* pManager = screen.GetGuiManager();
    // The type is looked for first, so CreateWindow is not called for an unknown name.
    CWindow* pWindow = pManager != nullptr && pManager->FindType(CString(pType)) != nullptr
                           ? pManager->CreateWindow(CString(pType), screen.GetScene())
                           : nullptr;
    if (pWindow == nullptr)
        lookup.LogMissing(nullptr, CString(pType));
    return pWindow;
}
