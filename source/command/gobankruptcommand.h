// CGoBankruptCommand ("go_bankrupt", 537): a country declares bankruptcy. The country's own monthly
// step posts it on the authority; a player may also send it for his own country.
//
// Fields: those of every country order (CCountryOrderCommand).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CGoBankruptCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_GO_BANKRUPT_;

    CGoBankruptCommand();
    explicit CGoBankruptCommand(const CCountryTag& country);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country of the game.
    bool IsValid() override;
};
