/*
 * Carries a loan offer through its two steps, with the actor as lender and the recipient as
 * borrower. CreateCommand draws an id for the offer, and DoEffect at the sent stage parks a CLoan
 * under that id among the game's pending loans. A later stage takes it out again by the same id:
 * acceptance moves the money and hands the loan to the borrower, any other answer drops it.
 * IsPossible checks the id to match, unused for an offer and pending for an answer. AIEvaluate
 * works in between, while the loan is still pending.
 */
#include "diplomacy/loanaction.h"

#include "command/commandfields.h"
#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/loan.h"
#include "country/relation.h"
#include "diplomacy/diplomacysupport.h"
#include "diplomacy/pendingloans.h"
#include "foundation/idregistry.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"

using namespace DiplomacySupport;

namespace
{
    bool AtPeace(const CCountryTag& actor, const CCountryTag& recipient)
    {
        const CRelation* pRelation = RelationOf(actor, recipient);
        return pRelation != nullptr && !pRelation->IsAtWar();
    }
}

COfferLoanAction::COfferLoanAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), _STAGE_SENT_, true) {}

COfferLoanAction::COfferLoanAction(const CCountryTag& actor, const CCountryTag& recipient, std::int32_t iAmount,
                                   std::int32_t iInterest, std::int32_t iDuration, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true), _iAmount(iAmount), _iInterest(iInterest),
      _iDuration(iDuration)
{
}

std::unique_ptr<CDiplomaticAction> COfferLoanAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new COfferLoanAction(*this));
}

void COfferLoanAction::WriteMembers(CPersistentWriter& writer) const
{
    CDiplomaticAction::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_AMOUNT_, _iAmount);
    writer.WriteInt(_KEYWORD_DURATION_, _iDuration);
    writer.WriteInt(_KEYWORD_INTEREST_, _iInterest);
    writer.WriteId(_KEYWORD_LOAN_, _loan);
}

void COfferLoanAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_AMOUNT_:
    case _KEYWORD_DURATION_:
    case _KEYWORD_INTEREST_:
    {
        std::int32_t& iField = iKey == _KEYWORD_AMOUNT_ ? _iAmount : iKey == _KEYWORD_DURATION_ ? _iDuration : _iInterest;
        // A value that does not read leaves a term no offer may have.
        if (!reader.ReadInt(iField))
            iField = 0;
        break;
    }
    case _KEYWORD_LOAN_:
        if (!reader.ReadId(_loan))
            _loan = CId();
        break;
    default:
        CDiplomaticAction::HandleToken(reader, iKey);
        break;
    }
}

bool COfferLoanAction::HasSameTerms(const CDiplomaticAction& other) const
{
    const auto* pOther = dynamic_cast<const COfferLoanAction*>(&other);
    // The id counts as a term, so two offers with equal figures but different ids are not the
    // same.
    return pOther != nullptr && CDiplomaticAction::HasSameTerms(other) && pOther->_iAmount == _iAmount &&
           pOther->_iInterest == _iInterest && pOther->_iDuration == _iDuration && pOther->_loan == _loan;
}

std::unique_ptr<CDiplomaticActionCommand> COfferLoanAction::CreateCommand()
{
    // Only a new offer draws an id, and before the command is made; an answer must keep the id it
    // has, or DoEffect would not find the pending loan.
    if (GetStage() == _STAGE_SENT_)
        _loan = GenerateId();
    return CDiplomaticAction::CreateCommand();
}

CLoan* COfferLoanAction::FindLoan() const { return GetGameState().GetPendingLoans().Find(_loan); }

bool COfferLoanAction::HasSoundTerms() const
{
    return IsAmount(_iAmount) && _iInterest >= _MIN_INTEREST_ && _iInterest <= _MAX_INTEREST_ &&
           _iDuration >= _MIN_YEARS_ && _iDuration <= _MAX_YEARS_;
}

bool COfferLoanAction::IsPossible() const
{
    if (!AtPeace(GetActor(), GetRecipient()) || !HasSoundTerms())
        return false;
    return GetStage() == _STAGE_SENT_ ? IsUnusedRuntimeId(_loan) : FindLoan() != nullptr;
}

bool COfferLoanAction::CanSend() const
{
    // IsPossible is not used here: its id test has a meaning only once CreateCommand has drawn the
    // id.
    return AtPeace(GetActor(), GetRecipient()) && CDiplomaticAction::CanSend();
}

bool COfferLoanAction::IsFromMachine(std::uint32_t iMachineId) const
{
    // An answer carries the id drawn for the offer, which may belong to another machine, so the id
    // is tested for the offer alone.
    return GetStage() != _STAGE_SENT_ || IsIdOfMachine(_loan, iMachineId);
}

