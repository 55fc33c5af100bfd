// CGuaranteeAction ("guaranteeaction", text keyword "GUARANT") and CWarningAction
// ("warningaction", "WARN"): the actor guarantees the recipient's independence, or warns it.
// Nobody answers either: when the command executes, a guarantee (warning) record from the actor
// to the recipient joins the relations list and both countries' records, which keep one of
// each kind per direction. A later declaration of war reads them for its casus belli. Neither
// changes relation values or prestige, and neither has a cancelling form.
#pragma once

#include "diplomacy/diplomaticaction.h"

#include <memory>

class CDiplomaticAgreement;
class CRelation;

// What the guarantee and the warning share; the kind gives its keys, its test and its record.
class CStandingTieAction : public CDiplomaticAction
{
public:
    struct SKeys
    {
        const char* _pHas;          // the actor has one already
        const char* _pDescription;
        const char* _pNew;          // as the recipient sees it
        const char* _apMessages[3]; // to the actor, to the recipient, to the others
    };

    // The record, from the actor to the recipient dated the action's day, whatever the stage.
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Both countries of the game, not at war, and no record of the kind from the actor yet.
    bool IsPossible() const override;
    bool CanSend() const override { return CDiplomaticAction::CanSend() && IsPossible(); }

protected:
    CStandingTieAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, const SKeys& keys);
    CStandingTieAction(const CStandingTieAction& other) = default;
    // The actor's record towards the recipient holds one of the kind from the actor.
    virtual bool HasTie(const CRelation& actorTowardsRecipient) const = 0;
    virtual std::shared_ptr<CDiplomaticAgreement> NewRecord() const = 0;

private:
    const SKeys* _pKeys;
};

class CGuaranteeAction : public CStandingTieAction
{
public:
    CGuaranteeAction();
    CGuaranteeAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_GUARANTEEACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    CString GetKeyword() const override { return "GUARANT"; }

private:
    CGuaranteeAction(const CGuaranteeAction& other) = default;
    bool HasTie(const CRelation& actorTowardsRecipient) const override;
    std::shared_ptr<CDiplomaticAgreement> NewRecord() const override;
};

class CWarningAction : public CStandingTieAction
{
public:
    CWarningAction();
    CWarningAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_WARNINGACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    CString GetKeyword() const override { return "WARN"; }

private:
    CWarningAction(const CWarningAction& other) = default;
    bool HasTie(const CRelation& actorTowardsRecipient) const override;
    std::shared_ptr<CDiplomaticAgreement> NewRecord() const override;
};
