// CUnitType: the template of one kind of regiment or ship, read from its file in
// common\units\ when a technology level enables it: its category, the technology group
// whose countries field it, and its fixed combat and ship values (plain integers).
//
// Promises: the six morale, fire and shock values are at most 11 (larger values read as 11);
// a technology group that names no group is logged and leaves the type on the null group,
// so GetTechGroup never answers null.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CTechnologyGroup;

class CUnitType : public CPersistent
{
public:
    enum ECategory
    {
        _TYPE_INFANTRY_ = 0,
        _TYPE_CAVALRY_ = 1,
        _TYPE_ARTILLERY_ = 2,
        _TYPE_BIG_SHIP_ = 3,
        _TYPE_LIGHT_SHIP_ = 4,
        _TYPE_GALLEY_ = 5,
        _TYPE_TRANSPORT_ = 6,
        _TYPE_COUNT_ = 7
    };

    CUnitType(const CString& sName, int iIndex);
    ~CUnitType() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The localised text of the name.
    virtual CString GetName() const;
    // The localised text of the category ("INFANTRY" .. "TRANSPORT"; "INFANTRY" outside).
    virtual CString GetCategoryName() const;
    // The localised text of the name followed by "DESCR".
    virtual CString GetDescription() const;
    virtual bool IsValid() const;

    // The category's localised text, under the name the technology dump uses.
    CString GetTypeName() const { return GetCategoryName(); }
    const CString& GetTag() const { return _sName; }
    const CString& GetUnitName() const { return _sName; }
    int GetCategory() const { return _iCategory; }
    bool IsLand() const { return _iCategory >= _TYPE_INFANTRY_ && _iCategory <= _TYPE_ARTILLERY_; }
    bool IsNaval() const { return !IsLand(); }
    const CTechnologyGroup* GetTechGroup() const { return _pTechGroup; }
    int GetManeuver() const { return _iManeuver; }
    int GetOffensiveMorale() const { return _iOffensiveMorale; }
    int GetDefensiveMorale() const { return _iDefensiveMorale; }
    int GetOffensiveFire() const { return _iOffensiveFire; }
    int GetDefensiveFire() const { return _iDefensiveFire; }
    int GetOffensiveShock() const { return _iOffensiveShock; }
    int GetDefensiveShock() const { return _iDefensiveShock; }
    int GetHullSize() const { return _iHullSize; }
    int GetBaseCannons() const { return _iBaseCannons; }
    int GetSailSpeed() const { return _iSailSpeed; }
    int GetIndex() const { return _iIndex; }

    // The script keyword of a category ("infantry" .. "transport"), empty outside 0..6.
    static const char* GetCategoryKeyword(int iCategory);

private:
    CString _sName;                         // the file's base name; the text key
    int _iCategory;                         // ECategory
    const CTechnologyGroup* _pTechGroup;    // not owned; the null group until read
    int _iManeuver;
    int _iOffensiveMorale;                  // this and the five below at most 11
    int _iDefensiveMorale;
    int _iOffensiveFire;
    int _iDefensiveFire;
    int _iOffensiveShock;
    int _iDefensiveShock;
    int _iHullSize;                         // ship values
    int _iBaseCannons;
    int _iSailSpeed;
    int _iIndex;                            // load number from 1; 0 for the null type
};

// The null unit type "---", index 0: made on first use, kept to the end of the program.
class CNullUnitType : public CUnitType
{
public:
    CNullUnitType();
    bool IsValid() const override;
};

CUnitType* GetNullUnitType();
