// The in-game controller on the bundled world over the null render system: a new game for
// Sweden set up through the session, the interface built from the generated interface files,
// and frames run by hand on a clock that moves only when the test says so. Clicks and keys go
// in through HandleInput as the window procedure hands them over.
#include <gtest/gtest.h>

#include "dialogs/cheatconsole.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bundledgame.h"
#include "ingametest.h"
#include "recordingmusicplayer.h"
#include "command/gamecommands.h"
#include "command/moveordercommand.h"
#include "country/country.h"
#include "database/religion.h"
#include "database/gamelogchannel.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "gamestate/gamestate.h"
#include "gamestate/startwinter.h"
#include "gui/enginebutton.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/radiobuttongroup.h"
#include "gui/textbox.h"
#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"
#include "command/pausegamecommand.h"
#include "foundation/textrequest.h"
#include "headlesssystemfactory.h"
#include "ingame/newgamestart.h"
#include "ingame/nudgeidler.h"
#include "ingame/qevidler.h"
#include "map/provincetemplate.h"
#include "province/centeroftrade.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/nudgeeditor.h"
#include "military/army.h"
#include "military/unit.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "render/graphics.h"
#include "render/rendersystem.h"
#include "session/commandregistry.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/directorysettings.h"
#include "shell/manualticksource.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullsoundsystem.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"
#include "shell/ticksource.h"

#ifdef QEV_GAME_DIR
namespace
{

// The constant exists for its initialiser: registration runs during static initialisation, ahead
// of the first test. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

// A mouse whose position is a plain member. A test moves the pointer by assigning it, and the
// controller sees the new place the next time it asks.
class CTestMouse : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    // Starts at the middle of the screen, the point that CenterOnProvince brings a province under.
    CIntPair _Position{512, 384};
};

class CTestKeyboard : public CNullKeyboard
{
public:
    bool IsShiftDown() override { return _bShift; }
    bool _bShift = false;
};

// Records every step of the frame as it begins, with the events queued at that moment.
class CRecordingIdler : public CQevIdler
{
public:
    using CQevIdler::CQevIdler;
    // Both lists grow together, one entry per step, so the same index in each describes the same
    // moment. Frames simply follow one another; a test finds a given frame by multiplying the
    // number of steps in a frame.
    void OnFrameStep(EFrameStep eStep) override
    {
        _aSteps.push_back(eStep);
        _aiQueued.push_back(GetInputEvents().GetCount());
    }
    std::vector<EFrameStep> _aSteps;
    std::vector<int> _aiQueued;
};

class InGameControllerTest : public CInGameTest<CRecordingIdler, CTestMouse, CTestKeyboard>
{
protected:
    // One frame after the clock moved by the seconds.
    void Frame(double fSeconds = 0.1)
    {
        // The clock moves first, so the update that follows already sees the new time.
        Advance(fSeconds);
        _pIdler->Update();
    }

    // The pointer rests on the point for a frame, as a hand moves it there; the interface's
    // picks come from what the last frame drew under the pointer.
    void Press(std::int32_t iButton, int iX, int iY)
    {
        // The position is set before the frame below, so that frame draws with the pointer in its
        // new place. Without it the click would be matched against whatever lay under the old
        // position.
        _mouse._Position = CIntPair(iX, iY);
        // This frame counts: a test that adds up frames or steps must include one for each Press.
        // It leaves the clock alone, so pressing costs no game time.
        Frame(0.0);
        CInputEvent down(&_mouse, CInputEvent::_CODE_BUTTON_PRESSED_, iButton);
        CInputEvent up(&_mouse, CInputEvent::_CODE_BUTTON_RELEASED_, iButton);
        _pIdler->HandleInput(down);
        // Press and release now wait together in the queue. Nothing has happened yet; the caller's
        // next Frame delivers the click.
        _pIdler->HandleInput(up);
    }

    // Escape and the pause key go in with the default message, while '+' and '-' are sent with
    // 0x102. As with Press, the key takes effect in the next Frame.
    void Key(std::int32_t iCode, std::int32_t iMessage = 0x100)
    {
        CInputEvent key{CKey(iCode, iMessage)};
        _pIdler->HandleInput(key);
    }

    // Looks the capital up afresh on each call from the player's current tag. Tests that
    // dereference it assert first that it isn't null.
    CProvince* Capital() const { return GetGameState().GetCapitalProvince(GetGameState().GetPlayerTag()); }

};
}

TEST_F(InGameControllerTest, InitFindsEveryWindowItLooksUpAndStartsPausedOnTheCapital)
{
    EXPECT_EQ("", ErrorLines());
    EXPECT_TRUE(_pIdler->IsPaused());
    ASSERT_NE(nullptr, Capital());
    const CIntPoint& centre = Capital()->GetTemplate()->GetCentre();
    // A second camera is centred on the same point through the same CentreOn, so the expected
    // position contains whatever that call does to it and the test needs no camera numbers of its
    // own.
    CMapCamera probe(*g_pGraphics);
    probe.CentreOn(CMapCamera::SPosition{static_cast<float>(centre.x), static_cast<float>(centre.y)});
    EXPECT_FLOAT_EQ(probe.GetPosition().x, _pIdler->GetCamera()->GetPosition().x);
    EXPECT_FLOAT_EQ(probe.GetPosition().z, _pIdler->GetCamera()->GetPosition().z);
    EXPECT_TRUE(GetGameState().IsInPlay());
    EXPECT_TRUE(GetGameState().NotifiesScreen());
    // The first frame refreshes the whole map.
    EXPECT_EQ(0x17u, _pIdler->GetChangeMask());
    // The list holds the single entry -1 in place of province ids.
    EXPECT_EQ(std::vector<std::int32_t>{-1}, _pIdler->GetChangedProvinces());
}

// Checks the order of the steps by comparing three recorded frames with one list, then uses the
// queue lengths to show who consumed the click. A step added to the controller or moved in it has
// to be added or moved in the list here as well.
TEST_F(InGameControllerTest, TheFrameRunsItsStepsInOrderAndTheGuiBeforeTheMap)
{
    Frame();
    Press(CInputEvent::_BUTTON_LEFT_, 924, 60);   // on the pause button under the top bar
    Frame();
    EXPECT_FALSE(_pIdler->IsPaused()) << "the pause button did not resume the game";
    const std::vector<CQevIdler::EFrameStep> aExpected = {
        CQevIdler::_STEP_SESSIONS_,      CQevIdler::_STEP_BASE_UPDATE_,  CQevIdler::_STEP_FRAME_TIME_,
        CQevIdler::_STEP_END_YEAR_,      CQevIdler::_STEP_AUTOSAVE_,     CQevIdler::_STEP_CHANGES_,
        CQevIdler::_STEP_MOUSE_POLL_,
        CQevIdler::_STEP_GUI_,           CQevIdler::_STEP_MAP_INPUT_,    CQevIdler::_STEP_GAME_CLOCK_,
        CQevIdler::_STEP_DESELECTION_,   CQevIdler::_STEP_PAUSE_DISPLAY_, CQevIdler::_STEP_INPUT_EVENTS_,
        CQevIdler::_STEP_CURSOR_,        CQevIdler::_STEP_CAMERA_,       CQevIdler::_STEP_DRAWING_,
        CQevIdler::_STEP_MUSIC_,         CQevIdler::_STEP_LOST_GAME_,    CQevIdler::_STEP_HAND_OVER_};
    // Three frames ran: the one before the click, the one inside Press and the one that handles
    // the click. With 19 steps in the list that makes 57 entries. This is an ASSERT because the
    // loop below indexes all three runs.
    ASSERT_EQ(3 * aExpected.size(), _pIdler->_aSteps.size());
    // The offset of the third frame, 2 * 19 = 38, the one in which the queued click is handled.
    const std::size_t iSecond = 2 * aExpected.size();
    for (std::size_t i = 0; i < aExpected.size(); ++i)
    {
        EXPECT_EQ(aExpected[i], _pIdler->_aSteps[i]) << i;
        EXPECT_EQ(aExpected[i], _pIdler->_aSteps[aExpected.size() + i]) << i;
        EXPECT_EQ(aExpected[i], _pIdler->_aSteps[iSecond + i]) << i;
    }
    // (step, events queued as it begins) of the last frame: the two clicks wait from
    // HandleInput; the poll adds the frame's key event; the pause button takes both clicks, so
    // the map sees only what the GUI left; the frame ends with an empty queue.
    const struct
    {
        // An index into aExpected: 0 is the sessions step, 7 the GUI, 8 the map input, 12 the
        // input events and 16 the music. The fall from 3 at step 7 to 1 at step 8 is the GUI
        // taking the press and the release. Inserting a step above shifts these indexes.
        std::size_t iStep;
        int iQueued;
    } aCases[] = {{0, 2}, {7, 3}, {8, 1}, {12, 1}, {16, 0}};
    for (const auto& test : aCases)
        EXPECT_EQ(test.iQueued, _pIdler->_aiQueued[iSecond + test.iStep]) << "step " << aExpected[test.iStep];
    // The pause button lies over the map, so a click that leaked through the GUI would have
    // selected a province.
    EXPECT_EQ(0, _pIdler->GetSelectionCount()) << "a click on a window reached the map";
}

