/*
 * Answers hardware questions through a hidden window and a GL context that EnsureContext makes on
 * the first Open or QueryVideoMemory call. The other queries never create it: they test _pContext
 * and report no adapter, empty strings or zeros without it, so Open has to come first. GetString
 * and GetInteger fetch their GL function by name and turn a failed lookup into an empty answer.
 * Close undoes whatever part of the setup succeeded, and the destructor runs it too.
 */
#include "platform/glhardwareprobe.h"

#include <cstdio>

#include <SDL2/SDL.h>

namespace
{
// The few GL names the probe reads; the functions are fetched from the context.
constexpr unsigned int GL_VENDOR_ = 0x1F00;
constexpr unsigned int GL_RENDERER_ = 0x1F01;
constexpr unsigned int GL_VERSION_ = 0x1F02;
constexpr unsigned int GL_SHADING_LANGUAGE_VERSION_ = 0x8B8C;
constexpr unsigned int GL_MAX_SAMPLES_ = 0x8D57;
constexpr unsigned int GL_MAX_TEXTURE_IMAGE_UNITS_ = 0x8872;
constexpr unsigned int GL_MAX_TEXTURE_MAX_ANISOTROPY_ = 0x84FF;
constexpr unsigned int GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX_ = 0x9048;
constexpr unsigned int GL_TEXTURE_FREE_MEMORY_ATI_ = 0x87FC;

using PGetString = const unsigned char* (*)(unsigned int);
using PGetIntegerv = void (*)(unsigned int, int*);
using PGetFloatv = void (*)(unsigned int, float*);
using PGetError = unsigned int (*)();

// The fixed-function stages of the device the game was written for stop at eight.
constexpr std::uint32_t MAX_TEXTURE_STAGES = 8;
}

CGlHardwareProbe::CGlHardwareProbe()
    : _bTriedContext(false), _bVideoStarted(false), _pWindow(nullptr), _pContext(nullptr)
{
}

CGlHardwareProbe::~CGlHardwareProbe() { Close(); }

// Folds the version into one number and compares it with two thresholds: "4.50" becomes 4 * 100 +
// 50 = 450 and gives 0x300, "1.30 with vendor notes" becomes 130 and gives 0x200. sscanf stops
// after the second number, so trailing text does no harm.
std::uint32_t CGlHardwareProbe::ShaderVersionFromGlsl(const char* pVersion)
{
    if (pVersion == nullptr)
        return 0;
    int iMajor = 0;
    int iMinor = 0;
    if (std::sscanf(pVersion, "%d.%d", &iMajor, &iMinor) != 2 || iMajor < 1)
        return 0;
    const int iValue = iMajor * 100 + iMinor;
    if (iValue >= 330)
        return 0x300;
    if (iValue >= 110)
        return 0x200;
    return 0;
}

bool CGlHardwareProbe::IsSoftwareRenderer(const CString& sRenderer)
{
    // The names the software rasterisers of the common GL drivers give themselves.
    static const char* const WORDS[] = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "basic render driver"};
    // The words are in lower case, so the copy is lowered before the search and "LLVMpipe" matches
    // too.
    CString sLower = sRenderer;
    sLower.ToLower();
    for (const char* pWord : WORDS)
        if (sLower.Find(CString(pWord)) != CString::npos)
            return true;
    return false;
}

// A failed attempt is remembered as well: later calls return false at once instead of starting SDL
// again. What was made before the failure stays in the members for Close.
bool CGlHardwareProbe::EnsureContext()
{
    if (_bTriedContext)
        return _pContext != nullptr;
    _bTriedContext = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    _bVideoStarted = true;
    // SDL reads these attributes while it makes the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    _pWindow = SDL_CreateWindow("QEVDetectWindow", 0, 0, 128, 128, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_pWindow == nullptr)
        return false;
    _pContext = SDL_GL_CreateContext(_pWindow);
    return _pContext != nullptr;
}

CString CGlHardwareProbe::GetString(unsigned int iName) const
{
    if (_pContext == nullptr)
        return CString();
    PGetString pGetString = reinterpret_cast<PGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (pGetString == nullptr)
        return CString();
    const unsigned char* pText = pGetString(iName);
    return pText != nullptr ? CString(reinterpret_cast<const char*>(pText)) : CString();
}

int CGlHardwareProbe::GetInteger(unsigned int iName) const
{
    if (_pContext == nullptr)
        return 0;
    PGetIntegerv pGetIntegerv = reinterpret_cast<PGetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (pGetIntegerv == nullptr)
        return 0;
    // Some names answer several values.
    int aiValues[4] = {0, 0, 0, 0};
    // GL writes as many integers as the name has values, so a single int would be overrun; only
    // the first is used.
    pGetIntegerv(iName, aiValues);
    return aiValues[0];
}

