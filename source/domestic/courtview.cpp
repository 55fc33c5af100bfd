/*
 * Shows the player's court: the ruler with title and skills, the advisor slots, and a selection
 * window that sets the advisor of one slot beside those on offer. LayoutAdvisors deals the
 * country's advisors out to the slots. OpenSelection remembers the chosen slot and advisor and
 * fills the window from the advisor pool, and OnDismiss works with what it remembered. Update
 * compares slots and rows with the game and calls these two methods again when they differ.
 * Advisors are held by plain pointer, so OpenSelection and Update look a pointer up in the current
 * lists before reading through it.
 */
#include "domestic/courtview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/government.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/greatmanconfirmdialog.h"
#include "domestic/greatmanentry.h"
#include "domestic/greatmanselectionentry.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"
#include "history/countryhistory.h"
#include "history/historydatabase.h"
#include "shell/qevsettings.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    const char* const SELECTION_WINDOW = "domesticpanel_court_select";
    const char* const SELECTION_LIST = "domesticpanel_court_select_slider";
    // The index is shared: the skill arrays in Show and GetTooltip, the tooltip keys and the
    // effect texts all follow this order, so a change here has to be made there too.
    const char* const SKILL_ICONS[3] = {"administration_skill", "diplomatic_skill", "military_skill"};

    // The day the ruler took the throne: his entry in the country's own history, else in the
    // history files' record of the country; year 1 when neither has it.
    CDate AccessionOf(const CCountry& country, const CMonarch& ruler)
    {
        // A year of 1 or less means that no entry was found, and only then are the history files
        // asked. An entry of 1453 in the country's own history ends the search.
        CDate date = CCountry::FindMonarchStartDate(ruler.GetId(), country.GetHistory());
        if (date.GetYear() <= 1)
            if (CHistoryDatabase* pHistory = PeekHistoryDatabase())
            {
                // The index has to lie within the roots that the history database holds; outside
                // them, as without a database, the first result stands.
                const int iIndex = country.GetTag().GetIndex();
                if (iIndex >= 0 && iIndex < pHistory->GetCountryRootCount())
                    date = CCountry::FindMonarchStartDate(ruler.GetId(), pHistory->GetCountryRoot(iIndex));
            }
        return date;
    }

    // Compares addresses and never reads the advisor, so it can be asked about a pointer whose
    // advisor no longer exists. OpenSelection depends on that.
    bool Holds(const std::vector<CAdvisor*>& apAdvisors, const CAdvisor* pAdvisor)
    {
        return std::find(apAdvisors.begin(), apAdvisors.end(), pAdvisor) != apAdvisors.end();
    }
}

// Rounds the magnitude and then restores the sign, so halves move away from zero on both sides:
// 0.25 gives floor(2.5 + 0.5) = 3 and thus 0.3, and -0.25 gives -0.3. Taking the floor of the
// negative value directly would give -2 and thus -0.2.
float RoundToTenth(float fValue)
{
    const float fRounded = std::floor(std::fabs(fValue) * 10.0f + 0.5f) * 0.1f;
    return fValue < 0.0f ? -fRounded : fRounded;
}

CCourtView::CCourtView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString("court_view")),
      _BackDelegate(this, &CCourtView::OnBack),
      _DismissDelegate(this, &CCourtView::OnDismiss)
{
    // The view owns the slots, and each is told its number and the view. Its window joins the tab
    // under that number, "0" for the first. A slot without a window stays in the array, which is
    // why the loops over the slots test for one.
    for (int i = 0; i < _SLOT_COUNT_; ++i)
    {
        _Slots[static_cast<std::size_t>(i)] = std::make_unique<CGreatManEntry>(pHost, i, this);
        if (GetWindow() != nullptr && _Slots[static_cast<std::size_t>(i)]->GetWindow() != nullptr)
            GetWindow()->AddChildWindow(CString(i), _Slots[static_cast<std::size_t>(i)]->GetWindow());
    }
    if (CWindow* pSelection = GetSelectionWindow())
    {
        Listen(pSelection, "back_button", _BackDelegate);
        Listen(pSelection, "dismiss_button", _DismissDelegate);
    }
}

CCourtView::~CCourtView() = default;

CWindow* CCourtView::GetSelectionWindow() const { return Lookup().Window(GetWindow(), SELECTION_WINDOW); }

// A number outside the array gives null, -1 included, and OpenSelection then returns before it has
// changed anything.
CGreatManEntry* CCourtView::GetSlot(int iSlot) const
{
    return iSlot >= 0 && iSlot < _SLOT_COUNT_ ? _Slots[static_cast<std::size_t>(iSlot)].get() : nullptr;
}

