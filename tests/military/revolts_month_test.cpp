// The monthly revolt draws of a country and the rebel armies they raise, on the small world
// with the shared generator scripted; defection and the break-up of a country.
#include "gamestate/smallworld.h"

#include "country/alliance.h"
#include "country/monarch.h"
#include "country/union.h"
#include "gamestate/playerrecord.h"
#include "military/army.h"
#include "military/revolts.h"
#include "military/subunit.h"

#include <string>

namespace
{
    class RevoltsMonthTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeProvinces(ControlledCount() + 2);
            Typed(AddUnitType("pikes", 1), "infantry");
            Typed(AddUnitType("knights", 2), "cavalry");
            LoadCountries("SWE = { infantry = pikes cavalry = knights }\nDAN = { }\nREB = { }\n");
            GetGameState().SetDate(CDate("1460.1.1"));
            for (int i = 1; i <= ControlledCount(); ++i)
            {
                Give(i, "SWE");
                Province(i).AddCore(Tag("SWE"), false);
                // The country's list of controlled provinces, as the provinces will keep it.
                Country("SWE").AddControlledProvince(i);
            }
        }

        void Typed(CUnitType* pType, const char* pCategory)
        {
            pType->Read(*Reader(pType->GetTag().ToStdString() + ".txt", std::string("type = ") + pCategory + "\n"));
        }

        static int RebelArmies() { return Country("REB").GetUnits().GetCount(); }

        // Provinces 1 to this count are Sweden's; one more province is left over.
        virtual int ControlledCount() const { return 3; }
    };

    class RevoltsBankruptcyTest : public RevoltsMonthTest
    {
    protected:
        int ControlledCount() const override { return 8; }
    };
}

TEST_F(RevoltsBankruptcyTest, ABankruptcyDrawsOnceForEachControlledProvinceWithoutBonus)
{
    CCountry& swe = Country("SWE");
    ASSERT_EQ(8u, swe.GetControlledProvinces().size());
    GetGlobalRandom().Seed(11);
    const std::uint32_t iCalls = GetRandomCallCount();
    swe.Bankruptcy();
    EXPECT_EQ(iCalls + 8, GetRandomCallCount());
    EXPECT_EQ(0, RebelArmies()) << "no province has a risk";
}

TEST_F(RevoltsBankruptcyTest, ABankruptcysDrawsRaiseTheRebelsOfARiskyProvince)
{
    // The computer leads Sweden: a risk of 400 out of 400 always revolts. A risk of 1 revolts
    // only on a draw of 0 modulo 400, which the script avoids: the pass adds no bonus.
    Province(6).SetRevoltRisk(CFixedPoint(1), false);
    Province(7).SetRevoltRisk(CFixedPoint(400), false);
    ASSERT_TRUE(SeedForDraws({[](int) { return true; }, [](int) { return true; }, [](int) { return true; },
                              [](int) { return true; }, [](int) { return true; },
                              [](int r) { return r % 400 == 1; }}));
    Country("SWE").Bankruptcy();
    ASSERT_EQ(1, RebelArmies());
    EXPECT_EQ(&Province(7), Country("REB").GetUnits().GetHead()->GetValue()->GetLocation());
}

TEST_F(RevoltsMonthTest, EveryControlledProvinceDrawsOnceAndRiskZeroNeverRevolts)
{
    GetGlobalRandom().Seed(3);
    const std::uint32_t iCalls = GetRandomCallCount();
    GetRevolts().UpdateCountry(Country("SWE"), 0);
    EXPECT_EQ(iCalls + 3, GetRandomCallCount());
    EXPECT_EQ(0, RebelArmies());
}

TEST_F(RevoltsMonthTest, ACertainRiskRaisesAnArmyAsLargeAsTheManpowerWithCavalryFirst)
{
    Province(2).SetRevoltRisk(CFixedPoint(400), false);
    Province(2).SetManpower(CFixedPoint::FromRaw(7900), false);
    GetRevolts().UpdateCountry(Country("SWE"), 0);
    ASSERT_EQ(1, RebelArmies());
    const CUnit* pArmy = Country("REB").GetUnits().GetHead()->GetValue();
    EXPECT_TRUE(pArmy->IsArmy());
    EXPECT_EQ(CRevolts::_UNIT_ID_TYPE_, pArmy->GetId().GetType());
    ASSERT_EQ(7, pArmy->GetNumSubUnits());
    std::string sCategories;
    for (const CSubUnit* pRegiment : pArmy->GetSubUnits())
    {
        sCategories += pRegiment->GetUnitType()->GetCategory() == 1 ? "c" : "i";
        EXPECT_EQ(&Province(2), pRegiment->GetHome());
        EXPECT_EQ(CRevolts::_UNIT_ID_TYPE_, pRegiment->GetId().GetType());
    }
    // Built-in costs 9 and 21: i < 7 x 9 / 30 = 2.1, the first three.
    EXPECT_EQ("ccciiii", sCategories);
}

