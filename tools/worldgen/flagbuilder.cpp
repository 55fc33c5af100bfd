/*
 * Reads country tags and their colours from two script files, then paints and writes one square
 * picture per tag. Both sources are cut into words first, so line breaks do not matter to the
 * parsing. Read has to run before Write and the getters, and it appends to the tags, so a second
 * call would list them twice. Paint depends on nothing but its colours.
 */
#include "flagbuilder.h"

#include <cctype>
#include <cstdlib>

#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
constexpr uint32_t BORDER = 0xFF141414u;

// The words of a script file without its comments, braces and '=' as words of their own.
std::vector<std::string> Tokens(const std::filesystem::path& path)
{
    std::vector<std::string> asTokens;
    for (const std::string& sLine : ReadLines(path))
    {
        std::string sSpaced;
        // Without a '#' find returns npos, and substr then takes the whole line.
        for (char c : sLine.substr(0, sLine.find('#')))
        {
            if (c == '{' || c == '}' || c == '=')
                sSpaced += std::string(" ") + c + " ";
            else
                sSpaced += c;
        }
        for (const std::string& sWord : Words(sSpaced))
            asTokens.push_back(sWord);
    }
    return asTokens;
}

uint32_t Channel(const std::string& sValue, const std::string& sWhere)
{
    const double f = ToDouble(sValue, sWhere);
    if (f < 0.0 || f > 255.0)
        Fail(sWhere + ": a colour channel must lie within 0 to 255, not " + sValue);
    // The fraction is dropped: 127.9 becomes 127.
    return uint32_t(f);
}
}

void CFlagBuilder::Read(const std::filesystem::path& countries, const std::filesystem::path& colors)
{
    const std::vector<std::string> asCountries = Tokens(countries);
    for (std::size_t i = 0; i + 2 < asCountries.size(); i += 3)
    {
        if (asCountries[i + 1] != "=")
            Fail(countries.string() + ": expected TAG = \"file\" at " + asCountries[i]);
        _asTags.push_back(asCountries[i]);
    }
    const std::vector<std::string> t = Tokens(colors);
    int iDepth = 0;
    std::string sTag;
    for (std::size_t i = 0; i < t.size(); ++i)
    {
        // Depth 0 holds the country names and depth 1 their entries; a colour block nested deeper
        // is passed over.
        if (t[i] == "{")
            ++iDepth;
        else if (t[i] == "}")
            --iDepth;
        else if (iDepth == 0 && i + 2 < t.size() && t[i + 1] == "=" && t[i + 2] == "{")
            sTag = t[i];
        else if (iDepth == 1 && t[i].size() == 6 && t[i].compare(0, 5, "color") == 0 && i + 6 < t.size()
                 && t[i + 1] == "=" && t[i + 2] == "{" && t[i + 6] == "}")
        {
            // "color1" gives index 0 and "color3" index 2; another last character ends the
            // program.
            const int k = t[i][5] - '1';
            if (k < 0 || k > 2)
                Fail(colors.string() + ": " + sTag + " has an unknown " + t[i]);
            const std::string sWhere = colors.string() + " " + sTag + " " + t[i];
            // Packed as 0xRRGGBB: 200 100 50 becomes 0xC86432.
            _Colors[sTag][std::size_t(k)] =
                Channel(t[i + 3], sWhere) << 16 | Channel(t[i + 4], sWhere) << 8 | Channel(t[i + 5], sWhere);
            // Lands on the closing brace, which the loop's own step passes, so neither brace of
            // the colour touches iDepth.
            i += 6;
        }
    }
}

std::vector<uint32_t> CFlagBuilder::Paint(const std::array<uint32_t, 3>& aColors)
{
    std::vector<uint32_t> aTexels(_SIZE_ * _SIZE_);
    const double fCentre = _SIZE_ * 0.5;
    const double fRadius = _SIZE_ * 0.2;
    for (uint32_t y = 0; y < _SIZE_; ++y)
        for (uint32_t x = 0; x < _SIZE_; ++x)
        {
            // Measured from the texel's middle, so the disc is symmetric about 32: texels 31 and
            // 32 lie at -0.5 and 0.5.
            const double dx = x + 0.5 - fCentre;
            const double dy = y + 0.5 - fCentre;
            uint32_t iColor = y < _SIZE_ / 2 ? aColors[0] : aColors[2];
            if (dx * dx + dy * dy <= fRadius * fRadius)
                iColor = aColors[1];
            // Tested last, so the border wins over field and disc.
            if (x == 0 || y == 0 || x == _SIZE_ - 1 || y == _SIZE_ - 1)
                aTexels[y * _SIZE_ + x] = BORDER;
            else
                aTexels[y * _SIZE_ + x] = 0xFF000000u | iColor;
        }
    return aTexels;
}

std::array<uint32_t, 3> CFlagBuilder::GetColors(const std::string& sTag) const
{
    const auto it = _Colors.find(sTag);
    return it != _Colors.end() ? it->second : std::array<uint32_t, 3>{0x808080u, 0xC0C0C0u, 0x404040u};
}

void CFlagBuilder::Write(const std::filesystem::path& gameDir) const
{
    for (const std::string& sTag : _asTags)
    {
        // Such a tag gets no picture but stays in GetTags.
        if (sTag.empty() || std::isalpha(static_cast<unsigned char>(sTag[0])) == 0)
            continue;
        std::array<uint32_t, 3> aColors = {0x808080u, 0xC0C0C0u, 0x404040u};
        // Looked up here instead of through GetColors, whose greys would hide that the country is
        // missing.
        const auto it = _Colors.find(sTag);
        if (it != _Colors.end())
            aColors = it->second;
        else
            Warn("country " + sTag + " has no colours: its flag is grey");
        WriteFile(gameDir / "gfx" / "flags" / (sTag + ".tga"), MakeTga32(_SIZE_, _SIZE_, Paint(aColors)));
    }
}
