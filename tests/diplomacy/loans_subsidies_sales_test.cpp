// Loans offered between countries, war subsidies and province sales, sent by their countries'
// players through the session: a loan's three stages and its pending record in the saved list,
// the subsidies record, the sale's money and hand-over, the computer's chances, and the forged
// forms the host and every machine refuse.
#include "../gamestate/smallworld.h"

#include "command/commandfields.h"
#include "country/countryledger.h"
#include "country/loan.h"
#include "country/subsidies.h"
#include "database/culturedatabase.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/loanaction.h"
#include "diplomacy/pendingloans.h"
#include "diplomacy/proposalrecord.h"
#include "diplomacy/sellprovaction.h"
#include "diplomacy/warsubsidyaction.h"

#include <functional>

namespace
{
// Gives every test the same small world: AAA is played on machine 3, BBB on machine 4, and CCC has
// a diplomat but no player. This machine counts as machine 3, so ids generated here belong to
// AAA's range, while BBB's answers have to be sent as machine 4.
class LoansSubsidiesSalesTest : public CSmallWorldTest
{
protected:
    static constexpr std::int32_t ACCEPT = CDiplomaticAction::_STAGE_ACCEPTED_;
    static constexpr std::int32_t REFUSE = CDiplomaticAction::_STAGE_REFUSED_;

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeCountries();
        // This machine numbers its ids as machine 3, AAA's.
        InitIds(100, 3);
    }

    // Cultures are released only where a test loaded them, and after the base class's teardown,
    // because countries and provinces were given pointers into that database.
    void TearDown() override
    {
        CSmallWorldTest::TearDown();
        if (_bCultures)
            ReleaseCultureDatabase();
    }

    // Builds the world anew, so a test may call it again to drop whatever an earlier case did.
    // Provinces 1, 2 and 3 go to one country each and 4 is AAA's second, the one the tests sell.
    // Province 5 has no owner until a test gives it one.
    void MakeCountries()
    {
        MakeWorld("AAA = { } BBB = { } CCC = { }", 8);
        GetGameState().SetDate(CDate("1460.1.1"));
        GiveCity(1, "AAA", 1);
        GiveCity(2, "BBB", 1);
        GiveCity(3, "CCC", 1);
        GiveCity(4, "AAA", 4);
        SeatDiplomats({"AAA", "BBB", "CCC"}, {{"AAA", 3}, {"BBB", 4}});
    }

    // A day past the last action's pause.
    static void NextMonth()
    {
        // Moves two months despite the name: 1460.1.1 becomes 1460.3.1. Actions built earlier keep
        // their old date.
        CDate today = GetGameDate();
        today.AddMonths(2);
        GetGameState().SetDate(today);
    }

    static void SetTreasury(const char* pTag, int iAmount)
    {
        // Adds the difference to what is there: going from 500 to 20 adds -480.
        Country(pTag).AddToTreasury(CFixedPoint(iAmount) - Country(pTag).GetTreasury());
    }

    // Feeds the estimated income through the country's own reader, as if it came from a save. The
    // key has to be taken by ReadStatement before ReadObject can read the block.
    void SetIncome(const char* pTag, int iIncome)
    {
        std::unique_ptr<CPersistentReader> pReader =
            Reader("income.txt", "c = { estimated_monthly_income = " + std::to_string(iIncome) + " }");
        pReader->ReadStatement();
        pReader->ReadObject(Country(pTag));
    }

    // The command as a forger writes it: the action as it is, no new id.
    static std::unique_ptr<CDiplomaticActionCommand> Forged(const CDiplomaticAction& action)
    {
        // The clone lets the command outlive the temporary action that callers pass in. Unlike
        // CreateCommand, this keeps the loan id the caller set, even an empty one.
        return std::make_unique<CDiplomaticActionCommand>(action.Clone());
    }

    // Dated at the moment of the call, so after a change of date a new offer has to be built.
    static std::unique_ptr<COfferLoanAction> Offer(std::int32_t iAmount, std::int32_t iInterest, std::int32_t iYears)
    {
        return std::make_unique<COfferLoanAction>(Tag("AAA"), Tag("BBB"), iAmount, iInterest, iYears, GetGameDate());
    }