// The cavalry share is the controller's infantry cost over both costs; every regiment starts
// with the rebels' land morale.
TEST_F(RevoltsMonthTest, TheControllersCostsSetTheCavalryShareAndTheRebelsTheirMorale)
{
    struct SCase
    {
        const char* _pBaseValues;
        int _iSize;
        int _iCavalry;
        std::int32_t _iMorale;
    };
    const SCase aCases[] = {
        {"", 10, 3, 100},                                   // 9 / 30: i < 3; the least morale
        {"infantry_cost = 1 land_morale = 2", 10, 5, 2000}, // 18 / 39 = 0.46: i < 4.6
        {"cavalry_cost = 2", 10, 2, 100},                   // 9 / 72: i < 1.25
        {"", 1, 1, 100},                                    // i = 0 < 0.3
    };
    for (const SCase& test : aCases)
    {
        LoadBaseValues(test._pBaseValues);
        for (const char* pTag : {"SWE", "REB"})
            Country(pTag).UpdateModifiers();
        GetRevolts().StartRevolt(Province(2), test._iSize);
        ASSERT_EQ(1, RebelArmies()) << test._pBaseValues;
        CUnit* pArmy = Country("REB").GetUnits().GetHead()->GetValue();
        ASSERT_EQ(test._iSize, pArmy->GetNumSubUnits());
        int iCavalry = 0;
        for (const CSubUnit* pRegiment : pArmy->GetSubUnits())
        {
            iCavalry += pRegiment->GetUnitType()->GetCategory() == 1 ? 1 : 0;
            EXPECT_EQ(test._iMorale, pRegiment->GetMorale().GetRaw()) << test._pBaseValues;
        }
        EXPECT_EQ(test._iCavalry, iCavalry) << test._pBaseValues;
        GetGameState().DeleteUnit(pArmy);
    }
}

TEST_F(RevoltsMonthTest, AHumanCountryRevoltsOnlyBelowItsRiskOutOf1500)
{
    GetGameState().AddPlayer(CPlayerRecord("Player", 1, Tag("SWE"), false));
    Province(1).SetRevoltRisk(CFixedPoint(500), false);
    // Below 500 out of 1500 revolts, 500 and more does not; the other two have no risk.
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 1500 >= 500; }, [](int) { return true; }, [](int) { return true; } }));
    GetRevolts().UpdateCountry(Country("SWE"), 0);
    EXPECT_EQ(0, RebelArmies());
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 1500 < 500; } }));
    GetRevolts().UpdateCountry(Country("SWE"), 0);
    EXPECT_EQ(1, RebelArmies());
    EXPECT_EQ(1, Country("REB").GetUnits().GetHead()->GetValue()->GetNumSubUnits());
}

TEST_F(RevoltsMonthTest, AProvinceWithoutCoresRaisesNoArmy)
{
    Province(3).SetRevoltRisk(CFixedPoint(400), false);
    Province(3).RemoveCore(Tag("SWE"), false);
    GetRevolts().UpdateCountry(Country("SWE"), 0);
    EXPECT_EQ(0, RebelArmies());
}

TEST_F(RevoltsMonthTest, ADefectingProvinceTakesItsRebelsAlong)
{
    Give(4, "DAN");
    GetRevolts().StartRevolt(Province(2), 2);
    ASSERT_EQ(1, RebelArmies());
    Province(2).SetController(Tag("REB"), GetGameState().GetDate(), false);
    GetRevolts().Defect(Country("DAN"), Province(2));
    EXPECT_EQ(CString("DAN"), Province(2).GetOwnerTag().GetText());
    EXPECT_EQ(CString("DAN"), Province(2).GetControllerTag().GetText());
    EXPECT_EQ(0, RebelArmies());
    EXPECT_EQ(1, Country("DAN").GetUnits().GetCount());
    // A country without provinces takes nothing.
    GetRevolts().Defect(Country("REB"), Province(3));
    EXPECT_EQ(CString("SWE"), Province(3).GetOwnerTag().GetText());
}

