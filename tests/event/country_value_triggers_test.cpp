/*
 * Checks the triggers that compare a country's values with a number or a yes or no. Each case has
 * a script line, a set-up and the expected answer, and it runs in a world built anew, so unlike a
 * chain of effects no case depends on another. The set-ups read keys into the country, raise
 * armies and navies or give it a ruler; the line is then read, tested in the country's scope and
 * the log checked for errors. The last two tests cover a scope without a country and the rule that
 * testing has no side effects.
 */
#include "event/triggertest.h"

#include "military/army.h"
#include "military/navy.h"

#include <functional>

namespace
{
    class CountryValueTriggers : public CTriggerTest
    {
    };
}

// Each line tested in a scope of "SWE" after the set-up; strict tests (centres of trade,
// monopolies) and the undefined divisions are among them.
TEST_F(CountryValueTriggers, EachKeywordComparesAsWritten)
{
    struct SCase
    {
        const char* _pLine;
        // The set-up is stored and run later, after the world was rebuilt, so it receives the
        // fixture as an argument and looks the country up itself.
        std::function<void(CountryValueTriggers&)> _setUp;
        bool _bHolds;
    };
    // Makes a set-up from a line of keys. Only the pointer is captured, which is enough because
    // the arguments are string literals that live as long as the program.
    auto keys = [](const char* pKeys) { return [pKeys](CountryValueTriggers& t) { t.ReadKeys(Country("SWE"), pKeys); }; };
    auto none = [](CountryValueTriggers&) {};
    // A number holds when the value is at least as large: a treasury of 100 passes 100 and fails
    // 100.001. The strict ones need more, so 0 centres of trade fail num_of_cots = 0. Dates are
    // judged from 1453, the year of the scope: a bankruptcy of 1450 still counts and one of 1440
    // does not, and a war tax dated June 1452 still runs while one of June 1451 is over.
    const SCase aCases[] = {
        {"treasury = 100", keys("treasury = 100"), true},
        {"treasury = 100.001", keys("treasury = 100"), false},
        {"monthly_income = 5", keys("estimated_monthly_income = 5"), true},
        {"monthly_income = 5.5", keys("estimated_monthly_income = 5"), false},
        {"inflation = 0.2", keys("inflation = 0.2"), true},
        {"inflation = 0.3", keys("inflation = 0.2"), false},
        {"land_maintenance = 0.5", keys("land_maintenance = 0.5"), true},
        {"naval_maintenance = 0.6", keys("naval_maintenance = 0.5"), false},
        // Badboy over its limit (country define 5, 30): half of it holds 0.5.
        {"badboy = 0.5", keys("badboy = 15"), true},
        {"badboy = 0.501", keys("badboy = 15"), false},
        {"number_of_loans = 0", none, true},
        {"number_of_loans = 1", none, false},
        {"is_bankrupt = yes", keys("last_bankrupt = 1450.1.1"), true},
        {"is_bankrupt = no", keys("last_bankrupt = 1440.1.1"), true},
        {"wartax = yes", keys("wartax = 1452.6.1"), true},
        {"wartax = yes", keys("wartax = 1451.6.1"), false},
        {"stability = 1", keys("stability = 1"), true},
        {"stability = 2", keys("stability = 1"), false},
        {"prestige = 0.5", keys("prestige = 0.5"), true},
        {"army_tradition = 0.3", keys("army_tradition = 0.2"), false},
        {"navy_tradition = 0.2", keys("navy_tradition = 0.2"), true},
        {"war_exhaustion = 5", keys("war_exhaustion = 5"), true},
        {"war_exhaustion = 5.1", keys("war_exhaustion = 5"), false},
        {"blockade = 0", none, true},
        {"blockade = 0.1", none, false},
        {"manpower = 5", keys("manpower = 5"), true},
        {"max_manpower = 1", none, false},
        // Without maximum manpower the share is 0, not a fault.
        {"manpower_percentage = 0", keys("manpower = 5"), true},
        {"manpower_percentage = 0.001", keys("manpower = 5"), false},
        {"manpower_percentage = 0.5",
         [](CountryValueTriggers& t)
         {
             // The share needs a maximum above 0, which UpdateMaxManpower works out. With a
             // manpower of 0.5 the line holds for a maximum of up to 1.
             t.ReadKeys(Country("SWE"), "manpower = 0.5");
             Country("SWE").UpdateMaxManpower();
         },
         true},
        {"luck = yes", keys("luck = yes"), true},
        {"luck = no", keys("luck = yes"), false},
        {"luck = no", none, true},
        {"war = no", none, true},
        {"war = yes", none, false},
        // Regiments and ships by category; the fractions divide by the army or the navy.
        {"infantry = 2",
         [](CountryValueTriggers& t)
         {
             CUnitType* pInfantry = t.CategoryType("infantry");
             // Two infantry and one cavalry: the line asks for 2 and the count is exactly 2.
             t.Raise<CArmy>("SWE", 1, {pInfantry, pInfantry, t.CategoryType("cavalry")});
         },
         true},
        {"infantry = 3",
         [](CountryValueTriggers& t)
         {
             CUnitType* pInfantry = t.CategoryType("infantry");
             // The same three regiments, but only two are infantry, so 3 fails: the cavalry must
             // not be counted in.
             t.Raise<CArmy>("SWE", 1, {pInfantry, pInfantry, t.CategoryType("cavalry")});
         },
         false},
        {"cavalry_fraction = 0.333",
         [](CountryValueTriggers& t)
         {
             CUnitType* pInfantry = t.CategoryType("infantry");
             // One cavalry regiment in three gives 0.333 in thousandths, which just meets the
             // line.
             t.Raise<CArmy>("SWE", 1, {pInfantry, pInfantry, t.CategoryType("cavalry")});
         },
         true},
        {"cavalry_fraction = 0.334",
         [](CountryValueTriggers& t)
         {
             CUnitType* pInfantry = t.CategoryType("infantry");
             // The same third falls short of 0.334, so this case and the one before enclose the
             // value from both sides.
             t.Raise<CArmy>("SWE", 1, {pInfantry, pInfantry, t.CategoryType("cavalry")});
         },
         false},
        {"galley = 1", [](CountryValueTriggers& t) { t.Raise<CNavy>("SWE", 1, {t.CategoryType("galley")}); }, true},
        {"galley_fraction = 1",
         [](CountryValueTriggers& t)
         {
             // Land regiments are no part of the navy.
             t.Raise<CNavy>("SWE", 1, {t.CategoryType("galley")});
             // One galley in a navy of one ship gives 1. If this regiment were counted in the
             // divisor, the share would be a half and the line would fail.
             t.Raise<CArmy>("SWE", 1, {t.CategoryType("infantry")});
         },
         true},
        {"transport = 1", [](CountryValueTriggers& t) { t.Raise<CNavy>("SWE", 1, {t.CategoryType("galley")}); }, false},
        // Without an army the divisor is 1: a share of 0.
        {"infantry_fraction = 0", none, true},
        {"infantry_fraction = 0.001", none, false},
        {"general = 0", none, true},
        {"explorer = 1", none, false},
        // Envoys are fractional: 2.5 merchants hold 2, not 3.
        {"merchants = 2", [](CountryValueTriggers&) { Country("SWE").SetEnvoys(1, CFixedPoint(5) / CFixedPoint(2)); }, true},
        {"merchants = 3", [](CountryValueTriggers&) { Country("SWE").SetEnvoys(1, CFixedPoint(5) / CFixedPoint(2)); }, false},
        {"diplomats = 1", [](CountryValueTriggers&) { Country("SWE").SetEnvoys(4, CFixedPoint(1)); }, true},
        {"colonists = 1", [](CountryValueTriggers&) { Country("SWE").SetEnvoys(4, CFixedPoint(1)); }, false},
        // The ruler.
        {"ADM = 6", [](CountryValueTriggers& t) { t.GiveRuler("SWE", "ADM = 6 DIP = 3 MIL = 2"); }, true},
        {"DIP = 4", [](CountryValueTriggers& t) { t.GiveRuler("SWE", "ADM = 6 DIP = 3 MIL = 2"); }, false},
        {"MIL = 2", [](CountryValueTriggers& t) { t.GiveRuler("SWE", "ADM = 6 DIP = 3 MIL = 2"); }, true},
        {"regency = yes", [](CountryValueTriggers& t) { t.GiveRuler("SWE", "regent = yes"); }, true},
        {"regency = no", [](CountryValueTriggers& t) { t.GiveRuler("SWE", "regent = yes"); }, false},
        {"is_monarch_leader = no", [](CountryValueTriggers& t) { t.GiveRuler("SWE", "ADM = 3"); }, true},
        // The statistics as last counted; the centres of trade must be exceeded.
        {"num_of_cities = 0", none, true},
        {"num_of_cities = 1", none, false},
        {"num_of_cots = 0", none, false},
        {"num_of_monopolys = 0", none, false},
        {"num_of_allies = 0", none, true},
        {"num_of_trade_embargos = 1", none, false},
        {"num_of_vassals = 0", none, true},
        {"total_ideas = 0", none, true},
        {"total_ideas = 1", none, false},
        // Without cities the share of revolts is not compared.
        {"revolt_percentage = 0", none, false},
        // The scope's date; month tests the year too.
        {"year = 1453", none, true},
        {"year = 1454", none, false},
        {"month = 1453", none, true},
        {"month = 2", none, true},
        // this gives 0.
        {"stability = this", none, true},
    };
    for (const SCase& c : aCases)
    {
        // Rebuilds the world by hand between cases. The first TearDown undoes the SetUp that the
        // framework ran before the body, and the framework's own TearDown takes care of the last
        // SetUp, so the calls stay paired.
        TearDown();
        SetUp();
        c._setUp(*this);
        // Cleared after the set-up, so that the check below sees only what reading and testing the
        // line itself logged.
        _pLog->Clear();
        EXPECT_EQ(Holds(c._pLine, Scope("SWE")), c._bHolds) << c._pLine;
        // Applies to the cases with a zero divisor as well: no army, no cities or no maximum
        // manpower must not log an error.
        EXPECT_EQ(Logged(_LOG_ERROR_), "") << c._pLine;
    }
}

