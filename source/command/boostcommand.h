// CBoostCommand ("boost", 932): 200 ducats buy one month's full investment of 100 into one slider's
// target. A player's order for his own country.
//
// Fields: those of every country order (CCountryOrderCommand), then "tag" (903) the entry's name
// ("stability", "treasury" or a technology table).
#pragma once

#include "command/countryordercommand.h"
#include "foundation/keywords.h"
#include "foundation/string.h"

#include <cstdint>

class CBoostCommand : public CCountryOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_BOOST_;

    CBoostCommand();
    CBoostCommand(const CCountryTag& country, const CString& sTag);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Pays 200 whether or not an entry has the name.
    void Execute() override;
    std::uint32_t GetType() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country whose treasury holds at least 200.
    bool IsValid() override;

    const CString& GetTag() const { return _sTag; }

private:
    CString _sTag; // "tag"; the distribution entry's name
};
