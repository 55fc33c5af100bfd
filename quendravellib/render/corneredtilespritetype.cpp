/*
 * Builds a stretched frame as a list of textured triangles and draws it. Load fetches the effect
 * and the texture and builds frame 0; after that Draw rebuilds only when _BuiltFrame differs from
 * the frame asked for. SetTargetSize and Unload force a rebuild by setting _BuiltFrame to -1,
 * which no 16-bit frame can equal. The target size and the tint belong to whichever object wrote
 * them last, so an object has to set them right before it draws or tests a point.
 */
#include "render/corneredtilespritetype.h"

#include <algorithm>

#include "foundation/keywords.h"
#include "foundation/mathhelpers.h"
#include "foundation/persistentreader.h"
#include "render/corneredtilespriteobject.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/renderdevice.h"

namespace
{
// A screen rectangle (pixels, y down) as two triangles: (left, bottom), (left, top),
// (right, top), (right, top), (right, bottom), (left, bottom); at most _MAX_QUADS_ kept.
struct SQuadWriter
{
    std::vector<CSpriteVertex>& _aVertices;

    // Stops at 19998 vertices, which is 3333 quads: one more quad would need 20004.
    bool IsFull() const { return _aVertices.size() + 6 >= CCorneredTileSpriteType::_SCRATCH_VERTICES_; }

    void Add(float fLeft, float fRight, float fTop, float fBottom, float fULeft, float fURight, float fVTop,
             float fVBottom)
    {
        if (IsFull())
            return;
        // Screen y runs down and vertex y runs up, hence the sign change. The half pixel is
        // subtracted after it: (10, 20) becomes (9.5, -20.5).
        const auto vertex = [](float fX, float fY, float fU, float fV) {
            return CSpriteVertex{fX - 0.5f, -fY - 0.5f, 1.0f, fU, fV};
        };
        _aVertices.push_back(vertex(fLeft, fBottom, fULeft, fVBottom));
        _aVertices.push_back(vertex(fLeft, fTop, fULeft, fVTop));
        _aVertices.push_back(vertex(fRight, fTop, fURight, fVTop));
        _aVertices.push_back(vertex(fRight, fTop, fURight, fVTop));
        _aVertices.push_back(vertex(fRight, fBottom, fURight, fVBottom));
        _aVertices.push_back(vertex(fLeft, fBottom, fULeft, fVBottom));
    }
};
}

