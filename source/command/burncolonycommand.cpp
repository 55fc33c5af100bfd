#include "command/burncolonycommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unit.h"

CBurnColonyCommand::CBurnColonyCommand() : CCommand(_TYPE_, false, 0, 0) {}

CBurnColonyCommand::CBurnColonyCommand(CUnit* pUnit) : CCommand(_TYPE_, false, 0, 0), _unit(pUnit) {}

void CBurnColonyCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CBurnColonyCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CBurnColonyCommand::Execute()
{
    // Waits for the colony actions of the countries' forces (badboy, owner, report).
}

std::uint32_t CBurnColonyCommand::GetType() const { return _TYPE_; }

bool CBurnColonyCommand::IsLobbyCommand() const { return false; }

CCommand* CBurnColonyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CBurnColonyCommand::IsValid() { return _unit.Get() != nullptr && !_unit.Get()->IsInBattle(); }

bool CBurnColonyCommand::MayClientSend() const { return true; }

CCountryTag CBurnColonyCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
