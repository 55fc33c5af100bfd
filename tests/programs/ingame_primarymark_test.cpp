// The diplomatic icons of a country two humans lead, on the bundled world: while another
// machine's player answers for Sweden, this screen shows no icon for the proposals to it and
// answers none of them; once that player leaves and the mark passes here, every outstanding
// proposal gets its icon, dated by the record, and none twice, neither one behind an icon nor
// one whose dialog is open, and the answer given here is the one every machine executes. The
// host's session keeps what this machine posts; the test executes commands as every machine
// would.
#include <gtest/gtest.h>

#include "bundledgame.h"
#include "command/addplayercommand.h"
#include "command/diplomaticactioncommand.h"
#include "command/setcontrollercommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "dialogs/dialog.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/proposalrecord.h"
#include "gamestate/gamestate.h"
#include "ingametest.h"
#include "panels/diplomessagehandler.h"
#include "programtest.h"

#include <memory>
#include <vector>

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bMarkGame = CBundledGame::Register(true);

CCountryTag Tag(const char* pLetters) { return GetCountryDatabase()->FindTag(pLetters); }

// Ann, on machine 2, answers for Sweden; this machine's player leads it too.
class InGamePrimaryMarkTest : public CInGameTest<>
{
protected:
    void SetUp() override
    {
        CInGameTest<>::SetUp();
        if (HasFatalFailure())
            return;
        CGameState& state = GetGameState();
        _iLocal = static_cast<std::int32_t>(_pApplication->GetSession()->GetMachineId());
        ASSERT_NE(_iLocal, ANN);
        _pPosted = &KeepPostedCommands();
        _pApplication->GetSession()->SetMachineId(static_cast<std::uint32_t>(_iLocal));
        state.FindPlayerToChange(_iLocal)->SetFlag(false);
        state.AddPlayer(CPlayerRecord("Ann", ANN, Tag("SWE"), true));
        _today = state.GetDate();
        _aArrivals[0] = CDate::FromTotalDays(_today.GetTotalDays() - 20);
        _aArrivals[1] = CDate::FromTotalDays(_today.GetTotalDays() - 5);
        state.GetProposals().File(CAllianceAction(Tag("DAN"), Tag("SWE"), _aArrivals[0]), _aArrivals[0]);
        state.GetProposals().File(CAllianceAction(Tag("NOR"), Tag("SWE"), _aArrivals[1]), _aArrivals[1]);
        // Another country's proposal never comes here.
        state.GetProposals().File(CAllianceAction(Tag("DAN"), Tag("NOR"), _aArrivals[0]), _aArrivals[0]);
        // A frame that sees the mark with Ann.
        _pIdler->Update();
    }

    void TearDown() override
    {
        GetGameState().GetProposals().Clear();
        if (_pPosted != nullptr)
            _pPosted->DeleteAll();
        CInGameTest<>::TearDown();
    }

    // As every machine executes it.
    static void Execute(CCommand& command)
    {
        if (command.IsValid())
            command.Execute();
    }

    // Ann's machine is lost: the host's two commands, executed here.
    void AnnLeaves()
    {
        CAddPlayerCommand removal("Ann", ANN, false);
        CSetControllerCommand handBack(CCountryTag(), Tag("SWE"), ANN);
        Execute(removal);
        Execute(handBack);
        // The frame after the commands executed.
        _pIdler->Update();
    }

    // The answers to proposals this machine has posted.
    std::vector<const CDiplomaticActionCommand*> PostedAnswers() const
    {
        std::vector<const CDiplomaticActionCommand*> apAnswers;
        for (const CCommand* pCommand : *_pPosted)
            if (const auto* pAnswer = dynamic_cast<const CDiplomaticActionCommand*>(pCommand))
                apAnswers.push_back(pAnswer);
        return apAnswers;
    }

    CDiploMessageHandler& Row() const { return *_pIdler->GetDiploMessages(); }

    static constexpr std::int32_t ANN = 2;
    std::int32_t _iLocal = 0;
    CList<CCommand*>* _pPosted = nullptr;   // what this machine posted, not executed
    CDate _today;
    CDate _aArrivals[2];
};
}