// The scope here has province 1 and no country. The tests then fail even for a treasury of 1,
// although SWE has 100, and the owner block is needed to reach the country that holds the
// province.
TEST_F(CountryValueTriggers, InAProvinceScopeTheyAskTheNullCountry)
{
    ReadKeys(Country("SWE"), "treasury = 100 luck = yes");
    EXPECT_FALSE(Holds("treasury = 1", Scope(nullptr, 1)));
    EXPECT_FALSE(Holds("luck = yes", Scope(nullptr, 1)));
    EXPECT_TRUE(Holds("owner = { treasury = 100 luck = yes }", Scope(nullptr, 1)));
}

TEST_F(CountryValueTriggers, TestingChangesNothing)
{
    GiveRuler("SWE", "ADM = 4");
    ReadKeys(Country("SWE"), "treasury = 100 manpower = 3 stability = 1");
    // The lines are all written to hold, so that the list comes out true as a whole. Manpower is 3
    // with a maximum of 0, so the share is 0 and passes.
    const std::unique_ptr<CTriggerList> pList =
        Read("treasury = 50 manpower_percentage = 0 badboy = 0 ADM = 4 infantry_fraction = 0 year = 1");
    CEventScope scope = Scope("SWE");
    // Counted just before the evaluation, so that random draws made by the set-up do not matter.
    const std::uint32_t iDraws = GetRandomCallCount();
    EXPECT_TRUE(pList->Evaluate(scope));
    EXPECT_EQ(Country("SWE").GetTreasury(), CFixedPoint(100));
    EXPECT_EQ(Country("SWE").GetManpower(), CFixedPoint(3));
    // The maximum was never worked out in this test. It must still be 0, which shows that testing
    // manpower_percentage does not update it on the way.
    EXPECT_EQ(Country("SWE").GetMaxManpower(), CFixedPoint(0));
    EXPECT_EQ(GetRandomCallCount(), iDraws);
}
