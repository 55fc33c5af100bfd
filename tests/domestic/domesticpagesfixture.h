// The fixture of the economy, policies and military pages: the domestic tabs' small world
// with technology tables (land and naval with unit types, a government table whose levels
// open idea slots and governments), three policies, two idea groups and three governments,
// all made before the countries so that every country has its sliders, slots and settings.
#pragma once

#include <string>

#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policydatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "domesticfixture.h"
#include "gui/button.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"

class CDomesticPagesTest : public CDomesticTabTest
{
protected:
    void LoadWorldDatabases() override
    {
        for (const auto& [pName, pUnit] :
             {std::pair{"footmen", "type = infantry technology_group = western offensive_fire = 3 defensive_fire = 1 "
                                   "offensive_shock = 2 defensive_shock = 0 offensive_morale = 1 defensive_morale = 2 "
                                   "maneuver = 1\n"},
              std::pair{"levy", "type = infantry\n"}, std::pair{"knights", "type = cavalry technology_group = western\n"},
              std::pair{"horde", "type = cavalry technology_group = eastern\n"}, std::pair{"lancers", "type = cavalry\n"},
              std::pair{"cog", "type = big_ship base_cannons = 12 hull_size = 40 sail_speed = 7\n"}})
            _game.Put(std::string("common/units/") + pName + ".txt", pUnit);
        // Its levels name governments: read from their file once the governments are there.
        _game.Put("common/technologies/government.txt", "technology = { allowed_ideas = 0 feudal = yes despotic = yes }\n"
                                                        "technology = { allowed_ideas = 0 }\n"
                                                        "technology = { allowed_ideas = 1 republic = yes }\n"
                                                        "technology = { allowed_ideas = 3 }\n");
        ReleaseTechnologyDatabase();
        FreeModifierKinds();
        InitModifierKinds();
        GetTechnologyDatabase()->Load(*Reader(
            "technology.txt",
            "groups = { western = 1 eastern = 1 }\n"
            "tables = {\n"
            " land = { technology = { enable = footmen enable = levy enable = knights enable = horde enable = lancers }\n"
            "          technology = { } }\n"
            " naval = { technology = { enable = cog } technology = { } }\n"
            " government_tech = \"technologies/government.txt\"\n"
            "}\n"));
        GetPolicyDatabase()->Load(*Reader("policies.txt", "centralism = { global_tax_modifier = 0.01 }\n"
                                                          "serfdom = { }\n"
                                                          "mercantilism = { left_specific = { global_tax_modifier = 0.05 } }\n"));
        GetGovernmentDatabase()->Load(*Reader(
            "governments.txt", "feudal = { maximum_policy = { serfdom = 2 } allowed_conversion = { despotic = 0.8 republic = 0.2 } }\n"
                               "despotic = { minimum_policy = { mercantilism = -3 } allowed_conversion = { feudal = 1 } }\n"
                               "republic = { allowed_conversion = { feudal = 1 } }\n"));
        GetIdeaDatabase()->Load(*Reader("ideas.txt", "land_ideas = { grand_army = { } drill = { } }\n"
                                                     "naval_ideas = { sea_hawks = { } press_gangs = { } shipwrights = { } }\n"));
        GetTechnologyDatabase()->LoadLevels();
        _bDatabasesLoaded = true;
    }

    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        // What a game's start gives every country: the values of the levels it stands on.
        for (CCountry* pCountry : _apCountries)
            pCountry->GetTechnology()->Recalculate();
    }

    void TearDown() override
    {
        CDomesticTabTest::TearDown();
        if (_bDatabasesLoaded)
        {
            ReleaseIdeaDatabase();
            ReleasePolicyDatabase();
            ReleaseGovernmentDatabase();
        }
    }

    CGovernment* Government(const char* pTag) const { return GetGovernmentDatabase()->Find(CString(pTag)); }

    // The commands posted so far, as text, and the list emptied.
    std::vector<std::string> TakePosted()
    {
        std::vector<std::string> asTexts = PostedTexts();
        Posted().DeleteAll();
        return asTexts;
    }

    // A left click at the middle of the element where the screen shows it.
    void ClickOnScreen(const CGuiElement& element)
    {
        const CPoint16 corner = element.GetScreenPosition();
        const CPoint16 size = element.GetSize();
        _pHarness->MoveTo(corner.x + size.x / 2, corner.y + size.y / 2);
        _pHarness->Press();
        _pHarness->Release();
    }

    bool _bDatabasesLoaded = false;
};
