// Starts the real game program headless (offscreen video, dummy audio) on the bundled world
// with a user folder of its own, and checks what a run leaves behind.
#include <gtest/gtest.h>

#include "foundation/errorloglines.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const char* const LOG_FILES[10] = {"game.log",   "ai.log",     "setup.log", "error.log", "system.log",
                                   "memory.log", "time.log",   "message.log", "text.log", "random.log"};

std::string ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

struct SRun
{
    int _iExitCode = -1;     // -1: not ended normally
    std::string _sOutput;    // stdout and stderr
};

class ProgramRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* pBase = std::getenv("QEV_USER_DIR");
        fs::path base = pBase != nullptr ? fs::path(pBase) : fs::temp_directory_path() / "qev-program-test";
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = base / (std::string(pInfo->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        _user = _root / "user";
        fs::create_directories(_user);
    }

    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(_root, error);
    }

    // Runs the program in the game folder until it ends by itself, with the variables set.
    SRun Start(const fs::path& gameFolder, int iFrames, const std::vector<std::string>& asArguments = {},
               const std::vector<std::pair<std::string, std::string>>& asVariables = {})
    {
        const fs::path output = _root / "output.txt";
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            const int iOut = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(iOut, 1);
            ::dup2(iOut, 2);
            if (::chdir(gameFolder.c_str()) != 0)
                ::_exit(126);
            ::setenv("QEV_USER_DIR", _user.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("QEV_EXIT_AFTER_FRAMES", std::to_string(iFrames).c_str(), 1);
            for (const auto& variable : asVariables)
                ::setenv(variable.first.c_str(), variable.second.c_str(), 1);
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            // The GL driver leaves allocations behind in a library that is already unloaded
            // when the leak check runs, so nothing could name them; the program's own leaks
            // are the unit tests' business.
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            std::vector<char*> apArguments{const_cast<char*>(QEV_PROGRAM)};
            for (const std::string& sArgument : asArguments)
                apArguments.push_back(const_cast<char*>(sArgument.c_str()));
            apArguments.push_back(nullptr);
            ::execv(QEV_PROGRAM, apArguments.data());
            ::_exit(127);
        }
        SRun run;
        int iStatus = 0;
        if (pid > 0 && ::waitpid(pid, &iStatus, 0) == pid && WIFEXITED(iStatus))
            run._iExitCode = WEXITSTATUS(iStatus);
        run._sOutput = ReadFile(output);
        return run;
    }

    // A copy of the bundled world that a test may break.
    fs::path CopyGameFolder()
    {
        const fs::path copy = _root / "game";
        fs::copy(QEV_GAME_DIR, copy, fs::copy_options::recursive);
        return copy;
    }

    // "Checksum is <label>    <data>" of the last run.
    std::string ChecksumLine() const;

    fs::path _root;    // everything of one test
    fs::path _user;    // the program's user folder
};

// The positions of the texts in the file, in order; npos after the first one missing.
void ExpectInOrder(const std::string& sText, const std::vector<std::string>& asTexts)
{
    std::size_t iAt = 0;
    for (const std::string& sWanted : asTexts)
    {
        const std::size_t iFound = sText.find(sWanted, iAt);
        ASSERT_NE(iFound, std::string::npos) << "missing, or out of order: " << sWanted << "\n" << sText;
        iAt = iFound + sWanted.size();
    }
}
}

