/*
 * Runs the page of the player's ideas, policy sliders and government, with two separate windows
 * for picking an idea or a government. The constructor builds the widgets once, and slot i and
 * slider i then stand for entry i of the country's idea and policy lists; nearly every method
 * relies on that shared index. Update copies the country's state into the widgets, while Show
 * places the limit marker and puts the selection windows away. The country is only read here: a
 * slider step posts a command carrying all slider values. GetTooltip sorts elements by type name
 * first and then finds the exact widget by pointer.
 */
#include "domestic/policyview.h"

#include "command/changepoliciescommand.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/ideagroup.h"
#include "database/policy.h"
#include "database/policysetting.h"
#include "database/realobject.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/ideaselection.h"
#include "gui/button.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/positiontype.h"
#include "gui/scrollbar.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // Handed to the base class and set as the owner name of both selection windows and of each
    // government row, so all of them carry the same name.
    const char* const CONTEXT = "policy_view";
    const char* const GOVERNMENT_LIST = "domesticpanel_fog_select_list";

    // A country without a technology state counts as allowed no ideas, which leaves all its slots
    // disabled.
    int AllowedIdeas(const CCountry& country)
    {
        return country.GetTechnology() != nullptr ? country.GetTechnology()->GetAllowedIdeas() : 0;
    }

    // The frame of an empty idea slot: the one after the last idea.
    int EmptySlotFrame() { return GetIdeaDatabase() != nullptr ? GetIdeaDatabase()->GetIdeaCount() + 1 : 1; }

    // Creates a window of the given type under the host's scene. A missing host or manager, an
    // unknown type and a failed creation all end the same way: the type is logged as missing and
    // null comes back, so callers must check the result.
    CWindow* MakeWindow(CDomesticHost* pHost, const char* pType, CPanelLookup& lookup)
    {
        CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
        CWindow* pWindow = pManager != nullptr && pManager->FindType(CString(pType)) != nullptr
                               ? pManager->CreateWindow(CString(pType), pHost->GetScene())
                               : nullptr;
        if (pWindow == nullptr)
            lookup.LogMissing(nullptr, CString(pType));
        return pWindow;
    }
}

// Without a window or a player country the constructor stops early: no slots, sliders or selection
// windows exist, and the other methods cope because their loops run over empty lists and they test
// the window pointers.
CPolicyView::CPolicyView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString(CONTEXT)),
      _GovernmentDelegate(this, &CPolicyView::OnGovernmentButton),
      _BackDelegate(this, &CPolicyView::OnBack),
      _SlotDelegate(this, &CPolicyView::OnIdeaSlotClicked),
      _StepDelegate(this, &CPolicyView::OnPolicyStep)
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr)
        return;
    // Has to come after the check above, since CreateControls uses the window and the country
    // without testing them.
    CreateControls();
    pWindow->Hide();
    // Remembered so that Update can tell a change of government by comparing pointers and rewrite
    // the button's text only then.
    _pShownGovernment = pCountry->GetGovernment();
    if (CEngineButton* pButton = Listen(pWindow, "FOG_button", _GovernmentDelegate); pButton && _pShownGovernment)
        pButton->SetText(_pShownGovernment->GetName(), pButton->GetFont());
    _pIdeaSelection = MakeWindow(pHost, "domesticpanel_idea_select", Lookup());
    if (_pIdeaSelection != nullptr)
    {
        Listen(_pIdeaSelection, "back_button", _BackDelegate);
        _pIdeaSelection->Hide();
    }
    _pGovernmentSelection = MakeWindow(pHost, "domesticpanel_fog_select", Lookup());
    if (_pGovernmentSelection != nullptr)
    {
        Listen(_pGovernmentSelection, "back_button", _BackDelegate);
        _pGovernmentSelection->Hide();
    }
    // Each idea group one column, its ideas from top to bottom.
    const CPositionType* pStart = Position("idea_selection_start");
    const CPositionType* pOffset = Position("idea_selection_offset");
    const CIntPair start = pStart != nullptr ? pStart->GetPosition() : CIntPair(0, 0);
    const CIntPair step = pOffset != nullptr ? pOffset->GetPosition() : CIntPair(0, 0);
    CIntPair position = start;
    if (GetIdeaDatabase() != nullptr && _pIdeaSelection != nullptr)
        for (CIdeaGroup* pGroup : GetIdeaDatabase()->GetGroups())
        {
            // An empty group is skipped before the column is added and before the position moves,
            // so it leaves no gap between its neighbours.
            if (pGroup == nullptr || pGroup->GetIdeas().GetCount() == 0)
                continue;
            _aaIdeaButtons.emplace_back();
            for (CIdea* pIdea : pGroup->GetIdeas())
            {
                // The view owns these buttons, although they are built on the selection window.
                // The slot is -1 until OpenIdeaSelection tells each button which slot it is to
                // fill.
                auto pButton = std::make_unique<CIdeaSelectionButton>(pHost, pIdea, -1, _pIdeaSelection);
                pButton->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
                _aaIdeaButtons.back().push_back(std::move(pButton));
                position.y += step.y;
            }
            // Back to the top and one column to the right. With a start of (10, 20) and a step of
            // (100, 30), the first group's ideas stand at (10, 20) and (10, 50), and the second
            // group begins at (110, 20).
            position.y = start.y;
            position.x += step.x;
        }
    if (_pIdeaSelection != nullptr)
        _pIdeaSelection->SetOwnerName(CString(CONTEXT));
}

