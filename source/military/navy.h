// CNavy: a sea unit, and the carrier of the armies on board. It refers to the armies it
// carries and never owns them: their country does.
#pragma once

#include "foundation/list.h"
#include "military/unit.h"

class CArmy;

class CNavy : public CUnit
{
public:
    CNavy();
    // The armies still on board are put ashore (their transport link cleared), not deleted.
    ~CNavy() override;

    bool IsArmy() const override { return false; }
    CNavy* AsNavy() override { return this; }

    // The armies on board, in boarding order.
    CList<CArmy*>& GetTransportedArmies() { return _transportedArmies; }
    const CList<CArmy*>& GetTransportedArmies() const { return _transportedArmies; }
    // Sets the army's transport to this navy and appends it; an army on another navy leaves
    // that one first, and one already on board is not listed twice.
    void LoadArmy(CArmy* pArmy);
    // Clears the army's transport and takes it off the list.
    void UnloadArmy(CArmy* pArmy);
    bool IsTransporting() const { return !_transportedArmies.IsEmpty(); }

private:
    CList<CArmy*> _transportedArmies;   // not owned
};
