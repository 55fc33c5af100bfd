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
// The unit holds its battle and siege by weak reference: a combat nobody holds any more reads
// as none without the unit being told. It moves while its path holds provinces. Its daily
// and monthly steps run in their fixed order on every machine; attrition and reinforcement
// run only while the game is in play (CGameState::IsInPlay), never on a screen's say.
// A unit is a selectable map object (army kind 0, navy kind 1); what selecting and ordering
// it shows on the map (its marker, its movement arrow, the answer to an order) the map keeps,
// reached through the current graphical map, and the click and order sounds play on this
// machine only.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"
#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "map/adjacency.h"
#include "province/selectable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAIObject;
class CArmy;
class CCombat;
class CCountry;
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
    // Asks the memory for the unit's lines a write reads, ahead of it.
    void PrefetchWrite() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&_pLeader);
        __builtin_prefetch(&_sName);
        __builtin_prefetch(&_subUnits);
        __builtin_prefetch(&_path);
    }
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Registers a unit that read a real id and places it again at its location; an id that
    // is another object's already is not taken (CheckReadUnit refuses the unit).
    void PostRead() override;
    // A unit read from a save may join its country: false, with a line on the Error channel,
    // when its location named no province or its id was another object's.
    bool CheckReadUnit() const;

    // The kind is fixed when the unit is made: asked everywhere, it is read, not dispatched.
    bool IsArmy() const { return _bArmy; }
    bool IsNavy() const { return !_bArmy; }

    // The selectable map object: the local player's own units may be picked.
    int GetKind() const override { return IsArmy() ? _KIND_ARMY_ : _KIND_NAVY_; }
    bool IsSelectable() const override;
    // One entry a unit standing with this one (its own included): a foreign owner's flag
    // mark and name, the name and leader, the men by cavalry, infantry and artillery or the
    // ships, and the arrival estimate of a moving unit out of battle; no delayed text.
    CTooltip GetTooltip(CProvince* pProvince) const override;
    // A line a subunit, at most 50: its name, size and type, for the tooltips.
    CString GetSubUnitListText() const;
    // Selecting shows the unit's marker, the movement arrow of a moving unit and its panel,
    // and plays "army_click" or "boat_click"; deselecting removes marker and arrow (the
    // arrow's fill kept by the map for the next selection).
    void OnSelected(CSelection&) override;
    void OnDeselected() override;
    // The map's order: OrderMove.
    void OnOrder(CProvince* pTarget, bool bAppend) override { OrderMove(pTarget, bAppend); }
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
    // Rebuilds the unit's model on the map for its owner and state.
    void UpdateGraphics();
    // Where the unit stands on the map in the province: a navy in a land province at its
    // port, everything else at the unit position; false for a province without template.
    bool GetMapPosition(const CProvince* pProvince, float& fX, float& fY) const;

    // Takes ownership; the subunit gets the unit's owner tag and its unit link.
    void AddSubUnit(CSubUnit* pSubUnit);
    // Unlinks the subunit without deleting it; its unit link is cleared.
    void RemoveSubUnit(CSubUnit* pSubUnit);
    bool Contains(const CSubUnit* pSubUnit) const;
    CList<CSubUnit*>& GetSubUnits() { return _subUnits; }
    const CList<CSubUnit*>& GetSubUnits() const { return _subUnits; }
    int GetNumSubUnits() const { return _subUnits.GetCount(); }
    // Asks the memory for the lines the daily step reads (the virtual table's, those of the
    // members from the subunits to the eviction flag and the kept sums' first), for the walk
    // to fetch the next unit while it steps this one.
    void PrefetchDailyMembers() const
    {
        __builtin_prefetch(this);
        __builtin_prefetch(&_subUnits);
        __builtin_prefetch(&_pLocation);
        __builtin_prefetch(&_bEvicted);
        __builtin_prefetch(&_bSumsKept);
    }
    // Asks the memory for the lines of the kept sums and their flags, for a walk over units
    // that reads their strengths by category.
    void PrefetchSums() const
    {
        __builtin_prefetch(&_bSumsKept);
        __builtin_prefetch(&_sums._afStrength[_SUM_CATEGORIES_ - 1]);
    }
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
    void SetRetreat(bool bValue);
    // The path still holds provinces.
    bool IsMoving() const { return !_path.IsEmpty(); }

    // The battle and the siege, empty when there is none or it has ended; the unit keeps
    // weak references only.
    std::shared_ptr<CCombat> GetBattle() const { return _battle.lock(); }
    std::shared_ptr<CCombat> GetSiege() const { return _siege.lock(); }
    void SetBattle(const std::shared_ptr<CCombat>& pBattle);
    void SetSiege(const std::shared_ptr<CCombat>& pSiege) { _siege = pSiege; }
    // Leaving its battle: the ships' aims were for that battle's enemies.
    void ClearBattle();
    void ClearSiege() { _siege.reset(); }
    bool IsInBattle() const { return !_battle.expired(); }
    bool IsInSiege() const { return !_siege.expired(); }

    // An army takes only a land leader, a navy only a naval one, and only one who commands
    // no unit or this one.
    bool CanTakeLeader(const CLeader* pLeader) const;
    // False at the first rule that applies: either evicted; the same unit or the same
    // country; in two different live battles; either retreating; an army and a navy; this
    // unit out of its element; else whether the two owners are at war.
    bool CanEngage(const CUnit* pOther) const;
    // Its owner is at war with one of the countries: false means it can engage no unit of any.
    bool IsAtWarWithAnyOf(const std::vector<CCountryTag>& owners) const;
    // Not moving, not retreating, with a total strength above 0.001.
    bool IsIdleWithStrength() const;
    bool IsEvicted() const { return _bEvicted; }
    // Outlaws ("REB", "NAT", "PIR") are never evicted.
    void SetEvicted(bool bValue);
    // The model is rebuilt on the next quiet day.
    void RequestGraphicsRefresh() { _bGraphicsRefresh = true; }
    bool IsGraphicsRefreshPending() const { return _bGraphicsRefresh; }

    // Sums and shares over the subunits; the shares and averages are 0 without subunits.
    CFixedPoint GetStrengthOfCategory(int iCategory) const;
    // The strengths of the categories from iFirst to iLast, both known categories.
    CFixedPoint GetStrengthOfCategories(int iFirst, int iLast) const;
    // Some subunit is hired.
    bool HasMercenaries() const;
    // The hired subunits.
    int CountMercenaries() const;
    int CountSubUnitsOfCategory(int iCategory) const;
    int GetNumTransports() const;
    // The regiments or ships it counts as cargo: its number of subunits.
    int GetTransportSize() const { return GetNumSubUnits(); }
    CFixedPoint GetMercenaryShare() const;
    CFixedPoint GetAverageMorale() const;
    CFixedPoint GetAverageSailSpeed() const;
    // Every subunit's pending losses applied; the real size lost (men or ships).
    CFixedPoint ApplyPendingLosses();
    // Deletes every subunit without strength; with the flag an army keeps its regiments.
    void RemoveDestroyedSubUnits(bool bKeepRegiments);
    // The sum of the subunits' combat values with the same flags.
    CFixedPoint GetCombatValue(bool bCurve, bool bPenalty) const;
    // Every subunit towards its owner's land (army) or naval (navy) morale.
    void RecoverMorale();

    // Reinforcement of the month: an army from manpower, a navy in port from maintenance;
    // with apply the strength is given, else only the result computed.
    virtual CFixedPoint GetReinforcement(bool bApply) = 0;
    virtual CFixedPoint GetReinforcementNeed() = 0;
    // What the next reinforcement would draw if the owner had that manpower; changes nothing
    // (0 for a navy).
    virtual CFixedPoint GetPendingReinforcement(CFixedPoint fManpower) const = 0;
    // Regiments' strength still missing (0 for a navy).
    virtual CFixedPoint GetMissingStrength() const = 0;
    // Men for an army, ships for a navy.
    virtual CString GetSizeText() const = 0;

    // The computer player's copy of the subunits: filled in order (each recording this unit),
    // emptied after its thinking; not saved. A fill without a clear doubles every entry.
    CList<CSubUnit*>& GetAISubUnits()
    {
        CopyPendingAIList();
        return _aiSubUnits;
    }
    void FillAISubUnitList();
    // The planning day begins as with FillAISubUnitList, but the copy waits until the work list
    // or a subunit changes (or a subunit's work unit is set): until then the copy would equal
    // the real list, which stands for it, and each subunit's work unit is this unit. A unit
    // whose work list is not empty, or one of whose subunits may name another unit's list, is
    // filled at once.
    void BeginAIPlanning();
    void ClearAISubUnitList();
    // The planned subunits: the work list while the owner's computer player plans, else the
    // real subunits (other countries' units and units outside the planning day). For reading:
    // the work list changes through GetAISubUnits.
    const CList<CSubUnit*>& GetPlannedSubUnits() const { return _bAIPlanning && !_bAIListPending ? _aiSubUnits : _subUnits; }
    int GetNumPlannedSubUnits() const { return GetPlannedSubUnits().GetCount(); }
    bool IsInAIPlanning() const { return _bAIPlanning; }
    // Planning, with the work list not copied yet.
    bool IsAIListPending() const { return _bAIListPending; }
    // A subunit of this unit names another unit's work list.
    void MarkForeignAIWorkUnit() { _bForeignAIWorkUnit = true; }
    // A subunit of the unit changed its strength or type: the kept sums are made afresh.
    void ForgetSubUnitSums() { _bSumsKept = false; }

    // The computer-player object that commands the unit; null when none. Not saved.
    CAIObject* GetAIAgent() const { return _pAIAgent; }
    // The agents count the units that name them.
    void SetAIAgent(CAIObject* pAgent);
    // The computer-player objects that exclude the unit, newest first; not owned.
    CList<CAIObject*>& GetAIExcluders() { return _aiExcluders; }
    // Before the unit goes: its agent lets go of it and is cleared, the excluders forget it,
    // and the work lists keep none of its subunits.
    void DetachFromAI();

    // Once a day and once a month, in the country's unit order.
    void DailyUpdate();
    void MonthlyUpdate();

    // ---- movement (unitmovement.cpp)
    // The player's order from the map: with subunits, a screen and no retreat, posts
    // cancel_movement for the unit's own province (unless appending to a moving unit's route)
    // or move_order (clear = !bAppend) for a legal destination; an illegal one posts nothing.
    // A selected unit's order is answered on the map with the legal or illegal marker, and the
    // local player's with "army_move", "navy_move" or "illegal_moveorder"; never a message.
    void OrderMove(CProvince* pTarget, bool bAppend);
    // CanEnter, and an army at sea lands only next to its fleet's sea province.
    bool IsLegalDestination(const CProvince* pProvince) const;
    // The unit's own enter test; the army and the navy add their rules.
    virtual bool CanEnter(const CProvince* pProvince) const;
    // Leaves a siege, retreats from a battle, then replaces (bClear) or extends the route.
    void SetPath(const std::vector<std::int32_t>& aProvinces, bool bClear);
    // Route and progress emptied; a unit that stops in hostile land is offered to combat.
    void StopMoving();
    // The day's walk, the first work of the daily step: progress, stops before a blocked
    // crossing or (human players) undiscovered land, arrival with discovery, boarding,
    // landing, the combat manager, the natives' draw, the listeners and attrition.
    void UpdateMovement();
    // Distance per day from the slowest kind present; an army's leader adds 5% a manoeuvre.
    CFixedPoint GetDailySpeed() const;
    // The border path's length to the next province; 1.0 when it is no neighbour.
    CFixedPoint GetLegLength() const;
    // Today plus the days the current leg still takes, rounded up.
    CDate GetArrivalDate() const;
    // The head and the tail of the route; null when not moving.
    CProvince* GetNextProvince() const;
    CProvince* GetDestination() const;
    // The current leg's share covered, 0..100; for display, not saved.
    std::int32_t GetLegPercent() const { return _iLegPercent; }
    // Where a beaten unit falls back to: the best scored neighbour it may enter; null for
    // outlaws and when none scores above 0.1.
    CProvince* GetRetreatProvince() const;
    // Retreating, in a battle, or holding a regiment or ship.
    bool IsBusy() const;
    // A fleet blockades the province: not in a battle, not retreating, its owner at war with
    // the province's controller and its technology allowing blockades.
    bool CanBlockade(const CProvince& province) const;
    // What the unit's own route search reports the route from one province to the other to
    // cost, truncated; -1 when it finds none. For the computer player.
    std::int32_t GetPathCost(const CProvince* pFrom, const CProvince* pTo) const;
    // GetPathCost(pFrom, pTo) > iBound for an iBound of -1 or more, the search stopping once
    // the answer is sure.
    bool IsPathCostAbove(const CProvince* pFrom, const CProvince* pTo, std::int32_t iBound) const;

    // ---- attrition (unitattrition.cpp)
    // One draw first, always; then the location's percent (halved by pillage) off every
    // regiment and, by the draw and its id, off ships, which sink below 0.01.
    void Attrition();
    // The army rule here (load over supply gives the province's maximum); the navy's its own.
    virtual CFixedPoint GetAttritionPercent() const;
    // In or next to land whose controller is not at war with the owner.
    bool IsSupplied() const;
    // An army on land of an enemy real country not pillaged within 180 days.
    bool CanLoot() const;
    // The base tax as income, and the province's looted date today.
    void Loot();

