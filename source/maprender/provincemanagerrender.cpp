// The province manager's draw pass and shadow pass, and the render passes they run: the
// device set up for the map, then the terrain, beach, PTI, map-object, water, river,
// terrain-border, scene, shore, tree, border and name-text passes in their order, each as the
// camera height, the map rendering options and the shader model allow. Every pass draws the
// blocks the update pass found in view, in list order, with their camera-relative matrices.
#include "maprender/provincemanager.h"

#include <cmath>
#include <cstring>

#include "map/map.h"
#include "maprender/bordermanager.h"
#include "maprender/mapcamera.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/riverrenderer.h"
#include "maprender/shorerenderer.h"
#include "render/bitmapfonttype.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "render/texturehandler.h"
#include "render/vector4.h"
#include "shell/graphicssettings.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
// The terrain techniques in the order world creation looks them up.
enum
{
    _TECHNIQUE_GRAPHICAL_ = 0,
    _TECHNIQUE_GENERAL_,
    _TECHNIQUE_BORDER_,
    _TECHNIQUE_BEACH_GRAPHICAL_,
    _TECHNIQUE_BEACH_GENERAL_,
    // Being the last entry, this index also serves as a length check: the PTI pass runs its
    // technique only when the looked-up list is longer than it.
    _TECHNIQUE_PTI_
};

// Hard borders from this camera height down.
constexpr float HARD_BORDER_HEIGHT = 60.0f;

// Copies the bits instead of converting the value, because a sampler state takes an integer and
// the mip bias is read back from it as a float. -1.5f becomes 0xBFC00000, where a cast would have
// lost the fraction.
std::uint32_t FloatBits(float fValue)
{
    std::uint32_t iBits = 0;
    std::memcpy(&iBits, &fValue, sizeof(iBits));
    return iBits;
}

// The fourth component 0 keeps a translation in a matrix from moving the vector.
CVector4 Direction(const CVector3& direction) { return CVector4(direction.x, direction.y, direction.z, 0.0f); }

CVector4 Color(const SColorValue& color) { return CVector4(color.r, color.g, color.b, color.a); }

// The factors are set even when blending is off. They stay on the device, so a later pass that
// only relies on blending being enabled draws with whatever was left here.
void SetBlend(CRenderDevice& device, bool bOn, EBlend eSource, EBlend eDestination)
{
    device.SetRenderState(_RS_ALPHABLENDENABLE_, bOn ? 1 : 0);
    device.SetRenderState(_RS_SRCBLEND_, eSource);
    device.SetRenderState(_RS_DESTBLEND_, eDestination);
}

// The camera's view and projection and the map light's direction, as the terrain passes take them.
void SetViewAndLight(CEffect& effect, CCamera& camera, const CLight* pLight)
{
    // Without a map light the light falls straight down, so the effect still gets a usable
    // direction.
    CVector3 light(0.0f, -1.0f, 0.0f);
    if (pLight != nullptr)
        pLight->GetLightDirection(&light);
    effect.SetMatrix("ViewMatrix", *camera.GetViewMatrix());
    effect.SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
    effect.SetVector("LightDirection", Direction(light));
}

// A block's camera-relative matrices: world-view-projection, world and the absolute one.
void SetBlockMatrices(CEffect& effect, const CMapBlock& block)
{
    // The first two matrices place the block relative to the camera for drawing. The absolute one
    // keeps its place on the map, the same matrix whose translation the name texts use as the
    // block's centre in map coordinates.
    effect.SetMatrix("WorldViewProjectionMatrix", block._worldViewProjection);
    effect.SetMatrix("WorldMatrix", block._relativeMatrix);
    effect.SetMatrix("AbsoluteWorldMatrix", block._matrix);
}

// A water quad's vertex: position, the repeating set and the set across the map.
struct SWaterVertex
{
    // Seven floats in the order of the vertex format the water pass sets, a position and two
    // texture coordinate pairs. Changing a member means changing that format too, as the stride is
    // this struct's size.
    float x, y, z;
    float a, b;
    float s, t;
};
}

