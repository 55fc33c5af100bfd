/*
 * Fills the recruiting page of the province panel: one group of entries for regiments, one for
 * mercenary companies. Update takes the province and rebuilds both groups; Refresh then re-tests
 * the banners and refills a group when a shown cost or the mercenary pool has changed. _apListed
 * and _apOffered keep the unit types of the last fill, and clicks and tooltips look a type up
 * there by the position of its entry. A hire also marks the player as pending in the pool, which
 * hides the companies until the mark goes, and ExpireHire drops a mark that stays too long.
 */
#include "panels/buildarmyview.h"

#include <algorithm>
#include <string_view>

#include "command/buildunitcommand.h"
#include "country/country.h"
#include "country/mercenarypool.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "panels/subviewsupport.h"
#include "province/construction.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "session/session.h"

using namespace SubViewSupport;

namespace
{
    constexpr std::uint32_t DISABLED = 3;
    // The position in this array is also the index ValueOf switches on and the row of KEYS in
    // ValueTooltip, so the three must change together: index 2 is "fire_offensive",
    // GetOffensiveFire and "OFFENSEFIRE".
    const char* const VALUE_ICONS[6] = {"morale_offensive", "morale_defensive", "fire_offensive",
                                        "fire_defensive",   "shock_offensive",  "shock_defensive"};
    // The names the companies' part answers for with "NO_MERCS_DESC" while it offers none.
    const char* const ENTRY_CONTROLS[9] = {"build_unit_banner", "fire_offensive",   "fire_defensive",
                                           "shock_offensive",   "shock_defensive",  "morale_offensive",
                                           "morale_defensive",  "icon_type",        "unit_name"};

    int ValueOf(const CUnitType& type, int iIcon)
    {
        switch (iIcon)
        {
        case 0: return type.GetOffensiveMorale();
        case 1: return type.GetDefensiveMorale();
        case 2: return type.GetOffensiveFire();
        case 3: return type.GetDefensiveFire();
        case 4: return type.GetOffensiveShock();
        default: return type.GetDefensiveShock();
        }
    }

    // A missing button counts as not disabled, so RegimentRefusal gives no reason for it.
    bool IsDisabled(const CEngineButton* pButton) { return pButton != nullptr && pButton->GetState() == DISABLED; }

    // A control the entry's window does not have is skipped, here and in SetFrame, so a layout may
    // leave some out.
    void SetText(CWindow* pEntry, const char* pName, const CString& sText)
    {
        if (CTextBox* pBox = pEntry->FindTextBox(CString(pName)))
            pBox->SetText(sText);
    }

    void SetFrame(CWindow* pEntry, const char* pName, int iFrame)
    {
        if (CIcon* pIcon = pEntry->FindIcon(CString(pName)))
            pIcon->SetFrame(iFrame);
    }

    bool HasNavalConstruction(const CProvince& province)
    {
        for (const CConstruction* pConstruction : province.GetConstructions())
        {
            // The military flag is asked first and the cast runs for those constructions alone;
            // the cast and the unit type are still tested for null before use.
            const auto* pMilitary = pConstruction->IsMilitary() ? dynamic_cast<const CMilitaryConstruction*>(pConstruction) : nullptr;
            if (pMilitary != nullptr && pMilitary->GetUnitType() != nullptr && pMilitary->GetUnitType()->IsNaval())
                return true;
        }
        return false;
    }

    // A null type and an invalid one are treated alike, as no type at all.
    bool IsReal(const CUnitType* pType) { return pType != nullptr && pType->IsValid(); }
}

CBuildArmyView::CBuildArmyView(CProvincePanel* pPanel, CWindow* pWindow)
    : CProvinceSubView(pPanel, pWindow),
      _BackDelegate(this, &CBuildArmyView::OnBack),
      _BuildDelegate(this, &CBuildArmyView::OnBuild),
      _MercenaryDelegate(this, &CBuildArmyView::OnHireMercenary),
      _bHireWatched(false),
      _iHireTick(0)
{
    if (CEngineButton* pBack = _Lookup.Button(_pWindow, "back_button"))
        pBack->AddListener(&_BackDelegate);
    CGuiManager* pManager = ManagerOf(_pPanel);
    CIntPair position(0, 0);
    CIntPair step(0, 0);
    CIntPair gap(0, 0);
    PositionOf(pManager, _Lookup, "build_unit", position);
    PositionOf(pManager, _Lookup, "build_unit_offset", step);
    PositionOf(pManager, _Lookup, "build_merc_offset", gap);
    _apEntries = MakeEntries(_pPanel, _pWindow, _Lookup, "unit", _REGIMENT_ENTRIES_, 0, position, step, &_BuildDelegate);
    // "build_merc_offset" is an offset from the regiments' position, not a position of its own, so
    // moving "build_unit" moves both groups.
    position += gap;
    _apMercenaries = MakeEntries(_pPanel, _pWindow, _Lookup, "merc", _MERCENARY_ENTRIES_, _REGIMENT_ENTRIES_, position,
                                 step, &_MercenaryDelegate);
}

