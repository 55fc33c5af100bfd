/*
 * Composes the text of one guiTypes block in memory and saves it as a single file. Window formats
 * a window around child elements handed to it as ready text, and Write adds the free-standing
 * positions between the windows. The folder is created first, and the stream is tested after
 * writing, so a failed open ends in WorldFiles::Fail.
 */
#include "alertinterfacebuilder.h"

#include <fstream>
#include <sstream>
#include <string>

#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // sChildren goes in unchanged, so each child brings its own two tabs and closing newline;
    // without the newline the window's closing brace would land on the child's line.
    void Window(std::ostringstream& out, const std::string& sName, int iWidth, int iHeight, const std::string& sChildren)
    {
        out << "\twindowType = {\n\t\tname = \"" << sName << "\"\n\t\t" << Pos(0, 0) << "\n\t\t" << Size(iWidth, iHeight)
            << "\n\t\tmoveable = 0\n" << sChildren << "\t}\n";
    }
}

void CAlertInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The diplomatic message icons and the alert bar, written by the world generator.\n"
           "guiTypes = {\n";
    out << "\tpositionType = { name = \"diplomessageicon_offset\" " << Pos(4, 0) << " }\n";
    Window(out, "diplomessageicon_entry_window", 32, 40,
           "\t\tguiButtonType = { name = \"diplomessageicon_button\" quadTextureSprite = \"GFX_diplomessage_icons\" "
               + Pos(0, 0) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }\n"
               "\t\tinstantTextBoxType = { name = \"flag\" font = \"Main_14\" " + Pos(0, 18)
               + " maxWidth = 32 maxHeight = 16 format = centre }\n");
    out << "\tpositionType = { name = \"alerticon_startposition\" " << Pos(320, 44) << " }\n";
    // A step of 36 with windows 32 wide leaves 4 pixels between two alerts.
    out << "\tpositionType = { name = \"alerticon_offset\" " << Pos(36, 0) << " }\n";
    // The alert's picture on its banner, a disc behind it.
    Window(out, "alerticon_window", 32, 32,
           "\t\ticonType = { name = \"alerticon_banner\" spriteType = \"GFX_alerticon_banner\" " + Pos(0, 0)
               + " frame = 0 }\n"
               "\t\tguiButtonType = { name = \"alerticon\" quadTextureSprite = \"GFX_alerticons\" " + Pos(8, 8)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }\n");
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    // An ofstream does not create folders, so this has to come before the file is opened; a folder
    // that already exists is no error.
    fs::create_directories(folder);
    std::ofstream file(folder / "panelalerts.gui", std::ios::binary);
    file << out.str();
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "panelalerts.gui").string());
}
