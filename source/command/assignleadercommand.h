// CAssignLeaderCommand ("assign_leader", 875): puts a leader in command of a unit, or (without a
// leader) takes the unit's leader away. A player's order for his own unit.
//
// Fields, after the base keys: "leader" (544) an id block, only while the reference finds a leader,
// then "unit" (522) as an id block and a line break.
#pragma once

#include "command/commandrefs.h"
#include "command/countryorder.h"
#include "country/leader.h"
#include "foundation/idref.h"
#include "foundation/keywords.h"
#include "military/unitref.h"
#include "session/command.h"

#include <cstdint>

class CUnit;

class CAssignLeaderCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_ASSIGN_LEADER_;

    CAssignLeaderCommand();
    // The placeholder leader (or null) removes the unit's leader.
    CAssignLeaderCommand(CUnit* pUnit, CLeader* pLeader);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool ClonesAsCopy() const override;
    // The unit still exists.
    bool IsValid() override;
    bool MayClientSend() const override;
    // While the leader is found or none is named: both ids read back as written.
    bool ReadsBackUnchanged() const override;
    CCountryTag GetOrderingCountry() const override;

    const CLeaderRef& GetLeader() const { return _leader; }
    const CUnitRef& GetUnit() const { return _unit; }

private:
    CLeaderRef _leader; // "leader"; written only while it finds a leader
    CUnitRef _unit;     // "unit"
};
