/*
 * Fills four ship rows from the province owner's ship types and turns a click on a row's banner
 * into a posted order. Update writes a row's texts and frames and records its type and cost under
 * the index of its window, so row windows, listed types and shown costs are read side by side.
 * Refresh then sets the banners from the current state and calls Update again when a cost has
 * moved. The tooltips read the banner's state back, so a refusal appears only after Refresh has
 * disabled the row.
 */
#include "panels/buildnavyview.h"

#include <algorithm>

#include "country/country.h"
#include "database/unittype.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "panels/provincepanel.h"
#include "panels/subviewsupport.h"
#include "province/construction.h"
#include "province/militaryconstruction.h"
#include "province/province.h"

using namespace SubViewSupport;

namespace
{
    // The value of GetState that Refusal reads as a banner switched off.
    constexpr std::uint32_t DISABLED = 3;

    // One land unit under construction is enough for true. IsMilitary is asked first, so the cast
    // is tried only on military constructions, and one without a unit type is passed over.
    bool HasLandConstruction(const CProvince& province)
    {
        for (const CConstruction* pConstruction : province.GetConstructions())
        {
            const auto* pMilitary = pConstruction->IsMilitary() ? dynamic_cast<const CMilitaryConstruction*>(pConstruction) : nullptr;
            if (pMilitary != nullptr && pMilitary->GetUnitType() != nullptr && pMilitary->GetUnitType()->IsLand())
                return true;
        }
        return false;
    }
}

CBuildNavyView::CBuildNavyView(CProvincePanel* pPanel, CWindow* pWindow)
    : CProvinceSubView(pPanel, pWindow),
      _BackDelegate(this, &CBuildNavyView::OnBack),
      _BuildDelegate(this, &CBuildNavyView::OnBuild)
{
    if (CEngineButton* pBack = _Lookup.Button(_pWindow, "back_button"))
        pBack->AddListener(&_BackDelegate);
    CGuiManager* pManager = ManagerOf(_pPanel);
    CIntPair position(0, 0);
    CIntPair step(0, 0);
    PositionOf(pManager, _Lookup, "build_unit", position);
    PositionOf(pManager, _Lookup, "build_unit_offset", step);
    _apEntries = MakeEntries(_pPanel, _pWindow, _Lookup, "naval_unit", _ENTRIES_, 0, position, step, &_BuildDelegate);
}

CBuildNavyView::~CBuildNavyView()
{
    // The listeners are members of this view, so they must come off before it is destroyed; a
    // button that outlives the view would otherwise call into freed memory. The back button is
    // looked up again because the constructor keeps no pointer to it.
    ReleaseEntries(_apEntries, &_BuildDelegate);
    if (_pWindow != nullptr)
        if (CEngineButton* pBack = _pWindow->FindButton(CString("back_button")))
            pBack->RemoveListener(&_BackDelegate);
}

CCountry* CBuildNavyView::Owner() const
{
    return _pProvince != nullptr ? CountryOf(_pProvince->GetOwnerTag()) : nullptr;
}

void CBuildNavyView::Show()
{
    // The surplus rows are hidden after the base call, so they end up hidden even if that call
    // shows the whole window. With two types listed, rows 2 and 3 are hidden.
    CProvinceSubView::Show();
    for (std::size_t k = _apListed.size(); k < _apEntries.size(); ++k)
        _apEntries[k]->Hide();
}

