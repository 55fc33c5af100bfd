// CProvince: one province or sea zone of the running game, index = id; id 0 is the null
// province. The objects live for the whole program run; the game state keeps pointers to
// them and resets them before a save is read. What can change in a game lives here (owner,
// controller, cores, culture, religion, goods, tax, manpower, city size, buildings, natives,
// discovery, winter, timed modifiers, constructions); what the map files say stays in the
// province template the province refers to. A province is also a selectable map object.
//
// Promises:
// - every change of owner, controller and cores is reported to the countries concerned
//   (their owned, controlled and core lists), unless a hand-over asks to keep the lists;
// - values are kept in range by the setters (tax, manpower, revolt risk and native size
//   never below 0, city size 0..999999, the garrison within its fort's room);
// - the derived values (tax, manpower, revolt risk, supply, attrition, fort level) come from
//   the modifier table that Recalculate rebuilds, monthly and on every change it depends on;
// - values read from a save are checked: an unknown tag, building, culture, religion, goods
//   or timed modifier is skipped (tags and modifiers with a logged line), extra discovery
//   entries are dropped with a logged line;
// - the screen (the listener) hears of changes it shows through one notification with the
//   change flags below.
//
// One class, several files: the record and its save block are in province.cpp; the
// operations live in the file named for their concern: provinceownership.cpp (owner,
// controller, cores, discovery, colonies), provincevalues.cpp (the modifier table and the
// derived values), provinceupdates.cpp (the daily and monthly steps, winter) and
// provincequeries.cpp (units, port, blockade, battles and sieges, neighbours, war value,
// constructions, unit types, selection).
#pragma once

#include "country/flagset.h"
#include "database/countrytag.h"
#include "database/provincemodifiers.h"
#include "database/staticmodifier.h"
#include "database/valuationprovince.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "map/provincetemplate.h"
#include "military/unitlist.h"
#include "province/selectable.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CAIObject;
class CAIPlanDefendFront;
class CBuilding;
class CCenterOfTrade;
class CCombat;
class CConstruction;
class CContinent;
class CCountry;
class CCountryDatabase;
class CCulture;
class CGameIdler;
class CGraphicsObject;
class CMapLogic;
class CMessage;
class CNativeType;
class CPort;
class CProvinceGroup;
class CProvinceHistory;
class CProvinceHistoryBlock;
class CProvinceModifiers;
class CProvinceHistoryTarget;
class CProvinceTemplate;
class CReligion;
class CTargetHistory;
class CTechnologyGroup;
class CTimedModifier;
class CTradeGoods;
class CUnit;
class CUnitType;

class CProvince : public CPersistent, public CSelectable, public CValuationProvince
{
public:
    // The flags of the listener's change notification.
    enum EChange
    {
        _CHANGE_CONTROL_ = 1,       // owner (when it is also the controller) or controller
        _CHANGE_FOG_ = 2,           // the fog of war
        _CHANGE_DISCOVERY_ = 4,     // found by the local player, or lost by its controller
        _CHANGE_WINTER_ = 8,        // winter began or ended
        _CHANGE_WINTER_LEVEL_ = 16, // the winter level
        _CHANGE_OWNERSHIP_ = 256    // owner or controller; sent without a province
    };

