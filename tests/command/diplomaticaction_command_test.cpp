// Diplomatic actions through the session: a declaration and a peace request from the actor's
// player, the answer from the recipient's player carrying the terms out, and the forged forms a
// host refuses before relaying and every machine refuses again when it executes them.
#include "../gamestate/smallworld.h"

#include "command/commandsendercheck.h"
#include "command/diplomaticactioncommand.h"
#include "country/alliance.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/proposalrecord.h"
#include "diplomacy/requestpeaceaction.h"

#include <functional>

namespace
{
class DiplomaticCommandTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { } REB = { }", 8);
        _pLog->Clear();
        GetGameState().SetDate(CDate("1460.1.1"));
        GiveCity(1, "AAA", 1);
        GiveCity(2, "BBB", 5);      // value 6
        GiveCity(3, "BBB", 1);
        GiveCity(4, "CCC", 1);
        for (const char* pTag : {"AAA", "BBB", "CCC"})
            Country(pTag).SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
        // Machine 3 leads AAA, machine 4 BBB; CCC is the computer's.
        GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("AAA"), false));
        GetGameState().AddPlayer(CPlayerRecord("Bob", 4, Tag("BBB"), false));
        GetGameState().SetController(Tag("AAA"), CGameStateBase::_CONTROLLER_REMOTE_);
        GetGameState().SetController(Tag("BBB"), CGameStateBase::_CONTROLLER_REMOTE_);
    }

    // The command as a host reads it off the wire.
    static std::unique_ptr<CCommand> Received(const CCommand& command) { return ReadText(TextOf(command)); }

    // The host's test before it relays a client's command.
    static bool HostRelays(const CCommand& command, std::uint32_t iMachine)
    {
        return command.MayClientSend() && command.MayComeFrom(iMachine) && IsSentForALedCountry(command, iMachine);
    }

    static CPeaceOffer Demand(std::initializer_list<int> aiProvinces, std::int32_t iTreasury)
    {
        CPeaceOffer terms;
        terms.SetDemand(true);
        for (int iProvince : aiProvinces)
            terms.AddProvince(iProvince);
        terms.SetTreasury(iTreasury);
        return terms;
    }

    // A stage 0 request for peace from AAA to BBB with the terms, as AAA's window sends it.
    static std::unique_ptr<CCommand> PeaceRequest(const CPeaceOffer& terms)
    {
        return Received(*CRequestPeaceAction(Tag("AAA"), Tag("BBB"), terms, GetGameDate()).CreateCommand());
    }

    // BBB's answer to the request waiting in its pending list, with the stage.
    static std::unique_ptr<CCommand> AnswerOfBBB(std::int32_t iStage)
    {
        std::unique_ptr<CDiplomaticAction> pAnswer = Country("BBB").GetPendingList().back()->Clone();
        pAnswer->SetStage(iStage);
        return Received(*pAnswer->CreateCommand());
    }

    // AAA at war with BBB for a month, holding BBB's province 2; a month on, AAA's pause is over.
    void StartTheWar()
    {
        ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
        Occupy(2, "AAA");
    }
};
}

TEST_F(DiplomaticCommandTest, ADeclarationFromTheActorsPlayerStartsTheWarAndStartsThePause)
{
    const std::unique_ptr<CCommand> pCommand =
        Received(*CDeclareWarAction(Tag("AAA"), Tag("BBB"), GetGameDate()).CreateCommand());
    EXPECT_TRUE(HostRelays(*pCommand, 3));
    EXPECT_FALSE(HostRelays(*pCommand, 4));
    ASSERT_TRUE(pCommand->IsValid());
    pCommand->Execute();
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsAtWar());
    EXPECT_EQ(CFixedPoint(2), Country("AAA").GetEnvoys(CDiplomaticAction::_DIPLOMATS_));
    EXPECT_EQ(CDate("1460.2.1"), Country("AAA").GetLastSendDiplomat(Tag("BBB")));
    ASSERT_EQ(1u, Country("BBB").GetPendingList().size());
    // Not a proposal: nothing waits for an answer.
    EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty());
    // The same declaration again meets the war and the pause.
    EXPECT_FALSE(pCommand->IsValid());
    EXPECT_FALSE(HostRelays(*pCommand, 3));
}

