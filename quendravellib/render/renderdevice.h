// CRenderDevice: the engine's render device, the one interface through which everything is
// drawn. It is shaped after the calls the screens make: a scene opened and closed, clears,
// presenting, the device lost and reset, render states, up to four texture stages with
// their combiners, samplers, the world, view and projection transforms, fixed lights and a
// material, vertex formats, drawing from buffers and from the caller's memory, textures
// (2D, volume, render targets), depth surfaces, dynamic buffers, effects, reading the back
// buffer back, the gamma ramp, a format query and the bytes it holds by kind.
//
// This class keeps every state that is set (so that Get answers the last Set, and a back
// end reads what it needs when it draws) and holds a reference on the textures and buffers
// that are bound. The back ends: the OpenGL one of the platform layer, and the null one
// (CNullRenderDevice) that records the calls for tests. Objects a device made must be
// released before the device goes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "render/devicememory.h"
#include "render/devicetypes.h"

class CDeviceBuffer;
class CDeviceTexture;
class CEffect;
class CEffectDescription;
class CEffectParameters;

class CRenderDevice
{
public:
    static constexpr std::uint32_t _MAX_TEXTURE_STAGES_ = 4;
    static constexpr std::uint32_t _MAX_LIGHTS_ = 8;

    CRenderDevice();
    CRenderDevice(const CRenderDevice&) = delete;
    CRenderDevice& operator=(const CRenderDevice&) = delete;
    virtual ~CRenderDevice();

    // The frame.
    virtual EDeviceResult BeginScene() = 0;
    virtual EDeviceResult EndScene() = 0;
    // The rectangles are ignored (the whole viewport is cleared) except in the recording.
    virtual EDeviceResult Clear(std::uint32_t iRectCount, const SDeviceRect* pRects, std::uint32_t iFlags,
                                std::uint32_t iColor, float fZ, std::uint32_t iStencil) = 0;
    virtual EDeviceResult Present() = 0;
    // Present for a caller that draws the next frame soon: the window may show this one only
    // at ShowDeferredFrame (or when the next one starts to draw), so that a device which
    // draws on the processor finishes it while the caller goes on. The base presents at once.
    virtual EDeviceResult PresentDeferred();
    // The frame PresentDeferred left, on the window now; nothing when none waits.
    virtual void ShowDeferredFrame();
    // _DEVICE_OK_, _DEVICE_LOST_ or _DEVICE_NOT_RESET_.
    virtual EDeviceResult TestCooperativeLevel() = 0;
    // A new back buffer as the parameters ask; every state goes back to its default.
    virtual EDeviceResult Reset(SPresentParameters& parameters) = 0;

    // States, kept here.
    virtual void SetRenderState(ERenderState eState, std::uint32_t iValue);
    std::uint32_t GetRenderState(ERenderState eState) const;
    virtual void SetTextureStageState(std::uint32_t iStage, ETextureStageState eState, std::uint32_t iValue);
    std::uint32_t GetTextureStageState(std::uint32_t iStage, ETextureStageState eState) const;
    virtual void SetSamplerState(std::uint32_t iSampler, ESamplerState eState, std::uint32_t iValue);
    std::uint32_t GetSamplerState(std::uint32_t iSampler, ESamplerState eState) const;
    virtual void SetTransform(ETransform eTransform, const CMatrix4& matrix);
    const CMatrix4& GetTransform(ETransform eTransform) const;
    virtual void SetViewport(const SViewport& viewport);
    const SViewport& GetViewport() const;
    virtual void SetScissorRect(const SDeviceRect& rect);
    const SDeviceRect& GetScissorRect() const;
    virtual void SetMaterial(const SMaterial& material);
    const SMaterial& GetMaterial() const;
    // Indices from 0 up; lights beyond _MAX_LIGHTS_ are kept but never lit.
    virtual void SetLight(std::uint32_t iIndex, const SLight& light);
    virtual void LightEnable(std::uint32_t iIndex, bool bEnable);
    const SLight* GetLight(std::uint32_t iIndex) const;
    bool IsLightEnabled(std::uint32_t iIndex) const;
    // Stages from 0 to _MAX_TEXTURE_STAGES_ - 1; null unbinds.
    virtual void SetTexture(std::uint32_t iStage, CDeviceTexture* pTexture);
    CDeviceTexture* GetTexture(std::uint32_t iStage) const;
    virtual void SetFVF(std::uint32_t iFormat);
    std::uint32_t GetFVF() const;
    virtual void SetStreamSource(std::uint32_t iStream, CDeviceBuffer* pBuffer, std::uint32_t iOffset,
                                 std::uint32_t iStride);
    virtual void SetIndices(CDeviceBuffer* pBuffer);
    CDeviceBuffer* GetStreamSource() const;
    std::uint32_t GetStreamOffset() const;
    std::uint32_t GetStreamStride() const;
    CDeviceBuffer* GetIndices() const;