TEST_F(InGamePrimaryMarkTest, TheMarkPassedHereBringsAnIconForEachOutstandingProposalDatedByTheRecord)
{
    ASSERT_NE(_pIdler->GetDiploMessages(), nullptr);
    _pIdler->Update();
    EXPECT_EQ(Row().GetCount(), 0u) << "Ann's machine answers while she holds the mark";

    AnnLeaves();
    ASSERT_TRUE(GetGameState().FindLocalPlayer().GetFlag()) << LogText();
    ASSERT_EQ(Row().GetCount(), 2u) << LogText();
    const char* const apFrom[] = {"DAN", "NOR"};
    for (std::size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CDiploMessageIcon& icon = Row().Get(i);
        EXPECT_EQ(icon.GetType(), 3);
        EXPECT_EQ(icon.GetTag().GetIndex(), Tag(apFrom[i]).GetIndex());
        EXPECT_EQ(icon.GetCreatedDate().GetTotalDays(), _aArrivals[i].GetTotalDays());
        EXPECT_TRUE(icon.IsShown());
    }
    // The next frames add nothing.
    _pIdler->Update();
    _pIdler->Update();
    EXPECT_EQ(Row().GetCount(), 2u);
}

TEST_F(InGamePrimaryMarkTest, AMarkRegainedAddsNoIconForAProposalBehindAnIconOrInAnOpenDialog)
{
    AnnLeaves();
    ASSERT_EQ(Row().GetCount(), 2u) << LogText();
    const std::size_t iDialogs = _pIdler->GetDialogCount();
    Row().Get(0).Open();
    ASSERT_EQ(_pIdler->GetDialogCount(), iDialogs + 1);
    _pIdler->Update();
    ASSERT_EQ(Row().GetCount(), 1u);

    // The mark leaves this player for a frame and comes back.
    CPlayerRecord* pLocal = GetGameState().FindPlayerToChange(_iLocal);
    pLocal->SetFlag(false);
    _pIdler->Update();
    pLocal->SetFlag(true);
    _pIdler->Update();
    EXPECT_EQ(Row().GetCount(), 1u);
    EXPECT_EQ(Row().Get(0).GetTag().GetIndex(), Tag("NOR").GetIndex());
}

TEST_F(InGamePrimaryMarkTest, AProposalArrivingWhileAnnAnswersIsLeftToHerAndAnsweredHereOnceTheMarkPasses)
{
    CGameState& state = GetGameState();
    // England proposes an alliance to Sweden today; the command executes here as everywhere.
    CDiplomaticActionCommand proposal(std::make_unique<CAllianceAction>(Tag("ENG"), Tag("SWE"), _today));
    ASSERT_TRUE(proposal.IsValid()) << LogText();
    proposal.Execute();
    ASSERT_NE(state.GetProposals().Find(proposal.GetAction()), nullptr);
    ASSERT_FALSE(PeekCountry(Tag("SWE"))->GetPendingList().empty());

    // Ann's machine answers: no icon here, and nothing posted however many frames pass.
    for (int i = 0; i < 3; ++i)
        _pIdler->Update();
    EXPECT_EQ(Row().GetCount(), 0u);
    EXPECT_NE(LogText().find("Proposal from ENG left to the country's primary player."), std::string::npos)
        << LogText();
    EXPECT_TRUE(PeekCountry(Tag("SWE"))->GetPendingList().empty());
    EXPECT_TRUE(PostedAnswers().empty());
    EXPECT_NE(state.GetProposals().Find(proposal.GetAction()), nullptr) << "answered from a machine without the mark";

    // Ann leaves: England's proposal comes back from the record with the other two.
    AnnLeaves();
    ASSERT_EQ(Row().GetCount(), 3u) << LogText();
    CDialog* pEngland = nullptr;
    for (std::size_t i = 0; i < Row().GetCount(); ++i)
        if (Row().Get(i).GetTag().GetIndex() == Tag("ENG").GetIndex())
        {
            EXPECT_EQ(Row().Get(i).GetCreatedDate().GetTotalDays(), _today.GetTotalDays());
            pEngland = Row().Get(i).GetDialog();
            Row().Get(i).Open();
        }
    ASSERT_NE(pEngland, nullptr);
    Click(pEngland->GetAgreeButton());

    // One answer, the acceptance of those terms, which every machine executes alike.
    const std::vector<const CDiplomaticActionCommand*> apAnswers = PostedAnswers();
    ASSERT_EQ(apAnswers.size(), 1u);
    const CDiplomaticAction& answer = apAnswers.front()->GetAction();
    EXPECT_EQ(answer.GetStage(), CDiplomaticAction::_STAGE_ACCEPTED_);
    EXPECT_TRUE(answer.HasSameTerms(proposal.GetAction()));
    std::unique_ptr<CCommand> pAnswer(apAnswers.front()->Clone(CString()));
    Execute(*pAnswer);
    EXPECT_EQ(state.GetProposals().Find(proposal.GetAction()), nullptr);
    EXPECT_TRUE(PeekCountry(Tag("SWE"))->GetRelation(Tag("ENG").GetIndex())->HasAlliance());
}
#endif
