/*
 * Checks Recalculate against sums worked out by hand: buildings, static modifiers and timed
 * modifiers are added up per kind, and tax, manpower, revolt risk and supply are then read from
 * the result. The shared setup loads small databases, and Occupied() builds one province on which
 * many sources act at once. After a change of controller, culture, date or modifier text the tests
 * call Recalculate again before reading the table. The last two tests compare a country's tax sums
 * with a plain walk over its provinces, and the population factor with a list of city sizes.
 * Raw(n) stands for n thousandths.
 */
#include "province/provincerulesfixture.h"

#include "database/culture.h"
#include "province/provincegroup.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The province's modifier table rebuilt from its buildings, situation and timed modifiers,
// and the values derived from it.
namespace
{
    // A source applied by mistake shows up in the sums. If colony_level were counted once beside
    // core, city and harvest, 0.85 would become 0.75, and coastal would lift the manpower modifier
    // from -0.35 to 4.65. Entries such as revolt_risk, manpower and provincial_tax_income are
    // rates, multiplied by a value of the province before they are added.
    const char* const STATIC_MODIFIERS =
        "core = { local_tax_modifier = 0.5 local_revolt_risk = -1 }\n"
        "occupied = { local_revolt_risk = 3 }\n"
        "no_adjacent_controlled = { local_revolt_risk = 0.5 }\n"
        "coastal = { local_manpower_modifier = 5 }\n"
        "non_coastal = { attrition = 1 }\n"
        "normal_winter = { attrition = 2 }\n"
        "land_province = { supply_limit = 0.5 }\n"
        "tolerance = { local_revolt_risk = -0.2 }\n"
        "revolt_risk = { local_manpower_modifier = -0.1 }\n"
        "provincial_tax_income = { tax_income = 0.5 }\n"
        "manpower = { local_manpower = 0.5 }\n"
        "colony_level = { local_tax_modifier = -0.1 }\n"
        "city = { local_tax_modifier = 0.1 }\n"
        "city_population = { tax_income = 0.001 }\n"
        "same_culture_group = { local_revolt_risk = 10 }\n"
        "non_accepted_culture = { local_revolt_risk = 20 }\n"
        "good_harvest = { local_tax_modifier = 0.25 }\n";

    // Provinces 1 and 2 border each other from the start; tests that work on province 3 add their
    // own borders and owners.
    class ProvinceRecalculateTest : public CProvinceRulesTest
    {
    protected:
        // The base setup has to run first, since the steps after it work on its game state. The
        // fixed date gives timed modifiers a known last day: 30 days from 1 June is 1 July. The
        // border is entered from both ends, one call per direction.
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            GetGameState().SetDate(CDate("1460.6.1"));
            LoadStaticModifiers(STATIC_MODIFIERS);
            LoadBuildings("fort1 = { cost = 100 time = 12 fort_level = 2 }\n");
            Border(Attach(1), 2);
            Border(Attach(2), 1);
        }

        // Province 1: owned by AAA, a core of AAA, occupied by BBB, beside AAA's province 2;
        // a city with a fort, in a normal winter, with a good harvest for 30 days.
        CProvince& Occupied()
        {
            CProvince& province = Province(1);
            Give(2, "AAA");
            Give(1, "AAA", 4);
            province.AddCore(Tag("AAA"), false);
            // AAA stays the owner while BBB takes control, and this difference brings in the
            // occupied entry. It follows the Give calls so that ownership is settled before the
            // occupation.
            province.SetController(Tag("BBB"), Today(), false);
            province.SetManpower(CFixedPoint(2), false);
            province.SetRevoltRisk(CFixedPoint(1), false);
            province.SetCitySize(CFixedPoint(3000), false, false);
            province.AddBuilding(GetBuildingDatabase()->Find("fort1"), false);
            // The template's winter value is in place before the province's own winter is raised.
            // The two raises bring GetWinter() to 2, the stage at which normal_winter counts.
            _templates[1]->_iWinter = 2;
            province.IncreaseWinter();
            province.IncreaseWinter();
            // The name has to be among the loaded static modifiers, because an unknown one is
            // logged and not added.
            province.AddTimedModifier("good_harvest", 30);
            // Has to stay last: the table is built from the state set above, and the callers read
            // it as soon as they get the province.
            province.Recalculate();
            return province;
        }

