/*
 * Ties a unit order to CUnit::StopMoving, with the unit reference itself kept by
 * CUnitOrderCommand.
 */
#include "command/cancelmovementcommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CCancelMovementCommand::CCancelMovementCommand() : CUnitOrderCommand(_TYPE_) {}

CCancelMovementCommand::CCancelMovementCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CCancelMovementCommand::Execute()
{
    // The unit is looked up when the order runs, so one that is gone by then is skipped.
    if (CUnit* pUnit = GetUnit().Get())
        pUnit->StopMoving();
}

std::uint32_t CCancelMovementCommand::GetType() const { return _TYPE_; }

CCommand* CCancelMovementCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCancelMovementCommand::ClonesAsCopy() const { return true; }

bool CCancelMovementCommand::IsValid()
{
    const CUnit* pUnit = GetUnit().Get();
    // The null test must come first, as the count is read through the pointer.
    return pUnit != nullptr && pUnit->GetNumSubUnits() >= 1;
}

bool CCancelMovementCommand::ReadsBackUnchanged() const { return true; }
