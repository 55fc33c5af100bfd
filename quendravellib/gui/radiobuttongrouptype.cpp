#include "gui/radiobuttongrouptype.h"

#include "foundation/keywords.h"
#include "gui/buttontype.h"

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
    return dynamic_cast<CButtonType*>(FindMember<CRadioButtonGroupType>(sName));
}

CGuiType* CRadioButtonGroupType::CreateNestedType() const
{
    return new CButtonType(GetGraphics(), GetManager());
}
