// The overview tab on the GUI harness, with the bundled world's interface files over the small
// world: the relation list's orders and whom it leaves out, the colour of a relation, the
// figures and their formats, the modifier icons, the vassal button and the release list, the
// create-vassal dialog and the pending mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/createvassalcommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/staticmodifierdatabase.h"
#include "domestic/countryview.h"
#include "domestic/createvassaldialog.h"
#include "domestic/relationentry.h"
#include "domestic/vassalselectionentry.h"
#include "domesticfixture.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "province/province.h"

namespace
{
const char* const OVERVIEW_TEXTS = "CV_GOVTTYPE;$COUNTRY$ gov a $GOVT$;x\n"
                                   "CV_GOVTTYPE_AN;$COUNTRY$ gov an $GOVT$;x\n"
                                   "monarchy;Elective monarchy;x\n"
                                   "feudal;Feudal monarchy;x\n"
                                   "CV_RULEDBY;ruled by $NAME$;x\n"
                                   "CVIEW_PRESTIGE;prestige $VALUE$;x\n"
                                   "CVIEW_RANK;rank $VALUE$;x\n"
                                   "VASSALPROV;gets:;x\n"
                                   "VASSALPROVNUM;gets $NUMBER$;x\n"
                                   "VASSALSELECT;free $NAME$;x\n"
                                   "EXPIRES_ON;ends $DATE$;x\n";

// Each test drives one CCountryView by its public calls and reads the result back from the
// window's boxes, buttons and lists. SWE is the country whose tab is shown; a change to the world
// reaches the window at the next Show or Update.
class CountryViewTest : public CDomesticTabTest
{
protected:
    // The base fixture comes first, since the view is built on its _Host, and the texts are in
    // place before the view exists.
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        UseTexts(OVERVIEW_TEXTS);
        _pView = std::make_unique<CCountryView>(CString("domesticpanel_overview"), &_Host);
    }

    // The static modifiers are released after the base fixture has torn down, and only if
    // LoadModifiers ran in this test.
    void TearDown() override
    {
        CDomesticTabTest::TearDown();
        if (_bModifiersLoaded)
            ReleaseStaticModifierDatabase();
    }

    // Overrides the base fixture's hook for dropping the tab; the view holds a pointer to _Host
    // and so must not outlive it.
    void ReleaseTabs() override { _pView.reset(); }

    CWindow* Window() const { return _pView->GetWindow(); }
    // The release list is looked up from the tab's window, yet the two take turns: the tests
    // expect one to be hidden while the other is shown.
    CWindow* Vassals() const { return Window()->FindWindow(CString("domesticpanel_vassal_select")); }
    // A missing box is recorded as a failure under its name and read as an empty text, so the test
    // goes on instead of dereferencing null.
    std::string BoxText(const char* pName) const
    {
        CInstantTextBox* pBox = Window()->FindInstantTextBox(CString(pName));
        EXPECT_NE(pBox, nullptr) << pName;
        return pBox != nullptr ? pBox->GetText().ToStdString() : std::string();
    }
    // The cast gives null both for a missing list and for one of another class. The callers use
    // the result at once, so the list has to be in the interface files.
    CListBox* List(CWindow* pWindow, const char* pName) const
    {
        auto* pList = dynamic_cast<CListBox*>(pWindow->FindListBox(CString(pName)));
        EXPECT_NE(pList, nullptr) << pName;
        return pList;
    }
    // The tags of the relation list, top to bottom.
    std::vector<std::string> RelationTags() const
    {
        std::vector<std::string> asTags;
        // Rows of another class are passed over, so the result holds relation rows alone, in the
        // order of the list.
        for (CListEntry* pRow : List(Window(), "domestictext_relationlist")->GetRows())
            if (auto* pEntry = dynamic_cast<CRelationEntry*>(pRow))
                asTags.push_back(pEntry->GetCountry().GetLetters());
        return asTags;
    }
    // The pointers are borrowed from the list. Fetch them again after OnVassalsButton, as the
    // release list test does, because opening the list may replace its rows.
    std::vector<CVassalSelectionEntry*> VassalRows() const
    {
        std::vector<CVassalSelectionEntry*> apRows;
        for (CListEntry* pRow : List(Vassals(), "domesticpanel_vassal_select_list")->GetRows())
            if (auto* pEntry = dynamic_cast<CVassalSelectionEntry*>(pRow))
                apRows.push_back(pEntry);
        return apRows;
    }
    CEngineButton* VassalButton() const { return Window()->FindButton(CString("vassalls_button")); }
    // Returns the immediate part of the tooltip; the delayed part has to be read from GetTooltip
    // directly.
    std::string Tip(const CGuiElement* pElement) const { return _pView->GetTooltip(pElement)._sText.ToStdString(); }
    // Sets the value on SWE's side of the relation, the side the tab reads.
    void SetRelation(const char* pTo, int iValue)
    {
        Country("SWE").GetRelation(Tag(pTo))->SetValue(CFixedPoint(iValue));
    }

