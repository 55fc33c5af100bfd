/*
 * Lists the spy missions for the panel's province and takes a chosen one through a confirmation to
 * a posted command. SetTarget stores the country and fills the list; a row's click goes through
 * its view to OpenSendDialog, and the dialog either posts or has the list built again. Rows
 * compute their button state, cost and chance once, in their constructor, so fresh values need new
 * rows. The province comes from the panel each time, except in the dialog, which fixes it by id
 * when it opens.
 */
#include "panels/spiesview.h"

#include <cstdio>

#include "command/sendspycommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/spyaction.h"
#include "database/spyactiondatabase.h"
#include "foundation/textrequest.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "panels/diplomacyview.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "province/province.h"
#include "render/graphicsobject.h"
#include "shell/qevsettings.h"

namespace
{
    constexpr const char* ROW = "actionentry";
    constexpr const char* ACTION_BUTTON = "button_diploaction";
    // The row's parts that OwnsElement recognises.
    const char* const ROW_PARTS[4] = {ACTION_BUTTON, "banner", "Cost", "Chance"};

    CCountry* PlayerOf(const CProvincePanelHost* pHost) { return pHost != nullptr ? PeekCountry(pHost->GetPlayerTag()) : nullptr; }

    // The one test for whether a spy can go, shared by the rows' buttons and the dialog's IsValid
    // so that the two agree. A missing player, mission or province counts as no.
    bool CanSend(const CProvincePanelHost* pHost, const CSpyAction* pAction, const CProvince* pProvince)
    {
        const CCountry* pPlayer = PlayerOf(pHost);
        return pPlayer != nullptr && pAction != nullptr && pProvince != nullptr && pPlayer->CanSendSpy(*pAction, *pProvince);
    }

    // pFormat must take exactly one double: 12 gives "12.0" with "%.1f" and "12" with "%.0f". Even
    // the lowest int with one decimal needs only 13 characters, so the buffer suffices for the
    // formats used here.
    CString Fixed(const char* pFormat, int iValue)
    {
        char acText[48];
        std::snprintf(acText, sizeof(acText), pFormat, static_cast<double>(static_cast<float>(iValue)));
        return CString(acText);
    }
}

// ---- CSpyActionEntry

CSpyActionEntry::CSpyActionEntry(CProvincePanelHost* pHost, const CSpyAction* pAction, CSpiesView* pView)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString(ROW)),
      _Delegate(this, &CSpyActionEntry::Select),
      _pHost(pHost),
      _pAction(pAction),
      _pView(pView)
{
    // A null host or view is tolerated, but pAction must not be null: it is dereferenced here and
    // in GetTooltip.
    const CProvince* pProvince = _pView != nullptr ? _pView->GetProvince() : nullptr;
    if (CEngineButton* pButton = GetButton())
    {
        pButton->SetText(_pAction->GetName(), pButton->GetFont());
        pButton->AddListener(&_Delegate);
        pButton->SetState(CanSend(_pHost, _pAction, pProvince) ? CEngineButton::_STATE_NORMAL_
                                                                : CEngineButton::_STATE_DISABLED_);
    }
    const CCountry* pPlayer = PlayerOf(_pHost);
    // Without a player there is no one to reckon cost and chance for, so both boxes keep the text
    // they came with.
    if (GetWindow() == nullptr || pPlayer == nullptr)
        return;
    if (CTextBox* pCost = GetWindow()->FindTextBox(CString("Cost")))
        pCost->SetText(Fixed("%.1f", pPlayer->GetSpyCost(*_pAction)) + "\xA4");
    // With no province the chance reads "0%".
    if (CTextBox* pChance = GetWindow()->FindTextBox(CString("Chance")))
        pChance->SetText(Fixed("%.0f", pProvince != nullptr ? pPlayer->GetSpySuccessChance(*_pAction, *pProvince) : 0)
                         + "%");
}

CSpyActionEntry::~CSpyActionEntry()
{
    // This body runs before the members and the base are destroyed, so the delegate and the row's
    // window both still exist here.
    if (CEngineButton* pButton = GetButton())
        pButton->RemoveListener(&_Delegate);
}

CEngineButton* CSpyActionEntry::GetButton() const
{
    return GetWindow() != nullptr ? GetWindow()->FindButton(CString(ACTION_BUTTON)) : nullptr;
}

