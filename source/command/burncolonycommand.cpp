#include "command/burncolonycommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CBurnColonyCommand::CBurnColonyCommand() : CUnitOrderCommand(_TYPE_) {}

CBurnColonyCommand::CBurnColonyCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CBurnColonyCommand::Execute()
{
    // Waits for the colony actions of the countries' forces (badboy, owner, report).
}

std::uint32_t CBurnColonyCommand::GetType() const { return _TYPE_; }

CCommand* CBurnColonyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CBurnColonyCommand::IsValid() { return GetUnit().Get() != nullptr && !GetUnit().Get()->IsInBattle(); }
