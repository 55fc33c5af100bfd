/*
 * Draws small one-colour icons from formulas and describes them for the interface. A fixed list of
 * icons is extended with one per building block found in the buildings file. A single loop then
 * paints each entry, writes its picture and adds its sprite and icon type to two growing texts.
 * Those texts are written last, when every icon has been added.
 */
#include "ledgericonbuilder.h"

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
constexpr int SIZE = 24;

enum EShape
{
    _CIRCLE_,
    _SQUARE_,
    _DIAMOND_,
    _ARROW_RIGHT_,
    _ARROW_LEFT_,
    _CROSS_,
    _FRAME_
};

struct SIcon
{
    std::string sName;
    EShape eShape;
    uint32_t iColour;    // 0xRRGGBB
};

// Tells whether a texel belongs to the shape, measured from texel (12, 12). Paint also asks about
// neighbours, so x and y may lie one outside the picture. The shapes stay between 2 and 22, which
// leaves a clear margin for the rim test; a larger one would run into the picture's edge.
bool Inside(EShape eShape, int x, int y)
{
    const int cx = x - SIZE / 2;
    const int cy = y - SIZE / 2;
    switch (eShape)
    {
    case _CIRCLE_:
        return cx * cx + cy * cy <= 9 * 9;
    case _SQUARE_:
        return std::abs(cx) <= 8 && std::abs(cy) <= 8;
    case _DIAMOND_:
        return std::abs(cx) + std::abs(cy) <= 10;
    case _ARROW_RIGHT_:
        // The half height shrinks towards the tip: at cx = -8 it is 17 / 2 + 1 = 9, at cx = 9 it
        // is 1. The left arrow is the same shape mirrored.
        return cx >= -8 && cx <= 9 && std::abs(cy) <= (9 - cx) / 2 + 1;
    case _ARROW_LEFT_:
        return cx <= 8 && cx >= -9 && std::abs(cy) <= (9 + cx) / 2 + 1;
    case _CROSS_:
        // Two diagonal bands cut to a square; each is five texels wide along a row.
        return std::abs(cx) <= 9 && std::abs(cy) <= 9 && (std::abs(cx - cy) <= 2 || std::abs(cx + cy) <= 2);
    case _FRAME_:
        // The square above with its middle left out, a ring three texels thick.
        return std::abs(cx) <= 8 && std::abs(cy) <= 8 && (std::abs(cx) >= 6 || std::abs(cy) >= 6);
    }
    return false;
}

// The shape in its colour with a dark rim, on a clear ground.
std::vector<uint32_t> Paint(const SIcon& icon)
{
    std::vector<uint32_t> aTexels(SIZE * SIZE, 0u);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
        {
            if (!Inside(icon.eShape, x, y))
                continue;
            // A texel of the shape is rim when at least one of its four direct neighbours lies
            // outside; diagonal neighbours do not count.
            const bool bRim = !Inside(icon.eShape, x - 1, y) || !Inside(icon.eShape, x + 1, y)
                              || !Inside(icon.eShape, x, y - 1) || !Inside(icon.eShape, x, y + 1);
            // The icon colours carry no alpha, so full opacity is added here; texels outside the
            // shape keep their zero and stay transparent.
            aTexels[static_cast<std::size_t>(y * SIZE + x)] = 0xFF000000u | (bRim ? 0x202020u : icon.iColour);
        }
    return aTexels;
}

// A colour of its own for each building, from its tag.
uint32_t ColourOf(const std::string& sTag)
{
    // A running hash over the tag's bytes, with unsigned arithmetic that wraps by definition. The
    // cast to uint8_t keeps the result the same whether char is signed or not, so a tag gets the
    // same colour on every run and platform.
    uint32_t h = 2166136261u;
    for (char c : sTag)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Bit 0x40 is forced on in each channel, so a channel lies between 0x40 and 0xFF and the fill
    // stays brighter than the 0x202020 rim. A hash channel of 0x00 becomes 0x40.
    return 0x404040u | (h & 0xBFBFBFu);
}
}

void CLedgerIconBuilder::Write(const std::filesystem::path& gameDir) const
{
    std::vector<SIcon> aIcons = {
        {"ledger_o-shock", _ARROW_RIGHT_, 0xD03030},
        {"ledger_d-shock", _SQUARE_, 0xD03030},
        {"ledger_o-fire", _ARROW_RIGHT_, 0xE09020},
        {"ledger_d-fire", _SQUARE_, 0xE09020},
        {"ledger_o-morale", _ARROW_RIGHT_, 0x4070E0},
        {"ledger_d-morale", _SQUARE_, 0x4070E0},
        {"ledger_manuever", _DIAMOND_, 0x40B040},
        {"ledger_COT_number_merchants", _CIRCLE_, 0xE0C040},
        {"ledger_COT_placement_cost", _SQUARE_, 0xE0C040},
        {"ledger_COT_chance", _DIAMOND_, 0xB060D0},
        {"ledger_COT_merchant_enroute", _ARROW_RIGHT_, 0x40C0D0},
        {"ledger_friendly_relations", _CIRCLE_, 0x30C040},
        {"ledger_friendly_relations_lesser", _DIAMOND_, 0xA0E0A0},
        {"ledger_CB_left", _ARROW_LEFT_, 0xD03030},
        {"ledger_CB_right", _ARROW_RIGHT_, 0xD03030},
        {"ledger_Embargo_left", _ARROW_LEFT_, 0x906030},
        {"ledger_Embargo_right", _ARROW_RIGHT_, 0x906030},
        {"ledger_truce", _CIRCLE_, 0xF0F0F0},
        {"ledger_hostile_marker", _CROSS_, 0xE03020},
        {"ledger_building", _SQUARE_, 0x30B040},
        {"ledger_no_building", _FRAME_, 0xE0D060},
    };
    // One header icon for every building tag; the page asks only for the ordinary ones.
    static const std::regex block("^([A-Za-z0-9_]+)\\s*=\\s*\\{");
    for (const std::string& sLine : ReadLines(_DataDir / "common" / "buildings.txt"))
    {
        std::smatch match;
        // The pattern is tied to the start of the line, so indented blocks inside a building are
        // passed over, and the opening brace must stand on the same line as the tag. Icons follow
        // the order of the file.
        if (std::regex_search(sLine, match, block))
            aIcons.push_back({"ledger_buildings_" + match[1].str(), _SQUARE_, ColourOf(match[1].str())});
    }

    std::string sGfx = "# The ledger tables' icons, written by the world generator.\nspriteTypes = {\n";
    std::string sGui = "# The ledger tables' icon types, written by the world generator.\nguitypes = {\n";
    for (const SIcon& icon : aIcons)
    {
        // One name ties the three outputs together: the picture's file, the sprite with GFX_
        // before it, and the icon type that refers to that sprite.
        const std::string sFile = "gfx/interface/ledger_icons/" + icon.sName + ".tga";
        WriteFile(gameDir / sFile, MakeTga32(SIZE, SIZE, Paint(icon)));
        sGfx += "\tspriteType = { name = \"GFX_" + icon.sName + "\" textureFile = \"" + sFile + "\" noOfFrames = 1 }\n";
        sGui += "\ticonType = { name = \"" + icon.sName + "\" spriteType = \"GFX_" + icon.sName
                + "\" position = { x = 0 y = 0 } }\n";
    }
    // Both texts still have their outer block open; the closing brace is added here.
    WriteFile(gameDir / "interface" / "ledgericons.gfx", sGfx + "}\n");
    WriteFile(gameDir / "interface" / "ledgericons.gui", sGui + "}\n");
}
