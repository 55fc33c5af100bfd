// CCountryHistoryAdapter: a country record as the history sees it. Culture, accepted cultures,
// religion, government, technology group, capital, policies, technology levels and ideas go
// straight to the CCountry (a tag that names nothing sets the database's null object). A name
// the database does not know for an accepted culture, a policy, a technology table or an idea
// stays in the plain target's own fields, as do what the record cannot hold safely yet
// (rulers and leaders as history reads them, flags).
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

private:
    CCountry& _country;
};
