// The graphics object's shadow map: the float target and its depth surface, the shadow
// effect, the pass that draws a scene from its first light and the passes that project the
// map onto what receives shadows.
#include "render/camera.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effectloader.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/graphicssettings.h"

namespace
{
// Side of both the colour target and its depth surface. The bias matrix in RenderShadowedScene has
// half a texel of this size written in as a number, so the two must change together.
constexpr std::uint32_t _SHADOW_MAP_SIZE_ = 2048;
// Pixel shader 2.0 in the form the device's capabilities give versions.
constexpr std::uint32_t _PIXEL_SHADER_2_0_ = 0xFFFF0200u;

// Takes the pointer by reference so that the member itself becomes null; releasing a second time
// then does nothing.
template <typename T>
void ReleaseAndClear(T*& pObject)
{
    if (pObject != nullptr)
        pObject->Release();
    pObject = nullptr;
}

// Null for a missing scene, a scene without lights, or a first light that is not a CLight. Later
// lights are not tried.
CLight* FirstLight(CScene* pScene)
{
    if (pScene == nullptr)
        return nullptr;
    const std::vector<CGraphicsObject*> aLights = pScene->GetLights();
    return aLights.empty() ? nullptr : dynamic_cast<CLight*>(aLights.front());
}

// Camera view space into the light's clip space.
CMatrix4 ViewToLight(CCamera& camera, const CLight& light)
{
    // A copy is inverted, so the camera keeps its own matrix. The product applies from left to
    // right: camera space to world, world to light view, light view to light clip space.
    CMatrix4 inverseView = *camera.GetViewMatrix();
    inverseView.Invert();
    return inverseView * *light.GetShadowView() * *light.GetShadowProjection();
}

// Pass states: the frame buffer is multiplied by one minus what the pass draws.
void SetDarkeningStates(CRenderDevice& device)
{
    // With these factors the result is destination * (1 - source): a pass colour of 0.25 over 0.8
    // leaves 0.6, and black leaves the picture unchanged. Depth writes are off, so the pass keeps
    // the depth already in the buffer.
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_ZWRITEENABLE_, 0);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_ZERO_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCCOLOR_);
}

// Writes fixed values, not the ones in force before the pass; a caller with other blend states
// must set them again.
void RestoreBlendStates(CRenderDevice& device)
{
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
}
}

// All or nothing: either texture, depth surface and a valid effect all exist and _ShadowsSupported
// is true, or all three are null and it is false. It may be called again, as it first releases
// what is there.
void CGraphics::CreateShadowMap()
{
    ReleaseShadowMap();
    CRenderDevice& device = *_pDevice;
    // A higher version is a higher number: 1.4 is 0xFFFF0104 and fails, 3.0 is 0xFFFF0300 and
    // passes.
    if (device.GetCaps()._iPixelShaderVersion < _PIXEL_SHADER_2_0_)
    {
        _ShadowsSupported = false;
        return;
    }
    ETextureFormat eFormat = _FMT_UNKNOWN_;
    // The order is the preference: the 32-bit format is taken only when the 16-bit one cannot be a
    // render target.
    for (ETextureFormat eCandidate : {_FMT_R16F_, _FMT_R32F_})
        if (device.IsFormatSupported(_TEXTURE_RENDER_TARGET_, eCandidate))
        {
            eFormat = eCandidate;
            break;
        }
    if (eFormat != _FMT_UNKNOWN_)
    {
        _pShadowTexture = device.CreateTexture(_SHADOW_MAP_SIZE_, _SHADOW_MAP_SIZE_, 1, _TEXTURE_RENDER_TARGET_, eFormat);
        _pShadowDepthSurface = device.CreateDepthStencilSurface(_SHADOW_MAP_SIZE_, _SHADOW_MAP_SIZE_, _FMT_D16_);
        CString sErrors;
        bool bHasErrors = false;
        _pShadowEffect =
            CEffectLoader::CreateEffectFromFile(device, "gfx\\FX\\shadowmap.fx", _pEffectPool, sErrors, bHasErrors);
    }
    // The null tests come first, so ValidateTechnique runs only on an effect that exists. With no
    // usable format the pointers are still null from the release above, and the result is false.
    _ShadowsSupported = _pShadowTexture != nullptr && _pShadowDepthSurface != nullptr && _pShadowEffect != nullptr
                     && _pShadowEffect->ValidateTechnique(_pShadowEffect->GetTechnique());
    if (!_ShadowsSupported)
        ReleaseShadowMap();
}

