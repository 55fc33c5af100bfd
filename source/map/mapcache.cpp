/*
 * Derives the 3D map's ground data from the map logic's pixels and keeps a copy in a binary file
 * so that later starts can skip the work. The constructor drives it: IsStale compares file times,
 * Read parses and checks the file, and when either step fails, Build computes the tables and Write
 * stores them. Build fills the heights first because the normals are computed from them; the water
 * mask, river sources and corner flags come straight from the map logic. The mask is not stored,
 * so Read derives it again. Afterwards the queries just read these tables.
 */
#include "map/mapcache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "map/cachebytes.h"
#include "map/map.h"
#include "map/terrain.h"

using namespace MapCacheBytes;

namespace
{
    // Does not own the object: the constructor sets it and the destructor clears it.
    CMapCache* g_pMapCache = nullptr;

    const char MAGIC[12] = {'M', 'A', 'P', '_', 'C', 'A', 'C', 'H', 'E', 0, 0, 0};
    // Deserialise wants both numbers to match. Change one whenever the layout or the way a table
    // is computed changes: file times do not show such a change, and an old file whose lengths
    // still fit would be read.
    constexpr std::uint32_t VERSION_A = 2;
    constexpr std::uint32_t VERSION_B = 3;
    // 12 bytes of MAGIC and two u32 versions: 12 + 4 + 4.
    constexpr std::size_t HEADER_BYTES = 20;

    // Scales a vector to length 1, so (3, 0, 4) becomes (0.6, 0, 0.8). A zero vector has no
    // direction and gives straight up instead of a division by zero.
    CMapCache::SNormal Normalise(float fX, float fY, float fZ)
    {
        const float fLength = std::sqrt(fX * fX + fY * fY + fZ * fZ);
        if (fLength == 0.0f)
            return {0.0f, 1.0f, 0.0f};
        return {fX / fLength, fY / fLength, fZ / fLength};
    }

    // True when both ids are below the sea start or both are not. With a sea start of 100, 40 and
    // 70 match while 40 and 120 do not. Ids of 0 and below count as land here, unlike in IsLandId.
    bool SameSide(std::int32_t iA, std::int32_t iB, std::int32_t iSeaStart)
    {
        return (iA < iSeaStart) == (iB < iSeaStart);
    }

    // Leaves out 0 (no province) and -1 (a pixel without a province id), which a plain comparison
    // with the sea start would take for land.
    bool IsLandId(std::int32_t iId, std::int32_t iSeaStart)
    {
        return iId > 0 && iId < iSeaStart;
    }
}

// The map logic must exist and have its size before this runs, because the reference is bound and
// the grid measured in the initialiser list. The members are declared in the same order, which the
// grid sizes rely on.
CMapCache::CMapCache()
    : _map(*GetMapLogic()), _iWidth(_map.GetWidth()), _iHeight(_map.GetHeight()), _iGridWidth(_iWidth + 1),
      _iGridHeight(_iHeight + 1), _sPath(GetMapCacheFilePath("cache/map.bin")), _bRead(false)
{
    g_pMapCache = this;
    // Read runs only on a file that is current, so an outdated one is not even opened.
    if (!IsStale() && Read())
        return;
    Build();
    // The result is not needed: if the write fails, the tables in memory are still whole and the
    // next start builds them again.
    Write();
}

CMapCache::~CMapCache()
{
    // If a newer cache has become the instance meanwhile, deleting the older one must not
    // unregister it.
    if (g_pMapCache == this)
        g_pMapCache = nullptr;
}

CMapCache* CMapCache::GetInstance()
{
    return g_pMapCache;
}

bool CMapCache::IsStale() const
{
    std::filesystem::file_time_type cacheTime;
    if (!GetMapFileTime(_sPath, cacheTime))
        return true;
    // The stamp is rewritten by every load that finds the map changed, also by one that
    // never made a map.bin (a headless run): a map.bin older than it is stale.
    std::vector<CString> asSources = _map.GetStampFiles();
    asSources.push_back(_map.GetTopologyFile());
    asSources.push_back(_map.GetCacheStampFile());
    for (const CString& sFile : asSources)
    {
        std::filesystem::file_time_type fileTime;
        // Only a strictly newer source makes the cache stale; equal times count as current. A
        // source without a time cannot be compared, so it forces a build.
        if (!GetMapFileTime(sFile, fileTime) || fileTime > cacheTime)
            return true;
    }
    return false;
}