    // Values come from the databases loaded at the time (building, technology group,
    // religion and country counts size the tables). The template is the map logic's for the
    // id, none without a map.
    explicit CProvince(int iId);
    explicit CProvince(CProvinceTemplate* pTemplate);
    ~CProvince() override;
    CProvince(const CProvince&) = delete;
    CProvince& operator=(const CProvince&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    // A walk that writes province after province asks the memory ahead of each write: for
    // the lines of the object the write reads, then, once those came, for the lists they
    // point at; most of a write's time is otherwise spent waiting for them.
    void PrefetchWriteMembers() const;
    void PrefetchWriteLists() const;
    void PrefetchWriteHistory() const;
    void PrefetchWriteRecording() const;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The selectable map object (kind 2).
    int GetKind() const override { return _KIND_PROVINCE_; }
    bool IsSelectable() const override { return true; }
    CTooltip GetTooltip(CProvince* pProvince) const override;
    // A land province tells its listener; a sea zone does nothing.
    void OnSelected(CSelection& selection) override;
    void OnDeselected() override {}
    void OnOrder(CProvince*, bool) override {}
    // The template's name, else the id as text.
    CString GetName() const override;

    // Back to the start of a game: every value to its default, lists emptied, owned
    // objects deleted.
    void Reset();
    // The constructions' day (provinceupdates.cpp).
    void DailyUpdate();
    // Winter, recalculation, discovery, garrison, growth, blockade, revolt risk.
    void MonthlyUpdate();
    void UpdateWinter();
    // One step up to the climate's severity; one step down to none.
    void IncreaseWinter();
    void DecreaseWinter();

    int GetId() const { return _iId; }
    void SetTemplate(CProvinceTemplate* pTemplate)
    {
        _pTemplate = pTemplate;
        MoveTemplateStamp();
    }
    CProvinceTemplate* GetTemplate() const { return _pTemplate; }
    // Below the map's first sea zone; without a map every province but 0 counts as land.
    bool IsLand() const { return _pTemplate != nullptr ? _pTemplate->IsLand() : _iId > 0; }
    // The screen that hears of changes; null without one.
    void SetListener(CGameIdler* pListener) { _pListener = pListener; }
    CGameIdler* GetListener() const { return _pListener; }
    // The computer-player object that holds the province; null when none. Not saved.
    CAIObject* GetAIHolder() const { return _pAIHolder; }
    void SetAIHolder(CAIObject* pHolder) { _pAIHolder = pHolder; }
    // The defence plan's scratch values: what the province is worth defending, why (a mask),
    // and the regiments the plan holds there. Written by the computer players only; not
    // saved, not compared between machines, read by no game rule.
    CFixedPoint GetAIDefenceValue() const { return _fAIDefenceValue; }
    void SetAIDefenceValue(CFixedPoint fValue) { _fAIDefenceValue = fValue; }
    std::uint32_t GetAIDefenceFlags() const { return _iAIDefenceFlags; }
    void SetAIDefenceFlags(std::uint32_t iFlags) { _iAIDefenceFlags = iFlags; }
    std::int32_t GetAIAssignedRegiments() const { return _iAIAssignedRegiments; }
    void SetAIAssignedRegiments(std::int32_t iCount) { _iAIAssignedRegiments = iCount; }
    // The computer player's front plan that defends the province; null when none. Not saved.
    CAIPlanDefendFront* GetAIDefendingPlan() const { return _pAIDefendingPlan; }
    void SetAIDefendingPlan(CAIPlanDefendFront* pPlan) { _pAIDefendingPlan = pPlan; }
    CFlagSet& GetFlags() { return _flags; }
    const CFlagSet& GetFlags() const { return _flags; }

    // ---- ownership, control, cores, discovery, colonies (provinceownership.cpp)
    const CCountryTag& GetOwnerTag() const { return _owner; }
    const CCountryTag& GetControllerTag() const { return _controller; }
    // The owner becomes the tag; the countries' owned lists follow unless bKeepLists. An
    // unset controller follows a real owner.
    void SetOwner(const CCountryTag& tag, const CDate& date, bool bHistory, bool bKeepLists);
    // The controller becomes the tag; with bGame the change is one of the running game
    // (history entry, the capital's prestige, the group sets).
    void SetController(const CCountryTag& tag, const CDate& date, bool bGame);
    // The full hand-over: controller and owner, units, port, constructions, the table.
    void ChangeOwner(const CCountryTag& tag, const CDate& date, bool bGame);
    // The winner's troops took the province (a won siege, an undefended province, natives
    // attacking a colony).
    void TakeProvince(const CCountryTag& winner);

    const std::vector<CCountryTag>& GetCores() const { return _aCores; }
    // By country index only.
    bool IsCore(const CCountryTag& tag) const;
    // A second core of the same country, or removing a missing one, logs and changes nothing.
    void AddCore(const CCountryTag& tag, bool bHistory);
    void RemoveCore(const CCountryTag& tag, bool bHistory);

    // The country finds the province (and the owner's capital, and so on).
    void Discover(const CCountryTag& tag, const CDate& date, bool bHistory, bool bMessage);
    void Undiscover(const CCountryTag& tag);
    // The flag alone, without dates or the owner's capital.
    void SetDiscoveredBy(const CCountryTag& tag, bool bDiscovered);
    bool IsDiscoveredBy(const CCountryTag& tag) const
    {
        const int iIndex = tag.GetIndex();
        return iIndex >= 0 && static_cast<std::size_t>(iIndex) < _aiDiscoveredBy.size() && _aiDiscoveredBy[static_cast<std::size_t>(iIndex)] != 0;
    }
    // A number that changes whenever some province's flag for the country changes (or some
    // province's flags are all reset), never coming back: what was read of the country's
    // discoveries holds while it stays the same.
    static std::uint64_t GetDiscoveryStamp(const CCountryTag& tag);
    // A number that changes whenever some province's owner, controller or siege changes, or a
    // siege's attacking side does (so that its effective controller may have), never coming
    // back: owners and (effective) controllers read while it stays the same still hold.
    static std::uint64_t GetControlStamp();
    // A number that changes whenever some province is made or given a template, or a game
    // state is given its provinces, never coming back: which province stands at an id and
    // which template it has, read while it stays the same (and the templates' route
    // generation too), still hold.
    static std::uint64_t GetTemplateStamp();
    static void MoveTemplateStamp();
    // A number that changes whenever some province's owner is set or reset, never coming back:
    // owners read while it stays the same (and the template stamp too) still hold.
    static std::uint64_t GetOwnerStamp();
    // A number that changes whenever some province is made, reset or read, or its owner, city
    // size, religion, trade goods, cores, buildings, port, continent, empire membership or
    // natives change, never coming back: what the condition lines of a walk of provinces read
    // of these still holds while it stays the same.
    static std::uint64_t GetValuesStamp();
    // A number that changes whenever some province is made, reset or destroyed, or its
    // blockade, port, continent or province group changes, and whenever a country's list of
    // owned provinces changes, never coming back: with the control stamp (owners) and the
    // capital it keys a country's blockade share.
    static std::uint64_t GetBlockadeStamp();
    static void MoveBlockadeStamp();
    // DATE_NEVER for a group nobody of which has found the province.
    CDate GetDiscoveryDate(const CTechnologyGroup* pGroup) const;
    // Lowers the date only when earlier, unless bForce.
    void SetDiscoveryDate(const CTechnologyGroup* pGroup, const CDate& date, bool bForce);
    CDate GetReligionDiscoveryDate(const CReligion* pReligion) const;
    void SetReligionDiscoveryDate(const CReligion* pReligion, const CDate& date, bool bForce);
    // Knowledge spreads within technology groups and religions: an existing country that
    // has not found the province finds it 50 years after its group did, or 100 years after
    // its religion did unless the religion annexes. Unless bSilent, the screen hears of a
    // province the local player's country found so.
    void SpreadDiscovery(bool bSilent);
    // The template's mark: not discovered by the local player's country.
    void UpdateTerraIncognita();
    bool IsInFogOfWar() const { return _bFogOfWar; }
    void SetFogOfWar(bool bFog);

    // The country of the first colonist under way; the null tag without one.
    CCountryTag GetColonizer() const;
    // A finished colony that became a city takes its natives in.
    void AbsorbNatives();
    // A city has no natives: a colony that has just grown into one (no city before the
    // growth) loses them, without a history entry, as the start of every game clears them.
    void ClearNativesOfNewCity(bool bWasCity);

    // ---- values and the modifier table (provincevalues.cpp)
    CFixedPoint GetBaseTax() const override { return _fBaseTax; }
    void SetBaseTax(CFixedPoint fValue, bool bHistory);
    void AddBaseTax(CFixedPoint fDelta, bool bHistory);
    CFixedPoint GetManpower() const { return _fManpower; }
    void SetManpower(CFixedPoint fValue, bool bHistory);
    void AddManpower(CFixedPoint fDelta, bool bHistory);
    // The revolt risk of events and history, never below 0.
    CFixedPoint GetBaseRevoltRisk() const { return _fRevoltRisk; }
    void SetRevoltRisk(CFixedPoint fValue, bool bHistory);
    void AddRevoltRisk(CFixedPoint fDelta, bool bHistory);
    CFixedPoint GetCitySize() const { return _fCitySize; }
    // 0..999999; with bKeepCity a city (1000 or more) stays one.
    void SetCitySize(CFixedPoint fValue, bool bHistory, bool bKeepCity);
    // No history, no keep-city.
    void AddCitySize(CFixedPoint fDelta);
    CFixedPoint GetGarrison() const { return _fGarrison; }
    // Within 0 and the fort's room (fort level x the garrison define).
    void SetGarrison(CFixedPoint fValue);
    void FillGarrison();
    // 1 without a fort.
    CFixedPoint GetGarrisonRatio() const;
    // Settled from 0.999; a city from 1000, a colony below.
    bool IsSettled() const;
    bool IsColony() const;
    bool IsCity() const;
    // City size / 1000 x 10 in whole steps, at least 1.
    int GetCitySizeLevel() const;

    // The sum of what modifies the province, by modifier kind; rebuilt by Recalculate.
    const CProvinceModifiers& GetModifiers() const { return _modifiers; }
    // One kind of the table; 0 for a kind that does not exist.
    CFixedPoint GetModifier(std::uint32_t iKindKeyword) const;
    void Recalculate();
    // Asks memory for what Recalculate reads of the sum and the six scaled copies: the holders
    // themselves, or, once they came, their marked entries.
    void PrefetchModifiers(bool bEntries) const;
    // Asks memory for what the month's count of goods and buildings reads: the members from
    // the building slots to the trade goods, or, once they came, the slots themselves.
    void PrefetchBuildingCount(bool bSlots) const;
    // Base, the controller's global and the province's local revolt risk; at least 0.
    CFixedPoint GetRevoltRisk() const;
    CFixedPoint CalcTaxIncome() const;
    CFixedPoint GetPopulationFactor() const;
    CFixedPoint GetManpowerFactor() const;
    CFixedPoint CalcManpower() const;
    // What the valuation of modifier sets asks: 6 for the owner's capital, else 1; +1 per
    // adjacent land province (not over a kind-3 adjacency) of another owner; +1 when no such
    // neighbour is land. The owner's record, the null country's when it has none.
    int GetStrategicValue() const override;
    const CValuationCountry* GetOwner() const override;
    CFixedPoint CalcProductionIncome() const;
    CFixedPoint GetSupplyLimit(const CCountryTag& country) const;
    bool HasNoSupply() const;
    // Winter attrition hits only countries at war with the owner.
    CFixedPoint GetAttrition(const CCountryTag& country) const;
    int GetMaxAttrition() const;
    int GetFortLevel() const;
    // Within 30 years of the present owner's arrival, in a province of several owners.
    bool HasNationalism() const;
    // --- trade (provincevalues.cpp) ---
    // Population factor x the goods' price (at least 0), plus trade_income, times
    // 1 + trade_income_modifier.
    CFixedPoint GetTradeValue() const;
    // As the seat of a centre: -1 without a real owner, else 0.1 + trade value / 5 + the
    // owner's trade efficiency x 3.
    CFixedPoint GetCotScore() const;
    // The owner controls it and no siege runs.
    bool IsHeldInPeace() const;
    // Held in peace: its centre's level x 3 (the harbour fees of a seat); else 0.
    CFixedPoint GetCotSeatIncome() const;
    // Held in peace: the owner's trade efficiency x (population factor + 10 for a city, or
    // the city-size level for a colony) (the export duties); else 0.
    CFixedPoint GetLocalTradeIncome() const;
    // The first building (database order) with the onmap flag standing here, or null.
    const CBuilding* GetManufactory() const;
    // 6 for that manufactory, 12 when it lists the province's goods; 0 without one.
    CFixedPoint GetManufactoryBonus() const;
    // The production lines of the province panel.
    CString GetProductionTooltip() const;
    // The straight map distance to the other province; 0 without a map.
    CFixedPoint GetDistanceTo(const CProvince& other) const;
    // --- end of trade ---

    // History searches: the date of the block of the first matching entry, year 1 for none.
    CDate FindOwnerDate(const CCountryTag& tag) const;
    CDate FindControllerDate(const CCountryTag& tag) const;
    // The block date of the latest controller entry naming the tag: when its present hold
    // began, if it holds the province now.
    CDate FindLatestControllerDate(const CCountryTag& tag) const;
    CDate FindAddCoreDate(const CCountryTag& tag) const;
    CDate FindBuildingDate(const CBuilding* pBuilding) const;
    int CountOwnerChanges() const;

    // Timed modifiers, owned, in the order added. A name the static modifiers lack is
    // logged and adds nothing.
    void AddTimedModifier(const CString& sName, int iDays);
    bool HasTimedModifier(const CStaticModifier* pModifier) const;
    const CList<CTimedModifier*>& GetTimedModifiers() const { return _timedModifiers; }
    // The winter's static modifier of the last recalculation; null without winter.
    CStaticModifier* GetWinterModifier() const { return _pWinterModifier; }

    // The town name; empty shows the province's name.
    const CString& GetCapital() const { return _sCapital; }
    void SetCapital(const CString& sName, bool bHistory);
    CString GetCapitalName() const;

    CCulture* GetCulture() const { return _pCulture; }
    CReligion* GetReligion() const { return _pReligion; }
    CTradeGoods* GetTradeGoods() const { return _pTradeGoods; }
    void SetCulture(CCulture* pCulture, bool bHistory);
    // The religions' province counts follow.
    void SetReligion(CReligion* pReligion, bool bHistory);
    void SetTradeGoods(CTradeGoods* pGoods, bool bHistory);

    // Natives.
    CFixedPoint GetNativeSize() const { return _fNativeSize; }
    bool HasNatives() const;
    void SetNativeSize(CFixedPoint fValue, bool bHistory);
    int GetNativeFerocity() const { return _iNativeFerocity; }
    void SetNativeFerocity(int iValue, bool bHistory);
    int GetNativeHostileness() const { return _iNativeHostileness; }
    void SetNativeHostileness(int iValue, bool bHistory);
    // The template's native type; the null native type without one.
    CNativeType* GetNativeType() const;

    // Buildings; with the history flag the change is recorded and the table recalculated.
    bool HasBuilding(const CBuilding* pBuilding) const;
    void AddBuilding(const CBuilding* pBuilding, bool bHistory);
    void RemoveBuilding(const CBuilding* pBuilding, bool bHistory);

    // Empire.
    bool IsInEmpire() const { return _bInEmpire; }
    void SetHre(bool bHistory);
    void ClearHre(bool bHistory);

    int GetWinter() const { return _iWinter; }
    bool HasWinter() const { return _iWinter != 0; }
    const CDate& GetLootedDate() const { return _looted; }
    // Looted within the last 180 days.
    bool IsLooted() const;
    void SetLooted();

    // ---- units, port, battles, neighbours, war value (provincequeries.cpp)
    // Null without a map.
    const CContinent* GetContinent() const { return _pContinent; }
    void SetContinent(const CContinent* pContinent)
    {
        _pContinent = pContinent;
        MoveValuesStamp();
        MoveBlockadeStamp();
    }
    // Null until province groups exist.
    CProvinceGroup* GetProvinceGroup() const { return _pProvinceGroup; }
    void SetProvinceGroup(CProvinceGroup* pGroup)
    {
        _pProvinceGroup = pGroup;
        MoveBlockadeStamp();
    }
    // Null for none.
    CCenterOfTrade* GetCenterOfTrade() const { return _pCenterOfTrade; }
    void SetCenterOfTrade(CCenterOfTrade* pCenter) { _pCenterOfTrade = pCenter; }
    // The province trades through a centre seated here.
    bool IsCenterOfTradeSeat() const;

    // Units standing here; not owned.
    CUnitList& GetUnits() { return _units; }
    const CUnitList& GetUnits() const { return _units; }
    // A navy in a land province also lies in the port; the local player's armies stand first.
    void AddUnit(CUnit* pUnit);
    // Also from the port's list.
    void RemoveUnit(CUnit* pUnit);
    void MoveUnitToFront(CUnit* pUnit);
    // Only a unit standing here.
    void BringUnitToFront(CUnit* pUnit);
    // No unit standing here belongs to another country than the one with this index.
    bool HoldsNoUnitsBut(int iCountryIndex) const;
    // The owners of the units standing here, each tag once, in no set order.
    const std::vector<CCountryTag>& GetUnitOwners() const;
    // Asks the memory for the lines a standing unit's daily step reads here, ahead of it.
    void PrefetchForUnitStep() const
    {
        __builtin_prefetch(&_iId);
        __builtin_prefetch(&_units);
        __builtin_prefetch(&_pSiege);
        __builtin_prefetch(&_owner);
    }
    // Asks the memory for the lines a search for a controlled port reads here: the id and
    // template, the owner and controller, the port.
    void PrefetchPortTest() const
    {
        __builtin_prefetch(&_iId);
        __builtin_prefetch(&_controller);
        __builtin_prefetch(&_pPort);
    }
    // A unit standing here changed hands.
    void OnUnitOwnerChanged() { ForgetUnitOwners(); }

    // The owner names a country and the province has a port.
    bool HasPort() const { return _pPort != nullptr && _owner.NamesCountry(); }
    bool HasPortWithShips() const;
    CPort* GetPort() const { return _pPort; }
    // The map's port on the sea zone; an earlier one is deleted.
    void CreatePort(int iSeaZone);
    // Takes ownership; null removes the port.
    void SetPort(CPort* pPort);
    bool IsBlockaded() const { return _bBlockaded; }
    // Once the whole game is read: the flag as it was saved, whatever the units placed while
    // reading made of it.
    void RestoreLoadedBlockade();
    void UpdateBlockade();
    // A sea zone's neighbours test their blockades again.
    void UpdateNeighbourBlockades();
    static void UpdateOwnerBlockades(const CCountryTag& tag);

    // The running battle and siege, held weakly: the combat code owns them.
    std::shared_ptr<CCombat> GetBattle() const { return _pBattle.lock(); }
    // Only when no battle runs.
    void SetBattle(const std::shared_ptr<CCombat>& pBattle);
    void ClearBattle() { _pBattle.reset(); }
    bool HasBattle() const { return !_pBattle.expired(); }
    std::shared_ptr<CCombat> GetSiege() const { return _pSiege.lock(); }
    bool HasSiege() const { return !_pSiege.expired(); }
    void SetSiege(const std::shared_ptr<CCombat>& pSiege);
    void ClearSiege();
    // The controller; while a siege runs, the besiegers' first country.
    CCountryTag GetEffectiveController() const;
    // The province groups follow a change of the effective controller from the old one.
    void OnEffectiveControllerChanged(const CCountryTag& oldEffective) { OnSiegeChanged(oldEffective); }
    // The go-to action of a message about a battle or siege here.
    void GoToBattle(const CMessage& message);
    void GoToSiege(const CMessage& message);
    // The country's first unit in the battle here, on the attacking side first (else the
    // defending side first), becomes the one selected and the map moves to it; nothing when
    // that unit cannot be selected. Without a battle the province is shown instead.
    void SelectBattleUnit(const CCountryTag& tag, bool bAttackersFirst);
    // The country's first unit on the siege's attacking side (else its defending side)
    // becomes the one selected unless it cannot be or already is; the view stays. Without a
    // siege the province is shown instead.
    void SelectSiegeUnit(const CCountryTag& tag, bool bAttackers);

    // Land neighbours (every border but an impassable one) of the template.
    bool BordersEnemyOf(const CCountryTag& tag) const;
    bool HasNoNeighbourOwnedBy(const CCountryTag& tag) const;
    bool HasNeighbourOwnedBy(const CCountryTag& tag) const;
    bool HasNeighbourControlledBy(const CCountryTag& tag) const;
    bool HasNeighbourOwnedAndControlledBy(const CCountryTag& tag) const;
    bool HasNeighbourOwnedOrControlledBy(const CCountryTag& tag) const;
    bool HasHostileNeighbour(bool bOnlyWithUnits) const;
    bool IsAccessible(const CCountryTag&, const CUnit*) const { return true; }
    // A weight of the computer players' valuation of the province.
    int GetExposure() const;
    // The (province, through) pairs of the sea crossings, refilled.
    const CList<std::pair<std::int32_t, std::int32_t>>& GetSeaCrossings();

    int GetWarScoreValue() const;
    CFixedPoint GetWarScoreValueFor(const CCountryTag& tag) const;

    // Constructions, owned; AddConstruction takes one over.
    void AddConstruction(CConstruction* pConstruction);
    const CList<CConstruction*>& GetConstructions() const { return _constructions; }
    CList<CConstruction*>& GetConstructions() { return _constructions; }
    bool HasMilitaryConstruction() const;
    bool HasNonMilitaryConstruction() const;
    bool HasConstructions() const { return !_constructions.IsEmpty(); }
    // What running constructions show on the map; not owned.
    const CList<CGraphicsObject*>& GetMapObjects() const { return _mapObjects; }
    void AddMapObject(CGraphicsObject* pObject);
    void RemoveMapObject(CGraphicsObject* pObject);

    // At most four land unit types of the core countries, strongest first.
    std::vector<CUnitType*> GetCoreUnitTypes() const;
    // The owner's ship types of a province with a port.
    std::vector<CUnitType*> GetShipTypes() const;
    bool CanRaiseUnitType(const CUnitType* pType) const;

    // ---- the panel's explanation texts (provincetooltips.cpp); they read the game only
    // The base supply and the factor the country gets here.
    CString GetSupplyTooltip(const CCountryTag& country) const;
    CString GetRevoltRiskTooltip() const;
    CString GetTaxTooltip() const;
    // The province's breakdown of max_attrition.
    CString GetMaxAttritionText() const;
    // Some construction of the kind of that keyword stands here.
    bool HasConstructionOfKind(std::uint32_t iKindKeyword) const;

    // ---- history (province.cpp)
    // The province's own history: entries the setters write with the history flag, the
    // records a starting game links in, and the history block of a save. The target is what
    // the entries change (the history world's adapter of this province); setting another
    // one drops the root and everything in it.
    void SetHistoryTarget(CProvinceHistoryTarget* pTarget);
    CProvinceHistoryTarget* GetHistoryTarget() const { return _pHistoryTarget; }
    CProvinceHistoryBlock* GetHistory();
    const CProvinceHistoryBlock* GetHistory() const { return _pHistory.get(); }
    bool HasHistory() const;
    // Takes the entry over; it goes into a new block dated with the date.
    void AddHistoryEntry(CTargetHistory* pEntry, const CDate& date);
    // Takes an already dated block over.
    void AddHistoryBlock(CProvinceHistory* pBlock);

    // The province of an id of the game state; null outside its list.
    static CProvince* FindProvince(int iId);

private:
    // A tag from a save; an unknown one is logged and read as the null tag.
    CCountryTag ReadTag(CPersistentReader& reader) const;
    CCountryTag LookUpTag(const CString& sText) const;
    void ReadDateList(CPersistentReader& reader, std::vector<CDate>& aDates, const char* pKey) const;
    int BuildingSlot(const CBuilding* pBuilding) const;
    void AddNumberEntry(std::uint32_t iType, CFixedPoint fValue);
    // The field takes the value, at least 0; with bHistory a number entry records it.
    void SetAtLeastZero(CFixedPoint& fField, CFixedPoint fValue, std::uint32_t iHistoryType, bool bHistory);
    void DeleteOwnedLists();
    void Notify(std::uint32_t iFlags);
    bool IsLocalPlayer(const CCountryTag& tag) const;
    // The country of a real tag, else null.
    static CCountry* CountryOf(const CCountryTag& tag);
    // The owner's capital's province group is not this province's.
    bool IsOverseas() const;
    // A scaled copy of a named static modifier added to the table.
    void AddScaled(CScaledModifier& copy, int iNamed, CFixedPoint fFactor);
    void AddNamed(int iNamed);
    // The fort's room for the garrison.
    CFixedPoint GetGarrisonRoom() const;
    // The land neighbours' provinces, in adjacency order.
    std::vector<CProvince*> GetLandNeighbours() const;
    // Some land neighbour passes the test.
    template <typename TTest>
    bool AnyLandNeighbour(const TTest& test) const;
    // The ships in the port's sea zone that blockade this province, with their units.
    CFixedPoint CountBlockadingShips(std::vector<CUnit*>* pUnits) const;
    // The screen when the local player is the message's actor (bAttacker) or target; else null.
    CGameIdler* PlayerSideOf(const CMessage& message, bool& bAttacker) const;
    // The selection emptied, the map moved here and the province selected.
    void ShowOnMap(CGameIdler& screen);
    // After a siege began or ended.
    void OnSiegeChanged(const CCountryTag& oldEffective);
    static void MoveControlStamp();
    static void MoveValuesStamp();
    static void MoveOwnerStamp();

    int _iId;
    CProvinceTemplate* _pTemplate;              // not owned; null without a map
    CGameIdler* _pListener;                     // not owned; null without a screen
    CAIObject* _pAIHolder = nullptr;            // not owned
    CFixedPoint _fAIDefenceValue;               // the computer players' scratch values
    std::uint32_t _iAIDefenceFlags = 0;
    std::int32_t _iAIAssignedRegiments = 0;
    CAIPlanDefendFront* _pAIDefendingPlan = nullptr;    // not owned
    CFlagSet _flags;
    CList<std::pair<std::int32_t, std::int32_t>> _seaCrossings;    // refilled on request
    CProvinceModifiers _modifiers;              // rebuilt by Recalculate
    CScaledModifier _revoltRiskModifier;        // the six scaled copies Recalculate fills
    CScaledModifier _taxModifier;
    CScaledModifier _manpowerModifier;
    CScaledModifier _populationModifier;        // city population or colony level
    CScaledModifier _nativeModifier;
    CScaledModifier _toleranceModifier;
    CList<CTimedModifier*> _timedModifiers;     // owned
    CCenterOfTrade* _pCenterOfTrade;            // not owned; null for none
    CDate _looted;
    CProvinceGroup* _pProvinceGroup;            // not owned
    CUnitList _units;                           // not owned
    // The one country whose units stand here, worked out when asked and forgotten whenever
    // the units change: a capital can hold hundreds of one country's units, and each of
    // them asks every day whether an enemy stands beside it.
    static constexpr int _UNIT_OWNERS_UNKNOWN_ = -1;
    static constexpr int _UNIT_OWNERS_MIXED_ = -2;
    static constexpr int _UNIT_OWNERS_NONE_ = -3;
    mutable int _iSoleUnitOwner = _UNIT_OWNERS_UNKNOWN_;
    // Likewise the owners' tags, for the engagement test of stacks of several countries.
    mutable std::vector<CCountryTag> _aUnitOwners;
    mutable bool _bUnitOwnersKept = false;
    void ForgetUnitOwners()
    {
        _iSoleUnitOwner = _UNIT_OWNERS_UNKNOWN_;
        _bUnitOwnersKept = false;
    }
    std::weak_ptr<CCombat> _pBattle;
    std::weak_ptr<CCombat> _pSiege;
    CString _sCapital;
    std::vector<const CBuilding*> _apBuildings; // by building index; null = not built
    CFixedPoint _fManpower;
    CFixedPoint _fBaseTax;
    CFixedPoint _fCitySize;
    CFixedPoint _fGarrison;
    CFixedPoint _fRevoltRisk;                   // the base revolt risk
    bool _bInEmpire;
    CCulture* _pCulture;
    CReligion* _pReligion;
    CTradeGoods* _pTradeGoods;
    CCountryTag _owner;
    CCountryTag _controller;
    std::vector<CCountryTag> _aCores;           // in the order added
    CList<CConstruction*> _constructions;       // owned
    CPort* _pPort;                              // owned
    const CContinent* _pContinent;              // the map's
    int _iWinter;                               // 0 none .. 3 severe
    CStaticModifier* _pWinterModifier;          // the database's; null without winter
    CFixedPoint _fNativeSize;
    int _iNativeFerocity;
    int _iNativeHostileness;
    bool _bBlockaded;
    bool _bLoadedBlockade;                      // read from a save, until RestoreLoadedBlockade
    std::vector<CDate> _aDiscoveryDates;        // by technology group index
    std::vector<CDate> _aReligionDates;         // by religion index
    std::uint64_t _iDateListsVersion = 1;       // moves with every change of the two lists
    // The binary words of the two lists written last, and the version they were made at.
    mutable std::uint64_t _iDateBytesVersion = 0;
    mutable std::vector<std::uint8_t> _aDiscoveryDateBytes;
    mutable std::vector<std::uint8_t> _aReligionDateBytes;
    // Every country's discovery stamp moves: a province's flags were all reset.
    static void NoteDiscoveryReset();
    std::vector<std::uint8_t> _aiDiscoveredBy;  // by country index; changes move the stamps
    std::uint64_t _iDiscoveredByVersion = 1;    // moves with every change of _aiDiscoveredBy
    // The binary words of the discoverers' tags written last, and what they were made from.
    mutable std::vector<std::uint8_t> _aDiscoveredByBytes;
    mutable std::uint64_t _iDiscoveredByBytesVersion = 0;
    mutable std::uint64_t _iDiscoveredByBytesTags = 0;
    const std::vector<std::uint8_t>& DiscoveredByBytes(const CCountryDatabase& countries) const;
    bool _bFogOfWar;
    CList<CGraphicsObject*> _mapObjects;        // not owned
    CProvinceHistoryTarget* _pHistoryTarget;    // not owned; null without a history world
    std::unique_ptr<CProvinceHistoryBlock> _pHistory;   // made on first use
};

// The province list of the program run, index = id.
const std::vector<CProvince*>& GetProvinceList();
// The province of an id read from a save: null for 0 (which stands for no province) and,
// with an error logged, for an id outside the province list.
CProvince* FindSavedProvince(std::int32_t iId);
// Makes the list: provinces 0 to count - 1 without templates; an earlier list is deleted.
void CreateProvinceList(int iCount);
// One province per map province, each with its template, continent and port.
void CreateProvinceList(CMapLogic& map);
void ReleaseProvinceList();

// A new game's start: the spread four times over, quietly, for every province in id order;
// then every country finds the capitals of the owners of the provinces it knows.
void SpreadDiscoveryForNewGame();
// Every province's table rebuilt, in id order (a game that starts, new or loaded).
void RecalculateProvinces();
