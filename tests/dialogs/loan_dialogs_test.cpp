// The loan dialogs on the small world: each button posts its loan order (or the offer's
// answer) through the session; the repayment deadline is strict and declines once; the repay
// button follows the treasury's whole part; a loan gone closes the dialog silently; the
// player's due loans open their dialogs from the daily update.
#include <gtest/gtest.h>

#include "command/cancelloancommand.h"
#include "command/extendloancommand.h"
#include "command/payloancommand.h"
#include "country/loan.h"
#include "dialogs/loandialogs.h"
#include "dialogworld.h"
#include "diplomacy/loanaction.h"
#include "diplomacy/pendingloans.h"
#include "foundation/keywords.h"
#include "gui/dialogwindow.h"
#include "gui/textbox.h"

namespace
{
// Fixture for loans owed by SWE, the player's country: AddLoan makes one, Open shows its repayment
// dialog and SetTreasury sets the money it is checked against.
class LoanDialogs : public CDialogWorldTest
{
protected:
    // A loan of SWE's falling due today: from the bank, or from Denmark.
    CLoan* AddLoan(bool bBank, std::uint32_t iNumber, std::int32_t iAmount = 100)
    {
        // An empty tag as lender means the bank. The last number is the term in months from today,
        // so 0 makes the loan due at once. Each loan needs a number of its own, since orders name
        // loans by id.
        auto* pLoan = new CLoan(bBank ? CCountryTag() : Tag("DAN"), CId(4712, iNumber), 5, iAmount, 0);
        Country("SWE").AddLoan(pLoan);
        return pLoan;
    }

    CRepayLoanDialog* Open(bool bBank, CLoan* pLoan)
    {
        auto* pDialog =
            static_cast<CRepayLoanDialog*>(MakeRepayLoanDialog(_pScreen.get(), pLoan, Tag("SWE"), GetGameState().GetDate()));
        _pScreen->AddDialog(pDialog);
        // Checks that the lender decides the class of the dialog: a bank loan gets the bank's, any
        // other the country's.
        EXPECT_EQ(bBank, dynamic_cast<CRepayBankLoanDialog*>(pDialog) != nullptr);
        return pDialog;
    }

    // Sets the money by reading it as saved text, which lets a test give fractions such as 99.9.
    void SetTreasury(const char* pValue)
    {
        const std::string sText = std::string("treasury = ") + pValue + "\n";
        // Declared before the reader that reads from it, so it is destroyed after it.
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("t.txt"));
        reader.ReadObject(Country("SWE"));
    }
};
}

TEST_F(LoanDialogs, EachButtonPostsItsLoanOrderForThePlayersCountry)
{
    // Enough for any of the loans of 100; with less, the repay button would be disabled and the
    // click on it would post nothing.
    SetTreasury("500");
    struct SCase
    {
        bool bBank;
        bool bAgree;
        std::uint32_t iPosted;
    };
    // Agreeing pays whoever lent the money. Declining extends a bank loan but cancels one from a
    // country.
    const SCase aCases[] = {
        {true, true, _KEYWORD_PAY_LOAN_},
        {true, false, _KEYWORD_EXTEND_LOAN_},
        {false, true, _KEYWORD_PAY_LOAN_},
        {false, false, _KEYWORD_CANCEL_LOAN_},
    };
    std::uint32_t iNumber = 100;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.bBank << c.bAgree);
        CLoan* pLoan = AddLoan(c.bBank, ++iNumber);
        CRepayLoanDialog* pDialog = Open(c.bBank, pLoan);
        _pHarness->Frame();
        // The poll sets the repay button by the treasury, so it has to come before the click.
        _pScreen->Poll();
        dialogtest::ClickOn(*_pHarness, *(c.bAgree ? pDialog->GetAgreeButton() : pDialog->GetDeclineButton()));
        _pScreen->Poll();
        EXPECT_FALSE(_pScreen->Holds(pDialog));
        ASSERT_EQ(TakePosted(), std::vector<std::uint32_t>{c.iPosted});
        const auto& order = dynamic_cast<const CLoanOrderCommand&>(*_apTaken.back());
        EXPECT_EQ(order.GetCountry().GetIndex(), Tag("SWE").GetIndex());
        // The loan can still be read here: the order is posted, not carried out, and closing the
        // dialog leaves the loan alone.
        EXPECT_EQ(order.GetLoan().GetId(), pLoan->GetId());
    }
}

