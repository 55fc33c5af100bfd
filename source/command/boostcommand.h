// CBoostCommand ("boost", 932): 200 ducats buy one month's full investment of 100 into one slider's
// target. A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "tag" (903) the entry's name
// ("stability", "treasury" or a technology table).
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CBoostCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_BOOST_;

    CBoostCommand();
    CBoostCommand(const CCountryTag& country, const CString& sTag);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country whose treasury holds at least 200.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CString& GetTag() const { return _sTag; }

private:
    CCountryTag _country; // "country"
    CString _sTag;        // "tag"; the distribution entry's name
};
