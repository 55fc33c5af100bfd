// The orders that organise a country's forces, as every machine runs them from their packets:
// merging (regiments, carried armies and the better leader go to the first unit), splitting off
// a regiment or ship into another unit, disbanding, renaming; and what the host relays of a
// client's order (only orders for units of countries that client's player leads).
#include "gamestate/smallworld.h"

#include "command/assignleadercommand.h"
#include "command/disbandregimentcommand.h"
#include "command/disbandunitcommand.h"
#include "command/leadertemplatecommand.h"
#include "command/mergeunitscommand.h"
#include "command/reinforcecommand.h"
#include "command/renamesubunitcommand.h"
#include "command/renameunitcommand.h"
#include "command/transfersubunitcommand.h"
#include "country/leader.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/navy.h"

namespace
{
    // Fixture shared by the tests below. The tests build an order and hand it to Deliver, whose
    // result says whether the order was accepted, not whether it changed anything: some transfers
    // below return true and move nothing. So state is checked separately after each order.
    class UnitOrganisation : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            // The base set-up goes first, so that the player is added to the game state it leaves
            // behind. The number 3 matters later: the relay test passes it as the sending machine,
            // and 4 as one that leads nobody here.
            CSmallWorldTest::SetUp();
            // Machine 3 leads Sweden.
            GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("SWE"), false));
        }

        // A leader of Sweden with these skills, kept by the test.
        CLeader* Leader(const char* pName, int iFire, int iSiege, int iType = CLeader::_TYPE_GENERAL_)
        {
            // The leader is built through the text form of the create_leader order rather than by
            // setters, so the skills arrive the way the game reads them. Skills other than fire
            // and siege are not given.
            const std::string sText = "create_leader={ country=\"SWE\" leader={ name=\"" + std::string(pName) +
                                      "\" fire=" + std::to_string(iFire) + " siege=" + std::to_string(iSiege) + " } }";
            std::unique_ptr<CCommand> pRead = ReadText(sText);
            // Each leader sits in its own heap object, so the raw pointers handed to the tests
            // stay good when the vector grows.
            _apLeaders.push_back(std::make_unique<CLeader>());
            CLeader* pLeader = _apLeaders.back().get();
            // The parsed leader belongs to the command, which dies when this function returns, so
            // its values are copied into the leader the fixture keeps. The cast relies on the text
            // above being a create_leader order.
            pLeader->CopyFrom(static_cast<CCreateLeaderCommand&>(*pRead).GetLeader());
            pLeader->SetType(iType);
            // The id number is the size of the vector after the push, so the leaders of one test
            // get 1, 2, 3 and so on without clashing. A leader registered by hand needs a number
            // outside that run, as the 500 in the relay test.
            pLeader->Register(CId(38, static_cast<std::uint32_t>(_apLeaders.size())), CString());
            Country("SWE").AddLeader(pLeader, CDate(), false);
            return pLeader;
        }

        // Keeps the order given and any duplicates. Both matter to the merge tests, where the head
        // of the list is the receiver and a unit may be listed twice.
        static CList<CUnit*> List(std::initializer_list<CUnit*> apUnits)
        {
            CList<CUnit*> list;
            for (CUnit* pUnit : apUnits)
                list.AddTail(pUnit);
            return list;
        }

        // Looks up by id because a pointer to a deleted unit must not be touched, not even to ask
        // whether it is alive.
        static bool Exists(const CId& id) { return FindIdObject(id) != nullptr; }

        std::vector<std::unique_ptr<CLeader>> _apLeaders;  // outlive the units, which the countries delete
    };
}