// Leaves _ShadowsSupported as it is; CreateShadowMap is what sets it.
void CGraphics::ReleaseShadowMap()
{
    ReleaseAndClear(_pShadowTexture);
    ReleaseAndClear(_pShadowDepthSurface);
    ReleaseAndClear(_pShadowEffect);
}

// Has to run before the passes that project the map: it updates the light's shadow matrices, which
// ViewToLight reads later, and fills the texture they sample. The view may be null, the light then
// gets no camera. The vector parameter is not used; the offset is the fixed one below.
void CGraphics::RenderShadow(CRenderView* pView, CScene* pScene, const CVector3&, float fT)
{
    if (!_ShadowsSupported || !_pSettings->GetShadows())
        return;
    CLight* pLight = FirstLight(pScene);
    if (pLight == nullptr)
        return;
    static const CVector3 s_offset(0.0f, 0.0f, 30.0f);
    pLight->UpdateShadowProjection(pView != nullptr ? pView->GetCamera() : nullptr, s_offset, fT);
    CRenderDevice& device = *_pDevice;
    // The targets in place are held while the map is drawn and set back after.
    CDeviceTexture* pSavedTarget = device.GetRenderTarget();
    if (pSavedTarget != nullptr)
        pSavedTarget->AddRef();
    device.SetRenderTarget(_pShadowTexture);
    CDeviceTexture* pSavedDepth = device.GetDepthStencilSurface();
    if (pSavedDepth != nullptr)
        pSavedDepth->AddRef();
    device.SetDepthStencilSurface(_pShadowDepthSurface);
    // Only the drawing depends on BeginScene; the saved targets are set back below even if it
    // fails.
    if (device.BeginScene() == _DEVICE_OK_)
    {
        // White and depth 1 stand for the farthest distance, so texels that no object covers cast
        // no shadow.
        device.Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFFFFFFFFu, 1.0f, 0);
        if (FirstLight(pScene) != nullptr)
        {
            device.SetRenderState(_RS_ZWRITEENABLE_, 1);
            device.SetRenderState(_RS_LIGHTING_, 0);
            _pShadowEffect->SetTechnique(_pShadowEffect->GetTechniqueByName("RenderShadow"));
            _pShadowEffect->Begin(nullptr, 0);
            _pShadowEffect->Pass(0);
            // The scene is drawn from the light: its matrices take the place of the camera's.
            RenderObjectsWithEffect(pScene, pLight->GetShadowView(), pLight->GetShadowProjection(), _pShadowEffect, 1);
            _pShadowEffect->End();
        }
        device.EndScene();
    }
    // The surface is released only after it is back on the device, so the reference taken above
    // keeps it alive until then. The same holds for the target.
    device.SetDepthStencilSurface(pSavedDepth);
    if (pSavedDepth != nullptr)
        pSavedDepth->Release();
    device.SetRenderTarget(pSavedTarget);
    if (pSavedTarget != nullptr)
        pSavedTarget->Release();
}

