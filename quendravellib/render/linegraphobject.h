// CLineGraphObject: the statistics screens' line graph: a polyline of up to 500 points in
// absolute screen pixels, drawn in one colour as quads of the line's width (3 pixels at
// first) along each segment. The points do not move with the object; positions, crops,
// frames and variants are ignored. A point beyond the 500th is dropped (said once per
// graph); fewer than two points draw nothing. GetSize answers the reference size the graph
// was made with.
#pragma once

#include <cstdint>

#include "render/color.h"
#include "render/containerobject.h"
#include "render/deviceresource.h"
#include "render/vector2.h"

class CLineGraphObject : public CContainerObject, public CDeviceResource
{
public:
    static constexpr std::uint32_t _MAX_POINTS_ = 500;

    CLineGraphObject(const CPoint16Value& referenceSize, CGraphics* pGraphics);
    ~CLineGraphObject() override;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetFrame(std::uint16_t iFrame) override;
    std::uint16_t GetFrame() override;
    void Update() override;
    void SetPosition(const CIntPair& position) override;
    CPoint16Value GetSize() override;
    void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) override;
    void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) override;
    void SetVariant(std::int32_t iVariant) override;
    CSpriteTypeBase* GetType() override;

    void AddPoint(std::int32_t x, std::int32_t y);
    void ClearPoints();
    void SetWidth(float fWidth);
    void SetColour(const CColor& colour);

    std::uint32_t GetPointCount() const;
    const CVector2& GetPoint(std::uint32_t i) const;
    float GetWidth() const;
    const CColor& GetColour() const;

private:
    CPoint16Value _Size;                 // the reference size
    CGraphics* _pGraphics;               // not owned
    CVector2 _aPoints[_MAX_POINTS_];     // screen pixels
    std::uint32_t _PointCount;
    CColor _Colour;                      // white at first
    float _Width;                        // pixels
    bool _FullTold;                      // a point was dropped and said so
};

inline std::uint32_t CLineGraphObject::GetPointCount() const { return _PointCount; }
inline const CVector2& CLineGraphObject::GetPoint(std::uint32_t i) const { return _aPoints[i]; }
inline float CLineGraphObject::GetWidth() const { return _Width; }
inline const CColor& CLineGraphObject::GetColour() const { return _Colour; }
