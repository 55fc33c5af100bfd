// CCountry: the record of one country of the world, one per tag of the country database for
// the whole run of the program. The country database creates it and reads its file from the
// common data through HandleToken; a save game holds one block per country, written by
// WriteMembers and read back through the same key handler after a reset.
//
// Set-up keys (colour, graphical culture, leader, ship and ruler names, historical ideas and
// units) come from the country's file only and are never written to a save. People (rulers,
// leaders, advisors) are id objects owned elsewhere; a save names them by id block, and only
// an id registered for an object of the expected type is taken.
//
// The country owns its flags, ledger, loans and the history it made in play; its units belong
// to the game state, which deletes them when the country is reset. A tag change carries
// units, provinces and cores over by the country's own lists, so two countries exchanging
// tags never hand each other's provinces on.
//
// One class, several files: the record, its save block and its daily and monthly steps are
// in country.cpp; the operations live in the file named for their concern:
// countryidentity.cpp (culture, religion, government, policies, ideas, buildings, provinces,
// capital and cores, prestige and stability, electors, the tag change), countrymodifiers.cpp
// (the modifier set, timed and triggered modifiers, message values), countrystatistics.cpp
// (the monthly statistics, ratings and valuation weights), countryeconomy.cpp,
// countryforces.cpp, countryrelations.cpp (relations, badboy, offers, overlords and access),
// countrystatus.cpp (the status lines), countrystanding.cpp (war standing), countryspies.cpp,
// countryvote.cpp (the imperial vote), countrywar.cpp and countrypeople.cpp (rulers, leaders
// and advisors).
//
// The modifier set is derived: never saved, rebuilt whole from its sources (a scaled source
// goes through one of the country's own accumulators, a copy that keeps the static
// modifier's name for tooltips; the database's modifier is never changed).
#pragma once

#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "country/envoycount.h"
#include "country/flagset.h"
#include "country/weightednamelist.h"
#include "database/countryentry.h"
#include "database/countrytag.h"
#include "database/datacolor.h"
#include "database/modifierholder.h"
#include "database/staticmodifier.h"
#include "database/technologyowner.h"
#include "database/valuationcountry.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/list.h"
#include "gamestate/messagevalue.h"
#include "military/unitlist.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CAIPlayer;
class CBuilding;
class CColonyConstruction;
class CCountryHistoryAdapter;
class CCountryHistoryBlock;
class CCulture;
class CHistoryBlock;
class CDiplomaticAction;
class CGovernment;
class CGraphicalCultureType;
class CIdea;
class CAdvisor;
class CId;
class CIdObject;
class CLoan;
class CLeader;
class CMonarch;
class CMessage;
class CPolicy;
class CPolicySetting;
class CCenterOfTrade;
class CProvince;
class CTargetHistory;
class CProvinceGroup;
class CGameIdler;
class CQevIdler;
class CRelation;
class CSpyAction;
class CReligion;
class CTechnologyGroup;
class CTechnologyState;
class CTimedModifier;
class CTradeGoods;
class CTriggeredModifier;
class CUnit;
class CSubUnit;
class CUnitType;

class CCountry : public CCountryEntry, public CTechnologyOwner, public CValuationCountry
{
public:
    static constexpr int _UNIT_SLOT_COUNT_ = 7;
    static constexpr int _ENVOY_COUNT_ = 5;
    static constexpr int _STATISTICS_COUNT_ = 16;
    static constexpr int _ADVISOR_LIMIT_ = 3;
    // The kinds of people a save names by id block.
    enum EPerson
    {
        _PERSON_MONARCH_ = 0,
        _PERSON_LEADER_ = 1,
        _PERSON_ADVISOR_ = 2,
        _PERSON_COUNT_ = 3
    };
    // The statistics counters, in their fixed order.
    enum EStatistic
    {
        _STAT_CONNECTED_PORTS_ = 0, _STAT_MONOPOLIES_, _STAT_MERCENARIES_, _STAT_CENTERS_OF_TRADE_,
        _STAT_LEADERS_, // four: one per leader type
        _STAT_CITIES_ = _STAT_LEADERS_ + 4, _STAT_TRADE_AGREEMENTS_, _STAT_TRADE_REFUSALS_, _STAT_ALLIANCES_,
        _STAT_ROYAL_MARRIAGES_, _STAT_VASSALS_, _STAT_UNIONS_, _STAT_CARDINALS_
    };