    // Needs a loan offer as the newest entry of BBB's list: the list must not be empty, and the
    // cast is not checked.
    static const COfferLoanAction& PendingOffer()
    {
        return static_cast<const COfferLoanAction&>(*Country("BBB").GetPendingList().back());
    }

    static CPendingLoans& Pending() { return GetGameState().GetPendingLoans(); }

    bool _bCultures = false;
};

// Writes an object as text that Reader can take in again and that two saves can be compared by.
// The buffer is declared outside the inner scope and read after it, so the writer is closed and
// has put out everything by then.
template <typename TObject>
std::string WriteBlocks(const TObject& object, std::uint32_t iKey)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        object.Write(writer, iKey);
    }
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}
}

// Follows one loan of 100 through offer, save, reload and acceptance. Its id ties the steps
// together: the offer, the pending record and finally BBB's debt all carry the same one.
TEST_F(LoansSubsidiesSalesTest, ALoanArrivesIsKeptThroughASaveAndIsTakenOnAcceptance)
{
    SetTreasury("AAA", 500);
    SetTreasury("BBB", 20);
    const std::unique_ptr<CDiplomaticActionCommand> pSent = Offer(100, 5, 5)->CreateCommand();
    const CId loan = static_cast<const COfferLoanAction&>(pSent->GetAction()).GetLoanId();
    EXPECT_TRUE(IsIdOfMachine(loan, 3));
    // Only AAA's machine sends it, with an id of its own range.
    EXPECT_FALSE(HostRelays(*pSent, 4));
    ASSERT_TRUE(HostRelays(*pSent, 3));
    ASSERT_TRUE(Deliver(*pSent));

    // Arrival only files the loan as pending. No money has moved yet, so AAA still has its 500.
    // The expiry is already fixed: five years from 1460.1.1 give 1465.1.1.
    ASSERT_EQ(1u, Pending().GetLoans().size());
    const CLoan* pLoan = Pending().Find(loan);
    ASSERT_NE(nullptr, pLoan);
    EXPECT_EQ(Tag("AAA"), pLoan->GetLender());
    EXPECT_EQ(100, pLoan->GetAmount());
    EXPECT_EQ(5, pLoan->GetInterest());
    EXPECT_EQ(CDate("1465.1.1"), pLoan->GetExpiryDate());
    EXPECT_EQ(CFixedPoint(500), Country("AAA").GetTreasury());
    EXPECT_EQ(loan, PendingOffer().GetLoanId());

    // Saved and read back, the offer and its loan are the same ones.
    const std::string sLoans = WriteBlocks(Pending(), _KEYWORD_LOAN_);
    const std::string sProposals = WriteBlocks(GetGameState().GetProposals(), _KEYWORD_DIPLOMATICACTIONCOMMAND_);
    // Both lists are emptied before reading, and the id must be unknown again; otherwise the
    // checks below could find the old loan instead of the one read back.
    Pending().Clear();
    GetGameState().GetProposals().Clear();
    EXPECT_EQ(nullptr, FindIdObject(loan));
    std::unique_ptr<CPersistentReader> pLoans = Reader("loans.txt", sLoans);
    pLoans->ReadStatement();
    Pending().ReadLoan(*pLoans);
    std::unique_ptr<CPersistentReader> pProposals = Reader("proposals.txt", sProposals);
    pProposals->ReadStatement();
    GetGameState().GetProposals().ReadProposal(*pProposals);
    ASSERT_NE(nullptr, Pending().Find(loan)) << sLoans;
    // An identical second text shows that the loan record lost nothing. That the offer came back
    // too is shown by the answer below, which needs it.
    EXPECT_EQ(sLoans, WriteBlocks(Pending(), _KEYWORD_LOAN_));

    GetGameState().SetDate(CDate("1460.1.2"));
    const std::unique_ptr<CDiplomaticAction> pAnswer = AnswerOf("BBB", ACCEPT);
    // The answer is BBB's, so machine 3 may not send it. A clone goes out here to keep the
    // original for the real sending.
    EXPECT_FALSE(SendAction(*pAnswer->Clone(), 3));
    ASSERT_TRUE(SendAction(*pAnswer, 4));
    // Acceptance moves the loan from the pending list to BBB's debts under its old id. The sum is
    // paid once: BBB goes from 20 to 120, AAA from 500 to 400, and both ledgers book 100.
    EXPECT_TRUE(Pending().GetLoans().empty());
    ASSERT_EQ(1, Country("BBB").GetLoanCount());
    EXPECT_EQ(loan, Country("BBB").GetLoans().front()->GetId());
    EXPECT_EQ(CFixedPoint(120), Country("BBB").GetTreasury());
    EXPECT_EQ(CFixedPoint(400), Country("AAA").GetTreasury());
    EXPECT_EQ(CFixedPoint(100), Country("BBB").GetLedger().GetYearIncome(CCountryLedger::_INCOME_LOAN_));
    EXPECT_EQ(CFixedPoint(100), Country("AAA").GetLedger().GetYearExpense(CCountryLedger::_EXPENSE_LOAN_));
    // Counted in raw units, the smallest steps of the fixed-point type, not in whole points.
    EXPECT_EQ(CFixedPoint::FromRaw(-20), Country("BBB").GetPrestige());
    // Taken once: the same answer again finds neither the offer nor its loan.
    EXPECT_FALSE(SendAction(*pAnswer, 4));
    EXPECT_EQ(1, Country("BBB").GetLoanCount());
}