// The order of the passes is part of the result: the opaque ground comes first, the blended water
// and borders over it, and the names last with the depth test off. Passes leave device state
// behind, so moving one can change how its neighbours draw.
void CProvinceManager::RenderMap(CMapCamera& mapCamera, CRenderView& view)
{
    // The passes take no camera or view argument and read these two pointers instead, so both are
    // set before the first pass. They are not cleared afterwards and are good only as long as the
    // caller's objects live.
    _pMapCamera = &mapCamera;
    _pView = &view;
    // At exactly the far height this is false, which matches the terrain pass: it turns to its far
    // index lists from that same height on. Map objects, shore, trees and names are drawn only
    // when this is true.
    const bool bNear = mapCamera.GetHeight() < _FAR_HEIGHT_;
    CCamera& camera = *view.GetCamera();
    CRenderDevice& device = *_graphics.GetDevice();
    device.SetViewport(view.CopyViewRecord());
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetTransform(_TS_VIEW_, *camera.GetViewMatrix());
    device.SetTransform(_TS_PROJECTION_, *camera.GetProjectionMatrix());
    for (std::uint32_t iSampler = 0; iSampler < 2; ++iSampler)
    {
        device.SetSamplerState(iSampler, _SAMP_MINFILTER_, _TEXF_POINT_);
        device.SetSamplerState(iSampler, _SAMP_MAGFILTER_, _TEXF_POINT_);
        device.SetSamplerState(iSampler, _SAMP_MIPFILTER_, _TEXF_NONE_);
    }
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
    RenderTerrainPass();
    RenderBeachPass();
    // The passes before and after work with matrices of their own, so the device's world transform
    // is put back to identity for whatever uses the fixed pipeline next.
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    RenderPTIPass();
    if (bNear && IsOptionOn(_OPTION_MAP_OBJECTS_))
        RenderMapObjectPass();
    // Set again because the map-object pass is optional and other code may have run in between;
    // the water pass itself sets no depth state.
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    RenderWaterPass();
    device.SetRenderState(_RS_ZENABLE_, 1);
    const float fTime = static_cast<float>(GetSystemFactory()->GetTime());
    if (IsOptionOn(_OPTION_RIVERS_) && _pRiverRenderer)
        _pRiverRenderer->Render(mapCamera, view, fTime);
    if (IsOptionOn(_OPTION_TERRAIN_BORDERS_))
        RenderTerrainBorderPass();
    if (IsOptionOn(_OPTION_SECOND_SCENE_) && _apScenes[1] != nullptr)
    {
        _apScenes[1]->QueueAllObjects();
        _graphics.RenderObjects(&view, _apScenes[1]);
    }
    device.SetTransform(_TS_WORLD_, CMatrix4());
    if (bNear)
    {
        if (_pShoreRenderer)
            _pShoreRenderer->Draw(*this, mapCamera, view);
        if (IsOptionOn(_OPTION_TREES_))
            RenderTrees();
    }
    // Unlike shore, trees and names, the borders do not depend on the camera height, only on the
    // shader model, the option and the manager being there.
    if (_bShaderModel2 && IsOptionOn(_OPTION_BORDERS_) && _pBorderManager)
        _pBorderManager->Draw(mapCamera, view);
    if (bNear && IsOptionOn(_OPTION_NAMES_))
        RenderTextPass();
    // The name pass ends with the depth test and depth writes off and blending on. These four
    // states undo that, so that what is drawn after the map starts with normal depth handling.
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    device.SetRenderState(_RS_ZENABLE_, 1);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_ZFUNC_, _CMP_LESSEQUAL_);
}

