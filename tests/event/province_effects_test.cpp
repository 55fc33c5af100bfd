/*
 * Runs province effect lines in a small game world and checks the change they make, the tooltip
 * they show and, for the pirate ship, the random draw behind it. Apart from the pirate test, the
 * cases stand in tables handed to the fixture's runners: an effect line, what to expect, then the
 * country and province of the scope, where nullptr or 0 leaves that side out. In the tables of
 * changes, state carries over from row to row, so their order matters.
 */
#include "event/effecttest.h"

#include "database/building.h"
#include "database/culture.h"
#include "database/tradegoods.h"
#include "military/subunit.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

namespace
{
    class ProvinceEffects : public CEffectVocabularyTest
    {
    protected:
        // Looked up on each call, so a check asks the database when it runs and not when the table
        // is built.
        static const CBuilding* Temple() { return GetBuildingDatabase()->Find("temple"); }
    };
}

// Several rows start from what an earlier one left: citysize = -1000 ends at 998999 because the
// row before stopped at 999999, and remove_building needs the temple just added. Moving or
// deleting a row can break those after it.
TEST_F(ProvinceEffects, EachKeywordChangesTheScopesProvince)
{
    // The lambdas below hold this reference, so the same province object must live from the first
    // row to the last.
    CProvince& home = Province(1);
    const CFixedPoint f0(0);
    // Losses stop at 0: a base tax of 3 with -5 gives 0, not -2, which is why the next row's +4
    // gives exactly 4. Manpower 1.5 is raw 1500, and -3 from there is again 0. An unknown culture
    // leaves the danish of the row before.
    RunCases({
        {"base_tax = -5", [&] { home.SetBaseTax(CFixedPoint(3), false); }, [&] { EXPECT_EQ(home.GetBaseTax(), f0); }, nullptr, 1},
        {"base_tax = 4", [] {}, [&] { EXPECT_EQ(home.GetBaseTax(), CFixedPoint(4)); }, nullptr, 1},
        {"citysize = 2000000", [&] { home.SetCitySize(CFixedPoint(500), false, false); },
         [&] { EXPECT_EQ(home.GetCitySize(), CFixedPoint(999999)); }, nullptr, 1},
        {"citysize = -1000", [] {}, [&] { EXPECT_EQ(home.GetCitySize(), CFixedPoint(998999)); }, nullptr, 1},
        {"change_manpower = 1.5", [] {}, [&] { EXPECT_EQ(home.GetManpower(), CFixedPoint::FromRaw(1500)); }, nullptr, 1},
        {"change_manpower = -3", [] {}, [&] { EXPECT_EQ(home.GetManpower(), f0); }, nullptr, 1},
        {"native_size = 5", [] {}, [&] { EXPECT_EQ(home.GetNativeSize(), CFixedPoint(5)); }, nullptr, 1},
        {"native_size = -9", [] {}, [&] { EXPECT_EQ(home.GetNativeSize(), f0); }, nullptr, 1},
        {"native_ferocity = 3 native_hostileness = 2", [] {},
         [&]
         {
             EXPECT_EQ(home.GetNativeFerocity(), 3);
             EXPECT_EQ(home.GetNativeHostileness(), 2);
         },
         nullptr, 1},
        {"culture = danish", [] {}, [&] { EXPECT_EQ(home.GetCulture(), GetCultureDatabase()->Find("danish")); }, nullptr, 1},
        {"culture = martian", [] {}, [&] { EXPECT_EQ(home.GetCulture(), GetCultureDatabase()->Find("danish")); }, nullptr, 1},
        {"trade_goods = wine", [] {}, [&] { EXPECT_EQ(home.GetTradeGoods(), GetTradeGoodsDatabase()->Find("wine")); }, nullptr, 1},
        {"add_building = temple", [] {}, [&] { EXPECT_TRUE(home.HasBuilding(Temple())); }, nullptr, 1},
        {"remove_building = temple", [] {}, [&] { EXPECT_FALSE(home.HasBuilding(Temple())); }, nullptr, 1},
        {"hre = yes", [] {}, [&] { EXPECT_TRUE(home.IsInEmpire()); }, nullptr, 1},
        {"hre = no", [] {}, [&] { EXPECT_FALSE(home.IsInEmpire()); }, nullptr, 1},
        {"cot = yes", [] {}, [&] { EXPECT_NE(GetGameState().GetCotManager().FindCenter(home), nullptr); }, nullptr, 1},
        {"cot = no", [] {}, [&] { EXPECT_EQ(GetGameState().GetCotManager().FindCenter(home), nullptr); }, nullptr, 1},
        // Discovery is by the country the root scope stands for: the owner of a province root.
        {"discover = yes", [] {}, [] { EXPECT_TRUE(Province(3).IsDiscoveredBy(Tag("SWE"))); }, "SWE", 3},
        {"discover = no", [] {}, [] { EXPECT_FALSE(Province(3).IsDiscoveredBy(Tag("SWE"))); }, "SWE", 3},
        {"discover = no", [] { Province(2).SetDiscoveredBy(Tag("DAN"), true); },
         [] { EXPECT_FALSE(Province(2).IsDiscoveredBy(Tag("DAN"))); }, nullptr, 2},
        // A city has no natives: a colony the change makes a city loses them, one that stays
        // a colony keeps them.
        {"citysize = 100",
         [&]
         {
             // Earlier rows left a huge city, so the size is set back to a colony's before natives
             // are placed. 950 + 100 = 1050 then takes it over the line to a city.
             home.SetCitySize(CFixedPoint(950), false, false);
             home.SetNativeSize(CFixedPoint(40), false);
         },
         [&]
         {
             EXPECT_TRUE(home.IsCity());
             EXPECT_EQ(home.GetNativeSize(), f0);
         },
         nullptr, 1},
        {"citysize = 10",
         [&]
         {
             // 500 + 10 = 510 is still a colony. The natives are set again because the row before
             // ended with none.
             home.SetCitySize(CFixedPoint(500), false, false);
             home.SetNativeSize(CFixedPoint(40), false);
         },
         [&] { EXPECT_EQ(home.GetNativeSize(), CFixedPoint(40)); }, nullptr, 1},
    });
}

