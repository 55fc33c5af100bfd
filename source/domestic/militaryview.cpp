/*
 * Runs the military page and the selection window in which the player picks the preferred unit
 * type of a category. Show fills the page from the player's country, and Update keeps the
 * maintenance costs, unit types and type buttons current. A click on a type button hides the
 * page's window and opens the selection with one row per fitting type. A row's click only posts a
 * command; once the country's type has changed, Update notices and shows the page again. The
 * slider positions stay local to the page until OnLeave posts them.
 */
#include "domestic/militaryview.h"

#include <cmath>

#include "command/changemaintenancecommand.h"
#include "command/changepreferedunitcommand.h"
#include "country/country.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/scrollbar.h"
#include "military/unitlist.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // The index is the unit category, 0 to 2. Only these three land categories have a button and
    // so a selection.
    const char* const TYPE_BUTTONS[3] = {"infantry_type_button", "cavalry_type_button", "artillery_type_button"};
    // The index is the category number passed to GetUnitType: land units at 0 to 2, ships at 3 to
    // 6. COUNT_BOXES and CATEGORY_KEYS use the same order, so the three must change together.
    const char* const CATEGORY_ICONS[7] = {"unit_type_infantry", "unit_type_cavalry", "unit_type_artillery",
                                           "unit_type_bigship", "unit_type_smallship", "unit_type_galley",
                                           "unit_type_transport"};
    // The ship boxes count from 1, so category 3 writes to "ship1_count" and category 6 to
    // "ship4_count".
    const char* const COUNT_BOXES[7] = {"infantry_count", "cavalry_count", "artillery_count", "ship1_count",
                                        "ship2_count", "ship3_count", "ship4_count"};
    const char* const CATEGORY_KEYS[7] = {"INF", "CAV", "ART", "BIGSHIP", "SMALLSHIP", "GALLEY", "TRANSPORT"};
    const char* const SELECTION_LIST = "domesticpanel_unit_select_list";

    // The six gauges of a selection row, with the keys of their tooltips.
    struct SValueIcon
    {
        const char* _pIcon;
        const char* _pKey;
        const char* _pDelayedKey;
        // The getter that supplies the gauge. The row's constructor and its tooltip both read
        // through it, so the icon and the text cannot show different values.
        int (CUnitType::*_pValue)() const;
    };
    const SValueIcon VALUE_ICONS[6] = {
        {"fire_offensive", "OFFENSEFIRE", "FIREDESCR", &CUnitType::GetOffensiveFire},
        {"fire_defensive", "DEFENSEFIRE", "FIREDESCR", &CUnitType::GetDefensiveFire},
        {"shock_offensive", "OFFENSESHOCK", "SHOCKDESCR", &CUnitType::GetOffensiveShock},
        {"shock_defensive", "DEFENSESHOCK", "SHOCKDESCR", &CUnitType::GetDefensiveShock},
        {"morale_offensive", "OFFENSEMORALE", "MORALEDESCR", &CUnitType::GetOffensiveMorale},
        {"morale_defensive", "DEFENSEMORALE", "MORALEDESCR", &CUnitType::GetDefensiveMorale}};

    // The text of the key with one argument shown as the value's own string.
    CString WithValue(const char* pKey, const char* pArgument, const CString& sValue)
    {
        // The argument must be set before Format, which turns the text into the final string.
        CText text = Text(pKey);
        text.SetArgument(pArgument, LookedUp(sValue));
        return Format(text);
    }

    // A line of the name's tooltip: the key's text, ": " and the value.
    CString ValueLine(const char* pKey, int iValue) { return Localised(pKey) + ": " + CString(iValue); }

    // Puts the null unit type in the place of a missing one, so that callers can ask for a name
    // without a test of their own.
    const CUnitType* TypeOf(const CCountry& country, int iCategory)
    {
        const CUnitType* pType = country.GetUnitType(iCategory);
        return pType != nullptr ? pType : GetNullUnitType();
    }
}

