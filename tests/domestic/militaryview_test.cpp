// The military page on the GUI harness: the type buttons and their selection, the choice a row
// posts, the maintenance posted on leaving in the sliders' snapped form, the morale gauge, and
// the tooltips of the page and of the selection's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/changemaintenancecommand.h"
#include "command/changepreferedunitcommand.h"
#include "country/country.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "domestic/militaryview.h"
#include "domesticpagesfixture.h"
#include "gui/scrollbar.h"

namespace
{
// Some keys the tests meet, such as `MIL_VIEW_TYPE_DESCR` and `FIREDESCR`, are left out on purpose
// of this table's entries: their tooltips are expected to show the key itself.
const char* const MILITARY_TEXTS = "INF;Infantry;x\n"
                                   "GALLEY;Galleys;x\n"
                                   "MIL_VIEW_NUMBER;$TYPE$ $NO$;x\n"
                                   "MIL_VIEW_TYPE;type $TYPE$;x\n"
                                   "MIL_VIEW_MAINT;$COST$ $EXTRACOST$ $TOTAL$;x\n"
                                   "OFFENSEFIRE;fire $VALUE$;x\n"
                                   "DEFENSEFIRE;dfire $VALUE$;x\n";

// The fixture holds a page with two windows, the overview and the unit selection. The tests read
// commands as text and compare them with the text of a command built by hand.
class MilitaryViewTest : public CDomesticPagesTest
{
protected:
    void SetUp() override
    {
        CDomesticPagesTest::SetUp();
        UseTexts(MILITARY_TEXTS);
        // Only categories 0 and 1 get a type. Category 2, the artillery, stays without one, which
        // the test of the disabled button relies on.
        Country("SWE").SetUnitType(0, Unit("footmen"));
        Country("SWE").SetUnitType(1, Unit("knights"));
        _pView = std::make_unique<CMilitaryView>(CString("domesticpanel_military"), &_Host);
    }

    void ReleaseTabs() override { _pView.reset(); }

    static CUnitType* Unit(const char* pName) { return GetUnitTypeDatabase()->Find(CString(pName)); }
    CEngineButton* Button(const char* pName) const { return _pView->GetWindow()->FindButton(CString(pName)); }
    CScrollBar* Bar(const char* pName) const { return _pView->GetWindow()->FindScrollBar(CString(pName)); }
    // The list lives in the selection window, not in the page's own. A row of another class would
    // come back as null instead of being skipped, so the size equals the number of rows in the
    // list.
    std::vector<CUnitTypeSelectionEntry*> Rows() const
    {
        std::vector<CUnitTypeSelectionEntry*> ap;
        auto* pList = dynamic_cast<CListBox*>(
            _pView->GetSelectionWindow()->FindListBox(CString("domesticpanel_unit_select_list")));
        for (CListEntry* pRow : pList->GetRows())
            ap.push_back(dynamic_cast<CUnitTypeSelectionEntry*>(pRow));
        return ap;
    }
    std::string Tooltip(const char* pName) const
    {
        return _pView->GetTooltip(Element(_pView->GetWindow(), pName))._sText.ToStdString();
    }

    std::unique_ptr<CMilitaryView> _pView;
};
}

TEST_F(MilitaryViewTest, TheMoraleGaugeIsMoraleTimes0Point85TruncatedUpTo6)
{
    // 5.0 gives 4.25 and so frame 4; 8.0 gives 6.8 and is cut to 6, where rounding would give 7;
    // 9.0 gives 7.65, cut to 7 and then held at 6; 1.0 gives 0.85 and so 0.
    for (const auto& [fMorale, iFrame] : std::vector<std::pair<double, int>>{{5.0, 4}, {8.0, 6}, {9.0, 6}, {1.0, 0}})
        EXPECT_EQ(iFrame, CMilitaryView::MoraleFrame(fMorale)) << fMorale;
}

