/*
 * Saves the device's drawing state on construction, redirects drawing in Begin and restores the
 * saved state in End. One object serves one Begin, because End does its work only once. That also
 * lets the destructor call End after an explicit call.
 */
#include "render/texttarget.h"

#include "render/devicetexture.h"
#include "render/renderdevice.h"

CTextTarget::CTextTarget(CRenderDevice& device)
    : _device(device),
      _pTarget(device.GetRenderTarget()),
      _viewport(device.GetViewport()),
      _world(device.GetTransform(_TS_WORLD_)),
      _view(device.GetTransform(_TS_VIEW_)),
      _projection(device.GetTransform(_TS_PROJECTION_)),
      _iDepthTest(device.GetRenderState(_RS_ZENABLE_)),
      _bInScene(false),
      _bEnded(false)
{
    // Held: the device lets go of it while the text texture is the target.
    if (_pTarget != nullptr)
        _pTarget->AddRef();
}

CTextTarget::~CTextTarget() { End(); }

bool CTextTarget::Begin(CDeviceTexture* pTexture)
{
    _device.SetRenderState(_RS_ZENABLE_, 0);
    if (_device.SetRenderTarget(pTexture) != _DEVICE_OK_ || _device.BeginScene() != _DEVICE_OK_)
    {
        // _bInScene is still false here, so End closes no scene.
        End();
        return false;
    }
    _bInScene = true;
    return true;
}

void CTextTarget::End()
{
    if (_bEnded)
        return;
    _bEnded = true;
    if (_bInScene)
        _device.EndScene();
    _device.SetRenderTarget(_pTarget);
    // Set after the target, because in Direct3D 9 changing the render target resets the viewport.
    _device.SetViewport(_viewport);
    _device.SetTransform(_TS_WORLD_, _world);
    _device.SetTransform(_TS_VIEW_, _view);
    _device.SetTransform(_TS_PROJECTION_, _projection);
    _device.SetRenderState(_RS_ZENABLE_, _iDepthTest);
    if (_pTarget != nullptr)
        _pTarget->Release();
    _pTarget = nullptr;
}
