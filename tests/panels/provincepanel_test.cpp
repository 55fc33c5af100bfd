// The province panel and its information page on the GUI harness, with the bundled world's
// interface files over the small world: what is visible for whom, the values and their
// formats, the modifier row and the shields, the page switches, the tooltips and the
// missionary confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/sendmissionarycommand.h"
#include "database/culture.h"
#include "database/technologydatabase.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "panels/missionconfirmdialog.h"
#include "panelharness.h"
#include "panels/provincepanel.h"
#include "panels/provinceview.h"
#include "province/centeroftrade.h"
#include "province/port.h"

namespace
{
// The texts whose arguments the tests read; every other key shows itself.
const char* const TEXTS = "PV_OCCUPIED_BY;by $NAME$;x\n"
                          "SENDMISSIONARY;$COST$/$CHANCE$;x\n"
                          "COREINFO;core $COUNTRY$;x\n"
                          "COTBUTTON;$NAME$@$NATION$;x\n"
                          "PROV_CULTURE;c $CULTURE$;x\n"
                          "CONFIRMMISSIONTEXT;to $PROV$;x\n"
                          "COST_TIME;$AMOUNT$/$TIME$;x\n"
                          "PW_POPULATION;pop ;x\n"
                          "DAYS;days;x\n"
                          "CITYSIZE_INSTANT;size first;x\n";

// The helpers search the open panel's tree by name on each call and keep no widget pointers, so a
// test can switch province or page between two reads. Tests set the world up first and then call
// Open, or Update when the page is already showing, before they read anything back.
class ProvincePanelTest : public paneltest::CPanelTest
{
protected:
    ProvincePanelTest() : CPanelTest(TEXTS) {}

