// CGraphicsSettings: what the program knows of the graphics device it is going to make:
// the device settings of the graphics block of settings.txt, what the hardware detection
// found (video memory, capabilities, shader versions, multisampling), and the display
// modes the device can show.
//
// Promises:
// - a resolution read below 1024 x 768 is raised to it, with a message;
// - the detection corrects what the hardware cannot do (adapter, multisampling,
//   anisotropy) and logs a report; it never ends the process: without a test device the
//   detected values stay 0 (and the video memory at its fallback), which program entry
//   refuses through the pixel shader version;
// - the detected values are never written to the file; vsync is written only when off,
//   adapter only when not 0, debugmonitor only when on with adapter 0;
// - a first run (no file yet) on a software renderer draws without multisampling; a
//   graphics card keeps the default of 2 samples; once the file exists its value holds.
// Shader versions: major in bits 8 to 15, minor in bits 0 to 7 (0x200 is 2.0). Main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/persistent.h"

class CHardwareProbe;

class CGraphicsSettings : public CPersistent
{
public:
    // One display size with the refresh rates seen for it, in the adapter's order.
    struct SDisplayMode
    {
        std::int32_t _iWidth = 0;
        std::int32_t _iHeight = 0;
        std::vector<std::int32_t> _aiRefreshRates;
    };

    // One mode as the adapter lists it.
    struct SAdapterMode
    {
        std::int32_t _iWidth = 0;
        std::int32_t _iHeight = 0;
        std::int32_t _iRefreshRate = 0;
    };

    // Support of one sample count, filled by the detection.
    struct SMultisampleRecord
    {
        std::int32_t _iSamples = 0;
        bool _bSupported = false;
        std::uint32_t _iMaxQuality = 0;   // quality levels less one
    };

    enum
    {
        _MULTISAMPLE_RECORD_COUNT_ = 15   // 2 to 16 samples
    };

    CGraphicsSettings();
    ~CGraphicsSettings() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The detection through the installed factory's probe.
    virtual void DetectHardware();
    // The detection through the given probe.
    void DetectHardware(CHardwareProbe& probe);

    // After the detection of a run that found no settings file: the defaults that depend on
    // the device. A software renderer gets no multisampling, which costs it a sixth to a
    // quarter of every frame; the file then written keeps that, and a user who wants the samples
    // sets them in the settings menu or in the file.
    void ChooseFirstRunDefaults();

    // The display modes from adapter 0's list: 60 Hz or more, 1024 x 768 or more.
    void BuildDisplayModeList(const std::vector<SAdapterMode>& aModes);
    // A size the display can show; may change the refresh rate to a listed one.
    CIntPair ValidateResolution(const CIntPair& requested);

    // Samples per pixel to use: the setting when 2 or more and supported, else 0.
    std::int32_t GetMultisampleType() const;
    // The table record of the setting; that of 2 samples below 2.
    const SMultisampleRecord& GetMultisampleRecord() const;
    static const SMultisampleRecord& GetMultisampleRecord(std::int32_t iSamples);

    const std::vector<SDisplayMode>& GetDisplayModes() const;

    std::int32_t GetVideoMemory() const;
    std::int32_t GetPixelShaderVersion() const;
    std::int32_t GetVertexShaderVersion() const;
    std::int32_t GetMaxAnisotropy() const;
    bool HasHardwareTnL() const;
    bool IsBuggyAti() const;
    bool HasInstancing() const;

    void SetResolution(const CIntPair& size);
    CIntPair GetResolution() const;
    void SetRefreshRate(std::int32_t iRate);
    std::int32_t GetRefreshRate() const;
    void SetFullScreen(bool bFullScreen);
    bool IsFullScreen() const;
    void SetAnisotropy(std::int32_t iLevel);
    std::int32_t GetAnisotropy() const;
    void SetShadows(bool bShadows);
    bool GetShadows() const;
    void SetGamma(float fGamma);
    float GetGamma() const;
    std::int32_t GetAdapter() const;
    bool GetVsync() const;
    bool GetDebugMonitor() const;
    // The settings menu writes the multisampling value directly.
    std::int32_t& Multisampling();
    std::int32_t GetMultisampling() const;

private:
    void AdjustRefreshRate(const SDisplayMode& mode);
    void CheckResolutionMinimum();