// One decimal, then the sign and the label, so a cost of 12.5 begins with 12.5. The space after
// \xA4 also ends the escape.
CString CCourtView::CostText(CFixedPoint fYearlyCost)
{
    return Printed("%.1f", fYearlyCost.ToDouble()) + "\xA4 " + Localised("COUVIEW_MCOST");
}

// Subtracts calendar years without regard to month or day: for an advisor dated December 1450 the
// text says 2 in January 1452.
CText CCourtView::AgeText(const CAdvisor& advisor)
{
    return LookedUp(CString(GetGameState().GetDate().GetYear() - advisor.GetDate().GetYear()));
}

void CCourtView::Show()
{
    CDomesticView::Show();
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr)
        return;
    const CMonarch* pRuler = pCountry->GetMonarch();
    if (CInstantTextBox* pTitle = Lookup().InstantTextBox(pWindow, "domestictext_rulertitles"))
        pTitle->SetText(pCountry->GetGovernment() != nullptr ? pCountry->GetGovernment()->GetRulerTitle(pRuler->IsFemale())
                                                             : CString());
    if (CInstantTextBox* pName = Lookup().InstantTextBox(pWindow, "domestictext_rulername"))
        pName->SetText(pRuler->GetName());
    // The accession is searched by the ruler's id, so only a valid ruler is looked up.
    if (pRuler->IsValid())
        if (CInstantTextBox* pSince = Lookup().InstantTextBox(pWindow, "domestictext_inaugurationyear"))
            pSince->SetText(AccessionOf(*pCountry, *pRuler).FormatDate(CString("dw w d , w mw w y"),
                                                                      GetQevSettings().GetLanguage()));
    const int aiSkills[3] = {pRuler->GetADM(), pRuler->GetDIP(), pRuler->GetMIL()};
    // The skill goes in raised by one, so a skill of 0 asks GetSkillFrame for 1.
    for (int i = 0; i < 3; ++i)
        if (CIcon* pIcon = Lookup().Icon(pWindow, SKILL_ICONS[i]))
            pIcon->SetFrame(CDomesticHost::GetSkillFrame(aiSkills[i] + 1));
    // The selection is closed before the slots are laid out, so the tab returns to its plain state
    // whatever was open.
    if (CWindow* pSelection = GetSelectionWindow())
        pSelection->Hide();
    StampContext();
    LayoutAdvisors();
}

// The slot windows are hidden one by one in addition to the tab; LayoutAdvisors shows them again
// on the next Show.
void CCourtView::Hide()
{
    CDomesticView::Hide();
    HideAdvisorSlots();
}

void CCourtView::HideAdvisorSlots()
{
    for (const std::unique_ptr<CGreatManEntry>& pSlot : _Slots)
        if (pSlot->GetWindow() != nullptr)
            pSlot->GetWindow()->Hide();
}

// Fills the slots from the front without gaps. With two advisors the first two slots take them and
// any others take the null advisor, so each slot has an object it can ask.
void CCourtView::LayoutAdvisors()
{
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr)
        return;
    // Without the position types the slots stand at the window's corner.
    const CPositionType* pStart = Position("domestic_advisor_start");
    const CPositionType* pOffset = Position("domestic_advisor_offset");
    CIntPair position = pStart != nullptr ? pStart->GetPosition() : CIntPair(0, 0);
    const CIntPair step = pOffset != nullptr ? pOffset->GetPosition() : CIntPair(0, 0);
    const std::vector<CAdvisor*>& apAdvisors = pCountry->GetAdvisors();
    std::size_t iNext = 0;
    for (const std::unique_ptr<CGreatManEntry>& pSlot : _Slots)
    {
        CWindow* pSlotWindow = pSlot->GetWindow();
        if (pSlotWindow != nullptr)
            pSlotWindow->Show();
        // iNext advances only while advisors remain; it stops at the size of the list and so never
        // indexes past the end.
        pSlot->SetAdvisor(iNext < apAdvisors.size() ? apAdvisors[iNext++] : GetNullAdvisor());
        if (pSlotWindow != nullptr)
        {
            pSlotWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
            pSlotWindow->BringToFront();
        }
        // The place moves on even for a slot without a window, so the others keep theirs: start
        // (20, 300) and step (100, 0) put the third slot at (220, 300).
        position.x += step.x;
        position.y += step.y;
    }
}

void CCourtView::OnBack()
{
    if (GetHost() != nullptr)
        GetHost()->RequestTabRebuild();
}

