// CConvertCommand ("convert", 660): changes the country's state religion. A player's order for his
// own country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "religion" (404) the
// religion's name (a name that names none reads as none).
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CReligion;

class CConvertCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CONVERT_;

    CConvertCommand();
    CConvertCommand(const CCountryTag& country, const CReligion* pReligion);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country and the religion is a real one other than its state religion;
    // the conversion rules come with the countries' religion.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CReligion* GetReligion() const { return _pReligion; }

private:
    CCountryTag _country;        // "country"
    const CReligion* _pReligion; // "religion"; not owned; null when none
};
