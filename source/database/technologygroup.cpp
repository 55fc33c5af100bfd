/*
 * Holds a technology group's tag, keyword, id and modifier, and supplies the one shared null
 * group, told apart by IsValid.
 */
#include "database/technologygroup.h"

#include "database/databasetext.h"
#include "foundation/keywordindex.h"

CTechnologyGroup::CTechnologyGroup(const CString& sTag, int iId, CFixedPoint fModifier)
    : _sTag(sTag), _iKeyword(AddKeyword(sTag)), _iId(iId), _fModifier(fModifier)
{
}

CTechnologyGroup::~CTechnologyGroup() = default;

CString CTechnologyGroup::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

bool CTechnologyGroup::IsValid() const
{
    return true;
}

// Raw 10 is 0.01: above 0, so research costs can still be divided by it.
CNullTechnologyGroup::CNullTechnologyGroup() : CTechnologyGroup("notechgroup", 0, CFixedPoint::FromRaw(10)) {}

bool CNullTechnologyGroup::IsValid() const
{
    return false;
}

CTechnologyGroup* GetNullTechnologyGroup()
{
    static CNullTechnologyGroup* s_pNull = new CNullTechnologyGroup;
    return s_pNull;
}
