/*
 * Keeps an image in one block of bytes with row 0 at the top, and moves it to and from BMP files,
 * whose rows run bottom to top and are padded to four bytes. Load checks the header in local
 * variables, then sets the fields and sizes the block, and only then lets LoadRaw or LoadRle8 fill
 * it, since both rely on those fields. A failed load leaves no pixels behind. Paste, CopyFrom and
 * Matches work between two bitmaps and first pass through IsCompatible, which limits them to equal
 * depths of 8 or 24 bits.
 */
#include "map/bitmap.h"

#include <algorithm>
#include <cstring>

#include "foundation/file.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"

namespace
{
    constexpr std::uint32_t FILE_HEADER_BYTES = 14;
    constexpr std::uint32_t INFO_HEADER_BYTES = 40;
    constexpr std::uint32_t HEADER_BYTES = FILE_HEADER_BYTES + INFO_HEADER_BYTES;
    // Added behind the last row wherever pixels are allocated, so the block is longer than row
    // bytes times height, and even a 0 x 0 bitmap made by the constructor owns 7 bytes.
    constexpr std::uint32_t SPARE_BYTES = 7;

    // BMP numbers are little-endian. Putting them together byte by byte works at any alignment and
    // on any host byte order.
    std::uint32_t ReadU16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
    std::uint32_t ReadU32(const std::uint8_t* p)
    {
        // Each byte is widened to unsigned before its shift, because a top byte of 128 or more
        // moved up by 24 bits would not fit a signed int.
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
             | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    void PutU16(std::uint8_t* p, std::uint32_t i) { p[0] = i & 0xFF; p[1] = (i >> 8) & 0xFF; }
    void PutU32(std::uint8_t* p, std::uint32_t i)
    {
        PutU16(p, i & 0xFFFF);
        PutU16(p + 2, i >> 16);
    }

    // The length of a row in memory, without padding. At 1 bit eight pixels share a byte, rounded
    // up: a width of 10 takes (10 + 7) / 8 = 2 bytes.
    std::uint32_t RowBytesFor(std::uint32_t iBits, std::uint32_t iBytesPerPixel, std::int32_t iWidth)
    {
        const std::uint32_t iWidthU = static_cast<std::uint32_t>(iWidth);
        return iBits == 1 ? (iWidthU + 7) / 8 : iWidthU * iBytesPerPixel;
    }

    // The length of a row in the file, rounded up to a multiple of four. Five pixels of 24 bits
    // are 15 bytes and take 16; 33 pixels of 1 bit take 8.
    std::uint32_t FileRowBytesFor(std::uint32_t iBits, std::uint32_t iBytesPerPixel, std::int32_t iWidth)
    {
        const std::uint32_t iWidthU = static_cast<std::uint32_t>(iWidth);
        return iBits == 1 ? ((iWidthU + 31) / 32) * 4 : ((iBytesPerPixel * iWidthU + 3) / 4) * 4;
    }
}

CBitmap::CBitmap()
    : _iWidth(0), _iHeight(0), _iBytesPerPixel(0), _iBitsPerPixel(0), _iColourCount(0), _iRowBytes(0),
      _iFileRowBytes(0)
{
}

// Starts from the empty bitmap, so either early return leaves one with no size and no pixels. The
// depths differ from those of Load: 32 bits can be made here but not loaded, 1 bit the other way
// round.
CBitmap::CBitmap(std::int32_t iWidth, std::int32_t iHeight, std::uint32_t iBitsPerPixel) : CBitmap()
{
    switch (iBitsPerPixel)
    {
    case 8: _iBytesPerPixel = 1; _iColourCount = 256; break;
    case 16: _iBytesPerPixel = 2; _iColourCount = 65536; break;
    case 24: _iBytesPerPixel = 3; _iColourCount = 16777216; break;
    case 32: _iBytesPerPixel = 4; _iColourCount = 0; break;
    default:
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_) << "Illegal bitdepth" << std::endl;
        return;
    }
    // A side of 0 is accepted here, while Load wants at least 1. The two fields already set by the
    // switch are put back before leaving.
    if (iWidth < 0 || iHeight < 0 || iWidth > _MAX_SIDE_ || iHeight > _MAX_SIDE_)
    {
        _iBytesPerPixel = 0;
        _iColourCount = 0;
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_) << "Illegal bitmap size" << std::endl;
        return;
    }
    _iWidth = iWidth;
    _iHeight = iHeight;
    _iBitsPerPixel = iBitsPerPixel;
    _iRowBytes = RowBytesFor(iBitsPerPixel, _iBytesPerPixel, iWidth);
    _iFileRowBytes = FileRowBytesFor(iBitsPerPixel, _iBytesPerPixel, iWidth);
    // Cleared although a fresh bitmap need not be: what nobody wrote must read the same on
    // every machine.
    _aPixels.assign(static_cast<std::size_t>(_iRowBytes) * static_cast<std::size_t>(iHeight) + SPARE_BYTES, 0);
}

