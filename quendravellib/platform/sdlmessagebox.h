// The host's message box: SDL's simple message box over no owner window. With no display
// (no video driver that can show one, the offscreen and dummy drivers, or a box that
// cannot be opened) the box goes to stderr instead, so a headless run never waits for a
// click.
#pragma once

#include "shell/messagebox.h"

void ShowSdlMessageBox(const CString& sTitle, const CString& sText, EMessageBoxKind eKind);
// Installs ShowSdlMessageBox as the program's message box.
void InstallSdlMessageBox();