// Relies on the camera starting on the capital: the middle of the screen then shows the capital,
// and no camera call is needed before the click.
TEST_F(InGameControllerTest, ALeftClickOnTheMapSelectsAndMarksTheProvinceUnderThePointer)
{
    Frame();
    Press(CInputEvent::_BUTTON_LEFT_, 512, 384);
    Frame();
    ASSERT_EQ(1, _pIdler->GetSelectionCount());
    // The count asserted above guarantees that the list has a head to read.
    CSelectable* pSelected = _pIdler->GetSelection()->GetObjects().GetHead()->GetValue();
    // Kind 2 is what a selected province reports; the cast below confirms that the object really
    // is one and that it is the capital.
    EXPECT_EQ(2, pSelected->GetKind());
    EXPECT_EQ(Capital(), dynamic_cast<CProvince*>(pSelected));
    EXPECT_EQ(Capital()->GetId(), _pIdler->GetMarkedProvince());
    // The controller's mark and the map's highlight are held separately, so both are compared with
    // the capital.
    EXPECT_EQ(Capital()->GetId(), g_pGraphicalMap->GetHighlightedProvince());
    // Escape clears the selection, and the mark goes with it.
    Key(0x1B);
    // The key is only queued until this frame runs, and both the selection and the mark are
    // cleared within it.
    Frame();
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
    EXPECT_EQ(-1, _pIdler->GetMarkedProvince());
}

// A right click must turn into a command and nothing else: the unit may change only when that
// command executes. The first click, with nothing selected, is the control case that shows the
// order depends on the selection.
TEST_F(InGameControllerTest, ARightClickWithAnArmySelectedPostsOneMoveOrderAndChangesNoState)
{
    // An army of the player's next to a land province the player owns.
    CGameState& state = GetGameState();
    CCountry* pPlayer = state.GetCountry(state.GetPlayerTag().GetIndex());
    CUnit* pArmy = nullptr;
    CProvince* pTarget = nullptr;
    for (CUnit* pUnit : pPlayer->GetUnits())
    {
        // The first test makes the loop idle through the remaining units once a pair is found.
        // Moving armies are passed over because the test ends by expecting the army to stand
        // still.
        if (pTarget != nullptr || !pUnit->IsArmy() || pUnit->GetLocation() == nullptr || pUnit->IsMoving())
            continue;
        const CProvinceTemplate& here = *pUnit->GetLocation()->GetTemplate();
        for (std::int32_t i = 0; i < here.GetAdjacencyCount() && pTarget == nullptr; ++i)
        {
            CProvince* pNeighbour = CProvince::FindProvince(here.GetNeighbour(i));
            // FindProvince may give null for a neighbour. Besides ownership the unit itself must
            // accept the destination, otherwise a missing order would prove nothing about the
            // click.
            if (pNeighbour != nullptr && pNeighbour->IsLand() && pNeighbour->GetOwnerTag() == state.GetPlayerTag()
                && pUnit->IsLegalDestination(pNeighbour))
            {
                pArmy = pUnit;
                pTarget = pNeighbour;
            }
        }
    }
    ASSERT_NE(nullptr, pTarget) << "the bundled world gives the player no army beside its own land";
    // A reference to the live list: what the controller posts later shows up in it, so the count
    // can be read again after each click without another call.
    CList<CCommand*>& posted = KeepPostedCommands();

    // Nothing selected: a right click posts nothing.
    _pIdler->CenterOnProvince(pTarget);
    // The target was centred just before, so the middle of the screen is a point in that province.
    // The same click is repeated below with the army selected.
    Press(CInputEvent::_BUTTON_RIGHT_, 512, 384);
    Frame();
    EXPECT_EQ(0, posted.GetCount());

    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    // The location is remembered before the order is given, to be compared once the frame has
    // handled the click.
    CProvince* pBefore = pArmy->GetLocation();
    Press(CInputEvent::_BUTTON_RIGHT_, 512, 384);
    Frame();
    ASSERT_EQ(1, posted.GetCount());
    EXPECT_EQ(CMoveOrderCommand::_TYPE_, posted.GetHead()->GetValue()->GetType());
    EXPECT_EQ(pBefore, pArmy->GetLocation());
    EXPECT_FALSE(pArmy->IsMoving()) << "the order changed the unit before it executed";
}

// The clock moves by the same half seconds throughout; only the pause flag differs between the two
// runs. The paused run covers 20 * 0.5 = 10 seconds and the running one 20 seconds.
TEST_F(InGameControllerTest, ThePauseKeyResumesTheGameAndTheDaysAdvance)
{
    const CDate start = GetGameState().GetDate();
    for (int i = 0; i < 20; ++i)
        Frame(0.5);
    EXPECT_EQ(start.GetTotalDays(), GetGameState().GetDate().GetTotalDays()) << "a paused game advanced";
    Key(0x13);
    // The key waits in the queue until this frame, which lifts the pause.
    Frame(0.5);
    EXPECT_FALSE(_pIdler->IsPaused());
    for (int i = 0; i < 40; ++i)
        Frame(0.5);
    // Asks only that at least one day went by, since the number of days depends on the game speed.
    EXPECT_LT(start.GetTotalDays(), GetGameState().GetDate().GetTotalDays());
    Key(0x13);
    Frame(0.5);
    EXPECT_TRUE(_pIdler->IsPaused());
}

// With the last track equal to the one the current second gives, the choice has to step on by
// arithmetic. A choice that waited for the clock to reach another second would never return here,
// because this clock moves only when the test advances it.
TEST_F(InGameControllerTest, AFrameOnAStandingClockChoosesTheNextTrackAndReturns)
{
    // The clock stands on the last track's second.
    CQevIdler::SetLastMusicTrack(static_cast<int>(static_cast<std::int64_t>(_pIdler->GetGameClock()->Now()) % 21));
    const int iLast = CQevIdler::GetLastMusicTrack();
    _pIdler->Update();
    // The modulo covers the wrap: after track 20 comes (20 + 1) % 21 = 0.
    EXPECT_EQ((iLast + 1) % 21, CQevIdler::GetLastMusicTrack());
}

