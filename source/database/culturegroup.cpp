/*
 * Makes groups and keeps the shared null group, whose pointer is reset on destruction so that a
 * deleted group is not returned.
 */
#include "database/culturegroup.h"

#include "database/databasetext.h"

namespace
{
    CCultureGroup* s_pNullGroup = nullptr;
}

CCultureGroup::CCultureGroup(const CString& sTag, std::int32_t iIndex) : _sTag(sTag), _iIndex(iIndex)
{
    // No text is requested for this tag, so it cannot be reported as a missing key.
    if (sTag != "noculturegroup")
        _sName = GetDatabaseText(sTag, __FILE__, __LINE__);
}

CCultureGroup::~CCultureGroup()
{
    if (s_pNullGroup == this)
        s_pNullGroup = nullptr;
}

CCultureGroup* GetNullCultureGroup()
{
    if (!s_pNullGroup)
        s_pNullGroup = new CCultureGroup("noculturegroup", 0);
    return s_pNullGroup;
}

CCultureGroup* GetNullCultureGroupIfAlive()
{
    return s_pNullGroup;
}
