// Two copies of the game program on this machine meet in a network game over 127.0.0.1, each
// driven by an input script (QEV_INPUT_SCRIPT) on free ports (QEV_NETWORK_PORTS), headless:
// one hosts, the other joins by address; both set-ups list both players and carry each other's
// chat, each picks a country, the host's Play starts both, and the in-game lobby's start button
// starts the game on both once every player is there. Alone, one copy hosts on the port it was
// given.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/loopbackport.h"

namespace fs = std::filesystem;

namespace
{
std::string ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// One copy of the program with a user folder and a script of its own.
struct SMachine
{
    std::string _sName;
    fs::path _user;
    fs::path _script;
    pid_t _pid = -1;
    int _iExitCode = -1;   // -1: not ended normally (or not yet)

    std::string Log(const char* pFile) const { return ReadFile(_user / "logs" / pFile); }
    std::string Output() const { return ReadFile(_user / "output.txt"); }
    bool IsDone() const { return Log("system.log").find("Input script done") != std::string::npos; }
};

class ProgramNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* pBase = std::getenv("QEV_USER_DIR");
        const fs::path base = pBase != nullptr ? fs::path(pBase) : fs::temp_directory_path() / "qev-program-test";
        _root = base / ("network-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
    }

    void TearDown() override
    {
        for (SMachine* pMachine : {&_host, &_client})
            if (pMachine->_pid > 0 && pMachine->_iExitCode < 0)
            {
                ::kill(pMachine->_pid, SIGKILL);
                ::waitpid(pMachine->_pid, nullptr, 0);
            }
        std::error_code error;
        fs::remove_all(_root, error);
    }

    void Prepare(SMachine& machine, const std::string& sName, const std::string& sScript)
    {
        machine._sName = sName;
        machine._user = _root / sName;
        fs::create_directories(machine._user);
        machine._script = _root / (sName + ".txt");
        std::ofstream(machine._script) << sScript;
        // No multisampling and no trees: the frames come quicker, and the set-up's host probe
        // waits only 5 seconds for an answer that takes each side a few frames.
        std::ofstream(machine._user / "settings.txt")
            << "graphics={\nfullScreen=no\nmultisampling=0\n}\nmapRenderingOptions={\nrenderTrees=no\n}\n";
    }

