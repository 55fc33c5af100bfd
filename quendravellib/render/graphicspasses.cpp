// The graphics object's scene pass (3D objects of one scene through one view, mesh parts
// batched by texture) and screen pass (the 2D trees and the screen primitives).
#include <cstring>
#include <deque>
#include <map>

#include "render/camera.h"
#include "render/devicebuffer.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/meshrenderparams.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"

namespace
{
struct SBatchEntry
{
    CGraphicsObject* _pObject;
    std::int32_t _iPartIndex;   // in the loaded parts
};

// The hit test's scratch direction and hit point.
CVector3 s_scratch;

// The objects of a render queue that have mesh parts: the parts batched by texture, the
// translucent objects and the objects drawn on top in queue order.
struct SMeshQueues
{
    // The map hands out the batches by rising texture id, so the parts lose the queue order across
    // textures and keep it within one.
    std::map<std::int32_t, std::deque<SBatchEntry>> _batches;
    std::deque<CGraphicsObject*> _blended;
    std::deque<CGraphicsObject*> _onTop;

    // The translucent test comes first, so an object that is translucent and also drawn on top
    // goes to the blended queue. For other objects, parts with textures 3, 7 and 3 put two entries
    // into batch 3 and one into batch 7.
    void Add(CGraphicsObject* pObject, const CEffectList& parts)
    {
        if (pObject->IsTranslucent())
            _blended.push_back(pObject);
        else if (pObject->IsDrawnOnTop())
            _onTop.push_back(pObject);
        else
            for (CMeshPart* pPart : parts)
                _batches[pPart->GetTextureId()].push_back(SBatchEntry{pObject, pPart->GetIndex()});
    }
};

// Blending is turned on whatever bLit says; the flag switches only lighting and specular. With
// these factors a source alpha of 0.25 gives a quarter of the new colour and three quarters of
// what is already there.
void SetBlendStates(CRenderDevice& device, bool bLit)
{
    device.SetRenderState(_RS_LIGHTING_, bLit ? 1 : 0);
    device.SetRenderState(_RS_SPECULARENABLE_, bLit ? 1 : 0);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(1, _TSS_ALPHAARG1_, _TA_TEXTURE_);
}

std::uint32_t Truncate255(float fValue)
{
    const float fScaled = fValue * 255.0f;
    // Written as a negated test so that NaN gives 0 too, along with zero and negative values. The
    // upper clamp keeps the cast in range. An input of 0.5 becomes 127.5 and is cut to 127.
    if (!(fScaled > 0.0f))
        return 0;
    return fScaled >= 255.0f ? 255u : static_cast<std::uint32_t>(fScaled);
}
}

void CGraphics::SetModulatedStages(CRenderDevice& device)
{
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
}

void CGraphics::SetLightFactors(float fFirst, float fSecond)
{
    _LightFactors[0] = fFirst;
    _LightFactors[1] = fSecond;
}

