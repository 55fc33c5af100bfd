// CMapCache: what the 3D map derives from the map bitmaps, kept in the map folder's
// cache/map.bin between runs: a height and a normal for every pixel corner (a grid of
// (W + 1) x (H + 1) points, row by row), the corner flags that cut the staircase outline of
// provinces along diagonals, the water mask and the river sources. One at a time
// (GetInstance); the graphical map owns it.
//
// File (little-endian, no padding): "MAP_CACHE" and three zero bytes, u32 2, u32 3; u32 L1 and
// the heights (W1 x H1 floats); u32 L2 and the normals (W1 x H1 x three floats); u32 N and the
// river sources (N x two i32); the corner flags (W1 x H1 bytes). The grid size is not stored:
// it comes from the map bitmaps when the file is read.
//
// Promises:
// - the file is read only when it is current: not older than any source bitmap or file of
//   the map (the topology bitmap among them) nor than the map logic's stamp cache/time, which
//   the map logic rewrites whenever it finds its map changed;
// - a file is read only when every length fits the grid (L1 = W1 H1 4, L2 = W1 H1 12,
//   N <= W H, exactly the bytes the lengths ask for), every river source lies on the map and
//   every height and normal is a finite number; anything else is built and written anew,
//   with one line on the Setup channel;
// - every query answers a defined value for points outside the grid.
// Needs the map logic (GetMapLogic) for its whole life. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "map/intpoint.h"

class CMapLogic;

class CMapCache
{
public:
    struct SNormal
    {
        float x;    // along the grid's columns
        float y;    // up
        float z;    // along the grid's rows
    };

    // Corner codes (low four bits) and the marks the neighbours set (high bits).
    enum
    {
        _CORNER_DOWN_RIGHT_ = 0x01,
        _CORNER_UP_LEFT_ = 0x02,
        _CORNER_DOWN_LEFT_ = 0x04,
        _CORNER_UP_RIGHT_ = 0x08,
        _CORNER_CODES_ = 0x0F,
        _MARK_LEFT_CUT_ = 0x10,     // the left neighbour cut its corner facing this pixel
        _MARK_RIGHT_CUT_ = 0x20     // the right neighbour cut its corner facing this pixel
    };

    // Reads the map folder's map.bin when it is current and sound, else builds the data from
    // the map logic and writes the file; becomes the instance.
    CMapCache();
    ~CMapCache();
    CMapCache(const CMapCache&) = delete;
    CMapCache& operator=(const CMapCache&) = delete;

    static CMapCache* GetInstance();

    // True when the file is missing, older than a source file or the stamp, or a source
    // file has no time.
    bool IsStale() const;
    // Every kind of data from the map logic.
    void Build();
    // False when the file could not be written (logged); the data in memory is whole.
    bool Write() const;
    // False, the data untouched, when the file is missing or does not fit the map.
    bool Read();
    // The bytes Write puts in the file, and the reader of such bytes (false when they do not
    // fit this map); the file functions use them.
    std::vector<std::uint8_t> Serialise() const;
    bool Deserialise(const std::vector<std::uint8_t>& aBytes);
    // The normals and river sources are needed only while the world is made.
    void ReleaseBuildData();

    const CString& GetPath() const;
    bool WasRead() const;
    std::int32_t GetGridWidth() const;
    std::int32_t GetGridHeight() const;

    // The height of grid point (i, j); 0 outside the grid.
    float GetVertexHeight(std::int32_t iI, std::int32_t iJ) const;
    // Bilinear between the grid points; grid point k stands at map position k - 0.5, so a
    // map position (x, y) reads the ground drawn at (x + 1, y + 1). Clamped to the grid.
    float GetHeightAt(float fX, float fY) const;
    // (0, 1, 0) outside the grid or once the build data is released.
    SNormal GetNormal(std::int32_t iI, std::int32_t iJ) const;
    // The corner flag byte of pixel (x, y); 0 outside the grid.
    std::uint8_t GetCornerFlags(std::int32_t iX, std::int32_t iY) const;
    // False outside the map.
    bool IsWater(std::int32_t iX, std::int32_t iY) const;
    const std::vector<CIntPoint>& GetRiverSources() const;
    const std::vector<float>& GetHeights() const;

private:
    void BuildHeights();
    void BuildNormals();
    void BuildWaterMask();
    void BuildRiverSources();
    void BuildCornerFlags();
    // Whether the pixel's terrain is left out of the corner heights (its first colour 255).
    bool IsExcluded(std::int32_t iX, std::int32_t iY) const;

    const CMapLogic& _map;
    std::vector<float> _aHeights;           // W1 x H1
    std::vector<SNormal> _aNormals;         // W1 x H1; empty once released
    std::vector<bool> _abWater;             // W x H, index y x W + x
    std::vector<std::uint8_t> _aCornerFlags;    // W1 x H1; last column and row stay 0
    std::vector<CIntPoint> _aRiverSources;  // row order; empty once released
    std::int32_t _iWidth;                   // map pixels
    std::int32_t _iHeight;
    std::int32_t _iGridWidth;               // W + 1
    std::int32_t _iGridHeight;              // H + 1
    CString _sPath;
    bool _bRead;                            // the data came from the file
};

inline const CString& CMapCache::GetPath() const { return _sPath; }
inline bool CMapCache::WasRead() const { return _bRead; }
inline std::int32_t CMapCache::GetGridWidth() const { return _iGridWidth; }
inline std::int32_t CMapCache::GetGridHeight() const { return _iGridHeight; }
inline const std::vector<CIntPoint>& CMapCache::GetRiverSources() const { return _aRiverSources; }
inline const std::vector<float>& CMapCache::GetHeights() const { return _aHeights; }
