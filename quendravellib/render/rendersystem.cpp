/*
 * Supplies fixed display modes and null devices without touching a real display. The setters only
 * store values, which CreateDevice hands to devices it makes later; existing devices are
 * unaffected.
 */
#include "render/rendersystem.h"

#include "render/nullrenderdevice.h"

CRenderSystem::~CRenderSystem() = default;

CNullRenderSystem::CNullRenderSystem()
    : _iFailures(0), _iCreations(0), _pLastDevice(nullptr), _bFloatTargets(false), _eDisplayFormat(_FMT_X8R8G8B8_)
{
}

std::vector<CGraphicsSettings::SAdapterMode> CNullRenderSystem::GetDisplayModes()
{
    return {{1024, 768, 60}, {1280, 1024, 60}, {1920, 1080, 60}};
}

CIntPair CNullRenderSystem::GetDesktopSize() { return CIntPair(1920, 1080); }

CRenderDevice* CNullRenderSystem::CreateDevice(std::uint32_t, void*, SPresentParameters& parameters)
{
    // Counted and recorded before the failure test, so failed attempts show up too, with the
    // parameters as they were asked for.
    ++_iCreations;
    _lastParameters = parameters;
    if (_iFailures > 0)
    {
        --_iFailures;
        return nullptr;
    }
    // A zero size is replaced for the device only; the caller's parameters are not changed.
    const std::uint32_t iWidth = parameters._iBackBufferWidth != 0 ? parameters._iBackBufferWidth : 1024;
    const std::uint32_t iHeight = parameters._iBackBufferHeight != 0 ? parameters._iBackBufferHeight : 768;
    _pLastDevice = new CNullRenderDevice(iWidth, iHeight);
    _pLastDevice->SetCaps(_caps);
    _pLastDevice->SetFloatTargets(_bFloatTargets);
    _pLastDevice->SetDisplayFormat(_eDisplayFormat);
    return _pLastDevice;
}

void CNullRenderSystem::SetDeviceCaps(const SDeviceCaps& caps) { _caps = caps; }

void CNullRenderSystem::SetFloatTargets(bool bOffered) { _bFloatTargets = bOffered; }

void CNullRenderSystem::SetDisplayFormat(ETextureFormat eFormat) { _eDisplayFormat = eFormat; }

// Replaces any failures still pending; zero or less lets the next creation succeed.
void CNullRenderSystem::FailCreations(std::int32_t iCount) { _iFailures = iCount; }
