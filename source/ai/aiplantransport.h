// CAIPlanTransport: the TRANSPORT plan (type 6), the King's standing plan that carries armies
// over the sea. The King hands it every army with an overseas goal (the army's planned target)
// and the Admiral its transport fleets. Every day it forms embark groups of the armies waiting
// at their staging port, brings transports there, loads a ready group in pieces of three and
// picks up to five landing provinces, sails the loaded fleets, lands the armies when the enemy
// there is weaker and hands every army back to the King once it arrived or cannot be carried.
//
// Regiments and ships are counted in the planned lists (which splits change at once),
// transports among the real ships. The armies' staging province, target and invasion flag are
// the computer player's copies on the army. Units it asked for wait in its pending lists until
// they exist, at most 30 days: a split whose transfer failed leaves an empty army the game
// deletes, and such an id would wait for ever.
#pragma once

#include "ai/aiplan.h"
#include "foundation/date.h"
#include "foundation/id.h"

#include <cstdint>
#include <vector>

class CArmy;
class CNavy;

class CAIPlanTransport : public CAIPlan
{
public:
    struct SSeaZoneLoad
    {
        std::int32_t _iSeaZone = 0;
        std::int32_t _iTransports = 0;  // of the plan's fleets there or heading there
        std::int32_t _iWaiting = 0;     // regiments waiting to be carried from there
    };
    struct SEmbarkGroup
    {
        std::int32_t _iProvince = 0;    // the armies' staging province
        std::int32_t _iReady = 0;       // regiments standing there
        std::int32_t _iTotal = 0;
        std::int32_t _iPresent = 0;     // transports standing there
        std::int32_t _iComing = 0;      // transports there or bound there
        std::int32_t _iTarget = 0;      // the first army's target
        CUnit* _pFleet = nullptr;       // lent for the group; not owned
        bool _bRemove = false;
    };
    struct SPendingArmy
    {
        CId _id;
        std::int32_t _iStaging = 0;
        std::int32_t _iTarget = 0;
        bool _bInvasion = false;
        CDate _asked;
    };
    struct SPendingFleet
    {
        CId _id;
        CDate _asked;
    };
    // Pending ids older than this are dropped.
    static constexpr int PENDING_DAYS = 30;

    explicit CAIPlanTransport(CAIKing* pKing) : CAIPlan(pKing) {}

    void Think() override;
    void OnArmyArrived(CUnit* pArmy) override;
    void OnNavyArrived(CUnit* pNavy) override;
    // The lent fleets back to the King, the pass records dropped, then the plan's end.
    void DetachChildren() override;
    // Started; weight 50 and a think the next day.
    void SpawnChildren() override;
    bool IsTransportPlan() const override { return true; }
    // Whoever asks for the list may change it: the change count moves.
    CList<CUnit*>* GetArmies() override
    {
        ++_iArmyChanges;
        return &_armies;
    }
    // Refused while inactive.
    bool TakeArmy(CUnit* pArmy) override;
    // Its planned staging province, target and invasion flag cleared.
    void ReleaseArmy(CUnit* pArmy) override;
    CList<CUnit*>* GetFleets() override { return &_fleets; }
    bool TakeFleet(CUnit* pNavy) override;
    void ReleaseFleet(CUnit* pNavy) override;
    std::int32_t GetPlanType() const override { return _PLAN_TRANSPORT_; }
    bool ProtectsUnits() const override { return true; }

    // Every army, then every fleet, to the King.
    void HandOverAll();

    // ---- the King's questions
    bool HasArmyBoundFor(std::int32_t iProvince) const;
    bool HasArmyBoundForGroup(const void* pGroup) const;
    std::int32_t GetNumEmbarkGroups() const { return static_cast<std::int32_t>(_embarkGroups.size()); }
    bool IsEmbarkProvince(std::int32_t iProvince) const;
    // The held fleets have a transport, both provinces touch a sea zone, and the army's group
    // has a coastal province on the sea.
    bool CanShipArmy(CUnit* pArmy, std::int32_t iTarget) const;
    // Whether the id is one the plan waits for (the King leaves such a unit alone).
    bool IsPending(const CId& id) const;

