/*
 * Runs a dialog as a thin layer over a window made by the GUI manager. The constructor opens the
 * window and binds the buttons, a click on a plain dialog only sets the closed flag, and the next
 * Update then answers false, which is the screen's sign to delete the dialog. The destructor
 * undoes the binding before it closes the window. The window pointer can stay null for the
 * dialog's whole life, so the window operations test it first.
 */
#include "dialogs/dialog.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gameidler.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/qevguimanager.h"
#include "session/command.h"

CDialog::CDialog(CGameIdler* pIdler, const CString& sType)
    : _pWindow(nullptr),
      _pIdler(pIdler),
      _AgreeDelegate(this, &CDialog::OnAgree),
      _DeclineDelegate(this, &CDialog::OnDecline),
      _bClosed(false)
{
    // A null idler, a screen without a manager and a manager of another class all end as null here
    // and take the logged branch below.
    auto* pManager = pIdler != nullptr ? dynamic_cast<CQevGuiManager*>(pIdler->GetGuiManager()) : nullptr;
    // The manager logs a name it has no dialog type of; a screen without one makes nothing.
    if (pManager != nullptr)
        _pWindow = pManager->CreateDialogWindow(sType, pIdler->GetScene());
    else
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Dialog \"" << sType << "\" not opened: the screen has no interface." << std::endl;
    if (_pWindow == nullptr)
        return;
    _pWindow->Show();
    if (CEngineButton* pAgree = GetAgreeButton())
        pAgree->AddListener(&_AgreeDelegate);
    if (CEngineButton* pDecline = GetDeclineButton())
        pDecline->AddListener(&_DeclineDelegate);
}

CDialog::~CDialog()
{
    // Without a window the constructor returned before it bound a button, so there is nothing to
    // undo.
    if (_pWindow == nullptr)
        return;
    // The delegates are members of this object, so the buttons must drop them before it is gone; a
    // button that kept one would call into freed memory.
    if (CEngineButton* pAgree = GetAgreeButton())
        pAgree->RemoveListener(&_AgreeDelegate);
    if (CEngineButton* pDecline = GetDeclineButton())
        pDecline->RemoveListener(&_DeclineDelegate);
    _pWindow->Close();
}

bool CDialog::Update()
{
    // Asked even when there is no window or the dialog is already closed, so a derived check runs
    // on each poll, the last one included.
    if (!IsValid())
        return false;
    return _pWindow != nullptr && !_bClosed;
}

void CDialog::OnAgree() { Close(); }

void CDialog::OnDecline() { Close(); }

bool CDialog::IsValid() { return true; }

void CDialog::SetPosition(CIntPair position)
{
    if (_pWindow != nullptr)
        _pWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
}

void CDialog::BringToFront()
{
    if (_pWindow != nullptr)
        _pWindow->BringToFront();
}

void CDialog::MoveToTop()
{
    // The window's raise puts its children at the end of the manager's list as well.
    if (_pWindow != nullptr)
        _pWindow->BringToFront();
}

CIntPair CDialog::GetPosition()
{
    if (_pWindow == nullptr)
        return CIntPair(0, 0);
    const CPoint16 position = _pWindow->GetPosition();
    // The casts read the 16 bits as signed: a coordinate held as 65526 comes back as -10.
    return CIntPair(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
}

void CDialog::Show()
{
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CDialog::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CDialog::SetTitle(const CString& sText)
{
    if (_pWindow != nullptr)
        _pWindow->SetTitle(sText);
}

void CDialog::SetDescription(const CString& sText)
{
    if (_pWindow != nullptr)
        _pWindow->SetDescription(sText);
}

void CDialog::SetLeftShield(const CCountryTag& country)
{
    if (_pWindow != nullptr)
        _pWindow->SetLeftShield(country);
}

void CDialog::SetRightShield(const CCountryTag& country)
{
    if (_pWindow != nullptr)
        _pWindow->SetRightShield(country);
}

void CDialog::MakeIcon(const CString& sIconType, bool bLeft)
{
    if (_pWindow == nullptr)
        return;
    // The idler needs no null test: the constructor makes a window only through a non-null one.
    CGuiManager* pManager = _pIdler->GetGuiManager();
    CIcon* pIcon = pManager != nullptr ? pManager->CreateIcon(sIconType, _pIdler->GetScene()) : nullptr;
    if (pIcon == nullptr)
        return;
    pIcon->Show();
    if (bLeft)
        _pWindow->SetLeftIcon(pIcon);
    else
        _pWindow->SetRightIcon(pIcon);
}

void CDialog::SetLeftIcon(const CString& sIconType) { MakeIcon(sIconType, true); }

void CDialog::SetRightIcon(const CString& sIconType) { MakeIcon(sIconType, false); }

CEngineButton* CDialog::GetAgreeButton() const
{
    return _pWindow != nullptr ? _pWindow->FindButton(CString("AgreeButton")) : nullptr;
}

CEngineButton* CDialog::GetDeclineButton() const
{
    return _pWindow != nullptr ? _pWindow->FindButton(CString("DeclineButton")) : nullptr;
}

void CDialog::Post(CCommand* pCommand)
{
    // The command is given away in either case; with no screen to pass it to, it is deleted here,
    // so a caller must not use it after the call.
    if (_pIdler != nullptr)
        _pIdler->PostCommand(pCommand);
    else
        delete pCommand;
}
