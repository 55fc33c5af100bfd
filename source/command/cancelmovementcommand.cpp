#include "command/cancelmovementcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CCancelMovementCommand::CCancelMovementCommand() : CCommand(_TYPE_, false, 0, 0) {}

CCancelMovementCommand::CCancelMovementCommand(CUnit* pUnit) : CCommand(_TYPE_, false, 0, 0), _unit(pUnit) {}

void CCancelMovementCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    CCommand::WriteMembers(writer);
}

void CCancelMovementCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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

void CCancelMovementCommand::Execute()
{
    // Waits for the units' movement, which clears the route and the progress.
}

std::uint32_t CCancelMovementCommand::GetType() const { return _TYPE_; }

bool CCancelMovementCommand::IsLobbyCommand() const { return false; }

CCommand* CCancelMovementCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCancelMovementCommand::IsValid() { return _unit.Get() != nullptr; }

bool CCancelMovementCommand::MayClientSend() const { return true; }

CCountryTag CCancelMovementCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
