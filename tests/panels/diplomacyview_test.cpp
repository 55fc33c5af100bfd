// The diplomacy view beside a foreign province, its action list and request dialog, the spy
// view and the three offer dialogs, on the GUI harness with the bundled interface files over
// the small world: what each shows, what each row opens, the one command each answer posts
// (and what its execution makes of it), the chance word without a draw of any generator, and
// the rebuilds that must leave open dialogs working.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command/diplomaticactioncommand.h"
#include "command/sendspycommand.h"
#include "country/alliance.h"
#include "country/country.h"
#include "country/countrytest.h"
#include "country/guarantee.h"
#include "country/relation.h"
#include "country/royalmarriage.h"
#include "country/subsidies.h"
#include "country/union.h"
#include "country/vassal.h"
#include "database/defines.h"
#include "database/spyaction.h"
#include "database/spyactiondatabase.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/diplomaticaction.h"
#include "diplomacy/loanaction.h"
#include "diplomacy/sellprovaction.h"
#include "diplomacy/warsubsidyaction.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "gui/checkbox.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/scrollbar.h"
#include "gui/textbox.h"
#include "panelharness.h"
#include "panels/diplomacyview.h"
#include "panels/offerloandialog.h"
#include "panels/provinceview.h"
#include "panels/sellprovdialog.h"
#include "panels/spiesview.h"
#include "panels/warsubsidydialog.h"
#include "windowcontract.h"

namespace
{
// The texts whose arguments the tests read; every other key shows itself.
const char* const DIPLOMACY_TEXTS = "RELATION;rel $RELATION$;x\n"
                          "SPY_SEND_TITLE;spy on $WHO$;x\n"
                          "SELLPROV_OFFDESC;$PROV$ to $RECIPIENT$ for $PRICE$;x\n"
                          "COURT_ADM;adm $VALUE$;x\n"
                          "MONTHS;months;x\n"
                          "YEARS;years;x\n";

// Both numbers are the first argument of SetEnvoys, so each picks one kind of envoy. A test that
// gives or takes spies leaves the five diplomats of SetUp as they were.
constexpr int DIPLOMATS = CDiplomaticAction::_DIPLOMATS_;
constexpr int SPIES = 3;

// Fixture for all the tests of the file. SWE is the player; the other six countries are the
// foreign sides. The helpers read the live views, the dialogs kept by _Host and the queue of
// posted commands, so their answers change with every Open, Poll or Update in between.
class DiplomacyViewTest : public paneltest::CPanelTest
{
protected:
    DiplomacyViewTest() : CPanelTest(DIPLOMACY_TEXTS) {}

    void SetUp() override
    {
        // The base runs first because the lines after it need the countries, the provinces and the
        // harness to exist.
        CPanelTest::SetUp();
        GetGameState().SetDate(CDate("1500.1.15"));
        const char* const apTags[7] = {"SWE", "DAN", "NOR", "POL", "FRA", "ENG", "CAS"};
        for (int i = 0; i < 7; ++i)
        {
            // Tag i has its capital in province i + 1, and the tests rely on these numbers:
            // Open(1) is the player's own province, Open(2) Denmark, Open(3) Norway, Open(4)
            // Poland, Open(5) France.
            Country(apTags[i]).SetCapital(i + 1);
            Province(i + 1).SetDiscoveredBy(Tag("SWE"), true);
            // Five diplomats for each country, so that the rows can be sent unless a test brings
            // in another reason against it.
            Country(apTags[i]).SetEnvoys(DIPLOMATS, CFixedPoint(5));
        }
        _Host._pGraphics = &_pHarness->Graphics();
    }

    void TearDown() override
    {
        // The dialogs are destroyed first, while the harness and the world they were opened on
        // still stand; the base teardown comes last. The spy missions and defines are released
        // here whether or not the test loaded its own, so that nothing loaded by one test reaches
        // the next.
        _Host._apDialogs.clear();
        ReleaseSpyActionDatabase();
        ReleaseDefines();
        CPanelTest::TearDown();
    }

    CDiplomacyView& View() const { return *_pPanel->GetDiplomacyView(); }
    CSpiesView& Spies() const { return *_pPanel->GetSpiesView(); }
    CWindow* Window() const { return View().GetWindow(); }
    std::string Text(const char* pName) const
    {
        // A missing box fails the test but yields an empty string, so the remaining checks still
        // run instead of reading through null.
        const CTextBox* pBox = Window()->FindTextBox(CString(pName));
        EXPECT_NE(pBox, nullptr) << pName;
        return pBox != nullptr ? pBox->GetText().ToStdString() : std::string();
    }

    std::vector<CDiplomaticActionEntry*> Rows() const
    {
        // The pointers belong to the list and hold only until it is filled again. A test that
        // causes a rebuild asks for the rows anew instead of keeping the old ones.
        std::vector<CDiplomaticActionEntry*> apRows;
        for (CListEntry* pRow : View().GetActionList()->GetRows())
            apRows.push_back(dynamic_cast<CDiplomaticActionEntry*>(pRow));
        return apRows;
    }
    CDiplomaticActionEntry* Row(std::uint32_t iType) const
    {
        // The first row with the type wins. Null means that the list has no such row, which some
        // tests expect as the right answer.
        for (CDiplomaticActionEntry* pRow : Rows())
            if (pRow->GetAction().GetType() == iType)
                return pRow;
        return nullptr;
    }
    std::vector<std::uint32_t> RowTypes() const
    {
        // The types are copied out, so a loop over them may click rows and rebuild the list
        // without losing its place.
        std::vector<std::uint32_t> aiTypes;
        for (CDiplomaticActionEntry* pRow : Rows())
            aiTypes.push_back(pRow->GetAction().GetType());
        return aiTypes;
    }

    // The row's click, as its button reports it; the dialog it opened, or null.
    template <typename TDialog = CDialog>
    TDialog* Click(std::uint32_t iType)
    {
        // A new dialog is noticed by the growth of the host's list: with two dialogs before the
        // click and three after it, the last one is the new one. If the count stays the same, as
        // for the peace request, the answer is null without a failure.
        const std::size_t iBefore = _Host._apDialogs.size();
        CDiplomaticActionEntry* pRow = Row(iType);
        EXPECT_NE(pRow, nullptr) << iType;
        if (pRow == nullptr)
            return nullptr;
        pRow->Select();
        if (_Host._apDialogs.size() == iBefore)
            return nullptr;
        // The cast also checks the kind of dialog: a row that opens another kind than TDialog
        // fails here and gives null.
        auto* pDialog = dynamic_cast<TDialog*>(_Host._apDialogs.back().get());
        EXPECT_NE(pDialog, nullptr);
        return pDialog;
    }

