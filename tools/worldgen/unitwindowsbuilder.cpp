/*
 * Writes the windows for selected units, reorganising, choosing a leader and the go-to box,
 * together with the pictures they need. One helper per element returns a line of text, and one
 * function per screen puts its windows into a shared stream. Art fills two outputs side by side:
 * drawing lines for the textures and sprite entries that name those textures. Write runs the
 * screens, then Art, has the textures made, and last writes the .gui and .gfx files. Names of
 * elements and sprites tie the two files together, so a change to one often needs the other.
 */
#include "unitwindowsbuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "interfaceartbuilder.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // Without a text the whole text entry is left out, rather than written empty.
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText = "")
    {
        return "textBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 18 format = left" + (sText.empty() ? "" : " text = " + Quoted(sText))
               + " }";
    }
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth)
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 18 format = left }";
    }
    // Frames count from 1, so the default shows the first slot of a strip.
    std::string Icon(const std::string& sName, const std::string& sSprite, int iX, int iY, int iFrame = 1)
    {
        return "iconType = { name = " + Quoted(sName) + " spriteType = " + Quoted(sSprite) + " " + Pos(iX, iY)
               + " frame = " + std::to_string(iFrame) + " }";
    }
    // The face is chosen in three ways: no sprite given takes the one ButtonIcons has for the
    // name, the small button's sprite takes the small face for the name, and any other sprite,
    // such as "GFX_unit_kind", is used as it is. No size is written, unlike in Captioned.
    std::string Square(const std::string& sName, int iX, int iY, const std::string& sSprite = "")
    {
        // A small button shows the small face of its name.
        const std::string sFace = sSprite.empty()                   ? ButtonIcons::Sprite(sName)
                                  : sSprite == "GFX_unit_small_button" ? ButtonIcons::SmallSprite(sName, sSprite)
                                                                      : sSprite;
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = " + Quoted(sFace) + " " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // The height is fixed at 24; only the width varies, to let buttons share a row evenly.
    std::string Captioned(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = " + Quoted(sText) + " " + Pos(iX, iY) + " " + Size(iWidth, 24)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    std::string List(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, iHeight)
               + " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 2 orientation = \"UPPER_LEFT\" }";
    }
    std::string Edit(const std::string& sName, int iX, int iY, int iWidth)
    {
        return "editBoxType = { name = " + Quoted(sName) + " textureFile = \"gfx/interface/editbox.tga\" font = \"Main_14\" "
               "borderSize = { x = 4 y = 0 } " + Pos(iX, iY) + " " + Size(iWidth, 24) + " orientation = \"UPPER_LEFT\" }";
    }

    // A window; a plate of its own behind it unless it is a row or a part of another.

    std::string Rect(int iX, int iY, int iWidth, int iHeight, const std::string& sColour)
    {
        // One drawing statement for the art builder: place, size, then the colour as four numbers
        // in a string.
        return "rect " + std::to_string(iX) + " " + std::to_string(iY) + " " + std::to_string(iWidth) + " "
               + std::to_string(iHeight) + " " + sColour;
    }

    // Red, green, blue and alpha, ready to be put at the end of a drawing statement.
    const char* const DARK = "30 34 44 255";
    const char* const LIGHT = "230 220 190 255";

    // The entry of one selected unit: 420 by 44, two lines, stacked 46 apart by "unitlist_offset"
    // under the row of alert icons. The location holds the longest province name.
    void UnitPanel(std::ostringstream& out)
    {
        // The count of carried units is a window inside the entry. It is written to a stream of
        // its own at depth 0, as the entry takes its children as strings. It spans 226 to 280 in
        // the lower row, just after the leader's name, which ends at 224. The small buttons
        // further right stand 18 apart for a width of 16.
        std::ostringstream embarked;
        Window(embarked, 0, "embarked_unit", 226, 24, 54, 16,
               {Square("button_embarked", 0, 0, "GFX_unit_small_button"), Text("unit_count", 18, 0, 14),
                Text("regiment_count", 32, 0, 22)},
               false);
        // The last character is cut off before the text goes in among the children. pop_back needs
        // a string that is not empty, which holds because Window has written to the stream by
        // then.
        std::string sEmbarked = embarked.str();
        sEmbarked.pop_back();
        // The name's edit box as high as the others, so that its descenders clear its frame.
        Window(out, 1, "unitpanel", 8, 80, 420, 44,
               {Square("unit_type", 3, 3, "GFX_unit_kind"), Edit("unitname", 38, 0, 140),
                Text("unitlocation", 182, 2, 170), Icon("leader_types", "GFX_leader_types", 356, 2),
                Square("remove_unit_from_selection_button", 398, 2, "GFX_unit_small_button"),
                Text("unitstrength", 38, 24, 56), Text("unitattrition", 96, 24, 34),
                Icon("unit_morale", "GFX_unit_morale", 132, 24), Text("unitleader", 144, 24, 80), sEmbarked,
                Square("disbandbutton", 362, 24, "GFX_unit_small_button"),
                Square("newunitbutton", 380, 24, "GFX_unit_small_button"),
                Square("leader_button", 398, 24, "GFX_unit_small_button")},
               true);
    }

    // The three action buttons are 84 wide and 88 apart, so they run from 6 to 266, exactly the
    // width of the list above them. The row is 240 wide, which leaves 20 of the list's 260 beside
    // it; its clear band has the same size in Art, and both must change together.
    void SingleUnitPanel(std::ostringstream& out)
    {
        // Above the message log, left of the province panel's place.
        Window(out, 1, "single_unitpanel", 272, 448, 272, 232,
               {List("subunitlist", 6, 6, 260, 160), Text("load_capacity", 8, 172, 256),
                Captioned("attacknatives_button", 6, 196, 84, "UNIT_ATTACK_NATIVES"),
                Captioned("burncolony_button", 94, 196, 84, "UNIT_BURN_COLONY"),
                Captioned("seizecolony_button", 182, 196, 84, "UNIT_SEIZE_COLONY"),
                Square("prev_unit_button", 200, 168, "GFX_unit_small_button"),
                Square("next_unit_button", 236, 168, "GFX_unit_small_button")},
               true);
        // The clear band last, over the rest: the pointer anywhere on the row finds the row's
        // regiment or ship, whose tooltip answers for the row.
        Window(out, 1, "subunit_entry", 0, 0, 240, 22,
               {Icon("band_mercenary_regiment", "GFX_band_mercenary", 0, 0), Icon("icon_type", "GFX_unit_category", 4, 0),
                Instant("subunit_name", 40, 2, 90), Instant("subunit_amount", 132, 2, 50), Instant("subunit_type", 184, 2, 56),
                Icon("band_regiment", "GFX_subunit_band", 0, 0)},
               false);
    }

    void ReorgWindow(std::ostringstream& out)
    {
        // Both lists' rows alike: the transfer button sends the row to the other list.
        const std::vector<std::string> row = {
            Icon("band_reorg_regiment", "GFX_band_regiment", 0, 0), Icon("band_reorg_mercenary_regiment", "GFX_band_mercenary", 0, 0),
            Icon("unit_type", "GFX_unit_category", 4, 0), Instant("subunit_name", 40, 2, 94), Instant("subunit_type", 136, 2, 36),
            Instant("subunit_strength", 136, 18, 40), Square("transferbutton", 178, 4, "GFX_unit_small_button")};
        // The two lists mirror each other: 8 to 212 and 220 to 424 in a window of 432, with gaps
        // of 8 throughout. A row of 196 fits in a list of 204.
        Window(out, 1, "reorg_window", 272, 160, 432, 320,
               {Instant("unitname_1", 12, 12, 190), Instant("unitname_2", 222, 12, 190), List("left_list", 8, 36, 204, 270),
                List("right_list", 220, 36, 204, 270), Square("closebutton", 396, 4)},
               true);
        // Two window types with different names share one set of children, so an edit to the row
        // reaches both lists at once.
        Window(out, 1, "reorg_entry", 0, 0, 196, 36, row, false);
        Window(out, 1, "reorg_entry_right", 0, 0, 196, 36, row, false);
    }

    void LeaderSelection(std::ostringstream& out)
    {
        // The two buttons together span 8 to 272, like the list above them.
        Window(out, 1, "leader_selection_panel", 272, 120, 280, 320,
               {Text("leader_selection_title", 12, 10, 256, "LEADER_SELECTION_TITLE"), List("leaderlist", 8, 34, 264, 240),
                Captioned("noleader_button", 8, 286, 128, "NO_LEADER"), Captioned("back_button", 144, 286, 128, "UNIT_BACK")},
               true);
        // The four values are icons, not texts: each shows one frame of the digit strip, 18 apart.
        // That strip is not among the pictures made by Art, so it has to come from another
        // builder's files.
        Window(out, 1, "leader_entry", 0, 0, 252, 26,
               {Icon("leader_types", "GFX_leader_types", 0, 0), Instant("leader_name", 30, 4, 110),
                Icon("leader_fire", "GFX_value_digits", 144, 5), Icon("leader_shock", "GFX_value_digits", 162, 5),
                Icon("leader_siege", "GFX_value_digits", 180, 5), Icon("leader_maneuever", "GFX_value_digits", 198, 5),
                Square("leader_button", 222, 0)},
               false);
    }

    // Centred across the screen, with 372 free on either side of 280. The two buttons end at 268,
    // level with the edit box.
    void GotoBox(std::ostringstream& out)
    {
        Window(out, 1, "goto_box", 372, 60, 280, 300,
               {Text("goto_title", 12, 10, 256, "GOTO_BOX_TITLE"), Edit("goto_edit", 12, 34, 256), List("provinces", 8, 64, 264, 196),
                Captioned("goto", 12, 268, 124, "GOTO_GO"), Captioned("cancel", 144, 268, 124, "GOTO_CANCEL")},
               true);
    }

    // The pictures the windows name that no other screen makes.
    std::vector<std::string> Art(std::ostringstream& gfx)
    {
        // The order of the lines matters: a texture statement opens a picture and the drawing
        // lines after it belong to that picture. Keep each block together when adding one.
        std::vector<std::string> asArt;
        // Touches only the sprite entries, not the drawing lines. The file name and the number of
        // frames must agree with the texture statement of the same block, since the strip is
        // divided evenly by that number.
        const auto sprite = [&gfx](const std::string& sName, const std::string& sFile, int iFrames) {
            gfx << "\tspriteType = {\n\t\tname = " << Quoted(sName) << "\n\t\ttextureFile = "
                << Quoted("gfx/interface/" + sFile) << "\n\t\tnoOfFrames = " << iFrames << "\n\t}\n";
        };
        // Frame k is slot k - 1: an army's banner (frames 1 to 3), a fleet's sail (frame 4).
        asArt.push_back("texture unitkind.tga 128 32");
        // Each slot is 32 wide and drawn one in from its edges, so neighbours do not touch. The
        // first three are alike on purpose of the count: slots 0 to 2 take the same branch.
        for (int i = 0; i < 4; ++i)
        {
            const int x = i * 32;
            asArt.push_back(Rect(x + 1, 1, 30, 30, DARK));
            if (i < 3)
            {
                asArt.push_back(Rect(x + 9, 4, 2, 24, LIGHT));
                asArt.push_back(Rect(x + 11, 4, 14, 10, "180 40 40 255"));
            }
            else
            {
                // The hull, a triangle with its point low on the right; the mast and the sail
                // follow. For slot 3, x is 96, so the hull runs from 100 to 124.
                asArt.push_back("triangle " + std::to_string(x + 4) + " 22 " + std::to_string(x + 28) + " 22 "
                                + std::to_string(x + 22) + " 28 " + LIGHT);
                asArt.push_back(Rect(x + 15, 4, 2, 18, LIGHT));
                asArt.push_back("triangle " + std::to_string(x + 17) + " 4 " + std::to_string(x + 17) + " 18 "
                                + std::to_string(x + 27) + " 18 " + LIGHT);
            }
        }
        sprite("GFX_unit_kind", "unitkind.tga", 4);
        // The morale bar: slot k filled k percent, from the bottom.
        asArt.push_back("texture unitmorale.tga 1024 16");
        // Only slots 0 to 100 are drawn, up to x 808. The strip is still 1024 wide with 128
        // frames, because 1024 / 128 gives the slot width of 8 used here; naming 101 frames would
        // shift every picture.
        for (int i = 0; i <= 100; ++i)
        {
            const int x = i * 8;
            asArt.push_back(Rect(x + 1, 0, 6, 16, DARK));
            // Whole-number division over 14 rows: 50 gives 7, drawn from row 8 to row 14, and 100
            // gives 14, from row 1. Values up to 7 give 0 and draw nothing, so no rectangle of
            // height 0 is written.
            const int iFill = i * 14 / 100;
            if (iFill > 0)
                asArt.push_back(Rect(x + 2, 15 - iFill, 4, iFill, "60 170 70 255"));
        }
        sprite("GFX_unit_morale", "unitmorale.tga", 128);
        // General, admiral, davadirezoze, explorer: a letter-like mark each.
        asArt.push_back("texture leadertypes.tga 64 16");
        // Colour i belongs to frame i + 1, so the order here is the order of the leader kinds.
        const char* const apColours[4] = {"170 60 50 255", "50 90 170 255", "150 110 40 255", "60 140 110 255"};
        for (int i = 0; i < 4; ++i)
        {
            const int x = i * 16;
            asArt.push_back(Rect(x + 1, 1, 14, 14, apColours[i]));
            asArt.push_back("outline " + std::to_string(x + 1) + " 1 14 14 1 " + LIGHT);
            // The disc grows with the slot, radius 2 to 5, so the marks differ in shape as well as
            // in colour.
            asArt.push_back("disc " + std::to_string(x + 8) + " 8 " + std::to_string(2 + i) + " " + LIGHT);
        }
        sprite("GFX_leader_types", "leadertypes.tga", 4);
        // The two bands are plain strips of one frame, told apart by colour alone. Reorganising
        // rows name both; the regiment row names only the mercenary one.
        asArt.push_back("texture bandregiment.tga 4 32");
        asArt.push_back(Rect(0, 0, 4, 32, "90 120 170 255"));
        sprite("GFX_band_regiment", "bandregiment.tga", 1);
        asArt.push_back("texture bandmercenary.tga 4 32");
        asArt.push_back(Rect(0, 0, 4, 32, "220 170 40 255"));
        sprite("GFX_band_mercenary", "bandmercenary.tga", 1);
        // A regiment or ship row's clear band, stretched over the row.
        asArt.push_back("texture subunitband.tga 32 32");
        // Alpha 0 all over: the band is there to be pointed at, not seen.
        asArt.push_back(Rect(0, 0, 32, 32, "0 0 0 0"));
        // Written by hand because the sprite helper knows only plain strips. The size must stay
        // that of the "subunit_entry" row, 240 by 22, or part of the row would lie outside the
        // band.
        gfx << "\tcorneredTileSpriteType = {\n\t\tname = \"GFX_subunit_band\"\n\t\ttextureFile = "
            << Quoted("gfx/interface/subunitband.tga") << "\n\t\tborderSize = { x = 4 y = 4 }\n"
            << "\t\tsize = { x = 240 y = 22 }\n\t}\n";
        // A small square button: up, down, over, disabled.
        asArt.push_back("texture unitsmallbutton.tga 64 16");
        // The order of the colours is the order of the button's states in the strip.
        const char* const apFaces[4] = {"48 84 150 255", "28 48 96 255", "84 130 210 255", "112 112 112 255"};
        for (int i = 0; i < 4; ++i)
        {
            asArt.push_back(Rect(i * 16, 0, 16, 16, apFaces[i]));
            asArt.push_back("outline " + std::to_string(i * 16) + " 0 16 16 1 214 196 140 255");
        }
        sprite("GFX_unit_small_button", "unitsmallbutton.tga", 4);
        return asArt;
    }
}

