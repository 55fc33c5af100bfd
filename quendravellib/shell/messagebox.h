// ShowMessageBox: the program's modal message box, without an owner window. The platform
// layer installs the host's box; until then (and in tests) the box is written to stderr as
// "<title>: <text>". A box never throws and returns when it is closed.
#pragma once

#include "foundation/string.h"

enum EMessageBoxKind
{
    _MESSAGE_BOX_PLAIN_ = 0,
    _MESSAGE_BOX_INFORMATION_ = 1,
    _MESSAGE_BOX_WARNING_ = 2,       // the exclamation icon
    _MESSAGE_BOX_ERROR_ = 3
};

using FMessageBoxHandler = void (*)(const CString& sTitle, const CString& sText, EMessageBoxKind eKind);

void ShowMessageBox(const CString& sTitle, const CString& sText, EMessageBoxKind eKind);
// Null brings back the stderr box.
void SetMessageBoxHandler(FMessageBoxHandler pHandler);
// The stderr box itself.
void WriteMessageBoxToStderr(const CString& sTitle, const CString& sText, EMessageBoxKind eKind);