CBuildArmyView::~CBuildArmyView()
{
    // The delegates are members and die with this view, so they are taken off the entries' banners
    // and the back button first; a button that outlived the view would otherwise call a destroyed
    // listener.
    ReleaseEntries(_apEntries, &_BuildDelegate);
    ReleaseEntries(_apMercenaries, &_MercenaryDelegate);
    if (_pWindow != nullptr)
        if (CEngineButton* pBack = _pWindow->FindButton(CString("back_button")))
            pBack->RemoveListener(&_BackDelegate);
}

CCountryTag CBuildArmyView::Player() const { return PlayerOf(_pPanel); }

CCountry* CBuildArmyView::PlayerCountry() const { return PlayerCountryOf(_pPanel); }

CCountry* CBuildArmyView::Owner() const
{
    return _pProvince != nullptr ? CountryOf(_pProvince->GetOwnerTag()) : nullptr;
}

// Gives -1 without a player country or without a technology group; the callers hand that value to
// the mercenary pool as it is.
int CBuildArmyView::PlayerGroup() const
{
    const CCountry* pPlayer = PlayerCountry();
    const CTechnologyGroup* pGroup = pPlayer != nullptr ? pPlayer->GetTechnologyGroup() : nullptr;
    return pGroup != nullptr ? pGroup->GetId() : -1;
}

void CBuildArmyView::Show()
{
    CProvinceSubView::Show();
    // Entries past the filled ones are hidden again once the base class has shown the view: with 3
    // types listed, entries from index 3 on. The companies are worked out anew because their
    // conditions may have changed meanwhile.
    for (std::size_t k = _apListed.size(); k < _apEntries.size(); ++k)
        _apEntries[k]->Hide();
    if (_pProvince != nullptr)
        UpdateMercenaries();
}

// Frames are the value plus one, so a value of 0 shows frame 1. Frame 0 is left for the "none
// available" entry in UpdateMercenaries.
void CBuildArmyView::FillValues(CWindow* pEntry, const CUnitType& type)
{
    SetText(pEntry, "unit_name", type.GetName());
    SetFrame(pEntry, "icon_type", type.GetCategory() + 1);
    for (int i = 0; i < 6; ++i)
        SetFrame(pEntry, VALUE_ICONS[i], ValueOf(type, i) + 1);
}

// A null province is allowed: the lists stay empty and the regiment entries are hidden. _apListed
// and _afShownCosts are cleared and grown together, so index k means the same entry in both.
void CBuildArmyView::Update(CProvince* pProvince)
{
    _pProvince = pProvince;
    _apListed.clear();
    _afShownCosts.clear();
    if (_pProvince != nullptr)
    {
        const CCountry* pOwner = Owner();
        // The days are the province's; any country answers the same.
        const CCountry* pTimer = pOwner != nullptr ? pOwner : PlayerCountry();
        const std::vector<CUnitType*> apTypes = _pProvince->GetCoreUnitTypes();
        // Stops at the shorter of the two, so types beyond the last entry are not shown: 12 types
        // on 10 entries list the first 10.
        for (std::size_t k = 0; k < apTypes.size() && k < _apEntries.size(); ++k)
        {
            const CUnitType& type = *apTypes[k];
            CWindow* pEntry = _apEntries[k];
            FillValues(pEntry, type);
            // The price is the province owner's, not the player's, and 0 when there is no owner.
            // The false asks for the regular price; the companies pass true.
            const float fCost =
                pOwner != nullptr ? static_cast<float>(pOwner->GetUnitCost(type.GetCategory(), false).ToDouble()) : 0.0f;
            // Kept so that Refresh can tell when the owner's price has moved away from the one on
            // screen.
            _afShownCosts.push_back(fCost);
            SetText(pEntry, "unit_cost", Money(fCost));
            const int iDays = pTimer != nullptr ? pTimer->GetUnitBuildTime(type.GetCategory(), *_pProvince) : 1;
            // At least one day is shown, even if the country answers 0.
            SetText(pEntry, "unit_buildtime", Days(std::max(1, iDays)));
            pEntry->Show();
            // Just the pointer is kept, so the unit type has to outlive the listing.
            _apListed.push_back(&type);
        }
    }
    for (std::size_t k = _apListed.size(); k < _apEntries.size(); ++k)
        _apEntries[k]->Hide();
    UpdateMercenaries();
}

