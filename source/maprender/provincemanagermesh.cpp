// The province manager's terrain: the textures and map-object models of CreateMesh, then the
// block grid with each block's terrain quads, index lists, skirts and shore pieces.
#include "maprender/provincemanager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "map/bitmap.h"
#include "map/map.h"
#include "map/mapcache.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "map/treedefinition.h"
#include "maprender/geometrybuffer.h"
#include "maprender/mapblock.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/provincegfx.h"
#include "maprender/shorerenderer.h"
#include "maprender/provinceobject.h"
#include "render/animationdata.h"
#include "render/animationframe.h"
#include "render/graphics.h"

namespace
{
// The position in this list is the index in _aiFixedTextures, because CreateMesh loads the paths
// in order. Moving an entry changes which texture every user of that index gets.
const char* const FIXED_TEXTURES[CProvinceManager::_FIXED_TEXTURE_COUNT_] = {
    "/terrain/base.dds",          "/terrain/colormap.dds",    "/terrain/stripes.dds",
    "/terrain/colormap_water.dds", "/terrain/terrainalpha.tga", "/terrain/noise-2d.dds",
    "/terrain/water_blur_20_pixels_tilable.dds", "/terrain/water.dds"};

// Corner types of a quad: 0 whole, 1 to 4 the corner a diagonal cuts off (D', C', B', A').
enum
{
    _QUAD_WHOLE_ = 0,
    _QUAD_WITHOUT_D_ = 1,
    _QUAD_WITHOUT_C_ = 2,
    _QUAD_WITHOUT_B_ = 3,
    _QUAD_WITHOUT_A_ = 4
};

// Skirt kinds.
enum
{
    // Kinds 0 to 3 lie along a side of the pixel and become quads with two corners on the coast.
    // Kinds 4 to 7 fill a corner and become triangles with one. AddCoast stores the value in the
    // block's batch and BuildSkirt switches on it.
    _SKIRT_RIGHT_ = 0,
    _SKIRT_LEFT_ = 1,
    _SKIRT_BELOW_ = 2,
    _SKIRT_ABOVE_ = 3,
    _SKIRT_DOWN_RIGHT_ = 4,
    _SKIRT_DOWN_LEFT_ = 5,
    _SKIRT_UP_RIGHT_ = 6,
    _SKIRT_UP_LEFT_ = 7
};

// Turns the cache's corner bits into one quad type. The tests run in a fixed order and the first
// match wins, so a pixel with both the up-left and the down-right bit gets type 4, and at most one
// corner is cut.
std::int32_t CornerType(std::uint8_t iFlags)
{
    if (iFlags & CMapCache::_CORNER_UP_LEFT_)
        return _QUAD_WITHOUT_A_;
    if (iFlags & CMapCache::_CORNER_UP_RIGHT_)
        return _QUAD_WITHOUT_B_;
    if (iFlags & CMapCache::_CORNER_DOWN_LEFT_)
        return _QUAD_WITHOUT_C_;
    if (iFlags & CMapCache::_CORNER_DOWN_RIGHT_)
        return _QUAD_WITHOUT_D_;
    return _QUAD_WHOLE_;
}

// AddCoast scales its offsets towards the water by these heights; a negative one would turn the
// offset back towards the land.
float Clamped(float fHeight) { return fHeight > 0.0f ? fHeight : 0.0f; }

// Divides by the length, so the vector must not be zero. BuildSkirt passes a y of 1, which keeps
// the length at 1 or more: (2, 1, 0) has length 2.236 and becomes about (0.894, 0.447, 0).
void Normalise(float fX, float fY, float fZ, float* pOut)
{
    const float fLength = std::sqrt(fX * fX + fY * fY + fZ * fZ);
    pOut[0] = fX / fLength;
    pOut[1] = fY / fLength;
    pOut[2] = fZ / fLength;
}
}

// The order matters: the terrain list and the colour ordinals must be filled before CreateBlocks,
// which makes one index buffer for each terrain and sorts pixels by ordinal. The map-object names
// and models also come first, ahead of the blocks that place them.
void CProvinceManager::CreateMesh()
{
    for (std::int32_t i = 0; i < _FIXED_TEXTURE_COUNT_; ++i)
        _aiFixedTextures[i] = LoadMapTexture(FIXED_TEXTURES[i]);

    const std::vector<CTerrain*> apTerrains = _map.GetTerrains();
    _apTerrains.assign(apTerrains.begin(), apTerrains.end());
    // Colours that no terrain claims keep ordinal 0 and so count as the first terrain. If two
    // terrains list the same colour, the later one wins.
    _aiColorOrdinals.assign(static_cast<std::size_t>(_map.GetColorTableSize()), 0);
    for (std::size_t iOrdinal = 0; iOrdinal < _apTerrains.size(); ++iOrdinal)
    {
        const CTerrain& terrain = *_apTerrains[iOrdinal];
        for (std::int32_t iColor : terrain.GetColors())
            if (iColor >= 0 && iColor < static_cast<std::int32_t>(_aiColorOrdinals.size()))
                _aiColorOrdinals[static_cast<std::size_t>(iColor)] = static_cast<std::int32_t>(iOrdinal);
        // A terrain without a texture still adds an entry, -1, so that the position in this list
        // stays the terrain's ordinal.
        _aiTerrainTextures.push_back(terrain.HasTexture() ? LoadMapTexture("/terrain/" + terrain.GetTag() + ".dds") : -1);
    }

    // A tree kind without a texture (the "none" kind) loads nothing.
    const std::vector<CTreeDefinition*> apTrees = _map.GetTreeDefinitions();
    for (std::size_t i = 0; i < apTrees.size(); ++i)
    {
        const CString& sTexture = apTrees[i]->GetTexture();
        _aiTreeTextures.push_back(sTexture.IsEmpty() ? -1 : LoadMapTexture("/" + sTexture));
        // The name leads to the same index as the texture entry just added, which is why a kind
        // without a texture must still push its -1.
        _treeIndices[apTrees[i]->GetName()] = static_cast<std::int32_t>(i);
    }

    // Names are numbered in the order they are first met, and repeats are skipped. If the first
    // terrain lists a and b and the second b and c, the indices are a 0, b 1 and c 2. The index is
    // taken from the list's size before the name is added, so the two must stay together.
    for (const CTerrain* pTerrain : _apTerrains)
        for (const CTerrain::SObject& object : pTerrain->GetObjects())
            if (_mapObjectIndices.find(object._sName) == _mapObjectIndices.end())
            {
                _mapObjectIndices[object._sName] = static_cast<std::int32_t>(_asMapObjectNames.size());
                _asMapObjectNames.push_back(object._sName);
            }
    if (!_asMapObjectNames.empty())
    {
        _iMapObjectTexture = LoadMapTexture("/terrain/mapobjects/map_objects.tga");
        LoadMapObjectModels();
    }

    CreateBlocks();
}

