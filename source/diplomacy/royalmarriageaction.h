// CRoyalMarriageAction ("royal_marriage", text keywords "RM" and "BREAKRM"): the actor proposes
// a royal marriage to the recipient (value 1), who answers, or breaks the marriage they have
// (value 0), which needs no answer and ends it when its command executes.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/fixedpoint.h"

class CRoyalMarriageAction : public CDiplomaticAction
{
public:
    CRoyalMarriageAction();
    CRoyalMarriageAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, bool bValue);

    std::uint32_t GetType() const override { return _KEYWORD_ROYAL_MARRIAGE_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // A proposal while they are not married, a break while they are.
    bool IsPossible() const override;
    // Diplomats, both governments allow marriages, one religion group, no pause, neither a
    // subject, no war between them, none of these already pending.
    bool CanSend() const override;
    // (relation + 200) / 4 and its terms, clamped to 1..99.
    int AIEvaluate() const override;
    // The same with the recipient's distance to the actor's country measured before: the
    // computer's diplomat asks several kinds of action between the same two countries at once.
    int AIEvaluate(CFixedPoint fRecipientDistance) const;
    bool IsProposal() const override { return GetValue(); }
    CString GetKeyword() const override { return GetValue() ? "RM" : "BREAKRM"; }
    // The proposal dialog's title: "MARREQTITLE" or "MARBREAKTITLE".
    CString GetDialogTitle() const;

private:
    CRoyalMarriageAction(const CRoyalMarriageAction& other) = default;
    void Break();
    void Accept();
    void Refuse();
};