void CMapCache::Build()
{
    _bRead = false;
    BuildHeights();
    BuildNormals();
    BuildWaterMask();
    BuildRiverSources();
    BuildCornerFlags();
}

// Looks at the first colour in the terrain's list, not at the pixel's own index, so every pixel of
// such a terrain is excluded. A pixel without terrain is not.
bool CMapCache::IsExcluded(std::int32_t iX, std::int32_t iY) const
{
    const CTerrain* pTerrain = _map.GetTerrainAt(CIntPoint(iX, iY));
    return pTerrain != nullptr && !pTerrain->GetColors().empty() && pTerrain->GetColors().front() == 255;
}

// Gives each grid point a height from nearby pixels. The outer rows and columns copy or average
// the pixels along the border; an inner point (i, j) averages pixels (i, j), (i + 1, j), (i, j +
// 1) and (i + 1, j + 1), leaving out excluded ones.
void CMapCache::BuildHeights()
{
    const std::int32_t W = _iWidth;
    const std::int32_t H = _iHeight;
    const std::size_t iRow = static_cast<std::size_t>(_iGridWidth);
    _aHeights.assign(iRow * static_cast<std::size_t>(_iGridHeight), 0.0f);
    if (W <= 0 || H <= 0)
        return;
    const auto h = [this](std::int32_t iX, std::int32_t iY) { return _map.GetAltitudeAt(CIntPoint(iX, iY)); };
    const auto G = [&](std::int32_t iI, std::int32_t iJ) -> float& {
        return _aHeights[static_cast<std::size_t>(iJ) * iRow + static_cast<std::size_t>(iI)];
    };
    G(0, 0) = h(0, 0);
    G(W, 0) = h(W - 1, 0);
    G(0, H) = h(0, H - 1);
    G(W, H) = h(W - 1, H - 1);
    for (std::int32_t i = 1; i < W; ++i)
    {
        G(i, 0) = (h(i - 1, 0) + h(i, 0)) * 0.5f;
        G(i, H) = (h(i - 1, H - 1) + h(i, H - 1)) * 0.5f;
    }
    for (std::int32_t j = 1; j < H; ++j)
    {
        G(0, j) = h(0, j);
        // The map wraps, so the last grid column must equal the first, or the ground would show a
        // step at the seam.
        G(W, j) = G(0, j);
        for (std::int32_t i = 1; i < W; ++i)
        {
            float fSum = 0.0f;
            std::int32_t iCount = 0;
            // Column W is column 0 again (the map wraps); row H lies below the map.
            const std::int32_t iRight = i + 1 < W ? i + 1 : 0;
            const auto Take = [&](std::int32_t iX, std::int32_t iY) {
                if (iY >= H || IsExcluded(iX, iY))
                    return;
                fSum += h(iX, iY);
                ++iCount;
            };
            // The three neighbours come before the pixel itself, because the test below looks at
            // their sum alone.
            Take(iRight, j);
            Take(i, j + 1);
            Take(iRight, j + 1);
            // Resetting the count makes the divisor 1. With three neighbours of 0.02 and an own
            // height of 0.5, the point gets 0.56 when the pixels to the left and above are at 0,
            // and 0.14 otherwise.
            if (!IsExcluded(i, j))
            {
                // Low ground beside sea level keeps its samples undivided.
                if (fSum < 0.1f && h(i - 1, j) == 0.0f && h(i, j - 1) == 0.0f)
                    iCount = 0;
                fSum += h(i, j);
                ++iCount;
            }
            // The count is 0 when all the samples were excluded or lay below the map; the point
            // then lies at height 0.
            G(i, j) = iCount > 0 ? fSum / static_cast<float>(iCount) : 0.0f;
        }
    }
}

