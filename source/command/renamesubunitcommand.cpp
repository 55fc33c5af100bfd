/*
 * Supplies the type number, constructors and copy for sub-units; the base template reads, writes
 * and applies the new name.
 */
#include "command/renamesubunitcommand.h"

#include "military/subunit.h"

// The cast lets the base constructor deduce TObject, which a bare nullptr cannot.
CRenameSubUnitCommand::CRenameSubUnitCommand()
    : CRenameOrderCommand(_TYPE_, static_cast<CSubUnit*>(nullptr), CString())
{
}

CRenameSubUnitCommand::CRenameSubUnitCommand(CSubUnit* pSubUnit, const CString& sName)
    : CRenameOrderCommand(_TYPE_, pSubUnit, sName)
{
}

std::uint32_t CRenameSubUnitCommand::GetType() const { return _TYPE_; }

CCommand* CRenameSubUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
