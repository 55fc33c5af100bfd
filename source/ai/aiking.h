// CAIKing: the root of one computer player's tree. It holds the country's assets as the AI
// sees them (armies, fleets, provinces, five pools whose money follows the treasury), owns
// every object it makes (children through the child list, released objects through its
// deletion list, deleted after its next think) and thinks every day: it takes over the units
// it ordered, prunes its war targets and adopts units without an agent. Its standing
// children are the Admiral, which holds the navies (without one, the King files them
// itself), the diplomatic agent, the army-building plan and the DEFEND plan, which holds
// the armies no other plan needs; the other agents, plans and think steps come with their
// rules.
//
// It also orders new units and moves regiments between them for its agents: the planned
// subunits change at once, the real ones when the commands execute.
//
// Its plans get money, manpower, the further pools, armies, fleets and provinces only through
// its market: each files requests that the King serves every day, category by category in
// order 0 to 8, best priority first (a plan's priority is its root plan's weight).
#pragma once

#include "ai/aiobject.h"
#include "ai/aiwarmemo.h"
#include "foundation/id.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

class CAIAdmiral;
class CAIBuildArmyPlan;
class CAIColonisationAgent;
class CAIDefendPlan;
class CAIDiplomatAgent;
class CAIGenocidePlan;
class CAIManufactoryAgent;
class CAIPlan;
class CAIPlanConquer;
class CAIPlanDefendFront;
class CAIPlanExploreSeaZone;
class CAIPlanTransport;
class CAIRequest;
class CCountry;
class CAITradeAgent;
class CGameState;
class CProvinceGroup;
class CProvinceGroupSet;

class CAIKing : public CAIObject
{
public:
    // The King's request categories; holders of each are filed with it.
    enum ERequestCategory
    {
        _REQUEST_MONEY_ = 0,
        _REQUEST_MANPOWER_ = 1,
        _REQUEST_POOL3_ = 2,
        _REQUEST_POOL4_ = 3,
        _REQUEST_POOL5_ = 4,
        _REQUEST_ARMIES_ = 5,
        _REQUEST_FLEETS_ = 6,
        _REQUEST_PROVINCE_ = 7,
        _REQUEST_SAFE_PROVINCE_ = 8,
        _REQUEST_CATEGORY_COUNT_ = 9
    };

    struct SWarTarget
    {
        CCountryTag _tag;
        float _fScore;
    };

    explicit CAIKing(const CCountryTag& tag);
    // Clears the AI holder of every province it holds; deletes what waits for deletion.
    ~CAIKing() override;

    void DailyUpdate() override;
    void Think() override;
    void OnProvinceOwnerChanged(const CCountryTag& previousOwner, CProvince* pProvince) override;
    void OnLeftWar(const CCountryTag& first, const CCountryTag& second) override;
    void OnJoinedWar(const CCountryTag& first, const CCountryTag& second) override;
    void OnGameEvent18(const CCountryTag& country, CProvince* pProvince) override;
    void OnArmyArrived(CUnit* pArmy) override { OnOwnArmyArrived(pArmy); }
    void OnNavyArrived(CUnit* pNavy) override { OnOwnNavyArrived(pNavy); }
    // Unsubscribes, ends the children, lets go of every unit, empties pools and war targets
    // and ends the regional defence plans.
    void DetachChildren() override;
    // Takes the country's units and provinces and the treasury, subscribes and becomes active.
    void SpawnChildren() override;
    // The King has nothing to give back to.
    void Release() override;
    CAIKing* GetKing() override { return this; }
    bool IsKing() const override { return true; }
    CString GetName() const override { return "King"; }
    // The child is released and the King forgets it.
    void OnChildDissolved(CAIObject* pChild) override;
    // A standing child that leaves is forgotten.
    void RemoveChild(CAIObject* pChild) override;