TEST_F(UnitOrganisation, MergeGivesTheFirstUnitEveryRegimentInOrderAndDeletesTheOthers)
{
    CArmy* pFirst = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pSecond = RaiseUnit<CArmy>("SWE", 1, {500, 400});
    CArmy* pThird = RaiseUnit<CArmy>("SWE", 1, {300});
    // The ids are copied now, since the merge deletes both units and their pointers are useless
    // afterwards.
    const CId secondId = pSecond->GetId();
    const CId thirdId = pThird->GetId();
    // Holds the regiment pointers from before the merge, so the loop below proves that the same
    // objects moved over, in list order, rather than copies of them.
    std::vector<CSubUnit*> apExpected = {pFirst->GetSubUnit(0), pSecond->GetSubUnit(0), pSecond->GetSubUnit(1),
                                         pThird->GetSubUnit(0)};

    // The first unit listed twice is not merged into itself.
    ASSERT_TRUE(Deliver(CMergeUnitsCommand(List({pFirst, pSecond, pFirst, pThird}))));
    ASSERT_EQ(4, pFirst->GetNumSubUnits());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(apExpected[static_cast<std::size_t>(i)], pFirst->GetSubUnit(i)) << i;
        // Moving a regiment has two ends: the receiver's list and the regiment's own pointer to
        // its unit. A stale back pointer would refer to a deleted army.
        EXPECT_EQ(pFirst, pFirst->GetSubUnit(i)->GetUnit()) << i;
    }
    EXPECT_FALSE(Exists(secondId));
    EXPECT_FALSE(Exists(thirdId));
    EXPECT_EQ(1, Country("SWE").GetUnits().GetCount());
    // Nothing is lost on the way: 1000 + 500 + 400 + 300 = 2200, in the same raw units the
    // regiments were raised with.
    EXPECT_EQ(CFixedPoint::FromRaw(2200), pFirst->GetStrength());
}

TEST_F(UnitOrganisation, MergeIsRefusedForOneUnitTwoProvincesABattleOrAUnitThatIsGone)
{
    CArmy* pFirst = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pSecond = RaiseUnit<CArmy>("SWE", 1, {500});
    CArmy* pElsewhere = RaiseUnit<CArmy>("SWE", 2, {500});
    EXPECT_FALSE(Deliver(CMergeUnitsCommand(List({pFirst}))));
    EXPECT_FALSE(Deliver(CMergeUnitsCommand(List({}))));
    EXPECT_FALSE(Deliver(CMergeUnitsCommand(List({pFirst, pElsewhere}))));

    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();

    pBattle->CreateSides();
    // Only the second unit is in battle, so the refusals show that every unit of the list is
    // tested and not just the receiver.
    pSecond->SetBattle(pBattle);
    EXPECT_FALSE(Deliver(CMergeUnitsCommand(List({pFirst, pSecond}))));
    EXPECT_FALSE(Deliver(CReinforceCommand(List({pFirst, pSecond}))));
    pSecond->ClearBattle();
    // The same order passes once the battle is cleared, so the battle alone was what stopped it.
    // Reinforcing leaves the regiments where they are, hence the count of one that follows.
    EXPECT_TRUE(Deliver(CReinforceCommand(List({pFirst, pSecond}))));
    EXPECT_EQ(1, pFirst->GetNumSubUnits());

    // Built while both units exist and delivered after one is deleted, as when a unit dies between
    // sending an order and running it. The pointer pSecond must not be used after the deletion.
    const CMergeUnitsCommand stale(List({pFirst, pSecond}));
    GetGameState().DeleteUnit(pSecond);
    EXPECT_FALSE(Deliver(stale));
    EXPECT_FALSE(Deliver(CReinforceCommand(List({}))));
    EXPECT_EQ(1, pFirst->GetNumSubUnits());
}