// Covers the two ways a pending loan ends without being paid: a refusal, and an offer that runs
// out. In both the loan object must be gone and its id free.
TEST_F(LoansSubsidiesSalesTest, ARefusedLoanIsDeletedAndAnUnansweredOneGoesWithItsOffer)
{
    SetTreasury("AAA", 500);
    ASSERT_TRUE(SendAction(*Offer(100, 5, 5), 3));
    const CId refused = PendingOffer().GetLoanId();
    ASSERT_TRUE(SendAction(*AnswerOf("BBB", REFUSE), 4));
    EXPECT_EQ(nullptr, FindIdObject(refused));
    EXPECT_TRUE(Pending().GetLoans().empty());
    EXPECT_EQ(CFixedPoint(500), Country("AAA").GetTreasury());
    EXPECT_EQ(0, Country("BBB").GetLoanCount());

    // CCC is the computer's: its offer waits three days past its filing.
    ASSERT_TRUE(SendAction(*std::make_unique<COfferLoanAction>(Tag("AAA"), Tag("CCC"), 50, 3, 2, GetGameDate()), 3));
    // The id is noted now, because the offer that holds it will be gone after it expires.
    const CId unanswered = static_cast<const COfferLoanAction&>(*Country("CCC").GetPendingList().back()).GetLoanId();
    // Expire has to run before DropUnanswered, which keeps a loan as long as its offer is still
    // listed. In the other order the loan would outlast its offer by one round. Filed on the 1st,
    // the offer is still there on the 4th and goes on the 5th.
    for (const char* pDate : {"1460.1.3", "1460.1.4"})
    {
        GetGameState().GetProposals().Expire(CDate(pDate));
        Pending().DropUnanswered(GetGameState().GetProposals());
    }
    EXPECT_NE(nullptr, Pending().Find(unanswered));
    GetGameState().GetProposals().Expire(CDate("1460.1.5"));
    Pending().DropUnanswered(GetGameState().GetProposals());
    EXPECT_TRUE(Pending().GetLoans().empty());
    EXPECT_EQ(nullptr, FindIdObject(unanswered));
}

