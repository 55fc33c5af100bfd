#pragma once

#include <memory>

class CCamera;
class CGraphics;
class CRenderView;
class CScene;

// The map's view over the whole back buffer (1024 x 768 without a device), drawing the scene
// from the camera when there is one. With a graphics object the view is listed there, which
// picks through its views; without one it is made into pOwned.
CRenderView* CreateScreenMapView(CGraphics* pGraphics, std::unique_ptr<CRenderView>& pOwned, CScene& scene,
                                 const CCamera* pCamera);
