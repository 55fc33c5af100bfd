/*
 * Loads the game folder into one shared object and answers questions about it. Get() fills the
 * object on its first call, and its steps go through Path(), which turns a relative name into a
 * real file on disc. Script files then pass to CScriptNode, tables to ReadRows() and the province
 * image to ReadBitmap(). ProvinceAt() joins two of the results, the pixels and the colour table,
 * so both must pack a colour the same way.
 */
#include "bundledworld.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

#ifndef QEV_GAME_DIR
#error "the test needs QEV_GAME_DIR, the assembled game folder"
#endif

namespace
{
    // Assembles the number low byte first: 36 04 00 00 gives 0x436, or 1078. The caller must make
    // sure that i + 3 lies inside the array.
    uint32_t Le32(const std::vector<uint8_t>& a, size_t i)
    {
        return uint32_t(a[i]) | uint32_t(a[i + 1]) << 8 | uint32_t(a[i + 2]) << 16 | uint32_t(a[i + 3]) << 24;
    }

    std::string Lower(std::string s)
    {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII letters.
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
} // namespace

const CBundledWorld& CBundledWorld::Get()
{
    static CBundledWorld* pWorld = nullptr;
    if (pWorld)
        return *pWorld;
    pWorld = new CBundledWorld();
    CBundledWorld& w = *pWorld;
    // Set before anything is read, since Path() starts from it.
    w._sGameDir = QEV_GAME_DIR;

    CScriptNode map = w.Script("map/default.map");
    if (const CScriptNode* p = map.Find("max_provinces"))
        w._iMaxProvinces = std::atoi(p->_sValue.c_str());
    if (const CScriptNode* p = map.Find("sea_starts"))
        w._iSeaStart = std::atoi(p->_sValue.c_str());

    for (const auto& row : ReadRows(w.Path("map/definition.csv")))
    {
        // A semicolon at the line end adds no field, so "1;128;34;64;" counts four fields and is
        // skipped.
        if (row.size() < 5)
            continue;
        // A heading row reads as 0 here, because its first field is no number, and is dropped with
        // it.
        int iId = std::atoi(row[0].c_str());
        if (iId <= 0)
            continue;
        // Packs red, green and blue from the top down: 128, 34, 64 becomes 0x802240.
        uint32_t iColor = uint32_t(std::atoi(row[1].c_str())) << 16 | uint32_t(std::atoi(row[2].c_str())) << 8 |
                          uint32_t(std::atoi(row[3].c_str()));
        // When two rows share a colour, emplace keeps the first id; when two rows share an id, the
        // assignment below keeps the last colour.
        w._ColorToId.emplace(iColor, iId);
        w._IdToColor[iId] = iColor;
    }
    w._Provinces = ReadBitmap(w.Path("map/provinces.bmp"));

    for (const std::string& sFile : w.List("history/Provinces"))
    {
        // Takes the leading digits of the file name, so "12 - Name.txt" gives 12.
        int iId = std::atoi(sFile.c_str());
        CScriptNode history = w.Script("history/Provinces/" + sFile);
        if (const CScriptNode* p = history.Find("owner"))
            w._StartOwner[iId] = p->_sValue;
    }
    for (const std::string& sKey : w.Script("common/countries.txt").Keys())
        w._Tags.insert(sKey);
    for (const std::string& sFile : w.List("localisation"))
        for (const auto& row : ReadRows(w.Path("localisation/" + sFile)))
            if (!row.empty() && !row[0].empty() && row[0][0] != '#')
                w._TextKeys.insert(row[0]);
    return w;
}

std::string CBundledWorld::Path(const std::string& sRelative) const
{
    // Path components are matched without regard to case, as the game does.
    fs::path path(_sGameDir);
    std::stringstream parts(sRelative);
    std::string sPart;
    while (std::getline(parts, sPart, '/'))
    {
        // The exact spelling wins and the folder is scanned only when it does not exist. With no
        // match the requested name stays, so the caller gets a path that fails to open.
        fs::path exact = path / sPart;
        if (!fs::exists(exact) && fs::is_directory(path))
            for (const auto& entry : fs::directory_iterator(path))
                if (Lower(entry.path().filename().string()) == Lower(sPart))
                    exact = entry.path();
        path = exact;
    }
    return path.string();
}

bool CBundledWorld::Exists(const std::string& sRelative) const
{
    return fs::is_regular_file(Path(sRelative));
}

std::vector<std::string> CBundledWorld::List(const std::string& sFolder) const
{
    std::vector<std::string> aNames;
    fs::path folder = Path(sFolder);
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                aNames.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting makes runs repeatable.
    std::sort(aNames.begin(), aNames.end());
    return aNames;
}

CScriptNode CBundledWorld::Script(const std::string& sRelative) const
{
    // Parses the file anew on each call and returns the tree by value, so a pointer taken from it
    // lasts only as long as the caller's copy.
    return CScriptNode::ReadFile(Path(sRelative));
}

SBitmapFile CBundledWorld::ReadBitmap(const std::string& sPath)
{
    SBitmapFile bmp;
    std::ifstream in(sPath, std::ios::binary);
    if (!in)
        return bmp;
    std::vector<uint8_t> a((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bmp._iFileSize = a.size();
    // The two standard BMP headers take 14 + 40 bytes, which covers the fixed offsets read below.
    if (a.size() < 54)
        return bmp;
    bmp._sMagic = std::string(a.begin(), a.begin() + 2);
    bmp._iDataOffset = Le32(a, 10);
    bmp._iWidth = int32_t(Le32(a, 18));
    bmp._iHeight = int32_t(Le32(a, 22));
    bmp._iBits = uint16_t(a[28] | a[29] << 8);
    bmp._iCompression = Le32(a, 30);
    if (bmp._iWidth <= 0 || bmp._iHeight <= 0 || (bmp._iBits != 8 && bmp._iBits != 24))
        return bmp;
    size_t iBytes = bmp._iBits / 8;
    // Stored rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and
    // fill 16.
    size_t iRow = (size_t(bmp._iWidth) * iBytes + 3) & ~size_t(3);
    // The engine seeks to the data offset only for images that are not 24-bit.
    size_t iStart = bmp._iBits == 24 ? 54 : bmp._iDataOffset;
    if (iStart + iRow * size_t(bmp._iHeight) > a.size())
        return bmp;
    bmp._aPixels.resize(size_t(bmp._iWidth) * iBytes * size_t(bmp._iHeight));
    for (int32_t y = 0; y < bmp._iHeight; ++y)
    {
        // Turns the image over: with height 3, output row 0 comes from stored row 2.
        size_t iFrom = iStart + size_t(bmp._iHeight - 1 - y) * iRow;
        std::copy(a.begin() + iFrom, a.begin() + iFrom + size_t(bmp._iWidth) * iBytes,
                  bmp._aPixels.begin() + size_t(y) * size_t(bmp._iWidth) * iBytes);
    }
    bmp._bRead = true;
    return bmp;
}

std::vector<std::vector<std::string>> CBundledWorld::ReadRows(const std::string& sPath)
{
    std::vector<std::vector<std::string>> aRows;
    std::ifstream in(sPath, std::ios::binary);
    std::string sLine;
    while (std::getline(in, sLine))
    {
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        std::vector<std::string> aFields;
        std::stringstream fields(sLine);
        std::string sField;
        // An empty field between two semicolons is kept, and an empty line gives a row without
        // fields.
        while (std::getline(fields, sField, ';'))
            aFields.push_back(sField);
        aRows.push_back(aFields);
    }
    return aRows;
}

int CBundledWorld::ProvinceAt(int x, int y) const
{
    if (!_Provinces._bRead || x < 0 || y < 0 || x >= _Provinces._iWidth || y >= _Provinces._iHeight)
        return 0;
    // Counts three bytes to a pixel, so the province bitmap has to be 24-bit.
    size_t i = (size_t(y) * size_t(_Provinces._iWidth) + size_t(x)) * 3;
    uint32_t iColor = uint32_t(_Provinces._aPixels[i + 2]) << 16 | uint32_t(_Provinces._aPixels[i + 1]) << 8 |
                      uint32_t(_Provinces._aPixels[i]);
    auto it = _ColorToId.find(iColor);
    return it == _ColorToId.end() ? 0 : it->second;
}
