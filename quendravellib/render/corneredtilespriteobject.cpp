/*
 * Places a cornered tile sprite on the screen and lends its size and colour to the type that does
 * the drawing. Several objects can share one type, so Render and HitTest both call Update first;
 * otherwise the type would still hold the values of the object that used it last. Positions pass
 * through the matrices: SetPosition writes the local one, GetPosition reads the world one.
 */
#include "render/corneredtilespriteobject.h"

#include "render/corneredtilespritetype.h"

CCorneredTileSpriteObject::CCorneredTileSpriteObject(const CPoint16Value& referenceSize,
                                                     CCorneredTileSpriteType* pType)
    : CGroupObject(referenceSize),
      _pType(pType),
      _FrameValue(0),
      _Width(static_cast<std::uint16_t>(pType != nullptr ? pType->GetTargetSize().x : 0)),
      _Height(static_cast<std::uint16_t>(pType != nullptr ? pType->GetTargetSize().y : 0))
{
}

CCorneredTileSpriteObject::~CCorneredTileSpriteObject() = default;

void CCorneredTileSpriteObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float,
                                       std::uint16_t iFrame, std::int32_t iUnused)
{
    if (_pType == nullptr)
        return;
    Update();
    _pType->Render(pGraphics, pDevice, pWorld, 0.0f, iFrame, iUnused);
}

float CCorneredTileSpriteObject::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*,
                                         std::int32_t)
{
    if (_pType == nullptr)
        return 0.0f;
    const CVector2 position = GetPosition();
    const CVector2 origin(static_cast<float>(static_cast<std::int16_t>(position.x)),
                          static_cast<float>(static_cast<std::int16_t>(position.y)));
    const CVector2 point(static_cast<float>(static_cast<std::int16_t>(fX)),
                         static_cast<float>(static_cast<std::int16_t>(fY)));
    // IsInside measures the type's target size, so this object's size must be written first.
    Update();
    return _pType->IsInside(point, origin, 1.0f) ? 1.0f : 0.0f;
}

// Render draws the frame passed to it and does not read this value.
void CCorneredTileSpriteObject::SetFrame(std::uint16_t iFrame) { _FrameValue = iFrame; }

std::uint16_t CCorneredTileSpriteObject::GetFrame() { return _FrameValue; }

void CCorneredTileSpriteObject::Update()
{
    if (_pType == nullptr)
        return;
    _pType->SetTargetSize(CIntPair(_Width, _Height));
    _pType->SetColour(*GetColor());
}

void CCorneredTileSpriteObject::SetPosition(const CIntPair& position)
{
    _PositionX = static_cast<float>(position.x);
    _PositionY = static_cast<float>(position.y);
    CMatrix4 local;
    // Moves the origin from the top left, y down, to the centre, y up. With a reference size of
    // 1024 x 768, position (100, 50) becomes (-412, 334).
    local.SetTranslation(CVector3(static_cast<float>(position.x) - _ReferenceSize.x / 2.0f,
                                  _ReferenceSize.y / 2.0f - static_cast<float>(position.y), -1.0f));
    _LocalMatrix = local;
}

CVector2 CCorneredTileSpriteObject::GetPosition()
{
    // Reverses SetPosition's mapping, but on the world matrix, so a new position shows only once
    // that matrix has been updated.
    return CVector2(_ReferenceSize.x / 2.0f + _WorldMatrix.m[3][0], -(_WorldMatrix.m[3][1] - _ReferenceSize.y / 2.0f));
}

CPoint16Value CCorneredTileSpriteObject::GetSize() { return CPoint16Value{_Width, _Height}; }

void CCorneredTileSpriteObject::SetVariant(std::int32_t iVariant)
{
    // 0x00200040 gives width 64 and height 32.
    _Width = static_cast<std::uint16_t>(iVariant & 0xFFFF);
    _Height = static_cast<std::uint16_t>((static_cast<std::uint32_t>(iVariant) >> 16) & 0xFFFF);
}

CCorneredTileSpriteType* CCorneredTileSpriteObject::GetType() { return _pType; }
