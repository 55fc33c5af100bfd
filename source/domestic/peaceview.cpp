/*
 * Lets the player put together a peace offer against one opponent and post it. Open empties the
 * offer, ShowPrePeace shows the first window, and OnDemand or OnOffer leads on to the second,
 * where a section button fills the list. The shared state is _Offer: rows add and remove their
 * subject in it, Update copies the three check boxes into it and shows its text and cost, and
 * UpdateMap colours the provinces by it. Send turns it into a command for the session and asks the
 * host to close the window.
 */
#include "domestic/peaceview.h"

#include <algorithm>

#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/government.h"
#include "database/religion.h"
#include "dialogs/dialogtexts.h"
#include "diplomacy/requestpeaceaction.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/domesticwindows.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "gui/threedguiview.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "maprender/mapwidget.h"
#include "military/war.h"
#include "province/province.h"
#include "render/color.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // The position here is the section number that OnSectionButton finds and FillList switches on,
    // and it also picks the caption below. A change of order has to be made in all three places.
    const char* const SECTIONS[4] = {"secede_provinces", "give_up_cores", "cancel_vassals", "release_nations"};
    const char* const SECTION_CAPTIONS[4] = {"PROVINCES", "GIVE_UP_CORES", "CANCEL_VASSALS", "RELEASE_NATIONS"};
    // Open unticks these three and OnOffer disables them, so a new forced term belongs in this
    // list as well as in OnDemand and Update.
    const char* const CHECK_BOXES[3] = {"force_vassal_checkbox", "force_religion_checkbox", "force_union_checkbox"};
    // Where the view first looks before any section frames it.
    constexpr std::int32_t MAP_START_X = 900;
    constexpr std::int32_t MAP_START_Y = 700;

    void SetText(CWindow* pWindow, const char* pName, const CString& sText)
    {
        // A null window is allowed, so callers need not test whether their window could be made.
        if (pWindow == nullptr)
            return;
        if (CInstantTextBox* pInstant = pWindow->FindInstantTextBox(CString(pName)))
            pInstant->SetText(sText);
        else if (CTextBox* pBox = pWindow->FindTextBox(CString(pName)))
            pBox->SetText(sText);
    }

    // Tags are compared by index alone, one after another.
    bool InSide(const CList<CCountryTag>& side, const CCountryTag& tag)
    {
        for (const CCountryTag& member : side)
            if (member.GetIndex() == tag.GetIndex())
                return true;
        return false;
    }

    // Fully opaque, in the packed form that _aColours holds.
    std::uint32_t Packed(float fRed, float fGreen, float fBlue) { return CColor(fRed, fGreen, fBlue, 1.0f).ToARGB(); }
}

// ---- the rows ----------------------------------------------------------------------------------

CPeaceOfferEntry::CPeaceOfferEntry(CDomesticHost* pHost, CPeaceView* pView, const char* pTemplate)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString(pTemplate)),
      _pView(pView),
      // Checked and unchecked notices (the box's click and radio click) both flip the subject.
      _Delegate(this, &CPeaceOfferEntry::OnSelect, nullptr, nullptr, &CPeaceOfferEntry::OnSelect),
      _pSelect(nullptr)
{
    // Without a window _pSelect stays null, which ShowTick and the destructor test for.
    if (GetWindow() == nullptr)
        return;
    _pSelect = GetWindow()->FindCheckBox(CString("select"));
    if (_pSelect != nullptr)
        _pSelect->AddListener(&_Delegate);
}

CPeaceOfferEntry::~CPeaceOfferEntry()
{
    // The delegate is part of the row, so the check box must let go of it before the row is gone.
    if (_pSelect != nullptr)
        _pSelect->RemoveListener(&_Delegate);
}

void CPeaceOfferEntry::ShowTick()
{
    if (_pSelect == nullptr)
        return;
    // The tick is read from the offer and not remembered by the row, so a row built again after a
    // change of section shows the earlier choice. Call this from the constructor of the final row
    // class: in a base constructor the virtual IsInTerms would not yet reach that class's
    // override.
    if (IsInTerms())
        _pSelect->Check();
    else
        _pSelect->Reset();
}

void CPeaceOfferEntry::SetTexts(const CString& sText, const CString& sScore)
{
    SetText(GetWindow(), "text", sText);
    // An empty score leaves the box as the template has it; the country rows rely on this.
    if (!sScore.IsEmpty())
        SetText(GetWindow(), "score", sScore);
}