// The delegates are members of this view and end with it, so the arrows and slots must drop their
// pointers to them first. The selection windows were made under the scene and not as children of
// the page's window, hence they are closed here one by one.
CPolicyView::~CPolicyView()
{
    for (const std::pair<CMultiSpriteButton*, CGuiDelegate*>& binding : _ArrowBindings)
        binding.first->RemoveListener(binding.second);
    for (CMultiSpriteButton* pSlot : _apSlots)
        pSlot->RemoveListener(&_SlotDelegate);
    // The buttons go before the window that holds theirs.
    _aaIdeaButtons.clear();
    if (_pIdeaSelection != nullptr)
        _pIdeaSelection->Close();
    if (_pGovernmentSelection != nullptr)
        _pGovernmentSelection->Close();
}

// Builds the slots and sliders into the page's window. Called once, from the constructor, after
// the window and the country are known to exist.
void CPolicyView::CreateControls()
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    CGuiManager* pManager = GetHost()->GetGuiManager();
    _iKnownSlots = AllowedIdeas(*pCountry);
    // The idea slots: two rows of five.
    const CPositionType* pStart = Position("idea_start");
    const CPositionType* pOffset = Position("idea_offset");
    const CIntPair start = pStart != nullptr ? pStart->GetPosition() : CIntPair(0, 0);
    const CIntPair step = pOffset != nullptr ? pOffset->GetPosition() : CIntPair(0, 0);
    CIntPair position = start;
    const bool bSlotType = pManager->FindType(CString("idea_button")) != nullptr;
    if (!bSlotType)
        Lookup().LogMissing(nullptr, CString("idea_button"));
    for (int i = 0; i < _SLOT_COUNT_ && bSlotType; ++i)
    {
        CMultiSpriteButton* pSlot = pManager->CreateMultiSpriteButton(CString("idea_button"));
        // Stopping, and not skipping, keeps the list without holes: position i in _apSlots is
        // still slot i.
        if (pSlot == nullptr)
            break;
        pSlot->SetPosition(CPoint16(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y)));
        _apSlots.push_back(pSlot);
        pWindow->AddElement(CString("idea_button") + CString(i), pSlot);
        pSlot->AddListener(&_SlotDelegate);
        position.x += step.x;
        // The fifth slot ends the first row. With a start of (0, 0) and a step of (50, 60), slot 4
        // stands at (200, 0), slot 5 at (0, 60) and slot 9 at (200, 60).
        if (i == 4)
        {
            position.x = start.x;
            position.y = start.y + step.y;
        }
        // Slots count from 0, so with three ideas allowed slots 0 to 2 stay usable and those from
        // 3 on are disabled. Update repeats this rule when the allowance changes.
        if (i >= _iKnownSlots)
            pSlot->SetState(CEngineButton::_STATE_DISABLED_);
    }
    // A slider per policy.
    const CPositionType* pSliderStart = Position("domestic_policy_slider_start");
    const CPositionType* pSliderOffset = Position("domestic_policy_slider_offset");
    CIntPair slider = pSliderStart != nullptr ? pSliderStart->GetPosition() : CIntPair(0, 0);
    const CIntPair sliderStep = pSliderOffset != nullptr ? pSliderOffset->GetPosition() : CIntPair(0, 0);
    const std::vector<CPolicySetting*>& apSettings = pCountry->GetPolicySettings();
    for (std::size_t i = 0; i < apSettings.size(); ++i)
    {
        CWindow* pSlider = MakeWindow(GetHost(), "domestic_policy_slider_window", Lookup());
        // As with the slots, the loop ends at the first failure so that slider i keeps matching
        // setting i. The list may then be shorter than the country's settings, which is why later
        // loops test both sizes.
        if (pSlider == nullptr)
            break;
        pWindow->AddChildWindow(CString("slider_window") + CString(static_cast<int>(i)), pSlider);
        pSlider->SetPosition(static_cast<std::int16_t>(slider.x), static_cast<std::int16_t>(slider.y));
        slider.x += sliderStep.x;
        slider.y += sliderStep.y;
        const CPolicy* pPolicy = apSettings[i]->GetPolicy();
        if (CInstantTextBox* pLeft = Lookup().InstantTextBox(pSlider, "policy_left"))
            pLeft->SetText(pPolicy->GetLeftName());
        if (CInstantTextBox* pRight = Lookup().InstantTextBox(pSlider, "policy_right"))
            pRight->SetText(pPolicy->GetRightName());
        if (CScrollBar* pBar = pSlider->FindScrollBar(CString("policy_slider")))
        {
            // All arrows of all sliders share one delegate. OnPolicyStep need not know which was
            // pressed, because it reads every bar. The pairs are kept so that the destructor can
            // take the listeners off again.
            for (CMultiSpriteButton* pArrow : {pBar->GetLeftButton(), pBar->GetRightButton()})
                if (pArrow != nullptr)
                {
                    pArrow->AddListener(&_StepDelegate);
                    _ArrowBindings.emplace_back(pArrow, &_StepDelegate);
                }
            pBar->SetValue(CFixedPoint(apSettings[i]->GetValue()), false);
        }
        else
            Lookup().LogMissing(pSlider, CString("policy_slider"));
        if (pManager->FindType(CString("restriction_button")) != nullptr)
            if (CMultiSpriteButton* pMarker = pManager->CreateMultiSpriteButton(CString("restriction_button")))
            {
                pSlider->AddElement(CString("restriction_button"), pMarker);
                // The marker of the government's limit stays hidden until Show finds that the
                // limit concerns this policy. When its type is missing there is no marker, and
                // Show passes the slider over.
                pMarker->Hide();
            }
        _apSliders.push_back(pSlider);
    }
    StampContext();
}

