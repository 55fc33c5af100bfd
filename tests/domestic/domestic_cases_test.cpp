// The domestic tabs' cases by value: a relation row's colour and yearly drift, equal names in
// the sort by nation, an advisor the country cannot afford and his price in the dialog, a court
// that shrinks under its slots, the leaders' frames, the exact orders the leaders tab posts and
// what they and the hiring order change when they run, and interface files that lack the
// position types of the layouts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "command/changeadvisorcommand.h"
#include "command/leadertemplatecommand.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/country.h"
#include "country/leader.h"
#include "country/relation.h"
#include "database/ideadatabase.h"
#include "database/staticmodifierdatabase.h"
#include "domestic/countryview.h"
#include "domestic/courtview.h"
#include "domestic/greatmanconfirmdialog.h"
#include "domestic/greatmanentry.h"
#include "domestic/greatmanselectionentry.h"
#include "domestic/leaderlistentry.h"
#include "domestic/leaderview.h"
#include "domestic/relationentry.h"
#include "domesticfixture.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/textbox.h"

namespace
{
// Each line is a key, its text and a closing x, split by semicolons. The texts hold little but
// their placeholders, so the expected strings show the substituted values directly: "cost $COST$"
// with 37.5 becomes "cost 37.5". RECRUIT_ADVISOR gets no text here, and the test of the prices
// expects that tooltip as the bare key.
const char* const CASES_COURT_TEXTS = "CONFIRMGMDESC;$NAME$ $NOW$ $LATER$;x\n"
                                "RECRUIT_CANT_AFFORD;cost $COST$;x\n";

// The overview's relation rows.
class RelationCasesTest : public CDomesticTabTest
{
protected:
    // The base fixture comes first, and only then is the view made on its host. Nothing is shown
    // yet: each test calls Show itself once it has set up the relations it wants.
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        _pView = std::make_unique<CCountryView>(CString("domesticpanel_overview"), &_Host);
    }

    // DAN and NOR share a name, the others show their tags; the countries take their names
    // when they are made.
    void LoadWorldDatabases() override { UseTexts("DAN;Norden;x\nNOR;Norden;x\n"); }

    void ReleaseTabs() override { _pView.reset(); }

    // Returns the rows in list order, which the sorting test depends on. A missing list box is
    // reported with EXPECT and gives an empty vector, because gtest's ASSERT macros cannot be used
    // in a function that returns a value. Rows of another type are skipped.
    std::vector<CRelationEntry*> Rows() const
    {
        std::vector<CRelationEntry*> apRows;
        auto* pList = dynamic_cast<CListBox*>(_pView->GetWindow()->FindListBox(CString("domestictext_relationlist")));
        EXPECT_NE(pList, nullptr);
        if (pList != nullptr)
            for (CListEntry* pRow : pList->GetRows())
                if (auto* pEntry = dynamic_cast<CRelationEntry*>(pRow))
                    apRows.push_back(pEntry);
        return apRows;
    }
    std::vector<std::string> Tags() const
    {
        std::vector<std::string> asTags;
        for (CRelationEntry* pRow : Rows())
            asTags.push_back(pRow->GetCountry().GetLetters());
        return asTags;
    }
    // Null when no row has the tag, so callers assert on the result before they use it. The
    // comparison goes through std::string to compare the letters and not two pointers.
    CRelationEntry* RowOf(const char* pTag) const
    {
        for (CRelationEntry* pRow : Rows())
            if (std::string(pRow->GetCountry().GetLetters()) == pTag)
                return pRow;
        return nullptr;
    }
    CInstantTextBox* Value(const CRelationEntry& row) const
    {
        return row.GetWindow()->FindInstantTextBox(CString("value"));
    }

    std::unique_ptr<CCountryView> _pView;
};

