// CSendMerchantCommand ("send_merchant", 558): sends a merchant of the country towards a centre of
// trade: it travels the country's travel time, takes a merchant envoy and costs the merchant cost
// (booked, and handed back first to a computer player). A player's order for his own country;
// its fields are the envoy order's, "location" the seat of the centre of trade.
#pragma once

#include "command/envoyordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CCenterOfTrade;

class CSendMerchantCommand : public CEnvoyOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SEND_MERCHANT_;

    CSendMerchantCommand();
    CSendMerchantCommand(const CCountryTag& country, std::int32_t iLocation);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country has a whole merchant, the location trades through a real centre, and a
    // player's country can pay the cost (a computer player's need not).
    bool IsValid() override;
    // While the country's letters read back as its tag: the location goes as an integer.
    bool ReadsBackUnchanged() const override;

private:
    // The real centre the location trades through, or null.
    CCenterOfTrade* FindCenter() const;
};
