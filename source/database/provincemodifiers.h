// CProvinceModifiers: the modifier sum of one province. A country's sum holds its provinces'
// sums among its sources, and the explanation of a value names the province before each
// line that comes from it.
//
// The province object belongs to the map logic; the province hands its localised name in
// (SetProvinceName), so this holder needs nothing of the province's class.
#pragma once

#include "database/modifierholder.h"

class CProvince;

class CProvinceModifiers : public CModifierHolder
{
public:
    explicit CProvinceModifiers(CProvince* pProvince);
    ~CProvinceModifiers() override;

    bool IsProvinceModifiers() const override;

    CProvince* GetProvince() const { return _pProvince; }
    const CString& GetProvinceName() const { return _sProvinceName; }
    void SetProvinceName(const CString& sName) { _sProvinceName = sName; }

private:
    CProvince* _pProvince;      // the owner; not owned
    CString _sProvinceName;     // heads this holder's lines in a country's explanation
};