// Bad offers are tested at two points, the host's relay and the validity check of a machine that
// executes the command. Answers are then tested against the pending loan, whose terms they must
// repeat exactly.
TEST_F(LoansSubsidiesSalesTest, ForgedLoanOffersAndAnswersAreRefused)
{
    SetTreasury("AAA", 500);
    // Takes the offer and hands it back, so an id can be set in the middle of an expression.
    auto withId = [](std::unique_ptr<COfferLoanAction> pOffer, const CId& id) {
        pOffer->SetLoanId(id);
        return pOffer;
    };
    const CId own(RUNTIME_ID_TYPE + 3, 900);
    // A loan BBB owes CCC: its id is in use, and no offer may name it.
    CLoan* pOwed = new CLoan(Tag("CCC"), CId(RUNTIME_ID_TYPE + 3, 901), 5, 10, 12);
    // The raw pointer is used until the forged answers below, so BBB has to keep this loan until
    // then. It also accounts for the single loan counted at the end.
    Country("BBB").AddLoan(pOwed);
    struct SCase
    {
        const char* _pName;
        std::int32_t _iAmount;
        std::int32_t _iInterest;
        std::int32_t _iYears;
        CId _id;
        bool _bExecutes;    // on an executing machine, which cannot tell the sender's range
    };
    // The values lie just outside the limits: interest runs from 1 to 20 and the term from 1 to 25
    // years. Only the last row passes on an executing machine, since the range of an id can be
    // held against the sender by the host alone.
    const SCase aSent[] = {
        {"no interest", 100, 0, 5, own, false},
        {"interest above 20", 100, 21, 5, own, false},
        {"no years", 100, 5, 0, own, false},
        {"more than 25 years", 100, 5, 26, own, false},
        {"no amount", 0, 5, 5, own, false},
        {"a negative amount", -100, 5, 5, own, false},
        {"more money than there is", 3000000, 5, 5, own, false},
        {"no id", 100, 5, 5, CId(), false},
        {"the id of a loan in play", 100, 5, 5, pOwed->GetId(), false},
        {"an id of another machine", 100, 5, 5, CId(RUNTIME_ID_TYPE + 4, 900), true},
    };
    for (const SCase& c : aSent)
    {
        const std::unique_ptr<CDiplomaticActionCommand> pCommand =
            Forged(*withId(Offer(c._iAmount, c._iInterest, c._iYears), c._id));
        EXPECT_FALSE(HostRelays(*pCommand, 3)) << c._pName;
        EXPECT_EQ(c._bExecutes, RoundTrip(*pCommand)->IsValid()) << c._pName;
    }
    // The same forged form with good values is relayed, so the refusals above come from the
    // changed field. Relaying alone files nothing, and the pending list stays empty.
    EXPECT_TRUE(HostRelays(*Forged(*withId(Offer(100, 5, 5), own)), 3));
    EXPECT_TRUE(Pending().GetLoans().empty());

    ASSERT_TRUE(SendAction(*Offer(100, 5, 5), 3));
    struct SAnswer
    {
        const char* _pName;
        std::function<void(COfferLoanAction&)> _change;
    };
    // Each change breaks one term. The first id belongs to a real loan, but to one already owed
    // and not pending; the second belongs to no loan.
    const SAnswer aAnswers[] = {
        {"the id of the loan in play", [pOwed](COfferLoanAction& a) { a.SetLoanId(pOwed->GetId()); }},
        {"an unused id", [](COfferLoanAction& a) { a.SetLoanId(CId(RUNTIME_ID_TYPE + 3, 902)); }},
        {"a larger amount", [](COfferLoanAction& a) { a.SetAmount(1000); }},
        {"a lower interest", [](COfferLoanAction& a) { a.SetInterest(1); }},
        {"a longer loan", [](COfferLoanAction& a) { a.SetDuration(25); }},
    };
    // A refused answer must leave the offer in place, since each round and the war check below ask
    // AnswerOf for a new answer to that same offer.
    for (const SAnswer& c : aAnswers)
    {
        std::unique_ptr<CDiplomaticAction> pAnswer = AnswerOf("BBB", ACCEPT);
        c._change(static_cast<COfferLoanAction&>(*pAnswer));
        EXPECT_FALSE(SendAction(*pAnswer, 4)) << c._pName;
    }
    // The war between them stops the answer, which finds its loan still waiting.
    ASSERT_TRUE(DeclareWar(Tag("BBB"), Tag("AAA")));
    EXPECT_FALSE(SendAction(*AnswerOf("BBB", ACCEPT), 4));
    EXPECT_EQ(1u, Pending().GetLoans().size());
    EXPECT_EQ(1, Country("BBB").GetLoanCount());
}

