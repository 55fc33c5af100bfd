#include "command/reinforcecommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"

CReinforceCommand::CReinforceCommand() : CCommand(_TYPE_, false, 0, 0) {}

CReinforceCommand::CReinforceCommand(const CList<CUnit*>& apUnits) : CCommand(_TYPE_, false, 0, 0)
{
    for (CUnit* pUnit : apUnits)
        _units.AddTail(CUnitRef(pUnit));
}

void CReinforceCommand::WriteMembers(CPersistentWriter& writer) const
{
    for (const CUnitRef& unit : _units)
        WriteReference(writer, _KEYWORD_UNIT_, unit.GetId());
    CCommand::WriteMembers(writer);
}

void CReinforceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CReinforceCommand::Execute()
{
    // Changes no game state.
}

std::uint32_t CReinforceCommand::GetType() const { return _TYPE_; }

bool CReinforceCommand::IsLobbyCommand() const { return false; }

CCommand* CReinforceCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CReinforceCommand::IsValid()
{
    if (_units.IsEmpty())
        return false;
    for (const CUnitRef& unit : _units)
    {
        if (unit.Get() == nullptr || unit.Get()->IsInBattle())
            return false;
    }
    return true;
}

bool CReinforceCommand::MayClientSend() const { return true; }

CCountryTag CReinforceCommand::GetOrderingCountry() const { return OwnerOfUnits(_units); }
