// CUnitWindowHost: what the unit windows (the selected units' panels, the single unit panel,
// the reorganisation window, the leader selection) need of the screen that owns them beyond
// its game-screen interface: the selection changes it carries out later or at once, and the
// reorganisation window it owns. The windows never write game state; orders go out through
// the screen's session.
#pragma once

#include <memory>

class CGameIdler;
class CPanelLookup;
class CSelectable;
class CUnit;
class CWindow;

class CUnitWindowHost
{
public:
    virtual ~CUnitWindowHost();

    // The screen: session, dialog list, selection, camera, manager and scene.
    virtual CGameIdler& GetScreen() = 0;
    // Taken out of the selection at the screen's next update; null queues every object
    // selected now.
    virtual void QueueDeselect(CSelectable* pObject) = 0;
    // Into the selection at once; false when it cannot join.
    virtual bool Select(CUnit* pUnit) = 0;
    virtual int GetSelectionCount() const = 0;
    // With exactly two units selected, the reorganisation window on both in selection order.
    virtual void OpenReorgWindow() = 0;
    virtual void CloseReorgWindow() = 0;
    // The visible domestic tab fills itself again.
    virtual void RequestTabRebuild() = 0;
    // Another handle on the same screen, for a dialog that may outlive the window.
    virtual std::unique_ptr<CUnitWindowHost> Clone() const = 0;
};

// The window of the type under the screen's scene, shown as the type says; null, logged once
// by the lookup, when the interface files lack the type.
CWindow* MakeUnitWindow(CGameIdler& screen, CPanelLookup& lookup, const char* pType);