// A model that cannot be read, or has no frame, keeps an empty holder at its index.
void CProvinceManager::LoadMapObjectModels()
{
    CRenderDevice& device = *_graphics.GetDevice();
    for (const CString& sName : _asMapObjectNames)
    {
        // All three lists grow before any of the early exits below, so one index serves for the
        // name, the buffers and both copies in memory, even when a model fails to load.
        _apMapObjectModels.push_back(std::make_unique<CGeometryBuffer>(1, 0));
        _aafMapObjectVertices.emplace_back();
        _aaiMapObjectIndices.emplace_back();
        CGeometryBuffer& model = *_apMapObjectModels.back();
        const CString sFile = GetMapFilePath("/terrain/mapobjects/" + sName + ".zyva");
        CAnimationData animation;
        if (!animation.ReadTextFile(sFile))
            continue;
        if (animation.GetFrames().empty())
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The map object model " << sFile << " has no frame." << std::endl;
            continue;
        }
        const CAnimationFrame& frame = *animation.GetFrames().front();
        const std::vector<float>& afSource = frame.GetVertices();
        const std::uint32_t iVertices = static_cast<std::uint32_t>(frame.GetVertexCount());
        // Mirrored in x and v flipped: the models' handedness and texture origin are the map's.
        std::vector<float> afVertices;
        afVertices.reserve(static_cast<std::size_t>(iVertices) * 8);
        for (std::uint32_t i = 0; i < iVertices; ++i)
        {
            // A source vertex has 9 floats and 8 are kept: position from 0 to 2, normal from 4 to
            // 6, texture coordinates from 7 and 8. The float at 3 is dropped.
            const float* p = &afSource[static_cast<std::size_t>(i) * 9];
            afVertices.insert(afVertices.end(), {-p[0], p[1], p[2], -p[4], p[5], p[6], p[7], 1.0f - p[8]});
        }
        const std::vector<std::uint16_t>& aiIndices = frame.GetIndices();
        // These copies stay in memory beside the device buffers, so GetMapObjectVertices and
        // GetMapObjectIndices can hand out the geometry without locking a buffer.
        _aafMapObjectVertices.back() = afVertices;
        _aaiMapObjectIndices.back() = aiIndices;
        // The stride of 32 bytes is the 8 floats packed above: 12 for the position, 12 for the
        // normal and 8 for one pair of texture coordinates. Stride, format and packing must change
        // together.
        model.CreateVertexBuffer(device, iVertices, 32, _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX1_, 0, 0);
        // The last argument is 1 here, where the indices have 16 bits, and 0 for the block
        // buffers, whose indices have 32.
        model.CreateIndexBuffer(device, static_cast<std::uint32_t>(aiIndices.size()), 1);
        if (void* pVertices = model.LockVertices())
        {
            std::memcpy(pVertices, afVertices.data(), afVertices.size() * sizeof(float));
            model.UnlockVertices();
        }
        if (void* pIndices = model.LockIndices())
        {
            std::memcpy(pIndices, aiIndices.data(), aiIndices.size() * sizeof(std::uint16_t));
            model.UnlockIndices();
        }
    }
}

// Finds the ordinal through the terrain's first colour and the table CreateMesh filled, which
// saves a search through the terrains. A null terrain, one without colours or a colour outside the
// table gives 0, the first terrain.
std::int32_t CProvinceManager::OrdinalOf(const CTerrain* pTerrain) const
{
    if (pTerrain == nullptr || pTerrain->GetColors().empty())
        return 0;
    const std::int32_t iColor = pTerrain->GetColors().front();
    return iColor >= 0 && iColor < static_cast<std::int32_t>(_aiColorOrdinals.size())
               ? _aiColorOrdinals[static_cast<std::size_t>(iColor)]
               : 0;
}

// The map wraps in x but not in y: a row above or below it has no terrain and gives null. While
// CreateBlocks runs, the answer comes from the terrain bitmap and its index table; at other times
// the map is asked.
const CTerrain* CProvinceManager::TerrainAt(std::int32_t iX, std::int32_t iY) const
{
    const std::int32_t iWidth = _map.GetWidth();
    if (iY < 0 || iY >= _map.GetHeight() || iWidth <= 0)
        return nullptr;
    // The remainder of a negative number is negative in C++, hence the second step. With a width
    // of 100, -1 becomes 99 and 100 becomes 0.
    iX = ((iX % iWidth) + iWidth) % iWidth;
    if (_pTerrainBitmap == nullptr)
        return _map.GetTerrainAt(CIntPoint(iX, iY));
    return _pTerrainBitmap->Contains(iX, iY) ? _apIndexTerrains[*_pTerrainBitmap->GetPixelAddress(iX, iY)] : nullptr;
}

// Rows off the map count as water here, so a land pixel in the top or bottom row gets a coast.
// IsSeaPixel answers the opposite for the same rows.
bool CProvinceManager::IsWater(std::int32_t iX, std::int32_t iY) const
{
    const std::int32_t iWidth = _map.GetWidth();
    if (iY < 0 || iY >= _map.GetHeight() || iWidth <= 0)
        return true;
    return _pMapCache->IsWater(((iX % iWidth) + iWidth) % iWidth, iY);
}

bool CProvinceManager::IsSeaPixel(std::int32_t iX, std::int32_t iY) const
{
    // Off the map there is no province: an id of -1, on the land's side of the first sea id.
    const std::int32_t iWidth = _map.GetWidth();
    if (iY < 0 || iY >= _map.GetHeight() || iWidth <= 0)
        return false;
    iX = ((iX % iWidth) + iWidth) % iWidth;
    const std::size_t iAt = static_cast<std::size_t>(iY * iWidth + iX);
    // The table is filled only while CreateBlocks runs. Afterwards it is empty, the index fails
    // the size test, and the map is asked with the same comparison.
    return iAt < _abSeaPixels.size() ? _abSeaPixels[iAt] != 0 : _map.GetProvinceIdAtPixel(iX, iY) >= _map.GetSeaStart();
}

std::uint8_t CProvinceManager::CornerFlagsAt(std::int32_t iX, std::int32_t iY) const
{
    const std::int32_t iWidth = _map.GetWidth();
    if (iWidth <= 0)
        return 0;
    return _pMapCache->GetCornerFlags(((iX % iWidth) + iWidth) % iWidth, iY);
}

// Takes grid points, not pixels. An x equal to the width is left as it is, and only values beyond
// it wrap: with a width of 100, -1 becomes 99, 101 becomes 1 and 100 stays 100. One width is added
// or taken away at most, so x must not lie further out than that. Without a cache the height is 0.
float CProvinceManager::GetHeightAt(std::int32_t iX, std::int32_t iY) const
{
    if (!_pMapCache)
        return 0.0f;
    const std::int32_t iWidth = _map.GetWidth();
    if (iX < 0)
        iX += iWidth;
    else if (iX > iWidth)
        iX -= iWidth;
    return _pMapCache->GetVertexHeight(iX, iY);
}

