// CTradeAgreementAction ("tradeagreementaction", text keywords "TRADE" and "CANCELTRADE"): the
// actor proposes a trade agreement (value 1), which the recipient answers, or cancels the one
// they have (value 0), which takes effect when its command executes and is never answered.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/fixedpoint.h"

class CTradeAgreementAction : public CDiplomaticAction
{
public:
    CTradeAgreementAction();
    CTradeAgreementAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);

    std::uint32_t GetType() const override { return _KEYWORD_TRADEAGREEMENTACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Proposed: no agreement and no war between them. Cancelled: an agreement.
    bool IsPossible() const override;
    // Diplomats, no pause, then IsPossible.
    bool CanSend() const override;
    int AIEvaluate() const override;
    // The same with the recipient's distance to the actor's country measured before: the
    // computer's diplomat asks several kinds of action between the same two countries at once.
    int AIEvaluate(CFixedPoint fRecipientDistance) const;
    // Only the proposal: an answer to a cancellation would end an agreement made after it
    // in the actor's name.
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_ && GetValue(); }
    CString GetKeyword() const override { return GetValue() ? "TRADE" : "CANCELTRADE"; }

private:
    CTradeAgreementAction(const CTradeAgreementAction& other) = default;
};
