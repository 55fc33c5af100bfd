// Unit deletion: a unit leaves its country, its province and its transport, a navy takes the
// armies it carries with it, natives give their strength back to the province, queued ids
// that no longer name a unit are skipped, and a reset deletes every unit before the histories
// that own their leaders.
#include "smallworld.h"

#include "country/leader.h"
#include "country/monarch.h"
#include "foundation/logchannel.h"
#include "foundation/random.h"
#include "history/countryhistoryentries.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

namespace
{
    class UnitDeletion : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeNativeWorld();
        }

        static bool Listed(const CList<CUnit*>& units, const CUnit* pUnit)
        {
            for (const CUnit* pListed : units)
            {
                if (pListed == pUnit)
                    return true;
            }
            return false;
        }
    };
}

TEST_F(UnitDeletion, AUnitLeavesItsCountryItsProvinceAndTheRegistry)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 2, {1000});
    const CId id = pArmy->GetId();
    GetGameState().DeleteUnit(pArmy);
    EXPECT_TRUE(Country("SWE").GetUnits().IsEmpty());
    EXPECT_TRUE(Province(2).GetUnits().IsEmpty());
    EXPECT_EQ(nullptr, FindIdObject(id));
    EXPECT_EQ(std::string(), Logged(_LOG_QUENDRAVEL_ERROR_));
}

TEST_F(UnitDeletion, NativesGiveTheirStrengthBackToTheProvince)
{
    const struct { std::initializer_list<std::int32_t> aiStrengths; int iReturned; } aCases[] = {
        {{1000, 1000, 1000, 1000, 500}, 45}, {{500}, 5}, {{}, 0}};
    for (const auto& item : aCases)
    {
        Province(1).SetNativeSize(CFixedPoint(2), false);
        GetGameState().DeleteUnit(RaiseUnit<CArmy>("NAT", 1, item.aiStrengths));
        EXPECT_EQ(CFixedPoint(2 + item.iReturned), Province(1).GetNativeSize()) << item.iReturned;
    }
    // Nobody else's army counts as natives.
    Province(1).SetNativeSize(CFixedPoint(0), false);
    GetGameState().DeleteUnit(RaiseUnit<CArmy>("SWE", 1, {1000}));
    EXPECT_EQ(CFixedPoint(0), Province(1).GetNativeSize());
}

TEST_F(UnitDeletion, AnUprisingAndTheDeletionOfItsArmyLeaveTheNativesAsTheyWere)
{
    Province(3).SetNativeSize(CFixedPoint(45), false);
    GetGameState().NativeUprising(&Province(3), false);
    ASSERT_EQ(1, Country("NAT").GetUnits().GetCount());
    GetGameState().DeleteUnit(Country("NAT").GetUnits().GetHead()->GetValue());
    EXPECT_EQ(CFixedPoint(45), Province(3).GetNativeSize());
}

TEST_F(UnitDeletion, ANavyDeletesTheArmiesItCarriesAndACarriedArmyLeavesItsNavy)
{
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 2, {1000});
    CArmy* pFirst = RaiseUnit<CArmy>("SWE", 2, {1000});
    CArmy* pSecond = RaiseUnit<CArmy>("SWE", 2, {1000});
    CArmy* pThird = RaiseUnit<CArmy>("SWE", 2, {1000});
    pNavy->LoadArmy(pFirst);
    pNavy->LoadArmy(pSecond);
    pNavy->LoadArmy(pThird);

    GetGameState().DeleteUnit(pThird);
    EXPECT_EQ(2, pNavy->GetTransportedArmies().GetCount());
    EXPECT_EQ(3, Country("SWE").GetUnits().GetCount());

    const CId navyId = pNavy->GetId();
    const CId firstId = pFirst->GetId();
    GetGameState().DeleteUnit(pNavy);
    EXPECT_TRUE(Country("SWE").GetUnits().IsEmpty());
    EXPECT_TRUE(Province(2).GetUnits().IsEmpty());
    EXPECT_EQ(nullptr, FindIdObject(navyId));
    EXPECT_EQ(nullptr, FindIdObject(firstId));
    // Carried armies are not missing from the country's list when their navy deletes them.
    EXPECT_EQ(std::string(), Logged(_LOG_QUENDRAVEL_ERROR_));
}

TEST_F(UnitDeletion, AUnitTheCountryDoesNotListIsDeletedAllTheSameWithFourLines)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 2, {1000, 500});
    Country("SWE").RemoveUnit(pArmy);
    const CId id = pArmy->GetId();
    GetGameState().DeleteUnit(pArmy);
    EXPECT_EQ(nullptr, FindIdObject(id));
    EXPECT_TRUE(Province(2).GetUnits().IsEmpty());
    const std::string sLines = Logged(_LOG_QUENDRAVEL_ERROR_);
    EXPECT_NE(std::string::npos, sLines.find("pUnit->GetCountry().GetCountry().GetUnits().Contains(pUnit) != true"));
    EXPECT_NE(std::string::npos, sLines.find("pUnit->GetCountry(): "));
    EXPECT_NE(std::string::npos, sLines.find("pUnit->IsArmy(): 1   pUnit->GetLocation(): "));
    EXPECT_NE(std::string::npos, sLines.find("pUnit->GetNumSubUnits(): 2"));
}

TEST_F(UnitDeletion, QueuedIdsWaitForTheDayAndAnIdThatIsNoUnitIsSkipped)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pGone = RaiseUnit<CArmy>("SWE", 1, {1000});
    CIdObject notAUnit(CId(4712, 500), "not a unit");
    GetGameState().RemoveUnitLater(pArmy);
    GetGameState().RemoveUnitLater(pGone);
    GetGameState().GetPendingUnitDeletions().AddTail(notAUnit.GetId());
    GetGameState().DeleteUnit(pGone);
    ASSERT_EQ(3, GetGameState().GetPendingUnitDeletions().GetCount());
    EXPECT_EQ(1, Country("SWE").GetUnits().GetCount());

    // Worked off by the daily tick, after the day's updates.
    GetGameState().RecordRandomState();
    GetGameState().DailyTick(GetGameState().GetRandomSeed(), GetGameState().GetRandomCallCount());
    EXPECT_TRUE(GetGameState().GetPendingUnitDeletions().IsEmpty());
    EXPECT_TRUE(Country("SWE").GetUnits().IsEmpty());
    EXPECT_EQ(&notAUnit, FindIdObject(CId(4712, 500)));
}

// A union's ruler, whom the senior country's history holds, leading an army of the junior
// country: a reset deletes every country's units before any history takes its people.
TEST_F(UnitDeletion, AResetDeletesEveryUnitBeforeTheHistoryThatHoldsItsLeader)
{
    CMonarch* pRuler = new CMonarch();
    pRuler->SetLeader(new CLeader());
    Country("SWE").AddHistoryEntry(new CCountryHistoryMonarch(Country("SWE").GetHistoryTarget(), pRuler, true),
                                   CDate("1450.1.1"));
    ASSERT_LT(Tag("SWE").GetIndex(), Tag("NAT").GetIndex());
    CArmy* pArmy = RaiseUnit<CArmy>("NAT", 2, {1000});
    pArmy->SetLeader(pRuler->GetLeader());
    ASSERT_EQ(pArmy, pRuler->GetLeader()->GetUnit());
    GetGameState().Reset();
    EXPECT_TRUE(Country("NAT").GetUnits().IsEmpty());
    EXPECT_FALSE(Country("SWE").HasHistory());
}
