/*
 * Keeps a percentage for a bar in the 3D scene and passes it to the shared type at draw time, so
 * many objects can use one type, which must outlive them.
 */
#include "render/progressbar3dobject.h"

#include <algorithm>

#include "render/progressbar3dtype.h"

CProgressBar3dObject::CProgressBar3dObject(CProgressBar3dType* pType, CGraphics* pGraphics)
    : C3DObject(pType), _pBarType(pType), _pGraphics(pGraphics), _Value(0)
{
}

CProgressBar3dObject::~CProgressBar3dObject() = default;

void CProgressBar3dObject::Render(CGraphics* pGraphics, CRenderDevice*, const CMatrix4* pWorld, float, std::uint16_t,
                                  std::int32_t)
{
    if (_pBarType != nullptr)
        _pBarType->Render(pGraphics != nullptr ? pGraphics : _pGraphics, pWorld, _Value);
}

void CProgressBar3dObject::SetFrame(std::uint16_t iValue) { _Value = std::min<std::uint16_t>(iValue, 100); }

std::uint16_t CProgressBar3dObject::GetFrame() { return _Value; }

// The cast comes before the limit, so a negative state ends up full, not empty: -1 becomes 65535
// and is stored as 100.
void CProgressBar3dObject::SetState(std::int16_t iState) { SetFrame(static_cast<std::uint16_t>(iState)); }

std::int16_t CProgressBar3dObject::GetState() { return static_cast<std::int16_t>(GetFrame()); }
