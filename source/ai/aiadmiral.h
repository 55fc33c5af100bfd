// CAIAdmiral: the naval agent of one computer player, a standing child of its King that holds
// every navy of the country. It files each navy in one of four roles (the depot of its home
// port, war fleets, small blockade fleets waiting for a BLOCKADE plan, fleets with transports),
// keeps one home port (the richest port of the capital's group) and on every think, every 2 to
// 5 days while the country has a connected port and ships, shapes and sends its fleets:
//
// - composition (aiadmiralfleets.cpp): the wanted war fleet size, depots in the home ports that
//   collect spare ships, escorts for the transports, blockade fleets of 2 to 4 ships, surplus war
//   fleets turned into blockade fleets or merged into their depot, war fleets filled from the
//   depot and trimmed to their mix of big and light ships;
// - operations (aiadmiraloperations.cpp): idle war fleets reinforced, repaired, sent against
//   weaker hostile ships at sea nearby or against a human enemy's fleet, else home; hostile
//   navies arriving next to own land answered; at war, one BLOCKADE plan per coastal sea zone off
//   enemy ports, best first.
//
// Every decision leaves it as a command: move_order, create_unit (through the King's
// OrderNewNavy), transfer_subunit (the King's MoveRegiment, which changes the planned ships at
// once), merge_units and disband_unit. Fleet counts are the planned ships of its own navies and
// the real ships of other countries'. Orders are queued, not executed at once, so a fleet
// ordered in a think counts as under way for the rest of it and is not ordered again. Its own
// draws come from the computer players' generator. Main thread, authority only; nothing saved.
#pragma once

#include "ai/aiagent.h"
#include "database/countrytag.h"

#include <cstdint>
#include <utility>
#include <vector>

class CAIPlanBlockade;
class CCountry;
class CProvince;
class CSubUnit;
class CUnit;

class CAIAdmiral : public CAIAgent
{
public:
    // A coastal sea zone off enemy ports and what blockading it is worth.
    struct SBlockadeTarget
    {
        CProvince* _pSeaZone;
        float _fValue;
    };
    // Ships of a fleet by what they are; warships are every ship but the transports.
    struct SShipCount
    {
        int _iBig = 0;
        int _iLight = 0;
        int _iGalleys = 0;
        int _iTransports = 0;
        int _iWarships = 0;
    };

    static constexpr int MAX_FLEET_SIZE = 30;

    explicit CAIAdmiral(CAIKing* pKing);

    // The think cycle; the countdown is set anew each time.
    void Think() override;
    // A hostile navy next to own land draws the navies beside it, and the war fleets when it
    // carries troops.
    void OnNavyArrived(CUnit* pNavy) override;
    // Unsubscribes, then ends the children.
    void DetachChildren() override;
    // Active, the home port, the blockade targets and fleet sizes, the arrivals heard, a think
    // the next day.
    void SpawnChildren() override;
    CString GetName() const override { return "Admiral"; }
    // Armies are the King's.
    bool TakeArmy(CUnit* pArmy) override;
    CList<CUnit*>* GetFleets() override { return &_fleets; }
    // While active: taken and filed as a depot, a transport fleet or a war fleet.
    bool TakeFleet(CUnit* pNavy) override;
    // Out of every list; a fleet bound for its depot is so no longer.
    void ReleaseFleet(CUnit* pNavy) override;

    // The nearest blockade fleet with ships by naval distance (a fleet in need of repair counts
    // 10 farther), else the nearest such war fleet; null when none.
    CUnit* FindFleetNear(std::int32_t iProvince);
    CUnit* FindWarFleetNear(std::int32_t iProvince);
    // The hostile strength in the province still unanswered after the war fleets within 20
    // (and the depots, when asked) that outgun its ships were sent there.
    int RespondToThreat(std::int32_t iProvince, bool bUseDepots);
    // A BLOCKADE plan moves to the best target when its own is worth less; a worthless one
    // with no target left fails.
    void UpdateBlockadeTarget(CAIPlanBlockade* pPlan);
    int GetWantedWarFleetSize() const { return _iWantedFleetSize; }

