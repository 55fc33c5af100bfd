// Starts the real game program headless (offscreen video, dummy audio) on the bundled world
// with a user folder of its own, and checks what a run leaves behind.
#include <gtest/gtest.h>

#include "foundation/errorloglines.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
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

    // For a run that draws many frames, of the map or of the loading screen (some eighty while
    // the world loads): no multisampling, which costs the software renderer close to half of
    // each frame (the back buffer's resolve has a test of its own). The runs of a plain start
    // and those that look for the settings file it would make keep the defaults.
    void DrawWithoutMultisampling() { std::ofstream(_user / "settings.txt") << "graphics={\nmultisampling=0\n}\n"; }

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

// A screenshot's pixels, rows from the top.
struct SRgb
{
    int r = 0, g = 0, b = 0;
};

struct SShot
{
    int _iWidth = 0;
    int _iHeight = 0;
    std::vector<SRgb> _aPixels;
    SRgb At(int x, int y) const { return _aPixels[static_cast<std::size_t>(y) * _iWidth + x]; }
    // The mean of the 5 x 5 patch around a pixel.
    SRgb Mean(int x, int y) const
    {
        SRgb sum;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
            {
                const SRgb c = At(std::clamp(x + dx, 0, _iWidth - 1), std::clamp(y + dy, 0, _iHeight - 1));
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
            }
        return SRgb{sum.r / 25, sum.g / 25, sum.b / 25};
    }
};

std::uint32_t Field(const std::string& sBytes, std::size_t iAt, int iBytes)
{
    std::uint32_t iValue = 0;
    for (int i = 0; i < iBytes; ++i)
        iValue |= static_cast<std::uint32_t>(static_cast<unsigned char>(sBytes[iAt + i])) << (8 * i);
    return iValue;
}

// A 24-bit bitmap as the program saves it (bottom-up rows of blue, green, red).
SShot ReadShot(const fs::path& path)
{
    const std::string sShot = ReadFile(path);
    SShot shot;
    if (sShot.size() < 54 || sShot.substr(0, 2) != "BM" || Field(sShot, 28, 2) != 24)
        return shot;
    shot._iWidth = static_cast<int>(Field(sShot, 18, 4));
    shot._iHeight = static_cast<int>(Field(sShot, 22, 4));
    const std::size_t iRowBytes = (static_cast<std::size_t>(shot._iWidth) * 3 + 3) & ~std::size_t(3);
    if (sShot.size() != 54 + iRowBytes * static_cast<std::size_t>(shot._iHeight))
        return SShot();
    for (int y = 0; y < shot._iHeight; ++y)
        for (int x = 0; x < shot._iWidth; ++x)
        {
            const std::size_t iAt = 54 + static_cast<std::size_t>(shot._iHeight - 1 - y) * iRowBytes + static_cast<std::size_t>(x) * 3;
            shot._aPixels.push_back(SRgb{static_cast<unsigned char>(sShot[iAt + 2]), static_cast<unsigned char>(sShot[iAt + 1]),
                                         static_cast<unsigned char>(sShot[iAt])});
        }
    return shot;
}

double Hue(const SRgb& c)
{
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double fMax = std::max({r, g, b}), fMin = std::min({r, g, b});
    if (fMax - fMin < 1e-6)
        return 0.0;
    double h = fMax == r ? (g - b) / (fMax - fMin) : fMax == g ? 2.0 + (b - r) / (fMax - fMin) : 4.0 + (r - g) / (fMax - fMin);
    h *= 60.0;
    return h < 0.0 ? h + 360.0 : h;
}

// Hue apart on the circle; a grey colour is far from every coloured one.
double HueDistance(const SRgb& a, const SRgb& b)
{
    const auto saturation = [](const SRgb& c) {
        const int iMax = std::max({c.r, c.g, c.b}), iMin = std::min({c.r, c.g, c.b});
        return iMax == 0 ? 0.0 : double(iMax - iMin) / iMax;
    };
    const double d = std::fabs(Hue(a) - Hue(b));
    return std::min(d, 360.0 - d) + 180.0 * std::fabs(saturation(a) - saturation(b));
}