// Each remove row takes away the core that the row above it added, so the pairs must stay together
// and in this order.
TEST_F(ProvinceEffects, CoresComeFromEitherSide)
{
    RunCases({
        // A number in a country scope: the scope country's core on the numbered province.
        {"add_core = 3", [] {}, [] { EXPECT_TRUE(Province(3).IsCore(Tag("SWE"))); }, "SWE", 0},
        {"remove_core = 3", [] {}, [] { EXPECT_FALSE(Province(3).IsCore(Tag("SWE"))); }, "SWE", 0},
        // this in a province block of a country event: the event's country, on that province.
        {"2 = { add_core = this }", [] {}, [] { EXPECT_TRUE(Province(2).IsCore(Tag("SWE"))); }, "SWE", 1},
        {"2 = { remove_core = this }", [] {}, [] { EXPECT_FALSE(Province(2).IsCore(Tag("SWE"))); }, "SWE", 1},
        // this in a province event stands for the province's owner.
        {"add_core = this", [] {}, [] { EXPECT_TRUE(Province(2).IsCore(Tag("DAN"))); }, nullptr, 2},
        {"add_core = emperor", [] { GetGameState().GetEmpire().SetEmperor(Tag("DAN"), false); },
         [] { EXPECT_TRUE(Province(1).IsCore(Tag("DAN"))); }, nullptr, 1},
    });

    // A number that is no province touches nothing and is logged while reading.
    const std::unique_ptr<CEffectList> pFar = Read("add_core = 99 remove_core = -1");
    // Both bad numbers stand in one block, so finding both messages shows that the first does not
    // stop the reading.
    const std::string sError = Logged(_LOG_ERROR_);
    EXPECT_NE(sError.find("Unknown province-type '99' in "), std::string::npos) << sError;
    EXPECT_NE(sError.find("Unknown province-type '-1' in "), std::string::npos) << sError;
    // Taken after the reading, so the comparison covers the execution alone.
    const std::string sBefore = WorldText();
    CEventScope scope = Scope("SWE");
    pFar->Execute(scope);
    EXPECT_EQ(WorldText(), sBefore);
}

