/*
 * Finds or makes interface pieces for callers that hold their own CPanelLookup; the functions keep
 * no state, and each result may be null and must be tested.
 */
#include "domestic/domesticwindows.h"

#include "domestic/domestichost.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/positiontype.h"
#include "panels/panellookup.h"

namespace domesticwindows
{
CWindow* MakeHiddenWindow(CDomesticHost* pHost, const char* pType, CPanelLookup& lookup)
{
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    const CString sType(pType);
    // Both a missing manager and an unknown type end in null, so the one test below covers them.
    CWindow* pWindow = pManager != nullptr && pManager->FindType(sType) != nullptr
                           ? pManager->CreateWindow(sType, pHost->GetScene())
                           : nullptr;
    if (pWindow == nullptr)
        lookup.LogMissing(nullptr, sType);
    else
        pWindow->Hide();
    return pWindow;
}

const CPositionType* FindPosition(CDomesticHost* pHost, const char* pName, CPanelLookup& lookup)
{
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    // A type that exists under this name but is no CPositionType gives null as well and is logged
    // as missing.
    const auto* pPosition =
        pManager != nullptr ? dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName))) : nullptr;
    if (pPosition == nullptr)
        lookup.LogMissing(nullptr, CString(pName));
    return pPosition;
}

CEngineButton* FindShield(CWindow* pWindow, const char* pName)
{
    if (pWindow == nullptr)
        return nullptr;
    // The icon wins when both exist under the name. Finding neither is not logged here, as no
    // look-up record is passed in.
    if (CIcon* pIcon = pWindow->FindIcon(CString(pName)))
        return pIcon;
    return pWindow->FindButton(CString(pName));
}
}
