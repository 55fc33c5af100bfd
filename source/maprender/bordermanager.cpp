/*
 * Keeps a four-byte record per map pixel (province edges, shade, country edges, diagonal corner)
 * and carries it into a texture that an effect draws over the visible part of the map.
 * ComputeBorderInfo fills the whole record, then DrawProvinceEdges and DrawDirtyTexels write it to
 * the texture, in that order. UpdateRegions later recomputes shade and country edges inside given
 * rectangles and rewrites the texels marked dirty there. A lost device drops the texture but not
 * the record, so the picture can be redrawn from it. Draw covers the drawn texels with rectangles,
 * which it reuses until texture, window or sample count change.
 */
#include "maprender/bordermanager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

#include "foundation/exception.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "map/map.h"
#include "map/mapcache.h"
#include "map/provincetemplate.h"
#include "maprender/mapcamera.h"
#include "province/province.h"
#include "render/camera.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/matrix4.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"

namespace
{
// Edge bits of byte 0 and byte 2, and the neighbour corner-flag masks that suppress them.
constexpr std::uint8_t EDGE_RIGHT = 1, EDGE_LEFT = 2, EDGE_DOWN = 4, EDGE_UP = 8;
// Tested against the corner flags of the neighbour on that side; one shared bit drops the edge. A
// right neighbour with flag 1 keeps it (1 & 0xe is 0), one with flag 2 loses it.
constexpr std::uint8_t MASK_RIGHT = 0xe, MASK_LEFT = 0xb, MASK_DOWN = 0xa, MASK_UP = 0xf;
// The neutral green value, 64. BuildQuads takes any other green as something to draw, so the
// record, the texture and that test have to agree on it.
constexpr std::uint8_t SHADE_NORMAL = 0x40;
// The clamped shade sum also ends here: an undiscovered pixel with four undiscovered neighbours
// gives 128 + 4 * 32 = 256, cut to 255.
constexpr std::uint8_t SHADE_NONE = 0xff;

// How far the border pass's rectangles reach past the ends of their runs, in texels.
constexpr float RUN_END_REACH = 1.0f / 32.0f;

// The position matters: Draw binds entry 0 as tex1, entry 1 as tex3 and entry 2 as tex4.
const char* const PATTERNS[3] = {"/terrain/province_border.tga", "/terrain/diag_border.tga",
                                 "/terrain/colormap_water.tga"};

// Both pointers must be non-null. Province edges are set only between two provinces of the same
// kind, so a coast gets none.
bool SameKind(const CProvinceTemplate* a, const CProvinceTemplate* b) { return a->IsLand() == b->IsLand(); }
}

// Copies the map's pixel assignment into tables of its own and builds record and texture from
// them. The templates are kept as pointers, so their discovery and fog flags are read afresh at
// each recomputation.
CBorderManager::CBorderManager(CGraphics& graphics, const CMapLogic& map, const CMapCache* pCache)
    : _graphics(graphics), _map(map), _iW(map.GetWidth() + 1), _iH(map.GetHeight() + 1), _iStride(0),
      _pTexture(nullptr), _iEffect(-1), _pEffect(nullptr), _iTechnique(-1), _aiPatterns{-1, -1, -1},
      _bRedrawPending(false), _iRedrawCountdown(0), _iLastVisits(0), _iCoveredFlags(0), _iMostQuads(_MOST_QUADS_),
      _iLastQuads(0), _bQuadsStale(true), _iQuadsSamples(0)
{
    // The record is one larger than the map each way, so a map of 2047 x 1023 fills the 2048 x
    // 1024 texture exactly. At least 4 pixels are needed because the seam columns copy from column
    // 3 and column _iW - 4.
    if (map.GetWidth() < 4 || map.GetHeight() < 4 || static_cast<std::uint32_t>(_iW) > _TEXTURE_WIDTH_
        || static_cast<std::uint32_t>(_iH) > _TEXTURE_HEIGHT_)
        throw CException(__LINE__, __FILE__, "The map does not fit the border texture (at most 2047 x 1023 pixels).");
    // An id without a province counts as owner 0. SetOwnerIndex can replace this lookup.
    _ownerIndex = [](std::int32_t iId) {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        return pProvince != nullptr ? pProvince->GetOwnerTag().GetIndex() : 0;
    };
    _graphics.RegisterDeviceResource(this);
    // Rows are padded to a multiple of 16 pixels: a width of 101 gives (101 + 15) / 16 * 16 = 112.
    _iStride = (_iW + 15) / 16 * 16;
    const std::int32_t iRows = (_iH + 15) / 16 * 16;
    _aRecord.assign(static_cast<std::size_t>(_iStride) * static_cast<std::size_t>(iRows) * 4, 0);
    const std::int32_t iMapWidth = map.GetWidth();
    const std::int32_t iMapHeight = map.GetHeight();
    _apTemplates.resize(static_cast<std::size_t>(iMapWidth) * static_cast<std::size_t>(iMapHeight));
    _aCorners.assign(_apTemplates.size(), 0);
    for (std::int32_t y = 0; y < iMapHeight; ++y)
        for (std::int32_t x = 0; x < iMapWidth; ++x)
        {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(iMapWidth) + static_cast<std::size_t>(x);
            _apTemplates[i] = map.GetProvinceTemplateAt(CIntPoint(x, y));
            // Without a cache the flags are all 0, and then no pixel gets a diagonal or a corner
            // piece.
            _aCorners[i] = pCache != nullptr ? pCache->GetCornerFlags(x, y) : 0;
        }
    _abDirty.assign(static_cast<std::size_t>(_iW) * static_cast<std::size_t>(_iH), false);
    _abVisited.assign(_abDirty.size(), false);

    // The order counts. ComputeBorderInfo marks everything dirty, DrawProvinceEdges clears the
    // texture and writes blue, and the dirty pass then fills in the other channels while keeping
    // that blue.
    ComputeBorderInfo();
    CreateTexture();
    DrawProvinceEdges();
    // The dirty pass widens the rectangle by one column on each side, so this covers columns 0 to
    // _iW - 1 and rows 1 to _iH - 2.
    DrawDirtyTexels({CIntRect(CIntPair(1, 1), CIntPair(_iW - 2, _iH - 2))});

    CRenderDevice* pDevice = graphics.GetDevice();
    _iEffect = graphics.GetEffectHandler().LoadEffect("gfx/FX/borders_2_0.fx", "Borders", pDevice);
    _pEffect = graphics.GetEffectHandler().GetEffect(_iEffect);
    // Without the effect the technique stays -1, and Draw returns before touching the device
    // state.
    if (_pEffect != nullptr)
        _iTechnique = _pEffect->GetTechniqueByName("ProvinceBorderShader");
    for (int i = 0; i < 3; ++i)
        _aiPatterns[i] = graphics.GetTextureHandler().LoadTexture(GetMapFilePath(PATTERNS[i]), true);
}

