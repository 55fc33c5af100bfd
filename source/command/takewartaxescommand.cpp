/*
 * Raises the war taxes of the ordering country, which both the validity test and the effect look
 * up for themselves.
 */
#include "command/takewartaxescommand.h"

#include "command/commandfields.h"
#include "country/country.h"

CTakeWartaxesCommand::CTakeWartaxesCommand() : CCountryOrderCommand(_TYPE_) {}

CTakeWartaxesCommand::CTakeWartaxesCommand(const CCountryTag& country) : CCountryOrderCommand(_TYPE_, country) {}

void CTakeWartaxesCommand::Execute()
{
    // Looked up again instead of being kept from IsValid, so a country that cannot be found turns
    // this into a no-op.
    if (CCountry* pCountry = FindCountry())
        pCountry->RaiseWarTaxes();
}

std::uint32_t CTakeWartaxesCommand::GetType() const { return _TYPE_; }

CCommand* CTakeWartaxesCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CTakeWartaxesCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    return pCountry != nullptr && pCountry->CanRaiseWarTaxes();
}
