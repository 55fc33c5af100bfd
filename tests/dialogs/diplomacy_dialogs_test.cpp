// The proposal, peace, province sale and succession war dialogs on the small world: what each
// pending action opens, the answer each button posts, the strict deadline, the refusals of
// their own (allied already, the war over), the texts filled in, and the window's growth.
#include <gtest/gtest.h>

#include <functional>

#include "command/createsuccessionwarcommand.h"
#include "country/alliance.h"
#include "dialogs/dialogtexts.h"
#include "dialogs/diplomacydialogs.h"
#include "dialogs/loandialogs.h"
#include "dialogworld.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/annexationaction.h"
#include "diplomacy/callaction.h"
#include "diplomacy/insultaction.h"
#include "diplomacy/milaccessaction.h"
#include "diplomacy/requestpeaceaction.h"
#include "diplomacy/royalmarriageaction.h"
#include "diplomacy/sellprovaction.h"
#include "diplomacy/tradeagreementaction.h"
#include "diplomacy/vassalaction.h"
#include "foundation/keywords.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/textbox.h"

namespace
{
// Fixture for the dialogs of pending diplomatic actions: Open builds one and shows it, TakeAnswer
// reads back what it posted, Text reads a box. Dialogs given to the screen are removed by its Poll
// or DeleteDialogs, so the tests don't delete them.
class DiplomacyDialogs : public CDialogWorldTest
{
protected:
    // Returns null when the action calls for no dialog; pKind, when given, is filled in either
    // way. A dialog that was made goes straight to the screen, so a test that wants to own one
    // calls MakeRequestDialog itself.
    CDialog* Open(const CDiplomaticAction& action, std::int32_t* pKind = nullptr)
    {
        std::int32_t iKind = 0;
        CDialog* pDialog = MakeRequestDialog(_pScreen.get(), action, iKind);
        if (pKind != nullptr)
            *pKind = iKind;
        if (pDialog != nullptr)
            _pScreen->AddDialog(pDialog);
        return pDialog;
    }

    // The stage of the one answer posted since the last call; -1 for none or several.
    int TakeAnswer()
    {
        const std::vector<std::uint32_t> aiPosted = TakePosted();
        // Comparing with a one-element list checks the number and the kind of the commands
        // together, so back() below is the command meant. Several posted commands give -1 just as
        // none does.
        if (aiPosted != std::vector<std::uint32_t>{_KEYWORD_DIPLOMATICACTIONCOMMAND_})
            return -1;
        // The cast is to a reference, so a command of another class throws instead of giving a
        // null pointer.
        return dynamic_cast<const CDiplomaticActionCommand&>(*_apTaken.back()).GetAction().GetStage();
    }

    // The box found is used without a null check: pBox must name a text box the dialog's window
    // has.
    static CString Text(CDialog* pDialog, const char* pBox)
    {
        return pDialog->GetWindow()->FindTextBox(CString(pBox))->GetText();
    }

    // The day the proposals are made. The deadlines count from it: 1500.1.15 plus two months is
    // 1500.3.15.
    const CDate _today{"1500.1.15"};
};
}

