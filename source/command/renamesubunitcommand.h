// CRenameSubUnitCommand ("rename_sub_unit", 861): gives a regiment or ship a new name. Nothing
// builds it yet; it executes when received. A player's order for his own unit.
//
// Fields, before the base keys: "sub_unit" (848) as an id block and a line break, "name" (26)
// quoted.
#pragma once

#include "command/renameordercommand.h"

class CSubUnit;

class CRenameSubUnitCommand : public CRenameOrderCommand<CSubUnitRef, _KEYWORD_SUB_UNIT_>
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_RENAME_SUB_UNIT_;

    CRenameSubUnitCommand();
    CRenameSubUnitCommand(CSubUnit* pSubUnit, const CString& sName);

    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    const CSubUnitRef& GetSubUnit() const { return GetReference(); }
};
