// CCombat: a battle or a siege in one province, between an attacking and a defending side;
// CCombatSide and its kinds: the units, countries, dice, day modifiers, engaged men and
// losses of one side. Land and naval battles are fought day by day (combatdays.cpp), end
// with a result (battleresult.cpp); sieges wear a fort down (siege.cpp).
//
// Promises:
// - the combat manager owns every combat through a shared pointer; provinces, units and the
//   sides hold weak links that read as none once the combat is gone;
// - every random draw is one of the shared generator's, in the order the day makes them, so
//   every machine fights the same battle;
// - the result of a battle is produced once; a side references units and regiments and owns
//   none of them;
// - a combat read from a save holds only units and regiments that exist, and a land side's
//   lines and reserves only regiments of its own units (CheckLoaded refuses it otherwise);
//   the engaged amounts read are the save's, not recomputed from today's strengths.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "gamestate/messagevalue.h"
#include "military/unitlist.h"

#include <array>
#include <cstdint>
#include <memory>

class CCombat;
class CGameIdler;
class CLeader;
class CProvince;
class CSubUnit;
class CTerrain;
class CUnit;

// The fraction lost at a roll: 15 values, the roll + 2 held to 0..14.
CFixedPoint GetCasualtyRate(int iRoll);

struct SDayModifier
{
    CString _sKey;      // "dice", "shock", "fire", "terrain", "crossing"
    std::int32_t _iValue;
};

class CCombatSide : public CPersistent
{
public:
    static constexpr int CATEGORIES = 7;
    // A day's roll is 0 to DICE_SIDES - 1.
    static constexpr int DICE_SIDES = 10;

    CCombatSide(bool bAttacker, std::weak_ptr<CCombat> combat);
    ~CCombatSide() override;

    // dice, one unit entry per unit, losses, then the engaged amounts above 0.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    virtual bool IsNaval() const { return false; }
    // The unit and its owner (each country once, in unit order).
    virtual void AddUnit(CUnit* pUnit);
    // The countries are rebuilt from the units that are left.
    virtual void RemoveUnit(CUnit* pUnit, bool bDeleting);
    virtual void RemoveSubUnit(CSubUnit*) {}
    // One day of fighting: pending losses on the enemy's regiments or ships.
    virtual void Attack(CCombatSide& enemy, int iPhase) = 0;
    // Withdrawn, strength below 0.01 or mean morale below 0.25.
    virtual bool IsBeaten() const;
    // False for none and for a side without units; else every unit can engage it.
    virtual bool CanAllEngage(const CUnit* pUnit) const;
    // The pending losses applied; the men lost that day.
    virtual CFixedPoint ApplyDayLosses();

    bool IsAttacker() const { return _bAttacker; }
    CUnitList& GetUnits() { return _units; }
    const CUnitList& GetUnits() const { return _units; }
    const CList<CCountryTag>& GetCountries() const { return _countries; }
    bool HasCountry(const CCountryTag& tag) const;
    int GetDice() const { return _iDice; }
    void SetDice(int iDice) { _iDice = iDice; }
    // One draw of the shared generator (caller 5), 0..9.
    void RollDice();
    const CList<SDayModifier>& GetDayModifiers() const { return _dayModifiers; }
    CFixedPoint GetEngaged(int iCategory) const;
    CFixedPoint GetLosses() const { return _fLosses; }
    void SetLosses(CFixedPoint fValue) { _fLosses = fValue; }
    bool IsWithdrawn() const { return _bWithdrawn; }
    // The leader of the first unit that has one; null when none has.
    CLeader* GetLeader() const;
    std::shared_ptr<CCombat> GetCombat() const { return _combat.lock(); }

    // Units whose battle or siege is this combat lose the link; the list is emptied.
    void ReleaseUnits();
    // Navy tradition for kind 2, army tradition otherwise, to every country of the side.
    void AddTradition(CFixedPoint fValue, int iKind);
    // Prestige scaled by each country's land or naval prestige modifier.
    void AddPrestige(CFixedPoint fValue, int iKind);
    // The day's modifier list against the enemy.
    void CalcDayResult(int iPhase, const CCombatSide& enemy);
    // The modifiers but the dice, summed.
    int GetModifierTotal() const;
    void ShowLossText(CFixedPoint fLoss) const;
    // Withdrawn; the natives' regiments lose their strength.
    void Overrun();
    void DestroyAllUnits();
    // Each unit goes to its retreat province, or is deleted without one.
    void Retreat();

protected:
    // The combat's province; null while it has none.
    CProvince* GetLocation() const;
    // Whether a unit a save lists on this side may fight here; one that may not is skipped.
    virtual bool MayFight(const CUnit&) const { return true; }
    // The engaged amount of a category key; -1 for any other key.
    static int EngagedCategoryOf(std::uint32_t iKey);

