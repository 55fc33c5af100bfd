// What a unit promises of its subunits: ownership, owner tags, back links and sums.
#include "gamestate/smallworld.h"

#include "database/unittype.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

#include <memory>

using UnitSubUnits = CSmallWorldTest;

TEST_F(UnitSubUnits, ANewUnitIsUnnamedUnownedAndNowhere)
{
    CArmy army;
    EXPECT_EQ(CString("NoNameDefined"), army.GetName());
    EXPECT_EQ(CString("---"), army.GetOwnerTag().GetText());
    EXPECT_EQ(nullptr, army.GetLocation());
    EXPECT_FALSE(army.HasLeader());
    EXPECT_EQ(0, army.GetNumSubUnits());
    EXPECT_EQ(CFixedPoint(0), army.GetStrength());
    EXPECT_FALSE(army.IsRegistered());
    EXPECT_TRUE(army.IsArmy());
    EXPECT_EQ(&army, army.AsArmy());
    EXPECT_EQ(nullptr, army.AsNavy());
    CNavy navy;
    EXPECT_TRUE(navy.IsNavy());
    EXPECT_EQ(&navy, navy.AsNavy());
    EXPECT_EQ(nullptr, navy.AsArmy());
}

TEST_F(UnitSubUnits, SubUnitsTakeTheOwnerAndTheLinkAndFollowAnOwnerChange)
{
    CArmy army;
    army.SetOwnerTag(CCountryTag("SWE", 3));
    CRegiment* pFirst = new CRegiment();
    CRegiment* pSecond = new CRegiment();
    pSecond->SetStrength(CFixedPoint::FromRaw(450));
    army.AddSubUnit(pFirst);
    army.AddSubUnit(pSecond);
    EXPECT_EQ(CCountryTag("SWE", 3), pFirst->GetOwner());
    EXPECT_EQ(&army, pSecond->GetUnit());
    EXPECT_EQ(2, army.GetNumSubUnits());
    EXPECT_EQ(pFirst, army.GetSubUnit(0));
    EXPECT_EQ(pSecond, army.GetSubUnit(1));
    EXPECT_EQ(nullptr, army.GetSubUnit(2));
    EXPECT_EQ(nullptr, army.GetSubUnit(-1));
    EXPECT_EQ(CFixedPoint::FromRaw(1450), army.GetStrength());

    army.SetOwnerTag(CCountryTag("DAN", 4));
    EXPECT_EQ(CCountryTag("DAN", 4), pFirst->GetOwner());
    EXPECT_EQ(CCountryTag("DAN", 4), pSecond->GetOwner());
}

TEST_F(UnitSubUnits, RemovingASubUnitUnlinksItWithoutDeletingIt)
{
    CArmy army;
    army.SetOwnerTag(CCountryTag("SWE", 3));
    std::unique_ptr<CRegiment> pRegiment(new CRegiment());
    army.AddSubUnit(pRegiment.get());
    ASSERT_TRUE(army.Contains(pRegiment.get()));
    army.RemoveSubUnit(pRegiment.get());
    EXPECT_FALSE(army.Contains(pRegiment.get()));
    EXPECT_EQ(nullptr, pRegiment->GetUnit());
    // Not re-tagged.
    EXPECT_EQ(CCountryTag("SWE", 3), pRegiment->GetOwner());
    EXPECT_EQ(0, army.GetNumSubUnits());
}

TEST_F(UnitSubUnits, StrengthStaysWithinZeroAndOneAndMoraleAboveZero)
{
    const struct { std::int32_t iIn; std::int32_t iOut; } aCases[] = {
        {1200, 1000}, {1000, 1000}, {999, 999}, {0, 0}, {-1, 0}, {-5000, 0}};
    CRegiment regiment;
    for (const auto& item : aCases)
    {
        regiment.SetStrength(CFixedPoint::FromRaw(item.iIn));
        EXPECT_EQ(item.iOut, regiment.GetStrength().GetRaw()) << item.iIn;
    }
    regiment.SetMorale(CFixedPoint(-1));
    EXPECT_EQ(CFixedPoint(0), regiment.GetMorale());
    regiment.SetMorale(CFixedPoint(7));
    EXPECT_EQ(CFixedPoint(7), regiment.GetMorale());
}

TEST_F(UnitSubUnits, ANewSubUnitIsFullWithTheNullTypeAndTheKindsAnswerApart)
{
    CRegiment regiment;
    CShip ship;
    EXPECT_EQ(CFixedPoint(1), regiment.GetStrength());
    EXPECT_EQ(CFixedPoint(1), regiment.GetMorale());
    EXPECT_EQ(GetNullUnitType(), regiment.GetUnitType());
    EXPECT_EQ(nullptr, regiment.GetHome());
    EXPECT_TRUE(regiment.IsRegiment());
    EXPECT_FALSE(regiment.IsShip());
    EXPECT_TRUE(ship.IsShip());
    EXPECT_FALSE(ship.IsRegiment());
    regiment.SetUnitType(nullptr);
    EXPECT_EQ(GetNullUnitType(), regiment.GetUnitType());
    EXPECT_FALSE(regiment.IsMercenary());
}
