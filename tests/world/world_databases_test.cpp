// Names that the game's code looks up in the common databases must exist in the bundled world,
// and every name one data file gives another must resolve.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
    const CBundledWorld& World()
    {
        return CBundledWorld::Get();
    }

    // A set loses file order and repeats, which suits tests of existence; a test that needs the
    // order must call Keys() itself. An unreadable file gives an empty set, so names looked up in
    // it are reported as absent.
    std::set<std::string> TopKeys(const std::string& sFile)
    {
        std::vector<std::string> aKeys = World().Script(sFile).Keys();
        return std::set<std::string>(aKeys.begin(), aKeys.end());
    }

    // Keys one level down: religions inside their groups, ideas inside theirs.
    std::set<std::string> SecondKeys(const std::string& sFile)
    {
        std::set<std::string> keys;
        // Binding the loop to a member of the returned temporary keeps the whole tree alive until
        // the loop ends, so no named copy is needed.
        for (const CScriptNode& group : World().Script(sFile)._aChildren)
            for (const CScriptNode& child : group._aChildren)
                if (!child._sKey.empty())
                    keys.insert(child._sKey);
        return keys;
    }

    std::set<std::string> TechnologyGroups()
    {
        std::set<std::string> names;
        // Held in a named variable because Find() returns a pointer into this tree.
        CScriptNode technology = World().Script("common/technology.txt");
        if (const CScriptNode* p = technology.Find("groups"))
            for (const std::string& s : p->Keys())
                names.insert(s);
        return names;
    }

    std::set<std::string> UnitNames()
    {
        std::set<std::string> names;
        for (const std::string& sFile : World().List("common/units"))
            names.insert(sFile.substr(0, sFile.size() - 4));
        return names;
    }

    TEST(WorldDatabases, EveryCommonFileParses)
    {
        for (const char* sFile :
             {"defines.txt", "static_modifiers.txt", "triggered_modifiers.txt", "countries.txt", "country_colors.txt",
              "governments.txt", "policies.txt", "ideas.txt", "advisortypes.txt", "spies.txt", "religion.txt",
              "cultures.txt", "tradegoods.txt", "buildings.txt", "technology.txt", "natives.txt",
              "graphicalculturetype.txt", "bookmarks.txt", "cot_colors.txt"})
        {
            SCOPED_TRACE(sFile);
            // The assertion ends the whole test at the first absent file, whereas the two
            // expectations below let the loop go on to the next one. The trace adds the file name
            // to each message.
            ASSERT_TRUE(World().Exists(std::string("common/") + sFile));
            CScriptNode file = World().Script(std::string("common/") + sFile);
            EXPECT_FALSE(file._bFailed) << "unbalanced braces or a dangling '='";
            EXPECT_FALSE(file._aChildren.empty());
        }
    }

    // One data file and the keys it must have at its top level.
    struct SRequired
    {
        const char* _pFile;
        std::vector<const char*> _aNames;
    };

    // Names that the game's code itself looks up or falls back to.
    TEST(WorldDatabases, NamesTheCodeRequiresExist)
    {
        const std::vector<SRequired> aRequired = {
            {"common/countries.txt", {"SWE", "BUR", "PAP", "REB", "NAT", "PIR"}},
            {"common/buildings.txt",
             {"university", "shipyard", "refinery", "fort1", "temple", "weapons", "textile", "warf",
              "fine_arts_academy"}},
            {"common/static_modifiers.txt",
             {"base_values",
              "bankruptcy",
              "war_taxes",
              "luck",
              "war",
              "peace",
              "emperor",
              "defender_of_faith",
              "curia_controller",
              "controlled_cardinals",
              "trade_refusal",
              "trade_agreement",
              "monopoly",
              "land_maintenance",
              "naval_maintenance",
              "war_exhaustion",
              "badboy",
              "prestige",
              "stability",
              "positive_stability",
              "negative_stability",
              "inflation",
              "bank_loan",
              "cancelled_loan",
              "trade_efficiency",
              "production_efficiency",
              "very_easy_player",
              "easy_player",
              "hard_player",
              "very_hard_player",
              "very_easy_ai",
              "easy_ai",
              "hard_ai",
              "very_hard_ai",
              "same_culture_group",
              "non_accepted_culture",
              "same_religion_group",
              "different_religion",
              "overseas",
              "tropical",
              "coastal",
              "non_coastal",
              "coastal_sea",
              "no_adjacent_controlled",
              "looted",
              "has_center_of_trade",
              "under_siege",
              "occupied",
              "mild_winter",
              "normal_winter",
              "severe_winter",
              "blockaded",
              "land_province",
              "sea_zone",
              "tolerance",
              "core",
              "manpower",
              "nationalism",
              "non_culture_cot",
              "revolt_risk",
              "provincial_tax_income",
              "colony_level",
              "city",
              "city_population",
              "native_aggressiveness",
              "out_of_supply",
              "monarch_adm",
              "monarch_dip",
              "monarch_mil",
              "states_in_hre"}},
            {"map/terrain.txt",
             {"plains", "farmland", "steppe", "hills", "mountains", "impassable_mountains", "decidous_forest",
              "coniferous_forest", "desert", "jungle", "marsh", "pti"}},
        };
        for (const SRequired& req : aRequired)
        {
            // Reads each file once for its whole list of names. Nested keys do not count: a name
            // found only inside another block is reported as absent.
            std::set<std::string> keys = TopKeys(req._pFile);
            for (const char* pName : req._aNames)
            {
                EXPECT_TRUE(keys.count(pName)) << pName << " missing in " << req._pFile;
            }
        }
        CScriptNode gfx = World().Script("common/graphicalculturetype.txt");
        bool bFallback = false;
        // The file is a list of bare words, which the reader stores as values without keys, so
        // TopKeys() would find nothing here.
        for (const CScriptNode& t : gfx._aChildren)
            bFallback |= t._sValue == "dozirori";
        EXPECT_TRUE(bFallback) << "the graphical culture every country falls back to";
    }

    // The province window lays out ordinary buildings, then manufactories from "refinery", then
    // fortress levels from "fort1".
    TEST(WorldDatabases, BuildingsFollowTheOrderOfTheProvinceWindow)
    {
        // Positions are counted in this list of keys, so the test depends on file order, which a
        // set from TopKeys() would not keep.
        std::vector<std::string> aOrder = World().Script("common/buildings.txt").Keys();
        CScriptNode file = World().Script("common/buildings.txt");
        size_t iRefinery = 0, iFort = 0;
        for (size_t i = 0; i < aOrder.size(); ++i)
        {
            if (aOrder[i] == "refinery")
                iRefinery = i;
            if (aOrder[i] == "fort1")
                iFort = i;
        }
        // 0 also means that "refinery" was not found. Asking for more than 0 covers that case and
        // requires at least one ordinary building in front of it.
        ASSERT_GT(iRefinery, 0u);
        ASSERT_GT(iFort, iRefinery);
        for (size_t i = 0; i < aOrder.size(); ++i)
        {
            // Cannot be null, as the name comes from the keys of the same file. For a repeated
            // name, Find() returns its first statement.
            const CScriptNode* p = file.Find(aOrder[i]);
            bool bManufactory = p->Find("onmap") && p->Find("onmap")->_sValue == "yes";
            // Both directions are tested. With "refinery" at 9 and "fort1" at 14, entries 9 to 13
            // must say onmap = yes, and an entry outside that range must not.
            EXPECT_EQ(bManufactory, i >= iRefinery && i < iFort) << aOrder[i];
            if (i >= iFort)
            {
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test: "fort2" passes and "old_fort" fails.
                EXPECT_EQ(aOrder[i].rfind("fort", 0), 0u) << aOrder[i];
            }
        }
    }

    TEST(WorldDatabases, ReligionsHaveAPapacyAndSeveralGroups)
    {
        CScriptNode religions = World().Script("common/religion.txt");
        EXPECT_GE(religions._aChildren.size(), 2u);
        int iPapacy = 0;
        // The outer loop visits groups and the inner one their members. A plain statement inside a
        // group has no children, so Find() gives null for it and it is not counted.
        for (const CScriptNode& group : religions._aChildren)
            for (const CScriptNode& r : group._aChildren)
                if (r.Find("papacy") && r.Find("papacy")->_sValue == "yes")
                    ++iPapacy;
        // Counted over all groups together, so a second papacy fails the test even when it belongs
        // to another group.
        EXPECT_EQ(iPapacy, 1);
        EXPECT_GE(World().Script("common/cultures.txt")._aChildren.size(), 3u);
    }

    TEST(WorldDatabases, GovernmentsNamePoliciesAndGovernmentsThatExist)
    {
        // Both sets are gathered before the loop because a government may name one that stands
        // later in the file.
        std::set<std::string> governments = TopKeys("common/governments.txt"),
                              policies = TopKeys("common/policies.txt");
        for (const CScriptNode& g : World().Script("common/governments.txt")._aChildren)
        {
            SCOPED_TRACE(g._sKey);
            if (const CScriptNode* p = g.Find("allowed_conversion"))
                for (const std::string& s : p->Keys())
                {
                    EXPECT_TRUE(governments.count(s)) << s;
                }
            // Either limit may be left out. The policy names are taken from the keys of the
            // limit's block.
            for (const char* sLimit : {"minimum_policy", "maximum_policy"})
                if (const CScriptNode* p = g.Find(sLimit))
                    for (const std::string& s : p->Keys())
                    {
                        EXPECT_TRUE(policies.count(s)) << s;
                    }
        }
        // Lower limits on size; they also fail when a file cannot be read, since its set is then
        // empty.
        EXPECT_GE(TopKeys("common/ideas.txt").size(), 2u);
        EXPECT_GE(TopKeys("common/advisortypes.txt").size(), 5u);
        EXPECT_GE(TopKeys("common/spies.txt").size(), 3u);
    }

    // Every level key is a field, a building or a government, and every enabled unit has its file.
    TEST(WorldDatabases, TechnologyLevelsNameBuildingsGovernmentsAndUnitsThatExist)
    {
        // pTables points into this tree, so the variable has to live as long as the loops below.
        CScriptNode technology = World().Script("common/technology.txt");
        const CScriptNode* pTables = technology.Find("tables");
        ASSERT_NE(pTables, nullptr);
        EXPECT_GE(TechnologyGroups().size(), 2u);
        std::set<std::string> buildings = TopKeys("common/buildings.txt"),
                              governments = TopKeys("common/governments.txt");
        std::set<std::string> units = UnitNames(), groups = TechnologyGroups();
        // Keys of a level that are not names of anything. A key outside this list is taken for a
        // building or a government, so a new kind of level field must be added here or it is
        // reported as an unknown name.
        const std::set<std::string> fields = {"id",
                                              "average_year",
                                              "allowed_ideas",
                                              "trade_efficiency",
                                              "production_efficiency",
                                              "land_morale",
                                              "naval_morale",
                                              "monopoly",
                                              "merchants",
                                              "sprite_level",
                                              "blockade",
                                              "reduced_naval_attrition",
                                              "infantry_fire",
                                              "cavalry_fire",
                                              "artillery_fire",
                                              "bigship_fire",
                                              "lightship_fire",
                                              "galley_fire",
                                              "transport_fire",
                                              "infantry_shock",
                                              "cavalry_shock",
                                              "artillery_shock",
                                              "bigship_shock",
                                              "lightship_shock",
                                              "galley_shock",
                                              "transport_shock",
                                              "enable"};
        // Gathers the units over all tables, so that the loop over unit files can later ask the
        // opposite question: whether some level enables each of them.
        std::set<std::string> enabled;
        for (const CScriptNode& table : pTables->_aChildren)
        {
            SCOPED_TRACE(table._sKey);
            // The value of each entry in "tables" is a path below common/.
            CScriptNode levels = World().Script("common/" + table._sValue);
            ASSERT_FALSE(levels._bFailed) << table._sValue;
            int iLevel = 0;
            for (const CScriptNode* pLevel : levels.FindAll("technology"))
            {
                // Ids must run 0, 1, 2 and so on in file order; a gap or a swap shows up at once,
                // because the expected number goes up with each level whatever the id was. Each
                // level needs an "id", as the result of Find() is used without a check.
                EXPECT_EQ(std::atoi(pLevel->Find("id")->_sValue.c_str()), iLevel++);
                for (const CScriptNode& key : pLevel->_aChildren)
                {
                    // Handled before the list of fields, although "enable" is in that list too,
                    // because its value has to be checked and collected. The key may occur several
                    // times in a level, and the loop over the children sees each one.
                    if (key._sKey == "enable")
                    {
                        EXPECT_TRUE(units.count(key._sValue)) << key._sValue;
                        enabled.insert(key._sValue);
                    }
                    else if (!fields.count(key._sKey))
                    {
                        EXPECT_TRUE(buildings.count(key._sKey) || governments.count(key._sKey)) << key._sKey;
                    }
                }
            }
            // After the loop iLevel equals the number of levels read, so each table needs ten or
            // more, with ids 0 to 9 at the least.
            EXPECT_GE(iLevel, 10);
        }
        std::set<std::string> categories;
        for (const std::string& sUnit : units)
        {
            SCOPED_TRACE(sUnit);
            // The reverse of the check on "enable": a file in the units folder that no table
            // mentions is an error as well.
            EXPECT_TRUE(enabled.count(sUnit)) << "a unit no level enables";
            CScriptNode unit = World().Script("common/units/" + sUnit + ".txt");
            ASSERT_NE(unit.Find("type"), nullptr);
            categories.insert(unit.Find("type")->_sValue);
            // The group is optional; when it is given, it must be one of those in the "groups"
            // block of technology.txt.
            if (const CScriptNode* p = unit.Find("technology_group"))
            {
                EXPECT_TRUE(groups.count(p->_sValue)) << p->_sValue;
            }
        }
        // The types found across all unit files must cover each of these seven. An unknown type
        // passes here, since the test asks for coverage and not for an exact match.
        for (const char* sCategory :
             {"infantry", "cavalry", "artillery", "big_ship", "light_ship", "galley", "transport"})
        {
            EXPECT_TRUE(categories.count(sCategory)) << sCategory;
        }
    }

    TEST(WorldDatabases, TradeGoodsNameBuildingsAndBuildingsNameGoods)
    {
        std::set<std::string> buildings = TopKeys("common/buildings.txt"), goods = TopKeys("common/tradegoods.txt");
        // The plain settings of a trade good. Any other key in its block has to be the name of a
        // building.
        const std::set<std::string> keys = {"base_price", "min_demand", "max_demand", "war",
                                            "goldtype",   "plantation", "color"};
        for (const CScriptNode& g : World().Script("common/tradegoods.txt")._aChildren)
            for (const CScriptNode& key : g._aChildren)
            {
                EXPECT_TRUE(keys.count(key._sKey) || buildings.count(key._sKey)) << g._sKey << ": " << key._sKey;
            }
        for (const CScriptNode& b : World().Script("common/buildings.txt")._aChildren)
        {
            // These lists hold bare words, so the names are in the values and not in the keys.
            for (const char* sList : {"prerequisites", "not_if_x_exists"})
                if (const CScriptNode* p = b.Find(sList))
                    for (const CScriptNode& n : p->_aChildren)
                    {
                        EXPECT_TRUE(buildings.count(n._sValue)) << b._sKey << ": " << n._sValue;
                    }
            if (const CScriptNode* p = b.Find("manufactory"))
                for (const CScriptNode& n : p->_aChildren)
                {
                    EXPECT_TRUE(goods.count(n._sValue)) << b._sKey << ": " << n._sValue;
                }
        }
    }

    // The centres of trade take the colours by position: only colour statements of three or
    // four components in 0..255 (above 1, so none reads as a fraction), one for each centre
    // the history founds and a few for those the game founds.
    TEST(WorldDatabases, CentreOfTradeColoursAreColourBlocks)
    {
        CScriptNode colours = World().Script("common/cot_colors.txt");
        ASSERT_FALSE(colours._bFailed);
        for (const CScriptNode& c : colours._aChildren)
        {
            // A wrong key is reported and the loop goes on, but a wrong number of components stops
            // the test before its parts are read.
            EXPECT_EQ(c._sKey, "color");
            ASSERT_TRUE(c._aChildren.size() == 3u || c._aChildren.size() == 4u) << c._sKey;
            for (const CScriptNode& v : c._aChildren)
            {
                const int iValue = std::stoi(v._sKey.empty() ? v._sValue : v._sKey);
                EXPECT_GT(iValue, 1);
                EXPECT_LE(iValue, 255);
            }
        }
        int iCentres = 0;
        for (const std::string& sFile : World().List("history/Provinces"))
            for (const CScriptNode& s : World().Script("history/Provinces/" + sFile)._aChildren)
                iCentres += s._sKey == "cot" && s._sValue == "yes";
        // With five centres in the history, at least eight colours are needed.
        EXPECT_GE(colours._aChildren.size(), static_cast<std::size_t>(iCentres) + 3u);
    }

    TEST(WorldDatabases, CountriesHaveTheirFilesColoursAndNames)
    {
        // The names are collected once, before the loop over the countries, so that the databases
        // are not parsed again for each one.
        std::set<std::string> gfx, units = UnitNames(), ideas = SecondKeys("common/ideas.txt");
        for (const CScriptNode& t : World().Script("common/graphicalculturetype.txt")._aChildren)
            gfx.insert(t._sValue);
        std::set<std::string> coloured = TopKeys("common/country_colors.txt");
        // Together the two lines allow 18 to 35 tags.
        EXPECT_GE(World()._Tags.size(), 15u + 3u);
        EXPECT_LE(World()._Tags.size(), 32u + 3u);
        for (const CScriptNode& c : World().Script("common/countries.txt")._aChildren)
        {
            SCOPED_TRACE(c._sKey);
            EXPECT_EQ(c._sKey.size(), 3u);
            EXPECT_TRUE(coloured.count(c._sKey));
            // The value of a tag is the path of the country's file below common/, as in TAG =
            // "countries/Name.txt"; the reader has already removed the quotes.
            CScriptNode file = World().Script("common/" + c._sValue);
            // A file that does not open sets this flag too, so the assertion covers a wrong path
            // as well as broken braces.
            ASSERT_FALSE(file._bFailed) << c._sValue;
            ASSERT_NE(file.Find("graphical_culture"), nullptr);
            EXPECT_TRUE(gfx.count(file.Find("graphical_culture")->_sValue));
            ASSERT_NE(file.Find("leader_names"), nullptr);
            EXPECT_GE(file.Find("leader_names")->_aChildren.size(), 10u);
            ASSERT_NE(file.Find("ship_names"), nullptr);
            EXPECT_GE(file.Find("ship_names")->_aChildren.size(), 10u);
            // Optional, like the ideas and the unit slots below: an absent entry passes, but one
            // that is present must name something that exists.
            if (const CScriptNode* p = file.Find("historical_units"))
                for (const CScriptNode& u : p->_aChildren)
                {
                    EXPECT_TRUE(units.count(u._sValue)) << u._sValue;
                }
            if (const CScriptNode* p = file.Find("historical_ideas"))
                for (const CScriptNode& i : p->_aChildren)
                {
                    EXPECT_TRUE(ideas.count(i._sValue)) << i._sValue;
                }
            for (const char* sSlot :
                 {"infantry", "cavalry", "artillery", "big_ship", "light_ship", "galley", "transport"})
                if (const CScriptNode* p = file.Find(sSlot))
                {
                    // Asks only that the unit exists. Whether it belongs to the category of its
                    // slot is checked by CountryUnitSlotsNameUnitsOfTheirCategory.
                    EXPECT_TRUE(units.count(p->_sValue)) << sSlot;
                }
            // The special tags as well: the country database asks every country past the two
            // built-in ones for monarch names.
            ASSERT_NE(file.Find("monarch_names"), nullptr);
            EXPECT_FALSE(file.Find("monarch_names")->_aChildren.empty());
        }
    }

    TEST(WorldDatabases, NativeTypesLiveInUnownedLand)
    {
        std::set<std::string> gfx, units = UnitNames();
        for (const CScriptNode& t : World().Script("common/graphicalculturetype.txt")._aChildren)
            gfx.insert(t._sValue);
        size_t iProvinces = 0;
        for (const CScriptNode& n : World().Script("common/natives.txt")._aChildren)
        {
            SCOPED_TRACE(n._sKey);
            // "graphics", "unit" and "provinces" are required of each native type, because the
            // results of Find() are used directly.
            EXPECT_TRUE(gfx.count(n.Find("graphics")->_sValue));
            EXPECT_TRUE(units.count(n.Find("unit")->_sValue));
            for (const CScriptNode& id : n.Find("provinces")->_aChildren)
            {
                int iId = std::atoi(id._sValue.c_str());
                // Land means an id from 1 up to, but not including, sea_starts. Text that is no
                // number reads as 0 and fails here.
                EXPECT_TRUE(World().IsLand(iId)) << iId;
                // The table holds a province when its history names an owner outside any dated
                // block, so an owner who comes at a later date does not count against the natives.
                EXPECT_FALSE(World()._StartOwner.count(iId)) << "natives in an owned province " << iId;
                ++iProvinces;
            }
        }
        // Counts entries, so a province listed under two types counts twice.
        EXPECT_GE(iProvinces, 30u);
    }

    TEST(WorldDatabases, DefinesFillEveryGroup)
    {
        CScriptNode defines = World().Script("common/defines.txt");
        // Exact sizes, not minimums: adding or removing a define in one of these groups means
        // changing its number here too.
        const std::vector<std::pair<const char*, size_t>> aGroups = {
            {"economy", 26}, {"military", 32}, {"diplomacy", 3}, {"country", 13}};
        for (const auto& [pGroup, iCount] : aGroups)
        {
            ASSERT_NE(defines.Find(pGroup), nullptr) << pGroup;
            EXPECT_EQ(defines.Find(pGroup)->_aChildren.size(), iCount) << pGroup;
        }
    }

    TEST(WorldDatabases, BookmarksNameCountriesAndDates)
    {
        // Taken by value, so the list outlives the temporary tree it came from.
        auto bookmarks = World().Script("common/bookmarks.txt")._aChildren;
        ASSERT_GE(bookmarks.size(), 2u);
        // Compared as text, so the first bookmark must be written in just this form; "1453.05.30"
        // would fail.
        EXPECT_EQ(bookmarks[0].Find("date")->_sValue, "1453.5.30");
        // A bookmark can repeat the "country" key, so FindAll() is needed where Find() would give
        // the first one alone.
        for (const CScriptNode& b : bookmarks)
            for (const CScriptNode* p : b.FindAll("country"))
            {
                EXPECT_TRUE(World()._Tags.count(p->_sValue)) << p->_sValue;
            }
    }
    // The unit of every slot a country file fills is a unit of that slot's category; the pirates
    // build their ships from theirs, since the seas they sail in belong to nobody.
    TEST(WorldDatabases, CountryUnitSlotsNameUnitsOfTheirCategory)
    {
        std::map<std::string, std::string> categories;
        for (const std::string& sFile : World().List("common/units"))
        {
            CScriptNode unit = World().Script("common/units/" + sFile);
            // A unit without a type gets no entry, so a country that names it fails below as if
            // the unit did not exist.
            if (const CScriptNode* p = unit.Find("type"))
                categories[sFile.substr(0, sFile.size() - 4)] = p->_sValue;
        }
        const std::vector<std::string> aSlots = {"infantry", "cavalry",    "artillery", "big_ship",
                                                 "light_ship", "galley", "transport"};
        // Goes through the folder and not through countries.txt, so a country file that no tag
        // refers to is checked too.
        for (const std::string& sFile : World().List("common/countries"))
        {
            CScriptNode country = World().Script("common/countries/" + sFile);
            for (const std::string& sSlot : aSlots)
                if (const CScriptNode* p = country.Find(sSlot))
                {
                    auto it = categories.find(p->_sValue);
                    // Must stop the test here, because the next line reads through the iterator.
                    ASSERT_NE(it, categories.end()) << sFile << " " << sSlot << " " << p->_sValue;
                    EXPECT_EQ(it->second, sSlot) << sFile << " " << p->_sValue;
                }
        }
        CScriptNode pirates = World().Script("common/countries/Pirates.txt");
        EXPECT_NE(pirates.Find("big_ship"), nullptr);
        EXPECT_NE(pirates.Find("light_ship"), nullptr);
    }

    // Walks the tree depth first and appends to the caller's list the modifiers that effects add
    // and conditions test, at any depth. The two kinds differ in form: an effect is a block with a
    // "name" inside, while a condition has the name as its value.
    void CollectModifierNames(const CScriptNode& node, std::vector<std::string>& aNames)
    {
        for (const CScriptNode& child : node._aChildren)
        {
            if (child._sKey == "add_country_modifier" || child._sKey == "add_province_modifier")
            {
                const CScriptNode* p = child.Find("name");
                // An effect without a name adds an empty string. Keys() never returns an empty
                // key, so the lookup in the test reports it instead of passing over it.
                aNames.push_back(p != nullptr ? p->_sValue : std::string());
            }
            else if (child._sKey == "has_country_modifier" || child._sKey == "has_province_modifier")
                aNames.push_back(child._sValue);
            CollectModifierNames(child, aNames);
        }
    }

    TEST(WorldDatabases, EventsNameModifiersThatExist)
    {
        std::set<std::string> modifiers = TopKeys("common/static_modifiers.txt");
        int iNamed = 0;
        for (const std::string& sFile : World().List("events"))
        {
            std::vector<std::string> aNames;
            CollectModifierNames(World().Script("events/" + sFile), aNames);
            for (const std::string& sName : aNames)
            {
                EXPECT_TRUE(modifiers.count(sName)) << sFile << ": " << sName;
                ++iNamed;
            }
        }
        // Keeps the test from passing on nothing, for instance when the events folder is empty.
        EXPECT_GE(iNamed, 3);
    }

    // An event of a single happening tests a flag in its trigger (NOT = { has_..._flag = F })
    // and sets it in every option, so that it happens once to its country or province: the
    // events named here tell such a happening, and every event that tests a flag so must set
    // it whichever option is taken.
    TEST(WorldDatabases, AnEventOfASingleHappeningSetsTheFlagItsTriggerForbidsInEveryOption)
    {
        // Works as a checklist: an id is crossed off when its event is met, and what is left at
        // the end is reported as not found.
        std::set<std::string> mustGuard = {"1003", "1004", "1006", "1015", "1017", "1018", "1019", "1026",
                                           "1027", "2005", "2008", "2011", "2014", "2015"};
        for (const std::string& sFile : World().List("events"))
            for (const CScriptNode& e : World().Script("events/" + sFile)._aChildren)
            {
                const CScriptNode* pId = e.Find("id");
                const CScriptNode* pTrigger = e.Find("trigger");
                // An event named in the list above but without a trigger is skipped here too; its
                // id then stays in the list and fails the last check.
                if (pId == nullptr || pTrigger == nullptr)
                    continue;
                SCOPED_TRACE(sFile + " " + pId->_sValue);
                std::vector<std::string> asFlags;
                // Stores the kind and the name in one string: has_country_flag = met_envoy becomes
                // "country_flag met_envoy". Each NOT block gives at most one flag of each kind,
                // the first that Find() meets.
                for (const CScriptNode* pNot : pTrigger->FindAll("NOT"))
                    for (const char* pKey : {"has_country_flag", "has_province_flag"})
                        if (const CScriptNode* pFlag = pNot->Find(pKey))
                            asFlags.push_back(std::string(pKey).substr(4) + " " + pFlag->_sValue);
                // erase() returns 1 for a listed id, so only those events must have a flag. Other
                // events may have none, but any flag they do test goes through the loop below.
                if (mustGuard.erase(pId->_sValue) != 0)
                    EXPECT_FALSE(asFlags.empty()) << "no flag keeps it from happening again";
                for (const std::string& sFlag : asFlags)
                {
                    // Splits the string at its first space: "country_flag met_envoy" gives the
                    // setter "set_country_flag" and the name "met_envoy".
                    const std::string sSetter = "set_" + sFlag.substr(0, sFlag.find(' '));
                    const std::string sName = sFlag.substr(sFlag.find(' ') + 1);
                    for (const CScriptNode* pOption : e.FindAll("option"))
                    {
                        // Find() sees the first setter of this kind directly inside the option, so
                        // the guarding flag has to be that one; a setter nested in a deeper block
                        // is not seen.
                        const CScriptNode* pSet = pOption->Find(sSetter);
                        EXPECT_TRUE(pSet != nullptr && pSet->_sValue == sName)
                            << (pOption->Find("name") != nullptr ? pOption->Find("name")->_sValue : "?") << " does not " << sSetter << " " << sName;
                    }
                }
            }
        EXPECT_TRUE(mustGuard.empty()) << "missing events: " << mustGuard.size();
    }
} // namespace