    // Drawing with the current states. Counts are primitives; a count that the bound data
    // cannot hold is refused with _DEVICE_INVALID_CALL_.
    virtual EDeviceResult DrawPrimitive(EPrimitive ePrimitive, std::uint32_t iStartVertex,
                                        std::uint32_t iPrimitiveCount) = 0;
    virtual EDeviceResult DrawIndexedPrimitive(EPrimitive ePrimitive, std::int32_t iBaseVertex,
                                               std::uint32_t iMinIndex, std::uint32_t iVertexCount,
                                               std::uint32_t iStartIndex, std::uint32_t iPrimitiveCount) = 0;
    virtual EDeviceResult DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount,
                                          const void* pVertices, std::uint32_t iStride) = 0;
    virtual EDeviceResult DrawIndexedPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iMinIndex,
                                                 std::uint32_t iVertexCount, std::uint32_t iPrimitiveCount,
                                                 const void* pIndices, EIndexFormat eIndexFormat,
                                                 const void* pVertices, std::uint32_t iStride) = 0;

    // Resources; null when the device cannot make them (the caller checks).
    virtual CDeviceTexture* CreateTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iLevels,
                                          ETextureKind eKind, ETextureFormat eFormat) = 0;
    virtual CDeviceTexture* CreateVolumeTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                                                ETextureFormat eFormat) = 0;
    virtual CDeviceBuffer* CreateVertexBuffer(std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat) = 0;
    virtual CDeviceBuffer* CreateIndexBuffer(std::uint32_t iSize, std::uint32_t iUsage, EIndexFormat eFormat) = 0;
    // Null with the reason in sErrors when a program of the description cannot be made.
    virtual CEffect* CreateEffect(const CEffectDescription& description, CEffectParameters* pSharedParameters,
                                  CString& sErrors) = 0;
    // A render-target texture receives the drawing; null gives the back buffer back. The
    // viewport becomes the whole target.
    virtual EDeviceResult SetRenderTarget(CDeviceTexture* pTarget) = 0;
    // The target drawn into; null for the back buffer. No reference is added.
    virtual CDeviceTexture* GetRenderTarget() const = 0;
    // A depth surface (kind _TEXTURE_DEPTH_STENCIL_) that drawing into a target of at most
    // its size may use in place of the target's own depth; null when it cannot be made.
    virtual CDeviceTexture* CreateDepthStencilSurface(std::uint32_t iWidth, std::uint32_t iHeight,
                                                      ETextureFormat eFormat) = 0;
    // Null gives the target's own depth (the back buffer's, a target's) back.
    virtual EDeviceResult SetDepthStencilSurface(CDeviceTexture* pSurface) = 0;
    // The depth surface set; null for the target's own. No reference is added.
    virtual CDeviceTexture* GetDepthStencilSurface() const = 0;
    // Whether textures of the kind can be made in the format (render targets: and drawn into).
    virtual bool IsFormatSupported(ETextureKind eKind, ETextureFormat eFormat) const = 0;
    // The current target's pixels as packed ARGB, rows from the top.
    virtual bool ReadPixels(std::vector<std::uint32_t>& aPixels, std::uint32_t& iWidth, std::uint32_t& iHeight) = 0;
    virtual void GetBackBufferSize(std::uint32_t& iWidth, std::uint32_t& iHeight) const = 0;
    // One pixel of the back buffer (whatever target is set), the value packed in the display
    // format; false, nothing written, for a point outside it.
    virtual bool WriteBackBufferPixel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iValue) = 0;
    virtual SDeviceCaps GetCaps() const = 0;
    virtual ETextureFormat GetDisplayFormat() const = 0;

    virtual void SetGammaRamp(const SGammaRamp& ramp);
    const SGammaRamp& GetGammaRamp() const;

    // The bytes of everything the device made and still holds, the back buffer included.
    const CDeviceMemory& GetMemory() const;

    // Bytes of one vertex of the format; 0 for a format without a position.
    static std::uint32_t GetVertexSize(std::uint32_t iFormat);
    // Vertices that a primitive count takes.
    static std::uint32_t GetVertexCount(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount);

