/*
 * Runs the page where the player spreads tolerance over religions, converts the state and claims
 * the defender's title. Build makes one slider row for the state religion, one for each other
 * enabled religion of its group and one for each foreign group; Show throws the window away and
 * builds anew, and Update does the same when the state religion changes. Each Update also lets
 * Balance move the free sliders until their sum is back at a fixed total. Slider moves stay local
 * to the page until OnLeave posts them all in one command; conversion goes through a confirm
 * dialog, while a claim is posted at once. The rows, the convert rule and the stored values all
 * lean on _pBuildReligion, the religion the rows were built for.
 */
#include "domestic/religionview.h"

#include <algorithm>
#include <cmath>

#include "command/changetolerancecommand.h"
#include "command/claimdefendercommand.h"
#include "command/convertcommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/religiongroup.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/domesticwindows.h"
#include "gui/button.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "gui/positiontype.h"
#include "gui/scrollbar.h"
#include "render/graphics.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;
using namespace domesticwindows;

namespace
{
    // Slider value = tolerance + this.
    constexpr float SLIDER_OFFSET = 5.0f;

    // A null on either side gives false, so without a known state religion a row is treated as one
    // of a foreign group.
    bool SameGroup(const CReligion* pA, const CReligion* pB)
    {
        return pA != nullptr && pB != nullptr && pA->GetGroup() == pB->GetGroup();
    }

    bool IsAllowedConversion(const CReligion* pFrom, const CReligion* pTo)
    {
        // Conversions are directed: the list belongs to the religion being left, so A to B may be
        // allowed while B to A is not.
        if (pFrom == nullptr)
            return false;
        for (const CReligion* pAllowed : pFrom->GetAllowedConversions())
            if (pAllowed == pTo)
                return true;
        return false;
    }

    // The defender's tag of the religion as the country database names it; "---" for none.
    CCountryTag DefenderOf(const CReligion* pReligion)
    {
        // The religion holds only an index; the country database turns it into a tag. The country
        // behind that tag may no longer exist, which is why LivingDefender checks further.
        CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pReligion == nullptr || pCountries == nullptr)
            return CCountryTag();
        return pCountries->GetTag(pReligion->GetDefenderIndex());
    }

    // The text of the key with one argument shown as the value's own string.
    CString WithValue(const char* pKey, const char* pArgument, const CString& sValue)
    {
        CText text = Text(pKey);
        text.SetArgument(pArgument, LookedUp(sValue));
        return Format(text);
    }
}

// ---- a row -----------------------------------------------------------------------------------

CReligionToleranceRow::CReligionToleranceRow(CDomesticHost* pHost, CReligion* pReligion, const CCountryTag& country,
                                             CIntPair position, bool bLocked)
    : _pWindow(nullptr),
      _pReligion(pReligion),
      _Country(country),
      _fValue(0.0f),
      _bChanged(false),
      _pButton(nullptr),
      _pSlider(nullptr),
      _pListener(nullptr)
{
    // Any early return below leaves the window, button and slider null. The row still stays in the
    // page's list, so its users have to test these pointers.
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    const CString sType("domestice_rel_tolerance");
    if (pManager == nullptr || pManager->FindType(sType) == nullptr || pReligion == nullptr)
        return;
    _pWindow = pManager->CreateWindow(sType, pHost->GetScene());
    if (_pWindow == nullptr)
        return;
    const CCountry* pCountry = CountryOf(country);
    const CReligion* pState = pCountry != nullptr ? pCountry->GetReligion() : nullptr;
    const bool bOwnGroup = SameGroup(pReligion, pState);
    // A row of the state's group shows its own religion's icon, while all foreign groups share one
    // frame past the religion ids: with 12 religions that is frame 13.
    if (CIcon* pIcon = _pWindow->FindIcon(CString("domestic_religion_icon")))
        pIcon->SetFrame(bOwnGroup ? pReligion->GetId() : GetReligionDatabase()->GetReligionCount() + 1);
    if (CInstantTextBox* pName = _pWindow->FindInstantTextBox(CString("religion_type")))
        pName->SetText(bOwnGroup ? pReligion->GetName() : pReligion->GetGroup()->GetName());
    _pWindow->Hide();
    _pWindow->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
    _pButton = _pWindow->FindButton(CString("button"));
    // Only a starting state: it knows the group but not the allowed conversions, which
    // ApplyConvertRule settles afterwards.
    if (_pButton != nullptr)
        _pButton->SetState(pReligion != pState && bOwnGroup ? CEngineButton::_STATE_NORMAL_
                                                            : CEngineButton::_STATE_DISABLED_);
    _pSlider = _pWindow->FindScrollBar(CString("tolerance_slider"));
    // A tolerance of -2 puts the slider at 3. Without a country the tolerance counts as 0, which
    // is slider value 5.
    _fValue = static_cast<float>(pCountry != nullptr ? pCountry->GetTolerance(pReligion).ToDouble() : 0.0) +
              SLIDER_OFFSET;
    if (_pSlider == nullptr)
        return;
    _pSlider->SetValue(_fValue, true);
    _pSlider->StopTrackClicks();
    // The lock comes from the row that stood for the same religion before the rebuild, so the
    // player's lock survives it.
    if (bLocked)
        _pSlider->LockSlider();
}

