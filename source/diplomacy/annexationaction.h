// CAnnexationAction ("annexationaction", text keyword "ANNEX"): an overlord proposes to its
// vassal that it be annexed; accepted, the overlord takes the whole country over. The relation
// of at least 190 and the vassalage older than ten years are the sender's conditions, tested
// when the proposal is sent; the acceptance needs only the vassalage to stand.
#pragma once

#include "diplomacy/diplomaticaction.h"

class CAnnexationAction : public CDiplomaticAction
{
public:
    CAnnexationAction();
    CAnnexationAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);

    std::uint32_t GetType() const override { return _KEYWORD_ANNEXATIONACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // The actor is the recipient's overlord.
    bool IsPossible() const override;
    // Diplomats, the recipient a subject of the actor only and in no war, a relation of at
    // least 190, and today later than the vassalage's start plus ten years.
    bool CanSend() const override;
    int AIEvaluate() const override;
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_; }
    CString GetKeyword() const override { return "ANNEX"; }

private:
    CAnnexationAction(const CAnnexationAction& other) = default;
    // Today is later than the start of the vassalage plus ten years.
    bool IsVassalageOldEnough() const;
};
