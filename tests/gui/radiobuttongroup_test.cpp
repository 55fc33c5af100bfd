// The radio group over its member check boxes: members made from the group's own types and
// from the manager's, a member click and what each side is told, a checked member clicked,
// Select by name in any case and unknown, disabled members through resets, and a member and
// its group deleted in either order.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/checkbox.h"
#include "gui/radiobuttongroup.h"

namespace
{
using buttontest::CRecorder;
using buttontest::Events;

class RadioButtonGroupTest : public buttontest::ButtonTest
{
protected:
    void SetUp() override
    {
        ButtonTest::SetUp();
        _pGroup = _Harness.Manager().CreateRadioButtonGroup("rg");
        ASSERT_NE(_pGroup, nullptr);
        _pGroup->Show();
        _pGroup->AddListener(&_Group);
        for (const char* pName : {"r_one", "r_two", "r_three"})
        {
            CCheckBox* pBox = _pGroup->FindMember(pName);
            ASSERT_NE(pBox, nullptr) << pName;
            pBox->Show();
            _apBoxes.push_back(pBox);
        }
        _apBoxes[0]->AddListener(&_One);
        _apBoxes[1]->AddListener(&_Two);
    }

    // r_one, r_two, r_three: 24 x 24 at (100, 600), (200, 600), (300, 600).
    void ClickMember(int i)
    {
        _Harness.MoveTo(112 + 100 * i, 612);
        _Harness.Press();
        _Harness.Release();
    }
    std::vector<bool> Checked() const
    {
        std::vector<bool> abChecked;
        for (CCheckBox* pBox : _apBoxes)
            abChecked.push_back(pBox->IsChecked());
        return abChecked;
    }

    CRadioButtonGroup* _pGroup = nullptr;
    std::vector<CCheckBox*> _apBoxes;
    CRecorder _Group{"G", _Events};
    CRecorder _One{"1-", _Events};
    CRecorder _Two{"2-", _Events};
};

using B = std::vector<bool>;
}

TEST_F(RadioButtonGroupTest, MembersAreRegisteredUncheckedRadioMembersInTypeOrder)
{
    EXPECT_EQ(_pGroup->GetMemberCount(), 3u);
    for (CCheckBox* pBox : _apBoxes)
    {
        EXPECT_TRUE(_Harness.Manager().HasObject(pBox));
        EXPECT_TRUE(pBox->IsRadioMember());
        EXPECT_EQ(pBox->GetRadioGroup(), _pGroup);
        EXPECT_FALSE(pBox->IsChecked());
    }
    EXPECT_FLOAT_EQ(_pGroup->GetPriority(), 3.0f);
    EXPECT_EQ(_pGroup->GetSelected(), nullptr);
    // A member without a nested type of the group is made from the manager's type of that
    // name; a name of no type at all makes none.
    CRadioButtonGroup* pShared = _Harness.Manager().CreateRadioButtonGroup("rg_shared");
    ASSERT_NE(pShared, nullptr);
    EXPECT_EQ(pShared->GetMemberCount(), 2u);
    EXPECT_NE(pShared->FindMember("cb_plain"), nullptr);
    EXPECT_EQ(pShared->FindMember("r_missing"), nullptr);
}

TEST_F(RadioButtonGroupTest, AMemberClickChecksItAloneTellsItTwiceAndTheGroupOnceWithItself)
{
    ClickMember(0);
    EXPECT_EQ(Checked(), (B{true, false, false}));
    EXPECT_EQ(_pGroup->GetSelected(), _apBoxes[0]);
    // The box's own OnClick, then on its OnPress the group checks it again with notice and
    // tells its listeners, and the press reaches the member's own listener last.
    EXPECT_EQ(_Events, (Events{"1-2", "1-2", "G1", "1-4"}));
    EXPECT_EQ(_Group._pSender, _pGroup);
    _Events.clear();
    ClickMember(1);
    EXPECT_EQ(Checked(), (B{false, true, false}));
    // The member that lost the check is not told.
    EXPECT_EQ(_Events, (Events{"2-2", "2-2", "G1", "2-4"}));
    EXPECT_TRUE(_apBoxes[1]->TakeRadioClick());
}

TEST_F(RadioButtonGroupTest, ClickingTheCheckedMemberChangesNothingAndTellsNobody)
{
    ClickMember(2);
    _Events.clear();
    ClickMember(2);
    EXPECT_EQ(Checked(), (B{false, false, true}));
    EXPECT_TRUE(_Events.empty());
}

TEST_F(RadioButtonGroupTest, SelectFindsAnyCaseTellsNobodyAndAnUnknownNameSelectsNone)
{
    _pGroup->Select("R_TWO");
    EXPECT_EQ(Checked(), (B{false, true, false}));
    EXPECT_EQ(_pGroup->GetSelected(), _apBoxes[1]);
    EXPECT_TRUE(_Events.empty());
    _pGroup->Select("r_four");
    EXPECT_EQ(Checked(), (B{false, false, false}));
    EXPECT_EQ(_pGroup->GetSelected(), nullptr);
    EXPECT_TRUE(_Events.empty());
}

TEST_F(RadioButtonGroupTest, ADisabledMemberKeepsItsStateThroughEveryReset)
{
    _apBoxes[2]->Disable();
    _pGroup->Select("r_one");
    EXPECT_EQ(_apBoxes[2]->GetState(), CCheckBox::_STATE_DISABLED_);
    ClickMember(1);
    EXPECT_EQ(_apBoxes[2]->GetState(), CCheckBox::_STATE_DISABLED_);
    ClickMember(2);
    EXPECT_EQ(_apBoxes[2]->GetState(), CCheckBox::_STATE_DISABLED_);
    EXPECT_EQ(_pGroup->GetSelected(), _apBoxes[1]);
}

TEST_F(RadioButtonGroupTest, AMemberDeletedFirstLeavesTheGroup)
{
    _pGroup->Select("r_two");
    _apBoxes[1]->Close();
    _Harness.Frame();
    EXPECT_EQ(_pGroup->GetMemberCount(), 2u);
    EXPECT_EQ(_pGroup->FindMember("r_two"), nullptr);
    EXPECT_EQ(_pGroup->GetSelected(), nullptr);
    _pGroup->Select("r_two");
    ClickMember(0);
    EXPECT_EQ(_pGroup->GetSelected(), _apBoxes[0]);
}

TEST_F(RadioButtonGroupTest, AGroupDeletedFirstLeavesItsMembersAsPlainBoxes)
{
    _pGroup->Close();
    _Harness.Frame();
    EXPECT_EQ(_apBoxes[0]->GetRadioGroup(), nullptr);
    _Events.clear();
    ClickMember(0);
    EXPECT_TRUE(_apBoxes[0]->IsChecked());
    EXPECT_EQ(_Events, (Events{"1-2", "1-4"}));
}

TEST_F(RadioButtonGroupTest, AMemberAddedByHandIsUncheckedAndListenedTo)
{
    CCheckBox* pBox = Shown(_Harness.Manager().CreateCheckBox("cb_plain"));
    pBox->Check();
    pBox->AddListener(&_A);
    _pGroup->AddMember(pBox, "extra");
    EXPECT_FALSE(pBox->IsChecked());
    EXPECT_TRUE(pBox->IsRadioMember());
    EXPECT_EQ(_Events, Events{"A3"});
    _Harness.MoveTo(112, 412);
    _Harness.Press();
    EXPECT_EQ(_pGroup->GetSelected(), pBox);
    EXPECT_EQ(Checked(), (B{false, false, false}));
}
