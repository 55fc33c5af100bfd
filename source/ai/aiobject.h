// CAIObject: every object of a computer player's tree (the King, its agents and its plans).
// It thinks on its countdown, hears game events, owns its children, holds what the King hands
// down (money, manpower and three further pools, armies, fleets, provinces) and, when it ends
// (Shutdown when done, Dissolve when it gives up), gives everything back to the King, which
// deletes it after its next think, never while the tree is walked.
//
// The virtual interface keeps one order for the whole tree; the defaults here answer 0,
// false, null or nothing. The non-virtual tools hand units, provinces and pools on and turn
// decisions about units into commands (move_order, cancel_movement, merge_units), each posted
// to the screen's session; a tool that posts several looks the unit up by id between them,
// since in single player a command executes at once.
//
// Invariants: a child's parent holds it in its child list; taking a unit sets the unit's
// agent and this object's list together; every excluded unit lists this object among its
// excluders and the reverse; plans keep their exclusions in their root plan.
// Nothing of the tree is saved. Main thread, authority only.
#pragma once

#include "database/countrytag.h"
#include "foundation/list.h"
#include "gamestate/gameeventlisteners.h"

#include <cstdint>
#include <vector>

// Takes the first node of the value out of the list; false when there is none (or no list).
template <typename T>
bool UnlinkFromList(CList<T>* pList, const T& value)
{
    return pList != nullptr && pList->Remove(pList->Find(value));
}

class CAIDomainAgent;
class CAIKing;
class CAIPlan;
class CProvince;
class CSubUnit;
class CUnit;

class CAIObject : public CGameEventListener
{
public:
    // Result codes of SendUnit and MoveUnitTo.
    enum ESendResult
    {
        _SEND_ORDERED_ = 0,
        _SEND_NOTHING_TO_DO_ = 1,
        _SEND_NO_PATH_ = 2,
        _SEND_NOT_ALIVE_ = 3
    };

    explicit CAIObject(const CCountryTag& tag);
    // Deletes the children, clears the agent of every unit of the country it commands and
    // leaves every unit it excludes; the id leaves the AI registry.
    ~CAIObject() override;
    CAIObject(const CAIObject&) = delete;
    CAIObject& operator=(const CAIObject&) = delete;

    // A fresh id of the computer players' own (never the game's run-time ids).
    virtual void RegisterWithNewId();
    void Unregister() override;

    bool IsActive() const override { return _bActive; }
    // The countdown step, then every child's daily update in list order.
    void DailyUpdate() override;
    // Ask memory for what the daily update reads first: the object's members, and, once they
    // have come, its children's array.
    void PrefetchDaily() const { PrefetchDailyMembers(*this); }
    void PrefetchChildArray() const { __builtin_prefetch(_apChildren.data()); }

    // The parent, then a fresh id; the parent's AddChild is the creator's.
    virtual void AttachToParent(CAIObject* pParent);
    // Inactive; then each child dissolves (active) or is deleted through DeleteChild.
    virtual void DetachChildren();
    // Everything back to the King, then scheduled for deletion by it.
    virtual void Release();
    virtual void DissolveEntry() { Dissolve(); }
    virtual void SpawnChildren() { _bActive = true; }
    // Done: the children end, then the parent hears of it.
    virtual void Shutdown();
    // Given up: the children end, then the parent hears of it (without one: Release).
    virtual void Dissolve();
    virtual int MoveUnitTo(CUnit* pUnit, CProvince* pTarget, int iStepsShort);
    // The unit this object really takes when handed one.
    virtual CUnit* FilterArmy(CUnit* pArmy) { return pArmy; }
    virtual CUnit* FilterFleet(CUnit* pNavy) { return pNavy; }
    virtual CUnit* FilterUnit(CUnit* pUnit) { return pUnit; }
    virtual CAIKing* GetKing() = 0;
    virtual bool IsKing() const { return false; }
    virtual bool IsPlan() const { return false; }
    virtual CAIPlan* AsPlan() { return nullptr; }
    virtual CString GetName() const { return "Agent"; }
    virtual CAIDomainAgent* AsDomainAgent() { return nullptr; }
    virtual bool IsDomainAgent() const { return false; }
    virtual bool IsRegionalDefencePlan() const { return false; }
    virtual bool IsDefendPlan() const { return false; }
    virtual bool IsTransportPlan() const { return false; }
    virtual void AddChild(CAIObject* pChild);
    virtual void RemoveChild(CAIObject* pChild);
    // Unlinks the child and, when this object is its parent, releases it.
    virtual void DeleteChild(CAIObject* pChild);
    virtual void OnChildShutdown(CAIObject* pChild) { DeleteChild(pChild); }
    virtual void OnChildDissolved(CAIObject* pChild) { DeleteChild(pChild); }