TEST_F(DiplomaticCommandTest, AnAcceptedDemandIsCarriedOutInItsStepsAndEndsTheWar)
{
    StartTheWar();
    GetGameState().SetDate(CDate("1460.2.2"));
    const CFixedPoint fTreasuryB = Country("BBB").GetTreasury();
    const CFixedPoint fBadboyBefore = Country("AAA").GetBadboy();
    const CFixedPoint fTreasuryA = Country("AAA").GetTreasury();

    const std::unique_ptr<CCommand> pRequest = PeaceRequest(Demand({2}, 100));
    EXPECT_TRUE(HostRelays(*pRequest, 3));
    ASSERT_TRUE(pRequest->IsValid());
    pRequest->Execute();
    ASSERT_EQ(1u, GetGameState().GetProposals().GetProposals().size());

    GetGameState().SetDate(CDate("1460.2.3"));
    const std::unique_ptr<CCommand> pAnswer = AnswerOfBBB(CDiplomaticAction::_STAGE_ACCEPTED_);
    EXPECT_TRUE(HostRelays(*pAnswer, 4));
    // Only the recipient's player answers.
    EXPECT_FALSE(HostRelays(*pAnswer, 3));
    ASSERT_TRUE(pAnswer->IsValid());
    pAnswer->Execute();

    EXPECT_EQ(Tag("AAA"), Province(2).GetOwnerTag());
    EXPECT_EQ(fTreasuryA + CFixedPoint(100), Country("AAA").GetTreasury());
    EXPECT_EQ(fTreasuryB - CFixedPoint(100), Country("BBB").GetTreasury());
    EXPECT_EQ(fBadboyBefore + CFixedPoint(1), Country("AAA").GetBadboy());
    EXPECT_FALSE(RelationOf("AAA", "BBB").IsAtWar());
    EXPECT_FALSE(RelationOf("BBB", "AAA").IsAtWar());
    EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty());
    // Answered once: the same answer again finds nothing outstanding.
    EXPECT_FALSE(pAnswer->IsValid());
    EXPECT_FALSE(HostRelays(*pAnswer, 4));
}

TEST_F(DiplomaticCommandTest, ARefusedEnforceableDemandCostsTheRecipientAPointOfStability)
{
    StartTheWar();
    GiveCity(5, "BBB", 45);         // value 46, held by AAA: a score of 52
    Occupy(5, "AAA");
    GetGameState().SetDate(CDate("1460.2.2"));
    const std::unique_ptr<CCommand> pRequest = PeaceRequest(Demand({2}, 0));
    ASSERT_TRUE(pRequest->IsValid());
    pRequest->Execute();
    const CFixedPoint fBefore = Country("BBB").GetStability();
    const std::unique_ptr<CCommand> pRefusal = AnswerOfBBB(CDiplomaticAction::_STAGE_REFUSED_);
    ASSERT_TRUE(pRefusal->IsValid());
    pRefusal->Execute();
    EXPECT_EQ(fBefore - CFixedPoint(1), Country("BBB").GetStability());
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsAtWar());
}