// The court tab over a pool of advisor types with a yearly cost of 0.75 a point of skill.
class CourtCasesTest : public CDomesticTabTest
{
protected:
    // The texts are loaded after the base fixture here, unlike in RelationCasesTest, whose texts
    // must be there before the countries are made. These are read only when tooltips and dialogs
    // are built.
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        UseTexts(CASES_COURT_TEXTS);
        LoadAdvisorTypes();
        Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 4 MIL = 5");
        _pView = std::make_unique<CCourtView>(CString("domesticpanel_court"), &_Host);
    }

    void ReleaseTabs() override { _pView.reset(); }

    // Reaches an exact amount by adding the difference, whatever the treasury held before. Going
    // from 37.5 to 10 adds -27.5.
    void SetTreasury(CFixedPoint fTreasury)
    {
        Country("SWE").AddToTreasury(fTreasury - Country("SWE").GetTreasury());
    }
    // Reads the selection window and not the tab itself, so a test opens the selection for a slot
    // before it calls this. A missing list is a reported failure and an empty result, not a crash.
    std::vector<CGreatManSelectionEntry*> Rows() const
    {
        std::vector<CGreatManSelectionEntry*> apRows;
        auto* pList = dynamic_cast<CListBox*>(
            _pView->GetSelectionWindow()->FindListBox(CString("domesticpanel_court_select_slider")));
        EXPECT_NE(pList, nullptr);
        if (pList != nullptr)
            for (CListEntry* pRow : pList->GetRows())
                if (auto* pEntry = dynamic_cast<CGreatManSelectionEntry*>(pRow))
                    apRows.push_back(pEntry);
        return apRows;
    }
    // Dialogs are numbered in the order the host keeps them. An index past the end and a dialog of
    // another class both give null, so one ASSERT_NE in the test covers both.
    CGreatManConfirmDialog* Dialog(std::size_t i) const
    {
        return i < _Host._apDialogs.size() ? dynamic_cast<CGreatManConfirmDialog*>(_Host._apDialogs[i].get()) : nullptr;
    }
    // A dialog without the box gives an empty string, so the comparison in the test fails with a
    // readable message instead of dereferencing null.
    static std::string Description(const CGreatManConfirmDialog& dialog)
    {
        CTextBox* pBox = dialog.GetWindow()->FindTextBox(CString("Description"));
        return pBox != nullptr ? pBox->GetText().ToStdString() : std::string();
    }
    // Has one entry for each slot, filled or not. An empty slot shows up as GetNullAdvisor() and
    // not as nullptr, which is why the expected lists end with it.
    std::vector<CAdvisor*> Seated() const
    {
        std::vector<CAdvisor*> apSeated;
        for (int i = 0; i < CCourtView::_SLOT_COUNT_; ++i)
            apSeated.push_back(_pView->GetSlot(i)->GetAdvisor());
        return apSeated;
    }

    std::unique_ptr<CCourtView> _pView;
};

// The leaders tab, with the ideas "quest_for_the_new_world" (it allows exploring) and
// "grand_army" (it does not) for the countries to adopt.
class LeaderCasesTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        _pView = std::make_unique<CLeaderView>(CString("domesticpanel_leaders"), &_Host);
    }

    // The ideas are released after the base fixture has torn down, because Adopt hands the country
    // pointers to objects found in that database.
    void TearDown() override
    {
        CDomesticTabTest::TearDown();
        ReleaseIdeaDatabase();
    }

    void LoadWorldDatabases() override
    {
        GetIdeaDatabase()->Load(*Reader("ideas.txt",
                                        "naval_ideas = { quest_for_the_new_world = { may_explore = yes } }\n"
                                        "land_ideas = { grand_army = { may_explore = no } }\n"));
    }

    void ReleaseTabs() override { _pView.reset(); }

    CEngineButton* Button(const char* pName) const { return _pView->GetWindow()->FindButton(CString(pName)); }
    // Keeps the list's order, so tests can match row i with the i-th leader recruited and take the
    // last row for the newest one.
    std::vector<CLeaderListEntry*> Rows() const
    {
        std::vector<CLeaderListEntry*> apRows;
        auto* pList = dynamic_cast<CListBox*>(_pView->GetWindow()->FindListBox(CString("leaderlist")));
        EXPECT_NE(pList, nullptr);
        if (pList != nullptr)
            for (CListEntry* pRow : pList->GetRows())
                if (auto* pEntry = dynamic_cast<CLeaderListEntry*>(pRow))
                    apRows.push_back(pEntry);
        return apRows;
    }
    // The -1 for a missing icon can match no expected frame, since the tests expect frames from 1
    // up. The row itself is not checked, so callers assert the number of rows first.
    static int Frame(const CListEntry* pRow, const char* pIcon)
    {
        CIcon* pFound = pRow->GetWindow()->FindIcon(CString(pIcon));
        EXPECT_NE(pFound, nullptr) << pIcon;
        return pFound != nullptr ? pFound->GetFrame() : -1;
    }
    // Diplomats, colonists and money for every kind of leader.
    void Afford()
    {
        // Gives 3 envoys of each of the five kinds. Kind 0 is the colonist, which the explorer
        // test later sets back to zero on its own.
        for (int iKind = 0; iKind < 5; ++iKind)
            Country("SWE").SetEnvoys(iKind, CFixedPoint(3));
        Country("SWE").AddToTreasury(CFixedPoint(100000));
    }
    // A failed ASSERT returns from this helper only. The test that called it is marked as failed
    // but runs on without the idea.
    void Adopt(const char* pIdea)
    {
        CIdea* pFound = GetIdeaDatabase()->Find(CString(pIdea));
        ASSERT_NE(pFound, nullptr) << pIdea;
        Country("SWE").AddIdea(pFound);
    }

    std::unique_ptr<CLeaderView> _pView;
};

