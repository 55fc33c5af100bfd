// CAIDefendPlan: the King's standing plan that guards the country's own provinces with the
// armies no other plan needs. Every second think it rates the provinces (their defence values,
// from worth, unrest, fighting and the threat across their land borders), works out what each
// province group needs, spreads the group's armies over its most valuable provinces and sends
// surplus armies to groups that lack them; on the other thinks it merges armies that stand
// together and storms forts whose assault odds are good. The King draws armies from it
// (HandOutArmies, ReleaseArmies) and the diplomatic agent asks it whether the country is ready
// to attack a neighbour.
//
// Every order leaves as a command (move_order, cancel_movement, assault, merge_units,
// create_unit, transfer_subunit); regiment counts are planned regiments unless said otherwise.
// The values it writes into provinces and province groups are its own scratch, read by the
// computer players only. Nothing of it is saved; main thread, authority only.
#pragma once

#include "ai/aiking.h"
#include "ai/aiplan.h"
#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/list.h"

#include <cstdint>
#include <vector>

class CCountry;
class CProvince;
class CProvinceGroup;
class CUnitList;

class CAIDefendPlan : public CAIPlan
{
public:
    // The reasons a province's defence value holds, as bits of its defence flags.
    enum EDefenceFlag : std::uint32_t
    {
        _DEFENCE_UNREST_ = 0x01,            // a base revolt risk above 0
        _DEFENCE_FOREIGN_BORDER_ = 0x02,    // a land neighbour held by a foreign, unallied country
        _DEFENCE_WAR_TARGET_ = 0x04,        // such a neighbour's controller is a war target
        _DEFENCE_CAPITAL_ = 0x20,
        _DEFENCE_FIGHTING_ = 0x40,          // a siege or a battle in the province
        _DEFENCE_COVERED_BORDER_ = 0x80     // a regional defence plan covers a land neighbour
    };

    // One neighbouring country: how much it threatens and over how many land contacts.
    struct SNeighbourThreat
    {
        CCountryTag _tag;
        float _fThreat;
        std::int32_t _iBorderCount;
    };

    explicit CAIDefendPlan(CAIKing* pKing);

    // Takes the armies ordered created, then evaluates and storms (odd counts) or merges (even).
    void Think() override;
    // The plan base's start, weight 100, counter 0, the first think the next day.
    void SpawnChildren() override;
    bool IsDefendPlan() const override { return true; }
    // It has no children to hear of.
    void OnChildShutdown(CAIObject*) override {}
    void OnChildDissolved(CAIObject*) override {}
    CList<CUnit*>* GetArmies() override { return &_armies; }
    // An army on the move (not retreating) is stopped; it joins the plan's armies.
    bool TakeArmy(CUnit* pArmy) override;
    void ReleaseArmy(CUnit* pArmy) override;
    // Navies are held, never ordered.
    CList<CUnit*>* GetFleets() override { return &_fleets; }
    bool TakeFleet(CUnit* pNavy) override;
    void ReleaseFleet(CUnit* pNavy) override;
    std::int32_t GetPlanType() const override { return _PLAN_DEFEND_; }
    // The King's army requests may draw its armies away.
    bool ProtectsUnits() const override { return true; }

    // ---- army handling
    // With the flag every army not standing in the capital goes to the King, else all of them.
    void ReleaseArmies(bool bKeepCapitalGarrison);
    // Armies of iCount planned regiments in all, nearest the province first, appended to the
    // result; the last one is split so that exactly iCount are handed out when it is bigger.
    void HandOutArmies(int iCount, std::int32_t iProvince, CList<CUnit*>& result);
    // The nearest army of the target's cluster that is free to go (not in battle, not
    // retreating, not excluded) and can get there; null when the nearest cannot.
    CUnit* PickArmyFor(std::int32_t iProvince, const CList<CUnit*>& excluded);
    // False while bankrupt or with an unguarded border; true without a land border; else
    // whether no group on the capital's continent faces more of the country than it holds.
    bool IsReadyToAttack(const CCountryTag& tag);
    // Orders an empty army with a fresh id in the province; the plan takes it once it exists.
    CId CreateArmy(std::int32_t iProvince);
    // A siege the country leads is assaulted from odds of 1.33 on.
    static bool IsWorthStorming(CFixedPoint fAssaultRatio);
    // An assault for every siege the armies take part in that the country leads, no assault
    // runs and the odds are worth it; each siege once.
    static void StormLedSieges(const CList<CUnit*>& armies, const CCountryTag& tag);

    // ---- defence values
    // One record per neighbouring country, its border count one per land adjacency.
    void UpdateNeighbourThreats();
    // 0 for none or the own country; 50 at war, 100 with a casus belli on us, 200 for a human.
    float GetCountryThreat(const CCountry* pCountry) const;
    // The province's value, stored with its flags; a province without a land adjacency is
    // worth 0 and keeps what it had stored.
    float GetDefenceValue(CProvince& province);

