/*
 * Keeps a fixed array of points and turns it into triangles anew on each Render, so changes to
 * points, width or colour show at the next draw without any rebuild step. AddPoint appends,
 * ClearPoints starts over, and the graph is registered with the graphics object for as long as it
 * lives.
 */
#include "render/linegraphobject.h"

#include <cmath>
#include <vector>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/graphics.h"
#include "render/renderdevice.h"

namespace
{
// A point of the screen in pixels with its colour, drawn without any transform.
struct SLineVertex
{
    // The field order must match the vertex format set in Render: four position floats, then the
    // packed colour. Since the vertices are already in screen space, z is 0 and rhw is 1.
    float x, y, z, rhw;
    std::uint32_t iColor;
};
}

CLineGraphObject::CLineGraphObject(const CPoint16Value& referenceSize, CGraphics* pGraphics)
    : CContainerObject(referenceSize),
      _Size(referenceSize),
      _pGraphics(pGraphics),
      _PointCount(0),
      _Width(3.0f),
      _FullTold(false)
{
    if (_pGraphics != nullptr)
        _pGraphics->RegisterDeviceResource(this);
}

CLineGraphObject::~CLineGraphObject()
{
    // Without this the graphics object would keep a pointer to a destroyed graph; it must
    // therefore still exist when the graph is destroyed.
    if (_pGraphics != nullptr)
        _pGraphics->UnregisterDeviceResource(this);
}

void CLineGraphObject::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (_PointCount < 2 || pDevice == nullptr)
        return;
    const std::uint32_t iColor = _Colour.ToARGB();
    const float fHalf = _Width / 2.0f;
    std::vector<SLineVertex> aVertices;
    // Six vertices per segment, at most 499 * 6 = 2994.
    aVertices.reserve(static_cast<std::size_t>(_PointCount - 1) * 6);
    for (std::uint32_t i = 0; i + 1 < _PointCount; ++i)
    {
        const CVector2& a = _aPoints[i];
        const CVector2& b = _aPoints[i + 1];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float fLength = std::sqrt(dx * dx + dy * dy);
        // Two equal neighbouring points have no direction, and the division below would be by
        // zero.
        if (fLength == 0.0f)
            continue;
        // Half the width across the segment.
        const float nx = -dy / fLength * fHalf;
        // From (0, 0) to (10, 0) with width 3 the offset is (0, 1.5), so the quad's corners lie at
        // y = 1.5 and y = -1.5 at both ends.
        const float ny = dx / fLength * fHalf;
        const SLineVertex p0{a.x + nx, a.y + ny, 0.0f, 1.0f, iColor};
        const SLineVertex p1{a.x - nx, a.y - ny, 0.0f, 1.0f, iColor};
        const SLineVertex p2{b.x + nx, b.y + ny, 0.0f, 1.0f, iColor};
        const SLineVertex p3{b.x - nx, b.y - ny, 0.0f, 1.0f, iColor};
        // Two triangles sharing the edge p1-p2, both wound the same way so that culling treats
        // them alike.
        aVertices.insert(aVertices.end(), {p0, p1, p2, p2, p1, p3});
    }
    if (aVertices.empty())
        return;
    // The blend flag is saved and put back after the draw, so whatever is drawn next finds it
    // unchanged.
    const std::uint32_t iBlend = pDevice->GetRenderState(_RS_ALPHABLENDENABLE_);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetTexture(0, nullptr);
    pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_);
    pDevice->DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(aVertices.size() / 3), aVertices.data(),
                             sizeof(SLineVertex));
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, iBlend);
}

void CLineGraphObject::SetFrame(std::uint16_t) {}

std::uint16_t CLineGraphObject::GetFrame() { return 0; }

void CLineGraphObject::Update() {}

void CLineGraphObject::SetPosition(const CIntPair&) {}

// Answers the whole reference screen, not the extent of the points.
CPoint16Value CLineGraphObject::GetSize() { return _Size; }

void CLineGraphObject::SetCropRightBottom(std::int16_t, std::int16_t) {}

void CLineGraphObject::SetCropLeftTop(std::int16_t, std::int16_t) {}

void CLineGraphObject::SetVariant(std::int32_t) {}

// There is no sprite type behind a graph, so callers must be ready for null.
CSpriteTypeBase* CLineGraphObject::GetType() { return nullptr; }

void CLineGraphObject::AddPoint(std::int32_t x, std::int32_t y)
{
    if (_PointCount >= _MAX_POINTS_)
    {
        if (!_FullTold)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Line graph: it holds " << _MAX_POINTS_ << " points; the point (" << x << ", " << y
                << ") and any after it are dropped." << std::endl;
        // ClearPoints does not reset this flag, so a graph that is cleared and overfilled again
        // stays silent.
        _FullTold = true;
        return;
    }
    _aPoints[_PointCount++] = CVector2(static_cast<float>(x), static_cast<float>(y));
}

// Only the count is reset; old points stay in the array until overwritten, so indices from
// GetPointCount upwards hold stale values.
void CLineGraphObject::ClearPoints() { _PointCount = 0; }

void CLineGraphObject::SetWidth(float fWidth) { _Width = fWidth; }

void CLineGraphObject::SetColour(const CColor& colour) { _Colour = colour; }
