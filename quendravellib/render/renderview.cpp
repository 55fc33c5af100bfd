/*
 * Holds a viewport and a camera and derives from the camera six planes that spheres are tested
 * against. The constructors and SetProjection rebuild the planes at once, while SetViewport,
 * SetPosition and SetCamera leave them alone. A caller that changes the camera through SetCamera
 * or GetCamera therefore has to call UpdateViewFrustum, or IsSphereInFrustum goes on answering for
 * the former view.
 */
#include "render/renderview.h"

CRenderView::CRenderView() : CRenderView(1024, 768) {}

CRenderView::CRenderView(std::uint32_t iWidth, std::uint32_t iHeight)
    : _Active(true), _Camera(false, 0.7853982f, 1.0f, 0.1f, 1000.0f), _Orthographic(false)
{
    _Viewport._iWidth = iWidth;
    _Viewport._iHeight = iHeight;
    UpdateViewFrustum();
}

CRenderView::CRenderView(const CPoint16& position, const CPoint16& size, const CVector3& eye, const CVector3& lookAt,
                         const CVector3& up, bool bOrthographic, float fFovOrWidth, float fAspectOrHeight, float fNear,
                         float fFar, bool bActive)
    : _Active(bActive), _Camera(bOrthographic, fFovOrWidth, fAspectOrHeight, fNear, fFar), _Orthographic(bOrthographic)
{
    _Viewport._iX = position.x;
    _Viewport._iY = position.y;
    _Viewport._iWidth = size.x;
    _Viewport._iHeight = size.y;
    _Camera.SetLookAt(lookAt);
    _Camera.SetEye(eye);
    _Camera.SetUp(up);
    UpdateViewFrustum();
}

void CRenderView::SetViewport(std::uint32_t iX, std::uint32_t iY, std::uint32_t iWidth, std::uint32_t iHeight,
                              float fMinZ, float fMaxZ)
{
    _Viewport = SViewport{iX, iY, iWidth, iHeight, fMinZ, fMaxZ};
}

void CRenderView::SetPosition(const CIntPair& position)
{
    _Viewport._iX = static_cast<std::uint32_t>(position.x);
    _Viewport._iY = static_cast<std::uint32_t>(position.y);
}

void CRenderView::SetCamera(const CCamera& camera) { _Camera = camera; }

void CRenderView::SetProjection(bool bOrthographic, float fWidth, float fHeight)
{
    _Orthographic = bOrthographic;
    _Camera.SetProjection(bOrthographic, fWidth, fHeight);
    UpdateViewFrustum();
}

CVector3 CRenderView::ScreenToView(const CPoint16Value& point) const
{
    // The 16-bit coordinates are read as signed, so 0xFFFF counts as -1, just outside the left or
    // top edge. On a 1024 x 768 viewport (0, 0) gives (-2, 1.5) and (512, 384) gives (0, 0).
    const float fX = static_cast<float>(static_cast<std::int16_t>(point.x));
    const float fY = static_cast<float>(static_cast<std::int16_t>(point.y));
    return CVector3(fX / static_cast<float>(_Viewport._iWidth) * 4.0f - 2.0f,
                    -(fY / static_cast<float>(_Viewport._iHeight) * 3.0f - 1.5f), 0.0f);
}

void CRenderView::AppendObjectPointer(CScene* pScene) { _Scenes.push_back(pScene); }

void CRenderView::UpdateViewFrustum()
{
    // The inverse takes the corners of clip space, with depth from 0 to 1, back to world space. In
    // the index of p bit 0 is x, bit 1 is y and bit 2 is depth, so p[5] is right, bottom, far.
    CMatrix4 m = *_Camera.GetViewMatrix() * *_Camera.GetProjectionMatrix();
    m.Invert();
    const CVector3 p[8] = {
        CVector3(-1, -1, 0).TransformCoord(m), CVector3(1, -1, 0).TransformCoord(m),
        CVector3(-1, 1, 0).TransformCoord(m),  CVector3(1, 1, 0).TransformCoord(m),
        CVector3(-1, -1, 1).TransformCoord(m), CVector3(1, -1, 1).TransformCoord(m),
        CVector3(-1, 1, 1).TransformCoord(m),  CVector3(1, 1, 1).TransformCoord(m)};
    // The order of the three points decides which way a plane faces; swapping two of them would
    // turn its positive side outwards.
    _Frustum[0] = CPlane::FromPoints(p[0], p[1], p[2]);
    _Frustum[1] = CPlane::FromPoints(p[6], p[7], p[5]);
    _Frustum[2] = CPlane::FromPoints(p[2], p[6], p[4]);
    _Frustum[3] = CPlane::FromPoints(p[7], p[3], p[5]);
    _Frustum[4] = CPlane::FromPoints(p[2], p[3], p[6]);
    _Frustum[5] = CPlane::FromPoints(p[1], p[0], p[4]);
}

bool CRenderView::IsSphereInFrustum(const CVector3& center, float fRadius) const
{
    // Radius 2 is rejected at distance -3 and kept at -2. A sphere near a corner can pass although
    // it is outside, because each plane is tested on its own.
    for (const CPlane& plane : _Frustum)
        if (plane.DotCoord(center) < -fRadius)
            return false;
    return true;
}
