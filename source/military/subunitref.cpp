/*
 * Get resolves the stored id afresh each time, never answering from the cached pointer.
 */
#include "military/subunitref.h"

#include "foundation/idregistry.h"
#include "military/subunit.h"

CSubUnitRef::CSubUnitRef() : _pSubUnit(nullptr) {}

CSubUnitRef::CSubUnitRef(CSubUnit* pSubUnit)
    : _pSubUnit(pSubUnit), _id(pSubUnit != nullptr ? pSubUnit->GetId() : NULL_ID)
{
}

CSubUnit* CSubUnitRef::Get() const
{
    // An id held by another kind of object casts to null.
    _pSubUnit = _id.IsNull() ? nullptr : dynamic_cast<CSubUnit*>(FindIdObject(_id));
    return _pSubUnit;
}

void CSubUnitRef::SetId(const CId& id)
{
    _id = id;
    _pSubUnit = nullptr;
}