TEST_F(DiplomacyDialogs, EachPendingProposalOpensItsDialogAndIconKind)
{
    using FMake = std::function<std::unique_ptr<CDiplomaticAction>()>;
    const CCountryTag dan = Tag("DAN");
    const CCountryTag swe = Tag("SWE");
    struct SCase
    {
        const char* pName;
        // A factory rather than a finished action, so each action is made in its own pass of the
        // loop.
        FMake make;
        std::int32_t iKind;     // 0: no dialog
        // Null where the title is not checked.
        const char* pTitle;
    };
    const SCase aCases[] = {
        {"marriage", [&] { return std::make_unique<CRoyalMarriageAction>(dan, swe, _today, true); }, 1, "RMTITLE"},
        {"alliance", [&] { return std::make_unique<CAllianceAction>(dan, swe, _today); }, 3, "ALLIANCETITLE"},
        {"trade", [&] { return std::make_unique<CTradeAgreementAction>(dan, swe, _today); }, 4, "TRADETITLE"},
        {"annex", [&] { return std::make_unique<CAnnexationAction>(dan, swe, _today); }, 5, "ANNEXTITLE"},
        {"vassal", [&] { return std::make_unique<CVassalAction>(dan, swe, _today); }, 6, nullptr},
        {"access", [&] { return std::make_unique<CMilAccessAction>(dan, swe, _today); }, 7, "MILACCTITLE"},
        {"access offered", [&] { return std::make_unique<COfferMilAccessAction>(dan, swe, _today); }, 8,
         "OFFERMILACCTITLE"},
        {"call", [&] { return std::make_unique<CCallAction>(dan, swe, Tag("PIR"), _today); }, 9, "CALLTITLE"},
        {"sale", [&] { return std::make_unique<CSellProvAction>(dan, swe, 2, 150, _today); }, 11, "SELLPROVTITLE"},
        // Breaking, answered, or a kind nobody answers: no dialog.
        {"marriage broken", [&] { return std::make_unique<CRoyalMarriageAction>(dan, swe, _today, false); }, 0,
         nullptr},
        {"answered",
         [&] {
             auto pAction = std::make_unique<CAllianceAction>(dan, swe, _today);
             // Stage 2 is the accepted answer, so this action is no longer waiting for one and
             // gets no dialog.
             pAction->SetStage(2);
             return pAction;
         },
         0, nullptr},
        {"insult", [&] { return std::make_unique<CInsultAction>(dan, swe, _today); }, 0, nullptr},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pName);
        std::int32_t iKind = -1;
        // The action made here is destroyed at the end of this statement, while the dialog is used
        // further on. The dialog therefore can't depend on the caller's action staying alive.
        CDialog* pDialog = Open(*c.make(), &iKind);
        EXPECT_EQ(iKind, c.iKind);
        // A dialog and a kind other than 0 must come together: neither may appear without the
        // other.
        ASSERT_EQ(pDialog != nullptr, c.iKind != 0);
        if (pDialog == nullptr)
            continue;
        if (c.pTitle != nullptr)
            EXPECT_EQ(Text(pDialog, "Title"), CString(c.pTitle));
        EXPECT_EQ(pDialog->GetWindow()->FindButton(CString("AgreeButton"))->GetText(), CString("ACCEPT"));
        EXPECT_EQ(pDialog->GetWindow()->FindButton(CString("DeclineButton"))->GetText(), CString("DECLINE"));
        // One poll on the day of the proposal must leave the dialog open, as no deadline has
        // passed and nothing else refuses it.
        _pScreen->Poll();
        EXPECT_TRUE(_pScreen->Holds(pDialog));
        // Clears the screen before the next case. The check after the loop then also shows that a
        // dialog deleted unanswered posts no refusal.
        _pScreen->DeleteDialogs();
    }
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(DiplomacyDialogs, AgreeAndDeclinePostTheAnswerOnceAndTheDialogGoes)
{
    for (const bool bAgree : {true, false})
    {
        SCOPED_TRACE(bAgree);
        CDialog* pDialog = Open(CTradeAgreementAction(Tag("DAN"), Tag("SWE"), _today));
        ASSERT_NE(pDialog, nullptr);
        _pHarness->Frame();
        // The click posts the answer but does not delete the dialog; that waits for the poll. This
        // is why pDialog can still be called on the next line.
        dialogtest::ClickOn(*_pHarness, *(bAgree ? pDialog->GetAgreeButton() : pDialog->GetDeclineButton()));
        // A second answer in the same frame posts nothing more.
        pDialog->OnDecline();
        // Stage 2 is yes and 1 is no. Had the extra OnDecline posted as well, there would be two
        // commands and TakeAnswer would give -1.
        EXPECT_EQ(TakeAnswer(), bAgree ? 2 : 1);
        _pScreen->Poll();
        EXPECT_FALSE(_pScreen->Holds(pDialog));
        EXPECT_TRUE(TakePosted().empty());
        // The last TakePosted found nothing, and _apTaken still ends with the answer taken before
        // it.
        const auto& command = dynamic_cast<const CDiplomaticActionCommand&>(*_apTaken.back());
        // The answer carries the proposer as its actor, DAN, although it is SWE that answers.
        EXPECT_EQ(command.GetAction().GetActor().GetIndex(), Tag("DAN").GetIndex());
        EXPECT_EQ(command.GetAction().GetType(), static_cast<std::uint32_t>(_KEYWORD_TRADEAGREEMENTACTION_));
    }
}

