// CRenderView: one rectangle of the back buffer seen through one camera: the viewport, an
// embedded camera, whether the projection is orthographic, the scenes drawn through it
// (not owned) and the six planes of the camera's view frustum in world space (near, far,
// left, right, top, bottom; normalised, positive side inside). The frustum is computed by
// the constructors, SetProjection and UpdateViewFrustum, never behind the caller's back.
#pragma once

#include <vector>

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "render/camera.h"
#include "render/devicetypes.h"
#include "render/plane.h"
#include "render/point16value.h"

class CScene;

class CRenderView
{
public:
    // A perspective camera (field of view pi/4, aspect 1, planes 0.1 and 1000) on a
    // 1024 x 768 viewport.
    CRenderView();
    CRenderView(std::uint32_t iWidth, std::uint32_t iHeight);
    CRenderView(const CPoint16& position, const CPoint16& size, const CVector3& eye, const CVector3& lookAt,
                const CVector3& up, bool bOrthographic, float fFovOrWidth, float fAspectOrHeight, float fNear,
                float fFar, bool bActive);

    bool IsActive() const;
    std::uint32_t GetX() const;
    std::uint32_t GetY() const;
    std::uint32_t GetWidth() const;
    std::uint32_t GetHeight() const;
    float GetMinZ() const;
    float GetMaxZ() const;
    SViewport CopyViewRecord() const;
    void SetViewport(std::uint32_t iX, std::uint32_t iY, std::uint32_t iWidth, std::uint32_t iHeight, float fMinZ,
                     float fMaxZ);
    void SetPosition(const CIntPair& position);
    CCamera* GetCamera();
    void SetCamera(const CCamera& camera);
    bool IsOrthographic() const;
    void SetProjection(bool bOrthographic, float fWidth, float fHeight);
    // The pixel on a plane 4 units wide and 3 high centred on the origin, y upwards.
    CVector3 ScreenToView(const CPoint16Value& point) const;
    void AppendObjectPointer(CScene* pScene);
    std::vector<CScene*>& GetScenes();
    void UpdateViewFrustum();
    // False when the sphere lies wholly outside one of the planes.
    bool IsSphereInFrustum(const CVector3& center, float fRadius) const;
    const CPlane& GetFrustumPlane(int iPlane) const;

private:
    SViewport _Viewport;
    bool _Active;
    CCamera _Camera;
    bool _Orthographic;
    std::vector<CScene*> _Scenes;
    CPlane _Frustum[6];
};

inline bool CRenderView::IsActive() const { return _Active; }
inline std::uint32_t CRenderView::GetX() const { return _Viewport._iX; }
inline std::uint32_t CRenderView::GetY() const { return _Viewport._iY; }
inline std::uint32_t CRenderView::GetWidth() const { return _Viewport._iWidth; }
inline std::uint32_t CRenderView::GetHeight() const { return _Viewport._iHeight; }
inline float CRenderView::GetMinZ() const { return _Viewport._fMinZ; }
inline float CRenderView::GetMaxZ() const { return _Viewport._fMaxZ; }
inline SViewport CRenderView::CopyViewRecord() const { return _Viewport; }
inline CCamera* CRenderView::GetCamera() { return &_Camera; }
inline bool CRenderView::IsOrthographic() const { return _Orthographic; }
inline std::vector<CScene*>& CRenderView::GetScenes() { return _Scenes; }
inline const CPlane& CRenderView::GetFrustumPlane(int iPlane) const { return _Frustum[iPlane]; }