    // The actions of the posted commands since the last call, in order.
    std::vector<std::unique_ptr<CCommand>> TakePosted()
    {
        std::vector<std::unique_ptr<CCommand>> apTaken;
        while (Posted().GetCount() > 0)
        {
            // The pointer is taken out of the head node before the node is removed. From then on
            // the vector owns the command, and because the queue ends empty, a second call returns
            // only what was posted since.
            apTaken.emplace_back(Posted().GetHead()->GetValue());
            Posted().RemoveHead();
        }
        return apTaken;
    }
    static const CDiplomaticAction& ActionOf(const CCommand& command)
    {
        // A cast to a reference throws when the command is of another kind, which ends the test as
        // failed. The action is read inside the command, so the vector from TakePosted must
        // outlive the result.
        return dynamic_cast<const CDiplomaticActionCommand&>(command).GetAction();
    }

    static void SetSlider(CDialog& dialog, float fValue)
    {
        // The dialogs take the slider's value over at their next frame, so a caller must run
        // _Host.Poll() before it reads the amount.
        CScrollBar* pSlider = dialog.GetWindow()->FindScrollBar(CString("money_slider"));
        // ASSERT leaves only this helper; the calling test goes on with the slider unmoved.
        ASSERT_NE(pSlider, nullptr);
        pSlider->SetValue(fValue, false);
    }
    static std::string Instant(CDialog& dialog, const char* pName)
    {
        // Same contract as Text, for the instant text boxes of a dialog: a missing box is a
        // failure and an empty string.
        const CInstantTextBox* pBox = dialog.GetWindow()->FindInstantTextBox(CString(pName));
        EXPECT_NE(pBox, nullptr) << pName;
        return pBox != nullptr ? pBox->GetText().ToStdString() : std::string();
    }

    void LoadSpyActions(const std::string& sText)
    {
        // The missions loaded before are dropped first, so that index 0 is the first mission of
        // sText.
        ReleaseSpyActionDatabase();
        GetSpyActionDatabase()->Load(*Reader("spies.txt", sText));
    }
    void LoadDefines(const std::string& sText)
    {
        // Called for the file it writes into the test's game folder; the returned reader is not
        // used, because the defines are loaded by path two lines below.
        Reader("defines.txt", sText);
        ReleaseDefines();
        GetDefines()->Load(CString(_game.Join("defines.txt").c_str()));
    }
};
}

// Walks through every place that looks up a child of a window, then reads the lookup logs: a name
// the interface files lack would have left an entry there. The second half builds the dialog and
// row windows directly and checks the kind of each child.
TEST_F(DiplomacyViewTest, EveryChildTheViewsAndDialogsLookUpIsInTheBundledTree)
{
    // One mission is enough, but it is needed: without it the spy view would have no row to select
    // further down.
    LoadSpyActions("watch = { cost = 10 difficulty = 1 }\n");
    Open(2);
    ASSERT_TRUE(View().IsShown());
    _pPanel->Update(0.0f);
    // The tooltips are asked for only because answering them makes further lookups; their texts
    // are tested elsewhere.
    for (const char* pName : {"send_spy_button", "label_relation", "advisor_1", "religion_icon", "administration_stars"})
        (void)View().GetTooltip(Window()->FindChild(CString(pName)));
    // These four types cover the general request dialog and the three offer dialogs.
    for (std::uint32_t iType : {_KEYWORD_ALLIANCEACTION_, _KEYWORD_OFFERLOAN_, _KEYWORD_WARSUBSIDY_, _KEYWORD_SELLPROV_})
        EXPECT_NE(Click(iType), nullptr) << iType;
    _pPanel->OnSendSpy();
    ASSERT_TRUE(Spies().IsShown());
    auto* pSpyRow = dynamic_cast<CSpyActionEntry*>(*Spies().GetActionList()->GetRows().begin());
    ASSERT_NE(pSpyRow, nullptr);
    pSpyRow->Select();
    _Host.Poll();
    // The first log entry is read only when the expectation fails, and then the log has at least
    // one; on success the streamed part is not evaluated.
    for (const CPanelLookup* pLookup : {&View().GetLookup(), &Spies().GetLookup(), &_pPanel->GetLookup()})
        EXPECT_TRUE(pLookup->GetLogged().empty()) << pLookup->GetLogged()[0].ToStdString();
    // Counts the icons that were really found, since a null entry in the array would otherwise go
    // unnoticed.
    EXPECT_EQ(CDiplomacyView::_IDEA_ICONS_,
              std::count_if(View().GetIdeaIcons().begin(), View().GetIdeaIcons().end(), [](CIcon* p) { return p != nullptr; }));

    // The children the dialogs and rows read, of the kinds they read them as.
    using guiharness::EWindowChild;
    // Each entry names a window type and the children that must exist in it with exactly that
    // kind. A child a dialog starts to read belongs in this table too.
    const std::pair<const char*, std::vector<guiharness::SWindowChild>> aTypes[] = {
        {"DefaultDiplomacyDialog", {{EWindowChild::_TEXT_BOX_, "chance_string"}}},
        {"SellProvDialog",
         {{EWindowChild::_SCROLL_BAR_, "money_slider"}, {EWindowChild::_INSTANT_TEXT_BOX_, "money_value"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}, {EWindowChild::_LIST_BOX_, "provincelist"}}},
        {"WarSubsidyDialog",
         {{EWindowChild::_SCROLL_BAR_, "money_slider"}, {EWindowChild::_INSTANT_TEXT_BOX_, "money_value"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "duration_value"}, {EWindowChild::_BUTTON_, "increase_duration_button"},
          {EWindowChild::_BUTTON_, "decrease_duration_button"}}},
        {"OfferLoanDialog",
         {{EWindowChild::_SCROLL_BAR_, "money_slider"}, {EWindowChild::_INSTANT_TEXT_BOX_, "money_value"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "intrest_value"}, {EWindowChild::_INSTANT_TEXT_BOX_, "duration_value"},
          {EWindowChild::_BUTTON_, "increase_intrest_button"}, {EWindowChild::_BUTTON_, "decrease_intrest_button"},
          {EWindowChild::_BUTTON_, "increase_duration_button"}, {EWindowChild::_BUTTON_, "decrease_duration_button"}}},
        {"sell_province_entry",
         {{EWindowChild::_CHECK_BOX_, "sell_prov_button"}, {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}}},
        {"actionentry",
         {{EWindowChild::_BUTTON_, "button_diploaction"}, {EWindowChild::_ICON_, "banner"},
          {EWindowChild::_TEXT_BOX_, "Cost"}, {EWindowChild::_TEXT_BOX_, "Chance"}}},
        {"diploactionentry", {{EWindowChild::_BUTTON_, "button_diploaction"}}},
        {"domestic_entry", {{EWindowChild::_INSTANT_TEXT_BOX_, "text"}}},
    };
    for (const auto& [pType, aChildren] : aTypes)
    {
        std::string sProblems;
        CWindow* pWindow = guiharness::MakeWindow(_pHarness->Manager(), pType, aChildren, sProblems, &_pHarness->Scene());
        EXPECT_TRUE(sProblems.empty()) << pType << ": " << sProblems;
        // Only a window that was made can be closed; a failed one has already been reported
        // through sProblems.
        if (pWindow != nullptr)
            pWindow->Close();
    }
}

