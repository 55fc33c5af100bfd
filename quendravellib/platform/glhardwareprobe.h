// CGlHardwareProbe: the hardware probe of this platform: a hidden 128 x 128 window named
// "QEVDetectWindow" with an OpenGL 3.3 core context, the context the renderer needs.
//
// - video memory from GL_NVX_gpu_memory_info or GL_ATI_meminfo where present, else no
//   answer (the detection's fallback);
// - one adapter, described by the renderer string; the vendor string names the driver; a
//   renderer string of a rasteriser that runs on the processor marks it a software one;
// - multisampling up to the context's sample limit;
// - shader versions from the shading-language version in the raw form of the caps
//   (3.0 for the language of a 3.3 context, the highest the game asks about);
// - no context (no display, no driver, no 3.3): no adapter and no device.
// SDL's video subsystem is initialised for the probe and released by Close.
#pragma once

#include "shell/hardwareprobe.h"

struct SDL_Window;

class CGlHardwareProbe : public CHardwareProbe
{
public:
    CGlHardwareProbe();
    ~CGlHardwareProbe() override;

    bool QueryVideoMemory(std::uint64_t& rBytes) override;
    bool Open() override;
    std::int32_t GetAdapterCount() override;
    CString GetAdapterDescription(std::int32_t iAdapter) override;
    bool CheckMultisample(std::int32_t iAdapter, std::int32_t iSamples, bool bWindowed,
                          std::uint32_t& rQualityLevels) override;
    bool CreateTestDevice(std::int32_t iAdapter) override;
    SCaps GetCaps() override;
    SIdentity GetAdapterIdentity(std::int32_t iAdapter) override;
    bool SupportsInstancingFormat() override;
    void Close() override;

    // The shader version (major << 8 | minor, as the caps count) for a shading-language
    // version text such as "4.50" or "1.30 with vendor notes"; 0 for none or an unreadable one.
    static std::uint32_t ShaderVersionFromGlsl(const char* pVersion);
    // Whether a renderer string names a rasteriser that runs on the processor.
    static bool IsSoftwareRenderer(const CString& sRenderer);

private:
    // Window and context, made once.
    bool EnsureContext();
    CString GetString(unsigned int iName) const;
    int GetInteger(unsigned int iName) const;

    bool _bTriedContext;      // EnsureContext ran
    bool _bVideoStarted;      // this probe initialised SDL's video subsystem
    SDL_Window* _pWindow;     // hidden detection window
    void* _pContext;          // its GL context
};