// ---- a row of the selection ------------------------------------------------------------------

CUnitTypeSelectionEntry::CUnitTypeSelectionEntry(CDomesticHost* pHost, const CUnitType* pType)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString("domesticpanel_unit_selection_entry")),
      _Delegate(this, &CUnitTypeSelectionEntry::Select),
      _pType(pType),
      _pHost(pHost),
      _pButton(nullptr)
{
    CWindow* pWindow = GetWindow();
    // A row without a window or a type stops here with no button, so it never listens and the
    // destructor has nothing to undo.
    if (pWindow == nullptr || pType == nullptr)
        return;
    if (CInstantTextBox* pName = pWindow->FindInstantTextBox(CString("name")))
        pName->SetText(pType->GetName());
    // The frame is the value plus 1: a value of 0 shows frame 1, a value of 4 shows frame 5.
    for (const SValueIcon& icon : VALUE_ICONS)
        if (CIcon* pIcon = pWindow->FindIcon(CString(icon._pIcon)))
            pIcon->SetFrame((pType->*icon._pValue)() + 1);
    _pButton = pWindow->FindButton(CString("unit_selection_button"));
    if (_pButton != nullptr)
        _pButton->AddListener(&_Delegate);
}

CUnitTypeSelectionEntry::~CUnitTypeSelectionEntry()
{
    // The delegate is a member of this row, so the button must let go of it before the row is
    // gone; a later click would otherwise call into freed memory.
    if (_pButton != nullptr)
        _pButton->RemoveListener(&_Delegate);
}

// Compares pointers and not names, because each row comes from the same template and repeats its
// element names. Only the name box and the six gauges count; the row's button does not.
bool CUnitTypeSelectionEntry::OwnsElement(const CGuiElement* pElement) const
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr || pElement == nullptr)
        return false;
    if (pElement == pWindow->FindInstantTextBox(CString("name")))
        return true;
    for (const SValueIcon& icon : VALUE_ICONS)
        if (pElement == pWindow->FindIcon(CString(icon._pIcon)))
            return true;
    return false;
}

CTooltip CUnitTypeSelectionEntry::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr || pElement == nullptr || _pType == nullptr)
        return tooltip;
    const CString sName = pElement->GetTypeName();
    // The name sums up the whole type: seven combat values for a land unit, three ship values
    // otherwise. The type's description follows as the delayed text.
    if (sName == "name")
    {
        if (_pType->IsLand())
            tooltip._sText = ValueLine("OFFENSIVE_FIRE", _pType->GetOffensiveFire()) + "\n" +
                             ValueLine("DEFENSIVE_FIRE", _pType->GetDefensiveFire()) + "\n" +
                             ValueLine("OFFENSIVE_SHOCK", _pType->GetOffensiveShock()) + "\n" +
                             ValueLine("DEFENSIVE_SHOCK", _pType->GetDefensiveShock()) + "\n" +
                             ValueLine("OFFENSIVE_MORALE", _pType->GetOffensiveMorale()) + "\n" +
                             ValueLine("DEFENSIVE_MORALE", _pType->GetDefensiveMorale()) + "\n" +
                             ValueLine("MANEUVER", _pType->GetManeuver());
        else
            tooltip._sText = ValueLine("CANNONS", _pType->GetBaseCannons()) + "\n" +
                             ValueLine("HULLSIZE", _pType->GetHullSize()) + "\n" +
                             ValueLine("SAILSPEED", _pType->GetSailSpeed());
        tooltip._sDelayedText = _pType->GetDescription();
        return tooltip;
    }
    for (const SValueIcon& icon : VALUE_ICONS)
    {
        // Only this row's gauge of the name answers.
        if (sName != icon._pIcon || pElement != pWindow->FindIcon(CString(icon._pIcon)))
            continue;
        // The number is read from the type again and not from the icon, so the text has the plain
        // value without the 1 added for the frame.
        tooltip._sText = WithValue(icon._pKey, "VALUE", CString((_pType->*icon._pValue)()));
        tooltip._sDelayedText = Localised(icon._pDelayedKey);
        return tooltip;
    }
    return tooltip;
}

