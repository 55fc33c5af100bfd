/*
 * Looks up a group's name once, at construction; the null group skips this and keeps an empty
 * name.
 */
#include "database/religiongroup.h"

#include "database/databasetext.h"

CReligionGroup::CReligionGroup(const CString& sTag, int iIndex) : _sTag(sTag), _iIndex(iIndex)
{
    if (!(sTag == "none"))
        _sName = GetDatabaseText(sTag, __FILE__, __LINE__);
}

CReligionGroup* GetNullReligionGroup()
{
    static CReligionGroup* s_pNull = new CReligionGroup("none", -1);
    return s_pNull;
}