    // ENG fallen: its city goes to SWE with its core, and so do the given empty provinces.
    void FellEngland(std::initializer_list<int> aiProvinces)
    {
        GiveCity(6, "SWE", 3);
        Occupy(6, "SWE");
        // A core is entered twice, in the province and in the country. The two entries are made by
        // separate calls, so a new helper that gives a core has to make both.
        Province(6).AddCore(Tag("ENG"), false);
        Country("ENG").AddCore(6);
        // The list adds to province 6: {8} gives ENG two cores to be released with, {8, 9} gives
        // three.
        for (int iProvince : aiProvinces)
        {
            GiveCity(iProvince, "SWE", 1);
            Province(iProvince).AddCore(Tag("ENG"), false);
            Country("ENG").AddCore(iProvince);
        }
    }

    void LoadModifiers()
    {
        // The icon numbers differ from each other and from the order of the entries, so a frame of
        // 5, 7 or 2 tells which modifier an icon stands for. Tests call this before they add a
        // timed modifier.
        GetStaticModifierDatabase()->Load(
            *Reader("static_modifiers.txt", "plague = { icon = 5 }\nlooted = { icon = 7 }\nfeast = { icon = 2 }\n"));
        _bModifiersLoaded = true;
    }

    std::unique_ptr<CCountryView> _pView;
    // Tells TearDown that there is a modifier database to release.
    bool _bModifiersLoaded = false;
};
}

TEST_F(CountryViewTest, EveryChildTheCodeLooksUpIsInTheBundledTree)
{
    ASSERT_NE(Window(), nullptr);
    // The modifier and the fallen country are there so that the icons and a release row get built;
    // without them their lookups would not be exercised.
    LoadModifiers();
    Country("SWE").AddTimedModifier(CString("plague"), 30);
    FellEngland({8});
    _pView->Show();
    _pView->Update();
    _pView->OnSortByNation();
    _pView->OnSortByRelation();
    _pView->OnVassalsButton();
    _pView->OnBackButton();
    // The texts are thrown away: asking for a tooltip is enough to run the lookups behind it.
    for (const char* pName : {"vassalls_button", "domestictext_reputation", "domestictext_victorypoints",
                              "domestictext_ranking", "domestictext_culture", "domestictext_typeofgov"})
        (void)_pView->GetTooltip(Element(Window(), pName));
    const std::vector<CString>& asLogged = _pView->GetLookup().GetLogged();
    // The log holds the names that were not found. The message reads asLogged[0], which is fine
    // because it is evaluated only when the check fails, and then the log has an entry.
    EXPECT_TRUE(asLogged.empty()) << asLogged[0].ToStdString();
    EXPECT_EQ("OVERVIEW", _pView->GetName().ToStdString());
}

