// COfferLoanAction ("offerloan", text keyword "OFFERLOAN"): the actor offers the recipient a
// loan of a whole amount at a yearly interest in whole percent for a number of years. The offer
// takes a new id of its sender's machine when it is first sent; on arrival a loan record under
// that id joins the game's pending loans; the acceptance moves it into the borrower's loan list
// with the money, the refusal deletes it. The lender's treasury is not tested: it may fall
// below zero.
//
// Terms that hold: an amount from 1 to the largest the money can carry, interest 1 to 20,
// 1 to 25 years; at stage 0 the id is an unused run-time id (of the sender's own range, which
// the host tests), later stages find its loan among the pending ones.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/id.h"

class CLoan;

class COfferLoanAction : public CDiplomaticAction
{
public:
    static constexpr std::int32_t _MIN_INTEREST_ = 1;
    static constexpr std::int32_t _MAX_INTEREST_ = 20;
    static constexpr std::int32_t _MIN_YEARS_ = 1;
    static constexpr std::int32_t _MAX_YEARS_ = 25;

    COfferLoanAction();
    COfferLoanAction(const CCountryTag& actor, const CCountryTag& recipient, std::int32_t iAmount,
                     std::int32_t iInterest, std::int32_t iDuration, const CDate& date);

    // Base keys, then "amount", "duration", "interest", "loan".
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override { return _KEYWORD_OFFERLOAN_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    // At stage 0 a new loan id first.
    std::unique_ptr<CDiplomaticActionCommand> CreateCommand() override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override { return "OFFER_LOAN_REQ_DESCR"; }
    // Not at war, the terms hold, and the id as above.
    bool IsPossible() const override;
    bool CanSend() const override;
    bool MayBePosted() const override { return CanSend() && IsPossible(); }
    bool IsFromMachine(std::uint32_t iMachineId) const override;
    // The computer borrower's chance: 100 or 0.
    int AIEvaluate() const override;
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_; }
    CString GetKeyword() const override { return "OFFERLOAN"; }
    bool HasSameTerms(const CDiplomaticAction& other) const override;

    void SetAmount(std::int32_t iAmount) { _iAmount = iAmount; }
    void SetInterest(std::int32_t iInterest) { _iInterest = iInterest; }
    void SetDuration(std::int32_t iYears) { _iDuration = iYears; }
    std::int32_t GetAmount() const { return _iAmount; }
    std::int32_t GetInterest() const { return _iInterest; }
    std::int32_t GetDuration() const { return _iDuration; }
    const CId& GetLoanId() const { return _loan; }
    void SetLoanId(const CId& id) { _loan = id; }
    // The offer's loan among the pending ones; null when it is not there.
    CLoan* FindLoan() const;

private:
    COfferLoanAction(const COfferLoanAction& other) = default;
    bool HasSoundTerms() const;
    void Accept(CLoan& loan);
    // The report of the answer to the lender's and the borrower's players.
    void Report(const char* pBorrowerKey, const char* pLenderKey) const;

    std::int32_t _iAmount = 0;      // "amount", whole money
    std::int32_t _iInterest = 0;    // "interest", yearly percent
    std::int32_t _iDuration = 0;    // "duration", years
    CId _loan;                      // "loan"
};
