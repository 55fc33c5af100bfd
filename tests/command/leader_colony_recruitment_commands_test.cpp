// The orders that make leaders and units and act on colonies and natives, as every machine runs
// them from their packets: recruiting a leader (envoy, cost, tradition), the ruler taking the
// field, an empty army under the id its poster drew, burning or seizing an occupied enemy colony,
// provoking natives; with the forms a forged or stale order takes.
#include "gamestate/smallworld.h"

#include "command/attacknativescommand.h"
#include "command/burncolonycommand.h"
#include "command/changepreferedunitcommand.h"
#include "command/createunitcommand.h"
#include "command/leadertemplatecommand.h"
#include "command/seizecolonycommand.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"

namespace
{
    // The tests lean on two things set up here: a player on machine 3 leads SWE, so the host takes
    // orders for SWE from that machine, and the date is fixed, so a new leader's activation date
    // can be compared exactly.
    class LeadersAndUnits : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("SWE"), false));
            GetGameState().SetDate(CDate("1460.2.3"));
        }
    };

    // Relies on a country appending new leaders to the end of its list. An empty list gives null,
    // so the caller's ASSERT_NE fails cleanly instead of back() being called on an empty vector.
    CLeader* NewestLeader(const char* pTag)
    {
        const std::vector<CLeader*>& apLeaders = GetCountryDatabase()->GetCountry(GetCountryDatabase()->FindTag(pTag))
                                                     ->GetLeaders();
        return apLeaders.empty() ? nullptr : apLeaders.back();
    }
}

TEST_F(LeadersAndUnits, ARecruitedGeneralTakesADiplomatTheCostAndAFifthOfTheArmyTradition)
{
    CCountry& sweden = Country("SWE");
    // Slot 4 holds the diplomats and slot 0 the colonists. Exactly one diplomat is given, so the
    // first order uses it up and the second has none to take.
    sweden.SetEnvoys(4, CFixedPoint(1));
    // The two traditions start at different values to show which one pays: a general takes a fifth
    // of the army's, 500 - 100 = 400 raw, and leaves the navy's at 300.
    sweden.SetArmyTradition(CFixedPoint::FromRaw(500));
    sweden.SetNavyTradition(CFixedPoint::FromRaw(300));
    const CCreateLeaderCommand order(Tag("SWE"), CLeader::_TYPE_GENERAL_);
    ASSERT_TRUE(Deliver(order));
    CLeader* pLeader = NewestLeader("SWE");
    ASSERT_NE(nullptr, pLeader);
    EXPECT_EQ(CLeader::_TYPE_GENERAL_, pLeader->GetType());
    EXPECT_EQ(CPersonIds::_ID_TYPE_LEADER_, pLeader->GetId().GetType());
    // The leader must also be registered under its id, because other orders can only name it that
    // way.
    EXPECT_EQ(pLeader, FindIdObject(pLeader->GetId()));
    EXPECT_EQ(CDate("1460.2.3"), pLeader->GetActivationDate());
    EXPECT_EQ(CFixedPoint(0), sweden.GetEnvoys(4));
    EXPECT_EQ(CFixedPoint::FromRaw(400), sweden.GetArmyTradition());
    EXPECT_EQ(CFixedPoint::FromRaw(300), sweden.GetNavyTradition());
    // The diplomat is gone: a second request of the same tick is dropped without cost.
    EXPECT_FALSE(Deliver(order));
    EXPECT_EQ(1u, sweden.GetLeaders().size());
}

TEST_F(LeadersAndUnits, RecruitingNeedsTheEnvoyOfTheKindAndForExplorersAnExploringIdea)
{
    CCountry& sweden = Country("SWE");
    // Each refusal has a single cause. A diplomat count of 990 raw falls just short of the 1000
    // that suffices, 5000 colonists do not stand in for a diplomat, and the last three rows have
    // both envoys, so only the type can be what fails.
    const struct { int iType; int iColonistsRaw; int iDiplomatsRaw; bool bValid; } aCases[] = {
        {CLeader::_TYPE_GENERAL_, 0, 1000, true},
        {CLeader::_TYPE_ADMIRAL_, 0, 990, false},
        {CLeader::_TYPE_GENERAL_, 5000, 0, false},
        {CLeader::_TYPE_EXPLORER_, 1000, 1000, false},      // no adopted idea allows exploring
        {CLeader::_TYPE_DAVADIREZOZE_, 1000, 1000, false},
        {7, 1000, 1000, false},                             // no such type
    };
    for (const auto& item : aCases)
    {
        sweden.SetEnvoys(0, CFixedPoint::FromRaw(item.iColonistsRaw));
        sweden.SetEnvoys(4, CFixedPoint::FromRaw(item.iDiplomatsRaw));
        EXPECT_EQ(item.bValid, CCreateLeaderCommand(Tag("SWE"), item.iType).IsValid()) << item.iType;
    }
    EXPECT_FALSE(CCreateLeaderCommand(CCountryTag(), CLeader::_TYPE_GENERAL_).IsValid());
}

