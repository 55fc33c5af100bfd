// CCourtView: the domestic panel's page of the player's ruler and court (its name is
// "COURT"). The upper half shows the ruler's title, name and accession and three skill gauges;
// the lower half the country's three advisor slots (CGreatManEntry). A click on a slot turns
// the page into the selection of advisors for that slot: the one in it, with the button that
// dismisses him, and a row per advisor of the pool offered to the country, whose button hires
// him into the slot. Hiring and dismissal are asked in a CGreatManConfirmDialog, which posts
// `change_advisor` and returns the page to its slots on the next frame.
//
// Promises:
// - it writes no game state;
// - every frame the slots follow the country's advisors (compared by identity, never past the
//   end of the country's list), and a shown selection is rebuilt when an advisor of it left
//   the pool or a hireable one has no row yet;
// - an advisor is never followed once he may be gone: the rows and the selected advisor are
//   checked against the pool and the country's list (pointers compared) before they are read;
// - missing position types are logged once and the slots laid out from (0, 0).
// The window and the slots' windows are the GUI manager's, the rows the list's. Main thread
// only.
#pragma once

#include <array>
#include <memory>

#include "domestic/domesticview.h"
#include "foundation/fixedpoint.h"
#include "foundation/text.h"
#include "gui/guiownerdelegate.h"

class CAdvisor;
class CGreatManEntry;
class CWindow;

// x rounded to one decimal, halves away from zero, in single precision: the economy tab's.
float RoundToTenth(float fValue);

class CCourtView : public CDomesticView
{
public:
    using CCourtViewDelegate = CGuiOwnerDelegate<CCourtView>;
    static constexpr int _SLOT_COUNT_ = 3;

    // The controller passes "domesticpanel_court".
    CCourtView(const CString& sWindowType, CDomesticHost* pHost);
    ~CCourtView() override;

    void Show() override;
    // The window, then the three slots.
    void Hide() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    CString GetName() const override { return CString("COURT"); }

    void LayoutAdvisors();
    void HideAdvisorSlots();
    void OnBack();
    // The selection page for the slot (0 to 2), built afresh.
    void OpenSelection(int iSlot);
    void OnDismiss();

    // An advisor's yearly cost as the page writes it: "1.5", the currency mark, a blank and
    // the text of "COUVIEW_MCOST".
    static CString CostText(CFixedPoint fYearlyCost);
    // The advisor's age in whole years at the game date, as a text looked up by its digits.
    static CText AgeText(const CAdvisor& advisor);

    CGreatManEntry* GetSlot(int iSlot) const;
    int GetSelectedSlot() const { return _iSelectedSlot; }
    const CAdvisor* GetSelectedAdvisor() const { return _pSelectedAdvisor; }
    CWindow* GetSelectionWindow() const;

private:
    CCourtViewDelegate _BackDelegate;
    CCourtViewDelegate _DismissDelegate;
    std::array<std::unique_ptr<CGreatManEntry>, _SLOT_COUNT_> _Slots;
    CAdvisor* _pSelectedAdvisor = nullptr;   // not owned; checked before it is read
    int _iSelectedSlot = -1;
};
