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
// One class, several files: the record and its save block are in country.cpp; the
// operations live in the file named for their concern: countryidentity.cpp (culture,
// religion, government, policies, ideas, provinces, electors, the tag change),
// countryeconomy.cpp, countryforces.cpp, countryrelations.cpp, countrywar.cpp and
// countrypeople.cpp (rulers, leaders and advisors).
#pragma once

#include "country/countryledger.h"
#include "country/flagset.h"
#include "country/weightednamelist.h"
#include "database/countryentry.h"
#include "database/countrytag.h"
#include "database/datacolor.h"
#include "database/modifierholder.h"
#include "database/staticmodifier.h"
#include "database/technologyowner.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAIPlayer;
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
class CMessageValue;
class CPolicy;
class CPolicySetting;
class CProvince;
class CTargetHistory;
class CProvinceGroup;
class CGameIdler;
class CQevIdler;
class CRelation;
class CReligion;
class CTechnologyGroup;
class CTechnologyState;
class CTimedModifier;
class CTriggeredModifier;
class CUnit;
class CUnitType;

class CCountry : public CCountryEntry, public CTechnologyOwner
{
public:
    static constexpr int _UNIT_SLOT_COUNT_ = 7;
    static constexpr int _ENVOY_COUNT_ = 5;
    static constexpr int _STATISTICS_COUNT_ = 16;
    // The kinds of people a save names by id block.
    enum EPerson
    {
        _PERSON_MONARCH_ = 0,
        _PERSON_LEADER_ = 1,
        _PERSON_ADVISOR_ = 2,
        _PERSON_COUNT_ = 3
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
    // One relation record per country of the database, in tag-index order.
    void CreateRelations(int iCountryCount) override;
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
    void SetColorAt(int iIndex, const CDataColor& color) override;

    const CTechnologyGroup* GetTechnologyGroup() const override { return _pTechnologyGroup; }
    int GetCityCount() const override { return _aiStatistics[8]; }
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
    const CDataColor& GetColorAt(int iIndex) const { return _aColors[iIndex]; }
    const CCountryTag& GetTag() const { return _tag; }
    // Null outside the relation table.
    CRelation* GetRelation(int iIndex) const;
    int GetRelationCount() const { return static_cast<int>(_apRelations.size()); }

    // With bHistory each setter also files its change in the country's history, dated today;
    // readers of save and set-up files and the history's own entries leave it clear.
    void SetPrimaryCulture(CCulture* pCulture, bool bHistory = false);
    // A culture accepted already is not added again (nor filed).
    void AddAcceptedCulture(CCulture* pCulture, bool bHistory = false);
    // The history entry is filed even when the culture was not accepted.
    void RemoveAcceptedCulture(const CCulture* pCulture, bool bHistory = false);
    bool HasAcceptedCulture(const CCulture* pCulture) const;
    void SetReligion(CReligion* pReligion, bool bHistory = false);
    void SetTechnologyGroup(CTechnologyGroup* pGroup, bool bHistory = false);
    void SetGovernment(CGovernment* pGovernment, bool bHistory = false);
    // Into the first empty slot, unless adopted already or every slot is taken.
    void AddIdea(CIdea* pIdea, bool bHistory = false);
    // Empties the idea's slot; the other ideas keep theirs.
    void RemoveIdea(const CIdea* pIdea);
    bool HasIdea(const CIdea* pIdea) const;

    CCulture* GetPrimaryCulture() const { return _pPrimaryCulture; }
    const std::vector<CCulture*>& GetAcceptedCultures() const { return _apAcceptedCultures; }
    CReligion* GetReligion() const { return _pReligion; }
    CGovernment* GetGovernment() const { return _pGovernment; }
    CGraphicalCultureType* GetGraphicalCulture() const { return _pGraphicalCulture; }
    CTechnologyState* GetTechnology() const { return _pTechnology; }
    const std::vector<CIdea*>& GetIdeaSlots() const { return _apIdeaSlots; }
    const std::vector<CIdea*>& GetHistoricalIdeas() const { return _apHistoricalIdeas; }
    const std::vector<CUnitType*>& GetHistoricalUnits() const { return _apHistoricalUnits; }
    CUnitType* GetUnitType(int iSlot) const { return _apUnitTypes[static_cast<std::size_t>(iSlot)]; }
    const std::vector<CPolicySetting*>& GetPolicySettings() const { return _apPolicySettings; }
    const std::vector<CFixedPoint>& GetDistribution() const { return _afDistribution; }
    const std::vector<CFixedPoint>& GetTolerance() const { return _afTolerance; }
    const std::vector<CTimedModifier*>& GetTimedModifiers() const { return _apTimedModifiers; }