// Several countries get two ties at once, so the key that comes out shows which test is asked
// first: war before the royal marriage for DAN, the alliance before the guarantee for NOR. POL has
// guarantees both ways, and one of them wins.
TEST_F(DiplomacyViewTest, TheRelationLabelTakesTheFirstTestThatHolds)
{
    StartWar("war", {"SWE"}, {"DAN"});
    Conclude<CRoyalMarriage>("SWE", "DAN");
    Conclude<CAlliance>("SWE", "NOR");
    Conclude<CGuarantee>("SWE", "NOR");
    Conclude<CGuarantee>("SWE", "POL");
    Conclude<CGuarantee>("POL", "SWE");
    Conclude<CGuarantee>("FRA", "SWE");
    Conclude<CUnion>("SWE", "ENG");
    Conclude<CVassal>("CAS", "SWE");
    const std::pair<const char*, const char*> aCases[] = {
        {"DAN", "ATWARWITHUS"},    {"NOR", "ALLIEDWITHTHEM"}, {"POL", "THEYGUARANTING"},
        {"FRA", "WEGUARANTEED"},   {"ENG", "INUNIONUS"},      {"CAS", "OURVASSAL"},
    };
    for (const auto& [pTag, pKey] : aCases)
        EXPECT_STREQ(pKey, CDiplomacyView::RelationKey(RelationOf("SWE", pTag))) << pTag;
    // FRA answered WEGUARANTEED a moment ago. With the vassalage added on top the answer changes,
    // so the vassal test must come before that of the guarantee.
    Conclude<CVassal>("SWE", "FRA");
    EXPECT_STREQ("LEADVASSALWE", CDiplomacyView::RelationKey(RelationOf("SWE", "FRA")));
    // The view writes the key's text, the value through "RELATION".
    RelationOf("SWE", "NOR").SetValue(CFixedPoint::FromRaw(-37900));
    Open(3);
    EXPECT_EQ("ALLIEDWITHTHEM", Text("label_relation"));
    // The raw value counts thousandths, so -37900 is -37.9. It is cut towards zero and shown as
    // -37, not rounded to -38.
    EXPECT_EQ("rel -37", Text("label_relation_value"));
    EXPECT_EQ(Tag("NOR").GetName().ToStdString(), Text("label_nation"));
}

TEST_F(DiplomacyViewTest, TheValuesAreWrittenInTheirForms)
{
    // The fraction is cut off before the sign is chosen: 1.999 gives +1, and -0.5 becomes zero and
    // so takes the plus sign.
    for (const auto& [fValue, pText] : {std::pair<float, const char*>{0.0f, "+0"}, {1.999f, "+1"}, {-0.5f, "+0"}, {-1.0f, "-1"}, {3.0f, "+3"}})
        EXPECT_EQ(pText, CDiplomacyView::StabilityText(CFixedPoint(fValue)).ToStdString()) << fValue;
    // The pairs fit the skill minus 2, held between 0 and 6: skill 3 gives 1, 8 gives 6, and 9
    // would give 7 but stays at 6. Skills 0 to 2 share frame 0.
    for (const auto& [iSkill, iFrame] : {std::pair<int, int>{0, 0}, {1, 0}, {2, 0}, {3, 1}, {8, 6}, {9, 6}})
        EXPECT_EQ(iFrame, CDiplomacyView::StarFrame(iSkill)) << iSkill;
    // 32 characters whole, 33 the name alone.
    const CString sTitle("King of the North");                      // 17
    // Title 17, one space and a name of 14 make exactly 32, the longest text kept whole. The next
    // case has one letter more and loses the title.
    EXPECT_EQ("King of the North Gustav Eriksso",
              CDiplomacyView::RulerText(sTitle, CString("Gustav Eriksso")).ToStdString());
    EXPECT_EQ("Gustav Eriksson", CDiplomacyView::RulerText(sTitle, CString("Gustav Eriksson")).ToStdString());

    // Two countries share the highest prestige: both are first.
    Country("DAN").AddPrestige(CFixedPoint(0.4f));
    Country("NOR").AddPrestige(CFixedPoint(0.4f));
    Country("POL").AddPrestige(CFixedPoint(0.1f));
    Open(2);
    EXPECT_EQ("#1", Text("value_rank"));
    // The expected text is worked out from the prestige the country really has, times 100 and
    // without decimals, and not from the 0.4 added above.
    EXPECT_EQ(CString(Country("DAN").GetPrestige() * CFixedPoint(100), 0).ToStdString(), Text("value_prestige"));
    Open(3);
    EXPECT_EQ("#1", Text("value_rank"));
    Open(4);
    // The rank is one more than the number of countries with higher prestige. Two stand above
    // Poland, so it is third and no country is second.
    EXPECT_EQ("#3", Text("value_rank"));
    // No status lines: the one empty first row.
    CListBox* pStatus = dynamic_cast<CListBox*>(Window()->FindListBox(CString("label_diplostatus_list")));
    ASSERT_NE(pStatus, nullptr);
    ASSERT_EQ(1, pStatus->GetRowCount());
    // The small world has no technology tables: the texts keep what the file gave them.
    EXPECT_EQ("", Text("land_tech"));
}