TEST_F(CountryViewTest, TheInsertionWalkOrdersByValueOrByName)
{
    // Reduces the items to their values, so an order can be compared as one vector.
    auto values = [](const std::vector<CRelationListItem>& aItems) {
        std::vector<float> afValues;
        for (const CRelationListItem& item : aItems)
            afValues.push_back(item._fValue);
        return afValues;
    };
    // DAN and POL tie at 50 with NOR between them, which shows whether equal values keep their
    // order of insertion. In CRelationOrder the first flag asks for descending order and the
    // second for sorting by name.
    const std::vector<CRelationListItem> aItems = {{Tag("DAN"), 50.0f}, {Tag("NOR"), -20.0f}, {Tag("POL"), 50.0f}};
    // Highest first; of two equal values the earlier inserted stays first.
    const std::vector<CRelationListItem> aDown = CCountryView::Ordered(aItems, CRelationOrder{true, false});
    EXPECT_EQ((std::vector<float>{50.0f, 50.0f, -20.0f}), values(aDown));
    EXPECT_EQ("DAN", std::string(aDown[0]._tag.GetLetters()));
    EXPECT_EQ("POL", std::string(aDown[1]._tag.GetLetters()));
    const std::vector<CRelationListItem> aUp = CCountryView::Ordered(aItems, CRelationOrder{false, false});
    EXPECT_EQ((std::vector<float>{-20.0f, 50.0f, 50.0f}), values(aUp));
    // The tie is again won by DAN, so the ascending order is not the descending one read
    // backwards: that would put POL before DAN.
    EXPECT_EQ("DAN", std::string(aUp[1]._tag.GetLetters()));
    // By name: the localised names are the tags here.
    const std::vector<CRelationListItem> aNames = {{Tag("DAN"), 0.0f}, {Tag("POL"), 0.0f}, {Tag("CAS"), 0.0f}};
    std::vector<std::string> asReverse;
    // All values are zero, so the names alone decide. With the first flag set the order is reverse
    // alphabetical.
    for (const CRelationListItem& item : CCountryView::Ordered(aNames, CRelationOrder{true, true}))
        asReverse.push_back(item._tag.GetName().ToStdString());
    EXPECT_EQ((std::vector<std::string>{"POL", "DAN", "CAS"}), asReverse);
    std::vector<std::string> asForward;
    for (const CRelationListItem& item : CCountryView::Ordered(aNames, CRelationOrder{false, true}))
        asForward.push_back(item._tag.GetName().ToStdString());
    EXPECT_EQ((std::vector<std::string>{"CAS", "DAN", "POL"}), asForward);
}

TEST_F(CountryViewTest, TheRelationListShowsTheKnownLivingCountriesAndSwapsItsOrder)
{
    // Four different values, set out of order, so that 90, 50, 10, -20 can come from sorting
    // alone.
    SetRelation("DAN", 50);
    SetRelation("NOR", -20);
    SetRelation("POL", 10);
    SetRelation("CAS", 90);
    // FRA's capital is unknown to SWE; ENG has fallen.
    Province(5).Undiscover(Tag("SWE"));
    // City 6 was ENG's; giving it to CAS is what makes ENG fall.
    GiveCity(6, "CAS", 3);
    _pView->Show();
    // The whole list is compared, so this also proves that FRA, ENG and SWE itself are left out.
    EXPECT_EQ((std::vector<std::string>{"CAS", "DAN", "POL", "NOR"}), RelationTags());
    // Show has already sorted from the highest, so the first click on the relation header turns
    // the order round to the lowest first.
    _pView->OnSortByRelation();
    EXPECT_EQ((std::vector<std::string>{"NOR", "POL", "DAN", "CAS"}), RelationTags());
    // By nation: the first click sorts in reverse alphabetical order, the next alphabetically.
    _pView->OnSortByNation();
    EXPECT_EQ((std::vector<std::string>{"POL", "NOR", "DAN", "CAS"}), RelationTags());
    _pView->OnSortByNation();
    EXPECT_EQ((std::vector<std::string>{"CAS", "DAN", "NOR", "POL"}), RelationTags());
    // A new Show starts from the highest again.
    _pView->OnSortByRelation();
    _pView->Show();
    // The order chosen by clicks does not outlive a Show: both the sort key and the direction are
    // reset.
    EXPECT_EQ((std::vector<std::string>{"CAS", "DAN", "POL", "NOR"}), RelationTags());
}