protected:
    // Every state to its default, the bindings dropped: at construction and after a reset.
    void ResetStates();
    // Drops the bindings; the destructor of a back end calls it before its objects go.
    void UnbindAll();
    // What a back end made goes into the memory account: a texture by its kind, size,
    // levels and format (plus the bytes of a depth buffer of its own), a buffer by its size;
    // the back buffer's bytes replace the ones it had.
    void AccountTexture(CDeviceTexture* pTexture, std::uint64_t iExtraBytes);
    void AccountBuffer(CDeviceBuffer* pBuffer);
    void AccountBackBuffer(std::uint64_t iBytes);
    // Bytes a texel of the format takes in the back ends.
    static std::uint32_t GetTexelBytes(ETextureFormat eFormat);

private:
    std::uint32_t _aiRenderStates[_RS_COUNT_];
    std::uint32_t _aaiStageStates[_MAX_TEXTURE_STAGES_][_TSS_COUNT_];
    std::uint32_t _aaiSamplerStates[_MAX_TEXTURE_STAGES_][_SAMP_COUNT_];
    CMatrix4 _aTransforms[_TS_COUNT_];
    SViewport _viewport;
    SDeviceRect _scissor;
    SMaterial _material;
    std::vector<SLight> _aLights;          // by index
    std::vector<bool> _abLightEnabled;     // by index
    CDeviceTexture* _apTextures[_MAX_TEXTURE_STAGES_];   // a reference each
    std::uint32_t _iFormat;
    CDeviceBuffer* _pStream;               // a reference
    std::uint32_t _iStreamOffset;
    std::uint32_t _iStreamStride;
    CDeviceBuffer* _pIndices;              // a reference
    SGammaRamp _gammaRamp;
    std::shared_ptr<CDeviceMemory> _pMemory;
    std::uint64_t _iBackBufferBytes;
};

inline const SViewport& CRenderDevice::GetViewport() const { return _viewport; }
inline const SDeviceRect& CRenderDevice::GetScissorRect() const { return _scissor; }
inline const SMaterial& CRenderDevice::GetMaterial() const { return _material; }
inline std::uint32_t CRenderDevice::GetFVF() const { return _iFormat; }
inline CDeviceBuffer* CRenderDevice::GetStreamSource() const { return _pStream; }
inline std::uint32_t CRenderDevice::GetStreamOffset() const { return _iStreamOffset; }
inline std::uint32_t CRenderDevice::GetStreamStride() const { return _iStreamStride; }
inline CDeviceBuffer* CRenderDevice::GetIndices() const { return _pIndices; }
inline const SGammaRamp& CRenderDevice::GetGammaRamp() const { return _gammaRamp; }
inline const CDeviceMemory& CRenderDevice::GetMemory() const { return *_pMemory; }