// The chance is either 0 or 100 in these cases. With an income of 10, four months make 40, so a
// loan of 50 is taken and one of 30 is not. An interest of 2 percent on 50 is 1: paid monthly that
// is 12 in one year, but 60 in five, more than the sum itself. Interest of 1 wins over the other
// objections, as the first and last rows show.
TEST_F(LoansSubsidiesSalesTest, TheComputerBorrowersChance)
{
    struct SCase
    {
        const char* _pName;
        std::int32_t _iAmount;
        std::int32_t _iInterest;
        std::int32_t _iYears;
        int _iTreasury;         // the borrower's, whose income is 10 a month
        int _iOwed;             // what it owes already
        int _iLenderLoanIncome; // this year, against the lender's income of 10
        int _iChance;
    };
    const SCase aCases[] = {
        {"the lowest interest", 10000, 1, 25, 1000, 0, 0, 100},
        {"a small loan for a year", 50, 2, 1, 100, 0, 0, 100},
        {"below four months' income", 30, 2, 1, 100, 0, 0, 0},
        {"interest over the running time above the sum", 50, 2, 5, 100, 0, 0, 0},
        {"a full treasury", 50, 2, 1, 300, 0, 0, 0},
        {"debts above what it carries", 50, 2, 1, 100, 2580, 0, 0},
        {"a lender that lent enough this year", 50, 2, 1, 100, 0, 2, 0},
        {"the lowest interest from such a lender", 50, 1, 1, 100, 0, 2, 100},
    };
    for (const SCase& c : aCases)
    {
        // The rounds share one world, so each first undoes the last: the date passes the pause,
        // AAA's diplomats are refilled, both ledgers are cleared and the debt to CCC is removed.
        // Without this the 2580 owed in one case would also decide the next.
        NextMonth();
        Country("AAA").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
        for (const char* pTag : {"AAA", "BBB"})
        {
            SetIncome(pTag, 10);
            Country(pTag).GetLedger().Reset();
        }
        SetTreasury("BBB", c._iTreasury);
        Country("BBB").RemoveLoansFrom(Tag("CCC"));
        if (c._iOwed > 0)
            Country("BBB").AddLoan(new CLoan(Tag("CCC"), GenerateId(), 5, c._iOwed, 12));
        // Has to follow the ledger reset above, which would wipe it out.
        Country("AAA").GetLedger().AddIncome(CCountryLedger::_INCOME_LOAN_, CFixedPoint(c._iLenderLoanIncome));
        const std::unique_ptr<COfferLoanAction> pOffer = Offer(c._iAmount, c._iInterest, c._iYears);
        // Before its loan arrives there is nothing to accept.
        EXPECT_EQ(0, pOffer->AIEvaluate()) << c._pName;
        ASSERT_TRUE(Deliver(*pOffer->CreateCommand())) << c._pName;
        // Offers from earlier rounds are never answered, so it matters that PendingOffer takes the
        // newest.
        EXPECT_EQ(c._iChance, PendingOffer().AIEvaluate()) << c._pName;
    }
}

