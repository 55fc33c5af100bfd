// Writes the towns of the province window's city view below gfx/cityview/ of the game
// folder: for every graphical culture a scene, scenes/<culture>/positions.x, whose frames
// place one object of every building kind (<building>_0), the houses of three kinds
// (generichouse_<n>, generichouselong_<n>, generichousetall_<n>), the walls and their towers
// (fort_<n>, forttower_<n>), the sky (skybox_0), the ground, the harbour's dry stand-in
// (antiwater_0), the harbour water (water_0, a frame only) and the cameras with what they
// look at (camera_main, target_main, camera_<building>, target_<building>, each with an empty
// mark of its kind); and the meshes: objects/common/ holds the western town and the
// buildings, objects/<culture>/ the houses, place of worship, walls and ground of every
// other culture; plus the water plane. Low-polygon art in plain colours, in the text form of
// the X files. Z is written mirrored, as the city view reads placements.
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
    // The kinds of house; each name holds "generichouse", by which the view tells its houses.
    static const std::vector<std::string>& GetHouseKinds();

private:
    std::vector<std::string> _asCultures;
};
