/*
 * Runs effect blocks that raise a unit in a province and checks what each run leaves in the game
 * state. A test reads lines into an effect list, executes it on a scope, then compares the
 * country's unit list, the sub-unit, the province's list and the ids with what is expected. The
 * unit types made in SetUp decide which keywords can work: only "SWE" has types, and only of two
 * categories. Ids come from the shared CPersonIds counter, so tests that must create nothing also
 * check that the counter has not moved.
 */
#include "event/effecttest.h"

#include "database/unittype.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/subunit.h"

namespace
{
    // "SWE" has current types of infantry ("regulars") and big ships ("carracks"); "DAN" none.
    class UnitEffects : public CEffectVocabularyTest
    {
    protected:
        void SetUp() override
        {
            CEffectVocabularyTest::SetUp();
            _pRegulars = AddCategoryType("regulars", 1, "infantry", {"SWE"});
            _pCarracks = AddCategoryType("carracks", 2, "big_ship", {"SWE"});
        }

        // The country's units in the order it got them.
        static std::vector<CUnit*> Units(const char* pTag)
        {
            // Copied into a vector so that tests can index the units, and so that an earlier
            // result stays as it was when a later run adds more.
            const CUnitList& units = Country(pTag).GetUnits();
            return std::vector<CUnit*>(units.begin(), units.end());
        }

        static void DeleteCountryUnits()
        {
            // The head is fetched anew on each pass, because deleting a unit takes it out of the
            // very list being emptied; an iterator kept across the call would be left on a removed
            // node.
            for (const char* pTag : {"SWE", "DAN"})
                while (!Country(pTag).GetUnits().IsEmpty())
                    GetGameState().DeleteUnit(Country(pTag).GetUnits().GetHead()->GetValue());
        }

        static CId UnitId(std::uint32_t iNumber) { return CId(CPersonIds::_ID_TYPE_UNIT_, iNumber); }

        // Compared by pointer with the sub-unit's type, so the unit must use this very type and
        // not just one of the same category.
        const CUnitType* _pRegulars = nullptr;
        const CUnitType* _pCarracks = nullptr;
    };
}

TEST_F(UnitEffects, EachKeywordRaisesOneUnitOfItsCategory)
{
    struct SCase
    {
        std::string _sLines;
        const char* _pCountry;
        int _iProvince;         // of the scope
        int _iWhere;            // where the unit must stand; 0: no unit is made
        // Selects the expected army or fleet values: name, unit type and morale.
        bool _bNavy;
    };
    const SCase CASES[] = {
        {"infantry = 1", "SWE", 0, 1, false},
        // this: the root scope's province, also inside a block that changes the country.
        {"owner = { big_ship = this }", nullptr, 3, 3, true},
        {"big_ship = this", "SWE", 2, 2, true},
        // No current type of the category, or no country in the scope: nothing.
        {"cavalry = 1", "SWE", 0, 0, false},
        {"light_ship = 1", "SWE", 0, 0, true},
        {"infantry = 1", "DAN", 0, 0, false},
        {"infantry = 1", nullptr, 1, 0, false},
        // A country scope has no province for this.
        {"infantry = this", "SWE", 0, 0, false},
    };
    // The "owner" case starts from province 3 with no country in its scope, so that province needs
    // an owner for the block to reach "SWE".
    Give(3, "SWE");
    for (const SCase& test : CASES)
    {
        SCOPED_TRACE(test._sLines + " in " + (test._pCountry != nullptr ? test._pCountry : "-") + " " +
                     std::to_string(test._iProvince));
        // The cases share one world, so units of the case before must go, or the count of one
        // below would fail.
        DeleteCountryUnits();
        const std::unique_ptr<CEffectList> pBlock = Read(test._sLines);
        // Asked before the block runs, while the country has no units, so that the new unit itself
        // cannot influence the expected name.
        const CString sExpectedName = Country("SWE").GetArmyName(test._bNavy);
        CEventScope scope = Scope(test._pCountry, test._iProvince);
        pBlock->Execute(scope);
        const std::vector<CUnit*> apUnits = Units("SWE");
        if (test._iWhere == 0)
        {
            // Both countries are checked, so a unit given to the wrong one does not pass as
            // "nothing made".
            EXPECT_TRUE(apUnits.empty());
            EXPECT_TRUE(Units("DAN").empty());
            continue;
        }
        ASSERT_EQ(apUnits.size(), 1u);
        const CUnit& unit = *apUnits[0];
        EXPECT_EQ(unit.IsNavy(), test._bNavy);
        EXPECT_EQ(unit.GetLocation(), &Province(test._iWhere));
        EXPECT_EQ(unit.GetName(), sExpectedName);
        EXPECT_EQ(unit.GetOwnerTag(), Tag("SWE"));
        ASSERT_EQ(unit.GetNumSubUnits(), 1);
        const CSubUnit& subUnit = *unit.GetSubUnit(0);
        EXPECT_EQ(subUnit.GetUnitType(), test._bNavy ? _pCarracks : _pRegulars);
        EXPECT_EQ(subUnit.GetHome(), &Province(test._iWhere));
        EXPECT_EQ(subUnit.GetMorale(),
                  test._bNavy ? Country("SWE").GetNavalMorale() : Country("SWE").GetLandMorale());
        EXPECT_FALSE(subUnit.GetName().IsEmpty());
        // The unit's own location is not enough: the province must list the unit too. The cast is
        // there because Find is given a non-const pointer.
        EXPECT_NE(Province(test._iWhere).GetUnits().Find(const_cast<CUnit*>(&unit)), nullptr);
    }
}

