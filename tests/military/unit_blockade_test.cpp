// Fleets that blockade a port: which fleet does (at war with the port's controller, able to by
// its technology, neither fighting nor falling back, and only fleets), the port's flag and its
// owner's share of blockaded ports as fleets sail in and out, and the flag lifted by a peace,
// white or negotiated.
#include "gamestate/smallworld.h"

#include "country/countrytest.h"
#include "database/technologylevel.h"
#include "database/tradegoodsdatabase.h"
#include "database/technologystate.h"
#include "diplomacy/requestpeaceaction.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"
#include "military/ship.h"
#include "military/war.h"
#include "province/provincegroup.h"

#include <functional>
#include <memory>

namespace
{
    const int K = MapTest::BLACK;

    // Each test starts at peace, with one port per country and blockade technology for Sweden
    // alone. A test that needs another blockader or a war sets that up itself.
    class UnitBlockade : public CSmallWorldTest
    {
    protected:
        // Land 1 (DAN, port on sea 3) and 2 (SWE, port on sea 4).
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // Both ports lie in the lower land row, each straight above the sea it opens on, so a
            // fleet in 3 can only concern port 1 and a fleet in 4 only port 2.
            UseSmallMap(6, 5, {K, K, K, K, K, K,
                               K, 1, 1, 2, 2, K,
                               K, 1, 1, 2, 2, K,
                               K, 3, 3, 4, 4, K,
                               K, K, K, K, K, K}, 5, 3, "",
                        "1 = { port = { x = 1.5 y = 2.5 } }\n2 = { port = { x = 3.5 y = 2.5 } }\n");
            Give(1, "DAN");
            Give(2, "SWE");
            // The blockade share counts only ports that share a province group or a continent with
            // the capital. Without a capital no port would count and the share would stay 0.
            Country("DAN").SetCapital(1);
            Country("SWE").SetCapital(2);
            BuildProvinceGroups();
            GiveBlockade("SWE", true);
        }

        void TearDown() override
        {
            // The groups made in SetUp are released while the map's provinces are still there; the
            // base class tears its own part down last.
            ClearProvinceGroups();
            if (_bGoodsLoaded)
            {
                // Province 1 holds a trade good found in the database, so the game is reset before
                // the database is released. The other way round, the province would be left with a
                // good that is gone.
                GetGameState().Reset();
                ReleaseTradeGoodsDatabase();
            }
            CSmallWorldTest::TearDown();
        }

        // Set only by the test that loads trade goods, so that the others leave the goods database
        // alone at tear-down.
        bool _bGoodsLoaded = false;

        // Switches a country's ability to blockade on or off through a technology level read from
        // one line of text. The effects are reset first, so the country ends with this level alone
        // and a "no" can follow an earlier "yes", as the case table below needs.
        static void GiveBlockade(const char* pTag, bool bBlockade)
        {
            CTechnologyLevel level(1);
            CTextSource source(bBlockade ? "blockade = yes" : "blockade = no");
            level.Read(*source);
            Country(pTag).GetTechnology()->ResetEffects();
            Country(pTag).GetTechnology()->ApplyLevel(level);
        }

        // A fleet of the country with that many ships in the sea province.
        CNavy* Fleet(const char* pTag, int iProvince, int iShips)
        {
            // Raised with an empty strength list, the navy has no ships of its own, so the loop
            // alone decides how many it has.
            CNavy* pNavy = RaiseUnit<CNavy>(pTag, iProvince, {});
            for (int i = 0; i < iShips; ++i)
            {
                CShip* pShip = new CShip();
                // Strength 1 is 1000 thousandths, a whole ship.
                pShip->SetStrength(CFixedPoint(1));
                pNavy->AddSubUnit(pShip);
            }
            return pNavy;
        }
    };
}