// Wraps x as GetHeightAt does, but needs the map cache to exist. It writes three floats in a row,
// and callers pass the address of a vertex's nx, so nx, ny and nz must stay next to each other in
// the vertex types.
void CProvinceManager::NormalAt(std::int32_t iX, std::int32_t iY, float* pNormal) const
{
    const std::int32_t iWidth = _map.GetWidth();
    if (iX < 0)
        iX += iWidth;
    else if (iX > iWidth)
        iX -= iWidth;
    const CMapCache::SNormal normal = _pMapCache->GetNormal(iX, iY);
    pNormal[0] = normal.x;
    pNormal[1] = normal.y;
    pNormal[2] = normal.z;
}

// The coordinates go to the cache as they come: unlike GetHeightAt, this does no wrapping of its
// own.
float CProvinceManager::GetInterpolatedHeight(float fX, float fY) const
{
    return _pMapCache ? _pMapCache->GetHeightAt(fX, fY) : 0.0f;
}

// Fills the lookup tables, makes the empty blocks, shares the records out among them and only then
// builds each block. _pMapCache must already exist, because the water and corner lookups use it
// without a test.
void CProvinceManager::CreateBlocks()
{
    // Every pixel's terrain and side of the coast are read many times over: once into tables.
    _pTerrainBitmap = _map.GetTerrainBitmap();
    for (std::int32_t i = 0; i < 256; ++i)
        _apIndexTerrains[i] = _map.GetTerrainOfIndex(i);
    const std::int32_t iWidth = _map.GetWidth();
    const std::int32_t iHeight = _map.GetHeight();
    const std::int32_t iSeaStart = _map.GetSeaStart();
    _abSeaPixels.assign(static_cast<std::size_t>(std::max(0, iWidth) * std::max(0, iHeight)), 0);
    for (std::int32_t y = 0; y < iHeight; ++y)
        for (std::int32_t x = 0; x < iWidth; ++x)
            _abSeaPixels[static_cast<std::size_t>(y * iWidth + x)] = _map.GetProvinceIdAtPixel(x, y) >= iSeaStart ? 1 : 0;

    const std::int32_t iBlocks = _iBlocksAcross * _iBlocksDown;
    _apBlocks.clear();
    // AddCoast only appends to these batches, so each block must start from an empty one.
    _aSkirtBatches.assign(static_cast<std::size_t>(iBlocks), CPrimitiveBatch());
    std::vector<std::vector<CProvinceGfx*>> aaRecords(static_cast<std::size_t>(iBlocks));
    for (std::size_t i = 0; i < static_cast<std::size_t>(iBlocks); ++i)
    {
        _apBlocks.push_back(std::make_unique<CMapBlock>());
        CMapBlock& block = *_apBlocks.back();
        const std::int32_t iColumn = static_cast<std::int32_t>(i) % _iBlocksAcross;
        const std::int32_t iRow = static_cast<std::int32_t>(i) / _iBlocksAcross;
        // Puts the block's origin at its centre. BuildBlock works out the same centre and
        // subtracts it from the vertex positions, so the two formulas must agree or the terrain
        // shifts.
        block._matrix = CMatrix4::Translation(static_cast<float>(iColumn * _BLOCK_SIZE_ + _BLOCK_SIZE_ / 2), 0.0f,
                                              static_cast<float>(iRow * _BLOCK_SIZE_ + _BLOCK_SIZE_ / 2));
        for (std::size_t iOrdinal = 0; iOrdinal < _apTerrains.size(); ++iOrdinal)
        {
            // Every terrain gets a near and a far buffer in every block, used or not, so that both
            // lists can be indexed by ordinal.
            block._apTerrainIndices.push_back(std::make_unique<CGeometryBuffer>(1, 0));
            block._apFarTerrainIndices.push_back(std::make_unique<CGeometryBuffer>(1, 0));
        }
    }
    // A record whose object is not a CProvinceObject has no origin to sort by. It joins no block,
    // and so none of its pixels get terrain here.
    for (std::size_t iId = 1; iId < _apRecords.size(); ++iId)
    {
        CProvinceGfx* pRecord = _apRecords[iId];
        const CProvinceObject* pObject =
            pRecord != nullptr ? dynamic_cast<const CProvinceObject*>(pRecord->GetProvinceObject()) : nullptr;
        if (pObject == nullptr)
            continue;
        // A province goes whole into the block that holds its origin, even where its pixels reach
        // into the next block. No pixel is split off, so a block's geometry can extend past the
        // block's square.
        const CIntPoint position = pObject->GetOrigin();
        const std::int32_t iColumn = position.x / _BLOCK_SIZE_;
        const std::int32_t iRow = position.y / _BLOCK_SIZE_;
        // The sign is tested on the position because integer division rounds towards zero: an x of
        // -5 would give column 0 and pass for a place on the map.
        if (position.x >= 0 && position.y >= 0 && iColumn < _iBlocksAcross && iRow < _iBlocksDown)
            aaRecords[static_cast<std::size_t>(iRow * _iBlocksAcross + iColumn)].push_back(pRecord);
    }
    for (std::int32_t i = 0; i < iBlocks; ++i)
        BuildBlock(i, std::move(aaRecords[static_cast<std::size_t>(i)]));
    // With the pointer null again, TerrainAt goes back to asking the map. For the sea table, clear
    // alone would keep the memory, hence the shrink_to_fit.
    _pTerrainBitmap = nullptr;
    _abSeaPixels.clear();
    _abSeaPixels.shrink_to_fit();
}

