// CPathSearch: the best-first route search over provinces, in four variants: a unit's
// (rules from the three virtual operations, which the game's unit search replaces), a
// country's colonist, a country's land route (both through a CPathAccess) and ships between
// ports for the sea-distance table. A small object made on the caller's stack; nothing of a
// search is kept for the next but a per-thread table of the map's templates (neighbours,
// border costs, centroids), read again whenever a template changes.
//
// Promises, the same on every machine:
// - a province is closed the first time any node looks at it and a cost is never revised:
//   a good route quickly, not the shortest one;
// - a step costs the parent's cost + the border path's cost + 1.25 x the integer square root
//   (Newton) of the squared distance from the neighbour's centre to the goal's; the
//   estimates add up along a route; a negative border cost blocks that border;
// - of equal keys the open list's tree positions decide (CPriorityQueue);
// - on success the route holds every province after the start in walking order, ending with
//   the goal, and is empty when start and goal are one province; on failure it is left as
//   it was. Ids outside the map find no route.
// Asks: the rule operations only read the game, so that asked twice in one state they answer
// alike; the searches ask them in whatever order and as seldom as that allows.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fixedpoint.h"
#include "map/adjacency.h"

class CPathAccess;

// What a unit search that found no route reached: the provinces (the start among them) and
// the borders out of them that the step rules refused but could allow while the map's
// templates and rules stay as they were: a border whose MayStep refuses is left out, and so is
// one into a dead end other than the goal. While the rules still refuse every border kept, a
// search between the same two provinces reaches no more and fails again
// (CPathSearch::IsShutIn). Empty when the last search found a route, never began, or could
// not tell (a border costing less than zero).
class CPathSearchRegion
{
public:
    bool IsEmpty() const { return _aReached.empty(); }
    // Kept by a search from the start to the goal (and not empty).
    bool IsBetween(std::int32_t iStart, std::int32_t iGoal) const { return !IsEmpty() && _iStart == iStart && _iGoal == iGoal; }
    void Clear();

private:
    friend class CPathSearch;

    struct SExit
    {
        std::int32_t _iFrom;
        CAdjacency _adjacency;
    };

    std::uint64_t _iGeneration = 0;     // the templates' route generation it was found under
    std::int32_t _iMapRules = 0;        // the search's GetMapRules
    std::int32_t _iStart = -1;
    std::int32_t _iGoal = -1;
    std::vector<std::int32_t> _aReached;
    std::vector<SExit> _aExits;
};

// What a unit search that found its route asked of the step rules, in order, and was told:
// the search is the same walk over the same answers (its goal test answers alike for ever),
// so while every step asked answers as it did (and the map's templates are as they were), a
// search between the same two provinces finds the same route again (CPathSearch::Replays).
// Empty when the last search found no route.
class CPathSearchRecord
{
public:
    bool IsEmpty() const { return _iStart < 0; }
    const std::vector<std::int32_t>& GetRoute() const { return _aRoute; }
    // Asks the memory for the first of the asks, which a replay reads in a row.
    void PrefetchAsks() const;
    void Clear();

private:
    friend class CPathSearch;

    struct SAsk
    {
        std::int32_t _iCurrent;
        CAdjacency _adjacency;      // the border asked of, as the templates had it
        bool _bYes;
    };

    std::uint64_t _iGeneration = 0;     // the templates' route generation it was found under
    std::int32_t _iMapRules = 0;
    std::int32_t _iStart = -1;
    std::int32_t _iGoal = -1;
    std::vector<SAsk> _aAsks;
    std::vector<std::int32_t> _aRoute;
};

class CPathSearch
{
public:
    CPathSearch() = default;
    virtual ~CPathSearch() = default;

    // The unit search's rules. Here: any start; a step over any border but an impassable
    // one to another province.
    virtual bool CanStart(std::int32_t iStart, std::int32_t iGoal);
    virtual bool CanStep(std::int32_t iGoal, std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry);
    // The goal is the goal province, whatever the game: kept regions and records lean on it.
    static bool IsGoal(std::int32_t iGoal, std::int32_t iCurrent) { return iCurrent == iGoal; }
    // The part of CanStep that reads only what CProvinceTemplate::GetRouteGeneration counts:
    // false only where CanStep is false however the game stands. Here: CanStep's own test.
    virtual bool MayStep(std::int32_t iCurrent, std::int32_t iNeighbour, const CAdjacency& entry);
    // Searches of one value answer MayStep alike. Here: 0.
    virtual std::int32_t GetMapRules() const;