// Interface files without the position types "modifier_icon_start", "modifier_icon_offset",
// "domestic_advisor_start" and "domestic_advisor_offset".
class MissingPositionsTest : public CDomesticTabTest
{
protected:
    // Only the modifier test loads the static modifiers, so the flag keeps the court test from
    // releasing a database it never loaded. The release follows the base teardown, when the
    // countries that were given those modifiers are done with.
    void TearDown() override
    {
        CDomesticTabTest::TearDown();
        if (_bModifiersLoaded)
            ReleaseStaticModifierDatabase();
    }

    // Filters the interface text before it is used, removing the whole line of each of the four
    // types, line break included. A definition is matched only if it starts and names itself on
    // one line with exactly this spacing. The closing quote in the pattern leaves types with
    // longer names alone.
    std::string InterfaceText(const std::string& sText) const override
    {
        static const std::regex positions(
            "[^\\n]*positionType = \\{ name = \"(modifier_icon_start|modifier_icon_offset|domestic_advisor_start|"
            "domestic_advisor_offset)\"[^\\n]*\\n");
        return std::regex_replace(sText, positions, "");
    }

    // Each test creates just one of the two views. Resetting the other, empty pointer does
    // nothing.
    void ReleaseTabs() override
    {
        _pCourt.reset();
        _pOverview.reset();
    }

    // The error lines that name the missing type (the harness holds the log).
    std::size_t ErrorsNaming(const std::string& sName) const
    {
        std::size_t iCount = 0;
        for (const std::string& sLine : LoggedLines(_pHarness->Log(), _LOG_ERROR_))
            if (sLine.find(" has no " + sName) != std::string::npos)
                ++iCount;
        return iCount;
    }
    // Asks the view's own record of missing types, where ErrorsNaming reads the log. The whole
    // entry has to match, with the "the interface/" in front.
    static bool InLookup(const CPanelLookup& lookup, const std::string& sName)
    {
        for (const CString& sLogged : lookup.GetLogged())
            if (sLogged.ToStdString() == "the interface/" + sName)
                return true;
        return false;
    }

    std::unique_ptr<CCourtView> _pCourt;
    std::unique_ptr<CCountryView> _pOverview;
    // Set by the test right after it loads the static modifiers and read in TearDown.
    bool _bModifiersLoaded = false;
};
}

