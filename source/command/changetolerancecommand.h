// CChangeToleranceCommand ("changetolerance", 657): the country's tolerance towards every religion,
// in the order of the religion database. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "data" (280) the block of
// tolerances (none written when empty).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"

#include <cstdint>
#include <vector>

class CChangeToleranceCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGETOLERANCE_;

    CChangeToleranceCommand();
    CChangeToleranceCommand(const CCountryTag& country, const std::vector<CFixedPoint>& afData);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The tolerances, then every province the country controls recalculates, in list order.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country and the list has one entry per religion and per entry of
    // the country's tolerance list, each between -5 and +5 (the slider's range).
    bool IsValid() override;

    const std::vector<CFixedPoint>& GetData() const { return _afData; }

    static constexpr int MAX_TOLERANCE = 5;

private:
    std::vector<CFixedPoint> _afData; // "data"; one per religion
};
