// CClaimDefenderCommand ("claimdefender", 659): the country becomes defender of the faith of its
// state religion. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CClaimDefenderCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CLAIMDEFENDER_;

    CClaimDefenderCommand();
    explicit CClaimDefenderCommand(const CCountryTag& country);

    // The defender, the rebuilds, the cost for a country a player holds, the report.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country can pay the defender's cost and its state religion has no defender yet.
    bool IsValid() override;
};
