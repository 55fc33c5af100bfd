#include "military/unit.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "gamestate/province.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/subunit.h"

#include <ostream>

CUnit::CUnit() : _pLocation(nullptr), _sName("NoNameDefined") {}

CUnit::~CUnit()
{
    if (IsRandomLogEnabled())
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Deleting unit " << GetId().GetNumber() << " " << GetId().GetType()
                                                     << std::endl;
    _subUnits.DeleteAll();
    if (_pLocation != nullptr)
        _pLocation->RemoveUnit(this);
    _pLocation = nullptr;
}

CArmy* CUnit::AsArmy()
{
    return nullptr;
}

CNavy* CUnit::AsNavy()
{
    return nullptr;
}

void CUnit::SetOwnerTag(const CCountryTag& tag)
{
    _owner = tag;
    for (CSubUnit* pSubUnit : _subUnits)
        pSubUnit->SetOwner(tag);
}

void CUnit::SetLocation(CProvince* pProvince)
{
    if (_pLocation != nullptr)
        _pLocation->RemoveUnit(this);
    _pLocation = pProvince;
    if (_pLocation != nullptr)
        _pLocation->AddUnit(this);
    if (CNavy* pNavy = AsNavy())
    {
        for (CArmy* pArmy : pNavy->GetTransportedArmies())
            pArmy->SetLocation(pProvince);
    }
}

void CUnit::PlaceModel(CProvince* pProvince)
{
    SetLocation(pProvince);
}

void CUnit::UpdateGraphics() {}

void CUnit::AddSubUnit(CSubUnit* pSubUnit)
{
    if (pSubUnit == nullptr)
        return;
    _subUnits.AddTail(pSubUnit);
    pSubUnit->SetOwner(_owner);
    pSubUnit->SetUnit(this);
}

void CUnit::RemoveSubUnit(CSubUnit* pSubUnit)
{
    if (_subUnits.Remove(_subUnits.Find(pSubUnit)))
        pSubUnit->SetUnit(nullptr);
}

bool CUnit::Contains(const CSubUnit* pSubUnit) const
{
    for (const CSubUnit* pOwn : _subUnits)
    {
        if (pOwn == pSubUnit)
            return true;
    }
    return false;
}

CSubUnit* CUnit::GetSubUnit(int iIndex) const
{
    if (iIndex < 0)
        return nullptr;
    for (CSubUnit* pSubUnit : _subUnits)
    {
        if (iIndex == 0)
            return pSubUnit;
        --iIndex;
    }
    return nullptr;
}

CFixedPoint CUnit::GetStrength() const
{
    CFixedPoint fSum;
    for (const CSubUnit* pSubUnit : _subUnits)
        fSum += pSubUnit->GetStrength();
    return fSum;
}

CUnit* AsUnit(CIdObject* pObject)
{
    return dynamic_cast<CUnit*>(pObject);
}
