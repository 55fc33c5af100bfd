// CCityObject: one object of a town of the city view, an object of its mesh type that the
// scene pass draws with a technique of its own: its normal one ("NoGlow" unless given), or
// its highlight one ("TGlowAndTexture" unless given) while highlighted.
#pragma once

#include "render/3dobject.h"

class CCityObject : public C3DObject
{
public:
    CCityObject(C3DObjectType* pType, const CString& sNormalTechnique, const CString& sHighlightTechnique);
    ~CCityObject() override;

    const CString& GetTechniqueName() override;
    bool HasTechniqueName() override;

    void SetHighlighted(bool bHighlighted) { _bHighlighted = bHighlighted; }
    bool IsHighlighted() const { return _bHighlighted; }

private:
    bool _bHighlighted;
    CString _sNormalTechnique;
    CString _sHighlightTechnique;
};
