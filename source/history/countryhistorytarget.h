// CCountryHistoryTarget: what a country history entry changes, and the plain stand-in for a
// live country: culture, religion, government, technology group, capital, policies,
// technology levels, ideas, ruler and earlier rulers, leaders, flags and the country's place
// among the electors. Database objects are their tags. Rulers and leaders are people the
// target makes for the history (ReadPerson); it points to them and never owns them.
#pragma once

#include <map>
#include <vector>

#include "foundation/date.h"
#include "foundation/string.h"
#include "history/historytarget.h"

class CIdObject;
class CPersistentReader;

class CCountryHistoryTarget : public CHistoryTarget
{
public:
    explicit CCountryHistoryTarget(const CString& sTag = CString("---"));
    ~CCountryHistoryTarget() override;

    // The shared entries' values: primary_culture, religion, government and technology_group
    // as text, capital as a number, the accepted cultures and the flags as the
    // add_accepted_culture and set_country_flag lists, the ideas as things.
    CString GetText(std::uint32_t iKey) const override;
    void SetText(std::uint32_t iKey, const CString& sValue) override;
    int GetInteger(std::uint32_t iKey) const override;
    void SetInteger(std::uint32_t iKey, int iValue) override;
    void AddToList(std::uint32_t iList, const CString& sName) override;
    void RemoveFromList(std::uint32_t iList, const CString& sName) override;
    bool HasThing(const CString& sTag) const override;
    void AddThing(const CString& sTag) override;
    void RemoveThing(const CString& sTag) override;

    const CString& GetTag() const { return _sTag; }

    virtual CString GetPrimaryCulture() const { return _sPrimaryCulture; }
    virtual void SetPrimaryCulture(const CString& sTag) { _sPrimaryCulture = sTag; }
    virtual void AddAcceptedCulture(const CString& sTag);
    virtual void RemoveAcceptedCulture(const CString& sTag);
    virtual bool HasAcceptedCulture(const CString& sTag) const;
    virtual CString GetReligion() const { return _sReligion; }
    virtual void SetReligion(const CString& sTag) { _sReligion = sTag; }
    virtual int GetCapital() const { return _iCapital; }
    virtual void SetCapital(int iProvince) { _iCapital = iProvince; }
    virtual CString GetGovernment() const { return _sGovernment; }
    virtual void SetGovernment(const CString& sTag) { _sGovernment = sTag; }
    virtual CString GetTechnologyGroup() const { return _sTechnologyGroup; }
    virtual void SetTechnologyGroup(const CString& sTag) { _sTechnologyGroup = sTag; }
    virtual int GetPolicy(const CString& sPolicy) const;
    virtual void SetPolicy(const CString& sPolicy, int iValue) { _mPolicies[sPolicy] = iValue; }
    virtual int GetTechnologyLevel(const CString& sTable) const;
    virtual void SetTechnologyLevel(const CString& sTable, int iLevel) { _mTechnology[sTable] = iLevel; }
    virtual bool HasIdea(const CString& sIdea) const;
    virtual void AdoptIdea(const CString& sIdea);
    virtual void DropIdea(const CString& sIdea);

    // People. The target makes the rulers and leaders of the history's blocks: a plain
    // target a CHistoryPerson that keeps the block, the live country's target real
    // rulers and leaders. The caller owns what ReadPerson returns.
    virtual CIdObject* ReadPerson(CPersistentReader& reader, bool bMonarch);
    // A person that stands for someone (not null, not a placeholder).
    virtual bool IsRealPerson(const CIdObject* pPerson) const { return pPerson != nullptr; }
    // The ruler's own leader while he leads troops, else null.
    virtual CIdObject* GetRulerLeader(const CIdObject* pMonarch) const;
    virtual CString GetPersonName(const CIdObject* pPerson) const;

    // Null (or a placeholder): no ruler.
    virtual CIdObject* GetMonarch() const { return _pMonarch; }
    virtual void SetMonarch(CIdObject* pMonarch) { _pMonarch = pMonarch; }
    // Ignores a ruler already there.
    virtual void AddPreviousMonarch(CIdObject* pMonarch);
    virtual void RemoveLastPreviousMonarch();
    virtual int GetPreviousMonarchCount() const { return static_cast<int>(_aPreviousMonarchs.size()); }
    virtual CIdObject* GetPreviousMonarch(int iIndex) const { return _aPreviousMonarchs[static_cast<std::size_t>(iIndex)]; }
    // The leader takes the date as his activation.
    virtual void AddLeader(CIdObject* pLeader, const CDate& activation);
    // Adds the leader back with the activation he had.
    virtual void RestoreLeader(CIdObject* pLeader);
    virtual void RemoveLeader(CIdObject* pLeader);
    virtual int GetLeaderCount() const { return static_cast<int>(_aLeaders.size()); }
    virtual CIdObject* GetLeader(int iIndex) const { return _aLeaders[static_cast<std::size_t>(iIndex)]._pLeader; }
    virtual CDate GetLeaderActivation(int iIndex) const { return _aLeaders[static_cast<std::size_t>(iIndex)]._activation; }

    // The country's place among the electors; by default the current world's empire target.
    virtual void AddElector();
    virtual void RemoveElector();

    virtual bool HasFlag(const CString& sFlag) const;
    virtual void SetFlag(const CString& sFlag);
    virtual void ClearFlag(const CString& sFlag);

    // Every value as text, for comparing two states.
    CString Describe() const;

private:
    struct SLeader
    {
        CIdObject* _pLeader;
        CDate _activation;
    };

    CString _sTag;
    CString _sPrimaryCulture;
    std::vector<CString> _aAcceptedCultures;
    CString _sReligion;
    int _iCapital = 0;
    CString _sGovernment;
    CString _sTechnologyGroup;
    std::map<CString, int> _mPolicies;
    std::map<CString, int> _mTechnology;
    std::vector<CString> _aIdeas;
    CIdObject* _pMonarch = nullptr;
    std::vector<CIdObject*> _aPreviousMonarchs;
    std::vector<SLeader> _aLeaders;
    std::map<const CIdObject*, CDate> _mActivations;    // the last activation each leader got
    std::vector<CString> _aFlags;
};

// CEmpireHistoryTarget: the empire's electors and emperor as the country history sets them.
class CEmpireHistoryTarget
{
public:
    CEmpireHistoryTarget();
    virtual ~CEmpireHistoryTarget();

    virtual void AddElector(const CString& sTag);
    virtual void RemoveElector(const CString& sTag);
    virtual bool IsElector(const CString& sTag) const;
    virtual CString GetEmperor() const { return _sEmperor; }
    virtual void SetEmperor(const CString& sTag) { _sEmperor = sTag; }
    CString Describe() const;

private:
    std::vector<CString> _aElectors;
    CString _sEmperor = "---";
};
