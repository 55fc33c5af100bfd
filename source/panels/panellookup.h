// CPanelLookup: the panels' checked finds by name. A window or child that is not there is
// logged once (window and name) on the Error channel and the step that needed it is
// skipped by the caller, which gets null; in a window that is missing itself nothing more
// is looked for or logged. Main thread only.
#pragma once

#include <vector>

#include "foundation/string.h"

class CEngineButton;
class CIcon;
class CInstantTextBox;
class CTextBox;
class CThreeDGuiView;
class CWindow;

class CPanelLookup
{
public:
    CEngineButton* Button(CWindow* pWindow, const char* pName);
    CTextBox* TextBox(CWindow* pWindow, const char* pName);
    CInstantTextBox* InstantTextBox(CWindow* pWindow, const char* pName);
    CIcon* Icon(CWindow* pWindow, const char* pName);
    CWindow* Window(CWindow* pWindow, const char* pName);
    CThreeDGuiView* View(CWindow* pWindow, const char* pName);
    // Logs once that the window (or the interface, for null) has nothing of the name.
    void LogMissing(CWindow* pWindow, const CString& sName);

    const std::vector<CString>& GetLogged() const { return _asLogged; }

private:
    std::vector<CString> _asLogged;     // "window/name" already logged
};
