// The diplomatic icons of a country two humans lead, on the bundled world: while another
// machine's player answers for Sweden, this screen shows no icon for the proposals to it; once
// that player leaves and the mark passes here, every outstanding proposal gets its icon, dated
// by the record, and none twice, neither one behind an icon nor one whose dialog is open.
#include <gtest/gtest.h>

#include "bundledgame.h"
#include "command/addplayercommand.h"
#include "command/setcontrollercommand.h"
#include "database/countrydatabase.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/proposalrecord.h"
#include "gamestate/gamestate.h"
#include "ingametest.h"
#include "panels/diplomessagehandler.h"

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
        CInGameTest<>::TearDown();
    }

    // Ann's machine is lost: the host's two commands, executed here.
    void AnnLeaves()
    {
        CSession* pSession = _pApplication->GetSession();
        pSession->PostCommand(new CAddPlayerCommand("Ann", ANN, false));
        pSession->PostCommand(new CSetControllerCommand(CCountryTag(), Tag("SWE"), ANN));
        _pApplication->UpdateSession();
        // The frame after the commands executed.
        _pIdler->Update();
    }

    CDiploMessageHandler& Row() const { return *_pIdler->GetDiploMessages(); }

    static constexpr std::int32_t ANN = 2;
    std::int32_t _iLocal = 0;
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
#endif
