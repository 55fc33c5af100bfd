/*
 * Fills a rectangle with copies of one texture frame, cutting the last column and row to fit.
 * HandleToken reads the description, Load fetches the texture and its size, and Render goes
 * through Draw, which has BuildQuads lay out the vertices and sends them to the device in one
 * call. The target size is shared state: an object sets it right before it draws, and IsInside
 * judges by whatever size was set last.
 */
#include "render/resizeablespritetype.h"

#include <algorithm>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "foundation/persistentreader.h"
#include "render/buttoneffect.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/resizeablespriteobject.h"

namespace
{
// One quad as two triangles: bottom-left, top-left, top-right, bottom-left, top-right,
// bottom-right.
void AddQuad(std::vector<CSpriteVertex>& aVertices, float fLeft, float fBottom, float fRight, float fTop, float fU0,
             float fU1, float fVTop, float fVBottom)
{
    aVertices.push_back({fLeft, fBottom, 1.0f, fU0, fVBottom});
    aVertices.push_back({fLeft, fTop, 1.0f, fU0, fVTop});
    aVertices.push_back({fRight, fTop, 1.0f, fU1, fVTop});
    aVertices.push_back({fLeft, fBottom, 1.0f, fU0, fVBottom});
    aVertices.push_back({fRight, fTop, 1.0f, fU1, fVTop});
    aVertices.push_back({fRight, fBottom, 1.0f, fU1, fVBottom});
}
}

CResizeableSpriteType::CResizeableSpriteType(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _FrameCount(1),
      _AnimationTime(1.0f),
      _TextureId(-1),
      _pTexture(nullptr),
      _bLoggedEmpty(false)
{
}

CResizeableSpriteType::~CResizeableSpriteType() { ReleaseTypeTexture(_pGraphics, _TextureId, _pTexture); }

void CResizeableSpriteType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NOOFFRAMES_:
        CButtonEffect::ReadFrameCount(reader, _FrameCount);
        break;
    case _KEYWORD_DEFAULTANIMATIONTIME_:
        reader.ReadFloat(_AnimationTime);
        break;
    case _KEYWORD_TEXTUREFILE_:
        reader.ReadString(_TextureFile);
        break;
    case _KEYWORD_SIZE_:
        reader.ReadObject(_Size);
        break;
    default:
        CObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CResizeableSpriteType::Load(CGraphics* pGraphics)
{
    CObjectType::Load(pGraphics);
    // Uses the graphics object given at construction, as the destructor does, which has no
    // argument to take one from.
    LoadTypeTexture(*_pGraphics, _TextureFile, _TextureId, _pTexture, _TextureSize);
}

void CResizeableSpriteType::Unload(CGraphics* pGraphics)
{
    CObjectType::Unload(pGraphics);
    ReleaseTypeTexture(_pGraphics, _TextureId, _pTexture);
}

void CResizeableSpriteType::BuildQuads(float fTime, std::uint16_t iFrame, std::vector<CSpriteVertex>& aVertices)
{
    aVertices.clear();
    const std::uint32_t iCount = _FrameCount;
    std::uint32_t iIndex = 0;
    // A frame asked for counts from 1, since 0 means run by time: 3 gives index 2, and a number
    // past the last frame falls back to index 0.
    if (iFrame == 0)
    {
        // With 4 frames and an animation time of 2, time 2.5 makes 5 steps, and 5 % 4 picks index
        // 1. A negative time or an animation time of 0 stays at index 0.
        const float fSteps = _AnimationTime > 0.0f ? fTime / _AnimationTime * static_cast<float>(iCount) : 0.0f;
        iIndex = fSteps > 0.0f ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(fSteps) % iCount) : 0u;
    }
    else
        iIndex = iFrame - 1u < iCount ? iFrame - 1u : 0u;

    const std::int32_t iW = _TextureSize.x;
    const std::int32_t iH = _TextureSize.y;
    // Whole pixels per frame: a texture 3 pixels wide with 4 frames gives 0 and is caught below.
    const std::int32_t iTileWidth = iW / static_cast<std::int32_t>(iCount);
    const std::int32_t iTileHeight = iH;
    if (iTileWidth <= 0 || iTileHeight <= 0)
    {
        // Rows and columns of no size would never fill the rectangle.
        if (!_bLoggedEmpty)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "resizeableSpriteType \"" << _Name << "\" has no texture size (" << _TextureFile
                << "); nothing is drawn" << std::endl;
        _bLoggedEmpty = true;
        return;
    }
    // The image covers part of a texture whose sides are rounded up to powers of two: 100 pixels
    // out of 128 end at u = 0.78125.
    const float fUMax = static_cast<float>(iW) / static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(iW)));
    const float fVMax = static_cast<float>(iH) / static_cast<float>(NextPowerOfTwo(static_cast<std::uint32_t>(iH)));
    const float fUFrame = fUMax / static_cast<float>(iCount);
    const float fU0 = static_cast<float>(iIndex) * fUFrame;
    // Objects keep 16-bit sizes; a file may say more.
    const std::int32_t iSX = std::min(_Size.x, 0xFFFF);
    const std::int32_t iSY = std::min(_Size.y, 0xFFFF);
    const std::int32_t iMaxCount = static_cast<std::int32_t>(_MAX_QUADS_);

    // Rows: the first always; row r while (r + 1) th <= SY; then the rest as a partial row.
    std::int32_t iRows = 1;
    // Height 50 with tiles 16 high gives 3 rows, as 48 fits and 64 does not, and leaves iRestY =
    // 51 - 48 = 3.
    while ((iRows + 1) * iTileHeight <= iSY && iRows < iMaxCount)
        ++iRows;
    // Columns: the first always; another while the width left is at least a tile (a rest
    // between a tile and the whole texture would show the next frame).
    std::int32_t iColumns = 1;
    // Width 100 with tiles 32 wide gives 3 columns: 100 - 65 = 35 still holds a tile, 100 - 97 = 3
    // does not. The 1 in the sum is the pixel by which a full column reaches past its tile.
    while (iSX - (iColumns * iTileWidth + 1) >= iTileWidth && iColumns < iMaxCount)
        ++iColumns;
    // Past the cap the rests are never reached.
    const std::int32_t iRestY = iRows < iMaxCount ? iSY + 1 - iRows * iTileHeight : 0;
    // At 0 or less, as for a target no wider than one tile, there is no cut column and the first
    // column is still drawn whole.
    const std::int32_t iRestX = iColumns < iMaxCount ? iSX - (iColumns * iTileWidth + 1) : 0;

    const std::size_t iMaxVertices = static_cast<std::size_t>(_MAX_QUADS_) * 6;
    const auto addPiece = [&](std::int32_t iColumn, std::int32_t iRow, std::int32_t iWidth, float fURight,
                              std::int32_t iHeight, float fVBottom) {
        // The partial row arrives here without a check by the loop, so the cap of 1666 quads has
        // to be kept in this place too.
        if (aVertices.size() + 6 > iMaxVertices)
            return;
        const float fLeft = static_cast<float>(iColumn * iTileWidth);
        // y grows upwards: with tiles 16 high, row 0 spans 17 down to 0 and row 1 spans 1 down to
        // -16, sharing one pixel.
        const float fTop = static_cast<float>(-iRow * iTileHeight + iTileHeight + 1);
        AddQuad(aVertices, fLeft, fTop - static_cast<float>(iHeight), fLeft + static_cast<float>(iWidth), fTop, fU0,
                fURight, 0.0f, fVBottom);
    };
    // Shows iRestX texture pixels of the frame: a rest of 3 in a texture 128 wide adds 3 / 128 to
    // fU0.
    const float fPartialU = fU0 + static_cast<float>(iRestX) * fUMax / static_cast<float>(iW);
    const float fPartialV = static_cast<float>(iRestY) / static_cast<float>(iTileHeight) * fVMax;
    for (std::int32_t iColumn = 0; iColumn <= iColumns && aVertices.size() + 6 <= iMaxVertices; ++iColumn)
    {
        const bool bPartialColumn = iColumn == iColumns;
        if (bPartialColumn && iRestX <= 0)
            break;
        // The cut column ends on the target's edge: starting at 96, a rest of 3 plus 1 reaches
        // 100.
        const std::int32_t iWidth = bPartialColumn ? iRestX + 1 : iTileWidth + 1;
        const float fURight = bPartialColumn ? fPartialU : fU0 + fUFrame;
        for (std::int32_t iRow = 0; iRow < iRows && aVertices.size() + 6 <= iMaxVertices; ++iRow)
            addPiece(iColumn, iRow, iWidth, fURight, iTileHeight + 1, fVMax);
        if (iRestY > 0)
            addPiece(iColumn, iRows, iWidth, fURight, iRestY + 1, fPartialV);
    }
}