TEST_F(DiplomacyDialogs, TheOpenDialogRefusesOnTheFirstDayAfterTwoMonths)
{
    const CCountryTag dan = Tag("DAN");
    const CCountryTag swe = Tag("SWE");
    // The peace offer needs a running war between the two; without one its dialog would refuse by
    // itself before the deadline is reached.
    StartWar("W", {"DAN"}, {"SWE"});
    CPeaceOffer terms;
    const std::unique_ptr<CDiplomaticAction> apActions[] = {
        std::make_unique<CVassalAction>(dan, swe, _today),
        std::make_unique<CRequestPeaceAction>(dan, swe, terms, _today),
        std::make_unique<CSellProvAction>(dan, swe, 2, 150, _today),
    };
    for (const auto& pAction : apActions)
    {
        SCOPED_TRACE(pAction->GetKeyword());
        // The pass before ended on 1500.3.16. Without going back, the next dialog would open past
        // its deadline and refuse at its first poll.
        GetGameState().SetDate(_today);
        CDialog* pDialog = Open(*pAction);
        ASSERT_NE(pDialog, nullptr);
        // The last day still counts: 15 January plus two months is 15 March, and the dialog stays
        // open through it.
        PollOn("1500.3.15");
        EXPECT_TRUE(_pScreen->Holds(pDialog));
        // Here -1 stands for no answer posted.
        EXPECT_EQ(TakeAnswer(), -1);
        PollOn("1500.3.16");
        EXPECT_FALSE(_pScreen->Holds(pDialog));
        // Letting the deadline pass counts as a refusal, the same stage 1 that the decline button
        // posts.
        EXPECT_EQ(TakeAnswer(), 1);
    }
}

TEST_F(DiplomacyDialogs, SubjectsOfTheirOwnRefuseAtTheNextPoll)
{
    // Allied already: refused at the first update.
    Conclude<CAlliance>("DAN", "SWE");
    CDialog* pAlliance = Open(CAllianceAction(Tag("DAN"), Tag("SWE"), _today));
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pAlliance));
    EXPECT_EQ(TakeAnswer(), 1);

    // The peace whose war ended is refused, and the refusal posted.
    CWar* pWar = StartWar("W", {"PIR"}, {"SWE"});
    CPeaceOffer terms;
    CDialog* pPeace = Open(CRequestPeaceAction(Tag("PIR"), Tag("SWE"), terms, _today));
    // This poll, with the war still on, shows that the later refusal comes from the war's end and
    // not from the offer itself.
    _pScreen->Poll();
    ASSERT_TRUE(_pScreen->Holds(pPeace));
    // PIR is the one attacker, so the side making the offer is gone from the war after this.
    pWar->RemoveAttacker(Tag("PIR"), false);
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pPeace));
    EXPECT_EQ(TakeAnswer(), 1);
}

TEST_F(DiplomacyDialogs, APeaceOfferSaysWhoLeadsAndDescribesTheTermsForTheGainingSide)
{
    // DAN is named first and leads the attackers, with PIR following; SWE, alone on its side,
    // leads the defenders.
    StartWar("W", {"DAN", "PIR"}, {"SWE"});
    CPeaceOffer terms;
    CDialog* pFollower = Open(CRequestPeaceAction(Tag("PIR"), Tag("SWE"), terms, _today));
    ASSERT_NE(pFollower, nullptr);
    const std::string sText = Text(pFollower, "Description").ToStdString();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with these lines. What follows them is left open.
    EXPECT_EQ(sText.rfind("Peace from Pirates\n[we lead][they follow]\n", 0), 0u) << sText;
    // A white peace the war does not enforce: the terms end it.
    EXPECT_EQ(sText.find("[better]"), std::string::npos) << sText;
    CDialog* pLeader = Open(CRequestPeaceAction(Tag("DAN"), Tag("SWE"), CPeaceOffer(), _today));
    // The same war seen from its leader: DAN makes the offer, so the second mark turns from follow
    // to lead.
    EXPECT_NE(Text(pLeader, "Description").ToStdString().find("[we lead][they lead]\n"), std::string::npos);
}