    float GetMoney() const override { return _fMoney; }
    void AddMoney(float fAmount) override { _fMoney += fAmount; }
    void SubMoney(float fAmount) override { _fMoney -= fAmount; }
    // A posted order's cost stays out of the pool until the treasury pays it: a payment of
    // that amount ends it, and an order that never ran gives its cost back after 30 days.
    // The plan that posted the order keeps the cost out of the money it hands back.
    void CommitMoney(float fCost);
    float GetCommittedMoney() const;
    // Every treasury change: into the pool, or out of it unless it pays a committed cost.
    void OnTreasuryChanged(float fChange);
    static constexpr int COMMITMENT_DAYS = 30;
    float GetManpower() const override { return _fManpower; }
    // Never above the country's manpower.
    void AddManpower(float fAmount) override;
    void SubManpower(float fAmount) override { _fManpower -= fAmount; }
    float GetPool3() const override { return _fPool3; }
    void AddPool3(float fAmount) override { _fPool3 += fAmount; }
    void SubPool3(float fAmount) override { _fPool3 -= fAmount; }
    float GetPool4() const override { return _fPool4; }
    void AddPool4(float fAmount) override { _fPool4 += fAmount; }
    void SubPool4(float fAmount) override { _fPool4 -= fAmount; }
    float GetPool5() const override { return _fPool5; }
    void AddPool5(float fAmount) override { _fPool5 += fAmount; }
    void SubPool5(float fAmount) override { _fPool5 -= fAmount; }

    CList<CUnit*>* GetArmies() override { return &_armies; }
    // Files the army (an army bound overseas goes to the transports once they exist).
    bool TakeArmy(CUnit* pArmy) override;
    void ReleaseArmy(CUnit* pArmy) override;
    CList<CUnit*>* GetFleets() override { return &_fleets; }
    // A navy that carries armies goes to the Admiral (filed here while the King is inactive or
    // has none); one that carries none is left for the next think, after another agent that
    // still names it has let go of it.
    bool TakeFleet(CUnit* pNavy) override;
    void ReleaseFleet(CUnit* pNavy) override;
    CList<CProvince*>* GetProvinces1() override { return &_provinces; }
    void AddProvince1(CProvince*) override {}
    bool RemoveProvince1(CProvince* pProvince) override;
    CList<CProvince*>* GetProvinces2() override { return &_provinces; }
    void AddProvince2(CProvince*) override {}
    bool RemoveProvince2(CProvince* pProvince) override { return RemoveProvince1(pProvince); }