// The map camera of the first screen, as the device draws through it.
struct SCameraView
{
    SCameraView(float fX, float fZ, float fHeight, int iWidth, int iHeight)
        : _fX(fX), _fZ(fZ), _fHeight(fHeight), _iWidth(iWidth), _iHeight(iHeight)
    {
    }
    // A map pixel's centre on the screen; false off the screen or behind the eye.
    bool Project(double fMapX, double fMapY, int& sx, int& sy, double fGround = 0.4) const
    {
        // Left-handed look-at from (0, h, 0) to (0, -8, 30), up +z.
        const double ex = 0.0, ey = _fHeight, ez = 0.0;
        double zx = 0.0 - ex, zy = -8.0 - ey, zz = 30.0 - ez;
        const double zl = std::sqrt(zx * zx + zy * zy + zz * zz);
        zx /= zl, zy /= zl, zz /= zl;
        // x = up x z with up (0, 0, 1).
        double xx = 0.0 * zz - 1.0 * zy, xy = 1.0 * zx - 0.0 * zz, xz = 0.0;
        const double xl = std::sqrt(xx * xx + xy * xy + xz * xz);
        xx /= xl, xy /= xl, xz /= xl;
        const double yx = zy * xz - zz * xy, yy = zz * xx - zx * xz, yz = zx * xy - zy * xx;
        const double px = fMapX - _fX - ex, py = fGround - ey, pz = fMapY - _fZ - ez;
        const double vx = px * xx + py * xy + pz * xz, vy = px * yx + py * yy + pz * yz, vz = px * zx + py * zy + pz * zz;
        if (vz <= 8.0)
            return false;
        const double fYScale = 1.0 / std::tan(0.785 / 2.0);
        const double fXScale = fYScale / (double(_iWidth) / double(_iHeight));
        const double nx = vx * fXScale / vz, ny = vy * fYScale / vz;
        sx = static_cast<int>((nx + 1.0) * 0.5 * _iWidth);
        sy = static_cast<int>((1.0 - ny) * 0.5 * _iHeight);
        return sx >= 3 && sy >= 3 && sx < _iWidth - 3 && sy < _iHeight - 3;
    }
    float _fX, _fZ, _fHeight;
    int _iWidth, _iHeight;
};

// What the test reads of the bundled world: every province's name, owner and centre pixel
// (the pixel of the province nearest its centroid), the countries' colours.
struct SProvince
{
    int _iId = 0;
    std::string _sName;
    std::string _sOwner;
    double _fCentreX = 0.0, _fCentreY = 0.0;
};

struct SMapData
{
    std::vector<SProvince> _aProvinces;
    std::map<std::string, SRgb> _colours;
    int _iSeaStarts = 0;
    int _iWidth = 0;
    int _iHeight = 0;
    std::vector<long> _aiAt;        // the index in _aProvinces of every pixel, -1 for none
    const SProvince& Find(const std::string& sName) const
    {
        static const SProvince s_none;
        for (const SProvince& province : _aProvinces)
            if (province._sName == sName)
                return province;
        return s_none;
    }
};

