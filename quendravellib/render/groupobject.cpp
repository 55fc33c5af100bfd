/*
 * Places a 2D node by writing the translation row of its matrices and reads pixel positions back
 * out of them. SetPosition and MoveBy change the local matrix, which GetScreenPosition reads;
 * SetWorldPosition and SetWorldMatrix change the world matrix, which GetPosition,
 * GetPositionForSize and HitTest read. A move made locally is therefore not seen by the second
 * group until the world matrix is set again.
 */
#include "render/groupobject.h"

CGroupObject::CGroupObject(const CPoint16Value& referenceSize)
    : _SpriteRotation(0.0f),
      _Scale(1.0f),
      _PositionX(0.0f),
      _PositionY(0.0f),
      _ReferenceSize(referenceSize),
      _HitWidth(0),
      _HitHeight(0)
{
}

CGroupObject::~CGroupObject() = default;

float CGroupObject::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    // The translation is cut to whole units toward zero (12.7 gives 12, -12.7 gives -12), and y is
    // negated because the matrix runs upwards while the tested point runs downwards.
    const float fLeft = static_cast<float>(static_cast<std::int16_t>(_WorldMatrix.m[3][0]));
    const float fTop = static_cast<float>(static_cast<std::int16_t>(-_WorldMatrix.m[3][1]));
    const bool bInside = fLeft <= fX && fX <= fLeft + _HitWidth && fTop <= fY && fY <= fTop + _HitHeight;
    return bInside ? 1.0f : 0.0f;
}

void CGroupObject::SetSpriteRotation(float fRotation) { _SpriteRotation = fRotation; }
void CGroupObject::SetScale(float fScale) { _Scale = fScale; }
float CGroupObject::GetScale() { return _Scale; }
const CMatrix4* CGroupObject::GetLocalMatrix() { return &_LocalMatrix; }
const CMatrix4* CGroupObject::GetWorldMatrix() { return &_WorldMatrix; }
void CGroupObject::SetWorldMatrix(const CMatrix4& matrix) { _WorldMatrix = matrix; }

bool CGroupObject::SetName(const CString& sName)
{
    _Name = sName;
    return true;
}

const CString& CGroupObject::GetName() { return _Name; }

CVector3 CGroupObject::PixelToCentred(const CIntPair& position, float fHeight) const
{
    // On an 800 x 600 reference, position (100, 50) with height 40 gives x = 100 - 400 = -300 and
    // y = 300 - 40 - 50 = 210. CentredToPixel undoes this only when given the same height.
    const float fHalfWidth = static_cast<float>(_ReferenceSize.x) / 2.0f;
    const float fHalfHeight = static_cast<float>(_ReferenceSize.y) / 2.0f;
    return CVector3(static_cast<float>(position.x) - fHalfWidth, fHalfHeight - fHeight - static_cast<float>(position.y),
                    -1.0f);
}

CVector2 CGroupObject::CentredToPixel(const CMatrix4& matrix, float fHeight) const
{
    const float fHalfWidth = static_cast<float>(_ReferenceSize.x) / 2.0f;
    const float fHalfHeight = static_cast<float>(_ReferenceSize.y) / 2.0f;
    return CVector2(fHalfWidth + matrix.m[3][0], fHalfHeight - matrix.m[3][1] - fHeight);
}

void CGroupObject::SetPosition(const CIntPair& position)
{
    _PositionX = static_cast<float>(position.x);
    _PositionY = static_cast<float>(position.y);
    // The height is taken from GetSize at this moment, so a node whose size changes later must be
    // positioned again to keep its top-left corner.
    _LocalMatrix.SetTranslation(PixelToCentred(position, static_cast<float>(GetSize().y)));
}

void CGroupObject::SetWorldPosition(const CIntPair& position)
{
    _PositionX = static_cast<float>(position.x);
    _PositionY = static_cast<float>(position.y);
    _WorldMatrix.SetTranslation(PixelToCentred(position, static_cast<float>(GetSize().y)));
}

void CGroupObject::MoveBy(const CIntPair& offset)
{
    // The offset is added along the matrix axes, so a positive y moves the node up. _PositionX and
    // _PositionY keep the last position set.
    const float fW = _LocalMatrix.m[3][3];
    _LocalMatrix.m[3][0] += static_cast<float>(offset.x) * fW;
    _LocalMatrix.m[3][1] += static_cast<float>(offset.y) * fW;
}

CVector2 CGroupObject::GetPosition()
{
    const CPoint16Value size = GetSize();
    // The hit height stands in only when both dimensions are zero; a size of 0 x 20 still uses 20.
    const float fHeight = (size.x == 0 && size.y == 0) ? static_cast<float>(_HitHeight) : static_cast<float>(size.y);
    return CentredToPixel(_WorldMatrix, fHeight);
}

CIntPair CGroupObject::GetScreenPosition()
{
    const CVector2 position = CentredToPixel(_LocalMatrix, static_cast<float>(GetSize().y));
    // The casts drop the fraction toward zero, so 99.5 becomes 99.
    return CIntPair(static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.y));
}

CVector2 CGroupObject::GetPositionForSize(const CPoint16Value& size)
{
    return CentredToPixel(_WorldMatrix, static_cast<float>(size.y));
}

void CGroupObject::SetHitSize(std::int16_t iWidth, std::int16_t iHeight)
{
    _HitWidth = iWidth;
    _HitHeight = iHeight;
}