// Changes nothing on the page itself. The selection stays open until the command has run and
// CMilitaryView::Update sees another type for the category.
void CUnitTypeSelectionEntry::Select()
{
    CSession* pSession = _pHost != nullptr ? _pHost->GetSession() : nullptr;
    if (pSession != nullptr && _pType != nullptr)
        pSession->PostCommand(new CChangePreferedUnitCommand(_pHost->GetPlayerTag(), _pType));
}

// ---- the page --------------------------------------------------------------------------------

CMilitaryView::CMilitaryView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString("military_view")),
      _TypeDelegate(this, &CMilitaryView::OnTypeButtonClick),
      _BackDelegate(this, &CMilitaryView::OnBackButtonClick)
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    // The three buttons share one delegate, so OnTypeButtonClick has to work out for itself which
    // of them was clicked.
    for (const char* pButton : TYPE_BUTTONS)
        Listen(pWindow, pButton, _TypeDelegate);
    // Frames count from 1 in category order: infantry takes frame 1, transports take frame 7.
    for (int i = 0; i < _CATEGORY_COUNT_; ++i)
        if (CIcon* pIcon = Lookup().Icon(pWindow, CATEGORY_ICONS[i]))
            pIcon->SetFrame(i + 1);
    CGuiManager* pManager = pHost->GetGuiManager();
    const CString sSelection("domesticpanel_unit_select");
    // The type is looked up first, so a missing window definition leaves the pointer null and is
    // logged below.
    if (pManager->FindType(sSelection) != nullptr)
        _pSelection = pManager->CreateWindow(sSelection, pHost->GetScene());
    // The page works on without its selection, which is why the other methods test the pointer
    // before they use it.
    if (_pSelection == nullptr)
    {
        Lookup().LogMissing(nullptr, sSelection);
        return;
    }
    Listen(_pSelection, "back_button", _BackDelegate);
    // Stays hidden until OpenSelection shows it.
    _pSelection->Hide();
    _pSelection->SetOwnerName(GetContextName());
}

CMilitaryView::~CMilitaryView()
{
    // The selection is a window of its own beside the page's, so it has to be closed separately.
    if (_pSelection != nullptr)
        _pSelection->Close();
}

std::int32_t CMilitaryView::MoraleFrame(double fMorale)
{
    // The cast drops the fraction: a morale of 3.0 gives 2.55 and so frame 2. A morale of 10.0
    // gives 8.5, which is cut to 6, the highest frame used.
    const auto iFrame = static_cast<std::int32_t>(fMorale * static_cast<double>(0.85f));
    return iFrame > 6 ? 6 : iFrame;
}

CFixedPoint CMilitaryView::SliderLevel(const char* pSlider) const
{
    // The slider works in percent and the country in fractions, so a position of 75 becomes a
    // level of 0.75. Show does the reverse. A missing window or slider counts as 0.
    const CScrollBar* pBar = GetWindow() != nullptr ? GetWindow()->FindScrollBar(CString(pSlider)) : nullptr;
    return CFixedPoint(pBar != nullptr ? pBar->GetValue() * 0.01f : 0.0f);
}