void CPeaceOfferEntry::OnSelect()
{
    // The offer decides the direction, not the box's own state, which is why one handler can serve
    // both notices. AddToTerms uses the province without a test, so province rows must be made
    // with a real one, as FillList does.
    if (IsInTerms())
        RemoveFromTerms();
    else
        AddToTerms();
    if (_pView != nullptr)
        _pView->UpdateMap();
}

CSecedeProvinceEntry::CSecedeProvinceEntry(CDomesticHost* pHost, CProvince* pProvince, CPeaceView* pView)
    : CPeaceOfferEntry(pHost, pView, "secede_province_entry"), _pProvince(pProvince)
{
    if (pProvince == nullptr)
        return;
    SetTexts(pProvince->GetName(), CString(Cost(*pProvince)) + "%");
    ShowTick();
}

float CSecedeProvinceEntry::Cost(const CProvince& province)
{
    // Twice the war score value, and twice that again while the owner still controls the province.
    // A value of 5 costs 10 when somebody else controls it and 20 when the owner does.
    float fCost = 2.0f * static_cast<float>(province.GetWarScoreValue());
    if (province.GetOwnerTag().GetIndex() == province.GetControllerTag().GetIndex())
        fCost *= 2.0f;
    return fCost;
}

bool CSecedeProvinceEntry::IsInTerms() const { return _pProvince != nullptr && _pView->GetOffer().HasProvince(_pProvince->GetId()); }
void CSecedeProvinceEntry::AddToTerms() { _pView->GetOffer().AddProvince(_pProvince->GetId()); }
void CSecedeProvinceEntry::RemoveFromTerms() { _pView->GetOffer().RemoveProvince(_pProvince->GetId()); }

CRenounceCoreEntry::CRenounceCoreEntry(CDomesticHost* pHost, CProvince* pProvince, CPeaceView* pView)
    : CPeaceOfferEntry(pHost, pView, "renounce_core_entry"), _pProvince(pProvince)
{
    if (pProvince == nullptr)
        return;
    // Half the war score value, whoever controls the province. For a value of 6 that is 3%,
    // against 12% or 24% for ceding the same province.
    SetTexts(pProvince->GetName(), CString(pProvince->GetWarScoreValue() / 2) + "%");
    ShowTick();
}

bool CRenounceCoreEntry::IsInTerms() const { return _pProvince != nullptr && _pView->GetOffer().HasCore(_pProvince->GetId()); }
void CRenounceCoreEntry::AddToTerms() { _pView->GetOffer().AddCore(_pProvince->GetId()); }
void CRenounceCoreEntry::RemoveFromTerms() { _pView->GetOffer().RemoveCore(_pProvince->GetId()); }

CCountryOfferEntry::CCountryOfferEntry(CDomesticHost* pHost, const CCountryTag& country, CPeaceView* pView,
                                       const char* pType)
    : CPeaceOfferEntry(pHost, pView, pType), _Country(country)
{
    // The tick isn't set here but by the derived rows, which know what being in the terms means
    // for them.
    SetTexts(country.GetName(), CString());
    if (GetWindow() != nullptr)
        ShowFlag(GetWindow()->FindIcon(CString("shield")), country);
}

// The tick is shown once the row's own test of the terms exists.
CCancelVassalEntry::CCancelVassalEntry(CDomesticHost* pHost, const CCountryTag& country, CPeaceView* pView)
    : CCountryOfferEntry(pHost, country, pView, "cancel_vassal_entry")
{
    ShowTick();
}

bool CCancelVassalEntry::IsInTerms() const { return _pView->GetOffer().HasReleasedVassal(_Country); }
void CCancelVassalEntry::AddToTerms() { _pView->GetOffer().AddReleasedVassal(_Country); }
void CCancelVassalEntry::RemoveFromTerms() { _pView->GetOffer().RemoveReleasedVassal(_Country); }

CReleaseCountryEntry::CReleaseCountryEntry(CDomesticHost* pHost, const CCountryTag& country, CPeaceView* pView)
    : CCountryOfferEntry(pHost, country, pView, "release_country_entry")
{
    ShowTick();
}

bool CReleaseCountryEntry::IsInTerms() const { return _pView->GetOffer().HasCountry(_Country); }
void CReleaseCountryEntry::AddToTerms() { _pView->GetOffer().AddCountry(_Country); }
void CReleaseCountryEntry::RemoveFromTerms() { _pView->GetOffer().RemoveCountry(_Country); }

// ---- the window --------------------------------------------------------------------------------

