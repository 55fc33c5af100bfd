// CModifierValue: one entry of a modifier holder, a fixed-point value of one modifier kind.
// The kind decides how values combine: sums for additive kinds, products for the
// multiplicative one.
#pragma once

#include "foundation/fixedpoint.h"

#include <cstdint>

class CModifierKind;

class CModifierValue
{
public:
    // The NONE kind at its neutral value.
    CModifierValue();
    // The kind is not owned and must not be null.
    CModifierValue(CModifierKind* pKind, CFixedPoint fValue);

    // v + o, or v * o for a multiplicative kind.
    void Combine(const CModifierValue& other)
    {
        if (_bMultiplicative)
            _fValue *= other._fValue;
        else
            _fValue += other._fValue;
    }
    // v - o, or v / o (v unchanged when o is 0).
    void Uncombine(const CModifierValue& other);
    // v * f, or (v - 1) * f + 1.
    void Scale(CFixedPoint fFactor)
    {
        if (_bMultiplicative)
            _fValue = (_fValue - CFixedPoint(1)) * fFactor + CFixedPoint(1);
        else
            _fValue *= fFactor;
    }
    void Set(CFixedPoint fValue) { _fValue = fValue; }
    // Back to the kind's neutral value.
    void Reset() { _fValue = GetNeutralValue(); }

    CFixedPoint GetValue() const { return _fValue; }
    CModifierKind* GetKind() const;
    bool IsNeutral() const { return _fValue == GetNeutralValue(); }

private:
    CFixedPoint GetNeutralValue() const { return _bMultiplicative ? CFixedPoint(1) : CFixedPoint(); }

    // The holders' walks touch thousands of entries a month: a value keeps its kind as a
    // small number, and the one fact of it they need, so that an entry takes eight bytes.
    CFixedPoint _fValue;
    std::int16_t _iKind;        // the kind's index in the kind list; below 0 a kind outside it (see GetKind)
    bool _bMultiplicative;      // the kind's
};
