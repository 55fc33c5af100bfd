#include "render/piechartobject.h"

#include "render/graphics.h"

CPieChartObject::CPieChartObject(const CPoint16Value& referenceSize, CGraphics* pGraphics)
    : CContainerObject(referenceSize), _Size(referenceSize), _pGraphics(pGraphics)
{
    if (_pGraphics != nullptr)
        _pGraphics->RegisterDeviceResource(this);
}

CPieChartObject::~CPieChartObject()
{
    if (_pGraphics != nullptr)
        _pGraphics->UnregisterDeviceResource(this);
}

CSpriteTypeBase* CPieChartObject::GetType() { return nullptr; }

void CPieChartObject::SetCropRightBottom(std::int16_t, std::int16_t) {}

void CPieChartObject::SetCropLeftTop(std::int16_t, std::int16_t) {}

void CPieChartObject::AddSlice(std::int32_t iPercent, const CColor& color) { _aSlices.push_back(SSlice{iPercent, color}); }