TEST_F(RevoltsMonthTest, ABreakUpEndsTheRebelsHoldAndHandsOccupiedProvincesOnButTheCapital)
{
    Give(4, "DAN");
    Country("SWE").SetCapital(1);
    const CDate today = GetGameState().GetDate();
    Province(1).SetController(Tag("DAN"), today, false);
    Province(2).SetController(Tag("DAN"), today, false);
    Province(3).SetController(Tag("REB"), today, false);
    Province(4).SetController(Tag("SWE"), today, false);
    for (int i = 1; i <= 3; ++i)
        Country("SWE").RemoveControlledProvince(i);
    Country("SWE").AddControlledProvince(4);
    GetRevolts().StartRevolt(Province(3), 1);
    ASSERT_EQ(1, RebelArmies());
    Country("SWE").BreakUp();
    EXPECT_EQ(CString("SWE"), Province(1).GetOwnerTag().GetText());
    EXPECT_EQ(CString("SWE"), Province(1).GetControllerTag().GetText());
    EXPECT_EQ(CString("DAN"), Province(2).GetOwnerTag().GetText());
    EXPECT_EQ(CString("SWE"), Province(3).GetControllerTag().GetText());
    EXPECT_EQ(CString("DAN"), Province(4).GetControllerTag().GetText());
    EXPECT_EQ(0, RebelArmies());
    EXPECT_EQ(CFixedPoint(3), Country("SWE").GetStability());
    EXPECT_EQ(CFixedPoint(0), Country("SWE").GetWarExhaustion());
}

// The occupier that takes a province of the break-up gains 2 badboy for one that is not its
// core, nothing for its own core.
TEST_F(RevoltsMonthTest, AnOccupierTakingAProvinceOfABreakUpThatIsNotItsCoreGainsTwoBadboy)
{
    Give(4, "DAN");
    Country("SWE").SetCapital(1);
    const CDate today = GetGameState().GetDate();
    Province(3).AddCore(Tag("DAN"), false);
    for (int i : {2, 3})
    {
        Province(i).SetController(Tag("DAN"), today, false);
        Country("SWE").RemoveControlledProvince(i);
    }
    Country("DAN").SetBadboy(CFixedPoint(1));
    Country("SWE").BreakUp();
    EXPECT_EQ(CString("DAN"), Province(2).GetOwnerTag().GetText());
    EXPECT_EQ(CString("DAN"), Province(3).GetOwnerTag().GetText());
    EXPECT_EQ(CFixedPoint(3), Country("DAN").GetBadboy());
}

// A junior partner of a personal union shares the senior's ruler; breaking up, it gets a ruler
// of its own, and so the union ends, its alliance staying. Kept, the union would make a
// loaded game hand the junior the senior's ruler again.
TEST_F(RevoltsMonthTest, AJuniorPartnerThatBreaksUpRulesOnItsOwnAndLeavesTheUnion)
{
    CMonarch* pShared = new CMonarch();
    pShared->Register(CId(CPersonIds::_ID_TYPE_MONARCH_, 5), CString());
    Country("DAN").SetMonarch(pShared, true);
    Give(4, "DAN");
    Conclude<CAlliance>("DAN", "SWE");
    Conclude<CUnion>("DAN", "SWE");
    Country("SWE").SetMonarch(pShared, false);
    ASSERT_TRUE(RelationOf("DAN", "SWE").LeadsUnion());
    ASSERT_TRUE(RelationOf("SWE", "DAN").IsInUnion());

    Country("SWE").BreakUp();
    EXPECT_NE(pShared, Country("SWE").GetMonarch());
    EXPECT_TRUE(Country("SWE").GetMonarch()->IsValid());
    EXPECT_EQ(pShared, Country("DAN").GetMonarch());
    EXPECT_FALSE(RelationOf("DAN", "SWE").LeadsUnion());
    EXPECT_FALSE(RelationOf("SWE", "DAN").IsInUnion());
    EXPECT_TRUE(RelationOf("DAN", "SWE").HasAlliance());
}