SMapData ReadMapData(const fs::path& game)
{
    SMapData map;
    map._iSeaStarts = 249;
    std::istringstream definitions(ReadFile(game / "map" / "definition.csv"));
    std::string sLine;
    std::map<std::uint32_t, std::size_t> byColour;
    std::getline(definitions, sLine);
    while (std::getline(definitions, sLine))
    {
        std::istringstream fields(sLine);
        std::string sId, sR, sG, sB, sName;
        if (!std::getline(fields, sId, ';') || !std::getline(fields, sR, ';') || !std::getline(fields, sG, ';')
            || !std::getline(fields, sB, ';') || !std::getline(fields, sName, ';'))
            continue;
        SProvince province;
        province._iId = std::stoi(sId);
        province._sName = sName;
        byColour[static_cast<std::uint32_t>(std::stoi(sR) << 16 | std::stoi(sG) << 8 | std::stoi(sB))] = map._aProvinces.size();
        map._aProvinces.push_back(province);
    }
    // Centroids, then the province's own pixel nearest to each.
    const std::string sBitmap = ReadFile(game / "map" / "provinces.bmp");
    const int iWidth = static_cast<int>(Field(sBitmap, 18, 4));
    const int iHeight = static_cast<int>(Field(sBitmap, 22, 4));
    const std::size_t iOffset = Field(sBitmap, 10, 4);
    const std::size_t iRowBytes = (static_cast<std::size_t>(iWidth) * 3 + 3) & ~std::size_t(3);
    const auto owner = [&](int x, int y) -> long {
        const std::size_t iAt = iOffset + static_cast<std::size_t>(iHeight - 1 - y) * iRowBytes + static_cast<std::size_t>(x) * 3;
        const std::uint32_t c = static_cast<unsigned char>(sBitmap[iAt + 2]) << 16 | static_cast<unsigned char>(sBitmap[iAt + 1]) << 8
                              | static_cast<unsigned char>(sBitmap[iAt]);
        const auto found = byColour.find(c);
        return found == byColour.end() ? -1 : static_cast<long>(found->second);
    };
    map._iWidth = iWidth;
    map._iHeight = iHeight;
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            map._aiAt.push_back(owner(x, y));
    std::vector<double> afSumX(map._aProvinces.size()), afSumY(map._aProvinces.size()), afCount(map._aProvinces.size());
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            if (const long i = owner(x, y); i >= 0)
            {
                afSumX[static_cast<std::size_t>(i)] += x;
                afSumY[static_cast<std::size_t>(i)] += y;
                afCount[static_cast<std::size_t>(i)] += 1;
            }
    std::vector<double> afBest(map._aProvinces.size(), 1e18);
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            if (const long i = owner(x, y); i >= 0 && afCount[static_cast<std::size_t>(i)] > 0)
            {
                const std::size_t k = static_cast<std::size_t>(i);
                const double dx = x - afSumX[k] / afCount[k], dy = y - afSumY[k] / afCount[k];
                if (dx * dx + dy * dy < afBest[k])
                {
                    afBest[k] = dx * dx + dy * dy;
                    map._aProvinces[k]._fCentreX = x;
                    map._aProvinces[k]._fCentreY = y;
                }
            }
    // Owners from the provinces' history, colours from the countries' files.
    for (SProvince& province : map._aProvinces)
    {
        const std::string sText = ReadFile(game / "history" / "Provinces" / (std::to_string(province._iId) + " - " + province._sName + ".txt"));
        const std::size_t iAt = sText.find("owner = ");
        if (iAt != std::string::npos)
            province._sOwner = sText.substr(iAt + 8, 3);
    }
    std::istringstream countries(ReadFile(game / "common" / "countries.txt"));
    while (std::getline(countries, sLine))
    {
        const std::size_t iQuote = sLine.find('"');
        if (sLine.size() < 4 || sLine[3] != ' ' || iQuote == std::string::npos)
            continue;
        const std::string sFile = sLine.substr(iQuote + 1, sLine.rfind('"') - iQuote - 1);
        const std::string sCountry = ReadFile(game / "common" / sFile);
        const std::size_t iColour = sCountry.find("color = {");
        if (iColour == std::string::npos)
            continue;
        std::istringstream values(sCountry.substr(iColour + 9));
        SRgb colour;
        values >> colour.r >> colour.g >> colour.b;
        map._colours[sLine.substr(0, 3)] = colour;
    }
    return map;
}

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
    // size, the world map over the whole frame and the front end's version label near the
    // top-left corner over it.
    const SShot shot = ReadShot(_user / "shots" / "first.bmp");
    ASSERT_GE(shot._iWidth, 1024);
    ASSERT_GE(shot._iHeight, 768);
    std::size_t iLit = 0;
    for (int y = 0; y < shot._iHeight; ++y)
        for (int x = 0; x < shot._iWidth; ++x)
        {
            const SRgb c = shot.At(x, y);
            iLit += c.r + c.g + c.b > 60 ? 1 : 0;
        }
    EXPECT_GT(iLit, static_cast<std::size_t>(shot._iWidth * shot._iHeight) * 9 / 10);
    // The label's white glyphs, from x 32 and 32 rows below the top.
    std::size_t iWhite = 0;
    for (int y = 32; y < 56; ++y)
        for (int x = 32; x < 232; ++x)
        {
            const SRgb c = shot.At(x, y);
            iWhite += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    EXPECT_GT(iWhite, 40u);
    // The first screen is the front end: its load time ends the start-up on the debug output.
    EXPECT_NE(run._sOutput.find("Total loadtime was "), std::string::npos) << run._sOutput;
}

