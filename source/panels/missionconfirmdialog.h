// CMissionConfirmDialog: the question the missionary button asks before the order goes out:
// the province, the cost and the time. Agreeing posts one `send_missionary` for the player's
// country and the dialog's province through the session, which every machine executes on
// its tick; declining posts nothing and lets the view's button be pressed again.
//
// The province is held by its id: the dialog counts as closed once the id names no
// province, and agreeing after the panel moved on still names the dialog's own province.
// Cost and time are computed once, for display only. Main thread only.
#pragma once

#include <cstdint>

#include "gui/guiownerdelegate.h"
#include "gui/idlerdialog.h"

class CDialogWindow;
class CProvince;
class CProvinceView;
class CProvincePanelHost;

class CMissionConfirmDialog : public CIdlerDialog
{
public:
    using CMissionConfirmDelegate = CGuiOwnerDelegate<CMissionConfirmDialog>;

    // On the dialog type "DefaultConfirm", at the centre of the screen.
    CMissionConfirmDialog(CProvinceView* pView, CProvince* pProvince);
    ~CMissionConfirmDialog() override;
    CMissionConfirmDialog(const CMissionConfirmDialog&) = delete;
    CMissionConfirmDialog& operator=(const CMissionConfirmDialog&) = delete;

    // False once closed or no longer valid.
    bool Update() override;
    virtual void OnAgree();
    virtual void OnDecline();
    // The province still exists.
    virtual bool IsValid() const;
    void Close();
    bool IsClosed() const { return _bClosed; }

    CDialogWindow* GetWindow() const { return _pWindow; }
    std::int32_t GetProvinceId() const { return _iProvince; }

private:
    CProvinceView* _pView;           // not owned
    CProvincePanelHost* _pHost;      // not owned
    std::int32_t _iProvince;         // the province the missionary is for
    CDialogWindow* _pWindow;         // the manager's; closed with the dialog
    CMissionConfirmDelegate _AgreeDelegate;
    CMissionConfirmDelegate _DeclineDelegate;
    bool _bClosed;
};
