// The set-up, player and running-game commands: what each leaves in the game state on every
// machine, when each is dropped, and who may send it.
#include "gamestate/smallworld.h"

#include "command/addplayercommand.h"
#include "command/clearallcontrollerscommand.h"
#include "command/commandsendercheck.h"
#include "command/createunitcommand.h"
#include "command/loadgamecommand.h"
#include "command/pausegamecommand.h"
#include "command/playerconnectedcommand.h"
#include "command/setcontrollercommand.h"
#include "command/setdifficultycommand.h"
#include "command/sethistoricaldatecommand.h"
#include "command/setrandomcommand.h"
#include "database/gamelogchannel.h"
#include "foundation/idobject.h"
#include "foundation/random.h"
#include "gamestate/ingamelobbylistener.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/pausestate.h"
#include "foundation/stringholder.h"
#include "session/session.h"
#include "shell/maprenderingoptions.h"
#include "shell/qevsettings.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{
    using SetUpPlayerControlCommands = CSmallWorldTest;

    // The in-game lobby as the commands see it: an id object that gathers the calls.
    // As the in-game lobby takes them: an awaited player who comes is here on the machine he
    // came on, one who goes is awaited again.
    class CRecordingLobby : public CIdObject, public CInGameLobbyListener
    {
    public:
        void OnPlayerConnected(const CString& sName, std::int32_t iMachineId) override
        {
            _asCalls.push_back("+" + sName.ToStdString() + std::to_string(iMachineId));
            if (_asAwaited.erase(sName.ToStdString()) > 0)
                _aiMachines[sName.ToStdString()] = iMachineId;
        }
        void OnPlayerLeft(const CString& sName, std::int32_t iMachineId) override
        {
            _asCalls.push_back("-" + sName.ToStdString() + std::to_string(iMachineId));
            _asAwaited.insert(sName.ToStdString());
        }
        bool IsAwaited(const CString& sName) const override { return _asAwaited.count(sName.ToStdString()) > 0; }
        std::vector<std::string> _asCalls;
        std::set<std::string> _asAwaited;
        std::map<std::string, std::int32_t> _aiMachines;    // where each came last
    };

    // The in-game screen as the pause command sees it: a multiplayer game's pause state, which
    // opens paused.
    class CPauseScreen : public CNullGameIdler
    {
    public:
        CPauseScreen() { _state.OpenPaused(); }
        void Pause(bool bForced, const CString& sName, std::uint16_t iTick) override
        {
            _state.Pause(bForced, sName, iTick, true);
        }
        const CPauseState* FindPauseState() const override { return &_state; }
        CPauseState _state;
    };

    // A data block read with a limit.
    class CBoundedData : public CPersistent
    {
    public:
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            if (iKey == _KEYWORD_GAME_)
                _bRead = reader.ReadData(_data, 5);
            else if (iKey == _KEYWORD_VALUE_)
                _bNext = true;
        }
        CByteBuffer _data;
        bool _bRead = true;
        bool _bNext = false;
    };

    // Another id object, of no interest to the command.
    class CPlainObject : public CIdObject
    {
    };
}

TEST_F(SetUpPlayerControlCommands, SetRandomLeavesTheGeneratorAsSeededAndDrawnCountTimes)
{
    SetRandomSeed(4711);
    SetRandomCallCount(0);
    ReplayRandom();
    std::vector<int> aiExpected;
    for (int i = 0; i < 5; ++i)
        GetRandom(1);
    for (int i = 0; i < 3; ++i)
        aiExpected.push_back(GetRandom(1));

    SetRandomSeed(1);
    GetRandom(1);
    CSetRandomCommand command(4711, 5);
    ASSERT_TRUE(command.IsValid());
    command.Execute();
    EXPECT_EQ(4711, GetGameState().GetRandomSeed());
    EXPECT_EQ(5, GetGameState().GetRandomCallCount());
    std::vector<int> aiDrawn;
    for (int i = 0; i < 3; ++i)
        aiDrawn.push_back(GetRandom(1));
    EXPECT_EQ(aiExpected, aiDrawn);
    EXPECT_FALSE(CSetRandomCommand(4711, -1).IsValid());
}

