// CIdea: one national idea of ideas.txt, a modifier set that a country adopts, in the group
// whose block holds it, with two flags. The null idea ("noidea", id 0, of the null group)
// is every country's default and is in the idea map.
#pragma once

#include "database/modifierholder.h"

#include <cstdint>

class CIdeaGroup;

class CIdea : public CModifierHolder
{
public:
    // Registers the tag as a script keyword.
    CIdea(CIdeaGroup* pGroup, const CString& sTag, int iId);
    ~CIdea() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The localised text of the tag.
    CString GetName() const override;
    // "MAY_EXPLORE" when it may explore, "MAY_ATTACK_RELIGIOUS_ENEMIES" when it gives the
    // casus belli, then the modifier lines, each appended directly to the previous.
    CString GetEffectText() const override;
    // The localised text of tag + "_desc".
    virtual CString GetDesc() const;
    virtual bool IsValid() const;

    bool MayExplore() const { return _bMayExplore; }
    bool GivesCbOnReligiousEnemies() const { return _bCbOnReligiousEnemies; }
    CIdeaGroup* GetGroup() const { return _pGroup; }
    const CString& GetTag() const { return _sTag; }
    int GetId() const { return _iId; }
    std::uint32_t GetKeyword() const { return _iKeyword; }

private:
    std::uint32_t _iKeyword;        // the tag as a keyword
    CString _sTag;                  // the idea's key inside its group
    CIdeaGroup* _pGroup;            // not owned
    int _iId;                       // 0 null, then file order across groups
    bool _bMayExplore;              // may_explore
    bool _bCbOnReligiousEnemies;    // cb_on_religious_enemies
};

// Of the null group, among its members.
class CNullIdea : public CIdea
{
public:
    CNullIdea();
    ~CNullIdea() override;
    bool IsValid() const override;
};

// Made on first use; the idea database deletes it when it is released.
CIdea* GetNullIdea();
