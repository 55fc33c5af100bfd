/*
 * Fills the province panel's information page from one province and keeps it current. Update
 * stores the province, writes the texts and icons, builds the modifier row and ends in Refresh,
 * which repeats per frame what can change while the page is open. Show reveals the whole window
 * first and then hides what does not apply, so the visibility rules recur in Show, Update and
 * Refresh. _ShownCores and _ShieldIcons run in parallel, one core to one shield, and have to be
 * changed together. GetTooltip reads the same province and the current button states.
 */
#include "panels/provinceview.h"

#include <algorithm>
#include <cstdio>

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturegroup.h"
#include "database/defines.h"
#include "database/religion.h"
#include "database/staticmodifier.h"
#include "database/timedmodifier.h"
#include "database/tradegoods.h"
#include "foundation/textdatabase.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"
#include "military/subunit.h"
#include "panels/missionconfirmdialog.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "province/centeroftrade.h"
#include "province/province.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

namespace
{
    // The order has to match the enum below, since StaticText finds a text by its position:
    // PROV_MAX_ATTR is 3 and its key is STATIC_KEYS[3].
    const char* const STATIC_KEYS[12] = {"CITYSIZE_INSTANT",       "CITYSIZE_DELAYED",      "SUPPLYLIMIT_INSTANT",
                                         "PROV_MAX_ATTR",          "PROV_REVOLT_INSTANT",   "PROV_MANPOWER_AMOUNT",
                                         "PROV_TAX_DESCR",         "PROV_PRODUCTION_DESCR", "PROV_TOTALINCOME_DESCR",
                                         "PROV_RESOURCE_PRICE",    "PROV_TRADE_VALUE",      "PROV_RESOURCE_UNITS"};
    enum
    {
        CITYSIZE_INSTANT,
        CITYSIZE_DELAYED,
        SUPPLYLIMIT_INSTANT,
        PROV_MAX_ATTR,
        PROV_REVOLT_INSTANT,
        PROV_MANPOWER_AMOUNT,
        PROV_TAX_DESCR,
        PROV_PRODUCTION_DESCR,
        PROV_TOTALINCOME_DESCR,
        PROV_RESOURCE_PRICE,
        PROV_TRADE_VALUE,
        PROV_RESOURCE_UNITS
    };

    // Read from the settings at each call, so a change of language reaches the next text that is
    // looked up.
    CTextForm Language() { return GetQevSettings().GetLanguage(); }

    // __FILE__ and __LINE__ are expanded here, so a request made through this helper carries this
    // place and not the caller's.
    CText TextOf(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }
    CString Localised(const char* pKey) { return TextOf(pKey).GetString(Language()); }

    CString Decimals(CFixedPoint fValue, int iDecimals) { return CString(fValue, iDecimals); }
    CString FloatDecimals(float fValue, int iDecimals) { return CString(fValue, iDecimals); }
    // Used for values on their way to being displayed (growth, cost, chance), where the loss of
    // precision does not matter.
    float ToFloat(CFixedPoint fValue) { return static_cast<float>(fValue.ToDouble()); }

    CCountry* CountryOf(const CCountryTag& tag)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        // Index 0 and below name no country here, and the count itself is already past the end:
        // with a count of 5, indices 1 to 4 are looked up. The test has to come before GetCountry.
        if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }

    bool CountryExists(const CCountryTag& tag)
    {
        // An entry in the database is not enough: the country must also exist now, which is what
        // decides whether its core gets a shield.
        const CCountry* pCountry = CountryOf(tag);
        return pCountry != nullptr && pCountry->Exists();
    }

    // The seat of a centre of trade; a centre without a seat is no real centre here.
    CProvince* SeatOf(const CProvince* pProvince)
    {
        const CCenterOfTrade* pCot = pProvince != nullptr ? pProvince->GetCenterOfTrade() : nullptr;
        return pCot != nullptr ? pCot->GetProvince() : nullptr;
    }

    const CPositionType* FindPosition(CGuiManager* pManager, const char* pName)
    {
        // The layout data supplies named positions as types. The cast gives null both for an
        // unknown name and for a name that belongs to another kind of type, so callers need a
        // single null test.
        return pManager != nullptr ? dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName))) : nullptr;
    }

    // Tags are compared by index alone; a null tag gets no special treatment, so callers that care
    // have to test for it first.
    bool SameIndex(const CCountryTag& first, const CCountryTag& second) { return first.GetIndex() == second.GetIndex(); }
}

CProvinceView::CProvinceView(CProvincePanel* pPanel, CWindow* pWindow)
    : CProvinceSubView(pPanel, pWindow),
      _Delegate(this, &CProvinceView::OnSendMissionaryClicked),
      _pMissionaryWindow(nullptr),
      _iShieldRebuilds(0),
      _iStaticGeneration(0),
      _iStaticLanguage(-1)
{
    // The button is given the address of a member, so the listener added here has to be removed
    // again before the view is gone; the destructor does that.
    _pMissionaryWindow = _Lookup.Window(_pWindow, "send_missionary_window");
    if (CEngineButton* pButton = _Lookup.Button(_pMissionaryWindow, "send_envoy_button"))
        pButton->AddListener(&_Delegate);
}