// Returns null both for an index outside the list and for a slider window that has no bar, so
// callers test the result even inside a loop over valid indexes.
CScrollBar* CPolicyView::GetSlider(int iIndex) const
{
    if (iIndex < 0 || iIndex >= static_cast<int>(_apSliders.size()))
        return nullptr;
    return _apSliders[static_cast<std::size_t>(iIndex)]->FindScrollBar(CString("policy_slider"));
}

// Finds the technology table whose levels grant idea slots: the one with the fixed name if
// present, else the first table with a level that allows at least one idea. Null when there is
// neither; IdeaSlotTooltip then shows level 0.
const CTechnologyTable* CPolicyView::IdeaTable()
{
    const CTechnologyDatabase* pTechnology = GetTechnologyDatabase();
    if (pTechnology == nullptr)
        return nullptr;
    if (const CTechnologyTable* pNamed = pTechnology->FindTable(CString("government_tech")))
        return pNamed;
    // The bundled world names the table of the ideas after its statecraft.
    for (const CTechnologyTable* pTable : pTechnology->GetTables())
        for (int i = 0; pTable != nullptr && i < pTable->GetLevelCount(); ++i)
            if (pTable->GetLevel(i) != nullptr && pTable->GetLevel(i)->GetAllowedIdeas() > 0)
                return pTable;
    return nullptr;
}