TEST_F(UnitBlockade, AFleetBlockadesOnlyAtWarWithTheControllerAbleToAndFree)
{
    ASSERT_TRUE(Province(1).HasPort());
    // The first row meets every condition. Each of the others breaks just one, so a wrong answer
    // points at the rule that failed.
    const struct
    {
        const char* pCase;
        bool bWar;
        bool bTechnology;
        bool bRetreating;
        bool bInBattle;
        const char* pController;
        bool bBlockades;
    } aCases[] = {
        {"at war, able", true, true, false, false, "DAN", true},
        {"at peace", false, true, false, false, "DAN", false},
        {"no blockade technology", true, false, false, false, "DAN", false},
        {"falling back", true, true, true, false, "DAN", false},
        {"in a battle", true, true, false, true, "DAN", false},
        // The controller counts, not the owner at war.
        {"port held by the fleet's own country", true, true, false, false, "SWE", false},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pCase);
        CWar* pWar = c.bWar ? StartWar("War", {"SWE"}, {"DAN"}) : nullptr;
        GiveBlockade("SWE", c.bTechnology);
        Province(1).SetController(Tag(c.pController), GetGameDate(), false);
        // Raised in the very sea the port opens on, so the fleet's place never decides a row.
        CNavy* pFleet = Fleet("SWE", 3, 2);
        pFleet->SetRetreat(c.bRetreating);
        // Held by a local until the end of the turn, so the battle exists for as long as the fleet
        // may refer to it; ClearBattle below ends that before either goes away.
        const std::shared_ptr<CCombat> pBattle = std::make_shared<CNavalCombat>();
        if (c.bInBattle)
            pFleet->SetBattle(pBattle);
        // The rule is asked twice: of the fleet directly, then through the port, which has to look
        // for blockaders itself. The explicit update judges the flag by this row's state, not by
        // what an earlier row left.
        EXPECT_EQ(c.bBlockades, pFleet->CanBlockade(Province(1)));
        Province(1).UpdateBlockade();
        EXPECT_EQ(c.bBlockades, Province(1).IsBlockaded());

        // From here the row is undone: fleet gone, Denmark in control again, the war without its
        // two sides. A war left over would turn the "at peace" row into a false failure.
        pFleet->ClearBattle();
        GetGameState().DeleteUnit(pFleet);
        Province(1).SetController(Tag("DAN"), GetGameDate(), false);
        if (pWar != nullptr)
        {
            pWar->RemoveAttacker(Tag("SWE"), false);
            pWar->RemoveDefender(Tag("DAN"), false);
        }
    }
}

TEST_F(UnitBlockade, AnArmyAboardAFleetIsNoBlockader)
{
    StartWar("War", {"SWE"}, {"DAN"});
    // The war, the technology and the sea are those of a fleet that would blockade, which leaves
    // the kind of unit as the only reason for a no.
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 3, {1000, 1000});
    EXPECT_FALSE(pArmy->CanBlockade(Province(1)));
    Province(1).UpdateBlockade();
    EXPECT_FALSE(Province(1).IsBlockaded());
}

TEST_F(UnitBlockade, TheFlagAndTheOwnersShareFollowFleetsInAndOutAndAPeaceLiftsIt)
{
    CWar* pWar = StartWar("War", {"SWE"}, {"DAN"});
    // The fleet starts off Sweden's own port, so Denmark's port is free and its share is 0 of 1.
    CNavy* pFleet = Fleet("SWE", 4, 3);
    EXPECT_FALSE(Province(1).IsBlockaded());
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetBlockadeShare());

    // Sailing into the port's sea zone; leaving it again.
    pFleet->SetLocation(&Province(3));
    // No update is called by hand in this test: SetLocation has to bring both the flag and the
    // owner's share up to date, on arrival and on leaving.
    EXPECT_TRUE(Province(1).IsBlockaded());
    EXPECT_EQ(CFixedPoint(1), Country("DAN").GetBlockadeShare()) << "one port, blockaded";
    EXPECT_FALSE(Province(2).IsBlockaded()) << "a country's own port";
    pFleet->SetLocation(&Province(4));
    EXPECT_FALSE(Province(1).IsBlockaded());
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetBlockadeShare());

    // The war goes quiet and ends in a white peace while the fleet lies off the port.
    pFleet->SetLocation(&Province(3));
    ASSERT_TRUE(Province(1).IsBlockaded());
    CDate quiet = GetGameDate();
    // The war's last action is set three years back instead of moving the game's date on, which is
    // long enough for CheckWars to end the war.
    quiet.AddYears(-3);
    pWar->SetLastActionDate(quiet);
    GetGameState().CheckWars();
    ASSERT_FALSE(Country("SWE").IsAtWarWith(Tag("DAN")));
    // The fleet has not moved since the flag was last seen set, so only the peace can have cleared
    // it.
    EXPECT_FALSE(Province(1).IsBlockaded());
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetBlockadeShare());
}

