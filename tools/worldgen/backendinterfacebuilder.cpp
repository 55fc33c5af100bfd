/*
 * Paints the pictures of the end-of-game screen in memory and writes them with the two text files
 * that use them. Write first builds the strip of shields from the flag builder's tags and colours,
 * then one background per culture, registering each picture as a sprite in the .gfx text. The .gui
 * text refers to those sprites by name, so the names in both texts must stay the same. The small
 * helpers above only format single GUI elements, and Window joins them into a block.
 */
#include "backendinterfacebuilder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "flagbuilder.h"
#include "guiwriters.h"
#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
    // With an empty sKey the text attribute is left out altogether, not written as an empty
    // string.
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth, int iHeight, const std::string& sFont,
                        const std::string& sFormat = "left", const std::string& sKey = "")
    {
        return "instantTextBoxType = { name = \"" + sName + "\" font = \"" + sFont + "\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight) + " format = " + sFormat
               + (sKey.empty() ? std::string() : " text = \"" + sKey + "\"") + " }";
    }
    // A label whose text is a key of the texts.
    std::string Label(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey)
    {
        return "textBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 20 format = left text = \"" + sKey + "\" }";
    }
    // sExtra is appended as it stands, so it has to begin with its own space, as " frame = 1"
    // does.
    std::string Icon(const std::string& sName, const std::string& sSprite, int iX, int iY, const std::string& sExtra = "")
    {
        return "iconType = { name = \"" + sName + "\" spriteType = \"" + sSprite + "\" " + Pos(iX, iY) + sExtra + " }";
    }

    // Children come without indentation or newline, which are added here. An empty list is valid
    // and gives a bare window, used below as a spacer.
    void Window(std::ostringstream& out, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                const std::vector<std::string>& asChildren)
    {
        out << "\twindowType = {\n\t\tname = \"" << sName << "\"\n\t\t" << Pos(iX, iY) << "\n\t\t" << Size(iWidth, iHeight)
            << "\n\t\tmoveable = 0\n";
        for (const std::string& sChild : asChildren)
            out << "\t\t" << sChild << "\n";
        out << "\t}\n";
    }

    // The colours of the cultures' skies, in file order; more cultures take them again.
    const uint32_t SKIES[] = {0x4A5E8C, 0x7A4A3A, 0x8C7A3A, 0x6A4A1E, 0x2E6A4A, 0x5A3A6A};

    // Blends from a (t = 0) to b (t = 1) channel by channel. Red 0x4A and 0x1A at t = 0.5 give 74
    // * 0.5 + 26 * 0.5 = 50. The alpha of both inputs is ignored and the result is opaque, so
    // colours can be given as plain RGB.
    uint32_t Mix(uint32_t a, uint32_t b, double t)
    {
        auto channel = [&](int iShift) {
            const double x = ((a >> iShift) & 0xFF) * (1.0 - t) + ((b >> iShift) & 0xFF) * t;
            return static_cast<uint32_t>(std::clamp(x, 0.0, 255.0)) << iShift;
        };
        return 0xFF000000u | channel(16) | channel(8) | channel(0);
    }
}

std::vector<uint32_t> CBackEndInterfaceBuilder::PaintBackground(size_t iCulture)
{
    const uint32_t W = _BACKGROUND_WIDTH_;
    const uint32_t H = _BACKGROUND_HEIGHT_;
    // The seventh culture takes the first sky again but has 5 arches where the first has 3. As
    // skies repeat after 6 and arch counts after 4, a picture first recurs at the thirteenth
    // culture.
    const uint32_t iSky = SKIES[iCulture % (sizeof(SKIES) / sizeof(SKIES[0]))];
    const uint32_t iGround = 0x1A1410;
    // Each culture its own number of arches.
    const int iArches = 3 + static_cast<int>(iCulture % 4);
    std::vector<uint32_t> aTexels(W * H);
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
        {
            const double fy = static_cast<double>(y) / H;
            uint32_t c = Mix(iSky, iGround, fy);
            // A colonnade against the sky over the lower third.
            const double fSpan = static_cast<double>(W) / iArches;
            // Position within one arch, from 0 up to but not including 1. The span stays
            // fractional, 85.33 pixels for 3 arches, so the arches fill the width evenly.
            const double fLocal = std::fmod(static_cast<double>(x), fSpan) / fSpan;
            // Half an ellipse, 0.55 at the sides of the arch and 0.67 in its middle. max() keeps a
            // rounding error from putting a negative number under the root.
            const double fTop = 0.55 + 0.12 * std::sqrt(std::max(0.0, 1.0 - std::pow((fLocal - 0.5) * 2.0, 2.0)));
            const bool bPillar = fLocal < 0.12 || fLocal > 0.88;
            // Pillars are darkened from 0.45 of the height to the bottom. Between them the dark
            // ends at 1.45 - fTop, which is 0.78 in the middle of an arch and lower down towards
            // its sides; below that the plain blend shows.
            if (fy > 0.45 && (bPillar || fy < 1.0 - fTop + 0.45))
                c = Mix(c, 0x0C0A08, 0.55);
            aTexels[y * W + x] = c;
        }
    return aTexels;
}