TEST_F(UnitOrganisation, MergeKeepsTheReceiversLeaderUnlessTheOtherRatesStrictlyHigher)
{
    // Only fire differs, siege being 0 throughout, so the fire values decide which leader rates
    // higher. With 2 against 2 the receiver's leader stays, with 2 against 3 the source's takes
    // over. In the last row the receiver's 0 is not used, as no leader is made for it.
    const struct { int iReceiverFire; int iSourceFire; bool bReceiverHasOne; bool bTakesSources; } aCases[] = {
        {2, 2, true, false},  // equal ratings: both stay where they are
        {2, 3, true, true},   // the source's is better
        {3, 2, true, false},
        {0, 1, false, true},  // a unit without a leader takes any
    };
    for (const auto& item : aCases)
    {
        CArmy* pReceiver = RaiseUnit<CArmy>("SWE", 1, {1000});
        CArmy* pSource = RaiseUnit<CArmy>("SWE", 1, {500});
        CLeader* pReceivers = item.bReceiverHasOne ? Leader("Old", item.iReceiverFire, 0) : nullptr;
        CLeader* pSources = Leader("New", item.iSourceFire, 0);
        pReceiver->SetLeader(pReceivers);
        pSource->SetLeader(pSources);
        ASSERT_TRUE(Deliver(CMergeUnitsCommand(List({pReceiver, pSource}))));
        // A unit without a leader reports the shared placeholder and not a null pointer, so that
        // is what an empty post is compared with.
        EXPECT_EQ(item.bTakesSources ? pSources : (pReceivers != nullptr ? pReceivers : GetNullLeader()),
                  pReceiver->GetLeader())
            << item.iReceiverFire << " " << item.iSourceFire;
        EXPECT_EQ(pReceiver, pReceiver->GetLeader()->IsValid() ? pReceiver->GetLeader()->GetUnit() : pReceiver);
        // The source is gone; no leader points at it any more.
        if (pReceivers != nullptr && item.bTakesSources)
        {
            // The displaced leader is still readable here because the fixture owns him; the merge
            // only cuts his link to the unit.
            EXPECT_EQ(nullptr, pReceivers->GetUnit());
        }
        if (!item.bTakesSources)
        {
            EXPECT_EQ(nullptr, pSources->GetUnit());
        }
        // Clears the receiver away so that the next row starts with a fresh pair. The leaders stay
        // until the end of the test, under different ids.
        GetGameState().DeleteUnit(pReceiver);
    }
}

TEST_F(UnitOrganisation, MergedNaviesHandTheirCarriedArmiesToTheReceivingNavy)
{
    CNavy* pReceiver = RaiseUnit<CNavy>("SWE", 1, {1000});
    CNavy* pSource = RaiseUnit<CNavy>("SWE", 1, {1000, 1000});
    CArmy* pCarried = RaiseUnit<CArmy>("SWE", 1, {1000});
    pSource->LoadArmy(pCarried);
    ASSERT_TRUE(Deliver(CMergeUnitsCommand(List({pReceiver, pSource}))));
    EXPECT_EQ(3, pReceiver->GetNumSubUnits());
    // The link between army and navy is held at both ends, so both are checked: the army's
    // transport here, the navy's list of carried armies next.
    EXPECT_EQ(pReceiver, pCarried->GetTransport());
    ASSERT_EQ(1, pReceiver->GetTransportedArmies().GetCount());
    EXPECT_EQ(pCarried, pReceiver->GetTransportedArmies().GetHead()->GetValue());
    // The carried army was handed over, not deleted with the source.
    EXPECT_EQ(2, Country("SWE").GetUnits().GetCount());
}