// Computes one normal per grid cell, then gives each inner grid point the normalised sum of the 3
// x 3 cell normals around its index. Needs finished heights. Points on the outer rows and columns
// keep the upright normal of the initial fill.
void CMapCache::BuildNormals()
{
    const std::int32_t W = _iWidth;
    const std::int32_t H = _iHeight;
    const std::size_t iRow = static_cast<std::size_t>(_iGridWidth);
    _aNormals.assign(iRow * static_cast<std::size_t>(_iGridHeight), SNormal{0.0f, 1.0f, 0.0f});
    if (W <= 0 || H <= 0)
        return;
    const std::size_t iFaceRow = static_cast<std::size_t>(W) + 2;
    // Cell (i, j) has grid point (i, j) as its far corner, so real cells start at 1. Row 0 and
    // column 0 stay upright and let the sum below run without a border test.
    std::vector<SNormal> aFaces(iFaceRow * (static_cast<std::size_t>(H) + 2), SNormal{0.0f, 1.0f, 0.0f});
    const auto G = [&](std::int32_t iI, std::int32_t iJ) {
        return _aHeights[static_cast<std::size_t>(iJ) * iRow + static_cast<std::size_t>(iI)];
    };
    for (std::int32_t j = 1; j <= H; ++j)
        for (std::int32_t i = 1; i <= W; ++i)
        {
            const float fA = G(i - 1, j - 1);
            const float fC = G(i - 1, j);
            const float fB = G(i, j);
            // e1 runs from C to A and e2 from B to C, and their cross product in this order points
            // up. Flat ground gives (0, 0, -1) and (-1, 0, 0), hence (0, 1, 0); swapping the
            // factors would turn the normals downwards.
            const SNormal e1 = Normalise(0.0f, fA - fC, -1.0f);
            const SNormal e2 = Normalise(-1.0f, fC - fB, 0.0f);
            aFaces[static_cast<std::size_t>(j) * iFaceRow + static_cast<std::size_t>(i)]
                = Normalise(e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x);
        }
    for (std::int32_t j = 1; j < H; ++j)
        for (std::int32_t i = 1; i < W; ++i)
        {
            float fX = 0.0f, fY = 0.0f, fZ = 0.0f;
            for (std::int32_t iJ = j - 1; iJ <= j + 1; ++iJ)
                for (std::int32_t iI = i - 1; iI <= i + 1; ++iI)
                {
                    const SNormal& face = aFaces[static_cast<std::size_t>(iJ) * iFaceRow + static_cast<std::size_t>(iI)];
                    fX += face.x;
                    fY += face.y;
                    fZ += face.z;
                }
            // Each cell normal has length 1, so all nine weigh the same, however steep the cell.
            _aNormals[static_cast<std::size_t>(j) * iRow + static_cast<std::size_t>(i)] = Normalise(fX, fY, fZ);
        }
}

// Runs from Build and also from Read. The sizes are raised to at least 0 before the cast, since a
// negative one would become a huge allocation.
void CMapCache::BuildWaterMask()
{
    _abWater.assign(static_cast<std::size_t>(std::max(0, _iWidth)) * static_cast<std::size_t>(std::max(0, _iHeight)), false);
    for (std::int32_t y = 0; y < _iHeight; ++y)
        for (std::int32_t x = 0; x < _iWidth; ++x)
        {
            const CTerrain* pTerrain = _map.GetTerrainAt(CIntPoint(x, y));
            if (pTerrain != nullptr && pTerrain->IsWater())
                _abWater[static_cast<std::size_t>(y) * static_cast<std::size_t>(_iWidth) + static_cast<std::size_t>(x)] = true;
        }
}

// A rivers byte of exactly 0 marks a source. Going row by row fixes the order in which the sources
// are stored and handed out.
void CMapCache::BuildRiverSources()
{
    _aRiverSources.clear();
    for (std::int32_t y = 0; y < _iHeight; ++y)
        for (std::int32_t x = 0; x < _iWidth; ++x)
            if (_map.GetRiverAt(CIntPoint(x, y)) == 0)
                _aRiverSources.emplace_back(x, y);
}