// The child window must still be alive at this point, because the button is reached through it.
// Destroying the window before the view would break this.
CProvinceView::~CProvinceView()
{
    // The window outlives the view until the manager deletes it.
    if (_pMissionaryWindow != nullptr)
        if (CEngineButton* pButton = _pMissionaryWindow->FindButton(CString("send_envoy_button")))
            pButton->RemoveListener(&_Delegate);
}

// ---- who the province belongs to

CCountryTag CProvinceView::Player() const
{
    // The host's answer comes first; the game state is the fallback for a view without a panel or
    // a panel without a host.
    const CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    return pHost != nullptr ? pHost->GetPlayerTag() : GetGameState().GetPlayerTag();
}

CCountry* CProvinceView::PlayerCountry() const { return CountryOf(Player()); }

bool CProvinceView::HasRealOwner() const { return _pProvince != nullptr && _pProvince->GetOwnerTag().NamesCountry(); }

bool CProvinceView::IsOwnedByPlayer() const
{
    // The IsNull test keeps a missing player from matching an owner tag that has the same index,
    // which would make an unowned province look like the player's.
    return _pProvince != nullptr && !Player().IsNull() && SameIndex(_pProvince->GetOwnerTag(), Player());
}

bool CProvinceView::IsControlledByPlayer() const
{
    return _pProvince != nullptr && !Player().IsNull() && SameIndex(_pProvince->GetControllerTag(), Player());
}

bool CProvinceView::CanBuildShipsHere() const
{
    // Owner and controller must both be the player, so an occupied port builds no ships for either
    // side. Colonies are left out even when they have a port.
    if (_pProvince == nullptr || !_pProvince->HasPort() || !IsOwnedByPlayer() || !IsControlledByPlayer() ||
        _pProvince->IsColony())
        return false;
    // Ownership was tested above, so this is the player's own country; the lookup can still give
    // null when there is no country database.
    const CCountry* pOwner = CountryOf(_pProvince->GetOwnerTag());
    return pOwner != nullptr && pOwner->CanBuildShips();
}

// ---- small steps

void CProvinceView::SetText(const char* pName, const CString& sText)
{
    if (CTextBox* pBox = _Lookup.TextBox(_pWindow, pName))
        pBox->SetText(sText);
}

// Null is accepted so that the result of a lookup can be passed straight in, and an element absent
// from the layout is passed over.
void CProvinceView::ShowElement(CGuiElement* pElement, bool bShown)
{
    if (pElement == nullptr)
        return;
    if (bShown)
        pElement->Show();
    else
        pElement->Hide();
}

void CProvinceView::PlayEnemySound()
{
    CSoundSystem* pSound = GetSoundSystem();
    if (pSound == nullptr)
        return;
    const std::int32_t iId = pSound->GetSoundId(CString("click_enemyprovince"), true);
    // A sound still running is not started again, so opening several foreign provinces in quick
    // succession does not stack the same click.
    if (iId >= 0 && !pSound->IsPlaying(iId))
        pSound->Play(iId);
}

// This view has no step that shows these rows singly: they come back with the window's Show. Hence
// the callers repeat the hiding after anything that may have revealed them.
void CProvinceView::HideOwnerRows()
{
    ShowElement(_Lookup.Button(_pWindow, "Center_of_trade_button"), false);
    ShowElement(_Lookup.TextBox(_pWindow, "provincetext_centeroftrade_label"), false);
    ShowElement(_Lookup.TextBox(_pWindow, "provincetext_capital_label"), false);
    ShowElement(_Lookup.TextBox(_pWindow, "provincetext_capital_value"), false);
}

// A seat the player has not discovered leaves the button disabled. Refresh runs this each frame,
// so the button follows a discovery made while the page is open.
void CProvinceView::ApplyCotButtonRule()
{
    CEngineButton* pButton = _Lookup.Button(_pWindow, "Center_of_trade_button");
    if (pButton == nullptr)
        return;
    const CProvince* pSeat = SeatOf(_pProvince);
    if (pSeat != nullptr && pSeat->IsDiscoveredBy(Player()))
        pButton->Enable();
    else
        pButton->Disable();
}

void CProvinceView::RefreshOccupation()
{
    CTextBox* pLine = _Lookup.TextBox(_pWindow, "siege_text");
    const bool bOccupied =
        _pProvince != nullptr && !SameIndex(_pProvince->GetControllerTag(), _pProvince->GetOwnerTag());
    // With owner and controller the same there is no occupation. Emptying the cached name as well
    // makes a later occupation write its line again, even by the same country.
    if (!bOccupied)
    {
        ShowElement(pLine, false);
        _OccupierName = CString();
        return;
    }
    const CString sName = _pProvince->GetControllerTag().GetName();
    // The text is formatted when the occupier's name changes and not on each frame. The IsEmpty
    // test covers the cleared cache: an occupier whose own name is empty would otherwise equal it
    // and leave an old line standing.
    if (_OccupierName != sName || _OccupierName.IsEmpty())
    {
        _OccupierName = sName;
        if (pLine != nullptr)
        {
            CText text = TextOf("PV_OCCUPIED_BY");
            text.SetArgument("NAME", _OccupierName);
            pLine->SetText(text.GetString(Language()));
        }
    }
    ShowElement(pLine, true);
}