void CMilitaryView::Show()
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    // Set before anything else so that Update, called at the end, sees the page as shown.
    _bShown = true;
    CDomesticView::Show();
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr)
        return;
    CPanelLookup& lookup = Lookup();
    const auto setText = [&lookup, pWindow](const char* pBox, const CString& sText) {
        if (CInstantTextBox* pFound = lookup.InstantTextBox(pWindow, pBox))
            pFound->SetText(sText);
    };
    for (int i = 0; i < _CATEGORY_COUNT_; ++i)
    {
        const CString sName = TypeOf(*pCountry, i)->GetName();
        // The land categories write their type's name on their button, the ships in a label. The
        // label's number is the index less 2: category 3 fills "ship1_type_label".
        if (i < 3)
        {
            if (CEngineButton* pButton = lookup.Button(pWindow, TYPE_BUTTONS[i]))
                pButton->SetText(sName, pButton->GetFont());
        }
        else
        {
            const std::string sLabel = "ship" + std::to_string(i - 2) + "_type_label";
            setText(sLabel.c_str(), sName);
        }
        setText(COUNT_BOXES[i], CString(pCountry->GetUnits().CountSubUnitsOfCategory(i)));
        // Must be stored before the call of Update below. Update compares these with the country's
        // types and calls Show on a difference, so a stale entry would make the two call each
        // other again.
        _apCurrent[static_cast<std::size_t>(i)] = TypeOf(*pCountry, i);
    }
    // Land and naval boxes have the same names but for the suffix, so one pass serves both:
    // "domestic_military_total_value" for land, "domestic_military_total_value_naval" for the
    // navy.
    for (int iSide = 0; iSide < 2; ++iSide)
    {
        const bool bNaval = iSide == 1;
        const std::string sSuffix = bNaval ? "_naval" : "";
        const auto box = [&sSuffix](const char* pName) { return std::string(pName) + sSuffix; };
        setText(box("domestic_military_land_label").c_str(), Localised(bNaval ? "MVIEW_NAVAL" : "MVIEW_LAND"));
        setText(box("domestic_military_morale_label").c_str(), Localised("MVIEW_MORALE"));
        setText(box("domestic_military_total_label").c_str(), Localised("MVIEW_TOTAL"));
        setText(box("domestic_military_maximum_label").c_str(), Localised("MVIEW_MAXIMUM"));
        setText(box("domestic_military_maintenance").c_str(), Localised("MVIEW_MAINTENANCE"));
        setText(box("domestic_military_total_value").c_str(),
                CString((bNaval ? pCountry->GetNavySize() : pCountry->GetArmySize()).ToInt()));
        setText(box("domestic_military_maximum_value").c_str(),
                CString((bNaval ? pCountry->GetNavalForceLimit() : pCountry->GetLandForceLimit()).ToInt()));
        // The sliders do not follow the suffix rule and are named in full.
        if (CScrollBar* pBar = pWindow->FindScrollBar(CString(bNaval ? "naval_slider" : "land_slider")))
        {
            const CFixedPoint fLevel = bNaval ? pCountry->GetNavalMaintenance() : pCountry->GetLandMaintenance();
            // A level of 0.5 puts the slider at 50. Only Show moves the sliders to the country's
            // level; Update merely reads them, so it does not pull them back while the player
            // drags.
            pBar->SetValue(static_cast<float>(fLevel.ToDouble()) * 100.0f, true);
        }
        if (CIcon* pMorale = lookup.Icon(pWindow, box("domestic_military_morale_value").c_str()))
            pMorale->SetFrame(
                MoraleFrame((bNaval ? pCountry->GetNavalMorale() : pCountry->GetLandMorale()).ToDouble()));
    }
    // Showing the page always ends an open selection. This is how the selection closes after a new
    // type has taken effect.
    if (_pSelection != nullptr)
        _pSelection->Hide();
    // Fills the two cost boxes and sets the type buttons at once, without waiting for the next
    // frame.
    Update();
}

void CMilitaryView::Hide()
{
    // Keeps Update from opening the page again when a unit type changes while it is hidden.
    _bShown = false;
    CDomesticView::Hide();
    if (_pSelection != nullptr)
        _pSelection->Hide();
}