    // ---- the King's own
    // The front plans, one per front; they are no children.
    CList<CAIPlanDefendFront*>& GetDefencePlans() { return _regionalPlans; }
    const CList<CAIPlanDefendFront*>& GetDefencePlans() const { return _regionalPlans; }
    // The standing children; null before SpawnChildren and after DetachChildren.
    CAIDefendPlan* GetDefendPlan() const { return _pDefendPlan; }
    CAIDiplomatAgent* GetDiplomatAgent() const { return _pDiplomatAgent; }
    // The province's land neighbours as the front plans walk them
    // (CAIPlanDefendFront::CollectLandNeighbours): a game's map and provinces stay while its
    // computer players live, so the King works them out for every province at once, into one
    // table that stays where it is. Empty for an id of no province.
    using CNeighbours = std::span<CProvince* const>;
    CNeighbours GetLandNeighbours(std::int32_t iProvince) const
    {
        EnsureNeighbours();
        return AllNeighboursAt(iProvince);
    }
    // Of those the land provinces, in the same order (a province's kind is its template's).
    CNeighbours GetNeighbouringLand(std::int32_t iProvince) const
    {
        EnsureNeighbours();
        return LandNeighboursAt(iProvince);
    }
    // Who holds a province: its owner, its controller and its effective controller.
    struct SHolding
    {
        CCountryTag _owner;
        CCountryTag _controller;
        CCountryTag _effective;
    };
    // The provinces' holdings by id as the same table keeps them: read again when the
    // provinces' control stamp has moved. Valid while no owner, controller or siege changes.
    // No controller changes in the King's day (its orders run after it): then the stamp is
    // asked once.
    const std::vector<SHolding>& GetHoldings() const
    {
        return _bHoldingsSynced ? _pNeighbours->_aHoldings : SyncHoldings();
    }
    // Whether a province owned by another (or by none) has a controller of the country's
    // index, as the same holdings show it.
    bool ControlsOthersLand(const CCountryTag& tag) const;
    // The ids of GetLandNeighbours, and of GetNeighbouringLand.
    std::span<const std::int32_t> GetLandNeighbourIds(std::int32_t iProvince) const
    {
        EnsureNeighbours();
        return AllNeighbourIdsAt(iProvince);
    }
    std::span<const std::int32_t> GetNeighbouringLandIds(std::int32_t iProvince) const
    {
        EnsureNeighbours();
        return LandNeighbourIdsAt(iProvince);
    }
    // The country's IsAtWarWith (own is the King's country), kept until a war link moves.
    bool IsAtWarWith(const CCountry& own, const CCountryTag& tag) const { return _wars.IsAtWarWith(own, tag); }
    // How carefully the King goes to war; always 0.
    std::int32_t GetWarCaution() const { return 0; }
    // What the province is worth to the King: its war-score value.
    float GetProvinceWorth(const CProvince& province) const;
    // Asks the transport plan to carry the army to the province: 3 without an active plan or
    // for an army not alive (no regiment, or in battle, or retreating), 1 when it stands there,
    // 2 when the plan cannot ship it, 0 when the plan takes it with that target.
    std::int32_t RequestTransport(CUnit* pArmy, std::int32_t iProvince, bool bInvasion);

    // ---- overseas (aikingoverseas.cpp)
    // The standing transport plan; null before SpawnChildren and once it detached.
    CAIPlanTransport* GetTransportPlan() const { return _pTransportPlan; }
    CAIPlanExploreSeaZone* GetExplorationPlan() const { return _pExplorePlan; }
    CAIPlanConquer* GetConquestPlan() const { return _pConquerPlan; }
    std::int32_t GetLastExplorationTarget() const { return _iLastExploreTarget; }
    // A transport plan made and started when there is none or it is no longer active; the old
    // one hands its units over.
    void EnsureTransportPlan();
    // Regiments needed to take or hold the province, from the enemy near it and the own armies
    // beside its group: rounded half to even, 1 or 2 become 3, below 1 becomes 1.
    std::int32_t GetNeededRegiments(const CProvince& province) const;
    // Regiments still missing to invade the group: 1.5 x the enemy beside it less what stands
    // in it and is bound for it.
    std::int32_t GetInvasionNeed(const CProvinceGroup* pGroup) const;
    // A new army ordered in the province, expected by the King; its id.
    CId SplitOffUnit(std::int32_t iProvince);
    // The Admiral's war fleet nearest to the sea zone, for an embark group.
    CUnit* LendFleet(std::int32_t iSeaZone) const;
    // At peace: evicted units home (or disbanded when they find no way), and without a port
    // one idle navy disbanded; at most one disband a think.
    void SendEvictedUnitsHome();
    // Armies of the DEFEND plan or the King on neutral or allied soil march to the nearest own
    // province, else ask to be shipped to the nearest own port.
    void WithdrawFromForeignSoil();
    // At war: armies shipped to an enemy port out of reach by land.
    void PlanNavalInvasion();
    // One exploration plan with an explorer-led fleet.
    void PlanExploration();
    // At war: one conquest plan against the nearest reachable enemy province.
    void PlanConquest();
    // Free armies in the order the repeated "last eligible" walks find them: one walk from the
    // end of the country's list. With a target the score is the conquest's.
    std::vector<CUnit*> CollectFreeArmies(const CProvince* pTarget, std::int32_t iEnough) const;
    // The country's land connectivity for the conquest's searches: whether a land route exists
    // from the start to the goal, cached per goal for the King's step.
    bool HasLandRoute(std::int32_t iStart, std::int32_t iGoal);
    // Half the planned regiments of the war targets' armies standing in the group, at least
    // 1; 0 for no group.
    std::int32_t GetEnemyRegimentsNear(const CProvinceGroup* pGroup) const;

