/*
 * Builds the script text of the outliner in memory and saves it as one file once the whole text is
 * ready. Instant, Icon and Face each return one element as a single line of script; Window wraps a
 * set of such lines into an indented windowType block, and Write strings the blocks together
 * between the opening and closing lines of guiTypes. The right-hand columns of the rows are worked
 * out from the shared row width and figures edge, so they move together when those constants
 * change, while the names' positions are plain numbers.
 */
#include "outlinerinterfacebuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // A row is as wide as its face, which is drawn at its sprite's size (core.gfx); the
    // figures end as far inside its right edge as the names begin inside its left.
    constexpr int ROW_WIDTH = 200;
    // Also the height limit of each text made by Instant. The outliner's list is 352 high, exactly
    // 22 rows of 16, so that figure belongs with this one.
    constexpr int ROW_HEIGHT = 16;
    // With a width of 200 this is 196. A figure column 52 wide therefore starts at 196 - 52 = 144
    // and, aligned right, ends at 196.
    constexpr int FIGURES_END = ROW_WIDTH - 4;

    // sFormat goes into the script without quotes, so it has to be a bare keyword such as left or
    // right.
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth, const std::string& sFormat = "left")
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = " + std::to_string(ROW_HEIGHT) + " format = " + sFormat + " }";
    }
    // The scale is passed as text and written as it stands; with a null pointer the key is left
    // out altogether.
    std::string Icon(const std::string& sName, const std::string& sSprite, int iX, int iY, int iFrame, const char* pScale = nullptr)
    {
        return "iconType = { name = " + Quoted(sName) + " spriteType = " + Quoted(sSprite) + " " + Pos(iX, iY)
               + " frame = " + std::to_string(iFrame) + (pScale != nullptr ? std::string(" scale = ") + pScale : std::string())
               + " }";
    }
    // The row's face, the whole row wide: what a click on the row hits.
    std::string Face(const std::string& sSprite)
    {
        return "guiButtonType = { name = \"outliner_standard\" quadTextureSprite = " + Quoted(sSprite)
               + " " + Pos(0, 0) + " " + Size(ROW_WIDTH, ROW_HEIGHT)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }

    // iDepth is the number of tabs before the block, and the contents stand one tab deeper.
    // Children are complete script lines without a line end, which is added here; they keep the
    // order of the vector.
    std::string Window(int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight, bool bPlate,
                       const std::vector<std::string>& asChildren)
    {
        std::ostringstream out;
        const std::string sIndent(static_cast<std::size_t>(iDepth), '\t');
        out << sIndent << "windowType = {\n" << sIndent << "\tname = " << Quoted(sName) << "\n" << sIndent << "\t"
            << Pos(iX, iY) << "\n" << sIndent << "\t" << Size(iWidth, iHeight) << "\n" << sIndent << "\tmoveable = 0\n";
        // The background key refers to a button by name, so the button has to be written in the
        // same window under exactly that name. Deriving both from the window's name keeps the two
        // in step.
        if (bPlate)
            out << sIndent << "\tbackground = " << Quoted(sName + "_plate") << "\n" << sIndent
                << "\tguiButtonType = { name = " << Quoted(sName + "_plate")
                << " quadTextureSprite = \"GFX_standard_window_background\" " << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n";
        for (const std::string& sChild : asChildren)
            out << sIndent << "\t" << sChild << "\n";
        out << sIndent << "}\n";
        return out.str();
    }
}

void COutlinerInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The outliner, its rows and its configuration window, written by the world generator.\n"
           "# Positions are for a 1024 x 768 screen.\n"
           "guiTypes = {\n";
    // The list sizes itself to its rows; the strip stands under it. It starts under the row of
    // the speed and outliner buttons.
    out << Window(1, "outliner", 800, 80, 224, 420, false,
                  {"textBoxType = { name = \"outliner_title\" font = \"Main_14\" " + Pos(4, 0)
                       + " maxWidth = 200 maxHeight = 20 format = left text = \"OUTLINER_TITLE\" }",
                   "listBoxType = { name = \"outliner_list\" " + Pos(0, 20) + " " + Size(ROW_WIDTH, 352)
                   + " borderSize = { x = 0 y = 0 } scrollbarType = \"standardScrollbar\" spacing = 0 orientation = \"UPPER_LEFT\" }"});
    // Written through Icon directly and indented by hand, because the strip is a type of its own
    // beside the outliner window and not one of its children.
    out << "\t" << Icon("outliner_bottom", "GFX_scrollbar_track_horizontal", 0, 0, 0) << "\n";

    out << Window(1, "outliner_header_entry", 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                  {Face("GFX_scrollbar_track_horizontal"), Instant("entry_text", 4, 0, ROW_WIDTH - 8)});
    // A province or colony: the name, the occupier's flag, the siege icon.
    out << Window(1, "outliner_province_entry", 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                  {Face("GFX_scrollbar_track_horizontal"), Instant("entry_text", 8, 0, 132), Instant("occupied", 144, 0, 32),
                   Icon("siege", "GFX_province_icons", FIGURES_END - 16, 0, 3)});
    // The icon takes the place at the left edge, so the name starts at 24 instead of 8 and ends at
    // 24 + 120 = 144, just where the figure column begins.
    out << Window(1, "outliner_siege_entry", 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                  {Face("GFX_scrollbar_track_horizontal"), Icon("siege_status", "GFX_province_icons", 4, 0, 3),
                   Instant("entry_text", 24, 0, 120), Instant("info_text", FIGURES_END - 52, 0, 52, "right")});
    // The figures get more room than in the other rows: the name stops at 8 + 88 = 96 and the text
    // on the right takes the remaining 196 - 96 = 100 pixels.
    out << Window(1, "outliner_combat_entry", 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                  {Face("GFX_scrollbar_track_horizontal"), Instant("entry_text", 8, 0, 88),
                   Instant("info_text", 96, 0, FIGURES_END - 96, "right")});

    // Work under way: the name and the days left; the recruitment rows show the unit's
    // category first (one frame per category, infantry first). The icons' sprites are 32
    // square: halved to the row's height.
    for (const char* pType : {"outliner_buildarmy_entry", "outliner_buildnavy_entry"})
        out << Window(1, pType, 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                      {Face("GFX_scrollbar_track_horizontal"), Icon("unit_type", "GFX_unit_category", 4, 0, 1, "0.5"),
                       Instant("entry_text", 24, 0, 120), Instant("info_text", FIGURES_END - 52, 0, 52, "right")});
    // Both types share one layout and differ only in name. The name ends at 8 + 132 = 140, four
    // pixels before the figures start at 144.
    for (const char* pType : {"outliner_buildcolony_entry", "outliner_standard_entry"})
        out << Window(1, pType, 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                      {Face("GFX_scrollbar_track_horizontal"), Instant("entry_text", 8, 0, 132),
                       Instant("info_text", FIGURES_END - 52, 0, 52, "right")});
    // An army or navy: the name, the movement arrow while it moves, the size.
    out << Window(1, "outliner_unit_entry", 0, 0, ROW_WIDTH, ROW_HEIGHT, false,
                  {Face("GFX_scrollbar_track_horizontal"), Instant("entry_text", 8, 0, 104),
                   Icon("movment", "GFX_standard_icons", 114, 0, 3, "0.5"),
                   Instant("info_text", FIGURES_END - 64, 0, 64, "right")});

    // Centred across the screen: (1024 - 400) / 2 = 312. The list's 364 pixels are thirteen rows
    // of the 28 pixel entry below, and it ends at 44 + 364 = 408, above the close button at 414.
    out << Window(1, "outliner_configuration", 312, 120, 400, 460, true,
                  {"textBoxType = { name = \"outliner_configuration_title\" font = \"Main_14\" " + Pos(20, 12)
                       + " maxWidth = 360 maxHeight = 24 format = centre text = \"OUTLINER_CONFIG_TITLE\" }",
                   "listBoxType = { name = \"outliner_configuration_list\" " + Pos(24, 44) + " " + Size(352, 364)
                       + " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 0 orientation = \"UPPER_LEFT\" }",
                   "guiButtonType = { name = \"close_button\" quadTextureSprite = \"GFX_standard_button_text\" "
                   "buttonFont = \"Main_14\" buttonText = \"MENU_CLOSE\" " + Pos(130, 414) + " " + Size(140, 32)
                       + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }"});
    // At 340 the entry fits the list's width of 352. Its text is 16 high and starts at 6, which
    // centres it in the 28 pixels.
    out << Window(1, "outliner_configuration_entry", 0, 0, 340, 28, false,
                  {"checkboxType = { name = \"outliner_checkbox\" quadTextureSprite = \"GFX_standard_checkbox\" " + Pos(0, 0)
                       + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }",
                   Instant("outliner_list_text", 36, 6, 300)});
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    fs::create_directories(folder);
    // Binary mode keeps the line ends as single newline characters on every platform, Windows
    // included.
    std::ofstream file(folder / "outliner.gui", std::ios::binary);
    file << out.str();
    // A stream that could not be opened ignores the output and stays in its failed state, so this
    // one test after writing also covers a failed open.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "outliner.gui").string());
}
