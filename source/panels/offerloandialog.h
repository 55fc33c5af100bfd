// COfferLoanDialog ("OfferLoanDialog"): the offer of a loan to the displayed country: the sum
// from the money slider as a share of the player's treasury ("money_value", refreshed every
// frame), the interest in whole percent, 1 to 20 ("intrest_value", 10 at opening), and the
// duration in years, 1 to 25 ("duration_value", 6 at opening), each stepped by one with two
// buttons around its ends. Agree sends the three; the loan's id is made when the command is,
// in this machine's own range.
#pragma once

#include "gui/guiownerdelegate.h"
#include "panels/offerdialog.h"

class COfferLoanDialog : public COfferDialog
{
public:
    COfferLoanDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView);
    ~COfferLoanDialog() override;

    void OnIncreaseInterest();
    void OnDecreaseInterest();
    void OnIncreaseDuration();
    void OnDecreaseDuration();

    std::int32_t GetAmount() const { return _iAmount; }
    std::int32_t GetInterest() const { return _iInterest; }
    std::int32_t GetDuration() const { return _iDuration; }

protected:
    void Refresh() override;
    void FillAction(CDiplomaticAction& action) override;

private:
    std::int32_t BaseAmount() const;
    void ShowTerms();

    CGuiOwnerDelegate<COfferLoanDialog> _IncreaseInterestDelegate;
    CGuiOwnerDelegate<COfferLoanDialog> _DecreaseInterestDelegate;
    CGuiOwnerDelegate<COfferLoanDialog> _IncreaseDurationDelegate;
    CGuiOwnerDelegate<COfferLoanDialog> _DecreaseDurationDelegate;
    std::int32_t _iAmount;
    std::int32_t _iInterest;
    std::int32_t _iDuration;
};
