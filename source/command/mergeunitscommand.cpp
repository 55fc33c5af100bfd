#include "command/mergeunitscommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"

CMergeUnitsCommand::CMergeUnitsCommand() : CCommand(_TYPE_, false, 0, 0) {}

CMergeUnitsCommand::CMergeUnitsCommand(const CList<CUnit*>& apUnits) : CCommand(_TYPE_, false, 0, 0)
{
    for (CUnit* pUnit : apUnits)
        _units.AddTail(CUnitRef(pUnit));
}

void CMergeUnitsCommand::WriteMembers(CPersistentWriter& writer) const
{
    for (const CUnitRef& unit : _units)
        WriteReference(writer, _KEYWORD_UNIT_, unit.GetId());
    CCommand::WriteMembers(writer);
}

void CMergeUnitsCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
    {
        CUnitRef unit;
        unit.SetId(ReadReference(reader));
        _units.AddTail(unit);
        break;
    }
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CMergeUnitsCommand::Execute()
{
    // Waits for the countries' forces: the sub-units, carried armies and leaders move over.
}

std::uint32_t CMergeUnitsCommand::GetType() const { return _TYPE_; }

bool CMergeUnitsCommand::IsLobbyCommand() const { return false; }

CCommand* CMergeUnitsCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CMergeUnitsCommand::IsValid()
{
    // The merge test of the owner (two units at least, none in battle, all in one province)
    // comes with the countries' forces; every listed unit must still be there.
    if (_units.IsEmpty())
        return false;
    for (const CUnitRef& unit : _units)
    {
        if (unit.Get() == nullptr)
            return false;
    }
    return true;
}

bool CMergeUnitsCommand::MayClientSend() const { return true; }

CCountryTag CMergeUnitsCommand::GetOrderingCountry() const { return OwnerOfUnits(_units); }
