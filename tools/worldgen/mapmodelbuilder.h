// Makes the animated models the map shows on provinces and for units, as lines of the
// animation source (anims.txt's statements, which CAnimationBuilder reads): for every
// graphical culture its foot soldier (<culture>_1_idle, _walk, _fire, "dozirori" excepted,
// whose soldier anims.txt holds), its towns (<culture>_city_<size>_<fort> for sizes and
// fortifications 1 to 3) and its colony (<culture>_colony_1), each with a skin of the
// culture's colours; and the shared models: the centre of trade ("cot"), the capital, the
// harbours with and without ships and shipyard, the blockading fleet and one manufactory
// ("manufactory_<building>") for every building drawn on the map. The same lists always
// give the same lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Cultures as graphicalculturetype.txt lists them; buildings as buildings.txt names them
// (only those with "onmap = yes"); ships as common/units names its naval types, each drawn
// as that type's fleet (<type>_idle, _walk, _fire: a hull that grows with the type's
// cannons, sails in the type's kind's colour, rocking, sailing and firing).
std::vector<std::string> MakeMapModelSource(const std::vector<std::string>& asCultures,
                                            const std::vector<std::string>& asOnMapBuildings,
                                            const std::vector<std::pair<std::string, int>>& aShips = {});

// The culture names of graphicalculturetype.txt and the buildings of buildings.txt that are
// drawn on the map, in file order.
std::vector<std::string> ReadGraphicalCultures(const std::string& sFile);
std::vector<std::string> ReadOnMapBuildings(const std::string& sFile);
// The naval unit types of a units folder (files whose "type" is big_ship, light_ship, galley
// or transport), by file name in name order, each with its base cannons.
std::vector<std::pair<std::string, int>> ReadShipTypes(const std::string& sFolder);
