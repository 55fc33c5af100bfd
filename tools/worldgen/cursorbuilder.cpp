/*
 * Parses a text drawing of mouse cursors and encodes each one as the bytes of a .cur or .ani file.
 * Read goes line by line, fills the colour table and the cursor list, and hands a cursor to Finish
 * once the next one starts or the source ends. Write walks that list later and picks EncodeFrame
 * or EncodeAnimation by the suffix. The encoders index rows and look up colours without tests of
 * their own, so they depend on what Read and Finish have refused.
 */
#include "cursorbuilder.h"

#include <cstdlib>
#include <sstream>

#include "worldfiles.h"

namespace fs = std::filesystem;
using namespace WorldFiles;

namespace
{
    const int MAX_PIXELS = 256;   // the widest and highest image an icon entry can describe

    // A whole word that is a number within the range.
    int ToInt(const std::string& sWord, int iMin, int iMax, const std::string& sWhere)
    {
        // strtol stops at the first character it can't use, so "12x" leaves pEnd on the x and is
        // refused. An empty word leaves pEnd on the terminator and needs its own test. A number
        // too big for long comes back as the largest or smallest long, which the callers' ranges
        // exclude.
        char* pEnd = nullptr;
        const long iValue = std::strtol(sWord.c_str(), &pEnd, 10);
        if (sWord.empty() || *pEnd != 0 || iValue < iMin || iValue > iMax)
            Fail(sWhere + ": '" + sWord + "' is not a number from " + std::to_string(iMin) + " to " +
                 std::to_string(iMax));
        return int(iValue);
    }

