// CNavy: a sea unit of ships, and the carrier of the armies on board. It refers to the armies
// it carries and never owns them: their country does. Its block holds the complete blocks of
// the armies on board; reading one makes the army, puts it on board and hands it to the
// navy's country (an army without a country to take it is dropped, not kept ownerless).
#pragma once

#include "foundation/list.h"
#include "military/unit.h"

#include <cstdint>

class CArmy;

class CNavy : public CUnit
{
public:
    CNavy();
    // The armies still on board are put ashore (their transport link cleared), not deleted.
    ~CNavy() override;

    // The unit's keys, then one "army" block per army on board and "at_sea".
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    CNavy* AsNavy() override { return this; }

    // In port every ship gains the repair define x naval maintenance; uses no manpower (0).
    CFixedPoint GetReinforcement(bool bApply) override;
    // Land only into a port of a controller not at war and whose ports the owner may use,
    // then the unit's rule.
    bool CanEnter(const CProvince* pProvince) const override;
    // 0 for computer players, in port and along the owner's coasts; else 2 x months at sea
    // + 1, + 5 off the coast, less the admiral's manoeuvre, at least 0.
    CFixedPoint GetAttritionPercent() const override;
    CFixedPoint GetReinforcementNeed() override { return CFixedPoint(0); }
    CFixedPoint GetPendingReinforcement(CFixedPoint) const override { return CFixedPoint(0); }
    CFixedPoint GetMissingStrength() const override { return CFixedPoint(0); }
    // The number of ships.
    CString GetSizeText() const override;

    // Same owner, and room: one regiment per transport ship, counting those already aboard.
    bool CanCarry(const CArmy* pArmy) const;

    // The armies on board, in boarding order.
    CList<CArmy*>& GetTransportedArmies() { return _transportedArmies; }
    const CList<CArmy*>& GetTransportedArmies() const { return _transportedArmies; }
    // Sets the army's transport to this navy and appends it; an army on another navy leaves
    // that one first, and one already on board is not listed twice.
    void LoadArmy(CArmy* pArmy);
    // Clears the army's transport and takes it off the list.
    void UnloadArmy(CArmy* pArmy);
    bool IsTransporting() const { return !_transportedArmies.IsEmpty(); }

    // Months spent away from the country's coasts.
    std::int32_t GetMonthsAtSea() const { return _iMonthsAtSea; }
    void SetMonthsAtSea(std::int32_t iMonths) { _iMonthsAtSea = iMonths; }

private:
    void ReadCarriedArmy(CPersistentReader& reader);

    CList<CArmy*> _transportedArmies;   // not owned; in boarding order
    std::int32_t _iMonthsAtSea;         // "at_sea"
};