// Shows the page, sets the limit markers and hides both selection windows. OnBack relies on the
// last part to return to the plain page.
void CPolicyView::Show()
{
    CDomesticView::Show();
    const CCountry* pCountry = GetPlayerCountry();
    if (GetWindow() == nullptr || pCountry == nullptr)
        return;
    const std::vector<CPolicySetting*>& apSettings = pCountry->GetPolicySettings();
    for (std::size_t i = 0; i < apSettings.size() && i < _apSliders.size(); ++i)
    {
        CGuiElement* pFound = _apSliders[i]->FindChild(CString("restriction_button"));
        auto* pMarker = dynamic_cast<CMultiSpriteButton*>(pFound);
        if (pMarker == nullptr)
            continue;
        const CScrollBar* pBar = GetSlider(static_cast<int>(i));
        // A government limits at most one policy, so the markers of all other sliders are hidden.
        // This also clears a marker left from an earlier government.
        if (pBar == nullptr || _pShownGovernment == nullptr || _pShownGovernment->GetLimitPolicy() != apSettings[i]->GetPolicy())
        {
            pMarker->Hide();
            continue;
        }
        // The bar gives the place of the limit value, and the bar's own position is added to it.
        // With the bar at (10, 5) and the value at (40, 0), the marker goes to (50, 5).
        const CIntPair at = pBar->GetScreenPositionForValue(static_cast<float>(_pShownGovernment->GetLimitValue()));
        const CPoint16 bar = pBar->GetPosition();
        pMarker->SetPosition(CPoint16(static_cast<std::int16_t>(bar.x + at.x), static_cast<std::int16_t>(bar.y + at.y)));
        // Frame 2 marks a limit that is a maximum, frame 1 one that is a minimum; the tooltip of
        // the marker makes the same distinction.
        pMarker->SetFrame(_pShownGovernment->IsMaximumLimit() ? 2 : 1);
        pMarker->Show();
    }
    if (_pIdeaSelection != nullptr)
        _pIdeaSelection->Hide();
    if (_pGovernmentSelection != nullptr)
        _pGovernmentSelection->Hide();
}

// The selection windows are not children of the page's window, so they are hidden by name here;
// otherwise one left open would remain on screen without its page.
void CPolicyView::Hide()
{
    if (_pIdeaSelection != nullptr)
        _pIdeaSelection->Hide();
    if (_pGovernmentSelection != nullptr)
        _pGovernmentSelection->Hide();
    CDomesticView::Hide();
}

