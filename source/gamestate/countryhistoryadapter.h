// CCountryHistoryAdapter: a country record as the history sees it. Culture, religion,
// government, technology group, capital and policies go straight to the CCountry (a tag
// that names nothing sets the database's null object); what the record cannot hold safely
// yet (accepted cultures, ideas, technology levels, rulers and leaders as history reads
// them, flags) stays in the plain target's own fields.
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

private:
    CCountry& _country;
};