// Builds a block in two passes. The first sorts the land pixels into patches by terrain and
// province and collects the coast; the second, knowing the counts, sizes the buffers and fills
// them. All terrains share one vertex buffer, and the index lists by terrain, distance, province
// and coast point into it.
void CProvinceManager::BuildBlock(std::int32_t iBlock, std::vector<CProvinceGfx*> apRecords)
{
    BuildPTIMesh(iBlock);
    PlaceBlockMapObjects(iBlock);
    CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
    const CIntPoint centre((iBlock % _iBlocksAcross) * _BLOCK_SIZE_ + _BLOCK_SIZE_ / 2,
                           (iBlock / _iBlocksAcross) * _BLOCK_SIZE_ + _BLOCK_SIZE_ / 2);
    block._apRecords = std::move(apRecords);
    // One buffer for each record, so position k means the same province in _apRecords,
    // _apProvinceIndices and _aiProvinceIds.
    block._apProvinceIndices.clear();
    for (std::size_t k = 0; k < block._apRecords.size(); ++k)
        block._apProvinceIndices.push_back(std::make_unique<CGeometryBuffer>(1, 0));

    std::vector<std::vector<SPatch>> aaPatches(_apTerrains.size());
    for (CProvinceGfx* pRecord : block._apRecords)
    {
        CProvinceTemplate& province = *pRecord->GetTemplate();
        // The coastal flags are the map logic's, by adjacency, alike on every machine: a shore
        // drawn here (a lake's among them) changes no game value.
        if (!province.IsLand())
            continue;
        // One patch for each terrain: a province with two terrains fills two of them, and the
        // empty ones are dropped below.
        std::vector<SPatch> aPatches(_apTerrains.size());
        const CIntPoint& origin = province.GetCentroid();
        for (const CIntPoint& stored : province.GetPixels())
        {
            // The stored pixels are offsets from the centroid; adding it gives map coordinates.
            const CIntPoint pixel = stored + origin;
            ClassifyPixel(pixel, aPatches);
            AddCoast(iBlock, pixel, province.GetId());
        }
        for (std::size_t iOrdinal = 0; iOrdinal < aPatches.size(); ++iOrdinal)
            if (!aPatches[iOrdinal]._aPixels.empty())
            {
                aPatches[iOrdinal]._iProvinceId = province.GetId();
                // Has to wait until all the province's pixels are classified, since a square needs
                // four of them in the same patch.
                FindFarSquares(aPatches[iOrdinal]);
                aaPatches[iOrdinal].push_back(std::move(aPatches[iOrdinal]));
            }
    }

    // An entry is one quad, for a pixel or for a far square, and takes 4 vertices. Ten pixels with
    // one far square make 11 entries and 44 vertices.
    std::uint32_t iEntries = 0;
    for (const std::vector<SPatch>& aPatches : aaPatches)
        for (const SPatch& patch : aPatches)
            iEntries += static_cast<std::uint32_t>(patch._aPixels.size() + patch._aFarSquares.size());
    // An id of 0 marks a record without an index list. It is replaced further down, once the
    // province's indices are known.
    block._aiProvinceIds.assign(block._apRecords.size(), 0);
    // Without any quads the method ends here, so the block gets no vertex buffer, coast list or
    // skirt.
    if (iEntries == 0)
        return;

    // The quads are written straight into the locked buffers: a large block holds tens of
    // thousands of them.
    CRenderDevice& device = *_graphics.GetDevice();
    block._terrainVertices.CreateVertexBuffer(device, iEntries * 4, sizeof(CMapBlock::STerrainVertex),
                                              CMapBlock::_TERRAIN_FORMAT_, 0, 0);
    auto* pVertices = static_cast<CMapBlock::STerrainVertex*>(block._terrainVertices.LockVertices());
    if (pVertices == nullptr)
        return;
    std::vector<SProvinceSlot> aSlots;
    std::vector<std::uint32_t> aiCoastal;
    // Runs on through all terrains because they share the vertex buffer, while the two index
    // counters start again at 0 for each terrain.
    std::uint32_t iVertexCount = 0;
    for (std::size_t iOrdinal = 0; iOrdinal < aaPatches.size(); ++iOrdinal)
    {
        if (aaPatches[iOrdinal].empty())
            continue;
        std::uint32_t iOrdinalEntries = 0;
        std::uint32_t iFarEntries = 0;
        for (const SPatch& patch : aaPatches[iOrdinal])
        {
            iOrdinalEntries += static_cast<std::uint32_t>(patch._aPixels.size());
            iFarEntries += patch.GetFarQuadCount();
        }
        CGeometryBuffer& indices = *block._apTerrainIndices[iOrdinal];
        CGeometryBuffer& farIndices = *block._apFarTerrainIndices[iOrdinal];
        indices.CreateIndexBuffer(device, iOrdinalEntries * 6, 0);
        // Must hold what FillTerrainPatch writes to the far list: one quad for each pixel outside
        // a far square and one for each square. Ten pixels with one square give 6 + 1 = 7 quads,
        // or 42 indices, against 60 in the near list.
        farIndices.CreateIndexBuffer(device, iFarEntries * 6, 0);
        auto* pIndices = static_cast<std::uint32_t*>(indices.LockIndices());
        if (pIndices == nullptr)
            continue;
        auto* pFarIndices = static_cast<std::uint32_t*>(farIndices.LockIndices());
        if (pFarIndices == nullptr)
        {
            // The near list is already locked at this point and must be released before the
            // terrain is skipped. The vertex count has not moved, so the next terrain's quads
            // follow without a gap.
            indices.UnlockIndices();
            continue;
        }
        std::uint32_t iIndexCount = 0;
        std::uint32_t iFarIndexCount = 0;
        for (const SPatch& patch : aaPatches[iOrdinal])
            FillTerrainPatch(patch, centre, pIndices, iIndexCount, pFarIndices, iFarIndexCount, pVertices, iVertexCount,
                             aSlots, aiCoastal);
        farIndices.UnlockIndices();
        indices.UnlockIndices();
    }
    block._terrainVertices.UnlockVertices();

    for (std::size_t k = 0; k < block._apRecords.size(); ++k)
    {
        const std::int32_t iId = block._apRecords[k]->GetProvinceId();
        // Slots are searched by id because they were added in terrain order, and only for
        // provinces that have a patch; their order is not that of the records.
        const auto slot = std::find_if(aSlots.begin(), aSlots.end(),
                                       [iId](const SProvinceSlot& candidate) { return candidate._iProvinceId == iId; });
        if (slot == aSlots.end() || slot->_aiIndices.empty())
            continue;
        CGeometryBuffer& indices = *block._apProvinceIndices[k];
        indices.CreateIndexBuffer(device, static_cast<std::uint32_t>(slot->_aiIndices.size()), 0);
        if (void* pIndices = indices.LockIndices())
        {
            std::memcpy(pIndices, slot->_aiIndices.data(), slot->_aiIndices.size() * sizeof(std::uint32_t));
            indices.UnlockIndices();
        }
        block._aiProvinceIds[k] = static_cast<std::uint32_t>(iId);
    }
    if (!aiCoastal.empty())
    {
        block._coastalIndices.CreateIndexBuffer(device, static_cast<std::uint32_t>(aiCoastal.size()), 0);
        if (void* pIndices = block._coastalIndices.LockIndices())
        {
            std::memcpy(pIndices, aiCoastal.data(), aiCoastal.size() * sizeof(std::uint32_t));
            block._coastalIndices.UnlockIndices();
        }
    }
    BuildSkirt(block, centre, _aSkirtBatches[static_cast<std::size_t>(iBlock)]);
}

