#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "shell/nullclock.h"
#include "shell/nulldriveinfo.h"
#include "shell/nullhardwareprobe.h"
#include "shell/nullsystemfactory.h"
#include "shell/qevsettings.h"

namespace
{
    // A machine with a given amount of physical memory and nothing else.
    class CMemoryDriveInfo : public CNullDriveInfo
    {
    public:
        explicit CMemoryDriveInfo(std::uint64_t iBytes) : _iBytes(iBytes) {}
        std::uint32_t GetTotalPhysicalMemory() override { return CDriveInfo::InUnit32(_iBytes); }

    private:
        std::uint64_t _iBytes;
    };

    class CMemoryFactory : public CNullSystemFactory
    {
    public:
        explicit CMemoryFactory(std::uint64_t iBytes) : _iBytes(iBytes) {}
        // Like the null factory's: a new object at every call.
        CDriveInfo* GetDriveInfo() override { return new CMemoryDriveInfo(_iBytes); }
        // A clock that never runs: the processor measurement gives up at once.
        CClock* CreateClock() override { return new CNullClock; }

    private:
        std::uint64_t _iBytes;
    };

    // A device of one adapter with 2 and 4 samples, a software renderer or a graphics card.
    class CRendererProbe : public CNullHardwareProbe
    {
    public:
        explicit CRendererProbe(bool bSoftware) : _bSoftware(bSoftware) {}
        bool Open() override { return true; }
        std::int32_t GetAdapterCount() override { return 1; }
        bool CheckMultisample(std::int32_t, std::int32_t iSamples, bool, std::uint32_t& rLevels) override
        {
            rLevels = 1;
            return iSamples == 2 || iSamples == 4;
        }
        bool CreateTestDevice(std::int32_t) override { return true; }
        SIdentity GetAdapterIdentity(std::int32_t) override
        {
            SIdentity identity;
            identity._bSoftware = _bSoftware;
            return identity;
        }

    private:
        bool _bSoftware;
    };

    class CRendererFactory : public CMemoryFactory
    {
    public:
        explicit CRendererFactory(bool bSoftware) : CMemoryFactory(0), _bSoftware(bSoftware) {}
        CHardwareProbe* CreateHardwareProbe() override { return new CRendererProbe(_bSoftware); }

    private:
        bool _bSoftware;
    };

    class SystemSettingsLoadTest : public ::testing::Test
    {
    protected:
        SystemSettingsLoadTest() : _user("QEV_USER_DIR", _userFolder.Path().c_str()) {}

        void SetUp() override
        {
            _sOldGameFolder = CHostPath::GetGameFolder();
            CHostPath::SetGameFolder(_game.Path().c_str());
            CHostPath::ClearCache();
            _pLog = new CMemoryLogTarget;
            SetLogTarget(_pLog);
            InstallSystemFactory(new CMemoryFactory(0));
        }

        void TearDown() override
        {
            SetLogTarget(nullptr);
            DeleteSystemFactory();
            CHostPath::SetGameFolder(_sOldGameFolder);
            CHostPath::ClearCache();
        }

        std::vector<CString> Logged(std::uint32_t iChannel) const
        {
            std::vector<CString> aTexts;
            for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            {
                if (entry._iChannel == iChannel)
                    aTexts.push_back(entry._sText);
            }
            return aTexts;
        }

        int ErrorsLogged() const
        {
            int iCount = 0;
            for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
                iCount += entry._sText.Find(CString("Error: \"")) == 0 ? 1 : 0;
            return iCount;
        }

        CTempFolder _game;
        CTempFolder _userFolder;
        CScopedEnvironment _user;
        CString _sOldGameFolder;
        CMemoryLogTarget* _pLog = nullptr;
    };
}

TEST_F(SystemSettingsLoadTest, MemoryLineRoundsUpToSixteenMegabytes)
{
    struct SCase
    {
        std::uint64_t _iMegabytes;
        const char* _pLine;
    };
    const std::vector<SCase> aCases = {
        { 1000, "System memory:   1008MB\n" },
        { 1024, "System memory:   1024MB\n" },
        { 1025, "System memory:   1040MB\n" },
        { 16384, "System memory:   16384MB\n" },    // more than 32 bits of bytes
    };
    for (const SCase& c : aCases)
    {
        DeleteSystemFactory();
        InstallSystemFactory(new CMemoryFactory(c._iMegabytes << 20));
        _pLog->Clear();
        CQevSettings settings;
        settings.LogSystemInformation();
        std::vector<CString> aLines = Logged(_LOG_KERNEL_RELEASE_);
        ASSERT_EQ(2u, aLines.size());
        EXPECT_EQ(CString(c._pLine), aLines[0]);
        // The factory's clock does not run: no second is waited for.
        EXPECT_EQ(CString("CPU speed:       0MHz\n"), aLines[1]);
    }
    // The program-wide unit is left as it was.
    EXPECT_EQ(0, CDriveInfo::GetUnit());
    EXPECT_EQ(1008u, RoundMemoryMegabytes(1000));
    EXPECT_EQ(0u, RoundMemoryMegabytes(0));
}

