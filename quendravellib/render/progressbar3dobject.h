// CProgressBar3dObject: the scene object of a "progressbar3dType" entry: a value from 0 to
// 100 (kept as the frame; a larger value is stored as 100, after being cut to 16 bits) that
// the type draws at the object's world matrix.
#pragma once

#include <cstdint>

#include "render/3dobject.h"

class CProgressBar3dType;

class CProgressBar3dObject : public C3DObject
{
public:
    CProgressBar3dObject(CProgressBar3dType* pType, CGraphics* pGraphics);
    ~CProgressBar3dObject() override;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetFrame(std::uint16_t iValue) override;
    std::uint16_t GetFrame() override;
    void SetState(std::int16_t iState) override;
    std::int16_t GetState() override;

private:
    CProgressBar3dType* _pBarType;   // not owned
    CGraphics* _pGraphics;           // not owned
    std::uint16_t _Value;            // 0 to 100
};
