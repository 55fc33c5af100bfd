// The province manager's two block steps of world creation (the void's peaks of a block as
// one welded mesh, and the map objects the terrain scatters over it, placed from the map's
// own generator) and the refresh the screens run after the game changed.
#include "maprender/provincemanager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "foundation/intrect.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "maprender/bordermanager.h"
#include "maprender/geometrybuffer.h"
#include "maprender/mapblock.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/provincegfx.h"
#include "maprender/terrainpatchbuilder.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/renderdevice.h"

namespace
{
// The distance is inclusive and tested on each axis separately, so it describes a box and not a
// sphere. It is also the edge of a grid cell, which is why searching the direct neighbour cells is
// enough.
constexpr float WELD_DISTANCE = 0.1f;
// A list of 100 ids still gets one rectangle a province; 101 ids are answered with the whole map.
constexpr std::size_t MOST_CHANGED_PROVINCES = 100;

// The vertices merged into the first one within the distance on every axis, in vertex order;
// the answer maps every old index to its new one.
std::vector<std::uint32_t> WeldVertices(const std::vector<CTerrainPatchBuilder::SVertex>& aVertices,
                                        std::vector<CTerrainPatchBuilder::SVertex>& aWelded)
{
    // floor and not a plain cast, because positions relative to the block centre can be negative
    // and a cast would fold both sides of zero into one cell.
    const auto cell = [](float f) { return static_cast<std::int64_t>(std::floor(f / WELD_DISTANCE)); };
    // Different cells may share a key. That costs only extra candidates, as the distance test
    // below decides on the real positions.
    const auto key = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        return (x * 73856093) ^ (y * 19349663) ^ (z * 83492791);
    };
    std::unordered_multimap<std::int64_t, std::uint32_t> grid;
    std::vector<std::uint32_t> aiMap(aVertices.size());
    aWelded.clear();
    // Each vertex is compared with kept vertices only, so merging does not chain: of 0.00, 0.08
    // and 0.16 on one axis the second joins the first, while the third is 0.16 from the kept one
    // and stays. The kept vertex holds its own position, nothing is averaged, and so the result
    // depends on vertex order.
    for (std::size_t i = 0; i < aVertices.size(); ++i)
    {
        const CTerrainPatchBuilder::SVertex& vertex = aVertices[i];
        const std::int64_t cx = cell(vertex.x), cy = cell(vertex.height), cz = cell(vertex.y);
        std::uint32_t iFound = UINT32_MAX;
        // Two points within the distance can lie on both sides of a cell border, such as 0.05 in
        // cell 0 and 0.12 in cell 1, so all 27 cells around the vertex are searched.
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz)
                {
                    const auto range = grid.equal_range(key(cx + dx, cy + dy, cz + dz));
                    for (auto it = range.first; it != range.second; ++it)
                    {
                        const CTerrainPatchBuilder::SVertex& kept = aWelded[it->second];
                        // The smallest index wins, which keeps the answer independent of the order
                        // in which the hash map returns its entries.
                        if (std::fabs(kept.x - vertex.x) <= WELD_DISTANCE
                            && std::fabs(kept.height - vertex.height) <= WELD_DISTANCE
                            && std::fabs(kept.y - vertex.y) <= WELD_DISTANCE)
                            iFound = std::min(iFound, it->second);
                    }
                }
        if (iFound == UINT32_MAX)
        {
            iFound = static_cast<std::uint32_t>(aWelded.size());
            aWelded.push_back(vertex);
            // Only kept vertices enter the grid, so every candidate found is a valid index into
            // aWelded.
            grid.emplace(key(cx, cy, cz), iFound);
        }
        aiMap[i] = iFound;
    }
    return aiMap;
}
}

