// The domestic panel's economy page (its name is "ECONOMY"): last month's income by source,
// the fixed expenses of the month, the investments, the balance and the inflation; one
// CInvestmentSlider per investment setting of the player's country, whose amounts share the
// estimated monthly income; and the buttons that take a bank loan and raise war taxes.
//
// While the player drags one slider the page moves the free ones (neither locked nor moving)
// in list order until the amounts add up to the income again. Nothing reaches the game until
// the page is left: then the amounts become shares of the income, posted in one
// `change_investment`. The boost, loan and war tax buttons post their orders at once.
//
// Promises:
// - it writes no game state; the orders go through the host's session;
// - with an estimated income of 0 the shares cannot be formed: leaving posts nothing (logged
//   once), and the country keeps the shares it has;
// - the country is found afresh from the player's tag each time.
// The windows are the GUI manager's, the sliders the page's. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "domestic/domesticview.h"
#include "gui/guiownerdelegate.h"

class CButton;
class CDistributionSetting;
class CScrollBar;

// One row of the economy page: an investment setting's title, its amount as a bar and a
// number, its progress to the next level with the level reached, and the boost that buys an
// investment for 200 (posting `boost`). Amounts are money per month from 0 to the maximum the
// page sets. A setting at its maximum locks the row at 0 and keeps the amount it had as its
// held value, which the page hands to the treasury.
class CInvestmentSlider
{
public:
    using CInvestmentSliderDelegate = CGuiOwnerDelegate<CInvestmentSlider>;

    // From the window type "domesticpanel_slider", hidden. The setting is not owned.
    CInvestmentSlider(CDomesticHost* pHost, CDistributionSetting* pSetting);
    ~CInvestmentSlider();
    CInvestmentSlider(const CInvestmentSlider&) = delete;
    CInvestmentSlider& operator=(const CInvestmentSlider&) = delete;

    CWindow* GetWindow() const { return _pWindow; }
    CDistributionSetting* GetSetting() const { return _pSetting; }
    float GetValue() const;
    // Snapped to the bar's grid, marked as a change (so the row rests a frame).
    void SetValue(float fValue);
    float GetMinimum() const { return 0.0f; }
    float GetMaximum() const;
    void SetMaximum(float fMaximum);
    // The amount from the setting's share; locked at 0 while the setting is at its maximum.
    void RefreshFromSetting();
    // The boost button, the texts and the progress.
    void Update();
    float GetHeldValue() const { return _fHeldValue; }
    void HideBoostButton();
    bool IsLocked() const;
    // Moved since the last latch, or the knob held down.
    bool IsMoving() const;
    void LatchMovedFlag();
    void ClearMovedFlag() { _bMoved = false; }
    void OnBoost();

private:
    CInvestmentSliderDelegate _Delegate;
    CWindow* _pWindow;                  // the GUI manager's; may be null
    CDistributionSetting* _pSetting;    // not owned
    bool _bMoved = false;
    float _fHeldValue = 0.0f;
    CDomesticHost* _pHost;              // not owned
    CScrollBar* _pBar;                  // the window's; may be null
    CEngineButton* _pBoost;             // the window's; may be null
    mutable CPanelLookup _Lookup;
};

class CEconomyView : public CDomesticView
{
public:
    using CEconomyViewDelegate = CGuiOwnerDelegate<CEconomyView>;

    // The controller passes "domesticpanel_economy".
    CEconomyView(const CString& sWindowType, CDomesticHost* pHost);
    ~CEconomyView() override;

    void Show() override;
    void OnLeave() override;
    void Update() override;
    CString GetName() const override { return CString("ECONOMY"); }

    // The amount of the slider of distribution-list position i (0 the treasury); 0 for none.
    float GetSliderValue(int iIndex) const;
    void UpdateTexts();
    // Moves the slider by the step rounded to tenths, within 0 and its maximum; the change
    // applied (0 for a locked slider).
    static float AdjustSlider(CInvestmentSlider& slider, float fStep);
    void OnTakeLoan();
    void OnRaiseWarTaxes();

    // Front first: the last technology table first, the treasury last.
    const std::vector<std::unique_ptr<CInvestmentSlider>>& GetSliders() const { return _apSliders; }
    float GetScale() const { return _fScale; }

private:
    void Balance();

    CEconomyViewDelegate _LoanDelegate;
    CEconomyViewDelegate _WarTaxDelegate;
    std::vector<std::unique_ptr<CInvestmentSlider>> _apSliders;
    float _fScale = 0.0f;
    bool _bZeroScaleLogged = false;
};
