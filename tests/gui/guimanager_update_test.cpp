// The GUI manager's frame, driven through the program's input path: the order in which
// widgets get key events, handled events leaving the queue, hidden widgets, closing,
// focus and Tab, and DestroyAll from a handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guiharness.h"

namespace
{
// Compares strings that recording widgets append to one shared list with the calls a frame of the
// manager should make. A test creates CRecorder widgets in the harness's manager, drives a frame
// with Type, Key, Press or Frame, then checks the list, the focus and what was left for the
// screen. The list outlives a single test, so the fixture clears it first, and tests clear it
// again between steps to look at one frame alone. Widgets belong to the manager, which deletes
// them during its update, so a test's pointer may dangle after a frame.
std::vector<std::string>& Calls()
{
    // Built on the first call and kept for the whole run, so entries stay until somebody clears
    // them.
    static std::vector<std::string> s_asCalls;
    return s_asCalls;
}

// Records what the manager hands it under its name; handles key events when told to, and
// runs a hook from its HandleInput.
class CRecorder : public CGuiElement
{
public:
    // The way to make a recorder, as the constructor is private: the object is on the heap and
    // handed to the manager, and the returned pointer is just for looking at it. New widgets go to
    // the front of the list, so creating a, b, c gives the order c, b, a.
    static CRecorder* Create(CGuiManager& manager, const char* pName, bool bShown = true)
    {
        CRecorder* pRecorder = new CRecorder(manager, pName);
        manager.AddObject(pRecorder);
        if (bShown)
            pRecorder->Show();
        return pRecorder;
    }

    // Logs before anything else, so a widget that closes itself or destroys all widgets in its
    // hook still shows that it was asked. The entry holds the name and the key code, as in "c key
    // 120" for the character x.
    void HandleInput(CInputEvent& event, CMouse*) override
    {
        Calls().push_back(_sName + " key " + std::to_string(event.GetKey().GetCode()));
        if (_Hook)
            _Hook();
        // Read after the hook has returned, so the recorder must outlive its own hook.
        if (_bHandles)
            event.SetHandled();
    }
    void Update(CMouse*) override { Calls().push_back(_sName + " tick"); }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    // Matters for Tab. SetFocus and RequestFocus give the focus to recorders that answer false
    // here, as the tests below rely on.
    bool CanTakeFocus() const override { return _bFocusable; }
    void OnGainFocus() override { Calls().push_back(_sName + " gain"); }
    void OnLoseFocus() override { Calls().push_back(_sName + " lose"); }

    std::string _sName;
    bool _bHandles = false;
    bool _bFocusable = false;
    // Empty by default, in which case HandleInput skips it. It may close or destroy widgets while
    // the manager is handing out the event.
    std::function<void()> _Hook;

private:
    CRecorder(CGuiManager& manager, const char* pName) : CGuiElement(nullptr, &manager), _sName(pName) {}
};

class GuiManagerUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override { Calls().clear(); }

    // Only the calls that contain the text.
    static std::vector<std::string> Only(const std::string& sText)
    {
        std::vector<std::string> asResult;
        for (const std::string& sCall : Calls())
            if (sCall.find(sText) != std::string::npos)
                asResult.push_back(sCall);
        return asResult;
    }

    // Must stay declared before _Manager, which is bound to a part of it; members are initialised
    // in the order of declaration.
    guiharness::CGuiHarness _Harness;
    CGuiManager& _Manager = _Harness.Manager();
};
}

TEST_F(GuiManagerUpdateTest, KeysGoNewestFirstUntilHandledAndHandledEventsLeaveTheQueue)
{
    CRecorder::Create(_Manager, "a");
    CRecorder* pB = CRecorder::Create(_Manager, "b");
    CRecorder::Create(_Manager, "c");
    // Nobody takes the character: every widget is asked and the event stays for the screen.
    _Harness.Type("x");
    // Front to back is c, b, a, since the newest is in front; 120 is the character code of x.
    EXPECT_EQ(Only("key"), (std::vector<std::string>{"c key 120", "b key 120", "a key 120"}));
    ASSERT_EQ(_Harness.Screen()._aUnhandled.size(), 1u);
    EXPECT_EQ(_Harness.Screen()._aUnhandled[0].GetKey(), CKey('x', 0x102));

    Calls().clear();
    pB->_bHandles = true;
    _Harness.Type("x");
    // b takes the event, so a, which lies behind it, is not asked.
    EXPECT_EQ(Only("key"), (std::vector<std::string>{"c key 120", "b key 120"}));
    // The screen's list held one event after the first x and is empty now, so it describes the
    // latest frame and does not add up over frames.
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());

    // Priorities play no part; the list order does.
    Calls().clear();
    pB->SetPriority(5.0f);
    _Manager.BringToFront(pB);
    _Harness.Type("x");
    EXPECT_EQ(Only("key"), (std::vector<std::string>{"b key 120"}));
    EXPECT_FLOAT_EQ(_Manager.GetHighestPriority(), 5.0f);
    Calls().clear();
    // b keeps its priority of 5 and still handles keys, yet it is now asked last, after c and a.
    _Manager.SendToBack(pB);
    _Harness.Type("x");
    EXPECT_EQ(Only("key"), (std::vector<std::string>{"c key 120", "a key 120", "b key 120"}));
}