    // ---- roster and think steps (aiadmiral.cpp)
    // The strictly richest port of the capital's group by whole base tax, none below 1; kept
    // as it was while the country has no connected port.
    void UpdateHomePorts();
    // Idle navies in a real country's port they may not stay in sail home.
    void LeaveForeignPorts();
    // Idle navies at sea: worn ones to the nearest own province; those in need of repair, with
    // transports or carrying troops to their home port.
    void SendFleetsHome();
    // The home port; of several the nearest (the first of equals); 0 without one.
    std::int32_t GetHomePortFor(const CUnit& fleet) const;
    bool IsInHomePort(const CUnit& fleet) const;
    // The first depot with ships in the province, else the first depot there; null when none.
    CUnit* FindDepotAt(std::int32_t iProvince) const;
    bool HasDepotAt(std::int32_t iProvince) const;
    static bool HasTransportShip(const CUnit& fleet);
    // 2 to 4 ships.
    static bool IsBlockadeSized(const CUnit& fleet);
    // A ship below 0.75 of the naval morale or of full strength.
    bool NeedsRepair(const CUnit& fleet) const;
    // The nearest controlled province; without any, the main province of the capital's group.
    CProvince* FindNearestControlledProvince(std::int32_t iProvince) const;
    // The province when the country controls it; else the nearest controlled port, whose
    // distance must be strictly below the best one's whole part; else the capital group's main
    // province.
    std::int32_t FindRefugePort(std::int32_t iProvince) const;

    // ---- composition (aiadmiralfleets.cpp)
    // Wanted war fleets 1, blockade fleets half the targets + 1, fleet size 5 or twice the big
    // ships above 5, raised to any enemy navy, at most 30.
    void UpdateFleetSizes();
    // A depot in every home port, the spare ships counted, then the transports and the
    // blockade fleets.
    void ManageDepots();
    // One warship for three transports, surplus and shortfall settled with the depot where the
    // fleet stands; then to the King's TRANSPORT plan, when there is one.
    void ManageTransportFleets();
    // Blockade fleets cut to 2 to 4 ships at the depot of their home port.
    void ResizeBlockadeFleets();
    // Waiting blockade fleets: merged into the depot but one, empty ones disbanded, the rest home.
    void ManageBlockadeFleets();
    // War fleets made, turned into blockade fleets or merged away to the wanted number, then
    // filled and trimmed at their depot or sent to a depot with the ships they lack.
    void BalanceWarFleets();
    // The last ship but a transport; any last ship when the fleet carries no troops.
    static CSubUnit* PickShipToTransfer(const CUnit& fleet);
    // Every ship of the depot, then back to the depot down to twice the big ships and one.
    void ReinforceFromDepot(CUnit* pFleet, CUnit* pDepot);
    // The nearest depot holding a light (or big) ship.
    CUnit* FindDepotWithShipType(const CUnit& fleet, bool bWantLight) const;
    static SShipCount CountShips(const CUnit& fleet);
    // 0 to 1: how well light ships screen the big ones.
    static float GetShipMix(const SShipCount& count);
    static float GetShipMix(const CUnit& fleet) { return GetShipMix(CountShips(fleet)); }
    // Ships times the mix.
    static float GetPower(const CUnit& fleet);

    // ---- operations (aiadmiraloperations.cpp)
    void ManageWarFleets();
    // The blockade targets of the coastal sea zones, when the country is at war.
    void UpdateBlockadeTargets();
    // Each target gets a BLOCKADE plan with the nearest ready blockade fleet, best target first.
    void AssignBlockades();
    // Only units whose owner is at war with the country count; the fleet attacks where its
    // firepower is above half of theirs.
    bool AttackIfStronger(CUnit* pFleet, const CList<CUnit*>& units);
    bool AttackAdjacent(CUnit* pFleet);
    bool AttackNearby(CUnit* pFleet);
    // The nearest outgunned fleet at sea of a human enemy, strictly nearer than 60.
    bool HuntHumanFleets(CUnit* pFleet);
    // The same among the countries CollectHumanEnemies listed.
    bool HuntHumanFleets(CUnit* pFleet, const std::vector<const CCountry*>& apEnemies);
    // The game's countries, in its order, that are human-led, live and at war with the own one.
    void CollectHumanEnemies(const CCountry& own, std::vector<const CCountry*>& apEnemies) const;
    void AddBlockadeTarget(CProvince* pSeaZone);
    // With its value already known.
    void AddBlockadeTarget(CProvince* pSeaZone, float fValue);
    // The base tax of the enemy ports beside the sea zone.
    float GetBlockadeValue(const CProvince& seaZone) const;
    // The wars of one pass of values, each owner's asked of the country once.
    class CPassWars
    {
    public:
        explicit CPassWars(const CCountry& country) : _country(country) {}
        bool IsAtWarWith(const CCountryTag& tag)
        {
            const auto iSlot = static_cast<std::size_t>(tag.GetIndex());
            if (tag.GetIndex() >= 0 && iSlot < _aiAnswers.size() && _aiAnswers[iSlot] >= 0 && _aTags[iSlot] == tag)
                return _aiAnswers[iSlot] == 1;
            return Ask(tag);
        }

