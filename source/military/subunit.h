// CSubUnit: one regiment or one ship, the base of both. An id object (commands and combat
// records name it by id) with a unit type, a strength (1.0 = full size), a morale, a home
// province, a display name, the owner tag and a link to the unit that holds it.
//
// Promises: strength stays within 0 and 1.0, morale never below 0; the type is never null
// (the null unit type "---" stands in, also for a type name a save does not know). The
// holding unit owns and deletes the subunit. Its block holds what it is (id, name, home,
// type, morale, strength, the mercenary mark); owner and unit link are the holding unit's to
// set again when it reads the subunit back.
#pragma once

#include "database/countrytag.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"
#include "foundation/string.h"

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
    // Registers a subunit that read a real id.
    void PostRead() override;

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
    void SetMercenary(bool bValue) { _bMercenary = bValue; }

protected:
    // Full strength and morale 1.0, the null type, no home, owner "---".
    CSubUnit();

private:
    const CUnitType* _pType;    // not owned; never null
    CFixedPoint _fStrength;     // 0..1.0
    CFixedPoint _fMorale;       // at least 0
    CProvince* _pHome;          // not owned; where it was raised
    CString _sName;
    CCountryTag _owner;         // set by the holding unit
    CUnit* _pUnit;              // the holding unit; null outside a unit
    bool _bMercenary;
};
