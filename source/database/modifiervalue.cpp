#include "database/modifiervalue.h"

#include "database/modifierkind.h"

CModifierValue::CModifierValue() : _pKind(GetNoneModifierKind()), _fValue(_pKind->GetNeutralValue()) {}

CModifierValue::CModifierValue(CModifierKind* pKind, CFixedPoint fValue) : _pKind(pKind), _fValue(fValue) {}

void CModifierValue::Uncombine(const CModifierValue& other)
{
    if (!_pKind->IsMultiplicative())
        _fValue -= other._fValue;
    else if (other._fValue != CFixedPoint())
        _fValue = _fValue / other._fValue;
}

