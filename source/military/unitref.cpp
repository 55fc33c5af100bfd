/*
 * Keeps a unit's id beside a cached pointer, which is null from SetId until Get looks the new id
 * up.
 */
#include "military/unitref.h"

#include "foundation/idregistry.h"
#include "military/unit.h"

CUnitRef::CUnitRef() : _pUnit(nullptr) {}

CUnitRef::CUnitRef(CUnit* pUnit) : _pUnit(pUnit), _id(pUnit != nullptr ? pUnit->GetId() : NULL_ID) {}

CUnit* CUnitRef::Get() const
{
    _pUnit = _id.IsNull() ? nullptr : AsUnit(FindIdObject(_id));
    return _pUnit;
}

void CUnitRef::SetId(const CId& id)
{
    _id = id;
    _pUnit = nullptr;
}