CReligionToleranceRow::~CReligionToleranceRow()
{
    if (_pButton != nullptr && _pListener != nullptr)
        _pButton->RemoveListener(_pListener);
}

void CReligionToleranceRow::ListenToButton(CGuiDelegate& delegate)
{
    // A row takes one listener at most; a second call changes nothing. The delegate is remembered
    // so that the destructor removes the very one that was added.
    if (_pButton == nullptr || _pListener != nullptr)
        return;
    _pListener = &delegate;
    _pButton->AddListener(&delegate);
}

bool CReligionToleranceRow::IsLocked() const { return _pSlider != nullptr && _pSlider->IsSliderLocked(); }

// The slider is the source of truth, since the player moves it directly. _fValue answers only for
// a row without a slider.
float CReligionToleranceRow::GetValue() const { return _pSlider != nullptr ? _pSlider->GetValue() : _fValue; }

void CReligionToleranceRow::SetValue(float fValue)
{
    _fValue = fValue;
    if (_pSlider == nullptr)
        return;
    _pSlider->SetValue(fValue, false);
    // A horizontal bar marks every placement as the player's; the balance's own moves are not.
    _pSlider->TakeUserChanged();
}

float CReligionToleranceRow::GetMinValue() const { return _pSlider != nullptr ? _pSlider->GetMinValue() : 0.0f; }

float CReligionToleranceRow::GetMaxValue() const { return _pSlider != nullptr ? _pSlider->GetMaxValue() : 0.0f; }

// Taking the mark also clears it on the slider, so the answer is kept in _bChanged. Both passes of
// Balance then get the same reply from IsActive.
void CReligionToleranceRow::PollChanged() { _bChanged = _pSlider != nullptr && _pSlider->TakeUserChanged(); }

bool CReligionToleranceRow::IsActive() const
{
    // A row counts as active if the player has just moved it or still holds its knob. Balance
    // leaves such a row alone; otherwise the slider would be pulled away under the mouse.
    if (_bChanged)
        return true;
    const CButton* pKnob = _pSlider != nullptr ? _pSlider->GetSlider() : nullptr;
    if (pKnob == nullptr)
        return false;
    const std::uint32_t iState = pKnob->GetState();
    return iState == CButton::_STATE_PRESSED_ || iState == CButton::_STATE_HELD_ ||
           iState == CButton::_STATE_PRESS_FROM_OUTSIDE_;
}

// ---- the conversion dialog -------------------------------------------------------------------

CConversionConfirmDialog::CConversionConfirmDialog(CDomesticHost* pHost, CReligion* pReligion)
    : CDialog(pHost != nullptr ? pHost->GetDialogScreen() : nullptr, CString("DefaultConfirm")),
      _pHost(pHost),
      _pReligion(pReligion)
{
    const CString sName = pReligion != nullptr ? pReligion->GetName() : CString();
    CText title = Text("CONFIRMCONVERSIONTITLE");
    title.SetArgument("NAME", sName);
    SetTitle(Format(title));
    CText description = Text("CONFIRMCONVERSIONTEXT");
    description.SetArgument("NAME", sName);
    SetDescription(Format(description));
    if (const CGraphics* pGraphics = pHost != nullptr ? pHost->GetGraphics() : nullptr)
    {
        // The dialog is placed at the middle of the screen: 1024 by 768 gives (512, 384).
        const CIntPair screen = pGraphics->GetScreenSize();
        SetPosition(CIntPair(screen.x / 2, screen.y / 2));
    }
}

