// CCorneredTileSpriteObject: the screen object of a cornered tile sprite: a group with its
// own size, frame value (0 plain, else the button state) and colour, which it writes into
// its type before each draw. Its top-left corner is its position.
#pragma once

#include "render/groupobject.h"

class CCorneredTileSpriteType;

class CCorneredTileSpriteObject : public CGroupObject
{
public:
    CCorneredTileSpriteObject(const CPoint16Value& referenceSize, CCorneredTileSpriteType* pType);
    ~CCorneredTileSpriteObject() override;

    // Draws with the time argument 0.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // Inside the size at the position, edges included.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetFrame(std::uint16_t iFrame) override;
    std::uint16_t GetFrame() override;
    // The size and the colour into the type.
    void Update() override;
    void SetPosition(const CIntPair& position) override;
    CVector2 GetPosition() override;
    CPoint16Value GetSize() override;
    // Width in the low 16 bits, height in the high ones.
    void SetVariant(std::int32_t iVariant) override;
    CCorneredTileSpriteType* GetType();

private:
    CCorneredTileSpriteType* _pType;   // not owned
    std::uint16_t _FrameValue;         // 0 plain
    std::uint16_t _Width;
    std::uint16_t _Height;
};
