/*
 * Offers ideas and governments to the player's country and turns a confirmed choice into a command
 * for the session. A click on an idea button or a government entry opens a dialog, and only
 * agreeing there posts the command; the country itself is just read here. The entry, its cost
 * tooltip and the dialog take a government's cost from one shared function. An idea button is made
 * once and then pointed at a slot, and that slot decides both whether it is blocked and what the
 * dialog says.
 */
#include "domestic/ideaselection.h"

#include "command/changefogcommand.h"
#include "command/changeideacommand.h"
#include "country/country.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/realobject.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // What replacing an adopted idea costs in stability (the order charges it).
    constexpr int IDEA_REPLACEMENT_LOSS = 3;

    // Null when the host is missing or its tag finds no country; the callers test for it.
    CCountry* PlayerOf(const CDomesticHost* pHost) { return pHost != nullptr ? CountryOf(pHost->GetPlayerTag()) : nullptr; }

    // The real idea the player's country holds in the slot, or null.
    const CIdea* IdeaInSlot(const CCountry& country, int iSlot)
    {
        const std::vector<CIdea*>& apIdeas = country.GetIdeas();
        if (iSlot < 0 || static_cast<std::size_t>(iSlot) >= apIdeas.size())
            return nullptr;
        // An entry that IsReal rejects counts as an empty slot: filling it is no replacement, so
        // it brings neither the stability block nor the loss text.
        return IsReal(apIdeas[static_cast<std::size_t>(iSlot)]) ? apIdeas[static_cast<std::size_t>(iSlot)] : nullptr;
    }

    // Takes the command over in every case: the session receives it, or it is deleted here when
    // there is no session. The caller must not touch it afterwards.
    void PostToSession(CDomesticHost* pHost, CCommand* pCommand)
    {
        CSession* pSession = pHost != nullptr ? pHost->GetSession() : nullptr;
        if (pSession != nullptr)
            pSession->PostCommand(pCommand);
        else
            delete pCommand;
    }
}

// Returns 0 when a government is missing or the conversion is not allowed, and at least 1
// otherwise. A conversion value of 0.3 doubles to 0.6 and is raised to 1; a value of 2.5 costs 5.
float GovernmentChangeCost(const CGovernment* pFrom, const CGovernment* pTo)
{
    if (pFrom == nullptr || pTo == nullptr || !pFrom->IsConversionAllowed(pTo))
        return 0.0f;
    const float fCost = static_cast<float>(pFrom->GetConversionValue(pTo).ToDouble()) * 2.0f;
    return fCost < 1.0f ? 1.0f : fCost;
}

// ---- an idea offered ---------------------------------------------------------------------------

CIdeaSelectionButton::CIdeaSelectionButton(CDomesticHost* pHost, CIdea* pIdea, int iSlot, CWindow* pParent)
    : _Delegate(this, &CIdeaSelectionButton::OnClick), _pIdea(pIdea), _pHost(pHost), _iSlot(iSlot), _pButton(nullptr)
{
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    // If anything needed is missing, the object stays without a button and its methods do nothing
    // visible. The template is looked up before the button is created from it.
    if (pManager == nullptr || pParent == nullptr || pIdea == nullptr ||
        pManager->FindType(CString("idea_selection_button")) == nullptr)
        return;
    _pButton = pManager->CreateMultiSpriteButton(CString("idea_selection_button"));
    if (_pButton == nullptr)
        return;
    _pButton->AddListener(&_Delegate);
    _pButton->SetOwnerName(CString("policy_view"));
    // The idea's id is the sprite frame itself, so the frames have to follow the ids.
    _pButton->SetFrame(pIdea->GetId());
    _pButton->Hide();
    // Under the tag: two ideas may share a name in some language, never a tag.
    pParent->AddElement(pIdea->GetTag(), _pButton);
}

CIdeaSelectionButton::~CIdeaSelectionButton()
{
    // Only the listener is withdrawn; the button was added to the parent window and is not closed
    // here. It must therefore still exist when this runs.
    if (_pButton != nullptr)
        _pButton->RemoveListener(&_Delegate);
}

void CIdeaSelectionButton::SetPosition(std::int16_t iX, std::int16_t iY)
{
    if (_pButton != nullptr)
        _pButton->SetPosition(CPoint16(iX, iY));
}

void CIdeaSelectionButton::Show()
{
    if (_pButton != nullptr)
        _pButton->Show();
}

void CIdeaSelectionButton::Hide()
{
    if (_pButton != nullptr)
        _pButton->Hide();
}

bool CIdeaSelectionButton::IsBlockedByStability() const
{
    const CCountry* pCountry = PlayerOf(_pHost);
    // Stability matters only for replacing. At -1 an occupied slot is blocked while an empty one
    // can still be filled, and 0 does not block.
    return pCountry != nullptr && IdeaInSlot(*pCountry, _iSlot) != nullptr && pCountry->GetStability() < CFixedPoint(0);
}

