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
// The atlas is composed on the processor from one picture per country, <tag>.tga in the
// flags folder of the graphics folder (tags whose first character is a letter only), and
// cached as flagfiles.txt (the expected names) and flagfiles.dds (32-bit ARGB, one level).
// The cache is used when it is up to date (IsCacheStale) and rebuilt otherwise, or when the
// caller asks. Beside them flagfiles_missing.txt lists the pictures that were missing when
// the atlas was built, so a picture that is still missing does not force a rebuild at every
// start; a listed picture that appears does. A missing picture leaves its cell opaque white
// and is logged at every start. An atlas larger than the device's largest texture is made
// with smaller cells (the texture coordinates stay the same). Failures of the cache files
// lead to a rebuild, never to an error; a texture that cannot be made is logged and a white
// one takes its place. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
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
    static constexpr const char* _LIST_FILE_ = "flagfiles.txt";
    static constexpr const char* _TEXTURE_FILE_ = "flagfiles.dds";
    static constexpr const char* _MISSING_FILE_ = "flagfiles_missing.txt";

    // Where the pictures and the cache are.
    struct SFolders
    {
        CString _sCacheFolder;   // of the base game ("gfx\flags")
        CString _sBasePath;      // the graphics folder ("gfx")
        CString _sModPath;       // the mod's graphics folder
        int _iMode = 0;          // as CDirectorySettings: 0 base only, 1 replace, 2 extend
    };
    // Shows a loading text by its key ("PROC_FLAGS" or "LOAD_FLAGS").
    using FShowText = std::function<void(const char* pKey)>;

    CFlagAtlas(std::int32_t iFlagWidth = _FLAG_SIZE_, std::int32_t iFlagHeight = _FLAG_SIZE_);
    ~CFlagAtlas();
    CFlagAtlas(const CFlagAtlas&) = delete;
    CFlagAtlas& operator=(const CFlagAtlas&) = delete;

    // The atlas of the tags, in index order (entry 0 the null tag "---"): from the cache
    // when it is up to date and bRebuild is clear, else from the pictures, writing the
    // cache. An atlas loaded before is replaced.
    void Load(const SFolders& folders, const std::vector<CString>& asTags, CRenderDevice& device, bool bRebuild,
              const FShowText& showText = FShowText());
    // The same for every country of the database, with the folders of the directory
    // settings and a rebuild when the map logic rebuilds its own caches.
    void Load(const CString& sCacheFolder, const CCountryDatabase& countries, CRenderDevice& device,
              const FShowText& showText = FShowText());
    // The atlas from pictures given in index order (a null entry, and entry 0, has none),
    // without any file.
    void Build(const std::vector<const CTextureImage*>& apPictures, CRenderDevice& device);

    // True when the cache must be rebuilt for these tags.
    bool IsCacheStale(const SFolders& folders, const std::vector<CString>& asTags) const;
    // Whether the last Load composed the atlas from the pictures.
    bool WasRebuilt() const;

    // The texture coordinates of the country's cell's top-left corner.
    CVector2 GetFlagUV(std::int32_t iCountryIndex) const;
    // (columns, rows); (0, 0) before loading.
    CIntPair GetGridSize() const;
    // The size of one cell in texels (smaller than asked when the device needed it).
    CIntPair GetCellSize() const;
    // Null before loading; not counted for the caller.
    CDeviceTexture* GetTexture() const;

    // (columns, rows) for n countries with index 0.
    static CIntPair ComputeGridSize(std::int32_t iEntries);
    // The folders of the directory settings (base only without any).
    static SFolders GetFolders(const CString& sCacheFolder);
    // The expected picture names, "<tag>.tga", of the tags that start with a letter.
    static std::vector<CString> GetExpectedNames(const std::vector<CString>& asTags);
    // A cache file's path: the cache folder's, or the mod's flags folder's in a mod mode.
    static CString GetCachePath(const SFolders& folders, const char* pFile);
    // Where a picture is read from.
    static CString GetPicturePath(const SFolders& folders, const CString& sName);

private:
    void Release();
    // The grid and cell table for n entries, with cells that fit the device.
    void LayOut(std::int32_t iEntries, const CRenderDevice& device);
    // Lays out the grid and composes the texels of the pictures.
    std::vector<std::uint32_t> Compose(const std::vector<const CTextureImage*>& apPictures, const CRenderDevice& device);
    // The texture of the texels; false, with a white one of one texel, when the device
    // refuses it.
    bool MakeTexture(std::uint32_t iWidth, std::uint32_t iHeight, const std::vector<std::uint32_t>& aTexels,
                     CRenderDevice& device);
    bool LoadCache(const SFolders& folders, const std::vector<CString>& asTags, CRenderDevice& device);
    void Rebuild(const SFolders& folders, const std::vector<CString>& asTags, CRenderDevice& device);

    CDeviceTexture* _pTexture;           // a reference
    std::vector<CVector2> _aCells;       // by cell number, index k at k - 1
    std::int32_t _iRows;
    std::int32_t _iColumns;
    std::int32_t _iFlagWidth;            // as asked
    std::int32_t _iFlagHeight;
    std::int32_t _iCellWidth;            // as made
    std::int32_t _iCellHeight;
    bool _bRebuilt;
};

inline CIntPair CFlagAtlas::GetGridSize() const { return CIntPair(_iColumns, _iRows); }
inline CIntPair CFlagAtlas::GetCellSize() const { return CIntPair(_iCellWidth, _iCellHeight); }
inline CDeviceTexture* CFlagAtlas::GetTexture() const { return _pTexture; }
inline bool CFlagAtlas::WasRebuilt() const { return _bRebuilt; }
