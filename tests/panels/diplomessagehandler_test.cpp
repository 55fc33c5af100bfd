// The diplomatic message row on the small world: the calendar of an icon (reminder, blink,
// self-decline), the clicks, the layout and its names, the icons that find no room, the
// arrival sound and the tooltip of each icon.
#include "panelharness.h"

#include "../dialogs/dialogtest.h"

#include "dialogs/dialog.h"
#include "gui/enginebutton.h"
#include "gui/instanttextbox.h"
#include "panels/diplomessagehandler.h"

namespace
{
// A proposal dialog without a window that counts its declines.
class CRecordingDialog : public CDialog
{
public:
    CRecordingDialog(CGameIdler* pIdler, int* pDeclines) : CDialog(pIdler, CString("no_such_dialog")), _pDeclines(pDeclines) {}
    void OnDecline() override { ++*_pDeclines; }

private:
    // The fixture's counter, borrowed: a dialog must not outlive the fixture.
    int* _pDeclines;
};

// The tests drive both clocks by hand: the game date through SetDay and the seconds, which start
// at 100.0, through the argument of Update. No real time passes, so a blink or an expiry falls on
// an exact call.
class DiploMessages : public paneltest::CPanelTest
{
protected:
    enum
    {
        OFFER = 21
    };

    DiploMessages() : CPanelTest(std::string()) {}

    void SetUp() override
    {
        CPanelTest::SetUp();
        GetSoundManager().Insert(CString("diplomaticoffer"), OFFER);
        _pRow = _pHarness->Manager().CreateWindow(CString("diplomessageicons_window"), &_pHarness->Scene());
        ASSERT_NE(_pRow, nullptr);
        _pHandler = std::make_unique<CDiploMessageHandler>(&_Host, _pRow, 100.0);
    }

    void TearDown() override
    {
        // The handler works on windows of the harness, which the base tears down, so it has to go
        // first.
        _pHandler.reset();
        CPanelTest::TearDown();
    }

    // The row takes the dialog, and a left click passes it on to the host; the pointer returned is
    // for comparing, not for deleting. The default date is read at the call, so an Add after
    // SetDay counts from the moved date.
    CRecordingDialog* Add(const char* pTag, std::int32_t iType = 3, const CDate& created = Today())
    {
        auto* pDialog = new CRecordingDialog(&_Host, &_iDeclines);
        _pHandler->AddIcon(pDialog, iType, Tag(pTag), created);
        return pDialog;
    }

    // Counts from the start given, not from the current date: the same start with 25 twice is the
    // same day.
    void SetDay(const CDate& start, int iDays) { GetGameState().SetDate(CDate::FromTotalDays(start.GetTotalDays() + iDays)); }

    std::unique_ptr<CDiploMessageHandler> _pHandler;
    CWindow* _pRow = nullptr;
    int _iDeclines = 0;
};
}

TEST_F(DiploMessages, AnIconBlinksAfterItsReminderAndDeclinesOnceAfterItsExpiry)
{
    const CDate start = Today();
    Add("DAN");
    // One icon lives through all the rows, so their order matters. Created on day 0, it is full on
    // day 24, blinks from day 25 (dim at 100.0, full a quarter second later, dim again at 100.52),
    // still stands on day 31 and is gone on day 32. Day 33 shows that the decline is not repeated.
    const struct
    {
        int iDay;
        double dNow;      // the clock: 100 + elapsed
        float fFade;
        std::size_t iCount;
        int iDeclines;
    } aDays[] = {
        {0, 100.0, 1.0f, 1, 0},   {24, 100.0, 1.0f, 1, 0}, {25, 100.0, 0.1f, 1, 0}, {25, 100.25, 1.0f, 1, 0},
        {30, 100.52, 0.1f, 1, 0}, {31, 100.0, 1.0f, 1, 0}, {32, 100.0, 1.0f, 0, 1}, {33, 100.0, 1.0f, 0, 1},
    };
    for (const auto& day : aDays)
    {
        SCOPED_TRACE(day.iDay);
        SetDay(start, day.iDay);
        _pHandler->Update(day.dNow);
        ASSERT_EQ(_pHandler->GetCount(), day.iCount);
        if (day.iCount != 0)
        {
            // Day 31 keeps the fade of the last blink: nothing happens on it.
            if (day.iDay != 31)
                EXPECT_FLOAT_EQ(_pHandler->Get(0).GetFade(), day.fFade);
        }
        EXPECT_EQ(_iDeclines, day.iDeclines);
    }
    EXPECT_TRUE(_Host._apDialogs.empty());
}

