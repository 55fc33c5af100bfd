// CRenameUnitCommand ("rename_unit", 860): gives an army or navy a new name. A player's order for
// his own unit.
//
// Fields, before the base keys: "unit" (522) as an id block and a line break, "name" (26) quoted.
#pragma once

#include "command/renameordercommand.h"

class CUnit;

class CRenameUnitCommand : public CRenameOrderCommand<CUnitRef, _KEYWORD_UNIT_>
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_RENAME_UNIT_;

    CRenameUnitCommand();
    CRenameUnitCommand(CUnit* pUnit, const CString& sName);

    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    const CUnitRef& GetUnit() const { return GetReference(); }
};
