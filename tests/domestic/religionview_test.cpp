// The religion page on the GUI harness: its rows and their names, the convert buttons, the
// balancing of the tolerance sliders frame by frame (locks kept across a rebuild), the
// tolerances posted on leaving, the conversion dialog, the defender section and claim, the
// slider tooltips, and the rebuild after the state religion changed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "command/changetolerancecommand.h"
#include "command/claimdefendercommand.h"
#include "command/convertcommand.h"
#include "database/religiongroup.h"
#include "domestic/religionview.h"
#include "domesticfixture.h"
#include "gui/button.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"

namespace
{
// Three groups beside the Christian one; orthodox is switched off by each test.
const char* const RELIGIONS = "christian = {\n"
                              " catholic = { allowed_conversion = { protestant } }\n"
                              " protestant = { allowed_conversion = { catholic } }\n"
                              " reformed = { }\n"
                              " orthodox = { }\n"
                              "}\n"
                              "muslim = { sunni = { } shiite = { } }\n"
                              "eastern = { buddhism = { } }\n"
                              "pagan = { animism = { } }\n";

// Each line is a key, its text and a closing x. The texts are cut down to the placeholders and a
// word or two, so a test can compare a whole tooltip or label with a literal such as "cur -1.50".
const char* const RELIGION_TEXTS = "CURTOL;cur $VALUE$;x\n"
                                   "DECTOL;dec $VALUE$;x\n"
                                   "INCTOL;inc $VALUE$;x\n"
                                   "MYRELIGION;ours $RELIGION$;x\n"
                                   "CURRENT_DEFENDER;$COUNTRY$ defends $RELIGION$;x\n"
                                   "CONFIRMCONVERSIONTITLE;to $NAME$?;x\n";

class ReligionViewTest : public CDomesticTabTest
{
protected:
    // The order matters: the base makes the countries that UseReligions walks over, and orthodox
    // can only be looked up and disabled once RELIGIONS is loaded.
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        UseTexts(RELIGION_TEXTS);
        UseReligions(RELIGIONS);
        // A disabled religion gets no row on the page but still counts in GetReligionCount and
        // keeps its slot in every tolerance list.
        GetReligionDatabase()->Find(CString("orthodox"))->Disable();
    }

    // Drops the view that Open built on _Host. Resetting an empty pointer does nothing, so a test
    // that never opened the page is fine too.
    void ReleaseTabs() override { _pView.reset(); }

    // The religions replace the fixture's; every country is catholic with a tolerance list
    // of the new size, all 0.
    void UseReligions(const char* pText)
    {
        // Loading comes first, because the loop looks up catholic and the count in the new
        // database. A test that calls this a second time must do so before Open.
        LoadReligions(pText);
        for (CCountry* pCountry : _apCountries)
        {
            pCountry->SetReligion(Religion("catholic"), false);
            // The list is indexed by religion id and the count includes the null religion at 0, so
            // the eight religions of RELIGIONS give nine entries.
            pCountry->GetToleranceList().assign(static_cast<std::size_t>(GetReligionDatabase()->GetReligionCount()),
                                                CFixedPoint(0));
        }
    }

    // Looks in the database loaded last, so the tag must stand in the text given to UseReligions.
    static CReligion* Religion(const char* pTag) { return GetReligionDatabase()->Find(CString(pTag)); }

    // Builds the page from the countries and religions as they stand at this moment, so religions
    // and starting tolerances have to be set before the call.
    void Open()
    {
        _pView = std::make_unique<CReligionView>(CString("domesticpanel_religion"), &_Host);
        _pView->Show();
    }

    // Gives the slider values in row order, rounded to three decimals, so that whole vectors can
    // be compared exactly with literals like {6, 6, 6, 7}. A slider value is the tolerance plus 5:
    // a tolerance of 0 reads as 5.
    std::vector<float> Values() const
    {
        std::vector<float> af;
        // The bar keeps its value in fixed point: read back, it is off by a part in ten million.
        for (const auto& pRow : _pView->GetRows())
            af.push_back(std::round(pRow->GetValue() * 1000.0f) / 1000.0f);
        return af;
    }