// ---- Show and Hide

void CProvinceView::Show()
{
    // This has to come first: it reveals the elements of the window, and the steps below hide
    // those that do not apply. Called last, it would undo them.
    CProvinceSubView::Show();
    if (_pProvince != nullptr && _pProvince->GetTemplate() != nullptr)
    {
        // One adjacency by sea is enough to keep the indicator. It is not shown explicitly, since
        // the base Show has just done so; here it can only be hidden.
        bool bStraits = false;
        const CProvinceTemplate& mapProvince = *_pProvince->GetTemplate();
        for (std::int32_t i = 0; i < mapProvince.GetAdjacencyCount(); ++i)
            bStraits = bStraits || mapProvince.GetAdjacency(i)._iKind == CAdjacency::_KIND_SEA_;
        if (!bStraits)
            ShowElement(_Lookup.Icon(_pWindow, "strait_indicator"), false);
    }
    else if (_pProvince != nullptr)
        ShowElement(_Lookup.Icon(_pWindow, "strait_indicator"), false);
    if (_pProvince != nullptr && (_pProvince->IsColony() || !IsOwnedByPlayer()))
        ShowElement(_pMissionaryWindow, false);
    // No province, a foreign one and an own one under occupation all come this way: the sound
    // plays and the build buttons and the missionary box go.
    if (_pProvince == nullptr || !IsOwnedByPlayer() || !IsControlledByPlayer())
    {
        PlayEnemySound();
        for (const char* pName : {"build_building_button", "build_landunit_button", "build_navy_button"})
            ShowElement(_Lookup.Button(_pWindow, pName), false);
        ShowElement(_pMissionaryWindow, false);
    }
    ShowElement(_Lookup.Icon(_pWindow, "siege_indicator"), _pProvince != nullptr && _pProvince->HasSiege());
    if (_pProvince == nullptr)
    {
        ShowElement(_Lookup.TextBox(_pWindow, "siege_text"), false);
        _OccupierName = CString();
    }
    else
    {
        // The line is written anew: Show made it visible.
        _OccupierName = CString();
        RefreshOccupation();
    }
    // The branch above does not look at ports, and the base Show has revealed the button, so an
    // own inland province would offer ships without this last step.
    ShowElement(_Lookup.Button(_pWindow, "build_navy_button"), CanBuildShipsHere());
}

void CProvinceView::Hide()
{
    // The list holds no null, because RebuildShields adds an icon after testing it.
    for (CIcon* pIcon : _ShieldIcons)
        pIcon->Hide();
    CProvinceSubView::Hide();
}

// ---- Update

std::vector<std::int32_t> CProvinceView::ModifierPositions(int iCount, std::int32_t iStart, std::int32_t iStep)
{
    // Whole numbers: 8 for one, 4 for two, 2 for three or four, 1 up to eight, 0 beyond.
    const float fFactor = iCount == 0 ? 1.0f : static_cast<float>(8 / iCount);
    // The factor is a whole number because 8 / iCount is an integer division, and a count of zero
    // is caught before it. With start 10, step 5 and three icons the factor is 8 / 3 = 2, so the
    // positions are 10, 20 and 30.
    std::vector<std::int32_t> aiX;
    std::int32_t iX = iStart;
    for (int i = 0; i < iCount; ++i)
    {
        aiX.push_back(iX);
        iX = static_cast<std::int32_t>(static_cast<float>(iX) + static_cast<float>(iStep) * fFactor);
    }
    return aiX;
}

void CProvinceView::RemoveShields()
{
    // The shields leave the window's added elements; the modifier icons stay.
    auto core = _ShownCores.begin();
    // Both lists are walked in step, as the element's name is made from the core's letters.
    // _ShownCores must therefore still hold the cores the icons were made for; refilling it before
    // this call would look for the wrong names.
    for (CIcon* pIcon : _ShieldIcons)
    {
        if (_pWindow != nullptr && core != _ShownCores.end())
            _pWindow->TakeAddedElement(CString("core_") + (*core).GetLetters());
        if (core != _ShownCores.end())
            ++core;
        // The icon leaves the window before it is closed, so the window is not left holding an
        // element that has been closed.
        pIcon->Hide();
        pIcon->Close();
    }
    _ShieldIcons.Clear();
    _ShownCores.Clear();
}

