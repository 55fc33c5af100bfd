#include "database/modifiervalue.h"

#include "database/modifierkind.h"

#include <vector>

namespace
{
    // Kinds a value was made of that are not at their index of the kind list (the NONE kind),
    // in the order first met; value n stands for -1 - n. Never emptied: few and not owned.
    std::vector<CModifierKind*>& GetOutsideKinds()
    {
        static std::vector<CModifierKind*> s_apKinds;
        return s_apKinds;
    }

    std::int16_t KindNumber(CModifierKind* pKind)
    {
        const int iIndex = pKind->GetIndex();
        if (iIndex >= 0 && iIndex <= INT16_MAX && GetModifierKind(iIndex) == pKind)
            return static_cast<std::int16_t>(iIndex);
        std::vector<CModifierKind*>& apOutside = GetOutsideKinds();
        for (std::size_t i = 0; i < apOutside.size(); ++i)
        {
            if (apOutside[i] == pKind)
                return static_cast<std::int16_t>(-1 - static_cast<int>(i));
        }
        apOutside.push_back(pKind);
        return static_cast<std::int16_t>(-static_cast<int>(apOutside.size()));
    }
}

CModifierValue::CModifierValue() : CModifierValue(GetNoneModifierKind(), GetNoneModifierKind()->GetNeutralValue()) {}

CModifierValue::CModifierValue(CModifierKind* pKind, CFixedPoint fValue)
    : _fValue(fValue), _iKind(KindNumber(pKind)), _bMultiplicative(pKind->IsMultiplicative())
{
}

CModifierKind* CModifierValue::GetKind() const
{
    if (_iKind >= 0)
        return GetModifierKind(_iKind);
    return GetOutsideKinds()[static_cast<std::size_t>(-1 - _iKind)];
}

void CModifierValue::Uncombine(const CModifierValue& other)
{
    if (!_bMultiplicative)
        _fValue -= other._fValue;
    else if (other._fValue != CFixedPoint())
        _fValue = _fValue / other._fValue;
}