void CIdeaSelectionButton::SetTargetSlot(int iSlot)
{
    // Stored before the early return, since the tooltip and the click read the slot even when no
    // state can be set.
    _iSlot = iSlot;
    const CCountry* pCountry = PlayerOf(_pHost);
    if (_pButton == nullptr || pCountry == nullptr)
        return;
    // An idea the country already holds is blocked for each slot, not just for the one it
    // occupies. The button's state is set nowhere else, so a change in ideas or stability shows
    // only after another call.
    const bool bBlocked = pCountry->HasIdea(_pIdea) || IsBlockedByStability();
    _pButton->SetState(bBlocked ? CEngineButton::_STATE_DISABLED_ : CEngineButton::_STATE_NORMAL_);
}

bool CIdeaSelectionButton::IsOwnWidget(const CGuiElement* pWidget) const
{
    return pWidget != nullptr && pWidget == _pButton;
}

CTooltip CIdeaSelectionButton::GetTooltip() const
{
    CTooltip tooltip;
    const CCountry* pCountry = PlayerOf(_pHost);
    if (pCountry == nullptr || _pIdea == nullptr)
        return tooltip;
    CString sReason;
    // Asks the country again instead of reading the button's state. An idea already held is named
    // first, even when stability would block it too; the effect is shown only if neither applies.
    if (pCountry->HasIdea(_pIdea))
        sReason = Localised("IDEA_ALLREADY_SELECTED");
    else if (IsBlockedByStability())
        sReason = Localised("IDEA_NOT_POS_STAB");
    else
        sReason = _pIdea->GetEffectText();
    tooltip._sText = _pIdea->GetName() + "\n\n" + sReason;
    tooltip._sDelayedText = _pIdea->GetDesc();
    tooltip._bBelow = true;
    return tooltip;
}

void CIdeaSelectionButton::OnClick()
{
    if (_pHost != nullptr)
        _pHost->AddDialog(new CIdeaConfirmDialog(_pHost, _pIdea, _iSlot));
}

// ---- a government offered ------------------------------------------------------------------------

CGovernmentSelectionEntry::CGovernmentSelectionEntry(CDomesticHost* pHost, CGovernment* pGovernment)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString("domesticpanel_fog_selection_entry")),
      _Delegate(this, &CGovernmentSelectionEntry::Select),
      _pGovernment(pGovernment),
      _pHost(pHost),
      _pButton(nullptr)
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = PlayerOf(pHost);
    if (pWindow == nullptr || pGovernment == nullptr || pCountry == nullptr)
        return;
    const CGovernment* pCurrent = pCountry->GetGovernment();
    // A country without a government can convert to nothing, so its entries are all disabled.
    const bool bLegal = pCurrent != nullptr && pCurrent->IsConversionAllowed(pGovernment);
    if (CInstantTextBox* pName = pWindow->FindInstantTextBox(CString("gov_name")))
        pName->SetText(pGovernment->GetName());
    if (CInstantTextBox* pCost = pWindow->FindInstantTextBox(CString("circle_text")))
        pCost->SetText(Printed("%.0f", GovernmentChangeCost(pCurrent, pGovernment)));
    if (CInstantTextBox* pEffect = pWindow->FindInstantTextBox(CString("effect")))
        pEffect->SetText(pGovernment->GetEffectText());
    _pButton = pWindow->FindButton(CString("fog_selection_button"));
    if (_pButton == nullptr)
        return;
    _pButton->AddListener(&_Delegate);
    // Decided once, when the entry is built; the tooltip later reads the answer back from the
    // button.
    if (bLegal)
        _pButton->Enable();
    else
        _pButton->Disable();
}

CGovernmentSelectionEntry::~CGovernmentSelectionEntry()
{
    if (_pButton != nullptr)
        _pButton->RemoveListener(&_Delegate);
}

void CGovernmentSelectionEntry::Select()
{
    if (_pHost != nullptr && _pGovernment != nullptr)
        _pHost->AddDialog(new CGovernmentConfirmDialog(_pHost, _pGovernment));
}

bool CGovernmentSelectionEntry::IsOwnWidget(const CGuiElement* pWidget) const
{
    CWindow* pWindow = GetWindow();
    // The null test matters because a lookup that finds nothing may return null, which a null
    // widget would otherwise match.
    if (pWindow == nullptr || pWidget == nullptr)
        return false;
    return pWidget == pWindow->FindButton(CString("fog_selection_button")) ||
           pWidget == pWindow->FindInstantTextBox(CString("circle_text")) ||
           pWidget == pWindow->FindInstantTextBox(CString("effect")) ||
           pWidget == pWindow->FindInstantTextBox(CString("gov_name"));
}