CPeaceView::CPeaceView(CDomesticHost* pHost)
    : _pHost(pHost),
      _SectionDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CPeaceView::OnSectionButton),
      _SendDelegate(this, &CPeaceView::OnSend),
      _CancelDelegate(this, &CPeaceView::OnCancel),
      _ResetDelegate(this, &CPeaceView::OnReset),
      _IncreaseDelegate(this, &CPeaceView::OnIncreaseCash),
      _DecreaseDelegate(this, &CPeaceView::OnDecreaseCash),
      _DemandDelegate(this, &CPeaceView::OnDemand),
      _OfferDelegate(this, &CPeaceView::OnOffer),
      _WhitePeaceDelegate(this, &CPeaceView::OnWhitePeace),
      _AnnexDelegate(this, &CPeaceView::OnAnnex)
{
    // Without a GUI manager the view stays an empty shell: no windows, no bindings and no map.
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    if (pManager == nullptr)
        return;
    _pWindow = domesticwindows::MakeHiddenWindow(pHost, "peace_window", _Lookup);
    if (_pWindow != nullptr)
    {
        // The four section buttons share one delegate that passes on the clicked element; the
        // other buttons have handlers without an argument.
        for (int i = 0; i < 4; ++i)
            Listen(_pWindow, SECTIONS[i], _SectionDelegate, SECTION_CAPTIONS[i]);
        Listen(_pWindow, "send", _SendDelegate, "SEND_OFFER");
        Listen(_pWindow, "cancel", _CancelDelegate, "CANCEL_OFFER");
        Listen(_pWindow, "reset_button", _ResetDelegate, nullptr);
        Listen(_pWindow, "inccash", _IncreaseDelegate, nullptr);
        Listen(_pWindow, "deccash", _DecreaseDelegate, nullptr);
        _pWindow->SetOwnerName(CString("peace_view"));
        // The graphic now holds a pointer to this view, which the destructor has to take back.
        if (CThreeDGuiView* pView = _Lookup.View(_pWindow, "peace_gfx_view"))
            pView->GetGraphic()->BindDraw(this, &CPanelBase::DrawView);
    }
    _pPrePeace = domesticwindows::MakeHiddenWindow(pHost, "pre_peace_window", _Lookup);
    if (_pPrePeace != nullptr)
    {
        Listen(_pPrePeace, "annex_button", _AnnexDelegate, "ANNEX_NATION");
        Listen(_pPrePeace, "demand_button", _DemandDelegate, "DEMAND_PEACE");
        Listen(_pPrePeace, "whitepeace_button", _WhitePeaceDelegate, "OFFER_WP");
        Listen(_pPrePeace, "offer_button", _OfferDelegate, "OFFER_PEACE");
        // Shares its delegate with the "cancel" button of the other window, so going back from
        // here closes the whole peace window.
        Listen(_pPrePeace, "cancel_button", _CancelDelegate, "BACK");
        _pPrePeace->SetOwnerName(CString("peace_view"));
    }
    // One colour per province id. The max keeps a negative count from turning into a huge size,
    // and the array must have its size before the map widget is built from it below.
    _aColours.assign(static_cast<std::size_t>(std::max(0, GetGameState().GetProvinceCount())), 0u);
    // The icon serves only as a marker: its position says where the map goes, and it is hidden
    // itself.
    CIcon* pStart = _pWindow != nullptr ? _Lookup.Icon(_pWindow, "mapwidget_start") : nullptr;
    if (pStart == nullptr)
        return;
    pStart->Hide();
    CGraphics* pGraphics = pHost->GetGraphics();
    const CMapLogic* pMap = GetMapLogic();
    // The view works on without a map, since _pMap stays null and its users test for that.
    if (pGraphics == nullptr || pMap == nullptr)
        return;
    // The marker's position is relative to the window, so the two are added: a window at (100, 50)
    // with the marker at (20, 300) puts the map at (120, 350). This is worked out once, here.
    const CPoint16 window = _pWindow->GetPosition();
    const CPoint16 at = pStart->GetPosition();
    _pMap = std::make_unique<CMapWidget>(*pGraphics, *pMap, window.x + at.x, window.y + at.y, _MAP_WIDTH_, _MAP_HEIGHT_,
                                         MAP_START_X, MAP_START_Y, _aColours);
}

CPeaceView::~CPeaceView()
{
    // The map goes first; DrawMap tests for it, so a draw that still arrives paints nothing.
    _pMap.reset();
    // Each pair that Listen recorded is undone while the windows, and so their buttons, still
    // exist.
    for (const auto& [pButton, pDelegate] : _Bindings)
        pButton->RemoveListener(pDelegate);
    if (_pWindow != nullptr)
    {
        // The rows go before the window closes, because a row's destructor still reaches into its
        // check box, and before this view is gone, because the rows point to it.
        if (auto* pList = dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("peace_list"))))
            pList->DeleteAllRows();
        // Unbound so that the graphic can't call a view that no longer exists.
        if (CThreeDGuiView* pView = _pWindow->Find3dGuiObject(CString("peace_gfx_view")))
            pView->GetGraphic()->BindDraw(nullptr, nullptr);
        _pWindow->Close();
    }
    if (_pPrePeace != nullptr)
        _pPrePeace->Close();
}

