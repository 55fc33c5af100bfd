/*
 * Declares a country bankrupt through CCountry::Bankruptcy; the command adds no fields to the
 * country order.
 */
#include "command/gobankruptcommand.h"

#include "command/commandfields.h"
#include "country/country.h"

CGoBankruptCommand::CGoBankruptCommand() : CCountryOrderCommand(_TYPE_) {}

CGoBankruptCommand::CGoBankruptCommand(const CCountryTag& country) : CCountryOrderCommand(_TYPE_, country) {}

void CGoBankruptCommand::Execute()
{
    // The country is looked up again here, so the order has no effect if it is gone since IsValid.
    if (CCountry* pCountry = FindCountry())
        pCountry->Bankruptcy();
}

std::uint32_t CGoBankruptCommand::GetType() const { return _TYPE_; }

CCommand* CGoBankruptCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CGoBankruptCommand::IsValid() { return FindCountry() != nullptr; }
