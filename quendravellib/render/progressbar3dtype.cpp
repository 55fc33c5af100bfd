/*
 * Describes a bar in the 3D world and draws it for its objects. Reading fills in the size, colours
 * and effect name; Load turns the size into two fixed quads, so it must run after reading, and a
 * size changed later has no effect until the next Load. Each draw sends the bar and then its frame
 * through a single Begin and End of the effect, with the value supplied by the object.
 */
#include "render/progressbar3dtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/graphics.h"
#include "render/progressbar3dobject.h"
#include "render/renderdevice.h"

namespace
{
// The "size" block: the keys x and y as floats; other keys are reported.
class CSizeReader : public CPersistent
{
public:
    explicit CSizeReader(CVector2& size) : _size(size) {}
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
    {
        if (iKey == _KEYWORD_X_)
            reader.ReadFloat(_size.x);
        else if (iKey == _KEYWORD_Y_)
            reader.ReadFloat(_size.y);
        else
            CPersistent::HandleToken(reader, iKey);
    }

private:
    // Refers to the type's own size, so values land there directly and a key left out keeps its
    // earlier value, 0 at first.
    CVector2& _size;
};
}

CProgressBar3dType::CProgressBar3dType(CGraphics* pGraphics)
    : _pGraphics(pGraphics), _Size(0.0f, 0.0f), _aBarVertices{}, _aFrameVertices{}
{
}

CProgressBar3dType::~CProgressBar3dType() = default;

void CProgressBar3dType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_EFFECTFILE_:
        reader.ReadString(_EffectFile);
        break;
    case _KEYWORD_SIZE_:
    {
        CSizeReader size(_Size);
        reader.ReadObject(size);
        break;
    }
    case _KEYWORD_COLOR_:
        reader.ReadObject(_Colour);
        break;
    case _KEYWORD_COLORTWO_:
        reader.ReadObject(_ColourTwo);
        break;
    default:
        C3DObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CProgressBar3dType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // Without a graphics object the effect stays null, and Render then draws nothing; the quads
    // are still built.
    if (_pGraphics != nullptr)
        _Effect.Load(*_pGraphics, _EffectFile);
    const float k = _SCALE_;
    // Half sizes, since the quad reaches equally far to both sides of the origin: a width of 100
    // gives 50, and x runs from -1 to 1 after scaling.
    const float w = _Size.x / 2.0f;
    const float h = _Size.y / 2.0f;
    _aBarVertices[0] = {-w * k, -h * k, 0.0f, 0.0f, 0.0f};
    _aBarVertices[1] = {-w * k, h * k, 0.0f, 0.0f, 1.0f};
    _aBarVertices[2] = {w * k, -h * k, 0.0f, 1.0f, 0.0f};
    _aBarVertices[3] = {w * k, h * k, 0.0f, 1.0f, 1.0f};
    // The margin is added before scaling, so it is in size units too: a half width of 50 becomes
    // 53, or 1.06 in the world.
    const float fw = w + _FRAME_;
    const float fh = h + _FRAME_;
    _aFrameVertices[0] = {-fw * k, -fh * k, 0.01f, 0.0f, 0.0f};
    _aFrameVertices[1] = {-fw * k, fh * k, 0.01f, 0.0f, 0.0f};
    _aFrameVertices[2] = {fw * k, -fh * k, 0.01f, 0.0f, 0.0f};
    _aFrameVertices[3] = {fw * k, fh * k, 0.01f, 0.0f, 0.0f};
}

void CProgressBar3dType::Unload(CGraphics* pGraphics) { C3DObjectType::Unload(pGraphics); }

CGraphicsObject* CProgressBar3dType::CreateInstance() { return new CProgressBar3dObject(this, _pGraphics); }

void CProgressBar3dType::Render(CGraphics* pGraphics, const CMatrix4* pWorld, std::int32_t iValue)
{
    if (pGraphics == nullptr || pWorld == nullptr)
        return;
    CRenderDevice& device = *pGraphics->GetDevice();
    // Vectors multiply from the left, so the world matrix comes first and the projection last.
    const CMatrix4 worldViewProjection =
        *pWorld * device.GetTransform(_TS_VIEW_) * device.GetTransform(_TS_PROJECTION_);
    // A false result means the effect was not begun, so neither drawing nor End may follow.
    if (!_Effect.Begin(worldViewProjection, _Colour, _ColourTwo, iValue, _Name))
        return;
    _Effect.DrawQuad(device, _aBarVertices);
    const CColor black(0.0f, 0.0f, 0.0f, 1.0f);
    // The fill value set by Begin still applies to the frame; giving both colours as black leaves
    // the effect no colour difference to split it by.
    _Effect.SetColours(black, black);
    _Effect.DrawQuad(device, _aFrameVertices);
    _Effect.End();
}
