// CUnitOrderCommand: what the orders that name one unit and nothing else share: the unit
// reference, written before the base keys as "unit" (522), an id block and a line break; a
// player's order for his own unit, which the host relays from the machine whose player leads
// the unit's owner. The classes keep their own type, test and effect.
#pragma once

#include "command/countryorder.h"
#include "foundation/list.h"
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

// CUnitListOrderCommand: what merge_units and reinforce share: a list of unit references, one
// "unit" (522) id block and line break per entry in list order, written before the base keys;
// a player's order for his own units, which the host relays only when every listed unit is of
// one country the sending machine's player leads.
class CUnitListOrderCommand : public CCommand, public CCountryOrder
{
public:
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    bool MayClientSend() const override;
    CCountryTag GetOrderingCountry() const override;
    const CList<CUnitRef>& GetUnits() const { return _units; }

protected:
    explicit CUnitListOrderCommand(std::uint32_t iType);
    CUnitListOrderCommand(std::uint32_t iType, const CList<CUnit*>& apUnits);
    // The listed units as they are found now, in order; false (and nothing trusted) when the
    // list is empty or one of them is gone.
    bool FindUnits(CList<CUnit*>& apUnits) const;

private:
    CList<CUnitRef> _units; // "unit"; in the order given
};
