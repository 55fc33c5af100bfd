// The files of a small map folder, made byte by byte (independent of the readers under
// test): bitmap files and the text files of default.map. Free of the test framework, so the
// fuzz targets make their map from it too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace MapTest
{
    inline void PutU16(std::string& s, std::size_t iAt, std::uint32_t i)
    {
        s[iAt] = static_cast<char>(i & 0xFF);
        s[iAt + 1] = static_cast<char>((i >> 8) & 0xFF);
    }

    inline void PutU32(std::string& s, std::size_t iAt, std::uint32_t i)
    {
        PutU16(s, iAt, i & 0xFFFF);
        PutU16(s, iAt + 2, i >> 16);
    }

    // File and info header; the info header's size field may lie to test the checks, the
    // header written is always 40 bytes plus iExtraHeader zero bytes.
    inline std::string Header(std::int32_t iWidth, std::int32_t iHeight, std::uint32_t iBits, std::uint32_t iCompression,
                              std::uint32_t iDataOffset, std::uint32_t iHeaderSize = 40)
    {
        std::string s(54, '\0');
        s[0] = 'B';
        s[1] = 'M';
        PutU32(s, 10, iDataOffset);
        PutU32(s, 14, iHeaderSize);
        PutU32(s, 18, static_cast<std::uint32_t>(iWidth));
        PutU32(s, 22, static_cast<std::uint32_t>(iHeight));
        PutU16(s, 26, 1);
        PutU16(s, 28, iBits);
        PutU32(s, 30, iCompression);
        return s;
    }

    inline void FixFileSize(std::string& s)
    {
        PutU32(s, 2, static_cast<std::uint32_t>(s.size()));
    }

    // 24 bits; colours 0xRRGGBB, row-major from the top row.
    inline std::string Bmp24(std::int32_t iWidth, std::int32_t iHeight, const std::vector<std::uint32_t>& aColors)
    {
        std::string s = Header(iWidth, iHeight, 24, 0, 54);
        const std::size_t iRowBytes = (static_cast<std::size_t>(iWidth) * 3 + 3) / 4 * 4;
        for (std::int32_t iY = iHeight - 1; iY >= 0; --iY)
        {
            std::string sRow(iRowBytes, '\0');
            for (std::int32_t iX = 0; iX < iWidth; ++iX)
            {
                const std::uint32_t iColor = aColors[static_cast<std::size_t>(iY * iWidth + iX)];
                sRow[static_cast<std::size_t>(iX) * 3] = static_cast<char>(iColor & 0xFF);
                sRow[static_cast<std::size_t>(iX) * 3 + 1] = static_cast<char>((iColor >> 8) & 0xFF);
                sRow[static_cast<std::size_t>(iX) * 3 + 2] = static_cast<char>((iColor >> 16) & 0xFF);
            }
            s += sRow;
        }
        FixFileSize(s);
        return s;
    }

    // 8 bits raw, with a 1024-byte colour table before the pixels (a grey ramp that
    // differs from the indices, so a reader that maps through it is caught).
    inline std::string Bmp8(std::int32_t iWidth, std::int32_t iHeight, const std::vector<std::uint8_t>& aIndices)
    {
        std::string s = Header(iWidth, iHeight, 8, 0, 54 + 1024);
        for (int i = 0; i < 256; ++i)
        {
            const char c = static_cast<char>(255 - i);
            s += std::string{c, c, c, '\0'};
        }
        const std::size_t iRowBytes = (static_cast<std::size_t>(iWidth) + 3) / 4 * 4;
        for (std::int32_t iY = iHeight - 1; iY >= 0; --iY)
        {
            std::string sRow(iRowBytes, '\0');
            for (std::int32_t iX = 0; iX < iWidth; ++iX)
                sRow[static_cast<std::size_t>(iX)] = static_cast<char>(aIndices[static_cast<std::size_t>(iY * iWidth + iX)]);
            s += sRow;
        }
        FixFileSize(s);
        return s;
    }

    // 8 bits run-length coded: the given code bytes after a colour table.
    inline std::string BmpRle8(std::int32_t iWidth, std::int32_t iHeight, const std::string& sCodes)
    {
        std::string s = Header(iWidth, iHeight, 8, 1, 54 + 1024);
        s += std::string(1024, '\0');
        s += sCodes;
        FixFileSize(s);
        return s;
    }

    inline std::string Bytes(std::initializer_list<int> aBytes)
    {
        std::string s;
        for (int i : aBytes)
            s.push_back(static_cast<char>(i));
        return s;
    }

    // Pixel codes of a fixture map.
    constexpr int BLACK = -1;
    constexpr int WHITE = -2;
    constexpr int UNKNOWN = -3;     // a colour no definition row names

    inline std::uint32_t ColorOf(int iId)
    {
        switch (iId)
        {
        case BLACK: return 0x000000;
        case WHITE: return 0xFFFFFF;
        case UNKNOWN: return 0x010203;
        default: return (static_cast<std::uint32_t>(iId * 10) << 16) | (20u << 8) | 30u;
        }
    }

    // The files of a small map folder of a few provinces. Ids of the grid are province ids (or
    // the codes above); every file has a sound default that a test changes before the files
    // are made.
    struct CMapFolder
    {
        // 6 x 4: land 1, 2, 3; sea 4 and 5; 1 and 3 touch the sea across the east-west edge.
        void SetDefaults()
        {
            _iWidth = 6;
            _iHeight = 4;
            _aGrid = {1, 1, 2, 2, 4, 4,
                      1, 1, 2, 2, 4, 4,
                      3, 3, 3, 3, 5, 5,
                      3, 3, 3, 3, 5, 5};
            _iMaxProvinces = 6;
            _iSeaStarts = 4;
            _sDefinitions = DefaultDefinitions();
            _sAdjacencies = "From;To;Type;Through;Comment\n-1;-1;;-1;\n";
            _sTerrain = "plains = { color = { 0 2 } movement_cost = 1.0 }\nocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n";
            _sTrees = "pine = { texture = \"pine.dds\" tree_density = 0.5 }\n";
            _sContinents = "europe = { 1 2 3 }\n";
            _sClimate = "";
            _sPositions = "";
            _sExtraDefaultMap = "";
            ClearBitmaps();
            _aTerrainIndices.clear();
            _aHeights.clear();
        }

        // The bitmaps are made again from the grid at the next MakeFiles.
        void ClearBitmaps()
        {
            _sProvincesBmp.clear();
            _sTerrainBmp.clear();
            _sRiversBmp.clear();
            _sTopologyBmp.clear();
        }

        std::string DefaultDefinitions() const
        {
            std::string s = "province;red;green;blue;name;x\n";
            for (int i = 1; i < _iMaxProvinces; ++i)
            {
                const std::uint32_t iColor = ColorOf(i);
                s += std::to_string(i) + ";" + std::to_string(iColor >> 16) + ";" + std::to_string((iColor >> 8) & 0xFF) + ";"
                   + std::to_string(iColor & 0xFF) + ";Province" + std::to_string(i) + ";x\n";
            }
            return s;
        }

        // Terrain index 1 under sea provinces, 0 elsewhere.
        std::vector<std::uint8_t> DefaultTerrain() const
        {
            std::vector<std::uint8_t> aIndices;
            for (int iId : _aGrid)
                aIndices.push_back(iId >= _iSeaStarts ? 1 : 0);
            return aIndices;
        }

        // Every file of the folder, name (below map/) and bytes; bitmaps not set are made from
        // the grid and kept.
        std::vector<std::pair<std::string, std::string>> MakeFiles()
        {
            const std::size_t iPixels = static_cast<std::size_t>(_iWidth * _iHeight);
            std::vector<std::uint32_t> aColors;
            for (int iId : _aGrid)
                aColors.push_back(ColorOf(iId));
            if (_sProvincesBmp.empty())
                _sProvincesBmp = Bmp24(_iWidth, _iHeight, aColors);
            if (_sTerrainBmp.empty())
                _sTerrainBmp = Bmp8(_iWidth, _iHeight, _aTerrainIndices.empty() ? DefaultTerrain() : _aTerrainIndices);
            if (_sRiversBmp.empty())
                _sRiversBmp = Bmp8(_iWidth, _iHeight, std::vector<std::uint8_t>(iPixels, 255));
            if (_sTopologyBmp.empty())
                _sTopologyBmp = Bmp8(_iWidth, _iHeight, _aHeights.empty() ? std::vector<std::uint8_t>(iPixels, 0) : _aHeights);
            return {{"default.map", "max_provinces = " + std::to_string(_iMaxProvinces) + "\nsea_starts = " + std::to_string(_iSeaStarts)
                                        + "\ndefinitions = \"definitions.csv\"\nprovinces = \"provinces.bmp\"\npositions = \"positions.txt\"\n"
                                          "terrain = \"terrain.bmp\"\nterrain_definition = \"terrain.txt\"\nterrain_topology = \"topology.bmp\"\n"
                                          "rivers = \"rivers.bmp\"\nadjacencies = \"adjacencies.csv\"\ncontinent = \"continent.txt\"\n"
                                          "tree_definition = \"trees.txt\"\nclimate = \"climate.txt\"\n"
                                        + _sExtraDefaultMap},
                    {"definitions.csv", _sDefinitions},
                    {"adjacencies.csv", _sAdjacencies},
                    {"terrain.txt", _sTerrain},
                    {"trees.txt", _sTrees},
                    {"continent.txt", _sContinents},
                    {"climate.txt", _sClimate},
                    {"positions.txt", _sPositions},
                    {"provinces.bmp", _sProvincesBmp},
                    {"terrain.bmp", _sTerrainBmp},
                    {"rivers.bmp", _sRiversBmp},
                    {"topology.bmp", _sTopologyBmp}};
        }

        int _iWidth = 0;
        int _iHeight = 0;
        std::vector<int> _aGrid;
        std::vector<std::uint8_t> _aTerrainIndices;
        std::vector<std::uint8_t> _aHeights;
        int _iMaxProvinces = 0;
        int _iSeaStarts = 0;
        std::string _sDefinitions;
        std::string _sAdjacencies;
        std::string _sTerrain;
        std::string _sTrees;
        std::string _sContinents;
        std::string _sClimate;
        std::string _sPositions;
        std::string _sExtraDefaultMap;
        std::string _sProvincesBmp;
        std::string _sTerrainBmp;
        std::string _sRiversBmp;
        std::string _sTopologyBmp;
    };
}