void CProvinceManager::BuildPTIMesh(std::int32_t iBlock)
{
    CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
    CIntPair position, size;
    CIntPoint centre;
    GetBlockRectangle(iBlock, position, size, centre);
    if (size.x <= 0 || size.y <= 0)
        return;
    // Pixels are gathered in map coordinates; only the cells built from them are moved to the
    // block centre.
    const std::vector<CIntPoint> aPixels = _map.CollectIndex255Pixels(position, size);
    if (aPixels.empty())
        return;
    // A corner below 0.1 stands at 1.0: the void rises over the sea beside it.
    const auto height = [this](std::int32_t x, std::int32_t y) {
        const float fHeight = GetHeightAt(x, y);
        return fHeight < 0.1f ? 1.0f : fHeight;
    };
    std::vector<CTerrainPatchBuilder::SCell> aCells;
    aCells.reserve(aPixels.size());
    // The four heights run round the cell: (x-1, y-1), (x-1, y), (x, y), (x, y-1). Neighbouring
    // cells read the same map corner and so get the same height, which lets the welding close the
    // seam between them. Heights are looked up with map coordinates, before the centre is taken
    // off.
    for (const CIntPoint& pixel : aPixels)
        aCells.push_back(CTerrainPatchBuilder::SCell{pixel.x - centre.x, pixel.y - centre.y,
                                                     height(pixel.x - 1, pixel.y - 1), height(pixel.x - 1, pixel.y),
                                                     height(pixel.x, pixel.y), height(pixel.x, pixel.y - 1)});
    CTerrainPatchBuilder builder(aCells);
    builder.Build();
    if (builder.GetIndices().empty())
        return;
    std::vector<CTerrainPatchBuilder::SVertex> aWelded;
    const std::vector<std::uint32_t> aiMap = WeldVertices(builder.GetVertices(), aWelded);
    CRenderDevice& device = *_graphics.GetDevice();
    // The stride of 12 bytes is three floats, position only, and the memcpy below relies on
    // SVertex having just that layout.
    block._pti.CreateVertexBuffer(device, static_cast<std::uint32_t>(aWelded.size()), 12, _FVF_XYZ_, 0, 0);
    // Welding changes which vertex an index names but not how many indices there are, so the
    // builder's count still fits. The last argument is 1 here with 16-bit indices and 0 in
    // BakeBlockMapObjects with 32-bit ones; it has to match the type written.
    block._pti.CreateIndexBuffer(device, static_cast<std::uint32_t>(builder.GetIndices().size()), 1);
    if (void* pVertices = block._pti.LockVertices())
    {
        std::memcpy(pVertices, aWelded.data(), aWelded.size() * sizeof(CTerrainPatchBuilder::SVertex));
        block._pti.UnlockVertices();
    }
    if (auto* pIndices = static_cast<std::uint16_t*>(block._pti.LockIndices()))
    {
        // The builder's indices refer to the vertices before welding, so each one goes through
        // aiMap first.
        for (std::size_t i = 0; i < builder.GetIndices().size(); ++i)
            pIndices[i] = static_cast<std::uint16_t>(aiMap[builder.GetIndices()[i]]);
        block._pti.UnlockIndices();
    }
}

void CProvinceManager::PlaceBlockMapObjects(std::int32_t iBlock)
{
    CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
    CIntPair position, size;
    CIntPoint centre;
    GetBlockRectangle(iBlock, position, size, centre);
    // The order of this walk is part of the result. All draws come from one generator, so swapping
    // the loops, or adding or dropping a single draw, moves every object placed afterwards.
    for (std::int32_t x = position.x; x < position.x + size.x; ++x)
        for (std::int32_t y = position.y; y < position.y + size.y; ++y)
        {
            const CIntPoint pixel(x, y);
            const CTerrain* pTerrain = _map.GetTerrainAt(pixel);
            if (pTerrain == nullptr || pTerrain->GetObjects().empty())
                continue;
            // Pixels with a river value below 100 are passed over before any draw, so they leave
            // the generator untouched.
            if (_map.GetRiverAt(pixel) < 100)
                continue;
            for (const CTerrain::SObject& object : pTerrain->GetObjects())
            {
                // One draw for each object tried, in list order: with a value of 0.25 a draw of
                // 0.25 places the object and 0.26 goes on to the next. Later entries only get a
                // chance when the earlier ones failed.
                if (!(_pRandom->NextFloat() <= object._fValue))
                    continue;
                // Drawn only for an object that is placed; a draw of 0.25 gives a quarter turn,
                // about 1.57 radians.
                const float fAngle = _pRandom->NextFloat() * 3.1415927f * 2.0f;
                const auto model = _mapObjectIndices.find(object._sName);
                // Rotation comes first, so the object turns about its own origin; the other way
                // round it would swing about the block centre.
                const CMatrix4 matrix =
                    CMatrix4::RotationY(fAngle)
                    * CMatrix4::Translation(static_cast<float>(x - centre.x), GetHeightAt(x, y),
                                            static_cast<float>(y - centre.y));
                // An unknown model name is stored as -1 and not skipped, so the draws stay the
                // same whichever models are loaded. The baking leaves such instances out.
                block._aMapObjects.push_back(
                    SMapObjectInstance{model != _mapObjectIndices.end() ? model->second : -1, matrix});
                // A pixel carries at most one object.
                break;
            }
        }
    BakeBlockMapObjects(block);
}

