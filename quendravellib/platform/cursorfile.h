// CCursorFile: reads a cursor file (.cur, the icon container with a hot spot) into 32-bit
// RGBA pixels, top row first, for the host to make a colour cursor of.
//
// Takes the first image of the file, uncompressed with 1, 4, 8, 24 or 32 bits per pixel,
// its transparency from the alpha channel (32 bits with any alpha set) or else from the
// mask. An animated cursor (.ani: a RIFF "ACON" form whose "fram" list holds "icon"
// chunks, each a whole .cur) gives its first frame: the host shows cursors that stand
// still. The file is outside input: every size and offset is checked against the bytes
// there are; a file that does not fit, an animation whose frames are not icon files and a
// compressed image are refused (false), never read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/string.h"

class CCursorFile
{
public:
    enum
    {
        _MAX_SIZE_ = 256
    };

    CCursorFile();

    // A host path.
    bool Load(const CString& sHostPath);
    // A .cur or an .ani, told apart by the bytes.
    bool Parse(const std::uint8_t* pBytes, std::size_t iSize);

    int GetWidth() const;
    int GetHeight() const;
    int GetHotSpotX() const;
    int GetHotSpotY() const;
    // Width x height x 4 bytes: red, green, blue, alpha.
    const std::vector<std::uint8_t>& GetPixels() const;

private:
    // The icon container alone.
    bool ParseContainer(const std::uint8_t* pBytes, std::size_t iSize);
    // The first frame of a RIFF "ACON" form.
    bool ParseAnimation(const std::uint8_t* pBytes, std::size_t iSize);

    int _iWidth;
    int _iHeight;
    int _iHotSpotX;
    int _iHotSpotY;
    std::vector<std::uint8_t> _aPixels;   // RGBA, top row first
};

inline int CCursorFile::GetWidth() const { return _iWidth; }
inline int CCursorFile::GetHeight() const { return _iHeight; }
inline int CCursorFile::GetHotSpotX() const { return _iHotSpotX; }
inline int CCursorFile::GetHotSpotY() const { return _iHotSpotY; }
inline const std::vector<std::uint8_t>& CCursorFile::GetPixels() const { return _aPixels; }
