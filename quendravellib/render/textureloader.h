// CTextureLoader: makes device textures from image files: the file's bytes are read (at
// most _MAX_FILE_SIZE_), the reader is chosen by the file's first bytes (DDS, BMP) or else
// its name (TGA), the image is decoded and checked, and a texture of its size is made and
// filled. A volume texture needs a file with depth (a DDS volume); a 2D file asked for as a
// volume becomes a volume of one slice. Nothing here logs: the caller gets the reason.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "render/devicetypes.h"

class CDeviceTexture;
class CRenderDevice;
class CTextureImage;

class CTextureLoader
{
public:
    static constexpr std::size_t _MAX_FILE_SIZE_ = 256u * 1024u * 1024u;

    // What the file held.
    struct SImageInfo
    {
        std::uint32_t _iWidth = 0;
        std::uint32_t _iHeight = 0;
        std::uint32_t _iDepth = 0;
        ETextureFormat _eFormat = _FMT_UNKNOWN_;
    };

    // The texture, or null with the reason in sError.
    static CDeviceTexture* CreateTextureFromFile(CRenderDevice& device, const CString& sPath, bool bVolume,
                                                 SImageInfo& info, CString& sError);
    // The image of the file's bytes; the name decides only between TGA and nothing.
    static bool DecodeImage(const std::uint8_t* pData, std::size_t iSize, const CString& sName, CTextureImage& image,
                            CString& sError);
    // The image in the top-left corner of a transparent power-of-two image (2D only).
    static void PadToPowerOfTwo(CTextureImage& image);
    // The file's bytes, through the game's path rules; false with the reason.
    static bool ReadFile(const CString& sPath, std::vector<std::uint8_t>& aBytes, CString& sError);
};
