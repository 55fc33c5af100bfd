#include "command/changeadvisorcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CChangeAdvisorCommand::CChangeAdvisorCommand() : CCommand(_TYPE_, false, 0, 0), _iIndex(0) {}

CChangeAdvisorCommand::CChangeAdvisorCommand(const CCountryTag& country, CAdvisor* pAdvisor, std::int32_t iIndex)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iIndex(iIndex),
      _advisor(pAdvisor, pAdvisor != nullptr ? pAdvisor->GetId() : CId())
{
}

void CChangeAdvisorCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_INDEX_, _iIndex);
    if (_advisor.Get() != nullptr)
        writer.WriteId(_KEYWORD_ADVISOR_, _advisor.GetId());
}

void CChangeAdvisorCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_INDEX_:
        reader.ReadInt(_iIndex);
        break;
    case _KEYWORD_ADVISOR_:
        _advisor.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeAdvisorCommand::Execute()
{
    // Waits for the countries' court and the advisor pool.
}

std::uint32_t CChangeAdvisorCommand::GetType() const { return _TYPE_; }

bool CChangeAdvisorCommand::IsLobbyCommand() const { return false; }

CCommand* CChangeAdvisorCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeAdvisorCommand::IsValid() { return _country.NamesCountry() && _iIndex >= 0; }

bool CChangeAdvisorCommand::MayClientSend() const { return true; }

CCountryTag CChangeAdvisorCommand::GetOrderingCountry() const { return _country; }