TEST_F(ProgramRunTest, ReachesItsFirstScreenAndShutsDownCleanly)
{
    const SRun run = Start(QEV_GAME_DIR, 30);
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;

    for (const char* pName : LOG_FILES)
        EXPECT_TRUE(fs::is_regular_file(_user / "logs" / pName)) << pName;
    // The files without a channel are made and stay empty.
    for (const char* pName : {"memory.log", "time.log", "message.log", "text.log", "random.log"})
        EXPECT_EQ(fs::file_size(_user / "logs" / pName), 0u) << pName;

    const std::string sSystem = ReadFile(_user / "logs" / "system.log");
    EXPECT_NE(sSystem.find("Qev Version "), std::string::npos) << sSystem;

    ExpectInOrder(ReadFile(_user / "logs" / "setup.log"),
                  {"TechnologyDatabase Phase #1 Initialized", "Static Modifiers Initialized",
                   "PolicyDatabase Initialized", "CultureDatabase Initialized", "ReligionDatabase Initialized",
                   "BuildingDatabase Initialized", "TradeGoodsDatabase Initialized", "GovernmentDatabase Initialized",
                   "IdeaDatabase Initialized", "TechnologyDatabase Phase #2 Initialized", "Country ID #0 tag = ---",
                   "Bucket #63 size = ", "CountryDatabase Initialized", "Triggered Modifiers Initialized",
                   "AdvisorTypeDatabase Initialized", "SpyAction #0 tag = ", "SpyActionDatabase Initialized",
                   "Terrain #0 name = ", "Map Initialized", "Checksum is QEV v1.1 (", "History Initialized"});

    // The history in its two passes, up to the start date; then the bookmarks read cleanly.
    ExpectInOrder(ReadFile(_user / "logs" / "game.log"),
                  {"Executing History from -1.1.1 to ", "2.1.1", "Executing History from 2.1.1 to ", "1453.5.30"});
    const std::string sError = ReadFile(_user / "logs" / "error.log");
    EXPECT_EQ(sError.find("Failed to read bookmarkfile."), std::string::npos) << sError;
    // The interface description files read cleanly.
    EXPECT_EQ(sError.find("Unexpected"), std::string::npos) << sError;
    // Every sound of the definitions is found in the sound folder, and the (dummy) device opens.
    EXPECT_EQ(sError.find("Couldn't load file"), std::string::npos) << sError;
    EXPECT_EQ(ReadFile(_user / "logs" / "setup.log").find("Failed to initialize sound."), std::string::npos);

    // The unrouted channels reach the debug output: the timing lines of the loading phases.
    ExpectInOrder(run._sOutput,
                  {"Not compiled with _DEBUG. Memory usage info will be limited.", "Loading text.csv took ",
                   "Initiliasing Music & Sound<", "Loading .gfx files <", "Loading Animanted Map-Sprites<",
                   "Loading GUI <", "Loading Databases <", "in total to init map-logics.",
                   "Creating checksum for all files took ",
                   "Loading History Database <", "Loading Events <", "Loading Soundeffects <", "Loading Flags <",
                   "Idler Initialised <"});

    const std::string sSettings = ReadFile(_user / "settings.txt");
    EXPECT_NE(sSettings.find("graphics"), std::string::npos) << sSettings;
    EXPECT_NE(sSettings.find("master_volume"), std::string::npos) << sSettings;

    // The animated map sprites became types, their caches in the user folder, none in the game's.
    int iAnimations = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QEV_GAME_DIR) / "gfx" / "anims"))
    {
        if (entry.path().extension() != ".zyva")
            continue;
        ++iAnimations;
        const std::string sCache = entry.path().filename().string() + "b";
        EXPECT_TRUE(fs::is_regular_file(_user / "gfx" / "anims" / sCache)) << sCache;
        EXPECT_FALSE(fs::exists(entry.path().parent_path() / sCache)) << sCache;
    }
    EXPECT_GE(iAnimations, 4);
}

// Nothing of the bundled world or the program's start is an error: no line of an error
// channel anywhere, and every cursor the program names loads (its failures go to the kernel's
// release channel).
TEST_F(ProgramRunTest, APlainStartWritesNoErrorLine)
{
    const SRun run = Start(QEV_GAME_DIR, 30);
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    const std::vector<std::string> asErrors = ErrorLogLines::Find(_user / "logs", run._sOutput);
    EXPECT_TRUE(asErrors.empty()) << ErrorLogLines::Join(asErrors);
    const std::string sSystem = ReadFile(_user / "logs" / "system.log");
    EXPECT_EQ(sSystem.find("Error loading cursor"), std::string::npos) << sSystem;
}