TEST_F(GuiManagerUpdateTest, HiddenWidgetsGetNoKeyNoTickAndTheirFocusRequestWaits)
{
    CRecorder* pShown = CRecorder::Create(_Manager, "shown");
    CRecorder* pHidden = CRecorder::Create(_Manager, "hidden", false);
    pShown->_bFocusable = true;
    // The recorder is both hidden and not focusable. The request is kept over the next frame and
    // granted in the first frame after Show, without CanTakeFocus being true.
    pHidden->RequestFocus();
    _Harness.Type("x");
    // The whole list is compared, so this also shows that keys are handed out before the ticks of
    // the same frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"shown key 120", "shown tick"}));
    EXPECT_EQ(_Manager.GetFocus(), nullptr);
    pHidden->Show();
    _Harness.Frame();
    EXPECT_EQ(_Manager.GetFocus(), pHidden);
    EXPECT_EQ(Only("gain"), (std::vector<std::string>{"hidden gain"}));
}

TEST_F(GuiManagerUpdateTest, AWidgetClosedByItsHandlerLivesToTheNextUpdateAndLeavesWithoutLosingTheFocus)
{
    CRecorder* pRecorder = CRecorder::Create(_Manager, "closing");
    _Manager.SetFocus(pRecorder);
    // Closes the widget while the manager is inside its HandleInput, which is why Close can only
    // mark it and the deletion has to wait.
    pRecorder->_Hook = [pRecorder]() { pRecorder->Close(); };
    // Taken after the widget exists, so one less later means that this widget was deleted.
    const int iLive = CGuiElement::GetLiveCount();
    _Harness.Type("x");
    // Still there, and still stepped this frame.
    EXPECT_TRUE(_Manager.HasObject(pRecorder));
    EXPECT_EQ(Only("closing t"), (std::vector<std::string>{"closing tick"}));
    EXPECT_EQ(CGuiElement::GetLiveCount(), iLive);
    Calls().clear();
    _Harness.Frame();
    // From here pRecorder points to a deleted object; the checks use the count, the focus and the
    // list instead.
    EXPECT_EQ(CGuiElement::GetLiveCount(), iLive - 1);
    EXPECT_EQ(_Manager.GetFocus(), nullptr);
    // Empty means no "closing lose" as well as no tick: the focus was cleared without telling the
    // widget.
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(_Manager.GetObjects().IsEmpty());
}

// The list from the front is front, middle, plain, back. The results fit a search from the front
// for the first focusable widget that lacks the focus: with front focused that is middle, with
// middle or back focused it is front. So back, the third focusable one, is never reached by Tab
// here.
TEST_F(GuiManagerUpdateTest, TabAlternatesBetweenTheFirstTwoFocusableWidgetsAndStillMovesALockedFocus)
{
    CRecorder* pBack = CRecorder::Create(_Manager, "back");
    CRecorder::Create(_Manager, "plain");
    CRecorder* pMiddle = CRecorder::Create(_Manager, "middle");
    CRecorder* pFront = CRecorder::Create(_Manager, "front");
    for (CRecorder* p : {pBack, pMiddle, pFront})
        p->_bFocusable = true;
    _Harness.Key(SDLK_TAB);
    EXPECT_EQ(_Manager.GetFocus(), pFront);
    // Tab is used by the focus: the screen does not get it.
    EXPECT_TRUE(_Harness.Screen()._aUnhandled.empty());
    _Harness.Key(SDLK_TAB);
    EXPECT_EQ(_Manager.GetFocus(), pMiddle);
    _Harness.Key(SDLK_TAB);
    EXPECT_EQ(_Manager.GetFocus(), pFront);
    // Three Tabs gave middle the focus once and took it once, so each change is reported a single
    // time.
    EXPECT_EQ(Only("middle gain"), (std::vector<std::string>{"middle gain"}));
    EXPECT_EQ(Only("middle lose"), (std::vector<std::string>{"middle lose"}));

    // Two requests in one frame: the one further back wins. A locked focus keeps against
    // requests, which are dropped; Tab still moves it.
    pFront->RequestFocus();
    // Both requests are pending when the frame runs. back lies behind front in the list, so its
    // request is the one that stands, and it locks the focus as well.
    pBack->RequestFocusLocked();
    _Harness.Frame();
    EXPECT_EQ(_Manager.GetFocus(), pBack);
    pMiddle->RequestFocus();
    _Harness.Frame();
    EXPECT_EQ(_Manager.GetFocus(), pBack);
    // A second frame tells a dropped request from a waiting one: had middle's request been kept,
    // it could still take effect here.
    _Harness.Frame();
    EXPECT_EQ(_Manager.GetFocus(), pBack);
    _Harness.Key(SDLK_TAB);
    EXPECT_EQ(_Manager.GetFocus(), pFront);
}

