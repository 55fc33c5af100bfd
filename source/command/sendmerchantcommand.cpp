#include "command/sendmerchantcommand.h"

#include "command/commandfields.h"
#include "country/country.h"

namespace
{
    constexpr int _ENVOY_MERCHANT_ = 1;
}

CSendMerchantCommand::CSendMerchantCommand() : CEnvoyOrderCommand(_TYPE_, CCountryTag(), 0) {}

CSendMerchantCommand::CSendMerchantCommand(const CCountryTag& country, std::int32_t iLocation)
    : CEnvoyOrderCommand(_TYPE_, country, iLocation)
{
}

void CSendMerchantCommand::Execute()
{
    // Waits for the centres of trade: the merchant on the way, its travel time and cost.
}

std::uint32_t CSendMerchantCommand::GetType() const { return _TYPE_; }

CCommand* CSendMerchantCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSendMerchantCommand::IsValid()
{
    // The merchant cost of a human country is tested with the centres of trade.
    const CCountry* pCountry = FindSender();
    return pCountry != nullptr && pCountry->GetEnvoys(_ENVOY_MERCHANT_) >= 1;
}