// Opens the selection for one slot, or refills it when Update calls again with the remembered
// slot. Slot and advisor are stored together because OnDismiss passes both to the dialog.
void CCourtView::OpenSelection(int iSlot)
{
    CGreatManEntry* pSlot = GetSlot(iSlot);
    CWindow* pSelection = GetSelectionWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pSlot == nullptr || pSelection == nullptr || pCountry == nullptr)
        return;
    HideAdvisorSlots();
    _iSelectedSlot = iSlot;
    _pSelectedAdvisor = pSlot->GetAdvisor();
    pSelection->Show();
    CListBox* pList = ListBox(pSelection, SELECTION_LIST);
    if (pList != nullptr)
        pList->DeleteAllRows();
    // The slot's advisor is read only while the country still has him.
    if (!Holds(pCountry->GetAdvisors(), _pSelectedAdvisor))
        _pSelectedAdvisor = GetNullAdvisor();
    // From here on the pointer is either an advisor of the country or the null advisor. Both can
    // be read, so the name is set before the two cases part.
    CAdvisor* pAdvisor = _pSelectedAdvisor;
    if (CInstantTextBox* pName = Lookup().InstantTextBox(pSelection, "domestictext_greatmen_selection_name_current"))
        pName->SetText(pAdvisor->GetName());
    CInstantTextBox* pEffect = Lookup().InstantTextBox(pSelection, "domestictext_greatmen_selection_name_effect");
    CInstantTextBox* pCostTitle = Lookup().InstantTextBox(pSelection, "domestictext_greatmen_selection_cost_title");
    CInstantTextBox* pCost = Lookup().InstantTextBox(pSelection, "domestictext_greatmen_selection_cost_value");
    CInstantTextBox* pDescription = Lookup().InstantTextBox(pSelection, "domestictext_greatmen_selection_desc");
    CIcon* pCurrent = Lookup().Icon(pSelection, "greatmen_selection_current");
    CIcon* pSkill = Lookup().Icon(pSelection, "greatman_skill");
    CEngineButton* pDismiss = Lookup().Button(pSelection, "dismiss_button");
    if (!pAdvisor->IsValid())
    {
        for (CInstantTextBox* pBox : {pEffect, pCostTitle, pCost, pDescription})
            if (pBox != nullptr)
                pBox->SetText(CString());
        // An empty slot takes the frame whose number is the count of advisor types, where a hired
        // advisor takes the id of his type.
        if (pCurrent != nullptr)
            pCurrent->SetFrame(GetAdvisorTypeDatabase()->GetCount());
        if (pSkill != nullptr)
            pSkill->Hide();
        if (pDismiss != nullptr)
            pDismiss->Disable();
    }
    else
    {
        if (pDismiss != nullptr)
            pDismiss->Enable();
        // Comes before the effect text, which is made from these modifiers.
        pAdvisor->UpdateModifiers();
        if (pEffect != nullptr)
            pEffect->SetText(pAdvisor->GetModifiers().GetEffectText());
        if (pCostTitle != nullptr)
            pCostTitle->SetText(CString());
        if (pCost != nullptr)
            pCost->SetText(CostText(pAdvisor->GetYearlyCost(pCountry->GetTag())));
        if (pDescription != nullptr)
        {
            CText description = Text("ADVISOR_DESC");
            description.SetArgument("AGE", AgeText(*pAdvisor));
            pDescription->SetText(Format(description));
        }
        if (pCurrent != nullptr && pAdvisor->GetType() != nullptr)
            pCurrent->SetFrame(pAdvisor->GetType()->GetId());
        if (pSkill != nullptr)
            pSkill->SetFrame(pAdvisor->GetSkill() + 1);
    }
    if (pList == nullptr)
        return;
    // Without a pool group the list stays empty. Each row also receives the slot number, because
    // the selection is made for that slot.
    if (CAdvisorPoolGroup* pGroup = GetGameState().GetAdvisorPool().GetGroupFor(pCountry->GetTag()))
        for (CAdvisor* pOffered : pGroup->GetAdvisors())
            if (pOffered != nullptr && pOffered->IsAvailableTo(pCountry->GetTag()))
                pList->AddRow(new CGreatManSelectionEntry(GetHost(), pOffered, iSlot, this), true);
    pList->Show();
    for (CListEntry* pRow : pList->GetRows())
        if (auto* pEntry = dynamic_cast<CGreatManSelectionEntry*>(pRow))
            pEntry->Refresh();
    if (pList->GetRowCount() > 0)
        if (CInstantTextBox* pLabel = Lookup().InstantTextBox(pSelection, "no_advisors_label"))
            pLabel->Hide();
}

// Dismisses nobody itself; it opens the confirm dialog for the slot and advisor that OpenSelection
// stored. A slot of -1 means that none has been chosen.
void CCourtView::OnDismiss()
{
    const CCountry* pCountry = GetPlayerCountry();
    if (GetHost() == nullptr || pCountry == nullptr || _pSelectedAdvisor == nullptr || _iSelectedSlot == -1)
        return;
    // The button is disabled for an empty slot; an advisor who left the court since is not named.
    if (!_pSelectedAdvisor->IsValid() || !Holds(pCountry->GetAdvisors(), _pSelectedAdvisor))
        return;
    GetHost()->AddDialog(new CGreatManConfirmDialog(GetHost(), nullptr, _iSelectedSlot, _pSelectedAdvisor));
}