// Files the pixel under its own terrain, with up to two extra triangles that lie in the squares of
// the left and right neighbours. A position can therefore occur in more than one patch.
void CProvinceManager::ClassifyPixel(const CIntPoint& pixel, std::vector<SPatch>& aPatches) const
{
    const std::int32_t x = pixel.x;
    const std::int32_t y = pixel.y;
    const CTerrain* pTerrain = TerrainAt(x, y);
    const std::size_t iOrdinal = static_cast<std::size_t>(OrdinalOf(pTerrain));
    if (iOrdinal >= aPatches.size())
        return;
    SPatch& patch = aPatches[iOrdinal];
    // The four sides whose terrain differs: 1 right, 2 up, 4 left, 8 down.
    const auto mask = [&](std::int32_t iX, std::int32_t iY) {
        return (TerrainAt(iX + 1, iY) != pTerrain ? 1 : 0) | (TerrainAt(iX, iY - 1) != pTerrain ? 2 : 0)
             | (TerrainAt(iX - 1, iY) != pTerrain ? 4 : 0) | (TerrainAt(iX, iY + 1) != pTerrain ? 8 : 0);
    };
    const std::uint8_t iFlags = CornerFlagsAt(x, y);
    patch._aPixels.push_back(pixel);
    patch._aMasks.push_back(mask(x, y));
    patch._aCorners.push_back(CornerType(iFlags));

    // The corner a neighbour's diagonal cuts off is this pixel's terrain: a triangle of it.
    if (iFlags & CMapCache::_MARK_RIGHT_CUT_)
    {
        // The neighbour's own flags tell which corner it leaves open. If it is cut up-left, it
        // draws C', D', B' as type 4, and this entry adds A', C', B' as type 1; together they fill
        // the square. If neither flag is set, iCorner stays -1 and nothing is added.
        const std::uint8_t iRight = CornerFlagsAt(x + 1, y);
        const std::int32_t iCorner = (iRight & CMapCache::_CORNER_UP_LEFT_)     ? _QUAD_WITHOUT_D_
                                   : (iRight & CMapCache::_CORNER_DOWN_LEFT_) ? _QUAD_WITHOUT_B_
                                                                              : -1;
        if (iCorner >= 0)
        {
            patch._aPixels.emplace_back(x + 1, y);
            // Bit 4 looks back at this pixel, which has the terrain being compared, so it is kept
            // off.
            patch._aMasks.push_back(mask(x + 1, y) & ~4);
            patch._aCorners.push_back(iCorner);
        }
    }
    // The mirror case. A left neighbour cut up-right is completed by the triangle without C', and
    // bit 1 is the one that looks back.
    if (iFlags & CMapCache::_MARK_LEFT_CUT_)
    {
        const std::uint8_t iLeft = CornerFlagsAt(x - 1, y);
        const std::int32_t iCorner = (iLeft & CMapCache::_CORNER_UP_RIGHT_)     ? _QUAD_WITHOUT_C_
                                   : (iLeft & CMapCache::_CORNER_DOWN_RIGHT_) ? _QUAD_WITHOUT_A_
                                                                              : -1;
        if (iCorner >= 0)
        {
            patch._aPixels.emplace_back(x - 1, y);
            patch._aMasks.push_back(mask(x - 1, y) & ~1);
            patch._aCorners.push_back(iCorner);
        }
    }
}

// Puts skirts into the block's batch and pieces into the shore renderer. A skirt is recorded at
// the land pixel, a shore piece at the water pixel next to it. Water is judged by IsWater, not by
// the sea ids that IsCoastalPixel uses.
bool CProvinceManager::AddCoast(std::int32_t iBlock, const CIntPoint& pixel, std::int32_t iProvinceId)
{
    const std::int32_t x = pixel.x;
    const std::int32_t y = pixel.y;
    const auto W = [this](std::int32_t iX, std::int32_t iY) { return IsWater(iX, iY); };
    // Every record and piece starts from water beside or across a corner of the pixel.
    if (!W(x + 1, y) && !W(x - 1, y) && !W(x, y + 1) && !W(x, y - 1) && !W(x - 1, y - 1) && !W(x + 1, y - 1)
        && !W(x - 1, y + 1) && !W(x + 1, y + 1))
        return false;
    CPrimitiveBatch& skirts = _aSkirtBatches[static_cast<std::size_t>(iBlock)];
    const std::size_t iBefore = skirts.GetPrimitives().size();
    const auto H = [this](std::int32_t iX, std::int32_t iY) { return Clamped(GetHeightAt(iX, iY)); };
    const auto addPiece = [&](std::int32_t iX, std::int32_t iY, std::int32_t iType, float fLX, float fLZ, float fRX,
                              float fRZ) {
        _pShoreRenderer->AddShorePiece(iBlock, CShoreRenderer::SPiece{CIntPoint(iX, iY), iType, {fLX, fLZ}, {fRX, fRZ}});
    };

    // The sides: the water pixel's direction n, the directions l and r along the coast, the
    // corner heights on the l and r side, the skirt kind and the piece kinds' base.
    struct SSide
    {
        std::int32_t nx, ny, lx, ly, rx, ry;
        float hL, hR;
        std::int32_t iSkirt, iBase;
    };
    // The four grid points around the pixel: up-left, up-right, down-left and down-right, the
    // order FillTerrainPatch uses for its corners.
    const float hA = H(x - 1, y - 1);
    const float hB = H(x, y - 1);
    const float hC = H(x - 1, y);
    const float hD = H(x, y);
    const SSide aSides[4] = {{0, 1, -1, 0, 1, 0, hC, hD, _SKIRT_BELOW_, 7},
                             {0, -1, -1, 0, 1, 0, hA, hB, _SKIRT_ABOVE_, 0},
                             {1, 0, 0, 1, 0, -1, hD, hB, _SKIRT_RIGHT_, 14},
                             {-1, 0, 0, 1, 0, -1, hC, hA, _SKIRT_LEFT_, 21}};
    // The first two flags tell whether the water goes on to the left and right along the coast,
    // the last two whether the land ends there. The skirt is added for every side with water, even
    // when the piece is then left out.
    for (const SSide& side : aSides)
    {
        const std::int32_t iNX = x + side.nx;
        const std::int32_t iNY = y + side.ny;
        if (!W(iNX, iNY))
            continue;
        skirts.Add(CPrimitiveBatch::SPrimitive{x, y, side.iSkirt, iProvinceId});
        // Each end moves towards the water by the height of its corner: on the right side, with n
        // = (1, 0), a height of 0.4 gives the offset (0.4, 0).
        float fLX = side.hL * side.nx, fLZ = side.hL * side.ny;
        float fRX = side.hR * side.nx, fRZ = side.hR * side.ny;
        const bool bNL = W(iNX + side.lx, iNY + side.ly);
        const bool bNR = W(iNX + side.rx, iNY + side.ry);
        const bool bPL = W(x + side.lx, y + side.ly);
        const bool bPR = W(x + side.rx, y + side.ry);
        std::int32_t iVariant = 0;
        if (bNL && bNR)
        {
            // Where the land also ends on this side, the end moves along the coast as well. Below
            // the pixel, with a height of 0.5 and water to the left too, (0, 0.5) becomes (-0.5,
            // 0.5), and if the right is land the variant is 3, so the type is 7 + 3 = 10.
            if (bPL)
            {
                fLX += side.hL * side.lx;
                fLZ += side.hL * side.ly;
            }
            if (bPR)
            {
                fRX += side.hR * side.rx;
                fRZ += side.hR * side.ry;
            }
            iVariant = bPL && bPR ? 2 : bPL ? 3 : bPR ? 4 : 0;
        }
        else if (!bNL && !bNR)
            iVariant = 1;
        else if (bNR)
        {
            // The water goes on only to the right. If the land ends there as well, this side gets
            // no piece; otherwise both ends take the right end's offset. The branch below does the
            // same for the left.
            if (bPR)
                continue;
            iVariant = 5;
            fLX = fRX;
            fLZ = fRZ;
        }
        else
        {
            if (bPL)
                continue;
            iVariant = 6;
            fRX = fLX;
            fRZ = fLZ;
        }
        // Variants run from 0 to 6, so the bases lie 7 apart and the sides take types 0 to 27. The
        // diagonals follow from 28 in steps of 6, up to 51. A new variant would run into the next
        // group.
        addPiece(iNX, iNY, side.iBase + iVariant, fLX, fLZ, fRX, fRZ);
    }

    // The diagonals: direction d, the corner shared with the diagonal pixel, the two pixel
    // pairs of the flags A and B, the skirt kind, the pieces' base, and the two grid points
    // next to the shared corner (clamped only for up-left).
    struct SDiagonal
    {
        std::int32_t dx, dy;
        float h;
        std::int32_t a[4], b[4];
        std::int32_t iSkirt, iBase;
        std::int32_t p1[2], p2[2];
    };
    const SDiagonal aDiagonals[4] = {
        {-1, -1, hA, {0, 1, -1, 1}, {1, -1, 1, 0}, _SKIRT_UP_LEFT_, 34, {-2, -1}, {-1, -2}},
        {1, -1, hB, {0, 1, 1, 1}, {-1, 0, -1, -1}, _SKIRT_UP_RIGHT_, 28, {0, -2}, {1, -1}},
        {-1, 1, hC, {1, 1, 1, 0}, {-1, -1, 0, -1}, _SKIRT_DOWN_LEFT_, 46, {-1, 1}, {-2, 0}},
        {1, 1, hD, {-1, 1, -1, 0}, {0, -1, 1, -1}, _SKIRT_DOWN_RIGHT_, 40, {1, 0}, {0, 1}}};
    // If just one of the two pixels between the land and the diagonal is water, nothing is added
    // here; the loop over the sides has already dealt with that edge.
    for (const SDiagonal& diagonal : aDiagonals)
    {
        const std::int32_t iDX = x + diagonal.dx;
        const std::int32_t iDY = y + diagonal.dy;
        if (!W(iDX, iDY))
            continue;
        const bool bSide1 = W(x + diagonal.dx, y);
        const bool bSide2 = W(x, y + diagonal.dy);
        const float fX = diagonal.h * diagonal.dx;
        const float fZ = diagonal.h * diagonal.dy;
        if (bSide1 && bSide2)
        {
            skirts.Add(CPrimitiveBatch::SPrimitive{x, y, diagonal.iSkirt, iProvinceId});
            // Flags A and B each need two water pixels. With neither, one piece of the base type
            // is placed. Otherwise there are two: base + 1 and + 3 for both flags, + 1 and + 4 for
            // A alone, + 2 and + 3 for B alone.
            const bool bA = W(x + diagonal.a[0], y + diagonal.a[1]) && W(x + diagonal.a[2], y + diagonal.a[3]);
            const bool bB = W(x + diagonal.b[0], y + diagonal.b[1]) && W(x + diagonal.b[2], y + diagonal.b[3]);
            if (!bA && !bB)
                addPiece(iDX, iDY, diagonal.iBase, fX, fZ, fX, fZ);
            else
            {
                addPiece(iDX, iDY, diagonal.iBase + (bA ? 1 : 2), fX, fZ, fX, fZ);
                addPiece(iDX, iDY, diagonal.iBase + (bA && !bB ? 4 : 3), fX, fZ, fX, fZ);
            }
        }
        else if (!bSide1 && !bSide2)
        {
            const bool bClamp = diagonal.iSkirt == _SKIRT_UP_LEFT_;
            const float fH1 = GetHeightAt(x + diagonal.p1[0], y + diagonal.p1[1]);
            const float fH2 = GetHeightAt(x + diagonal.p2[0], y + diagonal.p2[1]);
            const float fL = bClamp ? Clamped(fH1) : fH1;
            const float fR = bClamp ? Clamped(fH2) : fH2;
            addPiece(iDX, iDY, diagonal.iBase + 5, fL * diagonal.dx, fL * diagonal.dy, fR * diagonal.dx,
                     fR * diagonal.dy);
        }
    }
    // Tells whether a skirt was added. A pixel that only got the corner piece of type base + 5
    // returns false.
    return skirts.GetPrimitives().size() > iBefore;
}