std::string ProgramRunTest::ChecksumLine() const
{
    const std::string sSetup = ReadFile(_user / "logs" / "setup.log");
    const std::size_t iAt = sSetup.find("Checksum is ");
    if (iAt == std::string::npos)
        return std::string();
    std::string sLine = sSetup.substr(iAt, sSetup.find('\n', iAt) - iAt);
    if (!sLine.empty() && sLine.back() == '\r')
        sLine.pop_back();
    return sLine;
}

TEST_F(ProgramRunTest, DrawsItsFirstScreenThroughTheDeviceAndSavesTheFrame)
{
    const SRun run = Start(QEV_GAME_DIR, 5, {}, {{"QEV_SCREENSHOT", "shots/first.bmp"}});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    ExpectInOrder(ReadFile(_user / "logs" / "system.log"),
                  {"Creating device with: VERTEX_PROCESSING_HARDWARE", "\tFullscreen=", "\tResolution=",
                   "Done creating device."});
    // The screenshot is the back buffer of the last frame: a 24-bit bitmap of the window's
    // size, the cleared frame opaque black but for the one line of text near the top-left
    // corner (the screen tree holds nothing yet).
    const std::string sShot = ReadFile(_user / "shots" / "first.bmp");
    ASSERT_GE(sShot.size(), 54u);
    const auto field = [&](std::size_t iAt, int iBytes) {
        std::uint32_t iValue = 0;
        for (int i = 0; i < iBytes; ++i)
            iValue |= static_cast<std::uint32_t>(static_cast<unsigned char>(sShot[iAt + i])) << (8 * i);
        return iValue;
    };
    EXPECT_EQ(sShot.substr(0, 2), "BM");
    EXPECT_EQ(field(28, 2), 24u);
    const std::uint32_t iWidth = field(18, 4);
    const std::uint32_t iHeight = field(22, 4);
    EXPECT_GE(iWidth, 1024u);
    EXPECT_GE(iHeight, 768u);
    const std::uint32_t iRowBytes = (iWidth * 3 + 3) & ~3u;
    ASSERT_EQ(sShot.size(), 54u + static_cast<std::size_t>(iRowBytes) * iHeight);
    // Bottom-up rows of blue, green, red. The line stands from x 32 and 32 rows below the
    // top, one line of the font high (at most 24 rows), a few dozen pixels wide.
    std::size_t iLitInLine = 0;
    std::size_t iLitElsewhere = 0;
    for (std::uint32_t iRow = 0; iRow < iHeight; ++iRow)
    {
        const std::uint32_t y = iHeight - 1 - iRow;
        for (std::uint32_t x = 0; x < iWidth; ++x)
        {
            const std::size_t iAt = 54 + static_cast<std::size_t>(iRow) * iRowBytes + x * 3;
            const bool bLit = sShot[iAt] != 0 || sShot[iAt + 1] != 0 || sShot[iAt + 2] != 0;
            if (!bLit)
                continue;
            if (x >= 32 && x < 32 + 200 && y >= 32 && y < 32 + 24)
                ++iLitInLine;
            else
                ++iLitElsewhere;
        }
    }
    EXPECT_GT(iLitInLine, 40u);
    EXPECT_EQ(iLitElsewhere, 0u);
}

TEST_F(ProgramRunTest, SameDataGivesTheSameChecksumAndAChangedByteAnother)
{
    const fs::path game = CopyGameFolder();
    ASSERT_EQ(Start(game, 2)._iExitCode, 0);
    const auto checksumLine = [this]() { return ChecksumLine(); };
    const std::string sFirst = checksumLine();
    ASSERT_FALSE(sFirst.empty());
    ASSERT_EQ(Start(game, 2)._iExitCode, 0);
    EXPECT_EQ(checksumLine(), sFirst);

    std::ofstream(game / "common" / "spies.txt", std::ios::app) << "\n";
    ASSERT_EQ(Start(game, 2)._iExitCode, 0);
    EXPECT_NE(checksumLine(), sFirst);
}

