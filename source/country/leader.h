// CLeader: a military leader, a named person with four combat skills (siege, shock, fire,
// manoeuvre) who commands one army or fleet of his country. Four kinds: general (land),
// admiral (sea), davadirezoze (land, may explore) and explorer (sea, may explore).
//
// Leaders made at run time carry ids of type 38 numbered by the leader counter
// (AssignNewId). CNullLeader is the one shared placeholder a unit without a leader points to:
// not valid, named by the localised "NO_LEADER", never deleted.
#pragma once

#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"

#include <cstdint>

class CCountryTag;
class CUnit;

class CLeader : public CIdObject
{
public:
    enum EType
    {
        _TYPE_GENERAL_ = 0,
        _TYPE_ADMIRAL_ = 1,
        _TYPE_DAVADIREZOZE_ = 2,
        _TYPE_EXPLORER_ = 3
    };

    // Activation in year 1, no name, a general with no skills, no unit, death 9999.1.1.
    CLeader();
    ~CLeader() override;
    CLeader(const CLeader&) = delete;
    CLeader& operator=(const CLeader&) = delete;

    // name, type (only 0..3), manuever, fire, shock, siege, activation (only after year 1),
    // the id block (only a real id). The death date is never written.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool IsValid() const { return true; }
    // Four lines "FIRE", "SHOCK", "SIEGE", "MANUEVER": localised key, ": ", the skill.
    virtual CString GetSkillText() const;

    // Every change of what he writes touches the mark.
    bool IsChangeMarked() const override { return true; }

    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName);
    int GetType() const { return _iType; }
    void SetType(int iType);
    int GetFire() const { return _iFire; }
    int GetShock() const { return _iShock; }
    int GetSiege() const { return _iSiege; }
    int GetManeuver() const { return _iManeuver; }
    CDate GetActivationDate() const { return _activation; }
    void SetActivationDate(const CDate& date);
    CDate GetDeathDate() const { return _deathDate; }
    bool IsLandLeader() const;
    bool IsNavalLeader() const { return !IsLandLeader(); }
    bool IsExplorer() const;

    CUnit* GetUnit() const { return _pUnit; }
    // A unit he commanded before gets the placeholder leader.
    void SetUnit(CUnit* pUnit);

    // Name, skills and type; dates, unit and id stay.
    void CopyFrom(const CLeader& other);
    // Id {38, leader counter}; the counter moves on; registered with an empty name.
    void AssignNewId();
    // Draws the four skills (caller id 21) from the tradition and adds the country's leader
    // modifiers; the type must be set first. Every skill ends within 0..6.
    void GenerateSkills(const CCountryTag& country, CFixedPoint fTradition);
    // 2 fire + 4 siege + 2 shock + manoeuvre: the merged unit keeps the better leader.
    CFixedPoint GetRating() const;
    // The localised text of the type's key; empty for a type outside 0..3.
    CString GetTypeText() const;

    // The skill draws with the country's modifier values given (truncated to whole numbers).
    void GenerateSkills(CFixedPoint fTradition, int iFireBonus, int iSiegeBonus, int iShockBonus, int iNavalManeuverBonus);

private:
    CDate _activation;
    CString _sName;
    std::int32_t _iType;
    std::int32_t _iSiege;
    std::int32_t _iShock;
    std::int32_t _iFire;
    std::int32_t _iManeuver;
    CUnit* _pUnit;              // not owned; null when none
    CDate _deathDate;
};

class CNullLeader : public CLeader
{
public:
    CNullLeader();
    bool IsValid() const override { return false; }
};

// False for admirals and explorers (1 and 3), true for every other value.
bool IsLandLeaderType(int iType);
// True for davadirezozes and explorers (2 and 3) only.
bool IsExplorerType(int iType);
// The shared placeholder, made on first use and kept until the program ends.
CLeader* GetNullLeader();
// The cost of recruiting a leader from the country's values: its direct tax income
// (truncated, at most 50), its inflation in percent, and the number of leaders of the type
// it has now.
CFixedPoint GetLeaderCost(CFixedPoint fDirectTaxIncome, CFixedPoint fInflation, int iLeadersOfType);
// The same for the country of the tag and the leaders of the type it has now; 0 for a tag that
// names no country.
CFixedPoint GetLeaderCost(int iType, const CCountryTag& country);