// Red is 0.5 - shown / 400 and green is the rest up to 1. The colour follows the truncated number
// and not the relation: 37.9 is shown as 37, so red is 0.5 - 0.0925 = 0.4075, where 37.9 itself
// would give 0.40525. Truncation goes towards zero, so -12.7 becomes -12 and -0.5 becomes a plain
// 0 in the middle colour.
TEST_F(RelationCasesTest, TheValueIsTruncatedAndColouredFromRedToGreen)
{
    struct SCase
    {
        double fRelation;
        int iShown;
        float fRed, fGreen;
    };
    for (const SCase& test : {SCase{37.9, 37, 0.4075f, 0.5925f}, SCase{-0.5, 0, 0.5f, 0.5f},
                              SCase{-200.0, -200, 1.0f, 0.0f}, SCase{200.0, 200, 0.0f, 1.0f},
                              SCase{-12.7, -12, 0.53f, 0.47f}})
    {
        SCOPED_TRACE(test.fRelation);
        EXPECT_EQ(test.iShown, CRelationEntry::ShownValue(static_cast<float>(test.fRelation)));
        // The row reads the relation itself.
        Country("SWE").GetRelation(Tag("DAN"))->SetValue(CFixedPoint(test.fRelation));
        // Show comes after the relation is set, and the row is looked up anew in each round, so no
        // pointer from an earlier Show is used.
        _pView->Show();
        CRelationEntry* pRow = RowOf("DAN");
        ASSERT_NE(pRow, nullptr);
        CInstantTextBox* pValue = Value(*pRow);
        ASSERT_NE(pValue, nullptr);
        EXPECT_EQ(std::to_string(test.iShown), pValue->GetText().ToStdString());
        EXPECT_FLOAT_EQ(test.fRed, pValue->GetColor().GetRed());
        EXPECT_FLOAT_EQ(test.fGreen, pValue->GetColor().GetGreen());
        EXPECT_FLOAT_EQ(0.0f, pValue->GetColor().GetBlue());
        EXPECT_FLOAT_EQ(1.0f, pValue->GetColor().GetAlpha());
    }
}

// The text is the monthly change times 12 with two decimals: -0.1 gives -1.20. The colour follows
// the sign before rounding matters, zero counting as green, and -0.001 gives -0.012, shown as a
// red -0.01. In the literals the hex escape ends at R, G or W because these are not hex digits; a
// letter from A to F there would be read as part of the number.
TEST_F(RelationCasesTest, TheDriftIsAYearOfTheMonthlyChangeRedWhenItFalls)
{
    for (const auto& [fMonthly, pText] : {std::pair<float, const char*>{-0.1f, "RELATION_CHANGE_VALUE \xA7R-1.20\xA7W"},
                                          {0.0f, "RELATION_CHANGE_VALUE \xA7G0.00\xA7W"},
                                          {0.25f, "RELATION_CHANGE_VALUE \xA7G3.00\xA7W"},
                                          {-0.001f, "RELATION_CHANGE_VALUE \xA7R-0.01\xA7W"}})
        EXPECT_EQ(pText, CRelationEntry::DriftText(fMonthly).ToStdString()) << fMonthly;
    // In the row: one culture group (none) gives 0.01 a month; a refused trade takes 0.1.
    _pView->Show();
    CRelationEntry* pRow = RowOf("DAN");
    ASSERT_NE(pRow, nullptr);
    // Raw 10 is 0.01, so a raw unit is a thousandth. The first tooltip is then 0.01 * 12 = 0.12,
    // and with the refusal (0.01 - 0.1) * 12 = -1.08.
    ASSERT_EQ(CFixedPoint::FromRaw(10), Country("SWE").GetMonthlyRelationChange(Tag("DAN")));
    EXPECT_EQ("RELATION_CHANGE_VALUE \xA7G0.12\xA7W", pRow->GetTooltip()._sText.ToStdString());
    // There is no Show or Update between this change and the next tooltip, so the text has to be
    // worked out when it is asked for and not when the row is filled.
    Country("SWE").GetRelation(Tag("DAN"))->SetTradeRefusal(true);
    EXPECT_EQ("RELATION_CHANGE_VALUE \xA7R-1.08\xA7W", pRow->GetTooltip()._sText.ToStdString());
    EXPECT_TRUE(pRow->GetTooltip()._sDelayedText.IsEmpty());
}

// Ties need a fixed order, or the rows of equal names could change places from one sort to the
// next. The second click gives the exact reverse of the first, the tied pair included.
TEST_F(RelationCasesTest, EqualNamesComeInReverseIndexOrderThenInIndexOrder)
{
    // The walk alone: DAN (index before NOR) and NOR of one name.
    const std::vector<CRelationListItem> aTied = {{Tag("DAN"), 0.0f}, {Tag("NOR"), 0.0f}};
    // The list goes in with DAN first both times. With the first flag true NOR leads, with false
    // DAN does, so the tie is decided by the flag and not by the order of the input alone.
    for (const auto& [bOrder, sFirst] : {std::pair<bool, std::string>{true, "NOR"}, {false, "DAN"}})
        EXPECT_EQ(sFirst, CCountryView::Ordered(aTied, CRelationOrder{bOrder, true})[0]._tag.GetLetters()) << bOrder;
    // The buttons: "Norden" stands between "FRA" and "POL" byte by byte.
    _pView->Show();
    // The first click sorts from the last name to the first and the second click turns it round.
    // SWE, whose tab this is, has no row in either list.
    _pView->OnSortByNation();
    EXPECT_EQ((std::vector<std::string>{"POL", "NOR", "DAN", "FRA", "ENG", "CAS"}), Tags());
    _pView->OnSortByNation();
    EXPECT_EQ((std::vector<std::string>{"CAS", "ENG", "FRA", "DAN", "NOR", "POL"}), Tags());
}

