// CPieChartObject: the ledger's pie chart, a container without a sprite type holding its
// slices (whole percentages with a colour). It is made through the graphics object; its
// drawing belongs to the chart objects and draws nothing yet.
#pragma once

#include <vector>

#include "render/color.h"
#include "render/containerobject.h"
#include "render/deviceresource.h"

class CPieChartObject : public CContainerObject, public CDeviceResource
{
public:
    struct SSlice
    {
        std::int32_t _iPercent = 0;
        CColor _color;
    };

    CPieChartObject(const CPoint16Value& referenceSize, CGraphics* pGraphics);
    ~CPieChartObject() override;

    CSpriteTypeBase* GetType() override;
    void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) override;
    void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) override;

    void AddSlice(std::int32_t iPercent, const CColor& color);
    const std::vector<SSlice>& GetSlices() const;

private:
    CPoint16Value _Size;            // of the chart
    std::vector<SSlice> _aSlices;
    CGraphics* _pGraphics;          // the maker; not owned
};

inline const std::vector<CPieChartObject::SSlice>& CPieChartObject::GetSlices() const { return _aSlices; }