TEST_F(DiplomacyViewTest, TheSpyButtonAndItsTooltipFollowTheSpiesOfThePlayer)
{
    Open(2);
    CEngineButton* pSpy = Window()->FindButton(CString("send_spy_button"));
    ASSERT_NE(pSpy, nullptr);
    // The owner name is how the panel finds the view that answers for a button, so a wrong name
    // would lose the tooltip.
    EXPECT_EQ("diplomacy_view", pSpy->GetOwnerName().ToStdString());
    Country("SWE").SetEnvoys(SPIES, CFixedPoint(0.5f));
    // The button takes its state only when the view updates, so each change of the spies is
    // followed by an Update. Half a spy does not count: the button needs a whole one.
    View().Update();
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pSpy->GetState());
    EXPECT_EQ("NO_SPIES_TO_SEND", _pPanel->GetTooltip(pSpy)._sText.ToStdString());
    Country("SWE").SetEnvoys(SPIES, CFixedPoint(1));
    View().Update();
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, pSpy->GetState());
    // The tooltip gives only the reason against sending; when a spy can go it is empty.
    EXPECT_EQ("", _pPanel->GetTooltip(pSpy)._sText.ToStdString());
    // No advisor: the second advisor's icon answers nothing; the ruler's stars name the skill.
    EXPECT_EQ("", View().GetTooltip(Window()->FindIcon(CString("advisor_2")))._sText.ToStdString());
    // The relation's change over a year: green when it grows, red when it falls.
    const auto yearly = [] {
        char acText[32];
        // Repeats the view's arithmetic step by step, through float and times twelve, so that both
        // round to the same two decimals. A monthly change of 0.1 gives "1.20". The value is read
        // at each call, so the second use sees the change made by SetBadboy.
        std::snprintf(acText, sizeof(acText), "%.2f",
                      static_cast<double>(static_cast<float>(Country("SWE").GetMonthlyRelationChange(Tag("DAN")).ToDouble()) * 12.0f));
        return std::string(acText);
    };
    // Makes sure the world really is in the green case; otherwise the next check would fail for a
    // reason that has nothing to do with the text.
    ASSERT_GE(Country("SWE").GetMonthlyRelationChange(Tag("DAN")), CFixedPoint(0));
    // The colour letters G, R and W are no hexadecimal digits, so each \xA7 escape ends where it
    // should. A letter from A to F directly after it would be read as part of the escape.
    EXPECT_EQ("RELATION_CHANGE_VALUE \xA7G" + yearly() + "\xA7W",
              View().GetTooltip(Window()->FindTextBox(CString("label_relation")))._sText.ToStdString());
    // This much badboy turns the monthly change negative, which the next line confirms before the
    // red text is tested. The label and the value box both answer with the yearly change; the
    // nation's name answers nothing.
    Country("SWE").SetBadboy(CFixedPoint(21));
    ASSERT_LT(Country("SWE").GetMonthlyRelationChange(Tag("DAN")), CFixedPoint(0));
    EXPECT_EQ("RELATION_CHANGE_VALUE \xA7R" + yearly() + "\xA7W",
              View().GetTooltip(Window()->FindTextBox(CString("label_relation_value")))._sText.ToStdString());
    EXPECT_EQ("", View().GetTooltip(Window()->FindTextBox(CString("label_nation")))._sText.ToStdString());
}

TEST_F(DiplomacyViewTest, TheActionListFollowsTheRelation)
{
    Open(2);
    // The full list for a country without any special tie to the player: 16 rows. Comparing whole
    // vectors also catches a swapped, doubled or additional row.
    const std::vector<std::uint32_t> aiPlain = {
        _KEYWORD_DECLAREWAR_,      _KEYWORD_ROYAL_MARRIAGE_, _KEYWORD_ALLIANCEACTION_, _KEYWORD_EMBARGOACTION_,
        _KEYWORD_TRADEAGREEMENTACTION_, _KEYWORD_VASSALACTION_, _KEYWORD_GUARANTEEACTION_, _KEYWORD_WARNINGACTION_,
        _KEYWORD_MILACCESS_,       _KEYWORD_OFFERMILACCESS_, _KEYWORD_GIFTACTION_,     _KEYWORD_INSULTACTION_,
        _KEYWORD_CLAIMACTION_,     _KEYWORD_OFFERLOAN_,      _KEYWORD_WARSUBSIDY_,     _KEYWORD_SELLPROV_};
    EXPECT_EQ(aiPlain, RowTypes());
    // Every row's captioned button routes its tooltip to the view: the action's description.
    for (CDiplomaticActionEntry* pRow : Rows())
    {
        CEngineButton* pButton = pRow->GetButton();
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ("diplomacy_view", pButton->GetOwnerName().ToStdString());
        const CTooltip tip = _pPanel->GetTooltip(pButton);
        EXPECT_EQ(pRow->GetAction().GetDescription().ToStdString(), tip._sText.ToStdString());
        EXPECT_EQ(220, tip._nX);
    }

    // At war the peace request comes first; its click opens the peace window, no dialog.
    StartWar("war", {"SWE"}, {"DAN"});
    // The open list was made before the war, so the province is chosen again to have it built for
    // the new relation.
    Open(2);
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(_KEYWORD_REQUESTPEACE_, RowTypes()[0]);
    EXPECT_EQ(nullptr, Click(_KEYWORD_REQUESTPEACE_));
    // The null from Click could also mean that nothing happened; the counter shows that the peace
    // window was asked for, and exactly once.
    EXPECT_EQ(1, _Host._iPeaceWindows);
    EXPECT_TRUE(_Host._apDialogs.empty());

    // The overlord of the country has the annexation second.
    Conclude<CVassal>("SWE", "NOR");
    Open(3);
    // Guards the index 1 read on the next line.
    ASSERT_GE(Rows().size(), 2u);
    EXPECT_EQ(_KEYWORD_ANNEXATIONACTION_, RowTypes()[1]);

    // Subsidies the country pays the player: no row; the player's own: a row that cancels them
    // through the request dialog.
    Conclude<CSubsidies>("POL", "SWE");
    Open(4);
    EXPECT_EQ(nullptr, Row(_KEYWORD_WARSUBSIDY_));
    Conclude<CSubsidies>("SWE", "FRA");
    Open(5);
    ASSERT_NE(Row(_KEYWORD_WARSUBSIDY_), nullptr);
    // A false value marks the action as ending the agreement. Such a row needs no amount or
    // duration, so it must open the plain request dialog and not CWarSubsidyDialog, which the cast
    // inside Click checks.
    EXPECT_FALSE(Row(_KEYWORD_WARSUBSIDY_)->GetAction().GetValue());
    EXPECT_NE(Click<CDiplomaticActionDialog>(_KEYWORD_WARSUBSIDY_), nullptr);
    for (std::uint32_t iType : RowTypes())
        EXPECT_NE(_KEYWORD_CALLACTION_, iType);
}

TEST_F(DiplomacyViewTest, ADiplomatUnderWayDisablesARowUntilThePauseIsOver)
{
    Open(2);
    CDiplomaticActionEntry* pInsult = Row(_KEYWORD_INSULTACTION_);
    ASSERT_NE(pInsult, nullptr);
    // CanSend is true before and during the pause, so the disabled button below can only come from
    // the recent diplomat and not from the action itself.
    ASSERT_TRUE(pInsult->GetAction().CanSend());
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, pInsult->GetButton()->GetState());
    Country("SWE").SetLastSendDiplomat(Tag("DAN"), Today());
    ASSERT_TRUE(Country("SWE").HasRecentDiplomat(Tag("DAN")));
    _pPanel->Update(0.0f);
    // The update may have made new rows, so the row is looked up again and the old pointer is not
    // used.
    pInsult = Row(_KEYWORD_INSULTACTION_);
    ASSERT_TRUE(pInsult->GetAction().CanSend());
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pInsult->GetButton()->GetState());
    // One day past the date the country keeps for Denmark is enough to enable the row again.
    CDate later = Country("SWE").GetLastSendDiplomat(Tag("DAN"));
    later.AddDays(1);
    GetGameState().SetDate(later);
    _pPanel->Update(0.0f);
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, Row(_KEYWORD_INSULTACTION_)->GetButton()->GetState());
}

