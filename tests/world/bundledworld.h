// The assembled game folder of the bundled world, read once per test program with plain file
// reads: the map bitmaps and tables, the history owners, the country tags and every
// localisation key. The contract tests check what the game's code requires of the data.
#pragma once

#include "scriptnode.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct SBitmapFile
{
    bool _bRead = false; // the file exists and its headers are whole
    std::string _sMagic; // the first two bytes
    int32_t _iWidth = 0;
    int32_t _iHeight = 0; // positive: rows bottom-up
    uint32_t _iDataOffset = 0;
    uint16_t _iBits = 0;
    uint32_t _iCompression = 0;
    size_t _iFileSize = 0;
    std::vector<uint8_t> _aPixels; // top row first, no padding, bytes as stored (blue, green, red)
};

class CBundledWorld
{
public:
    static const CBundledWorld& Get();

    // The full path of a file of the game folder, from a path with '/' separators.
    std::string Path(const std::string& sRelative) const;
    bool Exists(const std::string& sRelative) const;
    // Files of a folder of the game folder, sorted by name.
    std::vector<std::string> List(const std::string& sFolder) const;
    CScriptNode Script(const std::string& sRelative) const;
    static SBitmapFile ReadBitmap(const std::string& sPath);
    // The semicolon rows of a table file, split into fields, the line end removed.
    static std::vector<std::vector<std::string>> ReadRows(const std::string& sPath);

    bool IsLand(int iId) const { return iId > 0 && iId < _iSeaStart; }
    bool IsSea(int iId) const { return iId >= _iSeaStart && iId < _iMaxProvinces; }
    bool IsProvince(int iId) const { return iId > 0 && iId < _iMaxProvinces; }
    // Province id of a pixel of the province bitmap; 0 for black, white or unknown colours.
    int ProvinceAt(int x, int y) const;

    std::string _sGameDir;                  // the assembled folder
    int _iMaxProvinces = 0;                 // default.map max_provinces
    int _iSeaStart = 0;                     // default.map sea_starts
    std::map<uint32_t, int> _ColorToId;     // definition.csv colours
    std::map<int, uint32_t> _IdToColor;     // and back
    SBitmapFile _Provinces;                 // provinces.bmp
    std::map<int, std::string> _StartOwner; // province id -> owner tag of its undated history
    std::set<std::string> _Tags;            // tags of countries.txt
    std::set<std::string> _TextKeys;        // keys of every localisation file
};