// The windows and the sprites are collected in two streams and nothing is written until both are
// complete. Existing files of the same names are replaced.
void CUnitWindowsBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The unit windows and the go-to box, written by the world generator. Positions are\n"
           "# for a 1024 x 768 screen.\n"
           "guiTypes = {\n";
    UnitPanel(out);
    SingleUnitPanel(out);
    ReorgWindow(out);
    LeaderSelection(out);
    GotoBox(out);
    out << "}\n";

    std::ostringstream gfx;
    gfx << "# The unit windows' pictures, written by the world generator.\nspriteTypes = {\n";
    // Art has to run between the opening and the closing brace, since it adds its sprite entries
    // to this stream while it returns the drawing lines.
    const std::vector<std::string> asArt = Art(gfx);
    gfx << "}\n";

    // The lines go straight from memory to the art builder, which then writes the textures under
    // the game folder. The text passed with them is just a label for this source.
    CInterfaceArtBuilder art;
    art.Read(asArt, "unit windows");
    art.Write(gameDir);
    const fs::path folder = gameDir / "interface";
    fs::create_directories(folder);
    // Both files go through the same steps, so a third needs only another pair in the list. The
    // first part is the file name, the second its whole text.
    for (const auto& [sFile, sText] : {std::pair<std::string, std::string>("unitwindows.gui", out.str()),
                                       std::pair<std::string, std::string>("unitwindows.gfx", gfx.str())})
    {
        // Binary mode keeps the line ends the same on every platform. The check after writing also
        // catches a file that could not be opened, because the stream is then already in a failed
        // state.
        std::ofstream file(folder / sFile, std::ios::binary);
        file << sText;
        if (!file)
            WorldFiles::Fail("cannot write " + (folder / sFile).string());
    }
}
