/*
 * Checks how a unit type is read from script text, written out and read back. The fixture loads
 * one technology group so that a type can refer to it; the reading tests then feed bare member
 * lines to a type through Read and compare its getters. The null type is checked without reading
 * anything.
 */
#include "db2testsupport.h"

#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/persistentwriter.h"

namespace
{
    class UnitTypeReading : public CDb2Test
    {
    protected:
        void SetUp() override
        {
            CDb2Test::SetUp();
            ScriptTest::CMemoryReader reader("groups = { western = 1 }\n", false, "technology.txt");
            GetTechnologyDatabase()->Load(reader.Get());
        }

        // The text holds only the members, with no tag or braces round them, which is also the
        // form WriteMembers gives back.
        static void Read(CUnitType& type, const std::string& sText)
        {
            ScriptTest::CMemoryReader reader(sText, false, "unit.txt");
            reader->ReadObject(type);
        }
    };
}

TEST_F(UnitTypeReading, CombatValuesAreCappedAtElevenAndShipValuesKept)
{
    CUnitType type("pikes", 1);
    // Fire, shock and morale have an upper limit but no lower one here: 15 and 12 become 11, while
    // 11 and -2 stay. maneuver 15 and hull_size 40 are kept whole, and the unknown key passes
    // without an Unexpected message.
    Read(type, "offensive_fire = 15\ndefensive_fire = -2\nmaneuver = 15\nhull_size = 40\n"
               "offensive_morale = 12\ndefensive_shock = 11\nunknown = 3\n");
    EXPECT_EQ(11, type.GetOffensiveFire());
    EXPECT_EQ(-2, type.GetDefensiveFire());
    EXPECT_EQ(15, type.GetManeuver());
    EXPECT_EQ(40, type.GetHullSize());
    EXPECT_EQ(11, type.GetOffensiveMorale());
    EXPECT_EQ(11, type.GetDefensiveShock());
    EXPECT_EQ(0, CountLog("Unexpected"));
}

TEST_F(UnitTypeReading, CategoriesByKeyword)
{
    // A missing or unknown type keyword gives category 0, the same as infantry. Categories 0 to 2
    // are land and 3 to 6 naval.
    const struct
    {
        const char* _pText;
        int _iCategory;
        bool _bLand;
    } aCases[] = {
        {"type = infantry\n", 0, true},      {"", 0, true},
        {"type = nothing\n", 0, true},       {"type = cavalry\n", 1, true},
        {"type = artillery\n", 2, true},     {"type = big_ship\n", 3, false},
        {"type = light_ship\n", 4, false},   {"type = galley\n", 5, false},
        {"type = transport\n", 6, false},
    };
    for (const auto& testCase : aCases)
    {
        CUnitType type("x", 1);
        Read(type, testCase._pText);
        EXPECT_EQ(testCase._iCategory, type.GetCategory()) << testCase._pText;
        EXPECT_EQ(testCase._bLand, type.IsLand()) << testCase._pText;
        EXPECT_EQ(!testCase._bLand, type.IsNaval()) << testCase._pText;
    }
}

TEST_F(UnitTypeReading, WritingAndReadingAgainKeepsEverything)
{
    CUnitType type("ships", 3);
    // The numbers 2 to 11 are all different, so two members swapped in writing or reading would
    // show, and none exceeds 11, so the cap changes nothing.
    Read(type, "type = light_ship\ntechnology_group = western\nmaneuver = 2\noffensive_morale = 3\n"
               "defensive_morale = 4\noffensive_fire = 5\ndefensive_fire = 6\noffensive_shock = 7\n"
               "defensive_shock = 8\nhull_size = 9\nbase_cannons = 10\nsail_speed = 11\n");
    const std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { type.WriteMembers(writer); });
    CUnitType copy("ships", 4);
    Read(copy, sText);
    EXPECT_EQ(4, copy.GetCategory());
    // Both sides are pointers: the group read back must be the very object the database holds.
    EXPECT_EQ(GetTechnologyDatabase()->FindGroup("western"), copy.GetTechGroup());
    EXPECT_EQ(2, copy.GetManeuver());
    EXPECT_EQ(3, copy.GetOffensiveMorale());
    EXPECT_EQ(4, copy.GetDefensiveMorale());
    EXPECT_EQ(5, copy.GetOffensiveFire());
    EXPECT_EQ(6, copy.GetDefensiveFire());
    EXPECT_EQ(7, copy.GetOffensiveShock());
    EXPECT_EQ(8, copy.GetDefensiveShock());
    EXPECT_EQ(9, copy.GetHullSize());
    EXPECT_EQ(10, copy.GetBaseCannons());
    EXPECT_EQ(11, copy.GetSailSpeed());
}

TEST_F(UnitTypeReading, TheNullTypeIsNotValid)
{
    EXPECT_FALSE(GetNullUnitType()->IsValid());
    EXPECT_EQ(CString("---"), GetNullUnitType()->GetTag());
    EXPECT_EQ(0, GetNullUnitType()->GetIndex());
    EXPECT_EQ(GetNullTechnologyGroup(), GetNullUnitType()->GetTechGroup());
}