void CBackEndInterfaceBuilder::Write(const std::filesystem::path& gameDir) const
{
    // The shields: each country's flag cut to a shield, its corners clear.
    const std::vector<std::string>& asTags = _Flags.GetTags();
    // Without any country the strip still has one frame, wholly clear, so the picture never has a
    // width of 0.
    const uint32_t nFrames = asTags.empty() ? 1u : static_cast<uint32_t>(asTags.size());
    const uint32_t S = _SHIELD_SIZE_;
    const uint32_t iStripWidth = nFrames * S;
    // Starts fully transparent; the loop writes only the texels inside the shield, which is what
    // leaves the corners clear.
    std::vector<uint32_t> aStrip(iStripWidth * S, 0u);
    for (uint32_t i = 0; i < asTags.size(); ++i)
    {
        const std::vector<uint32_t> aFlag = CFlagBuilder::Paint(_Flags.GetColors(asTags[i]));
        for (uint32_t y = 0; y < S; ++y)
            for (uint32_t x = 0; x < S; ++x)
            {
                // Straight sides over the upper half, a point at the foot.
                const double fx = (x + 0.5) / S - 0.5;
                const double fy = (y + 0.5) / S;
                // In the lower half the width shrinks with a square root, giving curved sides: at
                // fy = 0.75 the shield reaches 0.354 of the frame to each side of the middle,
                // about 22 of 64 texels.
                const bool bInside = fy < 0.5 || std::abs(fx) < 0.5 * std::sqrt(std::max(0.0, 1.0 - (fy - 0.5) * 2.0));
                // Nearest-texel scaling of the flag. Multiplying before dividing keeps the integer
                // result from dropping to 0, and the row must be a whole number before it is
                // multiplied by the flag's width, or the read would start in the middle of a row.
                if (bInside)
                    aStrip[y * iStripWidth + i * S + x] = aFlag[(y * CFlagBuilder::_SIZE_ / S) * CFlagBuilder::_SIZE_
                                                                + x * CFlagBuilder::_SIZE_ / S];
            }
    }
    WriteFile(gameDir / "gfx" / "interface" / "backend_shield.tga", MakeTga32(iStripWidth, S, aStrip));

    std::ostringstream gfx;
    gfx << "# The end-of-game screen's pictures, written by the world generator: a background for every\n"
           "# graphical culture and one shield per country.\n"
           "spriteTypes = {\n"
        << "    spriteType = { name = \"GFX_backend_shield\" textureFile = \"gfx/interface/backend_shield.tga\" noOfFrames = "
        << nFrames << " }\n";
    // The position in _asCultures picks the sky and the arches, so reordering the cultures changes
    // their pictures.
    for (size_t i = 0; i < _asCultures.size(); ++i)
    {
        const std::string sFile = "gfx/interface/bg_" + _asCultures[i] + ".tga";
        WriteFile(gameDir / sFile, MakeTga32(_BACKGROUND_WIDTH_, _BACKGROUND_HEIGHT_, PaintBackground(i)));
        gfx << "    spriteType = { name = \"BG_" << _asCultures[i] << "\" textureFile = \"" << sFile << "\" }\n";
    }
    gfx << "}\n";
    WriteFile(gameDir / "interface" / "backend.gfx", gfx.str());

    // The background is drawn four times its size, over the whole screen; it keeps the first
    // culture's picture when the country's culture has none.
    const std::string sDefault = _asCultures.empty() ? std::string("GFX_standard_window_background") : "BG_" + _asCultures[0];
    std::ostringstream gui;
    gui << "# The end-of-game screen, written by the world generator, for a 1024 x 768 screen.\n"
           "guiTypes = {\n";
    // Laid out evenly about the middle of the screen: the left shield starts at 48 and the right
    // one ends at 912 + 64 = 976, also 48 from the edge; the list spans 112 to 912, and the
    // button's middle is 452 + 60 = 512.
    Window(gui, "back_end", 0, 0, 1024, 768,
           {Icon("Background", sDefault, 0, 0, " scale = 4.0"),
            Icon("player_shield", "GFX_backend_shield", 48, 24, " frame = 1"),
            Icon("player_shield_right", "GFX_backend_shield", 912, 24, " frame = 1"),
            Instant("country_value", 128, 32, 768, 28, "Loading_Font", "centre"),
            Label("reputation_label", 312, 70, 140, "BACKEND_REPUTATION"),
            Instant("reputation_value", 460, 70, 260, 20, "Main_14"),
            Label("prestige_label", 312, 92, 140, "BACKEND_PRESTIGE"),
            Instant("prestige_value", 460, 92, 260, 20, "Main_14"),
            "listBoxType = { name = \"kings\" " + Pos(112, 130) + " " + Size(800, 560)
                + " borderSize = { x = 4 y = 4 } scrollbarType = \"standardScrollbar\" spacing = 0 orientation = \"UPPER_LEFT\" }",
            "guiButtonType = { name = \"Exit\" quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" "
            "buttonText = \"FE_EXIT\" " + Pos(452, 712) + " " + Size(120, 32)
                + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }"});
    // A ruler's rows: his name and the dates of his reign (the last reign's end keeps the
    // template's text), a gap, then his history line by line.
    Window(gui, "king_entry", 0, 0, 770, 26,
           {Instant("name", 8, 4, 360, 22, "Loading_Font"), Instant("Date", 400, 6, 170, 20, "Main_14"),
            Instant("EndDate", 590, 6, 170, 20, "Main_14", "left", "BACKEND_REIGNING")});
    Window(gui, "king_entry2", 0, 0, 770, 6, {});
    // The line is indented by 24 and ends at 764, inside the 770 that all three row templates
    // share.
    Window(gui, "king_entry_text", 0, 0, 770, 18,
           {Instant("text", 24, 0, 740, 18, "Main_14", "left", "BACKEND_REIGN_LINE")});
    gui << "}\n";
    WriteFile(gameDir / "interface" / "backend.gui", gui.str());
}
