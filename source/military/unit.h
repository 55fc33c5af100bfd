// CUnit: an army or a navy, the base of both. A named, owned id object that stands in one
// province and holds an ordered list of regiments or ships, which it owns and deletes.
//
// Promises: a new unit is named "NoNameDefined", owned by "---", has no location and no
// id (its creator registers it); every subunit carries the unit's owner tag and a link back
// to it; a unit with a location is in that province's unit list, and leaves it when it moves
// or is destroyed. Units are destroyed only through the game state (CGameState::DeleteUnit),
// which first takes them out of their country and transport.
// Leaders, battles, sieges, movement and the map model do not exist yet: the unit answers
// none, false and null for them.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"
#include "foundation/list.h"
#include "foundation/string.h"

class CArmy;
class CNavy;
class CProvince;
class CSubUnit;

class CUnit : public CIdObject
{
public:
    // Deletes the subunits and leaves the location's unit list; the id leaves the registry.
    ~CUnit() override;
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    virtual bool IsArmy() const = 0;
    bool IsNavy() const { return !IsArmy(); }
    // The unit itself when it is of that kind, else null.
    virtual CArmy* AsArmy();
    virtual CNavy* AsNavy();

    const CCountryTag& GetOwnerTag() const { return _owner; }
    // Also gives the tag to every subunit.
    void SetOwnerTag(const CCountryTag& tag);
    // The display name (the id object's own name stays empty).
    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }

    CProvince* GetLocation() const { return _pLocation; }
    // Leaves the old province's unit list and joins the new one's; a navy takes the armies it
    // carries along.
    void SetLocation(CProvince* pProvince);
    // The unit enters the province and is put on the map.
    void PlaceModel(CProvince* pProvince);
    // Rebuilds the map model; there is no model yet.
    void UpdateGraphics();

    // Takes ownership; the subunit gets the unit's owner tag and its unit link.
    void AddSubUnit(CSubUnit* pSubUnit);
    // Unlinks the subunit without deleting it; its unit link is cleared.
    void RemoveSubUnit(CSubUnit* pSubUnit);
    bool Contains(const CSubUnit* pSubUnit) const;
    CList<CSubUnit*>& GetSubUnits() { return _subUnits; }
    const CList<CSubUnit*>& GetSubUnits() const { return _subUnits; }
    int GetNumSubUnits() const { return _subUnits.GetCount(); }
    // The subunit at the position from the head; null outside the list.
    CSubUnit* GetSubUnit(int iIndex) const;
    // The sum of the subunits' strengths.
    CFixedPoint GetStrength() const;

    bool HasLeader() const { return false; }
    CIdObject* GetLeader() const { return nullptr; }
    void* GetBattle() const { return nullptr; }
    void* GetSiege() const { return nullptr; }
    bool IsInBattle() const { return false; }
    bool IsInSiege() const { return false; }
    bool IsMoving() const { return false; }
    bool IsSelected() const { return false; }

protected:
    CUnit();

private:
    CList<CSubUnit*> _subUnits;     // owned, in order
    CCountryTag _owner;             // "---" until set
    CProvince* _pLocation;          // not owned; null until placed
    CString _sName;                 // display name
};

// The unit an id object is, or null for anything else (and for null).
CUnit* AsUnit(CIdObject* pObject);