    CList<SDayModifier> _dayModifiers;
    bool _bAttacker;
    std::weak_ptr<CCombat> _combat;
    CUnitList _units;
    int _iDice;
    CList<CCountryTag> _countries;
    std::array<CFixedPoint, CATEGORIES> _afEngaged;
    CFixedPoint _fLosses;
    bool _bWithdrawn;
};

class CNavalCombatSide : public CCombatSide
{
public:
    using CCombatSide::CCombatSide;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    bool IsNaval() const override { return true; }
    void Attack(CCombatSide& enemy, int iPhase) override;
    // Ships sunk today count as losses; the day's loss shown is 0.
    CFixedPoint ApplyDayLosses() override;

    // One float draw (caller 31).
    void InitPositioning();
    CFixedPoint GetPositioning() const { return _fPositioning; }
    void SetPositioning(CFixedPoint fValue) { _fPositioning = fValue; }

private:
    CFixedPoint _fPositioning;
};

class CLandCombatSide : public CCombatSide
{
public:
    static constexpr int LINE = 30;

    using CCombatSide::CCombatSide;

    // The side's keys, then front and back by position and the reserves.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    void AddUnit(CUnit* pUnit) override;
    void RemoveUnit(CUnit* pUnit, bool bDeleting) override;
    void RemoveSubUnit(CSubUnit* pSubUnit) override;
    void Attack(CCombatSide& enemy, int iPhase) override;
    // In a land battle: strength below 0.01, or no front or its mean morale below 0.25.
    bool IsBeaten() const override;

    // The i-th position from the centre: 15, 14, 16, 13, 17, ... 1, 29, 0.
    static int GetLinePosition(int i);
    // Null outside 0..29.
    CSubUnit* GetFront(int iPosition) const;
    CSubUnit* GetBack(int iPosition) const;
    const CList<CSubUnit*>& GetReserves() const { return _reserves; }
    bool IsDeployed() const { return _bDeployed; }
    // Once: the regiments into the lines and the reserves.
    void Deploy(const CCombatSide& enemy);
    void Reorganise(const CCombatSide& enemy);
    CSubUnit* FindTarget(const CLandCombatSide& enemy, int iPosition, int iReach) const;
    // The first reserve with strength, taken out of the reserves; null when none.
    CSubUnit* GetActiveReserve();
    // Every line and reserve regiment belongs to one of the side's units.
    bool HoldsOnlyOwnRegiments() const;

protected:
    // Only an army on land fights a land battle or a siege.
    bool MayFight(const CUnit& unit) const override;

private:
    bool IsInSiege() const;
    // The regiment stands in a line or in the reserves already.
    bool IsPlaced(CSubUnit* pSubUnit) const;
    void ReadLine(CPersistentReader& reader, std::array<CSubUnit*, 32>& apLine);
    void WriteLine(CPersistentWriter& writer, std::uint32_t iKey, const std::array<CSubUnit*, 32>& apLine) const;
    bool HasReserveWithStrength() const;

    std::array<CSubUnit*, 32> _apFront{};   // 30 and 31 stay empty
    std::array<CSubUnit*, 32> _apBack{};
    CList<CSubUnit*> _reserves;
    bool _bDeployed = false;
};

// A siege's defenders: the garrison, never units.
class CSiegeCombatSide : public CLandCombatSide
{
public:
    using CLandCombatSide::CLandCombatSide;

    // The province's controller is at war with the unit's owner.
    bool CanAllEngage(const CUnit* pUnit) const override;
};

class CCombat : public CPersistent
{
public:
    enum EKind
    {
        _KIND_LAND_ = 1,
        _KIND_NAVAL_ = 2,
        _KIND_SIEGE_ = 3
    };

    CCombat();
    ~CCombat() override;
    CCombat(const CCombat&) = delete;
    CCombat& operator=(const CCombat&) = delete;

    // location, phase, day, attacker, defender, terrain (only when set).
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A combat read from a save links its province and units again.
    virtual void PostLoad();
    // The read combat has a location and its sides name only their own regiments.
    virtual bool CheckLoaded() const;
    // The sides, with a weak link to this combat as the manager holds it.
    virtual void CreateSides() = 0;
    virtual std::uint32_t GetKeyword() const = 0;
    virtual int GetKind() const = 0;
    // The opening reports and the province's link.
    virtual void Start();
    // The units released, the province's link cleared (only when it is this combat).
    virtual void End();
    // One day; true when the combat is over.
    virtual bool DailyUpdate(CGameIdler* pScreen) = 0;
    // The province and the battle terrain at a random point of it.
    virtual void SetLocation(CProvince* pProvince);
    // A unit arriving during the combat joins the side whose enemies it is.
    virtual bool JoinUnit(CUnit* pUnit);
    // A unit leaves (it moves away, retreats or is deleted).
    virtual void RemoveUnit(CUnit* pUnit, bool bDeleting);
    // The sides are still enemies (a siege: see there).
    virtual bool IsValid() const;