    std::int32_t _iVideoMemory;                 // megabytes, detected
    std::vector<SDisplayMode> _aDisplayModes;   // from BuildDisplayModeList
    bool _bHardwareTnL;                         // detected
    std::int32_t _iMaxAnisotropy;               // detected
    std::int32_t _iVertexShaderVersion;         // detected
    std::int32_t _iPixelShaderVersion;          // detected
    bool _bInstancing;                          // detected
    bool _bBuggyAti;                            // detected
    bool _bSoftwareRenderer;                    // detected: adapter 0 draws on the processor
    bool _bVsync;                               // vsync
    bool _bDebugMonitor;                        // debugmonitor
    std::int32_t _iAdapter;                     // adapter
    CIntPair _size;                             // size: x width, y height
    std::int32_t _iRefreshRate;                 // refreshRate; 0 the adapter's default
    bool _bFullScreen;                          // fullScreen
    std::int32_t _iAnisotropicFiltering;        // anisotropicFiltering
    std::int32_t _iMultisampling;               // multisampling, samples per pixel
    bool _bShadows;                             // shadows
    float _fGamma;                              // gamma

    static SMultisampleRecord _aMultisample[_MULTISAMPLE_RECORD_COUNT_];   // 2 to 16 samples
};

inline const std::vector<CGraphicsSettings::SDisplayMode>& CGraphicsSettings::GetDisplayModes() const { return _aDisplayModes; }
inline std::int32_t CGraphicsSettings::GetVideoMemory() const { return _iVideoMemory; }
inline std::int32_t CGraphicsSettings::GetPixelShaderVersion() const { return _iPixelShaderVersion; }
inline std::int32_t CGraphicsSettings::GetVertexShaderVersion() const { return _iVertexShaderVersion; }
inline std::int32_t CGraphicsSettings::GetMaxAnisotropy() const { return _iMaxAnisotropy; }
inline bool CGraphicsSettings::HasHardwareTnL() const { return _bHardwareTnL; }
inline bool CGraphicsSettings::IsBuggyAti() const { return _bBuggyAti; }
inline bool CGraphicsSettings::HasInstancing() const { return _bInstancing; }
inline void CGraphicsSettings::SetResolution(const CIntPair& size) { _size = size; }
inline CIntPair CGraphicsSettings::GetResolution() const { return _size; }
inline void CGraphicsSettings::SetRefreshRate(std::int32_t iRate) { _iRefreshRate = iRate; }
inline std::int32_t CGraphicsSettings::GetRefreshRate() const { return _iRefreshRate; }
inline void CGraphicsSettings::SetFullScreen(bool bFullScreen) { _bFullScreen = bFullScreen; }
inline bool CGraphicsSettings::IsFullScreen() const { return _bFullScreen; }
inline void CGraphicsSettings::SetAnisotropy(std::int32_t iLevel) { _iAnisotropicFiltering = iLevel; }
inline std::int32_t CGraphicsSettings::GetAnisotropy() const { return _iAnisotropicFiltering; }
inline void CGraphicsSettings::SetShadows(bool bShadows) { _bShadows = bShadows; }
inline bool CGraphicsSettings::GetShadows() const { return _bShadows; }
inline void CGraphicsSettings::SetGamma(float fGamma) { _fGamma = fGamma; }
inline float CGraphicsSettings::GetGamma() const { return _fGamma; }
inline std::int32_t CGraphicsSettings::GetAdapter() const { return _iAdapter; }
inline bool CGraphicsSettings::GetVsync() const { return _bVsync; }
inline bool CGraphicsSettings::GetDebugMonitor() const { return _bDebugMonitor; }
inline std::int32_t& CGraphicsSettings::Multisampling() { return _iMultisampling; }
inline std::int32_t CGraphicsSettings::GetMultisampling() const { return _iMultisampling; }