TEST_F(UnitEffects, IdsComeFromTheUnitCounterSubunitFirst)
{
    const std::unique_ptr<CEffectList> pBlock = Read("infantry = 1 big_ship = 2");
    CEventScope scope = Scope("SWE");
    pBlock->Execute(scope);
    const std::vector<CUnit*> apUnits = Units("SWE");
    ASSERT_EQ(apUnits.size(), 2u);
    // Each keyword takes two numbers, the sub-unit's before the unit's: infantry gets 1 and 2, the
    // big ship 3 and 4.
    EXPECT_EQ(apUnits[0]->GetSubUnit(0)->GetId(), UnitId(1));
    EXPECT_EQ(apUnits[0]->GetId(), UnitId(2));
    EXPECT_EQ(apUnits[1]->GetSubUnit(0)->GetId(), UnitId(3));
    EXPECT_EQ(apUnits[1]->GetId(), UnitId(4));
    EXPECT_EQ(FindIdObject(UnitId(4)), apUnits[1]);

    // The counter is not saved: after a load it starts below the numbers the saved units
    // hold, which are passed over instead of given twice.
    CPersonIds::Reset();
    // Cleared so that the check at the end sees only what the second run logs.
    _pLog->Clear();
    pBlock->Execute(scope);
    const std::vector<CUnit*> apAfter = Units("SWE");
    ASSERT_EQ(apAfter.size(), 4u);
    // The counter begins again at 1, finds 1 to 4 held and passes over them, so the second run
    // takes 5 and 6 for the infantry, 7 and 8 for the ship.
    EXPECT_EQ(apAfter[2]->GetSubUnit(0)->GetId(), UnitId(5));
    EXPECT_EQ(apAfter[3]->GetId(), UnitId(8));
    // Number 2 must still lead to the first unit, not to one made after the reset.
    EXPECT_EQ(FindIdObject(UnitId(2)), apUnits[0]);
    EXPECT_EQ(Logged(_LOG_QUENDRAVEL_ERROR_), "");
}

TEST_F(UnitEffects, AProvinceThatIsNoneIsLoggedAndGetsNothing)
{
    const std::unique_ptr<CEffectList> pBlock = Read("infantry = 99 big_ship = 0");
    // The log is taken before Execute, so the errors must come from reading the block.
    const std::string sError = Logged(_LOG_ERROR_);
    EXPECT_NE(sError.find("Unknown province-type '99' in "), std::string::npos) << sError;
    EXPECT_NE(sError.find("Unknown province-type '0' in "), std::string::npos) << sError;
    CEventScope scope = Scope("SWE");
    pBlock->Execute(scope);
    EXPECT_TRUE(Units("SWE").empty());
    // Still the first number: a keyword without a valid province must not use up ids.
    EXPECT_EQ(CPersonIds::GetUnit(), 1);
}

TEST_F(UnitEffects, TooltipsNameTheUnitAndWhereItAppears)
{
    const std::string sRegulars = _pRegulars->GetName().ToStdString();
    const std::string sCarracks = _pCarracks->GetName().ToStdString();
    // An empty text is expected where the country has no type of the category, so the tooltip
    // promises nothing that the effect would not do.
    CheckTooltips({
        {"infantry = 2", "ADD_SUB_UNIT_EFFECT(2," + sRegulars + ")", "SWE", 0},
        {"owner = { big_ship = this }", "(SWE): ADD_SUB_UNIT_EFFECT(1," + sCarracks + ")", nullptr, 1},
        {"cavalry = 2", "", "SWE", 0},
        {"infantry = 2", "", "DAN", 0},
    });
    // Building the tooltip must not carry out the effect: no unit appears and no id is taken.
    EXPECT_TRUE(Units("SWE").empty());
    EXPECT_EQ(CPersonIds::GetUnit(), 1);
}