CBitmap::CBitmap(CFile& file) : CBitmap()
{
    // The result is dropped, so a caller learns of a failure only from the bitmap having no
    // pixels.
    Load(file);
}

CBitmap::~CBitmap() = default;

// Forgets the old image before looking at the file, so a failure never leaves the previous picture
// in place.
bool CBitmap::Load(CFile& file)
{
    Free();
    _iWidth = 0;
    _iHeight = 0;
    _iBytesPerPixel = 0;
    _iBitsPerPixel = 0;
    _iColourCount = 0;
    _iRowBytes = 0;
    _iFileRowBytes = 0;

    std::uint8_t aHeader[HEADER_BYTES];
    file.Seek(0);
    // Only this failure winds the file back to its start; the later ones leave the position where
    // reading stopped.
    if (!file.Read(aHeader, HEADER_BYTES) || aHeader[0] != 'B' || aHeader[1] != 'M')
    {
        file.Seek(0);
        return false;
    }
    // The offsets count from the start of the file, so the info header's own fields begin at 14.
    const std::uint32_t iDataOffset = ReadU32(aHeader + 10);
    const std::uint32_t iHeaderSize = ReadU32(aHeader + 14);
    const std::int32_t iWidth = static_cast<std::int32_t>(ReadU32(aHeader + 18));
    const std::int32_t iHeight = static_cast<std::int32_t>(ReadU32(aHeader + 22));
    const std::uint32_t iBits = ReadU16(aHeader + 28);
    const std::uint32_t iCompression = ReadU32(aHeader + 30);
    const std::uint32_t iColoursUsed = ReadU32(aHeader + 46);

    if (iHeaderSize != INFO_HEADER_BYTES)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_)
            << "Bitmap info header of " << iHeaderSize << " bytes is not supported, only " << INFO_HEADER_BYTES << "." << std::endl;
        return false;
    }
    std::uint32_t iBytesPerPixel = 0;
    switch (iBits)
    {
    case 1: case 8: iBytesPerPixel = 1; break;
    case 16: iBytesPerPixel = 2; break;
    case 24: iBytesPerPixel = 3; break;
    default:
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_) << "We do not support bitdepth at " << iBits << std::endl;
        return false;
    }
    // Compression 1 is RLE8, which is defined for 8 bits only; 0 is plain rows. Anything else is
    // refused without a log line.
    const bool bRle8 = iCompression == 1;
    if ((iCompression != 0 && !bRle8) || (bRle8 && iBits != 8))
        return false;
    // A negative height, which in a BMP means rows stored top to bottom, is turned away here too.
    if (iWidth < 1 || iHeight < 1 || iWidth > _MAX_SIDE_ || iHeight > _MAX_SIDE_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_)
            << "Bitmap of " << iWidth << " x " << iHeight << " pixels is out of range." << std::endl;
        return false;
    }
    const std::uint32_t iRowBytes = RowBytesFor(iBits, iBytesPerPixel, iWidth);
    const std::uint32_t iFileRowBytes = FileRowBytesFor(iBits, iBytesPerPixel, iWidth);
    const std::int32_t iFileSize = file.GetSize();
    // The packed size of an RLE8 image is not known beforehand, so just one two-byte code is
    // required. Plain rows must fit whole: 5 x 10 pixels at 24 bits need 16 x 10 = 160 bytes,
    // hence a file of at least 214 with the data at 54. The sum is done in 64 bits so that a huge
    // offset cannot wrap round and pass.
    const std::uint64_t iNeeded = bRle8 ? 2u : static_cast<std::uint64_t>(iFileRowBytes) * static_cast<std::uint64_t>(iHeight);
    if (iFileSize < 0 || iDataOffset < HEADER_BYTES
        || static_cast<std::uint64_t>(iDataOffset) + iNeeded > static_cast<std::uint64_t>(iFileSize))
    {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_)
            << "Bitmap pixel data at " << iDataOffset << " does not fit a file of " << iFileSize << " bytes." << std::endl;
        return false;
    }

    _iWidth = iWidth;
    _iHeight = iHeight;
    _iBitsPerPixel = iBits;
    _iBytesPerPixel = iBytesPerPixel;
    // Taken from the file as it stands, unlike the constructor, which derives the count from the
    // depth.
    _iColourCount = iColoursUsed;
    _iRowBytes = iRowBytes;
    _iFileRowBytes = iFileRowBytes;
    // Cleared: an RLE8 image need not write every pixel, and what it leaves must be the same
    // on every machine.
    _aPixels.assign(static_cast<std::size_t>(iRowBytes) * static_cast<std::size_t>(iHeight) + SPARE_BYTES, 0);

    // The data offset holds for every depth: a colour table or a longer gap comes first.
    const bool bLoaded = file.Seek(iDataOffset) && (bRle8 ? LoadRle8(file, iDataOffset, iFileSize) : LoadRaw(file));
    // The fields were set before the pixels were read, so the size has to go back to 0 together
    // with the half-filled block.
    if (!bLoaded)
    {
        Free();
        _iWidth = 0;
        _iHeight = 0;
        _iRowBytes = 0;
        return false;
    }
    return true;
}