TEST_F(SystemSettingsLoadTest, LoadWithoutAFileStillLogsAndDetects)
{
    CQevSettings settings;
    settings.Load();
    std::vector<CString> aLines = Logged(_LOG_KERNEL_RELEASE_);
    ASSERT_GE(aLines.size(), 2u);
    EXPECT_EQ(CString("System memory:   0MB\n"), aLines[0]);
    EXPECT_EQ(100.0f, settings.GetMasterVolume());
}

// Which multisampling a run draws with: a first run on a software renderer without samples,
// a graphics card with the default 2; once a file exists, whatever it says (it holds every
// key once the program has written it), and the first run's choice is what it writes.
TEST_F(SystemSettingsLoadTest, AFirstRunOnASoftwareRendererDrawsWithoutMultisampling)
{
    struct SCase
    {
        bool _bSoftware;
        const char* _pFile;   // null: no settings.txt
        std::int32_t _iMultisampling;
    };
    const SCase aCases[] = {
        {true, nullptr, 0},
        {false, nullptr, 2},
        {true, "graphics={\nmultisampling=2\n}\n", 2},
        {true, "graphics={\nmultisampling=4\n}\n", 4},
        {false, "graphics={\nmultisampling=0\n}\n", 0},
        {true, "master_volume=30.0\n", 2},
    };
    for (const SCase& c : aCases)
    {
        const std::string sCase = std::string(c._bSoftware ? "software" : "card") + ", " + (c._pFile ? c._pFile : "no file");
        DeleteSystemFactory();
        InstallSystemFactory(new CRendererFactory(c._bSoftware));
        std::filesystem::remove(_userFolder.Join("settings.txt"));
        if (c._pFile != nullptr)
            _userFolder.Put("settings.txt", c._pFile);
        CHostPath::ClearCache();
        _pLog->Clear();
        CQevSettings settings;
        settings.Load();
        EXPECT_EQ(settings.GetGraphicsSettings().GetMultisampling(), c._iMultisampling) << sCase;
        EXPECT_EQ(settings.GetGraphicsSettings().GetMultisampleType(), c._iMultisampling) << sCase;
        const bool bTold = _pLog->Contains("Software renderer: multisampling set to 0");
        EXPECT_EQ(bTold, c._bSoftware && c._pFile == nullptr) << sCase;
        // The first file keeps the machine's choice, and the next run reads it back.
        if (c._pFile == nullptr)
        {
            settings.Save();
            CHostPath::ClearCache();
            CQevSettings next;
            next.Load();
            EXPECT_EQ(next.GetGraphicsSettings().GetMultisampling(), c._iMultisampling) << sCase;
        }
    }
}

// A misspelt key in the graphics block keeps only that block from its post-read step: the map
// block after it and the file's own step (the shadows copy) still run.
TEST_F(SystemSettingsLoadTest, ErrorInGraphicsStopsOnlyItsOwnPostRead)
{
    _userFolder.Put("settings.txt",
                    "gui={\nlanguage=l_english\n}\n"
                    "graphics={\nsize={\n    x=1280\n    y=1024\n}\nshadwos=yes\nshadows=yes\n}\n"
                    "master_volume=30.0\n"
                    "mapRenderingOptions={\nrenderTrees=no\nonmap=no\n}\n");
    CQevSettings settings;
    settings.Load();
    // Logged once, for the whole file.
    EXPECT_EQ(1, ErrorsLogged());
    EXPECT_EQ(30.0f, settings.GetMasterVolume());
    EXPECT_TRUE(settings.GetGraphicsSettings().GetShadows());
    EXPECT_FALSE(settings.GetMapRenderingOptions().GetRenderTrees());
    const std::uint32_t iLayers = settings.GetMapRenderingOptions().GetLayers();
    EXPECT_EQ(0u, iLayers & CMapRenderingOptions::_LAYER_TREES_);
    EXPECT_EQ(0u, iLayers & CMapRenderingOptions::_LAYER_ON_MAP_);
    EXPECT_TRUE(settings.GetMapRenderingOptions().GetShadows());
    EXPECT_NE(0u, iLayers & CMapRenderingOptions::_LAYER_SHADOWS_);
}

TEST_F(SystemSettingsLoadTest, ShadowsAreCopiedIntoTheMapOptions)
{
    _userFolder.Put("settings.txt", "graphics={\nshadows=yes\n}\nmapRenderingOptions={\nrenderTrees=no\n}\n");
    CQevSettings settings;
    ASSERT_TRUE(settings.ReadFile());
    EXPECT_EQ(0, ErrorsLogged());
    EXPECT_TRUE(settings.GetMapRenderingOptions().GetShadows());
    EXPECT_EQ(0xFFFEu, settings.GetMapRenderingOptions().GetLayers());
}
