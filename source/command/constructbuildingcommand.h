// CConstructBuildingCommand ("constructbuilding", 368): starts a building in a province; the
// province's owner pays. A player's order for a province of his country.
//
// Fields, after the base keys: "building" (425) the building's index in the building database (an
// index outside it reads as no building), "province" (409) the province id.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CBuilding;

class CConstructBuildingCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CONSTRUCTBUILDING_;

    CConstructBuildingCommand();
    CConstructBuildingCommand(const CBuilding* pBuilding, std::int32_t iProvince);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The building exists, the province is one of the game and has no work in progress but
    // recruitment.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CBuilding* GetBuilding() const { return _pBuilding; }
    std::int32_t GetProvince() const { return _iProvince; }

private:
    const CBuilding* _pBuilding; // "building"; not owned; null when none
    std::int32_t _iProvince;     // "province"
};
