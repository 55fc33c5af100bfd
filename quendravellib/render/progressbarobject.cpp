/*
 * Holds the fill value and rotation of a bar on the screen and draws it through its type. The
 * rotation is worked into a copy of the world matrix at each draw, so the caller's matrix and the
 * type's shared quad stay unchanged.
 */
#include "render/progressbarobject.h"

#include <algorithm>
#include <cmath>

#include "render/progressbartype.h"

CProgressBarObject::CProgressBarObject(const CPoint16Value& referenceSize, CGraphics* pGraphics,
                                       CProgressBarType* pType)
    : CContainerObject(referenceSize), _Value(0), _Rotation(0.0f), _pType(pType), _pGraphics(pGraphics)
{
}

CProgressBarObject::~CProgressBarObject() = default;

CMatrix4 CProgressBarObject::RotatedWorld(const CMatrix4& world) const
{
    const float c = std::cos(_Rotation);
    const float s = std::sin(_Rotation);
    const float aRotation[3][3] = {{c, s, 0.0f}, {-s, c, 0.0f}, {0.0f, 0.0f, 1.0f}};
    CMatrix4 turned = world;
    // Only the upper 3 x 3 part is turned; the translation row keeps its copied values. The bar
    // therefore turns about its own origin, the quad's (0, 0) corner, and not about the screen's:
    // at a quarter turn, with the bar placed at (100, 50), the point (1, 0) lands at (100, 51).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            float fSum = 0.0f;
            for (int k = 0; k < 3; ++k)
                fSum += world.m[i][k] * aRotation[k][j];
            // Written to the copy, because the sums for the rest of the row still need the
            // unturned values.
            turned.m[i][j] = fSum;
        }
    return turned;
}

void CProgressBarObject::Render(CGraphics* pGraphics, CRenderDevice*, const CMatrix4* pWorld, float, std::uint16_t,
                                std::int32_t)
{
    if (_pType == nullptr || pWorld == nullptr)
        return;
    const CMatrix4 world = RotatedWorld(*pWorld);
    _pType->Render(pGraphics != nullptr ? pGraphics : _pGraphics, &world, _Value);
}

void CProgressBarObject::SetFrame(std::uint16_t iValue) { _Value = std::min<std::uint16_t>(iValue, 100); }

std::uint16_t CProgressBarObject::GetFrame() { return _Value; }

void CProgressBarObject::SetState(std::int16_t iState) { SetFrame(static_cast<std::uint16_t>(iState)); }

std::int16_t CProgressBarObject::GetState() { return static_cast<std::int16_t>(GetFrame()); }

void CProgressBarObject::SetSpriteRotation(float fRotation) { _Rotation = fRotation; }

CSpriteTypeBase* CProgressBarObject::GetType() { return _pType; }
