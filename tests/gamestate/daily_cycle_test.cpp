/*
 * Drives the game state's daily cycle through a local session, a recording screen and a clock
 * value the tests set by hand. AdvanceClock gathers frame time and posts a tick into the local
 * host's inbox, where Posted counts it; Deliver then has the session execute it, which moves the
 * date. Other tests call DailyTick, RunAIQueue, StartAI or CheckWars directly, to look at one step
 * without the session. The screen's session pointer decides whether the game counts as a local
 * game or a network client, so several tests swap it and put it back.
 */
#include "smallworld.h"

#include "command/dailytickcommand.h"
#include "command/gamecommands.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/random.h"
#include "ai/aiplayer.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullgameidler.h"
#include "military/army.h"
#include "military/war.h"
#include "session/commandregistry.h"
#include "session/localhost.h"
#include "session/session.h"
#include "shell/clock.h"
#include "shell/nullsystemfactory.h"
#include "shell/systemfactory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The daily cycle: the clock posts days only on the authority, a day runs its updates in
// order, a sync mismatch ends the program, the computer players think within a budget, and
// quiet wars end in a white peace.
namespace
{
    // The time shared by the test clocks and the slow players: DailyUpdate moves it forward and
    // Now reads it. It is not set back between tests, so only differences between two readings
    // mean anything.
    double g_fNow = 0.0;

    class CTestClock : public CClock
    {
    public:
        void Start() override {}
        void Reset() override {}
        void Stop() override {}
        void Resume() override {}
        double Now() override { return g_fNow; }
        bool IsRunning() override { return true; }
    };

    // Makes clocks that all read g_fNow, so a clock created inside the code under test still
    // follows the time the test controls.
    class CTestClockFactory : public CNullSystemFactory
    {
    public:
        CClock* CreateClock() override { return new CTestClock; }
    };

    // A screen that hands out a session and records what it is told, in order.
    class CRecordingScreen : public CNullGameIdler
    {
    public:
        CSession* GetSession() override { return _pSession; }
        void OnNewDay() override { _asCalls.push_back("day"); }
        void OnNewMonth() override { _asCalls.push_back("month"); }
        void OnNewYear() override { _asCalls.push_back("year"); }

        CSession* _pSession = nullptr;
        std::vector<std::string> _asCalls;
    };

    // A computer player whose thinking costs a chosen time: it moves g_fNow instead of really
    // waiting, which keeps the budget test exact and fast. The run counter is a reference shared
    // by several players, so it gives their total and must outlive them.
    class CSlowPlayer : public CAIPlayer
    {
    public:
        CSlowPlayer(const CCountryTag& tag, double fSeconds, int& iRuns)
            : CAIPlayer(tag), _fSeconds(fSeconds), _iRuns(iRuns)
        {
        }
        void DailyUpdate() override
        {
            g_fNow += _fSeconds;
            ++_iRuns;
        }

    private:
        double _fSeconds;
        int& _iRuns;
    };

    // Collects the exit codes that would otherwise end the program. Because RecordExit returns,
    // the code after a mismatch goes on running in these tests, and they can look at the state it
    // leaves behind.
    std::vector<int> g_aiExitCodes;
    void RecordExit(int iCode) { g_aiExitCodes.push_back(iCode); }

    class DailyCycleTest : public CSmallWorldTest
    {
    protected:
        // The session is connected and handed to the recording screen before the screen is given
        // to the game state, so the game never sees a screen without a session. The codes are
        // cleared here because the vector is global and would carry over from an earlier test.
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { }\nBBB = { }\nCCC = { }\nREB = { }\n", 5);
            GetGameState().SetDate(CDate("1453.5.30"));
            _pLocalSession = std::make_unique<CSession>("Local", "NoAdress", CSession::_MODE_LOCAL_, 0, 1, 0, 0,
                                                        CStringHolder("v"));
            _pLocalSession->Connect(0);
            _recordingScreen._pSession = _pLocalSession.get();
            GetGameState().SetScreen(&_recordingScreen);
            g_aiExitCodes.clear();
            CGameState::SetExitHook(&RecordExit);
        }

