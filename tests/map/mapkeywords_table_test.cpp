/*
 * Checks that each map keyword id leads to the right text in the keyword registry, by looking up
 * every id of a hand-written list and comparing the result.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/keywordregistry.h"
#include "map/mapkeywords.h"

TEST(MapKeywordsTest, EveryIdNamesItsTextInTheKeywordTable)
{
    // The texts are spelled out here instead of being taken from the registry, so an id that has
    // slipped to a neighbouring entry shows up as a wrong text. The order of the pairs does not
    // matter. A new keyword is covered only once it has a pair here.
    const std::pair<std::uint32_t, const char*> aKeywords[] = {
        {_MAP_KEYWORD_MAX_PROVINCES_, "max_provinces"}, {_MAP_KEYWORD_SEA_STARTS_, "sea_starts"},
        {_MAP_KEYWORD_DEFINITIONS_, "definitions"}, {_MAP_KEYWORD_PROVINCES_, "provinces"},
        {_MAP_KEYWORD_POSITIONS_, "positions"}, {_MAP_KEYWORD_TERRAIN_, "terrain"},
        {_MAP_KEYWORD_TERRAIN_DEFINITION_, "terrain_definition"}, {_MAP_KEYWORD_TERRAIN_TOPOLOGY_, "terrain_topology"},
        {_MAP_KEYWORD_RIVERS_, "rivers"}, {_MAP_KEYWORD_ADJACENCIES_, "adjacencies"},
        {_MAP_KEYWORD_CONTINENT_, "continent"}, {_MAP_KEYWORD_TREE_DEFINITION_, "tree_definition"},
        {_MAP_KEYWORD_CLIMATE_, "climate"}, {_MAP_KEYWORD_COLOR_, "color"},
        {_MAP_KEYWORD_MOVEMENT_COST_, "movement_cost"}, {_MAP_KEYWORD_ALTITUDE_, "altitude"},
        {_MAP_KEYWORD_IS_WATER_, "is_water"}, {_MAP_KEYWORD_HAS_TEXTURE_, "has_texture"},
        {_MAP_KEYWORD_TREE_, "tree"}, {_MAP_KEYWORD_DEFENDER_, "defender"},
        {_MAP_KEYWORD_INLAND_SEA_, "inland_sea"}, {_MAP_KEYWORD_OBJECTS_, "objects"},
        {_MAP_KEYWORD_TREE_DENSITY_, "tree_density"}, {_MAP_KEYWORD_TEXTURE_, "texture"},
        {_MAP_KEYWORD_CITY_, "city"}, {_MAP_KEYWORD_CITY_NUDGE_, "city_nudge"},
        {_MAP_KEYWORD_UNIT_, "unit"}, {_MAP_KEYWORD_PORT_, "port"},
        {_MAP_KEYWORD_PORT_ROTATION_, "port_rotation"}, {_MAP_KEYWORD_TRADE_, "trade"},
        {_MAP_KEYWORD_TRADE_NUDGE_, "trade_nudge"}, {_MAP_KEYWORD_MANUFACTORY_, "manufactory"},
        {_MAP_KEYWORD_MANUFACTORY_NUDGE_, "manufactory_nudge"}, {_MAP_KEYWORD_TEXT_POSITION_, "text_position"},
        {_MAP_KEYWORD_TEXT_ROTATION_, "text_rotation"}, {_MAP_KEYWORD_TEXT_SCALE_, "text_scale"},
        {_MAP_KEYWORD_TROPICAL_, "tropical"}, {_MAP_KEYWORD_MILD_WINTER_, "mild_winter"},
        {_MAP_KEYWORD_NORMAL_WINTER_, "normal_winter"}, {_MAP_KEYWORD_SEVERE_WINTER_, "severe_winter"},
        {_MAP_KEYWORD_X_, "x"}, {_MAP_KEYWORD_Y_, "y"},
    };
    for (const auto& [iId, pText] : aKeywords)
    {
        const char* pFound = CKeywordRegistry::FindText(iId);
        // An id without a text ends the test at once, and the message names the keyword that was
        // expected; later pairs are then not looked at.
        ASSERT_NE(nullptr, pFound) << pText;
        // Compares the characters, not the pointers. A wrong text is reported and the loop goes
        // on, so one run can list several mismatches.
        EXPECT_STREQ(pText, pFound);
    }
}
