// The leaders tab on the GUI harness: the rows of the recruited leaders, the traditions, which
// recruit buttons are enabled, the orders the buttons post and the tooltips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "country/country.h"
#include "country/leader.h"
#include "domestic/leaderlistentry.h"
#include "domestic/leaderview.h"
#include "domesticfixture.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/textbox.h"

namespace
{
// The fixture keeps one leaders tab over the base fixture's `_Host`. Construction does not show
// it, so each test calls `Show()` itself after setting up the leaders, ruler or money it needs.
class LeaderViewTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the view is handed `_Host` as it is built.
        CDomesticTabTest::SetUp();
        _pView = std::make_unique<CLeaderView>(CString("domesticpanel_leaders"), &_Host);
    }

    void ReleaseTabs() override { _pView.reset(); }

    CWindow* Window() const { return _pView->GetWindow(); }
    // The cast gives null if the list box is of another class, and `Rows()` would then fail on it
    // straight away.
    CListBox* Leaders() const { return dynamic_cast<CListBox*>(Window()->FindListBox(CString("leaderlist"))); }
    // Rows that are not leader entries are skipped, so the counts in the tests are counts of
    // leaders, in list order. The pointers belong to the list box: collect them again after an
    // `Update()` that rebuilds the rows.
    std::vector<CLeaderListEntry*> Rows() const
    {
        std::vector<CLeaderListEntry*> apRows;
        for (CListEntry* pRow : Leaders()->GetRows())
            if (auto* pEntry = dynamic_cast<CLeaderListEntry*>(pRow))
                apRows.push_back(pEntry);
        return apRows;
    }
    CEngineButton* Button(const char* pName) const { return Window()->FindButton(CString(pName)); }
    static int Frame(const CListEntry* pRow, const char* pIcon)
    {
        // The icon is used without a null check, so the name must be one the row really has.
        return pRow->GetWindow()->FindIcon(CString(pIcon))->GetFrame();
    }
    static std::string RowText(const CListEntry* pRow, const char* pBox)
    {
        return pRow->GetWindow()->FindInstantTextBox(CString(pBox))->GetText().ToStdString();
    }
    // Enough envoys and money for every kind of leader.
    void Afford()
    {
        for (int iKind = 0; iKind < 5; ++iKind)
            Country("SWE").SetEnvoys(iKind, CFixedPoint(3));
        Country("SWE").AddToTreasury(CFixedPoint(100000));
    }

    std::unique_ptr<CLeaderView> _pView;
};
}

TEST_F(LeaderViewTest, EveryChildTheCodeLooksUpIsInTheBundledTree)
{
    ASSERT_NE(Window(), nullptr);
    // One leader is recruited so that a row is built and its own lookups are exercised too.
    Recruit("SWE", "name = \"Banér\" type = general");
    _pView->Show();
    _pView->Update();
    // The tooltips are asked for only to run the lookups behind them; the results are dropped.
    for (const char* pName : {"maneuver_icon", "fire_icon"})
        (void)_pView->GetTooltip(Element(Window(), pName));
    const std::vector<CString>& asLogged = _pView->GetLookup().GetLogged();
    // The message indexes element 0, which is fine on an empty list: gtest evaluates the streamed
    // part only when the expectation fails.
    EXPECT_TRUE(asLogged.empty()) << asLogged[0].ToStdString();
    EXPECT_EQ("LEADER", _pView->GetName().ToStdString());
}

TEST_F(LeaderViewTest, EachLeaderHasARowOfHisTypeAndSkills)
{
    // The misspelt `manuever` here and `leader_maneuever` below are the names looked up, so they
    // have to stay as they are.
    Recruit("SWE", "name = \"Banér\" type = general manuever = 2 fire = 3 shock = 4 siege = 1");
    Recruit("SWE", "name = \"Fleming\" type = admiral manuever = 5 fire = 0 shock = 1 siege = 0");
    _pView->Show();
    const std::vector<CLeaderListEntry*> apRows = Rows();
    ASSERT_EQ(2u, apRows.size());
    EXPECT_EQ("Banér", RowText(apRows[0], "leader_name"));
    // A leader who has just been recruited has no assignment, and the box shows dashes instead of
    // staying blank.
    EXPECT_EQ("---", RowText(apRows[0], "leader_assignment"));
    // Frames count from 1, so each value is shown one higher: fire 3 is frame 4, shock 4 is frame
    // 5, siege 1 is frame 2. A skill of 0 thus still has a frame, the first.
    EXPECT_EQ(CLeader::_TYPE_GENERAL_ + 1, Frame(apRows[0], "leader_types"));
    EXPECT_EQ(4, Frame(apRows[0], "leader_fire"));
    EXPECT_EQ(5, Frame(apRows[0], "leader_shock"));
    EXPECT_EQ(2, Frame(apRows[0], "leader_siege"));
    EXPECT_EQ(3, Frame(apRows[0], "leader_maneuever"));
    EXPECT_EQ(CLeader::_TYPE_ADMIRAL_ + 1, Frame(apRows[1], "leader_types"));
    EXPECT_EQ(6, Frame(apRows[1], "leader_maneuever"));
    // The type icon's tooltip is the leader's type.
    CIcon* pType = apRows[1]->GetWindow()->FindIcon(CString("leader_types"));
    // The tab is given only the icon and has to find the row it belongs to; the second row is used
    // so that answering with the first leader would fail.
    EXPECT_EQ(apRows[1]->GetLeader()->GetTypeText(), _pView->GetTooltip(pType)._sText);
    // A third one: the frame sees the count change and rebuilds.
    Recruit("SWE", "name = \"Horn\" type = general");
    _pView->Update();
    // The rows are collected afresh because the entries in `apRows` may not outlive the rebuild.
    EXPECT_EQ(3u, Rows().size());
}

