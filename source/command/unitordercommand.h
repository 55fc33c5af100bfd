// CUnitOrderCommand: what the orders that name one unit and nothing else share: the unit
// reference, written before the base keys as "unit" (522), an id block and a line break; a
// player's order for his own unit, which the host relays from the machine whose player leads
// the unit's owner. The classes keep their own type, test and effect.
#pragma once

#include "command/countryorder.h"
#include "military/unitref.h"
#include "session/command.h"

#include <cstdint>

class CUnit;

class CUnitOrderCommand : public CCommand, public CCountryOrder
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;

    const CUnitRef& GetUnit() const { return _unit; }

protected:
    explicit CUnitOrderCommand(std::uint32_t iType, CUnit* pUnit = nullptr);

private:
    CUnitRef _unit; // "unit"
};