// Looks up the button, adds the listener and records the pair for the destructor. A missing button
// gives null and leaves no record. The delegate is stored by address, so it must live as long as
// the view, as the member delegates do.
CEngineButton* CPeaceView::Listen(CWindow* pWindow, const char* pName, CGuiDelegate& delegate, const char* pCaption)
{
    CEngineButton* pButton = _Lookup.Button(pWindow, pName);
    if (pButton == nullptr)
        return nullptr;
    pButton->AddListener(&delegate);
    _Bindings.emplace_back(pButton, &delegate);
    // A null caption keeps the template's own text. The button's own font is passed back in so
    // that only the wording changes.
    if (pCaption != nullptr)
        pButton->SetText(Localised(pCaption), pButton->GetFont());
    return pButton;
}

CCheckBox* CPeaceView::Box(const char* pName) const
{
    return _pWindow != nullptr ? _pWindow->FindCheckBox(CString(pName)) : nullptr;
}

// Asks the player's relation with the opponent at each call instead of keeping the war, so a war
// that has ended gives null. Null also stands for a missing host, an unset opponent or no
// relation; callers then leave their texts as they are.
CWar* CPeaceView::WarWithOpponent() const
{
    const CCountry* pPlayer = _pHost != nullptr ? CountryOf(_pHost->GetPlayerTag()) : nullptr;
    if (pPlayer == nullptr || !_Opponent.NamesCountry() || CountryOf(_Opponent) == nullptr)
        return nullptr;
    const CRelation* pRelation = pPlayer->GetRelation(_Opponent.GetIndex());
    return pRelation != nullptr ? pRelation->GetWar() : nullptr;
}

void CPeaceView::Open(const CCountryTag& opponent)
{
    // Only takes the opponent and starts an empty offer; no window is shown here.
    _Opponent = opponent;
    _Offer.Assign(CPeaceOffer());
    // The boxes must be cleared with the offer, because Update copies them into it: a tick left
    // from the last opponent would come back as a term.
    for (const char* pBox : CHECK_BOXES)
        if (CCheckBox* pFound = Box(pBox))
            pFound->Uncheck();
}

void CPeaceView::Close()
{
    // The windows are only hidden, and the offer is kept until the next Open.
    _bShown = false;
    if (_pWindow != nullptr)
        _pWindow->Hide();
    if (_pPrePeace != nullptr)
        _pPrePeace->Hide();
}

void CPeaceView::SetShields()
{
    const CCountryTag player = _pHost != nullptr ? _pHost->GetPlayerTag() : CCountryTag();
    // Both windows get their flags in one go, so EnterStage needn't set them again.
    for (CWindow* pWindow : {_pPrePeace, _pWindow})
    {
        if (pWindow == nullptr)
            continue;
        ShowFlag(pWindow->FindIcon(CString("player_shield")), player);
        ShowFlag(pWindow->FindIcon(CString("opponent_shield")), _Opponent);
    }
}

const char* CPeaceView::EstimateKey(int iScore, bool bMayAnnex)
{
    // The limits run from high to low and the first match wins, so their order matters. A score of
    // 100 without the right to annex falls through to the 70 text, 45 gives the 40 text, anything
    // from 9 down to -5 gives NEG_5, and -100 or less ends at the last line.
    if (iScore >= 100 && bMayAnnex)
        return "PO_PD_100";
    if (iScore >= 70)
        return "PO_PD_70";
    if (iScore >= 40)
        return "PO_PD_40";
    if (iScore >= 10)
        return "PO_PD_10";
    if (iScore >= -5)
        return "PO_PD_NEG_5";
    if (iScore >= -25)
        return "PO_PD_NEG_25";
    if (iScore >= -60)
        return "PO_PD_NEG_60";
    if (iScore >= -99)
        return "PO_PD_NEG_99";
    return "PO_PD_NEG_100";
}