TEST_F(CourtCasesTest, AnAdvisorTheCountryCannotAffordShowsHisPriceToOneDecimal)
{
    // Skill 2 at 0.75 is 1.5 a year; appeared five years ago: 25 years' worth, 37.5.
    CAdvisor* pOffered = Advisor("Brahe", 1, 2, "1455.1.1");
    GetGameState().GetAdvisorPool().AddAdvisor(pOffered);
    // The price is fixed here first, so a change in the cost rule fails on this line and not only
    // in the texts further down.
    ASSERT_EQ(CFixedPoint(37.5), pOffered->GetHireCost(Tag("SWE"), GetGameState().GetDate()));
    // No human leads SWE here, so its treasury bounds what it may hire.
    ASSERT_TRUE(GetGameState().IsComputerControlled(Tag("SWE")));
    struct SCase
    {
        double fTreasury;
        bool bEnabled;
        const char* pTooltip;
    };
    // A treasury equal to the price is not enough: 37.5 leaves the button disabled, 37.6 enables
    // it. The affordable case stands last because the lines after the loop go on with the
    // selection and the treasury it leaves behind.
    for (const SCase& test : {SCase{37.5, false, "cost 37.5"}, SCase{10.0, false, "cost 37.5"},
                              SCase{37.6, true, "RECRUIT_ADVISOR"}})
    {
        SCOPED_TRACE(test.fTreasury);
        SetTreasury(CFixedPoint(test.fTreasury));
        _pView->Show();
        _pView->OpenSelection(0);
        const std::vector<CGreatManSelectionEntry*> apRows = Rows();
        ASSERT_EQ(1u, apRows.size());
        EXPECT_EQ(test.bEnabled, Enabled(apRows[0]->GetButton()));
        EXPECT_EQ(test.pTooltip, _pView->GetTooltip(apRows[0]->GetButton())._sText.ToStdString());
    }
    // The dialog prints the same price with two decimals.
    Rows()[0]->OnChosen();
    ASSERT_NE(Dialog(0), nullptr);
    // The three values follow the order of CONFIRMGMDESC: the name, the price now (37.50) and the
    // yearly cost (2 * 0.75 = 1.50).
    EXPECT_EQ("Brahe 37.50 1.50", Description(*Dialog(0)));
}

// Update compares the slots with the court only as far as the court's list goes. A list that
// merely gets shorter therefore passes for unchanged, and a slot is replaced only when a compared
// position differs.
TEST_F(CourtCasesTest, ACourtThatShrinksLeavesTheSlotsAsTheyAre)
{
    CAdvisor* pFirst = Advisor("Oxenstierna", 1, 2, "1448.1.1");
    CAdvisor* pSecond = Advisor("Brahe", 2, 4, "1455.1.1");
    // The order of these calls decides the seats: the first advisor added takes slot 0, the next
    // slot 1.
    Country("SWE").AddAdvisor(pFirst);
    Country("SWE").AddAdvisor(pSecond);
    _pView->Show();
    ASSERT_EQ(pSecond, _pView->GetSlot(1)->GetAdvisor());
    // A, B to A: the one slot compared still matches; slot 1 is past the list and keeps B.
    Country("SWE").RemoveAdvisor(pSecond);
    _pView->Update();
    EXPECT_EQ((std::vector<CAdvisor*>{pFirst, pSecond, GetNullAdvisor()}), Seated());
    EXPECT_EQ(148 + 96, _pView->GetSlot(1)->GetWindow()->GetPosition().y);
    // A to A, C: slot 1 differs now and the frame lays the slots out again.
    CAdvisor* pThird = Advisor("Rudbeck", 1, 1, "1456.6.1");
    Country("SWE").AddAdvisor(pThird);
    _pView->Update();
    EXPECT_EQ((std::vector<CAdvisor*>{pFirst, pThird, GetNullAdvisor()}), Seated());
}