TEST_F(LeadersAndUnits, TheRulerTakesTheFieldUnderTheNameTheOrderCarriesAndOnlyOnce)
{
    CCountry& sweden = Country("SWE");
    CMonarch* pRuler = new CMonarch();
    pRuler->SetName("Karl");
    sweden.SetMonarch(pRuler, true);
    // The order copies the ruler's name when it is built. Renaming him afterwards shows that the
    // leader is named from the order, "Karl", and not from what the monarch is called on the
    // executing machine.
    const CConvertKingCommand order(Tag("SWE"));
    pRuler->SetName("Karl Knutsson");
    const std::size_t iLeaders = sweden.GetLeaders().size();
    ASSERT_TRUE(Deliver(order));
    ASSERT_NE(nullptr, pRuler->GetLeader());
    EXPECT_EQ(CString("Karl"), pRuler->GetLeader()->GetName());
    EXPECT_EQ(iLeaders + 1, sweden.GetLeaders().size());
    EXPECT_EQ(pRuler->GetLeader(), sweden.GetLeaders().back());
    // The ruler already has a leader now, which is what makes the same order invalid.
    EXPECT_FALSE(Deliver(order));
    // The ruler's link is cleared first, so that he is not left pointing at a leader the country
    // no longer lists. The leader is still the last in the list, as checked above, so back() names
    // the right one.
    pRuler->SetLeader(nullptr);
    sweden.RemoveLeader(sweden.GetLeaders().back());
}

TEST_F(LeadersAndUnits, ANewEmptyArmyOrNavyStandsInTheProvinceUnderThePostersId)
{
    // The arguments after the id are the province, whether it is a navy, and whether the order is
    // meant for the client alone.
    const CCreateUnitCommand army(Tag("SWE"), CId(4715, 1), 2, false, false);
    const CCreateUnitCommand navy(Tag("SWE"), CId(4715, 2), 3, true, false);
    ASSERT_TRUE(Deliver(army));
    ASSERT_TRUE(Deliver(navy));
    CUnit* pArmy = AsUnit(FindIdObject(CId(4715, 1)));
    CUnit* pNavy = AsUnit(FindIdObject(CId(4715, 2)));
    ASSERT_NE(nullptr, pArmy);
    ASSERT_NE(nullptr, pNavy);
    EXPECT_TRUE(pArmy->IsArmy());
    EXPECT_TRUE(pNavy->IsNavy());
    EXPECT_EQ(&Province(2), pArmy->GetLocation());
    // Location is kept on both sides: the unit knows its province and the province lists the unit.
    // Both have to agree after creation.
    EXPECT_NE(nullptr, Province(2).GetUnits().Find(pArmy));
    EXPECT_EQ(Tag("SWE"), pNavy->GetOwnerTag());
    EXPECT_EQ(0, pArmy->GetNumSubUnits());
    EXPECT_EQ(2, Country("SWE").GetUnits().GetCount());
    EXPECT_NE(pArmy->GetName(), CString("NoNameDefined"));
    // The same id again names a unit that exists: refused on every machine.
    EXPECT_FALSE(Deliver(army));
    EXPECT_EQ(2, Country("SWE").GetUnits().GetCount());
}

