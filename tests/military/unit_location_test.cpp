// Where units stand: the province lists follow every move and every destruction, and a navy
// and the armies it carries stay in step.
#include "gamestate/smallworld.h"

#include "military/army.h"
#include "military/navy.h"

namespace
{
    // The province's list stores non-const unit pointers, so the cast serves only the lookup. Find
    // gives null for a unit that is not listed.
    bool Lists(CProvince* pProvince, const CUnit* pUnit)
    {
        return pProvince->GetUnits().Find(const_cast<CUnit*>(pUnit)) != nullptr;
    }
}

using UnitLocation = CSmallWorldTest;

TEST_F(UnitLocation, PlacingAndMovingKeepExactlyOneProvinceListHoldingTheUnit)
{
    CArmy army;
    // First placement and later moves go through different calls, PlaceModel and SetLocation, and
    // both have to keep the list and the unit's own location in step.
    army.PlaceModel(&Province(1));
    EXPECT_EQ(&Province(1), army.GetLocation());
    EXPECT_TRUE(Lists(&Province(1), &army));
    army.SetLocation(&Province(2));
    EXPECT_FALSE(Lists(&Province(1), &army));
    EXPECT_TRUE(Lists(&Province(2), &army));
    // Placing again where it stands does not list it twice.
    army.PlaceModel(&Province(2));
    EXPECT_EQ(1, Province(2).GetUnits().GetCount());
}

TEST_F(UnitLocation, ADestroyedUnitLeavesItsProvince)
{
    // The army is on the heap so that its destructor can run while the province's list is still
    // there to be looked at.
    CArmy* pArmy = new CArmy();
    pArmy->PlaceModel(&Province(3));
    ASSERT_TRUE(Lists(&Province(3), pArmy));
    delete pArmy;
    EXPECT_TRUE(Province(3).GetUnits().IsEmpty());
}

TEST_F(UnitLocation, ANavyTakesItsArmiesAlong)
{
    CNavy navy;
    CArmy army;
    navy.PlaceModel(&Province(1));
    army.PlaceModel(&Province(1));
    navy.LoadArmy(&army);
    // Only the navy is moved. The army's new place and both list changes must come from the link
    // that LoadArmy made.
    navy.SetLocation(&Province(2));
    EXPECT_EQ(&Province(2), army.GetLocation());
    EXPECT_TRUE(Lists(&Province(2), &army));
    EXPECT_FALSE(Lists(&Province(1), &army));
}

TEST_F(UnitLocation, TheTransportLinkAndTheCarriedListAlwaysAgree)
{
    CNavy first;
    CNavy second;
    CArmy army;
    // Neither navy nor army stands in a province here, so the link is tested apart from location.
    // The repeated load must not list the army twice.
    first.LoadArmy(&army);
    first.LoadArmy(&army);
    EXPECT_EQ(&first, army.GetTransport());
    EXPECT_EQ(1, first.GetTransportedArmies().GetCount());
    // Boarding another navy leaves the first.
    second.LoadArmy(&army);
    EXPECT_EQ(&second, army.GetTransport());
    EXPECT_TRUE(first.GetTransportedArmies().IsEmpty());
    EXPECT_EQ(1, second.GetTransportedArmies().GetCount());
    second.UnloadArmy(&army);
    EXPECT_FALSE(army.IsTransported());
    EXPECT_TRUE(second.GetTransportedArmies().IsEmpty());
}

TEST_F(UnitLocation, NeitherSideOfATransportKeepsAPointerToADestroyedPartner)
{
    // The two blocks destroy opposite ends: first the navy goes and the army outlives it, then the
    // carried army goes and the navy stays.
    CArmy army;
    {
        CNavy navy;
        navy.LoadArmy(&army);
    }
    EXPECT_EQ(nullptr, army.GetTransport());

    CNavy navy;
    {
        CArmy carried;
        navy.LoadArmy(&carried);
    }
    EXPECT_TRUE(navy.GetTransportedArmies().IsEmpty());
}
