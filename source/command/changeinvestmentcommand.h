// CChangeInvestmentCommand ("change_investment", 647): the country's investment sliders (stability,
// treasury, one per technology table), one value per entry in the country's order. A player's order
// for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "data" (280) the block of
// slider values (none written when empty).
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>
#include <vector>

class CChangeInvestmentCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_INVESTMENT_;

    CChangeInvestmentCommand();
    CChangeInvestmentCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const std::vector<CFixedPoint>& GetData() const { return _afData; }

private:
    CCountryTag _country;             // "country"
    std::vector<CFixedPoint> _afData; // "data"; one per distribution entry
};
