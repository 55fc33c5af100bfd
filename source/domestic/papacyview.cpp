/*
 * Builds the papacy window once, hidden, and refills it with one entry per cardinal each time it
 * is shown. Show walks the curia's list and appends the entries' flags and bribe buttons to two
 * vectors, so a place in a vector stands for a place in that list. Clicks and tooltips go the
 * other way: IndexOf finds the element's place, CardinalAt walks the current list to it, and a
 * failed search ends as null. Update only switches the bribe buttons, while names, chances and
 * prices stay as Show wrote them.
 */
#include "domestic/papacyview.h"

#include <cmath>

#include "command/bribecardinalcommand.h"
#include "country/cardinal.h"
#include "country/country.h"
#include "country/papacy.h"
#include "database/defines.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/domesticwindows.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "province/province.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;
using namespace domesticwindows;

namespace
{
    // The name is tried as a text box first, then as an instant text box. A name that fits neither
    // is passed over without a log entry.
    void SetBoxText(CWindow* pWindow, const char* pName, const CString& sText)
    {
        if (CTextBox* pBox = pWindow->FindTextBox(CString(pName)))
            pBox->SetText(sText);
        else if (CInstantTextBox* pInstant = pWindow->FindInstantTextBox(CString(pName)))
            pInstant->SetText(sText);
    }

    // Fetched from the game state at each call, so no reference to the curia is kept between
    // frames.
    const CPapacy& Papacy() { return GetGameState().GetPapacy(); }
}

CPapacyView::CPapacyView(CDomesticHost* pHost)
    : _pHost(pHost),
      _CloseDelegate(this, &CPapacyView::OnClose),
      _ShieldDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CPapacyView::OnShieldClicked),
      _BribeDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CPapacyView::OnBribeClicked)
{
    _pWindow = MakeHiddenWindow(pHost, "papacy_window", _Lookup);
    // Without the window the button pointers stay null and the vectors empty, which the other
    // methods test for.
    if (_pWindow == nullptr)
        return;
    _pCloseButton = _Lookup.Button(_pWindow, "close_button");
    if (_pCloseButton != nullptr)
        _pCloseButton->AddListener(&_CloseDelegate);
    // The controller's flag shares its delegate with the cardinals' flags; OnShieldClicked tells
    // them apart by pointer.
    _pController = FindShield(_pWindow, "controller_shield");
    if (_pController != nullptr)
        _pController->AddListener(&_ShieldDelegate);
}

CPapacyView::~CPapacyView()
{
    // The delegates are members of this view, so they must be taken off the buttons before it
    // goes, or a button would keep a dangling listener. This has to happen while the entries still
    // stand, hence before RemoveAddedElements.
    for (CEngineButton* pShield : _apShields)
        pShield->RemoveListener(&_ShieldDelegate);
    for (CEngineButton* pBribe : _apBribes)
        pBribe->RemoveListener(&_BribeDelegate);
    _apShields.clear();
    _apBribes.clear();
    if (_pCloseButton != nullptr)
        _pCloseButton->RemoveListener(&_CloseDelegate);
    if (_pController != nullptr)
        _pController->RemoveListener(&_ShieldDelegate);
    if (_pWindow == nullptr)
        return;
    _pWindow->RemoveAddedElements();
    _pWindow->Close();
}

std::int32_t CPapacyView::FirstEntryX(std::int32_t iX, int iCount, std::int32_t iStep)
{
    // Half the span between the first and last entry is taken off the centre. With x 400, four
    // entries and a step of 60 the first stands at 400 - 3 * 60 * 0.5 = 310, and the rest at 370,
    // 430 and 490. A single entry stands on x itself. Halves are kept in double and cut only at
    // the end.
    return static_cast<std::int32_t>(static_cast<double>(iX) - static_cast<double>(iCount - 1) * iStep * 0.5);
}

// Walks the list on each call. The "not found" value of IndexOf is larger than any real position,
// so it runs off the end and gives null; callers may therefore chain the two without a check.
CCardinal* CPapacyView::CardinalAt(std::size_t iIndex) const
{
    std::size_t i = 0;
    for (CCardinal* pCardinal : Papacy().GetCardinals())
        if (i++ == iIndex)
            return pCardinal;
    return nullptr;
}

std::size_t CPapacyView::IndexOf(const std::vector<CEngineButton*>& apList, const CGuiElement* pElement)
{
    for (std::size_t i = 0; i < apList.size(); ++i)
        if (apList[i] == pElement)
            return i;
    // The cast turns -1 into the largest size_t, which CardinalAt can't match.
    return static_cast<std::size_t>(-1);
}