    CCountry(const CString& sLetters, int iIndex);
    ~CCountry() override;
    CCountry(const CCountry&) = delete;
    CCountry& operator=(const CCountry&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Defaults the graphical culture, then re-applies the technology levels.
    void PostRead() override;

    // Over the cluster list.
    virtual void AddGroupCluster(void* pCluster);
    virtual bool RemoveGroupCluster(void* pCluster);

    // The per-game values to their defaults; set-up members stay.
    void Reset();
    // Every unit of the list, through the game state when there is one.
    void DeleteUnits();
    // A new game's start from the history at today's date (countryinit.cpp): inflation,
    // stability, advisors from the pool, tolerance, prestige, twice the yearly tax, research
    // by the years since 1453, relations towards every country whose capital it knows,
    // historical ideas, traditions, unit types, a year of envoys and full manpower. Runs
    // after the country's modifier set and statistics were rebuilt; never for a loaded game.
    void Init();
    // (year - 1453) + (0-based month - 1) / 12: January lies a twelfth before its year.
    static CFixedPoint GetYearsSinceAnchor(const CDate& date);
    // One relation record per country of the database, in tag-index order.
    void CreateRelations(int iCountryCount) override;
    // The unit types the country file names, which Reset puts back.
    void KeepSetup() override;
    // Rebuilds the vassal, subject and junior-partner flags and the overlord from the records.
    void UpdateOverlord();
    // Units, discovery, owned and controlled provinces and cores go over to the new tag (the
    // provinces with history entries dated from the old tag's), then the country takes it.
    // The provinces keep the owned, controlled and core lists complete.
    void ChangeTag(const CCountryTag& newTag);

    // The id type that an id block of this kind must carry to be taken; set by the classes of
    // the people when they come into being. 0 takes none.
    static void SetPersonIdType(EPerson ePerson, std::uint16_t iType);

    CCountry* AsCountry() override { return this; }
    int GetLeaderNameCount() const override { return static_cast<int>(_apLeaderNames.size()); }
    int GetShipNameCount() const override { return static_cast<int>(_apShipNames.size()); }
    int GetMonarchNameCount() const override { return _rulerNames.GetCount(); }
    bool HasColor() const override { return _bHasColor; }
    // Colour 0, 1 or 2 of the country colours file; other indices change nothing.
    void SetCountryColor(int iIndex, const CDataColor& color) override;

    const CTechnologyGroup* GetTechnologyGroup() const override { return _pTechnologyGroup; }
    // Owned provinces that are cities, as the statistics last counted them.
    int GetCityCount() const override { return _aiStatistics[_STAT_CITIES_]; }
    CFixedPoint GetModifierTotal(int iKind) const override;
    int GetCurrentYear() const override;
    void RecordTechnologyLevel(const CTechnologyTable& table, int iLevel) override;

    // The named script flags.
    CFlagSet& GetFlags() { return _flags; }
    const CFlagSet& GetFlags() const { return _flags; }
    CCountryLedger& GetLedger() { return _ledger; }
    const CCountryLedger& GetLedger() const { return _ledger; }
    // The loans owed, owned by the country, in the order taken.
    const std::vector<CLoan*>& GetLoans() const { return _apLoans; }

    CAIPlayer* GetAI() const { return _pAI; }
    void SetAI(CAIPlayer* pAI) { _pAI = pAI; }
    bool IsAI() const { return _pAI != nullptr; }
    CString GetName() const { return _tag.GetName(); }
    const std::vector<CString*>& GetLeaderNames() const { return _apLeaderNames; }
    const std::vector<CString*>& GetShipNames() const { return _apShipNames; }
    const CWeightedNameList& GetMonarchNames() const { return _rulerNames; }
    CDataColor GetColor() const { return _color; }
    void SetColor(const CDataColor& color) { _color = color; }
    // No bounds check: 0, 1 or 2.
    CDataColor GetCountryColor(int iIndex) const { return _aColors[iIndex]; }
    const CCountryTag& GetTag() const { return _tag; }
    // Null outside the relation table.
    CRelation* GetRelation(int iIndex) const
    {
        return iIndex >= 0 && iIndex < static_cast<int>(_apRelations.size()) ? _apRelations[static_cast<std::size_t>(iIndex)] : nullptr;
    }
    int GetRelationCount() const { return static_cast<int>(_apRelations.size()); }
    // The relation with the country of the index links a war; false outside the table.
    bool HasWarWith(int iIndex) const
    {
        return iIndex >= 0 && static_cast<std::size_t>(iIndex) < _abAtWarWith.size() && _abAtWarWith[static_cast<std::size_t>(iIndex)] != 0;
    }

    // ---- the modifier set, timed and triggered modifiers, message values
    // (countrymodifiers.cpp)

    // The country's total per modifier kind, rebuilt whole by UpdateModifiers; nothing adds
    // to it between rebuilds. Empty after construction and load until the first rebuild.
    const CModifierHolder& GetModifiers() const { return _modifiers; }
    // Clears the set and adds every source in the fixed order: base values, ruler, religion,
    // government and its policy restriction, policies, ideas, advisors, controlled provinces,
    // the state modifiers, the scaled ones, timed modifiers (expired ones are deleted),
    // technology spread, triggered modifiers, the least diplomats, difficulty.
    void UpdateModifiers();
    // Asks memory for what UpdateModifiers reads of the sum and the policy settings: the holders
    // themselves, or, once they came, their marked entries.
    void PrefetchModifiers(bool bEntries) const;
    // The static modifier of the tag until today plus the days (a missing tag gives a record
    // without a modifier), then the modifier and manpower rebuilds.
    void AddTimedModifier(const CString& sTag, int iDays);
    bool HasTimedModifier(const CStaticModifier* pModifier) const;
    const std::vector<CTimedModifier*>& GetTimedModifiers() const { return _apTimedModifiers; }
    // The breakdown of build_cost by source, for tooltips.
    CString GetBuildCostModifierText() const;
    // The monthly step: triggered modifiers that start to hold are gained, those that stop are
    // lost, with a message to the player of this country.
    void OnTriggeredModifiers();
    // A gain's message again for every triggered modifier held: the start of play evaluates
    // them before the messages reach the player, who is told once they do.
    void ReportTriggeredModifiers() const;
    const std::vector<CTriggeredModifier*>& GetTriggeredModifiers() const { return _apTriggeredModifiers; }
    // The effect text of the land (naval) maintenance modifier at that slider factor; the
    // country's own accumulator stays as it is.
    CString GetLandMaintenanceEffectText(CFixedPoint fFactor) const;
    CString GetNavalMaintenanceEffectText(CFixedPoint fFactor) const;
    // The values that open every message about the country, rebuilt on each call (valid
    // until the next): MONARCHNAME (the ruler's name), COUNTRY (the tag, the key of its
    // name) and MONARCHTITLE ("MY" and the ruler's title by sex, localised in the settings'
    // language).
    const CList<CMessageValue>& GetMessageValues() const;
    // Message callbacks: the map goes to the capital of the message's actor; the first unit of
    // this country in the message's province is selected.
    void GoToActorCapital(const CMessage& message);
    void SelectUnitAtMessageProvince(const CMessage& message);
    // Colonists on the way, registered by the colonisation; not owned.
    const std::vector<CColonyConstruction*>& GetColonyConstructions() const { return _apColonists; }
    // Appends unless registered already.
    void AddColonyConstruction(CColonyConstruction* pConstruction);
    void RemoveColonyConstruction(CColonyConstruction* pConstruction);

    // ---- colonists and missionaries (countrycolonists.cpp)
    // Where a colonist may go: land, discovered, no siege, no city of a real owner, no
    // country's province but our own, no work under way but troops, reachable (coastal with a
    // connected port of ours, or next to a province of ours).
    bool CanColonize(const CProvince& province) const;
    // CanColonize, the cost within the treasury for a human-led country, a whole colonist.
    bool CanSendColonist(const CProvince& province) const;
    // The colony panel's reason; empty when nothing stands in the way.
    CString GetColonizeText(const CProvince& province) const;
    // Economy define 19 with both cost modifiers, times the capital's distance in units of
    // define 20 (held to 1..3); at least 5.
    CFixedPoint GetColonistCost(const CProvince& province) const;
    // The distance times economy define 21, truncated, plus 1.
    int GetColonistTravelTime(const CProvince& province) const;
    // Economy define 22 with both chance modifiers, +0.05 each for religion, culture and
    // culture group; held to 0.01..0.99.
    CFixedPoint GetColonistPlacementChance(const CProvince& province) const;
    // Owned and controlled by us, no siege, no work under way but troops, another religion,
    // a city.
    bool CanConvertProvince(const CProvince& province) const;
    // CanConvertProvince, the cost within the treasury, a whole missionary.
    bool CanSendMissionary(const CProvince& province) const;
    // The missionary panel's reason; empty when nothing stands in the way.
    CString GetMissionaryText(const CProvince& province) const;
    CFixedPoint GetMissionaryCost(const CProvince& province) const;
    CFixedPoint GetMissionaryPlacementChance(const CProvince& province) const;
    // Economy define 24 plus the distance times define 25, each truncated.
    int GetMissionaryTime(const CProvince& province) const;
    // The orders carried out: the work goes into the province from today, one envoy is used
    // and the cost spent (a computer-led country is credited the colonist's cost first).
    void SendColonist(CProvince& province);
    void SendMissionary(CProvince& province);
    // Coastal with a connected port of ours, or next to a province of ours.
    bool IsReachableForColonists(const CProvince& province) const;
    // ---- end of colonists and missionaries

    // ---- identity: culture, religion, government, policies, ideas, buildings, provinces,
    // capital, cores, prestige and stability (countryidentity.cpp)

    // With bHistory each setter also files its change in the country's history, dated today;
    // readers of save and set-up files and the history's own entries leave it clear.
    void SetPrimaryCulture(CCulture* pCulture, bool bHistory = false);
    // A culture accepted already is not added again (nor filed).
    void AddAcceptedCulture(CCulture* pCulture, bool bHistory = false);
    // The history entry is filed even when the culture was not accepted.
    void RemoveAcceptedCulture(const CCulture* pCulture, bool bHistory = false);
    bool IsAcceptedCulture(const CCulture* pCulture) const;
    // The base-tax share of the culture among the cores that count for it (for the primary
    // culture only cores owned by others whose religion is of the state religion's group);
    // 0 when they carry no tax.
    CFixedPoint GetCultureSupport(const CCulture* pCulture) const;
    // The culture's base-tax share among the owned provinces.
    CFixedPoint GetCultureShareOfOwned(const CCulture* pCulture) const;
    // Drops accepted cultures whose support fell below country define 2 and accepts those of
    // owned cores whose support reached define 3, with the player's messages; with
    // bCheckOnly nothing changes and each case is logged instead.
    void UpdateAcceptedCultures(bool bCheckOnly);
    // Then the screen is told (change 256) while the game state passes changes on.
    void SetReligion(CReligion* pReligion, bool bHistory = false);
    void SetTechnologyGroup(CTechnologyGroup* pGroup, bool bHistory = false);
    void SetGovernment(CGovernment* pGovernment, bool bHistory = false);
    // The tolerance of that religion; 0 for a religion outside the list.
    CFixedPoint GetTolerance(const CReligion* pReligion) const;
    const std::vector<CFixedPoint>& GetToleranceList() const { return _afTolerance; }
    std::vector<CFixedPoint>& GetToleranceList() { return _afTolerance; }
    // Diplomacy define 0 x (1 + missionary_cost).
    CFixedPoint GetDefenderCost() const;
    // The treasury pays the cost and the state religion has no defender yet.
    bool CanClaimDefender() const;
    // Not forced by a peace, not the state religion, at peace, stability at least 0, allowed
    // by the state religion, and not its defender.
    bool CanConvertTo(const CReligion* pReligion) const;
    // The text of the first test above that fails; empty when none does.
    CString GetConversionBlockText(const CReligion* pReligion) const;
    // Which of those tests fails first: 1 to 6 in the order above, 0 when none does.
    int GetConversionBlock(const CReligion* pReligion) const;
    bool IsConverting() const { return _bConverting; }
    void SetConverting(bool bValue) { _bConverting = bValue; }
    // The defender of the faith of its state religion.
    bool IsDefenderOfFaith() const;

    // Into the slot, unless the idea is held in any slot already; with bHistory the removal
    // of a valid idea in the slot and the adoption are filed.
    void SetIdea(CIdea* pIdea, int iSlot, bool bHistory = false);
    // Into the first empty slot; nothing when every slot is taken.
    void AddIdea(CIdea* pIdea, bool bHistory = false);
    // Empties the idea's slot; the other ideas keep theirs.
    void RemoveIdea(const CIdea* pIdea);
    bool HasIdea(const CIdea* pIdea) const;
    int CountIdeas() const;
    // The technology's idea slots less those taken; may be negative.
    int GetFreeIdeaSlots() const;

    CCulture* GetPrimaryCulture() const { return _pPrimaryCulture; }
    const std::vector<CCulture*>& GetAcceptedCultures() const { return _apAcceptedCultures; }
    CReligion* GetReligion() const { return _pReligion; }
    CGovernment* GetGovernment() const { return _pGovernment; }
    CGraphicalCultureType* GetGraphicalCulture() const { return _pGraphicalCulture; }
    CTechnologyState* GetTechnology() const { return _pTechnology; }
    // A country that rises again takes up the know-how of the land it rises in: each table
    // below the other country's comes up to its level (recorded, the investment kept).
    void TakeUpTechnologyOf(const CCountry& other);
    // One slot per idea of the database; empty slots hold the null idea.
    const std::vector<CIdea*>& GetIdeas() const { return _apIdeaSlots; }
    const std::vector<CIdea*>& GetHistoricalIdeas() const { return _apHistoricalIdeas; }
    const std::vector<CUnitType*>& GetHistoricalUnits() const { return _apHistoricalUnits; }
    CUnitType* GetUnitType(int iSlot) const { return _apUnitTypes[static_cast<std::size_t>(iSlot)]; }
    const std::vector<CPolicySetting*>& GetPolicySettings() const { return _apPolicySettings; }
    // No bounds check.
    CPolicySetting* GetPolicySetting(int iIndex) const { return _apPolicySettings[static_cast<std::size_t>(iIndex)]; }
    // The investment settings: treasury, stability, then one per technology table in table order.
    const std::vector<std::unique_ptr<CDistributionSetting>>& GetDistribution() const { return _apDistribution; }
    std::vector<CFixedPoint> GetDistributionShares() const;
    void SetDistributionShares(const std::vector<CFixedPoint>& afShares);

    // The slider position of that policy; 0 for a policy the country keeps no setting for.
    int GetPolicy(const CPolicy* pPolicy) const;
    // Ignores a policy the country keeps no setting for. With bHistory the clamped position
    // is filed and the modifier and manpower rebuilds follow.
    void SetPolicy(const CPolicy* pPolicy, int iValue, bool bHistory = false);
    // The last policy change lies on or before today.
    bool CanChangePolicy() const;
    const CDate& GetLastPolicyChange() const { return _lastPolicyChange; }
    void SetLastPolicyChange(const CDate& date) { _lastPolicyChange = date; }
    // The technology's efficiency plus the modifier, at least 0.01.
    CFixedPoint GetTradeEfficiency() const override;
    CFixedPoint GetProductionEfficiency() const;

    // Cost x (1 + build_cost); a manufactory further x (1 + 0.2 x those standing + 0.2 x
    // those under way), by the statistics.
    CFixedPoint GetBuildCost(const CBuilding* pBuilding) const;
    int GetBuildTime(const CBuilding* pBuilding) const;
    // The building rules for one province; whether the country owns it is the caller's test.
    bool CanBuild(const CBuilding* pBuilding, const CProvince* pProvince) const;

    // The capital's province id (0: none).
    int GetCapital() const { return _iCapital; }
    int GetCapitalId() const { return _iCapital; }
    // With bHistory a capital entry; an id outside the game state's province list (when it
    // has one) becomes 0.
    void SetCapital(int iProvince, bool bHistory = false);
    // Null when the capital id is 0 or outside the province list.
    CProvince* GetCapitalProvince() const;
    // The province group of the capital; null until the map keeps province groups (compare
    // only).
    const void* GetCapitalGroup() const;
    // The daily check: a country that exists and holds no capital of its own takes the owned
    // province of the greatest weight (int(base tax) + 1, x 100 for a core), the first of
    // equals; a missing capital is logged.
    void CheckCapital();
    // The core rules: owned cities held for country define 8 years become cores; cores owned
    // by others are lost after define 7 years without ownership, a core entry or a war, unless
    // the owner is a subject, an enemy, or of the primary culture's group. With bCheckOnly the
    // changes still happen but the messages become log lines.
    void UpdateCores(bool bCheckOnly);
    // Owns at least one province.
    bool Exists() const { return !_aiOwnedProvinces.empty(); }
    // The province ids the country owns, in the order gained; the provinces keep it in step.
    const std::vector<int>& GetOwnedProvinces() const { return _aiOwnedProvinces; }
    // A province already in the list is not added twice.
    void AddOwnedProvince(int iProvince);
    void RemoveOwnedProvince(int iProvince);
    // The provinces it controls and its cores, by id, kept like the owned list.
    const std::vector<int>& GetControlledProvinces() const { return _aiControlledProvinces; }
    void AddControlledProvince(int iProvince);
    void RemoveControlledProvince(int iProvince);
    const std::vector<int>& GetCores() const { return _aiCores; }
    void AddCore(int iProvince);
    void RemoveCore(int iProvince);
    // The map's groups of adjacent provinces the country holds; not owned.
    const std::vector<CProvinceGroup*>& GetProvinceGroups() const { return _apProvinceGroups; }
    void AddProvinceGroup(CProvinceGroup* pGroup);
    void RemoveProvinceGroup(CProvinceGroup* pGroup);

    CFixedPoint GetPrestige() const { return _fPrestige; }
    // Kept within -1..+1.
    void AddPrestige(CFixedPoint fDelta);
    // 1 + the existing countries of strictly higher prestige.
    int GetPrestigeRank() const;
    // The text of the end-of-game picture for the prestige (bg_prestige_1 .. 11).
    CString GetPrestigeBackground() const;
    CFixedPoint GetStability() const { return _fStability; }
    CFixedPoint GetStabilityInvestment() const { return _fStabilityInvestment; }
    // Kept within -3..+3; the player hears and reads of a change whose unclamped value lies
    // within the bounds.
    void ChangeStability(CFixedPoint fDelta);
    void ReduceStability(CFixedPoint fAmount) { ChangeStability(-fAmount); }
    // stability_cost x (1 + stability_cost_modifier), x 2 from stability 1, x 3 from 2.
    CFixedPoint GetStabilityCost() const;
    // At most one point per call: once the investment reaches the cost, the cost is taken
    // off and stability rises by 1; a surplus stays.
    void AddStabilityInvestment(CFixedPoint fAmount);

    // ---- the monthly statistics, ratings and valuation weights (countrystatistics.cpp)

    // Recounts every statistic from the world; also sets the permanent casus belli of every
    // relation (the other embargoes us or owns one of our cores).
    void UpdateStatistics();
    int GetRebelHeldCount() const { return _iRebelProvinces; }
    int GetHeldCityCount() const { return _iOwnCitiesHeld; }
    bool IsNeighbour(const CCountryTag& tag) const;
    const std::vector<CCountryTag>& GetNeighbours() const { return _aNeighbours; }
    CFixedPoint GetBorderShare(const CCountryTag& tag) const;
    int GetConnectedPortCount() const override { return _aiStatistics[_STAT_CONNECTED_PORTS_]; }
    int GetMonopolyCount() const { return _aiStatistics[_STAT_MONOPOLIES_]; }
    int GetMercenaryCount() const { return _aiStatistics[_STAT_MERCENARIES_]; }
    int GetCenterOfTradeCount() const { return _aiStatistics[_STAT_CENTERS_OF_TRADE_]; }
    // Type 0 general .. 3 explorer; 0 for any other.
    int GetLeaderCount(int iType) const;
    int GetTradeAgreementCount() const { return _aiStatistics[_STAT_TRADE_AGREEMENTS_]; }
    int GetTradeRefusalCount() const { return _aiStatistics[_STAT_TRADE_REFUSALS_]; }
    int GetAllianceCount() const { return _aiStatistics[_STAT_ALLIANCES_]; }
    int GetRoyalMarriageCount() const { return _aiStatistics[_STAT_ROYAL_MARRIAGES_]; }
    int GetVassalCount() const { return _aiStatistics[_STAT_VASSALS_]; }
    int GetUnionCount() const { return _aiStatistics[_STAT_UNIONS_]; }
    int GetCardinalCount() const override { return _aiStatistics[_STAT_CARDINALS_]; }
    // By the object's index in its database; 0 outside.
    int GetBuildingCount(const CBuilding* pBuilding) const;
    int GetBuildingsUnderConstruction(const CBuilding* pBuilding) const;
    int GetTradeGoodProvinceCount(const CTradeGoods* pGoods) const;
    int GetReligionProvinceCount(const CReligion* pReligion) const;
    // The share of the capital group's ports on an inland sea; the fixed-point division's
    // -0.001 when there is no port.
    CFixedPoint GetPortTerrainShare() const;

    // Raw values and ratings from the existing countries, for the game set-up.
    int GetEconomyValue() const;
    int GetDiplomaticValue() const;
    int GetMilitaryValue() const;
    // 1 (weakest) .. 6 (strongest).
    int GetEconomyRating() const;
    int GetDiplomaticRating() const;
    int GetMilitaryRating() const;
    // (3 x economy + 2 x military + diplomatic) / 6.
    int GetOverallRating() const;
    // 1 (strongest, easiest) .. 6 (weakest, hardest).
    int GetDifficultyRating() const;

    // The valuation of modifier sets: weights at most 1 (a country without cities takes the
    // fixed-point division's answer, capped).
    CFixedPoint GetLandWeight() const override;
    CFixedPoint GetNavalWeight() const override;
    CFixedPoint GetTradeWeight() const override;
    CFixedPoint GetProductionWeight() const override;
    CFixedPoint GetColonialWeight() const override;
    int GetOwnedProvinceCount() const override { return static_cast<int>(_aiOwnedProvinces.size()); }
    int GetProvinceCountOfReligion(const CReligion* pReligion) const override;
    const CReligion* GetCapitalReligion() const override;

    // ---- rulers, leaders, advisors (countrypeople.cpp). The country points to its people;
    // the history entries that brought them in own them.

    // The ruler, never null: the placeholder ruler stands for none.
    CMonarch* GetMonarch() const;
    // Also forgets when the ruler took power; with bHistory a ruler entry dated today, which
    // then owns the ruler.
    void SetMonarch(CMonarch* pMonarch, bool bHistory = false);
    // Year 1: not known yet (the succession looks it up in the history).
    const CDate& GetMonarchSince() const { return _rulerSince; }
    void SetMonarchSince(const CDate& date) { _rulerSince = date; }
    const std::vector<CMonarch*>& GetPreviousMonarchs() const { return _apPreviousRulers; }
    // Appends unless listed.
    void AddPreviousMonarch(CMonarch* pMonarch);
    void RemoveLastPreviousMonarch();
    // After the whole save is read: the previous rulers it named before the block that
    // registers them (another country's history, read later) join the list, in the save's
    // order; ids that nothing registered are dropped.
    void TakeLoadedPreviousMonarchs();
    // The previous rulers in order, then the current one.
    std::vector<CMonarch*> GetAllMonarchs() const;
    // The date of the dated block holding the ruler entry of that id, searched depth first
    // from the node; year 1 when there is none.
    static CDate FindMonarchStartDate(const CId& id, const CHistoryBlock* pNode);
    const std::vector<CLeader*>& GetLeaders() const { return _apLeaders; }
    int CountLeaders(int iType) const;
    // The date becomes the leader's activation; with bHistory a leader entry dated today,
    // which then owns the leader unless he is the ruler's own.
    void AddLeader(CLeader* pLeader, const CDate& date, bool bHistory = false);
    // Unlinks; the leader is not deleted.
    void RemoveLeader(CLeader* pLeader);
    // Drops leaders past their death date and, but for the ruler's own, those in service for
    // more than 25 years.
    void RemoveOldLeaders(const CDate& date);
    // Not for a placeholder, a ruler already leading, a woman, a regent, or the junior
    // partner of a union.
    bool CanRulerLead() const;
    // A name of the ruler-name list without its ordinal words, and a surname of the leader
    // names when there are any (caller id 14).
    CString GenerateLeaderName(bool bAllowUsed) const;
    // ---- leader recruitment (countrypeople.cpp)
    // A davadirezoze or explorer needs an adopted idea that allows exploring and one colonist,
    // any other type one diplomat; the leader's cost must be within the treasury.
    bool CanRecruitLeader(int iType) const;
    // Post the recruitment, or the ruler's taking the field, to the screen's session; the
    // command's own test refuses an invalid request when it runs.
    void RequestLeader(int iType) const;
    void RequestRulerAsLeader() const;
    // The envoy kind a recruited leader of the type takes: colonists for the exploring kinds,
    // else diplomats.
    static int GetLeaderEnvoyKind(int iType);
    // A recruited leader's name, drawn with the synchronised generator.
    CString PickLeaderName() const { return GenerateLeaderName(true); }
    // ---- end of leader recruitment
    const std::vector<CAdvisor*>& GetAdvisors() const { return _apAdvisors; }
    // Appends (removes the first node holding it), then the modifier and manpower rebuilds.
    // The advisor itself is not deleted.
    void AddAdvisor(CAdvisor* pAdvisor);
    void RemoveAdvisor(CAdvisor* pAdvisor);
    // RemoveAdvisor of the old, then AddAdvisor of the new (null: none), with the rebuilds
    // made once: they make the modifiers and the manpower anew from the country's parts, so
    // the one after both changes leaves what the two did.
    void ReplaceAdvisor(CAdvisor* pOld, CAdvisor* pNew);
    // Fewer than three advisors.
    bool CanHireAdvisor() const { return _apAdvisors.size() < static_cast<std::size_t>(_ADVISOR_LIMIT_); }

    // ---- economy (countryeconomy.cpp)

    // The stock of envoys of the kind (0 colonists, 1 merchants, 2 missionaries, 3 spies,
    // 4 diplomats; no bounds check), kept within 0 and 5.
    CFixedPoint GetEnvoys(int iKind) const { return _aEnvoys[static_cast<std::size_t>(iKind)].GetCount(); }
    void SetEnvoys(int iKind, CFixedPoint fCount) { _aEnvoys[static_cast<std::size_t>(iKind)].SetCount(fCount); }
    void AddEnvoys(int iKind, CFixedPoint fAmount) { _aEnvoys[static_cast<std::size_t>(iKind)].AddCount(fAmount); }
    // One whole envoy of the kind.
    void UseEnvoy(int iKind) { AddEnvoys(iKind, CFixedPoint(-1)); }
    CFixedPoint GetTreasury() const { return _fTreasury; }
    CFixedPoint GetCurrentIncome() const { return _fCurrentIncome; }
    CFixedPoint GetInflation() const override { return _fInflation; }
    CFixedPoint GetWarExhaustion() const { return _fWarExhaustion; }
    CFixedPoint GetManpower() const { return _fManpower; }
    // Never below 0; no upper bound here.
    void SetManpower(CFixedPoint fValue) { _fManpower = std::max(fValue, CFixedPoint(0)); }
    void AddManpower(CFixedPoint fDelta) { SetManpower(_fManpower + fDelta); }
    // A twelfth of the yearly manpower of the provinces it both controls and owns with
    // global_manpower (without the military define the maximum carries).
    CFixedPoint GetMonthlyManpowerGain() const;
    CFixedPoint GetMaxManpower() const { return _fMaximumManpower; }
    // The manpower of the provinces it both controls and owns, with global_manpower, times
    // military define 5; at least 1.
    void UpdateMaxManpower();
    CFixedPoint GetLandMaintenance() const { return _fLandMaintenance; }
    CFixedPoint GetNavalMaintenance() const { return _fNavalMaintenance; }
    CFixedPoint GetEstimatedMonthlyIncome() const { return _fEstimatedMonthlyIncome; }
    CFixedPoint GetBadboy() const { return _fBadboy; }
    std::int32_t GetLoanSize() const { return _iLoanSize; }
    std::int32_t GetCancelledLoans() const { return _iCancelledLoans; }
    const CDate& GetWarTaxDate() const { return _warTaxDate; }
    const CDate& GetLastBankruptcy() const { return _lastBankruptcy; }
    // Bankrupt while the last bankruptcy plus economy define 8 years lies on or after today.
    bool IsBankrupt() const;
    // War taxes are active while their date plus economy define 9 months lies on or after today.
    bool IsWarTaxActive() const;
    // Bank loans: the lender is index 0 or "XXX".
    int CountBankLoans() const;
    // Base tax summed over the owned provinces, with each one's tax_income.
    CFixedPoint GetSummedTax() const;
    // Over the provinces the country both controls and owns: each one's tax income times its
    // direct_tax_percentage; each one's base tax with its tax_income.
    CFixedPoint GetDirectTaxIncome() const;
    CFixedPoint GetTotalBaseTax() const;

    // Every gain goes through AddIncome, every payment through Spend, each booked in the
    // ledger under its category. Income categories 0 to 5, 11 and 12 wait in the current
    // income; every other one reaches the treasury at once.
    void AddIncome(int iCategory, CFixedPoint fAmount);
    // Booked in full. Army, fleet and the first court category (0, 1, 17) take what the
    // treasury lacks from the current income; a country no human holds pays at most its
    // treasury.
    void Spend(int iCategory, CFixedPoint fAmount);
    void AddToTreasury(CFixedPoint fAmount);
    // The treasury's share of the budget (entry 0 of the distribution).
    CFixedPoint GetTreasuryShare() const;
    // Never below 0 afterwards.
    void AddInflation(CFixedPoint fDelta);
    // The yearly rate from gold: economy define 7 x (gold's share of this year's tax, trade,
    // gold and production income above economy define 6); 0 otherwise.
    CFixedPoint GetGoldInflation() const;
    // Yearly: inflation_reduction plus the average inflation_reduction_local of the
    // controlled provinces.
    CFixedPoint GetInflationReduction() const;
    CString GetInflationEffectText() const;

    int GetLoanCount() const { return static_cast<int>(_apLoans.size()); }
    void SetLoanSize(std::int32_t iSize) { _iLoanSize = iSize; }
    void IncCancelledLoans() { ++_iCancelledLoans; }
    // 10 + the interest modifier, at least economy define 10, in whole percent a year.
    int GetLoanInterest() const;
    // How many bank loans the estimated monthly income carries at the loan size; at least 1.
    int GetMaxLoans() const;
    bool CanTakeLoan() const { return CountBankLoans() < GetMaxLoans(); }
    // Every loan from that lender deleted.
    void RemoveLoansFrom(const CCountryTag& lender);
    // --- loans in play (countryeconomy.cpp) ---
    // Takes the loan over, at the end of the list; a loan listed already is not added twice.
    void AddLoan(CLoan* pLoan);
    // Unlinks the loan without deleting it; false when it is not in this country's list.
    bool RemoveLoan(CLoan* pLoan);
    bool OwnsLoan(const CLoan* pLoan) const;
    // The take_bank_loan command's work: a bank loan of the loan size at the country's
    // interest for 60 months under the id, its amount as income 6, the player's message.
    void TakeBankLoan(const CId& id);
    // The pay_loan command's work on a loan of this country's list: the amount spent
    // (expense 14), paid to a lending country (income 6), the reports, the loan deleted.
    // False for a loan of another list, which is left alone.
    bool PayLoan(CLoan* pLoan);
    // cancel_loan: the reports, the loan deleted, one more cancelled loan; no money moves.
    bool CancelLoan(CLoan* pLoan);
    // extend_loan: five years later, three points dearer.
    bool ExtendLoan(CLoan* pLoan);
    // Each builds its command for this country and posts it on the game's session.
    void PostTakeBankLoan() const;
    void PostPayLoan(CLoan* pLoan) const;
    void PostCancelLoan(CLoan* pLoan) const;
    void PostExtendLoan(CLoan* pLoan) const;
    void PostTakeWartaxes() const;
    void PostChangeMaintenance(CFixedPoint fLand, CFixedPoint fNaval) const;
    // The day's loans falling due, on their exact date: the player's wait for the repay
    // dialogs; a computer player's bank loan is dropped; its loan from a country is paid
    // (treasury above twice the amount) or cancelled by a command the authority posts.
    void HandleDueLoans();
    // The month's answer to debt, on the authority only, for a country that exists and is
    // not REB, NAT or PIR, never in January: a bank loan while the limit allows, else
    // bankruptcy, both as commands.
    void PostBankLoanOrBankruptcy() const;
    // --- end of loans in play ---
    // The go_bankrupt command's work: the date, stability -3, half the research, inflation,
    // no loans, no mercenaries, no advisors, an empty treasury, the messages and the rebuilds.
    void Bankruptcy();
    // At war and war taxes not active.
    bool CanRaiseWarTaxes() const;
    // The take_wartaxes command's work: the date, war exhaustion +1 and the message.
    void RaiseWarTaxes();
    // The tax income of the provinces the country both controls and owns.
    CFixedPoint GetYearlyTaxIncome() const;
    // A twelfth of each controlled province's production income, as gold or production.
    void AddProductionIncome();

    bool IsLucky() const { return _bLucky; }
    void SetLucky(bool bValue) { _bLucky = bValue; }
    // Counted among the empire's electors (or marked so before a game state exists).
    bool IsElector() const;
    bool IsVassal() const { return _bVassal; }
    bool IsSubject() const { return _bSubject; }
    bool IsJuniorPartner() const { return _bJuniorPartner; }
    const CCountryTag& GetOverlord() const { return _overlord; }

    // The dated history the country made in play (and read from a save). Entries change the
    // country itself when the history runs. The reset deletes what the country filed or read
    // and only unlinks records that others own.
    CCountryHistoryBlock* GetHistory() { return _pHistory.get(); }
    const CCountryHistoryBlock* GetHistory() const { return _pHistory.get(); }
    // What the country's own entries change.
    CCountryHistoryAdapter* GetHistoryTarget() const { return _pHistoryTarget.get(); }
    // Takes the entry over: into the last dated block when the country made that block and it
    // has exactly this date, else into a new dated block.
    void AddHistoryEntry(CTargetHistory* pEntry, const CDate& date);
    // At least one entry.
    bool HasHistory() const;

    // ---- forces (countryforces.cpp)

    // The country's armies and navies; not owned (the game state deletes units).
    CUnitList& GetUnits() { return _units; }
    const CUnitList& GetUnits() const { return _units; }
    // Appends the unit and makes the country its owner.
    void AddUnit(CUnit* pUnit);
    void RemoveUnit(CUnit* pUnit);
    // Strength summed over the ships of the country's navies.
    CFixedPoint GetNavySize() const;
    CFixedPoint GetArmyTradition() const { return _fArmyTradition; }
    CFixedPoint GetNavyTradition() const { return _fNavyTradition; }
    // Kept within 0..1.
    void SetArmyTradition(CFixedPoint fValue);
    void SetNavyTradition(CFixedPoint fValue);
    void AddArmyTradition(CFixedPoint fDelta) { SetArmyTradition(_fArmyTradition + fDelta); }
    void AddNavyTradition(CFixedPoint fDelta) { SetNavyTradition(_fNavyTradition + fDelta); }

    // --- morale, force limits, costs and maintenance (countryforces.cpp) ---
    // The technology's morale plus land_morale (naval_morale), at least 0.1.
    CFixedPoint GetLandMorale() const;
    CFixedPoint GetNavalMorale() const;
    // Tooltips: the technology's morale, then the modifier's sources.
    CString GetLandMoraleText() const;
    CString GetNavalMoraleText() const;
    // Tooltips: the base, then the sources of the limit's two modifiers.
    CString GetLandForceLimitText() const;
    CString GetNavalForceLimitText() const;
    // "COST" with AMOUNT (the unit cost of the type's category) and TIME (its build days in
    // the province).
    CString GetUnitCostText(const CUnitType& type, const CProvince& province, bool bMercenary) const;
    // A quarter of the total base tax; the limits add their modifier and scale by their
    // percentage, at least 1.
    CFixedPoint GetForceLimitBase() const;
    CFixedPoint GetLandForceLimit() const;
    CFixedPoint GetNavalForceLimit() const;
    // The category's military define times (1 + its cost modifier); a human player's
    // mercenaries dearer by a tenth per mercenary kept; at least 1.
    CFixedPoint GetUnitCost(int iCategory, bool bMercenary) const;
    // The category's build days, shortened by the province's recruit speed; at least 1.
    int GetUnitBuildTime(int iCategory, const CProvince& province) const;
    // Summed strength of the regiments or ships of the category.
    CFixedPoint GetUnitCount(int iCategory) const;
    CFixedPoint GetArmySize() const;
    // Only the change_maintenance command calls it.
    void SetMaintenance(CFixedPoint fLand, CFixedPoint fNaval);
    // Monthly upkeep at full maintenance without overrun (mercenary regiments weighted by
    // military define 27).
    CFixedPoint GetLandUpkeepBase() const;
    CFixedPoint GetNavalUpkeepBase() const;
    // The share of the force beyond its limit, 0 within it.
    CFixedPoint GetLandOverrunFactor() const;
    CFixedPoint GetNavalOverrunFactor() const;
    // The monthly cost at that slider level: half the upkeep at 0, all of it at 1, plus the
    // overrun's share.
    CFixedPoint GetLandMaintenanceCost(CFixedPoint fLevel) const;
    CFixedPoint GetNavalMaintenanceCost(CFixedPoint fLevel) const;
    // The month's maintenance at the sliders: land (expense 0), then naval (expense 1).
    void PayMaintenance();
    // The technology group's modifier is at least 0.4.
    bool CanBuildShips() const;
    // A land type retrains the country's own regiments of the old type (morale 0); ships keep
    // their type. Setting the type a category has changes nothing.
    void SetUnitType(int iCategory, CUnitType* pType);
    // The country's technology has made the type available.
    bool IsUnitTypeAvailable(const CUnitType* pType) const;
    // The unit orders' checks, the first failing test deciding: no battle; merging two or
    // more units in one province; reinforcing at least one; a regiment to an army or a ship
    // to a navy in the same province; a colony at war with its owner and held by us (seize
    // and burn alike); natives to attack; a province of ours without a recruitment or
    // battle, manpower for a land type and the treasury for its plain cost.
    static bool CanDisbandUnit(const CUnit& unit);
    static bool CanMergeUnits(const CList<CUnit*>& units);
    static bool CanReinforceUnits(const CList<CUnit*>& units);
    static bool CanTransferSubUnit(const CSubUnit& subUnit, const CUnit& target);
    bool CanSeizeColony(const CUnit& unit) const;
    bool CanBurnColony(const CUnit& unit) const;
    bool CanAttackNatives(const CUnit& unit) const;
    bool CanBuildUnit(const CProvince& province, const CUnitType& type) const;
    // The blockaded share of the ports in the capital's province group or on its continent;
    // 0 without such a port.
    void UpdateBlockadeShare();
    CFixedPoint GetBlockadeShare() const { return _fBlockadedPorts; }
    // 1 - the blockade share + overseas_income / 100, at least 0; 0 without a connected port.
    CFixedPoint GetOverseasTradeFactor() const;
    // The starting armies: a garrison at home sized by the manpower (a quarter at peace, all
    // at war) within the land force limit, cavalry and artillery by their shares; regiments
    // and armies take ids of type 43 from the unit counter. The manpower figure comes back:
    // 0.4 per regiment of the target, 0 when the country holds no province.
    CFixedPoint CreateArmy();
    // The starting navy in the port of the capital's stretch of land, all ships in one navy.
    void CreateStartingNavy();
    // A new unit of one regiment (a land type) or one ship of the type in the province, made
    // at once and not paid for: the subunit named as a recruit of the province, at home
    // there, with the country's morale, then the unit with the next army or navy name; both
    // take ids of type 43 from the unit counter (the subunit first, a number no object holds
    // yet). The unit arrives in the province as a moving unit does.
    CUnit* RaiseUnitOfOne(const CUnitType& type, CProvince& province);
    // --- end of morale, force limits, costs and maintenance ---

    // ---- war (countrywar.cpp)

    // At war with anybody: a relation holds a war.
    bool IsAtWar() const;
    // Never with itself; with every country whose relation holds a war; and the rebels,
    // pirates and natives with everybody.
    bool IsAtWarWith(const CCountryTag& tag) const;
    // The countries at war with it, in tag-index order (rebuilt by UpdateWarState).
    const std::vector<CCountryTag>& GetEnemies() const { return _aEnemies; }
    // Rebuilds the at-war flag and the enemies from the relations; today becomes the last
    // day of war of every relation at war (not while a save is read: the save holds those
    // days). The war calls it for both countries of a pair.
    void UpdateWarState(bool bStampLastWar = true);
    // Never below 0 afterwards.
    void AddWarExhaustion(CFixedPoint fDelta);
    // A casus belli against the tag from today, into the game's agreement list; none
    // against itself.
    void AddCasusBelli(const CCountryTag& tag);
    // The provinces it controls that the tag owns go back to the owner's control.
    void ReturnOccupiedProvinces(const CCountryTag& tag);
    // This country takes the tag's country over whole: provinces, the end of its units,
    // elector seat, occupations, titles, advisors, wars and agreements.
    void Annex(const CCountryTag& tag);
    // After the country left a war, whichever way it ended: the war-state pass below, then
    // the blockades of the provinces it controls recomputed.
    void RefreshAfterPeace();
    // The country's war state changed (a war began or it joined or left one): the combat
    // manager's pass over its battles and the eviction of its units that may no longer stand
    // where they are.
    void OnWarStateChanged();

    // ---- relations, reputation and diplomatic offers (countryrelations.cpp)

    // One record per country of the database, by tag index, this country's own included.
    const std::vector<CRelation*>& GetRelations() const { return _apRelations; }
    // No bounds check: every tag of the database has a record.
    CRelation* GetRelation(const CCountryTag& tag) const { return _apRelations[static_cast<std::size_t>(tag.GetIndex())]; }
    // This country's value towards the tag, then the other's towards this one, each clamped
    // by its record.
    void ChangeRelation(const CCountryTag& tag, CFixedPoint fDelta);
    // The month's drift towards the tag, within -0.417..0.417, never upwards above 100.
    CFixedPoint GetMonthlyRelationChange(const CCountryTag& tag) const;
    // Never below 0; no upper bound.
    void SetBadboy(CFixedPoint fValue) { _fBadboy = std::max(fValue, CFixedPoint(0)); }
    void AddBadboy(CFixedPoint fDelta) { SetBadboy(_fBadboy + fDelta); }
    // Country define 5 plus badboy_limit.
    CFixedPoint GetBadboyLimit() const;
    // Never for a country no human holds.
    bool IsOverBadboyLimit() const;
    // BADBOY0..9 for the local player's country, BADBOYOTHER0..9 for the others.
    CString GetBadboyText() const;
    // Today is not after the stored end of the pause towards the tag.
    bool HasRecentDiplomat(const CCountryTag& tag) const;
    // The pause ends a month after the date.
    void SetLastSendDiplomat(const CCountryTag& tag, const CDate& date);
    CDate GetLastSendDiplomat(const CCountryTag& tag) const;
    // A new action of the keyword's kind from this country to the recipient; the caller owns it.
    std::unique_ptr<CDiplomaticAction> MakeDiplomaticAction(std::uint32_t iKeyword, const CCountryTag& recipient,
                                                            bool bValue) const;
    // What the diplomatic window offers towards the tag, in its fixed order.
    std::vector<std::unique_ptr<CDiplomaticAction>> GetDiplomaticActions(const CCountryTag& tag) const;
    // Filed today at the tail; the list owns it from then on.
    void AddPendingAction(CDiplomaticAction* pAction);
    const std::vector<CDiplomaticAction*>& GetPendingList() const { return _apPending; }
    // Deletes every entry.
    void ClearPendingList();
    // Deletes the entries that carry the answer's proposal (its kind, parties, date and terms,
    // whatever their stage): an answer takes its proposal off the list on every machine.
    void TakePendingProposal(const CDiplomaticAction& answer);
    // The day's step: a country no human holds drops (and deletes) every offer filed more
    // than three days ago; the same on every machine.
    void ExpireComputerOffers();
    // The month's steps: badboy moves by a twelfth of its yearly modifier; every relation
    // drifts by its monthly change and drops its ended agreements.
    void MonthlyReputation();
    void MonthlyRelations();

    // ---- overlords, subjects and movement access (countryrelations.cpp)

    bool IsJuniorUnionPartner() const { return _bJuniorPartner; }
    // This country's units may stand in the tag's land.
    bool HasTerritoryAccess(const CCountryTag& tag) const;
    // This country's units may enter the province.
    bool CanEnterProvince(const CProvince& province) const;
    // A land route through groups this country may enter joins a's group to b's.
    bool CanReach(const CProvince& a, const CProvince& b) const;
    const std::vector<void*>& GetGroupClusters() const { return _apClusters; }

    // ---- diplomatic status lists (countrystatus.cpp)

    // One localised line per non-empty status list, in the fixed order of the statuses.
    std::vector<CString> FormatDiplomaticStatus() const;
    // Those lines, each followed by a line break.
    CString GetDiplomaticStatusText() const;

    // ---- war standing, occupation and releasable countries (countrystanding.cpp)

    // The strength of the infantry, cavalry and artillery of all the country's units.
    CFixedPoint GetLandStrength() const;
    // 0..100.
    int GetWarConfidence() const;
    CFixedPoint GetOccupiedShare() const;
    bool CanAnnexConquered(const CCountryTag& other) const;
    // The dead countries with cores in the owned provinces but the capital, in discovery order.
    std::vector<CCountryTag> GetReleasableCountries() const;
    bool CanReleaseCountries() const;

    // ---- spy missions (countryspies.cpp)

    bool CanSendSpy(const CSpyAction& action, const CProvince& province) const;
    // The mission's cost for this country, in whole ducats.
    int GetSpyCost(const CSpyAction& action) const;
    // In percent, 1..99: the province's controller's spy_efficiency against this country's
    // (discovery), and the mission's difficulty against the controller's and the province's
    // defences, 0 when the owner's capital or a port is wanted and missing (success).
    int GetSpyDiscoveryChance(const CProvince& province) const;
    int GetSpySuccessChance(const CSpyAction& action, const CProvince& province) const;
    // The first reason that applies, or the mission's cost and name.
    CString GetSpyMissionText(const CSpyAction& action, const CProvince& province) const;

    // ---- imperial vote (countryvote.cpp) and computer-player weights (countrystatistics.cpp)

    const CCountryTag& GetImperialVote() const { return _electorVote; }
    // The candidate this elector would vote for today; the null tag for a country that is no
    // elector. Stores nothing: a screen may ask.
    CCountryTag FindImperialVote() const;
    void UpdateImperialVote() { _electorVote = FindImperialVote(); }
    CFixedPoint GetReligionWeight() const;
    CFixedPoint GetRevoltWeight() const;
    CFixedPoint GetMilitaryStrength() const;

    // ---- the day, the month and the year (countryupdates.cpp), each in its written order;
    // a CCountryStepListener hears every step begin.

    // Capital check, due loans, leader deaths, ruler and emperor, computer players' offers,
    // units.
    void DailyUpdate();
    // The budget's shares put in order, cultures, cores, subsidies, modifiers and manpower,
    // the month's money (tax with a subject's tribute, production, inflation, interest,
    // advisors, the investment, the ledger month), traditions, prestige, war exhaustion,
    // envoys, relations, units and revolts.
    void MonthlyUpdate();
    // The direct tax, then the ledger year.
    void YearlyUpdate();
    // The day's leader deaths (caller id 12), in list order; the ruler's own leader record
    // and leaders in their first two years are safe.
    void UpdateLeaderDeaths();
    // The day's death check of the ruler and the end of a regency after three years (caller
    // id 13, 1 in 500 a day).
    void UpdateRuler();
    // The month's death draw (caller id 1) of every advisor in service, in list order; the
    // living are paid their yearly cost (expense 17).
    void UpdateAdvisorDeaths();
    // The current screen, or null outside a running game.
    void SetIdler(CGameIdler* pScreen) { _pIdler = pScreen; }
    CGameIdler* GetIdler() const { return _pIdler; }
    bool HasIdler() const { return _pIdler != nullptr; }

    // --- succession, unions and regency (countrysuccession.cpp) ---
    // The daily check of the ruler's death: true when the country is to get a new ruler now
    // (OnNewMonarch); false when the ruler lives or his death was settled here (a regency,
    // an inheritance, a personal union or a succession war).
    bool OnPersonalUnion();
    // A newly made ruler in place of the present one; the junior partners of its unions are
    // taken over or get rulers of their own.
    void OnNewMonarch();
    void OnRegency();
    // An active succession war is fought over this country (its regency stays open).
    bool IsSuccessionFoughtOver() const;
    // The heir takes the country over: its elector seat, then everything by annexation.
    void OnInheritance(const CCountryTag& heir);
    // Into the previous rulers (a real one); his leader record leaves the unit and the list,
    // at a point of stability when the unit is in a battle or a siege.
    void RetireMonarch();
    // Only the marriages this country made.
    void DissolveRoyalMarriages();
    // The personal union in which this country is the junior partner ends (the alliance made
    // with it stays): a junior with a ruler of its own no longer shares the senior's.
    void LeaveUnionAsJunior();
    // The next name of the ruler-name list by weight (caller id 15), with its regnal number
    // one above the last holder of the same leading words; may make the ruler a woman.
    CString GenerateMonarchName(CMonarch& ruler) const;
    // The quality text key of a new ruler's announcement.
    static const char* GetNewMonarchQualityKey(int iAdm, int iMil, int iDip);
    // --- end of succession ---

    // --- unit names (countryunitnames.cpp) ---
    // An army or navy of the country bears exactly that name.
    bool IsUnitNameUsed(const CString& sName) const;
    // A regiment of one of its armies, or a ship of one of its navies.
    bool IsRegimentNameUsed(const CString& sName) const;
    bool IsShipNameUsed(const CString& sName) const;
    // The first free name of "ARMY_NAME" (or "NAVY_NAME") by number; a text that does not
    // change with the number gets a plain number appended.
    CString GetArmyName(bool bNavy) const;
    // A regiment's name from its home (a mercenary's also from a leader name of the home's
    // owner, one draw per try), or a ship's from the ship names, the owned provinces' names
    // and finally the unit type's category.
    CString GetSubUnitName(const CUnitType* pType, const CProvince& home, bool bMercenary) const;
    // Map units from the capital: the straight map distance within the capital's province
    // group or continent, else the sea distance from the capital's port to the target's;
    // 2000.0 when the sea offers no way.
    CFixedPoint GetDistanceToProvince(const CProvince& target) const;
    // The straight distance when the other capital's group touches this capital's group.
    CFixedPoint GetDistanceToCountry(const CCountryTag& tag) const;
    // --- end of unit names ---

    // --- merchants and centres of trade (countrytrade.cpp) ---
    // Economy define 13, x2 in the tropics, x (1 + merchant_cost, at least 0.1), x1.33 when
    // the seat's controller is at war with us, x1.25 for a foreign seat, x2.25 on another
    // continent than the capital's.
    CFixedPoint GetMerchantCost(const CCenterOfTrade& center) const;
    // The distance to the seat x economy define 14, whole days + 1, within 14..90.
    int GetMerchantTravelTime(const CCenterOfTrade& center) const;
    // Percent, 1..99; 0 when a country without the monopoly technology has one merchant
    // less than a monopoly there.
    CFixedPoint GetMerchantPlacementChance(const CCenterOfTrade& center) const;
    // The country whose merchant ours would push out: one draw per candidate (a country
    // with merchants there, no trade agreement towards us); null when none scores above 0.
    CCountry* ChooseMerchantRival(const CCenterOfTrade& center) const;
    // Percent, 1..99.
    CFixedPoint GetMerchantCompeteChance(const CCenterOfTrade& center, const CCountry& rival) const;
    // Every place taken, or above the monopoly count with a monopolist there.
    bool IsCenterOfTradeFull(const CCenterOfTrade& center) const;
    // A rival is found (its draws are spent) and the centre is full.
    bool MustCompeteForPlace(const CCenterOfTrade& center) const;
    // About the centre the province trades through (called with a seat).
    bool CanTradeInCenter(const CProvince& province) const;
    bool CanSendMerchant(const CCenterOfTrade& center) const;
    // Why the centre panel's send button is off; empty when it is on.
    CString GetSendMerchantText(const CCenterOfTrade& center) const;
    // A new game's merchants in the centres whose seat the country knows.
    void PlaceStartingMerchants();
    // Every merchant of the country leaves every centre, those on the way too.
    void LeaveCentersOfTrade();
    // --- end of merchants ---

    // --- break-up and revolts (countrybreakup.cpp) ---
    // The country's rebels won: occupied provinces pass to their occupiers (but the capital),
    // the rebels' hold and units in its provinces end, it leaves its wars and trade
    // agreements and gets a new ruler (a junior partner leaves its personal union with him),
    // stability +3 and no war exhaustion; then every country's units are checked again.
    void BreakUp();
    // The monthly statistics' counts of provinces the rebels hold and of cities the country
    // holds itself.
    int GetRebelProvinceCount() const { return _iRebelProvinces; }
    int GetOwnCitiesHeld() const { return _iOwnCitiesHeld; }
    // No human player holds the country (countrysuccession.cpp).
    static bool IsComputerCountry(const CCountryTag& tag);
    // --- end of break-up and revolts ---

private:
    // What a search of one history for a ruler's start gave, while the history (a root)
    // stands at the count it had then: a ruler no history names was searched for every day.
    struct SRulerStart
    {
        const CHistoryBlock* pRoot = nullptr;   // null: nothing kept
        std::uint64_t iCount = 0;
        CId ruler;
        CDate date;
    };
    // FindMonarchStartDate of the ruler in the root, kept in the entry.
    static CDate FindRulerStart(SRulerStart& kept, const CId& ruler, const CHistoryBlock* pRoot);

    // --- the steps of the day and the month (countryupdates.cpp) ---
    // A computer player's armies without regiments are deleted.
    void UpdateUnitsOfTheDay();
    // Saturated settings hand their share to the treasury.
    void GiveUpSaturatedShares();
    // Each share within 0 and what the ones before left; returns their sum.
    CFixedPoint ClampShares();
    void GiveUnsharedToTreasury(CFixedPoint fShared);
    // Paid under expense 23 by the giving side, received under income 9 by the other.
    void BookSubsidies();
    // A twelfth of the yearly tax under income 0; a subject also pays half of it to its
    // overlord (expense 24, the overlord's income 5).
    void BookMonthlyTax();
    void BookDutiesAndFees();
    // Up to the maximum; manpower above it is kept.
    void GainMonthlyManpower();
    void GainMonthlyTraditions();
    void MonthlyPrestige();
    void MonthlyWarExhaustion();
    // A computer player's gain cut at difficulty 2 and up; kept within 0..1000.
    void MonthlyInflation();
    // A country lender is paid what the loan costs; the bank is nobody.
    void PayInterest();
    void InvestMonthlyIncome();
    // A computer player short of money gets twice last month's interest.
    void HelpComputerPlayer();
    void RefreshUnitGraphics(int iSpriteLevelBefore);
    void GrowEnvoys();
    void UpdateUnitsOfTheMonth();
    // --- end of the steps ---

    // --- the start of a new game (countryinit.cpp) ---
    // The best-skilled waiting advisors located in its provinces, while it may hire.
    void HireStartingAdvisors();
    // From the running wars' start dates, or the last ended war's end.
    void SetStartingWarExhaustion(const CDate& today);
    // +5 towards every religion held in an owned province, -5 towards the others.
    void SetStartingTolerance();
    void SetStartingPrestige();
    // Each table at the level of the year the country has reached, with the investment made
    // towards the next.
    void SetStartingResearch(CFixedPoint fYears);
    // The weight of unions, subjects, marriages, alliances, claims, wars, religion, culture
    // and government towards the other country.
    int GetStartingRelation(const CCountry& other) const;
    void SetStartingRelations();
    // Historical idea i into slot i, for as many slots as the technology grants.
    void SetStartingIdeas();
    void SetStartingTraditions();
    // The historical units first, then whatever the technology enables, by category.
    void SetStartingUnitTypes();
    // --- end of the start ---

    bool IsSubUnitNameUsed(const CString& sName, bool bArmies) const;
    int CountSubUnits() const;
    // "elector = yes": into the empire's electors.
    void AddToElectors();
    // The province of an id, or null outside the game state's list.
    static CProvince* FindProvince(int iId);
    void ReadPerson(CPersistentReader& reader, EPerson ePerson, std::uint32_t iKey);
    void ReadNumbers(CPersistentReader& reader, std::vector<CFixedPoint>& afTarget);
    void ReadDate(CPersistentReader& reader, CDate& date);
    bool HandleDefaultKey(CPersistentReader& reader);
    void WriteNumbers(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CFixedPoint>& afValues) const;
    void ClearOwnedLists();
    // The value summed over the provinces the country both controls and owns.
    CFixedPoint SumHeldProvinces(const std::function<CFixedPoint(const CProvince&)>& value) const;
    // The same, for a value called in place (the tax sums, asked many times a day).
    template <class FValue>
    CFixedPoint SumHeldProvincesInline(FValue&& value) const;
    // The manpower of the provinces it both controls and owns, with global_manpower.
    CFixedPoint GetYearlyManpower() const;
    // Every statistic to 0, every list of them empty.
    void ResetStatistics();
    // The static modifier (when the data defines it) copied into the accumulator with its
    // name, scaled by the factor and added to the set; the accumulator is added even when the
    // tag is undefined.
    void AddScaled(CScaledModifier& accumulator, int iNamed, CFixedPoint fFactor);
    // The named static modifier added as it is, when the data defines it.
    void AddNamed(int iNamed);
    // A copy of the accumulator holding the named static modifier scaled by the factor, for
    // the slider's tooltip; the accumulator itself stays as it is.
    CString GetMaintenanceEffectText(const CStaticModifier& accumulator, int iNamed, CFixedPoint fFactor) const;
    // The culture's base-tax share among those of the provinces that count; 0 without tax.
    CFixedPoint CultureTaxShare(const std::vector<int>& aiProvinces, const CCulture* pCulture,
                                const std::function<bool(const CProvince&)>& counts) const;
    // The total of the kind whose script key is the keyword.
    CFixedPoint GetModifier(std::uint32_t iKeyword) const;
    // "TRIGMOD" for the modifier, to the local player only.
    void PostTriggeredModifierGained(const CTriggeredModifier& modifier) const;
    // A message of the type about this country, with its standard values and these extras,
    // for the local player only; actor this country.
    void PostPlayerMessage(const char* pType, const CList<CMessageValue>& extras, const CCountryTag& target,
                           CProvince* pProvince) const;
    // News of this country: the first type to the local player's own country, the second to
    // any other player, with bOnlyWhenKnown only once the player has discovered its capital.
    void PostNewsMessage(const char* pOwnType, const char* pOtherType, bool bOnlyWhenKnown) const;
    // The message with the standard values and the extras, actor this country, to every screen.
    void DispatchCountryMessage(const char* pType, const CList<CMessageValue>& extras, const CCountryTag& target,
                                CProvince* pProvince) const;
    // The local player leads this country.
    bool IsPlayerCountry() const;
    // A loan's report to the local player when he is the debtor (the type) or the lender
    // (the type + "OTHER"), opened by his own standard values.
    void PostLoanNews(const char* pType, const CLoan& loan, bool bSum) const;
    CString GetMoraleText(CFixedPoint fTechnology, std::uint32_t iKind) const;
    CString GetForceLimitText(std::uint32_t iLimitKind, std::uint32_t iFactorKind) const;
    // A starting regiment of the type at home, with its id, name and the land morale.
    CSubUnit* NewStartingRegiment(const CUnitType* pType, CProvince& home) const;
    // Plays the sound unless it is playing, for the local player's country.
    void PlayPlayerSound(const char* pName) const;

    std::vector<CColonyConstruction*> _apColonists;         // each removes itself when it ends
    mutable CList<CMessageValue> _messageValues;            // rebuilt on request
    CFlagSet _flags;
    CAIPlayer* _pAI;                                        // null for a human country
    CCountryLedger _ledger;
    CFixedPoint _fTreasury;
    CFixedPoint _fCurrentIncome;
    std::vector<std::unique_ptr<CDistributionSetting>> _apDistribution;  // treasury, stability, one per table
    std::int32_t _iLoanSize;
    std::vector<CTimedModifier*> _apTimedModifiers;         // owned
    std::vector<CTriggeredModifier*> _apTriggeredModifiers;
    bool _bLucky;
    CStaticModifier _minimumDiplomats;
    CFixedPoint _fInflation;
    CScaledModifier _inflationModifier;
    CFixedPoint _fStability;                                // -3..+3
    CFixedPoint _fStabilityInvestment;
    CScaledModifier _stabilityModifier;
    CScaledModifier _positiveStabilityModifier;
    CScaledModifier _negativeStabilityModifier;
    CFixedPoint _fPrestige;                                 // -1..+1
    CScaledModifier _prestigeModifier;
    bool _bConverting;
    CDate _warTaxDate;
    bool _bAtWar;                                           // rebuilt from the wars
    mutable std::uint64_t _iAtWarStamp = 0;                 // the relations' war stamp IsAtWar's answer was made at; 0: none
    mutable bool _bAtWarAnswer = false;                     // IsAtWar's answer at that stamp
    CFixedPoint _fWarExhaustion;
    CScaledModifier _warExhaustionModifier;
    CUnitList _units;                                       // the game state's
    std::vector<CUnitType*> _apUnitTypes;                   // 7 slots
    std::vector<CUnitType*> _apSetupUnitTypes;              // the file's, or empty
    std::vector<CUnitType*> _apHistoricalUnits;             // set-up
    CFixedPoint _fManpower;
    CFixedPoint _fMaximumManpower;
    CFixedPoint _fBlockadedPorts;
    // What the blockade share was made of: the stamps and the capital then.
    std::uint64_t _iBlockadeStamp = 0;              // 0: not made since the last reset
    std::uint64_t _iBlockadeControlStamp = 0;
    const CProvince* _pBlockadeCapital = nullptr;
    std::int32_t _iCancelledLoans;
    std::vector<CLoan*> _apLoans;                           // owned
    CScaledModifier _bankLoanModifier;
    CScaledModifier _cancelledLoanModifier;
    CDate _lastBankruptcy;
    CFixedPoint _fLandMaintenance;
    CFixedPoint _fNavalMaintenance;
    CScaledModifier _landMaintenanceModifier;
    CScaledModifier _navalMaintenanceModifier;
    CFixedPoint _fEstimatedMonthlyIncome;
    CScaledModifier _tradeEfficiencyModifier;
    CScaledModifier _productionEfficiencyModifier;
    CScaledModifier _tradeRefusalModifier;
    CScaledModifier _tradeAgreementModifier;
    CScaledModifier _monopolyModifier;
    CStaticModifier _governmentModifier;
    std::uint64_t _iRestrictionMade = 0;                    // its stamp when made from the excess
    int _iRestrictionExcess = 0;
    CFixedPoint _fArmyTradition;                            // 0..1
    CFixedPoint _fNavyTradition;                            // 0..1
    CFixedPoint _fBadboy;
    CScaledModifier _badboyModifier;
    CScaledModifier _controlledCardinalsModifier;
    CStaticModifier _neighbourBonus;
    CStaticModifier _technologyCostModifier;                // the spread, one value per table
    CDataColor _color;                                      // set-up "color"
    bool _bHasColor;
    CDataColor _aColors[3];                                 // of the country colours file
    CCountryTag _tag;
    std::vector<CString*> _apLeaderNames;                   // owned; set-up
    std::vector<CString*> _apShipNames;                     // owned; set-up
    CWeightedNameList _rulerNames;                          // set-up
    std::unique_ptr<CCountryHistoryAdapter> _pHistoryTarget; // owned; before the history
    std::unique_ptr<CCountryHistoryBlock> _pHistory;        // owned root
    CHistoryBlock* _pOwnHistoryBlock;                       // the root's block filed last; null: none
    CCulture* _pPrimaryCulture;
    std::vector<CCulture*> _apAcceptedCultures;
    CReligion* _pReligion;
    CDate _rulerSince;
    SRulerStart _aRulerStarts[2];                           // in the own history, in the database's
    CMonarch* _pRuler;                                     // null: none
    std::vector<CMonarch*> _apPreviousRulers;
    std::vector<CId> _aLoadedPreviousRulers;                // named by the save, not yet registered
    std::vector<int> _aiOwnedProvinces;
    std::vector<int> _aiControlledProvinces;
    std::vector<int> _aiCores;
    std::vector<CProvinceGroup*> _apProvinceGroups;         // the map's
    std::vector<void*> _apClusters;                         // the map's
    CModifierHolder _modifiers;
    std::vector<CPolicySetting*> _apPolicySettings;         // owned; one per policy
    CDate _lastPolicyChange;
    CTechnologyState* _pTechnology;                         // owned
    CTechnologyGroup* _pTechnologyGroup;
    CGovernment* _pGovernment;
    std::vector<CIdea*> _apHistoricalIdeas;                 // set-up
    std::vector<CIdea*> _apIdeaSlots;                       // null idea in empty slots
    std::vector<CLeader*> _apLeaders;
    std::vector<CEnvoyCount> _aEnvoys;                      // by kind, colonists .. diplomats
    std::int32_t _iCapital;
    std::vector<CAdvisor*> _apAdvisors;
    std::vector<CRelation*> _apRelations;                   // owned; by tag index
    // By tag index: 1 where the relation links a war. Each relation writes its byte whenever
    // its war link changes, so that the war tests read one small table, not the relations.
    std::vector<std::uint8_t> _abAtWarWith;
    CCountryTag _electorVote;
    CQevIdler* _pController;                                // null outside a running game
    CGameIdler* _pIdler = nullptr;                          // the current screen; not owned
    CGraphicalCultureType* _pGraphicalCulture;              // set-up
    std::vector<CFixedPoint> _afTolerance;                  // one per religion
    std::vector<CDiplomaticAction*> _apPending;             // owned
    bool _bVassal;
    bool _bSubject;
    bool _bJuniorPartner;
    bool _bElector;                                         // read before a game state exists
    CCountryTag _overlord;
    std::int32_t _iRebelProvinces;
    std::int32_t _iOwnCitiesHeld;
    std::vector<std::uint8_t> _aiNeighbourFlags;            // one per country
    std::vector<CCountryTag> _aNeighbours;
    std::vector<CCountryTag> _aEnemies;
    std::vector<CFixedPoint> _afBorderWeights;              // one per country
    std::int32_t _aiStatistics[_STATISTICS_COUNT_];
    std::vector<std::int32_t> _aiBuildings;
    std::vector<std::int32_t> _aiBuildingsUnderConstruction;
    std::vector<std::int32_t> _aiTradeGoodProvinces;
    std::vector<std::int32_t> _aiReligionProvinces;
};

// The factory the country database uses.
void InstallCountryFactory();

// --- name lists (countrywar.cpp) ---
// The names in order, ", " between them and " " + the "AND" text before the last ("A",
// "A and B", "A, B and C"; empty for none). The "AND" text carries the blank after it.
class CSelectable;
CString FormatCountryList(const CList<CCountryTag>& tags);
// Each as its name + " (@" + its letters + ")".
CString FormatCountryListWithFlags(const CList<CCountryTag>& tags);
CString FormatProvinceList(const CList<int>& provinces);
// An object listed twice counts once.
CString FormatSelectableList(const CList<CSelectable*>& objects);
CString FormatNamedList(const std::vector<CString>& asNames);
// The country of the tag is at war with one of the list.
bool IsAtWarWithAnyOf(const CList<CCountryTag>& tags, const CCountryTag& tag);
// --- end of name lists ---