TEST_F(DiplomacyViewTest, ARebuildWhileHiddenKeepsTheNewRowsHidden)
{
    Open(2);
    _pPanel->Hide();
    View().FillActionList(Tag("DAN"));
    ASSERT_FALSE(Rows().empty());
    EXPECT_FALSE(View().GetActionList()->IsShown());
    // The buttons are checked one by one, because the list's own flag says nothing about a button
    // that the rebuild showed by mistake.
    for (CDiplomaticActionEntry* pRow : Rows())
        EXPECT_FALSE(pRow->GetButton()->IsShown());
}

TEST_F(DiplomacyViewTest, TheChanceWordFollowsItsBoundsAndDrawsFromNoGenerator)
{
    // Both ends of each band: 0 and less is impossible, then 1 to 9, 10 to 19, 20 to 49, 50 to 74
    // and 75 to 99. An upper bound moved by one, say 50 counted as maybe, fails here.
    const std::pair<int, const char*> aChances[] = {
        {-5, "DIPCHANCE_IMPOSSIBLE"}, {0, "DIPCHANCE_IMPOSSIBLE"}, {1, "DIPCHANCE_VUNLIKELY"}, {9, "DIPCHANCE_VUNLIKELY"},
        {10, "DIPCHANCE_UNLIKELY"},   {19, "DIPCHANCE_UNLIKELY"},  {20, "DIPCHANCE_MAYBE"},    {49, "DIPCHANCE_MAYBE"},
        {50, "DIPCHANCE_LIKELY"},     {74, "DIPCHANCE_LIKELY"},    {75, "DIPCHANCE_VLIKELY"},  {99, "DIPCHANCE_VLIKELY"}};
    for (const auto& [iChance, pKey] : aChances)
        EXPECT_STREQ(pKey, CDiplomacyView::ChanceKey(iChance)) << iChance;

    // Every row's dialog opens without a draw of the game's generator or of the answers' one;
    // at war too, where the peace request goes to the peace window.
    StartWar("war", {"SWE"}, {"NOR"});
    // The count and both generator states are noted before the first dialog opens. Merely looking
    // at an offer must not use up a random number, or the same game would go on differently after
    // it.
    const std::uint32_t iCalls = GetRandomCallCount();
    const std::uint32_t iState = GetGlobalRandom().GetState();
    const std::uint32_t iAnswers = GetGameState().GetAnswerRandom().GetState();
    for (int iProvince : {2, 3})
    {
        Open(iProvince);
        for (std::uint32_t iType : RowTypes())
            (void)Click(iType);
    }
    EXPECT_EQ(iCalls, GetRandomCallCount());
    EXPECT_EQ(iState, GetGlobalRandom().GetState());
    EXPECT_EQ(iAnswers, GetGameState().GetAnswerRandom().GetState());
    // Makes sure the loop really opened dialogs, since with empty lists the three checks above
    // would pass too. Nothing polls in between, so the dialogs of both provinces stay in the list
    // and add up.
    EXPECT_GE(_Host._apDialogs.size(), 30u);

    // A proposal has its word, a declaration of war none.
    Open(2);
    auto* pAlliance = Click<CDiplomaticActionDialog>(_KEYWORD_ALLIANCEACTION_);
    ASSERT_NE(pAlliance, nullptr);
    const CString sWord = pAlliance->GetWindow()->FindTextBox(CString("chance_string"))->GetText();
    // The expected word comes from the dialog's own action, so the test holds whatever the
    // evaluation gives in this world.
    EXPECT_EQ(CDiplomacyView::ChanceKey(pAlliance->GetAction().AIEvaluate()), sWord.ToStdString());
    auto* pWar = Click<CDiplomaticActionDialog>(_KEYWORD_DECLAREWAR_);
    ASSERT_NE(pWar, nullptr);
    // The box exists in this dialog as well; it is just left empty.
    EXPECT_EQ("", pWar->GetWindow()->FindTextBox(CString("chance_string"))->GetText().ToStdString());
}

