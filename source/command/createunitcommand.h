// CCreateUnitCommand ("create_unit", 852): creates an empty army (or a navy) at once, under the id
// the poster drew. A player's order for his own country: the host takes it from a client only
// where a player raises units, a province the country owns or controls or where one of its
// units stands (the unit window splits a unit where it is); the computer players, which run
// on the authority alone, also make their fleets' depots in their home ports. A command with
// client_only set does nothing on the authority and is never taken from a client.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "province" (409), "id" (11)
// the new unit's id block, "navy" (517) and "client_only" (878) = yes only when set.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CCreateUnitCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CREATE_UNIT_;

    CCreateUnitCommand();
    CCreateUnitCommand(const CCountryTag& country, const CId& idUnit, std::int32_t iProvince, bool bNavy,
                       bool bClientOnly);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country names a country, the province is one of the game and the new unit's id is a
    // run-time id that no object holds (all come from the network).
    bool IsValid() override;
    // The province is one the country owns or controls, or one where a unit of it stands: the
    // host's test of a client's order (IsSentForALedCountry).
    bool IsWhereAPlayerRaisesUnits() const;
    bool MayClientSend() const override;
    // While the country's letters read back as its tag: the other fields read back as
    // written ("navy" and "client_only" are unset in a new order).
    bool ReadsBackUnchanged() const override;
    CCountryTag GetOrderingCountry() const override;
    // Never with client_only set, and only with a new unit's id of that machine's range.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    const CCountryTag& GetCountry() const { return _country; }
    std::int32_t GetProvince() const { return _iProvince; }
    const CId& GetUnitId() const { return _idUnit; }
    bool IsNavy() const { return _bNavy; }
    bool IsClientOnly() const { return _bClientOnly; }

private:
    CCountryTag _country;    // "country"
    std::int32_t _iProvince; // "province"
    CId _idUnit;             // "id"; the new unit
    bool _bNavy;             // "navy"
    bool _bClientOnly;       // "client_only"
};
