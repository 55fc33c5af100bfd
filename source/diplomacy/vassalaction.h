// CVassalAction ("vassalaction", text keywords "VASSAL", "CANCELVASSAL", "BREAKVASSAL"): the
// actor proposes to make the recipient its vassal (value 1), which the recipient answers; or one
// side of their vassalage ends it (value 0): the overlord releases its vassal or the vassal breaks
// free, at once and unanswered. Accepted vassalage ends the new vassal's other alliances.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/fixedpoint.h"

class CVassalAction : public CDiplomaticAction
{
public:
    CVassalAction();
    CVassalAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);

    std::uint32_t GetType() const override { return _KEYWORD_VASSALACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Proposed: the recipient no subject and not in a war, married, allied and a relation of
    // at least 190. Ended: no truce, and one of them the other's overlord.
    bool IsPossible() const override;
    // Diplomats, then IsPossible.
    bool CanSend() const override;
    int AIEvaluate() const override;
    // The same with the recipient's distance to the actor's country measured before: the
    // computer's diplomat asks several kinds of action between the same two countries at once.
    int AIEvaluate(CFixedPoint fRecipientDistance) const;
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_ && GetValue(); }
    CString GetKeyword() const override;

private:
    CVassalAction(const CVassalAction& other) = default;
    // The actor's relation record towards the recipient holds it as its vassal.
    bool IsOverlord() const;
    void Accept();
    void End();
};
