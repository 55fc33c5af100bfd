// CFlagAtlas: the one texture that holds every country's flag, a grid of cells of one flag
// each, so that a flag anywhere on the map or in the interface is a texture coordinate
// look-up. Country index k (from 1) has cell k - 1, row by row from the top left; index 0
// (and an index the atlas does not hold) is taken as 1. A cell covers 1 / columns of the
// texture's width and 1 / rows of its height.
//
// Grid, from n = the number of countries with index 0 and s = the truncated square root of
// n: for s a power of two, s rows of s columns (2s when s x s < n); otherwise rows and columns
// are both the smallest power of two not below s.
//
// This atlas is composed on the processor from one picture per country, <folder>/<tag>.tga
// (a tag whose first character is a letter), each scaled into its cell. It keeps no cache
// file: the pictures are small and few. A missing or unreadable picture leaves its cell
// opaque white, logged as missing. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/vector2.h"

class CCountryDatabase;
class CDeviceTexture;
class CRenderDevice;
class CTextureImage;

class CFlagAtlas
{
public:
    static constexpr std::int32_t _FLAG_SIZE_ = 64;

    CFlagAtlas(std::int32_t iFlagWidth = _FLAG_SIZE_, std::int32_t iFlagHeight = _FLAG_SIZE_);
    ~CFlagAtlas();
    CFlagAtlas(const CFlagAtlas&) = delete;
    CFlagAtlas& operator=(const CFlagAtlas&) = delete;

    // The pictures of the tags, in index order (entry 0 the null tag "---"), from the folder.
    // An atlas loaded before is replaced.
    void Load(const CString& sFolder, const std::vector<CString>& asTags, CRenderDevice& device);
    // The same for every country of the database.
    void Load(const CString& sFolder, const CCountryDatabase& countries, CRenderDevice& device);
    // The atlas from pictures given in index order (a null entry, and entry 0, has none).
    void Build(const std::vector<const CTextureImage*>& apPictures, CRenderDevice& device);

    // The texture coordinates of the country's cell's top-left corner.
    CVector2 GetFlagUV(std::int32_t iCountryIndex) const;
    // (columns, rows); (0, 0) before loading.
    CIntPair GetGridSize() const;
    // Null before loading or when the device made no texture; not counted for the caller.
    CDeviceTexture* GetTexture() const;

    // (columns, rows) for n countries with index 0.
    static CIntPair ComputeGridSize(std::int32_t iEntries);

private:
    void Release();

    CDeviceTexture* _pTexture;           // a reference
    std::vector<CVector2> _aCells;       // by cell number, index k at k - 1
    std::int32_t _iRows;
    std::int32_t _iColumns;
    std::int32_t _iFlagWidth;
    std::int32_t _iFlagHeight;
};

inline CIntPair CFlagAtlas::GetGridSize() const { return CIntPair(_iColumns, _iRows); }
inline CDeviceTexture* CFlagAtlas::GetTexture() const { return _pTexture; }