// Rebuilds the companies alone, so Refresh can call it on a pool change without refilling the
// regiments.
void CBuildArmyView::UpdateMercenaries()
{
    _apOffered.clear();
    CMercenaryPool& pool = GetMercenaryPool();
    const CCountryTag player = Player();
    const CCountry* pPlayer = PlayerCountry();
    const CCountry* pOwner = Owner();
    const int iGroup = PlayerGroup();
    bool bOffered = false;
    for (std::size_t j = 0; j < _apMercenaries.size(); ++j)
    {
        CWindow* pEntry = _apMercenaries[j];
        // The null tests come first because the later ones dereference the province. A pending
        // hire of the player hides all companies. Entry j needs a count of at least j + 1: with a
        // count of 2, entries 0 and 1 pass and entry 2 is hidden.
        bool bHidden = _pProvince == nullptr || pPlayer == nullptr || pool.IsPending(player)
                       || pool.GetCount(iGroup) < static_cast<int>(j) + 1
                       || _pProvince->GetControllerTag().GetIndex() != player.GetIndex() || !_pProvince->IsCity();
        if (!bHidden)
        {
            // Offers stand on the capital's continent or in its province group.
            const CProvince* pCapital = pPlayer->GetCapitalProvince();
            // Either match is enough: a province on another continent still passes if it lies in
            // the capital's group. Without a capital nothing is offered.
            bHidden = pCapital == nullptr
                      || (_pProvince->GetContinent() != pCapital->GetContinent()
                          && static_cast<const void*>(_pProvince->GetProvinceGroup()) != pPlayer->GetCapitalGroup());
        }
        if (bHidden)
        {
            pEntry->Hide();
            continue;
        }
        bOffered = true;
        const CUnitType* pType = pool.GetUnitType(iGroup, static_cast<int>(j));
        // When the pool has no usable type at this index, its infantry type stands in; if that is
        // unusable too, the entry is hidden.
        if (!IsReal(pType))
            pType = pool.GetUnitType(iGroup, CUnitType::_TYPE_INFANTRY_);
        if (!IsReal(pType))
        {
            pEntry->Hide();
            continue;
        }
        FillValues(pEntry, *pType);
        const float fCost =
            pOwner != nullptr ? static_cast<float>(pOwner->GetUnitCost(pType->GetCategory(), true).ToDouble()) : 0.0f;
        SetText(pEntry, "unit_cost", Money(fCost));
        SetText(pEntry, "unit_buildtime", CString("---"));
        pEntry->Show();
        _apOffered.push_back(pType);
    }
    // The loop has hidden the first entry too, so it is filled as a placeholder and shown again.
    // _apOffered stays empty here, which is how OnHireMercenary knows to ignore a click and
    // MercenaryTooltip to answer with "NO_MERCS_DESC".
    if (!bOffered && !_apMercenaries.empty())
    {
        CWindow* pEntry = _apMercenaries.front();
        SetText(pEntry, "unit_name", Localised("NONE_AVAILABLE"));
        SetFrame(pEntry, "icon_type", 0);
        for (const char* pIcon : VALUE_ICONS)
            SetFrame(pEntry, pIcon, 0);
        SetText(pEntry, "unit_cost", CString("---"));
        SetText(pEntry, "unit_buildtime", CString("---"));
        pEntry->Show();
    }
}