CBorderManager::~CBorderManager()
{
    // Unregistered first, so that no device callback reaches the object while its texture is being
    // released.
    _graphics.UnregisterDeviceResource(this);
    if (_pTexture != nullptr)
        _pTexture->Release();
    for (std::int32_t iId : _aiPatterns)
        if (iId >= 0)
            _graphics.GetTextureHandler().ReleaseTexture(iId);
}

// An empty function is accepted and makes every owner 0. New answers reach the record at the next
// UpdateRegions call with flag 1, whose signature notices owners that differ.
void CBorderManager::SetOwnerIndex(FOwnerIndex ownerIndex) { _ownerIndex = std::move(ownerIndex); }

// Position in the dirty and visited tables, whose rows are _iW long. The record's rows are
// _iStride long, so the two positions must not be mixed: with _iW 101, pixel (2, 1) is entry 103
// here but record pixel 114.
std::size_t CBorderManager::Index(std::int32_t iX, std::int32_t iY) const
{
    return static_cast<std::size_t>(iY) * static_cast<std::size_t>(_iW) + static_cast<std::size_t>(iX);
}

// No range check: the caller keeps iX and iY inside the record. The bytes of one pixel lie next to
// each other, so pixel 114 starts at byte 456.
std::uint8_t& CBorderManager::Byte(std::int32_t iX, std::int32_t iY, int iByte)
{
    return _aRecord[(static_cast<std::size_t>(iY) * static_cast<std::size_t>(_iStride) + static_cast<std::size_t>(iX)) * 4
                    + static_cast<std::size_t>(iByte)];
}

std::uint8_t CBorderManager::Byte(std::int32_t iX, std::int32_t iY, int iByte) const
{
    return _aRecord[(static_cast<std::size_t>(iY) * static_cast<std::size_t>(_iStride) + static_cast<std::size_t>(iX)) * 4
                    + static_cast<std::size_t>(iByte)];
}

// The map is one pixel smaller than the record each way, so the record's last column and last row
// have no template, just like positions outside. Callers must expect null.
const CProvinceTemplate* CBorderManager::At(std::int32_t iX, std::int32_t iY) const
{
    const std::int32_t iMapWidth = _iW - 1;
    if (iX < 0 || iY < 0 || iX >= iMapWidth || iY >= _iH - 1)
        return nullptr;
    return _apTemplates[static_cast<std::size_t>(iY) * static_cast<std::size_t>(iMapWidth) + static_cast<std::size_t>(iX)];
}

// Flags of 0 outside the map let callers test neighbours without a range check of their own.
std::uint8_t CBorderManager::Corner(std::int32_t iX, std::int32_t iY) const
{
    const std::int32_t iMapWidth = _iW - 1;
    if (iX < 0 || iY < 0 || iX >= iMapWidth || iY >= _iH - 1)
        return 0;
    return _aCorners[static_cast<std::size_t>(iY) * static_cast<std::size_t>(iMapWidth) + static_cast<std::size_t>(iX)];
}

// Reads the table that RecomputeRegions fills at the start of a pass with flag 1. A negative id is
// looked up as 0, and an id past the table gives owner 0.
std::int32_t CBorderManager::Owner(const CProvinceTemplate* pTemplate) const
{
    const std::size_t iId = static_cast<std::size_t>(std::max(0, pTemplate->GetId()));
    return iId < _aiOwners.size() ? _aiOwners[iId] : 0;
}

// Decides whether the texture shows the recorded shade or plain SHADE_NORMAL; a missing game state
// counts as no running game.
bool CBorderManager::InRunningGame() const
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr && pState->NotifiesScreen();
}

// Packs byte 0 lowest: edges 5, shade 0x40, country 0 and corner 2 give 0x02004005. A position
// outside the record gives 0, which an empty pixel can also give.
std::uint32_t CBorderManager::GetRecord(std::int32_t iX, std::int32_t iY) const
{
    if (iX < 0 || iY < 0 || iX >= _iW || iY >= _iH)
        return 0;
    return static_cast<std::uint32_t>(Byte(iX, iY, 0)) | (static_cast<std::uint32_t>(Byte(iX, iY, 1)) << 8)
         | (static_cast<std::uint32_t>(Byte(iX, iY, 2)) << 16) | (static_cast<std::uint32_t>(Byte(iX, iY, 3)) << 24);
}

// Works out from the record alone what a texel holds after a full redraw. It repeats the ranges
// and packing of DrawProvinceEdges and DrawDirtyTexels, so a change to either has to be made here
// too.
std::uint32_t CBorderManager::ExpectedTexel(std::int32_t iX, std::int32_t iY) const
{
    if (iX < 0 || iY < 0 || iX > _iW - 1 || iY > _iH - 1)
        return _CLEAR_TEXEL_;
    // The full pass writes the province edges; the dirty pass over the whole inner map then
    // writes red, green and alpha of its rows, one column beyond each side.
    const bool bEdges = iX <= _iW - 3 && iY <= _iH - 3 && Byte(iX, iY, _EDGES_) != 0;
    const std::uint32_t iBlue = bEdges ? Byte(iX, iY, _EDGES_) * 16u : 0u;
    if (iY >= 1 && iY <= _iH - 2)
    {
        const std::uint32_t iGreen = InRunningGame() ? Byte(iX, iY, _SHADE_) : SHADE_NORMAL;
        return iBlue | (iGreen << 8) | ((Byte(iX, iY, _COUNTRY_) * 16u & 0xFFu) << 16)
             | ((Byte(iX, iY, _CORNER_) * 16u & 0xFFu) << 24);
    }
    // Rows 0 and _iH - 1 lie outside the dirty pass and hold either what DrawProvinceEdges wrote
    // or the clear value.
    if (!bEdges)
        return _CLEAR_TEXEL_;
    return iBlue | (static_cast<std::uint32_t>(SHADE_NORMAL) << 8) | ((Byte(iX, iY, _CORNER_) * 16u & 0xFFu) << 24);
}

// Without a device this leaves _pTexture null, which the drawing methods check for. A device that
// fails to create the texture raises an exception instead.
void CBorderManager::CreateTexture()
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    if (pDevice == nullptr)
        return;
    _pTexture = pDevice->CreateTexture(_TEXTURE_WIDTH_, _TEXTURE_HEIGHT_, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    if (_pTexture == nullptr)
        throw CException(__LINE__, __FILE__, "The border texture (2048 x 1024, A8R8G8B8) could not be created.");
    _bQuadsStale = true;
}