void CConversionConfirmDialog::OnAgree()
{
    // The closed test keeps a second agreement from posting the conversion twice. Without a
    // session nothing is posted, but the dialog still closes.
    if (IsClosed() || _pHost == nullptr || _pReligion == nullptr)
        return;
    if (CSession* pSession = _pHost->GetSession())
        pSession->PostCommand(new CConvertCommand(_pHost->GetPlayerTag(), _pReligion));
    Close();
}

// ---- the page --------------------------------------------------------------------------------

CReligionView::CReligionView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString("religion_view")),
      _ShieldDelegate(this, &CReligionView::OnShieldClicked),
      _sWindowType(sWindowType),
      _ConvertDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CReligionView::OnConvertClicked),
      _ClaimDelegate(this, &CReligionView::OnClaimDefenderClicked)
{
    // This leaves a hidden window behind. The first Show already replaces it, so pointers into it
    // must not be kept beyond that.
    Build();
}

CReligionView::~CReligionView()
{
    // The rows take _ConvertDelegate off their buttons in their destructors, so they have to go
    // while the page's delegates still exist.
    _apRows.clear();
    Unbind();
}

void CReligionView::Unbind()
{
    if (_pShield != nullptr)
        _pShield->RemoveListener(&_ShieldDelegate);
    if (_pClaim != nullptr)
        _pClaim->RemoveListener(&_ClaimDelegate);
    // Cleared so that a second call finds nothing to remove.
    _pShield = nullptr;
    _pClaim = nullptr;
}

CEngineButton* CReligionView::DefenderShield() const
{
    // Looked up on each call rather than stored, because the window changes with every Show.
    CWindow* pWindow = GetWindow();
    CWindow* pDefender = pWindow != nullptr ? pWindow->FindWindow(CString("defender_window")) : nullptr;
    return FindShield(pDefender, "shield_button");
}