void CMilitaryView::Update()
{
    CWindow* pWindow = GetWindow();
    const CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr)
        return;
    // The cost is worked out for the slider's present position, not for the level in force, so the
    // player sees the price while dragging.
    if (CInstantTextBox* pNaval = Lookup().InstantTextBox(pWindow, "domestic_military_maintenance_value_naval"))
        pNaval->SetText(Printed("%.1f", pCountry->GetNavalMaintenanceCost(SliderLevel("naval_slider")).ToDouble()));
    if (CInstantTextBox* pLand = Lookup().InstantTextBox(pWindow, "domestic_military_maintenance_value"))
        pLand->SetText(Printed("%.1f", pCountry->GetLandMaintenanceCost(SliderLevel("land_slider")).ToDouble()));
    bool bChanged = false;
    // Types are compared by pointer. TypeOf gives the null type for an empty category, as it did
    // when the entries were stored.
    for (int i = 0; i < _CATEGORY_COUNT_; ++i)
        bChanged = bChanged || _apCurrent[static_cast<std::size_t>(i)] != TypeOf(*pCountry, i);
    if (bChanged)
    {
        // On a hidden page the new types are only recorded below. The next Show reads everything
        // afresh anyway.
        if (_bShown)
            Show();
        for (int i = 0; i < _CATEGORY_COUNT_; ++i)
            _apCurrent[static_cast<std::size_t>(i)] = TypeOf(*pCountry, i);
    }
    for (int i = 0; i < 3; ++i)
        if (CEngineButton* pButton = Lookup().Button(pWindow, TYPE_BUTTONS[i]))
        {
            const CUnitType* pType = _apCurrent[static_cast<std::size_t>(i)];
            // A category for which the country has no valid type yet cannot be clicked, so its
            // selection is not opened.
            if (pType != nullptr && pType->IsValid())
                pButton->Enable();
            else
                pButton->Disable();
        }
}

void CMilitaryView::OnLeave()
{
    CSession* pSession = GetHost() != nullptr ? GetHost()->GetSession() : nullptr;
    // Without the window SliderLevel would give 0 for both sliders, and the command would ask for
    // no maintenance at all. Both levels go out in one command, whether or not either slider was
    // moved.
    if (pSession != nullptr && GetWindow() != nullptr)
        pSession->PostCommand(new CChangeMaintenanceCommand(GetHost()->GetPlayerTag(), SliderLevel("land_slider"),
                                                            SliderLevel("naval_slider")));
}

void CMilitaryView::OnTypeButtonClick()
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    // The handler is not told which button was clicked, so it looks for the one under the mouse.
    // Infantry is the default and is not tested: category 0 stands when the mouse is over neither
    // of the other two.
    int iCategory = 0;
    if (const CEngineButton* pCavalry = pWindow->FindButton(CString(TYPE_BUTTONS[1])); pCavalry && pCavalry->IsMouseOver())
        iCategory = 1;
    else if (const CEngineButton* pArtillery = pWindow->FindButton(CString(TYPE_BUTTONS[2]));
             pArtillery && pArtillery->IsMouseOver())
        iCategory = 2;
    OpenSelection(iCategory);
}

void CMilitaryView::OpenSelection(int iCategory)
{
    const CCountry* pCountry = GetPlayerCountry();
    CListBox* pList = ListBox(_pSelection, SELECTION_LIST);
    // A list that was found also proves that the selection window exists, so it is used below
    // without another test.
    if (pCountry == nullptr || pList == nullptr || GetWindow() == nullptr)
        return;
    // The one list serves the three categories, so the rows of the last opening must go first.
    pList->DeleteAllRows();
    const CTechnologyState* pTechnology = pCountry->GetTechnology();
    if (pTechnology != nullptr)
        for (const CUnitType* pType : pTechnology->GetUnitTypes())
        {
            if (pType == nullptr || pType->GetCategory() != iCategory)
                continue;
            const CTechnologyGroup* pGroup = pType->GetTechGroup();
            // A type tied to another technology group is left out. One with no group, or with an
            // invalid one, is offered to every country.
            if (pGroup != nullptr && pGroup->IsValid() && pGroup != pCountry->GetTechnologyGroup())
                continue;
            auto* pRow = new CUnitTypeSelectionEntry(GetHost(), pType);
            // The rows' own windows answer to the page too.
            if (pRow->GetWindow() != nullptr)
                pRow->GetWindow()->SetOwnerName(GetContextName());
            pList->AddRow(pRow, true);
        }
    _pSelection->SetOwnerName(GetContextName());
    // Hides the window only and not the page: CMilitaryView::Hide would clear _bShown, and Update
    // would then not bring the page back after a choice.
    GetWindow()->Hide();
    _pSelection->Show();
    _pSelection->BringToFront();
}

