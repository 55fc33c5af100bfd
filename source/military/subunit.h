// CSubUnit: one regiment or one ship, the base of both. An id object (commands and combat
// records name it by id) with a unit type, a strength (1.0 = full size), a morale, a home
// province, a display name, the owner tag and a link to the unit that holds it.
//
// Promises: strength stays within 0 and 1.0, morale never below 0; the type is never null
// (the null unit type "---" stands in, also for a type name a save does not know). The
// holding unit owns and deletes the subunit. Its block holds what it is (id, name, home,
// type, morale, strength, the mercenary mark); owner and unit link are the holding unit's to
// set again when it reads the subunit back.
// A combat day gathers losses as pending values and applies them at its end; morale
// recovers each month towards the owner's land (regiment) or naval (ship) morale.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"
#include "foundation/string.h"

class CCountry;
class CProvince;
class CUnit;
class CUnitType;

class CSubUnit : public CIdObject
{
public:
    ~CSubUnit() override;
    CSubUnit(const CSubUnit&) = delete;
    CSubUnit& operator=(const CSubUnit&) = delete;

    // "id", "name", "home", "type", "morale", "strength", and "mercenary=yes" when hired.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Registers a subunit that read a real id, unless the id is another object's already
    // (the holding unit then drops it as a data error).
    void PostRead() override;
    bool HasDuplicateId() const { return _bDuplicateId; }
    // Read with a type that names no unit type of the game (the holding unit drops it).
    bool HasUnknownType() const { return _bUnknownType; }
    // Read with an id of the fixed ids' type 0, which no subunit has (the holding unit drops it).
    bool HasRefusedId() const { return _bRefusedId; }

    virtual bool IsRegiment() const { return false; }
    virtual bool IsShip() const { return false; }

    // The display name (the id object's own name stays empty).
    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }
    CProvince* GetHome() const { return _pHome; }
    void SetHome(CProvince* pProvince) { _pHome = pProvince; }
    CFixedPoint GetStrength() const { return _fStrength; }
    // Above 1.0 stores 1.0, below 0 stores 0.
    void SetStrength(CFixedPoint fValue);
    // At least 0.001.
    bool HasStrength() const;
    CFixedPoint GetMorale() const { return _fMorale; }
    // Below 0 stores 0; no upper bound.
    void SetMorale(CFixedPoint fValue);
    const CUnitType* GetUnitType() const { return _pType; }
    // Null stores the null unit type.
    void SetUnitType(const CUnitType* pType);
    // The type's category is transport.
    bool IsTransport() const;
    const CCountryTag& GetOwner() const { return _owner; }
    void SetOwner(const CCountryTag& tag) { _owner = tag; }
    CUnit* GetUnit() const { return _pUnit; }
    void SetUnit(CUnit* pUnit) { _pUnit = pUnit; }
    bool IsMercenary() const { return _bMercenary; }
    // Tells its unit, whose kept sums count the hired.
    void SetMercenary(bool bValue);
    // The country of the owner tag; null for a tag the country database does not hold.
    CCountry* GetOwnerCountry() const;

    // The most morale the owner's forces reach: land morale for a regiment, naval for a ship.
    virtual CFixedPoint GetMaxMorale() const = 0;
    // The real size of strength 1.0: 1000 men for a regiment, one ship for a ship.
    virtual CFixedPoint GetSizeModifier() const { return CFixedPoint(1); }
    // "12,050" men for a regiment, "85%" for a ship.
    virtual CString GetSizeText() const = 0;
    // The localised description the unit panels show.
    virtual CString GetTooltip() const = 0;

    // Below the maximum morale grows by 0.3 times the maximum, never past it.
    void RecoverMorale(CFixedPoint fMaximum);
    // The day's losses, applied at the day's end.
    void AddPendingLosses(CFixedPoint fStrength, CFixedPoint fMorale);
    CFixedPoint GetPendingStrengthLoss() const { return _fPendingStrengthLoss; }
    CFixedPoint GetPendingMoraleLoss() const { return _fPendingMoraleLoss; }
    // Strength minus the pending loss is below 0.
    bool WouldBeDestroyed() const;
    // Takes the pending losses (each cut to what is left) and clears them; the real size
    // lost: men for a regiment, ships for a ship.
    CFixedPoint ApplyPendingLosses();
    // The owner's technology shock (true) or fire value of the type's category; 0 for a
    // category outside the seven or an owner without technology.
    CFixedPoint GetTechnologyValue(bool bShock) const;
    // The enemy subunit fought today, by id: null once it is gone.
    CSubUnit* GetTarget() const;
    void SetTarget(const CSubUnit* pTarget);
    // A planning estimate of strength: morale in percent of its maximum (reshaped by the
    // curve when asked), times strength, times the type's combat values, times the leader.
    CFixedPoint GetCombatValue(bool bCurve, bool bPenalty) const;
    // The unit in whose computer-player list the subunit stands; null otherwise. While its
    // unit's work list is still the real one (CUnit::BeginAIPlanning), that unit.
    CUnit* GetAIWorkUnit() const;
    // Naming a unit other than its own marks its own: that one's next planning day copies its
    // list at once.
    void SetAIWorkUnit(CUnit* pUnit);
    // The work unit as recorded.
    CUnit* GetRecordedAIWorkUnit() const { return _pAIWorkUnit; }

protected:
    // Full strength and morale 1.0, the null type, no home, owner "---".
    CSubUnit();

    // The owner's land or naval morale, at least 0.1 (0.1 without an owner).
    CFixedPoint GetOwnerMorale(bool bLand) const;
    // The localised text of a key with up to two named arguments.
    static CString TooltipText(const char* pKey, const char* pName = nullptr, const CString& sValue = CString(),
                               const char* pName2 = nullptr, const CString& sValue2 = CString());
    // "3/2": an offensive and a defensive value.
    static CString PairText(int iOffensive, int iDefensive);
    // A whole number as text.
    static CString NumberText(int iValue);
    // The morale with two decimals, for the tooltips.
    CString MoraleText() const;

private:
    // The unit's kept sums of its subunits are made afresh (a strength or the type changed).
    void TellUnit() const;

    const CUnitType* _pType;    // not owned; never null
    CFixedPoint _fStrength;     // 0..1.0
    CFixedPoint _fMorale;       // at least 0
    CProvince* _pHome;          // not owned; where it was raised
    CString _sName;
    CCountryTag _owner;         // set by the holding unit
    CUnit* _pUnit;              // the holding unit; null outside a unit
    CFixedPoint _fPendingStrengthLoss;  // the current combat day's; never saved
    CFixedPoint _fPendingMoraleLoss;
    CUnit* _pAIWorkUnit;        // not owned; the computer player's work list it is in
    CId _target;                // the enemy subunit of the current battle; null when none
    bool _bMercenary;
    bool _bDuplicateId;         // read with an id another object holds: not registered
    bool _bUnknownType;         // read with a type the game does not have
    bool _bRefusedId = false;   // read with an id of type 0 and a number: not registered
};

// The men of a strength (1.0 = 1000 men, truncated): "850", "12,050", "150K".
CString FormatMenCount(CFixedPoint fStrength);
