/*
 * Gives orders about units their shared storage and ownership lookup, for a single unit or a list.
 * Units are kept as references and travel as ids, so an order can be read back on another machine
 * and matched to the units there. Derived commands supply the type and the effect, and the list
 * kind turns its references into units through FindUnits.
 */
#include "command/unitordercommand.h"

#include "command/commandfields.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CUnitOrderCommand::CUnitOrderCommand(std::uint32_t iType, CUnit* pUnit) : CCommand(iType, false, 0, 0), _unit(pUnit) {}

void CUnitOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CUnitOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_UNIT_)
        _unit.SetId(ReadReference(reader));
    else
        CCommand::HandleToken(reader, iKey);
}

bool CUnitOrderCommand::IsLobbyCommand() const { return false; }

bool CUnitOrderCommand::MayClientSend() const { return true; }

CCountryTag CUnitOrderCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }

CUnitListOrderCommand::CUnitListOrderCommand(std::uint32_t iType) : CCommand(iType, false, 0, 0) {}

CUnitListOrderCommand::CUnitListOrderCommand(std::uint32_t iType, const CList<CUnit*>& apUnits)
    : CCommand(iType, false, 0, 0)
{
    for (CUnit* pUnit : apUnits)
        _units.AddTail(CUnitRef(pUnit));
}

void CUnitListOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    for (const CUnitRef& unit : _units)
        WriteReference(writer, _KEYWORD_UNIT_, unit.GetId());
    CCommand::WriteMembers(writer);
}

void CUnitListOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_UNIT_)
    {
        // Each unit key adds one entry, so repeated keys build the list in stream order.
        // Duplicates are kept, and entries already present are not cleared.
        CUnitRef unit;
        unit.SetId(ReadReference(reader));
        _units.AddTail(unit);
    }
    else
        CCommand::HandleToken(reader, iKey);
}

bool CUnitListOrderCommand::IsLobbyCommand() const { return false; }

bool CUnitListOrderCommand::MayClientSend() const { return true; }

CCountryTag CUnitListOrderCommand::GetOrderingCountry() const { return OwnerOfUnits(_units); }

bool CUnitListOrderCommand::FindUnits(CList<CUnit*>& apUnits) const
{
    // Drops whatever the caller passed in. A missing unit leaves the list partly filled: if the
    // third of four is gone, it holds two units and the result is false.
    apUnits.Clear();
    for (const CUnitRef& unit : _units)
    {
        CUnit* pUnit = unit.Get();
        if (pUnit == nullptr)
            return false;
        apUnits.AddTail(pUnit);
    }
    return !apUnits.IsEmpty();
}
