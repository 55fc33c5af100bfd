// The choice model: single and multiple choice, who hears what, the selection's order and
// the refused switch to single choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/exception.h"
#include "gui/choice.h"

namespace
{
// Appends one letter for each call, so the string shows both how many calls came and in which
// order; "SD" would be a selection followed by a deselection.
class CItemRecorder : public CChoiceItemListener
{
public:
    void OnItemSelected(CChoiceItem*) override { _sHeard += "S"; }
    void OnItemDeselected(CChoiceItem*) override { _sHeard += "D"; }
    std::string _sHeard;
};

class CChangeCounter : public CChoiceChangeListener
{
public:
    void OnChoiceChanged(CChoice* pChoice) override
    {
        ++_iChanges;
        _pLast = pChoice;
    }
    int _iChanges = 0;
    CChoice* _pLast = nullptr;
};

class ChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // All four items join the choice, but only item 0 gets the recorder, so _ARecorder never
        // speaks for items 1 to 3.
        for (CChoiceItem& item : _aItems)
            _Choice.AddItem(&item, false);
        _Choice.AddListener(&_Changes);
        _aItems[0].AddListener(&_ARecorder);
    }

    std::vector<int> Selected()
    {
        std::vector<int> aiIndexes;
        // The pointer difference gives the index only because every item put into the choice is an
        // element of _aItems. The order is left as GetSelected gives it, so tests can check it.
        for (CChoiceItem* pItem : _Choice.GetSelected())
            aiIndexes.push_back(static_cast<int>(pItem - _aItems));
        return aiIndexes;
    }

    // Members are destroyed in reverse order, so the choice goes before the items whose addresses
    // it was given.
    CChoiceItem _aItems[4];
    CChoice _Choice;
    CChangeCounter _Changes;
    CItemRecorder _ARecorder;
};
}

TEST_F(ChoiceTest, ANewChoiceIsMultipleChoiceAndSelectionsAccumulate)
{
    EXPECT_FALSE(_Choice.IsSingleChoice());
    _aItems[0].Select();
    _aItems[1].Select();
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_EQ(_Changes._iChanges, 2);
    EXPECT_EQ(_Changes._pLast, &_Choice);
}

TEST_F(ChoiceTest, SingleChoiceSilencesTheOthersAndTellsTheChoiceOnce)
{
    _Choice.SetSingleChoice(true);
    _aItems[0].Select();
    // Selecting item 0 has already been counted and recorded; clearing both leaves only what the
    // switch to item 1 causes.
    _Changes._iChanges = 0;
    _ARecorder._sHeard.clear();
    _aItems[1].Select();
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    EXPECT_FALSE(_aItems[0].IsSelected());
    // The deselected item's listeners hear nothing.
    EXPECT_EQ(_ARecorder._sHeard, "");
    EXPECT_EQ(_Changes._iChanges, 1);
    // Single choice permits an empty selection: deselecting the only selected item leaves none and
    // counts as a second change.
    _aItems[1].Deselect();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(_Changes._iChanges, 2);
}

TEST_F(ChoiceTest, SelectedComesInDisplayOrderNotSelectionOrder)
{
    _aItems[3].Select();
    _aItems[0].Select();
    _aItems[2].Select();
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3}));
}

TEST_F(ChoiceTest, SetSelectedTellsNobody)
{
    _aItems[0].SetSelected(true);
    EXPECT_TRUE(_aItems[0].IsSelected());
    EXPECT_EQ(_ARecorder._sHeard, "");
    EXPECT_EQ(_Changes._iChanges, 0);
}

TEST_F(ChoiceTest, SingleChoiceIsRefusedWhileTwoAreSelectedWhicheverModeIsAsked)
{
    _aItems[1].Select();
    _aItems[2].Select();
    // Asking for false, the mode already in force, throws as well, so the refusal depends on the
    // two selected items and not on the argument.
    for (bool bSingle : {true, false})
    {
        try
        {
            _Choice.SetSingleChoice(bSingle);
            ADD_FAILURE() << "no exception for " << bSingle;
        }
        catch (const CChoiceException& error)
        {
            EXPECT_EQ(std::string(error.GetDescription().CStr()),
                      "Error: Single Choice set while multiple choices selected.");
            EXPECT_EQ(error.GetLine(), 222);
            EXPECT_EQ(std::string(error.GetSourceFile().CStr()), "choice");
        }
        EXPECT_FALSE(_Choice.IsSingleChoice());
    }
    // With only item 1 still selected, the same call is accepted.
    _aItems[2].Deselect();
    EXPECT_NO_THROW(_Choice.SetSingleChoice(true));
    EXPECT_TRUE(_Choice.IsSingleChoice());
}

TEST_F(ChoiceTest, RemovedAndClearedItemsNoLongerReachTheChoice)
{
    _Choice.RemoveItem(&_aItems[1], false);
    EXPECT_EQ(_Choice.GetCount(), 3);
    _aItems[1].Select();
    EXPECT_EQ(_Changes._iChanges, 0);
    // An item not held only loses the choice as a listener.
    _Choice.RemoveItem(&_aItems[1], false);
    EXPECT_EQ(_Choice.GetCount(), 3);
    _Choice.Clear();
    EXPECT_EQ(_Choice.GetCount(), 0);
    // Clear detaches the choice but not the item's own listeners: the recorder hears "S" while the
    // change count stays 0.
    _aItems[0].Select();
    EXPECT_EQ(_Changes._iChanges, 0);
    EXPECT_EQ(_ARecorder._sHeard, "S");
}

TEST_F(ChoiceTest, AListenerMayLeaveWhileItIsTold)
{
    class CLeaver : public CChoiceItemListener
    {
    public:
        explicit CLeaver(CChoiceItem& item) : _Item(item) {}
        // Leaving here alters the item's listener list in the middle of a notification.
        void OnItemSelected(CChoiceItem*) override { _Item.RemoveListener(this); ++_iHeard; }
        void OnItemDeselected(CChoiceItem*) override {}
        CChoiceItem& _Item;
        int _iHeard = 0;
    } leaver(_aItems[2]);
    _aItems[2].AddListener(&leaver);
    _aItems[2].Select();
    // Selecting an already selected item notifies again: the choice counts 2, while the leaver,
    // gone after the first call, stays at 1.
    _aItems[2].Select();
    EXPECT_EQ(leaver._iHeard, 1);
    EXPECT_EQ(_Changes._iChanges, 2);
}