TEST_F(DiploMessages, ALoadedIconKeepsTheDaysOfItsProposal)
{
    // Made twenty days after the proposal arrived: it expires eleven days later, not 31.
    const CDate arrival = Today();
    SetDay(arrival, 20);
    Add("DAN", 3, arrival);
    // Counted from the making of the icon this would be day 20 + 31 = 51. The reminder below
    // counts from the arrival too: day 25 is only five days after the making.
    EXPECT_EQ(_pHandler->Get(0).GetExpiryDate().GetTotalDays(), arrival.GetTotalDays() + 31);
    SetDay(arrival, 25);
    _pHandler->Update(100.0);
    EXPECT_FLOAT_EQ(_pHandler->Get(0).GetFade(), 0.1f);
    SetDay(arrival, 32);
    _pHandler->Update(100.0);
    EXPECT_EQ(_pHandler->GetCount(), 0u);
    EXPECT_EQ(_iDeclines, 1);
}

TEST_F(DiploMessages, ALeftClickHandsTheDialogOverAndARightClickDeclines)
{
    CRecordingDialog* pOpened = Add("DAN");
    _pHarness->Frame();
    dialogtest::ClickOn(*_pHarness, *_pHandler->Get(0).GetButton());
    _pHandler->Update(100.0);
    EXPECT_EQ(_pHandler->GetCount(), 0u);
    ASSERT_EQ(_Host._apDialogs.size(), 1u);
    EXPECT_EQ(_Host._apDialogs[0].get(), pOpened);
    EXPECT_EQ(_iDeclines, 0);

    Add("NOR");
    _pHarness->Frame();
    dialogtest::ClickOn(*_pHarness, *_pHandler->Get(0).GetButton(), true);
    _pHandler->Update(100.0);
    EXPECT_EQ(_pHandler->GetCount(), 0u);
    EXPECT_EQ(_iDeclines, 1);
    EXPECT_EQ(_Host._apDialogs.size(), 1u);

    // Past its expiry an opened dialog is the screen's: the row declines nothing more.
    SetDay(Today(), 40);
    _pHandler->Update(100.0);
    EXPECT_EQ(_iDeclines, 1);
}

TEST_F(DiploMessages, TheRowClosesUpAndRenamesItsIconsInArrivalOrder)
{
    Add("DAN");
    Add("DAN");
    Add("NOR");
    // An icon's width and a gap of 4. At a width of 32, as the next test has it, the three stand
    // at x = 0, 36 and 72.
    const std::int16_t iStep = static_cast<std::int16_t>(_pHandler->Get(0).GetWindow()->GetWindowSize().x + 4);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(_pRow->FindChild(CString("diploicon_") + CString(k)), _pHandler->Get(static_cast<std::size_t>(k)).GetWindow());
        EXPECT_EQ(_pHandler->Get(static_cast<std::size_t>(k)).GetWindow()->GetPosition().x, iStep * k);
    }
    // With the first DAN gone, the second moves to place 0 and NOR from 2 to 1, so the name
    // diploicon_2 must be free again.
    _pHandler->Get(0).Decline();
    _pHandler->Update(100.0);
    ASSERT_EQ(_pHandler->GetCount(), 2u);
    EXPECT_EQ(_pHandler->Get(1).GetTag().GetIndex(), Tag("NOR").GetIndex());
    EXPECT_EQ(_pRow->FindChild(CString("diploicon_0")), _pHandler->Get(0).GetWindow());
    EXPECT_EQ(_pRow->FindChild(CString("diploicon_1")), _pHandler->Get(1).GetWindow());
    EXPECT_EQ(_pRow->FindChild(CString("diploicon_2")), nullptr);
    EXPECT_EQ(_pHandler->Get(1).GetWindow()->GetPosition().x, iStep);
    EXPECT_EQ(_pSounds->Count(OFFER), 1);
}