    CWindow* Info() const { return _pPanel->GetWindow()->FindWindow(CString("province_info_window")); }
    // This window is nested in the information page, and neither lookup is checked here, so both
    // windows must exist in the tree before a helper goes through them.
    CWindow* Missionary() const { return Info()->FindWindow(CString("send_missionary_window")); }
    // Tries the page's children, then its icons, then the missionary window, and the first hit
    // wins. A name present both on the page and in the missionary window therefore resolves to the
    // page's element.
    CGuiElement* Element(const char* pName) const
    {
        if (CGuiElement* pFound = Info()->FindChild(CString(pName)))
            return pFound;
        if (CIcon* pIcon = Info()->FindIcon(CString(pName)))
            return pIcon;
        return Missionary()->FindChild(CString(pName));
    }
    // A missing element records a failure and then counts as hidden, so EXPECT_FALSE(Shown(...))
    // cannot pass just because a name is misspelt or gone from the tree.
    bool Shown(const char* pName) const
    {
        CGuiElement* pElement = Element(pName);
        EXPECT_NE(pElement, nullptr) << pName;
        return pElement != nullptr && pElement->IsShown();
    }
    // Page texts are ordinary text boxes and the missionary window's are instant ones, hence the
    // two lookups of different kinds. A name found in neither records a failure before returning
    // the empty string, which keeps it apart from a box that is really empty.
    std::string BoxText(const char* pName) const
    {
        if (CTextBox* pBox = Info()->FindTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        if (CInstantTextBox* pBox = Missionary()->FindInstantTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        ADD_FAILURE() << pName;
        return std::string();
    }
    // Falls back to the missionary window, where send_envoy_button is found. The result is not
    // checked, so callers that dereference it depend on the name being in the tree.
    CEngineButton* Button(const char* pName) const
    {
        CEngineButton* pButton = Info()->FindButton(CString(pName));
        return pButton != nullptr ? pButton : Missionary()->FindButton(CString(pName));
    }

    CTooltip Tip(const char* pName) { return _pPanel->GetTooltip(Element(pName)); }

};
}

// The lookups log each name they fail to find. The test therefore walks through several provinces,
// tooltips and pages, and then expects both the panel's and the view's logs to be empty.
TEST_F(ProvincePanelTest, EveryChildTheCodeLooksUpIsInTheBundledTree)
{
    Open(1);
    Open(2);
    Open(8);
    // Only the lookups made while building these tooltips matter here; the texts are discarded.
    for (const char* pName : {"resource_icon", "provincetext_generalinfo", "Center_of_trade_button", "send_envoy_button",
                              "strait_indicator", "build_navy_button", "provincetext_culture_label"})
        (void)Tip(pName);
    _pPanel->OnBuildBuildings();
    _pPanel->ReturnToProvinceView();
    _pPanel->OnSendSpy();
    // The streamed message is evaluated only when the expectation fails, so element 0 is not read
    // from an empty list.
    EXPECT_TRUE(_pPanel->GetLookup().GetLogged().empty()) << _pPanel->GetLookup().GetLogged()[0].ToStdString();
    const CPanelLookup& view = _pPanel->GetProvinceView()->GetLookup();
    EXPECT_TRUE(view.GetLogged().empty()) << (view.GetLogged().empty() ? "" : view.GetLogged()[0].ToStdString());
    // These labels are sought in the tree directly, because the log can only speak for names that
    // the code asked for.
    for (const char* pLabel : {"provincetext_supplylimit_label", "provincetext_maxattrition_label",
                               "provincetext_revoltrisk_label", "provincetext_culture_label", "provincetext_manpower_label",
                               "provincetext_garrison_label", "provincetext_production_label",
                               "provincetext_totalincome_label", "provincetext_resource_price_label",
                               "provincetext_resource_label"})
        EXPECT_NE(Info()->FindTextBox(CString(pLabel)), nullptr) << pLabel;
    // The sub-pages hang from the panel's main window, not from the information page, so the
    // search starts there.
    for (const char* pWindow : {"marketplace", "build_buildings", "regimental_camp", "shipyard", "diplomacy", "spies",
                                "building_info_window"})
        EXPECT_NE(_pPanel->GetWindow()->FindWindow(CString(pWindow)), nullptr) << pWindow;
    EXPECT_NE(_pPanel->GetWindow()->FindChild(CString("ColonyWindow")), nullptr);
}

TEST_F(ProvincePanelTest, WhatIsVisibleFollowsWhomTheProvinceBelongsTo)
{
    struct SCase
    {
        const char* pName;
        const char* pOwner;       // null: no owner
        const char* pController;
        int iCitySize;
        // bBuild covers both the building and the land unit button, bOwnerRows the trade centre
        // button with its label and the capital rows, and bSound whether opening the province
        // starts exactly one sound.
        bool bBuild, bMissionary, bOwnerRows, bSiegeText, bSound;
    };
    // Building and missionaries need a province that Sweden both owns and controls and that is a
    // city: 5000 people pass, 500 do not. The siege text follows from owner and controller
    // differing, whichever of them is Sweden. The sound is expected in every row where Sweden
    // lacks either role, including the one without an owner.
    const SCase aCases[] = {
        {"own city", "SWE", "SWE", 5000, true, true, true, false, false},
        {"own colony", "SWE", "SWE", 500, false, false, true, false, false},
        {"own, occupied", "SWE", "DAN", 5000, false, false, true, true, true},
        {"foreign", "DAN", "DAN", 5000, false, false, true, false, true},
        {"foreign, occupied", "DAN", "SWE", 5000, false, false, true, true, true},
        {"no owner", nullptr, nullptr, 5000, false, false, false, false, true},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        CProvince& province = Province(8);
        // Every row reuses province 8 and overwrites owner, controller and size, so nothing
        // carries over from the row before. A null name becomes the default tag, which stands for
        // no country.
        province.SetOwner(test.pOwner == nullptr ? CCountryTag() : Tag(test.pOwner), Today(), false, false);
        province.SetController(test.pController == nullptr ? CCountryTag() : Tag(test.pController), Today(), false);
        province.SetCitySize(CFixedPoint(test.iCitySize), false, false);
        // The list of started sounds grows over the whole loop, so each row compares against its
        // length beforehand. The playing set is emptied because a sound still marked as playing
        // would not be started again.
        const std::size_t iSounds = _pSounds->_aiStarted.size();
        _pSounds->_Playing.clear();
        Open(8);
        EXPECT_EQ(test.bBuild, Shown("build_building_button"));
        EXPECT_EQ(test.bBuild, Shown("build_landunit_button"));
        EXPECT_FALSE(Shown("build_navy_button"));   // no port
        EXPECT_EQ(test.bMissionary, Missionary()->IsShown());
        for (const char* pName : {"Center_of_trade_button", "provincetext_centeroftrade_label",
                                  "provincetext_capital_label", "provincetext_capital_value"})
            EXPECT_EQ(test.bOwnerRows, Shown(pName)) << pName;
        EXPECT_EQ(test.bSiegeText, Shown("siege_text"));
        if (test.bSiegeText)
        {
            // The expected name is the controller's, not the owner's: for the row owned by SWE and
            // held by DAN it is Denmark's name after "by ".
            EXPECT_EQ("by " + province.GetControllerTag().GetName().ToStdString(), BoxText("siege_text"));
        }
        EXPECT_EQ(test.bSound ? 1u : 0u, _pSounds->_aiStarted.size() - iSounds);
        EXPECT_FALSE(Shown("siege_indicator"));
        EXPECT_FALSE(Shown("strait_indicator"));
        // Closing the panel makes the next row's Open a fresh show instead of a change of province
        // on an open panel.
        _pPanel->Hide();
    }
}

TEST_F(ProvincePanelTest, TheNavyButtonNeedsAPortAndAModifierOfAtLeastPointFour)
{
    // The two groups sit on either side of the limit: 0.39 just misses it, and 0.4 meets it
    // exactly, which must be enough.
    LoadTechnologyGroups("poor = 0.39 able = 0.4");
    Province(1).SetPort(new CPort(&Province(1), 9));
    for (const auto& [pGroup, bShown] : {std::pair<const char*, bool>{"poor", false}, {"able", true}})
    {
        Country("SWE").SetTechnologyGroup(GetTechnologyDatabase()->FindGroup(pGroup));
        Open(1);
        EXPECT_EQ(bShown, Shown("build_navy_button")) << pGroup;
    }
    // Landlocked: hidden whatever the group.
    Province(1).SetPort(nullptr);
    // Sweden still has the "able" group from the loop's last pass, so the missing port alone
    // accounts for the hidden button.
    Open(1);
    EXPECT_FALSE(Shown("build_navy_button"));
}

TEST_F(ProvincePanelTest, TheValuesAreWrittenInTheirFormats)
{
    // The fraction is cut off, not rounded: 1234.9 must read 1234, where rounding would give 1235.
    Province(1).SetCitySize(CFixedPoint(1234.9f), false, false);
    Open(1);
    EXPECT_EQ("pop 1234", BoxText("provincetext_generalinfo"));
    // As floats, 0.01 and 0.02 add up to slightly less than 0.03, yet the text must say 3 and not
    // 2. A gain carries a plus sign, zero carries no sign.
    EXPECT_EQ(CProvinceView::FormatGrowth(0.01f + 0.02f).ToStdString(), "(+3%)");
    EXPECT_EQ(CProvinceView::FormatGrowth(0.0f).ToStdString(), "(0%)");
    EXPECT_EQ(CProvinceView::FormatGrowth(-0.02f).ToStdString(), "(-2%)");
    // The missionary box: 2 decimals of the chance, the days as a whole number.
    const CCountry& sweden = Country("SWE");
    char acChance[32];
    // The expected text narrows the chance to float before multiplying by 100, so its second
    // decimal includes float rounding. Doing the sum in double could change that digit for some
    // chances.
    std::snprintf(acChance, sizeof(acChance), "%.2f%%",
                  static_cast<double>(static_cast<float>(sweden.GetMissionaryPlacementChance(Province(1)).ToDouble()) * 100.0f));
    EXPECT_EQ(acChance, BoxText("missionary_successchance"));
    EXPECT_EQ(std::to_string(sweden.GetMissionaryTime(Province(1))) + " days", BoxText("missionary_days"));
    // An unsettled province.
    Province(1).SetCitySize(CFixedPoint(0), false, false);
    // The page is already open, so Update alone has to rewrite the texts. The growth box must be
    // emptied too, or the settled province's figure would stay on screen.
    _pPanel->Update(0.0f);
    EXPECT_EQ("NOSETTLEMENT", BoxText("provincetext_generalinfo"));
    EXPECT_EQ("", BoxText("provincetext_growth"));
}

TEST_F(ProvincePanelTest, TheModifierRowStandsByWholeNumbersOfSteps)
{
    struct SCase
    {
        int iCount;
        std::vector<std::int32_t> aiX;
    };
    // The expected numbers fit four steps of 20 shared among the gaps by whole division. Two icons
    // have one gap of 4 steps, so 8 and 88; three have gaps of 2 steps, so 8, 48 and 88. Nine have
    // 4 / 8 = 0 steps, so all of them stand at 8.
    const SCase aCases[] = {{0, {}},
                            {1, {8}},
                            {2, {8, 88}},
                            {3, {8, 48, 88}},
                            {9, {8, 8, 8, 8, 8, 8, 8, 8, 8}}};
    for (const SCase& test : aCases)
        EXPECT_EQ(test.aiX, CProvinceView::ModifierPositions(test.iCount, 8, 20)) << test.iCount;
}

TEST_F(ProvincePanelTest, ShieldsStandFor28ApartUpToFiveAnd15BeyondAndGoneCountriesGetNone)
{
    CProvince& province = Province(1);
    const char* const apTags[7] = {"SWE", "DAN", "NOR", "POL", "FRA", "ENG", "CAS"};
    for (int i = 0; i < 5; ++i)
        province.AddCore(Tag(apTags[i]), false);
    Open(1);
    CProvinceView& view = *_pPanel->GetProvinceView();
    // The count is asserted first because the code below indexes the collected positions.
    ASSERT_EQ(5, view.GetShieldIcons().GetCount());
    std::vector<int> aiX;
    for (const CIcon* pIcon : view.GetShieldIcons())
        aiX.push_back(pIcon->GetPosition().x);
    EXPECT_EQ(28, aiX[1] - aiX[0]);
    // The rebuild counter shows whether an update made the shields anew, which their number and
    // positions could not reveal.
    const int iRebuilds = view.GetShieldRebuilds();
    _pPanel->Update(0.0f);
    EXPECT_EQ(iRebuilds, view.GetShieldRebuilds()) << "unchanged cores keep their shields";
    // A sixth core closes the row up; a country that owns nothing gets no shield.
    province.AddCore(Tag(apTags[5]), false);
    Province(7).SetOwner(CCountryTag(), Today(), false, false);   // CAS is gone
    // CAS is added as a seventh core after losing its province, so a count of six proves it was
    // passed over and not merely absent from the list.
    province.AddCore(Tag("CAS"), false);
    _pPanel->Update(0.0f);
    ASSERT_EQ(6, view.GetShieldIcons().GetCount());
    aiX.clear();
    for (const CIcon* pIcon : view.GetShieldIcons())
        aiX.push_back(pIcon->GetPosition().x);
    // Six shields are more than five, so the spacing falls from 28 to 15. The seventh core does
    // not count, as it has no shield.
    EXPECT_EQ(15, aiX[1] - aiX[0]);
    for (const CCountryTag& shown : view.GetShownCores())
        EXPECT_NE(shown.GetIndex(), Tag("CAS").GetIndex());
    // The hovered shield names its country.
    const CIcon* pThird = *std::next(view.GetShieldIcons().begin(), 2);
    // Shields stand in the order the cores were added, so two steps from the first reaches NOR.
    // The tooltip is found from the shield's own pointer, not from a name.
    EXPECT_EQ("core " + Tag("NOR").GetName().ToStdString(),
              _pPanel->GetTooltip(const_cast<CIcon*>(pThird))._sText.ToStdString());
    // Made while the page is hidden, the shields are hidden.
    view.Hide();
    province.AddCore(Tag("CAS"), false);
    // Giving the province back makes CAS a country with land again, so the set of countries due a
    // shield changes while the page is hidden.
    Province(7).SetOwner(Tag("CAS"), Today(), false, false);
    // The view is refreshed directly, and every shield it then holds must share the page's hidden
    // state.
    view.Refresh();
    for (const CIcon* pIcon : view.GetShieldIcons())
        EXPECT_FALSE(pIcon->IsShown());
}

// The page is kept when the player moves between own cities and reset after a close or on reaching
// a foreign province. The steps build on one another, so their order matters.
TEST_F(ProvincePanelTest, PageSwitchesKeepOrResetThePageAsThePlayerExpects)
{
    // A fresh show after a close starts on the information page.
    Open(1);
    _pPanel->OnBuildBuildings();
    EXPECT_EQ(CProvincePanel::_VIEW_BUILDINGS_, _pPanel->GetCurrentView());
    EXPECT_EQ(1, _pSounds->Count(BUILD));
    _pPanel->Hide();
    Open(1);
    EXPECT_EQ(CProvincePanel::_VIEW_PROVINCE_, _pPanel->GetCurrentView());
    // Another own city while the ship page is open stays there.
    Province(8).SetOwner(Tag("SWE"), Today(), false, false);
    // Province 8 needs both Swedish ownership and the size of a city to count as another own city.
    Province(8).SetCitySize(CFixedPoint(5000), false, false);
    _pPanel->OnBuildNavy();
    Open(8);
    EXPECT_EQ(CProvincePanel::_VIEW_NAVY_, _pPanel->GetCurrentView());
    // Keeping the page is not enough: the ship page itself must be pointed at the new province, or
    // it would go on working with province 1.
    EXPECT_EQ(&Province(8), _pPanel->GetSubView(CProvincePanel::_VIEW_NAVY_)->GetProvince());
    // A foreign one goes back to the information page, and plays its sound once while it plays.
    Open(2);
    EXPECT_EQ(CProvincePanel::_VIEW_PROVINCE_, _pPanel->GetCurrentView());
    // Showing the panel again while the sound is still marked as playing must not start it a
    // second time, so the count stays at 1.
    _pPanel->Show();
    EXPECT_EQ(1, _pSounds->Count(ENEMY));
    EXPECT_FALSE(Shown("build_building_button"));
    // The close button clears the selection and hides the panel.
    _pPanel->OnClose();
    EXPECT_FALSE(_pPanel->IsShown());
    EXPECT_EQ(1, _Host._iCleared);
}

// A dialog keeps the province it was opened for, posts at most one order and reports through
// Update that it is finished.
TEST_F(ProvincePanelTest, TheMissionaryDialogPostsOneOrderForItsOwnProvince)
{
    Open(2);
    CProvinceView& view = *_pPanel->GetProvinceView();
    // The handler is called directly, so the dialog opens without regard to whether the button
    // could be pressed for this province.
    view.OnSendMissionaryClicked();
    ASSERT_EQ(1u, _Host._apDialogs.size());
    // The cast is unchecked and relies on the missionary dialog being the one the host just
    // received; the size check above guards the index.
    auto& dialog = static_cast<CMissionConfirmDialog&>(*_Host._apDialogs[0]);
    // State 3 is the disabled state: the button stays locked while its dialog is open.
    EXPECT_EQ(3u, Button("send_envoy_button")->GetState());
    ASSERT_NE(dialog.GetWindow(), nullptr);
    // Its middle at the screen's middle.
    CDialogWindow& window = *dialog.GetWindow();
    const CIntPair screen = _pHarness->Manager().GetScreenSize();
    EXPECT_TRUE(window.IsShown());
    // The cast reads the coordinate as a signed 16-bit number before half the window's width is
    // added, which gives the window's middle.
    EXPECT_EQ(screen.x / 2, static_cast<std::int16_t>(window.GetPosition().x) + window.GetWindowSize().x / 2);
    EXPECT_EQ(screen.y / 2, static_cast<std::int16_t>(window.GetPosition().y) + window.GetWindowSize().y / 2);
    // The panel moves on; agreeing still names the dialog's province.
    Open(3);
    dialog.OnAgree();
    // Update returns false once the dialog has been answered, and the same holds after declining.
    EXPECT_FALSE(dialog.Update());
    ASSERT_EQ(1, Posted().GetCount());
    const auto& order = static_cast<const CSendMissionaryCommand&>(*Posted().GetHead()->GetValue());
    // Location 2 is where the dialog was opened; taking the panel's current province would have
    // given 3.
    EXPECT_EQ(2, order.GetLocation());
    EXPECT_EQ(Tag("SWE").GetIndex(), order.GetCountry().GetIndex());
    dialog.OnAgree();
    EXPECT_EQ(1, Posted().GetCount()) << "a closed dialog posts nothing more";

    // Declining posts nothing and lets the button be pressed again.
    view.OnSendMissionaryClicked();
    ASSERT_EQ(2u, _Host._apDialogs.size());
    // The answered dialog is still in the host's list, as nothing here removes it, so the new one
    // is at index 1.
    auto& second = static_cast<CMissionConfirmDialog&>(*_Host._apDialogs[1]);
    second.OnDecline();
    EXPECT_FALSE(second.Update());
    // The single order is the one from the first dialog; declining added none.
    EXPECT_EQ(1, Posted().GetCount());
    EXPECT_NE(3u, Button("send_envoy_button")->GetState());
}

TEST_F(ProvincePanelTest, TooltipsAnswerByElementAndReachTheCaptionedButtons)
{
    Province(1).AddCore(Tag("SWE"), false);
    Open(1);
    // The captioned buttons carry the panel's word, so the controller routes them here.
    for (const char* pName : {"Center_of_trade_button", "build_building_button", "build_landunit_button",
                              "build_navy_button"})
        EXPECT_EQ("province_view", Element(pName)->GetOwnerName().ToStdString()) << pName;
    // sText is the text shown at once and sDelayed the one that follows; an empty string means
    // that part must be empty.
    struct SCase
    {
        const char* pElement;
        std::string sText;
        std::string sDelayed;
    };
    // A province may have no culture. The expected tooltip is then "c " with nothing after it.
    const std::string sCulture = Province(1).GetCulture() != nullptr ? Province(1).GetCulture()->GetName().ToStdString() : "";
    // Upper-case results such as PROV_MANPOWER_AMOUNT are keys without an entry in TEXTS, so they
    // come back unchanged and show which key was chosen. "size first" does have an entry.
    const SCase aCases[] = {
        {"provincetext_generalinfo", "size first", "CITYSIZE_DELAYED"},
        {"provincetext_manpower_label", "PROV_MANPOWER_AMOUNT", ""},
        {"provincetext_totalincome_value", "PROV_TOTALINCOME_DESCR", ""},
        {"provincetext_resource_price_label", "PROV_RESOURCE_PRICE", ""},
        {"provincetext_culture_value", "c " + sCulture, ""},
        {"build_building_button", "TIP_CONSTR_BUILD", ""},
        {"build_landunit_button", "TIP_CONSTR_UNIT", ""},
        {"strait_indicator", "", "STRAITSDESC"},
        {"Center_of_trade_button", "", ""},
    };
    for (const SCase& test : aCases)
    {
        const CTooltip tip = Tip(test.pElement);
        EXPECT_EQ(test.sText, tip._sText.ToStdString()) << test.pElement;
        EXPECT_EQ(test.sDelayed, tip._sDelayedText.ToStdString()) << test.pElement;
    }
    // A disabled recruitment button explains why.
    Button("build_landunit_button")->SetState(3);
    EXPECT_EQ("ARMY_CORE_ONLY", Tip("build_landunit_button")._sDelayedText.ToStdString());
    // The missionary button of a province the player cannot send to names the reason.
    EXPECT_EQ(Country("SWE").GetMissionaryText(Province(1)).ToStdString(), Tip("send_envoy_button")._sText.ToStdString());
    // The unchanging texts follow a new localisation (a change of language in the settings).
    UseTexts("CITYSIZE_INSTANT;size second;x\n");
    EXPECT_EQ("size second", Tip("provincetext_generalinfo")._sText.ToStdString());
}

TEST_F(ProvincePanelTest, TheCentreOfTradeButtonJumpsToTheSeatAndTheBackButtonReturns)
{
    // The centre lives on the stack while two provinces hold its address. Both pointers have to be
    // cleared before the test ends, or the provinces would keep the address of a destroyed object.
    CCenterOfTrade centre(&Province(4));
    Province(1).SetCenterOfTrade(&centre);
    Province(4).SetCenterOfTrade(&centre);
    Open(1);
    _pPanel->ShowCenterOfTrade();
    EXPECT_EQ(CProvincePanel::_VIEW_COT_, _pPanel->GetCurrentView());
    EXPECT_EQ(&Province(4), _pPanel->GetProvince());
    // The jump remembers where it began, which is how the way back finds province 1 after the
    // panel has moved to the seat in province 4.
    EXPECT_EQ(&Province(1), _pPanel->GetReturnProvince());
    _pPanel->ReturnToProvinceView();
    EXPECT_EQ(CProvincePanel::_VIEW_PROVINCE_, _pPanel->GetCurrentView());
    EXPECT_EQ(&Province(1), _pPanel->GetProvince());
    // A province without a centre of trade stays where it is.
    Province(1).SetCenterOfTrade(nullptr);
    // With the pointer cleared there is no seat to jump to, so neither page nor province may
    // change.
    _pPanel->ShowCenterOfTrade();
    EXPECT_EQ(CProvincePanel::_VIEW_PROVINCE_, _pPanel->GetCurrentView());
    EXPECT_EQ(&Province(1), _pPanel->GetProvince());
    _pPanel->Hide();
    // This clears the second pointer to the local centre, after the panel has been hidden;
    // province 1 let go of it above.
    Province(4).SetCenterOfTrade(nullptr);
}

TEST_F(ProvincePanelTest, TheRevoltRiskAndTheMissionaryChanceShowTheirExactValues)
{
    LoadReligions("christian = { catholic = { } } pagan = { animist = { } }\n");
    // 0.755 has a digit beyond whole percents, so the two formats differ visibly: the box pads to
    // 75.50% while the tooltip writes 75.5.
    LoadBaseValues("missionary_placement_chance = 0.755");
    CCountry& sweden = Country("SWE");
    sweden.SetReligion(GetReligionDatabase()->Find("catholic"));
    // The modifiers are brought up to date after the religion is set, before the chance is read.
    sweden.UpdateModifiers();
    // Money and envoys are supplied so that neither stands in the way of sending; the assertion
    // after Open confirms that all conditions are met and prints the country's reason if not.
    sweden.AddToTreasury(CFixedPoint(100));
    sweden.SetEnvoys(2, CFixedPoint(3));
    Province(1).SetReligion(GetReligionDatabase()->Find("animist"), false);
    Province(1).SetRevoltRisk(CFixedPoint(2.5f), false);
    Open(1);
    ASSERT_TRUE(sweden.CanSendMissionary(Province(1))) << sweden.GetMissionaryText(Province(1)).ToStdString();
    EXPECT_EQ("2.5%", BoxText("provincetext_revoltrisk_value"));
    EXPECT_EQ("75.50%", BoxText("missionary_successchance"));
    const std::string sTip = Tip("send_envoy_button")._sText.ToStdString();
    // The template is cost, slash, chance, and only the part from the slash on is compared, so the
    // cost may vary. Without a slash substr would throw, which also fails the test.
    EXPECT_EQ("/75.5", sTip.substr(sTip.find('/'))) << sTip;
    // Province and country let go of the religions loaded for this test before it ends.
    Province(1).SetReligion(nullptr, false);
    sweden.SetReligion(nullptr);
}

namespace
{
// The panel on a screen of 1280 by 1024.
class ProvincePanelLargeScreenTest : public paneltest::CPanelTest
{
protected:
    ProvincePanelLargeScreenTest() : CPanelTest(TEXTS, CIntPair(1280, 1024)) {}
};

// The panel over a tree whose information page lacks its population text.
class ProvincePanelStrippedTreeTest : public paneltest::CPanelTest
{
protected:
    // The third argument names the child to leave out of the tree; everything else stays as in the
    // bundled files.
    ProvincePanelStrippedTreeTest() : CPanelTest(TEXTS, CIntPair(1024, 768), "provincetext_generalinfo") {}
};
}

TEST_F(ProvincePanelLargeScreenTest, TheMissionaryDialogStandsInTheMiddleOfALargerScreen)
{
    // The size is confirmed first, because the fixed numbers below mean nothing on another screen.
    ASSERT_EQ(1280, _pHarness->Manager().GetScreenSize().x);
    ASSERT_EQ(1024, _pHarness->Manager().GetScreenSize().y);
    Open(2);
    _pPanel->GetProvinceView()->OnSendMissionaryClicked();
    ASSERT_EQ(1u, _Host._apDialogs.size());
    CDialogWindow& window = *static_cast<CMissionConfirmDialog&>(*_Host._apDialogs[0]).GetWindow();
    // Half of 1280 by 1024 is 640 by 512, written out instead of computed from the screen. A
    // dialog centred for 1024 by 768 would have its middle at 512 by 384 and fail.
    EXPECT_EQ(640, static_cast<std::int16_t>(window.GetPosition().x) + window.GetWindowSize().x / 2);
    EXPECT_EQ(512, static_cast<std::int16_t>(window.GetPosition().y) + window.GetWindowSize().y / 2);
}

// Opening, updating, changing province and asking for a tooltip give the view several chances to
// look for the missing child, yet one entry is allowed in its list and one line in the log.
TEST_F(ProvincePanelStrippedTreeTest, AMissingChildIsLoggedOnceAndThePanelGoesOn)
{
    Open(1);
    _pPanel->Update(0.0f);
    Open(2);
    (void)_pPanel->GetTooltip(nullptr);
    const std::vector<CString>& logged = _pPanel->GetProvinceView()->GetLookup().GetLogged();
    ASSERT_EQ(1u, logged.size());
    EXPECT_NE(std::string::npos, logged[0].ToStdString().find("provincetext_generalinfo")) << logged[0].ToStdString();
    int iLines = 0;
    // The lookup's own list and the written log are checked separately, since a single entry in
    // the list would not rule out repeated lines in the log.
    for (const CString& sLine : _pHarness->Log().GetLines())
        if (sLine.ToStdString().find("has no provincetext_generalinfo") != std::string::npos)
            ++iLines;
    EXPECT_EQ(1, iLines);
    // The rest of the page is written as ever.
    CWindow* pInfo = _pPanel->GetWindow()->FindWindow(CString("province_info_window"));
    ASSERT_NE(nullptr, pInfo);
    CTextBox* pRisk = pInfo->FindTextBox(CString("provincetext_revoltrisk_value"));
    ASSERT_NE(nullptr, pRisk);
    // A risk of zero is still written, with one decimal, so this proves the update went on past
    // the missing text instead of leaving the box blank.
    EXPECT_EQ("0.0%", pRisk->GetText().ToStdString());
}