// Expects the file to stand at the pixel data. Each row goes through a buffer of the padded
// length, and only the unpadded part is copied on; reading straight into the image would let the
// padding run into the next row.
bool CBitmap::LoadRaw(CFile& file)
{
    std::vector<std::uint8_t> aRow(_iFileRowBytes);
    for (std::int32_t iRow = _iHeight - 1; iRow >= 0; --iRow)
    {
        if (!file.Read(aRow.data(), _iFileRowBytes))
            return false;
        std::memcpy(GetPixelAddress(0, iRow), aRow.data(), _iRowBytes);
    }
    return true;
}

// Decodes pairs of bytes from the bottom left corner: a non-zero first byte repeats the second
// that many times, a zero makes the second an escape code. Every write is checked against the row
// and the data before it happens.
bool CBitmap::LoadRle8(CFile& file, std::uint32_t iDataOffset, std::int32_t iFileSize)
{
    // Cannot wrap, as Load has made sure that at least two bytes follow the offset.
    const std::uint32_t iCount = static_cast<std::uint32_t>(iFileSize) - iDataOffset;
    std::vector<std::uint8_t> aData(iCount);
    if (!file.Read(aData.data(), iCount))
        return false;

    // Signed and 64 bits wide, because the row goes to -1 after the top row has ended.
    std::int64_t iX = 0;
    std::int64_t iY = _iHeight - 1;
    std::uint32_t i = 0;
    const auto Fail = [](const char* pWhat) {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_) << "RLE8 bitmap: " << pWhat << std::endl;
        return false;
    };
    while (i < iCount)
    {
        if (i + 1 >= iCount)
            return Fail("the data ends inside a code");
        const std::uint32_t iFirst = aData[i];
        const std::uint32_t iSecond = aData[i + 1];
        i += 2;
        if (iFirst != 0)
        {
            // Runs do not continue on the next row: at column 8 of a 10 pixel row a run of 3 would
            // reach 11 and fails. Pixels after the end of the top row fail as well.
            if (iY < 0 || iX + iFirst > _iWidth)
                return Fail("a run leaves its row");
            std::memset(GetPixelAddress(static_cast<std::int32_t>(iX), static_cast<std::int32_t>(iY)), static_cast<int>(iSecond), iFirst);
            iX += iFirst;
            continue;
        }
        switch (iSecond)
        {
        case 0:
            iX = 0;
            --iY;
            // An end of line after the top row is common before the end of the bitmap.
            if (iY < -1)
                return Fail("an end of line above the top row");
            break;
        case 1:
            return true;
        case 2:
            if (i + 1 >= iCount)
                return Fail("the data ends inside a delta");
            // A delta moves right and up without writing, so the pixels it jumps over keep the 0
            // from Load.
            iX += aData[i];
            iY -= aData[i + 1];
            i += 2;
            if (iX > _iWidth || iY < 0)
                return Fail("a delta leaves the image");
            break;
        default:
        {
            const std::uint32_t iRun = iSecond;
            if (iY < 0 || iX + iRun > _iWidth)
                return Fail("an absolute run leaves its row");
            if (i + iRun > iCount)
                return Fail("the data ends inside an absolute run");
            std::memcpy(GetPixelAddress(static_cast<std::int32_t>(iX), static_cast<std::int32_t>(iY)), aData.data() + i, iRun);
            iX += iRun;
            // Literal bytes are padded to an even count, so a run of 5 takes up 6. If the padding
            // byte is missing at the very end, i passes iCount by one and the loop simply stops.
            i += iRun + (iRun & 1);
            break;
        }
        }
    }
    // No end-of-bitmap code: the codes so far are the image.
    return true;
}