void CProvinceView::BuildModifierRow()
{
    // The shields are among the window's added elements and go with the old modifier icons below.
    // Both lists are emptied with them, so that no pointer to a removed shield stays behind for
    // Hide or RemoveShields to use.
    _ShownCores.Clear();
    _ShieldIcons.Clear();
    if (_pWindow != nullptr)
        _pWindow->RemoveAddedElements();
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    const CPositionType* pStart = FindPosition(pManager, "province_modifier_start");
    const CPositionType* pStep = FindPosition(pManager, "province_modifier_offset");
    // FindPosition gives null for a null manager, and the manager comes from the host. Past this
    // test both can therefore be used without another check.
    if (pStart == nullptr || pStep == nullptr)
    {
        _Lookup.LogMissing(nullptr, CString(pStart == nullptr ? "province_modifier_start" : "province_modifier_offset"));
        return;
    }
    // The copy gives a count for the spacing and an index shared with aiX, so modifier i stands at
    // position i.
    std::vector<CTimedModifier*> apModifiers(_pProvince->GetTimedModifiers().begin(),
                                             _pProvince->GetTimedModifiers().end());
    const std::vector<std::int32_t> aiX =
        ModifierPositions(static_cast<int>(apModifiers.size()), pStart->GetPosition().x, pStep->GetPosition().x);
    for (std::size_t i = 0; i < apModifiers.size(); ++i)
    {
        const CStaticModifier* pModifier = apModifiers[i]->GetModifier();
        CIcon* pIcon = pManager->CreateIcon(CString("province_modifier"), pHost->GetScene());
        if (pIcon == nullptr)
        {
            _Lookup.LogMissing(nullptr, CString("province_modifier"));
            return;
        }
        pIcon->Show();
        // The offset type contributes its x alone; the row stays at the height of the start
        // position.
        pIcon->SetPosition(CIntPair(aiX[i], pStart->GetPosition().y));
        if (pModifier != nullptr)
        {
            pIcon->SetFrame(pModifier->GetIcon());
            pIcon->SetOwnerName(pModifier->GetTag());
        }
        // Numbered names such as modifier_icon0 differ from the shields' core_ names, which lets
        // RemoveShields take out the shields and leave these.
        _pWindow->AddElement(CString("modifier_icon") + CString(static_cast<int>(i)), pIcon);
    }
}

void CProvinceView::SetResourceIcon()
{
    // The goods' id is used directly as the frame, so the icon's frames have to follow the ids.
    // Without goods the previous frame stays.
    if (CIcon* pIcon = _Lookup.Icon(_pWindow, "resource_icon"))
        if (_pProvince->GetTradeGoods() != nullptr)
            pIcon->SetFrame(_pProvince->GetTradeGoods()->GetId());
}

void CProvinceView::SetReligionIcon()
{
    // The same rule as for the goods: the religion's id is the frame, and a province without
    // religion leaves the frame as it was.
    if (CIcon* pIcon = _Lookup.Icon(_pWindow, "province_religion_icon"))
        if (_pProvince->GetReligion() != nullptr)
            pIcon->SetFrame(_pProvince->GetReligion()->GetId());
}

// Update calls this with a province set; it is dereferenced here without a test.
void CProvinceView::FillMissionaryBox()
{
    CCountry* pPlayer = PlayerCountry();
    if (CEngineButton* pButton = _Lookup.Button(_pMissionaryWindow, "send_envoy_button"))
    {
        // The button is settled before the return for a missing player, so without a player it is
        // disabled while the three texts stay as they were.
        if (pPlayer != nullptr && pPlayer->CanSendMissionary(*_pProvince))
            pButton->Enable();
        else
            pButton->Disable();
    }
    if (pPlayer == nullptr)
        return;
    if (CInstantTextBox* pCost = _Lookup.InstantTextBox(_pMissionaryWindow, "missionary_cost"))
        pCost->SetText(Decimals(pPlayer->GetMissionaryCost(*_pProvince), 1));
    // The chance is a fraction: 0.25 becomes 25.00%.
    if (CInstantTextBox* pChance = _Lookup.InstantTextBox(_pMissionaryWindow, "missionary_successchance"))
        pChance->SetText(FloatDecimals(ToFloat(pPlayer->GetMissionaryPlacementChance(*_pProvince)) * 100.0f, 2) + "%");
    if (CInstantTextBox* pDays = _Lookup.InstantTextBox(_pMissionaryWindow, "missionary_days"))
        pDays->SetText(CString(pPlayer->GetMissionaryTime(*_pProvince)) + " " + Localised("DAYS"));
}