CCorneredTileSpriteType::CCorneredTileSpriteType(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _Colour(1.0f, 1.0f, 1.0f, 1.0f),
      _FrameCount(1),
      _TextureId(-1),
      _BuiltFrame(-1),
      _pTexture(nullptr),
      _BuildCount(0)
{
}

CCorneredTileSpriteType::~CCorneredTileSpriteType() { ReleaseTypeTexture(_pGraphics, _TextureId, _pTexture); }

void CCorneredTileSpriteType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NOOFFRAMES_:
        // BuildGeometry divides by this count, so it must not become 0.
        CButtonEffect::ReadFrameCount(reader, _FrameCount);
        break;
    case _KEYWORD_TEXTUREFILE_:
        reader.ReadString(_TextureFile);
        break;
    case _KEYWORD_SIZE_:
        reader.ReadObject(_Size);
        break;
    case _KEYWORD_EFFECTFILE_:
        reader.ReadString(_EffectFile);
        break;
    case _KEYWORD_BORDERSIZE_:
        reader.ReadObject(_BorderSize);
        break;
    default:
        CObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CCorneredTileSpriteType::Load(CGraphics* pGraphics)
{
    CObjectType::Load(pGraphics);
    if (!_EffectFile.IsEmpty())
        _Effect.Load(*_pGraphics, _EffectFile);
    // Has to come before BuildGeometry, which derives the tile sizes and texture coordinates from
    // _TextureSize.
    LoadTypeTexture(*_pGraphics, _TextureFile, _TextureId, _pTexture, _TextureSize);
    BuildGeometry(0);
}

void CCorneredTileSpriteType::Unload(CGraphics* pGraphics)
{
    CObjectType::Unload(pGraphics);
    ReleaseTypeTexture(_pGraphics, _TextureId, _pTexture);
    _aVertices.clear();
    _aVertices.shrink_to_fit();
    // The vertices are gone, so the next draw has to build them again.
    _BuiltFrame = -1;
}

void CCorneredTileSpriteType::BuildGeometry(std::uint16_t iFrame)
{
    ++_BuildCount;
    _BuiltFrame = iFrame;
    _aVertices.clear();
    SQuadWriter quads{_aVertices};
    // Frames 0 and 1 both show the first image, and a frame past the count falls back to it. With
    // three images, frame 3 shows index 2 and frame 4 shows index 0.
    const std::uint32_t iIndex = iFrame == 0 ? 0u : (iFrame - 1u < _FrameCount ? iFrame - 1u : 0u);
    const std::int32_t iW = _TextureSize.x;
    const std::int32_t iH = _TextureSize.y;
    // Objects keep 16-bit sizes; a file may say more, or a negative border.
    const std::int32_t iSX = std::min(_Size.x, 0xFFFF);
    const std::int32_t iSY = std::min(_Size.y, 0xFFFF);
    const std::int32_t iBX = std::clamp(_BorderSize.x, 0, 0xFFFF);
    const std::int32_t iBY = std::clamp(_BorderSize.y, 0, 0xFFFF);
    const std::int32_t iTx = iW - 2 * iBX;
    const std::int32_t iTy = iH - 2 * iBY;
    // The coordinates assume an image stored in a texture whose sides are powers of two. An image
    // 100 wide lies in 128, so fUMax is 0.78125 and one texel (fDu) is 1 / 128.
    const float fUMax = iW > 0 ? static_cast<float>(iW) / static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(iW))) : 0.0f;
    const float fVMax = iH > 0 ? static_cast<float>(iH) / static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(iH))) : 0.0f;
    const float fDu = iW > 0 ? fUMax / static_cast<float>(iW) : 0.0f;
    const float fDv = iH > 0 ? fVMax / static_cast<float>(iH) : 0.0f;
    const float fUF = fUMax / static_cast<float>(_FrameCount);
    const float fBu = static_cast<float>(iBX) * fDu;
    const float fBv = static_cast<float>(iBY) * fDv;
    const float fU0 = static_cast<float>(iIndex) * fUF;
    const auto f = [](std::int32_t i) { return static_cast<float>(i); };

    // The top row is one pixel taller than the border, so it takes one texel more: with a border
    // of 8, the 9 pixels from -1 to 8 show texels 0 to 9.
    const float fTopV1 = f(iBY + 1) * fDv;
    const float fLeftU1 = fU0 + fBu;
    const float fRightU0 = fU0 + fUF - fBu;
    const float fRightU1 = fU0 + fUF;
    const float fBottomV0 = fVMax - fBv;
    // Corners: the top row reaches one pixel above the rectangle.
    quads.Add(0, f(iBX), -1, f(iBY), fU0, fLeftU1, 0, fTopV1);
    quads.Add(f(iSX - iBX), f(iSX), -1, f(iBY), fRightU0, fRightU1, 0, fTopV1);
    quads.Add(f(iSX - iBX), f(iSX), f(iSY - iBY), f(iSY), fRightU0, fRightU1, fBottomV0, fVMax);
    quads.Add(0, f(iBX), f(iSY - iBY), f(iSY), fU0, fLeftU1, fBottomV0, fVMax);
    // No inner part of the texture to tile: the corners are all there is.
    if (iTx <= 0 || iTy <= 0)
        return;

    // The return above keeps these divisions from dividing by zero. Target width 100, border 8 and
    // texture width 32 give a tile of 16 and an inner width of 84: 5 whole tiles and a rest of 4.
    const std::int32_t iCx = (iSX - 2 * iBX) / iTx;
    const std::int32_t iRx = iSX - 2 * iBX - iCx * iTx;
    const std::int32_t iCy = (iSY - 2 * iBY) / iTy;
    const std::int32_t iRy = iSY - 2 * iBY - iCy * iTy;
    // Whole tiles begin one texel inside the border, cut tiles directly at it. With one frame,
    // border 8 and texture width 32, a whole tile shows texels 9 to 24, and a rest of 4 shows
    // texels 8 to 12.
    const float fWholeU0 = fU0 + f(iBX + 1) * fDu;
    const float fWholeU1 = fU0 + fUF - fBu;
    const float fWholeV0 = f(iBY + 1) * fDv;
    const float fWholeV1 = fVMax - fBv;
    const float fPartU0 = fU0 + fBu;
    const float fPartU1 = fU0 + f(iBX + iRx) * fDu;
    const float fPartV0 = fBv;
    const float fPartV1 = f(iBY + iRy) * fDv;
    // At least as wide as the texture means that the inner width holds at least one tile, so iCx
    // is 1 or more and iRx is not negative. bTall says the same for the height.
    const bool bWide = iW <= iSX;
    const bool bTall = iH <= iSY;
    // The cut column fills the gap before the right corner: in the example above it runs from 8 +
    // 80 = 88 to 92, and the corner starts at 100 - 8 = 92.
    const float fPartX0 = f(iBX + iCx * iTx);
    const float fPartX1 = fPartX0 + f(iRx);
    const float fPartY0 = f(iBY + iCy * iTy);
    const float fPartY1 = fPartY0 + f(iRy);

    if (bWide)
    {
        // Top edge, then bottom edge. Add would drop surplus quads by itself; the IsFull test also
        // ends the loop, which matters when a tiny tile meets a huge target.
        for (std::int32_t k = 0; k < iCx && !quads.IsFull(); ++k)
            quads.Add(f(iBX + k * iTx), f(iBX + (k + 1) * iTx), -1, f(iBY), fWholeU0, fWholeU1, 0, fTopV1);
        if (iRx != 0)
            quads.Add(fPartX0, fPartX1, -1, f(iBY), fPartU0, fPartU1, 0, fTopV1);
        for (std::int32_t k = 0; k < iCx && !quads.IsFull(); ++k)
            quads.Add(f(iBX + k * iTx), f(iBX + (k + 1) * iTx), f(iSY - iBY), f(iSY), fWholeU0, fWholeU1, fBottomV0,
                      fVMax);
        if (iRx != 0)
            quads.Add(fPartX0, fPartX1, f(iSY - iBY), f(iSY), fPartU0, fPartU1, fBottomV0, fVMax);
    }
    if (bTall)
    {
        // Left edge, then right edge, each from the top border downward with the cut tile last.
        for (std::int32_t k = 0; k < iCy && !quads.IsFull(); ++k)
            quads.Add(0, f(iBX), f(iBY + k * iTy), f(iBY + (k + 1) * iTy), fU0, fLeftU1, fWholeV0, fWholeV1);
        if (iRy != 0)
            quads.Add(0, f(iBX), fPartY0, fPartY1, fU0, fLeftU1, fPartV0, fPartV1);
        for (std::int32_t k = 0; k < iCy && !quads.IsFull(); ++k)
            quads.Add(f(iSX - iBX), f(iSX), f(iBY + k * iTy), f(iBY + (k + 1) * iTy), fRightU0, fRightU1, fWholeV0,
                      fWholeV1);
        if (iRy != 0)
            quads.Add(f(iSX - iBX), f(iSX), fPartY0, fPartY1, fRightU0, fRightU1, fPartV0, fPartV1);
    }
    // The middle, row by row. A target and texture of 100 x 100 and 32 x 32 with border 8 give 5
    // rows of 6 quads here, and 64 quads in all.
    for (std::int32_t r = 0; r < iCy && !quads.IsFull(); ++r)
    {
        const float fTop = f(iBY + r * iTy);
        const float fBottom = f(iBY + (r + 1) * iTy);
        for (std::int32_t k = 0; k < iCx && !quads.IsFull(); ++k)
            quads.Add(f(iBX + k * iTx), f(iBX + (k + 1) * iTx), fTop, fBottom, fWholeU0, fWholeU1, fWholeV0, fWholeV1);
        // This loop does not depend on bWide, so the rest can be negative here: width 10 with
        // border 8 leaves -6. The sign test keeps such a quad from being added.
        if (iRx > 0)
            quads.Add(fPartX0, fPartX1, fTop, fBottom, fPartU0, fPartU1, fWholeV0, fWholeV1);
    }
    if (bWide)
    {
        // The last, cut row of the middle. Its whole tiles start at the border texel itself, not
        // one further in. When iRy is 0 the quads have no height and cover no pixels.
        for (std::int32_t k = 0; k < iCx && !quads.IsFull(); ++k)
            quads.Add(f(iBX + k * iTx), f(iBX + (k + 1) * iTx), fPartY0, fPartY1, fU0 + fBu, fU0 + fUF - fBu, fPartV0,
                      fPartV1);
        if (iRx != 0)
            quads.Add(fPartX0, fPartX1, fPartY0, fPartY1, fPartU0, fPartU1, fPartV0, fPartV1);
    }
}

