#include "database/modifiervalue.h"

#include "database/modifierkind.h"

CModifierValue::CModifierValue() : _pKind(GetNoneModifierKind()), _fValue(_pKind->GetNeutralValue()) {}

CModifierValue::CModifierValue(CModifierKind* pKind, CFixedPoint fValue) : _pKind(pKind), _fValue(fValue) {}

void CModifierValue::Combine(const CModifierValue& other)
{
    if (_pKind->IsMultiplicative())
        _fValue *= other._fValue;
    else
        _fValue += other._fValue;
}

void CModifierValue::Uncombine(const CModifierValue& other)
{
    if (!_pKind->IsMultiplicative())
        _fValue -= other._fValue;
    else if (other._fValue != CFixedPoint())
        _fValue = _fValue / other._fValue;
}

void CModifierValue::Scale(CFixedPoint fFactor)
{
    if (_pKind->IsMultiplicative())
        _fValue = (_fValue - CFixedPoint(1)) * fFactor + CFixedPoint(1);
    else
        _fValue *= fFactor;
}

void CModifierValue::Set(CFixedPoint fValue)
{
    _fValue = fValue;
}

void CModifierValue::Reset()
{
    _fValue = _pKind->GetNeutralValue();
}

bool CModifierValue::IsNeutral() const
{
    return _fValue == _pKind->GetNeutralValue();
}