void CPeaceView::ShowPrePeace()
{
    _bShown = true;
    // Holds back drawing until UpdateMap has built colours and a frame for the opponent now shown.
    _bMapReady = false;
    if (_pPrePeace != nullptr)
    {
        _pPrePeace->Show();
        _pPrePeace->BringToFront();
    }
    SetShields();
    const CWar* pWar = WarWithOpponent();
    // Without a war the window stands there with its flags, but the estimate and score keep their
    // last texts.
    if (pWar == nullptr || _pPrePeace == nullptr)
        return;
    const CCountryTag player = _pHost->GetPlayerTag();
    const int iScore = pWar->CalcWarScore(player, _Opponent);
    const CCountry* pPlayer = CountryOf(player);
    const bool bMayAnnex = pPlayer != nullptr && pPlayer->CanAnnexConquered(_Opponent);
    const char* pKey = EstimateKey(iScore, bMayAnnex);
    CText estimate = Text(pKey);
    // Compared as a string, since two const char pointers would compare by address. The arguments
    // are filled in for this key alone.
    if (std::string(pKey) == "PO_PD_100")
    {
        const CCountry* pOpponent = CountryOf(_Opponent);
        const CReligion* pReligion = pOpponent != nullptr ? pOpponent->GetReligion() : nullptr;
        estimate.SetArgument("NATION", _Opponent.GetName());
        estimate.SetArgument("ENEMY", _Opponent.GetName());
        estimate.SetArgument("RELIGION", pReligion != nullptr ? pReligion->GetName() : CString());
    }
    SetText(_pPrePeace, "desc", Format(estimate));
    SetText(_pPrePeace, "warscore", CString(iScore) + "%");
}

void CPeaceView::EnterStage(bool bDemand)
{
    // Remembered so that OnReset can enter the same stage again.
    _bDemandStage = bDemand;
    if (_pWindow != nullptr)
    {
        _pWindow->Show();
        _pWindow->BringToFront();
        if (CIcon* pStart = _pWindow->FindIcon(CString("mapwidget_start")))
            pStart->Hide();
    }
    if (_pPrePeace != nullptr)
        _pPrePeace->Hide();
    // Set before the caller fills the list and colours the map, both of which work from the offer.
    _Offer.SetDemand(bDemand);
}

void CPeaceView::OnDemand()
{
    EnterStage(true);
    CCheckBox* pVassal = Box("force_vassal_checkbox");
    CCheckBox* pReligionBox = Box("force_religion_checkbox");
    CCheckBox* pUnion = Box("force_union_checkbox");
    // Switched on first because OnOffer, or an earlier opponent's religion, may have left them
    // disabled; the test further down can disable the religion box again.
    for (CCheckBox* pBox : {pVassal, pReligionBox})
        if (pBox != nullptr)
            pBox->Enable();
    // A union can be forced only in a succession war, and the label then names the country at
    // stake. Without any war the label and the box stay as they were.
    if (const CWar* pWar = WarWithOpponent())
    {
        if (pWar->IsSuccessionWar())
        {
            CText text = Text("PEACE_FORCE_UNION");
            text.SetArgument("NATION", pWar->GetSuccessionTarget().GetName());
            SetText(_pWindow, "force_union_label", Format(text));
            if (pUnion != nullptr)
                pUnion->Enable();
        }
        else
        {
            // The box keeps a caption while no succession can be forced.
            SetText(_pWindow, "force_union_label", Localised("PEACE_FORCE_UNION_NONE"));
            if (pUnion != nullptr)
                pUnion->Disable();
        }
    }
    const CCountry* pPlayer = CountryOf(_pHost != nullptr ? _pHost->GetPlayerTag() : CCountryTag());
    const CCountry* pOpponent = CountryOf(_Opponent);
    if (pReligionBox != nullptr && pPlayer != nullptr && pOpponent != nullptr)
    {
        const CReligion* pOurs = pPlayer->GetReligion();
        const CReligion* pTheirs = pOpponent->GetReligion();
        bool bAllowed = false;
        // The list comes from the opponent's religion and is searched for ours. An opponent
        // without a religion allows nothing, and the box is then disabled.
        if (pTheirs != nullptr)
            for (const CReligion* pAllowed : pTheirs->GetAllowedConversions())
                bAllowed = bAllowed || pAllowed == pOurs;
        const CGovernment* pGovernment = pOpponent->GetGovernment();
        // Three cases rule the demand out: both already share the religion, theirs doesn't allow
        // conversion to ours, or the opponent has a religious government.
        if (pOurs == pTheirs || !bAllowed || (pGovernment != nullptr && pGovernment->IsReligious()))
            pReligionBox->Disable();
    }
    // Each entry into the stage starts with the provinces. If the button is missing, the null
    // keeps the section chosen last.
    OnSectionButton(_pWindow != nullptr ? _pWindow->FindButton(CString("secede_provinces")) : nullptr);
}

