// CCountryHistoryTarget: what a country history entry changes, until the live country takes
// its place: culture, religion, government, technology group, capital, policies, technology
// levels, ideas, ruler and earlier rulers, leaders and flags. Database objects are their
// tags; rulers and leaders are the records history read for them (not owned).
#pragma once

#include <map>
#include <vector>

#include "foundation/date.h"
#include "foundation/string.h"

class CHistoryRecord;

class CCountryHistoryTarget
{
public:
    explicit CCountryHistoryTarget(const CString& sTag = CString("---"));
    virtual ~CCountryHistoryTarget();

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

    // Null: no ruler.
    virtual const CHistoryRecord* GetMonarch() const { return _pMonarch; }
    virtual void SetMonarch(const CHistoryRecord* pMonarch) { _pMonarch = pMonarch; }
    // Ignores a ruler already there.
    virtual void AddPreviousMonarch(const CHistoryRecord* pMonarch);
    virtual void RemoveLastPreviousMonarch();
    const std::vector<const CHistoryRecord*>& GetPreviousMonarchs() const { return _aPreviousMonarchs; }
    virtual void AddLeader(const CHistoryRecord* pLeader, const CDate& activation);
    virtual void RemoveLeader(const CHistoryRecord* pLeader);
    int GetLeaderCount() const { return static_cast<int>(_aLeaders.size()); }

    virtual bool HasFlag(const CString& sFlag) const;
    virtual void SetFlag(const CString& sFlag);
    virtual void ClearFlag(const CString& sFlag);

    // Every value as text, for comparing two states.
    CString Describe() const;

private:
    struct SLeader
    {
        const CHistoryRecord* _pLeader;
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
    const CHistoryRecord* _pMonarch = nullptr;
    std::vector<const CHistoryRecord*> _aPreviousMonarchs;
    std::vector<SLeader> _aLeaders;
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