void CReligionView::Build()
{
    CDomesticHost* pHost = GetHost();
    const CCountry* pCountry = GetPlayerCountry();
    // Remembered as the religion this layout belongs to; Update compares it with the country's
    // current one to notice a conversion.
    _pBuildReligion = pCountry != nullptr ? pCountry->GetReligion() : nullptr;
    // The window made with the page serves the first build; every later one gets its own.
    if (!_bFirstBuild)
    {
        CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
        // An unknown window type leaves the page without a window; Build then drops the old rows
        // and stops.
        SetWindow(pManager != nullptr && pManager->FindType(_sWindowType) != nullptr
                      ? pManager->CreateWindow(_sWindowType, pHost->GetScene())
                      : nullptr);
    }
    _bFirstBuild = false;
    CWindow* pWindow = GetWindow();
    // The locks, by religion, before the rows go.
    std::vector<const CReligion*> apLocked;
    // Locks are kept by religion and not by row number, because after a conversion the state
    // religion moves to the first row and the others shift.
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
        if (pRow->IsLocked())
            apLocked.push_back(pRow->GetReligion());
    _apRows.clear();
    if (pWindow == nullptr || pHost == nullptr)
        return;
    _pShield = DefenderShield();
    if (_pShield != nullptr)
        _pShield->AddListener(&_ShieldDelegate);
    pWindow->Hide();
    _pClaim = Lookup().Button(pWindow, "defender_of_the_faith_button");
    if (_pClaim != nullptr)
        _pClaim->AddListener(&_ClaimDelegate);
    // Without a state religion there are no rows, so Balance finds no free one and returns at
    // once.
    if (_pBuildReligion == nullptr)
        return;
    if (CInstantTextBox* pOurs = Lookup().InstantTextBox(pWindow, "domestictext_ourreligion"))
        pOurs->SetText(WithValue("MYRELIGION", "RELIGION", _pBuildReligion->GetName()));
    CReligionDatabase* pReligions = GetReligionDatabase();
    const std::vector<CReligionGroup*>& apGroups = pReligions->GetGroups();
    // The picture's frame is the place of the state's group in the database list: the third group
    // gives frame 2.
    if (CIcon* pIllustration = Lookup().Icon(pWindow, "illustration_religion"))
        for (std::size_t i = 0; i < apGroups.size(); ++i)
            if (apGroups[i] == _pBuildReligion->GetGroup())
                pIllustration->SetFrame(static_cast<std::int32_t>(i));
    const CPositionType* pStart = Position("domestic_rel_tolerance_start");
    const CPositionType* pStep = Position("domestic_rel_tolerance_offset");
    // Row n stands at start + n * step, counting from 0: with start (20, 100) and step (0, 30) the
    // third row is at (20, 160).
    CIntPair position = pStart != nullptr ? pStart->GetPosition() : CIntPair();
    const CIntPair step = pStep != nullptr ? pStep->GetPosition() : CIntPair();
    const CCountryTag player = pHost->GetPlayerTag();
    int iNumber = 0;
    const auto addRow = [&](CReligion* pReligion, bool bConvertible) {
        const bool bLocked = std::find(apLocked.begin(), apLocked.end(), pReligion) != apLocked.end();
        _apRows.push_back(std::make_unique<CReligionToleranceRow>(pHost, pReligion, player, position, bLocked));
        CReligionToleranceRow& row = *_apRows.back();
        // The row is already in the list here, so a size of 1 means the state religion. It is
        // named MyReligion, and the later rows Religion0, Religion1 and so on, as the number rises
        // only for them.
        if (row.GetWindow() != nullptr)
            pWindow->AddChildWindow(_apRows.size() == 1 ? CString("MyReligion") : CString("Religion") + CString(iNumber++),
                                    row.GetWindow());
        if (bConvertible)
            row.ListenToButton(_ConvertDelegate);
        // The place is used up even when the row got no window.
        position += step;
    };
    // The state religion must come first, since the naming in addRow depends on it. It gets no
    // convert listener.
    addRow(_pBuildReligion, false);
    for (CReligion* pReligion : _pBuildReligion->GetGroup()->GetReligions())
        if (pReligion != _pBuildReligion && pReligion->IsEnabled())
            addRow(pReligion, true);
    for (CReligionGroup* pGroup : apGroups)
    {
        // The null test has to stand first, as the other tests read the group. The state's own
        // group already has its rows, and an empty one has no head to take.
        if (pGroup == nullptr || pGroup->GetTag() == _pBuildReligion->GetGroup()->GetTag() || pGroup->GetTag() == "none" ||
            pGroup->GetReligions().IsEmpty())
            continue;
        // The first religion stands in for its whole group: its tolerance sets the slider, and
        // OnLeave gives the result to every member.
        addRow(pGroup->GetReligions().GetHead()->GetValue(), false);
    }
    StampContext();
}

void CReligionView::Show()
{
    if (CWindow* pOld = GetWindow())
    {
        pOld->Hide();
        // The old window's buttons go with it; nothing is taken off them later.
        _pShield = nullptr;
        _pClaim = nullptr;
        pOld->Close();
        SetWindow(nullptr);
    }
    // Building again rereads the tolerances from the country, so slider moves that were not posted
    // are lost here; the locks are carried over.
    Build();
    CDomesticView::Show();
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
        ApplyConvertRule(*pRow);
    // The defender section and the claim button exclude each other: a living defender shows the
    // section and hides the button, none does the reverse.
    const CCountryTag defender = LivingDefender();
    if (defender.NamesCountry())
    {
        ShowDefender(defender);
        return;
    }
    CWindow* pWindow = GetWindow();
    if (CWindow* pSection = pWindow != nullptr ? pWindow->FindWindow(CString("defender_window")) : nullptr)
        pSection->Hide();
    if (_pClaim != nullptr)
        _pClaim->Show();
}

CCountryTag CReligionView::LivingDefender() const
{
    const CCountry* pCountry = GetPlayerCountry();
    const CReligion* pReligion = pCountry != nullptr ? pCountry->GetReligion() : nullptr;
    // An empty tag comes back in three cases: the religion has no defender, the country is
    // unknown, or it no longer exists. Callers test the result with NamesCountry.
    if (pReligion == nullptr || !pReligion->HasDefender())
        return CCountryTag();
    const CCountryTag defender = DefenderOf(pReligion);
    const CCountry* pDefender = CountryOf(defender);
    return pDefender != nullptr && pDefender->Exists() ? defender : CCountryTag();
}