    // ---- the fronts (aikingfronts.cpp)
    // The front plans kept to the threatened provinces of the regions the country dominates:
    // armies back with live agents, plans out of lost, foreign-dominated or drifted regions,
    // threatened provinces covered, meeting plans merged, safe provinces let go. A busy plan
    // stops it where it stands.
    void UpdateDefencePlans();
    // Each threatened region's armies shared between its front plans and the DEFEND plan,
    // which takes surplus, tops the short plans up and refills itself when low.
    void AllocateFront();
    // Armies of the province's group for the plan, up to iAmount planned regiments, the
    // nearest (with a path) first; the regiments given.
    std::int32_t AssignArmies(std::int32_t iAmount, CAIPlanDefendFront* pPlan, std::int32_t iProvince);
    // A new front plan for the group, started and listed.
    CAIPlanDefendFront* CreateDefencePlan(const CProvinceGroup* pGroup);
    // Its armies to the King, out of the list, dissolved.
    void DissolveDefencePlan(CAIPlanDefendFront* pPlan);
    bool IsAnyDefencePlanBusy() const;
    // Into the deletion list once; the King forgets it as a holder.
    void ScheduleDelete(CAIObject* pObject);
    bool IsScheduledForDeletion(const CAIObject* pObject) const;

    // ---- the request market (aikingrequests.cpp)
    // A plan holds at most one request a category: the first call files it by the plan's
    // priority (before the first of a strictly lower one), later ones add to its weight.
    void RequestMoney(CAIPlan* pRequester, float fAmount);
    void RequestManpower(CAIPlan* pRequester, float fAmount);
    void RequestPool3(CAIPlan* pRequester, float fAmount);
    void RequestPool4(CAIPlan* pRequester, float fAmount);
    void RequestPool5(CAIPlan* pRequester, float fAmount);
    // A repeated request adds the strength (and transports) and keeps its first target.
    void RequestArmies(CAIPlan* pRequester, float fStrength, CProvince* pTarget, std::int32_t iExtra);
    void RequestFleets(CAIPlan* pRequester, float fStrength, std::int32_t iTransports, CProvince* pTarget, std::int32_t iExtra);
    // One more province wanted, near this one.
    void RequestProvince(CAIPlan* pRequester, CProvince* pProvince);
    void RequestSafeProvince(CAIPlan* pRequester, CProvince* pProvince);
    // The plan is no holder any more and its requests are reset and detached; they go at
    // their category's next serving.
    void WithdrawRequests(CAIPlan* pPlan);
    // Files the object as a holder of the category once, after the holders of a lower or
    // equal priority; during a serving a removal only blanks its entry.
    void AddHolder(int iCategory, CAIObject* pObject);
    void RemoveHolder(int iCategory, CAIObject* pObject);
    const CList<CAIObject*>& GetHolders(int iCategory) const;
    const CList<CAIRequest*>& GetPendingRequests(int iCategory) const;
    // Serves the category's requests in order, from the King's pool and then, for the pools
    // and provinces, from holders ranking more than 0.1 below; done and detached requests go.
    void ProcessRequests(int iCategory);
    // A new request of the category's class with weight 0; null outside 0 to 8.
    static CAIRequest* CreateRequest(CAIPlan* pOwner, int iCategory);

    // The null tag is ignored; a listed country only changes its score.
    void AddWarTarget(const CCountryTag& tag, float fScore);
    void RemoveWarTarget(const CCountryTag& tag);
    bool IsWarTarget(const CCountryTag& tag) const;
    bool HasWarTargets() const { return !_warTargets.empty(); }
    const std::vector<SWarTarget>& GetWarTargets() const { return _warTargets; }
    // The countries the King must reckon with are those at war with it, its war targets and
    // the countries over the bad-boy limit; the naval invasion, their only reader, takes of
    // them those at war with it. So the King keeps just those, by index, with its war answers.
    const std::vector<CCountryTag>& GetConsideredCountries() const;

