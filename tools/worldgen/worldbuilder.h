// Builds the generated part of the bundled world: reads data/source/map/ (map.txt, coast.txt,
// provinces.csv, seazones.csv, rivers.txt), data/map/default.map and data/map/terrain.txt, and
// writes into the game folder's map/ the province, terrain, river and topology bitmaps and the
// tables that are computed rather than typed (definition.csv, adjacencies.csv, positions.txt,
// continent.txt, climate.txt); from data/source/sound/effects.txt it writes short WAV files, and
// from data/source/gfx/cursors.txt the cursors of gfx/cursors/; from data/source/gfx/models.txt
// the terrain's map-object models of map/terrain/mapobjects/ and from anims.txt the animated
// map sprites and their skins of gfx/anims/; from the countries and their colours of
// data/common/ the flags of gfx/flags/.
// The same sources always give the same bytes. A source error ends the program with exit code 1
// before anything is written.
#pragma once

#include <string>

class CWorldBuilder
{
public:
    static void Build(const std::string& sDataDir, const std::string& sGameDir);
};