TEST_F(MilitaryViewTest, ACategoryWithoutATypeHasItsButtonDisabled)
{
    _pView->Show();
    EXPECT_TRUE(Enabled(Button("infantry_type_button")));
    EXPECT_TRUE(Enabled(Button("cavalry_type_button")));
    EXPECT_FALSE(Enabled(Button("artillery_type_button")));
    // Without a type the button carries the null unit type's name, and the category's icon below
    // still has its own frame.
    EXPECT_EQ(GetNullUnitType()->GetName(), Button("artillery_type_button")->GetText());
    EXPECT_EQ(Unit("knights")->GetName(), Button("cavalry_type_button")->GetText());
    EXPECT_EQ(3, _pView->GetWindow()->FindIcon(CString("unit_type_artillery"))->GetFrame());
}

TEST_F(MilitaryViewTest, LeavingPostsBothLevelsInTheSlidersSnappedFormEveryTime)
{
    // 0.504 stands between two steps of the bar: it goes out as 0.5.
    Country("SWE").SetMaintenance(CFixedPoint(0.504f), CFixedPoint(1));
    _pView->Show();
    // The bar runs in percent while the country stores a fraction: 0.504 would be 50.4, and the
    // bar settles on 50.
    EXPECT_FLOAT_EQ(50.0f, Bar("land_slider")->GetValue());
    _pView->OnLeave();
    // The second call checks that leaving does not compare with what was sent before: the same
    // order goes out again.
    _pView->OnLeave();
    const std::vector<std::string> asPosted = TakePosted();
    ASSERT_EQ(2u, asPosted.size());
    // One command carries both levels, land first and then naval, so a single text covers the two
    // sliders.
    EXPECT_EQ(TextOf(CChangeMaintenanceCommand(Tag("SWE"), CFixedPoint(0.5f), CFixedPoint(1))), asPosted[0]);
    EXPECT_EQ(asPosted[0], asPosted[1]);
    // Posting does not touch the country. The stored level is still the unsnapped 0.504, written
    // with the same float literal so that both sides convert to the same fixed-point value.
    EXPECT_EQ(CFixedPoint(0.504f), Country("SWE").GetLandMaintenance());
}

TEST_F(MilitaryViewTest, TheCostFollowsTheSliderNotTheStoredLevel)
{
    Country("SWE").SetMaintenance(CFixedPoint(1), CFixedPoint(1));
    _pView->Show();
    // The slider goes to 30 while the stored level stays at 1, so a cost taken from the country
    // would be the full one and the comparison would fail.
    Bar("naval_slider")->SetValue(30.0f, true);
    _pView->Update();
    // The box's text is read back as a number and compared exactly, so it must show the cost
    // without losing digits. Text that does not start with a number makes `std::stof` throw, which
    // fails the test.
    EXPECT_EQ(Country("SWE").GetNavalMaintenanceCost(CFixedPoint(0.3f)),
              CFixedPoint(std::stof(_pView->GetWindow()
                                        ->FindInstantTextBox(CString("domestic_military_maintenance_value_naval"))
                                        ->GetText()
                                        .ToStdString())));
    EXPECT_EQ(CFixedPoint(1), Country("SWE").GetNavalMaintenance());
}

TEST_F(MilitaryViewTest, TheCavalryButtonListsTheCountrysGroupAndTheUngroupedTypes)
{
    _pView->Show();
    // A frame is run between showing the page and clicking, because the click goes through the
    // screen and not straight to the handler.
    _pHarness->Frame();
    ClickOnScreen(*Button("cavalry_type_button"));
    ASSERT_TRUE(_pView->GetSelectionWindow()->IsShown());
    EXPECT_FALSE(_pView->GetWindow()->IsShown());
    std::vector<const CUnitType*> apListed;
    for (CUnitTypeSelectionEntry* pRow : Rows())
        apListed.push_back(pRow->GetUnitType());
    // The comparison covers the order as well as the content: the current type comes first here,
    // and `footmen`, from another category, must not appear.
    EXPECT_EQ((std::vector<const CUnitType*>{Unit("knights"), Unit("lancers")}), apListed);
    EXPECT_EQ(CString("military_view"), Rows()[0]->GetWindow()->FindInstantTextBox(CString("name"))->GetOwnerName());
}