void CBuildNavyView::Update(CProvince* pProvince)
{
    // Both lists are emptied before any return, so a null province or one without an owner leaves
    // no row listed. Rows are only shown here; hiding the leftover ones is Show's part.
    _pProvince = pProvince;
    _apListed.clear();
    _afShownCosts.clear();
    if (_pProvince == nullptr)
        return;
    const CCountry* pOwner = Owner();
    const std::vector<CUnitType*> apTypes = _pProvince->GetShipTypes();
    for (std::size_t k = 0; k < apTypes.size() && k < _apEntries.size() && pOwner != nullptr; ++k)
    {
        const CUnitType& type = *apTypes[k];
        CWindow* pEntry = _apEntries[k];
        if (CTextBox* pName = pEntry->FindTextBox(CString("unit_name")))
            pName->SetText(type.GetName());
        // Integer division picks the digit's frame, and the added 1 makes the smallest value frame
        // 1. A hull of 35 gives 35 / 10 + 1 = 4, 50 cannons give 3 and a speed of 9 gives 5.
        const std::pair<const char*, int> aFrames[4] = {{"icon_type", type.GetCategory() + 1},
                                                        {"size_value", type.GetHullSize() / 10 + 1},
                                                        {"cannons_value", type.GetBaseCannons() / 20 + 1},
                                                        {"speed_value", type.GetSailSpeed() / 2 + 1}};
        for (const auto& [pIcon, iFrame] : aFrames)
            if (CIcon* pFound = pEntry->FindIcon(CString(pIcon)))
                pFound->SetFrame(iFrame);
        const float fCost = static_cast<float>(pOwner->GetUnitCost(type.GetCategory(), false).ToDouble());
        if (CTextBox* pCost = pEntry->FindTextBox(CString("unit_cost")))
            pCost->SetText(Money(fCost));
        // A build time of zero or less is shown as one day.
        if (CTextBox* pTime = pEntry->FindTextBox(CString("unit_buildtime")))
            pTime->SetText(Days(std::max(1, pOwner->GetUnitBuildTime(type.GetCategory(), *_pProvince))));
        // Cost and type are appended once for each filled row, which keeps index k the same in
        // both lists and in the entry windows. A step that skipped one of them would shift the
        // rows after it.
        _afShownCosts.push_back(fCost);
        pEntry->Show();
        _apListed.push_back(&type);
    }
}

void CBuildNavyView::Refresh()
{
    if (_pProvince == nullptr)
        return;
    const CCountry* pOwner = Owner();
    const CCountryTag player = PlayerOf(_pPanel);
    // The refill waits for the end of the loop, because Update clears the two lists the loop is
    // still indexing.
    bool bRefill = false;
    for (std::size_t k = 0; k < _apListed.size() && k < _apEntries.size(); ++k)
    {
        const CUnitType& type = *_apListed[k];
        const CFixedPoint fCost = pOwner != nullptr ? pOwner->GetUnitCost(type.GetCategory(), false) : CFixedPoint(0);
        // One ground is enough to disable. The owner is tested for null before its treasury is
        // read, so the order of the conditions matters. With 20 in the treasury a ship for 20 is
        // refused and one for 19 is not.
        if (CEngineButton* pBanner = _Lookup.Button(_apEntries[k], "build_unit_banner"))
        {
            // A cost equal to the treasury already disables (the camp's rule lets it pass).
            const bool bRefused = _pProvince->GetControllerTag().GetIndex() != player.GetIndex()
                                  || _pProvince->HasMilitaryConstruction() || pOwner == nullptr
                                  || fCost >= pOwner->GetTreasury();
            if (bRefused)
                pBanner->Disable();
            else
                pBanner->Enable();
        }
        if (pOwner != nullptr && CFixedPoint(_afShownCosts[k]) != fCost)
            bRefill = true;
    }
    if (bRefill)
        Update(_pProvince);
}

void CBuildNavyView::OnBack()
{
    if (_pPanel != nullptr)
        _pPanel->ReturnToProvinceView();
}

void CBuildNavyView::OnBuild()
{
    PostClickedUnit(_pPanel, _apEntries, _apListed, _pProvince);
}