// Draws in four steps whose order matters: objects without mesh parts at once, in queue order;
// then opaque parts by texture; then translucent objects, which have to blend over the finished
// opaque ones; last the on-top objects without the depth test. It opens no device scene itself, so
// the caller must have done so.
void CGraphics::RenderObjects(CRenderView* pView, CScene* pScene)
{
    const std::deque<CGraphicsObject*>& queue = pScene->GetRenderQueue();
    if (queue.empty())
        return;
    CRenderDevice& device = *_pDevice;
    _pCurrentView = pView;
    // The 2D passes leave stage 0 on point filtering, so the filters have to be set again for the
    // 3D pass.
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_ANISOTROPIC_);
    device.SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_LINEAR_);
    CCamera* pCamera = pView->GetCamera();
    device.SetViewport(pView->CopyViewRecord());
    device.SetTransform(_TS_VIEW_, *pCamera->GetViewMatrix());
    device.SetTransform(_TS_PROJECTION_, *pCamera->GetProjectionMatrix());
    device.SetTexture(0, nullptr);
    SetModulatedStages(device);
    SetBlendStates(device, false);
    if (_AmbientColor[0] != 0.0f && _AmbientColor[1] != 0.0f && _AmbientColor[2] != 0.0f && _AmbientColor[3] != 0.0f)
    {
        // Packs alpha, red, green and blue from the top byte down, although the array holds red
        // first and alpha last. Red 0.5 with the others at 1.0 gives 0xFF7FFFFF.
        const std::uint32_t iAmbient = (Truncate255(_AmbientColor[3]) << 24) | (Truncate255(_AmbientColor[0]) << 16)
                                     | (Truncate255(_AmbientColor[1]) << 8) | Truncate255(_AmbientColor[2]);
        device.SetRenderState(_RS_AMBIENT_, iAmbient);
    }
    device.SetTransform(_TS_WORLD_, CMatrix4());
    pScene->ApplyLights(device);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    for (CEffect* pEffect : _EffectHandler.GetEffects())
    {
        pEffect->SetMatrix("ViewMatrix", *pCamera->GetViewMatrix());
        pEffect->SetMatrix("ProjectionMatrix", *pCamera->GetProjectionMatrix());
    }

    SMeshQueues meshes;
    for (CGraphicsObject* pObject : queue)
    {
        if (!pObject->IsRendered())
            continue;
        CountSceneObject();
        CEffectList* pParts = pObject->GetEffectList();
        if (pParts == nullptr)
        {
            const CMatrix4 world = *pObject->GetWorldMatrix();
            device.SetTransform(_TS_WORLD_, world);
            std::uint32_t iZEnable = 0;
            // The depth state is saved before an on-top object and restored after it, so
            // IsDrawnOnTop must give the same answer on both sides of Render.
            if (pObject->IsDrawnOnTop())
            {
                iZEnable = device.GetRenderState(_RS_ZENABLE_);
                device.SetRenderState(_RS_ZENABLE_, 0);
            }
            const std::uint32_t iBlend = device.GetRenderState(_RS_ALPHABLENDENABLE_);
            device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
            pObject->PreRender();
            pObject->Render(this, &device, &world, pObject->GetTime(), 0, 0);
            if (pObject->IsDrawnOnTop())
            {
                device.SetRenderState(_RS_ZENABLE_, iZEnable);
                device.SetRenderState(_RS_ALPHABLENDENABLE_, iBlend);
            }
            continue;
        }
        meshes.Add(pObject, *pParts);
    }
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);

    CMeshRenderParams params;
    params.view = *pCamera->GetViewMatrix();
    params.projection = *pCamera->GetProjectionMatrix();
    const std::vector<CGraphicsObject*> aLights = pScene->GetLights();
    if (!aLights.empty())
    {
        // Only the first light reaches the mesh parameters. If it is not a CLight, the cast gives
        // null and the record keeps its constructed values; with no lights at all the parameters
        // keep theirs.
        SLight light;
        if (const CLight* pLight = dynamic_cast<const CLight*>(aLights.front()))
            pLight->GetLight(&light);
        const CVector3 direction = light._direction.Normalized();
        params.lightDirection[0] = direction.x;
        params.lightDirection[1] = direction.y;
        params.lightDirection[2] = direction.z;
        params.lightDiffuse[0] = light._diffuse.r;
        params.lightDiffuse[1] = light._diffuse.g;
        params.lightDiffuse[2] = light._diffuse.b;
        params.lightAmbient[0] = light._ambient.r;
        params.lightAmbient[1] = light._ambient.g;
        params.lightAmbient[2] = light._ambient.b;
    }
    params.lightFactors[0] = _LightFactors[0];
    params.lightFactors[1] = _LightFactors[1];
    // Without linear fog the range stays empty.
    if (device.GetRenderState(_RS_FOGENABLE_) != 0 && device.GetRenderState(_RS_FOGVERTEXMODE_) == _FOG_LINEAR_)
    {
        // Render states are 32-bit words, and the fog limits are stored in them as float bits. The
        // word 0x3F800000 has to be read as 1.0; an ordinary conversion would give 1065353216.
        params.fogStart = StateBitsToFloat(device.GetRenderState(_RS_FOGSTART_));
        params.fogEnd = StateBitsToFloat(device.GetRenderState(_RS_FOGEND_));
    }

    SetModulatedStages(device);
    SetBlendStates(device, true);
    const auto partOf = [this](std::int32_t iIndex) -> CMeshPart* {
        // The sign is tested before the cast, which would turn -1 into a huge value. An index
        // outside the loaded parts gives null, and the batch loop skips that entry.
        if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= _LoadedTypeResources.size())
            return nullptr;
        return _LoadedTypeResources[static_cast<std::size_t>(iIndex)];
    };
    for (auto& batch : meshes._batches)
    {
        device.SetTexture(0, _TextureHandler.GetTexture(batch.first));
        std::int32_t iLastEffect = -1;
        // One effect serves objects of several techniques of their own (the city view's sky
        // unlit, its buildings lit): the technique is applied again when it changes, not only
        // with the effect, or every object would take the technique of whichever came first.
        CString sLastTechnique;
        for (const SBatchEntry& entry : batch.second)
        {
            device.SetTransform(_TS_WORLD_, *entry._pObject->GetWorldMatrix());
            CMeshPart* pPart = partOf(entry._iPartIndex);
            if (pPart == nullptr)
                continue;
            const std::int32_t iKey = pPart->GetEffectKey();
            // The device gets the world matrix of each entry, but the parameters only for parts
            // with a key of 0 or more, and before the technique that receives them is applied.
            // PreRender runs once per such part, not once per object: three parts mean three
            // calls.
            if (iKey >= 0)
            {
                params.world = *entry._pObject->GetWorldMatrix();
                entry._pObject->PreRender();
            }
            const CString sTechnique = entry._pObject->HasTechniqueName() ? entry._pObject->GetTechniqueName() : CString();
            // For keys 2, 2, 2 with techniques A, A, B the technique is applied at the first and
            // the third entry. An object without a technique of its own counts as the empty name,
            // so a change to or from one applies again.
            if (iKey != iLastEffect || sTechnique != sLastTechnique)
            {
                iLastEffect = iKey;
                sLastTechnique = sTechnique;
                if (!entry._pObject->HasTechniqueName())
                    pPart->ApplyTechnique(device, _TextureHandler, &params);
                else
                    pPart->ApplyNamedTechnique(device, _TextureHandler, &params, entry._pObject->GetTechniqueName());
            }
            pPart->Draw(*this, device, _TextureHandler, &params, entry._pObject->GetColor(),
                        entry._pObject->IsColorEnabled());
        }
    }
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_SPECULARENABLE_, 0);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    // Draws all parts of one object together, which keeps the queue order of the objects; batching
    // by texture would break it, and the result of blending depends on it. The part list is not
    // tested again, since only objects that had one were queued.
    const auto drawWhole = [&](CGraphicsObject* pObject) {
        for (CMeshPart* pPart : *pObject->GetEffectList())
        {
            device.SetTransform(_TS_WORLD_, *pObject->GetWorldMatrix());
            params.world = *pObject->GetWorldMatrix();
            pPart->ApplyTechnique(device, _TextureHandler, &params);
            pPart->Draw(*this, device, _TextureHandler, &params, pObject->GetColor(), pObject->IsColorEnabled());
        }
    };
    for (CGraphicsObject* pObject : meshes._blended)
        drawWhole(pObject);
    // With the depth test off these objects cover the scene, and among themselves a later one in
    // the queue covers an earlier one.
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_ZENABLE_, 0);
    for (CGraphicsObject* pObject : meshes._onTop)
        drawWhole(pObject);
    device.SetRenderState(_RS_ZENABLE_, 1);
    device.SetTexture(0, nullptr);
    _pCurrentView = nullptr;
}