// The button's delegate is bound to Select as well, so a click on the button and a selection by
// the list take the same path.
void CSpyActionEntry::Select() { OnClicked(); }

void CSpyActionEntry::OnClicked()
{
    if (_pView != nullptr)
        _pView->OpenSendDialog(_pAction);
}

bool CSpyActionEntry::OwnsElement(const CGuiElement* pElement) const
{
    if (pElement == nullptr || GetWindow() == nullptr)
        return false;
    // Each name is tried both as a child and as an icon, and the match is by pointer, so an
    // equally named part of another row does not count.
    for (const char* pName : ROW_PARTS)
        if (pElement == GetWindow()->FindChild(CString(pName)) || pElement == GetWindow()->FindIcon(CString(pName)))
            return true;
    return false;
}

CTooltip CSpyActionEntry::GetTooltip() const
{
    const CCountry* pPlayer = PlayerOf(_pHost);
    const CProvince* pProvince = _pView != nullptr ? _pView->GetProvince() : nullptr;
    // Without a player or province the first text is empty, while the mission's description is
    // still given.
    const CString sText =
        pPlayer != nullptr && pProvince != nullptr ? pPlayer->GetSpyMissionText(*_pAction, *pProvince) : CString();
    return CTooltip(sText, _pAction->GetDesc());
}

// ---- CSpiesView

CSpiesView::CSpiesView(CProvincePanel* pPanel, CWindow* pWindow)
    : _BackDelegate(this, &CSpiesView::OnBackClicked),
      _pWindow(pWindow),
      _bShown(false),
      _pPanel(pPanel)
{
    if (CEngineButton* pBack = _Lookup.Button(_pWindow, "back_button"))
        pBack->AddListener(&_BackDelegate);
}

CSpiesView::~CSpiesView()
{
    // Deleting the rows runs their destructors, which detach their buttons while the window still
    // stands. The window itself belongs to the panel and is not closed here.
    if (CListBox* pList = GetActionList())
        pList->DeleteAllRows();
    if (_pWindow != nullptr)
        if (CEngineButton* pBack = _pWindow->FindButton(CString("back_button")))
            pBack->RemoveListener(&_BackDelegate);
}

CListBox* CSpiesView::GetActionList() const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("spies_action_list"))) : nullptr;
}

CProvince* CSpiesView::GetProvince() const { return _pPanel != nullptr ? _pPanel->GetProvince() : nullptr; }

void CSpiesView::SetTarget(const CCountryTag& tag)
{
    _Target = tag;
    // The rows read the province from the panel and not from the tag, so the panel must already
    // hold the new province when SetTarget is called.
    FillActionList(tag);
    const CProvince* pProvince = GetProvince();
    CText title = CTextRequest(__FILE__, __LINE__).GetText("SPY_SEND_TITLE");
    // Province and country are joined into one argument, as in "Tyrol, Austria".
    title.SetArgument("WHO", (pProvince != nullptr ? pProvince->GetName() : CString()) + ", " + tag.GetName());
    if (CTextBox* pTitle = _Lookup.TextBox(_pWindow, "label_sendspyto"))
        pTitle->SetText(title.GetString(GetQevSettings().GetLanguage()));
    if (CIcon* pShield = _Lookup.Icon(_pWindow, "countryshield"))
        if (pShield->GetSprite() != nullptr)
            pShield->GetSprite()->SetOwner(tag.GetIndex());
    // FillActionList sets this too, but returns early when the list box is missing; this call
    // covers that case.
    if (_pWindow != nullptr)
        _pWindow->SetOwnerName(CString(OWNER_NAME));
}