// Brings the widgets in line with the country. Texts and slot states are touched only when the
// government or the number of allowed ideas differs from what was last shown; frames, slider
// values and arrows are set on each call.
void CPolicyView::Update()
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr)
        return;
    CEngineButton* pGovernmentButton = Lookup().Button(pWindow, "FOG_button");
    if (pCountry->GetGovernment() != _pShownGovernment)
    {
        _pShownGovernment = pCountry->GetGovernment();
        if (pGovernmentButton != nullptr && _pShownGovernment != nullptr)
            pGovernmentButton->SetText(_pShownGovernment->GetName(), pGovernmentButton->GetFont());
    }
    if (pGovernmentButton != nullptr)
    {
        const CMonarch* pRuler = pCountry->GetMonarch();
        // The government button is barred while a regent rules and comes back by itself once the
        // ruler is no regent.
        if (pRuler != nullptr && pRuler->IsRegent())
            pGovernmentButton->Disable();
        else
            pGovernmentButton->Enable();
    }
    const int iAllowed = AllowedIdeas(*pCountry);
    if (iAllowed != _iKnownSlots)
    {
        // Runs in both directions: a higher allowance opens slots and a lower one closes them
        // again. Going from 2 to 4 makes slots 2 and 3 usable.
        for (std::size_t i = 0; i < _apSlots.size(); ++i)
            _apSlots[i]->SetState(static_cast<int>(i) < iAllowed ? CEngineButton::_STATE_NORMAL_
                                                                 : CEngineButton::_STATE_DISABLED_);
        _iKnownSlots = iAllowed;
    }
    // Only the first ten entries of the idea list show.
    for (CMultiSpriteButton* pSlot : _apSlots)
        pSlot->SetFrame(EmptySlotFrame());
    const std::vector<CIdea*>& apIdeas = pCountry->GetIdeas();
    for (std::size_t i = 0; i < apIdeas.size() && i < _apSlots.size(); ++i)
        if (IsReal(apIdeas[i]))
            _apSlots[i]->SetFrame(apIdeas[i]->GetId());
    const std::vector<CPolicySetting*>& apSettings = pCountry->GetPolicySettings();
    const bool bMayChange = pCountry->CanChangePolicy();
    for (std::size_t i = 0; i < apSettings.size() && i < _apSliders.size(); ++i)
    {
        CScrollBar* pBar = GetSlider(static_cast<int>(i));
        if (pBar == nullptr)
            continue;
        // The country's value replaces whatever the bar holds. A step the player has just made
        // therefore lasts on the bar only once the posted command has changed the country's
        // setting.
        pBar->SetValue(CFixedPoint(apSettings[i]->GetValue()), false);
        CMultiSpriteButton* pDown = pBar->GetLeftButton();
        CMultiSpriteButton* pUp = pBar->GetRightButton();
        for (CMultiSpriteButton* pArrow : {pDown, pUp})
            if (pArrow != nullptr)
            {
                if (bMayChange)
                    pArrow->Enable();
                else
                    pArrow->Disable();
            }
        const float fValue = pBar->GetValue();
        // Must follow the loop above, which would otherwise enable the arrow again. The bar gives
        // a float, so the ends are tested with a small margin: 5 disables the right arrow and -5
        // the left, while 4 and -4 leave both as they were.
        if (fValue >= 4.99f && pUp != nullptr)
            pUp->Disable();
        if (fValue <= -4.99f && pDown != nullptr)
            pDown->Disable();
    }
}

// The slots share one delegate that does not say which was clicked, so the slot under the mouse is
// taken. If none is, the number stays at _SLOT_COUNT_, which is no slot's index.
void CPolicyView::OnIdeaSlotClicked()
{
    int iSlot = _SLOT_COUNT_;
    for (std::size_t i = 0; i < _apSlots.size(); ++i)
        if (_apSlots[i]->IsMouseOver())
        {
            iSlot = static_cast<int>(i);
            break;
        }
    OpenIdeaSelection(iSlot);
}

void CPolicyView::OpenIdeaSelection(int iSlot)
{
    // Kept for the tooltip of "idea_selection_current", which describes the idea now held by this
    // slot. The buttons get the same number, so both must be set together before the window
    // appears.
    _iSelectedSlot = iSlot;
    for (const std::vector<std::unique_ptr<CIdeaSelectionButton>>& aColumn : _aaIdeaButtons)
        for (const std::unique_ptr<CIdeaSelectionButton>& pButton : aColumn)
        {
            pButton->SetTargetSlot(iSlot);
            pButton->Show();
        }
    if (_pIdeaSelection != nullptr)
    {
        _pIdeaSelection->Show();
        _pIdeaSelection->BringToFront();
    }
}

// Serves the back buttons of both selection windows, which is why it hides both without asking
// which one was open.
void CPolicyView::OnBack()
{
    if (_pIdeaSelection != nullptr)
        _pIdeaSelection->Hide();
    if (_pGovernmentSelection != nullptr)
        _pGovernmentSelection->Hide();
    Show();
}

