// Writes the towns of the province window's city view below gfx/cityview/ of the game
// folder: for every graphical culture a scene, scenes/<culture>/positions.x, whose frames
// place one object of every building kind (<building>_0), twenty houses (generichouse_<n>),
// four walls (fort_<n>), the sky (skybox_0), the ground, the harbour's dry stand-in
// (antiwater_0), the harbour water (water_0, a frame only) and the cameras with what they
// look at (camera_main, target_main, camera_<building>, target_<building>, each with an empty
// mark of its kind); and one mesh per
// kind of object in objects/common/ (the first culture has a temple of its own in
// objects/<culture>/), plus the two water planes. Simple art: boxes with pyramid roofs, in
// the text form of the X files. Z is written mirrored, as the city view reads placements.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CCityViewBuilder
{
public:
    explicit CCityViewBuilder(std::vector<std::string> asCultures);
    void Write(const std::filesystem::path& gameDir) const;

    // The building kinds that stand in the towns, in the building file's order.
    static const std::vector<std::string>& GetBuildings();

private:
    std::vector<std::string> _asCultures;
};