bool CBitmap::Reload(CFile& file)
{
    Free();
    return Load(file);
}

void CBitmap::Save(CFile& file) const
{
    // Depths other than 8, 16 and 24 are written as 24; a 32 bit pixel then gives its first three
    // bytes and loses the fourth.
    const std::uint32_t iBits = (_iBitsPerPixel == 8 || _iBitsPerPixel == 16 || _iBitsPerPixel == 24) ? _iBitsPerPixel : 24;
    const std::uint32_t iBytes = iBits / 8;
    const std::uint32_t iFileRowBytes = FileRowBytesFor(iBits, iBytes, _iWidth);
    const std::uint32_t iImageBytes = iFileRowBytes * static_cast<std::uint32_t>(_iHeight);

    // Fields not set below stay 0, among them the compression, which marks the rows as plain.
    std::uint8_t aHeader[HEADER_BYTES] = {};
    aHeader[0] = 'B';
    aHeader[1] = 'M';
    PutU32(aHeader + 2, HEADER_BYTES + iImageBytes);
    PutU32(aHeader + 10, HEADER_BYTES);
    PutU32(aHeader + 14, INFO_HEADER_BYTES);
    PutU32(aHeader + 18, static_cast<std::uint32_t>(_iWidth));
    PutU32(aHeader + 22, static_cast<std::uint32_t>(_iHeight));
    PutU16(aHeader + 26, 1);
    PutU16(aHeader + 28, iBits);
    // The horizontal and vertical resolution, in pixels per metre.
    PutU32(aHeader + 38, 2834);
    PutU32(aHeader + 42, 2834);
    file.WriteData(aHeader, HEADER_BYTES);

    std::vector<std::uint8_t> aRow(iFileRowBytes, 0);
    for (std::int32_t iRow = _iHeight - 1; iRow >= 0; --iRow)
    {
        // Keeps the padding at the end of each row at 0.
        std::fill(aRow.begin(), aRow.end(), 0);
        for (std::int32_t iX = 0; iX < _iWidth && !_aPixels.empty(); ++iX)
            std::memcpy(aRow.data() + static_cast<std::size_t>(iX) * iBytes, GetPixelAddress(iX, iRow),
                        std::min(iBytes, _iBytesPerPixel));
        file.WriteData(aRow.data(), iFileRowBytes);
    }
}

// Sets the pixels to 0 but keeps size and depth, whereas Free gives up the pixels themselves.
void CBitmap::Clear()
{
    std::fill(_aPixels.begin(), _aPixels.end(), 0);
}

// Leaves width, height and depth as they were; Load resets them on its own. Clearing alone would
// keep the memory reserved, hence the request to shrink.
void CBitmap::Free()
{
    _aPixels.clear();
    _aPixels.shrink_to_fit();
}

// Red goes to the top five bits, green to the middle six, blue to the low five. Values above the
// range are cut to the maximum first, as masking 256 would otherwise turn full red into 0. For
// 255, 128, 64 the parts are 63488 + 1024 + 8 = 64520.
std::uint16_t CBitmap::PackRgb565(std::uint32_t iRed, std::uint32_t iGreen, std::uint32_t iBlue)
{
    const std::uint32_t iR = std::min<std::uint32_t>(iRed, 248) & 0xF8;
    const std::uint32_t iG = std::min<std::uint32_t>(iGreen, 252) & 0xFC;
    const std::uint32_t iB = std::min<std::uint32_t>(iBlue, 255);
    return static_cast<std::uint16_t>((iR << 8) | (iG << 3) | (iB >> 3));
}