CString COfferLoanAction::GetDescription() const
{
    return GetMessageText(AtPeace(GetActor(), GetRecipient()) ? "OFFER_LOAN_DESCR" : "OFFER_LOAN_HAS_WAR");
}

void COfferLoanAction::DoEffect()
{
    CPendingLoans& pending = GetGameState().GetPendingLoans();
    if (GetStage() == _STAGE_SENT_)
    {
        // The term is given in years and the loan takes months: 5 years make 60. No money moves
        // yet.
        pending.Add(std::make_unique<CLoan>(GetActor(), _loan, _iInterest, _iAmount, 12 * _iDuration));
        return;
    }
    // Take removes the loan, so a second answer to the same offer finds nothing and has no effect;
    // a declined loan is destroyed when pLoan goes out of scope.
    std::unique_ptr<CLoan> pLoan = pending.Take(_loan);
    if (pLoan == nullptr)
        return;
    if (GetStage() == _STAGE_ACCEPTED_)
    {
        Accept(*pLoan);
        // Ownership passes to the borrower last, after Accept has read the amount from the loan.
        GetRecipientCountry()->AddLoan(pLoan.release());
    }
    else
        Report("DECLINELOAN", "DECLINELOANOTHER");
}

void COfferLoanAction::Accept(CLoan& loan)
{
    CCountry* pBorrower = GetRecipientCountry();
    const CFixedPoint fAmount(loan.GetAmount());
    pBorrower->AddIncome(CCountryLedger::_INCOME_LOAN_, fAmount);
    GetActorCountry()->Spend(CCountryLedger::_EXPENSE_LOAN_, fAmount);
    pBorrower->AddPrestige(CFixedPoint::FromRaw(-20));
    Report("ACCEPTLOAN", "ACCEPTLOANOTHER");
}

void COfferLoanAction::Report(const char* pBorrowerKey, const char* pLenderKey) const
{
    const bool bBorrower = IsLocalPlayer(GetRecipient());
    // Only a machine whose player is one of the two parties posts a message, and it names the
    // other side.
    if (!bBorrower && !IsLocalPlayer(GetActor()))
        return;
    CList<CMessageValue> values = LocalTitleValues();
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
    values.AddTail(CMessageValue::Plain("OTHER", (bBorrower ? GetActor() : GetRecipient()).GetName()));
    Post(bBorrower ? pBorrowerKey : pLenderKey, values, GetRecipient(), GetActor(), nullptr);
}

int COfferLoanAction::AIEvaluate() const
{
    const CLoan* pLoan = FindLoan();
    const CCountry* pBorrower = GetRecipientCountry();
    const CCountry* pLender = GetActorCountry();
    if (pLoan == nullptr || pBorrower == nullptr || pLender == nullptr)
        return 0;
    // The interest enters as a share: 5 percent is 0.05.
    const CFixedPoint fInterest = CFixedPoint::FromRaw(_iInterest * 10);
    const CFixedPoint fAmount(_iAmount);
    const CFixedPoint fIncome = pBorrower->GetEstimatedMonthlyIncome();
    const CFixedPoint fTreasury = pBorrower->GetTreasury();
    // At 1 percent or less the answer is yes at once, whatever the debts, the treasury or the
    // lender's loan income.
    if (!(fInterest > CFixedPoint::FromRaw(10)))
        return 100;
    bool bOk = !(fInterest > CFixedPoint::FromRaw(250));
    // The new loan counts towards the debt. With a treasury of 100 and a monthly income of 10 the
    // limit is 100 + 250 x 10 = 2600.
    CFixedPoint fDebt = fAmount;
    for (const CLoan* pOwed : pBorrower->GetLoans())
        fDebt += CFixedPoint(pOwed->GetAmount());
    if (fDebt > fTreasury + CFixedPoint(250) * fIncome)
        bOk = false;
    if (fAmount * fInterest > CFixedPoint(12) * fIncome)
        bOk = false;
    if (fTreasury > CFixedPoint(24) * fIncome)
        bOk = false;
    // I x A x m above A, for a positive amount: I x m above 1 (the product itself would
    // overflow the fixed point for large sums).
    const int iMonths = pLoan->GetExpiryDate().GetTotalMonths() - GetGameDate().GetTotalMonths();
    // At 5 percent, 12 months give 0.6 and pass, while 24 give 1.2 and fail.
    if (fInterest * CFixedPoint(iMonths) > CFixedPoint(1))
        bOk = false;
    if (fAmount < CFixedPoint(4) * fIncome)
        bOk = false;
    // A lender whose loan income in the ledger's year is above a tenth of its monthly income is
    // refused even when the terms are good.
    if (pLender->GetLedger().GetYearIncome(CCountryLedger::_INCOME_LOAN_) >
        CFixedPoint::FromRaw(100) * pLender->GetEstimatedMonthlyIncome())
        return 0;
    return bOk ? 100 : 0;
}