// Works on the lists left by the last Update and does nothing without a province.
void CBuildArmyView::Refresh()
{
    if (_pProvince == nullptr)
        return;
    const CCountry* pPlayer = PlayerCountry();
    const CCountry* pOwner = Owner();
    // The refill is only noted in the loop and done at the very end, because Update clears
    // _apListed and _afShownCosts, which the loop is still reading.
    bool bRefill = false;
    for (std::size_t k = 0; k < _apListed.size() && k < _apEntries.size(); ++k)
    {
        const CUnitType& type = *_apListed[k];
        if (CEngineButton* pBanner = _Lookup.Button(_apEntries[k], "build_unit_banner"))
        {
            // The player's country decides whether the banner is enabled, while the price compared
            // below is the owner's; in a foreign province these are two countries.
            if (pPlayer != nullptr && pPlayer->CanBuildUnit(*_pProvince, type))
                pBanner->Enable();
            else
                pBanner->Disable();
        }
        // The stored float goes back to fixed point so that it is compared in the type the owner's
        // cost comes in.
        const CFixedPoint fShown(_afShownCosts[k]);
        if (pOwner != nullptr && fShown != pOwner->GetUnitCost(type.GetCategory(), false))
            bRefill = true;
    }
    // The companies: no battle, no siege and the player's money; no fallback type here.
    CMercenaryPool& pool = GetMercenaryPool();
    const int iGroup = PlayerGroup();
    for (std::size_t j = 0; j < _apMercenaries.size(); ++j)
    {
        CEngineButton* pBanner = _Lookup.Button(_apMercenaries[j], "build_unit_banner");
        if (pBanner == nullptr)
            continue;
        const CUnitType* pType = pool.GetUnitType(iGroup, static_cast<int>(j));
        // Money exactly equal to the price is enough. The price is the player's own mercenary
        // price, whereas the entry shows the owner's.
        const bool bEnabled = pType != nullptr && pPlayer != nullptr && _pProvince->GetBattle() == nullptr
                              && !_pProvince->HasSiege()
                              && pPlayer->GetTreasury() >= pPlayer->GetUnitCost(pType->GetCategory(), true);
        if (bEnabled)
            pBanner->Enable();
        else
            pBanner->Disable();
    }
    // Runs before the pool's changed flag is read, so if dropping the mark sets that flag, the
    // companies come back in this same pass.
    ExpireHire();
    // Reading the flag also clears it, so one change leads to one rebuild here.
    if (pool.TestAndClearChanged())
        UpdateMercenaries();
    if (bRefill)
        Update(_pProvince);
}

// Ends the watch OnHireMercenary started. If the mark is already gone there is nothing left to
// drop; otherwise it is dropped once the wait is over, so an order that was never carried out does
// not keep the companies hidden.
void CBuildArmyView::ExpireHire()
{
    if (!_bHireWatched)
        return;
    CMercenaryPool& pool = GetMercenaryPool();
    const CCountryTag player = Player();
    if (!pool.IsPending(player))
    {
        _bHireWatched = false;
        return;
    }
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    const CSession* pSession = pHost != nullptr ? pHost->GetSession() : nullptr;
    // Without a session the order went nowhere.
    if (pSession != nullptr && pSession->GetCurrentTick() - _iHireTick <= _HIRE_TICKS_)
        return;
    pool.DropPending(player);
    _bHireWatched = false;
}

void CBuildArmyView::OnBack()
{
    if (_pPanel != nullptr)
        _pPanel->ReturnToProvinceView();
}

void CBuildArmyView::OnBuild()
{
    // Entries and types go together because they are matched by position; _apListed may be the
    // shorter one.
    PostClickedUnit(_pPanel, _apEntries, _apListed, _pProvince);
}

