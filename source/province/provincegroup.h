// CProvinceGroup: a largest connected set of provinces with one effective controller, with
// the number of adjacency entries that link it to every other group, a main province and
// whether it has a port. Built once when a game is shown (BuildProvinceGroups) and kept
// current one province at a time as effective controllers change (UpdateProvinceGroups).
//
// Promises while a game runs: every province whose effective controller is a real country
// is in exactly one group, the others in none; two provinces share a group exactly when a
// chain of adjacency entries (of any kind) through provinces of that controller joins them;
// every group is in its controller's group list; every link is mirrored with the same count.
// A merge keeps the larger group (of equal ones the one found first); a split keeps the old
// group for the part with its first member. Serials grow by one per group made, never reused.
#pragma once

#include <cstdint>
#include <vector>

#include "database/countrytag.h"

class CProvince;
class CProvinceGroupSet;

// One other group touching a group, and how many adjacency entries lead into it (at least 1).
struct SProvinceGroupLink
{
    class CProvinceGroup* _pGroup;
    std::int32_t _iCount;
};

class CProvinceGroup
{
public:
    CProvinceGroup();
    virtual ~CProvinceGroup() = default;

    // Appends the province unless it is a member; refreshes the main province and the
    // landlocked flag. Neither touches the province's group pointer nor the links.
    virtual void AddProvince(CProvince* pProvince);
    virtual void RemoveProvince(CProvince* pProvince);

    // The effective controller of the first member; the null tag when empty.
    CCountryTag GetController() const;
    // At war with the controller of a linked group or the owner of a member.
    bool BordersHostile() const;
    bool HasNeighbourOfCountry(const CCountryTag& tag) const;
    bool IsLandlocked() const { return _bLandlocked; }
    std::int32_t GetMainProvince() const { return _iMainProvince; }
    std::int32_t GetSerial() const { return _iSerial; }
    const std::vector<CProvince*>& GetMembers() const { return _apMembers; }
    const std::vector<SProvinceGroupLink>& GetLinks() const { return _aLinks; }
    // The count of links to the other group; 0 when none.
    std::int32_t GetLinkCount(const CProvinceGroup* pOther) const;
    CProvinceGroupSet* GetGroupSet() const { return _pGroupSet; }
    void SetGroupSet(CProvinceGroupSet* pSet) { _pGroupSet = pSet; }

    // Adds delta to the record for the other group; a record below 1 goes, a missing one is
    // made only for a positive delta; nothing for this group itself.
    void AddNeighbourLinks(CProvinceGroup* pOther, std::int32_t iDelta);
    void UpdateMainProvince();
    void UpdateLandlocked();
    // Takes every member and link of the other group; a record this group holds for the
    // other is left for the caller to drop.
    void Merge(CProvinceGroup* pOther);
    // Re-forms the group after a member left: the part with the first member stays, every
    // other connected part of the tag's provinces becomes a new group of the tag's country.
    void Split(const CCountryTag& tag);
    void ClearLinks() { _aLinks.clear(); }

    // The computer players' counts of the defence plan (regiments still wanted, wanted in
    // all, held): written only by the AI, never saved.
    std::int32_t GetAIDeficit() const { return _iAIDeficit; }
    void SetAIDeficit(std::int32_t iValue) { _iAIDeficit = iValue; }
    std::int32_t GetAINeeded() const { return _iAINeeded; }
    void SetAINeeded(std::int32_t iValue) { _iAINeeded = iValue; }
    std::int32_t GetAIOwn() const { return _iAIOwn; }
    void SetAIOwn(std::int32_t iValue) { _iAIOwn = iValue; }

private:
    std::vector<CProvince*> _apMembers;         // in the order they joined; not owned
    std::vector<SProvinceGroupLink> _aLinks;    // one per touching group
    std::int32_t _iMainProvince;                // 0 when empty
    bool _bLandlocked;                          // no member with a port and a real owner
    CProvinceGroupSet* _pGroupSet;              // null until the sets are built; not owned
    std::int32_t _iSerial;                      // from the program-wide counter
    std::int32_t _iAIDeficit = 0;
    std::int32_t _iAINeeded = 0;
    std::int32_t _iAIOwn = 0;
};

// The cost of entering a group for FindPath; negative means it cannot be entered. Both
// functors judge a group by its first member.
class CGroupCostFunctor
{
public:
    virtual ~CGroupCostFunctor() = default;
    virtual float GetCost(const CProvinceGroup& group) const = 0;
};

// 1 where the country may enter, else -1.
class CProvinceCostFunctor : public CGroupCostFunctor
{
public:
    explicit CProvinceCostFunctor(const CCountryTag& tag) : _tag(tag) {}
    float GetCost(const CProvinceGroup& group) const override;

private:
    CCountryTag _tag;
};

// -1 without a real owner; 1 where the country may enter; else 0 for its own, 2 for others'.
class CWeightedProvinceCostFunctor : public CGroupCostFunctor
{
public:
    explicit CWeightedProvinceCostFunctor(const CCountryTag& tag) : _tag(tag) {}
    float GetCost(const CProvinceGroup& group) const override;

private:
    CCountryTag _tag;
};

void BuildProvinceGroups();
void ClearProvinceGroups();
// The province's effective controller changed from old to new; nothing while no groups are
// built.
void UpdateProvinceGroups(CProvince* pProvince, const CCountryTag& newController, const CCountryTag& oldController);
void RebuildProvinceGroupSets();
// The sets over the groups a country controls, as the last rebuild listed them.
const std::vector<CProvinceGroupSet*>& GetProvinceGroupSets(const CCountryTag& tag);
// The uniform-cost walk over groups: true with the groups after the start up to the goal in
// the route, true and an empty route when start and goal are one group.
bool FindPath(CProvinceGroup* pStart, CProvinceGroup* pGoal, const CGroupCostFunctor& cost,
              std::vector<CProvinceGroup*>& aRoute);
// The computer player's helpers over lists of groups.
void CollectGroups(const std::vector<CProvinceGroupSet*>& apSets, std::vector<CProvinceGroup*>& apGroups);
std::int32_t CountGroupProvinces(const std::vector<CProvinceGroup*>& apGroups);
CCountryTag ChooseCountryOfGroups(const std::vector<CProvinceGroup*>& apGroups, const CCountryTag& tag);
