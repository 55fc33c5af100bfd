/*
 * Ties radio buttons to the generic group type: the constructor hands the base the keywords, while
 * resolving and member look-up use base templates instantiated with this class. CreateWidget
 * passes the type itself to the group, whose constructor reads the member names back from it.
 */
#include "gui/radiobuttongrouptype.h"

#include "foundation/keywords.h"
#include "gui/buttontype.h"
#include "gui/guimanager.h"
#include "gui/radiobuttongroup.h"

CRadioButtonGroupType::CRadioButtonGroupType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiGroupType(pGraphics, pManager, _KEYWORD_RADIOBUTTON_, _KEYWORD_GUIBUTTONTYPE_)
{
}

CRadioButtonGroupType::~CRadioButtonGroupType() = default;

void CRadioButtonGroupType::Resolve(const CGuiTypeMap& registry)
{
    ResolveGroup<CRadioButtonGroupType>(registry);
}

CButtonType* CRadioButtonGroupType::FindMemberType(const CString& sName) const
{
    // A nested type that is no button type fails the cast, and the manager's types are tried next.
    if (CButtonType* pType = dynamic_cast<CButtonType*>(FindMember<CRadioButtonGroupType>(sName)))
        return pType;
    return GetManager() != nullptr ? dynamic_cast<CButtonType*>(GetManager()->FindType(sName)) : nullptr;
}

CRadioButtonGroup* CRadioButtonGroupType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager)
{
    return new CRadioButtonGroup(this, pGraphics, pManager);
}

CGuiType* CRadioButtonGroupType::CreateNestedType() const
{
    return new CButtonType(GetGraphics(), GetManager());
}