// Rebuilds the whole record in several passes. The diagonal pass reads edge bits of neighbours to
// the right and below, so all edges have to be set before it starts. Country edges stay 0 here;
// they come from RecomputeRegions with flag 1.
void CBorderManager::ComputeBorderInfo()
{
    const CGameState* pState = PeekGameState();
    // With 0, for no running game or a player index of 0, the shading below is skipped and
    // ordinary pixels keep SHADE_NORMAL.
    const std::int32_t iPlayer = pState != nullptr && pState->NotifiesScreen() ? pState->GetPlayerTag().GetIndex() : 0;
    std::fill(_aRecord.begin(), _aRecord.end(), 0);
    // Marks every pixel, so that the next dirty pass writes each one it visits and not just those
    // that differ.
    std::fill(_abDirty.begin(), _abDirty.end(), true);
    const std::int32_t W = _iW, H = _iH;

    // The seam columns: the map's ends always carry an edge, and a vertical edge where the
    // column's provinces change.
    const auto seamVertical = [&](std::int32_t x, std::int32_t y) {
        // A line between two rows is stored on both of its sides, as DOWN on the upper pixel and
        // UP on the lower one.
        const CProvinceTemplate* pAbove = At(x, y - 1);
        const CProvinceTemplate* pHere = At(x, y);
        if (pAbove != nullptr && pHere != nullptr && SameKind(pAbove, pHere) && pAbove != pHere)
        {
            Byte(x, y - 1, _EDGES_) |= EDGE_DOWN;
            Byte(x, y, _EDGES_) |= EDGE_UP;
        }
    };
    // Starts at 1 because seamVertical also writes row y - 1.
    for (std::int32_t y = 1; y <= H - 2; ++y)
    {
        Byte(0, y, _EDGES_) |= EDGE_RIGHT;
        Byte(1, y, _EDGES_) |= EDGE_LEFT;
        seamVertical(0, y);
        seamVertical(W - 2, y);
    }

    // Inner pixels only, so that all four neighbours lie on the map: for a map 10 wide W is 11 and
    // x runs from 1 to 8, between columns 0 and 9.
    for (std::int32_t y = 1; y <= H - 3; ++y)
        for (std::int32_t x = 1; x <= W - 3; ++x)
        {
            const CProvinceTemplate* t0 = At(x, y);
            const CProvinceTemplate* aNeighbours[4] = {At(x + 1, y), At(x - 1, y), At(x, y + 1), At(x, y - 1)};
            const CIntPoint aAt[4] = {CIntPoint(x + 1, y), CIntPoint(x - 1, y), CIntPoint(x, y + 1), CIntPoint(x, y - 1)};
            static constexpr std::uint8_t BITS[4] = {EDGE_RIGHT, EDGE_LEFT, EDGE_DOWN, EDGE_UP};
            static constexpr std::uint8_t MASKS[4] = {MASK_RIGHT, MASK_LEFT, MASK_DOWN, MASK_UP};
            Byte(x, y, _SHADE_) = SHADE_NORMAL;
            int iMissing = t0 == nullptr ? 1 : 0;
            for (const CProvinceTemplate* p : aNeighbours)
                iMissing += p == nullptr ? 1 : 0;
            // Five templates are counted, the pixel's own and four neighbours. With three or more
            // missing the pixel gets SHADE_NONE and skips the edge and shade steps.
            if (iMissing >= 3)
            {
                Byte(x, y, _SHADE_) = SHADE_NONE;
                continue;
            }
            Byte(x, y, _EDGES_) = 0;
            // Id 0 never gets an edge, neither for its own pixels nor towards them.
            if (t0 != nullptr && t0->GetId() != 0)
                for (int i = 0; i < 4; ++i)
                {
                    const CProvinceTemplate* p = aNeighbours[i];
                    if (p != nullptr && p->GetId() != 0 && SameKind(p, t0) && p->GetId() != t0->GetId()
                        && (Corner(aAt[i].x, aAt[i].y) & MASKS[i]) == 0)
                        Byte(x, y, _EDGES_) |= BITS[i];
                }
            if (iPlayer != 0)
            {
                // Undiscovered land brightens the value and fog darkens it, and fog counts only if
                // nothing around is undiscovered. One undiscovered neighbour gives 64 + 32 = 96; a
                // fogged pixel with two fogged neighbours gives 40 - 20 = 20, and with four it
                // reaches 0.
                std::int32_t v = SHADE_NORMAL;
                if (t0 != nullptr && t0->_bTerraIncognita)
                    v = 0x80;
                for (const CProvinceTemplate* p : aNeighbours)
                    v += p != nullptr && p->_bTerraIncognita ? 0x20 : 0;
                if (v == SHADE_NORMAL)
                {
                    if (t0 != nullptr && t0->_bFogOfWar)
                        v = 0x28;
                    for (const CProvinceTemplate* p : aNeighbours)
                        v -= p != nullptr && p->_bFogOfWar ? 10 : 0;
                }
                Byte(x, y, _SHADE_) = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
            }
            Byte(x, y, _COUNTRY_) = 0;
        }

    // Only pixels that carry an edge can get a diagonal, which replaces some of their straight
    // edges.
    for (std::int32_t y = 1; y <= H - 3; ++y)
        for (std::int32_t x = 1; x <= W - 3; ++x)
            if (Byte(x, y, _EDGES_) != 0)
            {
                Byte(x, y, _CORNER_) = 0;
                ApplyDiagonals(x, y, _EDGES_, false);
            }

    for (std::int32_t y = 1; y <= H - 3; ++y)
        for (std::int32_t x = 1; x <= W - 3; ++x)
        {
            std::uint8_t& corner = Byte(x, y, _CORNER_);
            if (corner == 0)
            {
                // The first flagged neighbour in the order up, right, left, down decides. With
                // flag 2 above and flag 8 to the right the piece is 4, although the right one
                // alone would give 5.
                const std::uint8_t l = Corner(x - 1, y) & 0xf, r = Corner(x + 1, y) & 0xf, dn = Corner(x, y + 1) & 0xf;
                const std::uint8_t u = Corner(x, y - 1);
                if (u & 3)
                    corner = 4;
                else if (u & 12)
                    corner = 5;
                else if (r & 3)
                    corner = 6;
                else if (r & 12)
                    corner = 5;
                else if (l & 3)
                    corner = 4;
                else if (l & 12)
                    corner = 3;
                else if (dn & 3)
                    corner = 6;
                else if (dn & 12)
                    corner = 3;
            }
            else if (corner == 1 || corner == 2)
            {
                // A pixel with a diagonal hands its remaining edges to the neighbours as the
                // opposite bits, so both sides of a line agree. The neighbour may be column 0 or W
                // - 2, which still lies in the record.
                const std::uint8_t e = Byte(x, y, _EDGES_);
                if (e & EDGE_LEFT)
                    Byte(x - 1, y, _EDGES_) |= EDGE_RIGHT;
                if (e & EDGE_RIGHT)
                    Byte(x + 1, y, _EDGES_) |= EDGE_LEFT;
                if (e & EDGE_DOWN)
                    Byte(x, y + 1, _EDGES_) |= EDGE_UP;
                if (e & EDGE_UP)
                    Byte(x, y - 1, _EDGES_) |= EDGE_DOWN;
            }
        }

    // The two outer columns at each end copy the shade from further in. This has to follow the
    // main loop, which gives columns 1 and W - 3 values of their own.
    for (std::int32_t y = 1; y <= H - 2; ++y)
    {
        Byte(0, y, _SHADE_) = Byte(1, y, _SHADE_) = Byte(3, y, _SHADE_);
        Byte(W - 2, y, _SHADE_) = Byte(W - 3, y, _SHADE_) = Byte(W - 4, y, _SHADE_);
    }
}