// Sends the values of all sliders, not just the one that moved, in the order of the country's
// settings. With bars at 2, -1 and 3, a press on the first right arrow posts 3, -1, 3.
void CPolicyView::OnPolicyStep()
{
    CSession* pSession = GetHost() != nullptr ? GetHost()->GetSession() : nullptr;
    if (pSession == nullptr)
        return;
    // The bar has moved its value by its step already: its listener came first.
    std::vector<std::int32_t> aiPositions;
    for (std::size_t i = 0; i < _apSliders.size(); ++i)
    {
        const CScrollBar* pBar = GetSlider(static_cast<int>(i));
        // A slider without a bar still adds an entry, so that the values after it keep their
        // index.
        aiPositions.push_back(pBar != nullptr ? static_cast<std::int32_t>(pBar->GetValue()) : 0);
    }
    pSession->PostCommand(new CChangePoliciesCommand(GetHost()->GetPlayerTag(), aiPositions));
}

// Fills the list anew on each opening, because the governments on offer depend on the technology
// and the present government at that moment.
void CPolicyView::OnGovernmentButton()
{
    const CCountry* pCountry = GetPlayerCountry();
    CListBox* pList = ListBox(_pGovernmentSelection, GOVERNMENT_LIST);
    if (pCountry == nullptr || pList == nullptr)
        return;
    // Clears the rows of the last opening, which would otherwise appear twice.
    pList->DeleteAllRows();
    const CGovernmentDatabase* pGovernments = GetGovernmentDatabase();
    const CTechnologyState* pTechnology = pCountry->GetTechnology();
    for (int i = 0; pGovernments != nullptr && pTechnology != nullptr && i < pGovernments->GetCount(); ++i)
    {
        CGovernment* pGovernment = pGovernments->Get(i);
        // Left out are entries that are not real, the government the country already has and those
        // its technology does not enable yet.
        if (!IsReal(pGovernment) || pGovernment == pCountry->GetGovernment() ||
            !pTechnology->EnablesGovernmentId(pGovernment->GetId()))
            continue;
        auto* pRow = new CGovernmentSelectionEntry(GetHost(), pGovernment);
        if (pRow->GetWindow() != nullptr)
            pRow->GetWindow()->SetOwnerName(CString(CONTEXT));
        pList->AddRow(pRow, true);
    }
    if (CInstantTextBox* pName = Lookup().InstantTextBox(_pGovernmentSelection, "domestictext_fog_selection_name_current"))
        pName->SetText(_pShownGovernment != nullptr ? _pShownGovernment->GetName() : CString());
    if (CInstantTextBox* pEffect = Lookup().InstantTextBox(_pGovernmentSelection, "domestictext_fog_selection_name_effect"))
        pEffect->SetText(_pShownGovernment != nullptr ? _pShownGovernment->GetEffectText() : CString());
    _pGovernmentSelection->SetOwnerName(CString(CONTEXT));
    _pGovernmentSelection->Show();
    _pGovernmentSelection->BringToFront();
}

// Adds to the delayed text and keeps what is already there. Nothing is added while the country may
// change its policy.
void CPolicyView::AddChangeDate(CTooltip& tooltip) const
{
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || pCountry->CanChangePolicy())
        return;
    CText text = Text("CANT_CHANGE");
    text.SetArgument("DATE", pCountry->GetLastPolicyChange().ToLocalizedString());
    tooltip._sDelayedText = tooltip._sDelayedText + Format(text);
}

