// The graphical map of the bundled world made by the application's InitGraphicalMap through
// the game's subsystems, over the null render system: the whole world is built with its
// loading texts in order and no line on the error channels, and its rivers are traced alike
// on a second build; without a graphics object (headless) nothing is made.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "programtest.h"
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
#include "headlesssystemfactory.h"
#include "map/map.h"
#include "map/mapcache.h"
#include "map/provincetemplate.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "maprender/provincemanager.h"
#include "maprender/provincemesh.h"
#include "maprender/riverrenderer.h"
#include "render/graphics.h"
#include "maprender/provincewaterobject.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "render/rendersystem.h"
#include "shell/directorysettings.h"
#include "shell/nullsoundsystem.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

#ifdef QEV_GAME_DIR
namespace
{

// The game's subsystems with their loading screen's texts kept.
class CRecordingSubsystems : public CQevGameSubsystems
{
public:
    // Notes the text and does not call the base class; a text that asks for the next picture gets
    // " +" at its end, so one string comparison checks both arguments.
    void ShowLoadingScreen(const CString& sText, bool bNextPicture) override
    {
        _asTexts.push_back(sText.ToStdString() + (bNextPicture ? " +" : ""));
    }
    std::vector<std::string> _asTexts;
};

// Each test gets a new application over process-wide state (game folder, ids, settings, game
// state), so what SetUp installs or a test changes there has to be undone in TearDown.
class QevApplicationGraphicalMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHostPath::SetGameFolder(QEV_GAME_DIR);
        CHostPath::ClearCache();
        InstallSystemFactory(new CHeadlessSystemFactory());
        InitIds(0, 1);
        CreateDirectorySettings();
        LoadQevLocalisation();
        // The settings object outlives the fixture, so the tree option is saved here for TearDown
        // to put back.
        _bSavedTrees = GetQevSettings().GetMapRenderingOptions().GetRenderTrees();
        _pApplication = new CQevApplication(GetSystemFactory(), &GetQevSettings());
        // The pointer is kept under its derived type, because the tests read _asTexts and the map
        // through it after the application has taken it over.
        _pSubsystems = new CRecordingSubsystems();
        _pApplication->SetSubsystems(_pSubsystems);
        _pApplication->SetSoundSystemMaker(&MakeSilentSoundSystem);
    }

    void TearDown() override
    {
        SetLogTarget(nullptr);
        CGameState& state = GetGameState();
        state.Reset();
        state.SetProvinces({});
        state.SetCountries({});
        state.ClearPlayers();
        // This also ends the subsystems, so _pSubsystems must not be used after this line.
        delete _pApplication;
        // The maker is set through a static method and would otherwise still be in place for the
        // next test.
        CQevGameSubsystems::SetRenderSystemMaker(nullptr);
        GetQevSettings().GetMapRenderingOptions().SetRenderTrees(_bSavedTrees);
        SetTextDatabase(nullptr);
        ClearKeywordIndex();
        DestroyDirectorySettings();
        ShutdownIds();
        DeleteSystemFactory();
        CHostPath::SetGameFolder("");
        CHostPath::ClearCache();
    }

    // Declared before _userDir, which takes its path; members are destroyed in reverse, so the
    // folder outlasts the variable naming it.
    CTempFolder _user;
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
    CQevApplication* _pApplication = nullptr;
    CRecordingSubsystems* _pSubsystems = nullptr;   // owned by the application
    bool _bSavedTrees = true;
};
}