// Where the pixel's corner flags and edge bits match, marks a diagonal and removes straight edges
// that the neighbour does not share. iByte selects province or country edges. It changes this
// pixel alone but reads the neighbours' bits, so those must have been computed before.
void CBorderManager::ApplyDiagonals(std::int32_t x, std::int32_t y, int iByte, bool bCountry)
{
    const std::uint8_t d = Corner(x, y);
    if ((d & 0xf) == 0)
        return;
    std::uint8_t& e = Byte(x, y, iByte);
    std::uint8_t& corner = Byte(x, y, _CORNER_);
    // For province edges the corner byte becomes the diagonal's number, 1 or 2. For country edges
    // only bit 8 is added, so the number from the province pass survives: 2 becomes 10.
    const auto mark = [&](std::uint8_t iDiagonal) {
        if (bCountry)
            corner |= 8;
        else
            corner = iDiagonal;
    };
    // Keeps a bit only if the neighbour across that side carries the opposite one.
    const auto keepIf = [&](std::uint8_t iBit, std::int32_t nx, std::int32_t ny, std::uint8_t iNeighbourBit) {
        if ((Byte(nx, ny, iByte) & iNeighbourBit) == 0)
            e = static_cast<std::uint8_t>(e & ~iBit);
    };
    // With flag 1 and edges RIGHT | DOWN (5), a lower neighbour without UP and a right neighbour
    // with LEFT leave just RIGHT (1).
    if ((e & (EDGE_RIGHT | EDGE_DOWN)) && (d & 1))
    {
        mark(2);
        keepIf(EDGE_DOWN, x, y + 1, EDGE_UP);
        keepIf(EDGE_RIGHT, x + 1, y, EDGE_LEFT);
    }
    if ((e & (EDGE_LEFT | EDGE_UP)) && (d & 2))
    {
        mark(2);
        keepIf(EDGE_UP, x, y - 1, EDGE_DOWN);
        keepIf(EDGE_LEFT, x - 1, y, EDGE_RIGHT);
    }
    if ((e & (EDGE_RIGHT | EDGE_UP)) && (d & 8))
    {
        mark(1);
        keepIf(EDGE_UP, x, y - 1, EDGE_DOWN);
        keepIf(EDGE_RIGHT, x + 1, y, EDGE_LEFT);
    }
    if ((e & (EDGE_LEFT | EDGE_DOWN)) && (d & 4))
    {
        mark(1);
        keepIf(EDGE_DOWN, x, y + 1, EDGE_UP);
        keepIf(EDGE_LEFT, x - 1, y, EDGE_RIGHT);
    }
}

// Cuts the regions down to the inner pixels, 1 to _iW - 3 and 1 to _iH - 3, and drops those left
// empty. Callers should already pass regions inside that range, as the assertion says; the
// clamping keeps neighbour accesses in range where assertions are off.
std::vector<CIntRect> CBorderManager::Clamped(const std::vector<CIntRect>& aRegions) const
{
    std::vector<CIntRect> aOut;
    for (const CIntRect& region : aRegions)
    {
        assert(region.position.x >= 1 && region.position.y >= 1 && region.position.x + region.size.x <= _iW - 2
               && region.position.y + region.size.y <= _iH - 2);
        const std::int32_t x0 = std::max(1, region.position.x);
        const std::int32_t y0 = std::max(1, region.position.y);
        const std::int32_t x1 = std::min(_iW - 3, region.position.x + region.size.x - 1);
        const std::int32_t y1 = std::min(_iH - 3, region.position.y + region.size.y - 1);
        if (x1 >= x0 && y1 >= y0)
            aOut.emplace_back(CIntPair(x0, y0), CIntPair(x1 - x0 + 1, y1 - y0 + 1));
    }
    return aOut;
}

// Bit 1 of iFlags asks for country edges, and bits 2 and 4 both ask for shade. The regions are
// recomputed and drawn unless the same work already covers the whole map; bRedrawAll skips that
// shortcut.
void CBorderManager::UpdateRegions(std::uint32_t iFlags, const std::vector<CIntRect>& aRegions, bool bRedrawAll)
{
    const std::vector<CIntRect> aClamped = Clamped(aRegions);
    // What the record is made of: every province's owner, discovery and fog, and whether a
    // game runs. While none of it changed, a recomputation of what was already recomputed
    // over the whole map changes no byte (the front end asks for one every frame).
    std::vector<std::int32_t> aiSignature{InRunningGame() ? 1 : 0};
    for (std::int32_t iId = 1; iId < _map.GetNumProvinces(); ++iId)
    {
        const CProvinceTemplate* pTemplate = _map.GetProvinceTemplate(iId);
        aiSignature.push_back(_ownerIndex ? _ownerIndex(iId) : 0);
        aiSignature.push_back((pTemplate->_bTerraIncognita ? 1 : 0) | (pTemplate->_bFogOfWar ? 2 : 0));
    }
    // A changed signature makes earlier coverage worthless, so each later request is worked
    // through until the whole map has been recomputed again.
    if (aiSignature != _aiSignature)
    {
        _aiSignature = std::move(aiSignature);
        _iCoveredFlags = 0;
    }
    // Flags 2 and 4 are treated as one group, because either of them triggers the same shade step:
    // a request of 2 becomes 6, a request of 3 becomes 7.
    const std::uint32_t iNeeded = ((iFlags & 1) != 0 ? 1u : 0u) | ((iFlags & 6) != 0 ? 6u : 0u);
    if (!bRedrawAll && (iNeeded & ~_iCoveredFlags) == 0)
    {
        _iLastVisits = 0;
        return;
    }
    RecomputeRegions(iFlags, aClamped, bRedrawAll);
    DrawDirtyTexels(aClamped);
    // Coverage is recorded only if one region spans all inner pixels. Several smaller regions that
    // together cover the map do not count, which costs a repeated pass but never skips a needed
    // one.
    const CIntRect whole(CIntPair(1, 1), CIntPair(_iW - 3, _iH - 3));
    if (std::find(aClamped.begin(), aClamped.end(), whole) != aClamped.end())
        _iCoveredFlags |= iNeeded;
}

