#include "command/changeinvestmentcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CChangeInvestmentCommand::CChangeInvestmentCommand() : CCommand(_TYPE_, false, 0, 0) {}

CChangeInvestmentCommand::CChangeInvestmentCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _afData(afData)
{
}

void CChangeInvestmentCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    WriteFixedPointList(writer, _KEYWORD_DATA_, _afData);
}

void CChangeInvestmentCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_DATA_:
        ReadFixedPointList(reader, _afData);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CChangeInvestmentCommand::Execute()
{
    // Waits for the countries' budget, which sets the sliders.
}

std::uint32_t CChangeInvestmentCommand::GetType() const { return _TYPE_; }

bool CChangeInvestmentCommand::IsLobbyCommand() const { return false; }

CCommand* CChangeInvestmentCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CChangeInvestmentCommand::IsValid() { return _country.NamesCountry(); }

bool CChangeInvestmentCommand::MayClientSend() const { return true; }

CCountryTag CChangeInvestmentCommand::GetOrderingCountry() const { return _country; }