namespace
{
    // Reads the values inside each group, where SecondKeys() reads keys, because cultures are
    // listed as bare words.
    std::set<std::string> CultureNames()
    {
        std::set<std::string> names;
        for (const CScriptNode& group : World().Script("common/cultures.txt")._aChildren)
            for (const CScriptNode& c : group._aChildren)
                names.insert(c._sValue);
        return names;
    }

    // Digits only. An empty text, a negative number or a date such as "1453.5.30" is no number, so
    // a dated block is not mistaken for a province.
    bool IsNumber(const std::string& s)
    {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    }

    // What the values of the script keys that name things must be, with the words a key also
    // takes in place of a name.
    struct SNamedKey
    {
        // The names a data file defines; _Words holds the fixed words accepted beside them.
        std::set<std::string> _Names;
        std::set<std::string> _Words;
    };

    // Maps a script key to what its value may be. CheckScriptNames() passes over a key that is
    // absent here, so a new key that names something is checked only once it is added.
    std::map<std::string, SNamedKey> NamedKeys()
    {
        std::set<std::string> tags = World()._Tags;
        const std::set<std::string> religions = SecondKeys("common/religion.txt"),
                                    cultures = CultureNames(), ideas = SecondKeys("common/ideas.txt");
        std::map<std::string, SNamedKey> keys;
        for (const char* s : {"tag", "owned_by", "exists", "war", "casus_belli", "add_casus_belli", "inherit", "release",
                              "secede_province", "change_controller", "who", "war_with", "knows_country"})
            keys[s] = {tags, {"this", "emperor"}};
        // The condition "war" takes yes or no, the action a tag.
        keys["war"]._Words.insert({"yes", "no"});
        for (const char* s : {"religion", "enable_religion", "is_religion_enabled"})
            keys[s] = {religions, {"this"}};
        // Groups are the top-level keys of the same file whose second level gives the religions;
        // cultures and their groups are split in a similar way.
        keys["religion_group"] = {TopKeys("common/religion.txt"), {"this"}};
        for (const char* s : {"culture", "primary_culture", "add_accepted_culture", "remove_accepted_culture",
                              "accepted_culture"})
            keys[s] = {cultures, {"this"}};
        keys["culture_group"] = {TopKeys("common/cultures.txt"), {"this"}};
        keys["government"] = {TopKeys("common/governments.txt"), {}};
        keys["trade_goods"] = {TopKeys("common/tradegoods.txt"), {}};
        for (const char* s : {"has_building", "add_building", "remove_building"})
            keys[s] = {TopKeys("common/buildings.txt"), {}};
        for (const char* s : {"idea", "add_idea", "remove_idea"})
            keys[s] = {ideas, {}};
        keys["technology_group"] = {TechnologyGroups(), {}};
        keys["continent"] = {TopKeys("map/continent.txt"), {}};
        for (const char* s : {"advisor", "remove_advisor"})
            keys[s] = {TopKeys("common/advisortypes.txt"), {}};
        return keys;
    }

