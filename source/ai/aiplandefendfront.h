// CAIPlanDefendFront: a DEFEND plan (type 12) of the King that holds one threatened front: the
// provinces of one province group that face an enemy. The King makes one per front, hands it
// provinces (one record each, the province's defending-plan link pointing back) and armies,
// merges two that meet, and ends one that lost its provinces or thought more than 8640
// times. Every one or two days the plan weighs its provinces and the enemy beside them
// (aidefendfrontassess.cpp), asks the King for armies when outnumbered, deploys its idle armies
// where the enemy presses most and moves regiments towards the border, splits off worn
// regiments and merges small armies (aidefendfrontgarrison.cpp), keeps a reserve of tired
// armies in safe provinces behind the front, storms the sieges it leads and counter-attacks
// weak hostile provinces beside it (aidefendfrontattack.cpp).
//
// A unit's regiments are its planned list throughout; strengths are the regiments' combat
// values. Every order leaves as a command (move_order, cancel_movement, assault, merge_units,
// create_unit, transfer_subunit). The plan keeps its group by serial: a group merged away or
// emptied is gone, and a serial is never reused. Ending (DetachChildren) clears every
// province's link to it. Nothing saved; main thread, authority only.
#pragma once

#include "ai/aiplan.h"
#include "ai/aiprovincerecord.h"
#include "database/countrytag.h"
#include "foundation/id.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class CCountry;
class CProvince;
class CProvinceGroup;
class CSubUnit;

class CAIPlanDefendFront : public CAIPlan
{
public:
    explicit CAIPlanDefendFront(CAIKing* pKing);
    // Clears what province links still name it.
    ~CAIPlanDefendFront() override;

    // Busy while it runs: pending units taken, then (with records) the assessment and
    // deployment, the assaults, the counter-attack unless over-extended, and the merge of
    // besieging armies; the next think in 1 or 2 days.
    void Think() override;
    // Out of the King's list, every province link cleared and every record gone, the
    // reserve forgotten; then the children end.
    void DetachChildren() override;
    // The plan base's start, weight 1000, the first think the next day.
    void SpawnChildren() override;
    bool IsRegionalDefencePlan() const override { return true; }
    bool ProtectsUnits() const override { return true; }
    std::int32_t GetPlanType() const override { return _PLAN_DEFEND_; }
    CList<CUnit*>* GetArmies() override { return &_armies; }
    bool TakeArmy(CUnit* pArmy) override;
    // Out of the armies, the reserve and every record's units.
    void ReleaseArmy(CUnit* pArmy) override;

    // ---- the King's side
    CAIProvinceRecord* FindRecord(std::int32_t iProvince) const;
    // A record for the province, its link pointing here.
    CAIProvinceRecord* AddRecord(CProvince* pProvince);
    // The record goes and the province's link is cleared when it names this plan.
    void RemoveRecord(std::int32_t iProvince);
    bool HasRecords() const { return !_aProvinces.empty(); }
    int GetRecordCount() const { return static_cast<int>(_aProvinces.size()); }
    const std::vector<std::unique_ptr<CAIProvinceRecord>>& GetRecords() const { return _aProvinces; }
    const std::vector<std::unique_ptr<CAIProvinceRecord>>& GetThreats() const { return _aThreats; }
    // The plan's region: the group it was made for, known by serial.
    void SetGroup(const CProvinceGroup* pGroup);
    std::int32_t GetGroupSerial() const { return _iGroupSerial; }
    bool IsOfGroup(const CProvinceGroup* pGroup) const;
    // The group of the first record's province that has one; null when none has.
    CProvinceGroup* GetGroup() const;
    // The real regiments of its armies.
    int GetNumRegiments() const;
    // The enemy regiments per regiment held; 10000 without regiments.
    float GetRegimentDemand() const;
    // Its armies in the province that neither move nor retreat, and their regiments.
    int CountIdleArmies(std::int32_t iProvince) const;
    int CountIdleRegiments(std::int32_t iProvince) const;
    // The hostile regiments in and beside its provinces, one count per adjacency.
    void RecountEnemyRegiments();
    // The regiments of the units it commands in its provinces and staging provinces.
    int CountRegimentsInRegion() const;
    // The country at war with it that holds most of the land beside its provinces (the first
    // of equals); the null tag when none.
    CCountryTag GetMainEnemy() const;
    // Its provinces' names joined by "-".
    CString GetDebugLabel() const;
    // A province with supply beside an enemy's land, or beside own land under siege.
    bool IsThreatened(std::int32_t iProvince) const;
    bool IsEnemyArmyPresent(std::int32_t iProvince) const;
    bool CanAnnexCountry(const CCountryTag& tag) const;
    // Only a plan of the same country: its provinces, reserve and armies become this plan's.
    void MergeFrom(CAIPlanDefendFront& other);
    // create_unit for an empty army in the province; the plan takes it once it exists.
    CId RequestNewUnit(std::int32_t iProvince);
    // The army it misses least: the strongest spare over the weakest record, worn armies
    // first; none standing by an enemy, retreating, besieging or on hostile ground.
    CUnit* PickArmyToRelease();