        // Undoes SetUp in the opposite order. The game state holds the address of a fixture
        // member, so the screen is taken away before the session and the fixture itself are
        // destroyed.
        void TearDown() override
        {
            CGameState::SetExitHook(nullptr);
            GetGameState().SetScreen(nullptr);
            _pLocalSession.reset();
            CSmallWorldTest::TearDown();
        }

        // Counts commands that are posted but not yet delivered. The unchecked cast holds only for
        // the local session, whose transport is a CLocalHost; do not use it on a client session.
        int Posted() const
        {
            return static_cast<CLocalHost*>(_pLocalSession->GetTransport())->GetInbox().GetCount();
        }

        // Lets the local host deliver what was posted and the session execute it.
        void Deliver()
        {
            _pLocalSession->Update();
            _pLocalSession->Update();
        }

        std::unique_ptr<CSession> _pLocalSession;     // the local game's session
        CRecordingScreen _recordingScreen;            // the screen it reports to
    };
}

TEST_F(DailyCycleTest, AtTheFastestSpeedALongFramePostsOneDayAndDropsTheSurplus)
{
    CGameState& state = GetGameState();
    state.SetSpeed(4);
    state.AdvanceClock(0.1f);
    EXPECT_EQ(1, Posted());
    // The remainder is thrown away, not carried over, so one long frame cannot cause a burst of
    // days.
    EXPECT_EQ(0.0f, state.GetClock());
    // Time left over from the first frame would add to these 0.04 seconds and could bring a second
    // day too early; starting from zero, they are not enough for one.
    state.AdvanceClock(0.04f);
    EXPECT_EQ(1, Posted());
    Deliver();
    EXPECT_EQ(CDate("1453.5.31"), state.GetDate());
}

TEST_F(DailyCycleTest, TheSlowestSpeedWaitsTenSeconds)
{
    CGameState& state = GetGameState();
    state.SetSpeed(0);
    // The waiting time adds up over calls: 9.9 seconds post nothing, and the next 0.1 completes
    // the ten.
    state.AdvanceClock(9.9f);
    EXPECT_EQ(0, Posted());
    state.AdvanceClock(0.1f);
    EXPECT_EQ(1, Posted());
}

TEST_F(DailyCycleTest, AClientNeverPostsAndItsClockKeepsGrowing)
{
    CSession client("Client", "127.0.0.1", CSession::_MODE_CLIENT_, 0, 1, 0, 0, CStringHolder("v"));
    _recordingScreen._pSession = &client;
    CGameState& state = GetGameState();
    state.SetSpeed(4);
    for (int i = 0; i < 10; ++i)
        state.AdvanceClock(1.0f);
    // Ten steps of 1.0 add up exactly in a float, so the comparison can be strict. At this speed
    // the local game would have posted on the first step and set the clock back to zero.
    EXPECT_EQ(10.0f, state.GetClock());
    EXPECT_EQ(CDate("1453.5.30"), state.GetDate());
    // The client session lives on this function's stack. The pointer goes back to the fixture's
    // session before that one is destroyed, so TearDown does not work with a dead object.
    _recordingScreen._pSession = _pLocalSession.get();
}

TEST_F(DailyCycleTest, NoDayIsPostedWhileComputerPlayersStillThink)
{
    CGameState& state = GetGameState();
    CAIPlayer player(Tag("AAA"));
    state.GetComputerPlayerQueue().AddTail(&player);
    state.SetSpeed(4);
    // Five seconds are far more than a day needs at this speed, so the only thing holding the day
    // back is the player in the queue.
    state.AdvanceClock(5.0f);
    EXPECT_EQ(0, Posted());
    state.GetComputerPlayerQueue().Clear();
    // The time that passed while the queue was busy was kept, so an advance of zero seconds is
    // enough to post the day. Again only one day comes out of the five seconds, and the clock
    // returns to zero.
    state.AdvanceClock(0.0f);
    EXPECT_EQ(1, Posted());
    EXPECT_EQ(0.0f, state.GetClock());
}

