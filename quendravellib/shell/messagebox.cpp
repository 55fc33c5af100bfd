#include "shell/messagebox.h"

#include <cstdio>

namespace
{
FMessageBoxHandler s_pHandler = nullptr;
}

void WriteMessageBoxToStderr(const CString& sTitle, const CString& sText, EMessageBoxKind)
{
    std::fprintf(stderr, "%s: %s\n", sTitle.CStr(), sText.CStr());
    std::fflush(stderr);
}

void ShowMessageBox(const CString& sTitle, const CString& sText, EMessageBoxKind eKind)
{
    try
    {
        (s_pHandler != nullptr ? s_pHandler : WriteMessageBoxToStderr)(sTitle, sText, eKind);
    }
    catch (...)
    {
        // A box that cannot be shown must not take the program's error path with it.
        WriteMessageBoxToStderr(sTitle, sText, eKind);
    }
}

void SetMessageBoxHandler(FMessageBoxHandler pHandler) { s_pHandler = pHandler; }