CTooltip CGovernmentSelectionEntry::GetTooltip() const
{
    if (_pGovernment == nullptr)
        return CTooltip();
    if (_pButton != nullptr && _pButton->GetState() == CEngineButton::_STATE_DISABLED_)
        return CTooltip(Localised("NOT_FROM_THIS_GOV"), CString());
    return CTooltip(_pGovernment->GetDesc(), CString());
}

CTooltip CGovernmentSelectionEntry::GetCostTooltip() const
{
    const CCountry* pCountry = PlayerOf(_pHost);
    // Worked out from the country's government at the time of the hover; without a country it is
    // 0.
    const float fCost = pCountry != nullptr ? GovernmentChangeCost(pCountry->GetGovernment(), _pGovernment) : 0.0f;
    return CTooltip(Localised("STABILITY_COST") + ": " + Printed("%.0f", fCost), CString());
}

// ---- the dialogs -----------------------------------------------------------------------------------

CIdeaConfirmDialog::CIdeaConfirmDialog(CDomesticHost* pHost, CIdea* pIdea, int iSlot)
    : CDialog(pHost != nullptr ? pHost->GetDialogScreen() : nullptr, CString("DefaultConfirm")),
      _pHost(pHost),
      _pIdea(pIdea),
      _iSlot(iSlot)
{
    SetTitle(Localised("IDEATITLE"));
    const CCountry* pCountry = PlayerOf(pHost);
    const CIdea* pOld = pCountry != nullptr ? IdeaInSlot(*pCountry, iSlot) : nullptr;
    const CString sNew = pIdea != nullptr ? pIdea->GetName() : CString();
    // An occupied slot gets the text that names both ideas and the stability loss; an empty one
    // names just the new idea. The slot is read when the dialog opens, and the text is not updated
    // after that.
    if (pOld != nullptr)
    {
        CText description = Text("IDEADESCCHANGE");
        description.SetArgument("OLDIDEA", pOld->GetName());
        description.SetArgument("NEWIDEA", sNew);
        description.SetArgument("LOSS", IDEA_REPLACEMENT_LOSS);
        SetDescription(Format(description));
        return;
    }
    CText description = Text("IDEADESCNEW");
    description.SetArgument("IDEA", sNew);
    SetDescription(Format(description));
}

void CIdeaConfirmDialog::OnAgree()
{
    // A second agreement on a closed dialog stops here, so the command is posted at most once.
    if (IsClosed())
        return;
    if (_pHost != nullptr && _pIdea != nullptr)
        PostToSession(_pHost, new CChangeIdeaCommand(_pHost->GetPlayerTag(), _pIdea, _iSlot));
    Close();
    // Asked for even when nothing was posted. The host pointer is a member read after Close(), so
    // the dialog has to outlive that call.
    if (_pHost != nullptr)
        _pHost->RequestTabRebuild();
}

// Declining posts nothing but still asks for the tab to be rebuilt, unlike the government dialog,
// which just closes.
void CIdeaConfirmDialog::OnDecline()
{
    Close();
    if (_pHost != nullptr)
        _pHost->RequestTabRebuild();
}

CGovernmentConfirmDialog::CGovernmentConfirmDialog(CDomesticHost* pHost, CGovernment* pGovernment)
    : CDialog(pHost != nullptr ? pHost->GetDialogScreen() : nullptr, CString("DefaultConfirm")),
      _pHost(pHost),
      _pGovernment(pGovernment)
{
    SetTitle(Localised("FOGTITLE"));
    const CCountry* pCountry = PlayerOf(pHost);
    const CGovernment* pCurrent = pCountry != nullptr ? pCountry->GetGovernment() : nullptr;
    CText description = Text("FOGDESCCHANGE");
    // The text's arguments are named for ideas but carry government names here; the keys must
    // match those in the localised text. A missing government gives an empty name and a loss of 0.
    description.SetArgument("OLDIDEA", pCurrent != nullptr ? pCurrent->GetName() : CString());
    description.SetArgument("NEWIDEA", pGovernment != nullptr ? pGovernment->GetName() : CString());
    description.SetArgument("LOSS", static_cast<std::int32_t>(GovernmentChangeCost(pCurrent, pGovernment)));
    SetDescription(Format(description));
}

void CGovernmentConfirmDialog::OnAgree()
{
    // As in the idea dialog, a closed dialog posts no second command.
    if (IsClosed())
        return;
    if (_pHost != nullptr && _pGovernment != nullptr)
        PostToSession(_pHost, new CChangeFogCommand(_pHost->GetPlayerTag(), _pGovernment));
    Close();
    if (_pHost != nullptr)
        _pHost->RequestTabRebuild();
}

void CGovernmentConfirmDialog::OnDecline() { Close(); }