    // Pools 0 to 4: money, manpower, pools 3, 4 and 5. Only the King and plans that spend
    // money keep any.
    virtual float GetMoney() const { return 0.0f; }
    virtual void AddMoney(float) {}
    virtual void SubMoney(float) {}
    virtual float GetManpower() const { return 0.0f; }
    virtual void AddManpower(float) {}
    virtual void SubManpower(float) {}
    virtual float GetPool3() const { return 0.0f; }
    virtual void AddPool3(float) {}
    virtual void SubPool3(float) {}
    virtual float GetPool4() const { return 0.0f; }
    virtual void AddPool4(float) {}
    virtual void SubPool4(float) {}
    virtual float GetPool5() const { return 0.0f; }
    virtual void AddPool5(float) {}
    virtual void SubPool5(float) {}

    // Units this object does not want offered.
    virtual void ExcludeUnit(CUnit* pUnit);
    virtual void ClearExclusions();
    virtual bool IsExcluded(const CUnit* pUnit) const;
    virtual void ForgetExcludedUnit(CUnit* pUnit);
    // A unit took this object as its agent, or let it go.
    void AddNamingUnit() { ++_iNamingUnits; }
    void RemoveNamingUnit() { --_iNamingUnits; }
    int GetNamingUnitCount() const { return _iNamingUnits; }
    virtual void AddExclusion(CUnit* pUnit);

    virtual CList<CUnit*>* GetArmies() { return nullptr; }
    virtual bool TakeArmy(CUnit*) { return false; }
    virtual void ReleaseArmy(CUnit*) {}
    virtual CList<CUnit*>* GetFleets() { return nullptr; }
    virtual bool TakeFleet(CUnit*) { return false; }
    virtual void ReleaseFleet(CUnit*) {}
    virtual CList<CProvince*>* GetProvinces1() { return nullptr; }
    virtual void AddProvince1(CProvince*) {}
    virtual bool RemoveProvince1(CProvince*) { return false; }
    virtual CList<CProvince*>* GetProvinces2() { return nullptr; }
    virtual void AddProvince2(CProvince*) {}
    virtual bool RemoveProvince2(CProvince*) { return false; }

    const CCountryTag& GetTag() const { return _tag; }
    CAIObject* GetParent() const { return _pParent; }
    const CList<CAIObject*>& GetChildren() const { return _children; }
    bool IsDissolving() const { return _bDissolving; }
    bool IsShuttingDown() const { return _bShuttingDown; }
    const CList<CUnit*>& GetExcludedUnits() const { return _excluded; }

