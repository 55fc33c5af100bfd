#include "military/subunit.h"

#include "database/unittype.h"

CSubUnit::CSubUnit()
    : _pType(GetNullUnitType()), _fStrength(1), _fMorale(1), _pHome(nullptr), _pUnit(nullptr), _bMercenary(false)
{
}

CSubUnit::~CSubUnit() = default;

void CSubUnit::SetStrength(CFixedPoint fValue)
{
    if (fValue > CFixedPoint(1))
        fValue = CFixedPoint(1);
    if (fValue < CFixedPoint(0))
        fValue = CFixedPoint(0);
    _fStrength = fValue;
}

bool CSubUnit::HasStrength() const
{
    return _fStrength >= CFixedPoint::FromRaw(1);
}

void CSubUnit::SetMorale(CFixedPoint fValue)
{
    _fMorale = fValue < CFixedPoint(0) ? CFixedPoint(0) : fValue;
}

void CSubUnit::SetUnitType(const CUnitType* pType)
{
    _pType = pType != nullptr ? pType : GetNullUnitType();
}

bool CSubUnit::IsTransport() const
{
    return _pType->GetCategory() == CUnitType::_TYPE_TRANSPORT_;
}
