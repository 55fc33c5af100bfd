/*
 * Decodes a still cursor or icon, or an animated cursor, into RGBA frames and a list of steps that
 * says which frame shows for how long. Load reads the file and hands the bytes to Parse, which
 * picks ParseAnimation or ParseContainer by the leading tags. ParseAnimation calls ParseContainer
 * for each of its icon chunks, so both kinds share one image decoder. Sizes and offsets from the
 * data are checked against the bytes at hand before they are used, and a failed Parse leaves no
 * frames or steps.
 */
#include "platform/cursorfile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
// Builds the value from single bytes, low byte first, so neither alignment nor the host's byte
// order matters.
std::uint32_t Read16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }

std::uint32_t Read32(const std::uint8_t* p)
{
    // Each byte is widened before the shift; a top byte of 0x80 or more shifted by 24 as a plain
    // int would not fit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Compares four bytes without a terminator, so the caller must know that four can be read.
bool IsTag(const std::uint8_t* p, const char* pTag) { return std::memcmp(p, pTag, 4) == 0; }

// Bytes of one bottom-up bitmap row, padded to four bytes.
std::size_t RowBytes(std::size_t iWidth, std::size_t iBits) { return ((iWidth * iBits + 31) / 32) * 4; }
}

CCursorFile::CCursorFile() = default;

const std::vector<std::uint8_t>& CCursorFile::GetPixels() const
{
    // A reference needs something that outlives the call, hence the static empty vector when there
    // are no frames. A reference to a real frame holds only until the next Parse.
    static const std::vector<std::uint8_t> s_aNone;
    return _aFrames.empty() ? s_aNone : _aFrames.front()._aPixels;
}

bool CCursorFile::Load(const CString& sHostPath)
{
    std::ifstream file(sHostPath.CStr(), std::ios::binary);
    // A file that cannot be opened returns before Parse, so what was loaded earlier stays.
    if (!file)
        return false;
    const std::vector<std::uint8_t> aBytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Parse(aBytes.data(), aBytes.size());
}

bool CCursorFile::Parse(const std::uint8_t* pBytes, std::size_t iSize)
{
    _aFrames.clear();
    _aSteps.clear();
    bool bRead = false;
    // The tags lie at bytes 0 and 8, so 12 bytes must be there before either is compared.
    if (pBytes != nullptr && iSize >= 12 && IsTag(pBytes, "RIFF") && IsTag(pBytes + 8, "ACON"))
        bRead = ParseAnimation(pBytes, iSize);
    else
    {
        SFrame frame;
        bRead = ParseContainer(pBytes, iSize, frame);
        if (bRead)
        {
            _aFrames.push_back(std::move(frame));
            // A still image becomes one step on frame 0, so users of the steps need no separate
            // case for it.
            _aSteps.push_back(SStep{0, 1});
        }
    }
    // ParseAnimation may have stored some frames before it met a bad one; they are dropped here.
    if (!bRead)
    {
        _aFrames.clear();
        _aSteps.clear();
    }
    return bRead;
}

