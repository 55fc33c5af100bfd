// CWarSubsidyAction ("warsubsidy", "WAR_SUBSIDIES" / "WARSUB_CANCEL"): the actor starts paying
// the recipient a whole amount every month for a number of months (value 1), or ends the
// subsidies between the two, whichever side pays (value 0). Nobody answers it. The monthly
// payment and the end after the months are the subsidies record's own.
//
// Terms that hold for value 1: an amount from 1 to the largest the money carries, 1 to 60
// months (the most the subsidy dialog offers).
#pragma once

#include "diplomacy/diplomaticaction.h"

class CWarSubsidyAction : public CDiplomaticAction
{
public:
    static constexpr std::int32_t _MAX_MONTHS_ = 60;

    CWarSubsidyAction();
    CWarSubsidyAction(const CCountryTag& actor, const CCountryTag& recipient, std::int32_t iAmount,
                      std::int32_t iMonths, const CDate& date);

    // Base keys, then "duration", "amount".
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override { return _KEYWORD_WARSUBSIDY_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override;
    // Value 1: no subsidies between the two and sound terms; value 0: subsidies between them.
    bool IsPossible() const override;
    // Not at war, then diplomats.
    bool CanSend() const override;
    bool MayBePosted() const override { return CanSend() && IsPossible(); }
    CString GetKeyword() const override { return GetValue() ? "WAR_SUBSIDIES" : "WARSUB_CANCEL"; }
    bool HasSameTerms(const CDiplomaticAction& other) const override;

    void SetAmount(std::int32_t iAmount) { _iAmount = iAmount; }
    void SetDuration(std::int32_t iMonths) { _iDuration = iMonths; }
    std::int32_t GetAmount() const { return _iAmount; }
    std::int32_t GetDuration() const { return _iDuration; }

private:
    CWarSubsidyAction(const CWarSubsidyAction& other) = default;

    std::int32_t _iAmount = 0;      // "amount", each month
    std::int32_t _iDuration = 0;    // "duration", months
};
