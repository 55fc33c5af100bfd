// Test helper: cursor files (.cur) and animated cursors (.ani) made in memory, as the
// project's tools write them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CursorTest
{
inline std::string U16(std::uint32_t i) { return std::string{static_cast<char>(i & 0xFF), static_cast<char>((i >> 8) & 0xFF)}; }
inline std::string U32(std::uint32_t i) { return U16(i & 0xFFFF) + U16(i >> 16); }

// A cursor file of one w x h image with the given bits per pixel; pixels and mask given
// bottom row first, already padded.
inline std::string MakeCursor(int w, int h, int iBits, const std::string& sPalette, const std::string& sPixels,
                              const std::string& sMask, int iHotX, int iHotY)
{
    std::string sImage = U32(40) + U32(w) + U32(2 * h) + U16(1) + U16(iBits) + U32(0) + U32(0) + U32(0) + U32(0)
        + U32(0) + U32(0);
    sImage += sPalette + sPixels + sMask;
    std::string sFile = U16(0) + U16(2) + U16(1);
    sFile += std::string{static_cast<char>(w), static_cast<char>(h), 0, 0};
    sFile += U16(iHotX) + U16(iHotY) + U32(static_cast<std::uint32_t>(sImage.size())) + U32(6 + 16);
    return sFile + sImage;
}

// 2 x 2, 32 bits: bottom row blue (opaque) and green (half), top row red and clear.
inline std::string Cursor32()
{
    const std::string sBottom = std::string("\xFF\x00\x00\xFF", 4) + std::string("\x00\xFF\x00\x80", 4);
    const std::string sTop = std::string("\x00\x00\xFF\xFF", 4) + std::string("\x00\x00\x00\x00", 4);
    const std::string sMask(8, '\0');
    return MakeCursor(2, 2, 32, "", sBottom + sTop, sMask, 1, 0);
}

// A chunk with its tag, size and padding to an even length.
inline std::string Chunk(const std::string& sTag, const std::string& sData)
{
    const std::string sPad = sData.size() % 2 != 0 ? std::string(1, '\0') : std::string();
    return sTag + U32(static_cast<std::uint32_t>(sData.size())) + sData + sPad;
}

// Four-byte values one after another, the body of a "rate" or "seq " chunk.
inline std::string U32s(const std::vector<std::uint32_t>& aiValues)
{
    std::string sValues;
    for (const std::uint32_t iValue : aiValues)
        sValues += U32(iValue);
    return sValues;
}

// An animated cursor of the frames, with the header's flags, rate (jiffies) and step count
// (the frame count for 0), and more chunks after the frames; an odd-sized chunk of names
// comes first, as writers put them.
inline std::string MakeAnimation(const std::vector<std::string>& asFrames, std::uint32_t iFlags = 1,
                                 std::uint32_t iRate = 10, const std::string& sMoreChunks = std::string(),
                                 std::uint32_t iSteps = 0)
{
    const auto iFrames = static_cast<std::uint32_t>(asFrames.size());
    const std::string sHeader = U32(36) + U32(iFrames) + U32(iSteps != 0 ? iSteps : iFrames) + U32(0) + U32(0) + U32(0)
        + U32(0) + U32(iRate) + U32(iFlags);
    std::string sFrames = "fram";
    for (const std::string& sFrame : asFrames)
        sFrames += Chunk("icon", sFrame);
    const std::string sForm = "ACON" + Chunk("LIST", "INFOINAM" + U32(3) + "abc") + Chunk("anih", sHeader)
        + Chunk("LIST", sFrames) + sMoreChunks;
    return Chunk("RIFF", sForm);
}
} // namespace CursorTest