    // ---- the pass (aidefendfrontassess.cpp)
    // Armies of other plans' threatened provinces go to the King; the figures of every
    // province and hostile neighbour are rebuilt; then the deployment: reinforcements asked
    // for, idle armies placed, the capital garrisoned, regiments moved towards the border,
    // over-extension judged.
    void Assess();
    // ---- garrisons, sieges, staging (aidefendfrontgarrison.cpp)
    // Worn regiments split off, then small armies merged or topped up; false where an enemy
    // stands.
    bool OrganizeGarrison(CAIProvinceRecord& record);
    void AssaultSieges();
    // The safe provinces behind the front, the reserve of worn armies filled, rested ones
    // released and endangered ones pulled back.
    void UpdateStaging();
    // ---- counter-attacks (aidefendfrontattack.cpp)
    // 6 without records; else 1 after the pass.
    int CounterAttack();
    CUnit* PickAttacker(const CAIProvinceRecord& source, CAIProvinceRecord& target, const std::vector<CUnit*>& aUsed) const;
    // The defenders' strength, more for attacks from many sides and for an isolated target.
    float GetDefenceStrength(const CAIProvinceRecord& target, bool bCurve) const;
    // The defence's strength before its multiplier: the target's units but the retreating ones.
    float GetDefendersStrength(const CAIProvinceRecord& target, bool bCurve) const;
    float GetAttackStrength(const CAIProvinceRecord& target, bool bCurve) const;
    // Attack against defence, the defence thinned by a tenth for every origin past ten (never
    // below a tenth of it).
    float GetOdds(const CAIProvinceRecord& target, int iOrigins) const;
    static float Ratio(float fAttack, float fDefence);

    // ---- shared by the front's parts
    // The combat value of the unit's planned regiments with the two flags.
    static float StrengthOf(const CUnit& unit, bool bCurve, bool bPenalty);
    // The same, kept per unit while a counter-attack pass runs: the pass moves no regiment
    // between units, and it weighs the same armies again for every one it adds.
    float KeptStrengthOf(const CUnit& unit, bool bCurve, bool bPenalty) const;
    // The mean morale of the unit's planned regiments; 0 without any.
    static CFixedPoint AverageMorale(const CUnit& unit);
    // The planned regiment of the greatest damage score (the first of equals); null when none.
    static CSubUnit* WeakestRegiment(const CUnit& unit);
    // The regiments a province may hold for the plan's country: its supply limit x 1.25.
    int GetCapacity(std::int32_t iProvince) const;
    // A land neighbour has a real owner; the land neighbours are the adjacencies of every
    // kind but the impassable one, once per entry, as the King keeps them.
    std::span<CProvince* const> LandNeighboursOf(std::int32_t iProvince) const;
    // The same worked out from the map into the list (emptied first).
    static void CollectLandNeighbours(std::int32_t iProvince, std::vector<CProvince*>& apNeighbours);
    static bool HasRealOwner(const CProvince& province);
    bool IsAtWarWithController(const CProvince& province) const;
    // The country's IsAtWarWith as the King keeps it.
    bool IsOwnAtWarWith(const CCountry& own, const CCountryTag& tag) const;
    bool IsFriendlyController(const CProvince& province) const;
    // The same of a province's effective controller.
    bool IsFriendlyControllerTag(const CCountryTag& controller) const;