// Sets matrices and draws geometry only; viewport, lights, textures and techniques are left to the
// caller. pEffect may be null, and pView and pProjection are read only when it is not.
void CGraphics::RenderObjectsWithEffect(CScene* pScene, const CMatrix4* pView, const CMatrix4* pProjection,
                                        CEffect* pEffect, std::int32_t iDrawArgument)
{
    const std::deque<CGraphicsObject*>& queue = pScene->GetRenderQueue();
    if (queue.empty())
        return;
    CRenderDevice& device = *_pDevice;
    if (pEffect != nullptr)
        pEffect->SetMatrix("ProjectionMatrix", *pProjection);
    SMeshQueues meshes;
    for (CGraphicsObject* pObject : queue)
    {
        if (!pObject->IsRendered())
            continue;
        CEffectList* pParts = pObject->GetEffectList();
        if (pParts == nullptr)
        {
            const CMatrix4 world = *pObject->GetWorldMatrix();
            device.SetTransform(_TS_WORLD_, world);
            // The matrix must be in the effect before Prepare is called. World comes first in the
            // product and view second, as row vectors need it.
            if (pEffect != nullptr)
                pEffect->SetMatrix("WorldViewMatrix", world * *pView);
            pObject->Prepare(this, iDrawArgument);
            continue;
        }
        meshes.Add(pObject, *pParts);
    }
    const auto drawPart = [&](CGraphicsObject* pObject, CMeshPart* pPart) {
        if (pPart == nullptr)
            return;
        const CMatrix4 world = *pObject->GetWorldMatrix();
        device.SetTransform(_TS_WORLD_, world);
        if (pEffect != nullptr)
            pEffect->SetMatrix("WorldViewMatrix", world * *pView);
        pPart->DrawSubset(device);
    };
    for (auto& batch : meshes._batches)
        for (const SBatchEntry& entry : batch.second)
            if (entry._iPartIndex >= 0 && static_cast<std::size_t>(entry._iPartIndex) < _LoadedTypeResources.size())
                drawPart(entry._pObject, _LoadedTypeResources[static_cast<std::size_t>(entry._iPartIndex)]);
    for (const std::deque<CGraphicsObject*>* pQueue : {&meshes._blended, &meshes._onTop})
        for (CGraphicsObject* pObject : *pQueue)
            for (CMeshPart* pPart : *pObject->GetEffectList())
                drawPart(pObject, pPart);
}