void CMilitaryView::OnBackButtonClick()
{
    // Shows the window directly instead of through the page's Show, so the sliders keep the
    // positions the player has given them.
    if (GetWindow() != nullptr)
        GetWindow()->Show();
    if (_pSelection != nullptr)
        _pSelection->Hide();
}

CTooltip CMilitaryView::MaintenanceTooltip(bool bNaval) const
{
    CTooltip tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr)
        return tooltip;
    // Uses the slider's position, as Update does, so the total agrees with the cost box on the
    // page.
    const CFixedPoint fLevel = SliderLevel(bNaval ? "naval_slider" : "land_slider");
    CText text = Text("MIL_VIEW_MAINT");
    text.SetArgument("COST", LookedUp(CString(bNaval ? pCountry->GetNavalUpkeepBase() : pCountry->GetLandUpkeepBase(), 2)));
    // The factor is a fraction and the text wants percent: 0.25 is printed as "25.0".
    const float fOverrun =
        static_cast<float>((bNaval ? pCountry->GetNavalOverrunFactor() : pCountry->GetLandOverrunFactor()).ToDouble());
    text.SetArgument("EXTRACOST", LookedUp(Printed("%.1f", fOverrun * 100.0f)));
    text.SetArgument("TOTAL", LookedUp(CString(bNaval ? pCountry->GetNavalMaintenanceCost(fLevel)
                                                      : pCountry->GetLandMaintenanceCost(fLevel),
                                               2)));
    tooltip._sText = Format(text);
    tooltip._sDelayedText =
        bNaval ? pCountry->GetNavalMaintenanceEffectText(fLevel) : pCountry->GetLandMaintenanceEffectText(fLevel);
    // No effect text means no effect, which is spelled out as 0%. The letter after each \xA7 must
    // not be a hexadecimal digit, or the compiler would read it as part of the escape; R and W are
    // not.
    if (tooltip._sDelayedText.Length() == 0)
        tooltip._sDelayedText = Localised(bNaval ? "NAVAL_MORALE" : "LAND_MORALE") + ":\xA7R 0%\xA7W";
    return tooltip;
}

