// CUnit: an army or a navy, the base of both. A named, owned id object that stands in one
// province and holds an ordered list of regiments or ships, which it owns and deletes.
//
// Promises: a new unit is named "NoNameDefined", owned by "---", has no location and no
// id (its creator registers it); every subunit carries the unit's owner tag and a link back
// to it; a unit with a location is in that province's unit list, and leaves it when it moves
// or is destroyed. Units are destroyed only through the game state (CGameState::DeleteUnit),
// which first takes them out of their country and transport.
// The leader is never null: the shared null leader stands in. The unit's block holds its
// record (id, name, leader, provinces, path, subunits, and what its kind adds); a unit read
// back registers itself and takes its place in its location again.
// Battles, sieges, movement and the map model do not exist yet: the unit answers none,
// false and null for them. A unit is a selectable map object (army kind 0, navy kind 1);
// what selecting it shows on the map comes with the map.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "province/selectable.h"

#include <cstdint>

class CArmy;
class CLeader;
class CNavy;
class CProvince;
class CSubUnit;

class CUnit : public CSelectable, public CIdObject
{
public:
    // Deletes the subunits and leaves the location's unit list; the id leaves the registry.
    ~CUnit() override;
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    // See the class comment; the kinds add their own keys at the end.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Registers a unit that read a real id and places it again at its location.
    void PostRead() override;

    virtual bool IsArmy() const = 0;
    bool IsNavy() const { return !IsArmy(); }

    // The selectable map object: the local player's own units may be picked.
    int GetKind() const override { return IsArmy() ? _KIND_ARMY_ : _KIND_NAVY_; }
    bool IsSelectable() const override;
    CTooltip GetTooltip(CProvince* pProvince) const override;
    void OnSelected(CSelection&) override {}
    void OnDeselected() override {}
    // The move order comes with movement.
    void OnOrder(CProvince*, bool) override {}
    // The display name (the id object's own name stays empty).
    CString GetName() const override { return _sName; }
    // The unit itself when it is of that kind, else null.
    virtual CArmy* AsArmy();
    virtual CNavy* AsNavy();

    const CCountryTag& GetOwnerTag() const { return _owner; }
    // Also gives the tag to every subunit.
    void SetOwnerTag(const CCountryTag& tag);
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

    // The leader's own validity: false for the null leader.
    bool HasLeader() const;
    CLeader* GetLeader() const { return _pLeader; }
    // The old leader's unit link is cleared, the new one's set to this unit; null stores the
    // null leader.
    void SetLeader(CLeader* pLeader);

    // The province the unit last left; null when none.
    CProvince* GetPrevious() const { return _pPrevious; }
    void SetPrevious(CProvince* pProvince) { _pPrevious = pProvince; }
    // The province ids still to walk, next first.
    CList<std::int32_t>& GetPath() { return _path; }
    const CList<std::int32_t>& GetPath() const { return _path; }
    CFixedPoint GetMovementProgress() const { return _fMovementProgress; }
    void SetMovementProgress(CFixedPoint fValue) { _fMovementProgress = fValue; }
    std::int32_t GetArrowState() const { return _iArrowState; }
    void SetArrowState(std::int32_t iValue) { _iArrowState = iValue; }
    bool IsRetreating() const { return _bRetreat; }
    void SetRetreat(bool bValue) { _bRetreat = bValue; }
    void* GetBattle() const { return nullptr; }
    void* GetSiege() const { return nullptr; }
    bool IsInBattle() const { return false; }
    bool IsInSiege() const { return false; }
    bool IsMoving() const { return false; }

protected:
    CUnit();

private:
    void ReadPath(CPersistentReader& reader);

    CList<CSubUnit*> _subUnits;     // owned, in order
    CCountryTag _owner;             // "---" until set
    CLeader* _pLeader;              // not owned; the null leader when none
    CProvince* _pLocation;          // not owned; null until placed
    CProvince* _pPrevious;          // not owned; null when none
    CList<std::int32_t> _path;      // province ids, next first
    CFixedPoint _fMovementProgress; // distance covered on the current leg
    std::int32_t _iArrowState;      // progress shown by the move arrow
    bool _bRetreat;                 // retreating from a battle
    CString _sName;                 // display name
};

// The unit an id object is, or null for anything else (and for null).
CUnit* AsUnit(CIdObject* pObject);