// Draws the terrain as receiver of the shadow cast by the first scene's first light. With shadows
// off, no settings, no scene or no light it returns before any drawing, though the camera and view
// pointers are already replaced.
void CProvinceManager::RenderShadows(CMapCamera& mapCamera, CRenderView& view)
{
    _pMapCamera = &mapCamera;
    _pView = &view;
    const CGraphicsSettings* pSettings = _graphics.GetSettings();
    if (pSettings == nullptr || !pSettings->GetShadows() || _apScenes[0] == nullptr)
        return;
    const std::vector<CGraphicsObject*> apLights = _apScenes[0]->GetLights();
    // A refusal here means the shadow pass was never opened, so the function leaves without the
    // closing call. Only the successful path reaches EndRenderShadowToScene.
    if (apLights.empty() || !_graphics.RenderShadowToScene(view.GetCamera(), apLights.front()))
        return;
    RenderTerrainShadowReceivers();
    _graphics.EndRenderShadowToScene();
}

// Opens an effect for a pass. A non-null result means Begin succeeded, and the caller must call
// End on it; on null there is nothing to end and the pass count is 0 for a missing effect or
// technique. Callers pass -1 as technique when theirs was not found, which ends here quietly.
CEffect* CProvinceManager::BeginEffect(std::int32_t iEffect, std::int32_t iTechnique, std::uint32_t& iPasses)
{
    iPasses = 0;
    CEffect* pEffect = _graphics.GetEffectHandler().GetEffect(iEffect);
    if (pEffect == nullptr || iTechnique < 0 || !pEffect->SetTechnique(iTechnique))
        return nullptr;
    if (pEffect->Begin(&iPasses, 0) != _DEVICE_OK_)
        return nullptr;
    return pEffect;
}

// A negative id stands for no texture and gives null, so callers can hand over an unset id without
// checking it first.
CDeviceTexture* CProvinceManager::Texture(std::int32_t iId) const
{
    return iId < 0 ? nullptr : _graphics.GetTextureHandler().GetTexture(iId);
}

CDeviceTexture* CProvinceManager::BorderTexture() const
{
    return _pBorderManager ? _pBorderManager->GetTexture() : nullptr;
}

bool CProvinceManager::IsGraphicalMode() const { return GetQevSettings().GetMapRenderingOptions().GetMapMode() == 0; }

float CProvinceManager::WaterAlpha(float fHeight)
{
    const float fAlpha = (fHeight / 300.0f) * (4.5f - 0.4f) + 0.4f;
    return fAlpha < 0.6f ? 0.6f : fAlpha > 0.9f ? 0.9f : fAlpha;
}

