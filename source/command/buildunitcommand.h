// CBuildUnitCommand ("buildunit", 655): raise a regiment or ship for a country in a province,
// or hire a mercenary regiment at once. A player's own order: a client may send it.
//
// Fields, after the base keys: "country" (513) as the tag's letters, "province" (409),
// "unit" (522) as the unit type's name, "id" (11) the id block of the unit the new subunit
// forms, "regiment" (518) the id block of the subunit, "mercenary" (911): -1 for ordinary
// recruitment, else the province the mercenary company comes from. A type name that names
// no unit type reads as no type, and the order is dropped.
//
// At execution the order is re-tested: the ids must be two different run-time ids no object
// holds (and the host lets a client send only ids of its own range, MayComeFrom), so a peer
// can never take another object's id; then the pirates and the natives ("PIR", "NAT") pass;
// otherwise the province's owner must afford the unit and may recruit the type there, or its
// technology group's mercenary pool must offer a company. Recruitment puts a military
// construction into the province (its days, one regiment's manpower and the war exhaustion
// it brings); a hire stands in the province at once and leaves the pool. Either way the
// country pays the unit's cost.
#pragma once

#include "command/countryorder.h"
#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CUnitType;

class CBuildUnitCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_BUILDUNIT_;

    CBuildUnitCommand();
    // idRegiment names the new regiment or ship, idUnit the unit it forms; both are drawn with
    // GenerateId by the poster. A mercenary value of 0 or less is ordinary recruitment (-1).
    CBuildUnitCommand(const CCountryTag& country, const CUnitType* pType, std::int32_t iProvince, const CId& idRegiment,
                      const CId& idUnit, std::int32_t iMercenary);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The country's letters read back as its tag and the type's name as the type; the ids and
    // numbers travel as they are (a mercenary value is -1 or a province).
    bool ReadsBackUnchanged() const override;
    bool IsValid() override;
    bool MayClientSend() const override;
    bool MayComeFrom(std::uint32_t iMachineId) const override;
    CCountryTag GetOrderingCountry() const override;

    const CCountryTag& GetCountry() const { return _country; }
    const CUnitType* GetUnitType() const { return _pType; }
    std::int32_t GetProvince() const { return _iProvince; }
    const CId& GetUnitId() const { return _idUnit; }
    const CId& GetRegimentId() const { return _idRegiment; }
    std::int32_t GetMercenary() const { return _iMercenary; }

private:
    CCountryTag _country;       // "country"
    std::int32_t _iProvince;    // "province"
    const CUnitType* _pType;    // "unit"; not owned; null when none
    CId _idUnit;                // "id"
    CId _idRegiment;            // "regiment"
    std::int32_t _iMercenary;   // "mercenary"; -1 = recruitment
};