protected:
    explicit CUnit(bool bArmy);
    // The owner's country; null for the null tag and outside the database.
    CCountry* GetOwnerCountry() const;

private:
    static constexpr int _MAX_SUBUNIT_LINES_ = 50;
    // The unit's entry in a tooltip read by the player of that country.
    CString GetTooltipLine(const CCountryTag& player) const;
    void ReadPath(CPersistentReader& reader);
    // Movement's arrival in the next province; false when an army finds no fleet to board
    // and stops. The provinces the local player discovers are listed.
    bool Arrive(CProvince* pNext, CList<int>& discovered);
    void DiscoverOnArrival(CProvince* pNext, CProvince* pLeft, CList<int>& discovered);
    // Takes the subunit of the node out of the unit and the computer player's list and
    // deletes it; safe while the subunit list is walked.
    void DeleteSubUnit(CList<CSubUnit*>::CNode* pNode);

    // A siege the unit takes part in is storming the walls.
    bool IsInAssault() const;

    // The copy BeginAIPlanning put off, made now.
    void CopyPendingAIList()
    {
        if (_bAIListPending)
            CopyAIList();
    }
    void CopyAIList();

    // What the daily walk reads of the border between two provinces: its index in the first's
    // list (-1 for none), its path's length (1.0 for none) and the crossing. A function of the
    // two ids while no template and no province's template changes.
    struct SLegBorder
    {
        std::uint64_t _iRoutes = 0;       // the templates' route generation
        std::uint64_t _iTemplates = 0;    // the provinces' template stamp
        std::int32_t _iFrom = -1;
        std::int32_t _iTo = -1;
        std::int32_t _iBorder = -1;
        CFixedPoint _fLength;
        CAdjacency _crossing;             // valid for a border of 0 or more
    };
    // The border from the location to the next province, looked up once a leg (or after the
    // templates changed) rather than every day the unit moves.
    const SLegBorder& GetLegBorder(std::int32_t iNext) const;

    // The sums the strength and category queries read, made in one walk over the subunits in
    // list order (the order the plain walks add in) and kept until a subunit joins, leaves or
    // changes its strength or type (the subunit tells its unit).
    static constexpr int _SUM_CATEGORIES_ = 7;
    struct SSubUnitSums
    {
        CFixedPoint _fStrength;
        CFixedPoint _afStrength[_SUM_CATEGORIES_];
        int _aiCount[_SUM_CATEGORIES_];
        int _iMercenaries;
    };
    const SSubUnitSums& GetSubUnitSums() const;

    CList<CSubUnit*> _aiSubUnits;   // not owned; the computer player's work list
    bool _bAIPlanning = false;      // the work list is filled
    bool _bAIListPending = false;   // planning; the real list stands for the work list
    bool _bForeignAIWorkUnit = false;   // a subunit may name another unit as its work unit
    CAIObject* _pAIAgent = nullptr; // not owned
    CList<CAIObject*> _aiExcluders; // not owned
    // The daily step reads the members from here to the eviction flag for every unit: they
    // stand together to share the fewest cache lines.
    CList<CSubUnit*> _subUnits;     // owned, in order
    bool _bGraphicsRefresh;         // set monthly, acted on by the daily step
    const bool _bArmy;              // an army, else a navy
    std::weak_ptr<CCombat> _battle; // the land or naval battle; empty when none
    std::weak_ptr<CCombat> _siege;  // the siege; empty when none
    CCountryTag _owner;             // "---" until set
    CLeader* _pLeader;              // not owned; the null leader when none
    CProvince* _pLocation;          // not owned; null until placed
    CProvince* _pPrevious;          // not owned; null when none
    CList<std::int32_t> _path;      // province ids, next first
    CFixedPoint _fMovementProgress; // distance covered on the current leg
    std::int32_t _iArrowState;      // progress shown by the move arrow
    bool _bRetreat;                 // retreating from a battle
    bool _bEvicted;                 // the owner may no longer stand in the location
    std::int32_t _iLegPercent;      // the current leg's share covered; display only
    mutable SLegBorder _leg;        // see GetLegBorder
    CString _sName;                 // display name
    bool _bDuplicateId;             // read with an id another object holds: not registered
    mutable bool _bSumsKept = false;
    bool _bSumsShared = false;      // a subunit joined another unit without leaving: never kept
    mutable SSubUnitSums _sums;     // valid while _bSumsKept
};

// The unit an id object is, or null for anything else (and for null).
CUnit* AsUnit(CIdObject* pObject);

// Deletes a unit read from a save that does not join the game, with the armies it carries
// (which its country already holds); the unit itself is in no country's list yet.
void DiscardReadUnit(CUnit* pUnit);