// Recomputes shade and country edges in three walks and marks changed pixels dirty; the province
// edge byte is left alone. The regions must come from Clamped, since every pixel's four neighbours
// are accessed without a further check.
void CBorderManager::RecomputeRegions(std::uint32_t iFlags, const std::vector<CIntRect>& aRegions, bool bRedrawAll)
{
    std::fill(_abDirty.begin(), _abDirty.end(), false);
    const bool bShade = (iFlags & 6) != 0;
    const bool bCountry = (iFlags & 1) != 0;
    _iLastVisits = 0;
    // The owners once a pass, not once a pixel: the front end refreshes the whole map every frame.
    if (bCountry)
    {
        // One entry more than the number of provinces, with entry 0 left at owner 0.
        _aiOwners.assign(static_cast<std::size_t>(std::max(0, _map.GetNumProvinces())) + 1, 0);
        for (std::size_t iId = 1; iId < _aiOwners.size(); ++iId)
            _aiOwners[iId] = _ownerIndex ? _ownerIndex(static_cast<std::int32_t>(iId)) : 0;
    }
    const auto walk = [&](auto&& visit) {
        // The visited table is reset for each walk, so a pixel in two overlapping regions is
        // handled once per walk and counted once in _iLastVisits.
        std::fill(_abVisited.begin(), _abVisited.end(), false);
        for (const CIntRect& region : aRegions)
            for (std::int32_t y = region.position.y; y < region.position.y + region.size.y; ++y)
                for (std::int32_t x = region.position.x; x < region.position.x + region.size.x; ++x)
                {
                    const std::size_t i = Index(x, y);
                    if (_abVisited[i])
                        continue;
                    _abVisited[i] = true;
                    visit(x, y);
                }
    };
    static constexpr std::uint8_t BITS[4] = {EDGE_RIGHT, EDGE_LEFT, EDGE_DOWN, EDGE_UP};
    static constexpr std::uint8_t MASKS[4] = {MASK_RIGHT, MASK_LEFT, MASK_DOWN, MASK_UP};

    // First walk: shade and raw country edges. The old bytes are saved first, because the decision
    // to mark the pixel dirty compares against them at the end.
    walk([&](std::int32_t x, std::int32_t y) {
        ++_iLastVisits;
        const std::uint8_t iOldShade = Byte(x, y, _SHADE_);
        const std::uint8_t iOldCountry = Byte(x, y, _COUNTRY_);
        const CProvinceTemplate* t0 = At(x, y);
        const CProvinceTemplate* aNeighbours[4] = {At(x + 1, y), At(x - 1, y), At(x, y + 1), At(x, y - 1)};
        const CIntPoint aAt[4] = {CIntPoint(x + 1, y), CIntPoint(x - 1, y), CIntPoint(x, y + 1), CIntPoint(x, y - 1)};
        int iMissing = t0 == nullptr ? 1 : 0;
        for (const CProvinceTemplate* p : aNeighbours)
            iMissing += p == nullptr ? 1 : 0;
        if (iMissing >= 3)
        {
            if (bShade)
                Byte(x, y, _SHADE_) = SHADE_NONE;
            if (iOldShade != SHADE_NONE)
                _abDirty[Index(x, y)] = true;
            return;
        }
        if (bShade)
        {
            std::int32_t v = SHADE_NORMAL;
            if (t0 != nullptr && t0->_bTerraIncognita)
                v = 0x80;
            for (const CProvinceTemplate* p : aNeighbours)
                v += p != nullptr && p->_bTerraIncognita ? 0x20 : 0;
            if (v == SHADE_NORMAL)
            {
                if (t0 == nullptr || t0->_bFogOfWar)
                    v = 0x28;
                for (const CProvinceTemplate* p : aNeighbours)
                    v -= p == nullptr || p->_bFogOfWar ? 10 : 0;
            }
            v = std::clamp(v, 0, 255);
            Byte(x, y, _SHADE_) = static_cast<std::uint8_t>(v);
            if (v != iOldShade)
                _abDirty[Index(x, y)] = true;
            // A fully hidden pixel keeps its old country edges; its dirty flag is already set if
            // the shade has changed.
            if (v == SHADE_NONE)
                return;
        }
        if (bCountry)
        {
            // Starting from 0 also removes bits that a neighbour's diagonal added in an earlier
            // pass; the third walk adds them again where they still apply.
            std::uint8_t& e = Byte(x, y, _COUNTRY_);
            e = 0;
            if (t0 != nullptr && t0->GetId() != 0 && t0->IsLand())
            {
                // Country edges need land with a non-zero id on both sides, and owners are
                // compared rather than provinces, so two provinces of one owner have no edge
                // between them.
                const std::int32_t iOwner = Owner(t0);
                for (int i = 0; i < 4; ++i)
                {
                    const CProvinceTemplate* p = aNeighbours[i];
                    if (p != nullptr && p->GetId() != 0 && p->IsLand() && Owner(p) != iOwner
                        && (Corner(aAt[i].x, aAt[i].y) & MASKS[i]) == 0)
                        e |= BITS[i];
                }
            }
        }
        // While a pixel stays at SHADE_NONE, a difference in its country edges does not mark it.
        const std::uint8_t iShade = Byte(x, y, _SHADE_);
        if (!(iShade == iOldShade && (iShade == SHADE_NONE || Byte(x, y, _COUNTRY_) == iOldCountry)))
            _abDirty[Index(x, y)] = true;
    });

    if (bCountry)
    {
        // Second walk: diagonals for the country edges. It runs after the first has finished,
        // because ApplyDiagonals reads bits of neighbours that may come later in the scan.
        walk([&](std::int32_t x, std::int32_t y) {
            const std::uint8_t iOldCountry = Byte(x, y, _COUNTRY_);
            const std::uint8_t iOldCorner = Byte(x, y, _CORNER_);
            // Clears bit 8 and keeps the piece number, so a former country diagonal of 9 falls
            // back to 1.
            if (iOldCountry == 0 || iOldCorner == 0)
                Byte(x, y, _CORNER_) = static_cast<std::uint8_t>(iOldCorner & ~8);
            else
                ApplyDiagonals(x, y, _COUNTRY_, true);
            if (Byte(x, y, _COUNTRY_) != iOldCountry || Byte(x, y, _CORNER_) != iOldCorner)
                _abDirty[Index(x, y)] = true;
        });
        // Third walk: the corner pieces beside a diagonal follow its country mark. It needs the
        // second walk complete, since it reads the neighbours' corner bytes.
        walk([&](std::int32_t x, std::int32_t y) {
            std::uint8_t& corner = Byte(x, y, _CORNER_);
            const std::uint8_t iOld = corner;
            const std::uint8_t k = corner & 7;
            const auto markIf = [&](std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::uint8_t iValue) {
                // The values 9 and 10 are diagonals 1 and 2 with the country bit 8 set. A piece 3
                // whose lower neighbour holds 9 becomes 11; if neither neighbour matches, it goes
                // back to 3.
                if (Byte(ax, ay, _CORNER_) == iValue || Byte(bx, by, _CORNER_) == iValue)
                    corner |= 8;
                else
                    corner = static_cast<std::uint8_t>(corner & ~8);
            };
            // Diagonal pixels pass their country edges on to the neighbours, as ComputeBorderInfo
            // does for province edges, and need no mark from others.
            if (k == 1 || k == 2)
            {
                const std::uint8_t e = Byte(x, y, _COUNTRY_);
                if (e & EDGE_LEFT)
                    Byte(x - 1, y, _COUNTRY_) |= EDGE_RIGHT;
                if (e & EDGE_RIGHT)
                    Byte(x + 1, y, _COUNTRY_) |= EDGE_LEFT;
                if (e & EDGE_DOWN)
                    Byte(x, y + 1, _COUNTRY_) |= EDGE_UP;
                if (e & EDGE_UP)
                    Byte(x, y - 1, _COUNTRY_) |= EDGE_DOWN;
                return;
            }
            if (k == 3)
                markIf(x - 1, y, x, y + 1, 9);
            else if (k == 4)
                markIf(x - 1, y, x, y - 1, 10);
            else if (k == 5)
                markIf(x + 1, y, x, y - 1, 9);
            else if (k == 6)
                markIf(x + 1, y, x, y + 1, 10);
            if (corner != iOld)
                _abDirty[Index(x, y)] = true;
        });
    }

    // Repeats the seam copy, since the walks may have changed the source columns or overwritten
    // columns 1 and _iW - 3.
    for (std::int32_t y = 1; y <= _iH - 2; ++y)
    {
        if (Byte(0, y, _SHADE_) != Byte(3, y, _SHADE_))
        {
            Byte(0, y, _SHADE_) = Byte(1, y, _SHADE_) = Byte(3, y, _SHADE_);
            _abDirty[Index(0, y)] = _abDirty[Index(1, y)] = true;
        }
        if (Byte(_iW - 2, y, _SHADE_) != Byte(_iW - 4, y, _SHADE_))
        {
            Byte(_iW - 2, y, _SHADE_) = Byte(_iW - 3, y, _SHADE_) = Byte(_iW - 4, y, _SHADE_);
            _abDirty[Index(_iW - 2, y)] = _abDirty[Index(_iW - 3, y)] = true;
        }
    }
    // Marks the whole map, but DrawDirtyTexels still writes only within the regions it is given.
    if (bRedrawAll)
        std::fill(_abDirty.begin(), _abDirty.end(), true);
}