void CPapacyView::Show()
{
    // Set before the window is tested, so IsShown is true after Show even where no window could be
    // made.
    _bShown = true;
    if (_pWindow == nullptr || _pHost == nullptr)
        return;
    const CCountryTag player = GetGameState().GetPlayerTag();
    // The entries of the last opening go; their buttons with them.
    _apShields.clear();
    // Both vectors are emptied before RemoveAddedElements takes the old entries away, so neither
    // is left holding buttons of a removed entry.
    _apBribes.clear();
    const CPapacy& papacy = Papacy();
    ShowFlag(_pController, papacy.GetController());
    _pWindow->RemoveAddedElements();
    if (CInstantTextBox* pLabel = _Lookup.InstantTextBox(_pWindow, "curia_label"))
    {
        CText text = Text("CURR_CURIA_CONTROLLER");
        // Before the first day's count no country controls the curia.
        text.SetArgument("WHO", papacy.GetController().NamesCountry() ? papacy.GetController().GetName()
                                                                     : Localised("NOBODY"));
        pLabel->SetText(Format(text));
    }
    CGuiManager* pManager = _pHost->GetGuiManager();
    // The first position type gives the middle of the row, the second the step from one entry to
    // the next. The cast also gives null when the name belongs to another kind of type.
    const auto* pStart = dynamic_cast<const CPositionType*>(pManager->FindType(CString("cardinal_shield_position")));
    const auto* pOffset = dynamic_cast<const CPositionType*>(pManager->FindType(CString("cardinal_shield_offset")));
    const CString sEntry("cardinal_window");
    if (pStart == nullptr || pOffset == nullptr || pManager->FindType(sEntry) == nullptr)
    {
        // Only the first missing name is logged, in the order start, offset, entry. The window
        // still opens, with the controller's flag but no cardinals.
        _Lookup.LogMissing(nullptr, CString(pStart == nullptr ? "cardinal_shield_position"
                                           : pOffset == nullptr ? "cardinal_shield_offset"
                                                                : "cardinal_window"));
    }
    else
    {
        const CIntPair step = pOffset->GetPosition();
        CIntPair position(FirstEntryX(pStart->GetPosition().x, papacy.GetCardinals().GetCount(), step.x),
                          pStart->GetPosition().y);
        int i = 0;
        for (const CCardinal* pCardinal : papacy.GetCardinals())
        {
            // A failed entry ends the loop instead of being skipped: a gap would shift the later
            // buttons against the curia's list, and their clicks would reach the wrong cardinal.
            CWindow* pEntry = pManager->CreateWindow(sEntry, _pHost->GetScene());
            if (pEntry == nullptr)
                break;
            // The running number gives each entry its own name within the window.
            _pWindow->AddChildWindow(CString("Cardinal_") + CString(i++), pEntry);
            if (CEngineButton* pShield = FindShield(pEntry, "cardinal_vote_shield"))
            {
                ShowFlag(pShield, pCardinal->GetController());
                pShield->AddListener(&_ShieldDelegate);
                _apShields.push_back(pShield);
            }
            if (CEngineButton* pBribe = pEntry->FindButton(CString("bribe_button")))
            {
                pBribe->AddListener(&_BribeDelegate);
                _apBribes.push_back(pBribe);
            }
            SetBoxText(pEntry, "cardinal_title", Localised("CARDINAL_TITLE"));
            SetBoxText(pEntry, "cardinal_name", pCardinal->GetName());
            const CProvince* pLocation = pCardinal->GetLocation();
            // A cardinal without a location gets an empty text.
            SetBoxText(pEntry, "cardinal_location", pLocation != nullptr ? pLocation->GetName() : CString());
            // Chance and cost are worked out for the player here and not again until the next
            // Show, although Update goes on switching the button.
            SetBoxText(pEntry, "cardinal_chance", CString(pCardinal->GetBribeChance(player)) + "%");
            SetBoxText(pEntry, "cardinal_cost", Printed("%.1f", pCardinal->GetBribeCost(player).ToDouble()) + "\xA4");
            // The window takes 16-bit coordinates, while the running position is kept in 32 bits.
            pEntry->SetPosition(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
            pEntry->Show();
            position += step;
        }
    }
    _pWindow->SetOwnerName(CString("papacy_window"));
    _pWindow->Show();
    _pWindow->BringToFront();
}

void CPapacyView::Hide()
{
    // The entries and both vectors stay until the next Show replaces them.
    if (_pWindow != nullptr)
        _pWindow->Hide();
    _bShown = false;
}

void CPapacyView::Refresh()
{
    // A hidden window stays hidden, so a refresh never opens it on its own.
    if (!_bShown)
        return;
    Hide();
    Show();
}

void CPapacyView::Update()
{
    const CCountryTag player = GetGameState().GetPlayerTag();
    std::size_t i = 0;
    // Cardinals and buttons are walked in step, and the shorter of the two ends the loop. Before
    // the first Show there are no buttons and nothing happens.
    for (const CCardinal* pCardinal : Papacy().GetCardinals())
    {
        if (i >= _apBribes.size())
            break;
        if (pCardinal->CanBribe(player))
            _apBribes[i]->Enable();
        else
            _apBribes[i]->Disable();
        ++i;
    }
}

void CPapacyView::OnShieldClicked(CGuiElement* pElement)
{
    CCountryTag country;
    // The null test matters because _pController may be null as well, and a null element would
    // then pass for it.
    if (pElement != nullptr && pElement == _pController)
        country = Papacy().GetController();
    else if (const CCardinal* pCardinal = CardinalAt(IndexOf(_apShields, pElement)))
        country = pCardinal->GetController();
    else
        return;
    // A country without a capital to go to leaves the present selection as it was, since the
    // selection is cleared only after this test.
    CProvince* pCapital = CapitalOf(country);
    if (pCapital == nullptr || _pHost == nullptr)
        return;
    _pHost->ClearSelection();
    _pHost->SelectProvince(pCapital);
    _pHost->CenterOnProvince(pCapital);
}

void CPapacyView::OnBribeClicked(CGuiElement* pElement)
{
    CCardinal* pCardinal = CardinalAt(IndexOf(_apBribes, pElement));
    CSession* pSession = _pHost != nullptr ? _pHost->GetSession() : nullptr;
    if (pCardinal == nullptr || pSession == nullptr)
        return;
    // The command is handed over as a raw pointer and not touched here again.
    pSession->PostCommand(new CBribeCardinalCommand(_pHost->GetPlayerTag(), pCardinal));
}

CTooltip CPapacyView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    if (pElement == nullptr)
        return tooltip;
    // Entries come from one template, so the type name tells only the kind of element; the
    // cardinal is found through the vectors.
    const CString sName = pElement->GetTypeName();
    const CCountryTag player = GetGameState().GetPlayerTag();
    if (sName == "controller_shield")
    {
        CText text = Text("PAPACY_CONTROLLER");
        text.SetArgument("NAME", Papacy().GetController().GetText());
        tooltip._sText = Format(text);
        // Without this modifier in the database the tooltip has its short text only.
        if (const CStaticModifier* pCuria = GetStaticModifierDatabase()->Find("curia_controller"))
            tooltip._sDelayedText = Localised("CURIA_BENEFIT") + pCuria->GetEffectText();
        return tooltip;
    }
    if (sName == "cardinal_vote_shield")
    {
        const CCardinal* pCardinal = CardinalAt(IndexOf(_apShields, pElement));
        if (pCardinal == nullptr)
            return tooltip;
        CText text = Text("PAPAPCY_CARDINAL");
        text.SetArgument("WHO", pCardinal->GetController().GetName());
        tooltip._sText = Format(text);
        return tooltip;
    }
    if (sName == "bribe_button")
    {
        const CCardinal* pCardinal = CardinalAt(IndexOf(_apBribes, pElement));
        if (pCardinal == nullptr)
            return tooltip;
        // The order decides the reason given: a possible bribe first, then a cardinal already held
        // by the player. Any other refusal reads as a lack of money.
        const char* pKey = pCardinal->CanBribe(player)                                         ? "BRIBE_CARDINAL"
                           : pCardinal->GetController().GetIndex() == player.GetIndex() ? "CARDINAL_ALREADY_OURS"
                                                                                          : "CANT_AFFORD_BRIBE";
        CText text = Text(pKey);
        // Rounded to whole units here, while the entry shows one decimal: a cost of 47.6 reads
        // 47.6 in the entry and 48 in the tooltip.
        text.SetArgument("CASH", LookedUp(CString(static_cast<int>(std::lround(pCardinal->GetBribeCost(player).ToDouble())))));
        tooltip._sText = Format(text);
        CText desc = Text("CARDINAL_BRIBE_DESC");
        // The defines hold fractions and the text shows percent, so 0.05 becomes "5.0".
        desc.SetArgument("GAIN", LookedUp(Printed("%.1f", GetDefines()->GetDiplomacy(2).ToDouble() * 100.0)));
        desc.SetArgument("LOSS", LookedUp(Printed("%.1f", GetDefines()->GetDiplomacy(1).ToDouble() * 100.0)));
        tooltip._sDelayedText = Format(desc);
    }
    return tooltip;
}
