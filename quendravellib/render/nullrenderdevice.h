// CNullRenderDevice: the render device of the tests. It draws nothing: it records every call
// with its arguments in order, keeps the states (through CRenderDevice), keeps textures and
// buffers in memory, and makes effects that only run their passes' states. A clear fills
// its back buffer with the colour, so a read-back or a screenshot shows the last clear.
//
// What the device answers can be set: the results of TestCooperativeLevel (a queue, then
// the standing answer), Present and Reset, and whether textures, buffers and effects can
// be made. It offers no float render targets unless a test switches them on.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "render/renderdevice.h"

class CNullRenderDevice : public CRenderDevice
{
public:
    struct SCall
    {
        CString _sName;                       // the operation, "SetRenderState"
        std::vector<std::uint32_t> _aiArgs;   // its whole-number arguments in order
    };

    // A back buffer of that size.
    CNullRenderDevice(std::uint32_t iWidth = 1024, std::uint32_t iHeight = 768);
    ~CNullRenderDevice() override;

    EDeviceResult BeginScene() override;
    EDeviceResult EndScene() override;
    EDeviceResult Clear(std::uint32_t iRectCount, const SDeviceRect* pRects, std::uint32_t iFlags, std::uint32_t iColor,
                        float fZ, std::uint32_t iStencil) override;
    EDeviceResult Present() override;
    EDeviceResult TestCooperativeLevel() override;
    EDeviceResult Reset(SPresentParameters& parameters) override;

    void SetRenderState(ERenderState eState, std::uint32_t iValue) override;
    void SetTextureStageState(std::uint32_t iStage, ETextureStageState eState, std::uint32_t iValue) override;
    void SetSamplerState(std::uint32_t iSampler, ESamplerState eState, std::uint32_t iValue) override;
    void SetTransform(ETransform eTransform, const CMatrix4& matrix) override;
    void SetViewport(const SViewport& viewport) override;
    void SetScissorRect(const SDeviceRect& rect) override;
    void SetMaterial(const SMaterial& material) override;
    void SetLight(std::uint32_t iIndex, const SLight& light) override;
    void LightEnable(std::uint32_t iIndex, bool bEnable) override;
    void SetTexture(std::uint32_t iStage, CDeviceTexture* pTexture) override;
    void SetFVF(std::uint32_t iFormat) override;
    void SetStreamSource(std::uint32_t iStream, CDeviceBuffer* pBuffer, std::uint32_t iOffset,
                         std::uint32_t iStride) override;
    void SetIndices(CDeviceBuffer* pBuffer) override;
    void SetGammaRamp(const SGammaRamp& ramp) override;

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
    // Kept in the back buffer's pixel as it is given (a 16-bit format's value in the low bits).
    bool WriteBackBufferPixel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iValue) override;
    SDeviceCaps GetCaps() const override;
    ETextureFormat GetDisplayFormat() const override;

    // The recording.
    const std::vector<SCall>& GetCalls() const;
    void ClearCalls();
    // Calls of that name, in order.
    std::vector<SCall> GetCalls(const CString& sName) const;
    std::size_t CountCalls(const CString& sName) const;
    // Records a call that a test or an effect wants in the sequence.
    void Record(const CString& sName, std::vector<std::uint32_t> aiArgs = {});

    // Answers of the device.
    void QueueCooperativeLevel(EDeviceResult eResult);
    void SetCooperativeLevel(EDeviceResult eResult);
    void SetPresentResult(EDeviceResult eResult);
    void SetResetResult(EDeviceResult eResult);
    void SetCreationFails(bool bFails);
    void SetDisplayFormat(ETextureFormat eFormat);
    void SetCaps(const SDeviceCaps& caps);
    // Render targets in R16F and R32F can be made (off at first).
    void SetFloatTargets(bool bOffered);
    std::int32_t GetSceneDepth() const;
    const SPresentParameters& GetLastResetParameters() const;

private:
    std::vector<SCall> _aCalls;
    std::deque<EDeviceResult> _aCooperativeQueue;
    EDeviceResult _eCooperativeLevel;
    EDeviceResult _ePresentResult;
    EDeviceResult _eResetResult;
    bool _bCreationFails;
    ETextureFormat _eDisplayFormat;
    SDeviceCaps _caps;
    std::int32_t _iSceneDepth;              // BeginScene less EndScene
    std::uint32_t _iWidth;
    std::uint32_t _iHeight;
    std::vector<std::uint32_t> _aBackBuffer;   // the last clear colour
    CDeviceTexture* _pTarget;               // a reference; null: the back buffer
    CDeviceTexture* _pDepthSurface;         // a reference; null: the target's own
    bool _bFloatTargets;
    SPresentParameters _lastReset;
};

inline const std::vector<CNullRenderDevice::SCall>& CNullRenderDevice::GetCalls() const { return _aCalls; }
inline void CNullRenderDevice::ClearCalls() { _aCalls.clear(); }
inline void CNullRenderDevice::SetCooperativeLevel(EDeviceResult eResult) { _eCooperativeLevel = eResult; }
inline void CNullRenderDevice::SetPresentResult(EDeviceResult eResult) { _ePresentResult = eResult; }
inline void CNullRenderDevice::SetResetResult(EDeviceResult eResult) { _eResetResult = eResult; }
inline void CNullRenderDevice::SetCreationFails(bool bFails) { _bCreationFails = bFails; }
inline void CNullRenderDevice::SetDisplayFormat(ETextureFormat eFormat) { _eDisplayFormat = eFormat; }
inline void CNullRenderDevice::SetCaps(const SDeviceCaps& caps) { _caps = caps; }
inline void CNullRenderDevice::SetFloatTargets(bool bOffered) { _bFloatTargets = bOffered; }
inline std::int32_t CNullRenderDevice::GetSceneDepth() const { return _iSceneDepth; }
inline const SPresentParameters& CNullRenderDevice::GetLastResetParameters() const { return _lastReset; }