void CCorneredTileSpriteType::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float,
                                     std::uint16_t iFrame, std::int32_t)
{
    Draw(pGraphics, pDevice, pWorld, iFrame, nullptr);
}

void CCorneredTileSpriteType::Draw(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld,
                                   std::uint16_t iFrame, CDeviceTexture* pTexture)
{
    // Two objects of different sizes drawn in turn from one type cause a rebuild at each draw,
    // because each size change resets _BuiltFrame.
    if (static_cast<std::int32_t>(iFrame) != _BuiltFrame)
        BuildGeometry(iFrame);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 1);
    // Frame 0 is drawn without the effect even when one is loaded. The effect path takes the
    // type's own texture and ignores both pTexture and the tint.
    const bool bEffect = _Effect.GetEffect() != nullptr && iFrame != 0;
    bool bTint = false;
    if (bEffect)
        _Effect.Begin(*pGraphics, *pWorld, iFrame, _pTexture, 1.0f);
    else
    {
        pDevice->SetTexture(0, pTexture != nullptr ? pTexture : _pTexture);
        // White would change nothing, so the texture stages are set, and later reset, only for a
        // real tint.
        bTint = !_Colour.IsWhite();
        if (bTint)
            pGraphics->SetTextureFactorBlend(_Colour.ToARGB(), true, true, false);
    }
    if (!_aVertices.empty())
    {
        pDevice->SetFVF(CSpriteVertex::_FORMAT_);
        pDevice->DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(_aVertices.size() / 3),
                                 _aVertices.data(), sizeof(CSpriteVertex));
    }
    // Ends the pass that Begin opened, so it must test the same condition and come after the draw
    // call.
    if (bEffect)
        _Effect.End(false);
    if (bTint)
        pGraphics->ResetTextureStages();
    // Both states are switched off, not put back to their earlier values; a caller that needs them
    // on must set them again.
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 0);
}

