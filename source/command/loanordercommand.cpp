#include "command/loanordercommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/loan.h"
#include "database/countrydatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CLoanOrderCommand::CLoanOrderCommand(std::uint32_t iType) : CCommand(iType, false, 0, 0) {}

CLoanOrderCommand::CLoanOrderCommand(std::uint32_t iType, const CCountryTag& country, CLoan* pLoan)
    : CCommand(iType, false, 0, 0), _country(country), _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId())
{
}

void CLoanOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteId(_KEYWORD_LOAN_, _loan.GetId());
}

void CLoanOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_LOAN_:
        _loan.SetId(ReadReference(reader));
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

bool CLoanOrderCommand::IsLobbyCommand() const { return false; }

bool CLoanOrderCommand::IsValid()
{
    // The loan must still be in the named country's own list: an id of another country's
    // loan would let one country pay or delete what another owns.
    const CLoan* pLoan = _loan.Get();
    const CCountry* pCountry = _country.GetIndex() != 0 ? PeekCountry(_country) : nullptr;
    return pLoan != nullptr && pCountry != nullptr && pCountry->OwnsLoan(pLoan);
}

bool CLoanOrderCommand::MayClientSend() const { return true; }

CCountryTag CLoanOrderCommand::GetOrderingCountry() const { return _country; }