TEST_F(QevApplicationGraphicalMapTest, TheBundledWorldIsBuiltWithoutAnError)
{
    CQevGameSubsystems::SetRenderSystemMaker(&MakeNullRenderSystem);
    // With trees off, the map step logs the "Trees disabled" line expected below.
    GetQevSettings().GetMapRenderingOptions().SetRenderTrees(false);
    _pApplication->Init();
    // Drops the texts of the start-up, so that the list compared below holds those of
    // InitGraphicalMap alone.
    _pSubsystems->_asTexts.clear();
    // Installed after Init, so error lines of the start-up do not count here.
    CMemoryLogTarget* pLog = new CMemoryLogTarget();
    SetLogTarget(pLog);
    _pApplication->InitGraphicalMap();

    // The error texts are joined rather than counted, so a failure prints them.
    std::string sErrors;
    for (const CMemoryLogTarget::SEntry& entry : pLog->GetEntries())
        if (entry._iChannel == _LOG_QUENDRAVEL_ERROR_ || entry._iChannel == _LOG_ERROR_)
            sErrors += entry._sText.ToStdString();
    EXPECT_EQ("", sErrors);
    EXPECT_TRUE(pLog->Contains("Trees disabled. No trees created."));
    EXPECT_TRUE(pLog->Contains("Initialising Graphical Map <"));
    // Comparing whole vectors checks order and number as well as wording. The province text comes
    // once per hundred, which for ids up to 319 gives four lines, the first without a number.
    EXPECT_EQ((std::vector<std::string>{"Creating province ", "Creating province 100", "Creating province 200",
                                        "Creating province 300", "Creating the world... +", "Creating the province names...",
                                        "Drawing the borders...", "Tracing the rivers...", "The map is ready."}),
              _pSubsystems->_asTexts);

    CGraphicalMap* pMap = _pSubsystems->GetGraphicalMap();
    ASSERT_NE(nullptr, pMap);
    EXPECT_EQ(1400, pMap->GetMapWidth());
    EXPECT_EQ(800, pMap->GetMapHeight());
    const CProvinceManager& manager = pMap->GetProvinceManager();
    EXPECT_EQ(29, manager.GetBlocksAcross());
    EXPECT_EQ(17, manager.GetBlocksDown());
    const CMapLogic& map = *GetMapLogic();
    std::size_t iRecords = 0;
    // Ids run from 1, so the 319 records expected below mean that GetNumProvinces returns 320.
    for (std::int32_t iId = 1; iId < map.GetNumProvinces(); ++iId)
    {
        const CProvinceGfx* pRecord = pMap->GetProvinceGfx(iId);
        ASSERT_NE(nullptr, pRecord) << iId;
        CGraphicsObject* pObject = pRecord->GetProvinceObject();
        // Ids below the sea start must have a land mesh, and those from it on a water object. The
        // cast also yields null for a missing object, so that fails too.
        if (iId < map.GetSeaStart())
            EXPECT_NE(nullptr, dynamic_cast<CProvinceMesh*>(pObject)) << iId;
        else
            EXPECT_NE(nullptr, dynamic_cast<CProvinceWaterObject*>(pObject)) << iId;
        ++iRecords;
    }
    EXPECT_EQ(319u, iRecords);
    // Every record sits in the block of its object's pixel.
    std::size_t iInBlocks = 0;
    // A record left out of the blocks lowers this sum, and one put in two blocks raises it.
    for (std::int32_t i = 0; i < manager.GetBlockCount(); ++i)
        iInBlocks += manager.GetBlock(i)._apRecords.size();
    EXPECT_EQ(iRecords, iInBlocks);

    // The rivers: one a source, each walked to the sea or a junction without stepping twice
    // on a pixel, and the same points and ribbons when built again.
    const CRiverRenderer* pRivers = manager.GetRiverRenderer();
    ASSERT_NE(nullptr, pRivers);
    EXPECT_EQ(18u, pRivers->GetRivers().size());
    for (const std::vector<CRiverRenderer::SPoint>& aRiver : pRivers->GetRivers())
    {
        EXPECT_GE(aRiver.size(), 3u);
        std::set<std::pair<int, int>> points;
        for (const CRiverRenderer::SPoint& point : aRiver)
            EXPECT_TRUE(points.insert({point.x, point.y}).second) << point.x << ", " << point.y;
    }
    // The second build reads the cache afresh. The height lambda holds a reference to it, so the
    // cache is declared before the renderer and outlives it.
    CMapCache cache;
    ASSERT_TRUE(cache.Read());
    const CRiverRenderer again(*g_pGraphics, map, cache.GetRiverSources(),
                               [&cache](float fX, float fY) { return cache.GetHeightAt(fX, fY); }, nullptr);
    EXPECT_EQ(pRivers->GetRivers(), again.GetRivers());
    // Fatal on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(pRivers->GetVertices().size(), again.GetVertices().size());
    for (std::size_t i = 0; i < again.GetVertices().size(); ++i)
    {
        const std::vector<CRiverRenderer::SVertex>& aOne = pRivers->GetVertices()[i];
        const std::vector<CRiverRenderer::SVertex>& aTwo = again.GetVertices()[i];
        // Has to stop the test on a difference, since memcmp reads aOne's length from both arrays.
        ASSERT_EQ(aOne.size(), aTwo.size()) << i;
        // Each step between neighbouring points gives 14 vertices: a river of 3 points has 2 steps
        // and so 28 vertices.
        EXPECT_EQ(14 * (pRivers->GetRivers()[i].size() - 1), aOne.size()) << i;
        // Compares bytes, so the two builds must agree exactly, with no tolerance.
        EXPECT_EQ(0, std::memcmp(aOne.data(), aTwo.data(), aOne.size() * sizeof(CRiverRenderer::SVertex))) << i;
    }
}

TEST_F(QevApplicationGraphicalMapTest, WithoutAGraphicsObjectNoMapIsMade)
{
    // No start-up either: a headless run's map step has nothing to draw on.
    _pApplication->InitGraphicalMap();
    // True although no map exists: the flag alone does not promise that GetGraphicalMap returns
    // one.
    EXPECT_TRUE(_pApplication->HasGraphicalMap());
    EXPECT_EQ(nullptr, _pSubsystems->GetGraphicalMap());
    EXPECT_EQ(nullptr, g_pGraphicalMap);
}
#endif