// Draws the ground one terrain kind at a time, and within each kind block by block, so a terrain's
// tile texture is set once for all visible blocks instead of once per block.
void CProvinceManager::RenderTerrainPass()
{
    CRenderDevice& device = *_graphics.GetDevice();
    const bool bGraphical = IsGraphicalMode();
    // From the far height on, inland squares of 2 x 2 pixels are one quad.
    const bool bFar = _pMapCamera != nullptr && _pMapCamera->GetHeight() >= _FAR_HEIGHT_;
    // An empty list gives -1, which BeginEffect refuses, and the pass then only sets and resets
    // its states. Only emptiness is tested, so a filled list must reach at least the general
    // technique's index.
    const std::int32_t iTechnique =
        _aiTerrainTechniques.empty() ? -1 : _aiTerrainTechniques[bGraphical ? _TECHNIQUE_GRAPHICAL_ : _TECHNIQUE_GENERAL_];
    SetBlend(device, false, _BLEND_ONE_, _BLEND_ZERO_);
    // Back faces are culled for the terrain alone; the end of the pass switches culling off again
    // for the passes that follow.
    device.SetRenderState(_RS_CULLMODE_, _CULL_CCW_);
    std::uint32_t iPasses = 0;
    if (CEffect* pEffect = BeginEffect(_iTerrainEffect, iTechnique, iPasses))
    {
        SetViewAndLight(*pEffect, *_pView->GetCamera(), _pMapLight);
        pEffect->SetTexture("tex0", Texture(_aiFixedTextures[_TEXTURE_BASE_]));
        pEffect->SetTexture("tex7", BorderTexture());
        // A negative bias picks sharper mip levels than the distance asks for. It goes to the
        // samplers and to the effect alike, so both have to get the same value.
        const float fBias = bGraphical ? -1.5f : -2.5f;
        for (std::uint32_t iSampler : {0u, 1u})
            device.SetSamplerState(iSampler, _SAMP_MIPMAPLODBIAS_, FloatBits(fBias));
        pEffect->SetFloat("MipBias", fBias);
        for (std::uint32_t iPass = 0; iPass < iPasses; ++iPass)
        {
            pEffect->Pass(iPass);
            // The same texture slots mean different things in the two modes: tex2 and tex3 hold
            // winter and terrain alpha in the graphical mode, but the two colour layers in the
            // other. Each mode therefore sets all the slots it shares with the other one.
            if (bGraphical)
            {
                pEffect->SetTexture("tex2", _pColorLayers->GetWinterTexture());
                pEffect->SetTexture("tex3", Texture(_aiFixedTextures[_TEXTURE_TERRAIN_ALPHA_]));
            }
            else
            {
                pEffect->SetTexture("tex1", Texture(_aiFixedTextures[_TEXTURE_STRIPES_]));
                pEffect->SetTexture("tex2", _pColorLayers->GetFirstColorTexture());
                pEffect->SetTexture("tex3", _pColorLayers->GetSecondColorTexture());
            }
            pEffect->SetTexture("tex4", Texture(_aiFixedTextures[_TEXTURE_COLOR_MAP_]));
            // The ordinal indexes the terrains, their tile textures and each block's index lists
            // alike, so these must keep the same order and length.
            for (std::size_t iOrdinal = 0; iOrdinal < _apTerrains.size(); ++iOrdinal)
            {
                if (bGraphical)
                {
                    // A terrain without a tile of its own (a lake in a province) shows the colour map.
                    pEffect->SetTexture("tex1", Texture(_aiTerrainTextures[iOrdinal]));
                    pEffect->SetFloat("TileWeight", _aiTerrainTextures[iOrdinal] >= 0 ? 1.0f : 0.0f);
                }
                for (std::int32_t iBlock : _aiVisibleBlocks)
                {
                    CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
                    const CGeometryBuffer& indices =
                        bFar ? *block._apFarTerrainIndices[iOrdinal] : *block._apTerrainIndices[iOrdinal];
                    // A block seldom needs every terrain's list filled; an empty one is passed
                    // over before its matrices are set and no empty draw is issued.
                    if (indices.IsEmpty())
                        continue;
                    SetBlockMatrices(*pEffect, block);
                    block._terrainVertices.DrawWithIndices(device, indices);
                }
            }
        }
        pEffect->End();
    }
    // The bias is device state and would carry over to later passes using these samplers. The
    // reset stands outside the effect's branch, so it also runs when the effect could not begin.
    for (std::uint32_t iSampler : {0u, 1u})
        device.SetSamplerState(iSampler, _SAMP_MIPMAPLODBIAS_, FloatBits(0.0f));
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
}