    // ---- hand-over and unit orders
    // Takes command: the old agent lets go; unless this object is ending, the unit names it
    // and joins its army or fleet list.
    void AddUnit(CUnit* pUnit);
    // False when the target is not active; else its TakeArmy or TakeFleet.
    bool GiveUnitTo(CAIObject* pTarget, CUnit* pUnit);
    // Offers the units in order until the first refusal.
    void TransferUnits(CAIObject* pTarget, const CList<CUnit*>& units);
    void GiveProvinceTo1(CAIObject* pTarget, CProvince* pProvince);
    void GiveProvinceTo2(CAIObject* pTarget, CProvince* pProvince);
    void AdoptProvince1(CProvince* pProvince);
    void AdoptProvince2(CProvince* pProvince);
    void TransferProvinces1(CAIObject* pTarget, const CList<CProvince*>& provinces);
    void TransferProvinces2(CAIObject* pTarget, const CList<CProvince*>& provinces);
    // A plan target is filed as a money holder first; money moves only to an active target.
    void TransferMoney(CAIObject* pTarget, float fAmount);
    void TransferManpower(CAIObject* pTarget, float fAmount);
    void TransferPool3(CAIObject* pTarget, float fAmount);
    void TransferPool4(CAIObject* pTarget, float fAmount);
    void TransferPool5(CAIObject* pTarget, float fAmount);
    // move_order along the unit's searched path, stopping iStepsShort provinces short; the
    // path searched is left in aPath.
    int SendUnit(CUnit* pUnit, CProvince* pTarget, std::vector<std::int32_t>& aPath, int iStepsShort);
    int SendArmy(CUnit* pUnit, CProvince* pTarget, int iStepsShort);
    // cancel_movement for a moving, busy unit; the unit stays this object's.
    void StopUnit(CUnit* pUnit);
    bool TakeAndMoveUnit(CUnit* pUnit, CProvince* pTarget, std::vector<std::int32_t>& aPath, int iStepsShort);
    // Takes an army that stands in the target; else a new transport plan of this object takes
    // it for the target, when the King's transports can ship it there.
    bool TakeOrTransport(CUnit* pArmy, CProvince* pTarget);
    // One merge_units for the unit and this object's units of the list that stand with it and
    // move to the same destination; those leave the list.
    bool MergeUnitsAt(CUnit* pUnit, CList<CUnit*>* pUnits);
    // One merge_units for the unit and the units of the list in its province; without
    // bKeepAgents a regional defence plan's army is let go first.
    bool MergeWithUnits(CUnit* pUnit, CList<CUnit*>* pUnits, bool bKeepAgents);
    bool MergeFleetAt(CUnit* pNavy);
    // The map distance between the provinces as a float; 0 without a map.
    static float MapDistance(const CProvince& from, const CProvince& to);

protected:
    // The units of the country whose agent is this object.
    std::vector<CUnit*> FindCommandedUnits() const;
    // The path search of the unit from its province to the target; counted in the tally.
    static bool SearchPath(CUnit* pUnit, CProvince* pTarget, std::vector<std::int32_t>& aPath);
    // Whether SearchPath would find a path, counted and remembered as it is, without making one.
    static bool HasPath(CUnit* pUnit, CProvince* pTarget);
    void ClearOwnExclusions();
    // Asks memory for what a daily update of the object reads first: its table, its countdown
    // and flags, and its children's list and array.
    static void PrefetchDailyMembers(const CAIObject& object);

    CCountryTag _tag;               // the country it works for
    bool _bActive = false;
    bool _bDissolving = false;
    bool _bShuttingDown = false;
    // The daily walk of the children runs (1), and holds the list as walked since a child left
    // it (2): until one leaves, nothing needs marking and no end of a walk need purge the list.
    std::uint8_t _iChildWalk = 0;
    CAIObject* _pParent = nullptr;  // not owned; null for the King
    CList<CAIObject*> _children;    // owned
    // The children in the list's order, beside it for the daily walk: the list's nodes lie
    // apart, one memory trip each, where an array lets the walk ask for children ahead. A
    // removed child's place is null until a daily walk begins with no walk of the list running.
    std::vector<CAIObject*> _apChildren;
    CList<CUnit*> _excluded;        // not owned
    bool _bRegisteredAI = false;    // the id is in the AI registry
    int _iNamingUnits = 0;          // units whose agent this object is (CUnit::SetAIAgent counts)
};