TEST_F(MilitaryViewTest, ARowPostsItsTypeEvenTheCurrentOneAndTheChangeReturnsToThePage)
{
    _pView->Show();
    // The index is the category used by `SetUnitType`, so 1 opens the cavalry's list.
    _pView->OpenSelection(1);
    std::vector<CUnitTypeSelectionEntry*> apRows = Rows();
    ASSERT_EQ(2u, apRows.size());
    // Row 0 is the type the country already has; it is posted like any other choice.
    apRows[0]->Select();
    apRows[1]->Select();
    const std::vector<std::string> asPosted = TakePosted();
    ASSERT_EQ(2u, asPosted.size());
    EXPECT_EQ(TextOf(CChangePreferedUnitCommand(Tag("SWE"), Unit("knights"))), asPosted[0]);
    // The current type changes nothing: the selection stays.
    _pView->Update();
    EXPECT_TRUE(_pView->GetSelectionWindow()->IsShown());
    // The posted orders are not carried out here, so the test changes the type itself, as a
    // finished order would. The next `Update()` sees the new type and closes the selection.
    Country("SWE").SetUnitType(1, Unit("lancers"));
    _pView->Update();
    EXPECT_FALSE(_pView->GetSelectionWindow()->IsShown());
    EXPECT_TRUE(_pView->GetWindow()->IsShown());
    EXPECT_EQ(Unit("lancers")->GetName(), Button("cavalry_type_button")->GetText());
}

TEST_F(MilitaryViewTest, LeavingWhileChoosingHidesBothAndComingBackShowsThePage)
{
    _pView->Show();
    _pView->OpenSelection(0);
    // `OnLeave()` and `Hide()` are called while the selection is open, when the page's own window
    // is already hidden. Both windows must end up hidden, and the next `Show()` must not bring the
    // selection back.
    _pView->OnLeave();
    _pView->Hide();
    EXPECT_FALSE(_pView->GetSelectionWindow()->IsShown());
    EXPECT_FALSE(_pView->GetWindow()->IsShown());
    EXPECT_FALSE(_pView->IsShownFlag());
    _pView->Show();
    EXPECT_TRUE(_pView->GetWindow()->IsShown());
    EXPECT_FALSE(_pView->GetSelectionWindow()->IsShown());
}

TEST_F(MilitaryViewTest, ThePagesTooltipsByElement)
{
    Country("SWE").SetMaintenance(CFixedPoint(1), CFixedPoint(1));
    _pView->Show();
    // The bar is moved after `Show()` and no `Update()` follows, so the tooltip has to read the
    // slider itself. With the stored level at 1, using that instead would give the full cost as
    // the total.
    Bar("land_slider")->SetValue(50.0f, true);
    struct SCase
    {
        const char* pElement;
        std::string sText;
    };
    const CCountry& sweden = Country("SWE");
    // This follows the pattern of `MIL_VIEW_MAINT`: the base upkeep, an extra cost of 0.0, and the
    // total at half maintenance.
    const std::string sMaintenance = CString(sweden.GetLandUpkeepBase(), 2).ToStdString() + " 0.0 " +
                                     CString(sweden.GetLandMaintenanceCost(CFixedPoint(0.5f)), 2).ToStdString();
    // A label, an icon and a banner of the same ship type share one text. The bar's button and the
    // value box share the maintenance text, while the bar's arrow has none.
    for (const SCase& row : {SCase{"ship3_type_label", "Galleys"}, SCase{"unit_type_galley", "Galleys"},
                             SCase{"military_overview_banner_6", "Galleys"}, SCase{"infantry_count", "Infantry 0"},
                             SCase{"infantry_type_button", "type " + Unit("footmen")->GetName().ToStdString()},
                             SCase{"landslider_SliderButton", sMaintenance},
                             SCase{"domestic_military_maintenance_value", sMaintenance},
                             SCase{"landslider_downButton", ""}})
    {
        CGuiElement* pElement = Element(_pView->GetWindow(), row.pElement);
        // The parts of a scroll bar are not found by name in the window, so they are taken from
        // the land bar and matched by type name. If neither matches, the pointer stays null and
        // the assertion below reports the element.
        if (pElement == nullptr)
        {
            CScrollBar* pBar = Bar("land_slider");
            for (CGuiElement* pPart : {static_cast<CGuiElement*>(pBar->GetSlider()), static_cast<CGuiElement*>(pBar->GetLeftButton())})
                if (pPart->GetTypeName() == row.pElement)
                    pElement = pPart;
        }
        ASSERT_NE(nullptr, pElement) << row.pElement;
        EXPECT_EQ(row.sText, _pView->GetTooltip(pElement)._sText.ToStdString()) << row.pElement;
    }
    EXPECT_EQ("MIL_VIEW_TYPE_DESCR", _pView->GetTooltip(Button("infantry_type_button"))._sDelayedText.ToStdString());
}