    bool EndsWith(const std::string& s, const std::string& sEnd)
    {
        return s.size() > sEnd.size() && s.compare(s.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
    }

    // A plain file name of the cursor folder: no separators, no "..", a known suffix.
    bool IsCursorName(const std::string& sName)
    {
        if (!EndsWith(sName, ".cur") && !EndsWith(sName, ".ani"))
            return false;
        for (char c : sName)
        {
            const bool bPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '_' || c == '-' || c == '.';
            if (!bPlain)
                return false;
        }
        // Single dots passed the loop, so a pair needs this search: "a..cur" has a valid suffix
        // and plain characters but is refused here.
        return sName.find("..") == std::string::npos;
    }

    // The size field counts the data without the pad byte: 5 bytes of data store size 5 and take
    // up 6. An enclosing chunk measures its finished vector, so the pads inside it do count there.
    void PutChunk(std::vector<uint8_t>& out, const char* pTag, const std::vector<uint8_t>& data)
    {
        PutTag(out, pTag);
        Put32(out, uint32_t(data.size()));
        out.insert(out.end(), data.begin(), data.end());
        if (data.size() % 2 != 0)
            out.push_back(0);
    }
} // namespace

void CCursorBuilder::Read(const fs::path& source)
{
    if (!fs::exists(source))
        return;
    const std::vector<std::string> asLines = ReadLines(source);
    // Both pointers reach into vectors that grow. Each is set again straight after the push that
    // could move its target, and no cursor or frame is added while pFrame is set.
    SCursor* pCursor = nullptr;
    std::vector<std::string>* pFrame = nullptr;   // the frame being drawn, until its "end"
    for (size_t i = 0; i < asLines.size(); ++i)
    {
        const std::string& sLine = asLines[i];
        const std::string sWhere = source.string() + ":" + std::to_string(i + 1);
        // Inside a frame a line is pixels, not a key, and is taken whole. The one exception is
        // "end", so those three letters alone can't be a row.
        if (pFrame != nullptr)
        {
            if (sLine == "end")
            {
                if (pFrame->empty())
                    Fail(sWhere + ": a frame without rows");
                pFrame = nullptr;
                continue;
            }
            if (sLine.empty())
                Fail(sWhere + ": a blank line or comment inside a frame");
            if (!pFrame->empty() && sLine.size() != pFrame->front().size())
                Fail(sWhere + ": the rows of a frame differ in width");
            // A colour has to be defined above the first frame that uses it. This test is what
            // lets EncodeFrame call at() without meeting a missing key.
            for (char c : sLine)
                if (c != '.' && _mColours.count(c) == 0)
                    Fail(sWhere + ": '" + std::string(1, c) + "' is no colour");
            pFrame->push_back(sLine);
            continue;
        }
        if (sLine.empty())
            continue;
        std::istringstream words(sLine);
        std::vector<std::string> asWords;
        for (std::string sWord; words >> sWord;)
            asWords.push_back(sWord);
        const std::string& sKey = asWords[0];
        // Counts the words after the key, so "hotspot 3 4" passes need(2) with three words. It
        // also runs before a branch touches pCursor, which is null until the first "cursor" line.
        const auto need = [&](size_t iCount)
        {
            if (asWords.size() != iCount + 1)
                Fail(sWhere + ": " + sKey + " takes " + std::to_string(iCount) + " value(s)");
            if (sKey != "colour" && sKey != "cursor" && pCursor == nullptr)
                Fail(sWhere + ": " + sKey + " before the first cursor");
        };
        if (sKey == "colour")
        {
            need(4);
            if (asWords[1].size() != 1 || asWords[1] == "." || asWords[1] == "#")
                Fail(sWhere + ": a colour is one letter other than '.' and '#'");
            const char cLetter = asWords[1][0];
            if (_mColours.count(cLetter) != 0)
                Fail(sWhere + ": colour '" + asWords[1] + "' given twice");
            // Shifts red in first: 255 128 0 becomes 0xFF8000. The limit of 255 keeps a component
            // from spilling into its neighbour.
            uint32_t iColour = 0;
            for (size_t c = 2; c < 5; ++c)
                iColour = (iColour << 8) | uint32_t(ToInt(asWords[c], 0, 255, sWhere));
            _mColours[cLetter] = iColour;
        }
        else if (sKey == "cursor")
        {
            need(1);
            if (pCursor != nullptr)
                Finish(*pCursor);
            if (!IsCursorName(asWords[1]))
                Fail(sWhere + ": '" + asWords[1] + "' is not a plain .cur or .ani file name");
            for (const SCursor& other : _aCursors)
                if (other._sFile == asWords[1])
                    Fail(sWhere + ": " + asWords[1] + " drawn twice");
            _aCursors.push_back(SCursor());
            pCursor = &_aCursors.back();
            pCursor->_sFile = asWords[1];
            pCursor->_sWhere = sWhere;
        }
        else if (sKey == "hotspot")
        {
            need(2);
            // The frames may not be drawn yet, so only the widest range is tested; Finish compares
            // with the real grid.
            pCursor->_iHotSpotX = ToInt(asWords[1], 0, MAX_PIXELS - 1, sWhere);
            pCursor->_iHotSpotY = ToInt(asWords[2], 0, MAX_PIXELS - 1, sWhere);
        }
        else if (sKey == "scale")
        {
            need(1);
            pCursor->_iScale = ToInt(asWords[1], 1, 8, sWhere);
        }
        else if (sKey == "rate")
        {
            need(1);
            // The lowest rate is 1, which leaves 0 free to mean that no rate was given; Finish
            // relies on that.
            pCursor->_iRate = ToInt(asWords[1], 1, 600, sWhere);
        }
        else if (sKey == "frame")
        {
            need(0);
            pCursor->_aFrames.emplace_back();
            pFrame = &pCursor->_aFrames.back();
        }
        else
            Fail(sWhere + ": unknown key " + sKey);
    }
    if (pFrame != nullptr)
        Fail(source.string() + ": the last frame has no end");
    if (pCursor != nullptr)
        Finish(*pCursor);
}

void CCursorBuilder::Finish(const SCursor& cursor) const
{
    const std::string& sWhere = cursor._sWhere;
    const bool bAnimated = EndsWith(cursor._sFile, ".ani");
    // This must come first, since the later checks take front() of the frames. Rows need no such
    // test: Read accepts neither a frame without rows nor an empty row.
    if (cursor._aFrames.empty())
        Fail(sWhere + ": " + cursor._sFile + " has no frame");
    if (!bAnimated && cursor._aFrames.size() != 1)
        Fail(sWhere + ": a .cur has one frame; more make an .ani");
    if (bAnimated && cursor._iRate == 0)
        Fail(sWhere + ": an .ani needs its rate");
    if (!bAnimated && cursor._iRate != 0)
        Fail(sWhere + ": a .cur has no rate");
    const std::vector<std::string>& asFirst = cursor._aFrames.front();
    for (const std::vector<std::string>& asRows : cursor._aFrames)
        if (asRows.size() != asFirst.size() || asRows.front().size() != asFirst.front().size())
            Fail(sWhere + ": the frames of " + cursor._sFile + " differ in size");
    const size_t iWidth = asFirst.front().size(), iHeight = asFirst.size();
    if (iWidth * size_t(cursor._iScale) > MAX_PIXELS || iHeight * size_t(cursor._iScale) > MAX_PIXELS)
        Fail(sWhere + ": " + cursor._sFile + " is larger than " + std::to_string(MAX_PIXELS) + " pixels");
    if (size_t(cursor._iHotSpotX) >= iWidth || size_t(cursor._iHotSpotY) >= iHeight)
        Fail(sWhere + ": the hot spot of " + cursor._sFile + " lies outside its grid");
}

std::vector<uint8_t> CCursorBuilder::EncodeFrame(const SCursor& cursor, const std::vector<std::string>& asRows) const
{
    const uint32_t s = uint32_t(cursor._iScale);
    const uint32_t w = uint32_t(asRows.front().size()) * s, h = uint32_t(asRows.size()) * s;
    // The mask has one bit per pixel, and each row is filled up to a multiple of 4 bytes: 32
    // pixels take 4 bytes, 33 take 8. A 32 x 32 image thus comes to 40 + 4096 + 128 = 4264 bytes.
    const uint32_t iMaskRow = ((w + 31) / 32) * 4;
    const uint32_t iImageSize = 40 + w * h * 4 + iMaskRow * h;
    // Takes pixels, counted from the top left, and divides back to cells: at scale 2 the pixels 6
    // and 7 both read cell 3.
    const auto isClear = [&](uint32_t x, uint32_t y) { return asRows[y / s][x / s] == '.'; };

    std::vector<uint8_t> out;
    // The container and its one entry; 0 stands for 256 in the entry's size bytes.
    Put16(out, 0);
    Put16(out, 2);
    Put16(out, 1);
    out.push_back(uint8_t(w & 0xFF));
    out.push_back(uint8_t(h & 0xFF));
    out.push_back(0);
    out.push_back(0);
    Put16(out, uint32_t(cursor._iHotSpotX) * s);
    Put16(out, uint32_t(cursor._iHotSpotY) * s);
    Put32(out, iImageSize);
    Put32(out, 6 + 16);
    // The bitmap header counts the colour rows and the mask rows in its height.
    Put32(out, 40);
    Put32(out, w);
    Put32(out, 2 * h);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, iImageSize - 40);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    // Rows bottom-up: blue, green, red, alpha; then the mask, 1 where the pixel is clear.
    for (uint32_t y = h; y-- > 0;)
        for (uint32_t x = 0; x < w; ++x)
        {
            const bool bClear = isClear(x, y);
            // '.' has no entry in the map and at() would throw, so a clear pixel skips the lookup.
            const uint32_t iColour = bClear ? 0 : _mColours.at(asRows[y / s][x / s]);
            out.push_back(uint8_t(iColour));
            out.push_back(uint8_t(iColour >> 8));
            out.push_back(uint8_t(iColour >> 16));
            out.push_back(bClear ? 0 : 255);
        }
    // The test comes before the decrement, so the unsigned y runs from h - 1 down to 0 and stops
    // without wrapping.
    for (uint32_t y = h; y-- > 0;)
    {
        std::vector<uint8_t> aRow(iMaskRow, 0);
        for (uint32_t x = 0; x < w; ++x)
            if (isClear(x, y))
                aRow[x / 8] = uint8_t(aRow[x / 8] | (0x80 >> (x % 8)));
        out.insert(out.end(), aRow.begin(), aRow.end());
    }
    return out;
}

