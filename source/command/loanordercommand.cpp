#include "command/loanordercommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/loan.h"
#include "foundation/keywords.h"
#include "foundation/idref.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CLoanOrderCommand::CLoanOrderCommand(std::uint32_t iType) : CCountryOrderCommand(iType) {}

CLoanOrderCommand::CLoanOrderCommand(std::uint32_t iType, const CCountryTag& country, CLoan* pLoan)
    : CCountryOrderCommand(iType, country), _loan(pLoan, pLoan != nullptr ? pLoan->GetId() : CId())
{
}

void CLoanOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCountryOrderCommand::WriteMembers(writer);
    writer.WriteId(_KEYWORD_LOAN_, _loan.GetId());
}

void CLoanOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_LOAN_)
        ReadIdRef(reader, _loan);
    else
        CCountryOrderCommand::HandleToken(reader, iKey);
}

bool CLoanOrderCommand::IsValid()
{
    // The loan must still be in the named country's own list: an id of another country's
    // loan would let one country pay or delete what another owns.
    const CLoan* pLoan = _loan.Get();
    const CCountry* pCountry = FindCountry();
    return pLoan != nullptr && pCountry != nullptr && pCountry->OwnsLoan(pLoan);
}
