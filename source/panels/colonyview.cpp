/*
 * Writes the colonisation window for the panel's current province and keeps it up to date from
 * frame to frame. Show captures the owner and five whole numbers, and Refresh writes the controls
 * and shows the window. Update sets the button, captures the numbers again and goes on to Refresh
 * only when they or the owner differ. The province is asked of the panel at each call and never
 * stored, so the methods each begin by allowing for there being none.
 */
#include "panels/colonyview.h"

#include "command/sendcolonistcommand.h"
#include "country/country.h"
#include "database/nativetype.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "map/provincetemplate.h"
#include "panels/provincepanel.h"
#include "panels/subviewsupport.h"
#include "province/port.h"
#include "province/province.h"

using namespace SubViewSupport;

namespace
{
    constexpr const char* SCOPE = "colony_view";

    // Both helpers cut towards zero: a size of 2.9 becomes 2, and a chance of 0.355 becomes 35
    // percent.
    std::int32_t Truncated(CFixedPoint fValue) { return static_cast<std::int32_t>(fValue.ToDouble()); }
    std::int32_t ChancePercent(CFixedPoint fChance) { return static_cast<std::int32_t>(fChance.ToDouble() * 100.0); }

    bool LiesOnSea(const CProvince& province)
    {
        // The template's sea zone settles the question when there is a template, even when it is
        // zero; the port is asked only without one.
        if (const CProvinceTemplate* pTemplate = province.GetTemplate())
            return pTemplate->_iSeaZone != 0;
        return province.GetPort() != nullptr && province.GetPort()->GetSeaZone() != 0;
    }
}

CColonyView::CColonyView(CProvincePanel* pPanel, CWindow* pWindow)
    : _pPanel(pPanel), _pWindow(pWindow), _bShown(false), _iRefreshes(0)
{
    if (_pWindow == nullptr)
        return;
    _pWindow->Hide();
    if (CEngineButton* pButton = _Lookup.Button(_pWindow, "colonize_button"))
        pButton->AddListener(this);
    _pWindow->SetOwnerName(CString(SCOPE));
}

CColonyView::~CColonyView()
{
    // The button holds this view as its listener, so the view must be taken off before it is
    // destroyed.
    if (_pWindow != nullptr)
        if (CEngineButton* pButton = _pWindow->FindButton(CString("colonize_button")))
            pButton->RemoveListener(this);
}

CProvince* CColonyView::Province() const { return _pPanel != nullptr ? _pPanel->GetProvince() : nullptr; }

bool CColonyView::CanSend(const CProvince& province) const
{
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    return pPlayer != nullptr && pPlayer->CanSendColonist(province);
}

CColonyView::SNumbers CColonyView::Capture(const CProvince& province) const
{
    // Without a player country the three values that depend on it stay zero, while city and native
    // size are still read. Cutting to whole numbers keeps small moves from rewriting the window:
    // chances of 0.355 and 0.359 both count as 35.
    SNumbers numbers;
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    numbers._iTravelDays = pPlayer != nullptr ? pPlayer->GetColonistTravelTime(province) : 0;
    numbers._iCitySize = Truncated(province.GetCitySize());
    numbers._iChance = pPlayer != nullptr ? ChancePercent(pPlayer->GetColonistPlacementChance(province)) : 0;
    numbers._iNativeSize = Truncated(province.GetNativeSize());
    numbers._iCost = pPlayer != nullptr ? Truncated(pPlayer->GetColonistCost(province)) : 0;
    return numbers;
}

void CColonyView::Show()
{
    const CProvince* pProvince = Province();
    if (pProvince == nullptr)
        return;
    // Owner and numbers are stored before the window is written, so the next Update compares
    // against what Refresh has just shown and does not write it a second time.
    _owner = pProvince->GetOwnerTag();
    _Numbers = Capture(*pProvince);
    Refresh();
}

void CColonyView::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    _bShown = false;
}

void CColonyView::Update()
{
    const CProvince* pProvince = Province();
    if (pProvince == nullptr || _pPanel == nullptr || !_pPanel->IsShown())
        return;
    // Set ahead of the comparison, so the button follows the rule even on frames where no number
    // moves. This also ends the wait that OnColonizeClicked begins by disabling it.
    if (CEngineButton* pButton = _Lookup.Button(_pWindow, "colonize_button"))
    {
        if (CanSend(*pProvince))
            pButton->Enable();
        else
            pButton->Disable();
    }
    const SNumbers numbers = Capture(*pProvince);
    if (pProvince->GetOwnerTag().GetIndex() == _owner.GetIndex() && numbers == _Numbers)
        return;
    // The new values are stored before the panel is called, so a call that led back into Update
    // would find them equal and stop. Refresh comes after the panel's reset and shows this window
    // whatever the reset did to it.
    _Numbers = numbers;
    _owner = pProvince->GetOwnerTag();
    _pPanel->ResetToProvinceView();
    Refresh();
}

void CColonyView::SetText(const char* pName, const CString& sText)
{
    if (CTextBox* pBox = _Lookup.TextBox(_pWindow, pName))
        pBox->SetText(sText);
}

