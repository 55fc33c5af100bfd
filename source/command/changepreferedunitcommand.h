// CChangePreferedUnitCommand ("change_prefered_unit", 716): the unit type a country raises in the
// type's category; its regiments of the old type are upgraded. A player's order for his own
// country.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "unit" (522) the unit type's
// name (a name that names no type reads as none).
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CUnitType;

class CChangePreferedUnitCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHANGE_PREFERED_UNIT_;

    CChangePreferedUnitCommand();
    CChangePreferedUnitCommand(const CCountryTag& country, const CUnitType* pType);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The country names a country and the type is a real unit type its technology has made
    // available.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CUnitType* GetUnitType() const { return _pType; }

private:
    CCountryTag _country;    // "country"
    const CUnitType* _pType; // "unit"; not owned; null when none
};