    // Collects results across many calls. Flags have to wait until all files are read, since one
    // event may test a flag that another sets, and faults are kept as text so that one run can
    // list them all.
    struct SScriptNames
    {
        std::vector<std::string> _aFaults;
        std::set<std::string> _FlagsSet, _FlagsTested;
        int _iChecked = 0;
    };

    // Province numbers (as block keys and as values of the keys that take one) must be land
    // provinces; the keys that name things must name what exists.
    void CheckScriptNames(const CScriptNode& node, const std::map<std::string, SNamedKey>& keys, const std::string& sWhere,
                          SScriptNames& result)
    {
        // Keys whose value, when it is a number, is a province id. Static, so the recursion does
        // not build the set again at each level.
        static const std::set<std::string> provinceKeys = {"owns",      "controls", "capital", "has_discovered",
                                                           "add_core",  "infantry", "cavalry", "artillery",
                                                           "big_ship",  "light_ship", "galley", "transport"};
        for (const CScriptNode& child : node._aChildren)
        {
            const std::string& sKey = child._sKey;
            if (child._bBlock)
            {
                // A block with a number for its key, such as 12 = { ... }, is taken as a scope on
                // that province. The key of any other block is not checked, but its contents are.
                if (IsNumber(sKey) && !World().IsLand(std::atoi(sKey.c_str())))
                    result._aFaults.push_back(sWhere + ": no land province " + sKey);
                CheckScriptNames(child, keys, sWhere, result);
                continue;
            }
            // "has_" and "_flag" take nine characters, so a longer key has a kind between them:
            // has_country_flag = F is stored as "country_flag:F".
            if (sKey.rfind("has_", 0) == 0 && sKey.size() > 9 && sKey.compare(sKey.size() - 5, 5, "_flag") == 0)
                result._FlagsTested.insert(sKey.substr(4) + ":" + child._sValue);
            // Drops the four-letter prefix to get the same form as a tested flag, so
            // set_country_flag = F also gives "country_flag:F". Other long set_ keys land here
            // too, but they do not disturb the comparison, which looks for the whole text.
            if ((sKey.rfind("set_", 0) == 0 || sKey.rfind("clr_", 0) == 0) && sKey.size() > 9)
                result._FlagsSet.insert(sKey.substr(4) + ":" + child._sValue);
            if (provinceKeys.count(sKey) && IsNumber(child._sValue))
            {
                ++result._iChecked;
                if (!World().IsLand(std::atoi(child._sValue.c_str())))
                    result._aFaults.push_back(sWhere + ": " + sKey + " = " + child._sValue + " is no land province");
            }
            auto it = keys.find(sKey);
            // Numbers are not names and are passed over; those that stand for provinces were dealt
            // with just above.
            if (it == keys.end() || IsNumber(child._sValue))
                continue;
            ++result._iChecked;
            // Either set will do: war = yes passes through the words and war = SWE through the
            // tags.
            if (!it->second._Names.count(child._sValue) && !it->second._Words.count(child._sValue))
                result._aFaults.push_back(sWhere + ": " + sKey + " = " + child._sValue + " names nothing");
        }
    }