    // ---- state, read by the King and the tests
    bool IsBusy() const { return _bBusy; }
    void SetBusy(bool bBusy) { _bBusy = bBusy; }
    std::int32_t GetThinkCount() const { return _iThinkCount; }
    void SetThinkCount(std::int32_t iCount) { _iThinkCount = iCount; }
    std::int32_t GetEnemyRegiments() const { return _iEnemyRegiments; }
    std::int32_t GetAttackPasses() const { return _iAttackPasses; }
    void SetAttackPasses(std::int32_t iPasses) { _iAttackPasses = iPasses; }
    std::int32_t GetRequestDelay() const { return _iRequestDelay; }
    bool IsOverextended() const { return _bOverextended; }
    bool HasHumanEnemy() const { return _bHumanEnemy; }
    bool IsAssessed() const { return _bAssessed; }
    void SetAssessed(bool bAssessed) { _bAssessed = bAssessed; }
    float GetOwnStrength() const { return _fOwnStrength; }
    float GetEnemyStrength() const { return _fEnemyStrength; }
    std::int32_t GetFriendlyLinks() const { return _iFriendlyLinks; }
    const std::vector<CId>& GetReserveUnitIds() const { return _aReserveUnitIds; }
    void AddToReserve(const CId& id) { _aReserveUnitIds.push_back(id); }
    bool IsInReserve(const CUnit& unit) const;
    const std::vector<std::int32_t>& GetStagingProvinces() const { return _aStagingProvinces; }
    const std::vector<CId>& GetPendingUnitIds() const { return _aPendingUnitIds; }

private:
    // One assessment's lists, handed on to the deployment; kept for their room.
    struct SPass
    {
        std::vector<CUnit*> _apAvailable;           // the plan's own armies outside the reserve
        std::vector<std::int32_t> _aiThreatsMade;   // hostile provinces given a record this pass
        // By hostile province made, its armies' strengths in the order weighed and their
        // regiments: a province beside several records is weighed once for the pass, which
        // moves none of its armies.
        struct SWeighed
        {
            std::size_t _iFirst;
            std::size_t _iEnd;
            int _iRegiments;
        };
        std::vector<SWeighed> _aWeighed;
        std::vector<float> _afStrengths;
        std::vector<std::int32_t> _aiSeen;          // a record's hostile neighbours
        float _fEnemy = 0.0f;                       // the records' hostile strength, summed
        int _iAvailable = 0;                        // the available armies' regiments
    };

    void TakePendingUnits();
    void MergeBesiegers();
    // One record's own and hostile figures, its neighbours and its worth.
    void AssessProvince(SPass& pass, CAIProvinceRecord& record);
    void RequestReinforcements();
    void DeployIdleArmies(const SPass& pass);
    void GarrisonCapital(const SPass& pass);
    void Rebalance(const SPass& pass);
    void JudgeOverextension(const SPass& pass);
    // The donors behind the record, nearest first, for the regiments it lacks.
    void SearchDonors(CAIProvinceRecord& record, std::vector<CAIProvinceRecord*>& aDonors,
                      std::vector<CAIProvinceRecord*>& aVisited, float fEnemy, int iAvailable, int iDepth) const;
    // Regiments of the donor's idle armies (the best morale first) move to the record.
    void MoveRegiments(CAIProvinceRecord& donor, CAIProvinceRecord& record, int& iWanted, float fEnemy, int iAvailable);
    void FillReserve(std::vector<CUnit*>& aReserve);
    void PullBackReserve(const std::vector<CUnit*>& aReserve);
    // The target's flags, arriving defenders and value; ranked when it has supply.
    void RankTarget(CAIProvinceRecord& target, std::vector<CAIProvinceRecord*>& aCandidates);
    bool IsOwnCountry(const CCountryTag& tag) const;

