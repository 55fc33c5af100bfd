/*
 * Builds the view the map is drawn through, sized to the back buffer, and attaches the scene and
 * the optional camera.
 */
#include "ingame/screenmapview.h"

#include <cstdint>

#include "render/camera.h"
#include "render/graphics.h"
#include "render/rect16.h"
#include "render/renderdevice.h"
#include "render/renderview.h"

CRenderView* CreateScreenMapView(CGraphics* pGraphics, std::unique_ptr<CRenderView>& pOwned, CScene& scene,
                                 const CCamera* pCamera)
{
    std::uint32_t iWidth = 1024;
    std::uint32_t iHeight = 768;
    if (pGraphics != nullptr && pGraphics->GetDevice() != nullptr)
        pGraphics->GetDevice()->GetBackBufferSize(iWidth, iHeight);
    // Divided as floats: 1024 / 768 gives about 1.333, where integer division would give 1.
    const float fAspect = static_cast<float>(iWidth) / static_cast<float>(iHeight);
    CRenderView* pView = nullptr;
    if (pGraphics != nullptr)
        pView = pGraphics->CreateRenderView(
            CRect16(CPoint16(0, 0), CPoint16(static_cast<std::int16_t>(iWidth), static_cast<std::int16_t>(iHeight))),
            CVector3(0, 0, -10), CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.785f, fAspect, 8.0f, 250.0f, true);
    else
    {
        // Assigning here destroys any view pOwned held before; the returned pointer is valid only
        // as long as pOwned keeps this one.
        pOwned = std::make_unique<CRenderView>(iWidth, iHeight);
        pView = pOwned.get();
    }
    pView->SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
    pView->AppendObjectPointer(&scene);
    // Set before UpdateViewFrustum, so the frustum is worked out from this camera; without one the
    // view keeps the camera it was made with.
    if (pCamera != nullptr)
        pView->SetCamera(*pCamera);
    pView->GetCamera()->Show();
    pView->UpdateViewFrustum();
    return pView;
}
