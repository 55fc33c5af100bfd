#include "command/seizecolonycommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CSeizeColonyCommand::CSeizeColonyCommand() : CUnitOrderCommand(_TYPE_) {}

CSeizeColonyCommand::CSeizeColonyCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CSeizeColonyCommand::Execute()
{
    // Waits for the colony actions of the countries' forces (badboy, owner, report).
}

std::uint32_t CSeizeColonyCommand::GetType() const { return _TYPE_; }

CCommand* CSeizeColonyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSeizeColonyCommand::IsValid() { return GetUnit().Get() != nullptr && !GetUnit().Get()->IsInBattle(); }