// The first screen shows the bundled map through the front end's camera; the test computes
// where map points land through the same camera (eye at the height above the camera's point,
// looking at (0, -8, 30) from it, up the map's +z, a field of view of 0.785).
TEST_F(ProgramRunTest, TheFirstScreenShowsTheMapInThePoliticalAndTheTerrainMode)
{
    DrawWithoutMultisampling();
    const fs::path game = QEV_GAME_DIR;
    const SMapData map = ReadMapData(game);
    ASSERT_FALSE(map._aProvinces.empty());
    const SRun political = Start(game, 30, {}, {{"QEV_SCREENSHOT", "political.bmp"}, {"QEV_MAP_VIEW", "2,0xffbe,1000,600,187"}});
    ASSERT_EQ(political._iExitCode, 0) << political._sOutput;
    const SShot politicalShot = ReadShot(_user / "political.bmp");
    const SRun terrain = Start(game, 30, {}, {{"QEV_SCREENSHOT", "terrain.bmp"}, {"QEV_MAP_VIEW", "0,0xffff,1000,600,187"}});
    ASSERT_EQ(terrain._iExitCode, 0) << terrain._sOutput;
    const SShot terrainShot = ReadShot(_user / "terrain.bmp");
    ASSERT_EQ(politicalShot._iWidth, terrainShot._iWidth);
    const SCameraView camera(1000.0f, 600.0f, 187.0f, politicalShot._iWidth, politicalShot._iHeight);

    // The owners of the land provinces whose centre is in view.
    std::vector<SRgb> aOwners;
    for (const SProvince& province : map._aProvinces)
    {
        int sx = 0, sy = 0;
        if (province._iId < map._iSeaStarts && !province._sOwner.empty() && camera.Project(province._fCentreX, province._fCentreY, sx, sy))
            aOwners.push_back(map._colours.at(province._sOwner));
    }
    ASSERT_GE(aOwners.size(), 3u);
    int iChecked = 0;
    for (const char* pName : {"Sjaelland", "Jylland", "Skane"})
    {
        const SProvince& province = map.Find(pName);
        int sx = 0, sy = 0;
        ASSERT_TRUE(camera.Project(province._fCentreX, province._fCentreY, sx, sy)) << pName;
        const SRgb drawn = politicalShot.Mean(sx, sy);
        const SRgb owner = map._colours.at(province._sOwner);
        double fBest = 1e9;
        SRgb best{};
        for (const SRgb& candidate : aOwners)
            if (HueDistance(drawn, candidate) < fBest)
            {
                fBest = HueDistance(drawn, candidate);
                best = candidate;
            }
        EXPECT_TRUE(best.r == owner.r && best.g == owner.g && best.b == owner.b)
            << pName << " drawn " << drawn.r << " " << drawn.g << " " << drawn.b << " at " << sx << ", " << sy;
        const SRgb tile = terrainShot.Mean(sx, sy);
        EXPECT_GT(std::abs(tile.r - drawn.r) + std::abs(tile.g - drawn.g) + std::abs(tile.b - drawn.b), 30) << pName;
        ++iChecked;
    }
    EXPECT_EQ(3, iChecked);
    const SProvince& sea = map.Find("Skagerrak");
    int sx = 0, sy = 0;
    ASSERT_TRUE(camera.Project(sea._fCentreX, sea._fCentreY, sx, sy));
    const SRgb water = politicalShot.Mean(sx, sy);
    EXPECT_GT(water.b, water.r) << water.r << " " << water.g << " " << water.b;
    EXPECT_GT(water.b, water.g) << water.r << " " << water.g << " " << water.b;
}