TEST_F(UnitOrganisation, TransferMovesARegimentWithinOneCountryAndProvinceOnly)
{
    CArmy* pGiver = RaiseUnit<CArmy>("SWE", 1, {1000, 500});
    CArmy* pTaker = RaiseUnit<CArmy>("SWE", 1, {});
    CNavy* pNavy = RaiseUnit<CNavy>("SWE", 1, {1000});
    CArmy* pFar = RaiseUnit<CArmy>("SWE", 2, {});
    CArmy* pDanish = RaiseUnit<CArmy>("DAN", 1, {});
    // Registering gives the regiment an id, by which the tests can find it again: number 901 is
    // looked up as CId(4712, 901) in the disbanding test.
    CSubUnit* pFirst = RegisterSubUnit(*pGiver, 0, 901);
    CSubUnit* pLast = RegisterSubUnit(*pGiver, 1, 902);
    CSubUnit* pShip = RegisterSubUnit(*pNavy, 0, 903);

    // A failed transfer test is silent; a foreign receiver is refused outright; an unknown
    // one passes (a unit ordered in the same frame) and nothing moves.
    EXPECT_TRUE(Deliver(CTransferSubunitCommand(pNavy->GetId(), pFirst, false)));   // a regiment to a navy
    EXPECT_TRUE(Deliver(CTransferSubunitCommand(pTaker->GetId(), pShip, false)));   // a ship to an army
    EXPECT_TRUE(Deliver(CTransferSubunitCommand(pFar->GetId(), pFirst, false)));    // another province
    EXPECT_FALSE(Deliver(CTransferSubunitCommand(pDanish->GetId(), pFirst, false)));
    EXPECT_TRUE(Deliver(CTransferSubunitCommand(CId(4712, 777), pFirst, false)));
    EXPECT_FALSE(Deliver(CTransferSubunitCommand(pTaker->GetId(), nullptr, false)));
    // The accepted orders above returned true as well, so only these counts show that they moved
    // nothing.
    EXPECT_EQ(2, pGiver->GetNumSubUnits());
    EXPECT_EQ(1, pNavy->GetNumSubUnits());
    EXPECT_EQ(0, pDanish->GetNumSubUnits());

    ASSERT_TRUE(Deliver(CTransferSubunitCommand(pTaker->GetId(), pFirst, false)));
    ASSERT_TRUE(Deliver(CTransferSubunitCommand(pTaker->GetId(), pLast, false)));
    EXPECT_EQ(pTaker, pFirst->GetUnit());
    // Transferred regiments go to the end: the first one sent takes index 0 and this one index 1.
    EXPECT_EQ(pLast, pTaker->GetSubUnit(1));
    // The giver stays without regiments.
    EXPECT_EQ(0, pGiver->GetNumSubUnits());
    EXPECT_NE(nullptr, FindIdObject(pGiver->GetId()));
}

TEST_F(UnitOrganisation, DisbandingEndsAUnitOrARegimentButNotInBattleOrARegimentUnderSiege)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000, 500});
    CSubUnit* pRegiment = RegisterSubUnit(*pArmy, 0, 901);
    const std::shared_ptr<CCombat> pSiege = std::make_shared<CSiegeCombat>();
    pSiege->CreateSides();
    pArmy->SetSiege(pSiege);
    // A siege blocks the loss of a single regiment, though further down the whole besieging army
    // may disband.
    EXPECT_FALSE(Deliver(CDisbandRegimentCommand(pRegiment)));
    pArmy->ClearSiege();
    ASSERT_TRUE(Deliver(CDisbandRegimentCommand(pRegiment)));
    EXPECT_EQ(nullptr, FindIdObject(CId(4712, 901)));
    ASSERT_EQ(1, pArmy->GetNumSubUnits());
    EXPECT_EQ(CFixedPoint::FromRaw(500), pArmy->GetStrength());

    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();

    pBattle->CreateSides();
    pArmy->SetBattle(pBattle);
    EXPECT_FALSE(Deliver(CDisbandUnitCommand(pArmy)));
    pArmy->ClearBattle();
    // A besieging army may go.
    pArmy->SetSiege(pSiege);
    const CId id = pArmy->GetId();
    GetGameState().SetPlayerTag(Tag("SWE"));
    // Kept in a variable so that it can be delivered twice. The second delivery finds no unit
    // under that id and is refused.
    const CDisbandUnitCommand order(pArmy);
    ASSERT_TRUE(Deliver(order));
    EXPECT_EQ(nullptr, FindIdObject(id));
    EXPECT_TRUE(Country("SWE").GetUnits().IsEmpty());
    EXPECT_FALSE(Deliver(order));
}

