// CCreateSuccessionWarCommand ("create_succession_war", 892): a claimant declares a war of
// succession over a contested throne on its heir; the contested country fights on the claimant's
// side. The contested country's player sends it from the succession-war dialog; the authority for a
// computer-led country.
//
// Fields, after the base keys: "target" (106), "first" (593) and "second" (594) as the tags'
// letters.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CCreateSuccessionWarCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CREATE_SUCCESSION_WAR_;

    CCreateSuccessionWarCommand();
    CCreateSuccessionWarCommand(const CCountryTag& target, const CCountryTag& first, const CCountryTag& second);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The claimant and the heir exist and are not at war with each other.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetTarget() const { return _target; }
    const CCountryTag& GetFirst() const { return _first; }
    const CCountryTag& GetSecond() const { return _second; }

private:
    CCountryTag _target; // "target"; the contested country
    CCountryTag _first;  // "first"; the claimant
    CCountryTag _second; // "second"; the heir
};
