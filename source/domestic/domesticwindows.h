// What the domestic windows share in making themselves from the interface: a window of a type
// under the host's scene, a position type, and a flag element found by name. A missing type is
// logged in the caller's look-up record.
// Main thread only.
#pragma once

class CDomesticHost;
class CEngineButton;
class CPanelLookup;
class CPositionType;
class CWindow;

namespace domesticwindows
{
// A window of the type under the host's scene, hidden; null (logged) without manager or type.
CWindow* MakeHiddenWindow(CDomesticHost* pHost, const char* pType, CPanelLookup& lookup);
// The position type of that name; null (logged) when it is missing.
const CPositionType* FindPosition(CDomesticHost* pHost, const char* pName, CPanelLookup& lookup);
// The window's flag of that name: an icon, else a button; null when it has neither.
CEngineButton* FindShield(CWindow* pWindow, const char* pName);
}
