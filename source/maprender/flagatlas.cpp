/*
 * Packs the countries' flag pictures into one texture of equal cells and tells where each
 * country's cell starts. Load takes the tags in country order, asks IsCacheStale whether the atlas
 * on disk still fits them and their pictures, then reads it with LoadCache or makes it anew with
 * Rebuild. Both lay out the grid from the number of tags, entry 0 included, though entry 0 gets no
 * cell: country k sits in cell k - 1. Build composes an atlas from pictures in memory and leaves
 * the disk alone. If the device refuses the texture, a single white texel stands in for it.
 */
#include "maprender/flagatlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "map/map.h"
#include "render/ddswriter.h"
#include "render/devicetexture.h"
#include "render/devicetypes.h"
#include "render/renderdevice.h"
#include "render/textureimage.h"
#include "render/textureloader.h"
#include "shell/directorysettings.h"

namespace
{
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

// i & (i - 1) clears the lowest set bit, so nothing remains of a power of two: 8 & 7 is 0, while
// 12 & 11 leaves 8. Zero and negative numbers are refused first.
bool IsPowerOfTwo(std::int32_t i) { return i > 0 && (i & (i - 1)) == 0; }

CString Lower(CString s)
{
    s.ToLower();
    return s;
}

// The host file a read of the path opens; empty when there is none.
CString ExistingFile(const CString& sPath)
{
    const CString sHost = CHostPath::ForReading(sPath);
    // A folder of that name counts as no file.
    return CHostPath::Exists(sHost) && !CHostPath::IsFolder(sHost) ? sHost : CString();
}

bool ModificationTime(const CString& sHostPath, std::filesystem::file_time_type& time)
{
    // The overload with an error code reports a file that cannot be queried instead of throwing;
    // the time means nothing when the result is false.
    std::error_code error;
    time = std::filesystem::last_write_time(std::filesystem::path(sHostPath.ToStdString()), error);
    return !error;
}

// The blank-separated names of a cache list; false when it cannot be read.
bool ReadNames(const CString& sPath, std::vector<CString>& asNames)
{
    // Emptied first, so a list that cannot be opened leaves no names from an earlier call.
    // IsCacheStale relies on this for the missing list, whose result it ignores.
    asNames.clear();
    const CString sHost = ExistingFile(sPath);
    if (sHost.IsEmpty())
        return false;
    std::ifstream in(sHost.ToStdString(), std::ios::binary);
    if (!in)
        return false;
    std::string sName;
    // Splits at white space, so a name must not hold a blank: it would come back as two and upset
    // the count in IsCacheStale. An empty file is a valid list of no names.
    while (in >> sName)
        asNames.emplace_back(sName);
    return !in.bad();
}

// Writes the names, each followed by one blank, through a temporary file.
bool WriteNames(const CString& sPath, const std::vector<CString>& asNames)
{
    try
    {
        CDiscFile file(sPath, 0, true, CString());
        CString sText;
        for (const CString& sName : asNames)
            sText += sName + " ";
        file.WriteData(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
        return true;
    }
    catch (const CException&)
    {
        // The failure becomes a result, as a cache that cannot be written must not stop the flags:
        // Rebuild logs it and goes on.
        return false;
    }
}

bool WriteBytes(const CString& sPath, const std::vector<std::uint8_t>& aBytes)
{
    try
    {
        CDiscFile file(sPath, 0, true, CString());
        file.WriteData(aBytes.data(), static_cast<std::uint32_t>(aBytes.size()));
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

// The index of the tag among the tags, case ignored; 0 for none.
std::int32_t FindTag(const std::vector<CString>& asTags, const CString& sTag)
{
    const CString sLower = Lower(sTag);
    // Starts at 1, which leaves 0 free to mean none. Of two equal tags the first wins.
    for (std::size_t k = 1; k < asTags.size(); ++k)
        if (Lower(asTags[k]) == sLower)
            return static_cast<std::int32_t>(k);
    return 0;
}

// The country of a picture name, as the atlas takes it: the part before the first dot is
// the tag and the rest must be exactly ".tga". 0 for a name the atlas does not take; an
// unknown tag is logged.
std::int32_t CountryOfName(const std::vector<CString>& asTags, const CString& sName)
{
    const std::size_t iDot = sName.Find('.');
    // A name with a second dot, such as "ABC.old.tga", fails here without a log line, because the
    // rest after the first dot is not ".tga".
    if (iDot == CString::npos || sName.SubString(iDot, sName.Length()) != CString(".tga"))
        return 0;
    const CString sTag = sName.SubString(0, iDot);
    // A tag longer than three characters is not looked up and is logged like an unknown one.
    const std::int32_t iIndex = sTag.Length() > 3 ? 0 : FindTag(asTags, sTag);
    if (iIndex == 0)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Flag for none existant country " << sTag << " found!"
                                                    << std::endl;
    return iIndex;
}

// Null stands for a file that cannot be read, one that cannot be decoded and a picture without
// texels alike; the error text is dropped.
std::unique_ptr<CTextureImage> ReadPicture(const CString& sPath)
{
    std::vector<std::uint8_t> aBytes;
    CString sError;
    auto pImage = std::make_unique<CTextureImage>();
    if (CTextureLoader::ReadFile(sPath, aBytes, sError)
        && CTextureLoader::DecodeImage(aBytes.data(), aBytes.size(), sPath, *pImage, sError)
        && pImage->GetWidth() > 0 && pImage->GetHeight() > 0)
        return pImage;
    return nullptr;
}
}

// Sizes below 1 are raised to 1, so a cell has at least one texel.
CFlagAtlas::CFlagAtlas(std::int32_t iFlagWidth, std::int32_t iFlagHeight)
    : _pTexture(nullptr), _iRows(0), _iColumns(0), _iFlagWidth(std::max(1, iFlagWidth)),
      _iFlagHeight(std::max(1, iFlagHeight)), _iCellWidth(_iFlagWidth), _iCellHeight(_iFlagHeight),
      _bRebuilt(false)
{
}

CFlagAtlas::~CFlagAtlas() { Release(); }

// Also empties the layout, so it has to run before LayOut or Compose and not after: the columns
// and rows would be 0 when the texture size is worked out. A second call does nothing more.
void CFlagAtlas::Release()
{
    if (_pTexture != nullptr)
        _pTexture->Release();
    _pTexture = nullptr;
    _aCells.clear();
    _iRows = _iColumns = 0;
}

// Returns columns in x and rows in y, both powers of two. The count includes entry 0, which needs
// no cell.
CIntPair CFlagAtlas::ComputeGridSize(std::int32_t iEntries)
{
    const std::int32_t n = std::max(1, iEntries);
    const std::int32_t s = std::max(1, static_cast<std::int32_t>(std::sqrt(static_cast<double>(n))));
    // 16 entries give s = 4 and a 4 x 4 grid; 20 also give s = 4 but need 8 x 4. The tightest case
    // is 3 entries: s = 1 gives 2 x 1, just enough for entries 1 and 2.
    if (IsPowerOfTwo(s))
        return CIntPair(s * s >= n ? s : 2 * s, s);
    // 100 entries give s = 10, rounded up to a 16 x 16 grid.
    const std::int32_t iSide = static_cast<std::int32_t>(NextPowerOfTwo(static_cast<std::uint32_t>(s)));
    return CIntPair(iSide, iSide);
}

CFlagAtlas::SFolders CFlagAtlas::GetFolders(const CString& sCacheFolder)
{
    SFolders folders;
    folders._sCacheFolder = sCacheFolder;
    folders._sBasePath = "gfx";
    if (const CDirectorySettings* pSettings = GetDirectorySettings())
    {
        folders._sBasePath = pSettings->GetBasePath(CDirectorySettings::_FOLDER_GFX_);
        folders._sModPath = pSettings->GetModPath(CDirectorySettings::_FOLDER_GFX_);
        folders._iMode = pSettings->GetFolderMode(CDirectorySettings::_FOLDER_GFX_);
    }
    return folders;
}

// Tags that do not start with a letter have no picture and are left out, so the result can be
// shorter than the tags and its positions are not country indices. CountryOfName finds the index
// again.
std::vector<CString> CFlagAtlas::GetExpectedNames(const std::vector<CString>& asTags)
{
    std::vector<CString> asNames;
    for (std::size_t k = 0; k < asTags.size(); ++k)
        if (!asTags[k].IsEmpty() && std::isalpha(static_cast<unsigned char>(asTags[k].GetAt(0))) != 0)
            asNames.push_back(asTags[k] + ".tga");
    return asNames;
}

// The plain game keeps its cache in the cache folder; in the other modes it lies in the mod's own
// flags folder, so the two do not overwrite each other.
CString CFlagAtlas::GetCachePath(const SFolders& folders, const char* pFile)
{
    if (folders._iMode == CDirectorySettings::_MODE_BASE_)
        return folders._sCacheFolder + "\\" + pFile;
    return folders._sModPath + "/flags/" + pFile;
}

// In replace mode the base folder is never tried, even when the mod lacks the picture. In extend
// mode the choice is made picture by picture.
CString CFlagAtlas::GetPicturePath(const SFolders& folders, const CString& sName)
{
    if (folders._iMode == CDirectorySettings::_MODE_REPLACE_)
        return folders._sModPath + "/flags/" + sName;
    if (folders._iMode == CDirectorySettings::_MODE_EXTEND_)
    {
        const CString sMod = folders._sModPath + "/flags/" + sName;
        if (!ExistingFile(sMod).IsEmpty())
            return sMod;
    }
    return folders._sBasePath + "/flags/" + sName;
}

// The list file's time stands for the time of the build. The checks that need only the cache files
// come first, before the one that looks up every picture.
bool CFlagAtlas::IsCacheStale(const SFolders& folders, const std::vector<CString>& asTags) const
{
    const CString sList = ExistingFile(GetCachePath(folders, _LIST_FILE_));
    if (sList.IsEmpty() || ExistingFile(GetCachePath(folders, _TEXTURE_FILE_)).IsEmpty())
        return true;
    std::vector<CString> asNames;
    std::filesystem::file_time_type listTime;
    if (!ReadNames(GetCachePath(folders, _LIST_FILE_), asNames) || !ModificationTime(sList, listTime))
        return true;
    const std::vector<CString> asExpected = GetExpectedNames(asTags);
    // Equal counts together with the lookup of each expected name below catch both added and
    // dropped countries.
    if (asNames.size() != asExpected.size())
        return true;
    const std::set<CString> names(asNames.begin(), asNames.end());
    std::vector<CString> asMissing;
    // Without a missing list no name counts as missing, so a picture that is absent makes the
    // cache stale.
    ReadNames(GetCachePath(folders, _MISSING_FILE_), asMissing);
    const std::set<CString> missing(asMissing.begin(), asMissing.end());
    for (const CString& sName : asExpected)
    {
        if (names.count(sName) == 0)
            return true;
        const CString sPicture = ExistingFile(GetPicturePath(folders, sName));
        const bool bWasMissing = missing.count(sName) != 0;
        if (sPicture.IsEmpty())
        {
            // A picture already absent at the last build is no change; one that has vanished since
            // then is.
            if (!bWasMissing)
                return true;
            continue;
        }
        std::filesystem::file_time_type pictureTime;
        // Stale as well when a picture listed as missing is there now, or when one is newer than
        // the list.
        if (bWasMissing || !ModificationTime(sPicture, pictureTime) || pictureTime > listTime)
            return true;
    }
    return false;
}

// Sets the grid, the cell size and the texture coordinates, starting from the full flag size each
// time so that an earlier shrinking does not carry over.
void CFlagAtlas::LayOut(std::int32_t iEntries, const CRenderDevice& device)
{
    const CIntPair grid = ComputeGridSize(iEntries);
    _iColumns = grid.x;
    _iRows = grid.y;
    _iCellWidth = _iFlagWidth;
    _iCellHeight = _iFlagHeight;
    const SDeviceCaps caps = device.GetCaps();
    const std::int64_t iMaxWidth = std::max<std::uint32_t>(1, caps._iMaxTextureWidth);
    const std::int64_t iMaxHeight = std::max<std::uint32_t>(1, caps._iMaxTextureHeight);
    // Both sides are halved together to keep the flag's shape: 16 columns of 256 texels make 4096,
    // and under a limit of 2048 the cells become 128 wide. It stops at cells of 1 x 1 even if the
    // grid is still too large. The products are 64-bit so they cannot overflow.
    while ((static_cast<std::int64_t>(_iCellWidth) * _iColumns > iMaxWidth
            || static_cast<std::int64_t>(_iCellHeight) * _iRows > iMaxHeight)
           && (_iCellWidth > 1 || _iCellHeight > 1))
    {
        _iCellWidth = std::max(1, _iCellWidth / 2);
        _iCellHeight = std::max(1, _iCellHeight / 2);
    }
    if (_iCellWidth != _iFlagWidth || _iCellHeight != _iFlagHeight)
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_)
            << "The flag atlas of " << _iColumns << " x " << _iRows << " flags is made with cells of " << _iCellWidth
            << " x " << _iCellHeight << " to fit the largest texture of " << iMaxWidth << " x " << iMaxHeight
            << std::endl;
    _aCells.clear();
    // The corners are fractions of the grid and not of texels, so they hold for any cell size.
    // With 8 columns and 4 rows entry 10 is cell 9, column 1 of row 1, at (0.125, 0.25).
    for (std::int32_t k = 1; k < std::max(1, iEntries); ++k)
    {
        const std::int32_t i = k - 1;
        _aCells.emplace_back(static_cast<float>(i % _iColumns) / static_cast<float>(_iColumns),
                             static_cast<float>(i / _iColumns) / static_cast<float>(_iRows));
    }
}

// Overwrites _pTexture without releasing it, so callers run Release first. False means the atlas
// was refused; _pTexture is then the white texel, or null if that failed too.
bool CFlagAtlas::MakeTexture(std::uint32_t iWidth, std::uint32_t iHeight, const std::vector<std::uint32_t>& aTexels,
                             CRenderDevice& device)
{
    // With its whole chain of smaller levels, as the effects sample it with the texture's own
    // filtering.
    _pTexture = device.CreateTexture(iWidth, iHeight, 0, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    if (_pTexture != nullptr && _pTexture->SetTexels(aTexels))
        return true;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The flag atlas of " << iWidth << " x " << iHeight
                                                << " could not be made; the flags are drawn white" << std::endl;
    if (_pTexture != nullptr)
        _pTexture->Release();
    // One texel answers every coordinate, so the corners in _aCells can stay as they are.
    _pTexture = device.CreateTexture(1, 1, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    if (_pTexture != nullptr && !_pTexture->SetTexels({WHITE}))
    {
        _pTexture->Release();
        _pTexture = nullptr;
    }
    return false;
}

void CFlagAtlas::Build(const std::vector<const CTextureImage*>& apPictures, CRenderDevice& device)
{
    Release();
    const std::vector<std::uint32_t> aTexels = Compose(apPictures, device);
    MakeTexture(static_cast<std::uint32_t>(_iCellWidth * _iColumns), static_cast<std::uint32_t>(_iCellHeight * _iRows),
                aTexels, device);
}

// Entry k of the pictures is country k and entry 0 is not looked at. Calls LayOut itself, so the
// cell size and grid are valid for the caller afterwards.
std::vector<std::uint32_t> CFlagAtlas::Compose(const std::vector<const CTextureImage*>& apPictures,
                                               const CRenderDevice& device)
{
    const std::int32_t n = static_cast<std::int32_t>(apPictures.size());
    LayOut(n, device);
    const std::int32_t iWidth = _iCellWidth * _iColumns;
    const std::int32_t iHeight = _iCellHeight * _iRows;
    // White from the start, so cells without a picture and the unused ones at the end of the grid
    // stay white.
    std::vector<std::uint32_t> aTexels(static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight), WHITE);
    for (std::int32_t k = 1; k < n; ++k)
    {
        const std::int32_t i = k - 1;
        const std::int32_t iRow = i / _iColumns;
        const std::int32_t iColumn = i % _iColumns;
        const CTextureImage* pPicture = apPictures[static_cast<std::size_t>(k)];
        if (pPicture == nullptr || pPicture->GetWidth() == 0 || pPicture->GetHeight() == 0)
            continue;
        // Nearest texel: a picture of another size still fills its cell.
        for (std::int32_t y = 0; y < _iCellHeight; ++y)
        {
            // Scales by whole-number division, which stays inside the picture: for 64 rows in a
            // cell of 32, y = 31 reads row 62; for 16 rows it reads row 15.
            const std::uint32_t iSourceY = static_cast<std::uint32_t>(
                static_cast<std::int64_t>(y) * pPicture->GetHeight() / static_cast<std::uint32_t>(_iCellHeight));
            std::uint32_t* pRow = &aTexels[static_cast<std::size_t>(iRow * _iCellHeight + y) * static_cast<std::size_t>(iWidth)
                                           + static_cast<std::size_t>(iColumn * _iCellWidth)];
            for (std::int32_t x = 0; x < _iCellWidth; ++x)
            {
                const std::uint32_t iSourceX = static_cast<std::uint32_t>(
                    static_cast<std::int64_t>(x) * pPicture->GetWidth() / static_cast<std::uint32_t>(_iCellWidth));
                pRow[x] = pPicture->GetTexel(iSourceX, iSourceY);
            }
        }
    }
    return aTexels;
}

// Writes the list, then the missing list, then the atlas. The list comes before the pictures are
// read, so a picture changed during the build is newer than the list and makes the cache stale.
void CFlagAtlas::Rebuild(const SFolders& folders, const std::vector<CString>& asTags, CRenderDevice& device)
{
    const std::vector<CString> asExpected = GetExpectedNames(asTags);
    // The old atlas goes before the list is written: a start that breaks off while the
    // pictures are read leaves no atlas beside the new list, and the next one rebuilds.
    const CString sList = GetCachePath(folders, _LIST_FILE_);
    const CString sTexture = GetCachePath(folders, _TEXTURE_FILE_);
    std::error_code error;
    // The error is ignored, as there may be no old atlas to remove.
    std::filesystem::remove(std::filesystem::path(CHostPath::ForWriting(sTexture).ToStdString()), error);
    CHostPath::CreateFolders(CHostPath::ForWriting(sList));
    if (!WriteNames(sList, asExpected))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The flag list " << sList << " could not be written"
                                                    << std::endl;

    // apOwned keeps the pictures alive until Compose has read them through the plain pointers in
    // apPictures. Both are indexed by country.
    std::vector<std::unique_ptr<CTextureImage>> apOwned(asTags.size());
    std::vector<const CTextureImage*> apPictures(asTags.size(), nullptr);
    std::vector<CString> asMissing;
    for (const CString& sName : asExpected)
    {
        std::unique_ptr<CTextureImage> pPicture = ReadPicture(GetPicturePath(folders, sName));
        if (pPicture == nullptr)
        {
            // A picture that exists but cannot be decoded lands on this list too.
            asMissing.push_back(sName);
            continue;
        }
        const std::int32_t iIndex = CountryOfName(asTags, sName);
        // The first picture for a country is kept.
        if (iIndex == 0 || apPictures[static_cast<std::size_t>(iIndex)] != nullptr)
            continue;
        apOwned[static_cast<std::size_t>(iIndex)] = std::move(pPicture);
        apPictures[static_cast<std::size_t>(iIndex)] = apOwned[static_cast<std::size_t>(iIndex)].get();
    }
    for (std::size_t k = 1; k < asTags.size(); ++k)
        if (apPictures[k] == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Missing flag for " << asTags[k] << std::endl;
    // The old texture stays in use until the pictures are read, and goes before Compose lays out
    // the new grid.
    Release();
    const std::vector<std::uint32_t> aTexels = Compose(apPictures, device);
    const std::uint32_t iWidth = static_cast<std::uint32_t>(_iCellWidth * _iColumns);
    const std::uint32_t iHeight = static_cast<std::uint32_t>(_iCellHeight * _iRows);
    MakeTexture(iWidth, iHeight, aTexels, device);

    // Written before the atlas, so that a start broken off between the two leaves no atlas and the
    // next one rebuilds.
    if (!WriteNames(GetCachePath(folders, _MISSING_FILE_), asMissing))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The flag cache could not be written" << std::endl;
    // Kept even when this device refused the texture: the composed flags are right.
    if (!WriteBytes(sTexture, CDdsWriter::WriteArgb(iWidth, iHeight, aTexels)))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The flag atlas " << sTexture << " could not be written"
                                                    << std::endl;
}

// False means the atlas file could not be used, and the current texture and layout are then
// untouched. True says only that the file was read: the texture may still be the white texel.
bool CFlagAtlas::LoadCache(const SFolders& folders, const std::vector<CString>& asTags, CRenderDevice& device)
{
    CTextureImage image;
    const CString sPath = GetCachePath(folders, _TEXTURE_FILE_);
    std::vector<std::uint8_t> aBytes;
    CString sError;
    if (!CTextureLoader::ReadFile(sPath, aBytes, sError)
        || !CTextureLoader::DecodeImage(aBytes.data(), aBytes.size(), sPath, image, sError) || image.GetDepth() != 1)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "The flag atlas " << sPath << " is not read (" << sError
                                                    << "); it is made again" << std::endl;
        return false;
    }
    Release();
    // Needed for the texture coordinates; the texture itself takes its size from the file,
    // whatever cell size comes out here.
    LayOut(static_cast<std::int32_t>(asTags.size()), device);
    std::vector<CString> asMissing;
    ReadNames(GetCachePath(folders, _MISSING_FILE_), asMissing);
    const std::set<CString> missing(asMissing.begin(), asMissing.end());
    // The pictures are not opened on this path, so the missing list serves to log the same
    // countries that Rebuild would.
    std::vector<bool> abHas(asTags.size(), false);
    for (const CString& sName : GetExpectedNames(asTags))
        if (missing.count(sName) == 0)
            if (const std::int32_t iIndex = CountryOfName(asTags, sName); iIndex > 0)
                abHas[static_cast<std::size_t>(iIndex)] = true;
    for (std::size_t k = 1; k < asTags.size(); ++k)
        if (!abHas[k])
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Missing flag for " << asTags[k] << std::endl;
    MakeTexture(image.GetWidth(), image.GetHeight(), image.GetTexels(), device);
    return true;
}

void CFlagAtlas::Load(const SFolders& folders, const std::vector<CString>& asTags, CRenderDevice& device,
                      bool bRebuild, const FShowText& showText)
{
    SFolders used = folders;
    if (used._iMode == CDirectorySettings::_MODE_REPLACE_)
        used._sBasePath = used._sModPath;
    _bRebuilt = bRebuild || IsCacheStale(used, asTags);
    // Shown once, before the work starts: if the atlas then proves unreadable, the loading text
    // stays although the flags are rebuilt.
    if (showText)
        showText(_bRebuilt ? "PROC_FLAGS" : "LOAD_FLAGS");
    // IsCacheStale looks only at names and times, so a damaged atlas file is first noticed here
    // and leads to a rebuild.
    if (!_bRebuilt && LoadCache(used, asTags, device))
        return;
    _bRebuilt = true;
    Rebuild(used, asTags, device);
}

void CFlagAtlas::Load(const CString& sCacheFolder, const CCountryDatabase& countries, CRenderDevice& device,
                      const FShowText& showText)
{
    // Tags are taken in database order, entry 0 included, so the index GetFlagUV takes is the
    // database's own.
    std::vector<CString> asTags;
    for (std::int32_t k = 0; k < countries.GetCount(); ++k)
        asTags.push_back(countries.GetTag(k).GetText());
    const CMapLogic* pMap = GetMapLogic();
    Load(GetFolders(sCacheFolder), asTags, device, pMap != nullptr && pMap->MustRebuildCaches(), showText);
}

// Gives the cell's upper left corner. Index 0 and negative ones are treated as country 1, and an
// index past the last cell, or any index before a layout exists, gives (0, 0), which is the first
// cell's corner too.
CVector2 CFlagAtlas::GetFlagUV(std::int32_t iCountryIndex) const
{
    const std::int32_t i = std::max(1, iCountryIndex) - 1;
    if (i >= static_cast<std::int32_t>(_aCells.size()))
        return CVector2(0.0f, 0.0f);
    return _aCells[static_cast<std::size_t>(i)];
}
