#include "command/assaultcommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CAssaultCommand::CAssaultCommand() : CUnitOrderCommand(_TYPE_) {}

CAssaultCommand::CAssaultCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CAssaultCommand::Execute()
{
    // Waits for the sieges, whose assault flag it sets.
}

std::uint32_t CAssaultCommand::GetType() const { return _TYPE_; }

CCommand* CAssaultCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAssaultCommand::IsValid()
{
    // The siege test comes with the sieges themselves.
    return GetUnit().Get() != nullptr && GetUnit().Get()->IsInSiege();
}