// Subsidies need no answer: the start takes effect on delivery and files no proposal. Payer and
// receiver share a single relation record, which is why the tests look at it from both sides.
TEST_F(LoansSubsidiesSalesTest, SubsidiesStartOnceAndEitherSideEndsThem)
{
    ASSERT_TRUE(SendAction(*std::make_unique<CWarSubsidyAction>(Tag("AAA"), Tag("BBB"), 7, 12, GetGameDate()), 3));
    const auto pSubsidies = RelationOf("BBB", "AAA").GetSubsidies();
    ASSERT_NE(nullptr, pSubsidies);
    EXPECT_TRUE(RelationOf("AAA", "BBB").PaysSubsidies());
    EXPECT_EQ(7, pSubsidies->GetAmount());
    EXPECT_EQ(12, pSubsidies->GetDuration());
    EXPECT_EQ(Tag("AAA"), pSubsidies->GetFirst());
    EXPECT_EQ(1, GetGameState().GetDiplomacy().GetRelations().GetCount());
    EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty());
    // Nobody answers subsidies.
    EXPECT_FALSE(SendAction(*AnswerOf("BBB", ACCEPT), 4));

    // Two of the twelve months have passed, so the subsidies still run, and the pause between
    // actions cannot be the cause of the refusals.
    NextMonth();
    // While they run, a second start is refused either way.
    EXPECT_FALSE(SendAction(*std::make_unique<CWarSubsidyAction>(Tag("AAA"), Tag("BBB"), 7, 12, GetGameDate()), 3));
    EXPECT_FALSE(SendAction(*std::make_unique<CWarSubsidyAction>(Tag("BBB"), Tag("AAA"), 7, 12, GetGameDate()), 4));
    // The receiver ends them.
    CWarSubsidyAction cancel(Tag("BBB"), Tag("AAA"), 0, 0, GetGameDate());
    // A false value turns the action into an ending. Amount and duration may then be 0, which
    // would be refused for a start.
    cancel.SetValue(false);
    ASSERT_TRUE(SendAction(cancel, 4));
    EXPECT_FALSE(RelationOf("AAA", "BBB").HasSubsidies());
    EXPECT_FALSE(RelationOf("BBB", "AAA").HasSubsidies());
    // The relation held nothing but the subsidies, so it goes with them.
    EXPECT_TRUE(GetGameState().GetDiplomacy().GetRelations().IsEmpty());
    // Nothing left to end.
    NextMonth();
    // The action still carries the date of its first sending. With today's date, the refusal comes
    // from there being nothing left to end.
    cancel.SetDate(GetGameDate());
    EXPECT_FALSE(SendAction(cancel, 4));
}

// The term runs from 1 to 60 months: 0 and 61 are refused, and the last check relays exactly 60.
TEST_F(LoansSubsidiesSalesTest, ForgedSubsidiesAreRefused)
{
    struct SCase
    {
        const char* _pName;
        std::int32_t _iAmount;
        std::int32_t _iMonths;
    };
    const SCase aCases[] = {
        {"no month", 7, 0}, {"more than five years", 7, 61}, {"no amount", 0, 12},
        {"a negative amount", -7, 12}, {"more money than there is", 3000000, 12},
    };
    for (const SCase& c : aCases)
    {
        const std::unique_ptr<CDiplomaticActionCommand> pCommand =
            Forged(CWarSubsidyAction(Tag("AAA"), Tag("BBB"), c._iAmount, c._iMonths, GetGameDate()));
        EXPECT_FALSE(HostRelays(*pCommand, 3)) << c._pName;
        EXPECT_FALSE(RoundTrip(*pCommand)->IsValid()) << c._pName;
    }
    EXPECT_TRUE(HostRelays(*Forged(CWarSubsidyAction(Tag("AAA"), Tag("BBB"), 7, 60, GetGameDate())), 3));
}