void CCourtView::Update()
{
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || GetWindow() == nullptr)
        return;
    // First half: the slots against the country's list, never past its end.
    const std::vector<CAdvisor*>& apAdvisors = pCountry->GetAdvisors();
    for (std::size_t i = 0; i < apAdvisors.size() && i < _Slots.size(); ++i)
    {
        // One slot that differs is enough, since LayoutAdvisors refills them all, so the loop ends
        // there. Only addresses are compared.
        if (_Slots[i]->GetAdvisor() != apAdvisors[i])
        {
            LayoutAdvisors();
            break;
        }
    }
    // Second half: a shown selection against the pool.
    CWindow* pSelection = GetSelectionWindow();
    CListBox* pList = pSelection != nullptr ? ListBox(pSelection, SELECTION_LIST) : nullptr;
    if (pList == nullptr || !pList->IsShown())
        return;
    CAdvisorPoolGroup* pGroup = GetGameState().GetAdvisorPool().GetGroupFor(pCountry->GetTag());
    // A working copy from which each row strikes out its own advisor, so that those without a row
    // remain. Pool A, B, C against rows A, B leaves C; pool A against rows A, B fails at B and
    // marks the list stale.
    std::vector<CAdvisor*> apPool;
    if (pGroup != nullptr)
        for (CAdvisor* pAdvisor : pGroup->GetAdvisors())
            apPool.push_back(pAdvisor);
    bool bStale = false;
    for (CListEntry* pRow : pList->GetRows())
    {
        auto* pEntry = dynamic_cast<CGreatManSelectionEntry*>(pRow);
        if (pEntry == nullptr)
            continue;
        // Looked up before the row reads its advisor, who may have been deleted.
        const auto found = std::find(apPool.begin(), apPool.end(), pEntry->GetAdvisor());
        if (found == apPool.end())
        {
            // The loop stops here because this row must not read its advisor, and the rebuild
            // replaces the remaining rows anyway.
            bStale = true;
            break;
        }
        apPool.erase(found);
        pEntry->Refresh();
    }
    const CCountryTag player = pCountry->GetTag();
    // An advisor left over whom the player cannot hire is no reason to rebuild. If he counted, the
    // list could be rebuilt on every Update without ever gaining a row for him.
    apPool.erase(std::remove_if(apPool.begin(), apPool.end(),
                                [&player](const CAdvisor* pAdvisor) { return !pAdvisor->CanBeHiredBy(player); }),
                 apPool.end());
    // Has to wait until the loop is over, because OpenSelection deletes the rows that the loop
    // walks through.
    if (bStale || !apPool.empty())
        OpenSelection(_iSelectedSlot);
}

CTooltip CCourtView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    if (pElement == nullptr || pCountry == nullptr || GetWindow() == nullptr)
        return tooltip;
    const CMonarch* pRuler = pCountry->GetMonarch();
    const char* const apKeys[3] = {"COURT_ADM", "COURT_DIP", "COURT_MIL"};
    const int aiSkills[3] = {pRuler->GetADM(), pRuler->GetDIP(), pRuler->GetMIL()};
    for (int i = 0; i < 3; ++i)
    {
        // The icon is recognised by address. pElement is not null at this point, so an icon that
        // was not found can never match. The index then picks key, value and effect text together.
        if (pElement != GetWindow()->FindIcon(CString(SKILL_ICONS[i])))
            continue;
        CText text = Text(apKeys[i]);
        text.SetArgument("VALUE", aiSkills[i]);
        tooltip._sText = Format(text);
        tooltip._sDelayedText = i == 0 ? pRuler->GetAdmEffectText()
                                       : (i == 1 ? pRuler->GetDipEffectText() : pRuler->GetMilEffectText());
        return tooltip;
    }
    CWindow* pSelection = GetSelectionWindow();
    CListBox* pList = pSelection != nullptr ? ListBox(pSelection, SELECTION_LIST) : nullptr;
    if (pList == nullptr)
        return tooltip;
    // The first row that owns the element settles the answer, even if that answer is empty.
    for (CListEntry* pRow : pList->GetRows())
    {
        auto* pEntry = dynamic_cast<CGreatManSelectionEntry*>(pRow);
        if (pEntry == nullptr || !pEntry->IsOwnElement(pElement))
            continue;
        // A row whose advisor left the pool since the frame's check says nothing.
        if (!GetGameState().GetAdvisorPool().IsInPool(pEntry->GetAdvisor()))
            return tooltip;
        return pEntry->GetTooltip();
    }
    return tooltip;
}