// Marks pixels whose corner is cut so that a stair-stepped province border looks diagonal. The
// first pass finds upper corners, the second lower ones where no upper cut interferes. Border
// pixels are not tested because they lack neighbours, so they get no code, though they can get a
// mark.
void CMapCache::BuildCornerFlags()
{
    const std::size_t iRow = static_cast<std::size_t>(_iGridWidth);
    _aCornerFlags.assign(iRow * static_cast<std::size_t>(_iGridHeight), 0);
    const std::int32_t S = _map.GetSeaStart();
    const auto id = [this](std::int32_t iX, std::int32_t iY) { return _map.GetProvinceIdAtPixel(iX, iY); };
    const auto F = [&](std::int32_t iX, std::int32_t iY) -> std::uint8_t& {
        return _aCornerFlags[static_cast<std::size_t>(iY) * iRow + static_cast<std::size_t>(iX)];
    };
    // Replaces the corner code but keeps the mark bits that neighbours may already have set. When
    // a pixel meets both upper tests, the later up-right code is the one that stays.
    const auto SetCode = [&](std::int32_t iX, std::int32_t iY, std::uint8_t iCode) {
        F(iX, iY) = static_cast<std::uint8_t>((F(iX, iY) & ~_CORNER_CODES_) | iCode);
    };
    const auto HasCode = [&](std::int32_t iX, std::int32_t iY) { return (F(iX, iY) & _CORNER_CODES_) != 0; };
    const auto HasUpperCut = [&](std::int32_t iX, std::int32_t iY) {
        return (F(iX, iY) & (_CORNER_UP_LEFT_ | _CORNER_UP_RIGHT_)) != 0;
    };
    for (std::int32_t y = 1; y < _iHeight - 1; ++y)
        for (std::int32_t x = 1; x < _iWidth - 1; ++x)
        {
            const std::int32_t P = id(x, y), L = id(x - 1, y), R = id(x + 1, y), U = id(x, y - 1);
            if (U <= 0)
                continue;
            const std::int32_t UL = id(x - 1, y - 1), UR = id(x + 1, y - 1);
            // The pixels to the left, above and diagonally between belong to one other province,
            // so this pixel is a protruding corner. With P = 5 and L = UL = U = 7 the upper left
            // is cut. SameSide keeps coastlines out of it.
            if (P != L && L == UL && UL == U && SameSide(P, U, S))
            {
                SetCode(x, y, _CORNER_UP_LEFT_);
                F(x - 1, y) |= _MARK_RIGHT_CUT_;
            }
            if (P != U && U == UR && UR == R && SameSide(P, U, S))
            {
                SetCode(x, y, _CORNER_UP_RIGHT_);
                F(x + 1, y) |= _MARK_LEFT_CUT_;
            }
        }
    // Must be a separate pass: it asks for the upper cuts of row y + 1, which a single pass would
    // not have set yet.
    for (std::int32_t y = 1; y < _iHeight - 1; ++y)
        for (std::int32_t x = 1; x < _iWidth - 1; ++x)
        {
            const std::int32_t P = id(x, y);
            if (!IsLandId(P, S))
                continue;
            const std::int32_t L = id(x - 1, y), R = id(x + 1, y), U = id(x, y - 1), D = id(x, y + 1);
            const std::int32_t DL = id(x - 1, y + 1), DR = id(x + 1, y + 1);
            // Stricter than the upper test: both provinces must be land and the pixel must
            // continue upwards and to the right, for example P = U = R = 5 with L = DL = D = 7. An
            // upper cut in the pixel below or to the left would meet this one at the same corner
            // area, so it prevents the cut.
            if (!HasCode(x, y) && P != L && L == DL && DL == D && IsLandId(L, S) && P == U && P == R
                && !HasUpperCut(x, y + 1) && !HasUpperCut(x - 1, y))
            {
                SetCode(x, y, _CORNER_DOWN_LEFT_);
                F(x - 1, y) |= _MARK_RIGHT_CUT_;
            }
            if (!HasCode(x, y) && P != R && R == DR && DR == D && IsLandId(R, S) && P == U && P == L
                && !HasUpperCut(x, y + 1) && !HasUpperCut(x + 1, y))
            {
                SetCode(x, y, _CORNER_DOWN_RIGHT_);
                F(x + 1, y) |= _MARK_LEFT_CUT_;
            }
        }
}

// Must keep the exact field order that Deserialise expects. Call it before ReleaseBuildData if the
// river sources are to be stored, since afterwards their count is 0.
std::vector<std::uint8_t> CMapCache::Serialise() const
{
    const std::size_t iPoints = _aHeights.size();
    std::vector<std::uint8_t> aBytes;
    // The exact size: 20 header bytes and three lengths make 32, and a grid point takes 4 + 12 + 1
    // bytes. A 2 x 1 map has 6 points, so with one source it takes 32 + 102 + 8 = 142 bytes.
    aBytes.reserve(32 + iPoints * 17 + _aRiverSources.size() * 8);
    for (char c : MAGIC)
        aBytes.push_back(static_cast<std::uint8_t>(c));
    PutU32(aBytes, VERSION_A);
    PutU32(aBytes, VERSION_B);
    PutU32(aBytes, static_cast<std::uint32_t>(iPoints * 4));
    for (float fHeight : _aHeights)
        PutFloat(aBytes, fHeight);
    // Released normals are written flat, so the file still fits the grid.
    PutU32(aBytes, static_cast<std::uint32_t>(iPoints * 12));
    for (std::size_t i = 0; i < iPoints; ++i)
    {
        const SNormal normal = i < _aNormals.size() ? _aNormals[i] : SNormal{0.0f, 1.0f, 0.0f};
        PutFloat(aBytes, normal.x);
        PutFloat(aBytes, normal.y);
        PutFloat(aBytes, normal.z);
    }
    PutU32(aBytes, static_cast<std::uint32_t>(_aRiverSources.size()));
    for (const CIntPoint& source : _aRiverSources)
    {
        PutU32(aBytes, static_cast<std::uint32_t>(source.x));
        PutU32(aBytes, static_cast<std::uint32_t>(source.y));
    }
    aBytes.insert(aBytes.end(), _aCornerFlags.begin(), _aCornerFlags.end());
    return aBytes;
}