TEST_F(DiplomacyViewTest, TheRequestDialogPostsOneCommandDatedTodayOrNothing)
{
    Open(2);
    auto* pDialog = Click<CDiplomaticActionDialog>(_KEYWORD_ALLIANCEACTION_);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(_pPanel->GetPosition(), pDialog->GetPosition());
    // Its copy outlives the rows it came from.
    View().FillActionList(Tag("DAN"));
    pDialog->OnAgree();
    // The dialog stays in the host's list until the next Poll, so a second click can still reach
    // it. It must not post the alliance twice.
    pDialog->OnAgree();
    std::vector<std::unique_ptr<CCommand>> apPosted = TakePosted();
    ASSERT_EQ(1u, apPosted.size());
    const CDiplomaticAction& sent = ActionOf(*apPosted[0]);
    EXPECT_EQ(_KEYWORD_ALLIANCEACTION_, sent.GetType());
    EXPECT_EQ(Today(), sent.GetDate());
    EXPECT_EQ(Today(), sent.GetLastCommandDate());
    EXPECT_EQ(Tag("DAN").GetIndex(), sent.GetRecipient().GetIndex());
    _Host.Poll();
    EXPECT_TRUE(_Host._apDialogs.empty());

    // Decline: nothing posted, the list made anew.
    auto* pDecline = Click<CDiplomaticActionDialog>(_KEYWORD_INSULTACTION_);
    ASSERT_NE(pDecline, nullptr);
    // The pressed state serves as a marker: had Decline left the old rows in place, it would still
    // be there at the check below.
    Row(_KEYWORD_INSULTACTION_)->GetButton()->SetState(CEngineButton::_STATE_PRESSED_);
    pDecline->OnDecline();
    EXPECT_TRUE(TakePosted().empty());
    EXPECT_NE(CEngineButton::_STATE_PRESSED_, Row(_KEYWORD_INSULTACTION_)->GetButton()->GetState());

    // Choosing an own province hides the view: the open dialog goes at the next frame, unposted.
    auto* pOpen = Click<CDiplomaticActionDialog>(_KEYWORD_INSULTACTION_);
    ASSERT_NE(pOpen, nullptr);
    // With the view shown, a frame leaves the dialog alone. This makes sure that it is the change
    // of province below that ends it.
    _Host.Poll();
    ASSERT_EQ(1u, _Host._apDialogs.size());
    Open(1);
    EXPECT_FALSE(View().IsShown());
    _Host.Poll();
    EXPECT_TRUE(_Host._apDialogs.empty());
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(DiplomacyViewTest, AnUpdateAfterARelationChangeWritesTheViewAgainAndNoSavedState)
{
    Open(2);
    EXPECT_EQ("NEUTRAL", Text("label_relation"));
    // The relation's changed mark is cleared next, so that the alliance alone sets it for the
    // Update under test.
    CRelation& relation = RelationOf("SWE", "DAN");
    (void)relation.ConsumeChanged();
    Conclude<CAlliance>("SWE", "DAN");
    // Written after the alliance but before the update, so any difference at the end is the work
    // of the update itself.
    const std::string sSweden = WriteMembersText(Country("SWE"));
    const std::string sDenmark = WriteMembersText(Country("DAN"));
    _pPanel->Update(0.0f);
    EXPECT_EQ("ALLIEDWITHTHEM", Text("label_relation"));
    ASSERT_NE(Row(_KEYWORD_ALLIANCEACTION_), nullptr);
    EXPECT_FALSE(Row(_KEYWORD_ALLIANCEACTION_)->GetAction().GetValue()) << "the list offers to break it now";
    // The update has used up the mark, so the next frame does not write the same change again. The
    // members' texts below are still equal, so the mark is no part of them.
    EXPECT_FALSE(relation.ConsumeChanged());
    EXPECT_EQ(sSweden, WriteMembersText(Country("SWE")));
    EXPECT_EQ(sDenmark, WriteMembersText(Country("DAN")));
}

TEST_F(DiplomacyViewTest, TheSpyViewListsEveryMissionAndItsDialogPostsSendSpy)
{
    // Three missions with different demands: the first has none, the second wants a capital, the
    // third a port.
    LoadSpyActions("watch = { cost = 37 difficulty = 1 }\n"
                   "assassinate = { cost = 10 difficulty = 1 capital = yes }\n"
                   "sink = { cost = 10 difficulty = 1 port = yes }\n");
    // Money for any of the three missions, so that the lack of spies is what keeps the first one
    // from going.
    Country("SWE").AddToTreasury(CFixedPoint(500));
    Country("SWE").SetEnvoys(SPIES, CFixedPoint(0));
    // Province 8 is Denmark's, not its capital.
    GiveCity(8, "DAN", 1);
    // SetUp made only provinces 1 to 7 known to the player, so the eighth needs it here.
    Province(8).SetDiscoveredBy(Tag("SWE"), true);
    Open(8);
    _pPanel->OnSendSpy();
    ASSERT_TRUE(Spies().IsShown());
    EXPECT_EQ(Tag("DAN").GetIndex(), Spies().GetTargetTag().GetIndex());
    EXPECT_EQ("spy on " + Province(8).GetName().ToStdString() + ", " + Tag("DAN").GetName().ToStdString(),
              Spies().GetWindow()->FindTextBox(CString("label_sendspyto"))->GetText().ToStdString());
    // Reads the rows afresh at every call, because Decline rebuilds the list and would leave a
    // kept vector pointing at rows that are gone.
    auto rows = [&] {
        std::vector<CSpyActionEntry*> apRows;
        for (CListEntry* pRow : Spies().GetActionList()->GetRows())
            apRows.push_back(dynamic_cast<CSpyActionEntry*>(pRow));
        return apRows;
    };
    // One row a mission in file order, all disabled without a spy.
    ASSERT_EQ(3u, rows().size());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(GetSpyActionDatabase()->Get(i), rows()[static_cast<std::size_t>(i)]->GetAction());
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, rows()[static_cast<std::size_t>(i)]->GetButton()->GetState());
        EXPECT_EQ("spy_view", rows()[static_cast<std::size_t>(i)]->GetButton()->GetOwnerName().ToStdString());
    }
    CWindow* pFirst = rows()[0]->GetWindow();
    EXPECT_EQ("37.0\xA4", pFirst->FindTextBox(CString("Cost"))->GetText().ToStdString());
    // The second mission wants a capital and province 8 is not one, so its chance is shown as
    // zero.
    EXPECT_EQ("0%", rows()[1]->GetWindow()->FindTextBox(CString("Chance"))->GetText().ToStdString());
    // The tooltip of a row's button says why, and describes the mission.
    const CTooltip tip = _pPanel->GetTooltip(rows()[0]->GetButton());
    EXPECT_EQ(Country("SWE").GetSpyMissionText(*rows()[0]->GetAction(), Province(8)).ToStdString(), tip._sText.ToStdString());
    EXPECT_EQ(rows()[0]->GetAction()->GetDesc().ToStdString(), tip._sDelayedText.ToStdString());
    EXPECT_EQ("", Spies().GetTooltip(Spies().GetWindow()->FindButton(CString("back_button")))._sText.ToStdString());

    // With a spy the first mission can go; Decline rebuilds the rows with their new states.
    Country("SWE").SetEnvoys(SPIES, CFixedPoint(2));
    // The button still has its disabled state from before the spies came. Select is called
    // directly and does not depend on it; only the rebuild after Decline brings the state up to
    // date.
    rows()[0]->Select();
    ASSERT_EQ(1u, _Host._apDialogs.size());
    auto* pDecline = dynamic_cast<CSendSpyDialog*>(_Host._apDialogs.back().get());
    ASSERT_NE(pDecline, nullptr);
    pDecline->OnDecline();
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, rows()[0]->GetButton()->GetState());
    EXPECT_TRUE(TakePosted().empty());
    _Host.Poll();

    // Agree posts send_spy for the province and hides the view, even after the panel moved on.
    rows()[0]->Select();
    auto* pDialog = dynamic_cast<CSendSpyDialog*>(_Host._apDialogs.back().get());
    ASSERT_NE(pDialog, nullptr);
    // Poll drops a dialog that is no longer valid, so being kept here is the proof that this one
    // still is.
    _Host.Poll();
    ASSERT_EQ(1u, _Host._apDialogs.size()) << "valid while the spy can go";
    pDialog->OnAgree();
    EXPECT_FALSE(Spies().IsShown());
    std::vector<std::unique_ptr<CCommand>> apPosted = TakePosted();
    ASSERT_EQ(1u, apPosted.size());
    const auto& order = dynamic_cast<const CSendSpyCommand&>(*apPosted[0]);
    EXPECT_EQ(8, order.GetTarget());
    EXPECT_EQ(GetSpyActionDatabase()->Get(0), order.GetAction());
    EXPECT_EQ(Tag("SWE").GetIndex(), order.GetCountry().GetIndex());

    // A dialog whose spy can no longer go is dropped without an order.
    Open(8);
    _pPanel->OnSendSpy();
    rows()[0]->Select();
    _Host.Poll();
    ASSERT_EQ(1u, _Host._apDialogs.size());
    // The dialog is already open when the last spy goes, so its validity has to be asked at every
    // frame and not only on opening.
    Country("SWE").SetEnvoys(SPIES, CFixedPoint(0));
    _Host.Poll();
    EXPECT_TRUE(_Host._apDialogs.empty());
    EXPECT_TRUE(TakePosted().empty());
    // The back button returns the panel to its information page.
    Country("SWE").SetEnvoys(SPIES, CFixedPoint(2));
    Spies().OnBackClicked();
    EXPECT_FALSE(Spies().IsShown());
    EXPECT_TRUE(_pPanel->GetProvinceView()->IsShown());
}

