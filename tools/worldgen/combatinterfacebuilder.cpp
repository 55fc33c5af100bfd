/*
 * Paints the pictures of the battle and siege windows and writes the two text files that use them.
 * The small functions at the top each return one interface element as text, which Window and Side
 * gather into nested windows; the painting functions return texels for MakeTga32. Write draws the
 * strips first, then lists the pictures as sprites in combat.gfx, then lays out combat.gui, whose
 * icons name those sprites and their frames. Frame counts, picture sizes and sprite names are
 * therefore shared between the drawing, the sprite list and the layout, and a change to one has to
 * be carried through the others.
 */
#include "combatinterfacebuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
    // Returns a single line without a break, because Window adds the indent and the line end to
    // each child. No text is written, so the box starts without a caption.
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, const std::string& sFormat = "left")
    {
        return "textBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 20 format = " + sFormat + " }";
    }
    // Laid out like Text, but of the instant text box type and with the format fixed to left.
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth)
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 20 format = left }";
    }
    // iFrame counts from 1, as in the strips painted below; the default 0 shows the first picture
    // too, so icons with a single picture leave it out.
    std::string Icon(const std::string& sName, const std::string& sSprite, int iX, int iY, int iFrame = 0)
    {
        return "iconType = { name = " + Quoted(sName) + " spriteType = " + Quoted(sSprite) + " " + Pos(iX, iY)
               + " frame = " + std::to_string(iFrame) + " }";
    }
    std::string Close(int iX, int iY)
    {
        return "guiButtonType = { name = \"closebutton\" quadTextureSprite = \"" + ButtonIcons::Sprite("closebutton") + "\" " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // The border takes 2 pixels on either side, so a row has to be at least 4 narrower than
    // iWidth, as ship_unit is in Write.
    std::string List(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, iHeight)
               + " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 1 orientation = \"UPPER_LEFT\" }";
    }

    // A window type; a plate under it when asked.
    std::string Window(int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                       const std::vector<std::string>& asChildren, bool bPlate)
    {
        std::ostringstream out;
        // iDepth sets the tabs and nothing else: 1 for a window directly under guiTypes, 2 for one
        // passed as a child.
        const std::string sIndent(static_cast<std::size_t>(iDepth), '\t');
        out << sIndent << "windowType = {\n" << sIndent << "\tname = " << Quoted(sName) << "\n"
            << sIndent << "\t" << Pos(iX, iY) << "\n" << sIndent << "\t" << Size(iWidth, iHeight) << "\n";
        // The background entry refers to the plate button by name, so both are built from sName +
        // "_plate" and have to stay alike.
        if (bPlate)
            out << sIndent << "\tbackground = " << Quoted(sName + "_plate") << "\n"
                << sIndent << "\tguiButtonType = { name = " << Quoted(sName + "_plate")
                << " quadTextureSprite = \"GFX_standard_window_background\" " << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n";
        out << sIndent << "\tmoveable = 0\n";
        // A child may be one element or a whole window from an inner call; the order given is the
        // order written.
        for (const std::string& sChild : asChildren)
            out << sIndent << "\t" << sChild << "\n";
        out << sIndent << "}\n";
        return out.str();
    }

    // The battle window: the two sides, then the ship lists (in a land battle the terrain).
    constexpr int NAVAL_X = 356;
    // Width of the lists without their scroll bars. These take 16 more, so the whole ship panel is
    // 166 + 16 = 182 wide.
    constexpr int NAVAL_LIST_WIDTH = 166;
    // 356 + 166 + 16 + 8 = 546: the ship panel ends at 538 and a margin of 8 follows.
    constexpr int COMBAT_WIDTH = NAVAL_X + NAVAL_LIST_WIDTH + 16 + 8;
    // 546 - 16 = 530: placed at x 8, the background ends at 538 and leaves 8 pixels on either
    // side.
    constexpr int BACKGROUND_WIDTH = COMBAT_WIDTH - 16;

    // One side of a battle: commander, flag, morale, four troop slots; the counters and the
    // modifier boxes are the window's to add.
    std::string Side(const std::string& sName, int iY)
    {
        // Positions are relative to the panel, so one list serves both the attacker and the
        // defender.
        std::vector<std::string> asChildren = {
            Icon("leader_icon", "GFX_combat_icons", 4, 4), Text("leader_name", 24, 2, 200),
            Icon("shield", "GFX_shield", 276, 2), Text("morale_label", 4, 22, 58),
            Icon("morale", "GFX_combat_morale", 64, 27)};
        for (int i = 1; i <= 4; ++i)
        {
            // Slots step by 66: the icons stand at x 4, 70, 136 and 202, each value 18 further
            // right and 46 wide. The last value ends at 266, short of the shield at 276.
            const std::string sSlot = "unit_type_" + std::to_string(i);
            asChildren.push_back(Icon(sSlot, "GFX_combat_icons", 4 + (i - 1) * 66, 46, i));
            asChildren.push_back(Text(sSlot + "_value", 22 + (i - 1) * 66, 44, 46));
        }
        // 136 is also the height of one ship list. With the iY of 34 and 176 used in Write, a gap
        // of 6 stays between the two panels, the same as between the lists.
        return Window(2, sName, 8, iY, 344, 136, asChildren, false);
    }

    // Blends two 0xRRGGBB colours channel by channel: t = 0 gives a, t = 1 gives b. The top byte
    // of both is ignored and the result is opaque, so colours can be passed without alpha. Halfway
    // from 0x5A to 0x2E is 90 * 0.5 + 46 * 0.5 = 68.
    uint32_t Mix(uint32_t a, uint32_t b, double t)
    {
        auto channel = [&](int iShift) {
            const double x = ((a >> iShift) & 0xFF) * (1.0 - t) + ((b >> iShift) & 0xFF) * t;
            // The clamp keeps a t outside 0 to 1 from spilling into the neighbouring channel; the
            // cast drops the fraction.
            return static_cast<uint32_t>(std::clamp(x, 0.0, 255.0)) << iShift;
        };
        return 0xFF000000u | channel(16) | channel(8) | channel(0);
    }

    // Two colours from the top of the picture to its foot.
    std::vector<uint32_t> Gradient(uint32_t iWidth, uint32_t iHeight, uint32_t iTop, uint32_t iFoot)
    {
        std::vector<uint32_t> aTexels(iWidth * iHeight);
        // The first row is exactly iTop, while the last stops just short of iFoot: for the
        // backgrounds at t = 283 / 284.
        for (uint32_t y = 0; y < iHeight; ++y)
            std::fill_n(aTexels.begin() + y * iWidth, iWidth, Mix(iTop, iFoot, static_cast<double>(y) / iHeight));
        return aTexels;
    }

    // The colours the icon strip gives its frames in turn; frame 0 stays clear.
    const uint32_t PALETTE[] = {0xC83C32, 0x3C64C8, 0x3CA050, 0xD2B43C, 0x9650B4, 0x46B4B4, 0xDC8232, 0xA0A0A0};

    // A terrain's ground, sky and whether it has hills or trees, by words of its key.
    struct SLandscape
    {
        // Both colours are 0xRRGGBB without alpha, which Mix adds.
        uint32_t iGround;
        uint32_t iSky;
        double fHills;      // 0 flat, 1 high peaks
        bool bTrees;
    };

    // The words are tried in order and a later one wins. farm, steppe, hill and marsh change one
    // field and keep the rest, while the others replace the whole landscape: a key with both hill
    // and forest ends with fHills 0.0 and trees. A key with none of the words keeps the default.
    SLandscape LandscapeOf(const std::string& sKey)
    {
        // A plain search that minds upper and lower case and finds the word anywhere in the key.
        auto has = [&sKey](const char* pWord) { return sKey.find(pWord) != std::string::npos; };
        SLandscape land{0x6E8C3C, 0x8CAADC, 0.0, false};
        if (has("farm"))
            land.iGround = 0x9AA046;
        if (has("steppe"))
            land.iGround = 0xAAA05A;
        if (has("hill"))
            land.fHills = 0.45;
        if (has("mountain"))
            land = {0x7A7064, 0xA0B4D2, 1.0, false};
        if (has("forest"))
            land = {0x3C6432, 0x8CAADC, 0.0, true};
        if (has("desert"))
            land = {0xD2BE82, 0xDCC8A0, 0.15, false};
        if (has("jungle"))
            land = {0x286E28, 0x96B4AA, 0.0, true};
        if (has("marsh"))
            land.iGround = 0x5A7050;
        if (has("ocean") || has("sea") || has("lake"))
            land = {0x285A96, 0x8CAADC, 0.0, false};
        return land;
    }

    // Paints sky above a horizon and ground below it, working in fractions of the width and height
    // so that any size will do. The horizon lies at 0.55 for flat land; with fHills 1.0 it climbs
    // to 0.20 at peaks near fx 0.2, 0.6 and the right edge, and falls back to 0.55 between them.
    std::vector<uint32_t> PaintTerrain(const std::string& sKey, uint32_t W, uint32_t H)
    {
        const SLandscape land = LandscapeOf(sKey);
        std::vector<uint32_t> aTexels(W * H);
        for (uint32_t y = 0; y < H; ++y)
            for (uint32_t x = 0; x < W; ++x)
            {
                const double fx = static_cast<double>(x) / W;
                const double fy = static_cast<double>(y) / H;
                // The horizon rises where the hills stand.
                const double fHorizon = 0.55 - land.fHills * 0.35 * std::fabs(std::sin(fx * 3.14159 * 2.5));
                // The sky pales on its way down and the ground darkens with its distance below the
                // horizon. On flat land the sky gets to about t = 0.44 and the ground to about
                // 0.45 at the foot.
                uint32_t c = fy < fHorizon ? Mix(land.iSky, 0xFFFFFF, fy * 0.8) : Mix(land.iGround, 0x1E1E14, (fy - fHorizon));
                // Trees are leaning stripes cut into bands. At 96 by 64 a stripe comes every 8
                // pixels and is 2 wide, and 4 of every 8 rows are drawn; the test against fHorizon
                // keeps them out of the sky.
                if (land.bTrees && fy > fHorizon && std::fmod(fx * 12.0 + fy * 3.0, 1.0) < 0.25 && std::fmod(fy * 8.0, 1.0) < 0.5)
                    c = Mix(c, 0x143214, 0.6);
                aTexels[y * W + x] = c;
            }
        return aTexels;
    }
}