// Draws each visible block's skirt with the terrain effect's beach technique, using only its first
// pass. Blocks without a skirt are skipped.
void CProvinceManager::RenderBeachPass()
{
    CRenderDevice& device = *_graphics.GetDevice();
    const bool bGraphical = IsGraphicalMode();
    const std::int32_t iTechnique = _aiTerrainTechniques.empty()
                                      ? -1
                                      : _aiTerrainTechniques[bGraphical ? _TECHNIQUE_BEACH_GRAPHICAL_ : _TECHNIQUE_BEACH_GENERAL_];
    // With these factors the drawn colour is scaled by its own alpha and replaces what was there;
    // at alpha 0.5 a value of 0.8 is written as 0.4 and nothing of the old pixel stays.
    SetBlend(device, true, _BLEND_SRCALPHA_, _BLEND_ZERO_);
    std::uint32_t iPasses = 0;
    if (CEffect* pEffect = BeginEffect(_iTerrainEffect, iTechnique, iPasses))
    {
        pEffect->Pass(0);
        SetViewAndLight(*pEffect, *_pView->GetCamera(), _pMapLight);
        if (bGraphical)
            pEffect->SetTexture("tex4", Texture(_aiFixedTextures[_TEXTURE_COLOR_MAP_]));
        else
            pEffect->SetTexture("tex2", _pColorLayers->GetFirstColorTexture());
        pEffect->SetTexture("tex0", Texture(_aiFixedTextures[_TEXTURE_BASE_]));
        if (_bShaderModel2)
            pEffect->SetTexture("tex7", BorderTexture());
        const float fBias = bGraphical ? -1.7f : -2.5f;
        device.SetSamplerState(0, _SAMP_MIPMAPLODBIAS_, FloatBits(fBias));
        pEffect->SetFloat("MipBias", fBias);
        for (std::int32_t iBlock : _aiVisibleBlocks)
        {
            CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
            if (block._skirt.IsEmpty())
                continue;
            SetBlockMatrices(*pEffect, block);
            block._skirt.Draw(device);
        }
        pEffect->End();
    }
    device.SetSamplerState(0, _SAMP_MIPMAPLODBIAS_, FloatBits(0.0f));
    // Blending itself stays enabled here. The PTI pass sets no blend state in its own code, so it
    // relies on these factors as they are left on the device.
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
}

void CProvinceManager::RenderPTIPass()
{
    std::uint32_t iPasses = 0;
    // The size test covers a list that is too short as well as an empty one; either way the
    // technique is -1 and the pass draws nothing.
    CEffect* pEffect = BeginEffect(
        _iTerrainEffect, _aiTerrainTechniques.size() > _TECHNIQUE_PTI_ ? _aiTerrainTechniques[_TECHNIQUE_PTI_] : -1, iPasses);
    if (pEffect == nullptr)
        return;
    CRenderDevice& device = *_graphics.GetDevice();
    CCamera& camera = *_pView->GetCamera();
    pEffect->Pass(0);
    pEffect->SetMatrix("ViewMatrix", *camera.GetViewMatrix());
    pEffect->SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        if (block._pti.IsEmpty())
            continue;
        // This technique gets world, view and projection separately and is not given the combined
        // matrix, unlike the terrain passes.
        pEffect->SetMatrix("WorldMatrix", block._relativeMatrix);
        block._pti.Draw(device);
    }
    pEffect->End();
}

void CProvinceManager::RenderMapObjectPass()
{
    CRenderDevice& device = *_graphics.GetDevice();
    // The beach pass leaves alpha blending on, so it is switched off before the opaque objects are
    // drawn. This happens ahead of the effect check, and so holds even if the pass then returns
    // early.
    SetBlend(device, false, _BLEND_ONE_, _BLEND_ZERO_);
    device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
    std::uint32_t iPasses = 0;
    CEffect* pEffect = BeginEffect(_iMapObjectEffect, _iMapObjectTechnique, iPasses);
    if (pEffect == nullptr)
        return;
    CCamera& camera = *_pView->GetCamera();
    // Multiplied once for the pass, then by each block's matrix from the left: world first, then
    // view, then projection. The order matters, since matrix products cannot be swapped.
    const CMatrix4 viewProjection = *camera.GetViewMatrix() * *camera.GetProjectionMatrix();
    SLight light;
    // This direction is used only when there is no map light; GetLight overwrites the record
    // otherwise. Without one, the diffuse and ambient colours are those a new SLight starts with.
    light._direction = CVector3(0.0f, -1.0f, 0.0f);
    if (_pMapLight != nullptr)
        _pMapLight->GetLight(&light);
    pEffect->Pass(0);
    pEffect->SetMatrix("ViewMatrix", *camera.GetViewMatrix());
    pEffect->SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
    // The direction's fourth component is 0: a direction, not a point.
    pEffect->SetVector("LightDirection", Direction(light._direction.Normalized()));
    pEffect->SetVector("LightColor", Color(light._diffuse));
    pEffect->SetVector("LightAmbient", Color(light._ambient));
    pEffect->SetTexture("tex0", Texture(_iMapObjectTexture));
    pEffect->SetTexture("tex1", BorderTexture());
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        if (block._mapObjects.IsEmpty())
            continue;
        pEffect->SetMatrix("WorldMatrix", block._relativeMatrix);
        pEffect->SetMatrix("AbsoluteWorldMatrix", block._matrix);
        pEffect->SetMatrix("WorldViewProjectionMatrix", block._relativeMatrix * viewProjection);
        block._mapObjects.Draw(device);
    }
    pEffect->End();
}

