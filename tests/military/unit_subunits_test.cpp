// What a unit promises of its subunits: ownership, owner tags, back links and sums.
#include "gamestate/smallworld.h"

#include "database/unittype.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

#include <memory>
#include <string>

using UnitSubUnits = CSmallWorldTest;

// A unit gets an id only through Register, so a new one is unregistered. AsArmy and AsNavy return
// nullptr for the other kind, which lets a caller test and convert in one step.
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

// The owner tag reaches subunits at two moments: when they are added, and again whenever the
// unit's own tag changes. The strength of 1450 is the first regiment's full 1000 plus 450.
// Positions outside the list, -1 and 2 here, give nullptr.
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
    // The unique_ptr keeps ownership all along, which works only because the regiment leaves the
    // army before the test ends. If RemoveSubUnit deleted it, the checks below would read a dead
    // object and the unique_ptr would delete it again.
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
    // The values sit on both sides of each limit: 1200 is cut to 1000 and -1 is raised to 0, while
    // 1000, 999 and 0 pass unchanged.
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
    // Setting no type stores the null type object, so GetUnitType() can be dereferenced without a
    // check, as the plain walk in the sums test below does.
    regiment.SetUnitType(nullptr);
    EXPECT_EQ(GetNullUnitType(), regiment.GetUnitType());
    EXPECT_FALSE(regiment.IsMercenary());
}

TEST_F(UnitSubUnits, TheStrengthAndCategorySumsFollowEveryChangeOfTheSubUnits)
{
    // The unit keeps its sums between changes: after each one they must be the plain walk's.
    const CUnitType* pInfantry = AddCategoryType("sums_infantry", 1, "infantry");
    const CUnitType* pArtillery = AddCategoryType("sums_artillery", 2, "artillery");
    const CUnitType* pCavalry = AddCategoryType("sums_cavalry", 3, "cavalry");
    CArmy army;
    CArmy other;
    // Recomputes total strength, strength per category and number per category directly from the
    // subunits, then compares them with the unit's answers. Asking also makes the unit work out
    // its sums, so each later step starts from sums that the next change has to bring up to date.
    const auto expectPlain = [](const CUnit& unit, const std::string& sStep)
    {
        CFixedPoint fTotal;
        CFixedPoint afStrength[CUnitType::_TYPE_COUNT_];
        int aiCount[CUnitType::_TYPE_COUNT_] = {};
        for (const CSubUnit* pSubUnit : unit.GetSubUnits())
        {
            fTotal += pSubUnit->GetStrength();
            afStrength[pSubUnit->GetUnitType()->GetCategory()] += pSubUnit->GetStrength();
            ++aiCount[pSubUnit->GetUnitType()->GetCategory()];
        }
        EXPECT_EQ(fTotal, unit.GetStrength()) << sStep;
        for (int i = 0; i < CUnitType::_TYPE_COUNT_; ++i)
        {
            EXPECT_EQ(afStrength[i], unit.GetStrengthOfCategory(i)) << sStep << ", category " << i;
            EXPECT_EQ(aiCount[i], unit.CountSubUnitsOfCategory(i)) << sStep << ", category " << i;
        }
    };
    const auto regiment = [](const CUnitType* pType, std::int32_t iRaw)
    {
        CRegiment* pRegiment = new CRegiment();
        pRegiment->SetUnitType(pType);
        pRegiment->SetStrength(CFixedPoint::FromRaw(iRaw));
        return pRegiment;
    };
    expectPlain(army, "empty");
    CRegiment* pFoot = regiment(pInfantry, 500);
    CRegiment* pGuns = regiment(pArtillery, 300);
    CRegiment* pHorse = regiment(pCavalry, 1000);
    army.AddSubUnit(pFoot);
    expectPlain(army, "one added");
    army.AddSubUnit(pGuns);
    army.AddSubUnit(pHorse);
    expectPlain(army, "three added");
    // At strength 0 the guns remain in the army and still count as one artillery subunit until the
    // destroyed are removed.
    pGuns->SetStrength(CFixedPoint(0));
    expectPlain(army, "strength set");
    // The foot moves from infantry to artillery while inside the army. With the guns at 0,
    // artillery becomes 2 subunits with a strength of 500 and infantry drops to none, though the
    // total does not change.
    pFoot->SetUnitType(pArtillery);
    expectPlain(army, "type changed");
    pHorse->AddPendingLosses(CFixedPoint::FromRaw(250), CFixedPoint(0));
    expectPlain(army, "losses pending");
    pHorse->ApplyPendingLosses();
    expectPlain(army, "losses applied");
    army.RemoveSubUnit(pHorse);
    other.AddSubUnit(pHorse);
    expectPlain(army, "moved out");
    expectPlain(other, "moved in");
    // The change has to reach the sums of the army that now holds the horse, and leave those of
    // the former one correct.
    pHorse->SetStrength(CFixedPoint::FromRaw(100));
    expectPlain(army, "moved one changed, giver");
    expectPlain(other, "moved one changed, taker");
    // The guns, at strength 0, are deleted here, so pGuns must not be used from this point on.
    army.RemoveDestroyedSubUnits(false);
    expectPlain(army, "after the destroyed are deleted");
    // A subunit taken into a second list without leaving the first: both still answer right.
    other.AddSubUnit(pFoot);
    // The regiment has a single back link, and the second AddSubUnit has pointed it at the other
    // army. The first army still lists the regiment, so its sums must also see the step from 500
    // to 700.
    pFoot->SetStrength(CFixedPoint::FromRaw(700));
    expectPlain(army, "shared, first holder");
    expectPlain(other, "shared, second holder");
    // A unit owns what stands in its list, so the regiment may remain in only one of them when the
    // armies are destroyed. Removal clears the back link, which is then set to the army that still
    // holds it.
    other.RemoveSubUnit(pFoot);
    pFoot->SetUnit(&army);
}