        static CFixedPoint Kind(const CProvince& province, std::uint32_t iKeyword) { return province.GetModifier(iKeyword); }
    };
}

TEST_F(ProvinceRecalculateTest, TheTableOfAnOccupiedCityIsTheSumOfItsSources)
{
    const CProvince& province = Occupied();
    // Stops the test here if the winter is wrong, since the attrition rows below would then fail
    // for a reason that is hard to see.
    ASSERT_EQ(2, province.GetWinter());

    // A row holds the total of one modifier kind over its sources. In the tax income row the base
    // tax gives 2 and the population 0.003, so the city_population rate works on thousands of
    // people: 3 x 0.001.
    const struct
    {
        std::uint32_t iKind;
        CFixedPoint fValue;
    } aExpected[] = {
        {_KEYWORD_FORT_LEVEL_, CFixedPoint(2)},                // the building
        {_KEYWORD_LOCAL_TAX_MODIFIER_, Raw(850)},              // core 0.5, city 0.1, harvest 0.25
        {_KEYWORD_LOCAL_REVOLT_RISK_, Raw(2500)},              // core -1, nobody beside BBB 0.5, occupied 3; tolerance x 0
        {_KEYWORD_ATTRITION_, CFixedPoint(3)},                 // inland 1, normal winter 2
        {_KEYWORD_SUPPLY_LIMIT_, Raw(500)},
        {_KEYWORD_LOCAL_MANPOWER_MODIFIER_, Raw(-350)},        // revolt risk 3.5 x -0.1; not coastal
        {_KEYWORD_TAX_INCOME_, Raw(2003)},                     // base tax 4 x 0.5, 3000 people x 0.001
        {_KEYWORD_LOCAL_MANPOWER_, CFixedPoint(1)},            // manpower 2 x 0.5
    };
    for (const auto& expected : aExpected)
        EXPECT_EQ(expected.fValue, Kind(province, expected.iKind)) << expected.iKind;

    // The province's own risk of 1 plus the 2.5 from the table. This total is also what the -0.1
    // rate is multiplied by, so revolt risk must be summed before the manpower modifier is worked
    // out.
    EXPECT_EQ(Raw(3500), province.GetRevoltRisk());
    // (4 + 2.003) x 0.85, without an implicit 1.
    EXPECT_EQ(Raw(5102), province.CalcTaxIncome());
    // Above 1000 people the factor grows by 1 per 200000: 1 + 2000 / 200000 = 1.01.
    EXPECT_EQ(Raw(1010), province.GetPopulationFactor());
    // Feeds the manpower check below: 2 x 0.126 + 1 = 1.252, and 1.252 x 0.65 = 0.8138, which is
    // cut to 0.813 and not rounded up.
    EXPECT_EQ(Raw(126), province.GetManpowerFactor());
    // (2 x 0.126 + 1) x (1 - 0.35).
    EXPECT_EQ(Raw(813), province.CalcManpower());
    EXPECT_EQ(2, province.GetFortLevel());
    // The controller in a province it does not own, the owner out of control of it.
    EXPECT_EQ(Raw(4500), province.GetSupplyLimit(Tag("BBB")));
    EXPECT_EQ(Raw(1500), province.GetSupplyLimit(Tag("AAA")));
    // Winter attrition only for the owner's enemies.
    EXPECT_EQ(CFixedPoint(1), province.GetAttrition(Tag("AAA")));
    EXPECT_EQ(CFixedPoint(3), province.GetAttrition(Tag("PIR")));
    // 4 + 1 + 2 and the fort's 2; doubled for the core's country.
    EXPECT_EQ(9, province.GetWarScoreValue());
    EXPECT_EQ(CFixedPoint(18), province.GetWarScoreValueFor(Tag("AAA")));
    EXPECT_EQ(CFixedPoint(9), province.GetWarScoreValueFor(Tag("BBB")));
}

