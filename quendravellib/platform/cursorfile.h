// CCursorFile: reads a cursor file (.cur, the icon container with a hot spot) into 32-bit
// RGBA pixels, top row first, for the host to make a colour cursor of.
//
// Takes the first image of the file, uncompressed with 1, 4, 8, 24 or 32 bits per pixel,
// its transparency from the alpha channel (32 bits with any alpha set) or else from the
// mask. An animated cursor (.ani: a RIFF "ACON" form whose "fram" list holds "icon"
// chunks, each a whole .cur) gives every frame and the steps it shows them in: in frame
// order at the header's rate, or as its "seq " chunk orders them and its "rate" chunk times
// each step (in jiffies, sixtieths of a second; 0 counts as 1). A still cursor is one frame
// shown as one step. The file is outside input: every size and offset is checked against
// the bytes there are; a file that does not fit, an animation with a frame that is not an
// icon file, a step that names no frame and a compressed image are refused (false), never
// read past.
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

    struct SFrame
    {
        int _iWidth = 0;
        int _iHeight = 0;
        int _iHotSpotX = 0;
        int _iHotSpotY = 0;
        std::vector<std::uint8_t> _aPixels;   // width x height x 4 bytes: red, green, blue, alpha
    };
    struct SStep
    {
        int _iFrame;                          // an index of the frames
        int _iJiffies;                        // how long it shows, in sixtieths of a second
    };

    CCursorFile();

    // A host path.
    bool Load(const CString& sHostPath);
    // A .cur or an .ani, told apart by the bytes.
    bool Parse(const std::uint8_t* pBytes, std::size_t iSize);

    // The first frame's.
    int GetWidth() const;
    int GetHeight() const;
    int GetHotSpotX() const;
    int GetHotSpotY() const;
    // Width x height x 4 bytes: red, green, blue, alpha.
    const std::vector<std::uint8_t>& GetPixels() const;

    const std::vector<SFrame>& GetFrames() const;
    const std::vector<SStep>& GetSteps() const;

private:
    // The icon container alone.
    static bool ParseContainer(const std::uint8_t* pBytes, std::size_t iSize, SFrame& frame);
    // Every frame and step of a RIFF "ACON" form.
    bool ParseAnimation(const std::uint8_t* pBytes, std::size_t iSize);

    std::vector<SFrame> _aFrames;         // one for a still cursor
    std::vector<SStep> _aSteps;           // one for a still cursor
};

inline int CCursorFile::GetWidth() const { return _aFrames.empty() ? 0 : _aFrames.front()._iWidth; }
inline int CCursorFile::GetHeight() const { return _aFrames.empty() ? 0 : _aFrames.front()._iHeight; }
inline int CCursorFile::GetHotSpotX() const { return _aFrames.empty() ? 0 : _aFrames.front()._iHotSpotX; }
inline int CCursorFile::GetHotSpotY() const { return _aFrames.empty() ? 0 : _aFrames.front()._iHotSpotY; }
inline const std::vector<CCursorFile::SFrame>& CCursorFile::GetFrames() const { return _aFrames; }
inline const std::vector<CCursorFile::SStep>& CCursorFile::GetSteps() const { return _aSteps; }
