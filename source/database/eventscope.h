// CEventScope: the context in which trigger conditions are evaluated: a country (by its tag
// letters) and a province id. The default scope has the null country "---" and province 0.
#pragma once

#include "foundation/string.h"

class CEventScope
{
public:
    CEventScope();
    CEventScope(const CString& sCountryTag, int iProvince);

    const CString& GetCountryTag() const { return _sCountryTag; }
    void SetCountryTag(const CString& sTag) { _sCountryTag = sTag; }
    int GetProvince() const { return _iProvince; }
    void SetProvince(int iProvince) { _iProvince = iProvince; }

private:
    CString _sCountryTag;   // three letters; "---" for none
    int _iProvince;         // province id; 0 for none
};