// Clears the whole texture and writes the pixels with province edges. Country edges and the real
// shade are lost by this, so a dirty pass with everything marked has to follow. No other method
// writes the blue channel with edges.
void CBorderManager::DrawProvinceEdges()
{
    if (_pTexture == nullptr)
        return;
    std::uint32_t* pTexels = _pTexture->Lock();
    std::fill(pTexels, pTexels + static_cast<std::size_t>(_TEXTURE_WIDTH_) * _TEXTURE_HEIGHT_, _CLEAR_TEXEL_);
    for (std::int32_t y = 0; y <= _iH - 3; ++y)
        for (std::int32_t x = 0; x <= _iW - 3; ++x)
            if (Byte(x, y, _EDGES_) != 0)
                pTexels[static_cast<std::size_t>(y) * _TEXTURE_WIDTH_ + static_cast<std::size_t>(x)] =
                    Byte(x, y, _EDGES_) * 16u | (static_cast<std::uint32_t>(SHADE_NORMAL) << 8)
                    | ((Byte(x, y, _CORNER_) * 16u & 0xFFu) << 24);
    _pTexture->Unlock();
    _bQuadsStale = true;
}

// Writes the dirty pixels of the regions, and of one column on each side, into the texture and
// clears their flags. The regions must leave room for the extra columns.
void CBorderManager::DrawDirtyTexels(const std::vector<CIntRect>& aRegions)
{
    if (_pTexture == nullptr)
        return;
    const bool bRunning = InRunningGame();
    std::uint32_t* pTexels = _pTexture->Lock();
    bool bChanged = false;
    for (const CIntRect& region : aRegions)
        for (std::int32_t y = region.position.y; y < region.position.y + region.size.y; ++y)
            for (std::int32_t x = region.position.x - 1; x <= region.position.x + region.size.x; ++x)
            {
                const std::size_t i = Index(x, y);
                if (!_abDirty[i])
                    continue;
                _abDirty[i] = false;
                std::uint32_t& texel = pTexels[static_cast<std::size_t>(y) * _TEXTURE_WIDTH_ + static_cast<std::size_t>(x)];
                // Red, green and alpha only: blue keeps the province edges.
                const std::uint32_t iGreen = bRunning ? Byte(x, y, _SHADE_) : SHADE_NORMAL;
                // Country edges 5, shade 0x40 and corner 11 give 0xB05040 above the kept blue
                // byte.
                texel = (texel & 0xFFu) | (iGreen << 8) | ((Byte(x, y, _COUNTRY_) * 16u & 0xFFu) << 16)
                      | ((Byte(x, y, _CORNER_) * 16u & 0xFFu) << 24);
                bChanged = true;
            }
    if (!bChanged)
        return;
    _pTexture->Unlock();
    _bQuadsStale = true;
}

// Redraws the whole texture from the record once the countdown has run out; without a pending
// redraw it does nothing.
void CBorderManager::UpdatePendingRedraw()
{
    if (!_bRedrawPending)
        return;
    if (--_iRedrawCountdown > 0)
        return;
    DrawProvinceEdges();
    std::fill(_abDirty.begin(), _abDirty.end(), true);
    DrawDirtyTexels({CIntRect(CIntPair(1, 1), CIntPair(_iW - 2, _iH - 2))});
    _bRedrawPending = false;
}

// The pointer is set to null so that Draw and the writing methods do nothing until a new texture
// exists, and so that the destructor does not release it twice.
void CBorderManager::OnLostDevice()
{
    if (_pTexture != nullptr)
        _pTexture->Release();
    _pTexture = nullptr;
}