    bool IsSiege() const { return GetKind() == _KIND_SIEGE_; }
    CCombatSide& GetAttacker() const { return *_pAttacker; }
    CCombatSide& GetDefender() const { return *_pDefender; }
    CProvince* GetLocation() const { return _pLocation; }
    int GetPhase() const { return _iPhase; }
    int GetDay() const { return _iDay; }
    const CTerrain* GetTerrain() const { return _pTerrain; }
    int GetTerrainDefence() const;
    bool IsResolved() const { return _bResolved; }

    void AddAttackerUnit(CUnit* pUnit);
    void AddDefenderUnit(CUnit* pUnit);
    // The battle's record, tradition, prestige, captures and reports; once.
    void BattleResult(bool bAttackerBeaten);
    // Today becomes the last action of every war between the sides' countries.
    void UpdateWarDates() const;
    CString GetName() const;
    CString GetPhaseName() const;

    // The tries of the terrain draw before the battle is fought without terrain.
    static constexpr int TERRAIN_TRIES = 1000;

protected:
    // This combat as the manager holds it; empty when it is not listed.
    std::weak_ptr<CCombat> GetWeakSelf();
    // One day of a land or naval battle; true when it is over.
    bool BattleDay();
    // The title values of the local player's country and the messenger.
    static CList<CMessageValue> ReportValues();
    // A report of the type to the message handler.
    static void Report(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                       CProvince* pProvince, const CCountryTag& target);
    // The local player's country, or the null tag.
    static CCountryTag GetPlayer();

    std::unique_ptr<CCombatSide> _pAttacker;
    std::unique_ptr<CCombatSide> _pDefender;
    CProvince* _pLocation;
    std::int32_t _iDay;
    std::int32_t _iPhase;
    const CTerrain* _pTerrain;
    bool _bResolved;

private:
    void LinkUnits(CCombatSide& side);
    void NavalCapture(CCombatSide& winner, CCombatSide& loser, CString& sCaptured);
    void SendLandReport(bool bAttackerWon, std::int32_t iLossA, std::int32_t iLossD, std::int32_t iNumA,
                        std::int32_t iNumD) const;
    void SendNavalReport(bool bAttackerWon, std::int32_t iLossA, std::int32_t iLossD, const CString& sCaptured) const;
};

class CLandCombat : public CCombat
{
public:
    void CreateSides() override;
    std::uint32_t GetKeyword() const override;
    int GetKind() const override { return _KIND_LAND_; }
    void Start() override;
    bool DailyUpdate(CGameIdler* pScreen) override;
};

class CNavalCombat : public CCombat
{
public:
    void CreateSides() override;
    std::uint32_t GetKeyword() const override;
    int GetKind() const override { return _KIND_NAVAL_; }
    void Start() override;
    bool DailyUpdate(CGameIdler* pScreen) override;
};

class CSiegeCombat : public CCombat
{
public:
    CSiegeCombat();
    ~CSiegeCombat() override;

    // The base keys, then morale, breach, total, result and "assault=yes" while assaulting.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The initial controller, which the save does not hold, is the province's controller.
    void PostLoad() override;
    void CreateSides() override;
    std::uint32_t GetKeyword() const override;
    int GetKind() const override { return _KIND_SIEGE_; }
    void Start() override;
    bool DailyUpdate(CGameIdler* pScreen) override;
    // The base, then the garrison's morale from the controller's land morale.
    void SetLocation(CProvince* pProvince) override;
    // An army the garrison's controller is at war with, besieging nothing, standing still.
    bool JoinUnit(CUnit* pUnit) override;
    // Attacking countries, each unit not evicted, at war with the controller, not its own.
    bool IsValid() const override;

    bool IsAssaulting() const { return _bAssault; }
    // Also restarts the day counter.
    void SetAssault(bool bOn);
    std::int32_t GetGarrisonSize() const;
    CFixedPoint GetMorale() const { return _fMorale; }
    void SetMorale(CFixedPoint fValue) { _fMorale = fValue; }
    bool HasBreach() const { return _iBreach > 0; }
    std::int32_t GetBreach() const { return _iBreach; }
    const CString& GetStatusText() const { return _sStatusText; }
    std::int32_t GetTotalDays() const { return _iTotal; }
    std::int32_t GetCounter() const { return _iResult; }
    void SetCounter(std::int32_t iValue) { _iResult = iValue; }
    const CCountryTag& GetInitialController() const { return _initialController; }
    // The computer player's estimate of an assault.
    CFixedPoint GetAssaultRatio() const;

private:
    // The ordinary day: the thirty-day clock and the monthly roll; true when won.
    bool OrdinaryDay(CString& sStatus);
    // A day of the assault; true when won.
    bool AssaultDay();
    void SendSiegeOverReport(bool bByAssault) const;

    std::int32_t _iBreach;
    std::int32_t _iResult;
    CFixedPoint _fMorale;
    bool _bAssault;
    CString _sStatusText;
    CCountryTag _initialController;
    std::int32_t _iTotal;
};
