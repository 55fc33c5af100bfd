// A new level of research brings its ships into service: over the bundled technology tables
// and unit types, a country that reaches the naval level of a newer ship type fields it in
// place of the older one of its category; land types stay for the preferred-unit order.
#include "bundledworld.h"

#include "country/distributionsetting.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "gamestate/gamestate.h"

namespace
{
    class CountryResearchUnitTypes : public CBundledWorldTest
    {
    protected:
        static CUnitType* Type(const char* pName) { return GetUnitTypeDatabase()->Find(pName); }

        // Sweden one step below the level, with these ships and infantry in service.
        CCountry& SwedenBelow(const CTechnologyTable& table, int iLevel)
        {
            CCountry& swe = Country(GetCountryDatabase()->FindTag("SWE").GetIndex());
            swe.GetTechnology()->SetLevel(&table, iLevel - 1, false);
            swe.GetTechnology()->SetInvestment(&table, CFixedPoint(0));
            swe.GetTechnology()->Recalculate();
            swe.SetUnitType(CUnitType::_TYPE_BIG_SHIP_, Type("carrack"));
            swe.SetUnitType(CUnitType::_TYPE_LIGHT_SHIP_, Type("caravel"));
            swe.SetUnitType(CUnitType::_TYPE_TRANSPORT_, Type("hulk"));
            swe.SetUnitType(CUnitType::_TYPE_INFANTRY_, Type("western_medieval_infantry"));
            return swe;
        }
    };
}

TEST_F(CountryResearchUnitTypes, ReachingTheGalleonsLevelFieldsTheNewerShipsOfTheirCategories)
{
    const CTechnologyTable* pNaval = GetTechnologyDatabase()->FindTable("naval");
    ASSERT_NE(nullptr, pNaval);
    for (const char* pName : {"carrack", "caravel", "hulk", "galleon", "fluyt", "western_medieval_infantry"})
        ASSERT_NE(nullptr, Type(pName)) << pName;
    CCountry& swe = SwedenBelow(*pNaval, 10);
    CTechnologySetting setting(&swe, pNaval);
    setting.SetValue(CFixedPoint(1));

    EXPECT_EQ(Type("carrack"), swe.GetUnitType(CUnitType::_TYPE_BIG_SHIP_));
    setting.Invest(swe.GetTechnology()->GetCost(pNaval));
    ASSERT_EQ(10, swe.GetTechnology()->GetLevel(pNaval));
    EXPECT_EQ(Type("galleon"), swe.GetUnitType(CUnitType::_TYPE_BIG_SHIP_));
    EXPECT_EQ(Type("fluyt"), swe.GetUnitType(CUnitType::_TYPE_TRANSPORT_));
    // No newer light ship at this level; the land type is the player's or computer's choice.
    EXPECT_EQ(Type("caravel"), swe.GetUnitType(CUnitType::_TYPE_LIGHT_SHIP_));
    EXPECT_EQ(Type("western_medieval_infantry"), swe.GetUnitType(CUnitType::_TYPE_INFANTRY_));
}

TEST_F(CountryResearchUnitTypes, ALevelWithoutNewShipsKeepsTheShipsInService)
{
    const CTechnologyTable* pNaval = GetTechnologyDatabase()->FindTable("naval");
    ASSERT_NE(nullptr, pNaval);
    // Level 9 brings no ship; the older galleass of level 8 does not displace the carrack
    // either, being of another category.
    CCountry& swe = SwedenBelow(*pNaval, 9);
    CTechnologySetting setting(&swe, pNaval);
    setting.SetValue(CFixedPoint(1));
    setting.Invest(swe.GetTechnology()->GetCost(pNaval));
    ASSERT_EQ(9, swe.GetTechnology()->GetLevel(pNaval));
    EXPECT_EQ(Type("carrack"), swe.GetUnitType(CUnitType::_TYPE_BIG_SHIP_));
    EXPECT_EQ(Type("caravel"), swe.GetUnitType(CUnitType::_TYPE_LIGHT_SHIP_));
    EXPECT_EQ(Type("hulk"), swe.GetUnitType(CUnitType::_TYPE_TRANSPORT_));
}