TEST_F(LeaderViewTest, TheTraditionsAreWholePercents)
{
    EXPECT_EQ("0%", CLeaderView::TraditionText(CFixedPoint(0)).ToStdString());
    EXPECT_EQ("100%", CLeaderView::TraditionText(CFixedPoint(1)).ToStdString());
    // 0.523 is 52.3 percent; the fraction does not reach the text.
    EXPECT_EQ("52%", CLeaderView::TraditionText(CFixedPoint(0.523)).ToStdString());
    // The tradition is set before `Show()`, and no `Update()` follows: showing the tab must fill
    // in the values by itself.
    Country("SWE").SetArmyTradition(CFixedPoint(0.25));
    _pView->Show();
    auto value = [this](const char* pName) {
        return Window()->FindTextBox(CString(pName))->GetText().ToStdString();
    };
    EXPECT_EQ("25%", value("landtradition_value"));
    EXPECT_EQ("0%", value("navaltradition_value"));
}

TEST_F(LeaderViewTest, TheButtonsFollowWhatTheCountryMayRecruit)
{
    Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 4 MIL = 5");
    _pView->Show();
    _pView->Update();
    // No envoys, no money.
    EXPECT_FALSE(Enabled(Button("button_recruit_general")));
    // Nothing but envoys and money changes between the two updates, so the general's button must
    // have been waiting for these.
    Afford();
    _pView->Update();
    EXPECT_TRUE(Enabled(Button("button_recruit_general")));
    EXPECT_TRUE(Enabled(Button("button_recruit_admiral")));
    // An explorer needs an idea that allows one.
    EXPECT_FALSE(Enabled(Button("button_recruit_explorer")));
    EXPECT_TRUE(Enabled(Button("button_makerulergeneral")));
    // A queen does not take the field.
    Rule("SWE", "name = \"Kristina\" ADM = 3 DIP = 4 MIL = 5 female = yes");
    _pView->Update();
    // The envoys and the money are still there, so the new ruler alone turns the button off.
    EXPECT_FALSE(Enabled(Button("button_makerulergeneral")));
}

TEST_F(LeaderViewTest, TheButtonsPostOneOrderEach)
{
    Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 4 MIL = 5");
    Afford();
    _pView->Show();
    _pView->OnRecruitGeneral();
    // The posted texts accumulate: this read gives one, and the later one gives three, with the
    // first still at index 0.
    std::vector<std::string> asPosted = PostedTexts();
    ASSERT_EQ(1u, asPosted.size());
    // A result of 0 means the order's text starts with `create_leader`; below, `npos` means the
    // ruler's order does not contain it anywhere.
    EXPECT_EQ(0u, asPosted[0].find("create_leader")) << asPosted[0];
    _pView->OnRecruitAdmiral();
    _pView->OnRulerToGeneral();
    asPosted = PostedTexts();
    ASSERT_EQ(3u, asPosted.size());
    // The general's and the admiral's orders must differ in their text, or the two buttons would
    // ask for the same leader.
    EXPECT_NE(asPosted[0], asPosted[1]);
    EXPECT_EQ(std::string::npos, asPosted[2].find("create_leader")) << asPosted[2];
}

TEST_F(LeaderViewTest, TheColumnHeadingsTellTheirSkill)
{
    _pView->Show();
    // Only the first pair spells out its type; that is enough to deduce the element type of the
    // list. The expected texts are the bare keys, as this fixture calls no `UseTexts`.
    for (const auto& [pIcon, pKey] : {std::pair<const char*, const char*>{"maneuver_icon", "MANEUEVER"},
                                      {"siege_icon", "SIEGE"},
                                      {"fire_icon", "FIRE"},
                                      {"shock_icon", "SHOCK"}})
        EXPECT_EQ(pKey, _pView->GetTooltip(Window()->FindIcon(CString(pIcon)))._sText.ToStdString()) << pIcon;
    EXPECT_TRUE(_pView->GetTooltip(Button("button_recruit_general"))._sText.IsEmpty());
}

TEST_F(LeaderViewTest, ARowWhoseLeaderDiedSaysNothing)
{
    CLeader* pLeader = Recruit("SWE", "name = \"Banér\" type = general");
    _pView->Show();
    ASSERT_EQ(1u, Rows().size());
    // The icon is fetched while the leader lives and stays valid after his death, because the row
    // itself remains until the next `Update()`.
    CIcon* pType = Rows()[0]->GetWindow()->FindIcon(CString("leader_types"));
    Country("SWE").RemoveLeader(pLeader);
    _apLeaders.clear();
    // The row must notice by itself that its leader is gone. If it kept a plain pointer to him,
    // this call and the tooltip below would touch a dead object.
    EXPECT_EQ(nullptr, Rows()[0]->GetLeader());
    EXPECT_TRUE(_pView->GetTooltip(pType)._sText.IsEmpty());
    _pView->Update();
    EXPECT_TRUE(Rows().empty());
}