TEST_F(DailyCycleTest, ATickWithMatchingValuesRecordsTheGeneratorAndTheNextTickStillMatches)
{
    CGameState& state = GetGameState();
    SetRandomSeed(77);
    ResetRandom();
    SetRandomCallCount(0);
    // Must follow the three calls that set up the generator, because a tick is compared with the
    // recorded seed and count, not with the generator's values at that moment. This is why the
    // extra draw in the loop does no harm.
    state.RecordRandomState();
    state.SetSpeed(4);
    for (int i = 0; i < 3; ++i)
    {
        GetRandom(0);   // draws between ticks must not break the check
        state.AdvanceClock(1.0f);
        Deliver();
    }
    EXPECT_TRUE(g_aiExitCodes.empty());
    EXPECT_EQ(CDate("1453.6.2"), state.GetDate());
    // The recorded count equals the live one after the last tick, which means the tick records the
    // generator once more when its day is done. The next day's check starts from that record.
    EXPECT_EQ(static_cast<std::int32_t>(GetRandomCallCount()), state.GetRandomCallCount());
}

TEST_F(DailyCycleTest, AMismatchLogsBothPairsAndEndsWithCode23AfterTheDateMoved)
{
    CGameState& state = GetGameState();
    SetRandomSeed(5);
    SetRandomCallCount(9);
    state.RecordRandomState();
    // The seed agrees, but the tick expects a count of 10 where 9 was recorded. In the log line,
    // "is" gives this machine's value and "should be" the one the tick brought.
    state.DailyTick(5, 10);
    ASSERT_EQ(std::vector<int>{23}, g_aiExitCodes);
    EXPECT_NE(std::string::npos,
              Logged(_LOG_ERROR_).find("Games out of synch: Seed is 5, should be 5 Count is 9, should be 10 on 1453.5.31\n"));
    EXPECT_EQ(CDate("1453.5.31"), state.GetDate());
    // The exit hook came back, yet the screen heard nothing: the date moves before the check, but
    // a mismatch keeps the day's updates from running.
    EXPECT_TRUE(_recordingScreen._asCalls.empty());
}

TEST_F(DailyCycleTest, ANetworkDayCarriesTheStateDigestAndOneWithoutItChecksTheGeneratorAlone)
{
    CGameState& state = GetGameState();
    // A game of one machine takes no digest, and its day carries none.
    state.DailyTick(state.GetRandomSeed(), state.GetRandomCallCount());
    EXPECT_FALSE(state.GetRecordedStateDigest().has_value());
    state.SetSpeed(4);
    state.AdvanceClock(1.0f);
    ASSERT_EQ(1, Posted());
    // Only looks at the head of the inbox and leaves it there, so the Deliver below still executes
    // this same command.
    const CCommand* pPosted = static_cast<CLocalHost*>(_pLocalSession->GetTransport())->GetInbox().GetHead()->GetValue();
    EXPECT_EQ(std::string::npos, TextOf(*pPosted).find("total")) << TextOf(*pPosted);
    Deliver();
    // A network game's machine takes its digest at the end of each day.
    CSession client("Client", "127.0.0.1", CSession::_MODE_CLIENT_, 0, 1, 0, 0, CStringHolder("v"));
    // With a client session behind the screen the game counts as a network game, and from here
    // each DailyTick leaves a digest behind.
    _recordingScreen._pSession = &client;
    state.DailyTick(state.GetRandomSeed(), state.GetRandomCallCount());
    ASSERT_TRUE(state.GetRecordedStateDigest().has_value());
    const std::uint32_t iOwn = *state.GetRecordedStateDigest();
    // Nothing has changed since the tick ended, so a digest computed now must equal the recorded
    // one.
    EXPECT_EQ(iOwn, state.ComputeStateDigest());
    // Writes a tick as text and reads it back, so the checks cover the form in which it travels.
    // Seed and count are taken at the time of the call, which keeps the generator check satisfied
    // and leaves the digest as the only possible difference.
    auto day = [&state](std::optional<std::uint32_t> digest) {
        return ReadText(TextOf(CDailyTickCommand(state.GetRandomSeed(), state.GetRandomCallCount(), digest)));
    };
    // The host's day as it travels, with the same digest: read back whole, and in step.
    std::unique_ptr<CCommand> pSame = day(iOwn);
    ASSERT_NE(nullptr, pSame);
    EXPECT_EQ(std::optional<std::uint32_t>(iOwn), static_cast<CDailyTickCommand&>(*pSame).GetDigest());
    pSame->Execute();
    EXPECT_TRUE(g_aiExitCodes.empty());
    // A peer that sends the two fields alone: checked by the generator, whatever the state.
    Country("AAA").AddToTreasury(CFixedPoint(1));
    const std::string sOld = "daily_tick={ value=" + std::to_string(state.GetRandomSeed()) +
                             " range=" + std::to_string(state.GetRandomCallCount()) + " }";
    std::unique_ptr<CCommand> pOld = ReadText(sOld);
    ASSERT_NE(nullptr, pOld);
    EXPECT_FALSE(static_cast<CDailyTickCommand&>(*pOld).GetDigest().has_value());
    // The tick brings no digest to compare, so the day passes. Running it also records a new
    // digest, which now includes the extra ducat and is the one read below.
    pOld->Execute();
    EXPECT_TRUE(g_aiExitCodes.empty());
    // The day after a ducat more on this machine alone carries a digest that is not its own.
    ASSERT_TRUE(state.GetRecordedStateDigest().has_value());
    const std::uint32_t iParted = *state.GetRecordedStateDigest();
    // Flipping the lowest bit gives a value that is certain to differ from this machine's digest,
    // whatever that happens to be.
    const std::uint32_t iHost = iParted ^ 1u;
    day(iHost)->Execute();
    ASSERT_EQ(std::vector<int>{23}, g_aiExitCodes);
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find(" State is " + std::to_string(iParted) + ", should be " +
                                                           std::to_string(iHost) + " on ")) << Logged(_LOG_ERROR_);
    _recordingScreen._pSession = _pLocalSession.get();
}

