/*
 * Keeps the size, time and frame of one sprite on the screen and draws it through a type that
 * other objects may share. The size is written into the type just before each draw, so a size left
 * there by another object does no harm. The stored time and frame are merely handed back: Render
 * draws with the ones it is passed.
 */
#include "render/resizeablespriteobject.h"

#include "render/resizeablespritetype.h"

CResizeableSpriteObject::CResizeableSpriteObject(const CPoint16Value& referenceSize, CResizeableSpriteType* pType)
    : CContainerObject(referenceSize),
      _pType(pType),
      _Width(static_cast<std::uint16_t>(pType != nullptr ? pType->GetTargetSize().x : 0)),
      _Height(static_cast<std::uint16_t>(pType != nullptr ? pType->GetTargetSize().y : 0)),
      _Time(0.0f),
      _FrameValue(0)
{
}

CResizeableSpriteObject::~CResizeableSpriteObject() = default;

void CResizeableSpriteObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                                     std::uint16_t iFrame, std::int32_t iUnused)
{
    if (_pType == nullptr)
        return;
    Update();
    _pType->Render(pGraphics, pDevice, pWorld, fTime, iFrame, iUnused);
}

void CResizeableSpriteObject::SetTime(float fTime) { _Time = fTime; }

float CResizeableSpriteObject::GetTime() { return _Time; }

void CResizeableSpriteObject::SetFrame(std::uint16_t iFrame) { _FrameValue = iFrame; }

std::uint16_t CResizeableSpriteObject::GetFrame() { return _FrameValue; }

void CResizeableSpriteObject::Update()
{
    if (_pType != nullptr)
        _pType->SetTargetSize(CIntPair(_Width, _Height));
}

CPoint16Value CResizeableSpriteObject::GetSize() { return CPoint16Value{_Width, _Height}; }

void CResizeableSpriteObject::SetVariant(std::int32_t iVariant)
{
    // 0x00C80140 gives a width of 320 and a height of 200; the type receives them at the next
    // Update.
    _Width = static_cast<std::uint16_t>(iVariant & 0xFFFF);
    _Height = static_cast<std::uint16_t>((static_cast<std::uint32_t>(iVariant) >> 16) & 0xFFFF);
}

CSpriteTypeBase* CResizeableSpriteObject::GetType() { return _pType; }

float CResizeableSpriteObject::TileHeight()
{
    return _pType != nullptr ? static_cast<float>(_pType->GetSize().y) : 0.0f;
}

void CResizeableSpriteObject::SetPosition(const CIntPair& position)
{
    _PositionX = static_cast<float>(position.x);
    _PositionY = static_cast<float>(position.y);
    // The tile height is read from the type at this moment, so a texture size that changes later
    // moves nothing until the position is set again.
    _LocalMatrix.SetTranslation(PixelToCentred(position, TileHeight()));
}

// Reads the world matrix, so a position set on the local matrix shows here once the world matrix
// has been recomputed.
CVector2 CResizeableSpriteObject::GetPosition() { return CentredToPixel(_WorldMatrix, TileHeight()); }