// Follows one hiring through its stages: the choice opens a dialog, agreeing posts an order, and
// only the delivered order moves the advisor from the pool to the court.
TEST_F(CourtCasesTest, TheHiringOrderSeatsTheAdvisorInTheSlotWhenItRuns)
{
    CAdvisor* pFirst = Advisor("Oxenstierna", 1, 2, "1448.1.1");
    Country("SWE").AddAdvisor(pFirst);
    CAdvisor* pOffered = Advisor("Brahe", 2, 4, "1455.1.1");
    GetGameState().GetAdvisorPool().AddAdvisor(pOffered);
    SetTreasury(CFixedPoint(10000));
    _pView->Show();
    // Slot 1 is the first free one, as Oxenstierna sits in slot 0. The same index has to come back
    // as the last argument of the posted order.
    _pView->OpenSelection(1);
    ASSERT_EQ(1u, Rows().size());
    Rows()[0]->OnChosen();
    ASSERT_NE(Dialog(0), nullptr);
    Dialog(0)->OnAgree();
    ASSERT_EQ(1u, PostedTexts().size());
    // The order is compared by its text with one built here, which checks country, advisor and
    // slot together.
    EXPECT_EQ(TextOf(CChangeAdvisorCommand(Tag("SWE"), pOffered, 1)), PostedTexts()[0]);
    // Nothing changes before the order runs.
    EXPECT_EQ((std::vector<CAdvisor*>{pFirst}), Country("SWE").GetAdvisors());
    ASSERT_TRUE(Deliver(*Posted().GetHead()->GetValue()));
    EXPECT_EQ((std::vector<CAdvisor*>{pFirst, pOffered}), Country("SWE").GetAdvisors());
    EXPECT_FALSE(GetGameState().GetAdvisorPool().IsInPool(pOffered));
    // The tab was asked to rebuild; the frame alone already seats him.
    _pView->Update();
    EXPECT_EQ((std::vector<CAdvisor*>{pFirst, pOffered, GetNullAdvisor()}), Seated());
}

// The frames count from 1, so a skill of 0 shows frame 1: Fleming's manoeuvre 5 gives frame 6 and
// his shock 1 gives frame 2. The type frame is the type's number plus one: general 0, admiral 1,
// davadirezoze 2 and explorer 3 give frames 1 to 4.
TEST_F(LeaderCasesTest, TheRowFramesAreTypeAndSkillPlusOne)
{
    struct SCase
    {
        const char* pLeader;
        int iType, iFire, iShock, iSiege, iManeuver;
    };
    const std::vector<SCase> aCases = {
        {"name = \"Banér\" type = general manuever = 0 fire = 0 shock = 0 siege = 0", 1, 1, 1, 1, 1},
        {"name = \"Fleming\" type = admiral manuever = 5 fire = 0 shock = 1 siege = 0", 2, 1, 2, 1, 6},
        {"name = \"Kurck\" type = davadirezoze manuever = 2 fire = 3 shock = 0 siege = 6", 3, 4, 1, 7, 3},
        {"name = \"Torsk\" type = explorer manuever = 1 fire = 0 shock = 0 siege = 0", 4, 1, 1, 1, 2},
    };
    for (const SCase& test : aCases)
        Recruit("SWE", test.pLeader);
    _pView->Show();
    const std::vector<CLeaderListEntry*> apRows = Rows();
    // Has to be an ASSERT, since the loop below indexes the rows by the number of cases. Row i
    // belongs to case i because the rows keep the order of recruiting.
    ASSERT_EQ(aCases.size(), apRows.size());
    for (std::size_t i = 0; i < aCases.size(); ++i)
    {
        SCOPED_TRACE(aCases[i].pLeader);
        EXPECT_EQ(aCases[i].iType, Frame(apRows[i], "leader_types"));
        EXPECT_EQ(aCases[i].iFire, Frame(apRows[i], "leader_fire"));
        EXPECT_EQ(aCases[i].iShock, Frame(apRows[i], "leader_shock"));
        EXPECT_EQ(aCases[i].iSiege, Frame(apRows[i], "leader_siege"));
        EXPECT_EQ(aCases[i].iManeuver, Frame(apRows[i], "leader_maneuever"));
    }
}

