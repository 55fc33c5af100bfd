#include "command/attacknativescommand.h"

#include "command/commandfields.h"
#include "military/unit.h"
#include "province/province.h"

CAttackNativesCommand::CAttackNativesCommand() : CUnitOrderCommand(_TYPE_) {}

CAttackNativesCommand::CAttackNativesCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CAttackNativesCommand::Execute()
{
    // Waits for the native actions of the countries' forces.
}

std::uint32_t CAttackNativesCommand::GetType() const { return _TYPE_; }

CCommand* CAttackNativesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAttackNativesCommand::IsValid()
{
    const CUnit* pUnit = GetUnit().Get();
    return pUnit != nullptr && !pUnit->IsInBattle() && pUnit->GetLocation() != nullptr &&
           pUnit->GetLocation()->GetNativeSize() > CFixedPoint(0);
}