TEST_F(ProgramRunTest, MissingDataFileShowsTheFileExceptionAndFails)
{
    const fs::path game = CopyGameFolder();
    fs::remove(game / "common" / "spies.txt");

    const SRun run = Start(game, 30);
    EXPECT_NE(run._iExitCode, 0) << run._sOutput;
    EXPECT_NE(run._iExitCode, -1) << run._sOutput;
    // The box (on stderr without a display) and the log line of the error channel.
    EXPECT_NE(run._sOutput.find("File exception!: File exception:\n"), std::string::npos) << run._sOutput;
    EXPECT_NE(run._sOutput.find("spies.txt"), std::string::npos) << run._sOutput;
    // The game's error channel has a file of its own to go to.
    const std::string sError = ReadFile(_user / "logs" / "error.log");
    EXPECT_NE(sError.find("File exception:"), std::string::npos) << sError;
    EXPECT_NE(sError.find("spies.txt"), std::string::npos) << sError;
    // Every database before the missing one was loaded; the start-up went no further.
    const std::string sSetup = ReadFile(_user / "logs" / "setup.log");
    EXPECT_NE(sSetup.find("AdvisorTypeDatabase Initialized"), std::string::npos) << sSetup;
    EXPECT_EQ(sSetup.find("Map Initialized"), std::string::npos) << sSetup;
    // No shutdown: settings.txt is not written.
    EXPECT_FALSE(fs::exists(_user / "settings.txt"));
}

TEST_F(ProgramRunTest, MissingMapFileShowsTheFileExceptionAndFails)
{
    const fs::path game = CopyGameFolder();
    fs::remove(game / "map" / "default.map");

    const SRun run = Start(game, 30);
    EXPECT_NE(run._iExitCode, 0) << run._sOutput;
    EXPECT_NE(run._iExitCode, -1) << run._sOutput;
    EXPECT_NE(run._sOutput.find("File exception!: File exception:\n"), std::string::npos) << run._sOutput;
    EXPECT_NE(run._sOutput.find("default.map"), std::string::npos) << run._sOutput;
    // The databases are all loaded; neither the map nor what follows it is.
    const std::string sSetup = ReadFile(_user / "logs" / "setup.log");
    EXPECT_NE(sSetup.find("SpyActionDatabase Initialized"), std::string::npos) << sSetup;
    EXPECT_EQ(sSetup.find("Map Initialized"), std::string::npos) << sSetup;
    EXPECT_EQ(sSetup.find("Checksum is "), std::string::npos) << sSetup;
    EXPECT_FALSE(fs::exists(_user / "settings.txt"));
}

