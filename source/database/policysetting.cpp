#include "database/policysetting.h"

#include "database/modifierkind.h"
#include "database/policy.h"

#include <algorithm>

CPolicySetting::CPolicySetting(CPolicy* pPolicy) : _pPolicy(pPolicy), _iValue(0) {}

CPolicySetting::~CPolicySetting() = default;

CString CPolicySetting::GetName() const
{
    return _pPolicy->GetName();
}

void CPolicySetting::SetValue(int iValue)
{
    const int iClamped = std::clamp(iValue, MIN_VALUE, MAX_VALUE);
    const CModifierHolder& general = _pPolicy->GetGeneralModifiers();
    const CModifierHolder* pSide = iClamped < 0 ? &_pPolicy->GetLeftModifiers()
                                   : iClamped > 0 ? &_pPolicy->GetRightModifiers() : nullptr;
    // The values are made from a cleared holder: the sides and the position alone decide them.
    if (_iMade != 0 && GetStamp() == _iMade && iClamped == _iValue && general.GetStamp() == _iGeneral
        && (pSide != nullptr ? pSide->GetStamp() : 0) == _iSide && GetEntryCount() == GetModifierKindCount())
        return;
    MakeValues(iClamped, general, pSide);
    _iMade = GetStamp();
    _iGeneral = general.GetStamp();
    _iSide = pSide != nullptr ? pSide->GetStamp() : 0;
}

void CPolicySetting::MakeValues(int iValue, const CModifierHolder& general, const CModifierHolder* pSide)
{
    _iValue = iValue;
    Clear();
    // Every country moves its sliders each month: where every holder has an entry per kind,
    // the sum is made in place, the same steps on the same values as through the copies.
    const int iKinds = GetModifierKindCount();
    if (GetEntryCount() == iKinds && general.GetEntryCount() == iKinds &&
        (pSide == nullptr || pSide->GetEntryCount() == iKinds))
    {
        Assign(general);
        Scale(CFixedPoint(_iValue));
        if (pSide != nullptr)
            CombineScaled(*pSide, CFixedPoint(_iValue < 0 ? -_iValue : _iValue));
        return;
    }
    CModifierHolder copy;
    copy.Assign(_pPolicy->GetGeneralModifiers());
    copy.Scale(CFixedPoint(_iValue));
    CModifierHolder side;
    if (_iValue < 0)
    {
        side.Assign(_pPolicy->GetLeftModifiers());
        side.Scale(CFixedPoint(-_iValue));
        copy.Add(&side);
    }
    else if (_iValue > 0)
    {
        side.Assign(_pPolicy->GetRightModifiers());
        side.Scale(CFixedPoint(_iValue));
        copy.Add(&side);
    }
    Assign(copy);
}

void CPolicySetting::MoveBy(int iStep)
{
    // In 64 bits, so no step can overflow before the clamp.
    const long long iTarget = static_cast<long long>(_iValue) + iStep;
    SetValue(static_cast<int>(std::clamp<long long>(iTarget, MIN_VALUE, MAX_VALUE)));
}