void CPeaceView::OnOffer()
{
    EnterStage(false);
    // Nothing can be forced on the opponent while the player is the one giving. Disabling doesn't
    // untick; Open does that, so it has to come first.
    for (const char* pBox : CHECK_BOXES)
        if (CCheckBox* pFound = Box(pBox))
            pFound->Disable();
    SetText(_pWindow, "force_union_label", Localised("PEACE_FORCE_UNION_NONE"));
    OnSectionButton(_pWindow != nullptr ? _pWindow->FindButton(CString("secede_provinces")) : nullptr);
}

void CPeaceView::OnSectionButton(CGuiElement* pButton)
{
    // Null means "keep the current section".
    if (pButton != nullptr)
        _pSelectedSection = pButton;
    int iSection = -1;
    for (int i = 0; i < 4; ++i)
    {
        CEngineButton* pSection = _pWindow != nullptr ? _pWindow->FindButton(CString(SECTIONS[i])) : nullptr;
        if (pSection == nullptr)
            continue;
        // All sections are enabled and the chosen one disabled again, which marks it as current
        // and stops a second click on it.
        pSection->Enable();
        if (pSection == _pSelectedSection)
        {
            pSection->Disable();
            iSection = i;
        }
    }
    // With no section found the list is left alone, but the map is still brought up to date.
    if (iSection >= 0)
        FillList(iSection);
    UpdateMap();
}

void CPeaceView::FillList(int iSection)
{
    auto* pList = _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("peace_list"))) : nullptr;
    if (pList == nullptr)
        return;
    // Deleting the rows loses no choice, since the terms are held by the offer and the new rows
    // read their ticks from it.
    pList->DeleteAllRows();
    const CCountryTag player = _pHost->GetPlayerTag();
    std::vector<CListEntry*> apRows;
    if (iSection == 0 || iSection == 1)
    {
        std::vector<int> aiProvinces;
        if (iSection == 0)
            _Offer.GetDemandableProvinces(player, _Opponent, aiProvinces);
        else
            _Offer.GetDemandableCores(player, _Opponent, aiProvinces);
        // Ids that name no province are skipped, so the rows are always built on an existing one.
        // The cast gives both branches of the conditional a common type, as the two row classes
        // are siblings.
        for (int iId : aiProvinces)
            if (CProvince* pProvince = CProvince::FindProvince(iId))
                apRows.push_back(iSection == 0 ? static_cast<CListEntry*>(new CSecedeProvinceEntry(_pHost, pProvince, this))
                                               : new CRenounceCoreEntry(_pHost, pProvince, this));
    }
    else if (iSection == 2 || iSection == 3)
    {
        std::vector<CCountryTag> aCountries;
        if (iSection == 2)
            _Offer.GetReleasableVassals(player, _Opponent, aCountries);
        else
            _Offer.GetReleasableCountries(player, _Opponent, aCountries);
        for (const CCountryTag& tag : aCountries)
            apRows.push_back(iSection == 2 ? static_cast<CListEntry*>(new CCancelVassalEntry(_pHost, tag, this))
                                           : new CReleaseCountryEntry(_pHost, tag, this));
    }
    // The rows are handed to the list here and are removed through it, by the next fill or the
    // destructor.
    for (CListEntry* pRow : apRows)
    {
        if (pRow->GetWindow() != nullptr)
            pRow->GetWindow()->SetOwnerName(CString("peace_view"));
        pList->AddRow(pRow, true);
    }
    _pWindow->SetOwnerName(CString("peace_view"));
}

