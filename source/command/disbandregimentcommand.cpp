/*
 * Removes one sub-unit from its unit and deletes it. The command holds a reference by id, not a
 * pointer, and resolves it anew in both IsValid and Execute, so a sub-unit that has disappeared in
 * between is noticed.
 */
#include "command/disbandregimentcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/subunit.h"
#include "military/unit.h"

CDisbandRegimentCommand::CDisbandRegimentCommand() : CCommand(_TYPE_, false, 0, 0) {}

CDisbandRegimentCommand::CDisbandRegimentCommand(CSubUnit* pSubUnit) : CCommand(_TYPE_, false, 0, 0), _subUnit(pSubUnit)
{
}

void CDisbandRegimentCommand::WriteMembers(CPersistentWriter& writer) const
{
    // The reference goes ahead of the base keys, and this order is part of the written form.
    // Reading goes by key and does not depend on it.
    WriteReference(writer, _KEYWORD_SUB_UNIT_, _subUnit.GetId());
    CCommand::WriteMembers(writer);
}

void CDisbandRegimentCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SUB_UNIT_:
        _subUnit.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CDisbandRegimentCommand::Execute()
{
    CSubUnit* pSubUnit = _subUnit.Get();
    CUnit* pUnit = pSubUnit != nullptr ? pSubUnit->GetUnit() : nullptr;
    // Covers both a reference that no longer resolves and a sub-unit without a unit; either way
    // the command does nothing.
    if (pUnit == nullptr)
        return;
    // The unit stays, even without a regiment or ship left.
    pUnit->RemoveSubUnit(pSubUnit);
    // Deleted only after the unit has let go of it, or the unit would be left holding a dangling
    // pointer.
    delete pSubUnit;
}

std::uint32_t CDisbandRegimentCommand::GetType() const { return _TYPE_; }

bool CDisbandRegimentCommand::IsLobbyCommand() const { return false; }

CCommand* CDisbandRegimentCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CDisbandRegimentCommand::ClonesAsCopy() const { return true; }

bool CDisbandRegimentCommand::IsValid()
{
    const CSubUnit* pSubUnit = _subUnit.Get();
    const CUnit* pUnit = pSubUnit != nullptr ? pSubUnit->GetUnit() : nullptr;
    // Battle and siege are tested here alone; Execute does not look at them again.
    return pUnit != nullptr && !pUnit->IsInBattle() && !pUnit->IsInSiege();
}

bool CDisbandRegimentCommand::MayClientSend() const { return true; }

CCountryTag CDisbandRegimentCommand::GetOrderingCountry() const { return OwnerOfSubUnit(_subUnit); }