CIntPair CGraphics::GetScreenSize() const { return _ScreenSize; }

// An identity view and an orthographic projection of the screen's size make one unit one pixel,
// with the origin in the middle: at a width of 1024, x runs from -512 to 512. Viewport, blending
// and depth writing are not touched, so a caller must see to them.
void CGraphics::SetPickedScreenStates()
{
    CRenderDevice& device = *_pDevice;
    device.SetTexture(0, nullptr);
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_ZENABLE_, 0);
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    device.SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_POINT_);
    device.SetTransform(_TS_VIEW_, CMatrix4());
    device.SetTransform(_TS_PROJECTION_, CMatrix4::OrthoRH(static_cast<float>(_ScreenSize.x),
                                                           static_cast<float>(_ScreenSize.y), 0.0f, 1.0f));
}

void CGraphics::SetScreenRenderStates()
{
    CRenderDevice& device = *_pDevice;
    device.SetViewport(_pMainView->CopyViewRecord());
    device.SetTexture(0, nullptr);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_LIGHTING_, 0);
    device.SetRenderState(_RS_ZENABLE_, 0);
    device.SetRenderState(_RS_ZWRITEENABLE_, 0);
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    device.SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_POINT_);
    device.SetTransform(_TS_VIEW_, CMatrix4());
    device.SetTransform(_TS_PROJECTION_, CMatrix4::OrthoRH(static_cast<float>(_ScreenSize.x),
                                                           static_cast<float>(_ScreenSize.y), 0.0f, 1.0f));
}

// Needs an open frame, either its own through bWrapInScene or the caller's. The hit list is
// cleared here and filled again while the tree is drawn, so it matches what this call has just
// shown.
void CGraphics::RenderScreen(bool bWrapInScene)
{
    if (bWrapInScene)
        BeginFrame(false);
    SetScreenRenderStates();
    _ScreenHits.Clear();
    RenderObjectTree(CMatrix4(), &_ScreenRoot);
    // Drawn after the tree and with the depth test off, so these strips cover it. A strip of n
    // vertices makes n - 2 triangles, so 4 vertices give 2.
    for (CScreenPrimitive* pPrimitive : _ScreenPrimitives)
    {
        CRenderDevice& device = *pPrimitive->_pDevice;
        device.SetStreamSource(0, pPrimitive->_pVertexBuffer, 0, pPrimitive->_iStride);
        device.SetFVF(pPrimitive->_iFormat);
        device.DrawPrimitive(_PT_TRIANGLESTRIP_, 0, static_cast<std::uint32_t>(pPrimitive->_iVertexCount - 2));
    }
    _pDevice->SetRenderState(_RS_ZENABLE_, 1);
    _pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    if (bWrapInScene)
        EndFrame();
}