    // create_unit for an empty army (navy) of the country under the id in the province.
    void OrderNewArmy(const CId& id, std::int32_t iProvince);
    void OrderNewNavy(const CId& id, std::int32_t iProvince);
    // The regiment leaves its planned unit at once, joins the planned list of the unit of the
    // id when that exists, and transfer_subunit moves it for real.
    void MoveRegiment(const CId& idUnit, CSubUnit* pSubUnit);
    // A unit the King ordered: taken over on the first think that finds it.
    void ExpectUnit(const CId& id) { _expectedUnits.AddTail(id); }
    const CList<CId>& GetExpectedUnits() const { return _expectedUnits; }
    const CList<CProvince*>& GetProvinces() const { return _provinces; }
    // The standing army-building plan; null before the King spawns and once it detached.
    CAIBuildArmyPlan* GetBuildArmyPlan() const { return _pBuildArmyPlan; }
    // The standing naval agent; null before the King spawns and once it detached.
    CAIAdmiral* GetAdmiral() const { return _pAdmiral; }
    // The Admiral's war fleet nearest to the province; null without one.
    CUnit* FindWarFleetNear(std::int32_t iProvince) const;
    // The Admiral's blockade fleet nearest to the province, else its nearest war fleet.
    CUnit* FindFleetNear(std::int32_t iProvince) const;
    // The other standing agents and the religion plan, alike.
    CAITradeAgent* GetTradeAgent() const { return _pTradeAgent; }
    CAIColonisationAgent* GetColonisationAgent() const { return _pColonisationAgent; }
    CAIGenocidePlan* GetReligionPlan() const { return _pReligionPlan; }
    CAIManufactoryAgent* GetManufactoryAgent() const { return _pManufactoryAgent; }

private:
    // Armies without an agent are taken, navies of none or the King's go to the Admiral.
    void AdoptFreeUnits();
    // The Admiral takes the navy; without one (or when it refuses) the King files it.
    void HandFleetToAdmiral(CUnit* pNavy);
    void PruneWarTargets();
    // The fronts kept, then their armies shared out.
    void ReplanDefence();
    // Whether the unit finds a path to the province; asked once a day for each.
    bool HasPathToday(CUnit* pUnit, CProvince* pTarget);
    // What a walk of CoverProvince reads once: the holdings and their effective controllers'
    // indices, by province id.
    struct SCoverWalk
    {
        CCountry& _own;
        const SHolding* _pHoldings;
        const std::int32_t* _piEffective;
    };
    // The province covered by a front plan when threatened, let go when safe.
    void CoverProvince(const SCoverWalk& walk, CProvince& province);
    // Who takes an army the King still holds: the plan covering its province or of its
    // group in a region the country dominates, else the DEFEND plan.
    CAIObject* FrontFor(CUnit* pArmy, bool bDominated) const;
    // A hostile region's surplus to the reserve, its shortfalls topped up, the reserve refilled.
    void ShareFront(const std::vector<CAIPlanDefendFront*>& apFront, float fTotal);
    void DeleteScheduled();
    // Attached, a child, started: how the King starts each standing agent and plan.
    void StartChild(CAIObject* pChild);
    // The plan's request of the category, made and filed when it has none.
    CAIRequest* FindOrFileRequest(CAIPlan* pRequester, int iCategory);
    // The amount added to the plan's pool request of the category.
    void AddToRequest(CAIPlan* pRequester, int iCategory, float fAmount);
    void QueueRequest(CAIRequest* pRequest);
    // The navies the fleet requests left with the King go on to the Admiral.
    void HandBusyFleetsToAdmiral();
    void DeleteRequests();
    static constexpr int KING_EVENTS[] = {_EVENT_JOINED_WAR_, _EVENT_LEFT_WAR_, _EVENT_PROVINCE_OWNER_CHANGED_, _EVENT_18_};

