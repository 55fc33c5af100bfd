// CGlRenderDevice: the render device on OpenGL 3.3 core, through SDL2 and libepoxy. The back
// buffer is a framebuffer object of the size the present parameters ask for (the window's
// size in a window), with as many samples a pixel as they ask (up to what GL offers), which
// Present resolves and copies to the window; render targets are textures with framebuffers
// of their own, drawn with their own depth or with a depth surface set in its place. Drawing
// without an effect goes through the fixed-function program (CGlFixedFunction); an effect's
// pass draws with the programs of its technique.
//
// PresentDeferred hands the frame to GL and copies it to the window at ShowDeferredFrame,
// which the main loop calls after its pause and before it reads input (else when the next
// frame starts: its first begin, clear or draw; a Present or a reset before that): copying
// waits until the frame is drawn, and a software rasteriser draws it during the pause, where
// it would stand idle. The window so shows every frame as early as Present would, but for
// the pause.
//
// The device's conventions are kept here: viewports and scissor rectangles count from the
// top left, pixel centres lie on whole pixels, depth runs from 0 to 1, a clear honours the
// viewport and the scissor rectangle. The device is never lost. Every object it made must
// be released before it goes; what is still alive then no longer touches GL.
// Main thread only; the context is made current on the calling thread.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "render/renderdevice.h"

struct SDL_Window;
class CGlFixedFunction;
class CGlObject;

class CGlRenderDevice : public CRenderDevice
{
public:
    // The context over the window (which must be an OpenGL window); null with the reason
    // when the driver cannot give a 3.3 core context.
    static CGlRenderDevice* Create(SDL_Window* pWindow, SPresentParameters& parameters, CString& sError);
    // A device over a hidden window of its own (the back buffer of that size), for tools
    // and benchmarks; SDL's video is started for it and given back with it.
    static CGlRenderDevice* CreateOffscreen(std::uint32_t iWidth, std::uint32_t iHeight, CString& sError);
    ~CGlRenderDevice() override;

    EDeviceResult BeginScene() override;
    EDeviceResult EndScene() override;
    EDeviceResult Clear(std::uint32_t iRectCount, const SDeviceRect* pRects, std::uint32_t iFlags, std::uint32_t iColor,
                        float fZ, std::uint32_t iStencil) override;
    EDeviceResult Present() override;
    EDeviceResult PresentDeferred() override;
    void ShowDeferredFrame() override;
    EDeviceResult TestCooperativeLevel() override;
    EDeviceResult Reset(SPresentParameters& parameters) override;

    EDeviceResult DrawPrimitive(EPrimitive ePrimitive, std::uint32_t iStartVertex, std::uint32_t iPrimitiveCount) override;
    EDeviceResult DrawIndexedPrimitive(EPrimitive ePrimitive, std::int32_t iBaseVertex, std::uint32_t iMinIndex,
                                       std::uint32_t iVertexCount, std::uint32_t iStartIndex,
                                       std::uint32_t iPrimitiveCount) override;
    EDeviceResult DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount, const void* pVertices,
                                  std::uint32_t iStride) override;
    EDeviceResult DrawIndexedPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iMinIndex, std::uint32_t iVertexCount,
                                         std::uint32_t iPrimitiveCount, const void* pIndices, EIndexFormat eIndexFormat,
                                         const void* pVertices, std::uint32_t iStride) override;

    CDeviceTexture* CreateTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iLevels, ETextureKind eKind,
                                  ETextureFormat eFormat) override;
    CDeviceTexture* CreateVolumeTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                                        ETextureFormat eFormat) override;
    CDeviceBuffer* CreateVertexBuffer(std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat) override;
    CDeviceBuffer* CreateIndexBuffer(std::uint32_t iSize, std::uint32_t iUsage, EIndexFormat eFormat) override;
    CEffect* CreateEffect(const CEffectDescription& description, CEffectParameters* pSharedParameters,
                          CString& sErrors) override;
    EDeviceResult SetRenderTarget(CDeviceTexture* pTarget) override;
    CDeviceTexture* GetRenderTarget() const override;
    CDeviceTexture* CreateDepthStencilSurface(std::uint32_t iWidth, std::uint32_t iHeight,
                                              ETextureFormat eFormat) override;
    EDeviceResult SetDepthStencilSurface(CDeviceTexture* pSurface) override;
    CDeviceTexture* GetDepthStencilSurface() const override;
    bool IsFormatSupported(ETextureKind eKind, ETextureFormat eFormat) const override;
    bool ReadPixels(std::vector<std::uint32_t>& aPixels, std::uint32_t& iWidth, std::uint32_t& iHeight) override;
    void GetBackBufferSize(std::uint32_t& iWidth, std::uint32_t& iHeight) const override;
    // An X8R8G8B8 value, written as a one-pixel clear of the back buffer's own framebuffer.
    bool WriteBackBufferPixel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iValue) override;
    SDeviceCaps GetCaps() const override;
    ETextureFormat GetDisplayFormat() const override;
    void SetGammaRamp(const SGammaRamp& ramp) override;

    // The GL objects report here while they live, so the device can cut them loose.
    void Track(CGlObject* pObject);
    void Untrack(CGlObject* pObject);
    // The program an effect's pass draws with; 0 gives the fixed-function drawing back.
    void UseEffectProgram(unsigned int iProgram, const class CEffectParameters* pParameters);
    bool MakeCurrent();
    // Waits until GL has drawn everything asked of it.
    void Finish();
    // Samples a pixel of the back buffer; 1 without multisampling.
    std::uint32_t GetSampleCount() const;

