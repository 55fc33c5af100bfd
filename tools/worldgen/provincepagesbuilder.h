// The province panel's working pages: the regimental camp, the shipyard, the buildings and the
// marketplace nested in the panel's window, the colonisation window, the entry windows the
// camp and the shipyard make their rows from, the positions the pages lay their rows out by,
// and the pictures they show (a building strip per graphical culture, the overlay marks, the
// unit categories, the value digits, the merchant on his way).
//
// The interface text goes into ingame.gui through CInGameInterfaceBuilder; Write adds the
// sprites of provincepages.gfx and their textures. The building strip has one frame per
// building id of buildings.txt in file order (the buttons show the frame of their building),
// padded to a power of two; a culture's strip is named "GFX_building_" + its tag.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CProvincePagesBuilder
{
public:
    // Side of one frame of the building strip and of the overlay marks.
    static constexpr int _PICTURE_ = 32;
    // Frames of the value digits: the values 0 to 15.
    static constexpr int _VALUES_ = 16;

    CProvincePagesBuilder(std::vector<std::string> asCultures, std::vector<std::string> asBuildings);

    // The four pages as windows nested in the panel's window (at depth 2).
    static std::string PanelPages();
    // The top-level types: the entry windows "unit", "merc", "naval_unit", the window
    // "colonize", the building button and the icons the pages make, and their positions.
    static std::string TopLevelTypes();
    // The top-level block names of a buildings file, in file order.
    static std::vector<std::string> ReadBuildingTags(const std::string& sFile);

    // interface/provincepages.gfx and its textures of gfx/interface/.
    void Write(const std::filesystem::path& gameDir) const;

private:
    std::vector<std::string> _asCultures;
    std::vector<std::string> _asBuildings;
};