    private:
        bool Ask(const CCountryTag& tag);

        const CCountry& _country;
        // By the tag's index: the tag asked (an index is asked again for another tag) and the
        // answer, -1 while none is known.
        std::vector<CCountryTag> _aTags;
        std::vector<std::int8_t> _aiAnswers;
    };
    // The same for a pass, the game's provinces looked up in place.
    static float GetBlockadeValue(const CProvince& seaZone, CPassWars& wars);
    // The base cannons of the planned ships of the navies at sea.
    static float GetFirepower(const CList<CUnit*>& units);
    static float GetFirepower(const CUnit& unit);

    // Shared by the three parts of the Admiral (and its lists are walked as CAIUnitWalk
    // copies while their members leave them): a province of the game (null outside it) and a
    // unit's province id (0 when it stands nowhere).
    static CProvince* ProvinceOf(std::int32_t iProvince);
    static std::int32_t LocationOf(const CUnit& unit);

    const CList<CUnit*>& GetDepotFleets() const { return _depots; }
    const CList<CUnit*>& GetWarFleets() const { return _warFleets; }
    const CList<CUnit*>& GetBlockadeFleets() const { return _blockadeFleets; }
    const CList<CUnit*>& GetTransportFleets() const { return _transportFleets; }
    const std::vector<std::int32_t>& GetHomePorts() const { return _aHomePorts; }
    const std::vector<std::int32_t>& GetEngagedProvinces() const { return _aEngaged; }
    const std::vector<SBlockadeTarget>& GetBlockadeTargets() const { return _aBlockadeTargets; }
    CUnit* GetFleetBoundForDepot() const { return _pBoundForDepot; }
    int GetSpareShips() const { return _iSpareShips; }
    int GetWantedWarFleets() const { return _iWantedWarFleets; }
    int GetWantedBlockadeFleets() const { return _iWantedBlockadeFleets; }

private:
    struct SOrder
    {
        CUnit* _pFleet;
        CProvince* _pTarget;
    };

    // The orders of a think (or of an answer to an arrival) are remembered until its end;
    // outside one nothing is.
    void BeginOrders();
    void EndOrders();
    // move_order there, unless the fleet was ordered in this think already; true when posted.
    bool OrderFleet(CUnit* pFleet, CProvince* pTarget);
    bool OrderFleet(CUnit* pFleet, std::int32_t iProvince);
    bool WasOrdered(const CUnit* pFleet) const;
    // Moving, or ordered in this think.
    bool IsUnderWay(const CUnit& fleet) const;
    // Where it is bound: the order of this think, the end of its route, else where it stands.
    std::int32_t DestinationOf(const CUnit& fleet) const;
    // A new empty navy of the country there; it reaches the Admiral once it exists.
    void CreateNavyAt(std::int32_t iProvince);
    // The ship moves to the fleet: planned at once, for real when the order runs.
    void TransferShip(CSubUnit* pShip, CUnit* pTo);
    // Out of the roles and the fleets, without agent, and merge_units into the depot.
    void MergeIntoDepot(CUnit* pFleet, CUnit* pDepot);
    // disband_unit for the fleet.
    void DisbandFleet(CUnit* pFleet);
    // Out of the four role lists (the fleets list keeps it).
    void UnfileFleet(CUnit* pNavy);
    // The King's standing TRANSPORT plan when it runs; null until there is one.
    CAIObject* FindTransportPlan() const;

    std::vector<std::int32_t> _aEngaged;        // where war fleets stand or head; rebuilt each pass
    std::vector<const CCountry*> _apHumanEnemies;   // the war fleets' pass's, once one hunts
    CList<CUnit*> _fleets;                      // every navy held; not owned
    CList<CUnit*> _depots;                      // one a home port, collecting spare ships
    CList<CUnit*> _warFleets;
    CList<CUnit*> _blockadeFleets;              // 2 to 4 ships, waiting for a plan
    CList<CUnit*> _transportFleets;             // holding a transport ship
    int _iWantedFleetSize = 1;                  // ships wanted in one war fleet, 5 to 30
    int _iSpareShips = 0;                       // in depots and above the wanted size
    int _iWantedWarFleets = 0;                  // always 1 once sized
    int _iWantedBlockadeFleets = 0;
    std::vector<std::int32_t> _aHomePorts;      // at most one province id
    std::vector<SBlockadeTarget> _aBlockadeTargets; // best first, one per sea zone
    CUnit* _pBoundForDepot = nullptr;           // a surplus war fleet on its way to be merged
    std::vector<SOrder> _aOrdered;              // the fleets ordered in this think
    int _iOrderRounds = 0;                      // thinks and answers under way, nested
};
