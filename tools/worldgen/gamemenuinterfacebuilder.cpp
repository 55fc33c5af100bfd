/*
 * Builds the text of interface/gamemenu.gui in memory and writes it out in one go. Small helpers
 * each return one line of interface text, a local Window function wraps such lines into an
 * indented block, and Write nests the blocks into the menu and adds the list rows and the notice.
 * Names and keys are pasted between quotes without escaping, so they must not contain a quote
 * themselves. Nested pages have to be built before the window that takes them in, since they are
 * passed as finished text.
 */
#include "gamemenuinterfacebuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // A captioned face; the caption is a localisation key.
    std::string TextButton(const std::string& sName, const std::string& sKey, int iX, int iY, int iWidth)
    {
        // The height is fixed at 32, so callers choose only the width; rows 50 apart, as at 70,
        // 120 and 170, leave gaps of 18.
        return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = \"" + sKey + "\" " + Pos(iX, iY) + " " + Size(iWidth, 32)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    std::string SquareButton(const std::string& sName, int iX, int iY)
    {
        // The name also picks the sprite, so renaming a button here changes which picture it asks
        // for.
        return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"" + ButtonIcons::Sprite(sName) + "\" " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    std::string CheckBox(const std::string& sName, int iX, int iY)
    {
        return "checkboxType = { name = \"" + sName + "\" quadTextureSprite = \"GFX_standard_checkbox\" " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    std::string Title(const std::string& sName, const std::string& sKey, int iY, int iWidth)
    {
        // The left edge is fixed at 20; a width of 360 therefore centres the text in a page 400
        // wide.
        return "textBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(20, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 24 format = centre text = \"" + sKey + "\" }";
    }
    // A column's heading over the message settings' list.
    std::string Heading(const std::string& sName, const std::string& sKey, int iX, int iWidth,
                        const std::string& sFormat = "centre")
    {
        // All headings share one line: top 36 plus height 20 ends at 56, exactly where the
        // settings list starts.
        return "textBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, 36) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = 20 format = " + sFormat + " text = \"" + sKey + "\" }";
    }
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth, int iHeight = 20)
    {
        // No text is written for this box, unlike Title and Heading, which carry a key.
        return "instantTextBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, iY)
               + " maxWidth = " + std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight) + " format = left }";
    }
    std::string ListBox(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = \"" + sName + "\" " + Pos(iX, iY) + " " + Size(iWidth, iHeight)
               + " borderSize = { x = 4 y = 4 } scrollbarType = \"standardScrollbar\" spacing = 2 orientation = \"UPPER_LEFT\" }";
    }
    std::string EditBox(const std::string& sName, int iX, int iY, int iWidth)
    {
        return "editBoxType = { name = \"" + sName + "\" textureFile = \"gfx/interface/editbox.tga\" font = \"Main_14\" "
               "borderSize = { x = 4 y = 0 } " + Pos(iX, iY) + " " + Size(iWidth, 24) + " orientation = \"UPPER_LEFT\" }";
    }

    // A window with its children, indented by the depth; with a background name, the window's
    // first child is that plate.
    std::string Window(int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                       const std::string& sBackground, const std::vector<std::string>& asChildren,
                       const std::vector<std::string>& asWindows = {})
    {
        // Returns the block as text, while the Window of guiwriters.h appends to a stream; the
        // type of the first argument decides which one a call reaches.
        std::ostringstream out;
        // The depth must not be negative: the cast would turn it into a huge length and the string
        // constructor would throw.
        const std::string sIndent(static_cast<size_t>(iDepth), '\t');
        out << sIndent << "windowType = {\n";
        out << sIndent << "\tname = \"" << sName << "\"\n";
        out << sIndent << "\t" << Pos(iX, iY) << "\n";
        out << sIndent << "\t" << Size(iWidth, iHeight) << "\n";
        out << sIndent << "\tmoveable = 0\n";
        // The name is written twice, as the window's background and as the button's own name, and
        // the two must match. An empty name leaves out both.
        if (!sBackground.empty())
            out << sIndent << "\tbackground = \"" << sBackground << "\"\n"
                << sIndent << "\tguiButtonType = { name = \"" << sBackground
                << "\" quadTextureSprite = \"GFX_standard_window_background\" " << Pos(0, 0)
                << " tooltip = \"NOTOOLTIP\" }\n";
        for (const std::string& sChild : asChildren)
            out << sIndent << "\t" << sChild << "\n";
        // These blocks already carry their own tabs and final newline, so they go out unchanged. A
        // nested window is therefore built with a depth one greater than its parent's, as the
        // pages at 2 inside the menu at 1.
        for (const std::string& sWindow : asWindows)
            out << sWindow;
        out << sIndent << "}\n";
        return out.str();
    }
}

void CGameMenuInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The game menu's windows, written by the world generator: the menu with its main panel,\n"
           "# its save window and its message settings page, the rows of their lists, and the\n"
           "# autosave notice. Positions are for a 1024 x 768 screen.\n"
           "guiTypes = {\n";

    // The pages share the menu's plate; one is shown at a time.
    const std::string sPanel = Window(2, "menu_panel", 0, 0, 400, 480, "",
        {Title("menu_title", "MENU_TITLE", 20, 360), TextButton("menu_save_button", "MENU_SAVE", 80, 70, 240),
         TextButton("menu_message_button", "MENU_MESSAGES", 80, 120, 240),
         TextButton("menu_options_button", "MENU_OPTIONS", 80, 170, 240),
         TextButton("menu_resign_button", "MENU_RESIGN", 80, 240, 240),
         TextButton("menu_quit_button", "MENU_QUIT", 80, 290, 240),
         TextButton("menu_close_button", "MENU_CLOSE", 80, 400, 240)});
    // From top to bottom the list ends at 350, the name box fills 364 to 388 and the buttons start
    // at 410. The two buttons span 40 to 180 and 220 to 360, which leaves 40 free on both sides.
    const std::string sSave = Window(2, "menu_save", 0, 0, 400, 480, "",
        {Title("menu_save_title", "MENU_SAVE_TITLE", 20, 360), ListBox("games", 20, 50, 360, 300),
         EditBox("game_name", 20, 364, 360), TextButton("save", "MENU_SAVE_OK", 40, 410, 140),
         TextButton("cancel", "CANCEL", 220, 410, 140)});
    // The three narrow headings step by 48, like the check boxes of "message_entry" at 214, 262
    // and 310. Move a heading and its check box together, or the column no longer lines up.
    const std::string sMessages = Window(2, "menu_message_settings", 0, 0, 400, 480, "",
        {Title("menu_message_title", "MENU_MESSAGES_TITLE", 20, 360), Heading("heading_type", "MENU_MESSAGES_COL_TYPE", 22, 168, "left"),
         Heading("heading_log", "MENU_MESSAGES_COL_LOG", 224, 48), Heading("heading_popup", "MENU_MESSAGES_COL_POPUP", 272, 48),
         Heading("heading_map", "MENU_MESSAGES_COL_MAP", 320, 48), ListBox("settings", 16, 56, 368, 338), TextButton("close", "MENU_CLOSE", 40, 410, 140),
         TextButton("reset", "MENU_MESSAGES_RESET", 220, 410, 140)});
    // Centred on the screen: (1024 - 400) / 2 = 312 and (768 - 480) / 2 = 144. The pages sit at 0,
    // 0 with the same size, so they cover the plate exactly.
    out << Window(1, "menu", 312, 144, 400, 480, "menu_bg", {}, {sPanel, sSave, sMessages});

    // A saved game: its box, and its name beside it.
    out << Window(1, "save_game_entry", 0, 0, 340, 34, "", {CheckBox("game", 0, 0), Instant("label", 40, 8, 296)});
    // A message type: its name, the button of its popup and its three routes, each under its
    // column's heading.
    out << Window(1, "message_entry", 0, 0, 352, 34, "",
                  {Instant("text", 4, 1, 168, 32), SquareButton("message", 176, 0), CheckBox("messageicon_log", 214, 0),
                   CheckBox("messageicon_dialog", 262, 0), CheckBox("messageicon_map", 310, 0)});

    // Stands beside the windows rather than inside one, so its tab is written by hand. Its middle
    // is the screen's: 312 + 200 = 512 and 360 + 24 = 384.
    out << "\ttextBoxType = { name = \"AutosaveText\" font = \"Loading_Font\" " << Pos(312, 360)
        << " maxWidth = 400 maxHeight = 48 format = centre text = \"AUTOSAVING\" }\n";
    // Closes guiTypes, so further types must be added above this line.
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    // Opening a file does not create its folder. An existing folder is left as it is, and a
    // failure here throws before the file is touched.
    fs::create_directories(folder);
    // Binary mode keeps the line ends as plain newlines on Windows too; an existing file is
    // replaced.
    std::ofstream file(folder / "gamemenu.gui", std::ios::binary);
    file << out.str();
    // If the file could not be opened, the stream is already in a failed state and the output
    // above did nothing, so this test catches that case as well.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "gamemenu.gui").string());
}