    std::vector<std::unique_ptr<CAIProvinceRecord>> _aProvinces;    // one per province defended
    bool _bBusy = false;                    // while it thinks
    CList<CUnit*> _armies;                  // not owned
    std::vector<CId> _aReserveUnitIds;      // armies resting behind the front
    std::int32_t _iAttackPasses = 0;        // counter-attack passes, and passes over-extended
    std::int32_t _iRequestDelay = 0;        // passes waited before asking for armies
    std::int32_t _iEnemyRegiments = 0;      // hostile regiments in and beside the provinces
    std::int32_t _iFriendlyLinks = 0;
    float _fOwnStrength = 0.0f;
    float _fEnemyStrength = 0.0f;
    std::vector<std::unique_ptr<CAIProvinceRecord>> _aThreats;      // one per hostile neighbour
    // Earlier passes' threat records, reset, for the next ones: a record taken is a new one's.
    std::vector<std::unique_ptr<CAIProvinceRecord>> _aSpareThreats;
    std::unique_ptr<CAIProvinceRecord> MakeThreatRecord(std::int32_t iProvince);
    bool _bOverextended = false;
    std::int32_t _iGroupSerial = -1;        // the region's group; -1 for none
    bool _bHumanEnemy = false;
    bool _bAssessed = false;
    std::int32_t _iThinkCount = 0;          // assessments run
    std::vector<std::int32_t> _aStagingProvinces;
    std::vector<CId> _aPendingUnitIds;      // armies ordered, not yet taken
    struct SKeptStrength
    {
        const CUnit* _pUnit;
        float _afStrength[4];               // by curve x 2 + penalty
        std::uint8_t _iKnown;               // a bit per entry of _afStrength
    };
    mutable std::vector<SKeptStrength> _aKeptStrengths;    // while _bKeepingStrengths
    mutable bool _bKeepingStrengths = false;
    // A country's armies on the move in the order of its units. Inside a computer player's
    // step they are listed once for all its plans while no command has executed (only an
    // executed command moves, makes or ends a unit there). Else, while a counter-attack pass
    // keeps them (_bKeepingStrengths), they are listed once per country until the pass gives
    // its first order: its ranking and weighing move no unit. Made afresh otherwise.
    const std::vector<CUnit*>& MovingArmiesOf(const CCountry& country) const { return MovingEntryOf(country)._apArmies; }
    void ForgetMovingArmies() const
    {
        _iMovingArmiesKept = 0;
        _aiSourceHostile.clear();
    }
    struct SMovingArmies
    {
        const CCountry* _pCountry = nullptr;
        std::vector<CUnit*> _apArmies;
    };
    // The step's lists, each with what stood when it was made.
    struct SStepMovingArmies;
    static std::vector<std::unique_ptr<SStepMovingArmies>>& StepMovingArmies();
    static void ListMovingArmies(const CCountry& country, SMovingArmies& entry);
    SMovingArmies& MovingEntryOf(const CCountry& country) const;
    mutable std::vector<SMovingArmies> _aMovingArmies;     // the first _iMovingArmiesKept hold; kept for their room
    mutable std::size_t _iMovingArmiesKept = 0;
    // While a counter-attack pass gathers attackers for one target (_pWeighedTarget), what its
    // odds ask alike: its defenders' strength without the curve, and whether it is a lone
    // province no friend of its holder backs. Neither changes before the pass orders the attack.
    float DefendersStrengthOf(const CAIProvinceRecord& target) const;
    bool IsUnbackedLoneProvince(const CAIProvinceRecord& target, const CProvince& province) const;
    void WeighTarget(const CAIProvinceRecord* pTarget) const;
    mutable const CAIProvinceRecord* _pWeighedTarget = nullptr;
    mutable float _fWeighedDefenders = 0.0f;
    mutable bool _bWeighedDefendersKnown = false;
    mutable std::int8_t _iWeighedUnbacked = -1;            // -1 not yet asked
    mutable std::vector<const CProvince*> _apOriginScratch;    // GetDefenceStrength's working list
    std::vector<std::int32_t> _aiStagingWeighed;                // UpdateStaging's working lists
    std::vector<const CProvince*> _apSeenScratch;               // RecountEnemyRegiments' working list
    std::vector<std::pair<std::int32_t, bool>> _aStagingThreats;
    // The working lists of the assessment, the deployment, the rebalance, the staging and the
    // counter-attack, kept for their room; none of them calls back into its own step.
    SPass _pass;
    std::vector<CUnit*> _apArmiesScratch;
    std::vector<CAIProvinceRecord*> _apChoiceScratch;
    std::vector<CAIProvinceRecord*> _apDonorScratch;
    std::vector<CAIProvinceRecord*> _apVisitedScratch;
    std::vector<std::int32_t> _aiStagingCopy;
    std::vector<std::int32_t> _aiProtectedScratch;
    std::vector<CId> _aReserveIdsCopy;
    std::vector<CUnit*> _apReserveScratch;
    std::vector<CUnit*> _apReserveCopy;
    std::vector<CAIProvinceRecord*> _apTargetScratch;
    std::vector<std::uint8_t> _abThroughScratch;                // RankTarget's: the paths through the target
    std::vector<CAIProvinceRecord*> _apLaunchedScratch;
    std::vector<CUnit*> _apUsedScratch;
    std::vector<CAIProvinceRecord*> _apSourceScratch;
    // By record, its neighbours held by an enemy as a counter-attack pass counted them for an
    // earlier target (-1: not yet), forgotten with the moving armies once the pass orders.
    mutable std::vector<int> _aiSourceHostile;
    std::vector<const CProvince*> _apAttackOrigins;
    std::vector<CUnit*> _apAddedScratch;
    std::vector<CUnit*> _apSentScratch;
    mutable std::vector<std::pair<CCountryTag, int>> _aEnemyCounts;    // GetMainEnemy's
    mutable std::vector<std::int32_t> _aiRegionScratch;                // CountRegimentsInRegion's
    std::vector<const CProvince*> _apHandledScratch;                   // MergeBesiegers'
    std::vector<CUnit*> _apBesiegerCopy;
    std::vector<CUnit*> _apMergedScratch;                              // OrganizeGarrison's
    std::vector<CUnit*> _apGarrisonCopy;
    std::vector<CUnit*> _apToppedCopy;
    std::vector<CSubUnit*> _apRegimentCopy;
};
