#include "command/assaultcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"

CAssaultCommand::CAssaultCommand() : CCommand(_TYPE_, false, 0, 0) {}

CAssaultCommand::CAssaultCommand(CUnit* pUnit) : CCommand(_TYPE_, false, 0, 0), _unit(pUnit) {}

void CAssaultCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CAssaultCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CAssaultCommand::Execute()
{
    // Waits for the sieges, whose assault flag it sets.
}

std::uint32_t CAssaultCommand::GetType() const { return _TYPE_; }

bool CAssaultCommand::IsLobbyCommand() const { return false; }

CCommand* CAssaultCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CAssaultCommand::IsValid()
{
    // The siege test comes with the sieges themselves.
    return _unit.Get() != nullptr && _unit.Get()->IsInSiege();
}

bool CAssaultCommand::MayClientSend() const { return true; }

CCountryTag CAssaultCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