TEST_F(DailyCycleTest, TheStateDigestChangesWithEachValueItCovers)
{
    CArmy* pArmy = RaiseUnit<CArmy>("BBB", 1, {1000});
    const std::pair<const char*, std::function<void(int)>> aChanges[] = {
        {"a ducat", [](int i) { Country("AAA").AddToTreasury(CFixedPoint(i)); }},
        {"a diplomat", [](int i) { Country("CCC").AddEnvoys(4, CFixedPoint(i)); }},
        {"a controller", [](int i) { Province(2).SetController(Tag(i > 0 ? "BBB" : "AAA"), GetGameDate(), false); }},
        {"a march", [pArmy](int i) { pArmy->SetLocation(&Province(i > 0 ? 3 : 1)); }},
    };
    // Fixes the controller that the "a controller" case returns to with -1. Without this the undo
    // step might lead to a different state from the one iStart was taken from.
    Province(2).SetController(Tag("AAA"), GetGameDate(), false);
    const std::uint32_t iStart = GetGameState().ComputeStateDigest();
    for (const auto& [pName, change] : aChanges)
    {
        // Each change is made and then undone. The digest must differ in between and come back to
        // iStart, so it depends on the present values alone and not on how they were reached; it
        // also leaves the next case a clean start.
        change(1);
        EXPECT_NE(iStart, GetGameState().ComputeStateDigest()) << pName;
        change(-1);
        EXPECT_EQ(iStart, GetGameState().ComputeStateDigest()) << pName;
    }
}

TEST_F(DailyCycleTest, NewYearsEveRunsTheDayThenTheMonthThenTheYear)
{
    CGameState& state = GetGameState();
    // One day on from here is 1461.1.1, which begins a day, a month and a year together. The order
    // matters because the screen is told in the order in which the updates run.
    state.SetDate(CDate("1460.12.31"));
    state.DailyTick(state.GetRandomSeed(), state.GetRandomCallCount());
    EXPECT_EQ((std::vector<std::string>{"day", "month", "year"}), _recordingScreen._asCalls);
    // The year's statistics are recorded under the new year.
    ASSERT_TRUE(state.GetNationSizeStatistics().HasData());
    EXPECT_EQ(std::vector<std::int32_t>{1461}, state.GetNationSizeStatistics().GetXValues("AAA"));
}