// A depth mismatch or an unsupported depth is logged; missing pixels only give false.
bool CBitmap::IsCompatible(const CBitmap& source) const
{
    if (source._iBitsPerPixel != _iBitsPerPixel)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_) << "Not compatible bitdepths." << std::endl;
        return false;
    }
    if (_iBitsPerPixel != 8 && _iBitsPerPixel != 24)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_DEBUG_) << "Unsupported depth." << std::endl;
        return false;
    }
    return HasPixels() && source.HasPixels();
}

// Lays the whole source over this bitmap with its top left corner at iX, iY. The position may be
// negative or reach past the edge; what falls outside is left out.
void CBitmap::Paste(const CBitmap& source, std::int32_t iX, std::int32_t iY)
{
    if (!IsCompatible(source))
        return;
    for (std::int32_t j = 0; j < source._iHeight; ++j)
    {
        // In 64 bits, so a position near the 32-bit limit plus the row does not overflow.
        const std::int64_t iTargetY = static_cast<std::int64_t>(iY) + j;
        if (iTargetY >= _iHeight)
            break;
        // Rows above the top are skipped, not ended at, because later rows may still land inside.
        if (iTargetY < 0)
            continue;
        for (std::int32_t i = 0; i < source._iWidth; ++i)
        {
            const std::int64_t iTargetX = static_cast<std::int64_t>(iX) + i;
            if (iTargetX >= _iWidth)
                break;
            if (iTargetX < 0)
                continue;
            std::memcpy(GetPixelAddress(static_cast<std::int32_t>(iTargetX), static_cast<std::int32_t>(iTargetY)),
                        source.GetPixelAddress(i, j), _iBytesPerPixel);
        }
    }
}

// The reverse of Paste: iX, iY is a place in the source, and the part from there on fills this
// bitmap from its own corner.
void CBitmap::CopyFrom(const CBitmap& source, std::int32_t iX, std::int32_t iY)
{
    if (!IsCompatible(source) || iX < 0 || iY < 0)
        return;
    // Clipped to both images: 20 columns wanted from column 90 of a source 100 wide give 10, and
    // the rest of this bitmap keeps its old pixels. A start beyond the source gives 0 or less, and
    // the loops do nothing.
    const std::int32_t iColumns = std::min(_iWidth, source._iWidth - iX);
    const std::int32_t iRows = std::min(_iHeight, source._iHeight - iY);
    for (std::int32_t j = 0; j < iRows; ++j)
        for (std::int32_t i = 0; i < iColumns; ++i)
            std::memcpy(GetPixelAddress(i, j), source.GetPixelAddress(iX + i, iY + j), _iBytesPerPixel);
}

bool CBitmap::Matches(const CBitmap& source, std::int32_t iX, std::int32_t iY, std::int32_t iMaxDifferences) const
{
    if (!IsCompatible(source) || iX < 0 || iY < 0)
        return false;
    const std::int32_t iColumns = std::min(_iWidth, source._iWidth - iX);
    const std::int32_t iRows = std::min(_iHeight, source._iHeight - iY);
    std::int32_t iDifferences = 0;
    for (std::int32_t j = 0; j < iRows; ++j)
        for (std::int32_t i = 0; i < iColumns; ++i)
        {
            const std::uint8_t* pMine = GetPixelAddress(i, j);
            const std::uint8_t* pTheirs = source.GetPixelAddress(iX + i, iY + j);
            // Counts differing bytes, not pixels: a 24 bit pixel that differs in two of its
            // colours adds 2.
            if (_iBitsPerPixel == 8)
                iDifferences += pMine[0] != pTheirs[0] ? 1 : 0;
            else
                for (int k = 0; k < 3; ++k)
                    iDifferences += pMine[k] != pTheirs[k] ? 1 : 0;
            // The count never goes down, so the comparison can stop here without looking at the
            // remaining pixels.
            if (iDifferences > iMaxDifferences)
                return false;
        }
    return iDifferences < iMaxDifferences;
}