// Draws one flat quad per visible block, built on the stack and sent straight to the device. The
// blend states are set before the effect is tried, so they apply even when the pass returns early.
void CProvinceManager::RenderWaterPass()
{
    CRenderDevice& device = *_graphics.GetDevice();
    SetBlend(device, true, _BLEND_SRCALPHA_, _BLEND_INVSRCALPHA_);
    std::uint32_t iPasses = 0;
    CEffect* pEffect =
        BeginEffect(_iWaterEffect, _aiWaterTechniques[IsOptionOn(_OPTION_WATER_2_0_) ? 0 : 1], iPasses);
    if (pEffect == nullptr)
        return;
    // The time runs backwards and is folded into -100 to 0, which keeps it small enough for a
    // float to hold fine steps. At 250 seconds it goes from -250 over -150 to -50. The folding is
    // done in double, before the narrowing cast.
    double fTime = -Now();
    while (fTime < -100.0)
        fTime += 100.0;
    pEffect->Pass(0);
    pEffect->SetFloat("Time", static_cast<float>(fTime));
    pEffect->SetFloat("vAlpha", WaterAlpha(_pMapCamera->GetHeight()));
    device.SetFVF(_FVF_XYZ_ | _FVF_TEX2_);
    // The water effect takes the noise, the blurred water and the borders in its own first
    // three textures.
    pEffect->SetTexture("tex0", Texture(_aiFixedTextures[_TEXTURE_NOISE_]));
    pEffect->SetTexture("tex1", Texture(_aiFixedTextures[_TEXTURE_WATER_BLUR_]));
    pEffect->SetTexture("tex2", BorderTexture());
    pEffect->SetTexture("tex3", Texture(_aiFixedTextures[_TEXTURE_WATER_COLOR_MAP_]));
    if (_bShaderModel2)
        pEffect->SetTexture("tex4", Texture(_aiFixedTextures[_TEXTURE_WATER_]));

    CCamera& camera = *_pView->GetCamera();
    CVector3 light(0.0f, -1.0f, 0.0f);
    if (_pMapLight != nullptr)
        _pMapLight->GetLightDirection(&light);
    // The look position's x and z are added to the camera's eye for every block below; its height
    // is left out, as the y given is 0.
    const CMapCamera::SPosition& look = _pMapCamera->GetPosition();
    const float fBlockWidth = static_cast<float>(_BLOCK_SIZE_);
    const float fBlockHeight = static_cast<float>(_BLOCK_SIZE_);
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        const CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        const std::int32_t iColumn = iBlock % _iBlocksAcross;
        const std::int32_t iRow = iBlock / _iBlocksAcross;
        pEffect->SetMatrix("WorldViewProjectionMatrix", block._worldViewProjection);
        const CMatrix4& inverse = block._inverseRelativeMatrix;
        // The light is turned into the block's own space and reversed, so it points towards the
        // light. The terrain passes give their effect the unreversed direction under the same
        // parameter name.
        const CVector3 toLight = (light.TransformNormal(inverse) * -1.0f).Normalized();
        pEffect->SetVector("LightDirection", Direction(toLight));
        // Normalised and sent with a fourth component of 0, so despite the parameter's name the
        // effect receives a direction from the block's origin and not a distance.
        const CVector3 eye = (CVector3(look.x, 0.0f, look.z) + camera.GetEye()).TransformCoord(inverse).Normalized();
        pEffect->SetVector("CameraPosition", Direction(eye));
        // Blocks cover whole multiples of the block size, so the last column and row are stretched
        // over what remains of the map. With blocks of 64 and a width of 1000, 15 columns would
        // cover 960 and the last quad would gain 40.
        const float fExtraWidth = iColumn == _iBlocksAcross - 1
                                    ? static_cast<float>(_map.GetWidth() - _iBlocksAcross * _BLOCK_SIZE_)
                                    : 0.0f;
        const float fExtraDepth = iRow == _iBlocksDown - 1
                                    ? static_cast<float>(_map.GetHeight() - _iBlocksDown * _BLOCK_SIZE_)
                                    : 0.0f;
        // The second texture set runs across the whole map, reaching 1 after 2048 units in x and
        // 1024 in z. These divisors are fixed and do not follow the map's own size.
        const float fLeft = static_cast<float>(iColumn) * fBlockWidth / 2048.0f;
        const float fRight = fLeft + (fBlockWidth + fExtraWidth) / 2048.0f;
        const float fTop = static_cast<float>(iRow) * fBlockHeight / 1024.0f;
        const float fBottom = fTop + (fBlockHeight + fExtraDepth) / 1024.0f;
        // The quad is centred on the block's nominal middle, so any extra goes to the right and
        // bottom edges only; widening both sides would lay it over the neighbour.
        const float x0 = -fBlockWidth / 2.0f;
        const float x1 = fBlockWidth / 2.0f + fExtraWidth;
        const float z0 = -fBlockHeight / 2.0f;
        const float z1 = fBlockHeight / 2.0f + fExtraDepth;
        const SWaterVertex aVertices[4] = {{x0, 0.3f, z0, 0.0f, 0.0f, fLeft, fTop},
                                           {x0, 0.3f, z1, 0.0f, 4.0f, fLeft, fBottom},
                                           {x1, 0.3f, z1, 4.0f, 4.0f, fRight, fBottom},
                                           {x1, 0.3f, z0, 4.0f, 0.0f, fRight, fTop}};
        // Four corners in fan order make two triangles. The first texture set always runs from 0
        // to 4, so on a stretched edge block its pattern is stretched too.
        device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aVertices, sizeof(SWaterVertex));
    }
    pEffect->End();
}