    // at() throws on an index past the last row instead of reading beyond it. Show and a change of
    // religion rebuild the page, so the tests ask for the row again afterwards rather than keep a
    // reference.
    CReligionToleranceRow& Row(std::size_t i) const { return *_pView->GetRows().at(i); }
    CWindow* Window() const { return _pView->GetWindow(); }

    std::unique_ptr<CReligionView> _pView;
};
}

// Catholic leads as the state religion, protestant and reformed follow in file order, and orthodox
// is left out because it is disabled. Each other group is represented by its first religion, so
// sunni has a row and shiite has none.
TEST_F(ReligionViewTest, RowsAreTheStateReligionTheRestOfItsGroupAndOnePerOtherGroup)
{
    Open();
    struct SRow
    {
        const char* _pChild;
        const char* _pReligion;
        int _iFrame;
    };
    // The count includes the null religion (8 religions + 1); other groups show count + 1.
    const std::vector<SRow> aRows = {{"MyReligion", "catholic", 1}, {"Religion0", "protestant", 2},
                                     {"Religion1", "reformed", 3},  {"Religion2", "sunni", 10},
                                     {"Religion3", "buddhism", 10}, {"Religion4", "animism", 10}};
    // An assertion that ends the test, since the loop below indexes the rows by the expected
    // table.
    ASSERT_EQ(aRows.size(), _pView->GetRows().size());
    for (std::size_t i = 0; i < aRows.size(); ++i)
    {
        EXPECT_EQ(Religion(aRows[i]._pReligion), Row(i).GetReligion()) << i;
        // The child names run one behind the row index: row 0 is MyReligion and row 1 is
        // Religion0.
        EXPECT_EQ(Row(i).GetWindow(), Element(Window(), aRows[i]._pChild)) << aRows[i]._pChild;
        // Inside the own group the frame is the religion's id, 1 to 3 here. The rows of other
        // groups share one frame: 9 counted religions plus 1 make 10.
        EXPECT_EQ(aRows[i]._iFrame, Row(i).GetWindow()->FindIcon(CString("domestic_religion_icon"))->GetFrame()) << i;
    }
    // A row that stands for a whole group is labelled with the group's name, not with that of
    // sunni, whose pointer it holds.
    EXPECT_EQ(GetReligionDatabase()->FindGroup(CString("muslim"))->GetName(),
              Row(3).GetWindow()->FindInstantTextBox(CString("religion_type"))->GetText());
    // The first group of the file stands at 1 of the database's group list (0 is "none").
    EXPECT_EQ(1, Window()->FindIcon(CString("illustration_religion"))->GetFrame());
}

// Two separate conditions are checked: the allowed_conversion list of the state religion decides
// whether the button is shown, and the conversion test decides whether it is enabled.
TEST_F(ReligionViewTest, OnlyAnAllowedReligionOfTheOwnGroupKeepsAConvertButtonEnabledByTheConversionTest)
{
    Open();
    // own, protestant (allowed), reformed (not in the list), other groups.
    const std::vector<bool> abShown = {false, true, false, false, false, false};
    for (std::size_t i = 0; i < abShown.size(); ++i)
        EXPECT_EQ(abShown[i], Row(i).GetButton()->IsShown()) << i;
    EXPECT_TRUE(Enabled(Row(1).GetButton()));
    // ChangeStability takes a difference, so subtracting the present value lands on -1 whatever
    // the fixture started with; from 2 the change would be -3.
    Country("SWE").ChangeStability(CFixedPoint(-1) - Country("SWE").GetStability());
    _pView->Update();
    EXPECT_FALSE(Enabled(Row(1).GetButton()));
    EXPECT_TRUE(Row(1).GetButton()->IsShown());
}

