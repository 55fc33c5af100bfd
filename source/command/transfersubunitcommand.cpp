#include "command/transfersubunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CTransferSubunitCommand::CTransferSubunitCommand() : CCommand(_TYPE_, false, 0, 0), _bClientOnly(false) {}

CTransferSubunitCommand::CTransferSubunitCommand(const CId& idUnit, CSubUnit* pSubUnit, bool bClientOnly)
    : CCommand(_TYPE_, false, 0, 0), _idUnit(idUnit), _subUnit(pSubUnit), _bClientOnly(bClientOnly)
{
}

void CTransferSubunitCommand::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteId(_KEYWORD_UNIT_, _idUnit);
    WriteReference(writer, _KEYWORD_SUB_UNIT_, _subUnit.GetId());
    WriteFlag(writer, _KEYWORD_CLIENT_ONLY_, _bClientOnly);
    CCommand::WriteMembers(writer);
}

void CTransferSubunitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
        reader.ReadId(_idUnit);
        break;
    case _KEYWORD_SUB_UNIT_:
        _subUnit.SetId(ReadReference(reader));
        break;
    case _KEYWORD_CLIENT_ONLY_:
        _bClientOnly = ReadFlag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CTransferSubunitCommand::Execute()
{
    // Waits for the countries' forces: the transfer test and the arrival of a first sub-unit.
}

std::uint32_t CTransferSubunitCommand::GetType() const { return _TYPE_; }

bool CTransferSubunitCommand::IsLobbyCommand() const { return false; }

CCommand* CTransferSubunitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTransferSubunitCommand::IsValid() { return true; }

bool CTransferSubunitCommand::MayClientSend() const { return true; }

bool CTransferSubunitCommand::MayComeFrom(std::uint32_t) const { return !_bClientOnly; }

CCountryTag CTransferSubunitCommand::GetOrderingCountry() const { return OwnerOfSubUnit(_subUnit); }