TEST_F(UnitBlockade, ANegotiatedPeaceLiftsTheBlockadeAsAWhitePeaceDoes)
{
    StartWar("War", {"SWE"}, {"DAN"});
    // Raised in 4 and then moved, so that the arrival in 3 sets the flag. The pointer is not
    // needed afterwards, as the peace is to act without any order to the fleet.
    Fleet("SWE", 4, 3)->SetLocation(&Province(3));
    ASSERT_TRUE(Province(1).IsBlockaded());
    ASSERT_EQ(CFixedPoint(1), Country("DAN").GetBlockadeShare());
    CPeaceOffer terms;
    terms.SetDemand(false);
    ASSERT_TRUE(AcceptPeace(Tag("SWE"), Tag("DAN"), terms));
    ASSERT_FALSE(Country("SWE").IsAtWarWith(Tag("DAN")));
    EXPECT_FALSE(Province(1).IsBlockaded()) << "the fleet still lies off the port, now at peace";
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetBlockadeShare());
}

TEST_F(UnitBlockade, AGameSavedDuringABlockadeLoadsWithIt)
{
    StartWar("War", {"SWE"}, {"DAN"});
    Fleet("SWE", 4, 3)->SetLocation(&Province(3));
    ASSERT_TRUE(Province(1).IsBlockaded());
    CByteBuffer save;
    {
        // The inner scope ends the writer, and with it the writing, before the buffer is read.
        CPersistentWriter writer(new CMemoryFile(&save, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(GetGameState());
    }
    ASSERT_TRUE(GetGameState().LoadFromBuffer(save));
    // Checked before StartGame, so the flags have to come out of the load itself; the share is
    // looked at only after the start.
    EXPECT_TRUE(Province(1).IsBlockaded());
    EXPECT_FALSE(Province(2).IsBlockaded());
    GetGameState().StartGame();
    EXPECT_EQ(CFixedPoint(1), Country("DAN").GetBlockadeShare()) << "the share follows the loaded flags";
    // Saved again, the game gives the same text.
    CByteBuffer again;
    {
        CPersistentWriter writer(new CMemoryFile(&again, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(GetGameState());
    }
    // Equal texts also show that neither the load nor StartGame altered anything that is saved.
    EXPECT_EQ(save.ToText(), again.ToText());
}

TEST_F(UnitBlockade, TheBlockadersShareThePortsMonthlyLossByTheirShips)
{
    // The good needs a price, since the blockaders' gain is a part of the port's trade value and
    // would be 0 without one.
    GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "grain = { base_price = 16 }\n"));
    _bGoodsLoaded = true;
    GiveCity(1, "DAN", 1);
    Province(1).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
    StartWar("War", {"SWE", "PIR"}, {"DAN"});
    GiveBlockade("PIR", true);
    // Three Swedish ships and one pirate off the port.
    CNavy* pLarge = Fleet("SWE", 4, 3);
    CNavy* pSmall = Fleet("PIR", 4, 1);
    pLarge->SetLocation(&Province(3));
    pSmall->SetLocation(&Province(3));
    ASSERT_TRUE(Province(1).IsBlockaded());
    // The treasuries are noted before the monthly update, so the checks below compare differences
    // and do not depend on what the countries start with.
    const CFixedPoint fSwedishTreasury = Country("SWE").GetTreasury();
    const CFixedPoint fPirateTreasury = Country("PIR").GetTreasury();
    const CFixedPoint fDanishTreasury = Country("DAN").GetTreasury();

    Province(1).MonthlyUpdate();
    // The loss is three quarters of a twelfth of the trade value, shared by the ship.
    const CFixedPoint fValue = Province(1).GetTradeValue();
    // With a trade value of 0 every share below would be 0 and the comparisons would pass without
    // proving anything.
    ASSERT_GE(fValue, CFixedPoint(16));
    // For a value of 16: three quarters is 12, a twelfth of that is 1, and split among four ships
    // it is 0.25, so Sweden gets 0.75 and the pirates 0.25. Fixed point keeps thousandths, so the
    // order of the steps can change the last digit.
    const CFixedPoint fPerShip = fValue * CFixedPoint::FromRaw(750) / CFixedPoint(12) / CFixedPoint(4);
    EXPECT_EQ(fPerShip * CFixedPoint(3), Country("SWE").GetLedger().GetThisMonthIncome(10));
    EXPECT_EQ(fPerShip, Country("PIR").GetLedger().GetThisMonthIncome(10));
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetLedger().GetThisMonthIncome(10));
    // The share is money in the treasury at once, not income waiting for the month's close.
    EXPECT_EQ(fSwedishTreasury + fPerShip * CFixedPoint(3), Country("SWE").GetTreasury());
    EXPECT_EQ(fPirateTreasury + fPerShip, Country("PIR").GetTreasury());
    EXPECT_EQ(CFixedPoint(0), Country("SWE").GetCurrentIncome());
    // The blockade pays the blockaders but takes nothing out of the port owner's treasury in this
    // update.
    EXPECT_EQ(fDanishTreasury, Country("DAN").GetTreasury());
}

TEST_F(UnitBlockade, AFleetEntersAPortWithAccessToItsControllerWhenItKnowsThePortOrFightsItsOwner)
{
    const struct
    {
        const char* pCase;
        int iPort;
        const char* pController;
        bool bDiscovered;
        bool bAccess;
        bool bWar;
        bool bEnters;
    } aCases[] = {
        {"own port", 2, "SWE", true, false, false, true},
        {"own port, unknown", 2, "SWE", false, false, false, false},
        {"foreign port without access", 1, "DAN", true, false, false, false},
        {"foreign port with access", 1, "DAN", true, true, false, true},
        {"foreign port with access, unknown", 1, "DAN", false, true, false, false},
        {"foreign port at war", 1, "DAN", true, true, true, false},
        // Held by the fleet's country at war with the owner: known or not, it may sail in.
        {"enemy port taken, unknown", 1, "SWE", false, false, true, true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pCase);
        CWar* pWar = c.bWar ? StartWar("War", {"SWE"}, {"DAN"}) : nullptr;
        Province(c.iPort).SetController(Tag(c.pController), GetGameDate(), false);
        Province(c.iPort).SetDiscoveredBy(Tag("SWE"), c.bDiscovered);
        // This is Sweden's record of Denmark, which says whether Denmark lets Swedish units in.
        // The row at war has it set as well, to show that access does not help against an enemy's
        // port.
        RelationOf("SWE", "DAN").SetMilitaryAccess(c.bAccess);
        // The fleet asks from sea 4 in every row, even about port 1, which opens on 3: CanEnter
        // answers whether it may go in, not whether it is next to the port.
        CNavy* pFleet = Fleet("SWE", 4, 1);
        EXPECT_EQ(c.bEnters, pFleet->CanEnter(&Province(c.iPort)));

        // Every row puts back both ports and the access, whichever it changed, so that the next
        // one starts from known ports held by their owners.
        GetGameState().DeleteUnit(pFleet);
        RelationOf("SWE", "DAN").SetMilitaryAccess(false);
        Province(c.iPort).SetDiscoveredBy(Tag("SWE"), true);
        Province(1).SetController(Tag("DAN"), GetGameDate(), false);
        Province(2).SetController(Tag("SWE"), GetGameDate(), false);
        if (pWar != nullptr)
        {
            pWar->RemoveAttacker(Tag("SWE"), false);
            pWar->RemoveDefender(Tag("DAN"), false);
        }
    }
}

// A country keeps its blockade share while nothing it is made of changed: after every change
// of a blockade, an owner, a port, a province group, the capital or a province reset, the
// share made again is the plain count of the home ports and the blockaded ones among them.
TEST_F(UnitBlockade, TheShareIsThePlainCountAfterEveryChangeOfWhatItIsMadeOf)
{
    StartWar("War", {"SWE"}, {"DAN"});
    CNavy* pFleet = Fleet("SWE", 4, 3);
    // Remembered now because the rows below take provinces out of their groups, and the end of the
    // test has to put them back.
    CProvinceGroup* pGroup = Province(1).GetProvinceGroup();
    CProvinceGroup* pSecond = Province(2).GetProvinceGroup();
    ASSERT_NE(pGroup, nullptr);
    // Counts the share afresh from the owned provinces without asking for the kept one, so the two
    // can disagree if a change was missed.
    const auto Plain = [] {
        CCountry& dan = Country("DAN");
        const CProvince* pCapital = dan.GetCapitalProvince();
        int iPorts = 0;
        int iBlockaded = 0;
        for (int iId : dan.GetOwnedProvinces())
        {
            const CProvince& province = Province(iId);
            if (pCapital == nullptr || !province.HasPort())
                continue;
            // A home port shares the capital's group or its continent. The null checks matter: two
            // provinces that both lack a group would otherwise compare equal and count as one
            // home.
            const bool bHome =
                (pCapital->GetProvinceGroup() != nullptr && province.GetProvinceGroup() == pCapital->GetProvinceGroup())
                || (pCapital->GetContinent() != nullptr && province.GetContinent() == pCapital->GetContinent());
            if (!bHome)
                continue;
            ++iPorts;
            iBlockaded += province.IsBlockaded() ? 1 : 0;
        }
        // No home port gives 0 and avoids a division by zero. Two home ports with one blockaded
        // give 1 / 2.
        return iPorts > 0 ? CFixedPoint(iBlockaded) / CFixedPoint(iPorts) : CFixedPoint(0);
    };
    // The rows build on each other and are never undone, so their order matters: the capital can
    // move to 2 only once Denmark holds it, for example.
    const struct
    {
        const char* _pChange;
        std::function<void()> _change;
    } aCases[] = {
        {"as set up", [] {}},
        {"the fleet off DAN's port", [&] { pFleet->SetLocation(&Province(3)); }},
        {"DAN takes the other port", [] { Give(2, "DAN"); }},
        {"that port out of every group", [] { Province(2).SetProvinceGroup(nullptr); }},
        {"the capital there", [] { Country("DAN").SetCapital(2); }},
        {"the capital back", [] { Country("DAN").SetCapital(1); }},
        {"the port in the group again", [&] { Province(2).SetProvinceGroup(pGroup); }},
        {"the fleet off the other port", [&] { pFleet->SetLocation(&Province(4)); }},
        {"its blockade not seen yet", [] { Province(1).RestoreLoadedBlockade(); }},
        {"the other port gone", [] { Province(2).SetPort(nullptr); }},
        {"the first port reset", [] { Province(1).Reset(); }},
    };
    CFixedPoint fBefore = Country("DAN").GetBlockadeShare();
    int iChanged = 0;
    for (const auto& c : aCases)
    {
        c._change();
        // Called after each change, as the game would: it may keep the old share only if nothing
        // the share depends on has changed.
        Country("DAN").UpdateBlockadeShare();
        EXPECT_EQ(Country("DAN").GetBlockadeShare(), Plain()) << c._pChange;
        // Counts how often the plain share itself moved from one row to the next, which the check
        // after the loop relies on.
        iChanged += Plain() != fBefore ? 1 : 0;
        fBefore = Plain();
    }
    // The changes move the share: a share kept too long would differ.
    EXPECT_GE(iChanged, 5);
    // Each group back with its province, where the tear-down finds and frees it.
    Province(1).SetProvinceGroup(pGroup);
    // Province 2 was last put into the first province's group, so its own has to be given back
    // here.
    Province(2).SetProvinceGroup(pSecond);
}
