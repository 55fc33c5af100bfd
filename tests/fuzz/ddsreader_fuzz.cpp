// Fuzz target of the DDS texture reader (texture files come from mods). Every image it reads
// is also written again as the 32-bit ARGB form of the program's own caches, which must read
// back to the very same texels.
#include "texturereader_fuzz.h"

#include "render/ddsreader.h"
#include "render/ddswriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    FuzzTextureReader(pData, iSize, &CDdsReader::Read);
    CTextureImage image;
    CString sError;
    if (CDdsReader::Read(pData, iSize, image, sError) && image.GetDepth() == 1)
    {
        const std::vector<std::uint8_t> aWritten = CDdsWriter::WriteArgb(image);
        CTextureImage again;
        if (aWritten.empty() || !CDdsReader::Read(aWritten.data(), aWritten.size(), again, sError)
            || again.GetWidth() != image.GetWidth() || again.GetHeight() != image.GetHeight()
            || again.GetTexels() != image.GetTexels())
            std::abort();
    }
    return 0;
}
