// Builds the models of the game folder's gfx/models/ from data/source/gfx/models.txt (the file
// says how): model files in the text form of the X format, made of boxes in frames, rigid or
// skinned, with their animation sets; and their textures: a checker in two colours as
// <name>_color.dds with a flat <name>_normal.dds beside it (uncompressed 32-bit DDS), and
// white TGA surfaces for text.
//
// Read checks the whole source before anything is written; a fault ends the program with the
// line (WorldFiles::Fail). The same source always gives the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CModelBuilder
{
public:
    // A source that is not there holds no models.
    void Read(const std::filesystem::path& source);
    void Write(const std::filesystem::path& gameDir) const;

private:
    struct STexture
    {
        std::string _sName;
        uint32_t _iSize = 0;
        uint32_t _aiColours[2] = {};
        bool _bText = false;        // a white TGA of that name, _iSize x _iHeight
        uint32_t _iHeight = 0;
    };
    struct SFrame
    {
        std::string _sName;
        int _iParent = -1;
        std::array<double, 3> _offset = {};
    };
    struct SMaterial
    {
        std::string _sName;
        std::array<double, 3> _colour = {};
        std::string _sTexture;      // empty for none
    };
    struct SBox
    {
        int _iFrame = 0;
        int _iMaterial = 0;
        std::array<double, 6> _bounds = {};   // x0 y0 z0 x1 y1 z1 in the frame's space
    };
    struct SKey
    {
        int _iFrame = 0;
        uint32_t _iTick = 0;
        std::array<double, 3> _angles = {};   // degrees about x, then y, then z
    };
    struct SSet
    {
        std::string _sName;
        uint32_t _iTicksPerSecond = 0;
        std::vector<SKey> _aKeys;
    };
    struct SModel
    {
        std::string _sFile;
        std::vector<SFrame> _aFrames;
        std::vector<SMaterial> _aMaterials;
        std::vector<SBox> _aBoxes;
        bool _bSkinned = false;
        std::vector<SSet> _aSets;
    };

    std::string ModelText(const SModel& model) const;

    std::vector<STexture> _aTextures;   // in source order
    std::vector<SModel> _aModels;       // in source order
};