TEST_F(SetUpPlayerControlCommands, SetDifficultyIsTheGamesAndTheSettingsKeepsItForTheNextGame)
{
    CSetDifficultyCommand hardest(CQevSettings::_DIFFICULTY_VERY_HARD_);
    ASSERT_TRUE(hardest.IsValid());
    hardest.Execute();
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, GetGameState().GetDifficulty());
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, GetQevSettings().GetDifficulty());
    EXPECT_EQ(CString("VERY_HARD"), DifficultyToText(CQevSettings::_DIFFICULTY_VERY_HARD_));
    EXPECT_FALSE(CSetDifficultyCommand(5).IsValid());
    EXPECT_FALSE(CSetDifficultyCommand(-1).IsValid());
    CSetDifficultyCommand(CQevSettings::_DIFFICULTY_NORMAL_).Execute();
}

TEST_F(SetUpPlayerControlCommands, AddPlayerAddsAndRemovesByMachineAndRefusesAnEmptyNameOrNoMachine)
{
    CGameState& state = GetGameState();
    CAddPlayerCommand(CString("Ann"), 2, true).Execute();
    CAddPlayerCommand(CString("Bo"), 3, true).Execute();
    ASSERT_EQ(2, state.GetPlayers().GetCount());
    // The name is not compared when a player goes.
    CAddPlayerCommand(CString("Someone"), 2, false).Execute();
    ASSERT_EQ(1, state.GetPlayers().GetCount());
    EXPECT_EQ(CString("Bo"), state.GetPlayers().begin()->GetName());
    EXPECT_EQ(CString("---"), state.GetPlayers().begin()->GetTag().GetText());
    // A machine without a record changes nothing.
    CAddPlayerCommand(CString("Bo"), 9, false).Execute();
    EXPECT_EQ(1, state.GetPlayers().GetCount());

    EXPECT_FALSE(CAddPlayerCommand(CString(), 2, true).IsValid());
    EXPECT_FALSE(CAddPlayerCommand(CString("Ann"), -1, true).IsValid());
    // A client speaks for its own machine only.
    EXPECT_TRUE(CAddPlayerCommand(CString("Ann"), 2, true).MayComeFrom(2));
    EXPECT_FALSE(CAddPlayerCommand(CString("Ann"), 2, true).MayComeFrom(3));
}

// A player who leaves leaves his country to the computer, unless another machine's player
// (two of a saved game) leads it too, who then answers for it.
TEST_F(SetUpPlayerControlCommands, ARemovedPlayersCountryGoesBackToTheComputerUnlessAnotherLeadsIt)
{
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord("Ann", 2, Tag("SWE"), true));
    state.AddPlayer(CPlayerRecord("Bob", 3, Tag("SWE"), false));
    state.AddPlayer(CPlayerRecord("Cid", 4, Tag("DAN"), true));
    for (const char* pTag : {"SWE", "DAN"})
        state.SetController(Tag(pTag), CGameState::_CONTROLLER_REMOTE_);
    CAddPlayerCommand(CString("Ann"), 2, false).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("SWE")));
    EXPECT_TRUE(state.FindPlayer(3).GetFlag());
    CAddPlayerCommand(CString("Bob"), 3, false).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("SWE")));
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("DAN")));
    // A removal of nobody hands nothing back.
    CAddPlayerCommand(CString("Cid"), 9, false).Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, state.GetController(Tag("DAN")));
}

TEST_F(SetUpPlayerControlCommands, AddPlayerKeepsOneRecordPerNameRefusesAnotherMachinesNameAndBoundsItsLength)
{
    CGameState& state = GetGameState();
    CAddPlayerCommand(CString("Ann"), 2, true).Execute();
    CAddPlayerCommand(CString("Ann"), 2, true).Execute();
    EXPECT_EQ(1, state.GetPlayers().GetCount());

    // Machine 3 may not speak as machine 2's Ann, not even when its order is replayed.
    CAddPlayerCommand spoof(CString("Ann"), 3, true);
    EXPECT_FALSE(spoof.IsValid());
    spoof.Execute();
    EXPECT_EQ(1, state.GetPlayers().GetCount());
    EXPECT_EQ(CString(), state.FindPlayer(3).GetName());
    // Leaving is always allowed, whatever the name.
    EXPECT_TRUE(CAddPlayerCommand(CString("Ann"), 3, false).IsValid());

    const std::string sLongest(CAddPlayerCommand::MAX_NAME_LENGTH, 'n');
    EXPECT_TRUE(CAddPlayerCommand(CString(sLongest.c_str()), 3, true).IsValid());
    EXPECT_FALSE(CAddPlayerCommand(CString((sLongest + "n").c_str()), 3, true).IsValid());
}