// The offer alone changes no owner; the answer moves both at once. At a price of 60 AAA goes from
// 10 to 70 and BBB from 100 to 40.
TEST_F(LoansSubsidiesSalesTest, AnAcceptedSaleMovesTheMoneyAndTheProvince)
{
    SetTreasury("AAA", 10);
    SetTreasury("BBB", 100);
    const CFixedPoint fPrestige = Country("AAA").GetPrestige();
    ASSERT_TRUE(SendAction(*std::make_unique<CSellProvAction>(Tag("AAA"), Tag("BBB"), 4, 60, GetGameDate()), 3));
    EXPECT_EQ(Tag("AAA"), Province(4).GetOwnerTag());
    GetGameState().SetDate(CDate("1460.1.2"));
    ASSERT_TRUE(SendAction(*AnswerOf("BBB", ACCEPT), 4));
    EXPECT_EQ(Tag("BBB"), Province(4).GetOwnerTag());
    // The buyer gets control along with ownership, so it can hold the province at once.
    EXPECT_EQ(Tag("BBB"), Province(4).GetControllerTag());
    EXPECT_EQ(CFixedPoint(70), Country("AAA").GetTreasury());
    EXPECT_EQ(CFixedPoint(40), Country("BBB").GetTreasury());
    // Sale money is booked under the peace entries of the ledger, for seller and buyer alike.
    EXPECT_EQ(CFixedPoint(60), Country("AAA").GetLedger().GetYearIncome(CCountryLedger::_INCOME_PEACE_));
    EXPECT_EQ(CFixedPoint(60), Country("BBB").GetLedger().GetYearExpense(CCountryLedger::_EXPENSE_PEACE_));
    // Selling costs the seller 10 raw units of prestige, measured from the value read before the
    // offer.
    EXPECT_EQ(fPrestige - CFixedPoint::FromRaw(10), Country("AAA").GetPrestige());

    // A refusal changes nothing.
    NextMonth();
    ASSERT_TRUE(SendAction(*std::make_unique<CSellProvAction>(Tag("AAA"), Tag("BBB"), 1, 0, GetGameDate()), 3));
    ASSERT_TRUE(SendAction(*AnswerOf("BBB", REFUSE), 4));
    EXPECT_EQ(Tag("AAA"), Province(1).GetOwnerTag());
    EXPECT_EQ(CFixedPoint(70), Country("AAA").GetTreasury());
}

TEST_F(LoansSubsidiesSalesTest, ASaleNamesALandProvinceTheSellerOwnsAndHolds)
{
    // AAA owns province 5 but CCC holds it, which makes the row where ownership alone is not
    // enough.
    GiveCity(5, "AAA", 2);
    Occupy(5, "CCC");
    struct SCase
    {
        const char* _pName;
        std::int32_t _iProvince;
        std::int32_t _iPrice;
    };
    // The world was made with 8, so 8 is the first number past the last province, and 0 is the
    // null province. Province 4 is AAA's own and held by it, so in the last two rows only the
    // price can be at fault.
    const SCase aCases[] = {
        {"no province", -1, 10},      {"the null province", 0, 10},      {"beyond the map", 8, 10},
        {"far beyond it", 100000, 10}, {"the buyer's own", 2, 10},        {"a third country's", 3, 10},
        {"one held by another", 5, 10}, {"a negative price", 4, -10},     {"more money than there is", 4, 3000000},
    };
    for (const SCase& c : aCases)
    {
        const std::unique_ptr<CDiplomaticActionCommand> pCommand =
            Forged(CSellProvAction(Tag("AAA"), Tag("BBB"), c._iProvince, c._iPrice, GetGameDate()));
        EXPECT_FALSE(HostRelays(*pCommand, 3)) << c._pName;
        EXPECT_FALSE(RoundTrip(*pCommand)->IsValid()) << c._pName;
    }
    // A price of 0 is allowed: a province may be given away.
    EXPECT_TRUE(HostRelays(*Forged(CSellProvAction(Tag("AAA"), Tag("BBB"), 4, 0, GetGameDate())), 3));

    // The province is tested again when the answer executes.
    ASSERT_TRUE(SendAction(*std::make_unique<CSellProvAction>(Tag("AAA"), Tag("BBB"), 4, 10, GetGameDate()), 3));
    // The offer was valid when sent, and the occupation comes between it and the answer. The
    // acceptance then fails and AAA stays the owner.
    Occupy(4, "CCC");
    EXPECT_FALSE(SendAction(*AnswerOf("BBB", ACCEPT), 4));
    EXPECT_EQ(Tag("AAA"), Province(4).GetOwnerTag());
}