void CProvinceManager::RenderTerrainBorderPass()
{
    CRenderDevice& device = *_graphics.GetDevice();
    SetBlend(device, true, _BLEND_SRCALPHA_, _BLEND_INVSRCALPHA_);
    std::uint32_t iPasses = 0;
    CEffect* pEffect = BeginEffect(
        _iTerrainEffect, _aiTerrainTechniques.size() > _TECHNIQUE_BORDER_ ? _aiTerrainTechniques[_TECHNIQUE_BORDER_] : -1,
        iPasses);
    if (pEffect != nullptr)
    {
        SetViewAndLight(*pEffect, *_pView->GetCamera(), _pMapLight);
        pEffect->SetTexture("tex7", BorderTexture());
        // A height of exactly 60 still takes the hard textures. The choice is made once, so all
        // visible blocks change together.
        const bool bHard = _pMapCamera->GetHeight() <= HARD_BORDER_HEIGHT;
        for (std::uint32_t iPass = 0; iPass < iPasses; ++iPass)
        {
            pEffect->Pass(iPass);
            // The terrain pass puts the colour map in this slot of the same effect. Parameters
            // keep their value between passes, so it has to be set here before the borders are
            // drawn.
            pEffect->SetTexture("tex4", BorderTexture());
            pEffect->SetTexture("tex6", Texture(_aiBorderTextures[bHard ? _BORDER_COUNTRY_HARD_ : _BORDER_COUNTRY_]));
            pEffect->SetTexture("tex5", Texture(_aiBorderTextures[bHard ? _BORDER_PROVINCE_HARD_ : _BORDER_PROVINCE_]));
            pEffect->SetTexture("tex1", Texture(_aiBorderTextures[bHard ? _BORDER_DIAGONAL_HARD_ : _BORDER_DIAGONAL_]));
            for (std::int32_t iBlock : _aiVisibleBlocks)
            {
                CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
                if (block._coastalIndices.IsEmpty())
                    continue;
                SetBlockMatrices(*pEffect, block);
                // Reuses the block's terrain vertices with an index list of their own, so the
                // borders lie exactly on the ground already drawn and need no geometry besides the
                // indices.
                block._terrainVertices.DrawWithIndices(device, block._coastalIndices);
            }
        }
        pEffect->End();
    }
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
}