// Does not clear the hit list: overlay hits are appended to those of RenderScreen, which therefore
// has to run first.
void CGraphics::RenderOverlay(bool bWrapInScene)
{
    if (bWrapInScene)
        BeginFrame(false);
    _pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    _pDevice->SetViewport(_pMainView->CopyViewRecord());
    SetPickedScreenStates();
    RenderObjectTree(CMatrix4(), &_OverlayRoot);
    _pDevice->SetRenderState(_RS_ZENABLE_, 1);
    if (bWrapInScene)
        EndFrame();
}

// A parent is drawn before its children and siblings in list order, so later objects cover earlier
// ones while the depth test is off. A hidden object is not drawn, but it still gets its world
// matrix and its children are still visited.
void CGraphics::RenderObjectTree(const CMatrix4& parent, CGraphicsObject* pFirst)
{
    for (CGraphicsObject* pObject = pFirst; pObject != nullptr; pObject = pObject->GetNextSibling())
    {
        CMatrix4 m = parent;
        // Only the position row changes; the other rows stay those of the matrix passed in. Plain
        // offsets add up: a parent at (100, 50) and a child moved by (10, 5) give (110, 55).
        m.SetRow(3, m.GetRow(3).Transformed(*pObject->GetLocalMatrix()));
        // Puts all 2D objects at one depth, so drawing order alone decides what covers what. The
        // right-handed projection looks along negative z over a range of 0 to 1, which makes -1
        // its far edge.
        m.m[3][2] = -1.0f;
        pObject->SetWorldMatrix(m);
        if (pObject->IsVisible())
        {
            CountScreenObject();
            _pDevice->SetTransform(_TS_WORLD_, m);
            pObject->Update();
            pObject->Render(this, _pDevice, &m, pObject->GetTime(), pObject->GetFrame(), 0);
            // Asked again because Update or Render can hide the object, and a hidden object must
            // not enter the hit list.
            if (pObject->IsVisible())
                TestScreenHit(*pObject);
        }
        if (CGraphicsObject* pChild = pObject->GetFirstChild())
            RenderObjectTree(m, pChild);
    }
}

// Hits are appended in the order of the calls, so during drawing the last entry is the one drawn
// on top. An always-hit object is listed wherever the pick point lies.
void CGraphics::TestScreenHit(CGraphicsObject& object)
{
    static const CMatrix4 s_identityView;
    const float fHit = object.HitTest(_PickX, _PickY, &s_identityView, s_scratch.x, s_scratch.y, s_scratch.z, &s_scratch, 0);
    if (fHit != 0.0f || object.IsAlwaysHit())
        _ScreenHits.AddTail(&object);
}

// Walks in the same order as RenderObjectTree but draws nothing and sets no world matrix, so the
// objects are tested with the matrices they already have.
void CGraphics::HitObjectTree(CGraphicsObject* pFirst)
{
    for (CGraphicsObject* pObject = pFirst; pObject != nullptr; pObject = pObject->GetNextSibling())
    {
        if (pObject->IsVisible())
            TestScreenHit(*pObject);
        if (CGraphicsObject* pChild = pObject->GetFirstChild())
            HitObjectTree(pChild);
    }
}

void CGraphics::FindScreenHits()
{
    _ScreenHits.Clear();
    HitObjectTree(&_ScreenRoot);
    HitObjectTree(&_OverlayRoot);
}

// Each object is hidden by itself because RenderObjectTree also visits the children of hidden
// parents. The siblings of pFirst are included, and the earlier visibility is not kept here.
void CGraphics::HideObjectTree(CGraphicsObject* pFirst)
{
    for (CGraphicsObject* pObject = pFirst; pObject != nullptr; pObject = pObject->GetNextSibling())
    {
        pObject->Hide();
        if (CGraphicsObject* pChild = pObject->GetFirstChild())
            HideObjectTree(pChild);
    }
}

void CGraphics::HideScreen() { HideObjectTree(&_ScreenRoot); }

CGraphicsObject* CGraphics::GetLastSibling(CGraphicsObject* pObject)
{
    while (pObject != nullptr && pObject->GetNextSibling() != nullptr)
        pObject = pObject->GetNextSibling();
    return pObject;
}