// Checks the sum behind the computer's decision to buy, one province and one price at a time. The
// result is not held to 0 or above: the row without a core gives 10 + 25 + 10 - 99 = -54.
TEST_F(LoansSubsidiesSalesTest, TheComputerBuyersChance)
{
    GetCultureDatabase()->Load(*Reader("cultures.txt", "scandinavian = { swedish danish } germanic = { saxon }"));
    // Set right after loading, so that the teardown releases the database however the test ends.
    _bCultures = true;
    LoadReligions("christian = { catholic = { } protestant = { } } muslim = { sunni = { } }");
    MakeCountries();
    CCultureDatabase& cultures = *GetCultureDatabase();
    Country("BBB").SetPrimaryCulture(cultures.Find("swedish"));
    Country("BBB").AddAcceptedCulture(cultures.Find("saxon"));
    Country("BBB").SetReligion(GetReligionDatabase()->Find("catholic"));
    // The expected chances are written as sums to show their terms: the price term first, then 20
    // for the buyer's core, 25 for its primary culture, -20 for a culture it does not accept, 10
    // for its own religion. The small deduction is 1 with the buyer's core, 2 when CCC has one as
    // well, and 99 with none. A price above the treasury takes off 200.
    struct SCase
    {
        const char* _pName;
        int _iBaseTax;
        std::int32_t _iPrice;
        const char* _pCulture;
        const char* _pReligion;
        bool _bBuyersCore;
        bool _bOtherCore;
        int _iTreasury;
        int _iChance;
    };
    // 25 x tax / (price + 1), within 1..40, then the other terms; no map, so no land border.
    const SCase aCases[] = {
        {"a free province, its own culture and religion", 10, 0, "swedish", "catholic", true, false, 100, 40 + 20 + 25 + 10 - 1},
        {"cheap: clamped to 1", 1, 100, "danish", "protestant", true, false, 100, 1 + 20 + 10 - 1},
        {"an accepted culture, another faith", 4, 9, "saxon", "sunni", true, false, 100, 10 + 20 - 10 - 1},
        {"neither border, port nor core", 4, 9, "swedish", "catholic", false, false, 100, 10 + 25 + 10 - 99},
        {"a culture it does not accept", 4, 9, "saxon", "catholic", true, true, 100, 10 + 20 - 20 + 10 - 2},
        {"above its treasury", 4, 9, "swedish", "catholic", true, false, 2, 10 + 20 + 25 + 10 - 1 - 200},
    };
    // The price term divides in whole numbers before the limits apply. Tax 10 at price 0 gives 250
    // / 1, cut to 40; tax 1 at price 100 gives 25 / 101 = 0, raised to 1; tax 4 at price 9 gives
    // 100 / 10 = 10.
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        // A new world for each row, so cores do not pile up on province 5: CCC's core from the
        // fifth row would otherwise lower the sixth.
        MakeCountries();
        Country("BBB").SetPrimaryCulture(cultures.Find("swedish"));
        // The row is picked by its name, so renaming it in the table without changing this text
        // would give BBB the accepted culture after all.
        if (std::string(c._pName) != "a culture it does not accept")
            Country("BBB").AddAcceptedCulture(cultures.Find("saxon"));
        Country("BBB").SetReligion(GetReligionDatabase()->Find("catholic"));
        GiveCity(5, "AAA", c._iBaseTax);
        Province(5).SetCulture(cultures.Find(c._pCulture), false);
        Province(5).SetReligion(GetReligionDatabase()->Find(c._pReligion), false);
        if (c._bBuyersCore)
            Province(5).AddCore(Tag("BBB"), false);
        if (c._bOtherCore)
            Province(5).AddCore(Tag("CCC"), false);
        SetTreasury("BBB", c._iTreasury);
        // Evaluated without being sent: unlike a loan, a sale has no pending record that must
        // arrive first.
        EXPECT_EQ(c._iChance, CSellProvAction(Tag("AAA"), Tag("BBB"), 5, c._iPrice, GetGameDate()).AIEvaluate());
    }
}
