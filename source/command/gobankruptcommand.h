// CGoBankruptCommand ("go_bankrupt", 537): a country declares bankruptcy. The country's own monthly
// step posts it on the authority; a player may also send it for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CGoBankruptCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_GO_BANKRUPT_;

    CGoBankruptCommand();
    explicit CGoBankruptCommand(const CCountryTag& country);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country is not "---".
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }

private:
    CCountryTag _country; // "country"
};