// Envoys and money are given first, so the idea is the only thing still lacking. The general's
// button is the control: it stays enabled throughout.
TEST_F(LeaderCasesTest, AnExploringIdeaAndAColonistEnableTheExplorerAndTheDavadirezoze)
{
    Afford();
    _pView->Show();
    struct SCase
    {
        const char* pIdea;
        bool bEnabled;
    };
    // An idea that does not allow exploring changes nothing; the one that does enables both.
    for (const SCase& test :
         {SCase{nullptr, false}, SCase{"grand_army", false}, SCase{"quest_for_the_new_world", true}})
    {
        SCOPED_TRACE(test.pIdea != nullptr ? test.pIdea : "none");
        if (test.pIdea != nullptr)
            Adopt(test.pIdea);
        _pView->Update();
        EXPECT_EQ(test.bEnabled, Enabled(Button("button_recruit_explorer")));
        EXPECT_EQ(test.bEnabled, Enabled(Button("button_recruit_davadirezoze")));
        EXPECT_TRUE(Enabled(Button("button_recruit_general")));
    }
    // Without a colonist the idea is not enough.
    Country("SWE").SetEnvoys(0, CFixedPoint(0));
    _pView->Update();
    EXPECT_FALSE(Enabled(Button("button_recruit_explorer")));
    EXPECT_FALSE(Enabled(Button("button_recruit_davadirezoze")));
    EXPECT_TRUE(Enabled(Button("button_recruit_general")));
}

// Compares the order each handler posts with one built here for the expected type. The explorer is
// type 3 and the davadirezoze type 2, so their numbers run against the order of the buttons in the
// table. The ruler is needed for the last button.
TEST_F(LeaderCasesTest, EachButtonPostsItsOwnOrder)
{
    Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 4 MIL = 5");
    Afford();
    Adopt("quest_for_the_new_world");
    _pView->Show();
    _pView->Update();
    struct SCase
    {
        const char* pButton;
        // The table stores pointers to member functions; std::function calls them on the view
        // passed in.
        std::function<void(CLeaderView&)> click;
        std::string sOrder;
    };
    const std::vector<SCase> aCases = {
        {"button_recruit_general", &CLeaderView::OnRecruitGeneral, TextOf(CCreateLeaderCommand(Tag("SWE"), 0))},
        {"button_recruit_admiral", &CLeaderView::OnRecruitAdmiral, TextOf(CCreateLeaderCommand(Tag("SWE"), 1))},
        {"button_recruit_explorer", &CLeaderView::OnRecruitExplorer, TextOf(CCreateLeaderCommand(Tag("SWE"), 3))},
        {"button_recruit_davadirezoze", &CLeaderView::OnRecruitDavadirezoze,
         TextOf(CCreateLeaderCommand(Tag("SWE"), 2))},
        {"button_makerulergeneral", &CLeaderView::OnRulerToGeneral, TextOf(CConvertKingCommand(Tag("SWE")))},
    };
    for (std::size_t i = 0; i < aCases.size(); ++i)
    {
        SCOPED_TRACE(aCases[i].pButton);
        EXPECT_TRUE(Enabled(Button(aCases[i].pButton)));
        aCases[i].click(*_pView);
        const std::vector<std::string> asPosted = PostedTexts();
        // No order is delivered between the clicks, so the posted list grows by exactly one each
        // time and the newest stands at the back.
        ASSERT_EQ(i + 1, asPosted.size());
        EXPECT_EQ(aCases[i].sOrder, asPosted.back());
    }
    // Four different types and the ruler's own order.
    for (std::size_t i = 0; i < aCases.size(); ++i)
        for (std::size_t j = i + 1; j < aCases.size(); ++j)
            EXPECT_NE(aCases[i].sOrder, aCases[j].sOrder) << i << " " << j;
    EXPECT_EQ(0u, aCases.back().sOrder.find("convert_king")) << aCases.back().sOrder;
}

