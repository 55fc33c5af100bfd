/*
 * Fills one row of the advisor list, keeps its button and mark current, and turns a click into a
 * confirmation dialog. The constructor writes the texts once and ends with the same refresh that
 * later calls use; that refresh touches only the button's state and the mark. Tooltip and click
 * read the advisor through the pointer taken at construction, so he must outlive those calls.
 * Nothing is hired here: the click hands the advisor, the slot and its present holder to the
 * dialog.
 */
#include "domestic/greatmanselectionentry.h"

#include "country/advisor.h"
#include "country/country.h"
#include "database/advisortype.h"
#include "dialogs/dialogtexts.h"
#include "domestic/courtview.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/greatmanconfirmdialog.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    void SetText(CWindow* pWindow, const char* pBox, const CString& sText)
    {
        if (CInstantTextBox* pFound = pWindow != nullptr ? pWindow->FindInstantTextBox(CString(pBox)) : nullptr)
            pFound->SetText(sText);
    }

    CCountryTag PlayerOf(const CDomesticHost* pHost) { return pHost != nullptr ? pHost->GetPlayerTag() : CCountryTag(); }
}

// The list entry base is built before the members, so the initialisers can already ask GetWindow()
// for the button and the mark.
CGreatManSelectionEntry::CGreatManSelectionEntry(CDomesticHost* pHost, CAdvisor* pAdvisor, int iSlot,
                                                 CCourtView* pView)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString("domesticpanel_greatmen_selection_entry")),
      _ClickDelegate(this, &CGreatManSelectionEntry::OnChosen),
      _pAdvisor(pAdvisor),
      _pHost(pHost),
      _iSlot(iSlot),
      _pView(pView),
      _pButton(GetWindow() != nullptr ? GetWindow()->FindButton(CString("greatmen_button")) : nullptr),
      _pExclusive(GetWindow() != nullptr ? GetWindow()->FindIcon(CString("great_men_exclusive_overlay")) : nullptr)
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr || pAdvisor == nullptr)
        return;
    const CCountryTag player = PlayerOf(pHost);
    SetText(pWindow, "name", pAdvisor->GetName());
    pAdvisor->UpdateModifiers();
    SetText(pWindow, "effect", pAdvisor->GetModifiers().GetEffectText());
    SetText(pWindow, "title", CString());
    SetText(pWindow, "value", CCourtView::CostText(pAdvisor->GetYearlyCost(player)));
    CText description = Text("ADVISOR_DESC");
    description.SetArgument("AGE", CCourtView::AgeText(*pAdvisor));
    SetText(pWindow, "desc", Format(description));
    SetText(pWindow, "purchase", Localised("COUVIEW_PCOST"));
    // The price depends on the game date and is written only here; the tooltip asks for it again.
    SetText(pWindow, "purchase_cost", Printed("%.1f", pAdvisor->GetHireCost(player, GetGameState().GetDate()).ToDouble()));
    if (_pButton != nullptr)
    {
        // The type's id is the sprite frame itself, so the frames have to follow the ids. Without
        // a type the template's frame stays.
        if (pAdvisor->GetType() != nullptr)
            _pButton->SetFrame(pAdvisor->GetType()->GetId());
        _pButton->AddListener(&_ClickDelegate);
    }
    // Refresh is virtual, but a call from the constructor runs this class's version, not a derived
    // one.
    Refresh();
    // Frames start one above the skill: skill 3 shows frame 4.
    if (CIcon* pSkill = pWindow->FindIcon(CString("greatman_skill")))
        pSkill->SetFrame(pAdvisor->GetSkill() + 1);
    pWindow->SetOwnerName(CString("court_view"));
}

// The delegate is a member and dies with the row, so the button must drop it first.
CGreatManSelectionEntry::~CGreatManSelectionEntry()
{
    // Through the window while it is open: once the list closed it, the manager may already
    // have deleted the button.
    if (CEngineButton* pButton = GetWindow() != nullptr ? GetWindow()->FindButton(CString("greatmen_button")) : nullptr)
        pButton->RemoveListener(&_ClickDelegate);
}

// The mark is only ever hidden here, while the button is set both ways and follows the country's
// means at each call.
void CGreatManSelectionEntry::Refresh()
{
    if (_pAdvisor == nullptr)
        return;
    // The list shows a row with all its children: the mark is hidden again after that.
    if (_pExclusive != nullptr && !_pAdvisor->IsNew())
        _pExclusive->Hide();
    if (_pButton == nullptr)
        return;
    if (_pAdvisor->CanBeHiredBy(PlayerOf(_pHost)))
        _pButton->Enable();
    else
        _pButton->Disable();
}

bool CGreatManSelectionEntry::IsOwnElement(const CGuiElement* pElement) const
{
    // The null test keeps a null element from matching a button or mark that was not found.
    return pElement != nullptr && (pElement == _pButton || pElement == _pExclusive);
}

CTooltip CGreatManSelectionEntry::GetTooltip() const
{
    CTooltip tooltip;
    if (_pAdvisor == nullptr)
        return tooltip;
    const CCountryTag player = PlayerOf(_pHost);
    // A row the country cannot hire is offered to it, so the price is the reason; the
    // second refusal text "RECRUIT_CANT_USE" has no case of its own.
    if (!_pAdvisor->CanBeHiredBy(player) && _pAdvisor->IsAvailableTo(player))
    {
        CText refusal = Text("RECRUIT_CANT_AFFORD");
        refusal.SetArgument("COST", Printed("%.1f", static_cast<float>(
                                                        _pAdvisor->GetHireCost(player, GetGameState().GetDate()).ToDouble())));
        tooltip._sText = Format(refusal);
    }
    else
    {
        tooltip._sText = Localised("RECRUIT_ADVISOR");
        if (_pAdvisor->IsNew())
        {
            // AddYears changes this local copy, not the advisor. A date of 1 March 1500 is shown
            // as 1 March 1501.
            CDate until = _pAdvisor->GetDate();
            until.AddYears(1);
            CText exclusive = Text("ADV_EXCLUSIVE");
            exclusive.SetArgument("DATE", until.ToLocalizedString());
            tooltip._sText += "\n(" + Format(exclusive) + ")";
        }
    }
    if (const CAdvisorType* pType = _pAdvisor->GetType())
        tooltip._sDelayedText = pType->GetName() + "\n" + pType->GetDesc();
    return tooltip;
}

void CGreatManSelectionEntry::OnChosen()
{
    if (_pHost == nullptr || _pAdvisor == nullptr)
        return;
    const CCountry* pCountry = CountryOf(_pHost->GetPlayerTag());
    if (pCountry == nullptr)
        return;
    // The slot is a position in the country's list, as the slots are filled.
    const std::vector<CAdvisor*>& apAdvisors = pCountry->GetAdvisors();
    // With two advisors, slots 0 and 1 give their holders and slot 2 gives null, which tells the
    // dialog the place is empty. The lower bound is tested before the cast, so a negative slot
    // never becomes a huge index.
    const CAdvisor* pInSlot =
        _iSlot >= 0 && _iSlot < static_cast<int>(apAdvisors.size()) ? apAdvisors[static_cast<std::size_t>(_iSlot)] : nullptr;
    _pHost->AddDialog(new CGreatManConfirmDialog(_pHost, _pAdvisor, _iSlot, pInSlot));
}