// The start seam opens the in-game screen for the country: the computer players start, the
// game runs its frames without an error line, and the frame shows the map around the capital
// over most of the screen with the in-game windows at its edges. Without a display there is no
// pointer: it rests in the middle of the window, and the map does not scroll away by an edge.
TEST_F(ProgramRunTest, TheStartTagOpensTheInGameScreenOnTheMap)
{
    DrawWithoutMultisampling();
    const SRun run = Start(QEV_GAME_DIR, 120, {}, {{"QEV_START_TAG", "SWE"}, {"QEV_SCREENSHOT", "ingame.bmp"}});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    const std::vector<std::string> asErrors = ErrorLogLines::Find(_user / "logs", run._sOutput);
    EXPECT_TRUE(asErrors.empty()) << ErrorLogLines::Join(asErrors);
    const std::string sAi = ReadFile(_user / "logs" / "ai.log");
    EXPECT_NE(sAi.find("Local player will control"), std::string::npos) << sAi;
    const SShot shot = ReadShot(_user / "ingame.bmp");
    ASSERT_GE(shot._iWidth, 1024);
    ASSERT_GE(shot._iHeight, 768);
    // The middle of the screen is map: lit, and of many colours, not one clear colour.
    std::size_t iLit = 0;
    std::size_t iPixels = 0;
    std::vector<int> aiColours;
    for (int y = 100; y < 600; y += 2)
        for (int x = 250; x < 800; x += 2)
        {
            const SRgb c = shot.At(x, y);
            ++iPixels;
            iLit += c.r + c.g + c.b > 60 ? 1 : 0;
            const int iKey = (c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16;
            if (std::find(aiColours.begin(), aiColours.end(), iKey) == aiColours.end())
                aiColours.push_back(iKey);
        }
    EXPECT_GT(iLit, iPixels * 9 / 10);
    EXPECT_GT(aiColours.size(), 20u);
    // The top bar lies over the map: a dark strip under its texts, a gold rule under it.
    int iDark = 0;
    int iGold = 0;
    int iSamples = 0;
    for (int x = 100; x < 1000; x += 4)
    {
        const SRgb strip = shot.At(x, 34);
        const SRgb rule = shot.At(x, 39);
        ++iSamples;
        iDark += strip.r + strip.g + strip.b < 200 ? 1 : 0;
        iGold += rule.r > 150 && rule.g > 110 && rule.b < 120 ? 1 : 0;
    }
    EXPECT_GT(iDark, iSamples * 9 / 10);
    EXPECT_GT(iGold, iSamples * 9 / 10);
}

// A window's plate is a cornered tile sprite, which holds its texture only once its type is
// loaded at start-up: the game menu opened over the map shows its dark plate between its
// buttons, not the map (nor four bare corners).
TEST_F(ProgramRunTest, TheGameMenuOpensOnItsPlate)
{
    DrawWithoutMultisampling();
    const fs::path script = _root / "menu.txt";
    std::ofstream(script) << "frames 5\nclick menubar menu_button\nframes 5\n";
    const SRun run = Start(QEV_GAME_DIR, 200, {},
                           {{"QEV_START_TAG", "SWE"}, {"QEV_INPUT_SCRIPT", script.string()}, {"QEV_SCREENSHOT", "menu.bmp"}});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    const SShot shot = ReadShot(_user / "menu.bmp");
    ASSERT_GE(shot._iWidth, 1024);
    // Left of the buttons, inside the window: the plate's blue-grey.
    int iPlate = 0;
    int iSamples = 0;
    for (int y = 200; y < 600; y += 8)
        for (int x = 330; x < 380; x += 8)
        {
            const SRgb c = shot.At(x, y);
            ++iSamples;
            iPlate += std::abs(c.r - 44) < 16 && std::abs(c.g - 52) < 16 && std::abs(c.b - 64) < 16 ? 1 : 0;
        }
    EXPECT_GT(iPlate, iSamples * 9 / 10) << iPlate << " of " << iSamples;
}

// The settings window opened from the game menu stands on a plate of its own and marks its
// current tab with the gold rim of the selected face: the video page first, the game page
// once its tab is clicked, its rim left of the video tab's.
TEST_F(ProgramRunTest, TheSettingsWindowMarksItsCurrentTab)
{
    DrawWithoutMultisampling();
    const fs::path script = _root / "settings.txt";
    const fs::path video = _user / "video.bmp";
    const fs::path game = _user / "game.bmp";
    std::ofstream(script) << "frames 5\nclick menubar menu_button\nframes 5\nclick menu_panel menu_options_button\n"
                             "frames 5\nscreenshot " << video.string() << "\nclick menu_settings settings_tab_1\n"
                             "frames 5\nscreenshot " << game.string() << "\n";
    const SRun run = Start(QEV_GAME_DIR, 300, {}, {{"QEV_START_TAG", "SWE"}, {"QEV_INPUT_SCRIPT", script.string()}});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    // The left ends of the gold rows as long as a tab: the top bar's rule runs the screen's
    // width, a map mode's rim a button's.
    const auto tabRims = [](const SShot& shot) {
        std::vector<int> aiLeft;
        for (int y = 0; y < shot._iHeight; ++y)
            for (int x = 0, iRun = 0; x <= shot._iWidth; ++x)
            {
                const SRgb c = x < shot._iWidth ? shot.At(x, y) : SRgb{};
                if (c.r > 200 && c.g > 160 && c.b < 110)
                    ++iRun;
                else
                {
                    if (iRun >= 90 && iRun <= 200 && std::find(aiLeft.begin(), aiLeft.end(), x - iRun) == aiLeft.end())
                        aiLeft.push_back(x - iRun);
                    iRun = 0;
                }
            }
        return aiLeft;
    };
    const std::vector<int> aiVideo = tabRims(ReadShot(video));
    const std::vector<int> aiGame = tabRims(ReadShot(game));
    ASSERT_EQ(1u, aiVideo.size()) << "one tab marked";
    ASSERT_EQ(1u, aiGame.size()) << "one tab marked";
    EXPECT_LT(aiGame[0], aiVideo[0]);
}

// A tag that names no playable country: one error line, and the first screen stays.
TEST_F(ProgramRunTest, AnUnknownStartTagIsRefusedWithOneErrorLine)
{
    DrawWithoutMultisampling();
    const SRun run = Start(QEV_GAME_DIR, 10, {}, {{"QEV_START_TAG", "QQQ"}});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    const std::vector<std::string> asErrors = ErrorLogLines::Find(_user / "logs", run._sOutput);
    ASSERT_EQ(1u, asErrors.size()) << ErrorLogLines::Join(asErrors);
    EXPECT_NE(asErrors[0].find("QQQ"), std::string::npos) << asErrors[0];
    const std::string sAi = ReadFile(_user / "logs" / "ai.log");
    EXPECT_EQ(sAi.find("Local player will control"), std::string::npos) << sAi;
}

TEST_F(ProgramRunTest, SameDataGivesTheSameChecksumAndAChangedByteAnother)
{
    DrawWithoutMultisampling();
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
    DrawWithoutMultisampling();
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

TEST_F(ProgramRunTest, TheMaskSetsTheBordersAndTheRiversOfTheMapAtHeightSixty)
{
    DrawWithoutMultisampling();
    const fs::path game = QEV_GAME_DIR;
    const SMapData map = ReadMapData(game);
    const int W = map._iWidth, H = map._iHeight;
    ASSERT_GT(W, 100);
    // The rivers and the heights, 8-bit bitmaps with their rows from the bottom.
    const auto bytes8 = [&](const char* pName) {
        const std::string sBitmap = ReadFile(game / "map" / pName);
        std::vector<int> a(static_cast<std::size_t>(W * H), 255);
        const std::size_t iOffset = Field(sBitmap, 10, 4);
        const std::size_t iRowBytes = (static_cast<std::size_t>(W) + 3) & ~std::size_t(3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                a[static_cast<std::size_t>(y * W + x)] =
                    static_cast<unsigned char>(sBitmap[iOffset + static_cast<std::size_t>(H - 1 - y) * iRowBytes + static_cast<std::size_t>(x)]);
        return a;
    };
    const std::vector<int> aRivers = bytes8("rivers.bmp");
    const std::vector<int> aTopology = bytes8("topology.bmp");
    const auto owner = [&](int x, int y) -> std::string {
        if (x < 0 || y < 0 || x >= W || y >= H)
            return "";
        const long i = map._aiAt[static_cast<std::size_t>(y * W + x)];
        if (i < 0 || map._aProvinces[static_cast<std::size_t>(i)]._iId >= map._iSeaStarts)
            return "";
        return map._aProvinces[static_cast<std::size_t>(i)]._sOwner;
    };
    const auto isRiver = [&](int x, int y) { return aRivers[static_cast<std::size_t>(y * W + x)] <= 12; };
    // Land all around, no river, and at most the owners named.
    const auto quiet = [&](int x, int y, int r, int iOwners) {
        std::vector<std::string> asOwners;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
            {
                const std::string sOwner = owner(x + dx, y + dy);
                if (sOwner.empty() || isRiver(x + dx, y + dy))
                    return false;
                if (std::find(asOwners.begin(), asOwners.end(), sOwner) == asOwners.end())
                    asOwners.push_back(sOwner);
            }
        return static_cast<int>(asOwners.size()) <= iOwners;
    };
    // The ground as the map cache makes it from the topology, around a pixel.
    const auto ground = [&](int x, int y) {
        double fSum = 0.0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const double v = aTopology[static_cast<std::size_t>((y + dy) * W + x + dx)];
                const double a = (v + 256.0) * 0.001369863;
                fSum += (a * a + a * a) * (v / 10.0);
            }
        return fSum / 9.0;
    };
    int bx = -1, by = -1, rx = -1, ry = -1;
    for (int y = 40; y < H - 40 && (bx < 0 || rx < 0); ++y)
        for (int x = 40; x < W - 40; ++x)
        {
            if (bx < 0 && !owner(x, y).empty() && !owner(x + 1, y).empty() && owner(x, y) != owner(x + 1, y)
                && owner(x, y - 4) == owner(x, y) && owner(x + 1, y - 4) == owner(x + 1, y) && quiet(x, y, 4, 2)
                && ground(x, y) < 2.0)
                bx = x, by = y;
            if (rx < 0 && aRivers[static_cast<std::size_t>(y * W + x)] >= 4 && aRivers[static_cast<std::size_t>(y * W + x)] <= 12
                && !owner(x, y).empty() && ground(x, y) < 2.0)
            {
                bool bOneOwner = true;
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx)
                        bOneOwner = bOneOwner && owner(x + dx, y + dy) == owner(x, y);
                if (bOneOwner)
                    rx = x, ry = y;
            }
        }
    ASSERT_GE(bx, 0) << "no country border in the bundled world";
    ASSERT_GE(rx, 0) << "no river inland in the bundled world";
    const std::uint32_t iBase = 0xffff & ~0x08u & ~0x400u;
    struct SCase
    {
        const char* _pName;
        std::uint32_t _iBit;
        double fX, fY, fGround;
    };
    const SCase aCases[] = {{"borders", 0x200, bx + 0.5, static_cast<double>(by), 0.31},
                            {"rivers", 0x80, static_cast<double>(rx), static_cast<double>(ry), ground(rx, ry) + 0.2}};
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        const float fViewX = static_cast<float>(std::floor(test.fX)), fViewZ = static_cast<float>(std::floor(test.fY)) - 30.0f;
        std::ostringstream on, off;
        on << "0," << (iBase | test._iBit) << "," << fViewX << "," << fViewZ << ",60";
        off << "0," << (iBase & ~test._iBit) << "," << fViewX << "," << fViewZ << ",60";
        const std::string sOn = std::string(test._pName) + "-on.bmp", sOff = std::string(test._pName) + "-off.bmp";
        const SRun withBit = Start(game, 30, {}, {{"QEV_SCREENSHOT", sOn}, {"QEV_MAP_VIEW", on.str()}});
        ASSERT_EQ(withBit._iExitCode, 0) << withBit._sOutput;
        const SRun without = Start(game, 30, {}, {{"QEV_SCREENSHOT", sOff}, {"QEV_MAP_VIEW", off.str()}});
        ASSERT_EQ(without._iExitCode, 0) << without._sOutput;
        const SShot shotOn = ReadShot(_user / sOn);
        const SShot shotOff = ReadShot(_user / sOff);
        ASSERT_GT(shotOn._iWidth, 0);
        ASSERT_EQ(shotOn._iWidth, shotOff._iWidth);
        const SCameraView camera(fViewX, fViewZ, 60.0f, shotOn._iWidth, shotOn._iHeight);
        int sx = 0, sy = 0;
        ASSERT_TRUE(camera.Project(test.fX, test.fY, sx, sy, test.fGround));
        const SRgb a = shotOn.Mean(sx, sy), b = shotOff.Mean(sx, sy);
        EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 30)
            << a.r << " " << a.g << " " << a.b << " against " << b.r << " " << b.g << " " << b.b << " at " << sx << ", " << sy;
        // Inland, away from both, the two frames agree.
        bool bFound = false;
        for (int d = 5; d < 30 && !bFound; ++d)
            for (const auto& [dx, dy] : {std::pair{0, -d}, std::pair{-d, 0}, std::pair{d, 0}, std::pair{0, d}})
            {
                const int qx = static_cast<int>(test.fX) + dx, qy = static_cast<int>(test.fY) + dy;
                if (bFound || !quiet(qx, qy, 3, 1) || !camera.Project(qx, qy, sx, sy, ground(qx, qy)))
                    continue;
                const SRgb c = shotOn.Mean(sx, sy), e = shotOff.Mean(sx, sy);
                EXPECT_LE(std::abs(c.r - e.r) + std::abs(c.g - e.g) + std::abs(c.b - e.b), 6) << qx << ", " << qy;
                bFound = true;
            }
        EXPECT_TRUE(bFound);
    }
}