void CReligionView::ShowDefender(const CCountryTag& defender)
{
    CWindow* pWindow = GetWindow();
    CWindow* pSection = pWindow != nullptr ? pWindow->FindWindow(CString("defender_window")) : nullptr;
    if (CEngineButton* pShield = DefenderShield())
    {
        pShield->SetFrame(defender.GetIndex());
        ShowFlag(pShield, defender);
    }
    // Update compares against this, so the section is filled again only when the defender changes.
    _ShownDefender = defender;
    if (CInstantTextBox* pLabel = pSection != nullptr ? pSection->FindInstantTextBox(CString("label_defender")) : nullptr)
    {
        CText text = Text("CURRENT_DEFENDER");
        text.SetArgument("COUNTRY", defender.GetName());
        text.SetArgument("RELIGION", LookedUp(_pBuildReligion != nullptr ? _pBuildReligion->GetName() : CString()));
        pLabel->SetText(Format(text));
    }
    if (pSection != nullptr)
        pSection->Show();
    if (_pClaim != nullptr)
        _pClaim->Hide();
}

void CReligionView::ApplyConvertRule(CReligionToleranceRow& row) const
{
    CEngineButton* pButton = row.GetButton();
    if (pButton == nullptr)
        return;
    const CReligion* pReligion = row.GetReligion();
    const CCountry* pCountry = GetPlayerCountry();
    const CReligion* pState = pCountry != nullptr ? pCountry->GetReligion() : _pBuildReligion;
    // Hidden means the conversion is no option at all: the state religion itself, a foreign group,
    // or one not on the allowed list. Disabled, further down, means it is an option but not at
    // present, and the tooltip then gives the reason.
    if (pReligion == _pBuildReligion || !SameGroup(pReligion, _pBuildReligion) || !IsAllowedConversion(pState, pReligion))
    {
        pButton->Hide();
        return;
    }
    if (pCountry != nullptr && pCountry->CanConvertTo(pReligion))
        pButton->Enable();
    else
        pButton->Disable();
}

void CReligionView::Update()
{
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || GetWindow() == nullptr)
        return;
    // This has to come before the rest, since Show replaces the rows and the claim button that the
    // following steps use.
    if (pCountry->GetReligion() != _pBuildReligion)
        Show();
    if (_pClaim != nullptr)
    {
        // Enabled first and then disabled if a living defender exists or the country may not
        // claim, so the button follows the game state on each update.
        _pClaim->Enable();
        if (LivingDefender().NamesCountry() || !pCountry->CanClaimDefender())
            _pClaim->Disable();
    }
    const CCountryTag defender = DefenderOf(_pBuildReligion);
    if (defender.GetIndex() != _ShownDefender.GetIndex())
        ShowDefender(defender);
    Balance();
}

void CReligionView::Balance()
{
    const int iRows = static_cast<int>(_apRows.size());
    // The slider total for n rows is 5n + 5. Each slider value is tolerance + 5, so whole
    // tolerances add up to 5. What remains after subtracting all rows is what the free ones must
    // take up, negative when the sum is too high.
    int iBudget = 5 * iRows + 5;
    int iFree = iRows;
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
    {
        pRow->PollChanged();
        iBudget -= static_cast<int>(pRow->GetValue());
        // Locked and active rows still count in the sum, but they take no share, so the division
        // is only by rows that can move.
        if (pRow->IsLocked() || pRow->IsActive())
            --iFree;
        ApplyConvertRule(*pRow);
    }
    // This also guards the division below. The change marks may stay set, since PollChanged
    // overwrites them on the next pass.
    if (iFree <= 0)
        return;
    int iShare = 0;
    if (iBudget != 0)
    {
        // Example with 4 rows, total 25, range 0 to 10: the player drags the first to 10 while the
        // others are at 6, 7 and 7. The budget is -5 over 3 free rows, so -1 with a remainder
        // becomes -2. The others go to 4, 5 and 5, leaving a budget of 1, which the next pass
        // gives to the second row.
        iShare = iBudget / iFree;
        // Rounded away from zero, so the difference is spent in whole shares.
        if (iBudget % iFree != 0)
            iShare += iBudget > 0 ? 1 : -1;
    }
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
    {
        // The amount really moved is subtracted, not the share, so what a row at its limit could
        // not take stays for later rows. At 0 the remaining rows are left as they are.
        if (iBudget != 0 && !pRow->IsActive())
            iBudget = static_cast<int>(static_cast<float>(iBudget) - AdjustRow(*pRow, static_cast<float>(iShare)));
        pRow->ClearChanged();
    }
}