    // rulers, leaders, advisors (countrypeople.cpp). The country points to its people; the
    // history entries that brought them in own them.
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
    const std::vector<CAdvisor*>& GetAdvisors() const { return _apAdvisors; }
    void AddAdvisor(CAdvisor* pAdvisor);
    void RemoveAdvisor(CAdvisor* pAdvisor);
    int GetEnvoys(int iKind) const { return _aiEnvoys[iKind]; }
    void SetEnvoys(int iKind, int iCount);
    int GetCapital() const { return _iCapital; }
    // An id outside the game state's province list (when it has one) becomes 0.
    void SetCapital(int iProvince, bool bHistory = false);
    // The slider position of that policy; 0 for a policy the country keeps no setting for.
    int GetPolicy(const CPolicy* pPolicy) const;
    // Ignores a policy the country keeps no setting for; the entry holds the clamped position.
    void SetPolicy(const CPolicy* pPolicy, int iValue, bool bHistory = false);
    CFixedPoint GetTreasury() const { return _fTreasury; }
    CFixedPoint GetCurrentIncome() const { return _fCurrentIncome; }
    CFixedPoint GetInflation() const { return _fInflation; }
    CFixedPoint GetStability() const { return _fStability; }
    CFixedPoint GetStabilityInvestment() const { return _fStabilityInvestment; }
    CFixedPoint GetPrestige() const { return _fPrestige; }
    // Prestige + delta, kept within -1..+1.
    void AddPrestige(CFixedPoint fDelta);
    CFixedPoint GetWarExhaustion() const { return _fWarExhaustion; }
    CFixedPoint GetManpower() const { return _fManpower; }
    CFixedPoint GetLandMaintenance() const { return _fLandMaintenance; }
    CFixedPoint GetNavalMaintenance() const { return _fNavalMaintenance; }
    CFixedPoint GetEstimatedMonthlyIncome() const { return _fEstimatedMonthlyIncome; }
    CFixedPoint GetArmyTradition() const { return _fArmyTradition; }
    CFixedPoint GetNavyTradition() const { return _fNavyTradition; }
    CFixedPoint GetBadboy() const { return _fBadboy; }
    std::int32_t GetLoanSize() const { return _iLoanSize; }
    std::int32_t GetCancelledLoans() const { return _iCancelledLoans; }
    bool IsLucky() const { return _bLucky; }
    bool IsConverting() const { return _bConverting; }
    // Counted among the empire's electors (or marked so before a game state exists).
    bool IsElector() const;
    const CDate& GetWarTaxDate() const { return _warTaxDate; }
    const CDate& GetLastBankruptcy() const { return _lastBankruptcy; }
    const CDate& GetLastPolicyChange() const { return _lastPolicyChange; }
    bool IsVassal() const { return _bVassal; }
    bool IsSubject() const { return _bSubject; }
    bool IsJuniorPartner() const { return _bJuniorPartner; }
    const CCountryTag& GetOverlord() const { return _overlord; }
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

    // The country's armies and navies; not owned (the game state deletes units).
    CList<CUnit*>& GetUnits() { return _units; }
    const CList<CUnit*>& GetUnits() const { return _units; }
    // Appends the unit and makes the country its owner.
    void AddUnit(CUnit* pUnit);
    void RemoveUnit(CUnit* pUnit);

    void SetLucky(bool bValue) { _bLucky = bValue; }
    // Base tax summed over the owned provinces.
    CFixedPoint GetSummedTax() const;
    // Owned provinces with a port on the capital's continent.
    int GetConnectedPortCount() const;
    // Strength summed over the ships of the country's navies.
    CFixedPoint GetNavySize() const;
    // Null when the capital id is 0 or outside the province list.
    CProvince* GetCapitalProvince() const;
    bool IsAtWarWith(const CCountryTag& tag) const;
    void UpdateAcceptedCultures(bool bMessage);
    void DailyUpdate();
    void MonthlyUpdate();
    void YearlyUpdate();
    void RefreshAfterPeace();
    // The monthly statistics recount; the counters come with the country's statistics.
    void UpdateStatistics();
    // The current screen, or null outside a running game.
    void SetIdler(CGameIdler* pScreen) { _pIdler = pScreen; }
    CGameIdler* GetIdler() const { return _pIdler; }
    // The arguments that name the ruler and the country in messages: MONARCHNAME,
    // MONARCHTITLE, COUNTRY.
    CList<CMessageValue> GetTitleText() const;