TEST_F(InGameControllerTest, ATrackPlaysOnAcrossFramesAndTheNextFollowsWhenItEnds)
{
    CRecordingMusicPlayer* pPlayer = new CRecordingMusicPlayer();
    SetMusicPlayer(pPlayer);
    for (int i = 0; i < 5; ++i)
        Frame();
    // Five frames but one entry: a track that is still playing must not be started again.
    ASSERT_EQ(1u, pPlayer->_asPlayed.size());
    EXPECT_EQ(CQevIdler::MUSIC_TRACKS[CQevIdler::GetLastMusicTrack()], pPlayer->_asPlayed[0]);
    EXPECT_TRUE(pPlayer->IsPlaying());
    // The index is saved before the track ends, because the next choice overwrites it.
    const int iFirst = CQevIdler::GetLastMusicTrack();
    // Ends the track by hand, so the test doesn't depend on any track length. Two frames follow
    // and still only one more track may have started.
    pPlayer->Finish();
    Frame();
    Frame();
    ASSERT_EQ(2u, pPlayer->_asPlayed.size());
    EXPECT_NE(iFirst, CQevIdler::GetLastMusicTrack());
    EXPECT_EQ(CQevIdler::MUSIC_TRACKS[CQevIdler::GetLastMusicTrack()], pPlayer->_asPlayed[1]);
    // Takes the recording player out of use again before the fixture is torn down.
    SetMusicPlayer(nullptr);
}

// Traced: 41 % 21 = 20, which repeats a last track of 20, so the answer is (20 + 1) % 21 = 0;
// after track 3 the same second gives 20 unchanged. Negative last values match no track, so 21
// after -1 gives a plain 0, while 0 after 0 moves on to 1.
TEST(InGameMusic, TheTrackIsTheSecondModuloTwentyOneOrTheNextOneWhenItRepeats)
{
    const struct
    {
        std::int64_t iSeconds;
        int iLast;
        int iTrack;
    } aCases[] = {{41, 20, 0}, {41, 3, 20}, {5, -2, 5}, {21, -1, 0}, {0, 0, 1}, {62, 20, 0}};
    for (const auto& test : aCases)
        EXPECT_EQ(test.iTrack, CQevIdler::ChooseMusicTrack(test.iSeconds, test.iLast))
            << test.iSeconds << " after " << test.iLast;
}

// The table follows one pattern: the climate number less the distance in months from January,
// counted in either direction and never below 0. Climate 3 in December gives 3 - 1 = 2, climate 2
// in November 2 - 2 = 0. Climate 0 has no winter, and 4, beyond the last wintry climate, gives 0
// too.
TEST(StartOfPlay, TheStartMonthGivesEachClimateItsStepsOfWinter)
{
    // Months from 0 (January): climate 3 has three steps in January, none in April, one in
    // November, two in December; climate 1 one in January only.
    const struct
    {
        int iClimate;
        int iMonth;
        int iSteps;
    } aCases[] = {{3, 0, 3}, {3, 1, 2}, {3, 2, 1}, {3, 3, 0}, {3, 9, 0},  {3, 10, 1}, {3, 11, 2},
                  {2, 0, 2}, {2, 1, 1}, {2, 2, 0}, {2, 11, 1}, {2, 10, 0}, {1, 0, 1},  {1, 1, 0},
                  {1, 11, 0}, {0, 0, 0}, {4, 0, 0}};
    for (const auto& test : aCases)
        EXPECT_EQ(test.iSteps, GetStartWinterSteps(test.iClimate, test.iMonth))
            << "climate " << test.iClimate << " month " << test.iMonth;
}
namespace
{
std::string TopBarText(CQevIdler& idler, const char* pName)
{
    CTextBox* pBox = idler.GetTopBar() != nullptr ? idler.GetTopBar()->FindTextBox(pName) : nullptr;
    return pBox != nullptr ? pBox->GetText().ToStdString() : std::string("<none>");
}

// Fetches the text in the language the settings name, so expectations are written as keys and hold
// whichever language is in force.
std::string Localised(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
}

// A tab page that counts what the panel does with it and answers its elements' tooltips.
class CRecordingTab : public CDomesticTab
{
public:
    explicit CRecordingTab(CDomesticTab& replaced) : CDomesticTab(nullptr), _replaced(replaced) {}
    // Counts every call, even when the page is already visible. That is how the test tells a page
    // that was shown again from one that was merely left standing.
    void Show() override { ++_iShown; _bVisible = true; }
    void Hide() override { _bVisible = false; }
    // Counted apart from Hide, because clicking the current tab leaves its page and shows it again
    // while the page ends up visible either way.
    void OnLeave() override { ++_iLeft; }
    void Update() override {}
    CTooltip GetTooltip(const CGuiElement* pElement) const override
    {
        // The fixed text makes the answer recognisable as the page's own. A null element is
        // allowed and gives an empty second part.
        return CTooltip(CString("tab tooltip"), pElement != nullptr ? pElement->GetTypeName() : CString());
    }
    CString GetName() const override { return _replaced.GetName(); }
    CDomesticTab& _replaced;
    int _iShown = 0;
    int _iLeft = 0;
    bool _bVisible = false;
};
}