TEST_F(DiplomacyViewTest, TheAmountIsTheSliderShareOfTheBaseTruncatedAndClamped)
{
    struct SCase
    {
        // In thousandths, the scale of the fixed point number; the slider is in percent.
        std::int32_t iRaw;
        float fSlider;
        std::int32_t iAmount;
    };
    // 1234567 is 1234.567, and half of it, 617.28, is cut to 617. Likewise -10.5 becomes -10 and
    // 10.25 becomes 10, both towards zero. The last two use a slider far beyond 100 so that the
    // product leaves the range of the integer: it must stop at the limit and not wrap round.
    const SCase aCases[] = {{1234567, 50.0f, 617}, {-10500, 100.0f, -10}, {20500, 50.0f, 10}, {300000, 25.0f, 75},
                            {300000, 0.0f, 0},     {INT_MAX, 1.0e6f, INT_MAX}, {INT_MIN, 1.0e6f, INT_MIN}};
    for (const SCase& test : aCases)
        EXPECT_EQ(test.iAmount, COfferDialog::AmountOf(CFixedPoint::FromRaw(test.iRaw), test.fSlider))
            << test.iRaw << " at " << test.fSlider;
}

TEST_F(DiplomacyViewTest, TheSubsidyAndLoanDialogsStepAroundTheirEndsAndSendWhatTheyShow)
{
    Open(2);
    auto* pSubsidy = Click<CWarSubsidyDialog>(_KEYWORD_WARSUBSIDY_);
    ASSERT_NE(pSubsidy, nullptr);
    EXPECT_EQ("12 months", Instant(*pSubsidy, "duration_value"));
    std::vector<std::int32_t> aiMonths;
    for (int i = 0; i < 9; ++i)
    {
        // From 12 in steps of 6, the eighth click reaches 60, the upper end, and the ninth goes
        // round to 6, the lower one.
        pSubsidy->OnIncreaseDuration();
        aiMonths.push_back(pSubsidy->GetDuration());
    }
    EXPECT_EQ((std::vector<std::int32_t>{18, 24, 30, 36, 42, 48, 54, 60, 6}), aiMonths);
    pSubsidy->OnDecreaseDuration();
    EXPECT_EQ(60, pSubsidy->GetDuration());
    EXPECT_EQ("60 months", Instant(*pSubsidy, "duration_value"));

    auto* pLoan = Click<COfferLoanDialog>(_KEYWORD_OFFERLOAN_);
    ASSERT_NE(pLoan, nullptr);
    EXPECT_EQ("10 %", Instant(*pLoan, "intrest_value"));
    EXPECT_EQ("6 years", Instant(*pLoan, "duration_value"));
    // Ten steps of one lead from 10 to 20, the upper end; one more goes round to 1, and a step
    // back returns to 20.
    for (int i = 0; i < 10; ++i)
        pLoan->OnIncreaseInterest();
    EXPECT_EQ(20, pLoan->GetInterest());
    pLoan->OnIncreaseInterest();
    EXPECT_EQ(1, pLoan->GetInterest());
    pLoan->OnDecreaseInterest();
    EXPECT_EQ(20, pLoan->GetInterest());
    // Five steps down lead from 6 years to 1; the next goes round to 25, and one up from there is
    // 1 again.
    for (int i = 0; i < 5; ++i)
        pLoan->OnDecreaseDuration();
    EXPECT_EQ(1, pLoan->GetDuration());
    pLoan->OnDecreaseDuration();
    EXPECT_EQ(25, pLoan->GetDuration());
    pLoan->OnIncreaseDuration();
    EXPECT_EQ(1, pLoan->GetDuration());

    // The treasury's share follows the slider each frame; Agree sends the values shown.
    Country("SWE").AddToTreasury(CFixedPoint(300) - Country("SWE").GetTreasury());
    // The line above brought the treasury to exactly 300 by adding the difference, so a quarter of
    // it is 75 whatever the country started with.
    SetSlider(*pLoan, 25.0f);
    _Host.Poll();
    EXPECT_EQ("75", Instant(*pLoan, "money_value"));
    pLoan->OnAgree();
    std::vector<std::unique_ptr<CCommand>> apPosted = TakePosted();
    // The subsidy dialog is still open too, so a single command shows that agreeing to one dialog
    // sends nothing for another.
    ASSERT_EQ(1u, apPosted.size());
    const auto& loan = dynamic_cast<const COfferLoanAction&>(ActionOf(*apPosted[0]));
    EXPECT_EQ(75, loan.GetAmount());
    EXPECT_EQ(20, loan.GetInterest());
    EXPECT_EQ(1, loan.GetDuration());
    EXPECT_EQ(Today(), loan.GetDate());
    EXPECT_NE(0u, loan.GetLoanId().GetNumber()) << "a new loan id of this machine";
}

TEST_F(DiplomacyViewTest, AnAmountOfZeroIsSentAndExecutionRefusesItForALoanOrSubsidyNotForASale)
{
    Open(2);
    Country("SWE").AddToTreasury(CFixedPoint(300));
    auto* pLoan = Click<COfferLoanDialog>(_KEYWORD_OFFERLOAN_);
    auto* pSubsidy = Click<CWarSubsidyDialog>(_KEYWORD_WARSUBSIDY_);
    auto* pSale = Click<CSellProvDialog>(_KEYWORD_SELLPROV_);
    ASSERT_TRUE(pLoan != nullptr && pSubsidy != nullptr && pSale != nullptr);
    // The three pointers are cast to the common base because a braced list in a loop needs one
    // type for all its elements.
    for (CDialog* pDialog : {static_cast<CDialog*>(pLoan), static_cast<CDialog*>(pSubsidy), static_cast<CDialog*>(pSale)})
        SetSlider(*pDialog, 0.0f);
    // A sale needs a ticked province before it can be agreed to. The first row is province 1, as
    // the check below the Poll shows.
    dynamic_cast<CSellProvEntry*>(*pSale->GetProvinceListBox()->GetRows().begin())->GetCheckBox()->CheckAndNotify();
    _Host.Poll();
    EXPECT_EQ("0", Instant(*pLoan, "money_value"));
    EXPECT_EQ(1, pSale->GetSelectedProvince());
    for (CDialog* pDialog : {static_cast<CDialog*>(pLoan), static_cast<CDialog*>(pSubsidy), static_cast<CDialog*>(pSale)})
        pDialog->OnAgree();
    // The commands come in the order of the OnAgree calls: loan, subsidy, sale. The indices below
    // depend on it.
    std::vector<std::unique_ptr<CCommand>> apPosted = TakePosted();
    ASSERT_EQ(3u, apPosted.size());
    EXPECT_EQ(0, dynamic_cast<const COfferLoanAction&>(ActionOf(*apPosted[0])).GetAmount());
    EXPECT_EQ(0, dynamic_cast<const CWarSubsidyAction&>(ActionOf(*apPosted[1])).GetAmount());
    EXPECT_EQ(0, dynamic_cast<const CSellProvAction&>(ActionOf(*apPosted[2])).GetAmount());
    // The dialogs send an amount of zero without complaint; it is the command's own check that
    // refuses it. Only the sale has a meaning at a price of zero.
    EXPECT_FALSE(apPosted[0]->IsValid()) << "a loan of nothing";
    EXPECT_FALSE(apPosted[1]->IsValid()) << "subsidies of nothing";
    EXPECT_TRUE(apPosted[2]->IsValid()) << "a province given away";
}