// The city point of every province of the bundled positions file ("city = { x = X y = Y }").
std::map<int, std::pair<double, double>> ReadCityPoints(const fs::path& game)
{
    std::map<int, std::pair<double, double>> points;
    std::istringstream lines(ReadFile(game / "map" / "positions.txt"));
    std::string sLine;
    int iId = 0;
    while (std::getline(lines, sLine))
    {
        if (sLine.find("= {") != std::string::npos && sLine[0] >= '0' && sLine[0] <= '9')
            iId = std::stoi(sLine);
        const std::size_t iCity = sLine.find("city = { x = ");
        if (iCity == std::string::npos || sLine.find("city_nudge") != std::string::npos)
            continue;
        double x = 0.0, y = 0.0;
        if (std::sscanf(sLine.c_str() + iCity, "city = { x = %lf y = %lf", &x, &y) == 2)
            points[iId] = {x, y};
    }
    return points;
}

TEST_F(ProgramRunTest, TheTownsStandAtTheirCityPointsWhenTheMapObjectsAreOn)
{
    DrawWithoutMultisampling();
    const fs::path game = QEV_GAME_DIR;
    const SMapData map = ReadMapData(game);
    const auto cities = ReadCityPoints(game);
    ASSERT_FALSE(cities.empty());
    const SRun on = Start(game, 30, {}, {{"QEV_SCREENSHOT", "towns.bmp"}, {"QEV_MAP_VIEW", "2,0xffbe,1000,600,60"}});
    ASSERT_EQ(on._iExitCode, 0) << on._sOutput;
    const SRun off = Start(game, 30, {}, {{"QEV_SCREENSHOT", "notowns.bmp"}, {"QEV_MAP_VIEW", "2,0xff9e,1000,600,60"}});
    ASSERT_EQ(off._iExitCode, 0) << off._sOutput;
    const SShot onShot = ReadShot(_user / "towns.bmp");
    const SShot offShot = ReadShot(_user / "notowns.bmp");
    ASSERT_EQ(onShot._iWidth, offShot._iWidth);
    const SCameraView camera(1000.0f, 600.0f, 60.0f, onShot._iWidth, onShot._iHeight);
    int iChecked = 0;
    for (const char* pName : {"Skane", "Ostergotland", "Vastergotland"})
    {
        const SProvince& province = map.Find(pName);
        ASSERT_NE(province._iId, 0) << pName;
        ASSERT_TRUE(cities.count(province._iId) == 1) << pName;
        int sx = 0, sy = 0;
        const auto& city = cities.at(province._iId);
        if (!camera.Project(city.first, city.second, sx, sy))
            continue;
        // The town stands up from the ground: some pixel just above its foot differs.
        int iBest = 0;
        for (int dy = -8; dy <= 2; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
            {
                const SRgb a = onShot.At(sx + dx, sy + dy), b = offShot.At(sx + dx, sy + dy);
                iBest = std::max(iBest, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
            }
        EXPECT_GT(iBest, 40) << pName << " at " << sx << ", " << sy;
        ++iChecked;
    }
    EXPECT_EQ(3, iChecked);
}

TEST_F(ProgramRunTest, TheEditorOpensOnTheMapAndClosingItRunsTheShutdown)
{
    DrawWithoutMultisampling();
    const SRun run = Start(QEV_GAME_DIR, 30, {}, {{"QEV_NUDGE", "1"}, {"QEV_SCREENSHOT", "nudge.bmp"}});
    ASSERT_EQ(run._iExitCode, 0) << run._sOutput;
    const std::string sError = ReadFile(_user / "logs" / "error.log");
    EXPECT_EQ(sError.find("nudge"), std::string::npos) << sError;
    // The map is drawn: the frame is not one colour.
    const SShot shot = ReadShot(_user / "nudge.bmp");
    ASSERT_GT(shot._iWidth, 0);
    int iDifferent = 0;
    for (int y = 0; y < shot._iHeight; y += 16)
        for (int x = 0; x < shot._iWidth; x += 16)
        {
            const SRgb a = shot.At(x, y), b = shot.At(shot._iWidth / 2, shot._iHeight / 2);
            iDifferent += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
        }
    EXPECT_GT(iDifferent, 10);
    // Leaving the editor runs the normal shutdown, which writes the settings whole.
    const std::string sSettings = ReadFile(_user / "settings.txt");
    EXPECT_NE(sSettings.find("master_volume"), std::string::npos) << sSettings;
}