void CBuildArmyView::OnHireMercenary()
{
    if (_apOffered.empty() || _pProvince == nullptr)
        return;
    // The delegate does not say which banner was clicked, so the one under the mouse is taken. The
    // loop is bounded by both lists because hidden entries have no offered type.
    for (std::size_t j = 0; j < _apMercenaries.size() && j < _apOffered.size(); ++j)
    {
        const CEngineButton* pBanner = _apMercenaries[j]->FindButton(CString("build_unit_banner"));
        if (pBanner == nullptr || !pBanner->IsMouseOver())
            continue;
        CMercenaryPool& pool = GetMercenaryPool();
        const CProvince* pHome = pool.GetFirst(PlayerGroup());
        // Tested before AddPending, so no mark is left behind for an order that is not posted.
        if (_apOffered[j] == nullptr || pHome == nullptr)
            return;
        const CCountryTag player = Player();
        // From here on UpdateMercenaries hides the companies, which keeps the player from hiring
        // again before this order is settled or expires.
        pool.AddPending(player);
        const CId idRegiment = GenerateId();
        const CId idUnit = GenerateId();
        Post(_pPanel, new CBuildUnitCommand(player, _apOffered[j], _pProvince->GetId(), idRegiment, idUnit, pHome->GetId()));
        CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
        const CSession* pSession = pHost != nullptr ? pHost->GetSession() : nullptr;
        _bHireWatched = true;
        // Without a session the tick is 0, and ExpireHire then drops the mark without looking at
        // it as long as there is still no session.
        _iHireTick = pSession != nullptr ? pSession->GetCurrentTick() : 0;
        // Hides the companies at once instead of at the next Refresh. The return must follow,
        // since Update has rebuilt the lists this loop runs over.
        Update(_pProvince);
        return;
    }
}

// Gives the text key for a disabled banner, or null when it is not disabled. The first reason that
// holds wins, and "AFFORD_REGIMENT" is what remains when none of the others does. bShipTest lets a
// ship under construction be named as such; without it the key is "INPROG_REGIMENT" for any
// military construction. The caller must have checked _pProvince.
const char* CBuildArmyView::RegimentRefusal(const CEngineButton* pBanner, bool bShipTest) const
{
    if (!IsDisabled(pBanner))
        return nullptr;
    if (_pProvince->HasMilitaryConstruction())
        return bShipTest && HasNavalConstruction(*_pProvince) ? "INPROG_SHIP" : "INPROG_REGIMENT";
    if (_pProvince->GetControllerTag().GetIndex() != Player().GetIndex())
        return "PROVINCE_OCCUPIED";
    const CCountry* pPlayer = PlayerCountry();
    if (pPlayer != nullptr && pPlayer->GetManpower() < CFixedPoint(1))
        return "NOMANPOWER";
    return "AFFORD_REGIMENT";
}

// An empty tooltip means the element is not one of this entry's value icons, and the callers then
// go on to their next test. The shock rows have no delayed key of their own because regiments and
// companies pass different ones.
CTooltip CBuildArmyView::ValueTooltip(CWindow* pEntry, const CUnitType& type, CGuiElement* pElement,
                                      const char* pShockDelayed)
{
    static const char* const KEYS[6][2] = {{"OFFENSEMORALE", "MORALEDESCR"}, {"DEFENSEMORALE", "MORALEDESCR"},
                                           {"OFFENSEFIRE", "FIREDESCR"},     {"DEFENSEFIRE", "FIREDESCR"},
                                           {"OFFENSESHOCK", nullptr},        {"DEFENSESHOCK", nullptr}};
    const CString sName = pElement->GetTypeName();
    for (int i = 0; i < 6; ++i)
    {
        // The icons have the same names in each entry, so the name alone is not enough: the
        // entry's own icon must be this very element.
        if (sName != VALUE_ICONS[i] || pEntry->FindIcon(sName) != pElement)
            continue;
        CText text = Text(KEYS[i][0]);
        text.SetArgument(CString("VALUE"), Number(CString(ValueOf(type, i))));
        return CTooltip(Finished(text), Localised(KEYS[i][1] != nullptr ? KEYS[i][1] : pShockDelayed));
    }
    return CTooltip();
}

