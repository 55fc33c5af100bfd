/*
 * Gives idea groups their localised names and keeps one shared null group, made on demand; its
 * destructor clears the shared pointer, so a later request makes a new one.
 */
#include "database/ideagroup.h"

#include "database/databasetext.h"

namespace
{
    CIdeaGroup* s_pNullGroup = nullptr;
}

CIdeaGroup::CIdeaGroup(const CString& sName) : _sName(sName) {}

CIdeaGroup::~CIdeaGroup()
{
    if (s_pNullGroup == this)
        s_pNullGroup = nullptr;
}

CString CIdeaGroup::GetName() const
{
    return GetDatabaseText(_sName, __FILE__, __LINE__);
}

CIdeaGroup* GetNullIdeaGroup()
{
    if (!s_pNullGroup)
        s_pNullGroup = new CIdeaGroup("none");
    return s_pNullGroup;
}

CIdeaGroup* GetNullIdeaGroupIfAlive()
{
    return s_pNullGroup;
}