// Parses into local tables and moves them in only after the last check, so a false return leaves
// the members untouched.
bool CMapCache::Deserialise(const std::vector<std::uint8_t>& aBytes)
{
    // 64-bit arithmetic keeps the offsets below from overflowing, whatever count the file holds.
    const std::uint64_t iPoints = static_cast<std::uint64_t>(_iGridWidth) * static_cast<std::uint64_t>(_iGridHeight);
    const std::uint64_t iPixels = static_cast<std::uint64_t>(_iWidth) * static_cast<std::uint64_t>(_iHeight);
    const std::uint64_t iSize = aBytes.size();
    // The size test comes first, so the magic, both versions and the first length can be read
    // within the buffer.
    if (iSize < HEADER_BYTES + 4 || std::memcmp(aBytes.data(), MAGIC, sizeof(MAGIC)) != 0
        || GetU32(&aBytes[12]) != VERSION_A || GetU32(&aBytes[16]) != VERSION_B)
        return false;
    // Each length is checked against the grid before the next field is looked for.
    std::uint64_t iAt = HEADER_BYTES;
    if (GetU32(&aBytes[iAt]) != iPoints * 4)
        return false;
    iAt += 4;
    const std::uint64_t iHeightsAt = iAt;
    iAt += iPoints * 4;
    if (iSize < iAt + 4 || GetU32(&aBytes[iAt]) != iPoints * 12)
        return false;
    iAt += 4;
    const std::uint64_t iNormalsAt = iAt;
    iAt += iPoints * 12;
    if (iSize < iAt + 4)
        return false;
    const std::uint64_t iSources = GetU32(&aBytes[iAt]);
    // A pixel can be a source only once, so a larger count cannot come from this map.
    if (iSources > iPixels)
        return false;
    iAt += 4;
    const std::uint64_t iSourcesAt = iAt;
    iAt += iSources * 8;
    const std::uint64_t iFlagsAt = iAt;
    // Demands equality, so both a truncated file and one with trailing bytes are refused. The
    // reads below rely on this for their range.
    if (iSize != iFlagsAt + iPoints)
        return false;

    std::vector<float> aHeights(static_cast<std::size_t>(iPoints));
    for (std::size_t i = 0; i < aHeights.size(); ++i)
    {
        aHeights[i] = GetFloat(&aBytes[iHeightsAt + i * 4]);
        if (!std::isfinite(aHeights[i]))
            return false;
    }
    std::vector<SNormal> aNormals(static_cast<std::size_t>(iPoints));
    for (std::size_t i = 0; i < aNormals.size(); ++i)
    {
        const std::uint8_t* pAt = &aBytes[iNormalsAt + i * 12];
        aNormals[i] = SNormal{GetFloat(pAt), GetFloat(pAt + 4), GetFloat(pAt + 8)};
        if (!std::isfinite(aNormals[i].x) || !std::isfinite(aNormals[i].y) || !std::isfinite(aNormals[i].z))
            return false;
    }
    std::vector<CIntPoint> aSources;
    aSources.reserve(static_cast<std::size_t>(iSources));
    for (std::uint64_t i = 0; i < iSources; ++i)
    {
        const CIntPoint source(static_cast<std::int32_t>(GetU32(&aBytes[iSourcesAt + i * 8])),
                               static_cast<std::int32_t>(GetU32(&aBytes[iSourcesAt + i * 8 + 4])));
        // Values above the i32 range turn negative in the cast and are caught here too.
        if (source.x < 0 || source.y < 0 || source.x >= _iWidth || source.y >= _iHeight)
            return false;
        aSources.push_back(source);
    }
    _aHeights = std::move(aHeights);
    _aNormals = std::move(aNormals);
    _aRiverSources = std::move(aSources);
    _aCornerFlags.assign(aBytes.begin() + static_cast<std::ptrdiff_t>(iFlagsAt), aBytes.end());
    return true;
}

