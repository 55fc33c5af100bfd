// The in-game screen of a network game's host over the real loopback transport, with two
// clients as qevheadless processes, each machine with a game state of its own. The host's
// screen shows a private line sent to its player and not one sent to the other client's, and
// Tab opens its chat window; the other player's pause is refused on every machine until the
// countdown's session ticks have passed, and a pause in another player's name at the host; a client's process killed gives one player-lost
// window on the host, the forced pause and the hand-over on both remaining machines, which
// then run every day in step, this machine's state checksum each day equal to the remaining
// client's, whatever the binary ran before (the clients are new processes). The clients join
// before this machine sets up its screen, which serves no peer meanwhile, as a loaded machine
// may take many seconds to.
#include <gtest/gtest.h>

#if defined(QEV_GAME_DIR) && defined(QEV_HEADLESS_PROGRAM)
#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bundledgame.h"
#include "command/addplayercommand.h"
#include "command/chatmessagecommand.h"
#include "command/dailytickcommand.h"
#include "command/commandsendercheck.h"
#include "command/pausegamecommand.h"
#include "command/setcontrollercommand.h"
#include "database/countrydatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/idregistry.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gamestate/chatbuffer.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "headless/headlessprocess.h"
#include "headlessdriver.h"
#include "ingame/ingamechat.h"
#include "ingame/playerlostwindow.h"
#include "ingame/qevidler.h"
#include "lobby/countrychatmessage.h"
#include "render/graphics.h"
#include "session/gamehost.h"
#include "statechecksum.h"

#include <enet/enet.h>
#include "session/nettransport.h"
#include "session/networktransports.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t SEED = 11;
// The clients' days; the host posts no more.
constexpr int DAYS = 10;
// Far above what the sanitised machines need: a world load, a lost peer's time-out.
constexpr auto WAIT_LIMIT = std::chrono::seconds(120);
// What a client may leave unacknowledged before the host posts no further day.
constexpr std::uint32_t MAX_UNACKNOWLEDGED_BYTES = 64;

CCountryTag Tag(const char* pTag) { return GetCountryDatabase()->FindTag(pTag); }

