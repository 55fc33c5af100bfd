// CProvince: one province or sea zone of the running game, index = id; id 0 is the null
// province. The objects live for the whole program run; the game state keeps pointers to
// them and resets them before a save is read. What can change in a game lives here (owner,
// controller, cores, culture, religion, goods, tax, manpower, city size, buildings, natives,
// discovery); what the map files say stays in the province template the province refers to.
//
// Promises: owner changes keep both countries' owned-province lists in step (unless told to
// skip them); values are kept in range by the setters (tax, manpower, revolt risk and native
// size never below 0, city size 0..999999); values read from a save are checked: an unknown
// tag becomes the null tag with a logged line, an unknown building, culture, religion or
// goods name is skipped, extra discovery entries are dropped.
#pragma once

#include "database/countrytag.h"
#include "database/valuationprovince.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBuilding;
class CConstruction;
class CContinent;
class CCulture;
class CMapLogic;
class CNativeType;
class CPort;
class CProvinceHistoryBlock;
class CProvinceModifiers;
class CProvinceHistoryTarget;
class CProvinceTemplate;
class CReligion;
class CTargetHistory;
class CTechnologyGroup;
class CTradeGoods;
class CUnit;

class CProvince : public CPersistent, public CValuationProvince
{
public:
    // Values come from the databases loaded at the time (building, technology group,
    // religion and country counts size the tables).
    explicit CProvince(int iId);
    ~CProvince() override;
    CProvince(const CProvince&) = delete;
    CProvince& operator=(const CProvince&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Back to the start of a game: every value to its default, lists emptied.
    void Reset();
    void DailyUpdate();
    void MonthlyUpdate();

    int GetId() const { return _iId; }
    void SetTemplate(CProvinceTemplate* pTemplate) { _pTemplate = pTemplate; }
    CProvinceTemplate* GetTemplate() const { return _pTemplate; }
    // The template's name, else the id as text.
    CString GetName() const;
    // Below the map's first sea zone; without a map every province but 0 counts as land.
    bool IsLand() const;

    // Ownership and control.
    const CCountryTag& GetOwnerTag() const { return _owner; }
    const CCountryTag& GetControllerTag() const { return _controller; }
    // The owner and controller become the tag; the countries' lists follow unless
    // bSkipLists.
    void SetOwner(const CCountryTag& tag, const CDate& date, bool bHistory, bool bSkipLists);
    // A hand-over in the running game: the owner (and the controller) become the tag.
    void ChangeOwner(const CCountryTag& tag, const CDate& date, bool bHistory);
    void SetController(const CCountryTag& tag, const CDate& date, bool bHistory);

    // Cores.
    const std::vector<CCountryTag>& GetCores() const { return _aCores; }
    bool IsCore(const CCountryTag& tag) const;
    // A second core of the same country, or removing a missing one, logs and changes nothing.
    void AddCore(const CCountryTag& tag, bool bHistory);
    void RemoveCore(const CCountryTag& tag, bool bHistory);

    // Values kept at or above 0.
    CFixedPoint GetBaseTax() const override { return _fBaseTax; }
    void SetBaseTax(CFixedPoint fValue, bool bHistory);
    CFixedPoint GetManpower() const { return _fManpower; }
    void SetManpower(CFixedPoint fValue, bool bHistory);
    CFixedPoint GetRevoltRisk() const { return _fRevoltRisk; }
    void SetRevoltRisk(CFixedPoint fValue, bool bHistory);
    CFixedPoint GetCitySize() const { return _fCitySize; }
    // 0..999999; with bKeepCity a city (1000 or more) stays one.
    void SetCitySize(CFixedPoint fValue, bool bKeepCity, bool bHistory);
    CFixedPoint GetGarrison() const { return _fGarrison; }
    // Settled from 0.999; a city from 1000, a colony below.
    bool IsSettled() const;
    bool IsColony() const;
    bool IsCity() const;
    // City size / 100 in whole steps, at least 1.
    int GetCitySizeLevel() const;

    // The town name; empty shows the province's name.
    const CString& GetCapital() const { return _sCapital; }
    void SetCapital(const CString& sName, bool bHistory);
    CString GetCapitalName() const;

    CCulture* GetCulture() const { return _pCulture; }
    CReligion* GetReligion() const { return _pReligion; }
    CTradeGoods* GetTradeGoods() const { return _pTradeGoods; }
    void SetCulture(CCulture* pCulture, bool bHistory);
    void SetReligion(CReligion* pReligion, bool bHistory);
    void SetTradeGoods(CTradeGoods* pGoods, bool bHistory);

    // Natives.
    CFixedPoint GetNativeSize() const { return _fNativeSize; }
    void SetNativeSize(CFixedPoint fValue, bool bHistory);
    int GetNativeFerocity() const { return _iNativeFerocity; }
    void SetNativeFerocity(int iValue, bool bHistory);
    int GetNativeHostileness() const { return _iNativeHostileness; }
    void SetNativeHostileness(int iValue, bool bHistory);
    // The template's native type; the null native type without one.
    CNativeType* GetNativeType() const;

    // Buildings.
    bool HasBuilding(const CBuilding* pBuilding) const;
    void AddBuilding(const CBuilding* pBuilding, bool bHistory);
    void RemoveBuilding(const CBuilding* pBuilding, bool bHistory);

    // Empire.
    bool IsInEmpire() const { return _bInEmpire; }
    void SetInEmpire(bool bHistory);
    void RemoveFromEmpire(bool bHistory);

    // Discovery.
    void Discover(const CCountryTag& tag, const CDate& date, bool bHistory, bool bMessage);
    void Undiscover(const CCountryTag& tag);
    // The flag alone, without dates or the owner's capital.
    void SetDiscoveredBy(const CCountryTag& tag, bool bDiscovered);
    bool IsDiscoveredBy(const CCountryTag& tag) const;
    // DATE_NEVER for a group nobody of which has found the province.
    CDate GetDiscoveryDate(const CTechnologyGroup* pGroup) const;
    // Lowers the date only when earlier, unless bForce.
    void SetDiscoveryDate(const CTechnologyGroup* pGroup, const CDate& date, bool bForce);
    CDate GetReligionDiscoveryDate(const CReligion* pReligion) const;
    void SetReligionDiscoveryDate(const CReligion* pReligion, const CDate& date, bool bForce);

    int GetFortLevel() const;
    // Null without a map.
    const CContinent* GetContinent() const { return _pContinent; }
    void SetContinent(const CContinent* pContinent) { _pContinent = pContinent; }
    // Null until province groups exist: compare only non-null values.
    const void* GetProvinceGroup() const { return nullptr; }
    int GetWinter() const { return _iWinter; }
    bool HasWinter() const { return _iWinter != 0; }
    const CDate& GetLootedDate() const { return _looted; }
    // Looted within the last 180 days.
    bool IsLooted() const;

    // Units standing here; not owned.
    CList<CUnit*>& GetUnits() { return _units; }
    void AddUnit(CUnit* pUnit);
    // Also from the port's list.
    void RemoveUnit(CUnit* pUnit);

    // The owner names a country and the province has a port.
    bool HasPort() const;
    CPort* GetPort() const { return _pPort; }
    // Takes ownership; null removes the port.
    void SetPort(CPort* pPort);

    CFixedPoint GetGoodsOutput() const;

    // The province's modifier table, one value per kind; made on first use. The countries
    // that control the province add it to their sums. Nothing fills it until the province
    // recalculates its modifiers.
    CProvinceModifiers& GetModifiers() const;
    // (Base tax + tax_income) x (local_tax_modifier + the controller's global_tax_modifier,
    // + its overseas_income away from the owner's capital group), never below 0; no implicit 1.
    CFixedPoint CalcTaxIncome() const;
    // Manpower x population factor / 8 + local_manpower, x (1 + local_manpower_modifier +
    // the owner's global_manpower_modifier), each factor and the result at least 0.
    CFixedPoint CalcManpower() const;
    // What the valuation of modifier sets asks: 6 for the owner's capital, else 1; +1 per
    // adjacent land province (not over a kind-3 adjacency) of another owner; +1 when no such
    // neighbour is land. The owner's record, the null country's when it has none.
    int GetStrategicValue() const override;
    const CValuationCountry* GetOwner() const override;
    // Null until combat exists.
    void* GetBattle() const { return nullptr; }

    // The province's own history: entries the setters write with the history flag, the
    // records a starting game links in, and the history block of a save. The target is what
    // the entries change (the history world's adapter of this province); setting another
    // one drops the root and everything in it.
    void SetHistoryTarget(CProvinceHistoryTarget* pTarget);
    CProvinceHistoryTarget* GetHistoryTarget() const { return _pHistoryTarget; }
    CProvinceHistoryBlock* GetHistory();
    bool HasHistory() const;
    // Takes the entry over; it goes into a new block dated with the date.
    void AddHistoryEntry(CTargetHistory* pEntry, const CDate& date);

    // The constructions in progress; not owned here.
    const CList<CConstruction*>& GetConstructions() const { return _constructions; }
    CList<CConstruction*>& GetConstructions() { return _constructions; }

private:
    // Index not 0 and not "XXX".
    // A tag from a save; an unknown one is logged and read as the null tag.
    CCountryTag ReadTag(CPersistentReader& reader) const;
    CCountryTag LookUpTag(const CString& sText) const;
    int BuildingSlot(const CBuilding* pBuilding) const;
    void AddNumberEntry(std::uint32_t iType, CFixedPoint fValue);

    int _iId;
    CProvinceTemplate* _pTemplate;              // not owned; null without a map
    CList<CUnit*> _units;                       // not owned
    CString _sCapital;
    std::vector<const CBuilding*> _apBuildings; // by building index; null = not built
    CFixedPoint _fManpower;
    CFixedPoint _fBaseTax;
    CFixedPoint _fCitySize;
    CFixedPoint _fGarrison;
    CFixedPoint _fRevoltRisk;
    bool _bInEmpire;
    CCulture* _pCulture;
    CReligion* _pReligion;
    CTradeGoods* _pTradeGoods;
    CCountryTag _owner;
    CCountryTag _controller;
    std::vector<CCountryTag> _aCores;           // in the order added
    CList<CConstruction*> _constructions;
    CPort* _pPort;                              // owned
    const CContinent* _pContinent;              // the map's
    int _iWinter;
    CFixedPoint _fNativeSize;
    int _iNativeFerocity;
    int _iNativeHostileness;
    CDate _looted;
    std::vector<CDate> _aDiscoveryDates;        // by technology group index
    std::vector<CDate> _aReligionDates;         // by religion index
    std::vector<std::uint8_t> _aiDiscoveredBy;  // by country index
    CProvinceHistoryTarget* _pHistoryTarget;    // not owned; null without a history world
    std::unique_ptr<CProvinceHistoryBlock> _pHistory;   // made on first use
    mutable std::unique_ptr<CProvinceModifiers> _pModifiers;   // made on first use

public:
    // Knowledge spreads within technology groups and religions: an existing country that
    // has not found the province finds it 50 years after its group did, or 100 years after
    // its religion did unless the religion annexes. Nothing is written to the history and no
    // message is given; the screen has no list of newly revealed provinces to fill yet.
    void SpreadDiscovery(bool bSilent);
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
