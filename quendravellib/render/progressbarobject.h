// CProgressBarObject: the screen object of a "progressbartype" entry: a value from 0 to 100
// (kept as the frame; a larger value is stored as 100, after being cut to 16 bits) and a
// rotation about the screen's normal, handed to the type with the placement to draw. It hits
// strictly inside the type's rectangle and never lets a hit through.
#pragma once

#include <cstdint>

#include "render/containerobject.h"

class CProgressBarType;

class CProgressBarObject : public CContainerObject
{
public:
    CProgressBarObject(const CPoint16Value& referenceSize, CGraphics* pGraphics, CProgressBarType* pType);
    ~CProgressBarObject() override;

    // The world matrix turned by the rotation, to the type.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetFrame(std::uint16_t iValue) override;
    std::uint16_t GetFrame() override;
    void SetState(std::int16_t iState) override;
    std::int16_t GetState() override;
    // Radians.
    void SetSpriteRotation(float fRotation) override;
    CSpriteTypeBase* GetType() override;

    CProgressBarType* GetBarType() const;
    float GetRotation() const;
    // The world matrix the type is handed for a draw at the given one.
    CMatrix4 RotatedWorld(const CMatrix4& world) const;

private:
    std::uint16_t _Value;          // 0 to 100
    float _Rotation;               // radians
    CProgressBarType* _pType;      // not owned
    CGraphics* _pGraphics;         // not owned
};

inline CProgressBarType* CProgressBarObject::GetBarType() const { return _pType; }
inline float CProgressBarObject::GetRotation() const { return _Rotation; }
