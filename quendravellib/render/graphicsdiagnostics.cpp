// The graphics object's diagnostics: the memory the device holds by kind, a format query
// and a dump of the device's states. The device counts its own memory as it makes and
// frees things, so nothing is polled.
#include <string>

#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "render/effectdescription.h"
#include "render/graphics.h"
#include "render/renderdevice.h"

namespace
{
// The kilobytes of each kind, each truncated before they are added up.
std::int32_t KiloBytes(const CRenderDevice& device, CDeviceMemory::EKind eKind)
{
    return static_cast<std::int32_t>(device.GetMemory().GetBytes(eKind) >> 10);
}
}

CString CGraphics::GetVideoMemoryReport() const
{
    static const char* const s_apNames[CDeviceMemory::_KIND_COUNT_] = {
        "Surface        ", "Volume         ", "Texture        ", "VolumeTexture  ",
        "CubeTexture    ", "VertexBuffer   ", "IndexBuffer    "};
    std::string sReport = "\n\t[Video Memory usage]\n";
    std::int32_t iTotal = 0;
    for (std::uint32_t i = 0; i < CDeviceMemory::_KIND_COUNT_; ++i)
    {
        const std::int32_t iKiloBytes = KiloBytes(*_pDevice, static_cast<CDeviceMemory::EKind>(i));
        iTotal += iKiloBytes;
        sReport += std::string("\t") + s_apNames[i] + ": " + std::to_string(iKiloBytes) + " KB\n";
    }
    sReport += "\t          Total: " + std::to_string(iTotal) + " KB\n";
    return CString(sReport);
}

std::int32_t CGraphics::GetVideoMemoryKB() const
{
    std::int32_t iTotal = 0;
    for (std::uint32_t i = 0; i < CDeviceMemory::_KIND_COUNT_; ++i)
        iTotal += KiloBytes(*_pDevice, static_cast<CDeviceMemory::EKind>(i));
    return iTotal;
}

bool CGraphics::IsTextureFormatSupported(ETextureFormat eFormat) const
{
    return _pDevice->IsFormatSupported(_TEXTURE_2D_, eFormat);
}

void CGraphics::DumpRenderStates(bool bWriteFile) const
{
    if (!bWriteFile)
        return;
    try
    {
        CDiscFile file("d3d_states.txt", true);
        const auto line = [&file](const CString& sName, std::uint32_t iValue) {
            file.WriteString(sName + ":\t\t" + CString(std::to_string(static_cast<std::int32_t>(iValue))) + "\n");
        };
        for (std::uint32_t i = 0; i < _RS_COUNT_; ++i)
        {
            const ERenderState eState = static_cast<ERenderState>(i);
            line(CString("D3DRS_") + CEffectDescription::GetRenderStateName(eState), _pDevice->GetRenderState(eState));
        }
        const struct
        {
            const char* _pLabel;
            std::uint32_t _iStage;
            ETextureStageState _eState;
        } aStages[] = {{"0 D3DTSS_COLOROP", 0, _TSS_COLOROP_},
                       {"0 D3DTSS_COLORARG1", 0, _TSS_COLORARG1_},
                       {"0 D3DTSS_COLORARG2", 0, _TSS_COLORARG2_},
                       {"1 D3DTSS_COLOROP", 1, _TSS_COLOROP_},
                       {"1 D3DTSS_COLORARG1", 1, _TSS_COLORARG1_},
                       {"1 D3DTSS_COLORARG2", 1, _TSS_COLORARG2_},
                       {"0 D3DTSS_ALPHAOP", 0, _TSS_ALPHAOP_},
                       {"0 D3DTSS_TEXTURETRANSFORMFLAGS", 0, _TSS_TEXTURETRANSFORMFLAGS_},
                       {"1 D3DTSS_TEXTURETRANSFORMFLAGS", 1, _TSS_TEXTURETRANSFORMFLAGS_}};
        for (const auto& stage : aStages)
            line(stage._pLabel, _pDevice->GetTextureStageState(stage._iStage, stage._eState));
    }
    catch (const CException&)
    {
        // A file that cannot be written gets nothing; the dump is only for debugging.
    }
}
