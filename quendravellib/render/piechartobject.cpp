/*
 * Draws coloured slices as triangle fans round the object's origin. Render walks the rim in equal
 * steps, collects one fan per slice and sends it off when the next slice begins. SetSlices and
 * SetVariant supply the shares and the radii beforehand, and the remaining overrides do nothing or
 * answer fixed values.
 */
#include "render/piechartobject.h"

#include <cmath>
#include <utility>

#include "render/graphics.h"
#include "render/renderdevice.h"

namespace
{
// The layout must match the vertex format set in Render: three floats of position, then the
// colour.
struct SPieVertex
{
    float x, y, z;
    std::uint32_t iColor;
};

void DrawFan(CRenderDevice& device, const std::vector<SPieVertex>& aFan)
{
    // A fan of n vertices makes n - 2 triangles; the check also keeps the unsigned subtraction
    // from wrapping.
    if (aFan.size() >= 3)
        device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, static_cast<std::uint32_t>(aFan.size() - 2), aFan.data(),
                               sizeof(SPieVertex));
}
}

CPieChartObject::CPieChartObject(const CPoint16Value& referenceSize, CGraphics* pGraphics)
    : CContainerObject(referenceSize), _Size(referenceSize), _pGraphics(pGraphics)
{
    // The destructor must undo this, or the graphics would keep a pointer to a dead object; the
    // graphics has to outlive the chart.
    if (_pGraphics != nullptr)
        _pGraphics->RegisterDeviceResource(this);
}

CPieChartObject::~CPieChartObject()
{
    if (_pGraphics != nullptr)
        _pGraphics->UnregisterDeviceResource(this);
}

void CPieChartObject::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (pDevice == nullptr || _aSlices.empty())
        return;
    CRenderDevice& device = *pDevice;
    // At stage 0 the current colour is the vertex colour, so the slices show it without any bound
    // texture.
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG2_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG2_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    device.SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);

    const float rx = static_cast<float>(_Size.x);
    const float ry = static_cast<float>(_Size.y);
    std::size_t iSlice = 0;
    std::int32_t iBefore = 0;   // the percents of the slices already drawn
    std::uint32_t iColor = _aSlices[0].colour.ToARGB();
    SPieVertex rim{rx, 0.0f, 1.0f, iColor};
    std::vector<SPieVertex> aFan = {{0.0f, 0.0f, 1.0f, iColor}, rim};
    for (int iStep = 1; iStep < _STEPS_; ++iStep)
    {
        // With slices of 25 and 75, step 26 is the first with 25 < step: the first fan goes out
        // with 27 vertices, or 25 triangles, and the second begins. The last slice is never ended
        // here, so it takes whatever steps remain.
        if (iSlice + 1 < _aSlices.size() && _aSlices[iSlice].percent + iBefore < iStep)
        {
            DrawFan(device, aFan);
            iBefore += _aSlices[iSlice].percent;
            ++iSlice;
            iColor = _aSlices[iSlice].colour.ToARGB();
            // The rim point keeps its place but takes the new colour, or the old colour would
            // blend into the new slice.
            rim.iColor = iColor;
            aFan = {{0.0f, 0.0f, 1.0f, iColor}, rim};
        }
        const float fAngle = static_cast<float>(2 * iStep) * 0.0314f;
        rim = SPieVertex{rx * std::cos(fAngle), ry * std::sin(fAngle), 1.0f, iColor};
        aFan.push_back(rim);
    }
    // Closes on the exact starting point, so the rounded step angle leaves no gap.
    aFan.push_back(SPieVertex{rx, 0.0f, 1.0f, iColor});
    DrawFan(device, aFan);

    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
}

void CPieChartObject::SetFrame(std::uint16_t) {}

std::uint16_t CPieChartObject::GetFrame() { return 0; }

void CPieChartObject::Update() {}

CPoint16Value CPieChartObject::GetSize() { return _Size; }

void CPieChartObject::SetCropRightBottom(std::int16_t, std::int16_t) {}

void CPieChartObject::SetCropLeftTop(std::int16_t, std::int16_t) {}

void CPieChartObject::SetVariant(std::int32_t iVariant)
{
    // For example, 0x00500064 gives x = 100 and y = 80.
    _Size = CPoint16Value{static_cast<std::uint16_t>(static_cast<std::uint32_t>(iVariant) & 0xFFFFu),
                          static_cast<std::uint16_t>(static_cast<std::uint32_t>(iVariant) >> 16)};
}

CSpriteTypeBase* CPieChartObject::GetType() { return nullptr; }

void CPieChartObject::SetSlices(std::vector<CPieSlice> aSlices) { _aSlices = std::move(aSlices); }
