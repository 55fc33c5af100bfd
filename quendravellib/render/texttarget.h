// CTextTarget: a text texture made the render target for the fonts' drawing into it, and
// the caller's drawing put back afterwards: its render target, viewport, world, view and
// projection transforms and depth test. A text texture may be made in the middle of a pass
// (an interface object that renders its text when it is first drawn), and the rest of the
// pass then draws as it would have. The texture is drawn without a depth buffer: the
// glyphs lie behind a background's depth. Main thread only.
#pragma once

#include <cstdint>

#include "render/devicetypes.h"
#include "render/matrix4.h"

class CDeviceTexture;
class CRenderDevice;

class CTextTarget
{
public:
    // Remembers the device's target and states.
    explicit CTextTarget(CRenderDevice& device);
    // End when it has not been called.
    ~CTextTarget();
    CTextTarget(const CTextTarget&) = delete;
    CTextTarget& operator=(const CTextTarget&) = delete;

    // The texture as the target, depth test off, a scene begun; false (and everything put
    // back) when the device refuses.
    bool Begin(CDeviceTexture* pTexture);
    // The scene ended (when begun) and the remembered target and states put back.
    void End();

private:
    CRenderDevice& _device;
    CDeviceTexture* _pTarget;    // the caller's target, held until End; null: the back buffer
    SViewport _viewport;
    CMatrix4 _world;
    CMatrix4 _view;
    CMatrix4 _projection;
    std::uint32_t _iDepthTest;
    bool _bInScene;
    bool _bEnded;
};