    // Every name an event or a spy mission gives resolves, and every flag a condition tests is
    // one that some option sets.
    TEST(WorldDatabases, EventsAndSpyMissionsNameThingsThatExist)
    {
        // Built once and handed to each call, because filling it reads many of the databases.
        const std::map<std::string, SNamedKey> keys = NamedKeys();
        SScriptNames result;
        for (const std::string& sFile : World().List("events"))
            for (const CScriptNode& e : World().Script("events/" + sFile)._aChildren)
                CheckScriptNames(e, keys, sFile + " " + (e.Find("id") ? e.Find("id")->_sValue : "?"), result);
        for (const CScriptNode& mission : World().Script("common/spies.txt")._aChildren)
            CheckScriptNames(mission, keys, "spies.txt " + mission._sKey, result);
        // ADD_FAILURE does not stop the test, so the whole list of faults is printed.
        for (const std::string& sFault : result._aFaults)
            ADD_FAILURE() << sFault;
        // Runs after the events and the spy missions have both been read, so the order of files
        // does not matter.
        for (const std::string& sFlag : result._FlagsTested)
        {
            EXPECT_TRUE(result._FlagsSet.count(sFlag)) << "no event sets " << sFlag;
        }
        // Makes sure that the walk met enough names and provinces to mean something; with no
        // events and no missions the count would be 0.
        EXPECT_GE(result._iChecked, 40);
    }