// Fixed function: the font texture modulated by each text's alpha, which the block's one
// list carries in its vertices' colour.
void CProvinceManager::RenderTextPass()
{
    CRenderDevice& device = *_graphics.GetDevice();
    device.SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_LINEAR_);
    device.SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_LINEAR_);
    device.SetRenderState(_RS_LIGHTING_, 0);
    SetBlend(device, true, _BLEND_SRCALPHA_, _BLEND_INVSRCALPHA_);
    // With depth test and writes both off, hills cannot hide a name and names do not block each
    // other. RenderMap turns both back on after this pass.
    device.SetRenderState(_RS_ZWRITEENABLE_, 0);
    device.SetRenderState(_RS_ZENABLE_, 0);
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_DIFFUSE_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_DIFFUSE_);
    // Disabling stage 1 ends the texture stages there, so nothing an earlier pass set on it can
    // alter the text.
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    device.SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
    const CBitmapFontType* pFont = dynamic_cast<const CBitmapFontType*>(_pFont);
    device.SetTexture(0, pFont != nullptr ? Texture(pFont->GetTextureId()) : nullptr);
    device.SetFVF(CMapBlock::_TEXT_FORMAT_);
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        // The vertex list is rebuilt only here, just before drawing, and only for visible blocks.
        // Several changes in one frame thus cost one rebuild, and a block out of view costs none
        // until it returns.
        if (block._bTextMeshDirty)
            BuildBlockTextMesh(block);
        if (block._aTextVertices.empty())
            continue;
        // The text vertices are relative to the block's centre, so the block's camera-relative
        // matrix places them all at once.
        device.SetTransform(_TS_WORLD_, block._relativeMatrix);
        device.DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(block._aTextVertices.size() / 3),
                               block._aTextVertices.data(), sizeof(CMapBlock::STextVertex));
    }
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
}

// Draws the ground's geometry between the opening and closing of the shadow pass, with no textures
// of its own. It uses the full index lists at any height, not the reduced far ones.
void CProvinceManager::RenderTerrainShadowReceivers()
{
    CRenderDevice& device = *_graphics.GetDevice();
    CEffect* pEffect = _graphics.GetShadowEffect();
    const CMatrix4& view = *_pView->GetCamera()->GetViewMatrix();
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        // With a shadow effect the matrix goes in as one world-view product; without one the
        // device's world transform takes the block's matrix and its other transforms stay as they
        // are.
        if (pEffect != nullptr)
            pEffect->SetMatrix("WorldViewMatrix", block._relativeMatrix * view);
        else
            device.SetTransform(_TS_WORLD_, block._relativeMatrix);
        if (!block._skirt.IsEmpty())
            block._skirt.Draw(device);
        for (const std::unique_ptr<CGeometryBuffer>& pIndices : block._apTerrainIndices)
            if (!pIndices->IsEmpty())
                block._terrainVertices.DrawWithIndices(device, *pIndices);
    }
}