// Relies on Parse having checked the first 12 bytes. The first pass only notes where the chunks
// lie, so their order in the file does not matter; frames are decoded next, and the steps come
// last because they are checked against the frame count.
bool CCursorFile::ParseAnimation(const std::uint8_t* pBytes, std::size_t iSize)
{
    // The form ends where its size says, or at the end of the bytes, whichever comes first.
    const std::size_t iFormEnd = std::min<std::size_t>(iSize, 8 + static_cast<std::size_t>(Read32(pBytes + 4)));
    bool bIconFrames = false;
    std::uint32_t iHeaderSteps = 0;
    std::uint32_t iHeaderRate = 0;
    const std::uint8_t* pFrames = nullptr;   // the "fram" list's chunks
    std::size_t iFramesSize = 0;
    const std::uint8_t* pRates = nullptr;    // the "rate" chunk: jiffies a step
    std::size_t iRates = 0;
    const std::uint8_t* pSequence = nullptr; // the "seq " chunk: a frame a step
    std::size_t iSequence = 0;
    for (std::size_t iAt = 12; iAt + 8 <= iFormEnd;)
    {
        const std::size_t iChunkSize = Read32(pBytes + iAt + 4);
        // The loop condition guarantees that iAt + 8 is within the form, so the subtraction cannot
        // wrap, whereas adding a huge chunk size to iAt might.
        if (iChunkSize > iFormEnd - iAt - 8)
            return false;
        const std::uint8_t* pData = pBytes + iAt + 8;
        if (IsTag(pBytes + iAt, "anih"))
        {
            // Flag 1 of the header: the frames are icon files, not bare bitmaps.
            if (iChunkSize < 36)
                return false;
            // The last field read starts at byte 32 and takes four, which is why 36 bytes are
            // required.
            iHeaderSteps = Read32(pData + 8);
            iHeaderRate = Read32(pData + 28);
            bIconFrames = (Read32(pData + 32) & 1) != 0;
        }
        else if (IsTag(pBytes + iAt, "LIST") && iChunkSize >= 4 && IsTag(pData, "fram") && pFrames == nullptr)
        {
            // Skips the list's own type tag, so the second pass starts at a chunk header. The
            // first list, rate and sequence chunk found are the ones used.
            pFrames = pData + 4;
            iFramesSize = iChunkSize - 4;
        }
        else if (IsTag(pBytes + iAt, "rate") && pRates == nullptr)
        {
            pRates = pData;
            iRates = iChunkSize / 4;
        }
        else if (IsTag(pBytes + iAt, "seq ") && pSequence == nullptr)
        {
            pSequence = pData;
            iSequence = iChunkSize / 4;
        }
        // Chunks are padded to an even length.
        iAt += 8 + iChunkSize + (iChunkSize & 1);
    }
    // Also fails when there was no header chunk, as the flag then stays false.
    if (!bIconFrames || pFrames == nullptr)
        return false;
    for (std::size_t iAt = 0; iAt + 8 <= iFramesSize;)
    {
        const std::size_t iChunkSize = Read32(pFrames + iAt + 4);
        if (iChunkSize > iFramesSize - iAt - 8)
            return false;
        if (IsTag(pFrames + iAt, "icon"))
        {
            SFrame frame;
            // One unreadable frame fails the whole animation: leaving it out would shift the frame
            // numbers that the sequence refers to.
            if (!ParseContainer(pFrames + iAt + 8, iChunkSize, frame))
                return false;
            _aFrames.push_back(std::move(frame));
        }
        // A 5-byte chunk takes 8 + 5 + 1 = 14 bytes.
        iAt += 8 + iChunkSize + (iChunkSize & 1);
    }
    if (_aFrames.empty())
        return false;

    // The steps: the sequence's (as many as the header counts, and the chunk holds), else
    // every frame once in order.
    std::size_t iSteps = _aFrames.size();
    if (pSequence != nullptr)
    {
        // A header that counts 8 steps over a 20-byte chunk, which holds 5 entries, gives 5 steps,
        // so no entry is read past the chunk.
        iSteps = std::min<std::size_t>(iHeaderSteps, iSequence);
        if (iSteps == 0)
            return false;
    }
    // A jiffy is 1/60 s, so a step lasts from 1 jiffy to 3600, one minute; 0 becomes 1, so that no
    // step is without duration.
    const auto jiffies = [](std::uint32_t iValue) { return static_cast<int>(std::clamp<std::uint32_t>(iValue, 1, 60 * 60)); };
    for (std::size_t i = 0; i < iSteps; ++i)
    {
        const std::uint32_t iFrame = pSequence != nullptr ? Read32(pSequence + 4 * i) : static_cast<std::uint32_t>(i);
        // Guarantees that each stored step names an existing frame.
        if (iFrame >= _aFrames.size())
            return false;
        // Steps beyond the end of the rate chunk fall back to the header's rate.
        const std::uint32_t iRate = pRates != nullptr && i < iRates ? Read32(pRates + 4 * i) : iHeaderRate;
        _aSteps.push_back(SStep{static_cast<int>(iFrame), jiffies(iRate)});
    }
    return true;
}