TEST_F(LoanDialogs, TheDeadlineDayStaysAndTheNextDayDeclinesOnce)
{
    for (const bool bBank : {true, false})
    {
        SCOPED_TRACE(bBank);
        CLoan* pLoan = AddLoan(bBank, bBank ? 201 : 202);
        CRepayLoanDialog* pDialog = Open(bBank, pLoan);
        // Two months from the opening on 1500.1.15.
        EXPECT_EQ(pDialog->GetDeadline(), CDate("1500.3.15"));
        // A day in between; the check for no posted orders below covers this poll as well.
        PollOn("1500.2.28");
        PollOn("1500.3.15");
        EXPECT_TRUE(_pScreen->Holds(pDialog));
        EXPECT_TRUE(TakePosted().empty());
        PollOn("1500.3.16");
        EXPECT_FALSE(_pScreen->Holds(pDialog));
        // The same order the decline button posts for that lender.
        EXPECT_EQ(TakePosted(), std::vector<std::uint32_t>{bBank ? _KEYWORD_EXTEND_LOAN_ : _KEYWORD_CANCEL_LOAN_});
        // One more day shows that the refusal is not repeated.
        PollOn("1500.3.17");
        EXPECT_TRUE(TakePosted().empty());
        // Back to the opening day, or the second loan's deadline would not be 15 March.
        GetGameState().SetDate(CDate("1500.1.15"));
    }
}

TEST_F(LoanDialogs, RepayingNeedsTheAmountInTheTreasurysWholePart)
{
    CLoan* pLoan = AddLoan(true, 301);
    CRepayLoanDialog* pDialog = Open(true, pLoan);
    const struct
    {
        const char* pTreasury;
        bool bEnabled;
    } aCases[] = {{"99.9", false}, {"100", true}, {"0", false}, {"100.5", true}};
    for (const auto& c : aCases)
    {
        SetTreasury(c.pTreasury);
        _pScreen->Poll();
        // State 3 is the disabled button.
        EXPECT_EQ(pDialog->GetAgreeButton()->GetState() != 3, c.bEnabled) << c.pTreasury;
    }
    // Declining stays possible with too little money.
    SetTreasury("10");
    _pScreen->Poll();
    _pHarness->Frame();
    dialogtest::ClickOn(*_pHarness, *pDialog->GetDeclineButton());
    _pScreen->Poll();
    EXPECT_EQ(TakePosted(), std::vector<std::uint32_t>{_KEYWORD_EXTEND_LOAN_});
}