TEST_F(DiploMessages, IconsBeyondTheRowWaitUnshownYetExpireAndComeInWhenRoomIsMade)
{
    const CDate start = Today();
    const std::int32_t iStep = 32 + 4;
    // An icon has room if it starts within the row or at its edge, even when it runs past it. A
    // row 100 wide would take 100 / 36 + 1 = 3, at 0, 36 and 72, the last one reaching to 104.
    const std::size_t iFit = static_cast<std::size_t>(_pRow->GetWindowSize().x / iStep + 1);
    // One icon more than fits, and that last one dated five days ahead: it expires on day 36, the
    // others on day 31.
    for (std::size_t i = 0; i <= iFit; ++i)
        Add("DAN", 3, i == iFit ? CDate::FromTotalDays(start.GetTotalDays() + 5) : start);
    ASSERT_EQ(_pHandler->GetCount(), iFit + 1);
    CDiploMessageIcon& last = _pHandler->Get(iFit);
    EXPECT_FALSE(last.IsShown());
    EXPECT_FALSE(last.GetWindow()->IsShown());
    // Never placed, it never blinks.
    SetDay(start, 26);
    _pHandler->Update(100.0);
    EXPECT_FLOAT_EQ(_pHandler->Get(iFit).GetFade(), 1.0f);
    EXPECT_FLOAT_EQ(_pHandler->Get(0).GetFade(), 0.1f);
    // The older ones go on day 32; the last, five days younger, comes into the row.
    SetDay(start, 32);
    // A single Update both drops the expired icons and gives the waiting one its place and the
    // name diploicon_0.
    _pHandler->Update(100.0);
    ASSERT_EQ(_pHandler->GetCount(), 1u);
    EXPECT_EQ(_iDeclines, static_cast<int>(iFit));
    EXPECT_TRUE(_pHandler->Get(0).IsShown());
    EXPECT_EQ(_pRow->FindChild(CString("diploicon_0")), _pHandler->Get(0).GetWindow());

    // Unshown icons expire as well.
    for (std::size_t i = 0; i <= iFit; ++i)
        Add("NOR");
    // Today is day 32 by now, so this is day 64: past day 63 for the new icons and day 36 for the
    // one left over.
    SetDay(Today(), 32);
    _pHandler->Update(100.0);
    EXPECT_EQ(_pHandler->GetCount(), 0u);
}

TEST_F(DiploMessages, TheArrivalSoundPlaysOnceWhileItIsPlaying)
{
    Add("DAN");
    Add("NOR");
    EXPECT_EQ(_pSounds->Count(OFFER), 1);
    // The recorder holds a sound as playing until it is stopped; without this the third arrival
    // would stay silent too.
    _pSounds->Stop(OFFER);
    Add("POL");
    EXPECT_EQ(_pSounds->Count(OFFER), 2);
}

TEST_F(DiploMessages, EachIconNamesItsProposalProposerAndExpiry)
{
    UseTexts("DIPLOICON_TIP;T:$TYPE$/$NATION$/$DATE$;x\nDIPLOICON_TIP_NONATION;N:$TYPE$/$DATE$;x\n"
             "ICON_ALLIANCE;alliance;x\nICON_REPAYLOAN;repay;x\n");
    Add("DAN", 3);
    Add("SWE", 12);
    Add("NOR", 12);
    Add("POL", 13);
    const std::string sDate = _pHandler->Get(0).GetExpiryDate().ToLocalizedString().CStr();
    // SWE is the player's own tag, so its proposal takes the text without a nation, while NOR with
    // the same type 12 is named. For type 13 the tooltip is empty.
    const struct
    {
        std::size_t iIcon;
        std::string sText;
    } aCases[] = {
        {0, "T:alliance/" + std::string(Tag("DAN").GetName().CStr()) + "/" + sDate},
        {1, "N:repay/" + sDate},
        {2, "T:repay/" + std::string(Tag("NOR").GetName().CStr()) + "/" + sDate},
        {3, ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.iIcon);
        const CDiploMessageIcon& icon = _pHandler->Get(c.iIcon);
        for (CGuiElement* pElement : {icon.GetButton(), icon.GetFlag()})
        {
            ASSERT_NE(pElement, nullptr);
            EXPECT_EQ(pElement->GetOwnerName(), CString("diplo_message"));
            const CTooltip tooltip = _pHandler->GetTooltip(*pElement);
            EXPECT_EQ(std::string(tooltip._sText.CStr()), c.sText);
            EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
        }
    }
    EXPECT_EQ(std::string(dynamic_cast<CInstantTextBox*>(_pHandler->Get(0).GetFlag())->GetText().CStr()), "@DAN");
    EXPECT_EQ(_pHandler->Get(0).GetButton()->GetFrame(), 3);
    // The row itself is no icon's element, so it gets no tooltip.
    EXPECT_TRUE(_pHandler->GetTooltip(*_pRow)._sText.IsEmpty());
}