bool CCorneredTileSpriteType::IsInside(const CVector2& point, const CVector2& origin, float)
{
    // With both edges included, a width of 100 at origin 0 accepts whole positions 0 to 100.
    return origin.x <= point.x && point.x <= origin.x + static_cast<float>(_Size.x) && origin.y <= point.y
        && point.y <= origin.y + static_cast<float>(_Size.y);
}

CPoint16Value CCorneredTileSpriteType::GetSize()
{
    return CPoint16Value{static_cast<std::uint16_t>(_TextureSize.x), static_cast<std::uint16_t>(_TextureSize.y)};
}

// No texel is looked up, so see-through parts of the texture count as solid.
bool CCorneredTileSpriteType::IsTransparentAt(const CVector2&, std::uint16_t) { return false; }

std::int32_t CCorneredTileSpriteType::GetEffectId()
{
    return _Effect.GetEffect() != nullptr ? _Effect.GetId() : -1;
}

CGraphicsObject* CCorneredTileSpriteType::CreateInstance(const CPoint16Value& screenSize)
{
    // The object keeps a plain pointer to this type, so the type must outlive it. It starts with
    // the current target size, which an object made earlier may already have changed.
    return new CCorneredTileSpriteObject(screenSize, this);
}

void CCorneredTileSpriteType::SetTargetSize(const CIntPair& size)
{
    const CIntPair clamped(size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y);
    // An unchanged size keeps the built geometry, so calling this before each draw costs little.
    if (clamped == _Size)
        return;
    _Size = clamped;
    _BuiltFrame = -1;
}
