#include "database/staticmodifier.h"

#include "database/databasetext.h"

CStaticModifier::CStaticModifier() = default;

CStaticModifier::CStaticModifier(const CString& sTag) : _sTag(sTag) {}

CStaticModifier::~CStaticModifier() = default;

CString CStaticModifier::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CStaticModifier::GetDesc() const
{
    return GetDatabaseText("desc_" + _sTag, __FILE__, __LINE__);
}
