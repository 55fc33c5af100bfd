/*
 * Ties an advisor type to its tag, which serves as keyword and as key to its texts. A shared null
 * type, told apart by IsValid, stands in where there is no real one.
 */
#include "database/advisortype.h"

#include "database/databasetext.h"
#include "foundation/keywordindex.h"

namespace
{
    CNullAdvisorType* s_pNullType = nullptr;
}

CAdvisorType::CAdvisorType(const CString& sTag, int iId) : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _iId(iId) {}

CAdvisorType::~CAdvisorType() = default;

CString CAdvisorType::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CAdvisorType::GetDesc() const
{
    return GetDatabaseText(_sTag + "_desc", __FILE__, __LINE__);
}

bool CAdvisorType::IsValid() const
{
    return true;
}

CNullAdvisorType::CNullAdvisorType() : CAdvisorType("noAdvisorType", 0) {}

CNullAdvisorType::~CNullAdvisorType()
{
    // Clearing the pointer lets GetNullAdvisorType build a new one after a release, and makes a
    // second release harmless.
    if (s_pNullType == this)
        s_pNullType = nullptr;
}

bool CNullAdvisorType::IsValid() const
{
    return false;
}

CAdvisorType* GetNullAdvisorType()
{
    if (!s_pNullType)
        s_pNullType = new CNullAdvisorType;
    return s_pNullType;
}

void ReleaseNullAdvisorType()
{
    delete s_pNullType;
}
