// CEmbargoAction ("embargoaction", text keywords "EMBARGO" and "REVOKEEMBARGO"): the actor
// refuses trade with the recipient (value 1) or lifts the refusal (value 0). Nobody answers it:
// it takes effect when its command executes, on the actor's relation record only.
#pragma once

#include "diplomacy/diplomaticaction.h"

class CEmbargoAction : public CDiplomaticAction
{
public:
    CEmbargoAction();
    CEmbargoAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, bool bValue);

    std::uint32_t GetType() const override { return _KEYWORD_EMBARGOACTION_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Issued: not refusing yet, and the recipient is neither the actor's senior union partner
    // nor its overlord. Revoked: refusing.
    bool IsPossible() const override;
    // Diplomats, no pause, then IsPossible.
    bool CanSend() const override;
    CString GetKeyword() const override { return GetValue() ? "EMBARGO" : "REVOKEEMBARGO"; }

private:
    CEmbargoAction(const CEmbargoAction& other) = default;
};
