#include "command/cancelmovementcommand.h"

#include "command/commandfields.h"

CCancelMovementCommand::CCancelMovementCommand() : CUnitOrderCommand(_TYPE_) {}

CCancelMovementCommand::CCancelMovementCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CCancelMovementCommand::Execute()
{
    // Waits for the units' movement, which clears the route and the progress.
}

std::uint32_t CCancelMovementCommand::GetType() const { return _TYPE_; }

CCommand* CCancelMovementCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCancelMovementCommand::IsValid() { return GetUnit().Get() != nullptr; }