TEST_F(SetUpPlayerControlCommands, AFloodOfRepeatedAddPlayersKeepsOneCopyInTheLobbyCommandList)
{
    CSession session("Game", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    session.PostCommand(new CAddPlayerCommand(CString("Ann"), 1, true));
    session.PostCommand(new CSetControllerCommand(Tag("SWE"), CCountryTag(), 1));
    session.Update();
    // The flood: the same order again and again, and names too long to be taken.
    const std::string sHuge(64 * 1024, 'x');
    for (int iRound = 0; iRound < 300; ++iRound)
    {
        session.PostCommand(new CAddPlayerCommand(CString("Ann"), 1, true));
        session.PostCommand(new CAddPlayerCommand(CString(sHuge.c_str()), 1, true));
        session.Update();
    }
    EXPECT_EQ(2, session.GetLobbyCommands().GetCount());
    EXPECT_EQ(1, GetGameState().GetPlayers().GetCount());
    // The copy kept stays before the order that needs its player, so a joining machine that
    // replays the list still gives Sweden to Ann.
    EXPECT_EQ(CAddPlayerCommand::_TYPE_, session.GetLobbyCommands().GetHead()->GetValue()->GetType());
    EXPECT_EQ(Tag("SWE"), GetGameState().FindPlayer(1).GetTag());
}

// Pauses toggled on and off by the players, forced by the host, and sent with names of 64 KiB:
// the kept ones are the shortest path from the opening pause to where the game stands, which a
// joiner replays to the same state; the long names are refused, and in the set-up, whose
// screen keeps no pause, nothing is kept.
TEST_F(SetUpPlayerControlCommands, AFloodOfPausesKeepsTheShortestPathToThePauseState)
{
    CSession session("Game", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    const std::string sHuge(64 * 1024, 'p');
    session.PostCommand(new CPauseGameCommand(CString(sHuge.c_str()), false));
    session.Update();
    EXPECT_EQ(0, session.GetLobbyCommands().GetCount()) << "kept on a screen without a pause";
    CPauseScreen screen;
    GetGameState().SetScreen(&screen);
    // Each round: Ann pauses and resumes, Bob tries within her countdown, the host forces a
    // pause every seventh round and lifts it two rounds on, and a huge name now and then.
    for (int iRound = 0; iRound < 300; ++iRound)
    {
        for (const char* pName : {"Ann", "Bob", "Ann"})
            session.PostCommand(new CPauseGameCommand(pName, false));
        if (iRound % 7 == 0 || iRound % 7 == 2)
            session.PostCommand(new CPauseGameCommand("Host", true));
        if (iRound % 50 == 0)
            session.PostCommand(new CPauseGameCommand(CString(sHuge.c_str()), false));
        // A round ends on each of the states now and then.
        if (iRound % 3 == 1)
            session.PostCommand(new CPauseGameCommand("Ann", false));
        session.Update();
        const CList<CCommand*>& kept = session.GetLobbyCommands();
        ASSERT_LE(kept.GetCount(), 3) << iRound;
        // A joiner opens paused and replays the kept ones.
        CPauseState joiner;
        joiner.OpenPaused();
        for (const CCommand* pCommand : kept)
        {
            const auto* pPause = dynamic_cast<const CPauseGameCommand*>(pCommand);
            ASSERT_NE(nullptr, pPause);
            EXPECT_LE(pPause->GetName().Length(), static_cast<std::size_t>(CAddPlayerCommand::MAX_NAME_LENGTH));
            joiner.Pause(pPause->IsForced(), pPause->GetName(), pPause->GetTickstamp(), true);
        }
        EXPECT_EQ(screen._state.GetStateKey(), joiner.GetStateKey()) << iRound;
        if (screen._state.GetStateKey() == 1)
            EXPECT_EQ(screen._state.GetPausingPlayer(), joiner.GetPausingPlayer()) << iRound;
    }
    EXPECT_FALSE(CPauseGameCommand(CString(sHuge.c_str()), false).IsValid());
    GetGameState().SetScreen(nullptr);
}

// A machine's latest pick of a country stands for its earlier ones, a player's latest arrival in
// the in-game lobby and his latest departure for theirs: the kept list holds a few whatever the
// machines sent, and a joiner that replays the reports finds each player on the machine he came
// on last, here or awaited as on the host (Ann came on machine 1 or 2, and the host told of her
// departure with that machine).
TEST_F(SetUpPlayerControlCommands, ReportsAndPicksKeepWhatAJoinerNeeds)
{
    CSession session("Game", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    CRecordingLobby lobby;
    lobby.Register(CId(0, 38), CString());
    lobby._asAwaited = {"Ann", "Bob"};
    session.PostCommand(new CAddPlayerCommand(CString("Ann"), 1, true));
    session.PostCommand(new CAddPlayerCommand(CString("Bob"), 2, true));
    session.Update();
    const std::string sHuge(64 * 1024, 'r');
    for (int iRound = 0; iRound < 200; ++iRound)
    {
        session.PostCommand(new CSetControllerCommand(iRound % 2 == 0 ? Tag("SWE") : Tag("DAN"),
                                                      iRound % 2 == 0 ? Tag("DAN") : Tag("SWE"), 1));
        const std::int32_t iCame = 1 + iRound % 2;
        session.PostCommand(new CPlayerConnectedCommand("Ann", iCame, true, CId(0, 38)));
        session.PostCommand(new CPlayerConnectedCommand("Ann", 3 - iCame, true, CId(0, 38)));
        if (iRound % 3 != 2)
            session.PostCommand(new CPlayerConnectedCommand("Ann", iCame, false, CId(0, 38)));
        session.PostCommand(new CPlayerConnectedCommand(CString(sHuge.c_str()), 2, true, CId(0, 38)));
        session.Update();
        // A joiner's lobby awaits everybody and takes the kept reports.
        const std::set<std::string> asAwaited = lobby._asAwaited;
        const std::map<std::string, std::int32_t> aiMachines = lobby._aiMachines;
        lobby._asAwaited = {"Ann", "Bob"};
        lobby._aiMachines.clear();
        int iReports = 0;
        for (const CCommand* pCommand : session.GetLobbyCommands())
            if (pCommand->GetType() == CPlayerConnectedCommand::_TYPE_)
            {
                ++iReports;
                std::unique_ptr<CCommand> pCopy(pCommand->Clone(CString()));
                pCopy->Execute();
            }
        ASSERT_LE(iReports, 2) << iRound;
        ASSERT_EQ(asAwaited, lobby._asAwaited) << iRound;
        ASSERT_EQ(aiMachines, lobby._aiMachines) << iRound;
    }
    std::map<std::uint32_t, int> aiKept;
    for (const CCommand* pCommand : session.GetLobbyCommands())
        ++aiKept[pCommand->GetType()];
    EXPECT_EQ(2, aiKept[CAddPlayerCommand::_TYPE_]);
    EXPECT_EQ(1, aiKept[CSetControllerCommand::_TYPE_]);
    EXPECT_EQ(Tag("DAN"), GetGameState().FindPlayer(1).GetTag());
    // The huge name never reached the lobby.
    for (const std::string& sCall : lobby._asCalls)
        EXPECT_LT(sCall.size(), 70u);
}

namespace
{
    // The players and the controllers of the countries, as a joiner must find them.
    std::string PlayersAndControllers()
    {
        std::string sState;
        for (const CPlayerRecord& player : GetGameState().GetPlayers())
            sState += player.GetName().ToStdString() + "@" + std::to_string(player.GetMachineId()) + ":" +
                      player.GetTag().GetText().ToStdString() + (player.GetFlag() ? "*" : "") + " ";
        for (int i = 1; i < GetGameState().GetCountryCount(); ++i)
            sState += std::to_string(GetGameState().GetController(GetGameState().GetCountry(i)->GetTag()));
        return sState;
    }
}

// Three clients add and remove their players and pick countries, honestly and not (a pick that
// keeps the country they lead, one that hands back somebody else's), as the host takes them
// from clients. What is kept stays a few copies a machine, and a joiner that replays them
// reaches the host's players and controllers without an error; a player who leaves hands his
// country back to the computer.
TEST_F(SetUpPlayerControlCommands, PlayersAddedRemovedAndMovedAgainAndAgainLeaveAJoinerFewCopiesAndTheSameState)
{
    CSession session("Game", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder("1.0"));
    const char* const apNames[] = {"Ann", "Bob", "Cid"};
    const CCountryTag aCountries[] = {Tag("SWE"), Tag("DAN"), Tag("PIR")};
    std::uint32_t iDraw = 12345;
    const auto Draw = [&iDraw](std::uint32_t iRange) {
        iDraw = iDraw * 1103515245u + 12345u;
        return (iDraw >> 16) % iRange;
    };
    int iTaken = 0;
    for (int iStep = 0; iStep < 900; ++iStep)
    {
        const std::uint32_t iMachine = 1 + Draw(3);
        const CCountryTag led = GetGameState().FindPlayer(static_cast<std::int32_t>(iMachine)).GetTag();
        const CCountryTag country = aCountries[Draw(3)];
        std::unique_ptr<CCommand> pCommand;
        switch (Draw(5))
        {
        case 0:
            pCommand = std::make_unique<CAddPlayerCommand>(CString(apNames[iMachine - 1]), iMachine, true);
            break;
        case 1:
            pCommand = std::make_unique<CAddPlayerCommand>(CString(apNames[iMachine - 1]), iMachine, false);
            break;
        case 2:
            pCommand = std::make_unique<CSetControllerCommand>(country, led, iMachine);
            break;
        case 3:
            pCommand = std::make_unique<CSetControllerCommand>(country, CCountryTag(), iMachine);
            break;
        default:
            pCommand = std::make_unique<CSetControllerCommand>(country, aCountries[Draw(3)], iMachine);
            break;
        }
        // What the host takes from a client.
        if (!pCommand->MayComeFrom(iMachine) || !IsSentForALedCountry(*pCommand, iMachine))
            continue;
        ++iTaken;
        session.PostCommand(pCommand.release());
        session.Update();
        for (int i = 1; i < GetGameState().GetCountryCount(); ++i)
        {
            const CCountryTag tag = GetGameState().GetCountry(i)->GetTag();
            bool bLed = false;
            for (const CPlayerRecord& player : GetGameState().GetPlayers())
                bLed = bLed || player.GetTag().GetIndex() == tag.GetIndex();
            ASSERT_EQ(bLed, !GetGameState().IsComputerControlled(tag)) << tag.GetText().ToStdString() << " at " << iStep;
        }
        const CList<CCommand*>& kept = session.GetLobbyCommands();
        ASSERT_LE(kept.GetCount(), 6) << iStep;

        // A joiner starts with no player and every country the computer's, and replays.
        const std::string sHost = PlayersAndControllers();
        const std::size_t iErrors = Lines(_LOG_ERROR_).size();
        GetGameState().ReleaseControllers();
        GetGameState().ClearPlayers();
        for (const CCommand* pKept : kept)
        {
            std::unique_ptr<CCommand> pCopy(pKept->Clone(CString()));
            pCopy->Execute();
        }
        ASSERT_EQ(sHost, PlayersAndControllers()) << iStep;
        ASSERT_EQ(iErrors, Lines(_LOG_ERROR_).size()) << iStep;
    }
    EXPECT_GT(iTaken, 400);
}

TEST_F(SetUpPlayerControlCommands, ClearAllControllersHandsEveryCountryToTheComputerAndKeepsThePrimaryFlags)
{
    CGameState& state = GetGameState();
    CAddPlayerCommand(CString("Ann"), 2, true).Execute();
    CSetControllerCommand(Tag("SWE"), CCountryTag(), 2).Execute();
    ASSERT_NE(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("SWE")));
    CClearAllControllersCommand clear;
    ASSERT_TRUE(clear.IsValid());
    clear.Execute();
    for (const CPlayerRecord& record : state.GetPlayers())
    {
        EXPECT_EQ(CString("---"), record.GetTag().GetText());
        EXPECT_TRUE(record.GetFlag());
    }
    for (int i = 1; i < state.GetCountryCount(); ++i)
    {
        if (const CCountry* pCountry = state.GetCountry(i))
        {
            EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(pCountry->GetTag()));
        }
    }
}

TEST_F(SetUpPlayerControlCommands, PauseRulesAreDecidedByTheStampedTicks)
{
    const std::uint16_t iLater = CPauseState::COUNTDOWN_TICKS + 10;
    struct SStep
    {
        bool bForced;
        const char* pName;
        std::uint16_t iTick;
        bool bPaused;
        bool bForcedAfter;
    };
    const struct
    {
        const char* pCase;
        std::vector<SStep> aSteps;
    } aCases[] = {
        {"two forced pauses: the second resumes", {{true, "A", 0, true, true}, {true, "B", 5, false, false}}},
        {"another player within the countdown is ignored", {{false, "A", 100, true, false}, {false, "B", 200, true, false}}},
        {"the same player resumes at once", {{false, "A", 100, true, false}, {false, "A", 101, false, false}}},
        {"after the countdown anybody resumes",
         {{false, "A", 100, true, false}, {false, "B", static_cast<std::uint16_t>(100 + iLater), false, false}}},
        {"an ordinary pause while forced is ignored", {{true, "A", 0, true, true}, {false, "A", iLater, true, true}}},
    };
    for (const auto& item : aCases)
    {
        CPauseState pause;
        for (const SStep& step : item.aSteps)
        {
            pause.Pause(step.bForced, step.pName, step.iTick, true);
            EXPECT_EQ(step.bPaused, pause.IsPaused()) << item.pCase;
            EXPECT_EQ(step.bForcedAfter, pause.IsForced()) << item.pCase;
        }
    }
    // Alone, the pause key toggles the game without a command; an ordinary command does nothing.
    CPauseState single;
    single.Pause(false, "A", 0, false);
    EXPECT_FALSE(single.IsPaused());
    // Only the host forces a pause.
    EXPECT_FALSE(CPauseGameCommand("A", true).MayComeFrom(2));
    EXPECT_TRUE(CPauseGameCommand("A", false).MayComeFrom(2));
}

TEST_F(SetUpPlayerControlCommands, PlayerConnectedReachesOnlyAnInGameLobbyFoundByItsId)
{
    CRecordingLobby lobby;
    lobby.Register(CId(51, 7), CString());
    CPlainObject other;
    other.Register(CId(51, 8), CString());

    CPlayerConnectedCommand connected("Ann", 2, true, CId(51, 7));
    ASSERT_TRUE(connected.IsValid());
    connected.Execute();
    CPlayerConnectedCommand gone("Ann", 2, false, CId(51, 7));
    gone.Execute();
    EXPECT_EQ((std::vector<std::string>{"+Ann2", "-Ann2"}), lobby._asCalls);

    // An id of another kind of object, or of nothing, finds no lobby.
    EXPECT_FALSE(CPlayerConnectedCommand("Ann", 2, true, CId(51, 8)).IsValid());
    EXPECT_FALSE(CPlayerConnectedCommand("Ann", 2, true, CId(51, 9)).IsValid());
}

TEST_F(SetUpPlayerControlCommands, ALoadGameWithoutASaveOrWithAnOversizedOneIsDropped)
{
    EXPECT_FALSE(CLoadGameCommand().IsValid());
    std::unique_ptr<CCommand> pRead = ReadText("loadgame={\n game={\n \"YWJj\"\n }\n}\n");
    ASSERT_NE(nullptr, pRead);
    EXPECT_TRUE(pRead->IsValid());

    // Six bytes against a limit of five: nothing is kept, and the next key still reads.
    CBoundedData bounded;
    CByteBuffer buffer;
    const std::string sText = "game={ \"YWJj\" \"ZGVm\" }\nvalue=yes\n";
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "Peer");
    reader.ReadObject(bounded);
    EXPECT_FALSE(bounded._bRead);
    EXPECT_EQ(0u, bounded._data.GetSize());
    EXPECT_TRUE(bounded._bNext);
    EXPECT_NE(std::string::npos, reader.GetErrors().ToStdString().find("Malformed"));
}

