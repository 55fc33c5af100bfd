/*
 * Turns an image file into a filled device texture in one pass: ReadFile fetches the bytes,
 * DecodeImage picks a reader, PadToPowerOfTwo widens 2D images, and the device is asked for a
 * texture last. Each step stops the chain on failure and leaves its reason in sError. All decoding
 * happens in memory, so a bad file never reaches the device.
 */
#include "render/textureloader.h"

#include <fstream>

#include "foundation/hostpath.h"
#include "foundation/mathhelpers.h"
#include "render/bmptexturereader.h"
#include "render/ddsreader.h"
#include "render/devicetexture.h"
#include "render/renderdevice.h"
#include "render/textureimage.h"
#include "render/tgareader.h"

namespace
{
bool EndsWithTga(const CString& sName)
{
    const std::size_t iLength = sName.Length();
    // Lengths are unsigned, so a shorter name would wrap round in the subtraction below.
    if (iLength < 4)
        return false;
    CString sEnd = sName.SubString(iLength - 4, iLength);
    sEnd.ToLower();
    return sEnd == ".tga";
}
}

bool CTextureLoader::ReadFile(const CString& sPath, std::vector<std::uint8_t>& aBytes, CString& sError)
{
    // Opened at the end so that tellg gives the size, which is checked before the buffer grows;
    // seekg then goes back to the start.
    std::ifstream stream(CHostPath::ForReading(sPath).CStr(), std::ios::binary | std::ios::ate);
    if (!stream)
    {
        sError = "the file cannot be opened";
        return false;
    }
    const std::streamoff iSize = stream.tellg();
    if (iSize < 0 || static_cast<std::uint64_t>(iSize) > _MAX_FILE_SIZE_)
    {
        sError = "the file is too large";
        return false;
    }
    aBytes.resize(static_cast<std::size_t>(iSize));
    stream.seekg(0);
    // An empty file succeeds with no bytes and is left for DecodeImage to refuse.
    if (iSize > 0 && !stream.read(reinterpret_cast<char*>(aBytes.data()), iSize))
    {
        sError = "the file cannot be read";
        return false;
    }
    return true;
}

bool CTextureLoader::DecodeImage(const std::uint8_t* pData, std::size_t iSize, const CString& sName,
                                 CTextureImage& image, CString& sError)
{
    // Contents come before the name, so DDS data under a .tga name is read as DDS. A TGA the
    // reader accepts cannot be caught by these tests: its second byte is a map type of 0 or 1,
    // never a letter.
    if (iSize >= 4 && pData[0] == 'D' && pData[1] == 'D' && pData[2] == 'S' && pData[3] == ' ')
        return CDdsReader::Read(pData, iSize, image, sError);
    if (iSize >= 2 && pData[0] == 'B' && pData[1] == 'M')
        return CBmpTextureReader::Read(pData, iSize, image, sError);
    if (EndsWithTga(sName))
        return CTgaReader::Read(pData, iSize, image, sError);
    sError = "not an image format that is read";
    image.Clear();
    return false;
}

void CTextureLoader::PadToPowerOfTwo(CTextureImage& image)
{
    const std::uint32_t iWidth = image.GetWidth();
    const std::uint32_t iHeight = image.GetHeight();
    const std::uint32_t iPaddedWidth = NextPowerOfTwo(iWidth);
    const std::uint32_t iPaddedHeight = NextPowerOfTwo(iHeight);
    if (image.GetDepth() != 1 || (iPaddedWidth == iWidth && iPaddedHeight == iHeight))
        return;
    CTextureImage padded;
    // Allocate zeroes the texels, which makes the added border transparent: a 100 x 60 image lands
    // in 128 x 64 with columns 100 to 127 and rows 60 to 63 left at 0. If the size is refused, the
    // image stays as it was.
    if (!padded.Allocate(iPaddedWidth, iPaddedHeight, 1, image.GetFormat()))
        return;
    for (std::uint32_t y = 0; y < iHeight; ++y)
        for (std::uint32_t x = 0; x < iWidth; ++x)
            padded.SetTexel(x, y, 0, image.GetTexel(x, y));
    image = std::move(padded);
}

CDeviceTexture* CTextureLoader::CreateTextureFromFile(CRenderDevice& device, const CString& sPath, bool bVolume,
                                                      SImageInfo& info, CString& sError)
{
    info = SImageInfo();
    std::vector<std::uint8_t> aBytes;
    if (!ReadFile(sPath, aBytes, sError))
        return nullptr;
    CTextureImage image;
    if (!DecodeImage(aBytes.data(), aBytes.size(), sPath, image, sError))
        return nullptr;
    // Recorded before padding, so callers see the file's own size. It stays filled if a later step
    // fails; the returned pointer alone tells success.
    info._iWidth = image.GetWidth();
    info._iHeight = image.GetHeight();
    info._iDepth = image.GetDepth();
    info._eFormat = image.GetFormat();
    CDeviceTexture* pTexture = nullptr;
    if (bVolume)
        pTexture = device.CreateVolumeTexture(image.GetWidth(), image.GetHeight(), image.GetDepth(), image.GetFormat());
    else
    {
        if (image.GetDepth() != 1)
        {
            sError = "a volume file asked for as a 2D texture";
            return nullptr;
        }
        PadToPowerOfTwo(image);
        pTexture = device.CreateTexture(image.GetWidth(), image.GetHeight(), 0, _TEXTURE_2D_, image.GetFormat());
    }
    if (pTexture == nullptr)
    {
        sError = "the device cannot make a texture of this size";
        return nullptr;
    }
    if (!pTexture->SetTexels(image.GetTexels()))
    {
        // The texture has no other holder yet, so it is released here or lost.
        pTexture->Release();
        sError = "the texture does not fit the image";
        return nullptr;
    }
    return pTexture;
}