void CBorderManager::OnResetDevice()
{
    CreateTexture();
    _bRedrawPending = true;
    // The call below takes the count from 2 to 1 and returns; the next call to UpdatePendingRedraw
    // reaches 0 and redraws.
    _iRedrawCountdown = 2;
    UpdatePendingRedraw();
}

// Works out which part of the texture is in view, in one piece or in two when the view crosses the
// map's left or right end, then draws the rectangles with the effect. The x positions are relative
// to the camera.
void CBorderManager::Draw(CMapCamera& mapCamera, CRenderView& view)
{
    CRenderDevice* pDevice = _graphics.GetDevice();
    if (pDevice == nullptr || _pEffect == nullptr || _iTechnique < 0 || _pTexture == nullptr)
        return;
    const std::int32_t iVisibleWidth = mapCamera.GetVisibleWidth();
    const std::int32_t iVisibleHeight = mapCamera.GetVisibleHeight();
    const float cx = mapCamera.GetPosition().x;
    const float cy = mapCamera.GetPosition().z;
    const std::int32_t halfW = iVisibleWidth / 2;
    const std::int32_t halfH = iVisibleHeight / 2;
    std::int32_t right = halfW, left = halfW;
    bool bAcrossRight = false, bAcrossLeft = false;
    // Past the right end the first piece stops at the map's edge: with _iW 2048, half width 100
    // and cx 2000, right becomes 48.
    if (static_cast<float>(halfW) + cx >= static_cast<float>(_iW))
    {
        right = static_cast<std::int32_t>(static_cast<float>(_iW) - cx);
        bAcrossRight = true;
    }
    // Tested second, so the left end wins if the view crosses both; there is room for just one
    // extra piece.
    if (cx - static_cast<float>(halfW) <= 0.0f)
    {
        left = static_cast<std::int32_t>(cx);
        bAcrossLeft = true;
        bAcrossRight = false;
    }
    const float fTW = static_cast<float>(_TEXTURE_WIDTH_), fTH = static_cast<float>(_TEXTURE_HEIGHT_);
    SWindow window;
    window._z0 = 30.0f - static_cast<float>(halfH);
    window._z1 = 30.0f + static_cast<float>(halfH);
    // 0.0293 of 1024 rows is about 30, the same shift that z carries, so texture row and z move
    // together.
    window._v0 = (cy + 0.5f) / fTH - static_cast<float>(halfH) / fTH + 0.0293f;
    window._v1 = window._v0 + static_cast<float>(iVisibleHeight) / fTH;
    const float u0 = (cx + 0.5f) / fTW - static_cast<float>(left) / fTW;
    window._aPieces[0] = SWindow::SPiece{-static_cast<float>(left), static_cast<float>(right), u0,
                                         u0 + static_cast<float>(right + left) / fTW};
    window._iPieces = 1;
    // The second piece continues from the map's other end. In the example above it spans x 48 to
    // 100 and shows columns 0 to 52.
    if (bAcrossRight)
        window._aPieces[window._iPieces++] = SWindow::SPiece{static_cast<float>(right), static_cast<float>(halfW), 0.0f,
                                                             static_cast<float>(halfW - right) / fTW};
    else if (bAcrossLeft)
    {
        // On the left side the piece ends at the map's last column: with cx 30 and half width 100
        // it shows the 70 columns before _iW.
        const float u3 = static_cast<float>(_iW) / fTW;
        window._aPieces[window._iPieces++] = SWindow::SPiece{-static_cast<float>(halfW), -static_cast<float>(left),
                                                             u3 - static_cast<float>(halfW - left) / fTW, u3};
    }
    const std::int32_t iSamples = _graphics.GetPresentParameters()._iMultiSampleType;
    // The rectangles depend on the texels, the window and the sample count, so a still camera over
    // an unchanged texture reuses them. Whatever writes the texture must set _bQuadsStale.
    if (_bQuadsStale || window != _quadsWindow || iSamples != _iQuadsSamples)
    {
        BuildQuads(window, iSamples);
        _quadsWindow = window;
        _iQuadsSamples = iSamples;
        _bQuadsStale = false;
    }

    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_ZENABLE_, 1);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    pDevice->SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    if (!_pEffect->SetTechnique(_iTechnique))
        return;
    std::uint32_t iPasses = 0;
    if (_pEffect->Begin(&iPasses, 0) != _DEVICE_OK_)
        return;
    _pEffect->Pass(0);
    CCamera& camera = *view.GetCamera();
    _pEffect->SetMatrix("WorldMatrix", CMatrix4());
    _pEffect->SetMatrix("ViewMatrix", *camera.GetViewMatrix());
    _pEffect->SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
    CTextureHandler& textures = _graphics.GetTextureHandler();
    const auto pattern = [&](int i) { return _aiPatterns[i] >= 0 ? textures.GetTexture(_aiPatterns[i]) : nullptr; };
    _pEffect->SetTexture("tex0", _pTexture);
    _pEffect->SetTexture("tex1", pattern(0));
    _pEffect->SetTexture("tex2", _pTexture);
    _pEffect->SetTexture("tex3", pattern(1));
    _pEffect->SetTexture("tex4", pattern(2));
    pDevice->SetFVF(_FVF_XYZ_ | _FVF_TEX1_);
    // Three vertices make a triangle, so each rectangle of six vertices counts as two. An empty
    // list, when nothing in view is drawn, skips the call.
    if (!_aQuadVertices.empty())
        pDevice->DrawPrimitiveUP(_PT_TRIANGLELIST_, static_cast<std::uint32_t>(_aQuadVertices.size() / 3),
                                 _aQuadVertices.data(), sizeof(SQuadVertex));
    _pEffect->End();
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    pDevice->SetRenderState(_RS_ZENABLE_, 1);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
}

// Appends two triangles for one rectangle. One unit of x is one texel, while z is scaled so that
// the window's z range maps onto its v range.
void CBorderManager::AppendQuad(float x0, float x1, float z0, float z1, const SWindow& window, const SWindow::SPiece& piece)
{
    const float fTW = static_cast<float>(_TEXTURE_WIDTH_);
    // The texture coordinates the view's quad has at these points: one affine map, so the
    // rectangles show what the whole quad would.
    const float fVScale = (window._v1 - window._v0) / (window._z1 - window._z0);
    const float ua = piece._u0 + (x0 - piece._x0) / fTW, ub = piece._u0 + (x1 - piece._x0) / fTW;
    const float va = window._v0 + (z0 - window._z0) * fVScale, vb = window._v0 + (z1 - window._z0) * fVScale;
    const float y = 0.31f;
    const SQuadVertex aCorners[6] = {{x0, y, z0, ua, va}, {x0, y, z1, ua, vb}, {x1, y, z1, ub, vb},
                                     {x1, y, z1, ub, vb}, {x1, y, z0, ub, va}, {x0, y, z0, ua, va}};
    _aQuadVertices.insert(_aQuadVertices.end(), std::begin(aCorners), std::end(aCorners));
}

