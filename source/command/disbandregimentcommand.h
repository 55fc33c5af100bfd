// CDisbandRegimentCommand ("disband_regiment", 841): dissolves one regiment or ship; its unit
// stays. A player's order for his own unit.
//
// Fields, before the base keys: "sub_unit" (848) as an id block and a line break.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "military/subunitref.h"
#include "session/command.h"

#include <cstdint>

class CSubUnit;

class CDisbandRegimentCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DISBAND_REGIMENT_;

    CDisbandRegimentCommand();
    explicit CDisbandRegimentCommand(CSubUnit* pSubUnit);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The sub-unit still exists, belongs to a unit, and that unit is neither in battle nor besieging.
    bool IsValid() override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CSubUnitRef& GetSubUnit() const { return _subUnit; }

private:
    CSubUnitRef _subUnit; // "sub_unit"
};
