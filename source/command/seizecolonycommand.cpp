#include "command/seizecolonycommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"

CSeizeColonyCommand::CSeizeColonyCommand() : CCommand(_TYPE_, false, 0, 0) {}

CSeizeColonyCommand::CSeizeColonyCommand(CUnit* pUnit) : CCommand(_TYPE_, false, 0, 0), _unit(pUnit) {}

void CSeizeColonyCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CSeizeColonyCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CSeizeColonyCommand::Execute()
{
    // Waits for the colony actions of the countries' forces (badboy, owner, report).
}

std::uint32_t CSeizeColonyCommand::GetType() const { return _TYPE_; }

bool CSeizeColonyCommand::IsLobbyCommand() const { return false; }

CCommand* CSeizeColonyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSeizeColonyCommand::IsValid() { return _unit.Get() != nullptr && !_unit.Get()->IsInBattle(); }

bool CSeizeColonyCommand::MayClientSend() const { return true; }

CCountryTag CSeizeColonyCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