TEST_F(DiplomacyViewTest, TheSaleDialogTicksOneProvinceAndRefusesOneThePlayerLost)
{
    // The last value, 400, is the base price the slider takes its share of: 50 gives 200 and 25
    // gives 100 in the checks below.
    LoadDefines("economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 400 }\n");
    GiveCity(8, "SWE", 1);
    Open(2);
    auto* pSale = Click<CSellProvDialog>(_KEYWORD_SELLPROV_);
    ASSERT_NE(pSale, nullptr);
    SetSlider(*pSale, 50.0f);
    std::vector<CSellProvEntry*> apRows;
    for (CListEntry* pRow : pSale->GetProvinceListBox()->GetRows())
        apRows.push_back(dynamic_cast<CSellProvEntry*>(pRow));
    // The player owns provinces 1 and 8, and the rows come in that order; both indices are used
    // through the whole test.
    ASSERT_EQ(2u, apRows.size());
    EXPECT_EQ(&Province(1), apRows[0]->GetProvince());
    EXPECT_EQ(&Province(8), apRows[1]->GetProvince());
    _Host.Poll();
    // The price follows the slider even with nothing ticked, while the sentence and the Agree
    // button wait for a province.
    EXPECT_EQ("200", Instant(*pSale, "money_value"));
    EXPECT_EQ("", Instant(*pSale, "info_text"));
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pSale->GetAgreeButton()->GetState());

    // A, then B: B's sentence, A unticked.
    apRows[0]->GetCheckBox()->CheckAndNotify();
    _Host.Poll();
    const std::string sDenmark = Tag("DAN").GetName().ToStdString();
    EXPECT_EQ(Province(1).GetName().ToStdString() + " to " + sDenmark + " for 200", Instant(*pSale, "info_text"));
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, pSale->GetAgreeButton()->GetState());
    apRows[1]->GetCheckBox()->CheckAndNotify();
    _Host.Poll();
    // Ticking the second row has to untick the first, since the action carries a single province.
    EXPECT_FALSE(apRows[0]->GetCheckBox()->IsChecked());
    EXPECT_EQ(Province(8).GetName().ToStdString() + " to " + sDenmark + " for 200", Instant(*pSale, "info_text"));
    // Unticked: nothing said, Agree off.
    apRows[1]->GetCheckBox()->Uncheck();
    _Host.Poll();
    EXPECT_EQ("", Instant(*pSale, "info_text"));
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pSale->GetAgreeButton()->GetState());

    // The view's list rebuilt while the dialog is open: it keeps working on its own copy.
    apRows[1]->GetCheckBox()->CheckAndNotify();
    // Frees the row and the action this dialog was opened from, while its own ticks and slider
    // stay in use.
    View().FillActionList(Tag("DAN"));
    _Host.Poll();
    // The ticked province lost: Agree off and the refusal said once; a moved slider says the
    // offer again and the refusal does not come back.
    Province(8).SetOwner(Tag("NOR"), Today(), false, false);
    _Host.Poll();
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pSale->GetAgreeButton()->GetState());
    EXPECT_EQ("SELL_PROV_OWN", Instant(*pSale, "info_text"));
    SetSlider(*pSale, 25.0f);
    _Host.Poll();
    // The first frame writes the new price; the second shows that the refusal is not written over
    // it a frame later.
    _Host.Poll();
    EXPECT_EQ(Province(8).GetName().ToStdString() + " to " + sDenmark + " for 100", Instant(*pSale, "info_text"));
    // The tick is still on the lost province, so the new sentence must not bring the button back.
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pSale->GetAgreeButton()->GetState());

    // Province A again: Agree sends it with the price shown.
    apRows[0]->GetCheckBox()->CheckAndNotify();
    // The frame takes over the new tick, so that Agree works on province 1 and no longer on the
    // lost one.
    _Host.Poll();
    pSale->OnAgree();
    std::vector<std::unique_ptr<CCommand>> apPosted = TakePosted();
    ASSERT_EQ(1u, apPosted.size());
    const auto& sale = dynamic_cast<const CSellProvAction&>(ActionOf(*apPosted[0]));
    EXPECT_EQ(1, sale.GetProvinceId());
    // The slider still stands at 25, so the price sent is a quarter of 400.
    EXPECT_EQ(100, sale.GetAmount());
    _Host.Poll();
    EXPECT_TRUE(_Host._apDialogs.empty());
}

TEST_F(DiplomacyViewTest, HidingTheViewEndsEveryOfferDialogUnsent)
{
    Open(2);
    for (std::uint32_t iType : {_KEYWORD_OFFERLOAN_, _KEYWORD_WARSUBSIDY_, _KEYWORD_SELLPROV_})
        ASSERT_NE(Click(iType), nullptr);
    // A frame with the view still shown: all three must survive it, so that the later drop to none
    // is caused by hiding the panel.
    _Host.Poll();
    EXPECT_EQ(3u, _Host._apDialogs.size());
    // Decline closes one without a rebuild or an order.
    _Host._apDialogs[0]->Update();
    // Index 0 is the loan dialog, the first one opened. It leaves the list at the next Poll and
    // the other two stay.
    dynamic_cast<CDialog&>(*_Host._apDialogs[0]).OnDecline();
    _Host.Poll();
    EXPECT_EQ(2u, _Host._apDialogs.size());
    // Hiding alone removes nothing; the two remaining dialogs find at the next Poll that their
    // view is gone and end without a command.
    _pPanel->Hide();
    _Host.Poll();
    EXPECT_TRUE(_Host._apDialogs.empty());
    EXPECT_TRUE(TakePosted().empty());
}