TEST_F(DiplomacyDialogs, ACallToArmsListsTheOtherSideOfTheActorsWar)
{
    // Two attackers against one defender, so the list of enemies differs in length with the side
    // the caller stands on.
    StartWar("W", {"DAN", "NAT"}, {"PIR"});
    CDialog* pFromAttacker = Open(CCallAction(Tag("DAN"), Tag("SWE"), Tag("PIR"), _today));
    // DAN attacks, so the enemies are the defenders. PIR is the one defender and the whole text
    // can be compared.
    EXPECT_EQ(Text(pFromAttacker, "Description"), CString("Denmark calls against Pirates"));
    CDialog* pFromDefender = Open(CCallAction(Tag("PIR"), Tag("SWE"), Tag("DAN"), _today));
    // PIR defends, so the enemies are the attackers, DAN and NAT. The check covers the text up to
    // the first of them and leaves open how it goes on.
    EXPECT_EQ(Text(pFromDefender, "Description").ToStdString().rfind("Pirates calls against Denmark", 0), 0u);
}

TEST_F(DiplomacyDialogs, AProvinceSaleShowsTheSellersLettersTheProvinceAndThePrice)
{
    CDialog* pDialog = Open(CSellProvAction(Tag("DAN"), Tag("SWE"), 2, 150, _today));
    ASSERT_NE(pDialog, nullptr);
    // The seller appears by its tag, DAN, and not as Denmark. The province's name is read from the
    // world, so the test does not depend on what province 2 is called there.
    const CString sExpected = CString("DAN sells ") + Province(2).GetName() + " for 150";
    EXPECT_EQ(Text(pDialog, "Description"), sExpected);
}

