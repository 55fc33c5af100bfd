// CBuildConfirmDialog: the question before a building that asks for it is ordered: its
// name, the player's cost and time for it. Agreeing posts one `constructbuilding` for the
// building and the dialog's province through the screen's session, which every machine
// tests again and executes; declining posts nothing. Either closes the dialog, which the
// screen's dialog list then deletes.
//
// The province is held by its id: the dialog is no longer valid (and posts nothing) once the
// id names no province; the building is the database's. The texts are written once, when
// the dialog opens. Main thread only.
#pragma once

#include <cstdint>

#include "dialogs/dialog.h"

class CBuilding;
class CProvince;

class CBuildConfirmDialog : public CDialog
{
public:
    // On the dialog type "DefaultConfirm".
    CBuildConfirmDialog(CGameIdler* pIdler, const CBuilding* pBuilding, const CProvince* pProvince);

    void OnAgree() override;
    // A building, and a province the id still names.
    bool IsValid() override;

    const CBuilding* GetBuilding() const { return _pBuilding; }
    std::int32_t GetProvinceId() const { return _iProvince; }

private:
    const CBuilding* _pBuilding;     // the building database's
    std::int32_t _iProvince;         // -1 without a province
};
