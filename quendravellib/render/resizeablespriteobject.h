// CResizeableSpriteObject: the screen object of a resizeable tiled sprite: a container that
// carries its own size and hands it to its type before each draw. The type lays its rows
// downward from a first row one tile high, so the object is placed by the tile's height:
// the first row starts at the object's top-left pixel.
#pragma once

#include "render/containerobject.h"

class CResizeableSpriteType;

class CResizeableSpriteObject : public CContainerObject
{
public:
    CResizeableSpriteObject(const CPoint16Value& referenceSize, CResizeableSpriteType* pType);
    ~CResizeableSpriteObject() override;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetTime(float fTime) override;
    float GetTime() override;
    void SetFrame(std::uint16_t iFrame) override;
    std::uint16_t GetFrame() override;
    // The type's target size becomes the object's.
    void Update() override;
    CPoint16Value GetSize() override;
    void SetPosition(const CIntPair& position) override;
    CVector2 GetPosition() override;
    // Width in the low 16 bits, height in the high ones.
    void SetVariant(std::int32_t iVariant) override;
    CSpriteTypeBase* GetType() override;

private:
    float TileHeight();

    CResizeableSpriteType* _pType;   // not owned
    std::uint16_t _Width;
    std::uint16_t _Height;
    float _Time;
    std::uint16_t _FrameValue;
};