    // ---- the plan's tools
    // The first sea zone of the land province's adjacency list; 0 for a sea zone or none.
    // Kept once asked, until a province is made or given a template or a template changes.
    static std::int32_t GetAdjacentSeaZone(std::int32_t iProvince);
    // Whether the units have more than iAbove transports among their ships, counted only until
    // they do: the ships are read one by one, far apart in memory.
    static bool HasTransportsAbove(const CList<CUnit*>& units, std::int32_t iAbove);
    // The staging province while set and not reached, else the target.
    static std::int32_t GetArmyGoal(const CUnit& army);
    CId RequestNewFleet(std::int32_t iProvince);
    CId RequestNewArmy(std::int32_t iProvince);
    void SplitOffTransports(CUnit* pFleet, std::int32_t iCount);
    int SailFleet(CUnit* pFleet, std::int32_t iProvince);
    bool IsAtReadyEmbarkGroup(const CUnit& fleet) const;
    bool IsArmyBoarding(const CUnit& fleet) const;
    static bool IsCarryingMovingArmy(const CUnit& fleet);
    std::int32_t FindPort(const CUnit& fleet) const;
    std::int32_t FindTransportGatheringPoint() const;
    bool NeedsPort(CUnit* pFleet);
    void MergeIdleFleets(CUnit* pFleet);
    void LoadAndSail(SEmbarkGroup& group);

    const std::vector<SEmbarkGroup>& GetEmbarkGroups() const { return _embarkGroups; }
    const std::vector<SSeaZoneLoad>& GetSeaZoneLoads() const { return _seaZoneLoads; }
    const std::vector<SPendingArmy>& GetPendingArmies() const { return _pendingArmies; }
    const std::vector<SPendingFleet>& GetPendingFleets() const { return _pendingFleets; }
    const CList<CUnit*>& GetLentFleets() const { return _lentFleets; }

private:
    // GetAdjacentSeaZone asked of the map, without the memo.
    static std::int32_t FindAdjacentSeaZone(std::int32_t iProvince);
    void HandBack(CUnit* pArmy);
    void AdoptPending();
    void FormEmbarkGroups();
    void MatchLentFleets();
    void PlanEmbarkGroups();
    void PlanEmbarkGroup(SEmbarkGroup& group);
    void CancelGroup(SEmbarkGroup& group);
    void PositionFleets();
    void PlanArmies();
    void PlanArmy(CUnit* pArmy);
    void RelieveShortSeaZones();
    void BoardArmies();
    void SendIdleFleetsToPort();
    SSeaZoneLoad& LoadOf(std::int32_t iSeaZone);
    SSeaZoneLoad* FindLoad(std::int32_t iSeaZone);
    std::int32_t TransportsOfFleets() const;
    // The regiments the plan's armies carried with the same target have, the army's own included.
    std::int32_t CarriedInvasionRegiments(const CUnit& army) const;
    bool IsHeld(const CUnit* pUnit) const;
    // IsHeld of an army of a walk's copy of the list made at the change count given: while
    // the count stands, the list is the copy.
    bool IsHeldSince(const CUnit* pUnit, std::uint64_t iChanges) const
    {
        return iChanges == _iArmyChanges || IsHeld(pUnit);
    }

    std::vector<SSeaZoneLoad> _seaZoneLoads;    // rebuilt every think
    std::vector<SEmbarkGroup> _embarkGroups;    // rebuilt every think
    CList<CUnit*> _armies;                      // not owned
    std::uint64_t _iArmyChanges = 0;            // moves whenever _armies may have changed
    CList<CUnit*> _fleets;                      // not owned
    CList<CUnit*> _lentFleets;                  // adopted, not in _fleets; not owned
    bool _bMovedArmy = false;                   // an army was ordered in this think
    std::vector<SPendingFleet> _pendingFleets;
    std::vector<SPendingArmy> _pendingArmies;
};
