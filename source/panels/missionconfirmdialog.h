// CMissionConfirmDialog: the question the missionary button asks before the order goes out:
// the province, the cost and the time. Agreeing posts one `send_missionary` for the player's
// country and the dialog's province through the screen's session, which every machine
// executes on its tick; declining posts nothing and lets the view's button be pressed again.
//
// The province is held by its id: the dialog ends once the id names no province, and
// agreeing after the panel moved on still names the dialog's own province. Cost and time are
// computed once, for display only. Main thread only.
#pragma once

#include <cstdint>

#include "dialogs/dialog.h"

class CProvince;
class CProvinceView;
class CProvincePanelHost;

class CMissionConfirmDialog : public CDialog
{
public:
    // On the dialog type "DefaultConfirm", at the centre of the screen.
    CMissionConfirmDialog(CProvinceView* pView, CProvince* pProvince);

    void OnAgree() override;
    void OnDecline() override;
    // The province still exists.
    bool IsValid() override;

    std::int32_t GetProvinceId() const { return _iProvince; }

private:
    CProvinceView* _pView;           // not owned
    CProvincePanelHost* _pHost;      // not owned
    std::int32_t _iProvince;         // the province the missionary is for
};
