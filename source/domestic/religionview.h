// The domestic panel's religion page (its name is "RELIGION"): the state religion with the
// picture of its group, one row per religion the country weighs (the state religion, the
// other enabled religions of its group, one row for each other group) with a tolerance
// slider and, where a conversion is allowed, a convert button; and the defender of the
// faith, shown by flag and name, or the button that claims the title.
//
// The sliders show tolerance + 5. Every frame the page moves the rows the player does not
// hold toward tolerances that add up to 5, a whole share at a time in row order; a locked
// slider never moves, and its lock carries over a rebuild for the same religion.
//
// Promises:
// - it writes no game state: a conversion is asked in a dialog that posts `convert`, the
//   claim button posts `claimdefender`, and leaving the page posts one `changetolerance`
//   with every religion's tolerance, every time (the commands judge themselves where they
//   execute);
// - every Show closes the window of the last build and builds a new one with new rows; a
//   change of the state religion rebuilds it on the next frame.
// The windows are the GUI manager's; the rows are the page's. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "dialogs/dialog.h"
#include "domestic/domesticview.h"
#include "foundation/intpair.h"
#include "gui/guiownerdelegate.h"

class CEngineButton;
class CGuiDelegate;
class CReligion;
class CScrollBar;

// One row of the page, from the template "domestice_rel_tolerance" (so spelt): the
// religion's icon and name, its convert button and its tolerance slider.
class CReligionToleranceRow
{
public:
    // The slider takes the country's tolerance + 5 with the changed mark, so the row counts
    // as moved in the first frame; track clicks do not move it.
    CReligionToleranceRow(CDomesticHost* pHost, CReligion* pReligion, const CCountryTag& country, CIntPair position,
                          bool bLocked);
    // Takes the convert listener off the button (the window goes with the page's).
    ~CReligionToleranceRow();
    CReligionToleranceRow(const CReligionToleranceRow&) = delete;
    CReligionToleranceRow& operator=(const CReligionToleranceRow&) = delete;

    CWindow* GetWindow() const { return _pWindow; }
    CReligion* GetReligion() const { return _pReligion; }
    CEngineButton* GetButton() const { return _pButton; }
    CScrollBar* GetSlider() const { return _pSlider; }
    // The delegate hears the convert button's clicks until the row goes.
    void ListenToButton(CGuiDelegate& delegate);

    bool IsLocked() const;
    float GetValue() const;
    // The slider set without the changed mark.
    void SetValue(float fValue);
    float GetMinValue() const;
    float GetMaxValue() const;
    // The slider's changed mark, taken (and so cleared) into the row's own.
    void PollChanged();
    void ClearChanged() { _bChanged = false; }
    // Moved since the last poll, or its knob held.
    bool IsActive() const;

private:
    CWindow* _pWindow;              // the GUI manager's; null without the template
    CReligion* _pReligion;          // not owned
    CCountryTag _Country;
    float _fValue;
    bool _bChanged;
    CEngineButton* _pButton;        // the window's; may be null
    CScrollBar* _pSlider;           // the window's; may be null
    CGuiDelegate* _pListener;       // not owned; on the button
};

// The question before a conversion: agreeing posts one `convert` to the religion.
class CConversionConfirmDialog : public CDialog
{
public:
    // On the dialog type "DefaultConfirm", in the middle of the screen.
    CConversionConfirmDialog(CDomesticHost* pHost, CReligion* pReligion);

    void OnAgree() override;
    bool IsValid() override { return _pReligion != nullptr; }

    CReligion* GetReligion() const { return _pReligion; }

private:
    CDomesticHost* _pHost;          // not owned
    CReligion* _pReligion;          // not owned
};

class CReligionView : public CDomesticView
{
public:
    using CReligionViewDelegate = CGuiOwnerDelegate<CReligionView>;

    // The controller passes "domesticpanel_religion".
    CReligionView(const CString& sWindowType, CDomesticHost* pHost);
    ~CReligionView() override;

    void Show() override;
    void OnLeave() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    CString GetName() const override { return CString("RELIGION"); }

    // The rows of the state religion in a window: a new window unless the current one is
    // still the first, unfilled one.
    void Build();
    // Moves an unlocked row by the share's whole part, within its slider's range; the change
    // made.
    float AdjustRow(CReligionToleranceRow& row, float fShare);

    void OnShieldClicked();
    void OnClaimDefenderClicked();
    void OnConvertClicked(CGuiElement* pElement);

    const std::vector<std::unique_ptr<CReligionToleranceRow>>& GetRows() const { return _apRows; }
    const CReligion* GetBuildReligion() const { return _pBuildReligion; }

private:
    // The state religion's defender (tag set, not "XXX", owning a province); else the null tag.
    CCountryTag LivingDefender() const;
    // The convert button of the row hidden, enabled or disabled.
    void ApplyConvertRule(CReligionToleranceRow& row) const;
    void ShowDefender(const CCountryTag& defender);
    // The balancing of the sliders, with the convert rule on every row.
    void Balance();
    // The window's shield in "defender_window".
    CEngineButton* DefenderShield() const;
    // The listeners off the current window's buttons.
    void Unbind();

    CReligionViewDelegate _ShieldDelegate;
    std::vector<std::unique_ptr<CReligionToleranceRow>> _apRows;
    CString _sWindowType;
    CReligion* _pBuildReligion = nullptr;   // not owned
    CReligionViewDelegate _ConvertDelegate;
    CReligionViewDelegate _ClaimDelegate;
    CCountryTag _ShownDefender;
    bool _bFirstBuild = true;               // the window made with the page is not filled yet
    CEngineButton* _pShield = nullptr;      // the current window's; may be null
    CEngineButton* _pClaim = nullptr;       // the current window's; may be null
};