    // The unit search, by the rules above.
    bool Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute);
    // The same search, also giving the goal's cost as the search reached it (its estimates
    // included); the cost is left as it was when no route is found.
    bool Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CFixedPoint& fCost);
    // Whether Search would find a route, without making it: by the same rules, asking fewer
    // of them.
    bool CanReach(std::int32_t iStart, std::int32_t iGoal);
    // The same, giving on success a walk the rules allowed (the provinces after the start, the
    // goal last) for CanWalk to prove the answer again later; left as it was otherwise.
    bool CanReach(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aWalk);
    // The same, keeping, on failure, what it reached in the region as the unit search would
    // (the provinces the rules let a walk reach are the ones that search reaches); the region
    // is emptied otherwise.
    bool CanReach(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aWalk, CPathSearchRegion& region);
    // Whether Search would find a route whose cost (its estimates included), truncated to
    // whole units, is above iBound: searching by cost only until the open nodes all cost more
    // than the bound, then asking CanReach. Exact where no border costs less than zero and no
    // cost can wrap; elsewhere it runs Search. A walk given (as for CanWalk) is tried first
    // when only whether there is a route is left.
    bool IsCostAbove(std::int32_t iStart, std::int32_t iGoal, std::int32_t iBound, const std::vector<std::int32_t>* pVia = nullptr);
    // True when the map is there and no border costs less than zero: then the search finds a
    // route wherever a walk the rules allow leads.
    static bool FindsEveryWalk();
    // True when a walk the rules allow now shows that Search would find a route: from the
    // start through the provinces given (one repeated in a row counts once) to the goal.
    // False tells nothing: CanReach is to be asked.
    bool CanWalk(std::int32_t iStart, std::int32_t iGoal, const std::vector<std::int32_t>& aVia);
    // The unit search that, finding no route, keeps what it reached in the region (and
    // empties it otherwise).
    bool Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CPathSearchRegion& region);
    // The unit search that, finding a route, keeps in the record what it asked (and empties
    // it otherwise), as well as the region as above.
    bool Search(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute, CPathSearchRegion& region,
                CPathSearchRecord& record);
    // True when the record, kept by a search between the same two provinces, proves that the
    // unit search would find the record's route now: every rule it asked answers alike. Asks
    // the rules in the search's order and stops at the first answer that changed.
    bool Replays(std::int32_t iStart, std::int32_t iGoal, const CPathSearchRecord& record);
    // True when the region, kept by a search between the same two provinces under the same
    // map rules, proves that the unit search would find no route now: asking the rules only
    // of the borders kept.
    bool IsShutIn(std::int32_t iStart, std::int32_t iGoal, const CPathSearchRegion& region);
    // A colonist's walk: only to a goal the country may enter and has discovered, and no
    // step at all while the country is at war with the goal's owner.
    bool SearchForCountry(const CPathAccess& access, std::int32_t iStart, std::int32_t iGoal,
                          std::vector<std::int32_t>& aRoute);
    // A land route: starts as the colonist's; reaches sea provinces but never goes on from one.
    bool SearchLandRoute(const CPathAccess& access, std::int32_t iStart, std::int32_t iGoal,
                         std::vector<std::int32_t>& aRoute);
    // Ships: through sea provinces that are not enclosed; land or an enclosed sea only as the goal.
    bool SearchSea(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute);

    // Newton's integer square root as the estimate takes it.
    static std::int32_t IntegerSquareRoot(std::int32_t iValue);

protected:
    // The first border from iStart to iGoal as the searches read it, its cost in fCost: null
    // when there is none, or no map, or an id off it.
    static const CAdjacency* FindBorder(std::int32_t iStart, std::int32_t iGoal, CFixedPoint& fCost);

    // By id, the sea a land's port opens on (its template's sea zone, 0 for none) and -1 for
    // a sea: valid while CProvinceTemplate::GetRouteGeneration stays as it was. Needs a map.
    static const std::int32_t* GetPortSeas();

private:
    enum EVariant
    {
        _VARIANT_UNIT_ = 0,
        _VARIANT_COUNTRY_ = 1,
        _VARIANT_LAND_ = 2,
        _VARIANT_SEA_ = 3
    };

    // Completes the region of a unit search that found no route, its reached provinces (those
    // stamped closed) listed: the borders out of them that the map's rules could allow, but
    // those into dead ends other than the goal.
    void KeepRegion(std::int32_t iStart, std::int32_t iGoal, const std::vector<std::uint32_t>& aClosed, std::uint32_t iStamp,
                    CPathSearchRegion& region);
    bool CanReach(std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>* pWalk, CPathSearchRegion* pRegion);
    bool Run(EVariant eVariant, const CPathAccess* pAccess, std::int32_t iStart, std::int32_t iGoal, std::vector<std::int32_t>& aRoute,
             CFixedPoint* pCost = nullptr, CPathSearchRegion* pRegion = nullptr, CPathSearchRecord* pRecord = nullptr);
};