    // ---- evaluation
    // Needs per province group, the armies spread inside each group, the surplus sent on.
    void Evaluate();
    // The group's provinces worth defending, the most valuable first, at most one per seven
    // members and one more; a group worth nothing defends its first suppliable, unbesieged
    // province at 10. fSum becomes their values' sum (from 0.001).
    std::vector<CProvince*> CollectCandidates(CProvinceGroup& group, float& fSum);
    // The plan's armies of the list in the province (neither retreating nor moving, with
    // bIncludeMoving also those whose next province it is), or with bUseProvinceUnits and not
    // bIncludeMoving the province's idle units whose agent is this plan.
    void CollectArmiesAt(CUnitList& out, const CList<CUnit*>& armies, std::int32_t iProvince, bool bIncludeMoving,
                         bool bUseProvinceUnits) const;
    // The plan's idle army in the group whose province matters least and whose regiments are
    // weakest; null when none.
    CUnit* PickSurplusArmy(const CProvinceGroup& group, const CList<CUnit*>& excluded);
    // The planned regiments of the plan's idle units in the province.
    int GetPlanRegimentsAt(std::int32_t iProvince) const;

    std::int32_t GetThinkCounter() const { return _iThinkCounter; }
    const CList<CId>& GetPendingArmies() const { return _pendingArmies; }
    const std::vector<SNeighbourThreat>& GetNeighbourThreats() const { return _aNeighbourThreats; }

private:
    struct SEvaluation;     // one evaluation's lists and flags

    // A group's needs, stored in the group, then its armies spread over its candidates and
    // its surplus offered.
    void EvaluateGroup(SEvaluation& evaluation, CProvinceGroup& group);
    // The surplus armies sent to the groups of the ranking that lack regiments.
    void Reinforce(SEvaluation& evaluation);
    // Donors of the group walk to the candidate until it holds its share.
    void FillCandidate(CProvince& candidate, const std::vector<CProvince*>& apCandidates, const std::vector<CUnit*>& armies,
                       float fSum, int iTotal, std::vector<CUnit*>& apMoved);
    void TakePendingArmies();
    void MergeArmies();
    // A new army in the donor's province takes regiments from the end of its planned list
    // until the donor keeps iKeep (or a single one).
    void SplitFromEnd(CUnit* pDonor, int iKeep);
    // A front plan of the King covers the province, the plan being of its group.
    bool IsCoveredByRegionalPlan(const CProvince& province) const;
    static bool IsOwn(const CCountryTag& tag, const CCountryTag& own);

    // What a foreign controller of a land neighbour gives a province's defence value.
    struct SControllerAnswer
    {
        bool _bKnown = false;
        bool _bCounts = false;          // neither allied nor the plan's country's subject
        bool _bWarTarget = false;
        std::int32_t _iContribution = 0;
    };
    SControllerAnswer WeighController(const CCountry& own, const CCountryTag& controller) const;
    // While an evaluation runs the controllers' answers and the provinces the King's front
    // plans cover are kept: its orders change no alliance, subject, war target, neighbour
    // threat, front record or province group.
    void BeginKeeping();
    void EndKeeping();
    bool IsKeptCovered(std::int32_t iProvince) const;
    void ForgetKeptCovered();

    std::int32_t _iThinkCounter = 0;    // thinks since SpawnChildren
    CList<CUnit*> _armies;              // not owned
    CList<CUnit*> _fleets;              // not owned
    std::vector<SNeighbourThreat> _aNeighbourThreats;
    CList<CId> _pendingArmies;          // ordered created, not yet taken
    bool _bKeeping = false;             // during Evaluate
    // What every defence value of an evaluation asks alike, while _bKeeping.
    const CCountry* _pKeptOwn = nullptr;
    bool _bKeptAtWar = false;
    const std::vector<CAIKing::SHolding>* _pKeptHoldings = nullptr;
    std::vector<SControllerAnswer> _aControllerAnswers;    // by country index, while _bKeeping
    std::vector<std::int32_t> _aiKeptCovered;              // while _bKeeping
    std::vector<std::uint8_t> _aiCoveredMarks;             // by province id: 1 for one of _aiKeptCovered
    // The land contacts UpdateNeighbourThreats counts, by owner in the order met, kept with
    // what they were counted from: the country and its owned provinces, the King (whose
    // neighbours and holdings are read), and the stamps of the provinces' owners, of the
    // provinces' templates and of the templates' routes.
    struct SBorderCount
    {
        CCountryTag _tag;
        std::int32_t _iCount;
    };
    void CountBorders(const CCountry& own);
    // One land contact with the owner: neighbours come in runs of one owner, so the record
    // counted last (iLast) is tried first. Not one of the own country's.
    void CountBorder(std::vector<SBorderCount>& aBorders, std::size_t& iLast, const CCountryTag& owner) const;
    std::vector<SBorderCount> _aKeptBorders;
    std::vector<int> _aiKeptOwned;
    const CCountry* _pKeptBorderOwn = nullptr;
    const CAIKing* _pKeptBorderKing = nullptr;
    std::uint64_t _iKeptOwnerStamp = 0;
    std::uint64_t _iKeptTemplateStamp = 0;
    std::uint64_t _iKeptRouteGeneration = 0;
};