float CReligionView::AdjustRow(CReligionToleranceRow& row, float fShare)
{
    // Returning 0 leaves the budget untouched, so a locked row passes its share on.
    if (row.IsLocked())
        return 0.0f;
    const int iStep = static_cast<int>(fShare);
    const float fValue = row.GetValue();
    const float fMin = row.GetMinValue();
    const float fMax = row.GetMaxValue();
    if (iStep < 0)
    {
        // The full step is taken only if it ends above the minimum. A row at 1 with minimum 0 and
        // step -2 stops at 0 and reports -1.
        if (fValue - fMin + static_cast<float>(iStep) > 0.0f)
        {
            row.SetValue(fValue + static_cast<float>(iStep));
            return static_cast<float>(iStep);
        }
        row.SetValue(fMin);
        return fMin - fValue;
    }
    if (iStep > 0)
    {
        // The mirror case: a row at 9 with maximum 10 and step 3 stops at 10 and reports 1.
        if (fMax - fValue - static_cast<float>(iStep) > 0.0f)
        {
            row.SetValue(fValue + static_cast<float>(iStep));
            return static_cast<float>(iStep);
        }
        row.SetValue(fMax);
        return fMax - fValue;
    }
    return 0.0f;
}

void CReligionView::OnLeave()
{
    CDomesticHost* pHost = GetHost();
    CReligionDatabase* pReligions = GetReligionDatabase();
    CSession* pSession = pHost != nullptr ? pHost->GetSession() : nullptr;
    if (pSession == nullptr)
        return;
    // One value per religion, indexed by its id. A religion no row covers, such as a disabled one
    // of the state's group, is sent as 0.
    std::vector<CFixedPoint> afValues(static_cast<std::size_t>(pReligions->GetReligionCount()), CFixedPoint(0));
    const auto store = [&afValues](const CReligion* pReligion, CFixedPoint fValue) {
        const int iIndex = pReligion->GetId();
        // An id outside the list is skipped instead of written past its end.
        if (iIndex >= 0 && iIndex < static_cast<int>(afValues.size()))
            afValues[static_cast<std::size_t>(iIndex)] = fValue;
    };
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
    {
        // Undoes the slider's offset: a slider at 7 is a tolerance of 2.
        const CFixedPoint fTolerance(pRow->GetValue() - SLIDER_OFFSET);
        const CReligion* pReligion = pRow->GetReligion();
        // Compared with the religion the rows were built for, because that decided whether a row
        // means one religion or a whole group.
        if (SameGroup(pReligion, _pBuildReligion))
            store(pReligion, fTolerance);
        else
            for (const CReligion* pMember : pReligion->GetGroup()->GetReligions())
                store(pMember, fTolerance);
    }
    pSession->PostCommand(new CChangeToleranceCommand(pHost->GetPlayerTag(), afValues));
}

void CReligionView::OnConvertClicked(CGuiElement* pElement)
{
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
    {
        // One delegate serves all the rows, so the clicked button itself tells which religion is
        // meant.
        CEngineButton* pButton = pRow->GetButton();
        if (pButton == nullptr || pButton != pElement)
            continue;
        if (!pButton->IsShown() || pButton->GetState() == CEngineButton::_STATE_DISABLED_)
            return;
        // Nothing is converted yet; the command is posted only when the player agrees in the
        // dialog.
        if (GetHost() != nullptr)
            GetHost()->AddDialog(new CConversionConfirmDialog(GetHost(), pRow->GetReligion()));
        return;
    }
}