    // --- succession, unions and regency (countrysuccession.cpp) ---
    // The daily check of the ruler's death: true when the country is to get a new ruler now
    // (OnNewMonarch); false when the ruler lives or his death was settled here (a regency,
    // an inheritance, a personal union or a succession war).
    bool OnPersonalUnion();
    // A newly made ruler in place of the present one; the junior partners of its unions are
    // taken over or get rulers of their own.
    void OnNewMonarch();
    void OnRegency();
    // The heir takes the country over, its elector seat included.
    void OnInheritance(const CCountryTag& heir);
    // Into the previous rulers (a real one); his leader record leaves the unit and the list.
    void RetireMonarch();
    // Only the marriages this country made.
    void DissolveRoyalMarriages();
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
    // --- end of unit names ---

    // --- break-up and revolts (countrybreakup.cpp) ---
    // The country's rebels won: occupied provinces pass to their occupiers (but the capital),
    // the rebels' hold and units in its provinces end, it leaves its wars and trade
    // agreements and gets a new ruler, stability +3 and no war exhaustion; then every
    // country's units are checked again.
    void BreakUp();
    // The units that may no longer stand where they are leave.
    void RevalidateUnits();
    // The monthly statistics' counts of provinces the rebels hold and of cities the country
    // holds itself.
    int GetRebelProvinceCount() const { return _iRebelProvinces; }
    int GetOwnCitiesHeld() const { return _iOwnCitiesHeld; }
    // No human player holds the country (countrysuccession.cpp).
    static bool IsComputerCountry(const CCountryTag& tag);
    // --- end of break-up and revolts ---

private:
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
    // Every unit of the list, through the game state when there is one.
    void DeleteUnits();

    std::vector<CColonyConstruction*> _apColonists;         // each removes itself when it ends
    std::vector<CMessageValue*> _apMessageValues;           // owned; rebuilt on request
    CFlagSet _flags;
    CAIPlayer* _pAI;                                        // null for a human country
    CCountryLedger _ledger;
    CFixedPoint _fTreasury;
    CFixedPoint _fCurrentIncome;
    std::vector<CFixedPoint> _afDistribution;               // treasury, stability, one per table
    std::int32_t _iLoanSize;
    std::vector<CTimedModifier*> _apTimedModifiers;         // owned
    std::vector<CTriggeredModifier*> _apTriggeredModifiers;
    bool _bLucky;
    CStaticModifier _minimumDiplomats;
    CFixedPoint _fInflation;
    CStaticModifier _inflationModifier;
    CFixedPoint _fStability;                                // -3..+3
    CFixedPoint _fStabilityInvestment;
    CStaticModifier _stabilityModifier;
    CStaticModifier _positiveStabilityModifier;
    CStaticModifier _negativeStabilityModifier;
    CFixedPoint _fPrestige;                                 // -1..+1
    CStaticModifier _prestigeModifier;
    bool _bConverting;
    CDate _warTaxDate;
    bool _bAtWar;                                           // rebuilt from the wars
    CFixedPoint _fWarExhaustion;
    CStaticModifier _warExhaustionModifier;
    CList<CUnit*> _units;                                   // the game state's
    std::vector<CUnitType*> _apUnitTypes;                   // 7 slots
    std::vector<CUnitType*> _apHistoricalUnits;             // set-up
    CFixedPoint _fManpower;
    CFixedPoint _fMaximumManpower;
    CFixedPoint _fBlockadedPorts;
    std::int32_t _iCancelledLoans;
    std::vector<CLoan*> _apLoans;                           // owned
    CStaticModifier _bankLoanModifier;
    CStaticModifier _cancelledLoanModifier;
    CDate _lastBankruptcy;
    CFixedPoint _fLandMaintenance;
    CFixedPoint _fNavalMaintenance;
    CStaticModifier _landMaintenanceModifier;
    CStaticModifier _navalMaintenanceModifier;
    CFixedPoint _fEstimatedMonthlyIncome;
    CStaticModifier _tradeEfficiencyModifier;
    CStaticModifier _productionEfficiencyModifier;
    CStaticModifier _tradeRefusalModifier;
    CStaticModifier _tradeAgreementModifier;
    CStaticModifier _monopolyModifier;
    CStaticModifier _governmentModifier;
    CFixedPoint _fArmyTradition;                            // 0..1
    CFixedPoint _fNavyTradition;                            // 0..1
    CFixedPoint _fBadboy;
    CStaticModifier _badboyModifier;
    CStaticModifier _controlledCardinalsModifier;
    CStaticModifier _neighbourBonus;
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
    CMonarch* _pRuler;                                     // null: none
    std::vector<CMonarch*> _apPreviousRulers;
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
    int _aiEnvoys[_ENVOY_COUNT_];                           // colonists .. diplomats, 0..5
    std::int32_t _iCapital;
    std::vector<CAdvisor*> _apAdvisors;
    std::vector<CRelation*> _apRelations;                   // owned; by tag index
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
