// CChangeFogCommand ("changefog", 673): changes the country's form of government. A player's order
// for his own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "government" (449) the
// government's name (a name that names none reads as none).
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CGovernment;

class CChangeFogCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGEFOG_;

    CChangeFogCommand();
    CChangeFogCommand(const CCountryTag& country, const CGovernment* pGovernment);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country and the government is one of the database.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CGovernment* GetGovernment() const { return _pGovernment; }

private:
    CCountryTag _country;            // "country"
    const CGovernment* _pGovernment; // "government"; not owned; null when none
};
