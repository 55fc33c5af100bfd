// The queries over a list of units: sums, the subunit-weighted means, the enemy filters and
// the computer player's work lists.
#include "gamestate/smallworld.h"

#include "country/relation.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/unitlist.h"
#include "military/war.h"

namespace
{
    class UnitListQueries : public CSmallWorldTest
    {
    protected:
        void TearDown() override
        {
            SetWar(nullptr);
            CSmallWorldTest::TearDown();
        }

        void SetWar(CWar* pWar)
        {
            Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetWar(pWar);
            Country("DAN").GetRelation(Tag("SWE").GetIndex())->SetWar(pWar);
        }

        // An army of the country with regiments of these morales (thousandths).
        CArmy* ArmyWithMorale(const char* pCountry, std::initializer_list<std::int32_t> aiMorale)
        {
            CArmy* pArmy = RaiseUnit<CArmy>(pCountry, 1, {});
            for (std::int32_t iMorale : aiMorale)
            {
                CRegiment* pRegiment = new CRegiment();
                pRegiment->SetMorale(CFixedPoint::FromRaw(iMorale));
                pArmy->AddSubUnit(pRegiment);
            }
            return pArmy;
        }

        CWar _war;
    };
}

TEST_F(UnitListQueries, MeansAreWeightedByTheUnitsSubUnits)
{
    CUnitList list;
    EXPECT_EQ(CFixedPoint(0), list.GetAverageMorale());
    EXPECT_EQ(0, list.GetTransportSize());
    EXPECT_EQ(CFixedPoint(0), list.GetTotalStrength());
    // A unit without subunits: 0, and no division.
    list.AddTail(RaiseUnit<CArmy>("SWE", 1, {}));
    EXPECT_EQ(CFixedPoint(0), list.GetAverageMorale());
    EXPECT_EQ(CFixedPoint(0), list.GetMercenaryShare());
    EXPECT_EQ(CFixedPoint(0), list.GetAverageSailSpeed());

    list.AddTail(ArmyWithMorale("SWE", {2000, 2000, 2000}));
    list.AddTail(ArmyWithMorale("SWE", {4000}));
    EXPECT_EQ(CFixedPoint::FromRaw(2500), list.GetAverageMorale());
    EXPECT_EQ(4, list.GetTransportSize());
    EXPECT_EQ(4, list.GetNumSubUnits());
    EXPECT_EQ(4, list.GetNumArmySubUnits());
    EXPECT_EQ(0, list.GetNumNavySubUnits());
    EXPECT_EQ(CFixedPoint(4), list.GetTotalArmyStrength());

    // One mercenary of four regiments in the units' own shares 1/3 and 0 weighs 0.333 x 3 / 4.
    list.GetHead()->GetNext()->GetValue()->GetSubUnit(0)->SetMercenary(true);
    EXPECT_EQ(CFixedPoint::FromRaw(249), list.GetMercenaryShare());
}

TEST_F(UnitListQueries, OnlyUnitsOfCountriesAtWarWithTheCountryCount)
{
    CUnitList list;
    list.AddTail(RaiseUnit<CArmy>("DAN", 1, {1000, 900}));          // 1.9
    list.AddTail(RaiseUnit<CArmy>("DAN", 2, {1000, 1000, 900}));    // 2.9
    list.AddTail(RaiseUnit<CArmy>("SWE", 1, {1000}));
    EXPECT_EQ(0, list.GetStrengthOfRelation(Tag("SWE")));
    EXPECT_EQ(0, list.GetNumSubUnitsOfRelation(Tag("SWE")));

    SetWar(&_war);
    // Each unit's fraction is dropped as it is added: 1.9 gives 1, then 1 + 2.9 gives 3 (not 4).
    EXPECT_EQ(3, list.GetStrengthOfRelation(Tag("SWE")));
    EXPECT_EQ(5, list.GetNumSubUnitsOfRelation(Tag("SWE")));
    // The country's own units never count against it.
    EXPECT_EQ(1, list.GetStrengthOfRelation(Tag("DAN")));
    EXPECT_EQ(1, list.GetNumSubUnitsOfRelation(Tag("DAN")));

    // Pirates and natives count against every other country.
    CUnitList outlaws;
    outlaws.AddTail(RaiseUnit<CArmy>("PIR", 1, {1000}));
    outlaws.AddTail(RaiseUnit<CArmy>("NAT", 1, {1000, 1000}));
    EXPECT_EQ(3, outlaws.GetStrengthOfRelation(Tag("SWE")));
    EXPECT_EQ(3, outlaws.GetNumSubUnitsOfRelation(Tag("DAN")));
}

TEST_F(UnitListQueries, RebelsCountAgainstEveryoneButThemselves)
{
    MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\nREB = { }\n", 4);
    CUnitList list;
    list.AddTail(RaiseUnit<CArmy>("REB", 1, {1000, 1000}));
    list.AddTail(RaiseUnit<CArmy>("PIR", 1, {1000}));
    for (const char* pTag : {"SWE", "DAN", "NAT"})
    {
        EXPECT_EQ(3, list.GetStrengthOfRelation(Tag(pTag))) << pTag;
        EXPECT_EQ(3, list.GetNumSubUnitsOfRelation(Tag(pTag))) << pTag;
    }
    // Each outlaw counts the other one, never its own.
    EXPECT_EQ(1, list.GetNumSubUnitsOfRelation(Tag("REB")));
    EXPECT_EQ(2, list.GetStrengthOfRelation(Tag("PIR")));
}

TEST_F(UnitListQueries, TheWorkListsFillInOrderAndEmptyAgain)
{
    CUnitList list;
    CArmy* pFirst = RaiseUnit<CArmy>("SWE", 1, {1000, 500});
    CNavy* pSecond = RaiseUnit<CNavy>("SWE", 1, {1000});
    list.AddTail(pFirst);
    list.AddTail(pSecond);
    list.FillAISubUnitLists();
    ASSERT_EQ(2, pFirst->GetAISubUnits().GetCount());
    EXPECT_EQ(pFirst->GetSubUnit(0), pFirst->GetAISubUnits().GetHead()->GetValue());
    EXPECT_EQ(pFirst->GetSubUnit(1), pFirst->GetAISubUnits().GetTail()->GetValue());
    EXPECT_EQ(pSecond, pSecond->GetSubUnit(0)->GetAIWorkUnit());
    // Twice without clearing: every subunit twice.
    list.FillAISubUnitLists();
    EXPECT_EQ(4, pFirst->GetAISubUnits().GetCount());
    EXPECT_EQ(2, pSecond->GetAISubUnits().GetCount());
    list.ClearAISubUnitLists();
    EXPECT_TRUE(pFirst->GetAISubUnits().IsEmpty());
    EXPECT_TRUE(pSecond->GetAISubUnits().IsEmpty());
    // The subunits keep the unit recorded in them.
    EXPECT_EQ(pFirst, pFirst->GetSubUnit(1)->GetAIWorkUnit());
}