TEST_F(DiplomacyDialogs, AnActionThatIsNoProposalIsLoggedAndLeavesTheTexts)
{
    CAllianceAction answered(Tag("DAN"), Tag("SWE"), _today);
    answered.SetStage(1);
    // Built directly, because MakeRequestDialog gives no dialog for an answered action. It is a
    // local that never goes to the screen, so the test frees it by leaving the scope.
    CAllianceRequestDialog dialog(_pScreen.get(), answered);
    // The message is matched letter for letter, so the text here and the one in the dialog's code
    // have to change together.
    EXPECT_TRUE(_pLog->Contains(CString("Atempted to open alliance proposal screen when not actually a proposal")));
    // The title stays empty because the texts are not filled in once the action is turned away.
    EXPECT_TRUE(Text(&dialog, "Title").IsEmpty());
    // No longer a proposal: nothing to refuse.
    EXPECT_FALSE(dialog.IsValid());
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(DiplomacyDialogs, AProposalWhoseWindowCannotOpenRefusesAtItsFirstPoll)
{
    // A screen without an interface: no window is made.
    std::int32_t iKind = 0;
    // This dialog goes to no screen's list, so the test owns it. It is built on _screen, not on
    // the _pScreen the other tests use.
    std::unique_ptr<CDialog> pDialog(
        MakeRequestDialog(&_screen, CTradeAgreementAction(Tag("DAN"), Tag("SWE"), _today), iKind));
    ASSERT_NE(pDialog, nullptr);
    EXPECT_FALSE(pDialog->HasWindow());
    // False asks for the dialog to be removed. The refusal is posted all the same, so the proposer
    // gets an answer even though the player never saw the question.
    EXPECT_FALSE(pDialog->Update());
    EXPECT_EQ(TakeAnswer(), 1);
}

TEST_F(DiplomacyDialogs, TheWindowGrowsOnlyPastTheThresholdBySumLess170)
{
    auto* pDialog = new CDialog(_pScreen.get(), CString("TallDialog"));
    _pScreen->AddDialog(pDialog);
    ASSERT_TRUE(pDialog->HasWindow());
    CDialogWindow* pWindow = pDialog->GetWindow();
    std::string sLines = "line";
    // Twenty more lines make 21, enough to take the texts past the growth threshold.
    for (int i = 0; i < 20; ++i)
        sLines += "\nline";
    pDialog->SetTitle(CString("Title"));
    pDialog->SetDescription(CString(sLines.c_str()));
    // The two texts' heights added together, each cut to 16 bits first; Grow is expected to work
    // from the same sum.
    const std::int32_t iSum = static_cast<std::int16_t>(pWindow->FindTextBox(CString("Title"))->GetTextSize().y) +
                              static_cast<std::int16_t>(pWindow->FindTextBox(CString("Description"))->GetTextSize().y);
    // Makes sure the growth tested below is a real one: with a sum above 200, the sum less 170 is
    // more than 30 pixels.
    ASSERT_GT(iSum, 200);
    // Size and places are noted before Grow, which changes the window and its buttons in place.
    const std::int16_t iHeight = static_cast<std::int16_t>(pWindow->GetWindowSize().y);
    const std::int16_t iAgreeY = static_cast<std::int16_t>(pDialog->GetAgreeButton()->GetPosition().y);
    const std::int16_t iDeclineX = static_cast<std::int16_t>(pDialog->GetDeclineButton()->GetPosition().x);
    // At the sum itself nothing changes; one below, the whole sum less 170 is added.
    EXPECT_EQ(dialogtexts::Grow(*pDialog, iSum), 0);
    EXPECT_EQ(static_cast<std::int16_t>(pWindow->GetWindowSize().y), iHeight);
    // With a sum of 230, for example, a threshold of 230 gives 0, while 229 gives 60: the window
    // gets 60 higher and the agree button moves 60 down. The threshold decides whether to grow,
    // not by how much.
    EXPECT_EQ(dialogtexts::Grow(*pDialog, iSum - 1), iSum - 170);
    EXPECT_EQ(static_cast<std::int16_t>(pWindow->GetWindowSize().y), iHeight + iSum - 170);
    EXPECT_EQ(static_cast<std::int16_t>(pDialog->GetAgreeButton()->GetPosition().y), iAgreeY + iSum - 170);
    // Growth moves things down, not sideways.
    EXPECT_EQ(static_cast<std::int16_t>(pDialog->GetDeclineButton()->GetPosition().x), iDeclineX);
}

TEST_F(DiplomacyDialogs, TheSuccessionWarButtonsBackAClaimantAndTheDialogEndsWithTheWar)
{
    auto* pDialog = new CSuccessionWarDialog(_pScreen.get(), Tag("DAN"), Tag("PIR"));
    _pScreen->AddDialog(pDialog);
    EXPECT_EQ(pDialog->GetAgreeButton()->GetText(), CString("Denmark"));
    EXPECT_EQ(pDialog->GetDeclineButton()->GetText(), CString("Pirates"));
    const struct
    {
        bool bAgree;
        const char* pFirst;
        const char* pSecond;
    } aCases[] = {{true, "DAN", "PIR"}, {false, "PIR", "DAN"}};
    for (const auto& c : aCases)
    {
        // The handlers are called directly, both on the same dialog. Unlike a proposal, this
        // dialog takes a second answer, as the first does not close it.
        if (c.bAgree)
            pDialog->OnAgree();
        else
            pDialog->OnDecline();
        _pScreen->Poll();
        // Still open: the war it asked for is not there yet.
        EXPECT_TRUE(_pScreen->Holds(pDialog));
        ASSERT_EQ(TakePosted(), std::vector<std::uint32_t>{_KEYWORD_CREATE_SUCCESSION_WAR_});
        const std::string sText = TextOf(*_apTaken.back());
        // SWE is not among the dialog's two arguments, yet the order names it.
        EXPECT_NE(sText.find("SWE"), std::string::npos) << sText;
        // The claimant backed comes first in the order: agreeing writes DAN before PIR, declining
        // PIR before DAN.
        EXPECT_LT(sText.find(c.pFirst), sText.find(c.pSecond)) << sText;
    }
    // The war between the two claimants is what the dialog waits for; the next poll finds it and
    // closes the dialog.
    StartWar("S", {"DAN"}, {"PIR"});
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pDialog));

    // A claimant that owns nothing ends it, silently.
    auto* pOther = new CSuccessionWarDialog(_pScreen.get(), Tag("SWE"), Tag("NAT"));
    _pScreen->AddDialog(pOther);
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pOther));
    EXPECT_TRUE(TakePosted().empty());
}