void CBorderManager::AppendWindowQuads(const SWindow& window)
{
    for (std::int32_t p = 0; p < window._iPieces; ++p)
    {
        const SWindow::SPiece& piece = window._aPieces[p];
        AppendQuad(piece._x0, piece._x1, window._z0, window._z1, window, piece);
    }
}

// Fills _aQuadVertices with rectangles around the drawn texels, or with the plain window pieces if
// the back buffer is multisampled or there would be too many rectangles.
void CBorderManager::BuildQuads(const SWindow& window, std::int32_t iSamples)
{
    _aQuadVertices.clear();
    _iLastQuads = 0;
    // On a multisampled back buffer a rectangle's edge covers only its own samples of an
    // edge pixel, where the view's quad gives every sample the colour of the pixel's middle.
    if (iSamples >= 2)
    {
        AppendWindowQuads(window);
        return;
    }
    const float fTW = static_cast<float>(_TEXTURE_WIDTH_), fTH = static_cast<float>(_TEXTURE_HEIGHT_);
    const float fVScale = (window._v1 - window._v0) / (window._z1 - window._z0);
    const std::uint32_t* pTexels = _pTexture->GetTexels();
    // What the effect would discard at every pixel of a texel: no edge, no diagonal, no shade.
    const auto drawn = [pTexels](std::int32_t i, std::int32_t j) {
        const std::uint32_t t = pTexels[static_cast<std::size_t>(j) * _TEXTURE_WIDTH_ + static_cast<std::size_t>(i)];
        // The mask drops the country bit, so a corner byte of 9 counts as diagonal 1. Pieces 3 to
        // 6 alone do not make a texel drawn.
        const std::uint32_t iPiece = (t >> 28) & 7;
        return (t & 0xF0u) != 0 || (t & 0xF00000u) != 0 || iPiece == 1 || iPiece == 2 || ((t >> 8) & 0xFFu) != SHADE_NORMAL;
    };
    // The inverse of the v computation in AppendQuad, so a rectangle's z limits fall on texel
    // rows.
    const auto rowZ = [&](std::int32_t j) { return window._z0 + (static_cast<float>(j) / fTH - window._v0) / fVScale; };
    // Rounded outwards to take in partly visible rows, and limited to the texture because the view
    // may reach past its top or bottom.
    const std::int32_t j0 = std::max(0, static_cast<std::int32_t>(std::floor(window._v0 * fTH)));
    const std::int32_t j1 =
        std::min(static_cast<std::int32_t>(_TEXTURE_HEIGHT_), static_cast<std::int32_t>(std::ceil(window._v1 * fTH)));
    std::size_t iQuads = 0;
    for (std::int32_t p = 0; p < window._iPieces; ++p)
    {
        const SWindow::SPiece& piece = window._aPieces[p];
        // A view that just touches the map's end makes an empty second piece: cx equal to the half
        // width gives left equal to halfW.
        if (piece._x1 <= piece._x0)
            continue;
        const auto columnX = [&](std::int32_t i) { return piece._x0 + (static_cast<float>(i) - piece._u0 * fTW); };
        const std::int32_t i0 = std::max(0, static_cast<std::int32_t>(std::floor(piece._u0 * fTW)));
        const std::int32_t i1 =
            std::min(static_cast<std::int32_t>(_TEXTURE_WIDTH_), static_cast<std::int32_t>(std::ceil(piece._u1 * fTW)));
        // Runs of drawn texels along a row; a run with the same ends in the rows below grows
        // into one rectangle.
        struct SOpen
        {
            std::int32_t _iFirst, _iEnd, _iTop;
        };
        // Both lists stay sorted by _iFirst, since runs are found from left to right. The matching
        // below moves through aOpen just once per row and relies on this.
        std::vector<SOpen> aOpen, aNext;
        // A run's ends lie against texels that draw nothing: reaching a little into them
        // keeps a pixel there whose texture coordinate rounds into the run.
        const auto emit = [&](const SOpen& open, std::int32_t iBottom) {
            // Two runs in a row are at least one texel apart, so the reach of 1/32 on each side
            // cannot make them overlap. The limits keep the rectangle inside its piece.
            const float x0 = std::max(piece._x0, columnX(open._iFirst) - RUN_END_REACH);
            const float x1 = std::min(piece._x1, columnX(open._iEnd) + RUN_END_REACH);
            const float z0 = std::max(window._z0, rowZ(open._iTop)), z1 = std::min(window._z1, rowZ(iBottom));
            if (x1 > x0 && z1 > z0)
            {
                AppendQuad(x0, x1, z0, z1, window, piece);
                ++iQuads;
            }
        };
        // The extra round at j1 reads no texels and so closes every rectangle still open at the
        // bottom. The scan stops early once there are too many rectangles.
        for (std::int32_t j = j0; j <= j1 && iQuads <= _iMostQuads; ++j)
        {
            aNext.clear();
            std::size_t iOpen = 0;
            std::int32_t i = i0;
            while (j < j1 && i < i1)
            {
                if (!drawn(i, j))
                {
                    ++i;
                    continue;
                }
                const std::int32_t iFirst = i;
                while (i < i1 && drawn(i, j))
                    ++i;
                // The open rectangles left of this run end here.
                while (iOpen < aOpen.size() && aOpen[iOpen]._iFirst < iFirst)
                    emit(aOpen[iOpen++], j);
                // Both ends have to match for a rectangle to grow. A run over columns 5 to 8 in
                // rows 10 to 12 becomes one rectangle from row 10 to row 13; if it widens in row
                // 13, a new one starts there.
                if (iOpen < aOpen.size() && aOpen[iOpen]._iFirst == iFirst && aOpen[iOpen]._iEnd == i)
                    aNext.push_back(aOpen[iOpen++]);
                else
                    aNext.push_back(SOpen{iFirst, i, j});
            }
            // What is left had no matching run in this row and ends at its top.
            while (iOpen < aOpen.size())
                emit(aOpen[iOpen++], j);
            std::swap(aOpen, aNext);
        }
    }
    // Records the count even when it exceeds the limit and the window pieces are used instead.
    _iLastQuads = static_cast<std::int32_t>(iQuads);
    if (iQuads <= _iMostQuads)
        return;
    // So many rectangles cost the rasteriser more than the view's pixels.
    _aQuadVertices.clear();
    AppendWindowQuads(window);
}