TEST_F(DailyCycleTest, AnOrdinaryDayRunsOnlyTheDailyUpdate)
{
    CGameState& state = GetGameState();
    // Passing the recorded seed and count makes the check succeed, so the updates run. The date
    // goes from May 30 to May 31, where neither a month nor a year begins.
    state.DailyTick(state.GetRandomSeed(), state.GetRandomCallCount());
    EXPECT_EQ(std::vector<std::string>{"day"}, _recordingScreen._asCalls);
}

TEST_F(DailyCycleTest, TheComputerPlayersThinkWithinTheBudgetAtLeastOneAtATime)
{
    // Has to be in place before RunAIQueue, so that the time it measures is g_fNow and not real
    // time.
    InstallSystemFactory(new CTestClockFactory);
    int iRuns = 0;
    CSlowPlayer first(Tag("AAA"), 0.03, iRuns);
    CSlowPlayer second(Tag("BBB"), 0.0, iRuns);
    CSlowPlayer third(Tag("CCC"), 0.0, iRuns);
    CList<CAIPlayer*>& queue = GetGameState().GetComputerPlayerQueue();
    GetGameState().RunAIQueue();
    EXPECT_EQ(0, iRuns);
    queue.AddTail(&first);
    queue.AddTail(&second);
    queue.AddTail(&third);
    // The first player alone uses 0.03 seconds, which spends the budget, so the call stops after
    // one run and two players stay queued. A player too slow for the budget still gets its turn,
    // otherwise the queue would never empty.
    GetGameState().RunAIQueue();
    EXPECT_EQ(1, iRuns);
    EXPECT_EQ(2, queue.GetCount());
    // The two remaining players cost no time, so both fit into one call and the shared counter
    // goes from 1 to 3.
    GetGameState().RunAIQueue();
    EXPECT_EQ(3, iRuns);
    EXPECT_TRUE(queue.IsEmpty());
    InstallSystemFactory(new CNullSystemFactory);
}

TEST_F(DailyCycleTest, StartAILeadsEveryComputerCountryAndTheDayQueuesThoseThatExist)
{
    CGameState& state = GetGameState();
    // Countries with a controller number above zero are led by people, so StartAI passes over BBB
    // and CCC.
    state.SetController(Tag("BBB"), 1);
    state.SetController(Tag("CCC"), 2);
    state.StartAI();
    // The null country, AAA and the rebels.
    ASSERT_EQ(3u, state.GetComputerPlayers().size());
    EXPECT_EQ(0, state.GetComputerPlayers()[0]->GetTag().GetIndex());
    EXPECT_EQ(Tag("AAA"), state.GetComputerPlayers()[1]->GetTag());
    EXPECT_EQ(Tag("REB"), state.GetComputerPlayers()[2]->GetTag());
    EXPECT_EQ(state.GetComputerPlayers()[1], Country("AAA").GetAI());
    EXPECT_EQ(nullptr, Country("BBB").GetAI());
    EXPECT_NE(std::string::npos, Logged(_LOG_AI_).find("Human takes control or "));

    // Only a country that owns a province thinks about the day.
    GetProvinceList()[3]->SetOwner(Tag("AAA"), state.GetDate(), false, false);
    // The null country and the rebels have players too but own no province, so the new owner of
    // province 3 is the only one queued.
    state.DailyUpdate();
    ASSERT_EQ(1, state.GetComputerPlayerQueue().GetCount());
    EXPECT_EQ(Tag("AAA"), state.GetComputerPlayerQueue().GetHead()->GetValue()->GetTag());
}

TEST_F(DailyCycleTest, StartAIOnAClientMakesNoComputerPlayer)
{
    CSession client("Client", "127.0.0.1", CSession::_MODE_CLIENT_, 0, 1, 0, 0, CStringHolder("v"));
    _recordingScreen._pSession = &client;
    GetGameState().StartAI();
    EXPECT_TRUE(GetGameState().GetComputerPlayers().empty());
    EXPECT_EQ("", Logged(_LOG_AI_));
    _recordingScreen._pSession = _pLocalSession.get();
}

