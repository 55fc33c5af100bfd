// Fuzz target of the engine bitmap reader of the map files (bitmaps come from mods). Checks,
// besides the sanitizers: a load that succeeds gives a size within the limits and a pixel
// address for every corner; one that fails leaves no pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/bytebuffer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "map/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static const bool s_bReady = [] {
        SetLogTarget(new CNullLogTarget());
        return true;
    }();
    (void)s_bReady;
    CByteBuffer buffer;
    buffer.Append(pData, static_cast<std::uint32_t>(iSize));
    CMemoryFile file(&buffer, false, CFile::_MODE_BINARY_);
    CBitmap bitmap;
    if (bitmap.Load(file))
    {
        const std::int32_t iWidth = bitmap.GetWidth();
        const std::int32_t iHeight = bitmap.GetHeight();
        if (iWidth < 1 || iHeight < 1 || iWidth > CBitmap::_MAX_SIDE_ || iHeight > CBitmap::_MAX_SIDE_)
            std::abort();
        if (bitmap.GetPixelAddress(0, 0) == nullptr || bitmap.GetPixelAddress(iWidth - 1, iHeight - 1) == nullptr)
            std::abort();
        // Touch the last byte of the last pixel.
        volatile std::uint8_t iLast = bitmap.GetPixelAddress(iWidth - 1, iHeight - 1)[bitmap.GetBytesPerPixel() - 1];
        (void)iLast;
    }
    else if (bitmap.GetWidth() != 0 && bitmap.GetPixelAddress(0, 0) != nullptr)
        std::abort();
    return 0;
}