void CGraphics::RenderToTexture(CScene* pScene, CString sTextureName, CRenderView* pView)
{
    SetAmbientColor(1.0f, 1.0f, 1.0f, 1.0f);
    CDeviceTexture* pTexture = _TextureHandler.FindTexture(sTextureName);
    // Only a render target can be drawn into; anything else is left alone.
    if (pTexture == nullptr || pTexture->GetKind() != _TEXTURE_RENDER_TARGET_)
        return;
    // The target is changed outside the BeginScene and EndScene pair at both ends. A failure
    // returns before the scene is opened, so the pair stays balanced.
    if (_pDevice->SetRenderTarget(pTexture) != _DEVICE_OK_)
        return;
    _pDevice->BeginScene();
    RenderObjects(pView, pScene);
    _pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    SetPickedScreenStates();
    RenderObjectTree(CMatrix4(), &_ScreenRoot);
    _pDevice->SetRenderState(_RS_ZENABLE_, 1);
    _pDevice->EndScene();
    _pDevice->SetRenderTarget(nullptr);
}

// A failure is silent: nothing is added, logged or returned. pOwner is only a key that
// RemoveScreenPrimitives compares and never follows; several primitives may share one key.
void CGraphics::AddScreenPrimitive(const std::vector<CVector3>& aPositions, const void* pOwner, CMatrix4 transform)
{
    // A strip needs two vertices at least; fewer would ask for a negative primitive count.
    if (aPositions.size() < 2 || aPositions.size() > 0xFFFF)
        return;
    const std::uint32_t iCount = static_cast<std::uint32_t>(aPositions.size());
    const std::uint32_t iFormat = _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_DIFFUSE_;
    // A vertex takes 32 bytes: six floats and two 32-bit words. The format names position, normal
    // and one colour, 28 bytes, and the stride carries the device over the last 4.
    CDeviceBuffer* pBuffer = _pDevice->CreateVertexBuffer(iCount * 32, _USAGE_WRITEONLY_, iFormat);
    if (pBuffer == nullptr)
        return;
    std::uint8_t* pData = pBuffer->Lock(0, iCount * 32);
    if (pData == nullptr)
    {
        pBuffer->Release();
        return;
    }
    for (std::uint32_t i = 0; i < iCount; ++i)
    {
        CVector3 normal(1.0f, 1.0f, 0.0f);
        // Two edges from vertex i - 2 give the normal, which is not scaled to length 1. For i = 3,
        // with points 1 to 3 at (0, 0, 0), (1, 0, 0) and (0, 1, 0), it is (0, 1, 0) x (1, 0, 0) =
        // (0, 0, -1).
        if (i >= 3)
            normal = (aPositions[i] - aPositions[i - 2]).Cross(aPositions[i - 1] - aPositions[i - 2]);
        const float aFloats[6] = {aPositions[i].x, aPositions[i].y, aPositions[i].z, normal.x, normal.y, normal.z};
        const std::uint32_t aExtra[2] = {0xFF00F0FFu, 0xFFFFF000u};
        std::memcpy(pData + i * 32, aFloats, sizeof(aFloats));
        std::memcpy(pData + i * 32 + 24, aExtra, sizeof(aExtra));
    }
    pBuffer->Unlock();
    CScreenPrimitive* pPrimitive = new CScreenPrimitive();
    pPrimitive->_pDevice = _pDevice;
    pPrimitive->_pVertexBuffer = pBuffer;
    pPrimitive->_pOwner = pOwner;
    pPrimitive->_iStride = 32;
    pPrimitive->_iVertexCount = static_cast<std::uint16_t>(iCount);
    pPrimitive->_iFormat = iFormat;
    pPrimitive->_transform = transform;
    _ScreenPrimitives.push_back(pPrimitive);
}

// Removes all primitives of one owner and keeps the others in their order. Until the assignment at
// the end the member list still holds the deleted pointers, so nothing may read it inside the
// loop.
void CGraphics::RemoveScreenPrimitives(const void* pOwner)
{
    std::vector<CScreenPrimitive*> aKept;
    for (CScreenPrimitive* pPrimitive : _ScreenPrimitives)
    {
        if (pPrimitive->_pOwner != pOwner)
        {
            aKept.push_back(pPrimitive);
            continue;
        }
        if (pPrimitive->_pVertexBuffer != nullptr)
            pPrimitive->_pVertexBuffer->Release();
        delete pPrimitive;
    }
    _ScreenPrimitives = aKept;
}