TEST_F(CountryViewTest, ARelationRowShowsTheTruncatedValueInItsColourAndTheYearlyDrift)
{
    // The fraction is cut off towards zero, not rounded: 37.9 gives 37, and -0.5 gives 0 where
    // rounding down would give -1.
    EXPECT_EQ(37, CRelationEntry::ShownValue(37.9f));
    EXPECT_EQ(0, CRelationEntry::ShownValue(-0.5f));
    EXPECT_EQ(-12, CRelationEntry::ShownValue(-12.7f));
    struct SCase
    {
        int iValue;
        float fRed, fGreen, fBlue;
    };
    // The colour runs evenly from red at -200 to green at 200. Green is (value + 200) / 400 and
    // red is the rest: 100 gives 300 / 400 = 0.75 green and 0.25 red.
    for (const SCase& test : {SCase{-200, 1.0f, 0.0f, 0.0f}, SCase{0, 0.5f, 0.5f, 0.0f}, SCase{200, 0.0f, 1.0f, 0.0f},
                              SCase{100, 0.25f, 0.75f, 0.0f}})
    {
        const CColor colour = CRelationEntry::ColourOf(test.iValue);
        EXPECT_FLOAT_EQ(test.fRed, colour.GetRed()) << test.iValue;
        EXPECT_FLOAT_EQ(test.fGreen, colour.GetGreen()) << test.iValue;
        EXPECT_FLOAT_EQ(test.fBlue, colour.GetBlue()) << test.iValue;
        EXPECT_FLOAT_EQ(1.0f, colour.GetAlpha()) << test.iValue;
    }
    SetRelation("DAN", 37);
    _pView->Show();
    for (CListEntry* pRow : List(Window(), "domestictext_relationlist")->GetRows())
    {
        auto* pEntry = dynamic_cast<CRelationEntry*>(pRow);
        ASSERT_NE(pEntry, nullptr);
        if (std::string(pEntry->GetCountry().GetLetters()) != "DAN")
            continue;
        CInstantTextBox* pName = pRow->GetWindow()->FindInstantTextBox(CString("name"));
        CInstantTextBox* pValue = pRow->GetWindow()->FindInstantTextBox(CString("value"));
        // The box holds @ with the tag, then the localised name, which is the tag as well in this
        // world.
        EXPECT_EQ("@DANDAN", pName->GetText().ToStdString());
        EXPECT_EQ("37", pValue->GetText().ToStdString());
        // The drift is a year's worth of the monthly change, red when it falls.
        const std::string sTip = Tip(pValue);
        // A find result of 0 means that the tip starts with the text. The key appears bare because
        // this test's texts have no row for it.
        EXPECT_EQ(0u, sTip.find("RELATION_CHANGE_VALUE "));
        // Both boxes of the row answer with the same tip.
        EXPECT_EQ(sTip, Tip(pName));
        // The tip has to end with the two bytes \xA7 and W, whatever drift is written before them.
        EXPECT_EQ("\xA7W", sTip.substr(sTip.size() - 2));
    }
}

TEST_F(CountryViewTest, TheFiguresAreWrittenInTheirFormatsAndRewrittenWhenTheyChange)
{
    // 0.126 is 12.6 points: the box rounds it to 13 while the tooltip keeps two decimals, 12.60.
    Country("SWE").AddPrestige(CFixedPoint(0.126));
    _pView->Show();
    EXPECT_EQ("13", BoxText("domestictext_victorypoints"));
    EXPECT_EQ("#1", BoxText("domestictext_ranking"));
    EXPECT_EQ("prestige 12.60", Tip(Window()->FindInstantTextBox(CString("domestictext_victorypoints"))));
    EXPECT_EQ("rank #1", Tip(Window()->FindInstantTextBox(CString("domestictext_ranking"))));
    // DAN rises above: SWE is second, and the frame writes it.
    Country("DAN").AddPrestige(CFixedPoint(0.5));
    // Update is enough to rewrite a figure; the tab need not be shown again.
    _pView->Update();
    EXPECT_EQ("#2", BoxText("domestictext_ranking"));
    // SWE now has 0.126 + 0.2 = 0.326, which reads 33 and is still below DAN's 0.5, so the rank
    // stays second.
    Country("SWE").AddPrestige(CFixedPoint(0.2));
    _pView->Update();
    EXPECT_EQ("33", BoxText("domestictext_victorypoints"));
    EXPECT_EQ("#2", BoxText("domestictext_ranking"));
    // The expected text is taken from the country, so this checks that the box shows it and not
    // how it is worded.
    EXPECT_EQ(Country("SWE").GetBadboyText().ToStdString(), BoxText("domestictext_reputation"));
}

