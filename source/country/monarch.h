// CMonarch: a country's ruler, a person with three skills (DIP, ADM, MIL, normally 3 to 9)
// that feed the country's modifiers through the static modifiers "monarch_adm",
// "monarch_dip" and "monarch_mil". A ruler may be a woman or a regent, and may lead troops,
// in which case he owns his own leader record.
//
// Rulers made at run time carry ids of type 37 numbered by the monarch counter (AssignNewId).
// CNullMonarch is the one shared placeholder for "no ruler": not valid, named "No Ruler", and
// never deleted; a country holds it until it gets a ruler.
#pragma once

#include "database/modifierholder.h"
#include "foundation/idobject.h"

#include <cstdint>
#include <memory>

class CLeader;

// The ruler's share of the country's modifiers; labelled by the localised "CURRENT_MONARCH".
class CMonarchModifiers : public CModifierHolder
{
public:
    CString GetName() const override;
};

class CMonarch : public CIdObject
{
public:
    CMonarch();
    // Also deletes the leader record.
    ~CMonarch() override;
    CMonarch(const CMonarch&) = delete;
    CMonarch& operator=(const CMonarch&) = delete;

    // name, DIP, ADM, MIL, female and regent only when set, the id block, and the leader
    // block while he has one.
    void WriteMembers(CPersistentWriter& writer) const override;
    // Every key but the ruler's own goes to the id reader; the ruler registers under the id
    // he then has.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    virtual bool IsValid() const { return true; }

    // Every change of what he writes touches the mark, his leader's changes the leader's.
    bool IsChangeMarked() const override { return true; }
    void ClaimMarks(const CChangeWatch& watch) const override;

    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName);
    int GetDIP() const { return _iDIP; }
    int GetADM() const { return _iADM; }
    int GetMIL() const { return _iMIL; }
    bool IsFemale() const { return _bFemale; }
    void SetFemale(bool bFemale);
    bool IsRegent() const { return _bRegent; }
    void SetRegent(bool bRegent);

    // The ruler's own leader record while he leads troops; null otherwise.
    CLeader* GetLeader() const { return _pLeader; }
    // Takes ownership; a record held before is deleted.
    void SetLeader(CLeader* pLeader);
    bool IsLeader() const { return _pLeader != nullptr; }

    // Sets the name and draws DIP, ADM and MIL, in this order, each with RandomSkill.
    void Generate(const CString& sName, int iBase);
    // One draw (caller id 23): draw mod 6 + base + 3, kept within 3..9.
    static int RandomSkill(int iBase);
    // Id {37, monarch counter}; the counter moves on; registered with an empty name.
    void AssignNewId();

    // The holder from the skills: each of the three static modifiers scaled by its skill; a
    // missing one adds nothing. The holder keeps no sources.
    void UpdateModifiers();
    // Made on first use, so that a ruler made before the modifier kinds are complete (the
    // placeholder) gets a holder of the full size.
    const CMonarchModifiers& GetModifiers() const;
    // The effect text of one static modifier scaled by the skill; empty when it is missing.
    CString GetAdmEffectText() const;
    CString GetDipEffectText() const;
    CString GetMilEffectText() const;

private:
    // What UpdateModifiers last made the holder of, and the holder's stamp after: the same
    // static modifiers' values at the same skills make the same holder.
    struct SModifiersMade
    {
        std::uint64_t iHolder = 0;      // 0: never made
        const CModifierHolder* apShares[3] = {};
        std::uint64_t aiShareStamps[3] = {};
        std::int32_t aiSkills[3] = {};
        std::uint32_t iKinds = 0;
    };

    CMonarchModifiers& Modifiers() const;

    CString _sName;
    std::int32_t _iDIP;
    std::int32_t _iMIL;
    std::int32_t _iADM;
    CLeader* _pLeader;              // owned; null while he leads no troops
    mutable std::unique_ptr<CMonarchModifiers> _pModifiers;    // not saved; see GetModifiers
    SModifiersMade _made;
    bool _bRegent;
    bool _bFemale;
};

class CNullMonarch : public CMonarch
{
public:
    CNullMonarch();
    bool IsValid() const override { return false; }
};

// The shared placeholder, made on first use and kept until the program ends.
CMonarch* GetNullMonarch();