// Clicking alone adds no row, even after an Update. The second row appears only once the posted
// order has been delivered and the tab updated again.
TEST_F(LeaderCasesTest, TheRecruitingOrderAddsTheLastRowWhenItRuns)
{
    Afford();
    Recruit("SWE", "name = \"Banér\" type = general");
    _pView->Show();
    _pView->OnRecruitAdmiral();
    ASSERT_EQ(1u, PostedTexts().size());
    _pView->Update();
    EXPECT_EQ(1u, Rows().size());
    ASSERT_TRUE(Deliver(*Posted().GetHead()->GetValue()));
    ASSERT_EQ(2u, Country("SWE").GetLeaders().size());
    // The country's history owns what the order made.
    CLeader* pNew = Country("SWE").GetLeaders().back();
    EXPECT_EQ(CLeader::_TYPE_ADMIRAL_, pNew->GetType());
    _pView->Update();
    const std::vector<CLeaderListEntry*> apRows = Rows();
    ASSERT_EQ(2u, apRows.size());
    EXPECT_EQ(pNew, apRows.back()->GetLeader());
    EXPECT_EQ(CLeader::_TYPE_ADMIRAL_ + 1, Frame(apRows.back(), "leader_types"));
}

// With both types missing, the start and the step between slots count as zero, so the slots all
// lie on one another at (0, 0) but are still shown. Show, Update and a second Show give the view
// several chances to repeat the message.
TEST_F(MissingPositionsTest, TheCourtSlotsStandAtTheCornerAndEachTypeIsLoggedOnce)
{
    LoadAdvisorTypes();
    Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 4 MIL = 5");
    Country("SWE").AddAdvisor(Advisor("Oxenstierna", 1, 2, "1448.1.1"));
    _pCourt = std::make_unique<CCourtView>(CString("domesticpanel_court"), &_Host);
    _pCourt->Show();
    _pCourt->Update();
    _pCourt->Show();
    for (int i = 0; i < CCourtView::_SLOT_COUNT_; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(_pCourt->GetSlot(i)->GetWindow()->IsShown());
        EXPECT_EQ(0, _pCourt->GetSlot(i)->GetWindow()->GetPosition().x);
        EXPECT_EQ(0, _pCourt->GetSlot(i)->GetWindow()->GetPosition().y);
    }
    for (const char* pName : {"domestic_advisor_start", "domestic_advisor_offset"})
    {
        EXPECT_TRUE(InLookup(_pCourt->GetLookup(), pName)) << pName;
        EXPECT_EQ(1u, ErrorsNaming(pName)) << pName;
    }
    // Exactly two entries in all, so no other type was looked up in vain.
    EXPECT_EQ(2u, _pCourt->GetLookup().GetLogged().size());
}

// The same rule for the overview: without a start and an offset both icons stand at (0, 0).
TEST_F(MissingPositionsTest, TheModifierIconsStandAtTheCornerAndEachTypeIsLoggedOnce)
{
    GetStaticModifierDatabase()->Load(
        *Reader("static_modifiers.txt", "plague = { icon = 5 }\nlooted = { icon = 7 }\n"));
    // Must be set as soon as the database is loaded, since a failed assertion further down leaves
    // the test early and TearDown still has to release it.
    _bModifiersLoaded = true;
    Country("SWE").AddTimedModifier(CString("plague"), 30);
    Country("SWE").AddTimedModifier(CString("looted"), 60);
    _pOverview = std::make_unique<CCountryView>(CString("domesticpanel_overview"), &_Host);
    _pOverview->Show();
    _pOverview->Show();
    // Two modifiers still mean two icons after the second Show, so the records are replaced and
    // not added to.
    ASSERT_EQ(2u, _pOverview->GetModifierIcons().size());
    for (const CModifierIconRecord& record : _pOverview->GetModifierIcons())
    {
        EXPECT_EQ(0, record._pIcon->GetPosition().x);
        EXPECT_EQ(0, record._pIcon->GetPosition().y);
    }
    for (const char* pName : {"modifier_icon_start", "modifier_icon_offset"})
    {
        EXPECT_TRUE(InLookup(_pOverview->GetLookup(), pName)) << pName;
        EXPECT_EQ(1u, ErrorsNaming(pName)) << pName;
    }
    EXPECT_EQ(2u, _pOverview->GetLookup().GetLogged().size());
}
