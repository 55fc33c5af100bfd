// CSendMerchantCommand ("send_merchant", 558): sends a merchant of the country towards a centre of
// trade. A player's order for his own country; its fields are the envoy order's, "location" the
// seat of the centre of trade.
#pragma once

#include "command/envoyordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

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
    // The country names a country that has a merchant and the seat is a province of the game.
    bool IsValid() override;
};
