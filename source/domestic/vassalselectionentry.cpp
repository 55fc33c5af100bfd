/*
 * Fills one list row for a releasable country and answers clicks and tooltip requests for it. The
 * constructor finds the widgets in the row's window and collects the provinces once; the row's
 * text and the tooltip both read that stored list, so neither follows a later change of owner or
 * controller. A click opens a dialog for the vassal and then shows the overview. A missing widget
 * only drops the step that needs it.
 */
#include "domestic/vassalselectionentry.h"

#include "country/country.h"
#include "dialogs/dialogtexts.h"
#include "domestic/countryview.h"
#include "domestic/createvassaldialog.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "gamestate/gamestate.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "province/province.h"
#include "render/graphicsobject.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // Below this many provinces the row names them; from it on it counts them.
    constexpr std::size_t NAMED_PROVINCES = 4;
}

// The base class is constructed first, so the initialisers can already search its window for the
// button and the name box.
CVassalSelectionEntry::CVassalSelectionEntry(CDomesticHost* pHost, const CCountryTag& vassal, CCountryView* pView)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString("domesticpanel_vassal_selection_entry")),
      _ClickDelegate(this, &CVassalSelectionEntry::OnClick),
      _vassal(vassal),
      _pHost(pHost),
      _pView(pView),
      _pButton(GetWindow() != nullptr ? GetWindow()->FindButton(CString("vassal_selection_button")) : nullptr),
      _pName(GetWindow() != nullptr ? GetWindow()->FindInstantTextBox(CString("name")) : nullptr)
{
    if (_pName != nullptr)
        _pName->SetText(vassal.GetName());
    if (_pButton != nullptr)
    {
        // The button receives the address of a member of this row, which is why the destructor has
        // to take it off again.
        _pButton->AddListener(&_ClickDelegate);
        // A button that draws a flag shows the vassal's.
        if (auto* pFlagButton = dynamic_cast<CMultiSpriteButton*>(_pButton))
            if (CGraphicsObject* pFlag = pFlagButton->GetDisplayObject())
                pFlag->SetOwner(vassal.GetIndex());
    }
    // Must run before the text below, which depends on the list's size. Without a host the list
    // stays empty.
    if (pHost != nullptr)
        _apProvinces = ReleasedProvinces(vassal, pHost->GetPlayerTag());
    if (CInstantTextBox* pProvinces = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox(CString("provinces")) : nullptr)
    {
        // Three provinces A, B and C give the label followed by " A, B, C"; a fourth switches to
        // the text with NUMBER set to 4. An empty list also lands here and shows the label alone.
        if (_apProvinces.size() < NAMED_PROVINCES)
        {
            pProvinces->SetText(Localised("VASSALPROV") + ProvinceNames(_apProvinces));
        }
        else
        {
            CText count = Text("VASSALPROVNUM");
            count.SetArgument("NUMBER", static_cast<std::int32_t>(_apProvinces.size()));
            pProvinces->SetText(Format(count));
        }
    }
}

CVassalSelectionEntry::~CVassalSelectionEntry()
{
    // Through the window while it is open: once the list closed it, the manager may already
    // have deleted the button.
    if (CEngineButton* pButton =
            GetWindow() != nullptr ? GetWindow()->FindButton(CString("vassal_selection_button")) : nullptr)
        pButton->RemoveListener(&_ClickDelegate);
}

std::vector<CProvince*> CVassalSelectionEntry::ReleasedProvinces(const CCountryTag& vassal, const CCountryTag& releaser)
{
    std::vector<CProvince*> apProvinces;
    const CCountry* pVassal = CountryOf(vassal);
    if (pVassal == nullptr)
        return apProvinces;
    for (int iProvince : pVassal->GetCores())
    {
        CProvince* pProvince = CProvince::FindProvince(iProvince);
        // Ownership alone is not enough: of cores 10, 11 and 12, all owned by the releaser but 11
        // occupied by another country, only 10 and 12 are returned.
        if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() == releaser.GetIndex() &&
            pProvince->GetControllerTag().GetIndex() == releaser.GetIndex())
            apProvinces.push_back(pProvince);
    }
    return apProvinces;
}

CString CVassalSelectionEntry::ProvinceNames(const std::vector<CProvince*>& apProvinces)
{
    CString sNames;
    for (std::size_t i = 0; i < apProvinces.size(); ++i)
        sNames += (i == 0 ? " " : ", ") + apProvinces[i]->GetName();
    return sNames;
}

bool CVassalSelectionEntry::HoldsElement(const CGuiElement* pElement) const
{
    // The null test matters because both members may be null: a null element would otherwise match
    // a missing widget.
    return pElement != nullptr && (pElement == _pButton || pElement == _pName);
}

CTooltip CVassalSelectionEntry::GetTooltip() const
{
    CText text = Text("VASSALSELECT");
    text.SetArgument("NAME", _vassal.GetName());
    // Names every stored province, even when the row itself shows only their number.
    return CTooltip(Format(text) + ProvinceNames(_apProvinces), CString());
}

void CVassalSelectionEntry::OnClick()
{
    if (_pHost == nullptr)
        return;
    auto* pDialog = new CCreateVassalDialog(_pHost, _pView, _vassal, _pHost->GetPlayerTag());
    pDialog->BringToFront();
    _pHost->AddDialog(pDialog);
    // The overview behind the dialog; this row stays in the hidden list until the next
    // opening of the selection clears it.
    if (_pView != nullptr)
        _pView->Show();
}