// Decodes the first entry only, whatever the count says. The frame is filled in at the very end,
// so a failure leaves it as it came.
bool CCursorFile::ParseContainer(const std::uint8_t* pBytes, std::size_t iSize, SFrame& frame)
{
    // The container: reserved 0, type 2 (cursor) or 1 (icon), count, then 16-byte entries.
    if (pBytes == nullptr || iSize < 6 + 16)
        return false;
    const std::uint32_t iType = Read16(pBytes + 2);
    if (Read16(pBytes) != 0 || (iType != 1 && iType != 2) || Read16(pBytes + 4) == 0)
        return false;
    const std::uint8_t* pEntry = pBytes + 6;
    // In an icon these two fields hold something other than a hot spot, so it is set to 0, 0.
    const int iHotSpotX = iType == 2 ? static_cast<int>(Read16(pEntry + 4)) : 0;
    const int iHotSpotY = iType == 2 ? static_cast<int>(Read16(pEntry + 6)) : 0;
    const std::size_t iImageSize = Read32(pEntry + 8);
    const std::size_t iImageOffset = Read32(pEntry + 12);
    // The offset is tested first so that iSize - iImageOffset cannot wrap. The 40 bytes cover the
    // header fields read below.
    if (iImageOffset > iSize || iImageSize > iSize - iImageOffset || iImageSize < 40)
        return false;

    const std::uint8_t* pImage = pBytes + iImageOffset;
    const std::size_t iHeaderSize = Read32(pImage);
    const std::int32_t iWidth = static_cast<std::int32_t>(Read32(pImage + 4));
    // The height counts the colour rows and the mask rows.
    const std::int32_t iDoubleHeight = static_cast<std::int32_t>(Read32(pImage + 8));
    const std::uint32_t iBits = Read16(pImage + 14);
    const std::uint32_t iCompression = Read32(pImage + 16);
    std::uint32_t iColoursUsed = Read32(pImage + 32);
    if (iHeaderSize < 40 || iHeaderSize > iImageSize || iCompression != 0)
        return false;
    // A 32 x 32 image states a height of 64, so an odd value cannot be right. A negative height,
    // which marks top-down rows, is refused too.
    if (iWidth <= 0 || iWidth > _MAX_SIZE_ || iDoubleHeight <= 0 || iDoubleHeight % 2 != 0
        || iDoubleHeight / 2 > _MAX_SIZE_)
        return false;
    if (iBits != 1 && iBits != 4 && iBits != 8 && iBits != 24 && iBits != 32)
        return false;
    const std::size_t w = static_cast<std::size_t>(iWidth);
    const std::size_t h = static_cast<std::size_t>(iDoubleHeight / 2);

    std::size_t iPaletteCount = 0;
    if (iBits <= 8)
    {
        const std::uint32_t iMaxColours = 1u << iBits;
        // A count of 0 means the full palette: 16 entries at 4 bits. A larger count than the depth
        // can address is cut to that.
        iPaletteCount = (iColoursUsed == 0 || iColoursUsed > iMaxColours) ? iMaxColours : iColoursUsed;
    }
    // Ten pixels at 24 bits are 240 bits, padded to 32 bytes; their mask row of 10 bits takes 4.
    const std::size_t iColourRow = RowBytes(w, iBits);
    const std::size_t iMaskRow = RowBytes(w, 1);
    const std::size_t iPaletteOffset = iHeaderSize;
    const std::size_t iColourOffset = iPaletteOffset + iPaletteCount * 4;
    const std::size_t iMaskOffset = iColourOffset + iColourRow * h;
    // Header, palette, colour rows and mask rows follow one another. For 32 x 32 at 4 bits that is
    // 40 + 64 + 512 + 128 = 744 bytes. This one test covers the row and mask reads below, so a
    // mask is required even at 32 bits.
    const std::size_t iNeeded = iMaskOffset + iMaskRow * h;
    if (iNeeded > iImageSize)
        return false;

    std::vector<std::uint8_t> aPixels(w * h * 4);
    bool bAnyAlpha = false;
    for (std::size_t y = 0; y < h; ++y)
    {
        // Rows are stored bottom-up.
        const std::uint8_t* pRow = pImage + iColourOffset + (h - 1 - y) * iColourRow;
        const std::uint8_t* pMask = pImage + iMaskOffset + (h - 1 - y) * iMaskRow;
        for (std::size_t x = 0; x < w; ++x)
        {
            std::uint8_t r = 0, g = 0, b = 0, a = 255;
            if (iBits == 32 || iBits == 24)
            {
                const std::uint8_t* p = pRow + x * (iBits / 8);
                // Stored as blue, green, red; the output order is red, green, blue, alpha.
                b = p[0];
                g = p[1];
                r = p[2];
                if (iBits == 32)
                {
                    a = p[3];
                    bAnyAlpha = bAnyAlpha || a != 0;
                }
            }
            else
            {
                const std::size_t iBit = x * iBits;
                const std::uint32_t iByte = pRow[iBit / 8];
                // The leftmost pixel sits in the highest bits. At 4 bits pixel 3 starts at bit 12,
                // so it is in byte 1 with shift 8 - 4 - 4 = 0, the low half.
                const std::uint32_t iShift = 8 - iBits - static_cast<std::uint32_t>(iBit % 8);
                const std::uint32_t iIndex = (iByte >> iShift) & ((1u << iBits) - 1);
                // An index past a shortened palette keeps the black set above instead of reading
                // colour rows as palette.
                if (iIndex < iPaletteCount)
                {
                    const std::uint8_t* pColour = pImage + iPaletteOffset + iIndex * 4;
                    b = pColour[0];
                    g = pColour[1];
                    r = pColour[2];
                }
            }
            const bool bMasked = ((pMask[x / 8] >> (7 - x % 8)) & 1) != 0;
            // A set mask bit means transparent. At 32 bits the stored alpha decides, unless the
            // pass below finds that there is none.
            if (iBits != 32 && bMasked)
                a = 0;
            std::uint8_t* pOut = &aPixels[(y * w + x) * 4];
            pOut[0] = r;
            pOut[1] = g;
            pOut[2] = b;
            pOut[3] = a;
        }
    }
    // Can be decided only after the last pixel, since a single alpha other than 0 anywhere keeps
    // the stored values.
    if (iBits == 32 && !bAnyAlpha)
    {
        // An image without alpha takes its transparency from the mask.
        for (std::size_t y = 0; y < h; ++y)
        {
            const std::uint8_t* pMask = pImage + iMaskOffset + (h - 1 - y) * iMaskRow;
            for (std::size_t x = 0; x < w; ++x)
                aPixels[(y * w + x) * 4 + 3] = ((pMask[x / 8] >> (7 - x % 8)) & 1) != 0 ? 0 : 255;
        }
    }
    frame._iWidth = iWidth;
    frame._iHeight = static_cast<int>(h);
    frame._iHotSpotX = iHotSpotX;
    frame._iHotSpotY = iHotSpotY;
    frame._aPixels.swap(aPixels);
    return true;
}