TEST_F(LeadersAndUnits, CreateUnitIsRefusedForAReusedOrForeignIdAnUnknownCountryOrAProvinceOutOfRange)
{
    // This army serves twice: its id is the reused one in the table, and its presence lets SWE
    // raise units in province 1, which is not given to SWE here.
    CArmy* pExisting = RaiseUnit<CArmy>("SWE", 1, {1000});
    Give(2, "SWE");
    Give(3, "DAN");
    // bValid is the test every machine makes; bRelayed is the host's stricter one, which also asks
    // whether machine 3 may send the order. An id of another machine, for example, is valid but
    // not relayed.
    const struct { const char* pWhat; CCountryTag country; CId id; std::int32_t iProvince; bool bValid; bool bRelayed; } aCases[] = {
        {"a fresh id of the sender", Tag("SWE"), CId(4715, 9), 1, true, true},
        {"an id of another machine", Tag("SWE"), CId(4716, 9), 1, true, false},
        {"an id of the data", Tag("SWE"), CId(38, 9), 1, false, false},
        {"a reused id", Tag("SWE"), pExisting->GetId(), 1, false, false},
        {"the null province", Tag("SWE"), CId(4715, 9), 0, false, false},
        {"a province beyond the list", Tag("SWE"), CId(4715, 9), 4, false, false},
        {"a negative province", Tag("SWE"), CId(4715, 9), -3, false, false},
        {"a country nobody leads from there", Tag("DAN"), CId(4715, 9), 3, true, false},
        {"no country", CCountryTag(), CId(4715, 9), 1, false, false},
        // A client's order only where a player raises units: a province the country owns, or
        // one where a unit of it stands (a split, as in province 1); not in another's province.
        {"a province the country owns", Tag("SWE"), CId(4715, 9), 2, true, true},
        {"another country's province", Tag("SWE"), CId(4715, 9), 3, true, false},
    };
    for (const auto& item : aCases)
    {
        // Orders are only tested here, not delivered, so the id 4715/9 stays free and can be used
        // again in later rows.
        const CCreateUnitCommand command(item.country, item.id, item.iProvince, false, false);
        EXPECT_EQ(item.bValid, RoundTrip(command)->IsValid()) << item.pWhat;
        EXPECT_EQ(item.bRelayed, HostRelays(command, 3)) << item.pWhat;
    }
    // A province the country's troops hold is one a player raises units in.
    Occupy(3, "SWE");
    // The same order was refused in the table's last row. Only the controller of province 3 has
    // changed since; DAN still owns it.
    EXPECT_TRUE(HostRelays(CCreateUnitCommand(Tag("SWE"), CId(4715, 9), 3, false, false), 3));
    // An order meant for the client alone never comes from one, and does nothing on the host.
    const CCreateUnitCommand clientOnly(Tag("SWE"), CId(4715, 10), 1, false, true);
    EXPECT_FALSE(HostRelays(clientOnly, 3));
    StartSession(CSession::_MODE_HOST_);
    // Deliver reports that the order was accepted, not that it made anything, so the missing unit
    // has to be checked separately.
    ASSERT_TRUE(Deliver(clientOnly));
    EXPECT_EQ(nullptr, FindIdObject(CId(4715, 10)));
}

TEST_F(LeadersAndUnits, APreferredTypeTheTechnologyHasNotMadeAvailableIsRefused)
{
    CUnitType* pType = AddUnitType("western_medieval_infantry", 1);
    EXPECT_FALSE(Deliver(CChangePreferedUnitCommand(Tag("SWE"), pType)));
    EXPECT_FALSE(Deliver(CChangePreferedUnitCommand(Tag("SWE"), nullptr)));
    // The preference is kept per unit category, so it is looked up by the refused type's own
    // category to see that it was not set.
    EXPECT_NE(pType, Country("SWE").GetUnitType(pType->GetCategory()));
}

namespace
{
    class ColonyActions : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().SetDate(CDate("1500.6.1"));
            // Province 2 is a Danish colony that a Swedish army occupies in a war of the two.
            Give(2, "DAN");
            Province(2).SetCitySize(CFixedPoint(550), false, false);
            _pWar = StartWar("Colonial War", {"SWE"}, {"DAN"});
            Occupy(2, "SWE");
            _pArmy = RaiseUnit<CArmy>("SWE", 2, {1000});
        }

        // Borrowed pointer: the game state deletes the unit, and after DeleteUnit it must not be
        // used again.
        CArmy* _pArmy = nullptr;
        CWar* _pWar = nullptr;
    };
}

TEST_F(ColonyActions, BurningCostsATenthOfTheColonyValueAndLeavesEmptyLand)
{
    // The expected values fit a tenth for each full hundred settlers, with at least one hundred
    // counted: 550 counts as 5 and costs 500 raw, 999 counts as 9 and costs 900, and 50 counts as
    // 1 and costs 100.
    const struct { int iCitySize; std::int32_t iBadboyRaw; } aCases[] = {{550, 500}, {50, 100}, {999, 900}};
    for (const auto& item : aCases)
    {
        // Burning clears owner, controller and settlers, so each round builds the colony again.
        // Badboy is reset as well, or the second round would show 600 instead of 100.
        Give(2, "DAN");
        Province(2).SetCitySize(CFixedPoint(item.iCitySize), false, false);
        Occupy(2, "SWE");
        Country("SWE").SetBadboy(CFixedPoint(0));
        ASSERT_TRUE(Deliver(CBurnColonyCommand(_pArmy))) << item.iCitySize;
        EXPECT_EQ(CFixedPoint::FromRaw(item.iBadboyRaw), Country("SWE").GetBadboy()) << item.iCitySize;
        EXPECT_TRUE(Province(2).GetOwnerTag().IsNull());
        EXPECT_TRUE(Province(2).GetControllerTag().IsNull());
        EXPECT_EQ(CFixedPoint(0), Province(2).GetCitySize());
        // Nothing is left to burn on the same tick.
        EXPECT_FALSE(Deliver(CBurnColonyCommand(_pArmy)));
    }
}

