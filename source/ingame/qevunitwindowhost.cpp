/*
 * Passes the unit windows' requests on to the in-game controller, whose selection and reorganise
 * window they share.
 */
#include "ingame/qevunitwindowhost.h"

#include "ingame/qevidler.h"
#include "military/unit.h"

CGameIdler& CQevUnitWindowHost::GetScreen() { return _Idler; }

void CQevUnitWindowHost::QueueDeselect(CSelectable* pObject) { _Idler.QueueDeselection(pObject); }

bool CQevUnitWindowHost::Select(CUnit* pUnit) { return _Idler.AddToSelection(pUnit); }

int CQevUnitWindowHost::GetSelectionCount() const { return _Idler.GetSelectionCount(); }

void CQevUnitWindowHost::OpenReorgWindow() { _Idler.ReorganiseSelectedUnits(); }

void CQevUnitWindowHost::CloseReorgWindow()
{
    // When the controller has no reorganise window, as after ExitSelectionWindows, the call does
    // nothing.
    if (CUnitReorgWindow* pWindow = _Idler.GetReorgWindow())
        pWindow->Close();
}

void CQevUnitWindowHost::RequestTabRebuild() { _Idler.RequestTabRebuild(); }