// On true the effect pass is open and the blend states are changed: the caller draws the receivers
// and then calls EndRenderShadowToScene. On false nothing was opened or changed. A graphics object
// that is not a CLight counts as no light.
bool CGraphics::RenderShadowToScene(CCamera* pCamera, CGraphicsObject* pLight)
{
    const CLight* pShadowLight = dynamic_cast<const CLight*>(pLight);
    if (!_ShadowsSupported || !_pSettings->GetShadows() || pCamera == nullptr || pShadowLight == nullptr)
        return false;
    SetDarkeningStates(*_pDevice);
    _pShadowEffect->SetTechnique(_pShadowEffect->GetTechniqueByName("RenderShadowToScene"));
    _pShadowEffect->Begin(nullptr, 0);
    _pShadowEffect->Pass(0);
    _pShadowEffect->SetTexture("ShadowTexture", _pShadowTexture);
    _pShadowEffect->SetMatrix("ProjectionMatrix", *pCamera->GetProjectionMatrix());
    _pShadowEffect->SetMatrix("ViewToLightProjectionMatrix", ViewToLight(*pCamera, *pShadowLight));
    return true;
}

// Belongs to a RenderShadowToScene that returned true: with shadows on, the effect is ended
// without asking whether it is active.
void CGraphics::EndRenderShadowToScene()
{
    if (!_ShadowsSupported || !_pSettings->GetShadows())
    {
        // Shadows switched off while the pass was open: it is still closed.
        if (_pShadowEffect != nullptr && _pShadowEffect->IsActive())
            _pShadowEffect->End();
        return;
    }
    _pShadowEffect->End();
    RestoreBlendStates(*_pDevice);
}

// Projects the map without an effect: stage 0 makes its texture coordinates from each vertex's
// camera-space position, and the texture matrix carries them into the map. It opens and closes its
// own frame, and relies on RenderShadow having updated the light's matrices.
void CGraphics::RenderShadowedScene(CRenderView* pView, CScene* pScene)
{
    if (!_ShadowsSupported || !_pSettings->GetShadows() || pView == nullptr)
        return;
    // The projection needs the light's matrices: a scene without a light has no shadows.
    const CLight* pLight = FirstLight(pScene);
    if (pLight == nullptr)
        return;
    BeginFrame(false);
    CCamera& camera = *pView->GetCamera();
    CRenderDevice& device = *_pDevice;
    SetDarkeningStates(device);
    device.SetTexture(0, _pShadowTexture);
    device.SetTransform(_TS_PROJECTION_, *camera.GetProjectionMatrix());
    device.SetTransform(_TS_VIEW_, *camera.GetViewMatrix());
    // Light clip space onto texture coordinates, half a texel of the 2048 map off.
    CMatrix4 bias;
    // Clip x of -1..1 becomes 0..1, and y is flipped because texture rows run downwards: y 1 gives
    // 0, y -1 gives 1. The added half texel is 0.5 / 2048 = 0.000244140625, hence 0.500244140625.
    // The offsets sit in the fourth row and are thus multiplied by w, so they still hold after the
    // division by w.
    bias.FromRows(CVector4(0.5f, 0.0f, 0.0f, 0.0f), CVector4(0.0f, -0.5f, 0.0f, 0.0f),
                  CVector4(0.0f, 0.0f, 16777216.0f, 0.0f), CVector4(0.500244140625f, 0.500244140625f, -400000.0f, 1.0f));
    device.SetTextureStageState(0, _TSS_TEXCOORDINDEX_, _TSS_TCI_CAMERASPACEPOSITION_);
    // All four coordinates are kept and divided by the last one, which the light's projection
    // needs.
    device.SetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_COUNT4_ | _TTFF_PROJECTED_);
    device.SetTransform(_TS_TEXTURE0_, ViewToLight(camera, *pLight) * bias);
    RenderObjectsWithEffect(pScene, camera.GetViewMatrix(), camera.GetProjectionMatrix(), nullptr, 0);
    // Stage 0 goes back to plain texture coordinates, or whatever is drawn with it next would
    // still be mapped through the light.
    device.SetTransform(_TS_TEXTURE0_, CMatrix4());
    device.SetTextureStageState(0, _TSS_TEXCOORDINDEX_, 0);
    device.SetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_DISABLE_);
    RestoreBlendStates(device);
    EndFrame();
}
