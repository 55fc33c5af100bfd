/*
 * Builds the short description of where the selected-unit list starts and how far apart its
 * entries stand, puts it together in memory and then writes it out in one piece.
 */
#include "ingamesidebuilder.h"

#include <fstream>
#include <sstream>
#include <string>

#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
}

void CInGameSideInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# Where the in-game screen lists its selected units, written by the world generator.\n"
           "# Positions are for a 1024 x 768 screen.\n"
           "guiTypes = {\n";
    out << "\tpositionType = { name = \"unitlist_start\" " << Pos(8, 80) << " }\n";
    out << "\tpositionType = { name = \"unitlist_offset\" " << Pos(0, 46) << " }\n";
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    fs::create_directories(folder);
    std::ofstream file(folder / "ingameside.gui", std::ios::binary);
    file << out.str();
    // A file that failed to open leaves the stream false as well, so this one test catches that
    // too.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "ingameside.gui").string());
}
