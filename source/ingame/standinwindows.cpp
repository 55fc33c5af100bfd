/*
 * Simple windows for the empire, papacy, peace and outliner screens, each built on a CStandInPlate
 * with its own interface type and title. The plate records whether it is shown apart from the
 * interface window, so it also works when no such window could be made.
 */
#include "ingame/standinwindows.h"

#include "foundation/textrequest.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "ingame/qevidler.h"
#include "shell/qevsettings.h"

namespace
{
    CString Localised(const char* pKey)
    {
        // The language is read at the call, so a title set in a constructor stays in the language
        // of that moment.
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }
}

CStandInPlate::CStandInPlate(CQevIdler& idler, const char* pType, const CString& sTitle) : _pWindow(nullptr)
{
    CGuiManager* pManager = idler.GetGuiManager();
    // Without a manager or the type, _pWindow stays null and the later calls skip it.
    if (pManager != nullptr && pManager->FindType(pType) != nullptr)
        _pWindow = pManager->CreateWindow(pType, idler.GetScene());
    if (_pWindow != nullptr)
        _pWindow->Hide();
    SetTitle(sTitle);
}

CStandInPlate::~CStandInPlate()
{
    if (_pWindow != nullptr)
        _pWindow->Close();
}

void CStandInPlate::Show()
{
    _bShown = true;
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CStandInPlate::Hide()
{
    _bShown = false;
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CStandInPlate::SetTitle(const CString& sTitle)
{
    // With no window or no "standin_title" box in it, the title is dropped silently.
    if (CTextBox* pTitle = _pWindow != nullptr ? _pWindow->FindTextBox("standin_title") : nullptr)
        pTitle->SetText(sTitle);
}

CStandInEmpireWindow::CStandInEmpireWindow(CQevIdler& idler) : _Plate(idler, "standin_empire", Localised("HRE_WINDOW_TITLE"))
{
}

CStandInPapacyWindow::CStandInPapacyWindow(CQevIdler& idler)
    : _Plate(idler, "standin_papacy", Localised("PAPACY_WINDOW_TITLE"))
{
}

CStandInPeaceWindow::CStandInPeaceWindow(CQevIdler& idler) : _Plate(idler, "standin_peace", CString()) {}

void CStandInPeaceWindow::Open(const CCountryTag& other)
{
    _Other = other;
    // The title names the other country, so it is set at each opening, before the plate appears.
    _Plate.SetTitle(Localised("PEACE_WINDOW_TITLE") + " " + other.GetName());
    _Plate.Show();
}

CStandInOutliner::CStandInOutliner(CQevIdler& idler) : _Plate(idler, "standin_outliner", Localised("OUTLINER_TITLE")) {}
