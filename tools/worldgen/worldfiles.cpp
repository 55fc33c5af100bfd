/*
 * Turns text sources into trimmed lines, pieces and numbers, and assembles binary images in memory
 * before they go to disk. Trim underlies the text side: ReadLines and Split both pass their
 * results through it, and Words filters what Split returns. On the binary side Put32 is built on
 * Put16, and both image makers append to a byte vector that WriteFile can take as it is. Errors
 * are not returned to callers, because Fail ends the process. The only shared state is the program
 * name that starts each message.
 */
#include "worldfiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace WorldFiles
{
namespace
{
const char* g_pProgramName = "worldgen";
}

void SetProgramName(const char* pName)
{
    // Only the pointer is kept, so the text must outlive every later message; a string literal
    // does.
    g_pProgramName = pName;
}

void Fail(const std::string& sText)
{
    std::fprintf(stderr, "%s: %s\n", g_pProgramName, sText.c_str());
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not
    // run.
    std::exit(1);
}

void Warn(const std::string& sText)
{
    std::fprintf(stderr, "%s: warning: %s\n", g_pProgramName, sText.c_str());
}

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> Split(const std::string& s, char c)
{
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s)
    {
        if (ch == c)
        {
            out.push_back(Trim(cur));
            cur.clear();
        }
        else
            cur += ch;
    }
    // The last piece has no separator after it and is added here, even when empty: "a;;b" gives
    // "a", "", "b", and an empty string gives one empty piece.
    out.push_back(Trim(cur));
    return out;
}

std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> out;
    for (const std::string& sWord : Split(s, ' '))
        if (!sWord.empty())
            out.push_back(sWord);
    return out;
}

// n & (n - 1) clears the lowest set bit: 8 & 7 is 0, but 12 & 11 leaves 8. Zero would pass that
// test, so it is excluded first.
bool IsPowerOfTwo(uint32_t n) { return n != 0 && (n & (n - 1)) == 0; }

std::vector<std::string> ReadLines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("cannot read " + path.string());
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
    {
        std::string t = Trim(line);
        if (t.empty() || t[0] == '#')
        {
            lines.push_back("");
            continue;
        }
        lines.push_back(t);
    }
    return lines;
}

double ToDouble(const std::string& s, const std::string& sWhere)
{
    char* pEnd = nullptr;
    double f = std::strtod(s.c_str(), &pEnd);
    // strtod stops at the first character it cannot use, so "12x" leaves pEnd on the x. Empty text
    // leaves it on the terminator and needs its own test.
    if (s.empty() || *pEnd != 0)
        Fail("not a number '" + s + "' in " + sWhere);
    return f;
}

void Put16(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

void Put32(std::vector<uint8_t>& v, uint32_t x)
{
    // Low half first: 0x11223344 is stored as 44 33 22 11.
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

std::vector<uint8_t> MakeTga32(uint32_t iWidth, uint32_t iHeight, const std::vector<uint32_t>& aTexels)
{
    std::vector<uint8_t> out;
    out.push_back(0);   // no image id
    out.push_back(0);   // no colour map
    out.push_back(2);   // uncompressed true colour
    for (int i = 0; i < 5; ++i)
        out.push_back(0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, iWidth);
    Put16(out, iHeight);
    out.push_back(32);
    out.push_back(0x28);   // eight alpha bits, rows from the top
    for (uint32_t iTexel : aTexels)
        Put32(out, iTexel);   // B, G, R, A
    return out;
}

std::vector<uint8_t> MakeDds32(uint32_t iWidth, uint32_t iHeight, const std::vector<uint32_t>& aTexels)
{
    std::vector<uint8_t> out;
    PutTag(out, "DDS ");
    Put32(out, 124);
    Put32(out, 0x100F);   // caps, height, width, pitch, pixel format
    Put32(out, iHeight);
    Put32(out, iWidth);
    // Bytes in one row, four per texel: a width of 256 gives 1024.
    Put32(out, iWidth * 4);
    Put32(out, 0);        // depth
    Put32(out, 1);        // one level
    for (int i = 0; i < 11; ++i)
        Put32(out, 0);
    Put32(out, 32);       // the pixel format's size
    Put32(out, 0x41);     // RGB with alpha
    Put32(out, 0);
    Put32(out, 32);
    Put32(out, 0x00FF0000);
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, 0x1000);   // a texture
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (uint32_t iTexel : aTexels)
        Put32(out, iTexel);   // B, G, R, A
    return out;
}

void PutTag(std::vector<uint8_t>& v, const char* pTag)
{
    v.insert(v.end(), pTag, pTag + 4);
}

void WriteFile(const fs::path& path, const std::string& data)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        Fail("cannot make the folder " + path.parent_path().string() + ": " + error.message());
    fs::path tmp = path;
    // Appends to the whole name, so map.txt becomes map.txt.tmp in the same folder and the rename
    // stays on one volume.
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename, which Windows can refuse while the
        // file is open.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            Fail("cannot write " + tmp.string());
        out.write(data.data(), std::streamsize(data.size()));
        if (!out)
            Fail("cannot write " + tmp.string());
    }
    fs::rename(tmp, path, error);
    if (error)
        Fail("cannot write " + path.string() + ": " + error.message());
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& data)
{
    WriteFile(path, std::string(data.begin(), data.end()));
}
} // namespace WorldFiles