// Every instance of the block in one buffer, each model's vertices moved by its matrix: one
// draw a block, looking as one draw an instance would.
void CProvinceManager::BakeBlockMapObjects(CMapBlock& block)
{
    std::vector<CMapBlock::SObjectVertex> aVertices;
    std::vector<std::uint32_t> aiIndices;
    for (const SMapObjectInstance& instance : block._aMapObjects)
    {
        // Catches the -1 of unknown models as well as indices past the loaded ones.
        if (instance._iModel < 0 || instance._iModel >= static_cast<std::int32_t>(_aafMapObjectVertices.size()))
            continue;
        const std::vector<float>& afModel = _aafMapObjectVertices[static_cast<std::size_t>(instance._iModel)];
        const std::vector<std::uint16_t>& aiModel = _aaiMapObjectIndices[static_cast<std::size_t>(instance._iModel)];
        // Taken before this instance's vertices are added: if 24 vertices are there already, the
        // model's index 5 becomes 29.
        const std::uint32_t iBase = static_cast<std::uint32_t>(aVertices.size());
        const CMatrix4& m = instance._matrix;
        // Eight floats make a vertex: position, normal and two texture coordinates. The bound is
        // written as i + 7 so that an empty array or an incomplete tail is not read.
        for (std::size_t i = 0; i + 7 < afModel.size(); i += 8)
        {
            const float* p = &afModel[i];
            const CVector3 point = CVector3(p[0], p[1], p[2]).TransformCoord(m);
            const CVector3 normal = CVector3(p[3], p[4], p[5]).TransformNormal(m);
            aVertices.push_back(CMapBlock::SObjectVertex{point.x, point.y, point.z, normal.x, normal.y, normal.z, p[6], p[7]});
        }
        for (std::uint16_t iIndex : aiModel)
            aiIndices.push_back(iBase + iIndex);
    }
    if (aiIndices.empty())
        return;
    CRenderDevice& device = *_graphics.GetDevice();
    block._mapObjects.CreateVertexBuffer(device, static_cast<std::uint32_t>(aVertices.size()),
                                         sizeof(CMapBlock::SObjectVertex), CMapBlock::_OBJECT_FORMAT_, 0, 0);
    // The indices are 32-bit because the vertices of all instances add up in one buffer, where 16
    // bits could run out.
    block._mapObjects.CreateIndexBuffer(device, static_cast<std::uint32_t>(aiIndices.size()), 0);
    if (void* pVertices = block._mapObjects.LockVertices())
    {
        std::memcpy(pVertices, aVertices.data(), aVertices.size() * sizeof(CMapBlock::SObjectVertex));
        block._mapObjects.UnlockVertices();
    }
    if (void* pIndices = block._mapObjects.LockIndices())
    {
        std::memcpy(pIndices, aiIndices.data(), aiIndices.size() * sizeof(std::uint32_t));
        block._mapObjects.UnlockIndices();
    }
}

std::vector<CIntRect> CProvinceManager::GetRefreshRegions(const CMapLogic& map, const std::vector<std::int32_t>& aProvinces,
                                                          bool& bAll)
{
    const std::int32_t w = map.GetWidth();
    const std::int32_t h = map.GetHeight();
    // The second pair is a size, not a corner: from 1, a width of w - 2 ends at column w - 2.
    const CIntRect whole(CIntPair(1, 1), CIntPair(w - 2, h - 2));
    // A province's bounding box grown by 2, held within columns 1 .. w - 2 and rows 1 .. h - 2.
    const auto rectangleOf = [&](std::int32_t iId) {
        const CProvinceTemplate* pProvince = map.GetProvinceTemplate(iId);
        std::int32_t x = pProvince->GetBoundingBoxPosition().x - 2;
        std::int32_t y = pProvince->GetBoundingBoxPosition().y - 2;
        std::int32_t iWidth = pProvince->GetBoundingBoxSize().x + 4;
        std::int32_t iHeight = pProvince->GetBoundingBoxSize().y + 4;
        // The width shrinks by what is cut off on the left, so the right edge stays put: a box at
        // x = 2, 10 wide, grows to x = 0, 14 wide, and becomes x = 1, 13 wide.
        if (x < 1)
        {
            iWidth -= 1 - x;
            x = 1;
        }
        if (y < 1)
        {
            iHeight -= 1 - y;
            y = 1;
        }
        // Needs the final x and y, so it follows the cuts above. With w = 100 and x = 95 a width
        // of 14 becomes 4, columns 95 to 98.
        iWidth = std::min(iWidth, w - 1 - x);
        iHeight = std::min(iHeight, h - 1 - y);
        return CIntRect(CIntPair(x, y), CIntPair(iWidth, iHeight));
    };
    std::vector<CIntRect> aRegions;
    bAll = false;
    // The test for an empty list must stand first, as front() may not be called on one. An empty
    // or overlong list refreshes the whole map but leaves bAll false; only a leading -1 sets it.
    if (aProvinces.empty() || aProvinces.front() == -1 || aProvinces.size() > MOST_CHANGED_PROVINCES)
    {
        aRegions.push_back(whole);
        bAll = !aProvinces.empty() && aProvinces.front() == -1;
        return aRegions;
    }
    for (std::int32_t iId : aProvinces)
    {
        // A -1 further back discards the rectangles gathered so far and gives the whole map, with
        // bAll still false.
        if (iId == -1)
            return std::vector<CIntRect>(1, whole);
        aRegions.push_back(rectangleOf(iId));
    }
    return aRegions;
}

