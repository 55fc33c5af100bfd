// The domestic panel's policies page (its name is "POLICIES"): the ten idea slots (those the
// country's technology does not allow disabled), a slider per domestic policy with the limit
// the government sets marked on it, and the government button. A step of a slider posts one
// `changepolicies` with every slider's position; a click on a slot opens the idea selection,
// the government button the selection of governments; their offers ask in confirm dialogs
// (ideaselection.h).
//
// Promises:
// - it writes no game state: the effect preview of a step works on a setting of its own,
//   never on the country's;
// - every frame the slots, the sliders and their buttons follow the country; before the
//   country may change its policies again every slider button is disabled;
// - Show and Hide always return to the main page.
// The windows are the GUI manager's, the idea buttons the page's. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "domestic/domesticview.h"
#include "gui/guiownerdelegate.h"

class CGovernment;
class CIdeaSelectionButton;
class CMultiSpriteButton;
class CScrollBar;
class CTechnologyTable;

class CPolicyView : public CDomesticView
{
public:
    using CPolicyViewDelegate = CGuiOwnerDelegate<CPolicyView>;
    static constexpr int _SLOT_COUNT_ = 10;

    // The controller passes "domesticpanel_policies".
    CPolicyView(const CString& sWindowType, CDomesticHost* pHost);
    ~CPolicyView() override;

    void Show() override;
    void Hide() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    CString GetName() const override { return CString("POLICIES"); }

    void OnIdeaSlotClicked();
    // The idea selection for the slot (10: none hovered).
    void OpenIdeaSelection(int iSlot);
    void OnBack();
    void OnPolicyStep();
    void OnGovernmentButton();

    CWindow* GetIdeaSelectionWindow() const { return _pIdeaSelection; }
    CWindow* GetGovernmentSelectionWindow() const { return _pGovernmentSelection; }
    const std::vector<CMultiSpriteButton*>& GetIdeaSlots() const { return _apSlots; }
    const std::vector<CWindow*>& GetSliderWindows() const { return _apSliders; }
    CScrollBar* GetSlider(int iIndex) const;
    // Column by column, each idea group one.
    const std::vector<std::vector<std::unique_ptr<CIdeaSelectionButton>>>& GetIdeaButtons() const
    {
        return _aaIdeaButtons;
    }
    int GetSelectedSlot() const { return _iSelectedSlot; }
    // The table whose levels allow the ideas: "government_tech", else the first that allows any.
    static const CTechnologyTable* IdeaTable();

private:
    void CreateControls();
    // The preview of one step down (-1) or up (+1) of the slider whose arrow is the element.
    CString StepPreview(const CGuiElement* pElement, int iStep, bool& bMatched) const;
    void AddChangeDate(CTooltip& tooltip) const;
    CTooltip IdeaSlotTooltip(int iSlot) const;

    CPolicyViewDelegate _GovernmentDelegate;
    CPolicyViewDelegate _BackDelegate;
    CPolicyViewDelegate _SlotDelegate;
    CPolicyViewDelegate _StepDelegate;
    std::vector<CMultiSpriteButton*> _apSlots;      // the window's
    std::vector<CWindow*> _apSliders;               // the window's
    std::vector<std::pair<CMultiSpriteButton*, CGuiDelegate*>> _ArrowBindings;
    CWindow* _pIdeaSelection = nullptr;             // the GUI manager's
    CWindow* _pGovernmentSelection = nullptr;       // the GUI manager's
    std::vector<std::vector<std::unique_ptr<CIdeaSelectionButton>>> _aaIdeaButtons;
    const CGovernment* _pShownGovernment = nullptr; // not owned
    int _iKnownSlots = 0;
    int _iSelectedSlot = 10;
};