// A command's text form on one line, as a command script takes it.
std::string ScriptText(const CCommand& command)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteObject(command.GetType(), command);
    }
    std::string sText(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    std::replace_if(sText.begin(), sText.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return sText;
}

std::string PrivateLine(const char* pUser, const char* pTo, const char* pText)
{
    CList<CString> recipients;
    recipients.AddTail(CString(pTo));
    const CChatMessageCommand command(new CCountryChatMessage(Tag("DAN").GetIndex(), CString("Denmark"), CString(pText),
                                                              CString(pUser), recipients, true),
                                      CChatBuffer::GAME_CHAT_ID);
    return ScriptText(command);
}

std::size_t CountOf(const std::string& sText, const std::string& sPart)
{
    std::size_t iCount = 0;
    for (std::size_t iAt = sText.find(sPart); iAt != std::string::npos; iAt = sText.find(sPart, iAt + 1))
        ++iCount;
    return iCount;
}

struct SPauseLine
{
    std::string _sName;
    bool _bForced;
    int _iTick;
    bool _bPaused;
};

// The headless machine's pause lines, in order.
std::vector<SPauseLine> PauseLines(const std::string& sLog)
{
    std::vector<SPauseLine> aLines;
    const std::regex line(R"(Pause by (\w+)( \(forced\))? on tick (\d+): (paused|running))");
    for (std::sregex_iterator it(sLog.begin(), sLog.end(), line), end; it != end; ++it)
        aLines.push_back(SPauseLine{(*it)[1].str(), (*it)[2].matched, std::stoi((*it)[3].str()), (*it)[4].str() == "paused"});
    return aLines;
}

// Hal (machine 1, Sweden) plays on the host in this process; Bea (2, Denmark) and Cid (3,
// England) on the client processes "bea" and "cid", started in that order.
class InGameLoopbackTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _root = HeadlessProcess::MakeTestRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        InstallNetworkTransports();
        InstallCommandSenderCheck();
        // This machine's days as a headless machine writes its own, at the same point.
        CDailyTickCommand::SetDayObserver(&InGameLoopbackTest::OnDay, this);
    }

    static void OnDay(void* pContext)
    {
        CGameState& state = GetGameState();
        static_cast<InGameLoopbackTest*>(pContext)->_sChecksums +=
            std::string(state.GetDate().ToString().CStr()) + ' ' + ComputeStateChecksum(state).CStr() + '\n';
    }

    void TearDown() override
    {
        CDailyTickCommand::SetDayObserver(nullptr, nullptr);
        for (pid_t pid : _aPids)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (_pIdler != nullptr)
        {
            _pIdler->Exit();
            delete _pIdler;
            _pIdler = nullptr;
        }
        CBundledGame::UseInitialSession();
        CGameHost::SetSenderCheck(nullptr);
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
        CSession::SetTransportCreator(CSession::_MODE_LOBBY_LISTENER_, nullptr);
        CBundledGameTest::TearDown();
        _pApplication->ResetGame();
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }

    CSession* Session() const { return _pApplication->GetSession(); }
    int DaysRun() const { return static_cast<int>(GetGameState().GetDate().GetTotalDays() - _startDate.GetTotalDays()); }

    pid_t StartClient(const std::string& sName, const std::filesystem::path& script)
    {
        const pid_t pid = HeadlessProcess::Spawn(
            _root / sName, _root / (sName + ".txt"),
            {"--game", QEV_GAME_DIR, "--seed", std::to_string(SEED), "--days", std::to_string(DAYS), "--client",
             "127.0.0.1:" + std::to_string(_iPort), "--commands", script.string()});
        if (pid > 0)
            _aPids.push_back(pid);
        return pid;
    }

    // The exit code, -1 when the machine did not end normally before the limit.
    int WaitForExit(pid_t pid)
    {
        const auto deadline = Clock::now() + WAIT_LIMIT;
        while (Clock::now() < deadline)
        {
            int iStatus = 0;
            if (::waitpid(pid, &iStatus, WNOHANG) == pid)
            {
                std::erase(_aPids, pid);
                return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
            }
            Session()->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return -1;
    }

    // The host's session alone until the condition holds; false at the limit.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = Clock::now() + WAIT_LIMIT;
        while (!done())
        {
            if (Clock::now() > deadline)
                return false;
            _pApplication->UpdateSession();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Screen frames until the condition holds, a day a frame while the game runs and the
    // host has posted fewer than DAYS; false at the limit.
    bool RunUntil(const std::function<bool()>& done)
    {
        CGameState& state = GetGameState();
        const auto deadline = Clock::now() + WAIT_LIMIT;
        while (!done())
        {
            if (Clock::now() > deadline)
                return false;
            const CDate before = state.GetDate();
            while (!state.GetComputerPlayerQueue().IsEmpty())
                state.RunAIQueue();
            // A day or two ahead of the slowest client at most, as a headless host runs.
            const bool bDay = DaysRun() < DAYS && !Session()->GetTransport()->HasPeerBehind(MAX_UNACKNOWLEDGED_BYTES);
            Advance(bDay ? CHeadlessDriver::FRAME_SECONDS : 0.0);
            _pIdler->Update();
            if (state.GetDate() == before)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The host at an ephemeral port, the clients joined one after the other, then the game
    // begun as the clients began theirs, the three players set up and the game resumed.
    void StartGame(const std::string& sBeaScript)
    {
        std::filesystem::create_directories(_root);
        const std::filesystem::path beaScript = _root / "bea-script.txt";
        const std::filesystem::path cidScript = _root / "cid-script.txt";
        std::ofstream(beaScript) << sBeaScript;
        std::ofstream(cidScript) << "";

        CSession* pHost = new CSession("LoopbackHost", "127.0.0.1", CSession::_MODE_HOST_, 0, 2, 0, 0, CStringHolder());
        _pApplication->SetSession(pHost);
        CGameHost* pTransport = dynamic_cast<CGameHost*>(pHost->GetTransport());
        ASSERT_NE(nullptr, pTransport);
        ASSERT_NE(nullptr, pTransport->GetNetworkHost());
        pTransport->SetServiceTimeout(1);
        _iPort = pTransport->GetNetworkHost()->address.port;
        ASSERT_EQ(1u, pHost->GetMachineId());

        ASSERT_GT(StartClient("bea", beaScript), 0);
        ASSERT_TRUE(PumpUntil([pHost] { return pHost->GetMachines().GetCount() == 2; })) << Output("bea");
        ASSERT_GT(StartClient("cid", cidScript), 0);
        ASSERT_TRUE(PumpUntil([pHost] { return pHost->GetMachines().GetCount() == 3; })) << Output("cid");
        _cid = _aPids.back();

        CGameState& state = GetGameState();
        _startDate = state.GetDate();
        CHeadlessDriver::SeedGenerators(SEED);
        state.SetSpeed(4);
        _pIdler = new CQevIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, true,
                                CGameLaunchInfo("Hal", CGameInfo(), false));
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
        const std::pair<const char*, const char*> aPlayers[] = {{"Hal", "SWE"}, {"Bea", "DAN"}, {"Cid", "ENG"}};
        for (std::uint32_t i = 0; i < 3; ++i)
        {
            pHost->PostCommand(new CAddPlayerCommand(aPlayers[i].first, static_cast<std::int32_t>(i + 1), true));
            pHost->PostCommand(new CSetControllerCommand(Tag(aPlayers[i].second), CCountryTag(), i + 1));
        }
        _pApplication->UpdateSession();
        ASSERT_EQ("Hal", state.FindLocalPlayer().GetName().ToStdString());
        _pIdler->StartGame();
        // The game opens paused on every machine: the first pause lets it run.
        _pIdler->TogglePause();
        ASSERT_TRUE(RunUntil([this] { return !_pIdler->IsPaused(); }));
    }

    void PressTab()
    {
        CInputEvent tab(CKey(9, CKey::_MESSAGE_KEY_DOWN_));
        _pIdler->HandleInput(tab);
        _pIdler->Update();
    }

    std::string Output(const std::string& sName) const { return HeadlessProcess::ReadFile(_root / (sName + ".txt")); }
    std::string Log(const std::string& sName, const char* pFile) const
    {
        return HeadlessProcess::ReadFile(_root / sName / "logs" / pFile);
    }
    std::string Checksums(const std::string& sName) const
    {
        return HeadlessProcess::ReadFile(_root / sName / "headless" / "checksums.txt");
    }

    std::vector<std::string> ShownLines() const
    {
        std::vector<std::string> asLines;
        if (CListBox* pList = _pIdler->GetChat()->GetList())
            for (CListEntry* pRow : pList->GetRows())
            {
                const CInstantTextBox* pText = pRow->GetWindow()->FindInstantTextBox("text");
                asLines.push_back(pText != nullptr ? pText->GetText().ToStdString() : std::string());
            }
        return asLines;
    }

    static std::size_t StoredChatLines()
    {
        const auto* pBuffer = dynamic_cast<const CChatBuffer*>(FindIdObject(CChatBuffer::GAME_CHAT_ID));
        return pBuffer != nullptr ? pBuffer->GetStoredLines().size() : 0;
    }

    std::filesystem::path _root;
    std::vector<pid_t> _aPids;  // started and not yet waited for
    pid_t _cid = -1;
    std::uint16_t _iPort = 0;
    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    CQevIdler* _pIdler = nullptr;
    CDate _startDate;
    std::string _sChecksums;    // this machine's days
};

TEST_F(InGameLoopbackTest, PrivateChatCountdownPauseAndALostClientAlikeOnTheRemainingMachines)
{
    // Bea writes to Hal alone and to Cid alone on her first day, pauses on her third, and on
    // her fourth sends a pause in Hal's name, which the host refuses.
    const std::string sScript = "1 2 " + PrivateLine("Bea", "Hal", "for Hal only") + "\n1 2 "
                                + PrivateLine("Bea", "Cid", "for Cid only") + "\n3 2 "
                                + ScriptText(CPauseGameCommand(CString("Bea"), false)) + "\n4 2 "
                                + ScriptText(CPauseGameCommand(CString("Hal"), false)) + "\n";
    StartGame(sScript);
    if (HasFatalFailure())
        return;

    // ---- chat: this screen is the recipient of the first line and the third machine of the second
    ASSERT_TRUE(RunUntil([] { return StoredChatLines() >= 2; })) << LogText();
    // Both lines reached this machine's chat buffer; only the one to Hal shows.
    const std::vector<std::string> asShown = ShownLines();
    ASSERT_EQ(1u, asShown.size());
    EXPECT_NE(std::string::npos, asShown.front().find("for Hal only")) << asShown.front();
    // Tab opens the chat window over the running game, an entry a player, and closes it again.
    PressTab();
    ASSERT_TRUE(_pIdler->GetChat()->IsOpen());
    EXPECT_EQ(3u, _pIdler->GetChat()->GetEntries().size());
    PressTab();
    EXPECT_FALSE(_pIdler->GetChat()->IsOpen());

    // ---- the pause countdown: Bea's pause holds against Hal until its ticks have passed
    const CPauseState& pause = _pIdler->GetPauseState();
    ASSERT_TRUE(RunUntil([&pause] { return pause.IsPaused() && pause.GetPausingPlayer() == "Bea"; }))
        << Output("bea") << Log("bea", "headless_error.log");
    EXPECT_TRUE(_pIdler->IsPaused());
    EXPECT_GT(pause.GetCountdownSeconds(static_cast<std::uint16_t>(Session()->GetCurrentTick())), 0);
    _pIdler->TogglePause();
    _pApplication->UpdateSession();
    EXPECT_TRUE(_pIdler->IsPaused()) << "Hal resumed Bea's pause within its countdown";
    ASSERT_TRUE(PumpUntil(
        [&] { return pause.GetCountdownSeconds(static_cast<std::uint16_t>(Session()->GetCurrentTick())) == 0; }));
    EXPECT_TRUE(_pIdler->IsPaused());
    _pIdler->TogglePause();
    _pApplication->UpdateSession();
    EXPECT_FALSE(_pIdler->IsPaused()) << "Hal could not resume once the countdown was over";

    // ---- Cid's process ends: one window here, the pause and the hand-over everywhere
    ASSERT_TRUE(RunUntil([this] { return DaysRun() >= 5; }));
    ::kill(_cid, SIGKILL);
    ::waitpid(_cid, nullptr, 0);
    std::erase(_aPids, _cid);
    CPlayerLostWindow* pLost = _pIdler->GetPlayerLostWindow();
    ASSERT_NE(nullptr, pLost);
    ASSERT_NE(nullptr, pLost->GetWindow());
    ASSERT_TRUE(RunUntil([pLost] { return pLost->GetWindow()->IsShown(); })) << LogText();
    // What the window posted runs in the session's next pass.
    ASSERT_TRUE(PumpUntil([&pause] { return pause.IsForced(); }));
    const CInstantTextBox* pDescription = pLost->GetWindow()->FindInstantTextBox("Description");
    ASSERT_NE(nullptr, pDescription);
    EXPECT_EQ(0u, pDescription->GetText().ToStdString().find("Cid has left")) << pDescription->GetText().ToStdString();
    EXPECT_TRUE(pause.IsPaused() && pause.IsForced());
    CGameState& state = GetGameState();
    EXPECT_EQ(-1, state.FindPlayer(3).GetMachineId());
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("ENG")));
    pLost->OnContinue();
    ASSERT_TRUE(RunUntil([this] { return !_pIdler->IsPaused(); }));

    // ---- the rest of the days, then Bea leaves
    ASSERT_TRUE(RunUntil([this] { return DaysRun() >= DAYS; }));
    const pid_t bea = _aPids.front();
    EXPECT_EQ(0, WaitForExit(bea)) << Output("bea");
    const std::string sHostLog = LogText();

    // Bea ran every day in step with the host, before the loss and after it: a day whose
    // generator state differs from the host's ends a client with 23, and each day's state
    // checksum is this machine's. Cid's days up to its end were Bea's.
    EXPECT_EQ(DAYS, DaysRun());
    const std::string sBea = Checksums("bea");
    EXPECT_EQ(static_cast<std::size_t>(DAYS), HeadlessProcess::CountLines(sBea)) << sBea;
    EXPECT_EQ(_sChecksums, sBea) << "--- host:\n" << _sChecksums;
    const std::string sCid = Checksums("cid");
    EXPECT_GE(HeadlessProcess::CountLines(sCid), 2u) << sCid;
    EXPECT_EQ(0u, sBea.find(sCid)) << sCid << "\n--- bea:\n" << sBea;

    // Bea's machine decided every pause as this one: Hal's lifting of the opening pause, her own pause, Hal's
    // refused and allowed resumes by the countdown's ticks, the lost client's forced pause
    // and its lifting.
    const std::vector<SPauseLine> aPauses = PauseLines(Log("bea", "headless_game.log"));
    ASSERT_EQ(6u, aPauses.size()) << Log("bea", "headless_game.log");
    const std::vector<std::tuple<std::string, bool, bool>> aExpected = {
        {"Hal", false, false}, {"Bea", false, true}, {"Hal", false, true},
        {"Hal", false, false}, {"Hal", true, true},  {"Hal", true, false}};
    for (std::size_t i = 0; i < aPauses.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::get<0>(aExpected[i]), aPauses[i]._sName);
        EXPECT_EQ(std::get<1>(aExpected[i]), aPauses[i]._bForced);
        EXPECT_EQ(std::get<2>(aExpected[i]), aPauses[i]._bPaused);
    }
    const int iCountdown = CPauseState::COUNTDOWN_TICKS;
    EXPECT_LT(static_cast<std::uint16_t>(aPauses[2]._iTick - aPauses[1]._iTick), iCountdown);
    EXPECT_GE(static_cast<std::uint16_t>(aPauses[3]._iTick - aPauses[1]._iTick), iCountdown);

    // Bea's pause in Hal's name went no further than the host.
    EXPECT_EQ(1u, CountOf(sHostLog, "Command 874 refused from machine 2")) << sHostLog;

    // One hand-over of England, on each remaining machine.
    EXPECT_EQ(1u, CountOf(sHostLog, "AI will control England")) << sHostLog;
    EXPECT_EQ(1u, CountOf(Log("bea", "headless_ai.log"), "AI will control England")) << Log("bea", "headless_ai.log");
}

}
#endif
