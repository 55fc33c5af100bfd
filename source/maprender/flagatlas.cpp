#include "maprender/flagatlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "render/devicetexture.h"
#include "render/renderdevice.h"
#include "render/textureimage.h"
#include "render/textureloader.h"

namespace
{
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

bool IsPowerOfTwo(std::int32_t i) { return i > 0 && (i & (i - 1)) == 0; }

// The picture of a tag; null (logged) when it cannot be read.
std::unique_ptr<CTextureImage> ReadPicture(const CString& sFolder, const CString& sTag)
{
    const CString sPath = sFolder + "/" + sTag + ".tga";
    std::vector<std::uint8_t> aBytes;
    CString sError;
    auto pImage = std::make_unique<CTextureImage>();
    if (CTextureLoader::ReadFile(sPath, aBytes, sError)
        && CTextureLoader::DecodeImage(aBytes.data(), aBytes.size(), sPath, *pImage, sError)
        && pImage->GetWidth() > 0 && pImage->GetHeight() > 0)
        return pImage;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Missing flag for " << sTag << " (" << sPath << ": " << sError
                                                << ")" << std::endl;
    return nullptr;
}
}

CFlagAtlas::CFlagAtlas(std::int32_t iFlagWidth, std::int32_t iFlagHeight)
    : _pTexture(nullptr), _iRows(0), _iColumns(0), _iFlagWidth(std::max(1, iFlagWidth)),
      _iFlagHeight(std::max(1, iFlagHeight))
{
}

CFlagAtlas::~CFlagAtlas() { Release(); }

void CFlagAtlas::Release()
{
    if (_pTexture != nullptr)
        _pTexture->Release();
    _pTexture = nullptr;
    _aCells.clear();
    _iRows = _iColumns = 0;
}

CIntPair CFlagAtlas::ComputeGridSize(std::int32_t iEntries)
{
    const std::int32_t n = std::max(1, iEntries);
    const std::int32_t s = std::max(1, static_cast<std::int32_t>(std::sqrt(static_cast<double>(n))));
    if (IsPowerOfTwo(s))
        return CIntPair(s * s >= n ? s : 2 * s, s);
    const std::int32_t iSide = static_cast<std::int32_t>(NextPowerOfTwo(static_cast<std::uint32_t>(s)));
    return CIntPair(iSide, iSide);
}

void CFlagAtlas::Load(const CString& sFolder, const std::vector<CString>& asTags, CRenderDevice& device)
{
    std::vector<std::unique_ptr<CTextureImage>> apOwned(asTags.size());
    std::vector<const CTextureImage*> apPictures(asTags.size(), nullptr);
    for (std::size_t k = 1; k < asTags.size(); ++k)
    {
        const CString& sTag = asTags[k];
        if (sTag.IsEmpty() || std::isalpha(static_cast<unsigned char>(sTag.GetAt(0))) == 0)
            continue;
        apOwned[k] = ReadPicture(sFolder, sTag);
        apPictures[k] = apOwned[k].get();
    }
    Build(apPictures, device);
}

void CFlagAtlas::Load(const CString& sFolder, const CCountryDatabase& countries, CRenderDevice& device)
{
    std::vector<CString> asTags;
    for (std::int32_t k = 0; k < countries.GetCount(); ++k)
        asTags.push_back(countries.GetTag(k).GetText());
    Load(sFolder, asTags, device);
}

void CFlagAtlas::Build(const std::vector<const CTextureImage*>& apPictures, CRenderDevice& device)
{
    Release();
    const std::int32_t n = static_cast<std::int32_t>(apPictures.size());
    const CIntPair grid = ComputeGridSize(n);
    _iColumns = grid.x;
    _iRows = grid.y;
    const std::int32_t iWidth = _iFlagWidth * _iColumns;
    const std::int32_t iHeight = _iFlagHeight * _iRows;
    std::vector<std::uint32_t> aTexels(static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight), WHITE);
    for (std::int32_t k = 1; k < n; ++k)
    {
        const std::int32_t i = k - 1;
        const std::int32_t iRow = i / _iColumns;
        const std::int32_t iColumn = i % _iColumns;
        _aCells.emplace_back(static_cast<float>(iColumn) / static_cast<float>(_iColumns),
                             static_cast<float>(iRow) / static_cast<float>(_iRows));
        const CTextureImage* pPicture = apPictures[static_cast<std::size_t>(k)];
        if (pPicture == nullptr || pPicture->GetWidth() == 0 || pPicture->GetHeight() == 0)
            continue;
        // Nearest texel: a picture of another size still fills its cell.
        for (std::int32_t y = 0; y < _iFlagHeight; ++y)
        {
            const std::uint32_t iSourceY = static_cast<std::uint32_t>(
                static_cast<std::int64_t>(y) * pPicture->GetHeight() / static_cast<std::uint32_t>(_iFlagHeight));
            std::uint32_t* pRow = &aTexels[static_cast<std::size_t>(iRow * _iFlagHeight + y) * static_cast<std::size_t>(iWidth)
                                           + static_cast<std::size_t>(iColumn * _iFlagWidth)];
            for (std::int32_t x = 0; x < _iFlagWidth; ++x)
            {
                const std::uint32_t iSourceX = static_cast<std::uint32_t>(
                    static_cast<std::int64_t>(x) * pPicture->GetWidth() / static_cast<std::uint32_t>(_iFlagWidth));
                pRow[x] = pPicture->GetTexel(iSourceX, iSourceY);
            }
        }
    }
    // With its whole chain of smaller levels, as the effects sample it with the texture's own
    // filtering.
    _pTexture = device.CreateTexture(static_cast<std::uint32_t>(iWidth), static_cast<std::uint32_t>(iHeight), 0,
                                     _TEXTURE_2D_, _FMT_A8R8G8B8_);
    if (_pTexture == nullptr || !_pTexture->SetTexels(aTexels))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The flag atlas of " << iWidth << " x " << iHeight
                                                    << " could not be made" << std::endl;
}

CVector2 CFlagAtlas::GetFlagUV(std::int32_t iCountryIndex) const
{
    const std::int32_t i = std::max(1, iCountryIndex) - 1;
    if (i >= static_cast<std::int32_t>(_aCells.size()))
        return CVector2(0.0f, 0.0f);
    return _aCells[static_cast<std::size_t>(i)];
}
