/*
 * Gives a host its defaults; the cast succeeds when the object also derives from CGameIdler.
 */
#include "panels/provincepanelhost.h"

#include "gamestate/gameidler.h"

CProvincePanelHost::~CProvincePanelHost() = default;

CGameIdler* CProvincePanelHost::GetDialogScreen() { return dynamic_cast<CGameIdler*>(this); }

void CProvincePanelHost::OpenPeaceWindow() {}