// The flag bits overlap between the steps: 0x1 reaches the borders only, 0x2 borders and
// visibility, 0x4 borders, trees, visibility and texts, 0x8 the trees only, 0x10 the winter layer
// only.
void CProvinceManager::RefreshMap(std::uint32_t iFlags, const std::vector<std::int32_t>& aProvinces)
{
    if (iFlags & 0x10)
        _pColorLayers->DrawWinterLayer();
    bool bAll = false;
    // The list returned holds at least one region in every case, which the call to front() below
    // relies on.
    const std::vector<CIntRect> aRegions = GetRefreshRegions(_map, aProvinces, bAll);
    if ((iFlags & 0x7) != 0 && _pBorderManager)
        _pBorderManager->UpdateRegions(iFlags, aRegions, bAll);
    if ((iFlags & 0xC) != 0)
    {
        for (STreeBatch& batch : _aTreeBatches)
        {
            // A block of -1 marks a batch that holds none. The loop only sets marks;
            // UpdateTreeBatches runs once after it, when all of them are set.
            if (batch._iBlock == -1)
                continue;
            if (bAll)
                batch._iBlock = -1;
            else
            {
                CIntPair position, size;
                CIntPoint centre;
                GetBlockRectangle(batch._iBlock, position, size, centre);
                const CIntRect blockRectangle(position, CIntPair(_BLOCK_SIZE_, _BLOCK_SIZE_));
                if (blockRectangle.Touches(aRegions.front()))
                    batch._iBlock = -1;
            }
        }
        UpdateTreeBatches();
    }

    const CGameState* pState = PeekGameState();
    const CCountryTag player = pState != nullptr ? pState->GetPlayerTag() : CCountryTag();
    // What follows depends on what the player's country has discovered. Without a game state or a
    // country it is left as it was, while the steps above have already run.
    if (!player.NamesCountry())
        return;
    if ((iFlags & 0x6) != 0)
        for (std::size_t iId = 1; iId < _apRecords.size(); ++iId)
        {
            if (_apRecords[iId] == nullptr)
                continue;
            const CProvince* pProvince = CProvince::FindProvince(static_cast<std::int32_t>(iId));
            if (pProvince == nullptr)
                continue;
            // Undiscovered is tested before the fog, so a province that is both counts as
            // undiscovered.
            _apRecords[iId]->GetTemplate()->SetVisibility(!pProvince->IsDiscoveredBy(player) ? CProvinceTemplate::_VISIBILITY_UNDISCOVERED_
                                                          : pProvince->IsInFogOfWar() ? CProvinceTemplate::_VISIBILITY_FOG_
                                                                                      : CProvinceTemplate::_VISIBILITY_SEEN_);
        }
    if ((iFlags & 0x4) != 0)
        for (const std::unique_ptr<CMapBlock>& pBlock : _apBlocks)
        {
            for (SProvinceText& text : pBlock->_aTexts)
            {
                const CProvince* pProvince = CProvince::FindProvince(static_cast<std::int32_t>(text._iProvinceId));
                // A text whose province cannot be found is hidden.
                text._bVisible = pProvince != nullptr && pProvince->IsDiscoveredBy(player);
            }
            pBlock->_bTextMeshDirty = true;
        }
}
