// Draws the flag picture of every country, gfx/flags/<tag>.tga, from the tags of
// data/common/countries.txt and their three colours of data/common/country_colors.txt: a
// field of the first colour over the third, a disc of the second in the middle, in a dark
// border of one texel (the unit markers' frames take that border's colour). 64 x 64 texels
// each, written as uncompressed 32-bit TGA files. A country without colours is drawn in
// greys, with a warning; a source that cannot be read ends the program (WorldFiles::Fail).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CFlagBuilder
{
public:
    static constexpr uint32_t _SIZE_ = 64;

    void Read(const std::filesystem::path& countries, const std::filesystem::path& colors);
    void Write(const std::filesystem::path& gameDir) const;

    // The picture of a country of the three colours (0xRRGGBB each), ARGB rows from the top.
    static std::vector<uint32_t> Paint(const std::array<uint32_t, 3>& aColors);

    // The tags in countries.txt order, and a tag's colours (greys without any).
    const std::vector<std::string>& GetTags() const { return _asTags; }
    std::array<uint32_t, 3> GetColors(const std::string& sTag) const;

private:
    std::vector<std::string> _asTags;                              // countries.txt order
    std::map<std::string, std::array<uint32_t, 3>> _Colors;        // by tag
};