TEST_F(LoanDialogs, ALoanGoneWhileOpenClosesTheDialogWithNothingPosted)
{
    CLoan* pLoan = AddLoan(false, 401);
    CRepayLoanDialog* pDialog = Open(false, pLoan);
    // The dialog stays while the loan exists, so its closing below is due to the loan's removal.
    _pScreen->Poll();
    ASSERT_TRUE(_pScreen->Holds(pDialog));
    // RemoveLoan takes the loan off the country without freeing it, so the test deletes it. From
    // then on the dialog's loan pointer is dead, and the poll must find the loan gone without
    // following it.
    Country("SWE").RemoveLoan(pLoan);
    delete pLoan;
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pDialog));
    // Even past the deadline: nothing to decline.
    PollOn("1501.1.1");
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(LoanDialogs, ThePlayersLoansFallingDueOpenTheirDialogsFromTheDailyUpdate)
{
    // Enough for the Danish loan of 30 but not for the bank's 200; both are still put to the
    // player.
    SetTreasury("50");
    // Two months from 1500.1.15 makes both loans due on 1500.3.15.
    CLoan* pBank = new CLoan(CCountryTag(), CId(4712, 501), 5, 200, 2);
    CLoan* pDanish = new CLoan(Tag("DAN"), CId(4712, 502), 5, 30, 2);
    Country("SWE").AddLoan(pBank);
    Country("SWE").AddLoan(pDanish);
    // A loan of a computer country opens nothing here.
    Country("DAN").AddLoan(new CLoan(CCountryTag(), CId(4712, 503), 5, 10, 2));
    GetGameState().SetDate(CDate("1500.3.14"));
    // The day before they are due, nothing opens.
    Country("SWE").HandleDueLoans();
    Country("DAN").HandleDueLoans();
    EXPECT_TRUE(_pScreen->_apDialogs.empty());
    GetGameState().SetDate(CDate("1500.3.15"));
    Country("SWE").HandleDueLoans();
    Country("DAN").HandleDueLoans();
    // Two dialogs, in the order the loans were added; the loan of DAN adds none.
    ASSERT_EQ(_pScreen->_apDialogs.size(), 2u);
    auto* pFirst = dynamic_cast<CRepayBankLoanDialog*>(_pScreen->_apDialogs[0]);
    auto* pSecond = dynamic_cast<CRepayCountryLoanDialog*>(_pScreen->_apDialogs[1]);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->GetWindow()->FindTextBox(CString("Description"))->GetText(), CString("Repay 200"));
    // The lender is named only when it is a country; the bank's text gives just the amount.
    EXPECT_EQ(pSecond->GetWindow()->FindTextBox(CString("Description"))->GetText(), CString("Repay 30 to Denmark"));
    // Counted from the day the loan fell due, 15 March, and not from the day it was taken.
    EXPECT_EQ(pFirst->GetDeadline(), CDate("1500.5.15"));
    // Nothing is answered for the player.
    EXPECT_TRUE(TakePosted().empty());
    // Opening the dialogs repays nothing: both loans are still owed.
    EXPECT_EQ(Country("SWE").GetLoanCount(), 2);
}

TEST_F(LoanDialogs, AnOfferIsAnsweredByItsCommandAndClosesWhenItsLoanGoes)
{
    COfferLoanAction offer(Tag("DAN"), Tag("SWE"), 250, 4, 3, GetGameState().GetDate());
    // The id ties the offer to the pending loan added below; FindLoan looks the loan up by it.
    offer.SetLoanId(CId(4712, 601));
    GetGameState().GetPendingLoans().Add(std::make_unique<CLoan>(Tag("DAN"), CId(4712, 601), 4, 250, 36));
    for (const bool bAgree : {true, false})
    {
        // The dialog takes ownership of the action it is given, so each pass hands over a copy and
        // the offer itself stays usable.
        std::unique_ptr<CDiplomaticAction> pCopy = offer.Clone();
        auto* pDialog = new CIncomingLoanOfferDialog(
            _pScreen.get(), offer.FindLoan(), Tag("SWE"),
            std::unique_ptr<COfferLoanAction>(static_cast<COfferLoanAction*>(pCopy.release())));
        _pScreen->AddDialog(pDialog);
        _pScreen->Poll();
        ASSERT_TRUE(_pScreen->Holds(pDialog));
        if (bAgree)
            pDialog->OnAgree();
        else
            pDialog->OnDecline();
        _pScreen->Poll();
        ASSERT_EQ(TakePosted(), std::vector<std::uint32_t>{_KEYWORD_DIPLOMATICACTIONCOMMAND_});
        const auto& command = dynamic_cast<const CDiplomaticActionCommand&>(*_apTaken.back());
        // Stage 2 accepts and 1 declines, as with the other proposals. The loan stays pending
        // after either, so the second pass still finds it.
        EXPECT_EQ(command.GetAction().GetStage(), bAgree ? 2 : 1);
    }
    // No action is needed here: a dialog whose loan has gone closes without answering.
    auto* pDialog = new CIncomingLoanOfferDialog(_pScreen.get(), offer.FindLoan(), Tag("SWE"), nullptr);
    _pScreen->AddDialog(pDialog);
    // Takes the loan out of the pending ones and drops it, so the next poll no longer finds it.
    GetGameState().GetPendingLoans().Take(CId(4712, 601));
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pDialog));
    EXPECT_TRUE(TakePosted().empty());
}
