#include "command/disbandunitcommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CDisbandUnitCommand::CDisbandUnitCommand() : CUnitOrderCommand(_TYPE_) {}

CDisbandUnitCommand::CDisbandUnitCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CDisbandUnitCommand::Execute()
{
    // Waits for the disbanding of units and its "DISBAND" report.
}

std::uint32_t CDisbandUnitCommand::GetType() const { return _TYPE_; }

CCommand* CDisbandUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CDisbandUnitCommand::IsValid() { return GetUnit().Get() != nullptr && !GetUnit().Get()->IsInBattle(); }
