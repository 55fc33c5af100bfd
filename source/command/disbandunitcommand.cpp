#include "command/disbandunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"

CDisbandUnitCommand::CDisbandUnitCommand() : CCommand(_TYPE_, false, 0, 0) {}

CDisbandUnitCommand::CDisbandUnitCommand(CUnit* pUnit) : CCommand(_TYPE_, false, 0, 0), _unit(pUnit) {}

void CDisbandUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CDisbandUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
        _unit.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CDisbandUnitCommand::Execute()
{
    // Waits for the disbanding of units and its "DISBAND" report.
}

std::uint32_t CDisbandUnitCommand::GetType() const { return _TYPE_; }

bool CDisbandUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CDisbandUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CDisbandUnitCommand::IsValid() { return _unit.Get() != nullptr && !_unit.Get()->IsInBattle(); }

bool CDisbandUnitCommand::MayClientSend() const { return true; }

CCountryTag CDisbandUnitCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