// Compares the pixel with its eight neighbours, so it holds for both sides of the coast. Rows off
// the map count as not sea: a sea pixel in the top row is coastal, a land pixel there is not for
// that reason alone.
bool CProvinceManager::IsCoastalPixel(std::int32_t iX, std::int32_t iY) const
{
    const bool bSea = IsSeaPixel(iX, iY);
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && IsSeaPixel(iX + dx, iY + dy) != bSea)
                return true;
    return false;
}

// The position is the pixel's place relative to the block centre plus a corner offset; height and
// normal come from the grid point aiPoint. The two must name the same corner, or neighbouring
// quads no longer meet.
void CProvinceManager::FillTerrainCorner(CMapBlock::STerrainVertex& vertex, float fX, float fZ,
                                         const std::int32_t aiPoint[2], const float afOffset[2], const float afAtlas[2],
                                         float fU1, float fV1) const
{
    vertex.x = fX + afOffset[0];
    vertex.y = GetHeightAt(aiPoint[0], aiPoint[1]);
    vertex.z = fZ + afOffset[1];
    NormalAt(aiPoint[0], aiPoint[1], &vertex.nx);
    vertex.u0 = afAtlas[0];
    vertex.v0 = afAtlas[1];
    vertex.u1 = fU1;
    vertex.v1 = fV1;
}

// Joins 2 by 2 groups of plain inland pixels into one larger quad for the far list. Only whole
// pixels with the same terrain on all four sides and no coast may join, so borders and shores keep
// their full detail at a distance.
void CProvinceManager::FindFarSquares(SPatch& patch) const
{
    patch._aFarSquares.clear();
    patch._abInFarSquare.assign(patch._aPixels.size(), false);
    // The pixels that may join a square, by position.
    const auto key = [](std::int32_t iX, std::int32_t iY) {
        // Row in the upper 32 bits, column in the lower. The casts through 32-bit unsigned keep a
        // negative x from spreading its sign over the row.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(iY)) << 32) | static_cast<std::uint32_t>(iX);
    };
    std::unordered_map<std::uint64_t, std::size_t> aInland;
    for (std::size_t i = 0; i < patch._aPixels.size(); ++i)
        if (patch._aMasks[i] == 0 && patch._aCorners[i] == 0 && !IsCoastalPixel(patch._aPixels[i].x, patch._aPixels[i].y))
            aInland.emplace(key(patch._aPixels[i].x, patch._aPixels[i].y), i);
    for (std::size_t i = 0; i < patch._aPixels.size(); ++i)
    {
        const std::int32_t x = patch._aPixels[i].x;
        const std::int32_t y = patch._aPixels[i].y;
        // Squares start only at even coordinates and so cannot overlap: (4, 6) takes in (5, 6),
        // (4, 7) and (5, 7), while (5, 6) starts none. The last test lets only the entry held in
        // the map start a square if a position is listed twice.
        if ((x & 1) != 0 || (y & 1) != 0 || aInland.find(key(x, y)) == aInland.end() || aInland.at(key(x, y)) != i)
            continue;
        const auto b = aInland.find(key(x + 1, y));
        const auto c = aInland.find(key(x, y + 1));
        const auto d = aInland.find(key(x + 1, y + 1));
        if (b == aInland.end() || c == aInland.end() || d == aInland.end())
            continue;
        // The order is up-left, up-right, down-left, down-right. FillTerrainPatch takes the first
        // as the square's origin.
        patch._aFarSquares.push_back({i, b->second, c->second, d->second});
        for (const std::size_t j : patch._aFarSquares.back())
            patch._abInFarSquare[j] = true;
    }
}