    // A discovered spy costs its sender the mission's prestige (the command subtracts it) and
    // adds its badboy; a negative figure would reward the sender for being caught.
    TEST(WorldDatabases, SpyMissionsCostTheSenderWhenDiscovered)
    {
        for (const CScriptNode& mission : World().Script("common/spies.txt")._aChildren)
        {
            SCOPED_TRACE(mission._sKey);
            ASSERT_NE(mission.Find("cost"), nullptr);
            // Text that is no number reads as 0 and fails, so the cost must be a real positive
            // figure.
            EXPECT_GT(std::atoi(mission.Find("cost")->_sValue.c_str()), 0);
            ASSERT_NE(mission.Find("difficulty"), nullptr);
            const int iDifficulty = std::atoi(mission.Find("difficulty")->_sValue.c_str());
            EXPECT_GE(iDifficulty, 0);
            // With the line above, this allows 0 to 9.
            EXPECT_LT(iDifficulty, 10) << "no chance of success";
            // Both keys are optional. A figure of 0 passes and -0.5 fails.
            for (const char* sKey : {"prestige", "badboy"})
                if (const CScriptNode* p = mission.Find(sKey))
                {
                    EXPECT_GE(std::atof(p->_sValue.c_str()), 0.0) << sKey;
                }
            const CScriptNode* pEffect = mission.Find("effect");
            ASSERT_NE(pEffect, nullptr);
            // An empty block would satisfy the assertion above, so the effect must also hold at
            // least one statement.
            EXPECT_FALSE(pEffect->_aChildren.empty());
        }
    }
} // namespace