bool CMapCache::Write() const
{
    return MapCacheBytes::WriteFile(_sPath, Serialise());
}

bool CMapCache::Read()
{
    std::vector<std::uint8_t> aBytes;
    if (!MapCacheBytes::ReadFile(_sPath, aBytes))
        return false;
    if (!Deserialise(aBytes))
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "Map cache " << _sPath.CStr() << " does not fit the map; it is built anew." << std::endl;
        return false;
    }
    // The water mask is not in the file.
    BuildWaterMask();
    _bRead = true;
    return true;
}

void CMapCache::ReleaseBuildData()
{
    // clear alone keeps the capacity; shrink_to_fit asks for the memory back. Heights, flags and
    // water mask stay for the queries.
    _aNormals.clear();
    _aNormals.shrink_to_fit();
    _aRiverSources.clear();
    _aRiverSources.shrink_to_fit();
}

float CMapCache::GetVertexHeight(std::int32_t iI, std::int32_t iJ) const
{
    // The signs are tested before the cast to size_t, where a negative index would become a huge
    // one.
    if (iI < 0 || iJ < 0 || iI >= _iGridWidth || iJ >= _iGridHeight || _aHeights.empty())
        return 0.0f;
    return _aHeights[static_cast<std::size_t>(iJ) * static_cast<std::size_t>(_iGridWidth) + static_cast<std::size_t>(iI)];
}

float CMapCache::GetHeightAt(float fX, float fY) const
{
    // NaN and infinity are turned away before the conversion to an integer, which has no defined
    // result for them.
    if (_iGridWidth < 2 || _iGridHeight < 2 || !std::isfinite(fX) || !std::isfinite(fY))
        return 0.0f;
    // For x = 10 this gives 11.5, so i = 11 and the fraction is 0.5: halfway between grid points
    // 10 and 11.
    const float fPX = fX + 1.5f;
    const float fPY = fY + 1.5f;
    // i is the right-hand point of the cell and i - 1 the left one, hence the lower limit of 1.
    // Together with the clamped fractions, a position off the map takes the height of the nearest
    // edge: x = -5 gives i = 1 and fraction 0, which is grid point 0.
    const std::int32_t i = std::clamp(CIntPoint::TruncateToInt(fPX), 1, _iGridWidth - 1);
    const std::int32_t j = std::clamp(CIntPoint::TruncateToInt(fPY), 1, _iGridHeight - 1);
    const float fFX = std::clamp(fPX - static_cast<float>(i), 0.0f, 1.0f);
    const float fFY = std::clamp(fPY - static_cast<float>(j), 0.0f, 1.0f);
    const float fLeft = GetVertexHeight(i - 1, j - 1) + (GetVertexHeight(i - 1, j) - GetVertexHeight(i - 1, j - 1)) * fFY;
    const float fRight = GetVertexHeight(i, j - 1) + (GetVertexHeight(i, j) - GetVertexHeight(i, j - 1)) * fFY;
    return fLeft + (fRight - fLeft) * fFX;
}

CMapCache::SNormal CMapCache::GetNormal(std::int32_t iI, std::int32_t iJ) const
{
    if (iI < 0 || iJ < 0 || iI >= _iGridWidth || iJ >= _iGridHeight || _aNormals.empty())
        return SNormal{0.0f, 1.0f, 0.0f};
    return _aNormals[static_cast<std::size_t>(iJ) * static_cast<std::size_t>(_iGridWidth) + static_cast<std::size_t>(iI)];
}

std::uint8_t CMapCache::GetCornerFlags(std::int32_t iX, std::int32_t iY) const
{
    if (iX < 0 || iY < 0 || iX >= _iGridWidth || iY >= _iGridHeight || _aCornerFlags.empty())
        return 0;
    return _aCornerFlags[static_cast<std::size_t>(iY) * static_cast<std::size_t>(_iGridWidth) + static_cast<std::size_t>(iX)];
}

bool CMapCache::IsWater(std::int32_t iX, std::int32_t iY) const
{
    // Tests against the map size, not the grid size, because the mask has one entry per pixel.
    // Columns do not wrap here.
    if (iX < 0 || iY < 0 || iX >= _iWidth || iY >= _iHeight || _abWater.empty())
        return false;
    return _abWater[static_cast<std::size_t>(iY) * static_cast<std::size_t>(_iWidth) + static_cast<std::size_t>(iX)];
}