namespace
{
    // One row of the table below: the war's last action, its setting and whether CheckWars should
    // end it. The name is printed when a check fails.
    struct SWarCase
    {
        const char* _pName;
        const char* _pLastAction;
        bool _bDefender;            // the war has a defender
        bool _bOccupied;            // an attacker province is held by the defender
        bool _bEnds;
    };
}

TEST_F(DailyCycleTest, QuietWarsEndInAWhitePeaceUnlessASideIsOccupied)
{
    // Today is 1453.5.30, so a last action on 1450.5.30 is exactly three years old and ends the
    // war, while one on 1450.5.31 is a day short. Occupation outweighs any age, even 53 years, and
    // a war without defenders ends although its last action was only weeks ago.
    const SWarCase aCases[] = {
        {"three quiet years", "1450.5.30", true, false, true},
        {"not yet three years", "1450.5.31", true, false, false},
        {"occupied, however old", "1400.1.1", true, true, false},
        {"no defender left", "1453.5.1", false, false, true},
    };
    for (const SWarCase& test : aCases)
    {
        CGameState& state = GetGameState();
        GetProvinceList()[1]->ChangeOwner(Tag("AAA"), state.GetDate(), false);
        GetProvinceList()[2]->ChangeOwner(Tag("BBB"), state.GetDate(), false);
        if (test._bOccupied)
            GetProvinceList()[1]->SetController(Tag("BBB"), state.GetDate(), false);
        CWar* pWar = new CWar;
        pWar->AddAttacker(Tag("AAA"), false);
        if (test._bDefender)
            pWar->AddDefender(Tag("BBB"), false);
        pWar->SetLastActionDate(CDate(test._pLastAction));
        state.AddActiveWar(pWar);
        state.CheckWars();
        EXPECT_EQ(test._bEnds ? 0 : 1, state.GetActiveWars().GetCount()) << test._pName;
        EXPECT_EQ(test._bEnds ? 1 : 0, state.GetPreviousWars().GetCount()) << test._pName;
        if (test._bEnds)
        {
            // The ended war can still be read here because it moved to the list of previous wars;
            // only its two sides were emptied.
            EXPECT_TRUE(pWar->GetAttackers().IsEmpty() && pWar->GetDefenders().IsEmpty()) << test._pName;
        }
        state.Reset();
        // Gives province 1 back to its owner's control, so the occupied case does not keep the
        // next war from ending.
        GetProvinceList()[1]->SetController(Tag("AAA"), state.GetDate(), false);
    }
}

TEST_F(DailyCycleTest, AmongManyWarsTheQuietOnesEndInTheirOrderAndTheRestGoOn)
{
    CGameState& state = GetGameState();
    // Which of the wars, in the list's order, are quiet: the first, a middle one, the last,
    // none, all, or the first alone.
    const std::vector<std::vector<bool>> aCases = {
        {true, false, false}, {false, true, false, true}, {false, false, true},
        {false, false}, {true, true, true}, {true},
    };
    for (const std::vector<bool>& abQuiet : aCases)
    {
        // The distance from the start of the table is the case's index, which is enough to find
        // the failing row.
        SCOPED_TRACE(&abQuiet - aCases.data());
        std::vector<CWar*> apGoingOn;
        std::vector<CWar*> apEnded;
        for (bool bQuiet : abQuiet)
        {
            CWar* pWar = new CWar;
            pWar->AddAttacker(Tag("AAA"), false);
            pWar->AddDefender(Tag("BBB"), false);
            pWar->SetLastActionDate(CDate(bQuiet ? "1450.5.30" : "1450.5.31"));
            state.AddActiveWar(pWar);
            (bQuiet ? apEnded : apGoingOn).push_back(pWar);
        }
        state.CheckWars();
        // Comparing the pointers checks the order as well as the number. For {false, true, false,
        // true} the first and third wars must stay active and the second and fourth be in the
        // previous list, each pair in its old order.
        EXPECT_EQ(apGoingOn,
                  std::vector<CWar*>(state.GetActiveWars().begin(), state.GetActiveWars().end()));
        EXPECT_EQ(apEnded,
                  std::vector<CWar*>(state.GetPreviousWars().begin(), state.GetPreviousWars().end()));
        state.Reset();
    }
}