TEST_F(ColonyActions, SeizingTakesTheColonyWithItsSettlers)
{
    ASSERT_TRUE(Deliver(CSeizeColonyCommand(_pArmy)));
    EXPECT_EQ(Tag("SWE"), Province(2).GetOwnerTag());
    EXPECT_EQ(Tag("SWE"), Province(2).GetControllerTag());
    EXPECT_EQ(CFixedPoint(550), Province(2).GetCitySize());
    // Seizing costs the same as burning a colony of this size: 550 settlers give 500 raw.
    EXPECT_EQ(CFixedPoint::FromRaw(500), Country("SWE").GetBadboy());
    // SWE now owns the province, so it is no longer an enemy colony and neither action applies.
    EXPECT_FALSE(Deliver(CSeizeColonyCommand(_pArmy)));
    EXPECT_FALSE(Deliver(CBurnColonyCommand(_pArmy)));
}

TEST_F(ColonyActions, AColonyActionNeedsAnOccupiedEnemyColonyAndAUnitOutOfBattle)
{
    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
    pBattle->CreateSides();
    // Each case on its own; the last ones cannot be undone.
    const struct { const char* pWhat; std::function<void()> change; std::function<void()> undo; } aCases[] = {
        {"the colony grew into a city", [] { Province(2).SetCitySize(CFixedPoint(5000), false, false); },
         [] { Province(2).SetCitySize(CFixedPoint(550), false, false); }},
        {"the owner took it back", [] { Occupy(2, "DAN"); }, [] { Occupy(2, "SWE"); }},
        {"the army fights a battle", [&] { _pArmy->SetBattle(pBattle); }, [&] { _pArmy->ClearBattle(); }},
        {"the war is over", [&] { _pWar->RemoveDefender(Tag("DAN"), false); }, [] {}},
        {"the army is gone", [&] { GetGameState().DeleteUnit(_pArmy); }, [] {}},
    };
    for (const auto& item : aCases)
    {
        // Both orders are built before the change, so they are valid when made and stale when
        // delivered, as when the world moves on while a packet is under way.
        const CBurnColonyCommand burn(_pArmy);
        const CSeizeColonyCommand seize(_pArmy);
        item.change();
        EXPECT_FALSE(Deliver(burn)) << item.pWhat;
        EXPECT_FALSE(Deliver(seize)) << item.pWhat;
        // A refused order must leave no trace: no badboy is charged and DAN keeps the province.
        EXPECT_EQ(CFixedPoint(0), Country("SWE").GetBadboy()) << item.pWhat;
        EXPECT_EQ(Tag("DAN"), Province(2).GetOwnerTag()) << item.pWhat;
        item.undo();
    }
}

namespace
{
    class NativeAttack : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeNativeWorld();
        }
    };
}

TEST_F(NativeAttack, TheNativesRiseAgainstTheUnitOnceAndOnlyWhereThereAreNatives)
{
    Province(1).SetNativeSize(CFixedPoint(20), false);
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    // Only province 1 is given natives, so the order of the army in province 4 has nobody to
    // provoke.
    CArmy* pElsewhere = RaiseUnit<CArmy>("SWE", 4, {1000});
    EXPECT_FALSE(Deliver(CAttackNativesCommand(pElsewhere)));
    const CAttackNativesCommand order(pArmy);
    ASSERT_TRUE(Deliver(order));
    // The natives leave the province's count when they rise as a unit. That zero is also why the
    // repeated order below is refused.
    EXPECT_EQ(CFixedPoint(0), Province(1).GetNativeSize());
    // Exactly one unit also shows that the refused order from province 4 raised none.
    ASSERT_EQ(1, Country("NAT").GetUnits().GetCount());
    EXPECT_EQ(&Province(1), Country("NAT").GetUnits().GetHead()->GetValue()->GetLocation());
    EXPECT_FALSE(Deliver(order));
    EXPECT_EQ(1, Country("NAT").GetUnits().GetCount());
}
