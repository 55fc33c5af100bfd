// CModifierValue: one entry of a modifier holder, a fixed-point value of one modifier kind.
// The kind decides how values combine: sums for additive kinds, products for the
// multiplicative one.
#pragma once

#include "foundation/fixedpoint.h"

class CModifierKind;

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
    void Set(CFixedPoint fValue);
    // Back to the kind's neutral value.
    void Reset();

    CFixedPoint GetValue() const { return _fValue; }
    CModifierKind* GetKind() const { return _pKind; }
    bool IsNeutral() const;

private:
    CModifierKind* _pKind;      // not owned
    CFixedPoint _fValue;
};
