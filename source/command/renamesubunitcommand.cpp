#include "command/renamesubunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CRenameSubUnitCommand::CRenameSubUnitCommand() : CCommand(_TYPE_, false, 0, 0) {}

CRenameSubUnitCommand::CRenameSubUnitCommand(CSubUnit* pSubUnit, const CString& sName)
    : CCommand(_TYPE_, false, 0, 0), _subUnit(pSubUnit), _sName(sName)
{
}

void CRenameSubUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    WriteReference(writer, _KEYWORD_SUB_UNIT_, _subUnit.GetId());
    writer.WriteString(_KEYWORD_NAME_, _sName);
    CCommand::WriteMembers(writer);
}

void CRenameSubUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SUB_UNIT_:
        _subUnit.SetId(ReadReference(reader));
        break;
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CRenameSubUnitCommand::Execute()
{
    // Waits for the countries' forces, which name the sub-unit.
}

std::uint32_t CRenameSubUnitCommand::GetType() const { return _TYPE_; }

bool CRenameSubUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CRenameSubUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CRenameSubUnitCommand::IsValid() { return _subUnit.Get() != nullptr; }

bool CRenameSubUnitCommand::MayClientSend() const { return true; }

CCountryTag CRenameSubUnitCommand::GetOrderingCountry() const { return OwnerOfSubUnit(_subUnit); }