// Follows one change down the chain: the controller alters the local revolt risk, that alters the
// province's risk, and that alters the manpower modifier scaled by it.
TEST_F(ProvinceRecalculateTest, TheOwnerBackInControlLosesTheOccupationsModifiers)
{
    CProvince& province = Occupied();
    province.SetController(Tag("AAA"), Today(), false);
    province.Recalculate();
    // Core -1 alone: AAA controls the province beside it, and it is no longer occupied.
    EXPECT_EQ(CFixedPoint(-1), Kind(province, _KEYWORD_LOCAL_REVOLT_RISK_));
    // The province's own 1 and the table's -1 cancel out. Zero risk times -0.1 then leaves nothing
    // in the manpower modifier either.
    EXPECT_EQ(CFixedPoint(0), province.GetRevoltRisk());
    EXPECT_EQ(CFixedPoint(0), Kind(province, _KEYWORD_LOCAL_MANPOWER_MODIFIER_));
    // The same country gets 1.5 while BBB holds the province, so the limit depends on who is in
    // control as well as on who asks.
    EXPECT_EQ(Raw(7500), province.GetSupplyLimit(Tag("AAA")));
}

// The modifier starts on 1460.6.1 and runs 30 days, so 1460.7.1 is its last day and still counts.
// One day later the tax modifier falls by the harvest's 0.25, from 0.85 to 0.6, and the entry has
// left the list as well as the sum.
TEST_F(ProvinceRecalculateTest, ATimedModifierAppliesOnItsExpiryDayAndGoesAfter)
{
    CProvince& province = Occupied();
    ASSERT_EQ(1, province.GetTimedModifiers().GetCount());
    GetGameState().SetDate(CDate("1460.7.1"));
    province.Recalculate();
    EXPECT_EQ(Raw(850), Kind(province, _KEYWORD_LOCAL_TAX_MODIFIER_));
    EXPECT_EQ(1, province.GetTimedModifiers().GetCount());

    GetGameState().SetDate(CDate("1460.7.2"));
    province.Recalculate();
    EXPECT_EQ(Raw(600), Kind(province, _KEYWORD_LOCAL_TAX_MODIFIER_));
    EXPECT_TRUE(province.GetTimedModifiers().IsEmpty());
}

// The refusal has two visible effects: the list stays empty, and the error log names the modifier
// so that a misspelt one can be found.
TEST_F(ProvinceRecalculateTest, ATimedModifierOfAnUnknownNameIsRefused)
{
    Province(3).AddTimedModifier("no_such_modifier", 30);
    EXPECT_TRUE(Province(3).GetTimedModifiers().IsEmpty());
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("no_such_modifier"));
}

// The province is Swedish throughout and AAA owns it throughout; only the controller changes. A
// controller of the same culture adds 0, one of the same group 10 and one of another group 20,
// with the occupied entry's 3 on top unless AAA holds it. PIR therefore gives 23.
TEST_F(ProvinceRecalculateTest, CultureIsComparedWithTheController)
{
    LoadCultures("scandinavian = { danish swedish }\nbaltic = { latvian }\n");
    CCultureDatabase* pCultures = GetCultureDatabase();
    Country("AAA").SetPrimaryCulture(pCultures->Find("danish"));
    Country("BBB").SetPrimaryCulture(pCultures->Find("swedish"));
    Country("PIR").SetPrimaryCulture(pCultures->Find("latvian"));
    CProvince& province = Province(3);
    province.SetCulture(pCultures->Find("swedish"), false);

    const struct
    {
        const char* pController;
        int iRisk;
    } aCases[] = {
        {"AAA", 10},    // the owner's kin
        {"BBB", 0},     // an occupier of the province's own culture
        {"PIR", 20},    // another group
    };
    Give(3, "AAA");
    Border(Attach(3), 4);
    Give(4, "AAA");
    for (const auto& item : aCases)
    {
        // The neighbour is held by the same controller, so only the culture counts.
        Province(4).SetController(Tag(item.pController), Today(), false);
        province.SetController(Tag(item.pController), Today(), false);
        province.Recalculate();
        // The tag goes through std::string because comparing the two char pointers directly would
        // compare addresses, not text.
        const CFixedPoint fOccupied = std::string(item.pController) == "AAA" ? CFixedPoint(0) : CFixedPoint(3);
        EXPECT_EQ(CFixedPoint(item.iRisk) + fOccupied, Kind(province, _KEYWORD_LOCAL_REVOLT_RISK_)) << item.pController;
    }
}