    void Start(SMachine& machine, const std::string& sPorts)
    {
        machine._pid = ::fork();
        if (machine._pid != 0)
            return;
        const int iOut = ::open((machine._user / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(iOut, 1);
        ::dup2(iOut, 2);
        if (::chdir(QEV_GAME_DIR) != 0)
            ::_exit(126);
        ::setenv("QEV_USER_DIR", machine._user.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("QEV_INPUT_SCRIPT", machine._script.c_str(), 1);
        ::setenv("QEV_NETWORK_PORTS", sPorts.c_str(), 1);
        ::setenv("QEV_SCREENSHOT", "last.bmp", 1);
        // A script stuck on a step still ends the run.
        ::setenv("QEV_EXIT_AFTER_FRAMES", "30000", 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        // The GL driver's leaks, as in the other program runs.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        char* apArguments[] = {const_cast<char*>(QEV_PROGRAM), nullptr};
        ::execv(QEV_PROGRAM, apArguments);
        ::_exit(127);
    }

    // Waits until the predicate holds or both machines ended; false after the deadline.
    template <typename TPredicate>
    bool WaitFor(TPredicate predicate, std::chrono::seconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            Reap(_host);
            Reap(_client);
            if (predicate())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    static void Reap(SMachine& machine)
    {
        int iStatus = 0;
        if (machine._pid > 0 && machine._iExitCode < 0 && ::waitpid(machine._pid, &iStatus, WNOHANG) == machine._pid)
            machine._iExitCode = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
    }

    static bool Ended(const SMachine& machine) { return machine._iExitCode >= 0; }

    static std::string Report(const SMachine& machine)
    {
        return "--- " + machine._sName + " system.log:\n" + machine.Log("system.log") + "--- error.log:\n"
             + machine.Log("error.log") + "--- output:\n" + machine.Output().substr(0, 4000);
    }

    fs::path _root;
    SMachine _host;
    SMachine _client;
};

// A 24-bit bitmap's count of distinct colours, sampled every 4 pixels; 0 for no bitmap.
std::size_t ColourCount(const fs::path& file)
{
    const std::string sShot = ReadFile(file);
    if (sShot.size() < 54 || sShot.substr(0, 2) != "BM")
        return 0;
    std::set<int> colours;
    for (std::size_t i = 54; i + 2 < sShot.size(); i += 12)
        colours.insert(static_cast<unsigned char>(sShot[i]) | static_cast<unsigned char>(sShot[i + 1]) << 8
                       | static_cast<unsigned char>(sShot[i + 2]) << 16);
    return colours.size();
}

const char* const HOST_SCRIPT = R"(# hosts "Test game" as Hostplayer
click mainmenu_panel multi_player_button
type multiplayer_menu playername Hostplayer
click multiplayer_menu host
type naming_window edit Test game
click naming_window ok_host_button
waittext Clientplayer
type lobby lobby_chat_edit Greetings from the host
enter
waittext Greetings from the client
click bookmark_entry bookmark 0
click - shield 0
waittext Clientplayer (
click lobby play_button
shown ingame_lobby_window
wait ALL_PLAYERS_HERE
click ingame_lobby_window start_button
gone ingame_lobby_window
frames 60
)";

const char* const CLIENT_SCRIPT = R"(# joins the game at 127.0.0.1 as Clientplayer
click mainmenu_panel multi_player_button
type multiplayer_menu playername Clientplayer
click multiplayer_menu join_direct
type naming_window edit 127.0.0.1
click naming_window ok_host_button
waittext Hostplayer
waittext Greetings from the host
type lobby lobby_chat_edit Greetings from the client
enter
click - shield 1
waittext Hostplayer (
shown ingame_lobby_window
wait ALL_PLAYERS_HERE
gone ingame_lobby_window
frames 10
)";
}

// Minutes in the sanitised build: it runs in the network entry, beside the other program tests.
TEST_F(ProgramNetworkTest, TwoCopiesMeetInTheSetUpAndStartTheGameTogether)
{
    const int iSetup = FreeLoopbackPort(SOCK_DGRAM);
    int iInGame = FreeLoopbackPort(SOCK_DGRAM);
    while (iInGame == iSetup)
        iInGame = FreeLoopbackPort(SOCK_DGRAM);
    ASSERT_GT(iSetup, 0);
    ASSERT_GT(iInGame, 0);
    const std::string sPorts = std::to_string(iSetup) + "," + std::to_string(iInGame);
    Prepare(_host, "host", HOST_SCRIPT);
    Prepare(_client, "client", CLIENT_SCRIPT);

    // The client joins once the host's set-up waits for it.
    Start(_host, sPorts);
    ASSERT_TRUE(WaitFor([this] { return Ended(_host) || _host.Log("system.log").find(": waittext Clientplayer") != std::string::npos; },
                        std::chrono::seconds(300)))
        << Report(_host);
    ASSERT_FALSE(Ended(_host)) << Report(_host);
    Start(_client, sPorts);

    const bool bEnded = WaitFor([this] { return Ended(_host) && Ended(_client); }, std::chrono::seconds(600));
    EXPECT_TRUE(bEnded) << Report(_host) << Report(_client);
    for (const SMachine* pMachine : {&_host, &_client})
    {
        EXPECT_EQ(pMachine->_iExitCode, 0) << Report(*pMachine);
        // Every step was reached and passed, the in-game lobby's end last.
        EXPECT_TRUE(pMachine->IsDone()) << Report(*pMachine);
        EXPECT_EQ(pMachine->Log("error.log").find("Input script"), std::string::npos) << Report(*pMachine);
        // Both lobbies saw every player arrive.
        EXPECT_NE(pMachine->Log("game.log").find("In-game lobby: Every player is here."), std::string::npos)
            << pMachine->_sName;
        // The last frame is the running game's screen, drawn.
        EXPECT_GT(ColourCount(pMachine->_user / "last.bmp"), 200u) << pMachine->_sName;
    }
}

namespace
{
const char* const LONE_HOST_SCRIPT = R"(# hosts "Test game" as Hostplayer and waits a little in the set-up
click mainmenu_panel multi_player_button
type multiplayer_menu playername Hostplayer
click multiplayer_menu host
type naming_window edit Test game
click naming_window ok_host_button
waittext Hostplayer has joined.
frames 100
)";

// Whether a UDP socket can take the port of 127.0.0.1 now.
bool IsUdpPortFree(int iPort)
{
    const int iSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(iPort));
    const bool bFree = iSocket >= 0 && ::bind(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (iSocket >= 0)
        ::close(iSocket);
    return bFree;
}
}

// One copy hosts through its script: the set-up lists its player, and its host listens on the
// port the environment gave, not on the usual one.
TEST_F(ProgramNetworkTest, OneCopyHostsOnTheGivenPortThroughItsScript)
{
    const int iSetup = FreeLoopbackPort(SOCK_DGRAM);
    ASSERT_GT(iSetup, 0);
    Prepare(_host, "host", LONE_HOST_SCRIPT);
    Start(_host, std::to_string(iSetup) + "," + std::to_string(iSetup + 1));
    ASSERT_TRUE(WaitFor([this] { return Ended(_host) || _host.Log("system.log").find(": frames 100") != std::string::npos; },
                        std::chrono::seconds(400)))
        << Report(_host);
    EXPECT_FALSE(IsUdpPortFree(iSetup)) << "nothing listens on " << iSetup;
    ASSERT_TRUE(WaitFor([this] { return Ended(_host); }, std::chrono::seconds(200))) << Report(_host);
    EXPECT_EQ(_host._iExitCode, 0) << Report(_host);
    EXPECT_TRUE(_host.IsDone()) << Report(_host);
    EXPECT_NE(_host.Log("game.log").find("Set-up: Hostplayer has joined."), std::string::npos) << Report(_host);
    EXPECT_EQ(_host.Log("error.log").find("Input script"), std::string::npos) << Report(_host);
    // The set-up's window, drawn over the map.
    EXPECT_GT(ColourCount(_host._user / "last.bmp"), 200u);
}