void CColonyView::Refresh()
{
    CProvince* pProvince = Province();
    if (pProvince == nullptr || _pWindow == nullptr)
        return;
    // Counted only once there is a province and a window, so the count tells real rewrites and not
    // mere calls.
    ++_iRefreshes;
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    const int iDays = pPlayer != nullptr ? pPlayer->GetColonistTravelTime(*pProvince) : 0;
    const CFixedPoint fChance = pPlayer != nullptr ? pPlayer->GetColonistPlacementChance(*pProvince) : CFixedPoint(0);
    const CFixedPoint fCost = pPlayer != nullptr ? pPlayer->GetColonistCost(*pProvince) : CFixedPoint(0);
    SetText("province_name", pProvince->GetName());
    SetText("label_basetax_value", CString(pProvince->GetBaseTax()));
    SetText("label_colony_time_value", CString(iDays) + " " + Localised("DAYS"));
    SetText("label_colony_chance_value", CString(ChancePercent(fChance)) + " %");
    SetText("label_colony_cost_value", CString(fCost, 1));
    // The size is kept in hundreds of natives: 2.5 is written as 250. The tooltip uses the same
    // factor.
    SetText("label_natives_value", CString(static_cast<float>(pProvince->GetNativeSize().ToDouble() * 100.0), 0));
    SetText("label_natives_hostility_value", CString(static_cast<float>(pProvince->GetNativeHostileness()), 1));
    SetText("label_natives_ferocity_value", CString(static_cast<float>(pProvince->GetNativeFerocity()), 1));
    // State 3 is the one the shipyard page takes as disabled.
    if (CEngineButton* pButton = _Lookup.Button(_pWindow, "colonize_button"))
        pButton->SetState(CanSend(*pProvince) ? 0 : 3);
    if (CIcon* pNatives = _Lookup.Icon(_pWindow, "natives"))
    {
        const CNativeType* pType = pProvince->GetNativeType();
        pNatives->SetFrame(pType != nullptr ? pType->GetId() : 0);
    }
    // Stays empty for a province that is no colony, which wipes the size left in the label by an
    // earlier one.
    CString sColony;
    if (pProvince->IsColony())
    {
        CText colony = Text("CVIEW_COLONY");
        colony.SetArgument(CString("SIZE"), Number(CString(static_cast<float>(pProvince->GetCitySize().ToDouble()), 0)));
        sColony = Finished(colony);
    }
    SetText("label_colony", sColony);
    _bShown = true;
    _pWindow->Show();
    // The panel's word reaches this window too when the panel names its own.
    _pWindow->SetOwnerName(CString(SCOPE));
    // Decided after the window is shown, so the icon ends up hidden inland even if showing the
    // window shows its children.
    if (CIcon* pSea = _Lookup.Icon(_pWindow, "colony_sea"))
    {
        if (LiesOnSea(*pProvince))
            pSea->Show();
        else
            pSea->Hide();
    }
    // A city goes back to the panel's own views, but one without an owner stays in
    // colonisation there: handing it back would bring it here again without end.
    if (pProvince->IsCity() && _pPanel != nullptr && _pPanel->Classify(pProvince) != CProvincePanel::_STATE_COLONISATION_)
    {
        // The last step of the refresh: the panel takes over the province here, so anything that
        // needs this window to stay as written belongs above.
        _pPanel->SetProvince(pProvince);
        _pPanel->Show();
    }
}

void CColonyView::OnColonizeClicked()
{
    const CProvince* pProvince = Province();
    if (pProvince == nullptr)
        return;
    // The order carries the player's tag and the province's id, no pointers into the game state.
    // Disabling the button at once keeps a second click in the same frame from posting a second
    // order.
    Post(_pPanel, new CSendColonistCommand(PlayerOf(_pPanel), pProvince->GetId()));
    if (CEngineButton* pButton = _Lookup.Button(_pWindow, "colonize_button"))
        pButton->Disable();
}

CTooltip CColonyView::GetTooltip(CGuiElement* pElement)
{
    const CProvince* pProvince = Province();
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    // Without a player country no element has a tooltip, not even those whose text would not need
    // one.
    if (pElement == nullptr || pProvince == nullptr || pPlayer == nullptr)
        return CTooltip();
    const CString sName = pElement->GetTypeName();
    const auto numbered = [](const char* pKey, const char* pArgument, const CString& sNumber) {
        CText text = Text(pKey);
        text.SetArgument(CString(pArgument), Number(sNumber));
        return CTooltip(Finished(text), CString());
    };
    // When no colonist can be sent, the country's own explanation takes the place of the
    // invitation. The rule is asked again here and not read from the button, which is also
    // disabled for a moment after a click.
    if (sName == "colonize_button")
        return CTooltip(CanSend(*pProvince) ? Localised("SENDCOLONIST") : pPlayer->GetColonizeText(*pProvince), CString());
    if (sName == "label_basetax_value")
        return CTooltip(Localised("BASETAX"), CString());
    if (sName == "label_colony_time_value")
        return numbered("COLONYTIME", "TIME", CString(pPlayer->GetColonistTravelTime(*pProvince)));
    // Uses the same cut as the label, so both give the same whole percent.
    if (sName == "label_colony_chance_value")
        return numbered("COLONYCHANCE", "CHANCE", CString(ChancePercent(pPlayer->GetColonistPlacementChance(*pProvince))));
    if (sName == "label_colony_cost_value")
        return numbered("COLONYCOST", "COST", CString(static_cast<float>(pPlayer->GetColonistCost(*pProvince).ToDouble())));
    if (sName == "label_natives_value")
        return numbered("COLONYNATIVE", "NUMBER", CString(static_cast<float>(pProvince->GetNativeSize().ToDouble() * 100.0)));
    if (sName == "label_natives_hostility_value")
        return CTooltip(Localised("COLONYNATIVEHOST"), CString());
    if (sName == "label_natives_ferocity_value")
        return CTooltip(Localised("COLONYNATIVEFER"), CString());
    return CTooltip();
}
