// CBitmap: a plain pixel array in memory, loaded from bitmap files (.bmp) or created empty,
// copied between bitmaps of one depth and written back as a file. It holds no palette: an
// 8-bit pixel is the index stored in the file, kept as it is.
//
// Loading: 1, 8, 16 and 24 bits per pixel, uncompressed, and 8 bits run-length coded (RLE8).
// Row 0 is the image's top row; multi-byte pixels keep the file's byte order (blue, green,
// red for 24 bits). A file is validated before any pixel is touched, because map files come
// from mods: the info header must be the 40-byte kind, both sides at least 1 and at most
// _MAX_SIDE_ (negative, top-down heights are refused), the pixel data is read from the
// offset the header gives and must lie inside the file, a raw image must be all there, and
// an RLE8 run, absolute run or delta that would leave its row or the image fails the load.
// A failed load answers false with no pixels; what it means is the caller's decision.
#pragma once

#include <cstdint>
#include <vector>

class CFile;

class CBitmap
{
public:
    static constexpr std::int32_t _MAX_SIDE_ = 16384;

    // Empty: no size, no pixels.
    CBitmap();
    // 8, 16, 24 or 32 bits; pixels allocated and cleared. Other depths log and stay empty.
    CBitmap(std::int32_t iWidth, std::int32_t iHeight, std::uint32_t iBitsPerPixel);
    // Empty, then Load.
    explicit CBitmap(CFile& file);
    virtual ~CBitmap();

    bool Load(CFile& file);
    // Frees the pixels, then Load.
    bool Reload(CFile& file);
    // 8, 16 and 24 bits as they are, any other depth as 24; no colour table.
    void Save(CFile& file) const;
    void Clear();
    void Free();

    std::uint8_t* GetPixelAddress(std::int32_t iX, std::int32_t iY);
    const std::uint8_t* GetPixelAddress(std::int32_t iX, std::int32_t iY) const;
    // True for a point inside the image.
    bool Contains(std::int32_t iX, std::int32_t iY) const;

    // 5-6-5 bits of red, green and blue.
    static std::uint16_t PackRgb565(std::uint32_t iRed, std::uint32_t iGreen, std::uint32_t iBlue);
    // The source with its top-left corner at (x, y) of this bitmap.
    void Paste(const CBitmap& source, std::int32_t iX, std::int32_t iY);
    // This bitmap from the area of the source whose top-left corner is (x, y).
    void CopyFrom(const CBitmap& source, std::int32_t iX, std::int32_t iY);
    // True when this bitmap and the source's area at (x, y) differ in fewer than the given
    // number of pixels (8 bits) or bytes (24 bits).
    bool Matches(const CBitmap& source, std::int32_t iX, std::int32_t iY, std::int32_t iMaxDifferences) const;

    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    std::uint32_t GetBitsPerPixel() const;
    std::uint32_t GetBytesPerPixel() const;
    std::uint32_t GetColourCount() const;
    std::uint32_t GetRowBytes() const;
    std::uint32_t GetFileRowBytes() const;
    bool HasPixels() const;

private:
    bool LoadRaw(CFile& file);
    bool LoadRle8(CFile& file, std::uint32_t iDataOffset, std::int32_t iFileSize);
    // The checks shared by Paste, CopyFrom and Matches.
    bool IsCompatible(const CBitmap& source) const;

    std::int32_t _iWidth;               // pixels
    std::int32_t _iHeight;              // pixels
    std::uint32_t _iBytesPerPixel;      // 1, 2, 3 or 4 (1 also for 1-bit images)
    std::uint32_t _iBitsPerPixel;       // 1, 8, 16, 24 or 32
    std::uint32_t _iColourCount;        // created: by depth; loaded: the file's used colours
    std::uint32_t _iRowBytes;           // one row in memory, no padding
    std::uint32_t _iFileRowBytes;       // one row in the file, padded to 4 bytes
    std::vector<std::uint8_t> _aPixels; // rowBytes x height + 7 spare bytes
};

inline std::int32_t CBitmap::GetWidth() const { return _iWidth; }
inline std::int32_t CBitmap::GetHeight() const { return _iHeight; }
inline std::uint32_t CBitmap::GetBitsPerPixel() const { return _iBitsPerPixel; }
inline std::uint32_t CBitmap::GetBytesPerPixel() const { return _iBytesPerPixel; }
inline std::uint32_t CBitmap::GetColourCount() const { return _iColourCount; }
inline std::uint32_t CBitmap::GetRowBytes() const { return _iRowBytes; }
inline std::uint32_t CBitmap::GetFileRowBytes() const { return _iFileRowBytes; }
inline bool CBitmap::HasPixels() const { return !_aPixels.empty(); }
inline bool CBitmap::Contains(std::int32_t iX, std::int32_t iY) const
{
    return iX >= 0 && iY >= 0 && iX < _iWidth && iY < _iHeight && !_aPixels.empty();
}
inline std::uint8_t* CBitmap::GetPixelAddress(std::int32_t iX, std::int32_t iY)
{
    return _aPixels.data() + static_cast<std::size_t>(iX) * _iBytesPerPixel + static_cast<std::size_t>(iY) * _iRowBytes;
}
inline const std::uint8_t* CBitmap::GetPixelAddress(std::int32_t iX, std::int32_t iY) const
{
    return _aPixels.data() + static_cast<std::size_t>(iX) * _iBytesPerPixel + static_cast<std::size_t>(iY) * _iRowBytes;
}