private:
    CGlRenderDevice(SDL_Window* pWindow, void* pContext);
    bool Initialise(SPresentParameters& parameters, CString& sError);
    bool MakeBackBuffer(std::uint32_t iWidth, std::uint32_t iHeight, std::int32_t iSamples);
    void FreeBackBuffer();
    // The framebuffer of the target with the depth set binds for drawing; false (and the
    // target's own depth used) when the depth surface cannot go with the target.
    bool BindDrawFramebuffer();
    // The framebuffer the back buffer's pixels are read from, resolved first when it is
    // multisampled.
    unsigned int ResolveBackBuffer();
    // The GL states that follow the device's states, before a draw.
    void ApplyStates(std::uint32_t iFormat, EPrimitive ePrimitive);
    // The back buffer resolved and copied to the window, and the window swapped.
    void ShowBackBuffer();
    // The attribute arrays of the vertex format, from the bound array buffer at the offset.
    void SetAttributes(std::uint32_t iFormat, std::uint32_t iStride, std::uintptr_t iOffset);
    void ApplyTargetRectangles();
    void UploadEffectParameters();
    std::uint32_t GetTargetHeight() const;
    std::uint32_t GetTargetWidth() const;

    SDL_Window* _pWindow;              // owned only when _bOwnsWindow
    bool _bOwnsWindow;                 // made by CreateOffscreen, with SDL's video
    void* _pContext;                   // owned
    CGlFixedFunction* _pFixed;         // owned
    unsigned int _iVertexArray;
    unsigned int _iStreamBuffer;       // for drawing from the caller's memory
    unsigned int _iStreamIndices;
    unsigned int _iFramebuffer;        // the back buffer
    unsigned int _iColorBuffer;
    unsigned int _iDepthBuffer;
    unsigned int _iResolveFramebuffer; // single-sampled copy of a multisampled back buffer
    unsigned int _iResolveColor;
    bool _bPresentPending;              // a deferred Present's copy to the window is still to come
    unsigned int _iComposedFramebuffer;   // a target with a depth surface
    std::uint32_t _iSamples;
    std::uint32_t _iWidth;
    std::uint32_t _iHeight;
    CDeviceTexture* _pTarget;          // a reference; null: the back buffer
    CDeviceTexture* _pDepthSurface;    // a reference; null: the target's own depth
    unsigned int _iEffectProgram;      // 0: the fixed-function program
    const CEffectParameters* _pEffectParameters;
    std::set<CGlObject*> _objects;     // alive, not owned
    SDeviceCaps _caps;
    bool _bAnisotropy;
};

inline std::uint32_t CGlRenderDevice::GetSampleCount() const { return _iSamples; }
