/*
 * Binds the shared rename template to units, adding only construction, type number and copying.
 */
#include "command/renameunitcommand.h"

#include "military/unit.h"

// The typed null is needed because TObject cannot be deduced from nullptr.
CRenameUnitCommand::CRenameUnitCommand() : CRenameOrderCommand(_TYPE_, static_cast<CUnit*>(nullptr), CString()) {}

CRenameUnitCommand::CRenameUnitCommand(CUnit* pUnit, const CString& sName) : CRenameOrderCommand(_TYPE_, pUnit, sName)
{
}

std::uint32_t CRenameUnitCommand::GetType() const { return _TYPE_; }

CCommand* CRenameUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