// A loss of prestige too small for a whole point reads as none, not as "-0".
TEST_F(CountryViewTest, APrestigeThatRoundsToNothingHasNoSign)
{
    _pView->Show();
    const struct
    {
        int _iThousandths;
        const char* _pShown;
    } aCases[] = {{-4, "0"}, {-6, "-1"}, {4, "0"}, {-20, "-2"}};
    // The raw values are thousandths, ten of them to a point: -4 is -0.4 points and reads 0, -6 is
    // -0.6 and reads -1, -20 is exactly -2.
    for (const auto& test : aCases)
    {
        // AddPrestige adds to what is there, so the difference from the present prestige is passed
        // to land on the exact test value.
        Country("SWE").AddPrestige(CFixedPoint::FromRaw(test._iThousandths) - Country("SWE").GetPrestige());
        _pView->Update();
        EXPECT_EQ(test._pShown, BoxText("domestictext_victorypoints")) << test._iThousandths;
    }
}

TEST_F(CountryViewTest, TheGovernmentAndRulerLinesCarryTheirArguments)
{
    Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 4 MIL = 5");
    _pView->Show();
    EXPECT_EQ("ruled by Karl", BoxText("domestictext_ruler"));
    EXPECT_EQ(3, Window()->FindIcon(CString("overview_religion_icon"))->GetFrame());
    // Just the start of the sentence is checked; it is the same for both articles, and the next
    // test covers the rest.
    EXPECT_EQ(0u, BoxText("domestictext_typeofgov").find(Country("SWE").GetName().ToStdString() + " gov "));
}

// The government's name goes into the sentence in lower case, after the article its first letter asks for.
TEST_F(CountryViewTest, TheGovernmentLineTakesTheArticleOfItsWord)
{
    const std::string sName = Country("SWE").GetName().ToStdString();
    _pView->Show();
    // The word is "Elective monarchy": its first letter is a vowel, so CV_GOVTTYPE_AN is taken,
    // and the capital is lowered for use inside the sentence.
    EXPECT_EQ(sName + " gov an elective monarchy", BoxText("domestictext_typeofgov"));
    // This government lives on the stack while SWE holds a pointer to it, so the fixture's own has
    // to be put back before the test ends.
    CGovernment feudal(CString("feudal"), 1);
    Country("SWE").SetGovernment(&feudal, false);
    _pView->Show();
    EXPECT_EQ(sName + " gov a feudal monarchy", BoxText("domestictext_typeofgov"));
    Country("SWE").SetGovernment(_pGovernment.get(), false);
}

TEST_F(CountryViewTest, TheModifierIconsStandCentredAndFollowTheCountrysModifiers)
{
    // The first icon stands step * (count - 1) / 2 left of the centre, in whole numbers: 40 * 2 /
    // 2 = 40, and 25 / 2 = 12. With no icons the centre comes back unchanged, where the formula
    // would have moved it to the right.
    EXPECT_EQ(-40, CCountryView::FirstIconX(0, 40, 3));
    EXPECT_EQ(-12, CCountryView::FirstIconX(0, 25, 2));
    EXPECT_EQ(0, CCountryView::FirstIconX(0, 25, 1));
    EXPECT_EQ(10, CCountryView::FirstIconX(10, 25, 0));
    LoadModifiers();
    Country("SWE").AddTimedModifier(CString("plague"), 30);
    Country("SWE").AddTimedModifier(CString("looted"), 60);
    _pView->Show();
    ASSERT_EQ(2u, _pView->GetModifierIcons().size());
    // From (358, 404) by 20: the two stand at 348 and 368.
    const CModifierIconRecord& first = _pView->GetModifierIcons()[0];
    const CModifierIconRecord& second = _pView->GetModifierIcons()[1];
    EXPECT_EQ(348, first._pIcon->GetPosition().x);
    EXPECT_EQ(404, first._pIcon->GetPosition().y);
    EXPECT_EQ(368, second._pIcon->GetPosition().x);
    EXPECT_EQ(5, first._pIcon->GetFrame());
    EXPECT_EQ(7, second._pIcon->GetFrame());
    const CTooltip tip = _pView->GetTooltip(first._pIcon);
    // The immediate tip opens with the modifier's name on a line of its own; the expiry date comes
    // in the delayed part.
    EXPECT_EQ(0u, tip._sText.ToStdString().find("plague\n"));
    EXPECT_NE(std::string::npos, tip._sDelayedText.ToStdString().find("ends "));
    // A third modifier: the frame rebuilds the tab with three icons, the old ones gone.
    Country("SWE").AddTimedModifier(CString("feast"), 90);
    _pView->Update();
    ASSERT_EQ(3u, _pView->GetModifierIcons().size());
    // Three icons reach 20 * 2 / 2 = 20 to the left of the centre: 358 - 20 = 338.
    EXPECT_EQ(338, _pView->GetModifierIcons()[0]._pIcon->GetPosition().x);
    EXPECT_EQ(2, _pView->GetModifierIcons()[2]._pIcon->GetFrame());
    // The window's count of added elements shows that the two old icons were removed; had they
    // stayed it would be 5.
    EXPECT_EQ(3, Window()->GetAddedElements().GetCount());
    // No change: the icons stay the same ones.
    const CIcon* pFirst = _pView->GetModifierIcons()[0]._pIcon;
    _pView->Update();
    EXPECT_EQ(pFirst, _pView->GetModifierIcons()[0]._pIcon);
}

