// What the fuzz targets of the texture readers check besides the sanitizers: a read that
// succeeds gives an image of an accepted size with a texel for every pixel; one that fails
// says why and leaves the image empty.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "foundation/string.h"
#include "render/textureimage.h"

template <typename TRead>
int FuzzTextureReader(const std::uint8_t* pData, std::size_t iSize, TRead read)
{
    CTextureImage image;
    CString sError;
    if (read(pData, iSize, image, sError))
    {
        if (!CTextureImage::IsAcceptedSize(image.GetWidth(), image.GetHeight(), image.GetDepth()))
            std::abort();
        const std::size_t iTexels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * image.GetDepth();
        if (image.GetTexels().size() != iTexels || !sError.IsEmpty())
            std::abort();
    }
    else if (sError.IsEmpty() || !image.GetTexels().empty())
        std::abort();
    return 0;
}
