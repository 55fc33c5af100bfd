// COfferDialog: what the diplomacy view's three offer dialogs (a province sale, war
// subsidies, a loan) have in common. Each keeps its own copy of the row's action, so a rebuild
// of the view's list while it is open leaves it working; it shows the actor and the recipient
// in its shields, turns its money slider into an amount, posts the copy's command when the
// player agrees (dated today, the dialog's values filled in first), has the view rebuild its
// list and closes. Decline closes only. A dialog is open exactly while the view is shown.
//
// The amounts are not checked here: 0 or less is shown and sent, and the command's execution
// decides. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/dialog.h"
#include "foundation/fixedpoint.h"

class CCountry;
class CDiplomacyView;
class CDiplomaticAction;
class CProvincePanelHost;

class COfferDialog : public CDialog
{
public:
    ~COfferDialog() override;

    // The base's answer; then, while open, the dialog's own refresh. A finished dialog drops
    // its copy at once.
    bool Update() override;
    void OnAgree() override;
    bool IsValid() override;

    // The slider value v taken as a percentage of the base: v * 0.01 in single precision,
    // times the base in double, truncated; a product beyond the 32-bit range is clamped to it.
    static std::int32_t AmountOf(CFixedPoint fBase, float fSliderValue);
    // Null once the dialog has finished.
    const CDiplomaticAction* GetAction() const { return _pAction.get(); }

protected:
    COfferDialog(CProvincePanelHost* pHost, const char* pType, const CDiplomaticAction& action, CDiplomacyView* pView);

    // The amount of the base at the slider's current value (0 without a slider).
    std::int32_t SliderAmount(CFixedPoint fBase) const;
    // Into "money_value", as a plain decimal integer.
    void ShowAmount(std::int32_t iAmount);
    // An instant text box of the window; nothing without it.
    void SetInstantText(const char* pName, const CString& sText);
    // One step of a value kept within lowest .. highest, past an end to the other end.
    static std::int32_t Stepped(std::int32_t iValue, std::int32_t iStep, std::int32_t iLowest, std::int32_t iHighest);
    // The local player's country, or null.
    static CCountry* Player();
    // The frame's work of an open dialog.
    virtual void Refresh() = 0;
    // The dialog's values into the copy before its command is made.
    virtual void FillAction(CDiplomaticAction& action) = 0;

    CProvincePanelHost* _pHost;                     // not owned
    std::unique_ptr<CDiplomaticAction> _pAction;
    CDiplomacyView* _pView;                         // not owned; lives as long as the panel
};