void CProvinceView::Update(CProvince* pProvince)
{
    // A null province is stored too, which stops Refresh and GetTooltip at their first test; the
    // texts of the last province stay in the window.
    _pProvince = pProvince;
    if (_pProvince == nullptr)
        return;
    ApplyCotButtonRule();
    BuildModifierRow();

    // The centre's caption: its seat, for an owner's province with a real centre.
    if (CEngineButton* pCot = _Lookup.Button(_pWindow, "Center_of_trade_button"))
    {
        // The states set in this block are provisional. Refresh, at the end of Update, applies
        // ApplyCotButtonRule again, and that decides whether the button is enabled.
        const CProvince* pSeat = SeatOf(_pProvince);
        if (HasRealOwner() && pSeat != nullptr)
        {
            pCot->SetText(pSeat->GetName(), CString());
            pCot->SetState(0);
        }
        else
        {
            pCot->SetText(CString(), CString());
            pCot->SetState(3);
        }
    }

    const CTradeGoods* pGoods = _pProvince->GetTradeGoods();
    // A province without trade goods shows a price of zero.
    SetText("provincetext_resource_price_value", Decimals(pGoods != nullptr ? pGoods->GetPrice() : CFixedPoint(0), 1));
    SetText("provincetext_resource_trade_value", Decimals(_pProvince->GetTradeValue(), 1));
    SetText("provincetext_resource_units", Decimals(_pProvince->GetPopulationFactor(), 1) + " " + Localised("PW_UNITS"));
    // The limit is asked for the player's country, so it can differ from what the owner would see.
    SetText("provincetext_supplylimit_value", Decimals(_pProvince->GetSupplyLimit(Player()), 0));
    SetText("provincetext_maxattrition_value", CString(_pProvince->GetMaxAttrition()));
    SetText("provincetext_revoltrisk_value", Decimals(_pProvince->GetRevoltRisk(), 1) + "%");
    SetText("provincetext_culture_value", _pProvince->GetCulture() != nullptr ? _pProvince->GetCulture()->GetName() : CString());
    SetText("provincetext_manpower_value", FormatMenCount(_pProvince->CalcManpower()));
    SetText("provincetext_capital_value", _pProvince->GetCapitalName());
    SetText("provincetext_garrison_value", Decimals(_pProvince->GetGarrison(), 0));
    SetText("provincetext_fortification_value", FloatDecimals(static_cast<float>(_pProvince->GetFortLevel()), 0));
    // Without a real owner the tax line shows the base tax instead of this income; the total below
    // uses the income in both cases.
    const CFixedPoint fTax = _pProvince->CalcTaxIncome();
    SetText("provincetext_tax_value", Decimals(HasRealOwner() ? fTax : _pProvince->GetBaseTax(), 2));
    const CFixedPoint fProduction = _pProvince->CalcProductionIncome();
    // The manufactory bonus is part of the production line and is counted once in the total. Tax
    // 2.00, production 1.50 and bonus 0.50 give a production line of 2.00 and a total of 4.00.
    SetText("provincetext_production_value", Decimals(fProduction + _pProvince->GetManufactoryBonus(), 2));
    SetText("provincetext_totalincome_value", Decimals((fTax + _pProvince->GetManufactoryBonus()) + fProduction, 2));

    SetResourceIcon();
    SetReligionIcon();
    FillMissionaryBox();
    if (!HasRealOwner())
        HideOwnerRows();
    if (_pProvince->IsColony() || !IsOwnedByPlayer())
        ShowElement(_pMissionaryWindow, false);
    // An empty list makes ShieldsChanged answer true, so the Refresh below makes the shields for
    // this province. The old icons have already gone in BuildModifierRow.
    _ShownCores.Clear();
    // Control and the port are not considered here. Refresh runs afterwards and hides the buttons
    // again where those tests fail.
    const bool bBuild = IsOwnedByPlayer() && !_pProvince->IsColony();
    for (const char* pName : {"build_navy_button", "build_landunit_button", "build_building_button"})
    {
        CEngineButton* pButton = _Lookup.Button(_pWindow, pName);
        if (pButton != nullptr && bBuild && !pButton->IsShown())
            pButton->Show();
        else if (pButton != nullptr && !bBuild)
            pButton->Hide();
    }
    Refresh();
}

// ---- Refresh

CString CProvinceView::FormatGrowth(float fGrowth)
{
    // The minus sign comes with the number, so a plus alone has to be added: 0.25 gives (+25%),
    // -0.25 gives (-25%), and zero has no sign.
    return CString("(") + (fGrowth > 0.0f ? "+" : "") + FloatDecimals(fGrowth * 100.0f, 0) + "%)";
}

bool CProvinceView::ShieldsChanged() const
{
    // An empty row is made again each frame (a core may have come); otherwise the shields go
    // with the existing core countries in core order, one added at the end included.
    if (_ShownCores.IsEmpty())
        return true;
    auto shown = _ShownCores.begin();
    // With A and B shown and the cores A, X, B, C, where X no longer exists, X is skipped, A and B
    // match, and C finds the shown list at its end: changed.
    for (const CCountryTag& core : _pProvince->GetCores())
    {
        if (!CountryExists(core))
            continue;
        if (shown == _ShownCores.end() || !SameIndex(core, *shown))
            return true;
        ++shown;
    }
    // Anything left over was shown but is no longer an existing core, as when B is lost from A, B.
    return shown != _ShownCores.end();
}

