// CAdvisor: a person of one of the advisor types, with a skill level, who appeared on a date
// in a province. He waits in the advisor pool of a technology group until a country hires
// him; while hired, his type's modifiers scaled by his skill count for that country, and the
// country pays him a yearly cost until he dies.
//
// Advisors made at run time carry ids of type 39 numbered by the advisor counter
// (AssignNewId). The province history entry that brings him into the game owns him; pools
// and countries only point to him. CNullAdvisor is the shared placeholder: not valid, named
// by the localised "NO_ADVISOR", never deleted.
#pragma once

#include "database/modifierholder.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/idobject.h"

#include <cstdint>
#include <memory>

class CAdvisor;
class CAdvisorType;
class CCountryTag;
class CProvince;

// The advisor's share of his country's modifiers, labelled by his name.
class CAdvisorModifiers : public CModifierHolder
{
public:
    explicit CAdvisorModifiers(const CAdvisor& advisor);
    CString GetName() const override;

private:
    const CAdvisor& _advisor;
};

class CAdvisor : public CIdObject
{
public:
    // No name, skill 0, the null type, appeared 1.1.1 in province 0, death 9999.1.1.
    CAdvisor();
    ~CAdvisor() override;
    CAdvisor(const CAdvisor&) = delete;
    CAdvisor& operator=(const CAdvisor&) = delete;

    // name, type, skill, location, date, the id block; never the death date.
    void WriteMembers(CPersistentWriter& writer) const override;
    // An unknown type tag is logged and the type stays.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool IsValid() const { return true; }

    // Every change of what he writes touches the mark.
    bool IsChangeMarked() const override { return true; }

    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName);
    int GetSkill() const { return _iSkill; }
    CAdvisorType* GetType() const { return _pType; }
    int GetLocation() const { return _iLocation; }
    CDate GetDate() const { return _date; }
    CDate GetDeathDate() const { return _deathDate; }
    // Made on first use, so that a placeholder made before the modifier kinds are complete
    // gets a holder of the full size.
    const CAdvisorModifiers& GetModifiers() const;

    // The type's modifiers scaled by the skill; no sources.
    void UpdateModifiers();
    // A random advisor of the province (caller id 2): a real type, a skill of 1 to 6, today's
    // date, the province, and a name of the province owner's name lists. Without a real
    // advisor type nothing is drawn or changed, and false comes back.
    bool Generate(const CProvince& province);
    // Id {39, advisor counter}; the counter moves on; registered with an empty name.
    void AssignNewId();

    // skill x economy define 0 x (1 + the country's advisor_cost), in this order.
    CFixedPoint GetYearlyCost(const CCountryTag& country) const;
    // The yearly cost x (30 - years since his date, at most 20).
    CFixedPoint GetHireCost(const CCountryTag& country, const CDate& date) const;
    // In his first year only the owner of his location may take him; then every country.
    bool IsAvailableTo(const CCountryTag& country) const;
    // Available, and for a computer-led country a hiring cost below the treasury.
    bool CanBeHiredBy(const CCountryTag& country) const;
    // Less than a year since he appeared.
    bool IsNew() const;
    // The monthly death draw (caller id 1) once he is past country define 0 years.
    bool ShouldDie(const CDate& date) const;
    // The death messages for his country's capital, when the local player knows it.
    void OnDeath(const CCountryTag& country) const;

    // The yearly cost from the country's advisor_cost modifier.
    CFixedPoint GetYearlyCost(CFixedPoint fAdvisorCost) const;
    // The death test with a draw already made.
    bool ShouldDie(const CDate& date, int iDraw) const;
    // Type, skill and date of an advisor, for the callers that build one (tests, the pool).
    void Set(CAdvisorType* pType, int iSkill, const CDate& date, int iLocation);

private:
    CAdvisorModifiers& Modifiers() const;
    // The holder from the type and the skill, made afresh.
    void MakeModifiers(CAdvisorModifiers& modifiers) const;

    CString _sName;
    std::int32_t _iSkill;
    mutable std::unique_ptr<CAdvisorModifiers> _pModifiers;    // not saved; see GetModifiers
    // What UpdateModifiers last made the holder of, and the holder's stamp after: the same
    // type's values at the same skill make the same holder.
    std::uint64_t _iModifiersMade = 0;      // 0: never made
    const CModifierHolder* _pTypeMade = nullptr;
    std::uint64_t _iTypeStampMade = 0;
    std::int32_t _iSkillMade = 0;
    std::uint32_t _iKindsMade = 0;
    CAdvisorType* _pType;       // not owned
    CDate _date;
    CDate _deathDate;
    std::int32_t _iLocation;
};

class CNullAdvisor : public CAdvisor
{
public:
    CNullAdvisor();
    bool IsValid() const override { return false; }
};

// The shared placeholder, made on first use and kept until the program ends.
CAdvisor* GetNullAdvisor();
