// CScrollbarGroupType: the `scrollbargroupType` element type: the names of its scroll bars
// (`radioScrollbar`) and their scroll bar types nested as `scrollbarType` blocks.
#pragma once

#include "gui/guigrouptype.h"

class CScrollbarGroup;
class CScrollbarType;

class CScrollbarGroupType : public CGuiGroupType
{
public:
    CScrollbarGroupType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CScrollbarGroupType() override;

    void Resolve(const CGuiTypeMap& registry) override;
    // The scroll bar type of a member, or null.
    CScrollbarType* FindMemberType(const CString& sName) const;
    // The group with its bars made and registered; the group is not.
    CScrollbarGroup* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager);

protected:
    CGuiType* CreateNestedType() const override;
};
