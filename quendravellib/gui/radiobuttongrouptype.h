// CRadioButtonGroupType: the `radioButtonGroupType` element type: the names of its radio
// buttons (`radioButton`) and their button types nested as `guiButtonType` blocks.
#pragma once

#include "gui/guigrouptype.h"

class CButtonType;

class CRadioButtonGroupType : public CGuiGroupType
{
public:
    CRadioButtonGroupType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CRadioButtonGroupType() override;

    void Resolve(const CGuiTypeMap& registry) override;
    // The button type of a member, or null.
    CButtonType* FindMemberType(const CString& sName) const;

protected:
    CGuiType* CreateNestedType() const override;
};
