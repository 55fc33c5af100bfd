// CPolicySetting: one country's position on one policy slider, and the modifiers that
// position gives: the policy's general set times the position, plus the set of the side the
// slider stands on times the steps to that side. At 0 every entry is neutral.
#pragma once

#include "database/modifierholder.h"

class CPolicy;

class CPolicySetting : public CModifierHolder
{
public:
    static constexpr int MIN_VALUE = -5;
    static constexpr int MAX_VALUE = 5;

    // At position 0.
    explicit CPolicySetting(CPolicy* pPolicy);
    ~CPolicySetting() override;

    // The policy's name.
    CString GetName() const override;

    CPolicy* GetPolicy() const { return _pPolicy; }
    int GetValue() const { return _iValue; }
    // Clamped to -5..+5; the entries follow.
    void SetValue(int iValue);
    // The current position plus the step, clamped.
    void MoveBy(int iStep);

private:
    CPolicy* _pPolicy;      // the slider; not owned
    int _iValue;            // -5 .. +5
};
