// CPort: the harbour of a coastal land province: the sea zone it opens on and the fleets
// lying in it, which the player picks by clicking the port. Owned by its province, made
// while the map is loaded; the navies are not owned.
//
// Clicking a port with two or more fleets rotates its list by one and puts the fleets of
// other countries behind the local player's, so that each click selects the player's next
// fleet, and another country's only when the player has none there.
#pragma once

#include "foundation/list.h"
#include "province/selectable.h"

class CNavy;
class CProvince;

class CPort final : public CSelectable
{
public:
    CPort(CProvince* pProvince, int iSeaZone);
    ~CPort();
    CPort(const CPort&) = delete;
    CPort& operator=(const CPort&) = delete;

    int GetKind() const override { return _KIND_PORT_; }
    // The first fleet's answer; false without fleets.
    bool IsSelectable() const override;
    // The first fleet's tooltip; the "PORT" text without fleets.
    CTooltip GetTooltip(CProvince* pProvince) const override;
    // Selects one of the fleets in place of the port (see the class comment).
    void OnSelected(CSelection& selection) override;
    void OnDeselected() override {}
    void OnOrder(CProvince*, bool) override {}
    CString GetName() const override { return "port"; }

    // At the tail.
    void AddNavy(CNavy* pNavy);
    // Nothing when the navy is not here.
    void RemoveNavy(CNavy* pNavy);
    CProvince* GetProvince() const { return _pProvince; }
    int GetSeaZone() const { return _iSeaZone; }
    CList<CNavy*>& GetNavies() { return _navies; }
    const CList<CNavy*>& GetNavies() const { return _navies; }

private:
    CProvince* _pProvince;  // the owner of the port
    int _iSeaZone;          // a sea zone id of the map; fixed
    CList<CNavy*> _navies;  // in harbour, in click order; not owned
};
