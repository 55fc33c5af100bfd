// CDialog: a question or notice to the player in a window of a named dialog type (a title, a
// description, two shields, an agree and a decline button). The constructor makes and shows
// the window and binds the two buttons to OnAgree and OnDecline; the creator places it and
// hands it to its screen (CGameIdler::AddDialog), which polls Update once a frame and deletes
// the dialog once it answers false. A plain CDialog is a notice: either button closes it.
//
// Derived dialogs fill the texts in their constructor, post a command when the player answers
// (a dialog never writes game state) and check their subject again in IsValid every frame.
// Update asks IsValid before it reads the closed flag, so an IsValid that answers on its own
// (a deadline) and closes is removed by the same poll.
//
// A dialog type that the interface files lack is logged; no window is made, every window
// operation does nothing and the first poll answers false (after IsValid, which can tell by
// HasWindow). A type without "AgreeButton" or "DeclineButton" leaves that button unbound.
// Main thread only.
#pragma once

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "gui/idlerdialog.h"

class CCommand;
class CCountryTag;
class CDialogWindow;
class CEngineButton;
class CGameIdler;

class CDialog : public CIdlerDialog
{
public:
    CDialog(CGameIdler* pIdler, const CString& sType);
    // Unbinds the buttons, then closes the window (the GUI manager deletes it).
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // IsValid first; then open while not closed.
    bool Update() override;
    // The base closes the dialog.
    virtual void OnAgree();
    virtual void OnDecline();
    // Whether the subject still allows the dialog to stay open; asked every frame.
    virtual bool IsValid();
    virtual void SetPosition(CIntPair position);
    // The window with all its children at the top of the screen.
    virtual void BringToFront();
    // The window at the top of the screen, its children to the end of the manager's list.
    virtual void MoveToTop();
    virtual CIntPair GetPosition();
    virtual void Show();
    virtual void Hide();
    virtual void SetTitle(const CString& sText);
    virtual void SetDescription(const CString& sText);

    void Close() { _bClosed = true; }
    bool IsClosed() const { return _bClosed; }
    void SetLeftShield(const CCountryTag& country);
    void SetRightShield(const CCountryTag& country);
    // An icon of the named icon type in the place of the shield, which is hidden.
    void SetLeftIcon(const CString& sIconType);
    void SetRightIcon(const CString& sIconType);
    // The buttons, or null; an owner may add listeners of its own.
    CEngineButton* GetAgreeButton() const;
    CEngineButton* GetDeclineButton() const;

    // The window, or null when its type is missing.
    CDialogWindow* GetWindow() const { return _pWindow; }
    bool HasWindow() const { return _pWindow != nullptr; }
    CGameIdler* GetIdler() const { return _pIdler; }

protected:
    // The command through the screen to the session, which owns it from then on.
    void Post(CCommand* pCommand);

    CDialogWindow* _pWindow;               // the GUI manager's
    CGameIdler* _pIdler;                   // not owned

private:
    void MakeIcon(const CString& sIconType, bool bLeft);

    CGuiOwnerDelegate<CDialog> _AgreeDelegate;
    CGuiOwnerDelegate<CDialog> _DeclineDelegate;
    bool _bClosed;
};