// A file that does not exist gives an empty list, not an error; Write then paints no terrain
// pictures and uses the icon strip's sprite in their place.
std::vector<std::string> CCombatInterfaceBuilder::ReadTerrainKeys(const std::filesystem::path& file)
{
    std::vector<std::string> asKeys;
    if (!std::filesystem::exists(file))
        return asKeys;
    // A top-level block starts at the line's first column; its inner keys are indented.
    static const std::regex block("^([A-Za-z0-9_]+)\\s*=\\s*\\{");
    std::ifstream in(file);
    std::string sLine;
    while (std::getline(in, sLine))
    {
        // The key has to start in the first column and its brace has to follow on the same line,
        // so indented lines and comment lines do not match. match[1] is the key alone.
        std::smatch match;
        if (std::regex_search(sLine, match, block))
            asKeys.push_back(match[1]);
    }
    return asKeys;
}

void CCombatInterfaceBuilder::Write(const std::filesystem::path& gameDir) const
{
    const std::filesystem::path art = gameDir / "gfx" / "interface";
    // The icon strip: 64 frames of 16, a disc each in the palette's colours.
    {
        // Frames lie side by side, so a row is N * S = 1024 texels long and texel x, y of picture
        // i is at y * N * S + i * S + x. The other strips are addressed in the same way. Texels
        // left at 0 are clear, since alpha is the top byte.
        const uint32_t S = 16, N = 64;
        std::vector<uint32_t> aStrip(N * S * S, 0u);
        // Frames count from 1: picture i shows frame i + 1 (frames 0 and 1 both the first).
        for (uint32_t i = 0; i < N; ++i)
        {
            // The colours repeat after eight: pictures 1 and 9 both take the second.
            const uint32_t iColour = PALETTE[i % (sizeof(PALETTE) / sizeof(PALETTE[0]))];
            for (uint32_t y = 0; y < S; ++y)
                for (uint32_t x = 0; x < S; ++x)
                {
                    // Measured between pixel centres and the frame's middle, so the disc is even
                    // on all sides. On row 8, x = 0 is about 7.5 away and stays clear, while x = 1
                    // is about 6.5 away and falls in the dark rim.
                    const double dx = x + 0.5 - S / 2.0, dy = y + 0.5 - S / 2.0;
                    const double r = std::sqrt(dx * dx + dy * dy);
                    if (r < 7.0)
                        aStrip[y * N * S + i * S + x] = r > 5.5 ? 0xFF201810u : (0xFF000000u | iColour);
                }
            // A notch per eight frames, so frames of one colour differ.
            for (uint32_t k = 0; k < i / 8; ++k)
                aStrip[(S / 2) * N * S + i * S + 4 + 2 * k] = 0xFFFFFFFFu;
        }
        WriteFile(art / "combat_icons.tga", MakeTga32(N * S, S, aStrip));
    }
    // The counters: white shapes the window tints, 8 by 16 each: infantry, cavalry (a slanted
    // corner), artillery (a hole) and, last, the outline of an empty place, frame 4.
    {
        // The shapes fill 7 by 12 of each cell; the clear column and rows left over keep
        // neighbouring counters apart.
        const uint32_t W = 8, H = 16, N = 4;
        std::vector<uint32_t> aStrip(N * W * H, 0u);
        for (uint32_t i = 0; i < N; ++i)
            for (uint32_t y = 0; y < 12; ++y)
                for (uint32_t x = 0; x < 7; ++x)
                {
                    const bool bEdge = x == 0 || y == 0 || x == 6 || y == 11;
                    // Picture 3 keeps its edge alone; the others start full, and pictures 1 and 2
                    // lose their corner or hole in the next two tests.
                    bool bFill = i != 3 || bEdge;
                    if (i == 1 && x + y < 4)
                        bFill = false;
                    if (i == 2 && x >= 2 && x <= 4 && y >= 4 && y <= 7)
                        bFill = false;
                    if (bFill)
                        aStrip[y * N * W + i * W + x] = bEdge ? 0xFFB4B4B4u : 0xFFFFFFFFu;
                }
        WriteFile(art / "combat_counter.tga", MakeTga32(N * W, H, aStrip));
    }
    // The morale bar, 64 by 8 a frame: frame n (picture n - 1) filled n percent.
    {
        // The same constant goes into the sprite's entry below, so the strip and its frame count
        // stay in step.
        const uint32_t W = 64, H = 8, N = _MORALE_FRAMES_;
        std::vector<uint32_t> aStrip(N * W * H, 0u);
        for (uint32_t i = 0; i < N; ++i)
            for (uint32_t y = 0; y < H; ++y)
                for (uint32_t x = 0; x < W; ++x)
                {
                    const bool bEdge = x == 0 || y == 0 || x == W - 1 || y == H - 1;
                    // The inside is 62 pixels wide and the share is cut to whole pixels: frame 50
                    // fills 62 * 50 / 100 = 31, frame 1 fills none. The min holds frame 101 at the
                    // full bar of frame 100.
                    const bool bFilled = x >= 1 && x - 1 < (W - 2) * std::min(i + 1, 100u) / 100;
                    aStrip[y * N * W + i * W + x] = bEdge ? 0xFF201810u : bFilled ? 0xFF3CB43Cu : 0xFF3C3228u;
                }
        WriteFile(art / "combat_morale.tga", MakeTga32(N * W, H, aStrip));
    }
    // The town under siege: frames 1 to 8 of 64, a wall whose red band rises with the siege.
    {
        const uint32_t S = 64, N = 8;
        std::vector<uint32_t> aStrip(N * S * S, 0u);
        for (uint32_t i = 0; i < N; ++i)
            for (uint32_t y = 0; y < S; ++y)
                for (uint32_t x = 0; x < S; ++x)
                {
                    // The outer 16 columns on either side start at row 8, the lower wall between
                    // them at row 20.
                    const bool bSide = x < 16 || x >= 48;
                    const uint32_t iTop = bSide ? 8 : 20;
                    // Merlons: every other four columns along the top four rows.
                    if (y < iTop || (y < iTop + 4 && (x / 4) % 2 == 1))
                        continue;
                    // The red takes i * 8 rows from the foot: none in picture 0, from row 40 in
                    // picture 3, and from row 8, the whole town, in picture 7.
                    const bool bTaken = y >= S - i * 8;
                    aStrip[y * N * S + i * S + x] = bTaken ? 0xFFB43C32u : 0xFF8C8478u;
                }
        WriteFile(art / "combat_siegetown.tga", MakeTga32(N * S, S, aStrip));
    }
    // Both backgrounds have one size and one place in the window. Their 284 rows from y 30 end at
    // 314, as the ship panel does.
    WriteFile(art / "combat_bg.tga", MakeTga32(BACKGROUND_WIDTH, 284, Gradient(BACKGROUND_WIDTH, 284, 0x5A6E3C, 0x2E2A1E)));
    WriteFile(art / "combat_naval_bg.tga", MakeTga32(BACKGROUND_WIDTH, 284, Gradient(BACKGROUND_WIDTH, 284, 0x3C5A8C, 0x14243C)));

    const std::vector<std::string>& asTerrains = _asTerrains;
    std::ostringstream gfx;
    gfx << "# The battle and siege windows' pictures, written by the world generator.\n"
           "spriteTypes = {\n";
    // nFrames has to equal the number of pictures painted into the strip, N in the blocks above.
    auto sprite = [&gfx](const std::string& sName, const std::string& sFile, uint32_t nFrames) {
        gfx << "    spriteType = { name = " << Quoted(sName) << " textureFile = " << Quoted("gfx/interface/" + sFile)
            << " noOfFrames = " << nFrames << " }\n";
    };
    sprite("GFX_combat_icons", "combat_icons.tga", 64);
    sprite("GFX_combat_counter", "combat_counter.tga", 4);
    sprite("GFX_combat_morale", "combat_morale.tga", _MORALE_FRAMES_);
    sprite("GFX_combat_siegetown", "combat_siegetown.tga", 8);
    sprite("GFX_combat_bg", "combat_bg.tga", 1);
    sprite("GFX_combat_naval_bg", "combat_naval_bg.tga", 1);
    for (const std::string& sKey : asTerrains)
    {
        // The file and the sprite are both named after the key. The width of 96 is counted on
        // again in iTerrainX.
        const std::string sFile = "combatterrain_" + sKey + ".tga";
        WriteFile(art / sFile, MakeTga32(96, 64, PaintTerrain(sKey, 96, 64)));
        sprite("GFX_combatterrain_" + sKey, sFile, 1);
    }
    gfx << "}\n";
    WriteFile(gameDir / "interface" / "combat.gfx", gfx.str());

    std::ostringstream gui;
    gui << "# The battle and siege windows, written by the world generator. Positions are for a\n"
           "# 1024 x 768 screen.\n"
           "guiTypes = {\n";
    // The battle: the attacker above the defender, the terrain or the ship lists to the right.
    // The terrain pictures start as the first terrain's, a battle without one keeps them.
    const std::string sTerrain = asTerrains.empty() ? std::string("GFX_combat_icons") : "GFX_combatterrain_" + asTerrains.front();
    // The ship lists' rows hold the longest ship and province names; the lists' scroll bars
    // stand right of them.
    const std::string sNaval = Window(2, "naval", NAVAL_X, 34, NAVAL_LIST_WIDTH + 16, 280,
                                      {List("left_side", 0, 0, NAVAL_LIST_WIDTH, 136),
                                       List("right_side", 0, 142, NAVAL_LIST_WIDTH, 136)},
                                      false);
    // Centres the 96 pixels of a terrain picture in the 182 of the ship panel: 356 + 43 = 399.
    const int iTerrainX = NAVAL_X + (NAVAL_LIST_WIDTH + 16 - 96) / 2;
    // 448 + 320 = 768 sets the window on the foot of the screen. The terrain pictures are 142
    // apart, like the side panels and the ship lists, so each stands level with its own side.
    gui << Window(1, "combat", 0, 448, COMBAT_WIDTH, 320,
                  {Icon("combat_bg", "GFX_combat_bg", 8, 30), Icon("combat_naval_bg", "GFX_combat_naval_bg", 8, 30),
                   Icon("combat_terrain1", sTerrain, iTerrainX, 44), Icon("combat_terrain2", sTerrain, iTerrainX, 186),
                   Text("label_battlename", 12, 8, 260), Text("phase_name", 276, 8, 140), Close(COMBAT_WIDTH - 36, 4),
                   Side("attacker", 34), Side("defender", 176), sNaval},
                  true);
    // The box is 40 wide and modifier_offset steps by 44, which leaves 4 pixels between boxes.
    gui << Window(1, "combat_modifier", 0, 0, 40, 20,
                  {Icon("modifier_icon", "GFX_combat_icons", 0, 2), Text("modifier_value", 18, 0, 22)}, false);
    // 166 - 4 = 162 fits between the list's borders; the name starts at 18, is 142 wide and ends
    // at 160.
    gui << Window(1, "ship_unit", 0, 0, NAVAL_LIST_WIDTH - 4, 18,
                  {Icon("navy_icon", "GFX_combat_icons", 0, 1), Instant("ship_name", 18, 0, NAVAL_LIST_WIDTH - 24)}, false);
    // Starts on frame 4, the outline of an empty place.
    gui << "\t" << Icon("counter", "GFX_combat_counter", 0, 0, 4) << "\n";
    // The attacker's front row faces the defender below it, the defender's faces up.
    gui << "\t" << PositionType("counter_start", 4, 84) << "\n";
    // 9 is the counter's width of 8 and one pixel between; 84 - 14 = 70 is the attacker's row
    // behind the front.
    gui << "\t" << PositionType("counter_offset", 9, -14) << "\n";
    gui << "\t" << PositionType("counter_start2", 4, 70) << "\n";
    // The mirror of the attacker's: from 70 to 70 + 14 = 84, the same two rows in the opposite
    // order.
    gui << "\t" << PositionType("counter_offset2", 9, 14) << "\n";
    gui << "\t" << PositionType("modifier_start", 4, 106) << "\n";
    gui << "\t" << PositionType("modifier_offset", 44, 0) << "\n";

    // The siege: town and walls at the left, the two sides' morale and the troops beside.
    std::vector<std::string> asSiege = {
        Text("label_siegename", 12, 8, 260), Close(284, 4), Icon("siege_town", "GFX_combat_siegetown", 12, 34, 1),
        Icon("has_assault", "GFX_combat_icons", 12, 104, 9), Icon("has_breach", "GFX_combat_icons", 32, 104, 10),
        Text("wall_size", 52, 102, 30), Icon("attacker_shield", "GFX_shield", 88, 30),
        Icon("defender_shield", "GFX_shield", 236, 30), Text("attacker_morale_text", 88, 96, 70),
        Icon("attacker_morale", "GFX_combat_morale", 88, 118), Text("defender_morale_text", 236, 96, 70),
        Icon("defender_morale", "GFX_combat_morale", 236, 118), Text("garrison_value", 236, 134, 70),
        Text("attacker_attrition_value", 12, 134, 70), Text("defender_status", 12, 208, 296),
        "guiButtonType = { name = \"assault_button\" quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" "
        "buttonText = \"ASSAULT\" " + Pos(184, 174) + " " + Size(124, 24) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }"};
    for (int i = 1; i <= 3; ++i)
    {
        // Rows at 134, 154 and 174; the last ends at 194, above defender_status at 208.
        const int iY = 134 + (i - 1) * 20;
        asSiege.push_back(Icon("unit_type_" + std::to_string(i), "GFX_combat_icons", 88, iY + 2, i));
        asSiege.push_back(Text("attacker_unit" + std::to_string(i) + "_value", 108, iY, 70));
    }
    // 528 + 240 = 768, so this window stands on the foot of the screen as well.
    gui << Window(1, "siege", 0, 528, 320, 240, asSiege, true);
    gui << "}\n";
    WriteFile(gameDir / "interface" / "combat.gui", gui.str());
}
