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
