#include "province/provincerulesfixture.h"

#include "military/army.h"
#include "military/navy.h"

// Control of a province: the capital's prestige, the countries' controlled and core lists,
// and the outcome when troops take the province.
namespace
{
    class ProvinceControlTest : public CProvinceRulesTest
    {
    protected:
        void SetUp() override
        {
            CProvinceRulesTest::SetUp();
            GetGameState().SetDate(CDate("1460.1.1"));
            Give(1, "AAA");
            Give(2, "AAA");
            Country("AAA").SetCapital(1);
        }

        static std::vector<int> Controlled(const char* pTag) { return Country(pTag).GetControlledProvinces(); }
        static int PendingDeletions() { return GetGameState().GetPendingUnitDeletions().GetCount(); }
    };
}

TEST_F(ProvinceControlTest, LosingTheCapitalCostsPrestigeOnlyInTheRunningGame)
{
    const struct
    {
        int iProvince;
        bool bGame;
        CFixedPoint fPrestige;
    } aCases[] = {
        {1, false, CFixedPoint(0)},                 // history or a save: no loss
        {1, true, CFixedPoint::FromRaw(-200)},      // the capital, held by its owner
        {2, true, CFixedPoint(0)},                  // not the capital
    };
    for (const auto& item : aCases)
    {
        CCountry& owner = Country("AAA");
        owner.AddPrestige(CFixedPoint(0) - owner.GetPrestige());
        Province(item.iProvince).SetController(Tag("AAA"), Today(), false);
        Province(item.iProvince).SetController(Tag("BBB"), Today(), item.bGame);
        EXPECT_EQ(item.fPrestige, owner.GetPrestige()) << item.iProvince << " " << item.bGame;
        // Already occupied: a second occupier takes nothing more from the owner.
        Province(item.iProvince).SetController(Tag("PIR"), Today(), true);
        EXPECT_EQ(item.fPrestige, owner.GetPrestige()) << item.iProvince << " " << item.bGame;
    }
}

TEST_F(ProvinceControlTest, ControlAndCoresReachTheCountriesLists)
{
    Province(1).SetController(Tag("BBB"), Today(), true);
    EXPECT_EQ(std::vector<int>({2}), Controlled("AAA"));
    EXPECT_EQ(std::vector<int>({1}), Controlled("BBB"));
    Province(1).SetController(Tag("AAA"), Today(), true);
    EXPECT_EQ(std::vector<int>({2, 1}), Controlled("AAA"));
    EXPECT_TRUE(Controlled("BBB").empty());

    Province(2).AddCore(Tag("BBB"), false);
    EXPECT_EQ(std::vector<int>({2}), Country("BBB").GetCores());
    Province(2).RemoveCore(Tag("BBB"), false);
    EXPECT_TRUE(Country("BBB").GetCores().empty());
    // Nothing to remove: logged, and the list is untouched.
    Province(1).AddCore(Tag("AAA"), false);
    Province(2).RemoveCore(Tag("AAA"), false);
    EXPECT_EQ(std::vector<int>({1}), Country("AAA").GetCores());
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Failed to remove prov 2 as core for AAA, it hasnt got it!"));
}

TEST_F(ProvinceControlTest, TroopsTakingTheProvince)
{
    const struct
    {
        const char* pOccupier;  // the controller before, or null for the owner
        const char* pWinner;
        const char* pController;
    } aCases[] = {
        {nullptr, "PIR", "PIR"},    // an enemy takes it
        {nullptr, "BBB", "AAA"},    // a country at peace with the owner hands it back
        {"PIR", "BBB", "AAA"},      // an ally of the owner frees it
        {"PIR", "REB", "AAA"},      // rebels in an occupied province give it back
        {nullptr, "REB", "REB"},    // rebels take a province its owner holds
        {nullptr, "AAA", "AAA"},    // the owner's troops at home take nothing
        {"PIR", "AAA", "AAA"},      // the owner's troops free it
    };
    for (const auto& item : aCases)
    {
        CProvince& province = Province(2);
        province.SetController(Tag(item.pOccupier != nullptr ? item.pOccupier : "AAA"), Today(), false);
        GetGameState().GetPendingUnitDeletions().Clear();
        RaiseUnit<CArmy>(item.pWinner, 2, {1000});
        province.TakeProvince(Tag(item.pWinner));
        EXPECT_EQ(Tag(item.pController), province.GetControllerTag()) << item.pWinner;
        EXPECT_EQ(Tag("AAA"), province.GetOwnerTag()) << item.pWinner;
        // Only rebels leaving an occupied province disappear.
        const bool bGone = std::string(item.pWinner) == "REB" && item.pOccupier != nullptr;
        EXPECT_EQ(bGone ? 1 : 0, PendingDeletions()) << item.pWinner;
    }
}

TEST_F(ProvinceControlTest, NativesDamageAColonyAndEndAnEmptiedOne)
{
    CProvince& province = Province(2);
    province.SetCitySize(CFixedPoint(2000), false, false);
    RaiseUnit<CArmy>("NAT", 2, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500});
    province.TakeProvince(Tag("NAT"));
    // Strength 12.5 kills 1250.
    EXPECT_EQ(CFixedPoint(750), province.GetCitySize());
    EXPECT_EQ(Tag("AAA"), province.GetOwnerTag());
    EXPECT_EQ(1, PendingDeletions());

    // A colony that falls below one settler is abandoned, and its fleets go.
    GetGameState().GetPendingUnitDeletions().Clear();
    Give(3, "AAA");
    CProvince& colony = Province(3);
    colony.SetCitySize(CFixedPoint(100), false, false);
    RaiseUnit<CNavy>("AAA", 3, {1000});
    RaiseUnit<CArmy>("NAT", 3, {1000});
    colony.TakeProvince(Tag("NAT"));
    EXPECT_EQ(CFixedPoint(0), colony.GetCitySize());
    EXPECT_TRUE(colony.GetOwnerTag().IsNull());
    EXPECT_TRUE(colony.GetControllerTag().IsNull());
    EXPECT_EQ(std::vector<int>({1, 2}), Owned("AAA"));
    EXPECT_EQ(std::vector<int>({1, 2}), Controlled("AAA"));
    // The natives' army and the owner's navy.
    EXPECT_EQ(2, PendingDeletions());
}