// The page steers the tolerances towards a sum of 5, which for four rows means slider values
// adding up to 25. Shares are rounded away from zero: 5 / 4 becomes 2 and -3 / 4 becomes -1. The
// first correction therefore overshoots to 28, and the next takes 1 from three rows until the
// budget is 0, leaving the last at 7.
TEST_F(ReligionViewTest, FourRowsAtZeroEndAsOneOneOneTwoOverThreeFrames)
{
    // Fewer religions than the fixture's, to get exactly four rows: catholic, protestant, sunni
    // and buddhism.
    UseReligions("christian = { catholic = { } protestant = { } }\nmuslim = { sunni = { } }\neastern = { buddhism = { } }\n");
    Open();
    ASSERT_EQ(4u, _pView->GetRows().size());
    const std::vector<std::vector<float>> aafFrames = {
        {5, 5, 5, 5},   // every row was set with the changed mark: nothing moves
        {7, 7, 7, 7},   // budget 5, share 2: the walk goes on while the budget is not 0
        {6, 6, 6, 7},   // budget -3, share -1
        {6, 6, 6, 7}};
    for (std::size_t i = 0; i < aafFrames.size(); ++i)
    {
        // One Update is one frame, and each frame starts from the values the last one left, so the
        // expected rows only hold in this order.
        _pView->Update();
        EXPECT_EQ(aafFrames[i], Values()) << "frame " << i + 1;
    }
}

TEST_F(ReligionViewTest, ALockedSliderNeverMovesAndStaysLockedAfterARebuild)
{
    UseReligions("christian = { catholic = { } protestant = { } }\nmuslim = { sunni = { } }\n");
    Open();
    Row(1).GetSlider()->LockSlider();
    // A second Show rebuilds the rows while the slider is locked. The checks below make sure the
    // lock is still on the row of protestant.
    _pView->Show();
    ASSERT_TRUE(Row(1).IsLocked());
    EXPECT_EQ(Religion("protestant"), Row(1).GetReligion());
    // Three frames are needed: the first moves nothing because the rows were just set, the second
    // gives 8, 5, 8, and the third takes back the 1 that is too much.
    for (int i = 0; i < 3; ++i)
        _pView->Update();
    // Budget 5 over two free rows, share 3: +3 and +3, then -1 from the first row.
    EXPECT_EQ((std::vector<float>{7, 5, 8}), Values());
}

// AdjustRow returns the change that really took place, which can be smaller than the share. From 9
// a share of 2 reaches 10 and returns 1; from 0.5 a share of -2 reaches 0 and returns -0.5. A
// share of 1.7 from 5 moves only the whole 1.
TEST_F(ReligionViewTest, AdjustingARowStopsAtItsSliderRange)
{
    Open();
    struct SCase
    {
        float _fValue;
        float _fShare;
        float _fAfter;
        float _fChange;
    };
    // The slider runs from 0 to 10.
    for (const SCase& c : std::vector<SCase>{{5, 2, 7, 2}, {9, 2, 10, 1}, {1, -2, 0, -1}, {5, 0, 5, 0}, {5, 1.7f, 6, 1},
                                             {0.5f, -2, 0, -0.5f}})
    {
        Row(1).SetValue(c._fValue);
        EXPECT_EQ(c._fChange, _pView->AdjustRow(Row(1), c._fShare)) << c._fValue << " " << c._fShare;
        EXPECT_FLOAT_EQ(c._fAfter, Row(1).GetValue()) << c._fValue << " " << c._fShare;
    }
    // The lock comes last because the cases above need a row that can move. A locked row reports a
    // change of 0.
    Row(1).GetSlider()->LockSlider();
    EXPECT_EQ(0.0f, _pView->AdjustRow(Row(1), 2.0f));
}