void CResizeableSpriteType::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float fTime,
                                   std::uint16_t iFrame, std::int32_t)
{
    Draw(pDevice, fTime, iFrame, nullptr);
}

void CResizeableSpriteType::Draw(CRenderDevice* pDevice, float fTime, std::uint16_t iFrame, CDeviceTexture* pTexture)
{
    pDevice->SetTexture(0, pTexture != nullptr ? pTexture : _pTexture);
    BuildQuads(fTime, iFrame, _aVertices);
    // Leaving before blending is switched on keeps the two state changes below paired.
    if (_aVertices.empty())
        return;
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetFVF(CSpriteVertex::_FORMAT_);
    pDevice->DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(_aVertices.size() / 3), _aVertices.data(),
                             sizeof(CSpriteVertex));
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
}

bool CResizeableSpriteType::IsInside(const CVector2& point, const CVector2& origin, float)
{
    // Points on an edge do not count, so a target of size 0 contains nothing.
    return origin.x < point.x && point.x < origin.x + static_cast<float>(_Size.x) && origin.y < point.y
        && point.y < origin.y + static_cast<float>(_Size.y);
}

CPoint16Value CResizeableSpriteType::GetSize()
{
    return CPoint16Value{static_cast<std::uint16_t>(_TextureSize.x), static_cast<std::uint16_t>(_TextureSize.y)};
}

bool CResizeableSpriteType::IsTransparentAt(const CVector2&, std::uint16_t) { return false; }

CGraphicsObject* CResizeableSpriteType::CreateInstance(const CPoint16Value& screenSize)
{
    // The object keeps a bare pointer to this type, so the type has to outlive the object's use of
    // it.
    return new CResizeableSpriteObject(screenSize, this);
}

void CResizeableSpriteType::SetTargetSize(const CIntPair& size)
{
    _Size = CIntPair(size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y);
}