TEST_F(ProgramRunTest, SecondInstanceEndsAtOnce)
{
    // This test holds the lock a running game would hold.
    const int iLock = ::open((_user / "QEV.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(iLock, 0);
    ASSERT_EQ(::flock(iLock, LOCK_EX | LOCK_NB), 0);

    const SRun run = Start(QEV_GAME_DIR, 30);
    ::close(iLock);
    EXPECT_EQ(run._iExitCode, 1) << run._sOutput;
    EXPECT_NE(run._sOutput.find("Error: An instance of this game is already running on this computer! Exiting."),
              std::string::npos)
        << run._sOutput;
    EXPECT_FALSE(fs::exists(_user / "settings.txt"));
    const std::string sError = ReadFile(_user / "logs" / "error.log");
    EXPECT_NE(sError.find("An instance of this game is already running"), std::string::npos) << sError;
}

TEST_F(ProgramRunTest, ModExtendingTheCommonFolderAddsItsFilesToTheChecksum)
{
    const fs::path game = CopyGameFolder();
    fs::create_directories(game / "mod" / "testmod" / "common");
    std::ofstream(game / "mod" / "testmod.mod") << "name = \"Test mod\"\nextend = \"common\"\n";
    const std::string sCultures = "# the mod's own cultures\n" + ReadFile(game / "common" / "cultures.txt");
    std::ofstream(game / "mod" / "testmod" / "common" / "cultures.txt", std::ios::binary) << sCultures;
    std::uint32_t iModSum = 0;
    for (unsigned char c : sCultures)
        iModSum += c;

    ASSERT_EQ(Start(game, 2)._iExitCode, 0);
    const std::string sBase = ChecksumLine();
    const auto dataOf = [](const std::string& sLine)
    { return static_cast<std::uint32_t>(std::stoll(sLine.substr(sLine.rfind("    ") + 4))); };
    ASSERT_FALSE(sBase.empty());

    // The name is everything behind the option, trimmed.
    const SRun run = Start(game, 2, {"-mod", "testmod  "});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    EXPECT_NE(ReadFile(_user / "logs" / "system.log").find("\tMod: testmod"), std::string::npos);
    const std::string sModded = ChecksumLine();
    ASSERT_FALSE(sModded.empty());
    EXPECT_EQ(dataOf(sModded), dataOf(sBase) + iModSum) << sBase << " / " << sModded;

    // A mod that is not there is logged and ignored.
    ASSERT_EQ(Start(game, 2, {"-mod", "nosuchmod"})._iExitCode, 0);
    EXPECT_NE(ReadFile(_user / "logs" / "system.log").find("\tFailed to load mod: nosuchmod"), std::string::npos);
    EXPECT_EQ(ChecksumLine(), sBase);
}

TEST_F(ProgramRunTest, LowVideoMemoryOnlyWarnsAndAnOldPixelShaderEndsTheProgram)
{
    struct SCase
    {
        const char* _pVideoMemory;   // megabytes the card reports
        const char* _pPixelShader;   // the version it reports
        bool _bWarns;
        int _iExitCode;
    };
    const SCase aCases[] = {{"49", "0x200", true, 0}, {"50", "0x200", false, 0}, {"50", "0x1FF", false, 1}};
    const std::string sWarning = "Warning: 128MB of video memory is required to run this game!\n However the game "
                                 "will start but this may cause instability and reduced graphics preformance.";
    const std::string sShaderError = "Error: This game require PixelShader 2.0 or higher to run.";
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(std::string(test._pVideoMemory) + " MB, pixel shader " + test._pPixelShader);
        fs::remove_all(_user);
        fs::create_directories(_user);
        const SRun run = Start(QEV_GAME_DIR, 2, {},
                               {{"QEV_TEST_VIDEO_MEMORY_MB", test._pVideoMemory},
                                {"QEV_TEST_PIXEL_SHADER_VERSION", test._pPixelShader}});
        EXPECT_EQ(run._iExitCode, test._iExitCode) << run._sOutput;
        const std::string sSystem = ReadFile(_user / "logs" / "system.log");
        EXPECT_EQ(run._sOutput.find(sWarning) != std::string::npos, test._bWarns) << run._sOutput;
        EXPECT_EQ(sSystem.find(std::string("ERROR, 128MB of video memory is required, you have ") + test._pVideoMemory
                               + ".")
                      != std::string::npos,
                  test._bWarns)
            << sSystem;
        const bool bEnds = test._iExitCode != 0;
        EXPECT_EQ(run._sOutput.find(sShaderError) != std::string::npos, bEnds) << run._sOutput;
        EXPECT_EQ(sSystem.find("ERROR, this game require PixelShader 2.0 or higher to run.") != std::string::npos, bEnds)
            << sSystem;
        // Ended before the loading, without the shutdown; a warning changes nothing of the start.
        EXPECT_EQ(ReadFile(_user / "logs" / "setup.log").find("Map Initialized") != std::string::npos, !bEnds);
        EXPECT_EQ(fs::exists(_user / "settings.txt"), !bEnds);
    }
}