// Tries the window's labels first, then the regiment entries, and leaves what remains to
// MercenaryTooltip.
CTooltip CBuildArmyView::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr || _pWindow == nullptr)
        return CTooltip();
    const CString sName = pElement->GetTypeName();
    const char* const LABELS[3][2] = {{"label_fire", "FIREDESCR"}, {"label_shock", "SHOCKDESCR"}, {"label_morale", "MORALEDESCR"}};
    for (const auto& label : LABELS)
        if (sName == label[0] && _pWindow->FindTextBox(sName) == pElement)
            return CTooltip(Localised(label[1]), CString());
    const CCountry* pPlayer = PlayerCountry();
    for (std::size_t k = 0; k < _apEntries.size() && !_apListed.empty() && _pProvince != nullptr; ++k)
    {
        CWindow* pEntry = _apEntries[k];
        // The loop covers the entries past the listed ones too, so the index is held to the last
        // type: with 3 listed, entry 7 reads type 2. The loop's test for an empty list keeps
        // size() - 1 from wrapping around.
        const CUnitType& type = *_apListed[std::min(k, _apListed.size() - 1)];
        const CEngineButton* pBanner = pEntry->FindButton(CString("build_unit_banner"));
        const auto refusal = [&](const char* pKey) {
            CText text = Text(pKey);
            // Compares the characters, not the pointers, as equal literals need not share an
            // address. This is the one refusal that is given a cost.
            if (std::string_view(pKey) == "AFFORD_REGIMENT" && pPlayer != nullptr)
                text.SetArgument(CString("COST"), pPlayer->GetUnitCost(type.GetCategory(), false).ToInt());
            return CTooltip(Finished(text), CString());
        };
        if (sName == "build_unit_banner" && pBanner == pElement)
        {
            if (const char* pKey = RegimentRefusal(pBanner, true))
                return refusal(pKey);
            return CTooltip(Localised("RECRUIT_REGIMENT"),
                            pPlayer != nullptr ? pPlayer->GetUnitCostText(type, *_pProvince, false) : CString());
        }
        const CTooltip value = ValueTooltip(pEntry, type, pElement, "SHOCKDESCR");
        if (!value._sText.IsEmpty())
            return value;
        if (sName == "icon_type" && pEntry->FindIcon(sName) == pElement)
            return CTooltip(type.GetCategoryName(), CString());
        if (sName == "unit_name" && pEntry->FindTextBox(sName) == pElement)
        {
            // The name explains the refusal while the banner is disabled and describes the unit
            // otherwise. It passes false, so unlike the banner it does not tell ships from
            // regiments.
            if (const char* pKey = RegimentRefusal(pBanner, false))
                return refusal(pKey);
            return CTooltip(type.GetDescription(), CString());
        }
    }
    return MercenaryTooltip(pElement);
}

CTooltip CBuildArmyView::MercenaryTooltip(CGuiElement* pElement)
{
    const CString sName = pElement->GetTypeName();
    if (_apOffered.empty())
    {
        // Matched by name alone, without asking which entry the control belongs to; the regiment
        // entries have had their turn in GetTooltip before this.
        for (const char* pControl : ENTRY_CONTROLS)
            if (sName == pControl)
                return CTooltip(Localised("NO_MERCS_DESC"), CString());
        return CTooltip();
    }
    if (_pProvince == nullptr)
        return CTooltip();
    const CCountry* pPlayer = PlayerCountry();
    for (std::size_t j = 0; j < _apMercenaries.size() && j < _apOffered.size(); ++j)
    {
        CWindow* pEntry = _apMercenaries[j];
        const CUnitType& type = *_apOffered[j];
        const CEngineButton* pBanner = pEntry->FindButton(CString("build_unit_banner"));
        if (sName == "build_unit_banner" && pBanner == pElement)
        {
            if (!IsDisabled(pBanner))
                return CTooltip(Localised("RECRUIT_REGIMENT"),
                                pPlayer != nullptr ? pPlayer->GetUnitCostText(type, *_pProvince, true) : CString());
            // Same order of reasons as in RegimentRefusal, but without the ship and manpower
            // tests, and with the mercenary price as the cost.
            if (_pProvince->HasMilitaryConstruction())
                return CTooltip(Localised("INPROG_REGIMENT"), CString());
            if (_pProvince->GetControllerTag().GetIndex() != Player().GetIndex())
                return CTooltip(Localised("PROVINCE_OCCUPIED"), CString());
            CText text = Text("AFFORD_REGIMENT");
            if (pPlayer != nullptr)
                text.SetArgument(CString("COST"), pPlayer->GetUnitCost(type.GetCategory(), true).ToInt());
            return CTooltip(Finished(text), CString());
        }
        // The companies' shock values are explained as offence.
        const CTooltip value = ValueTooltip(pEntry, type, pElement, "OFFENSEDESCR");
        if (!value._sText.IsEmpty())
            return value;
        if (sName == "icon_type" && pEntry->FindIcon(sName) == pElement)
            return CTooltip(type.GetCategoryName(), CString());
        if (sName == "unit_name" && pEntry->FindTextBox(sName) == pElement)
            return CTooltip(type.GetDescription(), CString());
    }
    return CTooltip();
}