// Builds from the inside out, because a chunk's size stands before its data: the icons first, then
// the list, then the form around header and list.
std::vector<uint8_t> CCursorBuilder::EncodeAnimation(const SCursor& cursor) const
{
    const uint32_t iFrames = uint32_t(cursor._aFrames.size());
    std::vector<uint8_t> header;
    // Its own size, frames, steps, four fields left 0 for icon frames, the rate, and flag 1:
    // the frames are icon-container files.
    Put32(header, 36);
    Put32(header, iFrames);
    Put32(header, iFrames);
    for (int i = 0; i < 4; ++i)
        Put32(header, 0);
    Put32(header, uint32_t(cursor._iRate));
    Put32(header, 1);

    std::vector<uint8_t> frames;
    PutTag(frames, "fram");
    for (const std::vector<std::string>& asRows : cursor._aFrames)
        PutChunk(frames, "icon", EncodeFrame(cursor, asRows));

    std::vector<uint8_t> form;
    PutTag(form, "ACON");
    PutChunk(form, "anih", header);
    PutChunk(form, "LIST", frames);
    std::vector<uint8_t> out;
    PutChunk(out, "RIFF", form);
    return out;
}

void CCursorBuilder::Write(const fs::path& gameDir) const
{
    for (const SCursor& cursor : _aCursors)
    {
        const fs::path path = gameDir / "gfx" / "cursors" / cursor._sFile;
        if (EndsWith(cursor._sFile, ".ani"))
            WriteFile(path, EncodeAnimation(cursor));
        else
            WriteFile(path, EncodeFrame(cursor, cursor._aFrames.front()));
    }
}