void CProvinceView::RebuildShields()
{
    ++_iShieldRebuilds;
    // Comes before the new cores are added, since it needs the old ones to name the elements it
    // takes out.
    RemoveShields();
    for (const CCountryTag& core : _pProvince->GetCores())
        if (CountryExists(core))
            _ShownCores.AddTail(core);
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    const CPositionType* pPosition = FindPosition(pManager, "core_pos");
    // Without the position the list is emptied again, so it does not claim shields that were not
    // made, and the next Refresh tries anew.
    if (pPosition == nullptr)
    {
        _Lookup.LogMissing(nullptr, CString("core_pos"));
        _ShownCores.Clear();
        return;
    }
    // The number of cores, not of icons made so far, picks the spacing, so the whole row has one
    // step.
    const std::int32_t iStep = _ShownCores.GetCount() <= _SHIELDS_WIDE_ ? _SHIELD_STEP_ : _SHIELD_STEP_MANY_;
    std::int32_t iX = pPosition->GetPosition().x;
    // Update may run before Show. Shields made in a hidden window are hidden with it and appear
    // when the window is shown.
    const bool bShown = _pWindow != nullptr && _pWindow->IsShown();
    for (const CCountryTag& core : _ShownCores)
    {
        CIcon* pIcon = pManager->CreateIcon(CString("MarketShield"), pHost->GetScene());
        if (pIcon == nullptr)
        {
            _Lookup.LogMissing(nullptr, CString("MarketShield"));
            break;
        }
        _ShieldIcons.AddTail(pIcon);
        pIcon->SetPosition(CIntPair(iX, pPosition->GetPosition().y));
        iX += iStep;
        // The country's index is the frame, so the shield's frames have to follow the order of the
        // country database.
        pIcon->SetFrame(core.GetIndex());
        // RemoveShields composes this same name from the core's letters; the two have to be
        // changed together.
        if (_pWindow != nullptr)
            _pWindow->AddElement(CString("core_") + core.GetLetters(), pIcon);
        if (bShown)
            pIcon->Show();
        else
            pIcon->Hide();
    }
    // Fewer icons than cores (a missing type): the cache follows the icons.
    while (_ShownCores.GetCount() > _ShieldIcons.GetCount())
        _ShownCores.RemoveTail();
    if (_pWindow != nullptr)
        _pWindow->SetOwnerName(CString("province_view"));
}

void CProvinceView::Refresh()
{
    if (_pProvince == nullptr)
        return;
    if (_pProvince->IsSettled())
    {
        const CDefines* pDefines = GetDefines();
        // Base growth and the province's modifier are added as fractions: 0.5 and -0.25 show as
        // (+25%). Missing defines count as a base of zero.
        const float fGrowth =
            (pDefines != nullptr ? ToFloat(pDefines->GetCountry(_DEFINE_BASE_GROWTH_)) : 0.0f) +
            ToFloat(_pProvince->GetModifiers().GetModifier(_KIND_POPULATION_GROWTH_));
        SetText("provincetext_generalinfo", Localised("PW_POPULATION") + CString(_pProvince->GetCitySize().ToInt()));
        SetText("provincetext_growth", FormatGrowth(fGrowth));
    }
    else
    {
        SetText("provincetext_generalinfo", Localised("NOSETTLEMENT"));
        // Emptied so that the growth of a settled province shown before does not remain.
        SetText("provincetext_growth", CString());
    }
    ApplyCotButtonRule();
    ShowElement(_Lookup.Icon(_pWindow, "siege_indicator"), _pProvince->HasSiege());
    RefreshOccupation();
    // Repeated here because a Show that follows Update reveals these rows and does not hide them
    // itself.
    if (!HasRealOwner())
        HideOwnerRows();
    // Control counts here as well, unlike in Update, so the box also goes when an own province
    // falls under occupation while the page is open.
    if (_pProvince->IsColony() || !IsOwnedByPlayer() || !IsControlledByPlayer())
        ShowElement(_pMissionaryWindow, false);
    if (ShieldsChanged())
        RebuildShields();
    const char* const apBuild[3] = {"build_building_button", "build_landunit_button", "build_navy_button"};
    if (IsControlledByPlayer() && !_pProvince->IsColony())
    {
        // A hidden page gets no button shown by this branch. A province the player holds but does
        // not own gets none either; Show and Update have hidden them there.
        if (IsShown() && IsOwnedByPlayer())
            for (const char* pName : apBuild)
                if (CEngineButton* pButton = _Lookup.Button(_pWindow, pName))
                    if (!pButton->IsShown())
                        pButton->Show();
    }
    else
    {
        for (const char* pName : apBuild)
            ShowElement(_Lookup.Button(_pWindow, pName), false);
    }
    // Must follow the loops above, which treat the three buttons alike: the ship button also needs
    // a port and an owner able to build ships.
    ShowElement(_Lookup.Button(_pWindow, "build_navy_button"), CanBuildShipsHere());
}

// ---- the missionary box

void CProvinceView::OnSendMissionaryClicked()
{
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    if (pHost == nullptr || _pProvince == nullptr)
        return;
    // The host takes over the dialog, so no pointer to it is kept here.
    pHost->AddDialog(new CMissionConfirmDialog(this, _pProvince));
    // Refresh does not touch this button, so the state lasts until OnMissionaryDialogDeclined or
    // the next Update sets it again.
    if (CEngineButton* pButton = _Lookup.Button(_pMissionaryWindow, "send_envoy_button"))
        pButton->SetState(3);
}

void CProvinceView::OnMissionaryDialogDeclined()
{
    // Undoes the state set when the dialog was opened; without this the button would keep it until
    // the next Update.
    if (CEngineButton* pButton = _Lookup.Button(_pMissionaryWindow, "send_envoy_button"))
        pButton->Enable();
}

