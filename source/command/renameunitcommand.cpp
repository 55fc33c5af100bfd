#include "command/renameunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CRenameUnitCommand::CRenameUnitCommand() : CCommand(_TYPE_, false, 0, 0) {}

CRenameUnitCommand::CRenameUnitCommand(CUnit* pUnit, const CString& sName)
    : CCommand(_TYPE_, false, 0, 0), _unit(pUnit), _sName(sName)
{
}

void CRenameUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_UNIT_, _unit.GetId());
    writer.WriteString(_KEYWORD_NAME_, _sName);
    CCommand::WriteMembers(writer);
}

void CRenameUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
        _unit.SetId(ReadReference(reader));
        break;
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CRenameUnitCommand::Execute()
{
    // Waits for the countries' forces, which name the unit.
}

std::uint32_t CRenameUnitCommand::GetType() const { return _TYPE_; }

bool CRenameUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CRenameUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CRenameUnitCommand::IsValid() { return _unit.Get() != nullptr; }

bool CRenameUnitCommand::MayClientSend() const { return true; }

CCountryTag CRenameUnitCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