// Finds the slider whose arrow is the given element and returns the effect the policy would have
// one step further. The sign of iStep chooses the arrow to compare: negative the left, otherwise
// the right. bMatched tells an element that is no such arrow, for which the text is empty.
CString CPolicyView::StepPreview(const CGuiElement* pElement, int iStep, bool& bMatched) const
{
    bMatched = false;
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr)
        return CString();
    const std::vector<CPolicySetting*>& apSettings = pCountry->GetPolicySettings();
    for (std::size_t i = 0; i < _apSliders.size() && i < apSettings.size(); ++i)
    {
        const CScrollBar* pBar = GetSlider(static_cast<int>(i));
        if (pBar == nullptr)
            continue;
        const CGuiElement* pArrow = iStep < 0 ? static_cast<const CGuiElement*>(pBar->GetLeftButton())
                                              : static_cast<const CGuiElement*>(pBar->GetRightButton());
        if (pArrow != pElement)
            continue;
        bMatched = true;
        // A setting of the preview's own: the country's stays as it is.
        CPolicySetting preview(apSettings[i]->GetPolicy());
        // Starts from the value on the bar: at 2, a step of 1 gives the effect at 3 and a step of
        // -1 the effect at 1.
        preview.SetValue(static_cast<int>(pBar->GetValue() + static_cast<float>(iStep)));
        const CString sEffect = preview.GetEffectText();
        // A position without any effect gets a text of its own, so the tooltip of a matched arrow
        // does not depend on the policy having one there.
        if (sEffect.Length() == 0)
            return Localised("DOMESTIC_NEUTRAL");
        return Localised("DOMESTIC_INCDEC") + "\n" + sEffect;
    }
    return CString();
}

// A disabled slot explains which technology level is needed, a usable one describes its idea or
// says that it has none. An index outside the slots gives an empty tooltip.
CTooltip CPolicyView::IdeaSlotTooltip(int iSlot) const
{
    CTooltip tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || iSlot < 0 || iSlot >= static_cast<int>(_apSlots.size()))
        return tooltip;
    if (_apSlots[static_cast<std::size_t>(iSlot)]->GetState() == CEngineButton::_STATE_DISABLED_)
    {
        const CTechnologyTable* pTable = IdeaTable();
        const int iAllowed = AllowedIdeas(*pCountry);
        // The search takes the first level that allows more ideas than the country has now. If the
        // levels allow 0, 1, 1 and 2 and the country has 1, the answer is level 3. When no level
        // allows more, the number of levels stands, here 4.
        int iNewLevel = pTable != nullptr ? pTable->GetLevelCount() : 0;
        for (int i = 0; pTable != nullptr && i < pTable->GetLevelCount(); ++i)
            if (pTable->GetLevel(i) != nullptr && pTable->GetLevel(i)->GetAllowedIdeas() > iAllowed)
            {
                iNewLevel = i;
                break;
            }
        const int iLevel = pTable != nullptr && pCountry->GetTechnology() != nullptr
                               ? pCountry->GetTechnology()->GetLevel(pTable)
                               : 0;
        CText text = Text("NOTECH_MORE_ADVANCED");
        text.SetArgument("NEWLEVEL", LookedUp(CString(iNewLevel)));
        text.SetArgument("LEVEL", LookedUp(CString(iLevel)));
        tooltip._sText = Format(text);
        return tooltip;
    }
    const std::vector<CIdea*>& apIdeas = pCountry->GetIdeas();
    // The country's list may be shorter than the row of slots; a slot past its end counts as
    // empty.
    const CIdea* pIdea = static_cast<std::size_t>(iSlot) < apIdeas.size() ? apIdeas[static_cast<std::size_t>(iSlot)] : nullptr;
    if (IsReal(pIdea))
        return CTooltip(pIdea->GetName(), pIdea->GetEffectText());
    tooltip._sText = Localised("NOIDEA");
    return tooltip;
}

