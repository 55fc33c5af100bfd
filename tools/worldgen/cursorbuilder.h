// Builds the mouse cursors of the game folder's gfx/cursors/ from data/source/gfx/cursors.txt,
// where each cursor is drawn as pixel grids of letters (the file says how).
//
// A ".cur" file is the icon container of type 2 with one 32-bit image (alpha, plus the AND
// mask that older readers take their transparency from) and the hot spot in its entry. An
// ".ani" file is the animated form: a RIFF "ACON" form with its "anih" header (the frames are
// whole ".cur" files, shown in order, each for the rate in 1/60 s) and a "fram" list of "icon"
// chunks. All numbers are little-endian; chunks are padded to an even length.
//
// Read checks the whole source before anything is written; a fault ends the program with
// the line (WorldFiles::Fail). The same source always gives the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CCursorBuilder
{
public:
    // A source that is not there holds no cursors.
    void Read(const std::filesystem::path& source);
    // One file per cursor, in <game folder>/gfx/cursors/.
    void Write(const std::filesystem::path& gameDir) const;

private:
    struct SCursor
    {
        std::string _sFile;                             // "normal.cur", "busy.ani"
        std::string _sWhere;                            // source file and line of its "cursor"
        int _iHotSpotX = 0, _iHotSpotY = 0;             // in grid cells
        int _iScale = 1;                                // pixels per cell, each way
        int _iRate = 0;                                 // 1/60 s per frame; animations only
        std::vector<std::vector<std::string>> _aFrames; // rows of letters, top row first
    };

    // The checks that need the whole cursor.
    void Finish(const SCursor& cursor) const;
    // One frame as a whole ".cur" file.
    std::vector<uint8_t> EncodeFrame(const SCursor& cursor, const std::vector<std::string>& asRows) const;
    std::vector<uint8_t> EncodeAnimation(const SCursor& cursor) const;

    std::map<char, uint32_t> _mColours;   // letter to 0xRRGGBB; '.' is transparent
    std::vector<SCursor> _aCursors;       // in source order
};