void CPeaceView::Update()
{
    const CWar* pWar = WarWithOpponent();
    if (pWar == nullptr || _pHost == nullptr)
        return;
    const CCountryTag player = _pHost->GetPlayerTag();
    // Done before the offer is described and priced below.
    _Offer.UpdateEnforceable(player, _Opponent);
    const CString sBetter = _Offer.IsBetter() ? Localised("PEACEBETTER_US") : CString();
    const bool bDemand = _Offer.IsDemand();
    // The direction decides who is who: in a demand the player receives and the opponent pays, in
    // an offer it is the reverse. The cash button tests the payer's treasury, so a demand looks at
    // the opponent's money.
    const CCountryTag receiver = bDemand ? player : _Opponent;
    const CCountryTag giver = bDemand ? _Opponent : player;
    const CCountry* pPayer = CountryOf(giver);
    if (CEngineButton* pIncrease = _pWindow != nullptr ? _pWindow->FindButton(CString("inccash")) : nullptr)
    {
        // The payer may be asked for at most 25 ducats more than it holds.
        if (pPayer == nullptr || pPayer->GetTreasury() < CFixedPoint(_Offer.GetTreasury() - _CASH_STEP_))
            pIncrease->Disable();
        else
            pIncrease->Enable();
    }
    SetText(_pWindow, "desc", _Offer.Describe(receiver, giver) + sBetter);
    SetText(_pWindow, "cash", CString(_Offer.GetTreasury()));
    SetText(_pWindow, "offer_score", CString(_Offer.GetCost()));
    SetText(_pWindow, "warscore", CString(pWar->CalcWarScore(player, _Opponent)) + "%");
    const CCountry* pPlayer = CountryOf(player);
    // Belongs to the first window, so it is kept current even before a stage is entered, by the
    // same test ShowPrePeace uses for its estimate.
    if (CEngineButton* pAnnex = _pPrePeace != nullptr ? _pPrePeace->FindButton(CString("annex_button")) : nullptr)
    {
        if (pPlayer != nullptr && pPlayer->CanAnnexConquered(_Opponent))
            pAnnex->Enable();
        else
            pAnnex->Disable();
    }
    // A box that is missing counts as unticked. The three terms are stored after the texts were
    // written, so a new tick shows up in the description and cost at the next Update.
    const auto checked = [this](const char* pName) {
        const CCheckBox* pBox = Box(pName);
        return pBox != nullptr && pBox->IsChecked();
    };
    _Offer.SetVassal(checked("force_vassal_checkbox"));
    _Offer.SetReligion(checked("force_religion_checkbox"));
    _Offer.SetUnion(checked("force_union_checkbox"));
}

void CPeaceView::Send()
{
    CSession* pSession = _pHost != nullptr ? _pHost->GetSession() : nullptr;
    if (pSession != nullptr)
    {
        // The action is a local built from the offer as it stands; only the command it creates
        // lives on, released to the session as a raw pointer.
        CRequestPeaceAction action(_pHost->GetPlayerTag(), _Opponent, _Offer, GetGameState().GetDate());
        pSession->PostCommand(action.CreateCommand().release());
    }
    // Asked for last, once the offer has been read. The window closes even when there was no
    // session to post to.
    if (_pHost != nullptr)
        _pHost->ClosePeaceWindow();
}

void CPeaceView::OnSend() { Send(); }

void CPeaceView::OnAnnex()
{
    // Clicked in the first window, where no stage has set the direction, so it is set here: an
    // annexation is a demand by the player.
    _Offer.SetDemand(true);
    _Offer.SetAnnex(true);
    Send();
}

// Posts the offer untouched. It amounts to a peace without terms because Open has emptied the
// offer and the first window adds nothing to it.
void CPeaceView::OnWhitePeace() { Send(); }

void CPeaceView::OnCancel()
{
    // Nothing is posted, and the terms chosen so far go at the next Open.
    if (_pHost != nullptr)
        _pHost->ClosePeaceWindow();
}

void CPeaceView::OnReset()
{
    // Open replaces the whole offer, its direction included, so the stage has to be entered again
    // afterwards to set it. That also returns the list to the first section.
    Open(_Opponent);
    if (_bDemandStage)
        OnDemand();
    else
        OnOffer();
}

// No limit is tested here; the state Update gives the button is what holds the increase back.
void CPeaceView::OnIncreaseCash() { _Offer.SetTreasury(_Offer.GetTreasury() + _CASH_STEP_); }

void CPeaceView::OnDecreaseCash() { _Offer.SetTreasury(_Offer.GetTreasury() - _CASH_STEP_); }