void CSpiesView::Show()
{
    _bShown = true;
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CSpiesView::Hide()
{
    _bShown = false;
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

// The flag alone is not enough, since the window can be hidden by something other than Hide.
bool CSpiesView::IsShown() const { return _bShown && _pWindow != nullptr && _pWindow->IsShown(); }

// The tag is not used. SetTarget calls this for a new target, and the dialog's Decline calls it to
// bring states, costs and chances up to date.
void CSpiesView::FillActionList(const CCountryTag&)
{
    CListBox* pList = FindListBoxOrLog(_Lookup, _pWindow, "spies_action_list");
    if (pList == nullptr)
        return;
    // The old rows go first; otherwise each call would add the missions again. Without a database
    // the list simply stays empty.
    pList->DeleteAllRows();
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    if (const CSpyActionDatabase* pActions = GetSpyActionDatabase())
        for (int i = 0; i < pActions->GetCount(); ++i)
            pList->AddRow(new CSpyActionEntry(pHost, pActions->Get(i), this), true);
    // The captioned buttons do not take the word from their window.
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    for (CListEntry* pRow : pList->GetRows())
        if (auto* pEntry = dynamic_cast<CSpyActionEntry*>(pRow))
            if (CEngineButton* pButton = pEntry->GetButton())
                pButton->SetOwnerName(CString(OWNER_NAME));
    // This can run while the view is hidden, and the new rows must not appear on their own then.
    if (!IsShown())
        pList->Hide();
}

void CSpiesView::OpenSendDialog(const CSpyAction* pAction)
{
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    // A host can only have come from a panel, so past this check _pPanel is not null and is used
    // without another test.
    if (pHost == nullptr || pAction == nullptr)
        return;
    auto* pDialog = new CSendSpyDialog(pHost, pAction, this);
    pDialog->SetPosition(_pPanel->GetPosition());
    pDialog->BringToFront();
    pHost->AddDialog(pDialog);
}

void CSpiesView::OnBackClicked()
{
    Hide();
    if (_pPanel != nullptr)
        _pPanel->ReturnToProvinceView();
}

CTooltip CSpiesView::GetTooltip(CGuiElement* pElement)
{
    // Only elements with the action button's type name are looked up among the rows; others get an
    // empty tooltip at once.
    if (pElement == nullptr || !(pElement->GetTypeName() == ACTION_BUTTON))
        return CTooltip();
    if (CListBox* pList = GetActionList())
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CSpyActionEntry*>(pRow))
                if (pEntry->OwnsElement(pElement))
                    return pEntry->GetTooltip();
    return CTooltip();
}

// ---- CSendSpyDialog

CSendSpyDialog::CSendSpyDialog(CProvincePanelHost* pHost, const CSpyAction* pAction, CSpiesView* pView)
    : CDialog(DialogScreenOf(pHost), CString("DefaultSpyDialog")),
      _pHost(pHost),
      _pAction(pAction),
      _pView(pView),
      _iProvince(pView != nullptr && pView->GetProvince() != nullptr ? pView->GetProvince()->GetId() : -1)
{
    // pHost and pAction must not be null; OpenSendDialog checks both before it creates the dialog.
    SetLeftShield(_pHost->GetPlayerTag());
    if (_pView != nullptr)
        SetRightShield(_pView->GetTargetTag());
    SetTitle(_pAction->GetName());
    const CCountry* pPlayer = PlayerOf(_pHost);
    const CProvince* pProvince = CProvince::FindProvince(_iProvince);
    if (pPlayer != nullptr && pProvince != nullptr)
        SetDescription(_pAction->GetCostText(pPlayer->GetSpyCost(*_pAction), pPlayer->GetSpySuccessChance(*_pAction, *pProvince),
                                             pPlayer->GetSpyDiscoveryChance(*pProvince)));
    if (_pWindow != nullptr)
        _pWindow->SetMoveable(false);
}

void CSendSpyDialog::OnAgree()
{
    // A second press after closing must not post the command twice.
    if (IsClosed())
        return;
    // Uses the id stored at opening, so the order still goes to that province if the panel has
    // moved to another one meanwhile.
    Post(new CSendSpyCommand(_pAction, _pHost->GetPlayerTag(), _iProvince));
    Close();
    if (_pView != nullptr)
        _pView->Hide();
}

void CSendSpyDialog::OnDecline()
{
    if (IsClosed())
        return;
    // Rebuilding destroys the row that opened this dialog, which is harmless to it: the dialog
    // holds the mission and the view, not the row.
    if (_pView != nullptr)
        _pView->FillActionList(_pView->GetTargetTag());
    Close();
}

// Worked out anew on each call, with the province found again by its id, so a change in the game
// while the dialog is open is noticed.
bool CSendSpyDialog::IsValid() { return CanSend(_pHost, _pAction, CProvince::FindProvince(_iProvince)); }
