// CClaimDefenderCommand ("claimdefender", 659): the country becomes defender of the faith of its
// state religion. A player's order for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CClaimDefenderCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CLAIMDEFENDER_;

    CClaimDefenderCommand();
    explicit CClaimDefenderCommand(const CCountryTag& country);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country whose state religion has no defender yet.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }

private:
    CCountryTag _country; // "country"
};
