// CRequestPeaceAction ("requestpeace", text keyword "PEACE"): the actor puts peace terms
// ("terms", a CPeaceOffer) to its enemy, the recipient, who accepts or refuses. Accepted, the
// terms are carried out and the parties leave the war; refused, the recipient pays a point of
// stability when the demand was enforceable. Every copy recomputes the enforceable flag from the
// war as it stands, and the refusal recomputes it once more when it takes effect.
//
// AcceptPeace carries accepted terms out without a command, for the event effects.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "diplomacy/peaceoffer.h"
#include "foundation/list.h"
#include "gamestate/messagevalue.h"

class CRequestPeaceAction : public CDiplomaticAction
{
public:
    CRequestPeaceAction();
    CRequestPeaceAction(const CCountryTag& actor, const CCountryTag& recipient, const CPeaceOffer& terms,
                        const CDate& date);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override { return _KEYWORD_REQUESTPEACE_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    // Stage 2 carries the terms out, stage 1 is the refusal.
    void DoEffect() override;
    CString GetDescription() const override;
    // A war between them with both sides filled that one of them leads, and sound terms: no
    // negative sum, a union only in a succession war.
    bool IsPossible() const override;
    bool CanSend() const override;
    // Sendable, and every ceded province still the giving side's own.
    bool MayBePosted() const override;
    // Drawn on the authority only: an even war's age limit comes from the computer players'
    // own generator.
    int AIEvaluate() const override;
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_; }
    CString GetKeyword() const override { return "PEACE"; }
    bool HasSameTerms(const CDiplomaticAction& other) const override;

    CPeaceOffer GetTerms() const;
    // The recipient controls no province and cannot refuse: a computer country asks, or the
    // terms are a demand priced at most 100. Such a proposal is accepted without a dialog.
    bool IsAcceptedUnasked() const;

private:
    CRequestPeaceAction(const CRequestPeaceAction& other);
    // Both parties' relation records hold a war.
    bool AreAtWar() const;
    // The values every message of the request opens with.
    CList<CMessageValue> MessageValues() const;
    void Accept();
    void Refuse();

    CPeaceOffer _terms;     // "terms"
};

// The peace the actor asked of the recipient with these terms is made today, without a command;
// false (and nothing done) when it is not possible.
bool AcceptPeace(const CCountryTag& actor, const CCountryTag& recipient, const CPeaceOffer& terms);
