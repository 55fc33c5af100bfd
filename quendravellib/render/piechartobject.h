// CPieChartObject: the statistics screens' pie chart: an ellipse of radii (rx, ry) in pixels,
// given as one value by SetVariant (rx in the low 16 bits, ry in the high), cut into slices
// of whole percentages, each in its colour, counter-clockwise from the positive x axis of
// the object's origin. The circle is walked in 100 steps of 0.0314 x 2 radians (pi taken as
// 3.14); before each step the slice under way is ended once its share is used, and every new
// slice's fan starts at the rim point where the last one stopped, so a slice of 0 still
// covers one step and moves the later ones on by one. Slices that sum to less than 100 leave
// the rest of the circle to the last slice. Without slices nothing is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "render/color.h"
#include "render/containerobject.h"
#include "render/deviceresource.h"

struct CPieSlice
{
    std::int32_t percent = 0;   // of the full circle
    CColor colour;
};

class CPieChartObject : public CContainerObject, public CDeviceResource
{
public:
    // Steps of the walk round the circle.
    static constexpr int _STEPS_ = 100;

    CPieChartObject(const CPoint16Value& referenceSize, CGraphics* pGraphics);
    ~CPieChartObject() override;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetFrame(std::uint16_t iFrame) override;
    std::uint16_t GetFrame() override;
    void Update() override;
    CPoint16Value GetSize() override;
    void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) override;
    void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) override;
    // The radii: x in the low 16 bits, y in the high.
    void SetVariant(std::int32_t iVariant) override;
    CSpriteTypeBase* GetType() override;

    void SetSlices(std::vector<CPieSlice> aSlices);
    const std::vector<CPieSlice>& GetSlices() const;

private:
    CPoint16Value _Size;              // radius x, radius y
    std::vector<CPieSlice> _aSlices;
    CGraphics* _pGraphics;            // the maker; not owned
};

inline const std::vector<CPieSlice>& CPieChartObject::GetSlices() const { return _aSlices; }