// ---- tooltips

const CString& CProvinceView::StaticText(int iIndex)
{
    // Kept for one localisation and language: a new one, or a change of language in the
    // settings, looks them up again.
    const std::uint32_t iGeneration = GetTextDatabaseGeneration();
    const int iLanguage = Language().GetLanguage();
    // The empty test covers the first call. Generation and language are recorded together with the
    // texts, so a change in one of them is enough to refill the list.
    if (_asStatic.empty() || iGeneration != _iStaticGeneration || iLanguage != _iStaticLanguage)
    {
        _asStatic.clear();
        for (const char* pKey : STATIC_KEYS)
            _asStatic.push_back(Localised(pKey));
        _iStaticGeneration = iGeneration;
        _iStaticLanguage = iLanguage;
    }
    // The reference points into the list and holds until the list is filled again. The index is
    // not checked and has to come from the enum above.
    return _asStatic[static_cast<std::size_t>(iIndex)];
}

CTooltip CProvinceView::GetTooltip(CGuiElement* pElement)
{
    CTooltip tooltip;
    if (pElement == nullptr || _pProvince == nullptr)
        return tooltip;
    // Elements are told apart by type name, so a value and its label can share a branch, and an
    // unknown name gets an empty tooltip.
    const CString sName = pElement->GetTypeName();
    auto is = [&sName](const char* pFirst, const char* pSecond = nullptr) {
        return sName == pFirst || (pSecond != nullptr && sName == pSecond);
    };
    CCountry* pPlayer = PlayerCountry();
    const CProvinceModifiers& modifiers = _pProvince->GetModifiers();
    if (is("resource_icon"))
    {
        if (const CTradeGoods* pGoods = _pProvince->GetTradeGoods())
            tooltip = CTooltip(pGoods->GetName(), pGoods->GetDesc());
    }
    else if (is("province_religion_icon"))
    {
        if (const CReligion* pReligion = _pProvince->GetReligion())
            tooltip = CTooltip(pReligion->GetName(), pReligion->GetEffectText());
    }
    else if (is("Center_of_trade_button"))
    {
        const CProvince* pSeat = SeatOf(_pProvince);
        CEngineButton* pButton = _Lookup.Button(_pWindow, "Center_of_trade_button");
        if (pSeat != nullptr && pButton != nullptr)
        {
            // The button's current state chooses the text, so the tooltip agrees with what is on
            // screen without testing discovery again.
            if (pButton->GetState() == 3)
                tooltip._sText = Localised("COTDISCOVER");
            else
            {
                CText text = TextOf("COTBUTTON");
                text.SetArgument("NAME", pSeat->GetName());
                text.SetArgument("NATION", pSeat->GetOwnerTag().GetName());
                tooltip._sText = text.GetString(Language());
            }
        }
    }
    else if (is("send_envoy_button"))
    {
        // The same test as in FillMissionaryBox. The chance has one decimal here and two in the
        // box: 0.25 reads 25.0 in the tooltip and 25.00% there.
        if (pPlayer != nullptr && pPlayer->CanSendMissionary(*_pProvince))
        {
            CText text = TextOf("SENDMISSIONARY");
            text.SetArgument("COST", FloatDecimals(ToFloat(pPlayer->GetMissionaryCost(*_pProvince)), 1));
            text.SetArgument("CHANCE",
                             FloatDecimals(ToFloat(pPlayer->GetMissionaryPlacementChance(*_pProvince)) * 100.0f, 1));
            tooltip._sText = text.GetString(Language());
        }
        else if (pPlayer != nullptr)
            tooltip._sText = pPlayer->GetMissionaryText(*_pProvince);
    }
    else if (is("provincetext_generalinfo"))
        tooltip = CTooltip(StaticText(CITYSIZE_INSTANT), StaticText(CITYSIZE_DELAYED));
    else if (is("provincetext_growth"))
    {
        const CDefines* pDefines = GetDefines();
        const float fBase = pDefines != nullptr ? ToFloat(pDefines->GetCountry(_DEFINE_BASE_GROWTH_)) : 0.0f;
        // The plus sign is fixed text, and the sources of the modifier follow on the next line. In
        // the literals, \xA7 ends before G and W because neither is a hexadecimal digit; a letter
        // from A to F there would be read as part of the escape.
        tooltip._sText = Localised("BASE") + ": \xA7G+" + FloatDecimals(fBase * 100.0f, 1) + "%\xA7W\n" +
                         modifiers.GetSourceText(_KIND_POPULATION_GROWTH_);
    }
    else if (is("provincetext_supplylimit_value", "provincetext_supplylimit_label"))
        tooltip = CTooltip(_pProvince->GetSupplyTooltip(Player()), StaticText(SUPPLYLIMIT_INSTANT));
    else if (is("provincetext_maxattrition_value", "provincetext_maxattrition_label"))
        tooltip = CTooltip(_pProvince->GetMaxAttritionText(), StaticText(PROV_MAX_ATTR));
    else if (is("provincetext_revoltrisk_value", "provincetext_revoltrisk_label"))
        tooltip = CTooltip(_pProvince->GetRevoltRiskTooltip(), StaticText(PROV_REVOLT_INSTANT));
    else if (is("provincetext_culture_value", "provincetext_culture_label"))
    {
        const CCulture* pCulture = _pProvince->GetCulture();
        CText text = TextOf("PROV_CULTURE");
        text.SetArgument("CULTURE", pCulture != nullptr ? pCulture->GetName() : CString());
        tooltip._sText = text.GetString(Language());
        CString sList;
        if (pCulture != nullptr && pCulture->GetGroup() != nullptr)
            for (const CCulture* pOther : pCulture->GetGroup()->GetCultures())
                if (pOther != pCulture)
                    sList += CString("\n  ") + pOther->GetName();
        // The province's own culture is left out of the list, so a culture alone in its group gets
        // no heading without entries.
        if (!sList.IsEmpty())
            tooltip._sDelayedText = Localised("same_culture_group") + sList;
    }
    else if (is("provincetext_manpower_value", "provincetext_manpower_label"))
        tooltip._sText = StaticText(PROV_MANPOWER_AMOUNT);
    else if (is("provincetext_garrison_value", "provincetext_garrison_label"))
        tooltip._sText = modifiers.GetSourceText(_KIND_GARRISON_GROWTH_);
    else if (is("provincetext_tax_value"))
        tooltip = CTooltip(HasRealOwner() ? _pProvince->GetTaxTooltip() : Localised("PROV_BASETAX_DESCR"),
                           StaticText(PROV_TAX_DESCR));
    else if (is("provincetext_production_value", "provincetext_production_label"))
        tooltip = CTooltip(_pProvince->GetProductionTooltip(), StaticText(PROV_PRODUCTION_DESCR));
    else if (is("provincetext_totalincome_value", "provincetext_totalincome_label"))
        tooltip._sText = StaticText(PROV_TOTALINCOME_DESCR);
    else if (is("provincetext_resource_price_value", "provincetext_resource_price_label"))
        tooltip._sText = StaticText(PROV_RESOURCE_PRICE);
    else if (is("provincetext_resource_trade_value"))
        tooltip = CTooltip(StaticText(PROV_TRADE_VALUE), modifiers.GetSourceText(_KIND_TRADE_INCOME_) +
                                                              modifiers.GetSourceText(_KIND_TRADE_INCOME_MODIFIER_));
    else if (is("provincetext_resource_units", "provincetext_resource_label"))
        tooltip._sText = StaticText(PROV_RESOURCE_UNITS);
    else if (is("MarketShield"))
    {
        // The shields share one type name, so the element is found by its pointer, and the core by
        // walking both lists in step: the third icon belongs to the third core.
        auto core = _ShownCores.begin();
        for (const CIcon* pIcon : _ShieldIcons)
        {
            if (core == _ShownCores.end())
                break;
            if (pIcon == pElement)
            {
                CText text = TextOf("COREINFO");
                text.SetArgument("COUNTRY", (*core).GetName());
                tooltip._sText = text.GetString(Language());
                break;
            }
            ++core;
        }
    }
    else if (is("build_landunit_button"))
    {
        tooltip._sText = Localised("TIP_CONSTR_UNIT");
        const CEngineButton* pButton = _Lookup.Button(_pWindow, "build_landunit_button");
        // The extra line depends on the button's state at this moment, not on a test of the
        // province's cores.
        if (pButton != nullptr && pButton->GetState() == 3)
            tooltip._sDelayedText = Localised("ARMY_CORE_ONLY");
    }
    else if (is("build_building_button"))
        tooltip._sText = Localised("TIP_CONSTR_BUILD");
    else if (is("build_navy_button"))
    {
        tooltip._sText = Localised("TIP_CONSTR_NAVY");
        const CEngineButton* pButton = _Lookup.Button(_pWindow, "build_navy_button");
        if (pButton != nullptr && pButton->GetState() == 3)
            tooltip._sDelayedText = Localised("NAVY_CORE_ONLY");
    }
    else if (is("strait_indicator"))
    {
        if (const CProvinceTemplate* pMap = _pProvince->GetTemplate())
            for (std::int32_t i = 0; i < pMap->GetAdjacencyCount(); ++i)
            {
                // Adjacencies of other kinds are skipped, so the text has one line for each
                // crossing by sea.
                const CAdjacency& crossing = pMap->GetAdjacency(i);
                if (crossing._iKind != CAdjacency::_KIND_SEA_)
                    continue;
                // A province that is not found leaves its name empty, and the crossing keeps its
                // line.
                const CProvince* pOther = CProvince::FindProvince(crossing._iProvince);
                const CProvince* pSea = CProvince::FindProvince(crossing._iThrough);
                CText text = TextOf("STRAITS");
                text.SetArgument("PROV", pOther != nullptr ? pOther->GetName() : CString());
                text.SetArgument("SEA", pSea != nullptr ? pSea->GetName() : CString());
                tooltip._sText += text.GetString(Language()) + "\n";
            }
        tooltip._sDelayedText = Localised("STRAITSDESC");
    }
    return tooltip;
}