// Sets each figure directly on the country, runs a frame without moving the clock and reads the
// box back. The boxes must therefore follow the state on the next frame, not after some interval.
TEST_F(InGameControllerTest, TheTopBarShowsTheDateAndTheCountrysFiguresInTheirForms)
{
    CGameState& state = GetGameState();
    CCountry& player = *state.GetCountry(state.GetPlayerTag().GetIndex());
    state.SetDate(CDate("1453.11.11"));
    Frame();
    const std::string sDate = TopBarText(*_pIdler, "DateText");
    const char* const apDays[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    bool bWeekday = false;
    // Compares the whole text against all seven weekdays, such as "Monday 11, November 1453". The
    // test pins the form of the date without fixing which weekday the calendar gives that day.
    for (const char* pDay : apDays)
        bWeekday = bWeekday || sDate == std::string(pDay) + " 11, November 1453";
    EXPECT_TRUE(bWeekday) << sDate;
    state.SetDate(CDate("1453.11.12"));
    Frame();
    EXPECT_NE(sDate, TopBarText(*_pIdler, "DateText"));
    EXPECT_NE(std::string::npos, TopBarText(*_pIdler, "DateText").find(" 12, November 1453"));
    EXPECT_EQ(state.GetPlayerTag().GetName().ToStdString(), TopBarText(*_pIdler, "PlayerNationText"));

    // (what changes, value, box, text shown)
    enum EWhat { TREASURY, MANPOWER, STABILITY, ENVOYS0, ENVOYS1, ENVOYS4 };
    // Figures are cut towards zero, not rounded: 999.99 shows 999 and -0.4 shows 0 without a
    // minus. Manpower is held in thousands, so 1.005 shows 1,005, and from 100.0 on whole
    // thousands with K. Stability takes its plus sign from the uncut value: 0.5 gives +0 but -0.5
    // gives 0. In the envoy boxes the letter after \xA7 changes with the count, and at 0 settlers
    // get G where merchants and diplomats get g.
    const struct
    {
        EWhat eWhat;
        double fValue;
        const char* pBox;
        const char* pText;
    } aCases[] = {{TREASURY, 123.9, "text_gold", "123"},        {TREASURY, 999.99, "text_gold", "999"},
                  {TREASURY, -5.7, "text_gold", "-5"},          {TREASURY, -0.4, "text_gold", "0"},
                  {MANPOWER, 0.999, "text_manpower", "999"},    {MANPOWER, 1.005, "text_manpower", "1,005"},
                  {MANPOWER, 12.045, "text_manpower", "12,045"}, {MANPOWER, 99.999, "text_manpower", "99,999"},
                  {MANPOWER, 100.0, "text_manpower", "100K"},   {MANPOWER, 153.21, "text_manpower", "153K"},
                  {STABILITY, 0.0, "text_stability", "+0"},     {STABILITY, -1.0, "text_stability", "-1"},
                  {STABILITY, 0.5, "text_stability", "+0"},     {STABILITY, -0.5, "text_stability", "0"},
                  {STABILITY, 2.0, "text_stability", "+2"},     {ENVOYS0, 0.0, "text_settlers", "\xA7G0\xA7W"},
                  {ENVOYS0, 3.0, "text_settlers", "\xA7W3\xA7W"}, {ENVOYS0, 5.0, "text_settlers", "\xA7G5\xA7W"},
                  {ENVOYS1, 0.0, "text_merchants", "\xA7g0\xA7W"}, {ENVOYS1, 1.0, "text_merchants", "\xA7W1\xA7W"},
                  {ENVOYS1, 5.0, "text_merchants", "\xA7G5\xA7W"}, {ENVOYS4, 4.5, "text_diplomats", "\xA7W4\xA7W"},
                  {ENVOYS4, 0.0, "text_diplomats", "\xA7g0\xA7W"}};
    for (const auto& test : aCases)
    {
        const CFixedPoint fValue(test.fValue);
        switch (test.eWhat)
        {
        case TREASURY:
            // The treasury and the stability are changed by an amount, not set, so the difference
            // from the present value is added to land on the tested one. Manpower and envoys below
            // are set outright.
            player.AddToTreasury(fValue - player.GetTreasury());
            break;
        case MANPOWER:
            player.SetManpower(fValue);
            break;
        case STABILITY:
            player.ChangeStability(fValue - player.GetStability());
            break;
        case ENVOYS0:
            // The number is the envoy's index: 0 feeds the settlers' box, 1 the merchants' and 4
            // the diplomats'.
            player.SetEnvoys(0, fValue);
            break;
        case ENVOYS1:
            player.SetEnvoys(1, fValue);
            break;
        case ENVOYS4:
            player.SetEnvoys(4, fValue);
            break;
        }
        Frame(0.0);
        EXPECT_EQ(test.pText, TopBarText(*_pIdler, test.pBox)) << test.pBox << " at " << test.fValue;
    }
}

// A running blink counts as an open dialog, so the dialog count tells when one starts and ends.
// The frames are 0.15 seconds apart so that several fall within each phase of the two seconds.
TEST_F(InGameControllerTest, AChangedStabilityBlinksItsIconForTwoSecondsButNotOnTheFirstRefresh)
{
    CGameState& state = GetGameState();
    CCountry& player = *state.GetCountry(state.GetPlayerTag().GetIndex());
    // The first refresh saw every value as new and blinked nothing.
    Frame(0.15);
    EXPECT_EQ(0u, _pIdler->GetDialogCount());
    CIcon* pIcon = _pIdler->GetTopBar()->FindIcon("icon_stability");
    ASSERT_NE(nullptr, pIcon);
    // Steps down from 1 or more and up otherwise, which changes the value by one whole step while
    // keeping it away from the ends of its range.
    player.ChangeStability(player.GetStability() >= CFixedPoint(1) ? CFixedPoint(-1) : CFixedPoint(1));
    // The refresh in this frame notices the new value and starts the blink, so the timing below is
    // counted from here.
    Frame(0.15);
    ASSERT_EQ(1u, _pIdler->GetDialogCount());
    std::vector<std::uint32_t> aiStates;
    // Twelve frames of 0.15 make 1.8 seconds, just inside the two. The four frames further down
    // bring it to 2.4, by which time the blink must be over.
    for (int i = 0; i < 12; ++i)
    {
        Frame(0.15);
        aiStates.push_back(pIcon->GetState());
    }
    // The lit state 2 and the normal state 0 must both turn up among the samples; an icon stuck in
    // either one wouldn't be blinking.
    EXPECT_NE(std::find(aiStates.begin(), aiStates.end(), 2u), aiStates.end()) << "the icon never lit up";
    EXPECT_NE(std::find(aiStates.begin(), aiStates.end(), 0u), aiStates.end());
    EXPECT_EQ(1u, _pIdler->GetDialogCount()) << "the blink ended before two seconds";
    for (int i = 0; i < 4; ++i)
        Frame(0.15);
    EXPECT_EQ(0u, _pIdler->GetDialogCount()) << "the blink outlived two seconds";
    // The icon has to be back in its normal state, not left lit at the moment the blink ended.
    EXPECT_EQ(0u, pIcon->GetState());
    // A merchant more blinks the merchants' icon only.
    player.SetEnvoys(1, player.GetEnvoys(1) >= CFixedPoint(1) ? CFixedPoint(0) : CFixedPoint(1));
    Frame(0.15);
    EXPECT_EQ(1u, _pIdler->GetDialogCount());
}

// Frame 1 stands for the pause whatever the speed is. Otherwise the frame is the speed plus 2:
// speed 4 shows frame 6 and speed 0 frame 2.
TEST_F(InGameControllerTest, TheSpeedIndicatorShowsThePauseOrTheSpeed)
{
    CIcon* pSpeed = _pIdler->GetTopBar()->FindIcon("speed_indicator");
    ASSERT_NE(nullptr, pSpeed);
    GetGameState().SetSpeed(4);
    Frame(0.0);
    EXPECT_EQ(1, pSpeed->GetFrame()) << "paused";
    // The speed stays at 4 across the toggle, so the step from frame 1 to frame 6 comes from the
    // pause flag alone.
    _pIdler->TogglePause();
    Frame(0.0);
    EXPECT_EQ(6, pSpeed->GetFrame());
    GetGameState().SetSpeed(0);
    Frame(0.0);
    EXPECT_EQ(2, pSpeed->GetFrame());
}

TEST_F(InGameControllerTest, TheSpeedButtonsAndKeysPostTheSpeedCommandsAndThePauseButtonFlipsTheFlag)
{
    CList<CCommand*>& posted = KeepPostedCommands();
    // (what is done, the command posted, or none)
    const struct
    {
        // A row uses either iX, for a click at height 60, or iKey, for a typed character; the
        // other one is 0, and a non-zero iKey decides which way the loop goes.
        int iX;
        std::int32_t iKey;
        std::uint32_t iType;
    } aCases[] = {{960, 0, CIncreaseGameSpeedCommand::_TYPE_},
                  {888, 0, CDecreaseGameSpeedCommand::_TYPE_},
                  {0, '+', CIncreaseGameSpeedCommand::_TYPE_},
                  {0, '-', CDecreaseGameSpeedCommand::_TYPE_}};
    for (const auto& test : aCases)
    {
        // Empties the list left by the previous row, so the count of one below belongs to this row
        // alone.
        posted.DeleteAll();
        if (test.iKey != 0)
            Key(test.iKey, 0x102);
        else
            Press(CInputEvent::_BUTTON_LEFT_, test.iX, 60);
        Frame(0.0);
        ASSERT_EQ(1, posted.GetCount()) << test.iX << " " << test.iKey;
        EXPECT_EQ(test.iType, posted.GetHead()->GetValue()->GetType());
    }
    const int iSpeed = GetGameState().GetSpeed();
    posted.DeleteAll();
    EXPECT_TRUE(_pIdler->IsPaused());
    Press(CInputEvent::_BUTTON_LEFT_, 924, 60);
    Frame(0.0);
    EXPECT_FALSE(_pIdler->IsPaused());
    // With authority the controller flips its own flag at once. The client test below shows the
    // other path, where the same button posts a command and the flag waits.
    EXPECT_EQ(0, posted.GetCount()) << "a single-player pause went out as a command";
    EXPECT_EQ(iSpeed, GetGameState().GetSpeed()) << "a button changed the speed itself";
}

// The same game on a multiplayer client, which holds no authority.
class InGameClientTest : public InGameControllerTest
{
protected:
    // The base set-up builds a controller on a session with authority. It is ended and deleted
    // before the session is exchanged, and a new one is then built on the client session, so that
    // it never sees the session change beneath it.
    void SetUp() override
    {
        InGameControllerTest::SetUp();
        _pIdler->Exit();
        delete _pIdler;
        _pIdler = nullptr;
        // Must come before the session is constructed, because the session's transport is read and
        // cast to the keeping type right after that.
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CreateKeepingTransport);
        CSession* pSession = new CSession("S", "127.0.0.1", CSession::_MODE_CLIENT_, 5000, 8, 0, 0, CStringHolder("v"));
        _pApplication->SetSession(pSession);
        // The list belongs to the session's transport, so the pointer is good only while this
        // session lives. The cast holds because the creator registered above makes that type.
        _pPosted = &static_cast<CKeepingTransport&>(*pSession->GetTransport())._aPosted;
        // The new controller goes into the same member the base fixture uses, so Frame, Press and
        // Key work on it unchanged.
        _pIdler = new CRecordingIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, true,
                                      CGameLaunchInfo("Player", CGameInfo(), false));
        // The mouse and the keyboard are attached before Init, the order that the editor tests
        // follow as well.
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
    }
    void TearDown() override
    {
        InGameControllerTest::TearDown();
        // The creator is static and would carry over to client sessions of later tests. It is
        // taken back after the base has finished its own tear-down.
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
    }
    CList<CCommand*>* _pPosted = nullptr;
};