void CPeaceView::UpdateMap()
{
    const CCountryTag player = _pHost != nullptr ? _pHost->GetPlayerTag() : CCountryTag();
    // The sides are rebuilt first, because the colours and the frame below both depend on them.
    _Offer.BuildSides(player, _Opponent);
    const CList<CCountryTag>& receivers = _Offer.GetReceivingSide();
    const CList<CCountryTag>& givers = _Offer.GetGivingSide();
    const int iCount = GetGameState().GetProvinceCount();
    // Sized anew each time to the current province count and cleared.
    _aColours.assign(static_cast<std::size_t>(std::max(0, iCount)), 0u);
    bool bFramed = false;
    std::int32_t iX = 0;
    std::int32_t iY = 0;
    std::int32_t iWidth = 0;
    std::int32_t iHeight = 0;
    // Widens the frame until it holds the province's bounding box. Only provinces on the same
    // continent as their owner's capital count; an owner without a capital adds nothing.
    const auto join = [&](const CProvince& province) {
        const CCountry* pOwner = CountryOf(province.GetOwnerTag());
        const CProvince* pCapital = CapitalOf(province.GetOwnerTag());
        const CProvinceTemplate* pTemplate = province.GetTemplate();
        // Overseas land is coloured but does not widen the view.
        if (pOwner == nullptr || pCapital == nullptr || pTemplate == nullptr ||
            pCapital->GetContinent() != province.GetContinent())
            return;
        const CIntPair at = pTemplate->GetBoundingBoxPosition();
        const CIntPair size = pTemplate->GetBoundingBoxSize();
        // The first province sets the frame outright; growing it from the zeros above would always
        // pull in the map's corner.
        if (!bFramed)
        {
            bFramed = true;
            iX = at.x;
            iY = at.y;
            iWidth = size.x;
            iHeight = size.y;
            return;
        }
        if (at.x < iX)
        {
            // The width grows before the left edge moves, since it needs the old edge. A frame
            // from 100 with width 50 that takes in a province at 80 gets width 70 and starts at
            // 80, so its right edge stays at 150.
            iWidth += iX - at.x;
            iX = at.x;
        }
        // Measured from the edge as just moved. With the frame at 80 and width 70, a province at
        // 140 with width 30 ends at 170, so the width becomes 90.
        if (at.x + size.x > iX + iWidth)
            iWidth = at.x + size.x - iX;
        if (at.y < iY)
        {
            iHeight += iY - at.y;
            iY = at.y;
        }
        if (at.y + size.y > iY + iHeight)
            iHeight = at.y + size.y - iY;
    };
    // Ids start at 1; entry 0 keeps its zero.
    for (int i = 1; i < iCount; ++i)
    {
        const CProvince* pProvince = GetGameState().GetProvince(i);
        if (pProvince == nullptr)
            continue;
        // Grey stands for land of neither side. Water is tested first and is blue whatever else
        // holds; the receivers' land is green.
        std::uint32_t iColour = Packed(0.7f, 0.7f, 0.7f);
        if (!pProvince->IsLand())
            iColour = Packed(0.0f, 0.5f, 1.0f);
        else if (InSide(receivers, pProvince->GetOwnerTag()))
        {
            iColour = Packed(0.0f, 0.7f, 0.0f);
            join(*pProvince);
        }
        else if (InSide(givers, pProvince->GetOwnerTag()))
        {
            // The giver's land is red, and a province already in the terms turns a brighter green
            // than the receivers' own.
            iColour = _Offer.HasProvince(i) ? Packed(0.0f, 1.0f, 0.0f) : Packed(0.8f, 0.0f, 0.0f);
            join(*pProvince);
        }
        _aColours[static_cast<std::size_t>(i)] = iColour;
    }
    if (!bFramed)
    {
        // No home land of either side: the player's capital alone, so the fit has a size.
        if (const CProvince* pCapital = CapitalOf(player))
            if (const CProvinceTemplate* pTemplate = pCapital->GetTemplate())
            {
                iX = pTemplate->GetBoundingBoxPosition().x;
                iY = pTemplate->GetBoundingBoxPosition().y;
                iWidth = pTemplate->GetBoundingBoxSize().x;
                iHeight = pTemplate->GetBoundingBoxSize().y;
            }
    }
    // The frame's top row. Held at the view's height at least, a frame low on the map (or a
    // map lower than the view) would be zoomed onto rows above it, off the land at stake.
    const std::int32_t iReferenceY = iY + iHeight;
    // The second value is that top row, not the lower edge iY.
    _aiFrame = {iX, iReferenceY, iWidth, iHeight};
    if (_pMap != nullptr)
    {
        // Zoom and offset are set anew before the fit, so that it doesn't start from the view the
        // last one left.
        _pMap->SetZoom(1.0f);
        _pMap->SetOffset(iX, iReferenceY);
        _pMap->SetProvinceColors(_aColours);
        _pMap->FitRect(iX, iReferenceY, iWidth, iHeight);
    }
    _bMapReady = true;
}

void CPeaceView::DrawMap()
{
    // All of these are needed: colours and a frame built since the first window was last shown, a
    // widget, and a visible window to draw into.
    if (_bMapReady && _pMap != nullptr && _pWindow != nullptr && _pWindow->IsShown())
        _pMap->Draw();
}

CTooltip CPeaceView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    // Goes by the type name, so the score boxes of both windows get the same tooltip.
    if (pElement == nullptr || pElement->GetTypeName() != "warscore")
        return tooltip;
    // A war is found only when there is a host, so _pHost needs no test of its own here.
    if (const CWar* pWar = WarWithOpponent())
        tooltip._sText = pWar->GetWarScoreText(_pHost->GetPlayerTag(), _Opponent);
    return tooltip;
}
