#include "command/assaultcommand.h"

#include "command/commandfields.h"
#include "military/combat.h"
#include "military/unit.h"

CAssaultCommand::CAssaultCommand() : CUnitOrderCommand(_TYPE_) {}

CAssaultCommand::CAssaultCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

namespace
{
    // The siege the unit takes part in; null when it besieges nothing.
    CSiegeCombat* SiegeOf(const CUnit* pUnit)
    {
        return pUnit != nullptr ? dynamic_cast<CSiegeCombat*>(pUnit->GetSiege().get()) : nullptr;
    }
}

void CAssaultCommand::Execute()
{
    // Tested again here: another order of the same tick may have started the assault.
    CSiegeCombat* pSiege = SiegeOf(GetUnit().Get());
    if (pSiege != nullptr && !pSiege->IsAssaulting())
        pSiege->SetAssault(true);
}

std::uint32_t CAssaultCommand::GetType() const { return _TYPE_; }

CCommand* CAssaultCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAssaultCommand::IsValid()
{
    const CSiegeCombat* pSiege = SiegeOf(GetUnit().Get());
    return pSiege != nullptr && !pSiege->IsAssaulting();
}