CTooltip CMilitaryView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    // Without a player country even the fixed texts stay empty, because this test comes before the
    // names are compared.
    if (pElement == nullptr || pCountry == nullptr)
        return tooltip;
    const CString sName = pElement->GetTypeName();
    // Rows 1 to 7: the categories by their icons, banners and ship labels.
    for (int i = 0; i < _CATEGORY_COUNT_; ++i)
    {
        const std::string sBanner = "military_overview_banner_" + std::to_string(i + 1);
        // Stays empty for the land categories, and the test below skips an empty label; otherwise
        // an element without a name would match infantry.
        const std::string sLabel = i >= 3 ? "ship" + std::to_string(i - 2) + "_type_label" : std::string();
        if (sName == CATEGORY_ICONS[i] || sName == sBanner.c_str() || (!sLabel.empty() && sName == sLabel.c_str()))
        {
            tooltip._sText = Localised(CATEGORY_KEYS[i]);
            return tooltip;
        }
    }
    // Rows 8 to 14: the counts.
    for (int i = 0; i < _CATEGORY_COUNT_; ++i)
        if (sName == COUNT_BOXES[i])
        {
            CText text = Text("MIL_VIEW_NUMBER");
            text.SetArgument("TYPE", Text(CATEGORY_KEYS[i]));
            // Counted anew for the tooltip, so it may be ahead of the box, which only Show fills.
            text.SetArgument("NO", LookedUp(CString(pCountry->GetUnits().CountSubUnitsOfCategory(i))));
            tooltip._sText = Format(text);
            return tooltip;
        }
    // Row 15: the type buttons.
    for (int i = 0; i < 3; ++i)
        if (sName == TYPE_BUTTONS[i])
        {
            const CString sType = TypeOf(*pCountry, i)->GetName();
            // An empty name means the country has no such type yet. Artillery and cavalry then say
            // so; infantry gets only the delayed text.
            if (sType.Length() > 0)
                tooltip._sText = WithValue("MIL_VIEW_TYPE", "TYPE", sType);
            else if (i == 2)
                tooltip._sText = Localised("NO_CANNON");
            else if (i == 1)
                tooltip._sText = Localised("NO_HORSE");
            tooltip._sDelayedText = Localised("MIL_VIEW_TYPE_DESCR");
            return tooltip;
        }
    if (sName == "domestic_military_morale_value" || sName == "domestic_military_morale_value_naval")
    {
        const bool bNaval = sName == "domestic_military_morale_value_naval";
        tooltip._sText =
            WithValue(bNaval ? "MIL_VIEW_NAVAL" : "MIL_VIEW_LAND", "VALUE",
                      CString(bNaval ? pCountry->GetNavalMorale() : pCountry->GetLandMorale())) +
            "\n" + (bNaval ? pCountry->GetNavalMoraleText() : pCountry->GetLandMoraleText());
        tooltip._sDelayedText = Localised("MIL_VIEW_LAND_DESCR");
        return tooltip;
    }
    // The four totals and limits pass the fixed-point value itself to the text, while the boxes on
    // the page show it through ToInt.
    if (sName == "domestic_military_total_value")
        return CTooltip(WithValue("MIL_VIEW_LAND_TOTAL", "NO", CString(pCountry->GetArmySize())), CString());
    if (sName == "domestic_military_total_value_naval")
        return CTooltip(WithValue("MIL_VIEW_NAVAL_TOTAL", "NO", CString(pCountry->GetNavySize())), CString());
    if (sName == "domestic_military_maximum_value")
        return CTooltip(WithValue("MIL_VIEW_LAND_SUPPORT", "NO", CString(pCountry->GetLandForceLimit())),
                        pCountry->GetLandForceLimitText());
    if (sName == "domestic_military_maximum_value_naval")
        return CTooltip(WithValue("MIL_VIEW_NAVAL_SUPPORT", "NO", CString(pCountry->GetNavalForceLimit())),
                        pCountry->GetNavalForceLimitText());
    // The cost box and the parts of the slider share one tooltip, so it stays the same wherever
    // the mouse rests on them.
    for (const char* pLand : {"domestic_military_maintenance_value", "landslider_SliderButton", "landslider_TrackButton",
                              "landslider_upButton"})
        if (sName == pLand)
            return MaintenanceTooltip(false);
    for (const char* pNaval : {"domestic_military_maintenance_value_naval", "navalslider_SliderButton",
                               "navalslider_TrackButton", "navalslider_upButton"})
        if (sName == pNaval)
            return MaintenanceTooltip(true);
    // Row 24: the selection's rows answer for their own elements.
    CListBox* pList = ListBox(_pSelection, SELECTION_LIST);
    if (pList == nullptr)
        return tooltip;
    // Each row is asked whether the element is its own, since the names repeat from row to row. An
    // element that no row owns gets the empty tooltip.
    for (CListEntry* pRow : pList->GetRows())
        if (const auto* pEntry = dynamic_cast<const CUnitTypeSelectionEntry*>(pRow); pEntry && pEntry->OwnsElement(pElement))
            return pEntry->GetTooltip(pElement);
    return tooltip;
}
