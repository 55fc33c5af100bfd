// CCountryHistoryAdapter: a country record as the history sees it. Culture, accepted cultures,
// religion, government, technology group, capital, policies, technology levels and ideas go
// straight to the CCountry (a tag that names nothing sets the database's null object). A name
// the database does not know for an accepted culture, a policy, a technology table or an idea
// stays in the plain target's own fields. Rulers, previous rulers and leaders are the
// country's own CMonarch and CLeader records, the flags its flag set; the electors go to the
// game state's empire.
#pragma once

#include "history/countryhistorytarget.h"

class CCountry;

class CCountryHistoryAdapter : public CCountryHistoryTarget
{
public:
    explicit CCountryHistoryAdapter(CCountry& country);
    ~CCountryHistoryAdapter() override;

    CCountry& GetCountry() const { return _country; }

    CString GetPrimaryCulture() const override;
    void SetPrimaryCulture(const CString& sTag) override;
    CString GetReligion() const override;
    void SetReligion(const CString& sTag) override;
    int GetCapital() const override;
    void SetCapital(int iProvince) override;
    CString GetGovernment() const override;
    void SetGovernment(const CString& sTag) override;
    CString GetTechnologyGroup() const override;
    void SetTechnologyGroup(const CString& sTag) override;
    // A policy the database does not know stays in the plain fields.
    int GetPolicy(const CString& sPolicy) const override;
    void SetPolicy(const CString& sPolicy, int iValue) override;
    void AddAcceptedCulture(const CString& sTag) override;
    void RemoveAcceptedCulture(const CString& sTag) override;
    bool HasAcceptedCulture(const CString& sTag) const override;
    int GetTechnologyLevel(const CString& sTable) const override;
    void SetTechnologyLevel(const CString& sTable, int iLevel) override;
    bool HasIdea(const CString& sIdea) const override;
    void AdoptIdea(const CString& sIdea) override;
    void DropIdea(const CString& sIdea) override;

    // Real rulers and leaders: a ruler or leader block becomes a CMonarch or CLeader,
    // registered under the id it read, else under a new one of its kind.
    CIdObject* ReadPerson(CPersistentReader& reader, bool bMonarch) override;
    bool IsRealPerson(const CIdObject* pPerson) const override;
    CIdObject* GetRulerLeader(const CIdObject* pMonarch) const override;
    CString GetPersonName(const CIdObject* pPerson) const override;
    // The country's ruler, the placeholder when it has none; anything but a CMonarch sets
    // the placeholder.
    CIdObject* GetMonarch() const override;
    void SetMonarch(CIdObject* pMonarch) override;
    void AddPreviousMonarch(CIdObject* pMonarch) override;
    void RemoveLastPreviousMonarch() override;
    int GetPreviousMonarchCount() const override;
    CIdObject* GetPreviousMonarch(int iIndex) const override;
    // Anything but a CLeader is ignored.
    void AddLeader(CIdObject* pLeader, const CDate& activation) override;
    void RestoreLeader(CIdObject* pLeader) override;
    void RemoveLeader(CIdObject* pLeader) override;
    int GetLeaderCount() const override;
    CIdObject* GetLeader(int iIndex) const override;
    CDate GetLeaderActivation(int iIndex) const override;
    // The country's flag set.
    bool HasFlag(const CString& sFlag) const override;
    void SetFlag(const CString& sFlag) override;
    void ClearFlag(const CString& sFlag) override;
    // The game state's empire as well as the history's empire target.
    void AddElector() override;
    void RemoveElector() override;

private:
    CCountry& _country;
};
