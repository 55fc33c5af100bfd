// CCallAction ("callaction", text keyword "CALL"): the actor calls an ally (or its overlord),
// the recipient, to join its war against one enemy ("versus"). Only a declaration of war makes
// calls, executing each at once on every machine; the sender's view never offers one, so a
// posted call at stage 0 is refused. The recipient answers: accepting puts it into the war on
// the actor's side, refusing costs the alliance. The war is always found anew from the actor's
// relation record towards the enemy.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/list.h"
#include "gamestate/messagevalue.h"

class CCallAction : public CDiplomaticAction
{
public:
    CCallAction();
    CCallAction(const CCountryTag& actor, const CCountryTag& recipient, const CCountryTag& versus, const CDate& date);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override { return _KEYWORD_CALLACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // An alliance (or the actor is the recipient's vassal), the recipient not at war with the
    // enemy, the actor at war with it, the recipient not in that war yet, and at war in no
    // other war with any member of the side it would fight.
    bool IsPossible() const override;
    bool MayBePosted() const override { return false; }
    int AIEvaluate() const override;
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_; }
    CString GetKeyword() const override { return "CALL"; }
    bool HasSameTerms(const CDiplomaticAction& other) const override;

    const CCountryTag& GetVersus() const { return _versus; }

private:
    CCallAction(const CCallAction& other) = default;
    // The values every message of the call opens with.
    CList<CMessageValue> MessageValues() const;
    void Accept();
    void Refuse();

    CCountryTag _versus;    // "versus"
};