TEST_F(UnitOrganisation, RenamingSetsTheNameEvenAnEmptyOne)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CSubUnit* pRegiment = RegisterSubUnit(*pArmy, 0, 901);
    ASSERT_TRUE(Deliver(CRenameUnitCommand(pArmy, "Blue Guard")));
    ASSERT_TRUE(Deliver(CRenameSubUnitCommand(pRegiment, "First Foot")));
    EXPECT_EQ(CString("Blue Guard"), pArmy->GetName());
    EXPECT_EQ(CString("First Foot"), pRegiment->GetName());
    ASSERT_TRUE(Deliver(CRenameUnitCommand(pArmy, "")));
    EXPECT_EQ(CString(), pArmy->GetName());
    EXPECT_FALSE(Deliver(CRenameSubUnitCommand(nullptr, "Nobody")));
}

TEST_F(UnitOrganisation, ANameWithDoubleQuotesIsHeldAsASaveReadsItBack)
{
    CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
    CSubUnit* pRegiment = RegisterSubUnit(*pArmy, 0, 901);
    // Through the packet form, as another machine executes it, and as posted, as the sender's.
    ASSERT_TRUE(Deliver(CRenameUnitCommand(pArmy, "The \"Blue\" Guard")));
    EXPECT_EQ(CString("The 'Blue' Guard"), pArmy->GetName());
    // Executed directly, without the packet form, to show that the quotes are replaced when the
    // order runs and not while it is written or read. Otherwise the sender would hold "First" and
    // the other machines 'First'.
    CRenameSubUnitCommand own(pRegiment, "\"First\"");
    ASSERT_TRUE(own.IsValid());
    own.Execute();
    EXPECT_EQ(CString("'First'"), pRegiment->GetName());
    EXPECT_EQ(CString("\"First\""), own.GetName()) << "the order itself is left as sent";

    // A save holds what the game holds.
    const CId army = pArmy->GetId();
    CByteBuffer save;
    {
        // The inner scope destroys the writer before the buffer is loaded, so anything it still
        // has to finish is done by then.
        CPersistentWriter writer(new CMemoryFile(&save, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(GetGameState());
    }
    ASSERT_TRUE(GetGameState().LoadFromBuffer(save));
    const auto* pLoaded = dynamic_cast<const CUnit*>(FindIdObject(army));
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_EQ(CString("The 'Blue' Guard"), pLoaded->GetName());
    ASSERT_EQ(1, pLoaded->GetNumSubUnits());
    EXPECT_EQ(CString("'First'"), pLoaded->GetSubUnit(0)->GetName());
}

TEST_F(UnitOrganisation, AssigningALeaderMovesHimAndWithoutOneTakesTheLeaderAway)
{
    CArmy* pA = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pB = RaiseUnit<CArmy>("SWE", 2, {1000});
    CLeader* pLeader = Leader("Horn", 3, 1);
    ASSERT_TRUE(Deliver(CAssignLeaderCommand(pA, pLeader)));
    EXPECT_EQ(pLeader, pA->GetLeader());
    // He is still leading the first army, in another province. One order both gives him to the
    // second and leaves the first with the placeholder.
    ASSERT_TRUE(Deliver(CAssignLeaderCommand(pB, pLeader)));
    EXPECT_EQ(pLeader, pB->GetLeader());
    EXPECT_EQ(GetNullLeader(), pA->GetLeader());
    EXPECT_EQ(pB, pLeader->GetUnit());
    // The placeholder travels as no leader key at all.
    const CAssignLeaderCommand removal(pB, GetNullLeader());
    // The search starts behind the order's own name, because "assign_leader=" itself contains
    // "leader=" at position 7. Starting at its length, 14, finds only a real leader key.
    EXPECT_EQ(std::string::npos, TextOf(removal).find("leader=", std::string("assign_leader=").size()));
    ASSERT_TRUE(Deliver(removal));
    EXPECT_EQ(GetNullLeader(), pB->GetLeader());
    EXPECT_EQ(nullptr, pLeader->GetUnit());
}

TEST_F(UnitOrganisation, TheHostRelaysAClientsUnitOrderOnlyWhenEveryUnitItNamesIsOfALedCountry)
{
    CArmy* pOwn = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pOwnToo = RaiseUnit<CArmy>("SWE", 1, {1000});
    CArmy* pDanish = RaiseUnit<CArmy>("DAN", 1, {1000});
    CSubUnit* pOwnRegiment = RegisterSubUnit(*pOwn, 0, 901);
    CSubUnit* pDanishRegiment = RegisterSubUnit(*pDanish, 0, 902);
    CLeader* pOwnLeader = Leader("Horn", 3, 1);
    CLeader danishLeader;
    danishLeader.Register(CId(38, 500), CString());
    Country("DAN").AddLeader(&danishLeader, CDate(), false);

    // The flag is the answer expected for machine 3. A foreign unit is put both first and last in
    // a merge, so a check of one end of the list would fail a row. The transfer marked as only for
    // the client is held back although everything it names is Swedish.
    const struct { const char* pWhat; std::unique_ptr<CCommand> pCommand; bool bRelayed; } aCases[] = {
        {"merge of own units", std::make_unique<CMergeUnitsCommand>(List({pOwn, pOwnToo})), true},
        {"merge naming a foreign unit first", std::make_unique<CMergeUnitsCommand>(List({pDanish, pOwn})), false},
        {"merge naming a foreign unit last", std::make_unique<CMergeUnitsCommand>(List({pOwn, pDanish})), false},
        {"reinforce with a foreign unit", std::make_unique<CReinforceCommand>(List({pOwn, pDanish})), false},
        {"transfer within the country",
         std::make_unique<CTransferSubunitCommand>(pOwnToo->GetId(), pOwnRegiment, false), true},
        {"transfer into a foreign unit",
         std::make_unique<CTransferSubunitCommand>(pDanish->GetId(), pOwnRegiment, false), false},
        {"transfer of a foreign regiment",
         std::make_unique<CTransferSubunitCommand>(pOwn->GetId(), pDanishRegiment, false), false},
        {"transfer only for the client", std::make_unique<CTransferSubunitCommand>(pOwnToo->GetId(), pOwnRegiment, true),
         false},
        {"disband a foreign unit", std::make_unique<CDisbandUnitCommand>(pDanish), false},
        {"disband a foreign regiment", std::make_unique<CDisbandRegimentCommand>(pDanishRegiment), false},
        {"rename a foreign unit", std::make_unique<CRenameUnitCommand>(pDanish, "Mine"), false},
        {"rename a foreign regiment", std::make_unique<CRenameSubUnitCommand>(pDanishRegiment, "Mine"), false},
        {"own leader to an own unit", std::make_unique<CAssignLeaderCommand>(pOwn, pOwnLeader), true},
        {"foreign leader to an own unit", std::make_unique<CAssignLeaderCommand>(pOwn, &danishLeader), false},
        {"own leader to a foreign unit", std::make_unique<CAssignLeaderCommand>(pDanish, pOwnLeader), false},
        {"no leader for a foreign unit", std::make_unique<CAssignLeaderCommand>(pDanish, GetNullLeader()), false},
        {"an unknown unit", std::make_unique<CDisbandUnitCommand>(nullptr), false},
    };
    for (const auto& item : aCases)
    {
        EXPECT_EQ(item.bRelayed, HostRelays(*item.pCommand, 3)) << item.pWhat;
        // No other machine leads Sweden.
        EXPECT_FALSE(HostRelays(*item.pCommand, 4)) << item.pWhat;
    }
    // The Danish leader is a local of this test and is destroyed before the fixture takes the
    // world down, so the unit and the country must let go of him first.
    pDanish->SetLeader(nullptr);
    Country("DAN").RemoveLeader(&danishLeader);
}