TEST_F(InGameClientTest, WithoutAuthorityTheSpeedButtonsAreDisabledAndPlusAndMinusPostNothing)
{
    // The rest of the test means nothing if the session has authority, so it stops here in that
    // case.
    ASSERT_FALSE(_pIdler->GetSession()->HasAuthority());
    for (const char* pName : {"button_speedup", "button_speeddown"})
    {
        CEngineButton* pButton = _pIdler->GetTopBar()->FindButton(pName);
        ASSERT_NE(nullptr, pButton);
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pButton->GetState()) << pName;
    }
    Frame(0.0);
    // Drops whatever was posted while the controller started up, so that the count of 0 below
    // speaks for the keys and the click alone.
    _pPosted->DeleteAll();
    Key('+', 0x102);
    Key('-', 0x102);
    Frame(0.0);
    // A click at the place of the speed-up button, which posts its command in the single-player
    // test. Here the button is disabled and must swallow it.
    Press(CInputEvent::_BUTTON_LEFT_, 960, 60);
    Frame(0.0);
    EXPECT_EQ(0, _pPosted->GetCount());
    // The pause goes out as the command and leaves the flag to its execution.
    const bool bPaused = _pIdler->IsPaused();
    Press(CInputEvent::_BUTTON_LEFT_, 924, 60);
    Frame(0.0);
    ASSERT_EQ(1, _pPosted->GetCount());
    EXPECT_EQ(CPauseGameCommand::_TYPE_, _pPosted->GetHead()->GetValue()->GetType());
    // The kept command never executes in this test, so the flag must still have its old value.
    EXPECT_EQ(bPaused, _pIdler->IsPaused());
}

// Works through the buttons out of order. Each click must change the mode, the settings' colouring
// and the layer mask together, and move the raised button; the capital's tooltip then shows
// whether the mode reaches the provinces.
TEST_F(InGameControllerTest, EachMapModeButtonSetsTheModeTheColouringAndTheMaskAndTheTooltipFollows)
{
    // (button, GetMapMode, colour mode, mask)
    const struct
    {
        int iButton;
        int iMode;
        std::int32_t iColoring;
        std::uint32_t iMask;
    } aCases[] = {{2, 1, 2, 0xffbe}, {5, 4, 4, 0xffba}, {3, 2, 3, 0xffba},
                  {4, 3, 5, 0xffba}, {6, 5, 6, 0xffba}, {1, 0, 0, 0xffff}};
    // A reference into the settings, so the reads in the loop see what each click has written.
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    CProvince* pCapital = Capital();
    ASSERT_NE(nullptr, pCapital);
    const CString sReligion = pCapital->GetReligion()->GetName();
    Frame(0.0);
    for (const auto& test : aCases)
    {
        // The buttons stand 36 pixels apart from 648 on: button 3 is clicked at 648 + 36 * 2 =
        // 720.
        Press(CInputEvent::_BUTTON_LEFT_, 648 + 36 * (test.iButton - 1), 710);
        Frame(0.0);
        EXPECT_EQ(test.iMode, _pIdler->GetMapMode()) << "mapmode_" << test.iButton;
        EXPECT_EQ(test.iColoring, options.GetMapMode()) << "mapmode_" << test.iButton;
        EXPECT_EQ(test.iMask, options.GetLayerMask()) << "mapmode_" << test.iButton;
        for (int i = 1; i <= 6; ++i)
        {
            CEngineButton* pButton = _pIdler->GetMenuBar()->FindButton(("mapmode_" + std::to_string(i)).c_str());
            ASSERT_NE(nullptr, pButton);
            // Frame 2 marks the current mode and frame 1 the others. All six are checked after
            // every click, so a button that stayed marked from the click before is caught.
            EXPECT_EQ(i == test.iButton ? 2 : 1, pButton->GetFrame()) << "mapmode_" << i;
        }
        const std::string sTooltip = pCapital->GetTooltip(pCapital)._sText.ToStdString();
        // The religion's name belongs in the tooltip in mode 2 and in no other, so this fails both
        // when it is missing there and when it shows up elsewhere.
        EXPECT_EQ(test.iMode == 2, sTooltip.find(sReligion.ToStdString()) != std::string::npos) << sTooltip;
    }
    // Depends on the row for button 1 being the last in the table. If the rows are reordered, the
    // key expected here has to follow.
    EXPECT_EQ(Localised("MAPMODE_TER"), _pIdler->GetMenuBar()->FindTextBox("mapmode_name")->GetText().ToStdString());
}

TEST_F(InGameControllerTest, TheTooltipIsTheElementsOrWhatTheMapShowsUnderThePointer)
{
    CGameState& state = GetGameState();
    CProvince* pCapital = Capital();
    ASSERT_NE(nullptr, pCapital);
    CProvince* pUnknown = nullptr;
    for (int i = 1; i < state.GetProvinceCount() && pUnknown == nullptr; ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        // Any province the player hasn't discovered will do, but it needs a template, since the
        // camera is centred on it later.
        if (pProvince != nullptr && pProvince->GetTemplate() != nullptr && !pProvince->IsDiscoveredBy(state.GetPlayerTag()))
            pUnknown = pProvince;
    }
    ASSERT_NE(nullptr, pUnknown) << "the player's country knows the whole bundled world";

    // (where the camera stands, the pointer, the text expected)
    enum ETarget { ELEMENT, PROVINCE, UNKNOWN, OFF_MAP };
    const struct
    {
        ETarget eTarget;
        int iX;
        int iY;
    } aCases[] = {{ELEMENT, 716, 668}, {PROVINCE, 512, 384}, {UNKNOWN, 512, 384}, {OFF_MAP, 512, 384}};
    for (const auto& test : aCases)
    {
        if (test.eTarget == PROVINCE)
            _pIdler->CenterOnProvince(pCapital);
        if (test.eTarget == UNKNOWN)
            _pIdler->CenterOnProvince(pUnknown);
        // Puts the camera at the middle of the map's width but 400 units beyond its edge, so the
        // pointer at the middle of the screen has no province under it.
        if (test.eTarget == OFF_MAP)
            _pIdler->GetCamera()->CentreOn(
                CMapCamera::SPosition{static_cast<float>(g_pGraphicalMap->GetMapWidth() / 2), -400.0f});
        _mouse._Position = CIntPair(test.iX, test.iY);
        // Two frames are needed: the first draws with the pointer in its new place, and the second
        // picks the tooltip from what was drawn there.
        Frame(0.0);
        Frame(0.0);
        const CTooltip tip = _pIdler->GetCurrentTooltip();
        switch (test.eTarget)
        {
        case ELEMENT:
            // The menu bar's empire button, low on the screen: the box stands on the button.
            EXPECT_EQ(Localised("M_HRE_BUTTON"), tip._sText.ToStdString());
            // The position comes from the button's corner at (624, 648) with fixed offsets, giving
            // (704, 656). It doesn't follow the pointer, which is at (716, 668).
            EXPECT_EQ(624 + 80, tip._nX);
            EXPECT_EQ(648 + 8, tip._nY);
            EXPECT_FALSE(tip._bBelow);
            break;
        case PROVINCE:
            EXPECT_EQ(pCapital->GetTooltip(pCapital)._sText.ToStdString(), tip._sText.ToStdString());
            break;
        // Undiscovered land and the space off the map give the same answer, so the tooltip doesn't
        // give away whether a province is there.
        case UNKNOWN:
        case OFF_MAP:
            EXPECT_EQ(Localised("TERRA_INCOGNITA"), tip._sText.ToStdString()) << test.eTarget;
            EXPECT_TRUE(tip._sDelayedText.IsEmpty());
            break;
        }
        if (test.eTarget != ELEMENT)
        {
            // Over the map the box stands above a point left of and above the minimap.
            EXPECT_FALSE(tip._bBelow);
            const CIntPair minimap(764, 516);   // where the interface files place the minimap
            // Gives 764 - 60 = 704 and 516 - 20 = 496, the same for all three map cases, wherever
            // the pointer is.
            EXPECT_EQ(minimap.x - 60, tip._nX);
            EXPECT_EQ(minimap.y - 20, tip._nY);
        }
        // The box shows the text at once.
        ASSERT_NE(nullptr, _pIdler->GetTooltipBox());
        EXPECT_EQ(tip._sText.ToStdString(), _pIdler->GetTooltipBox()->GetText().ToStdString());
    }
    // An element without a window's tooltip gives none, and no element none either.
    EXPECT_TRUE(_pIdler->GetTooltip(nullptr)._sText.IsEmpty());
    EXPECT_TRUE(_pIdler->GetTooltip(_pIdler->GetTopBar()->FindButton("button_pause"))._sText.IsEmpty());
}