TEST_F(ReligionViewTest, LeavingPostsOneToleranceListWithTheGroupRowsValueForEveryReligionOfItsGroup)
{
    Open();
    Row(0).SetValue(6.0f);      // catholic +1
    Row(1).SetValue(3.5f);      // protestant -1.5
    Row(3).SetValue(2.0f);      // the muslim row, -3
    _pView->OnLeave();
    ASSERT_EQ(1u, PostedCommands().size());
    const auto* pCommand = dynamic_cast<const CChangeToleranceCommand*>(PostedCommands().front());
    ASSERT_NE(nullptr, pCommand);
    // A religion's id is its index in the posted list, as it is in the country's own list.
    const auto index = [](const char* pTag) { return static_cast<std::size_t>(Religion(pTag)->GetId()); };
    const std::vector<CFixedPoint>& afData = pCommand->GetData();
    ASSERT_EQ(static_cast<std::size_t>(GetReligionDatabase()->GetReligionCount()), afData.size());
    EXPECT_EQ(CFixedPoint(1), afData[index("catholic")]);
    EXPECT_EQ(CFixedPoint(-1.5f), afData[index("protestant")]);
    // Orthodox has no row to take a value from, so its entry stays at 0.
    EXPECT_EQ(CFixedPoint(0), afData[index("orthodox")]);
    EXPECT_EQ(CFixedPoint(-3), afData[index("sunni")]);
    // Shiite has no row of its own and takes the value set on the row of sunni.
    EXPECT_EQ(CFixedPoint(-3), afData[index("shiite")]);
    EXPECT_EQ(CFixedPoint(0), afData[0]);
    // Sized like the country's list, it holds where it executes.
    EXPECT_TRUE(const_cast<CChangeToleranceCommand*>(pCommand)->IsValid());
}

// The clicked button tells the page which row is meant. Both answers run against the same command
// queue, so the single command counted at the end also shows that declining added none.
TEST_F(ReligionViewTest, TheConversionDialogPostsOneConvertOnAgreeAndNothingOnDecline)
{
    Open();
    // The own religion cannot be converted to, so its button opens no dialog.
    _pView->OnConvertClicked(Row(0).GetButton());
    EXPECT_TRUE(_Host._apDialogs.empty());
    for (bool bAgree : {true, false})
    {
        _pView->OnConvertClicked(Row(1).GetButton());
        ASSERT_EQ(1u, _Host._apDialogs.size());
        auto* pDialog = dynamic_cast<CConversionConfirmDialog*>(_Host._apDialogs.front().get());
        ASSERT_NE(nullptr, pDialog);
        EXPECT_EQ(Religion("protestant"), pDialog->GetReligion());
        if (bAgree)
            pDialog->OnAgree();
        else
            pDialog->OnDecline();
        // The answered dialog leaves the host's list here. The next pass expects exactly one
        // dialog, and pDialog must not be used after this call, since the host owns it.
        _Host.PollDialogs();
        EXPECT_TRUE(_Host._apDialogs.empty());
    }
    ASSERT_EQ(1u, PostedCommands().size());
    const auto* pConvert = dynamic_cast<const CConvertCommand*>(PostedCommands().front());
    ASSERT_NE(nullptr, pConvert);
    EXPECT_EQ(Religion("protestant"), pConvert->GetReligion());
}

