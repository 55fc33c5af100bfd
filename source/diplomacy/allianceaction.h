// CAllianceAction ("allianceaction", text keywords "ALLIANCE" and "CANCELALIANCE"): the actor
// offers the recipient an alliance (value 1), which the recipient answers, or cancels the one
// they have (value 0), which needs no answer and ends it when its command executes.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/fixedpoint.h"

class CAllianceAction : public CDiplomaticAction
{
public:
    CAllianceAction();
    CAllianceAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);

    std::uint32_t GetType() const override { return _KEYWORD_ALLIANCEACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // The offer: not allied, not at war, the actor no subject, the recipient none but the
    // actor's. The cancellation: allied, no war between them nor of either, the same subjects.
    bool IsPossible() const override;
    // Diplomats, no pause, no cancellation of a union partner's alliance, then IsPossible.
    bool CanSend() const override;
    int AIEvaluate() const override;
    // The same with the recipient's distance to the actor's country measured before: the
    // computer's diplomat asks several kinds of action between the same two countries at once.
    int AIEvaluate(CFixedPoint fRecipientDistance) const;
    bool IsProposal() const override { return GetValue(); }
    CString GetKeyword() const override { return GetValue() ? "ALLIANCE" : "CANCELALIANCE"; }

private:
    CAllianceAction(const CAllianceAction& other) = default;
};
