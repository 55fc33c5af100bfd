#include "ingamesidebuilder.h"

#include <fstream>
#include <sstream>
#include <string>

#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    std::string Pos(int iX, int iY) { return "position = { x = " + std::to_string(iX) + " y = " + std::to_string(iY) + " }"; }
    std::string Size(int iX, int iY) { return "size = { x = " + std::to_string(iX) + " y = " + std::to_string(iY) + " }"; }

    // A plate: its background stretched over the window, its title, perhaps a close button.
    void Plate(std::ostringstream& out, const std::string& sName, int iX, int iY, int iWidth, int iHeight, bool bClose)
    {
        out << "\twindowType = {\n\t\tname = \"" << sName << "\"\n\t\t" << Pos(iX, iY) << "\n\t\t" << Size(iWidth, iHeight)
            << "\n\t\tbackground = \"standin_bg\"\n\t\tmoveable = 0\n"
            << "\t\tguiButtonType = { name = \"standin_bg\" quadTextureSprite = \"GFX_standard_window_background\" "
            << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n"
            << "\t\ttextBoxType = { name = \"standin_title\" font = \"Main_14\" " << Pos(12, 10)
            << " maxWidth = " << (iWidth - 56) << " maxHeight = 20 format = left }\n";
        if (bClose)
            out << "\t\tguiButtonType = { name = \"closebutton\" quadTextureSprite = \"GFX_square_button\" "
                << Pos(iWidth - 36, 4) << " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }\n";
        out << "\t}\n";
    }
}

void CInGameSideInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The in-game screen's list of selected units and the plates that stand in for its\n"
           "# windows still to come, written by the world generator. Positions are for a\n"
           "# 1024 x 768 screen.\n"
           "guiTypes = {\n";
    out << "\tpositionType = { name = \"unitlist_start\" " << Pos(8, 48) << " }\n";
    out << "\tpositionType = { name = \"unitlist_offset\" " << Pos(0, 40) << " }\n";
    // Left of the message log, which the diplomatic icons then stand beside.
    Plate(out, "standin_battle", 0, 448, 224, 280, true);
    Plate(out, "standin_siege", 0, 448, 224, 280, true);
    Plate(out, "standin_unitpanel", 0, 0, 232, 36, false);
    Plate(out, "standin_single_unitpanel", 0, 408, 240, 200, false);
    Plate(out, "standin_reorg", 312, 184, 400, 300, false);
    Plate(out, "standin_goto", 412, 60, 200, 80, false);
    Plate(out, "standin_ledger", 64, 48, 896, 672, false);
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    fs::create_directories(folder);
    std::ofstream file(folder / "ingameside.gui", std::ios::binary);
    file << out.str();
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "ingameside.gui").string());
}
