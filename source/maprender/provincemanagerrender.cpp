// The province manager's draw pass and shadow pass: the device set up for the map, then the
// terrain, water, object, river, shore, tree, border and text passes in their order, each as
// the camera height, the map rendering options and the shader model allow.
#include "maprender/provincemanager.h"

#include "maprender/bordermanager.h"
#include "maprender/mapcamera.h"
#include "maprender/riverrenderer.h"
#include "maprender/shorerenderer.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/graphicssettings.h"
#include "shell/systemfactory.h"

void CProvinceManager::RenderMap(CMapCamera& mapCamera, CRenderView& view)
{
    _pMapCamera = &mapCamera;
    _pView = &view;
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
    device.SetTransform(_TS_WORLD_, CMatrix4());
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    RenderPTIPass();
    if (bNear && IsOptionOn(_OPTION_MAP_OBJECTS_))
        RenderMapObjectPass();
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
    if (_bShaderModel2 && IsOptionOn(_OPTION_BORDERS_) && _pBorderManager)
        _pBorderManager->Draw(mapCamera, view);
    if (bNear && IsOptionOn(_OPTION_NAMES_))
        RenderTextPass();
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    device.SetRenderState(_RS_ZENABLE_, 1);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_ZFUNC_, _CMP_LESSEQUAL_);
}

void CProvinceManager::RenderShadows(CMapCamera& mapCamera, CRenderView& view)
{
    _pMapCamera = &mapCamera;
    _pView = &view;
    const CGraphicsSettings* pSettings = _graphics.GetSettings();
    if (pSettings == nullptr || !pSettings->GetShadows() || _apScenes[0] == nullptr)
        return;
    const std::vector<CGraphicsObject*> apLights = _apScenes[0]->GetLights();
    if (apLights.empty() || !_graphics.RenderShadowToScene(view.GetCamera(), apLights.front()))
        return;
    RenderTerrainShadowReceivers();
    _graphics.EndRenderShadowToScene();
}

// The passes' content comes with the map's render passes.
void CProvinceManager::RenderTerrainPass() {}
void CProvinceManager::RenderBeachPass() {}
void CProvinceManager::RenderPTIPass() {}
void CProvinceManager::RenderMapObjectPass() {}
void CProvinceManager::RenderWaterPass() {}
void CProvinceManager::RenderTerrainBorderPass() {}
void CProvinceManager::RenderTextPass() {}
void CProvinceManager::RenderTerrainShadowReceivers() {}