// Can be called before Open. rBytes is written only when the answer is true.
bool CGlHardwareProbe::QueryVideoMemory(std::uint64_t& rBytes)
{
    if (!EnsureContext())
        return false;
    // Both extensions count kilobytes.
    int iKilobytes = 0;
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info"))
        iKilobytes = GetInteger(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX_);
    else if (SDL_GL_ExtensionSupported("GL_ATI_meminfo"))
        iKilobytes = GetInteger(GL_TEXTURE_FREE_MEMORY_ATI_);
    if (iKilobytes <= 0)
        return false;
    // Widened before the multiplication: 8388608 kilobytes are 8589934592 bytes, more than 32 bits
    // hold.
    rBytes = static_cast<std::uint64_t>(iKilobytes) * 1024u;
    return true;
}

bool CGlHardwareProbe::Open() { return EnsureContext(); }

std::int32_t CGlHardwareProbe::GetAdapterCount() { return _pContext != nullptr ? 1 : 0; }

CString CGlHardwareProbe::GetAdapterDescription(std::int32_t iAdapter)
{
    return iAdapter == 0 ? GetString(GL_RENDERER_) : CString();
}

bool CGlHardwareProbe::CheckMultisample(std::int32_t iAdapter, std::int32_t iSamples, bool, std::uint32_t& rQualityLevels)
{
    rQualityLevels = 0;
    // With a limit of 8, a request for 4 samples passes and reports one quality level; 16 is
    // refused with zero levels.
    if (iAdapter != 0 || _pContext == nullptr || iSamples > GetInteger(GL_MAX_SAMPLES_))
        return false;
    rQualityLevels = 1;
    return true;
}

bool CGlHardwareProbe::CreateTestDevice(std::int32_t iAdapter) { return iAdapter == 0 && _pContext != nullptr; }

CHardwareProbe::SCaps CGlHardwareProbe::GetCaps()
{
    SCaps caps;
    if (_pContext == nullptr)
        return caps;
    caps._bHardwareTnL = true;
    if (SDL_GL_ExtensionSupported("GL_EXT_texture_filter_anisotropic")
        || SDL_GL_ExtensionSupported("GL_ARB_texture_filter_anisotropic"))
    {
        PGetFloatv pGetFloatv = reinterpret_cast<PGetFloatv>(SDL_GL_GetProcAddress("glGetFloatv"));
        float fMax = 0.0f;
        if (pGetFloatv != nullptr)
            pGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_, &fMax);
        // The fraction is cut off, and a value GL did not fill in stays 0.
        caps._iMaxAnisotropy = fMax > 0.0f ? static_cast<std::uint32_t>(fMax) : 0;
    }
    const std::uint32_t iVersion = ShaderVersionFromGlsl(GetString(GL_SHADING_LANGUAGE_VERSION_).CStr());
    if (iVersion != 0)
    {
        // The upper half marks the shader stage and the lower half carries the version, so 0x300
        // gives 0xFFFE0300 for vertices and 0xFFFF0300 for pixels. Without a readable version both
        // fields keep their defaults.
        caps._iVertexShaderVersion = 0xFFFE0000u | iVersion;
        caps._iPixelShaderVersion = 0xFFFF0000u | iVersion;
    }
    const int iUnits = GetInteger(GL_MAX_TEXTURE_IMAGE_UNITS_);
    const std::uint32_t iStages = iUnits > 0 ? static_cast<std::uint32_t>(iUnits) : 0;
    // A context with 16 units reports 8 and one with 4 reports 4.
    caps._iMaxSimultaneousTextures = iStages < MAX_TEXTURE_STAGES ? iStages : MAX_TEXTURE_STAGES;
    caps._iMaxTextureBlendStages = caps._iMaxSimultaneousTextures;
    return caps;
}

CHardwareProbe::SIdentity CGlHardwareProbe::GetAdapterIdentity(std::int32_t iAdapter)
{
    SIdentity identity;
    if (iAdapter != 0 || _pContext == nullptr)
        return identity;
    identity._sDescription = GetString(GL_RENDERER_);
    identity._sDriver = GetString(GL_VENDOR_) + " " + GetString(GL_VERSION_);
    identity._bSoftware = IsSoftwareRenderer(identity._sDescription);
    return identity;
}

bool CGlHardwareProbe::SupportsInstancingFormat() { return false; }

// Releases in reverse order of creation: context, window, subsystem. Each member is cleared after
// its release, so a second call, such as the destructor's, does nothing. _bTriedContext stays set,
// so EnsureContext makes no new context afterwards.
void CGlHardwareProbe::Close()
{
    if (_pContext != nullptr)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_pContext));
    _pContext = nullptr;
    if (_pWindow != nullptr)
        SDL_DestroyWindow(_pWindow);
    _pWindow = nullptr;
    if (_bVideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _bVideoStarted = false;
}