TEST_F(DiplomaticCommandTest, ForgedActionsAreRefusedByTheHostAndAtExecution)
{
    StartTheWar();
    Conclude<CAlliance>("AAA", "CCC");
    GetGameState().SetDate(CDate("1460.2.2"));

    auto answer = [](std::function<void(CDiplomaticAction&)> change) {
        std::unique_ptr<CDiplomaticAction> pAnswer = Country("BBB").GetPendingList().back()->Clone();
        pAnswer->SetStage(CDiplomaticAction::_STAGE_ACCEPTED_);
        change(*pAnswer);
        return Received(*pAnswer->CreateCommand());
    };
    auto text = [](const char* pAction) {
        return ReadText(std::string("diplomaticactioncommand={ ") + pAction + " }");
    };
    struct SCase
    {
        const char* _pName;
        std::function<std::unique_ptr<CCommand>()> _make;
        std::uint32_t _iMachine;
        bool _bExecutes;    // whether it would pass on an executing machine
    };
    // Sent before AAA's request, while AAA's pause towards BBB is over.
    const SCase aSent[] = {
        {"a negative treasury",
         [&] { return text("requestpeace={ type=0 actor=\"AAA\" recipient=\"BBB\" date=\"1460.2.2\" value=yes "
                           "terms={ demand=yes treasury=-100 } }"); }, 3, false},
        {"a province that is not the giver's", [&] { return PeaceRequest(Demand({4}, 0)); }, 3, false},
        {"a declaration on an ally",
         [&] { return Received(*CDeclareWarAction(Tag("AAA"), Tag("CCC"), GetGameDate()).CreateCommand()); }, 3, false},
        {"a declaration on the rebels",
         [&] { return Received(*CDeclareWarAction(Tag("AAA"), Tag("REB"), GetGameDate()).CreateCommand()); }, 3, false},
        {"a declaration on oneself",
         [&] { return text("declarewar={ type=0 actor=\"AAA\" recipient=\"AAA\" date=\"1460.2.2\" value=yes }"); }, 3, false},
        {"a stage out of range",
         [&] { return text("declarewar={ type=3 actor=\"BBB\" recipient=\"CCC\" date=\"1460.2.2\" value=yes }"); }, 4, false},
        {"a date in the future",
         [&] { return text("declarewar={ type=0 actor=\"BBB\" recipient=\"CCC\" date=\"1460.2.3\" value=yes }"); }, 4, false},
        {"an old date that would shorten the pause",
         [&] { return text("declarewar={ type=0 actor=\"BBB\" recipient=\"CCC\" date=\"1459.2.3\" value=yes }"); }, 4, false},
        {"a call to arms no declaration made",
         [&] { return text("callaction={ type=0 actor=\"BBB\" recipient=\"CCC\" date=\"1460.2.2\" value=yes versus=\"AAA\" }"); }, 4, false},
        {"two actions in one command",
         [&] { return text("declarewar={ type=0 actor=\"BBB\" recipient=\"CCC\" date=\"1460.2.2\" value=yes } "
                           "declarewar={ type=0 actor=\"BBB\" recipient=\"CCC\" date=\"1460.2.2\" value=yes }"); }, 4, false},
        {"a gift to an enemy",
         [&] { return text("giftaction={ type=0 actor=\"BBB\" recipient=\"AAA\" date=\"1460.2.2\" value=yes }"); }, 4, false},
    };
    // Answers to AAA's request.
    const SCase aAnswers[] = {
        {"a third party's answer", [&] { return answer([](CDiplomaticAction&) {}); }, 3, true},
        {"an answer with no proposal",
         [&] { return answer([](CDiplomaticAction& a) { a.SetDate(CDate("1460.2.1")); }); }, 4, false},
        {"changed terms",
         [&] {
             std::unique_ptr<CDiplomaticAction> pAnswer(
                 new CRequestPeaceAction(Tag("AAA"), Tag("BBB"), Demand({2}, 500), CDate("1460.2.2")));
             pAnswer->SetStage(CDiplomaticAction::_STAGE_ACCEPTED_);
             return Received(*pAnswer->CreateCommand());
         }, 4, false},
    };
    auto check = [](const SCase& c) {
        const std::unique_ptr<CCommand> pCommand = c._make();
        ASSERT_NE(nullptr, pCommand) << c._pName;
        EXPECT_FALSE(HostRelays(*pCommand, c._iMachine)) << c._pName;
        EXPECT_EQ(c._bExecutes, pCommand->IsValid()) << c._pName;
    };
    for (const SCase& c : aSent)
        check(c);
    // The same declaration between BBB and CCC, well formed, is one the host relays.
    EXPECT_TRUE(HostRelays(*text("declarewar={ type=0 actor=\"BBB\" recipient=\"CCC\" date=\"1460.2.2\" value=yes }"), 4));

    const std::unique_ptr<CCommand> pRequest = PeaceRequest(Demand({2}, 100));
    ASSERT_TRUE(pRequest->IsValid());
    pRequest->Execute();
    for (const SCase& c : aAnswers)
        check(c);
    // None of them changed anything: the war runs and the request still waits.
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsAtWar());
    EXPECT_FALSE(RelationOf("AAA", "CCC").IsAtWar());
    EXPECT_EQ(1u, GetGameState().GetProposals().GetProposals().size());
}

