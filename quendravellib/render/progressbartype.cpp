/*
 * Describes a flat bar on the screen, answers size and hit questions about it and draws it for its
 * objects. Reading limits the size, and Load builds the quad from the size and direction, so both
 * must be read before it. Each draw combines the object's placement with a projection for the
 * current screen size, so a new resolution needs no reload. Objects keep a plain pointer to the
 * type, which must outlive them.
 */
#include "render/progressbartype.h"

#include <algorithm>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/graphics.h"
#include "render/progressbarobject.h"

CProgressBarType::CProgressBarType(CGraphics* pGraphics) : _pGraphics(pGraphics), _Horizontal(true), _aVertices{} {}

CProgressBarType::~CProgressBarType() = default;

void CProgressBarType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_EFFECTFILE_:
        reader.ReadString(_EffectFile);
        break;
    case _KEYWORD_SIZE_:
    {
        reader.ReadObject(_Size);
        // A size from a file is held to what the 16-bit screen sizes can carry.
        const CIntPair read = _Size;
        // GetSize narrows these to 16 bits without a check, where 70000 would come out as 4464 and
        // -1 as 65535; here they become 32767 and 0.
        _Size = CIntPair(std::clamp(read.x, 0, 32767), std::clamp(read.y, 0, 32767));
        // The values as read were kept aside so that the message can show both; a size already in
        // range logs nothing.
        if (_Size != read)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << reader.GetFileName() << "(" << reader.GetLineNumber() << "): a progress bar's size of " << read.x
                << " x " << read.y << " is read as " << _Size.x << " x " << _Size.y << std::endl;
        break;
    }
    case _KEYWORD_COLOR_:
        reader.ReadObject(_Colour);
        break;
    case _KEYWORD_COLORTWO_:
        reader.ReadObject(_ColourTwo);
        break;
    case _KEYWORD_HORIZONTAL_:
        reader.ReadBool(_Horizontal);
        break;
    default:
        CObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CProgressBarType::Load(CGraphics* pGraphics)
{
    CObjectType::Load(pGraphics);
    if (_pGraphics != nullptr)
        _Effect.Load(*_pGraphics, _EffectFile);
    const float W = static_cast<float>(_Size.x);
    const float H = static_cast<float>(_Size.y);
    if (_Horizontal)
    {
        // Strip order: the first three corners form one triangle and the last three the other. The
        // first texture coordinate runs from 0 at the left edge to 1 at the right.
        _aVertices[0] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        _aVertices[1] = {0.0f, H, 0.0f, 0.0f, 1.0f};
        _aVertices[2] = {W, 0.0f, 0.0f, 1.0f, 0.0f};
        _aVertices[3] = {W, H, 0.0f, 1.0f, 1.0f};
        return;
    }
    // The corners (W, 0), (0, 0), (0, H), (W, H) with their coordinates, the first two
    // swapped so that the strip covers the bar.
    _aVertices[0] = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    // The first texture coordinate is 0 at both top corners and 1 at both bottom ones, so it
    // follows the height here instead of the width.
    _aVertices[1] = {W, 0.0f, 0.0f, 0.0f, 0.0f};
    _aVertices[2] = {0.0f, H, 0.0f, 1.0f, 0.0f};
    _aVertices[3] = {W, H, 0.0f, 1.0f, 1.0f};
}

void CProgressBarType::Unload(CGraphics* pGraphics) { CObjectType::Unload(pGraphics); }

// For an origin at x 10 and a width of 100, 11 and 109 are inside while 10 and 110 are not. A bar
// with a zero side is never hit.
bool CProgressBarType::IsInside(const CVector2& point, const CVector2& origin, float)
{
    return origin.x < point.x && point.x < origin.x + static_cast<float>(_Size.x) && origin.y < point.y
        && point.y < origin.y + static_cast<float>(_Size.y);
}

CPoint16Value CProgressBarType::GetSize()
{
    return CPoint16Value{static_cast<std::uint16_t>(_Size.x), static_cast<std::uint16_t>(_Size.y)};
}

bool CProgressBarType::IsTransparentAt(const CVector2&, std::uint16_t) { return false; }

CGraphicsObject* CProgressBarType::CreateInstance(const CPoint16Value& screenSize)
{
    return new CProgressBarObject(screenSize, _pGraphics, this);
}

void CProgressBarType::Render(CGraphics* pGraphics, const CMatrix4* pWorld, std::int32_t iValue)
{
    if (pGraphics == nullptr || pWorld == nullptr)
        return;
    const CIntPair screen = pGraphics->GetScreenSize();
    const CMatrix4 worldViewProjection =
        *pWorld * CMatrix4::OrthoRH(static_cast<float>(screen.x), static_cast<float>(screen.y), 0.0f, 1.0f);
    // On false the effect was not begun, and calling End would use a null effect.
    if (!_Effect.Begin(worldViewProjection, _Colour, _ColourTwo, iValue, _Name))
        return;
    _Effect.DrawQuad(*pGraphics->GetDevice(), _aVertices);
    _Effect.End();
}
