// Writes the battle and siege windows' interface: interface/combat.gui with the window types
// "combat" (two side panels "attacker" and "defender", the ship lists of "naval", the
// backgrounds, the terrain pictures, the name, the phase and the close button), the row
// "ship_unit", the modifier box "combat_modifier", the counter icon "counter", the six
// positions of the counters and modifier boxes, and "siege"; interface/combat.gfx with
// their sprites, among them one terrain picture "GFX_combatterrain_<key>" for every terrain
// of the data's map/terrain.txt; and the pictures in gfx/interface/. Placed for a 1024 x 768
// screen, both windows at the lower left, where the message log stands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class CCombatInterfaceBuilder
{
public:
    // The morale bar's frames: frame n is filled n percent.
    static constexpr uint32_t _MORALE_FRAMES_ = 101;

    // The terrains' keys, in file order: one picture each.
    explicit CCombatInterfaceBuilder(std::vector<std::string> asTerrains) : _asTerrains(std::move(asTerrains)) {}
    void Write(const std::filesystem::path& gameDir) const;

    // The keys of the top-level blocks of a terrain file, in file order.
    static std::vector<std::string> ReadTerrainKeys(const std::filesystem::path& file);

private:
    std::vector<std::string> _asTerrains;
};
