/*
 * Wraps a window's finds by name so that a missing child is reported once and comes back as null.
 * The finders differ only in the type and the lambda they hand to Checked, which tests the window,
 * runs the find and passes a failure to LogMissing. The memory of what was logged belongs to each
 * CPanelLookup, so two panels with their own lookups can each log the same name.
 */
#include "panels/panellookup.h"

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "gui/threedguiview.h"

namespace
{
    // T appears only in the result, so callers must name it; FFind is deduced from the lambda.
    template <typename T, typename FFind>
    T* Checked(CPanelLookup& lookup, CWindow* pWindow, const char* pName, FFind find)
    {
        // Without the window nothing in it is looked for: the window was logged.
        if (pWindow == nullptr)
            return nullptr;
        T* pFound = find(pWindow, CString(pName));
        if (pFound == nullptr)
            lookup.LogMissing(pWindow, CString(pName));
        return pFound;
    }
}

CEngineButton* CPanelLookup::Button(CWindow* pWindow, const char* pName)
{
    return Checked<CEngineButton>(*this, pWindow, pName, [](CWindow* p, const CString& s) { return p->FindButton(s); });
}

CTextBox* CPanelLookup::TextBox(CWindow* pWindow, const char* pName)
{
    return Checked<CTextBox>(*this, pWindow, pName, [](CWindow* p, const CString& s) { return p->FindTextBox(s); });
}

CInstantTextBox* CPanelLookup::InstantTextBox(CWindow* pWindow, const char* pName)
{
    return Checked<CInstantTextBox>(*this, pWindow, pName,
                                    [](CWindow* p, const CString& s) { return p->FindInstantTextBox(s); });
}

CIcon* CPanelLookup::Icon(CWindow* pWindow, const char* pName)
{
    return Checked<CIcon>(*this, pWindow, pName, [](CWindow* p, const CString& s) { return p->FindIcon(s); });
}

CWindow* CPanelLookup::Window(CWindow* pWindow, const char* pName)
{
    return Checked<CWindow>(*this, pWindow, pName, [](CWindow* p, const CString& s) { return p->FindWindow(s); });
}

CThreeDGuiView* CPanelLookup::View(CWindow* pWindow, const char* pName)
{
    return Checked<CThreeDGuiView>(*this, pWindow, pName,
                                   [](CWindow* p, const CString& s) { return p->Find3dGuiObject(s); });
}

void CPanelLookup::LogMissing(CWindow* pWindow, const CString& sName)
{
    const CString sWindow = pWindow != nullptr ? pWindow->GetTypeName() : CString("the interface");
    const CString sKey = sWindow + "/" + sName;
    // Keys use the window's type name, so two windows of one type share their entries. The list
    // grows only with distinct missing names, so lookups repeated every frame add nothing.
    for (const CString& sLogged : _asLogged)
        if (sLogged == sKey)
            return;
    _asLogged.push_back(sKey);
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The window " << sWindow << " has no " << sName << std::endl;
}