TEST_F(GuiManagerUpdateTest, ALeftPressNobodyTakesDropsTheFocus)
{
    CRecorder* pRecorder = CRecorder::Create(_Manager, "field");
    // Set directly, since the recorder is not focusable and asked for nothing.
    _Manager.SetFocus(pRecorder);
    _Harness.MoveTo(500, 500);
    _Harness.Press();
    EXPECT_EQ(_Manager.GetFocus(), nullptr);
    EXPECT_EQ(Only("lose"), (std::vector<std::string>{"field lose"}));
    // The press itself is left for the screen.
    ASSERT_EQ(_Harness.Screen()._aUnhandled.size(), 1u);
    // Ends the press, so the harness is not left with the button down.
    _Harness.Release();
}

TEST_F(GuiManagerUpdateTest, DestroyAllFromAHandlerStopsTheFrameAndKeepsWhatTheHandlerMadeAfterIt)
{
    CRecorder* pBack = CRecorder::Create(_Manager, "back");
    CRecorder* pSwitch = CRecorder::Create(_Manager, "switch");
    _Manager.SetFocus(pBack);
    // Removes what SetFocus recorded, because the list is compared as a whole below.
    Calls().clear();
    CRecorder* pMade = nullptr;
    // Captures by reference, since the hook must write pMade in the test's scope. The new widget
    // has to be made after DestroyAll, or it would be destroyed with the others.
    pSwitch->_Hook = [&]() {
        _Manager.DestroyAll();
        pMade = CRecorder::Create(_Manager, "made");
    };
    const int iLive = CGuiElement::GetLiveCount();
    _Harness.Type("x");
    // Nothing after the switch's handler: no key for the widget behind, no tick at all.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"switch key 120"}));
    // Two widgets before the key, back and switch; both are gone and one was made, which leaves
    // one.
    EXPECT_EQ(CGuiElement::GetLiveCount(), iLive - 1);
    EXPECT_EQ(_Manager.GetFocus(), nullptr);
    ASSERT_NE(pMade, nullptr);
    EXPECT_TRUE(_Manager.HasObject(pMade));
    EXPECT_EQ(_Manager.GetObjects().GetCount(), 1);
    Calls().clear();
    // The next frame runs as usual for the new widget, so the stop lasted for one frame only.
    _Harness.Type("x");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"made key 120", "made tick"}));
}

TEST_F(GuiManagerUpdateTest, InjectKeyRunsAWholeUpdateAndTheEmptyManagerAnswersItsDefaults)
{
    // -1 is the answer with no widget in the list, so it does not mean that some widget has that
    // priority.
    EXPECT_FLOAT_EQ(_Manager.GetHighestPriority(), -1.0f);
    EXPECT_EQ(_Manager.GetInvalidIndex(), -1);
    CRecorder* pRecorder = CRecorder::Create(_Manager, "one");
    CRecorder* pClosed = CRecorder::Create(_Manager, "closed");
    pClosed->Close();
    pRecorder->_bFocusable = true;
    pRecorder->RequestFocus();
    _Manager.InjectKey(_Harness.Mouse(), _Harness.Keyboard(), CKey('x', 0x102));
    // The closed widget, although in front, gets neither key nor tick: closed widgets go before
    // the event is handed out. The gain comes last, so focus requests are settled after the ticks.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"one key 120", "one tick", "one gain"}));
    EXPECT_FALSE(_Manager.HasObject(pClosed));
    EXPECT_EQ(_Manager.GetKeyboard(), _Harness.Keyboard());
}

TEST_F(GuiManagerUpdateTest, CloseAllOnlyMarksAndTheNextUpdateDeletes)
{
    CRecorder::Create(_Manager, "a");
    CRecorder::Create(_Manager, "b");
    _Manager.CloseAll();
    // Both are still in the list, so code that runs between CloseAll and the next update can still
    // meet them.
    EXPECT_EQ(_Manager.GetObjects().GetCount(), 2);
    _Harness.Frame();
    EXPECT_TRUE(_Manager.GetObjects().IsEmpty());
}
