// Builds the textures the 3D map loads from the game folder's map/ (the terrain's fixed
// textures, one per textured terrain, the terrain alpha atlas, the colour maps of land and
// water, the border textures, the map objects' texture and the tree textures) from
// data/source/map/textures.txt (the file says how). The colour maps are computed from the
// terrain bitmap's palette and the topology bitmap that worldgen has just written, so Write
// runs after them.
//
// Textures ending in .dds are written as uncompressed 32-bit DDS files, those ending in .tga
// as 32-bit TGA files with alpha, rows from the top. Sides are powers of two up to 2048. Read
// checks the whole source before anything is written; a fault ends the program with the line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CMapTextureBuilder
{
public:
    // A source that is not there holds no textures.
    void Read(const std::filesystem::path& source);
    void Write(const std::filesystem::path& gameDir) const;

private:
    // One statement of a texture: its verb and its words.
    struct SStep
    {
        std::string _sVerb;
        std::vector<double> _afValues;
        std::string _sWhere;   // file and line, for messages
    };
    struct STexture
    {
        std::string _sFile;    // below map/
        uint32_t _iWidth = 0;
        uint32_t _iHeight = 0;
        std::vector<SStep> _aSteps;
    };

    std::vector<STexture> _aTextures;   // in source order
};
