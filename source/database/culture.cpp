/*
 * Builds cultures with their keyword and localised name, and makes the shared null culture on
 * first request. The null culture links itself into the null group's list and must unlink itself
 * again when destroyed.
 */
#include "database/culture.h"

#include "database/culturegroup.h"
#include "database/databasetext.h"
#include "foundation/keywordindex.h"

namespace
{
    CNullCulture* s_pNullCulture = nullptr;
}

CCulture::CCulture(const CString& sTag, CCultureGroup* pGroup)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _sName(GetDatabaseText(sTag, __FILE__, __LINE__)), _pGroup(pGroup)
{
}

CCulture::~CCulture() = default;

bool CCulture::IsValid() const
{
    return true;
}

CNullCulture::CNullCulture() : CCulture("noculture", GetNullCultureGroup())
{
    GetGroup()->GetCultures().AddTail(this);
}

CNullCulture::~CNullCulture()
{
    if (s_pNullCulture == this)
        s_pNullCulture = nullptr;
    CCultureGroup* pGroup = GetGroup();
    // Compares addresses before touching the group: if the null group was deleted first, the
    // stored pointer is stale and must not be followed.
    if (pGroup == GetNullCultureGroupIfAlive())
    {
        if (CList<CCulture*>::CNode* pNode = pGroup->GetCultures().Find(this))
            pGroup->GetCultures().Remove(pNode);
    }
}

bool CNullCulture::IsValid() const
{
    return false;
}

CCulture* GetNullCulture()
{
    if (!s_pNullCulture)
        s_pNullCulture = new CNullCulture;
    return s_pNullCulture;
}
