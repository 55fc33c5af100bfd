/*
 * Implements a graphical culture type, which registers its tag as a keyword on construction and
 * takes its name from the localised texts. The null type is a shared object made on first request.
 */
#include "database/graphicalculturetype.h"

#include "database/databasetext.h"
#include "foundation/keywordindex.h"

namespace
{
    CNullGraphicalCultureType* s_pNullType = nullptr;
}

CGraphicalCultureType::CGraphicalCultureType(const CString& sTag, int iId)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _iId(iId)
{
}

CGraphicalCultureType::~CGraphicalCultureType() = default;

CString CGraphicalCultureType::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

bool CGraphicalCultureType::IsValid() const
{
    return true;
}

CNullGraphicalCultureType::CNullGraphicalCultureType() : CGraphicalCultureType("noCultureType", 0) {}

// Resets the shared pointer only if it refers to this object, so a later request creates a new
// null type.
CNullGraphicalCultureType::~CNullGraphicalCultureType()
{
    if (s_pNullType == this)
        s_pNullType = nullptr;
}

bool CNullGraphicalCultureType::IsValid() const
{
    return false;
}

CGraphicalCultureType* GetNullGraphicalCultureType()
{
    if (!s_pNullType)
        s_pNullType = new CNullGraphicalCultureType;
    return s_pNullType;
}