void CReligionView::OnClaimDefenderClicked()
{
    CDomesticHost* pHost = GetHost();
    CSession* pSession = pHost != nullptr ? pHost->GetSession() : nullptr;
    if (pSession != nullptr)
        pSession->PostCommand(new CClaimDefenderCommand(pHost->GetPlayerTag()));
}

void CReligionView::OnShieldClicked()
{
    CDomesticHost* pHost = GetHost();
    if (pHost == nullptr)
        return;
    // The old selection goes even when there is no defender or no capital to select.
    pHost->ClearSelection();
    const CCountry* pCountry = GetPlayerCountry();
    if (CProvince* pCapital = CapitalOf(DefenderOf(pCountry != nullptr ? pCountry->GetReligion() : nullptr)))
        pHost->SelectProvince(pCapital);
}

CTooltip CReligionView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    if (pElement == nullptr)
        return tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    const CReligion* pState = pCountry != nullptr ? pCountry->GetReligion() : nullptr;
    const CString sName = pElement->GetTypeName();
    for (const std::unique_ptr<CReligionToleranceRow>& pRow : _apRows)
    {
        CWindow* pWindow = pRow->GetWindow();
        const CReligion* pReligion = pRow->GetReligion();
        if (pWindow == nullptr || pReligion == nullptr)
            continue;
        const bool bOwnGroup = SameGroup(pReligion, pState);
        // Every row comes from the same template, so the type name tells only the kind of element;
        // the pointer comparison finds the row it belongs to.
        if (sName == "domestic_religion_icon" && pElement == pWindow->FindIcon(CString("domestic_religion_icon")))
        {
            if (bOwnGroup)
                return CTooltip(pReligion->GetName(), pReligion->GetEffectText());
            return CTooltip(pReligion->GetGroup()->GetName(), CString());
        }
        if (sName == "button" && pElement == pRow->GetButton())
        {
            // A disabled button explains what blocks the conversion, an enabled one names the
            // religion it leads to. The delayed text is the same for both.
            if (pRow->GetButton()->GetState() == CEngineButton::_STATE_DISABLED_)
                tooltip._sText = pCountry != nullptr ? pCountry->GetConversionBlockText(pReligion) : CString();
            else
                tooltip._sText = WithValue("CONVERT", "RELIGION", pReligion->GetName());
            tooltip._sDelayedText = Localised("CONVERTDESC");
            return tooltip;
        }
        const CScrollBar* pSlider = pRow->GetSlider();
        if (pSlider == nullptr)
            continue;
        const float fValue = pRow->GetValue();
        const float fStep = pSlider->GetStepSize();
        const auto tolerance = [](float fSlider) { return Printed("%.2f", static_cast<double>(fSlider - SLIDER_OFFSET)); };
        const CString sGroupDesc = bOwnGroup ? CString() : Localised("DECTOLGROUPDESC");
        // The left arrow previews one step down, held at the minimum: at slider value 0.5 with
        // step 1 and minimum 0 it shows -5.00. The right arrow does the same upwards to the
        // maximum.
        if (sName == "ds_upButton" && pElement == pSlider->GetLeftButton())
            return CTooltip(WithValue("DECTOL", "VALUE", tolerance(std::max(fValue - fStep, pRow->GetMinValue()))),
                            sGroupDesc);
        if (sName == "ds_downButton" && pElement == pSlider->GetRightButton())
            return CTooltip(WithValue("INCTOL", "VALUE", tolerance(std::min(fValue + fStep, pRow->GetMaxValue()))),
                            sGroupDesc);
        if (sName == "ds_SliderButton" && pElement == pSlider->GetSlider())
            return CTooltip(WithValue("CURTOL", "VALUE", tolerance(fValue)), CString());
    }
    // These elements belong to the page and not to a row, so they are tested once the loop has
    // found no match.
    if (sName == "label_defender" || sName == "shield_button")
    {
        CText text = Text("CURRENT_DEFENDER_TIP");
        text.SetArgument("COUNTRY", DefenderOf(pState).GetName());
        tooltip._sText = Format(text);
        return tooltip;
    }
    if (sName == "defender_of_the_faith_button" && pCountry != nullptr)
        tooltip._sText = WithValue("DEFENDER_DESC", "VALUE", CString(static_cast<float>(pCountry->GetDefenderCost().ToDouble())));
    return tooltip;
}
