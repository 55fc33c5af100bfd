// CWarSubsidyDialog ("WarSubsidyDialog"): the offer of war subsidies to the displayed
// country: a sum each month, from the money slider as a share of the player's estimated
// monthly income ("money_value", refreshed every frame), and a number of months, 6 to 60 in
// steps of 6 around the ends ("duration_value", 12 at opening). Agree sends both.
#pragma once

#include "gui/guiownerdelegate.h"
#include "panels/offerdialog.h"

class CWarSubsidyDialog : public COfferDialog
{
public:
    static constexpr std::int32_t _STEP_ = 6;
    static constexpr std::int32_t _MOST_ = 60;

    CWarSubsidyDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView);
    ~CWarSubsidyDialog() override;

    void OnIncreaseDuration();
    void OnDecreaseDuration();

    std::int32_t GetAmount() const { return _iAmount; }
    std::int32_t GetDuration() const { return _iDuration; }

protected:
    void Refresh() override;
    void FillAction(CDiplomaticAction& action) override;

private:
    std::int32_t BaseAmount() const;
    void ShowDuration();

    CGuiOwnerDelegate<CWarSubsidyDialog> _IncreaseDelegate;
    CGuiOwnerDelegate<CWarSubsidyDialog> _DecreaseDelegate;
    std::int32_t _iAmount;
    std::int32_t _iDuration;
};
