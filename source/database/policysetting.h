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
    // Clamped to -5..+5; the entries follow. Made again at its position from sides of the
    // same stamps, with nothing changed in it since, it keeps what it holds.
    void SetValue(int iValue);
    // The current position plus the step, clamped.
    void MoveBy(int iStep);

private:
    void MakeValues(int iValue, const CModifierHolder& general, const CModifierHolder* pSide);

    CPolicy* _pPolicy;      // the slider; not owned
    int _iValue;            // -5 .. +5
    std::uint64_t _iMade = 0;       // own stamp when made; 0 for never
    std::uint64_t _iGeneral = 0;    // the general set's stamp then
    std::uint64_t _iSide = 0;       // the side's stamp then; 0 for none
};
