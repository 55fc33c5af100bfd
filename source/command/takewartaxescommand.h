// CTakeWartaxesCommand ("take_wartaxes", 624): a country at war raises war taxes. A player's order
// for his own country.
//
// Fields: those of every country order (CCountryOrderCommand).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"

#include <cstdint>

class CTakeWartaxesCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_TAKE_WARTAXES_;

    CTakeWartaxesCommand();
    explicit CTakeWartaxesCommand(const CCountryTag& country);

    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country is at war and its war tax is not active.
    bool IsValid() override;
};