TEST_F(SetUpPlayerControlCommands, AClientOnlyUnitIsRefusedFromTheNetwork)
{
    EXPECT_FALSE(CCreateUnitCommand(Tag("SWE"), CId(4713, 3), 1, false, true).MayComeFrom(1));
    EXPECT_TRUE(CCreateUnitCommand(Tag("SWE"), CId(4713, 3), 1, false, false).MayComeFrom(1));
}

// The chosen date becomes the game's, every province's post-load step runs (a blockade read
// from a province's save block stands only after it) and the map shows the set-up's mode.
TEST_F(SetUpPlayerControlCommands, SetHistoricalDateMovesTheDateAndRunsEveryProvincesPostLoadStep)
{
    Reader("province.txt", "blockade=yes\n")->ReadObject(Province(2));
    ASSERT_FALSE(Province(2).IsBlockaded());
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    const std::int32_t iMode = options.GetMapMode();
    const std::uint32_t iMask = options.GetLayerMask();
    options.SetMapMode(0);
    options.SetLayerMask(0);

    CSetHistoricalDateCommand command(CDate("1500.3.2"));
    ASSERT_TRUE(command.IsValid());
    command.Execute();
    EXPECT_EQ(CDate("1500.3.2"), GetGameState().GetDate());
    EXPECT_TRUE(Province(2).IsBlockaded());
    EXPECT_FALSE(Province(1).IsBlockaded());
    EXPECT_EQ(CSetHistoricalDateCommand::SETUP_MAP_MODE, options.GetMapMode());
    EXPECT_EQ(CSetHistoricalDateCommand::SETUP_LAYER_MASK, options.GetLayerMask());
    options.SetMapMode(iMode);
    options.SetLayerMask(iMask);
}