TEST_F(ReligionViewTest, ALivingDefenderIsShownAndOtherwiseTheClaimButtonFollowsTheTreasury)
{
    CWindow* pSection = nullptr;
    CEngineButton* pClaim = nullptr;
    Open();
    pSection = Window()->FindWindow(CString("defender_window"));
    pClaim = Window()->FindButton(CString("defender_of_the_faith_button"));
    EXPECT_FALSE(pSection->IsShown());
    EXPECT_TRUE(pClaim->IsShown());
    // AddToTreasury takes a difference as well: minus the present treasury leaves 0.
    Country("SWE").AddToTreasury(-Country("SWE").GetTreasury());
    _pView->Update();
    EXPECT_FALSE(Enabled(pClaim));
    // Brings the treasury to the cost plus 1, whatever it held before.
    Country("SWE").AddToTreasury(Country("SWE").GetDefenderCost() + CFixedPoint(1) - Country("SWE").GetTreasury());
    _pView->Update();
    EXPECT_TRUE(Enabled(pClaim));
    _pView->OnClaimDefenderClicked();
    ASSERT_EQ(1u, PostedCommands().size());
    EXPECT_NE(nullptr, dynamic_cast<const CClaimDefenderCommand*>(PostedCommands().front()));

    Religion("catholic")->SetDefender(CString("DAN"), Tag("DAN").GetIndex());
    // The defender is set while the page is open, so it is shown again to pick him up. The section
    // and button are then looked up afresh, as the old pointers belong to the page before the
    // rebuild.
    _pView->Show();
    pSection = Window()->FindWindow(CString("defender_window"));
    pClaim = Window()->FindButton(CString("defender_of_the_faith_button"));
    EXPECT_TRUE(pSection->IsShown());
    EXPECT_FALSE(pClaim->IsShown());
    // The expected label follows CURRENT_DEFENDER, with the country's name and the bare tag
    // catholic, which has no text of its own in RELIGION_TEXTS.
    EXPECT_EQ(Tag("DAN").GetName() + " defends catholic",
              pSection->FindInstantTextBox(CString("label_defender"))->GetText());
}

TEST_F(ReligionViewTest, TheKnobsTooltipShowsTheToleranceWithTwoDecimals)
{
    // Written before Open, because the rows take their starting values from this list when the
    // page is built.
    Country("SWE").GetToleranceList()[static_cast<std::size_t>(Religion("protestant")->GetId())] = CFixedPoint(-1.5f);
    Open();
    struct SCase
    {
        std::size_t _iRow;
        const char* _pPart;
        const char* _pText;
    };
    // The end buttons announce the value one step of 0.5 away: from -1.50 the decrease leads to
    // -2.00 and the increase to -1.00.
    for (const SCase& c : std::vector<SCase>{{0, "ds_SliderButton", "cur 0.00"},
                                             {1, "ds_SliderButton", "cur -1.50"},
                                             {1, "ds_upButton", "dec -2.00"},
                                             {1, "ds_downButton", "inc -1.00"}})
    {
        CScrollBar* pSlider = Row(c._iRow).GetSlider();
        // The part called ds_upButton is the bar's left button and lowers the tolerance;
        // ds_downButton is the right one and raises it. The casts give the three branches one
        // common type.
        CGuiElement* pPart = std::string(c._pPart) == "ds_SliderButton" ? static_cast<CGuiElement*>(pSlider->GetSlider())
                             : std::string(c._pPart) == "ds_upButton"   ? static_cast<CGuiElement*>(pSlider->GetLeftButton())
                                                                        : static_cast<CGuiElement*>(pSlider->GetRightButton());
        EXPECT_EQ(c._pText, _pView->GetTooltip(pPart)._sText.ToStdString()) << c._iRow << " " << c._pPart;
    }
}

TEST_F(ReligionViewTest, AChangedStateReligionRebuildsThePageOnTheNextFrame)
{
    Open();
    Country("SWE").SetReligion(Religion("sunni"), false);
    // The page remembers the religion it was built for and rebuilds when the country's differs.
    // Sunni then leads, shiite follows as the rest of its group, and the illustration moves to 2,
    // the place of the muslim group.
    _pView->Update();
    EXPECT_EQ(Religion("sunni"), _pView->GetBuildReligion());
    EXPECT_EQ(Religion("sunni"), Row(0).GetReligion());
    EXPECT_EQ(Religion("shiite"), Row(1).GetReligion());
    EXPECT_EQ(2, Window()->FindIcon(CString("illustration_religion"))->GetFrame());
    EXPECT_TRUE(Window()->IsShown());
}