TEST_F(CountryViewTest, TheVassalButtonNeedsPeaceAndAFallenCountrysCore)
{
    _pView->Show();
    _pView->Update();
    // SWE is at peace here, so what disables the button is the lack of a fallen country's core.
    EXPECT_FALSE(Enabled(VassalButton()));
    EXPECT_EQ("NOVASSALS", Tip(VassalButton()));
    FellEngland({8});
    _pView->Update();
    EXPECT_TRUE(Enabled(VassalButton()));
    EXPECT_EQ("LIBERATE_VASSAL", Tip(VassalButton()));
    // ENG's cores are still held, so the war alone disables the button. Both reasons give the same
    // tip.
    StartWar("war", {"SWE"}, {"DAN"});
    _pView->Update();
    EXPECT_FALSE(Enabled(VassalButton()));
    EXPECT_EQ("NOVASSALS", Tip(VassalButton()));
}

TEST_F(CountryViewTest, TheReleaseListNamesFewProvincesAndCountsMany)
{
    // With city 6 this makes three provinces, the largest number tested that is still listed by
    // name.
    FellEngland({8, 9});
    _pView->Show();
    _pView->OnVassalsButton();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(Vassals()->IsShown());
    std::vector<CVassalSelectionEntry*> apRows = VassalRows();
    ASSERT_EQ(1u, apRows.size());
    EXPECT_EQ("ENG", std::string(apRows[0]->GetVassal().GetLetters()));
    CInstantTextBox* pProvinces = apRows[0]->GetWindow()->FindInstantTextBox(CString("provinces"));
    // The names start with a space because they are appended straight to the texts "gets:" and
    // "free ENG". They follow the order of the province numbers.
    const std::string sNames = " " + Province(6).GetName().ToStdString() + ", " + Province(8).GetName().ToStdString() +
                               ", " + Province(9).GetName().ToStdString();
    EXPECT_EQ("gets:" + sNames, pProvinces->GetText().ToStdString());
    EXPECT_EQ("free ENG" + sNames, Tip(apRows[0]->GetButton()));
    // Four: counted. An occupied core is not given.
    GiveCity(10, "SWE", 1);
    Province(10).AddCore(Tag("ENG"), false);
    Country("ENG").AddCore(10);
    GiveCity(11, "SWE", 1);
    Province(11).AddCore(Tag("ENG"), false);
    Country("ENG").AddCore(11);
    // SWE owns 11 and ENG has a core on it, so the occupation by DAN is all that keeps it out:
    // five cores, four provinces to give.
    Occupy(11, "DAN");
    _pView->OnBackButton();
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_FALSE(Vassals()->IsShown());
    // Going back and opening the list again fills it anew; the rows fetched earlier must not be
    // used after this.
    _pView->OnVassalsButton();
    apRows = VassalRows();
    ASSERT_EQ(1u, apRows.size());
    EXPECT_EQ(4u, apRows[0]->GetProvinces().size());
    EXPECT_EQ("gets 4", apRows[0]->GetWindow()->FindInstantTextBox(CString("provinces"))->GetText().ToStdString());
}

