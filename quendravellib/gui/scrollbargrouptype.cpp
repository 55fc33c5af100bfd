/*
 * Fits the general group type to scroll bars: it hands its two keywords to the base, supplies the
 * empty type that a nested block fills, and narrows the members found to scroll bar types.
 */
#include "gui/scrollbargrouptype.h"

#include "foundation/keywords.h"
#include "gui/scrollbargroup.h"
#include "gui/scrollbartype.h"

CScrollbarGroupType::CScrollbarGroupType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiGroupType(pGraphics, pManager, _KEYWORD_RADIOSCROLLBAR_, _KEYWORD_SCROLLBARTYPE_)
{
}

CScrollbarGroupType::~CScrollbarGroupType() = default;

void CScrollbarGroupType::Resolve(const CGuiTypeMap& registry)
{
    ResolveGroup<CScrollbarGroupType>(registry);
}

CScrollbarType* CScrollbarGroupType::FindMemberType(const CString& sName) const
{
    // A member of another kind gives null, just like a missing one.
    return dynamic_cast<CScrollbarType*>(FindMember<CScrollbarGroupType>(sName));
}

CGuiType* CScrollbarGroupType::CreateNestedType() const
{
    return new CScrollbarType(GetGraphics(), GetManager());
}

CScrollbarGroup* CScrollbarGroupType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager)
{
    return new CScrollbarGroup(this, pGraphics, pManager);
}
