// CRadioButtonGroupType: the `radioButtonGroupType` element type: the names of its radio
// buttons (`radioButton`) and their button types nested as `guiButtonType` blocks.
// A member named by no nested type of the group or its parent is made from the manager's
// button type of that name, which stays the manager's.
#pragma once

#include "gui/guigrouptype.h"

class CButtonType;
class CRadioButtonGroup;

class CRadioButtonGroupType : public CGuiGroupType
{
public:
    CRadioButtonGroupType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CRadioButtonGroupType() override;

    void Resolve(const CGuiTypeMap& registry) override;
    // The button type of a member: the group's own, the parent group's, else the manager's
    // button type of that name; null for none.
    CButtonType* FindMemberType(const CString& sName) const;
    // The group with its members made and registered with the manager; the group is not.
    CRadioButtonGroup* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager);

protected:
    CGuiType* CreateNestedType() const override;
};