// Appends one patch to the lists its caller has locked. The counters come in by reference and
// continue from the patch before. Nothing is checked against the buffer sizes, so the counts in
// BuildBlock must match what is written here.
void CProvinceManager::FillTerrainPatch(const SPatch& patch, const CIntPoint& centre, std::uint32_t* pTerrainIndices,
                                        std::uint32_t& iTerrainIndexCount, std::uint32_t* pFarIndices,
                                        std::uint32_t& iFarIndexCount, CMapBlock::STerrainVertex* pVertices,
                                        std::uint32_t& iVertexCount,
                                        std::vector<SProvinceSlot>& aSlots, std::vector<std::uint32_t>& aiCoastal) const
{
    auto slot = std::find_if(aSlots.begin(), aSlots.end(), [&patch](const SProvinceSlot& candidate) {
        return candidate._iProvinceId == patch._iProvinceId;
    });
    if (slot == aSlots.end())
    {
        aSlots.push_back(SProvinceSlot{patch._iProvinceId, {}});
        // Taken anew, because push_back may move the vector and leave the old iterator invalid.
        slot = aSlots.end() - 1;
    }
    float fU1 = 0.0f, fV1 = 0.0f;
    // The whole patch shares one texel of the colour layers, that of its province, so all its
    // vertices carry the same second pair of texture coordinates. _pColorLayers must exist by now,
    // as its row count is needed.
    GetProvinceTexel(patch._iProvinceId, _pColorLayers->GetRows(), fU1, fV1);
    for (std::size_t i = 0; i < patch._aPixels.size(); ++i)
    {
        const std::int32_t x = patch._aPixels[i].x;
        const std::int32_t y = patch._aPixels[i].y;
        const bool bCoastal = IsCoastalPixel(x, y);

        const float fX = static_cast<float>(x - centre.x);
        const float fZ = static_cast<float>(y - centre.y);
        const std::int32_t iMask = patch._aMasks[i];
        // The mask picks one of 16 cells in a 4 by 4 atlas: right and up give the column, left and
        // down the row. Terrain that differs to the right and below is mask 9, so column 1 and row
        // 2, starting at u 0.25 and v 0.5.
        const float fLowU = static_cast<float>(iMask & 3) * 0.25f;
        const float fLowV = static_cast<float>(iMask >> 2) * 0.25f;
        CMapBlock::STerrainVertex aCorners[4];   // A', B', C', D'
        const std::int32_t aiPoints[4][2] = {{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}};
        const float afOffsets[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
        const float afAtlas[4][2] = {{fLowU, fLowV + 0.25f}, {fLowU + 0.25f, fLowV + 0.25f}, {fLowU, fLowV},
                                     {fLowU + 0.25f, fLowV}};
        for (int c = 0; c < 4; ++c)
            FillTerrainCorner(aCorners[c], fX, fZ, aiPoints[c], afOffsets[c], afAtlas[c], fU1, fV1);
        // The four vertices by corner type; the second triangle of a cut quad is empty.
        static const int s_aaiOrders[5][4] = {{0, 2, 3, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 2, 3, 3}, {2, 3, 1, 1}};
        // A whole quad is A', C', D', B', drawn as A' C' D' and D' B' A'. Without D' the order is
        // A', C', B', B', whose second triangle has two equal corners. Cut quads thus still use 4
        // vertices and 6 indices, which the buffer sizes rely on.
        const int* pOrder = s_aaiOrders[std::clamp(patch._aCorners[i], 0, 4)];
        const std::uint32_t b = iVertexCount;
        for (int v = 0; v < 4; ++v)
            pVertices[b + static_cast<std::uint32_t>(v)] = aCorners[pOrder[v]];
        // The same six indices go to the terrain's list, the province's list and, on the coast,
        // the coastal list, so the vertices are stored only once.
        for (std::uint32_t iIndex : {b, b + 1, b + 2, b + 2, b + 3, b})
        {
            pTerrainIndices[iTerrainIndexCount++] = iIndex;
            slot->_aiIndices.push_back(iIndex);
            if (bCoastal)
                aiCoastal.push_back(iIndex);
            // Pixels inside a far square are left out of the far list, because the square's own
            // quad below covers them.
            if (!patch._abInFarSquare[i])
                pFarIndices[iFarIndexCount++] = iIndex;
        }
        iVertexCount += 4;
    }
    // A far square's quad: the outer corners of its four pixels, A of the first, B of the
    // second, C of the third and D of the fourth, in the whole pixel's order (A, C, D, B).
    for (const std::array<std::size_t, 4>& square : patch._aFarSquares)
    {
        const std::int32_t x = patch._aPixels[square[0]].x;
        const std::int32_t y = patch._aPixels[square[0]].y;
        const float fX = static_cast<float>(x - centre.x);
        const float fZ = static_cast<float>(y - centre.y);
        // Two pixels span three grid points each way, from x - 1 to x + 1. Only the outer four are
        // used, so the heights in between are flattened. The offsets run from -0.5 to 1.5, since
        // they are measured from the first pixel's centre.
        const std::int32_t aiPoints[4][2] = {{x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}, {x + 1, y - 1}};
        const float afOffsets[4][2] = {{-0.5f, -0.5f}, {-0.5f, 1.5f}, {1.5f, 1.5f}, {1.5f, -0.5f}};
        // The atlas's plain cell: its alpha is the same everywhere.
        const float afAtlas[4][2] = {{0.0f, 0.25f}, {0.0f, 0.0f}, {0.25f, 0.0f}, {0.25f, 0.25f}};
        const std::uint32_t b = iVertexCount;
        for (int c = 0; c < 4; ++c)
            FillTerrainCorner(pVertices[b + static_cast<std::uint32_t>(c)], fX, fZ, aiPoints[c], afOffsets[c], afAtlas[c],
                              fU1, fV1);
        // These quads go into the far list alone. The terrain, province and coastal lists already
        // have the four single pixels.
        for (std::uint32_t iIndex : {b, b + 1, b + 2, b + 2, b + 3, b})
            pFarIndices[iFarIndexCount++] = iIndex;
        iVertexCount += 4;
    }
}

// Turns the block's skirt records into strips that run from the land's edge down below the sea.
// The buffers are sized by the batch's counts but filled from the vectors, so the batch must count
// 4 vertices and 6 indices for a side and 3 of each for a corner.
void CProvinceManager::BuildSkirt(CMapBlock& block, const CIntPoint& centre, const CPrimitiveBatch& skirts) const
{
    if (skirts.GetPrimitives().empty())
        return;
    const std::uint32_t iVertices = skirts.GetVertexCount();
    const std::uint32_t iIndices = skirts.GetIndexCount();
    std::vector<CMapBlock::SSkirtVertex> aVertices;
    std::vector<std::uint32_t> aiIndices;
    aVertices.reserve(iVertices);
    aiIndices.reserve(iIndices);
    for (const CPrimitiveBatch::SPrimitive& record : skirts.GetPrimitives())
    {
        const std::int32_t x = record.x;
        const std::int32_t y = record.y;
        float fU = 0.0f, fV = 0.0f;
        // Here iValue is the province id that AddCoast stored, so the skirt takes its colour from
        // the same texel as the land above it.
        GetProvinceTexel(record.iValue, _pColorLayers->GetRows(), fU, fV);
        // A corner on the coast takes the grid point's height and normal; one out at sea
        // lies 2.1 below the sea with a normal tilted outwards.
        struct SCorner
        {
            float x, z;
            std::int32_t i, j;   // grid point, or i = INT32_MIN out at sea
            float nx, ny, nz;
        };
        // Marks a corner without a grid point; real grid columns lie near the map and never reach
        // this value.
        constexpr std::int32_t SEA = INT32_MIN;
        const auto coast = [&](float fX, float fZ, std::int32_t i, std::int32_t j) {
            return SCorner{fX, fZ, i, j, 0, 0, 0};
        };
        const auto sea = [&](float fX, float fZ, float fNX, float fNZ) { return SCorner{fX, fZ, SEA, 0, fNX, 1, fNZ}; };
        std::vector<SCorner> aCorners;
        switch (record.iKind)
        {
        case _SKIRT_RIGHT_:
            aCorners = {coast(0.5f, -0.5f, x, y - 1), coast(0.5f, 0.5f, x, y), sea(3, 0.5f, 2, 0), sea(3, -0.5f, 2, 0)};
            break;
        case _SKIRT_LEFT_:
            aCorners = {coast(-0.5f, 0.5f, x - 1, y), coast(-0.5f, -0.5f, x - 1, y - 1), sea(-3, -0.5f, -2, 0),
                        sea(-3, 0.5f, -2, 0)};
            break;
        case _SKIRT_BELOW_:
            aCorners = {coast(0.5f, 0.5f, x, y), coast(-0.5f, 0.5f, x - 1, y), sea(-0.5f, 3, 0, 2), sea(0.5f, 3, 0, 2)};
            break;
        case _SKIRT_ABOVE_:
            aCorners = {coast(-0.5f, -0.5f, x - 1, y - 1), coast(0.5f, -0.5f, x, y - 1), sea(0.5f, -3, 0, -2),
                        sea(-0.5f, -3, 0, -2)};
            break;
        case _SKIRT_DOWN_RIGHT_:
            // Fills the gap between two side skirts. The right one ends at (3, 0.5) and the one
            // below at (0.5, 3); this triangle joins those points to the pixel's corner at (0.5,
            // 0.5). The other diagonal kinds do the same at their corners.
            aCorners = {coast(0.5f, 0.5f, x, y), sea(0.5f, 3, 0, 2), sea(3, 0.5f, 2, 0)};
            break;
        case _SKIRT_DOWN_LEFT_:
            aCorners = {coast(-0.5f, 0.5f, x - 1, y), sea(-0.5f, 3, 0, 2), sea(-3, 0.5f, -2, 0)};
            break;
        case _SKIRT_UP_RIGHT_:
            aCorners = {coast(0.5f, -0.5f, x, y - 1), sea(0.5f, -3, 0, -2), sea(3, -0.5f, 2, 0)};
            break;
        // Up-left, kind 7, which AddCoast stores for the up-left diagonal. Any value without a
        // case of its own would land here too.
        default:
            aCorners = {coast(-0.5f, -0.5f, x - 1, y - 1), sea(-0.5f, -3, 0, -2), sea(-3, -0.5f, -2, 0)};
            break;
        }
        const std::uint32_t b = static_cast<std::uint32_t>(aVertices.size());
        for (const SCorner& corner : aCorners)
        {
            CMapBlock::SSkirtVertex vertex;
            vertex.x = corner.x + static_cast<float>(x - centre.x);
            vertex.z = corner.z + static_cast<float>(y - centre.y);
            if (corner.i == SEA)
            {
                vertex.y = -2.1f;
                Normalise(corner.nx, corner.ny, corner.nz, &vertex.nx);
            }
            else
            {
                vertex.y = GetHeightAt(corner.i, corner.j);
                NormalAt(corner.i, corner.j, &vertex.nx);
            }
            vertex.u = fU;
            vertex.v = fV;
            aVertices.push_back(vertex);
        }
        // The corners are listed around the outline, so a fan from the first one covers the shape:
        // 0 1 2 for a triangle, with 0 2 3 added for a quad.
        aiIndices.insert(aiIndices.end(), {b, b + 1, b + 2});
        if (aCorners.size() == 4)
            aiIndices.insert(aiIndices.end(), {b, b + 2, b + 3});
    }
    CRenderDevice& device = *_graphics.GetDevice();
    block._skirt.CreateVertexBuffer(device, iVertices, sizeof(CMapBlock::SSkirtVertex), CMapBlock::_SKIRT_FORMAT_, 0, 0);
    block._skirt.CreateIndexBuffer(device, iIndices, 0);
    if (void* pVertices = block._skirt.LockVertices())
    {
        std::memcpy(pVertices, aVertices.data(), aVertices.size() * sizeof(CMapBlock::SSkirtVertex));
        block._skirt.UnlockVertices();
    }
    if (void* pIndices = block._skirt.LockIndices())
    {
        std::memcpy(pIndices, aiIndices.data(), aiIndices.size() * sizeof(std::uint32_t));
        block._skirt.UnlockIndices();
    }
}

// The index is not checked. It must be a block of the grid, and CreateBlocks must have run, since
// that is where the list gets its size.
const CPrimitiveBatch& CProvinceManager::GetSkirtBatch(std::int32_t iBlock) const
{
    return _aSkirtBatches[static_cast<std::size_t>(iBlock)];
}

// Gives null for an index outside the list. A model that could not be loaded is not null, but a
// holder whose buffers were never created.
const CGeometryBuffer* CProvinceManager::GetMapObjectModel(std::int32_t iIndex) const
{
    return iIndex >= 0 && iIndex < static_cast<std::int32_t>(_apMapObjectModels.size())
               ? _apMapObjectModels[static_cast<std::size_t>(iIndex)].get()
               : nullptr;
}

// Needs a valid index, unlike GetMapObjectModel, which checks it. The list is empty for a model
// that failed to load; otherwise each vertex has 8 floats, already mirrored.
const std::vector<float>& CProvinceManager::GetMapObjectVertices(std::int32_t iIndex) const
{
    return _aafMapObjectVertices[static_cast<std::size_t>(iIndex)];
}

// Also unchecked. The indices count vertices, so the floats of index n start at 8 * n in the list
// from GetMapObjectVertices.
const std::vector<std::uint16_t>& CProvinceManager::GetMapObjectIndices(std::int32_t iIndex) const
{
    return _aaiMapObjectIndices[static_cast<std::size_t>(iIndex)];
}
