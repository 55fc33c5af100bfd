// Three acts that the recipient never answers, each taking effect when its command executes:
// - CInsultAction ("insultaction", "INSULT"): relation -50 both ways, a casus belli for the
//   recipient against the actor, the actor loses 0.01 prestige;
// - CGiftAction ("giftaction", "SENDGIFT"): money from the actor to the recipient, its cost
//   worked out on the day it executes and paid in full (only the sender's own treasury can
//   go below zero), and a relation gain from two draws of the shared generator;
// - CClaimAction ("claimaction", "CLAIM"): the actor claims the throne of a country its royal
//   house married into: relation -25 with every country it is married to, a casus belli
//   against the recipient, +1 badboy and +0.02 prestige. The marriage stays.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/fixedpoint.h"

class CInsultAction : public CDiplomaticAction
{
public:
    CInsultAction();
    CInsultAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_INSULTACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Both countries of the game, not at war.
    bool IsPossible() const override;
    bool CanSend() const override { return CDiplomaticAction::CanSend() && IsPossible(); }
    CString GetKeyword() const override { return "INSULT"; }

private:
    CInsultAction(const CInsultAction& other) = default;
};

class CGiftAction : public CDiplomaticAction
{
public:
    CGiftAction();
    CGiftAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_GIFTACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    // "SENDGIFTTITLE" with the cost.
    CString GetTitle() const override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Both countries of the game, not at war; the treasury is the sender's business.
    bool IsPossible() const override;
    // Diplomats, the treasury at least the cost, not at war.
    bool CanSend() const override;
    // The sender's treasury aside: what it spent in the meantime is its own overdraft.
    bool MayBePosted() const override { return CDiplomaticAction::CanSend() && IsPossible(); }
    CString GetKeyword() const override { return "SENDGIFT"; }

    // 20 x the clamped product of the two countries' city factors and the actor's ruler's
    // diplomacy: 6.6 to 60.
    CFixedPoint GetCost() const;

private:
    CGiftAction(const CGiftAction& other) = default;
};

class CClaimAction : public CDiplomaticAction
{
public:
    CClaimAction();
    CClaimAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_CLAIMACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // The actor's house is married into the recipient's.
    bool IsPossible() const override;
    bool CanSend() const override { return CDiplomaticAction::CanSend() && IsPossible(); }
    CString GetKeyword() const override { return "CLAIM"; }

private:
    CClaimAction(const CClaimAction& other) = default;
};