TEST_F(InGameControllerTest, TheShieldOpensTheDomesticPanelAndEachTabButtonShowsExactlyItsTab)
{
    std::vector<CRecordingTab*> apTabs;
    for (int i = 0; i < 7; ++i)
    {
        auto pTab = std::make_unique<CRecordingTab>(*_pIdler->GetDomesticTab(i));
        // The plain pointer is kept before the page is moved into the controller. From then on the
        // controller owns the page, and the pointers stay usable as long as the pages aren't
        // replaced again.
        apTabs.push_back(pTab.get());
        // The recording page takes the empty page's place, whose window closes with it.
        _pIdler->ReplaceDomesticTab(i, std::move(pTab));
    }
    Frame(0.0);
    Press(CInputEvent::_BUTTON_LEFT_, 36, 30);   // the country's shield
    Frame(0.0);
    ASSERT_TRUE(_pIdler->IsDomesticPanelShown());
    EXPECT_TRUE(_pIdler->GetDomesticPanel()->IsShown());
    // The first opening lands on tab 0.
    EXPECT_EQ(0, _pIdler->GetCurrentTab());
    EXPECT_TRUE(apTabs[0]->_bVisible);

    // In the order of the tab indexes, since the loop pairs button i with page i.
    const char* const apButtons[7] = {"tab_overview", "tab_policies", "tab_economy", "tab_court",
                                      "tab_military", "tab_religion", "tab_leaders"};
    // Visits every tab, with 2 twice in a row to cover a click on the current one. It ends on 4,
    // which the check of the military heading after the loop relies on.
    for (int iClicked : {3, 6, 2, 2, 0, 5, 1, 4})
    {
        // Tab buttons are 36 pixels apart as well: tab 4 is clicked at 280 + 144 = 424.
        Press(CInputEvent::_BUTTON_LEFT_, 280 + 36 * iClicked, 144);
        Frame(0.0);
        EXPECT_EQ(iClicked, _pIdler->GetCurrentTab());
        for (int i = 0; i < 7; ++i)
        {
            // Every page is checked after every click, so two pages visible at once fail as surely
            // as the wrong one.
            EXPECT_EQ(i == iClicked, apTabs[i]->_bVisible) << "clicked " << iClicked << ", tab " << i;
            EXPECT_EQ(i == iClicked ? 2 : 1, _pIdler->GetDomesticPanel()->FindButton(apButtons[i])->GetFrame())
                << "clicked " << iClicked << ", button " << i;
        }
    }
    // Clicking the current tab leaves it and shows it again.
    EXPECT_EQ(2, apTabs[2]->_iLeft);
    EXPECT_EQ(Localised("HEADER_MILITARY"),
              _pIdler->GetDomesticPanel()->FindTextBox("domestictext_menuname")->GetText().ToStdString());
    _pIdler->ShowLeadersTab();
    EXPECT_EQ(Localised("HEADER_LEADER"),
              _pIdler->GetDomesticPanel()->FindTextBox("domestictext_menuname")->GetText().ToStdString());

    // A rebuild request refreshes the visible tab only, once.
    std::vector<int> aiShown;
    for (CRecordingTab* pTab : apTabs)
        aiShown.push_back(pTab->_iShown);
    _pIdler->RequestTabRebuild();
    Frame(0.0);
    // The second frame must add nothing: the request is spent by the first one. Only page 6,
    // current since ShowLeadersTab, goes up by one.
    Frame(0.0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(aiShown[static_cast<std::size_t>(i)] + (i == 6 ? 1 : 0), apTabs[i]->_iShown) << "tab " << i;
    EXPECT_EQ("tab tooltip", _pIdler->GetDomesticTabTooltip(nullptr)._sText.ToStdString());

    // The shield closes it again; it reopens on the tab it was closed on.
    Press(CInputEvent::_BUTTON_LEFT_, 36, 30);
    Frame(0.0);
    EXPECT_FALSE(_pIdler->IsDomesticPanelShown());
    EXPECT_FALSE(_pIdler->GetDomesticPanel()->IsShown());
    EXPECT_FALSE(apTabs[6]->_bVisible);
    _pIdler->RefreshDomesticTab();
    // Still one more than the snapshot, the rebuild's own; a refresh with the panel closed must
    // not show the page.
    EXPECT_EQ(aiShown[6] + 1, apTabs[6]->_iShown) << "a closed panel refreshed its tab";
    _pIdler->ToggleDomesticPanel();
    EXPECT_EQ(6, _pIdler->GetCurrentTab());
    EXPECT_TRUE(apTabs[6]->_bVisible);
    _pIdler->CloseAllPanels();
    EXPECT_FALSE(_pIdler->IsDomesticPanelShown());
}

TEST_F(InGameControllerTest, EveryChildTheScreenLooksUpIsInTheInterfaceFiles)
{
    const struct
    {
        CWindow* pWindow;
        std::vector<const char*> apNames;
    } aCases[] = {
        {_pIdler->GetTopBar(),
         {"DateText", "PlayerNationText", "player_shield", "text_gold", "text_manpower", "text_stability",
          "icon_stability", "text_settlers", "icon_settler", "text_merchants", "icon_merchant", "text_missionaries",
          "icon_missionary", "text_spies", "icon_spy", "text_diplomats", "icon_diplomat", "speed_indicator",
          "button_pause", "button_speedup", "button_speeddown", "button_outliner"}},
        {_pIdler->GetMenuBar(),
         {"mapmode_1", "mapmode_2", "mapmode_3", "mapmode_4", "mapmode_5", "mapmode_6", "zoom_in", "zoom_out",
          "mapmode_name"}},
        {_pIdler->GetDomesticPanel(),
         {"tab_overview", "tab_policies", "tab_economy", "tab_court", "tab_military", "tab_religion", "tab_leaders",
          "domestictext_menuname", "domesticpanel_bg"}}};
    for (const auto& test : aCases)
    {
        ASSERT_NE(nullptr, test.pWindow);
        for (const char* pName : test.apNames)
            EXPECT_TRUE(test.pWindow->FindChild(pName) != nullptr || test.pWindow->FindIcon(pName) != nullptr) << pName;
    }
    for (int i = 0; i < 7; ++i)
    {
        ASSERT_NE(nullptr, _pIdler->GetDomesticTab(i));
        EXPECT_NE(nullptr, _pIdler->GetDomesticTab(i)->GetWindow()) << _pIdler->GetDomesticTab(i)->GetName();
    }
    EXPECT_NE(nullptr, _pIdler->GetTooltipBox());
    // A failed lookup would have left a line in the error log, so an empty log covers names that
    // aren't listed above.
    EXPECT_EQ("", ErrorLines());
}

// Setting the request makes the autosave due at once, without a frame in between. Clearing it must
// take back both flags, the due one and the announced one.
TEST_F(InGameControllerTest, TheAutosaveRequestSetsAndClearsItsFlags)
{
    _pIdler->SetAutosavePending(true);
    EXPECT_TRUE(_pIdler->IsAutosaveDue());
    _pIdler->SetAutosavePending(false);
    EXPECT_FALSE(_pIdler->IsAutosaveDue());
    EXPECT_FALSE(_pIdler->IsAutosaveAnnounced());
}

// Both ends are held: 12 gives 9 and is held at 6, -5 gives -8 and is held at 0, while 8 passes
// through as 5.
TEST(InGameServices, TheSkillIconFrameIsTheValueLessThreeWithinZeroToSix)
{
    const int aaCases[][2] = {{-5, 0}, {0, 0}, {3, 0}, {4, 1}, {6, 3}, {8, 5}, {9, 6}, {12, 6}};
    for (const auto& test : aaCases)
        EXPECT_EQ(test[1], CQevIdler::GetSkillIconFrame(test[0])) << test[0];
}
#endif

TEST_F(InGameControllerTest, ALeftDragSelectsThePlayersUnitsInTheBoxAndAShortOneIsAClick)
{
    CGameState& state = GetGameState();
    CCountry* pPlayer = state.GetCountry(state.GetPlayerTag().GetIndex());
    CUnit* pArmy = nullptr;
    for (CUnit* pUnit : pPlayer->GetUnits())
        if (pArmy == nullptr && pUnit->IsArmy() && pUnit->GetLocation() != nullptr && pUnit->GetLocation()->IsLand())
            pArmy = pUnit;
    ASSERT_NE(nullptr, pArmy) << "the bundled world gives the player no army on land";
    _pIdler->CenterOnProvince(pArmy->GetLocation());
    Frame();
    // Turns a screen point into map coordinates with the controller's own view, so the expected
    // box is computed for the camera as it stands at that moment.
    const auto mapPoint = [&](int iX, int iY) {
        float afPoint[2] = {0.0f, 0.0f};
        EXPECT_TRUE(g_pGraphicalMap->ScreenToMap(CVector2(static_cast<float>(iX), static_cast<float>(iY)),
                                                 _pIdler->GetMapView(), afPoint[0], afPoint[1]));
        return std::pair<float, float>(afPoint[0], afPoint[1]);
    };
    // Plays a drag in separate frames: rest on the first corner, press, move with the button held,
    // release. It returns the cursor read just before the release, while the box is still open.
    const auto drag = [&](int iX0, int iY0, int iX1, int iY1) {
        _mouse._Position = CIntPair(iX0, iY0);
        Frame(0.0);
        CInputEvent down(&_mouse, CInputEvent::_CODE_BUTTON_PRESSED_, CInputEvent::_BUTTON_LEFT_);
        _pIdler->HandleInput(down);
        // The press is handled while the pointer is still on the first corner. Were the pointer
        // moved first, both corners would be the same point and the drag would count as a click.
        Frame(0.0);
        _mouse._Position = CIntPair(iX1, iY1);
        Frame(0.0);
        const std::int32_t iCursor = _pIdler->GetCursor();
        CInputEvent up(&_mouse, CInputEvent::_CODE_BUTTON_RELEASED_, CInputEvent::_BUTTON_LEFT_);
        _pIdler->HandleInput(up);
        Frame(0.0);
        return iCursor;
    };

    // A box around the middle of the screen: exactly the player's units standing in it, the
    // armies aboard fleets left out.
    const std::pair<float, float> a = mapPoint(312, 234), b = mapPoint(712, 534);
    std::vector<CUnit*> apExpected;
    for (CUnit* pUnit : pPlayer->GetUnits())
    {
        float fX = 0.0f, fY = 0.0f;
        if (pUnit->GetLocation() == nullptr || (pUnit->IsArmy() && !pUnit->GetLocation()->IsLand())
            || !pUnit->GetMapPosition(pUnit->GetLocation(), fX, fY))
            continue;
        // The selection takes one kind: that of the first unit it takes.
        if (fX >= std::min(a.first, b.first) && fX <= std::max(a.first, b.first) && fY >= std::min(a.second, b.second)
            && fY <= std::max(a.second, b.second) && (apExpected.empty() || apExpected[0]->GetKind() == pUnit->GetKind()))
            apExpected.push_back(pUnit);
    }
    // An empty expectation would match an empty selection and prove nothing.
    ASSERT_FALSE(apExpected.empty());
    EXPECT_EQ(3, drag(312, 234, 712, 534)) << "the cursor of a box in progress";
    std::vector<CUnit*> apSelected;
    for (CSelectable* pSelected : _pIdler->GetSelection()->GetObjects())
        apSelected.push_back(dynamic_cast<CUnit*>(pSelected));
    // Compares order as well as content, so the selection must take the units in the order the
    // country lists them.
    EXPECT_EQ(apExpected, apSelected);

    // Moved by less than a map unit: a click, which selects the province under the pointer
    // in place of the units.
    drag(512, 384, 513, 384);
    ASSERT_EQ(1, _pIdler->GetSelectionCount());
    EXPECT_EQ(2, _pIdler->GetSelection()->GetObjects().GetHead()->GetValue()->GetKind());
}

// Follows one editor through land, land, sea, land and nothing. Each step depends on the kind and
// the seated trade centre left by the one before, so the blocks can't be reordered.
TEST_F(InGameControllerTest, TheEditorsKindsAreOneRadioGroupAndTheSelectionShowsATradeCentre)
{
    CNudgeIdler editor(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    editor.Attach(&_mouse, &_keyboard);
    editor.Init();
    CRadioButtonGroup* pGroup = editor.GetKindGroup();
    ASSERT_NE(nullptr, pGroup) << ErrorLines();
    // The order fixes the indexes used with box below: 0 city, 1 unit, 2 port, 3 trade centre, 4
    // manufactory, 5 text.
    const char* const apNames[] = {"nudge_selection_city", "nudge_selection_unit", "nudge_selection_port",
                                   "nudge_selection_cot", "nudge_selection_manufactory", "nudge_selection_text"};
    ASSERT_EQ(6u, pGroup->GetMemberCount());
    auto box = [&](int i) { return pGroup->FindMember(CString(apNames[i])); };
    // Joins the names of all checked boxes, so two boxes checked at once give a text that matches
    // no expectation and shows both in the message.
    auto checked = [&]() {
        std::string sChecked;
        for (int i = 0; i < 6; ++i)
            if (box(i) != nullptr && box(i)->IsChecked())
                sChecked += std::string(sChecked.empty() ? "" : " ") + apNames[i];
        return sChecked;
    };
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(nullptr, box(i)) << apNames[i];

    // Two land provinces, one with a port and one without if the map has them, and a sea.
    CGameState& state = GetGameState();
    CProvince* pCapital = Capital();
    CProvince* pOther = nullptr;
    CProvince* pSea = nullptr;
    for (int iId = 1; iId < state.GetProvinceCount(); ++iId)
    {
        CProvince* pProvince = state.GetProvince(iId);
        if (pProvince == nullptr || pProvince->GetTemplate() == nullptr || pProvince == pCapital)
            continue;
        if (pProvince->IsLand() && pOther == nullptr)
            pOther = pProvince;
        if (!pProvince->IsLand() && pSea == nullptr)
            pSea = pProvince;
    }
    ASSERT_TRUE(pOther != nullptr && pSea != nullptr);
    // What the two provinces hold before the editor touches them, possibly null. Later checks
    // compare against these to see that the editor put back exactly what was there.
    CCenterOfTrade* pCapitalsOwn = pCapital->GetCenterOfTrade();
    CCenterOfTrade* pOthersOwn = pOther->GetCenterOfTrade();

    // A land province: the city kind checked alone, every kind offered (the port where there
    // is one), and a centre of trade seated there so that its model shows.
    editor.ClickProvince(pCapital, pCapital->GetTemplate()->GetCentre());
    EXPECT_EQ("nudge_selection_city", checked());
    ASSERT_NE(nullptr, editor.GetCreatedTrade());
    EXPECT_EQ(editor.GetCreatedTrade(), pCapital->GetCenterOfTrade());
    EXPECT_EQ(pCapital, editor.GetCreatedTrade()->GetProvince());
    // A sea zone of 0 in the template means no port; the port box must be disabled then and
    // enabled otherwise, whichever holds for this capital.
    EXPECT_EQ(pCapital->GetTemplate()->_iSeaZone == 0, box(2)->GetState() == CCheckBox::_STATE_DISABLED_);

    // The player checks another box: the group keeps one checked and the editor takes its kind.
    pGroup->OnMemberClicked(box(3));
    EXPECT_EQ(CNudgeEditor::_KIND_TRADE_, editor.GetEditor()->GetKind());
    EXPECT_EQ("nudge_selection_cot", checked());
    editor.OnSelectUnit();
    EXPECT_EQ("nudge_selection_unit", checked());

    // Another land province: the first gets its own centre back, the new one shows one.
    editor.ClickProvince(pOther, pOther->GetTemplate()->GetCentre());
    EXPECT_EQ(pCapitalsOwn, pCapital->GetCenterOfTrade());
    ASSERT_NE(nullptr, editor.GetCreatedTrade());
    EXPECT_EQ(editor.GetCreatedTrade(), pOther->GetCenterOfTrade());
    // The kind chosen on the first province carries over: the city kind is the start for a fresh
    // editor, not a reset on each selection.
    EXPECT_EQ(CNudgeEditor::_KIND_UNIT_, editor.GetEditor()->GetKind());

    // A sea province: only the text kind offered; the unit kind stays in force, unchecked.
    editor.ClickProvince(pSea, pSea->GetTemplate()->GetCentre());
    EXPECT_EQ(pOthersOwn, pOther->GetCenterOfTrade());
    EXPECT_EQ(nullptr, editor.GetCreatedTrade());
    // Covers the five kinds before text, whose index is 5.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CCheckBox::_STATE_DISABLED_, box(i)->GetState()) << apNames[i];
    EXPECT_NE(CCheckBox::_STATE_DISABLED_, box(5)->GetState());
    // The kind in force and the checked box part ways here: the unit box is disabled and
    // unchecked, but the editor keeps the unit kind until another box is clicked.
    EXPECT_EQ(CNudgeEditor::_KIND_UNIT_, editor.GetEditor()->GetKind());
    EXPECT_EQ("", checked());
    pGroup->OnMemberClicked(box(5));
    EXPECT_EQ(CNudgeEditor::_KIND_TEXT_, editor.GetEditor()->GetKind());
    EXPECT_EQ("nudge_selection_text", checked());

    // Deselecting keeps the seated centre until the editor ends, which gives it back.
    editor.ClickProvince(pCapital, pCapital->GetTemplate()->GetCentre());
    editor.ClickProvince(nullptr, CIntPoint(0, 0));
    EXPECT_EQ(editor.GetCreatedTrade(), pCapital->GetCenterOfTrade());
    editor.Exit();
    EXPECT_EQ(pCapitalsOwn, pCapital->GetCenterOfTrade());
    EXPECT_EQ(nullptr, editor.GetKindGroup());
}

// One pass through the editor from opening to leaving. Positions are read from the capital's
// template, which the editor changes directly.
TEST_F(InGameControllerTest, TheEditorSelectsAProvincePlacesItsObjectsSavesAndLeavesNormally)
{
    CNudgeIdler editor(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    editor.Attach(&_mouse, &_keyboard);
    editor.Init();
    ASSERT_NE(nullptr, editor.GetWindow()) << ErrorLines();
    ASSERT_NE(nullptr, editor.GetEditor());
    // The window exists from Init on but stays hidden until a province is selected.
    EXPECT_FALSE(editor.GetWindow()->IsShown());
    // Every land province shows a town: none is left without a real owner.
    CGameState& state = GetGameState();
    for (int iId = 1; iId < state.GetProvinceCount(); ++iId)
    {
        if (state.GetProvince(iId) != nullptr && state.GetProvince(iId)->IsLand())
            EXPECT_FALSE(state.GetProvince(iId)->GetOwnerTag().IsNull()) << iId;
    }

    // A land province: the town kind, the window, the test army at its unit position.
    CProvince* pCapital = Capital();
    CProvinceTemplate& capital = *pCapital->GetTemplate();
    editor.ClickProvince(pCapital, capital.GetCentre());
    EXPECT_EQ(&capital, editor.GetEditor()->GetSelection());
    EXPECT_EQ(CNudgeEditor::_KIND_CITY_, editor.GetEditor()->GetKind());
    EXPECT_TRUE(editor.GetWindow()->IsShown());
    ASSERT_NE(nullptr, editor.GetTestArmy());
    EXPECT_EQ(pCapital, editor.GetTestArmy()->GetLocation());
    // A click inside it moves the town; a pixel of 0 changes nothing.
    const CIntPoint spot(capital.GetCentre().x + 1, capital.GetCentre().y);
    editor.ClickProvince(pCapital, spot);
    EXPECT_FLOAT_EQ(static_cast<float>(spot.x), capital._city.x);
    // Only x is 0 here and y is valid, which shows that one zero coordinate is enough for the
    // click to be ignored.
    editor.ClickProvince(pCapital, CIntPoint(0, spot.y));
    EXPECT_FLOAT_EQ(static_cast<float>(spot.x), capital._city.x);
    // The unit kind moves the unit position by whole pixels.
    editor.OnSelectUnit();
    ASSERT_EQ(CNudgeEditor::_KIND_UNIT_, editor.GetEditor()->GetKind());
    // A copy, not a reference, so it keeps the starting position while the buttons change the
    // template.
    const CIntPoint unit = capital._unitPosition;
    editor.OnXPlus();
    EXPECT_EQ(unit.x + 1, capital._unitPosition.x);
    editor.OnXMinus();
    EXPECT_EQ(unit.x, capital._unitPosition.x);
    // Save writes the positions file and says so.
    editor.OnSave();
    ASSERT_FALSE(editor.GetPrinted().empty());
    // Matched to the letter, closing newline included; the console check below expects the same
    // text.
    EXPECT_EQ(CString("Positions saved!.\n"), editor.GetPrinted().back());
    // The same line lands in the editor's console, which the section character shows.
    ASSERT_NE(nullptr, editor.GetConsole());
    ASSERT_FALSE(editor.GetConsole()->GetLines().empty());
    EXPECT_EQ(CString("Positions saved!.\n"), editor.GetConsole()->GetLines().back());
    EXPECT_FALSE(editor.GetConsole()->IsShown());
    {
        // Sent as a character message, not a key press, and queued like any other input: the
        // console opens only in the Update that follows.
        CInputEvent section{CKey(0xA7, CKey::_MESSAGE_CHARACTER_)};
        editor.HandleInput(section);
        editor.Update();
    }
    EXPECT_TRUE(editor.GetConsole()->IsShown());
    // A click on nothing deselects and hides the window.
    editor.ClickProvince(nullptr, CIntPoint(0, 0));
    EXPECT_EQ(nullptr, editor.GetEditor()->GetSelection());
    EXPECT_FALSE(editor.GetWindow()->IsShown());
    // Leaving closes the window and takes the army off the map; the program goes on to its
    // normal shutdown.
    editor.Exit();
    // The getters must give null after Exit, while the editor object itself still exists until the
    // end of the test.
    EXPECT_EQ(nullptr, editor.GetWindow());
    EXPECT_EQ(nullptr, editor.GetTestArmy());
}
