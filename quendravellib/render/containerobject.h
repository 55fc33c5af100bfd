// CContainerObject: a node of the 2D screen tree that is drawn with a sprite type and
// answers hit tests pixel-exactly from that type's texture; its size is its type's size.
// A container without a type never hits.
#pragma once

#include "render/groupobject.h"

class CSpriteTypeBase;

class CContainerObject : public CGroupObject
{
public:
    explicit CContainerObject(const CPoint16Value& referenceSize);
    ~CContainerObject() override;

    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetFloatValue(float fValue) override;
    float GetFloatValue() override;
    CPoint16Value GetSize() override;
    // The type the container is drawn with; may be null.
    virtual CSpriteTypeBase* GetType() = 0;

protected:
    float _FloatValue;     // SetFloatValue
    CString _sSecond;      // the derived containers' second name
};
