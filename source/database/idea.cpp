/*
 * Implements an idea, which reads its two flags itself and passes other keys to the modifier base.
 * An idea points to its group without owning it. The null idea also links itself into the null
 * group's members on construction and unlinks itself on destruction, so its lifetime is tied to
 * that group's list.
 */
#include "database/idea.h"

#include "database/databasetext.h"
#include "database/ideagroup.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

namespace
{
    CNullIdea* s_pNullIdea = nullptr;
}

CIdea::CIdea(CIdeaGroup* pGroup, const CString& sTag, int iId)
    : _iKeyword(AddKeyword(sTag)), _sTag(sTag), _pGroup(pGroup), _iId(iId), _bMayExplore(false),
      _bCbOnReligiousEnemies(false)
{
}

CIdea::~CIdea() = default;

void CIdea::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_MAY_EXPLORE_:
        _bMayExplore = reader.GetValue().Is(_KEYWORD_YES_);
        reader.SkipValue();
        break;
    case _KEYWORD_CB_ON_RELIGIOUS_ENEMIES_:
        _bCbOnReligiousEnemies = reader.GetValue().Is(_KEYWORD_YES_);
        reader.SkipValue();
        break;
    default:
        CModifierHolder::HandleToken(reader, iKey);
        break;
    }
}

CString CIdea::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CIdea::GetEffectText() const
{
    CString sText;
    if (_bMayExplore)
        sText += GetDatabaseText("MAY_EXPLORE", __FILE__, __LINE__);
    if (_bCbOnReligiousEnemies)
        sText += GetDatabaseText("MAY_ATTACK_RELIGIOUS_ENEMIES", __FILE__, __LINE__);
    return sText + CModifierHolder::GetEffectText();
}

CString CIdea::GetDesc() const
{
    return GetDatabaseText(_sTag + "_desc", __FILE__, __LINE__);
}

bool CIdea::IsValid() const
{
    return true;
}

// Fetching the null group comes first, so the group exists before the idea joins it. Only the
// member list is filled here, not the group's separate list of ideas.
CNullIdea::CNullIdea() : CIdea(GetNullIdeaGroup(), "noidea", 0)
{
    GetGroup()->GetMembers().AddTail(this);
}

CNullIdea::~CNullIdea()
{
    if (s_pNullIdea == this)
        s_pNullIdea = nullptr;
    // The group may have gone first when the database was released.
    CIdeaGroup* pGroup = GetGroup();
    // The group pointer is compared before it is followed, because it may refer to a group that is
    // already deleted.
    if (pGroup == GetNullIdeaGroupIfAlive())
    {
        // Looked up first because the idea may no longer be in the list, in which case there is
        // nothing to remove.
        if (CList<CIdea*>::CNode* pNode = pGroup->GetMembers().Find(this))
            pGroup->GetMembers().Remove(pNode);
    }
}

bool CNullIdea::IsValid() const
{
    return false;
}

CIdea* GetNullIdea()
{
    if (!s_pNullIdea)
        s_pNullIdea = new CNullIdea;
    return s_pNullIdea;
}