TEST_F(DiplomaticCommandTest, AProposalExpiresByOneRuleAndIsSavedWithItsTerms)
{
    StartTheWar();
    GetGameState().SetDate(CDate("1460.2.2"));
    const std::unique_ptr<CCommand> pRequest = PeaceRequest(Demand({2}, 100));
    ASSERT_TRUE(pRequest->IsValid());
    pRequest->Execute();
    CProposalRecord& record = GetGameState().GetProposals();
    // The recipient is a player's: two months and three days for the dialog's own answer.
    struct SCase
    {
        const char* _pDate;
        bool _bKept;
    };
    for (const SCase& c : {SCase{"1460.4.5", true}, SCase{"1460.4.6", false}})
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            record.Write(writer, _KEYWORD_DIPLOMATICACTIONCOMMAND_);
        }
        const std::string sText(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
        record.Expire(CDate(c._pDate));
        EXPECT_EQ(c._bKept, !record.GetProposals().empty()) << c._pDate;
        if (record.GetProposals().empty())
        {
            // Read back from its saved form, the proposal is the same one.
            std::unique_ptr<CPersistentReader> pReader = Reader("proposals.txt", sText);
            pReader->ReadStatement();
            record.ReadProposal(*pReader);
            ASSERT_EQ(1u, record.GetProposals().size()) << sText;
            const std::unique_ptr<CCommand> pAnswer = AnswerOfBBB(CDiplomaticAction::_STAGE_ACCEPTED_);
            EXPECT_TRUE(pAnswer->IsValid()) << sText;
        }
    }
    // A computer's recipient answers the next day: three days after the filing are enough.
    CProposalRecord computers;
    CDeclareWarAction call(Tag("AAA"), Tag("CCC"), CDate("1460.2.2"));
    computers.File(call, CDate("1460.2.2"));
    computers.Expire(CDate("1460.2.5"));
    EXPECT_EQ(1u, computers.GetProposals().size());
    computers.Expire(CDate("1460.2.6"));
    EXPECT_TRUE(computers.GetProposals().empty());
}

TEST_F(DiplomaticCommandTest, AComputerAnswersWithOneDrawOfItsOwnGeneratorOnTheAuthority)
{
    StartSession(CSession::_MODE_HOST_);
    Conclude<CAlliance>("BBB", "CCC");
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    ASSERT_EQ(1u, Country("CCC").GetPendingList().size());
    const int iChance = Country("CCC").GetPendingList().front()->AIEvaluate();
    CRandom generator;
    generator.Seed(77);
    CRandom expected = generator;
    const std::uint32_t iGlobal = GetGlobalRandom().GetState();
    AnswerPendingProposals(Country("CCC"), generator);
    const int iDraw = expected.Next() % 100;
    EXPECT_EQ(expected.GetState(), generator.GetState());
    EXPECT_EQ(iGlobal, GetGlobalRandom().GetState());
    ASSERT_EQ(1, Posted().GetCount());
    CDiplomaticActionCommand& posted = static_cast<CDiplomaticActionCommand&>(*Posted().GetHead()->GetValue());
    const std::int32_t iStage = iDraw < iChance ? CDiplomaticAction::_STAGE_ACCEPTED_ : CDiplomaticAction::_STAGE_REFUSED_;
    EXPECT_EQ(iStage, posted.GetAction().GetStage());
    // The list stays as every machine has it until the answer executes; the entry answered
    // here is not drawn for again.
    ASSERT_EQ(1u, Country("CCC").GetPendingList().size());
    EXPECT_EQ(iStage, Country("CCC").GetPendingList().front()->GetStage());
    AnswerPendingProposals(Country("CCC"), generator);
    EXPECT_EQ(expected.GetState(), generator.GetState());
    EXPECT_EQ(1, Posted().GetCount());
    ASSERT_TRUE(posted.IsValid());
    posted.Execute();
    EXPECT_TRUE(Country("CCC").GetPendingList().empty());
    EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty());
}
