#include "command/changefogcommand.h"

#include "command/commandfields.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    const CGovernment* FindGovernment(CPersistentReader& reader)
    {
        CString sName;
        reader.ReadString(sName);
        return GetGovernmentDatabase()->Find(sName);
    }
}

CChangeFogCommand::CChangeFogCommand() : CCommand(_TYPE_, false, 0, 0), _pGovernment(nullptr) {}

CChangeFogCommand::CChangeFogCommand(const CCountryTag& country, const CGovernment* pGovernment)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _pGovernment(pGovernment)
{
}

void CChangeFogCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteString(_KEYWORD_GOVERNMENT_, _pGovernment != nullptr ? _pGovernment->GetTag() : CString());
}

void CChangeFogCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_GOVERNMENT_:
        _pGovernment = FindGovernment(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeFogCommand::Execute()
{
    // Waits for the countries' governments: the marriages, the stability, the report.
}

std::uint32_t CChangeFogCommand::GetType() const { return _TYPE_; }

bool CChangeFogCommand::IsLobbyCommand() const { return false; }

CCommand* CChangeFogCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeFogCommand::IsValid() { return _country.NamesCountry() && _pGovernment != nullptr; }

bool CChangeFogCommand::MayClientSend() const { return true; }

CCountryTag CChangeFogCommand::GetOrderingCountry() const { return _country; }
