/*
 * Builds the sale offer and keeps its price, text and Agree button in step with the money slider
 * and the ticked row. A tick travels from the check box through the row's delegate into the list's
 * selection; Refresh reads that selection back and stores the province and the price. OnAgree and
 * FillAction work from those stored values and not from the controls, so an offer carries what the
 * last Refresh saw.
 */
#include "panels/sellprovdialog.h"

#include "country/country.h"
#include "database/defines.h"
#include "diplomacy/sellprovaction.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/checkbox.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "panels/provincepanelhost.h"
#include "province/province.h"
#include "shell/qevsettings.h"

namespace
{
    constexpr int PRICE_DEFINE = 17;

    // Without defines the base is 0, and the slider's amount is then taken from 0.
    CFixedPoint PriceBase()
    {
        const CDefines* pDefines = GetDefines();
        return pDefines != nullptr ? pDefines->GetEconomy(PRICE_DEFINE) : CFixedPoint(0);
    }
}

// ---- CSellProvEntry

CSellProvEntry::CSellProvEntry(CGuiManager* pManager, CScene* pScene, CSellProvDialog* pDialog, CProvince* pProvince)
    : CListEntry(pManager, pScene, CString(TEMPLATE)),
      _CheckDelegate(this, &CSellProvEntry::OnChecked),
      _pDialog(pDialog),
      _pProvince(pProvince)
{
    // One delegate serves both directions: its plain click runs OnChecked, its radio click
    // OnUnchecked.
    _CheckDelegate.SetRadioClick(&CSellProvEntry::OnUnchecked);
    if (CCheckBox* pBox = GetCheckBox())
        pBox->AddListener(&_CheckDelegate);
    if (GetWindow() != nullptr && _pProvince != nullptr)
        if (CInstantTextBox* pName = GetWindow()->FindInstantTextBox(CString("info_text")))
            pName->SetText(_pProvince->GetName());
}

CSellProvEntry::~CSellProvEntry()
{
    // The box must drop the delegate before this row, which holds it, is destroyed.
    if (CCheckBox* pBox = GetCheckBox())
        pBox->RemoveListener(&_CheckDelegate);
}

CCheckBox* CSellProvEntry::GetCheckBox() const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox(CString("sell_prov_button")) : nullptr;
}

void CSellProvEntry::OnChecked()
{
    // The guard keeps a row that is already selected from being selected a second time.
    if (!IsSelected())
        Select();
}

void CSellProvEntry::OnUnchecked()
{
    if (IsSelected())
        Deselect();
}

void CSellProvEntry::SetSelected(bool bSelected)
{
    // Only deselection touches the box: when another row is chosen, this one has to lose its tick
    // as well.
    if (!bSelected)
        if (CCheckBox* pBox = GetCheckBox())
            pBox->Reset();
    CListEntry::SetSelected(bSelected);
}

// ---- CSellProvDialog

CSellProvDialog::CSellProvDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action, CDiplomacyView* pView)
    : COfferDialog(pHost, "SellProvDialog", action, pView),
      _iSelected(-1),
      _iPrice(0)
{
    // The price is stored and shown at once, so the first Refresh rewrites the texts only if the
    // price or the selection has changed since.
    _iPrice = SliderAmount(PriceBase());
    ShowAmount(_iPrice);
    SetInstantText("info_text", CString());
    CListBox* pList = GetProvinceListBox();
    const CCountry* pPlayer = Player();
    if (pList == nullptr || _pHost == nullptr)
        return;
    // An owned id that finds no province gets no row, so the rows added here hold a non-null
    // province.
    if (pPlayer != nullptr)
        for (int iId : pPlayer->GetOwnedProvinces())
            if (CProvince* pProvince = CProvince::FindProvince(iId))
                pList->AddRow(new CSellProvEntry(_pHost->GetGuiManager(), _pHost->GetScene(), this, pProvince), true);
    pList->SetSingleChoice(true);
}

CSellProvDialog::~CSellProvDialog()
{
    if (CListBox* pList = GetProvinceListBox())
        pList->DeleteAllRows();
}

CListBox* CSellProvDialog::GetProvinceListBox() const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("provincelist"))) : nullptr;
}

void CSellProvDialog::Refresh()
{
    const std::int32_t iPrice = SliderAmount(PriceBase());
    std::int32_t iSelected = -1;
    const CProvince* pSelected = nullptr;
    // iSelected leaves -1 only after pSelected was found non-null; the later uses of pSelected
    // under _iSelected >= 0 rest on this.
    if (CListBox* pList = GetProvinceListBox())
        if (pList->GetSelected().GetCount() > 0)
            if (auto* pRow = dynamic_cast<CSellProvEntry*>(pList->GetSelected().GetHead()->GetValue()))
                if ((pSelected = pRow->GetProvince()) != nullptr)
                    iSelected = pSelected->GetId();
    // Example: with price 40 and province 7 stored, an unchanged frame skips this block; a price
    // of 45 or a tick on province 9 rewrites both the amount and the offer text.
    if (iPrice != _iPrice || iSelected != _iSelected)
    {
        _iPrice = iPrice;
        _iSelected = iSelected;
        ShowAmount(_iPrice);
        if (_iSelected < 0)
            SetInstantText("info_text", CString());
        else
        {
            CText offer = CTextRequest(__FILE__, __LINE__).GetText("SELLPROV_OFFDESC");
            offer.SetArgument("RECIPIENT", _pAction->GetRecipient().GetName());
            offer.SetArgument("PROV", pSelected->GetName());
            offer.SetArgument("PRICE", _iPrice);
            SetInstantText("info_text", offer.GetString(GetQevSettings().GetLanguage()));
        }
    }
    CEngineButton* pAgree = GetAgreeButton();
    if (pAgree == nullptr)
        return;
    // Ownership is compared on every Refresh, not just on a change, because a province can change
    // hands while its row stays ticked.
    if (_iSelected < 0)
        pAgree->Disable();
    else if (pSelected->GetOwnerTag().GetIndex() == _pAction->GetActor().GetIndex())
        pAgree->Enable();
    else if (pAgree->GetState() != CEngineButton::_STATE_DISABLED_)
    {
        // A button still enabled marks the first Refresh after the loss; later ones find it
        // disabled and do not set the message again.
        pAgree->Disable();
        SetInstantText("info_text", GetMessageText("SELL_PROV_OWN"));
    }
}

void CSellProvDialog::OnAgree()
{
    // Repeats the button's rule, so a call that reaches this without the button cannot send
    // province -1.
    if (_iSelected >= 0)
        COfferDialog::OnAgree();
}

void CSellProvDialog::FillAction(CDiplomaticAction& action)
{
    // An action of another kind is left as it came.
    if (auto* pSale = dynamic_cast<CSellProvAction*>(&action))
    {
        pSale->SetAmount(_iPrice);
        pSale->SetProvince(_iSelected);
    }
}
