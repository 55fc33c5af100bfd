#include "command/takewartaxescommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CTakeWartaxesCommand::CTakeWartaxesCommand() : CCommand(_TYPE_, false, 0, 0) {}

CTakeWartaxesCommand::CTakeWartaxesCommand(const CCountryTag& country)
    : CCommand(_TYPE_, false, 0, 0), _country(country)
{
}

void CTakeWartaxesCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
}

void CTakeWartaxesCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CTakeWartaxesCommand::Execute()
{
    if (CCountry* pCountry = PeekCountry(_country))
        pCountry->RaiseWarTaxes();
}

std::uint32_t CTakeWartaxesCommand::GetType() const { return _TYPE_; }

bool CTakeWartaxesCommand::IsLobbyCommand() const { return false; }

CCommand* CTakeWartaxesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTakeWartaxesCommand::IsValid()
{
    const CCountry* pCountry = _country.GetIndex() != 0 ? PeekCountry(_country) : nullptr;
    return pCountry != nullptr && pCountry->CanRaiseWarTaxes();
}

bool CTakeWartaxesCommand::MayClientSend() const { return true; }

CCountryTag CTakeWartaxesCommand::GetOrderingCountry() const { return _country; }