// Amounts are not all written alike: base_tax = -5 keeps its minus beside the word lose, while
// native_size = -3 is shown as 300.00, a hundred times the value and without a sign.
TEST_F(ProvinceEffects, TooltipsNameTheChangeWithoutMakingIt)
{
    // Raw 1500 is a manpower of 1.5, on which the expected 3 of the create_revolt = 2 row depends.
    Province(1).SetManpower(CFixedPoint::FromRaw(1500), false);
    // Built with the same factor and formatter instead of a fixed text, so the two manpower rows
    // follow the province's own factor.
    const std::string sMen = FormatMenCount(CFixedPoint(2) * Province(1).GetManpowerFactor()).ToStdString();
    // The rows for 2 and -2 expect this same text. A minus in it would make the second row
    // meaningless, so the test stops here.
    ASSERT_EQ(sMen.find('-'), std::string::npos);
    CheckTooltips({
        {"base_tax = -5", "BASE_TAX(-5,lose,1)", nullptr, 1},
        {"citysize = 2000", "CITYSIZE(2000,gain,1)", nullptr, 1},
        {"change_manpower = 2", "PROV_MANPOWER(" + sMen + ",gain,1)", nullptr, 1},
        // The direction word carries the sign.
        {"change_manpower = -2", "PROV_MANPOWER(" + sMen + ",lose,1)", nullptr, 1},
        {"native_size = -3", "NATIVE_SIZE(300.00,lose,1)", nullptr, 1},
        {"native_ferocity = 1", "NATIVE_FEROCITY(1,gain,1)", nullptr, 1},
        {"native_hostileness = -1", "NATIVE_HOSTILENESS(-1,lose,1)", nullptr, 1},
        {"culture = danish", "PCULTURE_CHANGE(danish,1)", nullptr, 1},
        {"trade_goods = wine", "GOODS_CHANGE(wine,1)", nullptr, 1},
        {"add_building = temple", "ADD_BUILDING(temple,1)", nullptr, 1},
        {"remove_building = temple", "REM_BUILDING(temple,1)", nullptr, 1},
        {"add_core = 3", "NEW_CORE_EFFECT(3)", "SWE", 0},
        {"2 = { add_core = this }", "NEW_CORE_EFFECT(2)", "SWE", 1},
        {"add_core = emperor", "NEW_CORE_EFFECT_EMPEROR(1)", nullptr, 1},
        {"remove_core = 3", "LOSE_CORE_EFFECT(3)", "SWE", 0},
        {"hre = yes", "HRE_STATUS(become,1)", nullptr, 1},
        {"hre = no", "HRE_STATUS(no longer,1)", nullptr, 1},
        {"discover = yes", "DISCOVER(gain,1)", nullptr, 1},
        {"cot = no", "COT_CHANGE(lose,1)", nullptr, 1},
        // The whole part of 2 x 1.5 men.
        {"create_revolt = 2", "CREATE_REVOLT(1,3)", nullptr, 1},
        {"create_pirate = 4", "CREATE_PIRATE(1,4)", nullptr, 1},
    });
}

TEST_F(ProvinceEffects, CreatePirateMakesOneShipOffTheProvinceAtOnce)
{
    // One type for each outcome of the draw, so the type of the ship tells which way it went.
    const CUnitType* pCog = AddCategoryType("cog", 1, "big_ship", {"PIR"});
    const CUnitType* pCaravel = AddCategoryType("caravel", 2, "light_ship", {"PIR"});
    StartSession(CSession::_MODE_HOST_);
    Province(1).CreatePort(3);
    const std::unique_ptr<CEffectList> pBlock = Read("create_pirate = 4");

    // A province without a port has no sea to put a ship in.
    CEventScope inland = Scope(nullptr, 2);
    // Run before the port province, so that the single ship counted later can only come from the
    // second run.
    pBlock->Execute(inland);
    EXPECT_TRUE(Country("PIR").GetUnits().IsEmpty());

    CEventScope scope = Scope(nullptr, 1);
    // A copy taken before the execution: drawing from it foretells the effect's draw and leaves
    // the scope's own generator where it was.
    CRandom expected = scope.GetRandom();
    // The remainder runs from 0 to 99, and 0 to 49 means the big ship: a draw of 149 gives 49 and
    // a cog, 150 gives 50 and a caravel.
    const bool bBig = expected.Next() % 100 < 50;
    pBlock->Execute(scope);
    // One draw from the scope's own generator, nothing posted for the other machines.
    EXPECT_EQ(scope.GetRandom().Next(), expected.Next());
    EXPECT_TRUE(Posted().IsEmpty());
    // Stops the test on an empty list, since the next line reads through its head.
    ASSERT_EQ(Country("PIR").GetUnits().GetCount(), 1);
    const CUnit* pShip = Country("PIR").GetUnits().GetHead()->GetValue();
    EXPECT_TRUE(pShip->IsNavy());
    // The ship lies in the sea province the port was created with, not in province 1 itself.
    EXPECT_EQ(pShip->GetLocation(), &Province(3));
    ASSERT_EQ(pShip->GetNumSubUnits(), 1);
    EXPECT_EQ(pShip->GetSubUnit(0)->GetUnitType(), bBig ? pCog : pCaravel);
    EXPECT_EQ(pShip->GetId(), CId(CPersonIds::_ID_TYPE_UNIT_, 2));
}