    std::vector<SWarTarget> _warTargets;
    CAIDiplomatAgent* _pDiplomatAgent = nullptr;    // a child
    CAIDefendPlan* _pDefendPlan = nullptr;          // a child
    CList<CAIObject*> _toDelete;                // owned
    std::array<CList<CAIObject*>, _REQUEST_CATEGORY_COUNT_> _holders;  // not owned; by ascending priority
    std::array<CList<CAIRequest*>, _REQUEST_CATEGORY_COUNT_> _pending;  // owned; by descending priority
    float _fMoney = 0.0f;
    struct SCommitment
    {
        float _fCost;
        int _iDaysLeft;
    };
    std::vector<SCommitment> _commitments;      // posted orders' costs, oldest first
    float _fPool3 = 0.0f;
    float _fManpower = 0.0f;
    float _fPool4 = 0.0f;
    float _fPool5 = 0.0f;
    CList<CUnit*> _armies;                      // not owned
    CList<CUnit*> _fleets;                      // not owned
    CList<CProvince*> _provinces;               // not owned; each names the King as its holder
    CList<CAIPlanDefendFront*> _regionalPlans;  // owned; not children
    // Today's searches, sorted by key; no order runs in a day's step. A few a day: a sorted
    // list that keeps its room serves them without a tree's nodes.
    using CPathKey = std::tuple<const CUnit*, std::int32_t, std::int32_t>;
    std::vector<std::pair<CPathKey, bool>> _paths;
    CList<CId> _expectedUnits;
    CAIBuildArmyPlan* _pBuildArmyPlan = nullptr;    // a child
    CAIAdmiral* _pAdmiral = nullptr;                // a child
    CAITradeAgent* _pTradeAgent = nullptr;          // children, each
    CAIColonisationAgent* _pColonisationAgent = nullptr;
    CAIGenocidePlan* _pReligionPlan = nullptr;
    CAIManufactoryAgent* _pManufactoryAgent = nullptr;
    CAIPlanTransport* _pTransportPlan = nullptr;    // a child
    CAIPlanExploreSeaZone* _pExplorePlan = nullptr; // a child or null
    CAIPlanConquer* _pConquerPlan = nullptr;        // a child or null
    std::int32_t _iLastExploreTarget = 0;
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, bool>> _landRoutes;  // today's land-route answers, sorted by key
    mutable CAIWarMemo _wars;
    // The land neighbours of every province of a world, made at once: per province where its
    // neighbours and its land neighbours lie in the two lists. Read only once made, so the
    // Kings that find the same world (the same provinces, the map as made) share one.
    struct SNeighbourSlices
    {
        std::int32_t _iAll;
        std::int32_t _iAllEnd;
        std::int32_t _iLand;
        std::int32_t _iLandEnd;
    };
    struct SNeighbourTable
    {
        const CGameState* _pState = nullptr;
        std::uint64_t _iRouteGeneration = 0;
        std::vector<CProvince*> _apProvinces;       // the world's, by id
        std::vector<SNeighbourSlices> _aSlices;     // by province id
        std::vector<CProvince*> _apAll;
        std::vector<CProvince*> _apLand;
        std::vector<std::int32_t> _aiAll;           // the ids of _apAll
        std::vector<std::int32_t> _aiLand;          // the ids of _apLand
        // Who holds each province, by id, read again when the control stamp has moved since:
        // so the Kings walk this list rather than the provinces.
        mutable std::vector<SHolding> _aHoldings;
        mutable std::uint64_t _iControlStamp = 0;
        // By country index, 1 where the holdings show that index controlling a province of
        // another owner's index; read again with the holdings.
        mutable std::vector<char> _abControlsOthers;
        // The effective controllers' indices by id, read again with the holdings: the walks
        // that pass over the King's own provinces read these in a few lines.
        mutable std::vector<std::int32_t> _aiEffective;
    };
    // The effective controllers' indices of the holdings, by id.
    const std::vector<std::int32_t>& GetEffectiveIndices() const;
    // The King's table for the world's number of provinces (a world of another size, only
    // tests make one, takes a table afresh). While the King's day runs the world stays as it
    // is: the table is looked up once as it begins.
    void SyncNeighbours() const;
    void EnsureNeighbours() const
    {
        if (!_bNeighboursSynced)
            SyncNeighbours();
    }
    bool _bNeighboursSynced = false;    // during the King's daily update
    // The holdings read again if the control stamp has moved; kept for the rest of the day.
    const std::vector<SHolding>& SyncHoldings() const;
    mutable bool _bHoldingsSynced = false;  // during the King's daily update, once asked
    CNeighbours AllNeighboursAt(std::int32_t iProvince) const
    {
        const SNeighbourSlices* pSlices = SlicesAt(iProvince);
        return pSlices != nullptr ? CNeighbours(_pNeighbours->_apAll.data() + pSlices->_iAll, _pNeighbours->_apAll.data() + pSlices->_iAllEnd)
                                  : CNeighbours();
    }
    std::span<const std::int32_t> AllNeighbourIdsAt(std::int32_t iProvince) const
    {
        const SNeighbourSlices* pSlices = SlicesAt(iProvince);
        return pSlices != nullptr ? std::span<const std::int32_t>(_pNeighbours->_aiAll.data() + pSlices->_iAll,
                                                                  _pNeighbours->_aiAll.data() + pSlices->_iAllEnd)
                                  : std::span<const std::int32_t>();
    }
    // The ids of LandNeighboursAt.
    std::span<const std::int32_t> LandNeighbourIdsAt(std::int32_t iProvince) const
    {
        const SNeighbourSlices* pSlices = SlicesAt(iProvince);
        return pSlices != nullptr ? std::span<const std::int32_t>(_pNeighbours->_aiLand.data() + pSlices->_iLand,
                                                                  _pNeighbours->_aiLand.data() + pSlices->_iLandEnd)
                                  : std::span<const std::int32_t>();
    }
    CNeighbours LandNeighboursAt(std::int32_t iProvince) const
    {
        const SNeighbourSlices* pSlices = SlicesAt(iProvince);
        return pSlices != nullptr ? CNeighbours(_pNeighbours->_apLand.data() + pSlices->_iLand, _pNeighbours->_apLand.data() + pSlices->_iLandEnd)
                                  : CNeighbours();
    }
    const SNeighbourSlices* SlicesAt(std::int32_t iProvince) const
    {
        return _pNeighbours != nullptr && iProvince >= 0 && static_cast<std::size_t>(iProvince) < _pNeighbours->_aSlices.size()
                   ? &_pNeighbours->_aSlices[static_cast<std::size_t>(iProvince)]
                   : nullptr;
    }
    mutable std::shared_ptr<const SNeighbourTable> _pNeighbours;
    static std::weak_ptr<const SNeighbourTable> s_pLastNeighbours;     // goes with the last King holding it
    // The lists UpdateDefencePlans fills afresh on each call, kept for their room; a call made
    // while one runs takes lists of its own.
    struct SReplanLists
    {
        std::vector<CUnit*> _apUnits;
        struct SListed
        {
            const CList<CUnit*>* _pList = nullptr;
            std::vector<const CUnit*> _apUnits;     // sorted
        };
        std::vector<SListed> _aListed;              // the long agents' lists asked about
        std::vector<CProvinceGroupSet*> _apRegions;
        std::vector<std::pair<const CProvinceGroupSet*, bool>> _aDominated;
        std::vector<CProvince*> _apMembers;
        std::vector<CAIPlanDefendFront*> _apPlans;  // the plans as the walk began
        std::vector<std::int32_t> _aiProvinces;     // one plan's recorded provinces
    };
    SReplanLists _replanLists;
    bool _bReplanListsInUse = false;
};