// Type names are shared by many widgets, such as all slots or all arrows, so the name only picks
// the branch and the pointer then finds the one meant. An unknown name, or a widget not found,
// gives an empty tooltip.
CTooltip CPolicyView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    if (pElement == nullptr || pCountry == nullptr)
        return tooltip;
    const CString sName = pElement->GetTypeName();
    if (sName == "idea_button")
    {
        for (std::size_t i = 0; i < _apSlots.size(); ++i)
            if (_apSlots[i] == pElement)
                return IdeaSlotTooltip(static_cast<int>(i));
        return tooltip;
    }
    if (sName == "policy_right" || sName == "policy_left")
        return tooltip;
    if (sName == "ds_upButton" || sName == "ds_downButton")
    {
        bool bMatched = false;
        // In these bars "ds_upButton" goes with the left arrow and lowers the value, while
        // "ds_downButton" raises it. Swapping the signs would make StepPreview compare the wrong
        // arrow and find nothing.
        tooltip._sText = StepPreview(pElement, sName == "ds_upButton" ? -1 : 1, bMatched);
        AddChangeDate(tooltip);
        return tooltip;
    }
    if (sName == "idea_selection_current")
    {
        const std::vector<CIdea*>& apIdeas = pCountry->GetIdeas();
        const CIdea* pIdea = _iSelectedSlot >= 0 && static_cast<std::size_t>(_iSelectedSlot) < apIdeas.size()
                                 ? apIdeas[static_cast<std::size_t>(_iSelectedSlot)]
                                 : nullptr;
        if (IsReal(pIdea))
            return CTooltip(pIdea->GetName(), pIdea->GetEffectText());
        tooltip._sText = Localised("NOIDEA");
        return tooltip;
    }
    if (sName == "idea_selection_button")
    {
        for (const std::vector<std::unique_ptr<CIdeaSelectionButton>>& aColumn : _aaIdeaButtons)
            for (const std::unique_ptr<CIdeaSelectionButton>& pButton : aColumn)
                if (pButton->IsOwnWidget(pElement))
                    return pButton->GetTooltip();
        return tooltip;
    }
    if (sName == "fog_selection_button" || sName == "gov_name" || sName == "circle_text")
    {
        CListBox* pList = ListBox(_pGovernmentSelection, GOVERNMENT_LIST);
        if (pList == nullptr)
            return tooltip;
        // Rows exist only after OnGovernmentButton has filled the list. Within a row the
        // "circle_text" element explains the cost, and the other two give the row's general
        // tooltip.
        for (CListEntry* pRow : pList->GetRows())
            if (const auto* pEntry = dynamic_cast<const CGovernmentSelectionEntry*>(pRow); pEntry && pEntry->IsOwnWidget(pElement))
                return sName == "circle_text" ? pEntry->GetCostTooltip() : pEntry->GetTooltip();
        return tooltip;
    }
    if (sName == "ds_SliderButton" || sName == "ds_TrackButton")
    {
        const std::vector<CPolicySetting*>& apSettings = pCountry->GetPolicySettings();
        for (std::size_t i = 0; i < _apSliders.size() && i < apSettings.size(); ++i)
        {
            const CScrollBar* pBar = GetSlider(static_cast<int>(i));
            if (pBar == nullptr || (pElement != pBar->GetSlider() && pElement != pBar->GetTrack()))
                continue;
            // The handle and the track describe the policy as the country has it now, read from
            // the setting and not from the bar, unlike the preview on the arrows.
            const CString sEffect = apSettings[i]->GetEffectText();
            tooltip._sText = sEffect.Length() > 0 ? sEffect : Localised("NO_EFFECT");
            break;
        }
        AddChangeDate(tooltip);
        return tooltip;
    }
    if (sName == "restriction_button")
    {
        if (_pShownGovernment == nullptr || !IsReal(_pShownGovernment->GetLimitPolicy()))
            return tooltip;
        // The text follows the kind of limit, as the marker's frame does, and names the value at
        // which the marker stands.
        CText text = Text(_pShownGovernment->IsMaximumLimit() ? "POLRESTRICTMAX" : "POLRESTRICTMIN");
        text.SetArgument("VALUE", LookedUp(CString(_pShownGovernment->GetLimitValue())));
        tooltip._sText = Format(text);
        return tooltip;
    }
    if (sName == "FOG_button" || sName == "name")
    {
        if (_pShownGovernment != nullptr)
            tooltip._sText = _pShownGovernment->GetEffectText();
        return tooltip;
    }
    return tooltip;
}