TEST_F(CountryViewTest, AgreeingPostsOneOrderAndMarksTheVassalPendingUntilItExists)
{
    FellEngland({8});
    _pView->Show();
    _pView->OnVassalsButton();
    std::vector<CVassalSelectionEntry*> apRows = VassalRows();
    ASSERT_EQ(1u, apRows.size());
    // Choosing a row does not post the order yet: it hands a dialog to the host and brings the
    // tab's window back.
    apRows[0]->OnClick();
    // The overview stands behind the dialog.
    EXPECT_TRUE(Window()->IsShown());
    ASSERT_EQ(1u, _Host._apDialogs.size());
    // The host owns the dialog; this pointer is good until PollDialogs removes the finished one.
    auto* pDialog = dynamic_cast<CCreateVassalDialog*>(_Host._apDialogs[0].get());
    ASSERT_NE(pDialog, nullptr);
    // The dialog is valid as long as ENG does not exist.
    EXPECT_TRUE(pDialog->IsValid());
    EXPECT_TRUE(PostedTexts().empty());
    pDialog->OnAgree();
    const std::vector<std::string> asPosted = PostedTexts();
    ASSERT_EQ(1u, asPosted.size());
    // Orders are compared by their text, which covers the class and the arguments; the new vassal
    // comes first, the overlord second.
    EXPECT_EQ(TextOf(CCreateVassalCommand(Tag("ENG"), Tag("SWE"))), asPosted[0]);
    // The mark is set on agreeing, before the order has run, so that the button cannot ask for a
    // second release meanwhile.
    EXPECT_TRUE(_pView->IsVassalPending());
    _Host.PollDialogs();
    EXPECT_TRUE(_Host._apDialogs.empty());
    _pView->Update();
    EXPECT_FALSE(Enabled(VassalButton()));
    EXPECT_EQ("VASSALPENDING", Tip(VassalButton()));
    // The order runs: ENG exists again, the mark goes and the button follows the country.
    ASSERT_TRUE(Deliver(*Posted().GetHead()->GetValue()));
    EXPECT_TRUE(Country("ENG").Exists());
    // This frame sees that ENG exists and drops the mark; the button is checked after one more
    // frame.
    _pView->Update();
    EXPECT_FALSE(_pView->IsVassalPending());
    _pView->Update();
    // Compared with the country's own answer, since what SWE can still release depends on what the
    // order left it.
    EXPECT_EQ(Country("SWE").CanReleaseCountries(), Enabled(VassalButton()));
}

TEST_F(CountryViewTest, ARefusedOrderLetsThePendingMarkGoOnceItsTickHasPassed)
{
    FellEngland({8});
    // The tick is set before the mark, because the waiting time is counted from the tick at which
    // the mark was made.
    _pSession->SetCurrentTick(1000);
    _pView->Show();
    // The mark is set without posting an order, so ENG does not come into being and just the
    // passing of time can clear it.
    _pView->SetPendingVassal(Tag("ENG"));
    // Exactly _PENDING_TICKS_ later the mark still holds; it goes one tick after that.
    _pSession->SetCurrentTick(1000 + CCountryView::_PENDING_TICKS_);
    _pView->Update();
    EXPECT_TRUE(_pView->IsVassalPending());
    EXPECT_FALSE(Enabled(VassalButton()));
    _pSession->SetCurrentTick(1001 + CCountryView::_PENDING_TICKS_);
    _pView->Update();
    EXPECT_FALSE(_pView->IsVassalPending());
    // As after a successful order, the button is read one frame after the mark has gone.
    _pView->Update();
    EXPECT_TRUE(Enabled(VassalButton()));
}

TEST_F(CountryViewTest, DecliningPostsNothingAndADialogForARisenCountryIsInvalid)
{
    FellEngland({8});
    _pView->Show();
    // The dialog is built by hand rather than through the host, so no PollDialogs is needed.
    CCreateVassalDialog dialog(&_Host, _pView.get(), Tag("ENG"), Tag("SWE"));
    dialog.OnDecline();
    EXPECT_TRUE(PostedTexts().empty());
    EXPECT_FALSE(_pView->IsVassalPending());
    // DAN is alive and so cannot be released, which makes the dialog invalid from the start.
    CCreateVassalDialog late(&_Host, _pView.get(), Tag("DAN"), Tag("SWE"));
    EXPECT_FALSE(late.IsValid());
}