TEST_F(MilitaryViewTest, ARowShowsItsValuesAndExplainsOnlyItsOwnElements)
{
    _pView->Show();
    _pView->OpenSelection(0);
    std::vector<CUnitTypeSelectionEntry*> apRows = Rows();
    ASSERT_EQ(2u, apRows.size());
    CUnitTypeSelectionEntry& footmen = *apRows[0];
    ASSERT_EQ(Unit("footmen"), footmen.GetUnitType());
    CWindow* pRow = footmen.GetWindow();
    // The gauges show the value plus one: offensive fire 3 is frame 4, and defensive shock 0 is
    // frame 1. The name's tooltip below lists the plain values.
    EXPECT_EQ(4, pRow->FindIcon(CString("fire_offensive"))->GetFrame());
    EXPECT_EQ(1, pRow->FindIcon(CString("shock_defensive"))->GetFrame());
    const CTooltip name = _pView->GetTooltip(pRow->FindInstantTextBox(CString("name")));
    EXPECT_EQ("OFFENSIVE_FIRE: 3\nDEFENSIVE_FIRE: 1\nOFFENSIVE_SHOCK: 2\nDEFENSIVE_SHOCK: 0\nOFFENSIVE_MORALE: 1\n"
              "DEFENSIVE_MORALE: 2\nMANEUVER: 1",
              name._sText.ToStdString());
    EXPECT_EQ(Unit("footmen")->GetDescription(), name._sDelayedText);
    const CTooltip defensive = _pView->GetTooltip(pRow->FindIcon(CString("fire_defensive")));
    EXPECT_EQ("dfire 1", defensive._sText.ToStdString());
    EXPECT_EQ("FIREDESCR", defensive._sDelayedText.ToStdString());
    // The other row's gauge is not this row's, nor is the button.
    EXPECT_FALSE(footmen.OwnsElement(apRows[1]->GetWindow()->FindIcon(CString("fire_offensive"))));
    // The selection button lies inside the row, yet the row does not claim it, so being in the
    // row's window is not enough for ownership.
    EXPECT_FALSE(footmen.OwnsElement(pRow->FindButton(CString("unit_selection_button"))));
    EXPECT_TRUE(footmen.GetTooltip(apRows[1]->GetWindow()->FindIcon(CString("fire_offensive")))._sText.ToStdString().empty());

    // A ship's name tells its three values.
    CUnitTypeSelectionEntry ship(&_Host, Unit("cog"));
    // This entry is made outside any list and without the page. For a ship the name lists cannons,
    // hull and speed in place of the seven land values.
    EXPECT_EQ("CANNONS: 12\nHULLSIZE: 40\nSAILSPEED: 7",
              ship.GetTooltip(ship.GetWindow()->FindInstantTextBox(CString("name")))._sText.ToStdString());
}

TEST_F(MilitaryViewTest, EveryElementThePageLooksUpIsInTheInterfaceFiles)
{
    _pView->Show();
    _pView->Update();
    // The selection is opened as well, so that its lookups and those of its rows are counted along
    // with the page's.
    _pView->OpenSelection(0);
    // The result is dropped; the call is made for the lookups it causes.
    _pView->GetTooltip(_pView->GetWindow()->FindInstantTextBox(CString("ship1_count")));
    _pView->OnLeave();
    EXPECT_TRUE(_pView->GetLookup().GetLogged().empty());
    EXPECT_NE(nullptr, _pView->GetSelectionWindow());
}