TEST_F(DailyCycleTest, AWhitePeaceOfThePlayersWarIsReportedAndOneOfStrangersIsNot)
{
    CGameState& state = GetGameState();
    GetMessageTypeDatabase()->Enable();
    auto makeWar = [&](const char* pAttacker, const char* pDefender)
    {
        CWar* pWar = new CWar;
        pWar->AddAttacker(Tag(pAttacker), false);
        pWar->AddDefender(Tag(pDefender), false);
        pWar->SetLastActionDate(CDate("1400.1.1"));
        state.AddActiveWar(pWar);
    };
    state.SetController(Tag("CCC"), 1);
    // The strangers' war has to come first: the log grows, so a line from the player's war would
    // spoil the check for an empty one.
    makeWar("AAA", "BBB");
    state.CheckWars();
    EXPECT_EQ("", Logged(_LOG_GAME_));
    makeWar("AAA", "CCC");
    state.CheckWars();
    EXPECT_NE("", Logged(_LOG_GAME_));
    EXPECT_EQ(2, state.GetPreviousWars().GetCount());
    GetMessageTypeDatabase()->Disable();
    ReleaseMessageTypeDatabase();
}

TEST_F(DailyCycleTest, CountryListsAreJoinedWithCommasAndTheAndText)
{
    // The "AND" text with one blank after it, whether or not the text file kept its own.
    const std::string sRawAnd = GetMessageText("AND").ToStdString();
    const CString sAnd((sRawAnd.empty() || sRawAnd.back() != ' ' ? sRawAnd + " " : sRawAnd).c_str());
    const CString a = Tag("AAA").GetName();
    const CString b = Tag("BBB").GetName();
    const CString c = Tag("CCC").GetName();
    CList<CCountryTag> tags;
    tags.AddTail(Tag("AAA"));
    EXPECT_EQ(a, FormatCountryList(tags));
    tags.AddTail(Tag("BBB"));
    // Two names are joined by the text alone; a comma appears only from three names on, and never
    // before the last one.
    EXPECT_EQ(a + " " + sAnd + b, FormatCountryList(tags));
    tags.AddTail(Tag("CCC"));
    EXPECT_EQ(a + ", " + b + " " + sAnd + c, FormatCountryList(tags));
    EXPECT_EQ("", FormatCountryList(CList<CCountryTag>()));
}

TEST_F(DailyCycleTest, ADailyTickWrittenAsTextKeepsItsValuesThroughTheRegistry)
{
    GetGameState().SetSpeed(4);
    SetRandomSeed(1234);
    SetRandomCallCount(56);
    GetGameState().RecordRandomState();
    // The posted tick takes its seed and count from the state recorded just above, so 1234 and 56
    // must come out again below.
    GetGameState().AdvanceClock(1.0f);
    ASSERT_EQ(1, Posted());
    const CCommand* pPosted = static_cast<CLocalHost*>(_pLocalSession->GetTransport())->GetInbox().GetHead()->GetValue();
    // An assertion rather than an expectation, because the cast that follows does not check the
    // type and would read the wrong object.
    ASSERT_EQ(581u, pPosted->GetType());
    const CDailyTickCommand* pTick = static_cast<const CDailyTickCommand*>(pPosted);
    EXPECT_EQ(1234, pTick->GetSeed());
    EXPECT_EQ(56, pTick->GetCount());
}

TEST_F(DailyCycleTest, TheScreenReachesEveryCountry)
{
    EXPECT_EQ(&_recordingScreen, Country("AAA").GetIdler());
    // Taking the screen away reaches the countries as well, so they do not keep a pointer to a
    // screen that may be gone.
    GetGameState().SetScreen(nullptr);
    EXPECT_EQ(nullptr, Country("REB").GetIdler());
}
