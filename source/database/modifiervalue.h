// CModifierValue: one entry of a modifier holder, a fixed-point value of one modifier kind.
// The kind decides how values combine: sums for additive kinds, products for the
// multiplicative one.
#pragma once

#include "database/modifierkind.h"
#include "foundation/fixedpoint.h"

class CModifierValue
{
public:
    // The NONE kind at its neutral value.
    CModifierValue();
    // The kind is not owned and must not be null.
    CModifierValue(CModifierKind* pKind, CFixedPoint fValue);

    // v + o, or v * o for a multiplicative kind.
    void Combine(const CModifierValue& other);
    // v - o, or v / o (v unchanged when o is 0).
    void Uncombine(const CModifierValue& other);
    // v * f, or (v - 1) * f + 1.
    void Scale(CFixedPoint fFactor);
    void Set(CFixedPoint fValue) { _fValue = fValue; }
    // Back to the kind's neutral value.
    void Reset();

    CFixedPoint GetValue() const { return _fValue; }
    CModifierKind* GetKind() const { return _pKind; }
    bool IsNeutral() const { return _fValue == _pKind->GetNeutralValue(); }

private:
    CModifierKind* _pKind;      // not owned
    CFixedPoint _fValue;
};

// The holders' walks combine and reset values by the thousand each month: inline.
inline void CModifierValue::Combine(const CModifierValue& other)
{
    if (_pKind->IsMultiplicative())
        _fValue *= other._fValue;
    else
        _fValue += other._fValue;
}

inline void CModifierValue::Scale(CFixedPoint fFactor)
{
    if (_pKind->IsMultiplicative())
        _fValue = (_fValue - CFixedPoint(1)) * fFactor + CFixedPoint(1);
    else
        _fValue *= fFactor;
}

inline void CModifierValue::Reset()
{
    _fValue = _pKind->GetNeutralValue();
}
