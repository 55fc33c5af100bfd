// CChangeInvestmentCommand ("change_investment", 647): the country's investment sliders (treasury,
// stability, one per technology table), one value per entry in the country's order. A player's
// order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "data" (280) the block of
// slider values (none written when empty).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"

#include <cstdint>
#include <vector>

class CChangeInvestmentCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_INVESTMENT_;

    CChangeInvestmentCommand();
    CChangeInvestmentCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Each setting's share, in the country's order.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country names a country of the game, with one share for each of its settings, each
    // between 0 and 1.
    bool IsValid() override;
    // While the country's letters read back as its tag: the shares go as their raw thousandths.
    bool ReadsBackUnchanged() const override;

    const std::vector<CFixedPoint>& GetData() const { return _afData; }

private:
    std::vector<CFixedPoint> _afData; // "data"; one per distribution entry
};