const char* CBuildNavyView::Refusal(const CEngineButton* pBanner, bool bRegimentTest) const
{
    // The banner's state alone decides whether there is a refusal; the tests below only choose its
    // key, and the last pair is the fallback. The province must not be null here, which GetTooltip
    // checks before it calls.
    if (pBanner == nullptr || pBanner->GetState() != DISABLED)
        return nullptr;
    if (_pProvince->HasMilitaryConstruction())
        return bRegimentTest && HasLandConstruction(*_pProvince) ? "INPROG_REGIMENT" : "INPROG_SHIP";
    if (_pProvince->GetControllerTag().GetIndex() != PlayerOf(_pPanel).GetIndex())
        return bRegimentTest ? "PROVINCE_OCCUPIED" : "AFFORD_SHIP";
    return bRegimentTest ? "AFFORD_SHIP_COST" : "AFFORD_REGIMENT";
}

CTooltip CBuildNavyView::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr || _pWindow == nullptr)
        return CTooltip();
    const CString sName = pElement->GetTypeName();
    const char* const LABELS[3][2] = {{"label_fire", "FIREDESCR"}, {"label_shock", "FIRESHOCK"}, {"label_morale", "FIREMORALE"}};
    // These labels belong to the page and not to a row, so they are answered before the test for
    // an empty list.
    for (const auto& label : LABELS)
        if (sName == label[0] && _pWindow->FindTextBox(sName) == pElement)
            return CTooltip(Localised(label[1]), CString());
    if (_apListed.empty() || _pProvince == nullptr)
        return CTooltip();
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    for (std::size_t k = 0; k < _apEntries.size(); ++k)
    {
        CWindow* pEntry = _apEntries[k];
        // The index is held to the last listed type, so with two types listed rows 2 and 3 read
        // index 1. The empty list has to be sent away above, since its size minus one would wrap
        // round.
        const CUnitType& type = *_apListed[std::min(k, _apListed.size() - 1)];
        const CEngineButton* pBanner = pEntry->FindButton(CString("build_unit_banner"));
        const auto refusal = [&](const char* pKey) {
            CText text = Text(pKey);
            if (pPlayer != nullptr)
                text.SetArgument(CString("COST"), pPlayer->GetUnitCost(type.GetCategory(), false).ToInt());
            return CTooltip(Finished(text), CString());
        };
        if (sName == "build_unit_banner")
        {
            if (pBanner != pElement)
                continue;
            if (const char* pKey = Refusal(pBanner, true))
                return refusal(pKey);
            return CTooltip(Localised("RECRUIT_SHIP"),
                            pPlayer != nullptr ? pPlayer->GetUnitCostText(type, *_pProvince, false) : CString());
        }
        // The rows share their child names, so a matching name is not enough: the icon must also
        // be the very element under the mouse, or the values would come from the wrong row.
        const struct
        {
            const char* pIcon;
            const char* pKey;
            const char* pDelayed;
            int iValue;
        } aValues[3] = {{"size_value", "HULL", "HULLDESC", type.GetHullSize()},
                        {"cannons_value", "CANNON", "CANNONDESC", type.GetBaseCannons()},
                        {"speed_value", "SPEED", "SPEEDDESC", type.GetSailSpeed()}};
        for (const auto& value : aValues)
            if (sName == value.pIcon && pEntry->FindIcon(sName) == pElement)
            {
                CText text = Text(value.pKey);
                text.SetArgument(CString("VALUE"), Number(CString(value.iValue)));
                return CTooltip(Finished(text), Localised(value.pDelayed));
            }
        const bool bCategory = sName == "icon_type" && pEntry->FindIcon(sName) == pElement;
        const bool bName = sName == "unit_name" && pEntry->FindTextBox(sName) == pElement;
        if (bCategory || bName)
        {
            // The refusal goes before the description, so the type's text appears only while the
            // row's banner is enabled.
            if (const char* pKey = Refusal(pBanner, false))
                return refusal(pKey);
            return CTooltip(type.GetName() + " (" + type.GetCategoryName() + ")\n" + type.GetDescription(), CString());
        }
    }
    return CTooltip();
}