// The base tax is multiplied by the bare sum of the tax modifiers. With a sum of -0.5 the product
// would be -2.5, and the result is held at 0.
TEST_F(ProvinceRecalculateTest, TaxHasNoImplicitFactorAndNeverGoesBelowZero)
{
    CProvince& province = Province(3);
    Give(3, "AAA", 5);
    Border(Attach(3), 4);
    Give(4, "AAA");
    LoadStaticModifiers("provincial_tax_income = { tax_income = 0 }\n");
    province.Recalculate();
    EXPECT_EQ(CFixedPoint(0), province.CalcTaxIncome());

    LoadStaticModifiers("land_province = { local_tax_modifier = -0.5 }\n");
    province.Recalculate();
    EXPECT_EQ(CFixedPoint(0), province.CalcTaxIncome());

    LoadStaticModifiers("land_province = { local_tax_modifier = 0.5 }\n");
    province.Recalculate();
    // 5 x 0.5 = 2.5; a factor that started from 1 would give 7.5.
    EXPECT_EQ(Raw(2500), province.CalcTaxIncome());
}

TEST_F(ProvinceRecalculateTest, ACountrysTaxSumsAreItsHeldProvincesOwnTaxesAfterEveryChangeOfWhatTheyAreMadeOf)
{
    // AAA holds 1 and 2 (one land group) and 3 and 4 (another), its capital in 1; 3 is a core
    // that pays a direct tax. The country's sums read the provinces' tax with the kinds, the
    // capital's group and each controller looked up once a walk.
    LoadStaticModifiers("base_values = { global_tax_modifier = 1 overseas_income = -0.5 }\n"
                        "core = { direct_tax_percentage = 0.5 }\n"
                        "good_harvest = { local_tax_modifier = 0.25 }\n"
                        "tax_reform = { global_tax_modifier = 0.25 }\n");
    // Provinces 1 and 2 are already joined by the setup, so this second pair makes the other land
    // group. The borders have to exist before BuildProvinceGroups() runs.
    Border(Attach(3), 4);
    Border(Attach(4), 3);
    for (int iProvince : {1, 2, 3, 4})
        Give(iProvince, "AAA", iProvince + 2);
    Give(5, "BBB", 7);
    Province(3).AddCore(Tag("AAA"), false);
    CCountry& country = Country("AAA");
    country.SetCapital(1);
    BuildProvinceGroups();
    // Brings both levels up to date, provinces first and countries after them. Without it the sums
    // would be read from modifiers that predate the step just made.
    auto recalculate = [&country]
    {
        for (int iProvince : {1, 2, 3, 4, 5})
            Province(iProvince).Recalculate();
        country.UpdateModifiers();
        Country("BBB").UpdateModifiers();
    };
    recalculate();
    const int iShare = FindModifierKindIndex(_KEYWORD_DIRECT_TAX_PERCENTAGE_);
    // The reference result: it asks each province for its tax one by one, with no lookup carried
    // from one to the next. With bDirect set it takes the direct tax share of that tax.
    auto plain = [iShare](const CCountry& holder, bool bDirect)
    {
        CFixedPoint fSum(0);
        for (int iProvince : holder.GetControlledProvinces())
        {
            const CProvince& province = Province(iProvince);
            // An occupied province pays neither side: its owner does not control it, and its
            // occupier does not own it.
            if (province.GetOwnerTag() != holder.GetTag())
                continue;
            const CFixedPoint fShare = province.GetModifiers().GetModifier(iShare);
            fSum += bDirect ? (fShare == CFixedPoint(0) ? CFixedPoint(0) : province.CalcTaxIncome() * fShare) : province.CalcTaxIncome();
        }
        return fSum;
    };
    // The steps build on one another, as the world is not reset between them. The core has to be
    // lost before it can be won back, and both timed modifiers stay active because the date never
    // moves.
    const std::vector<std::pair<const char*, std::function<void()>>> aSteps = {
        {"as given", [] {}},
        {"a province's modifiers change", [] { Province(4).AddTimedModifier("good_harvest", 30); }},
        {"the country's tax modifier rises", [&country] { country.AddTimedModifier("tax_reform", 30); }},
        {"the capital moves to the other group", [&country] { country.SetCapital(3); }},
        {"a base tax rises", [] { Province(3).SetBaseTax(CFixedPoint(11), false); }},
        {"BBB occupies the core", [] { Occupy(3, "BBB"); }},
        {"AAA occupies BBB's province", [] { Occupy(5, "AAA"); }},
        {"the core is won back", [] { Occupy(3, "AAA"); }},
        {"the capital moves back", [&country] { country.SetCapital(1); }},
    };
    // Both countries are watched together because some steps touch just one of them. Occupying
    // province 5 takes tax from BBB but gives AAA none.
    auto sums = [] { return std::make_pair(Country("AAA").GetYearlyTaxIncome(), Country("BBB").GetYearlyTaxIncome()); };
    std::pair<CFixedPoint, CFixedPoint> before = sums();
    for (const auto& [pStep, change] : aSteps)
    {
        change();
        recalculate();
        for (const char* pTag : {"AAA", "BBB"})
        {
            EXPECT_EQ(plain(Country(pTag), false), Country(pTag).GetYearlyTaxIncome()) << pStep << ", " << pTag;
            EXPECT_EQ(plain(Country(pTag), true), Country(pTag).GetDirectTaxIncome()) << pStep << ", " << pTag;
        }
        // Each change moved a sum (the test would miss a change it did not show).
        if (std::string(pStep) != "as given")
            EXPECT_NE(before, sums()) << pStep;
        before = sums();
    }
    // Guards against comparing zero with zero. Province 3, the one core, is back in AAA's hands by
    // the last step, so a direct tax must be left.
    EXPECT_NE(CFixedPoint(0), country.GetDirectTaxIncome());
    // The checks above are EXPECTs, so a mismatch does not end the test before the groups are
    // cleared.
    ClearProvinceGroups();
}

// The level is one per 100 people, never below 1 and with no upper limit in these cases. Up to
// 1000 people the factor is a tenth of the level, so 250 gives level 2 and 0.2. Beyond that it
// climbs more slowly, 101000 giving 1.5, and stops at 2.
TEST_F(ProvinceRecalculateTest, PopulationFactorAndLevelByCitySize)
{
    const struct
    {
        int iCitySize;
        int iLevel;
        CFixedPoint fFactor;
    } aCases[] = {
        {50, 1, Raw(100)}, {99, 1, Raw(100)}, {250, 2, Raw(200)}, {950, 9, Raw(900)},
        {1000, 10, CFixedPoint(1)}, {101000, 1010, Raw(1500)}, {201000, 2010, CFixedPoint(2)}, {900000, 9000, CFixedPoint(2)},
    };
    for (const auto& item : aCases)
    {
        Province(3).SetCitySize(CFixedPoint(item.iCitySize), false, false);
        EXPECT_EQ(item.iLevel, Province(3).GetCitySizeLevel()) << item.iCitySize;
        EXPECT_EQ(item.fFactor, Province(3).GetPopulationFactor()) << item.iCitySize;
    }
}
