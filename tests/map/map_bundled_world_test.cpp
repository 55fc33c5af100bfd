/*
 * Loads the whole bundled world and checks its provinces, its cache file and the paths between
 * neighbours. The first test and the fixture prepare the same way: a temporary user folder, the
 * game folder, a cleared path cache and a log target, all before CreateMapLogic, which reads
 * through them. Afterwards the map is destroyed first and the rest is put back, since this state
 * is shared by the tests of the process. Without QEV_GAME_DIR at build time the tests that need
 * the world are skipped or left out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "database/gamelogchannel.h"
#include "foundation/exception.h"
#include "map/mapcache.h"
#include "map/provincetemplate.h"
#include "mapfixture.h"

// The bundled world's map through the real readers: it must load with no error and no
// clash, and every province must be whole.
TEST(MapBundledWorldTest, LoadsCleanlyWithNeighboursBothWaysAndAPositionInsideEveryProvince)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    CTempFolder user;
    // Declared after the folder, so it is destroyed first and the variable does not outlive the
    // folder it names.
    CScopedEnvironment environment("QEV_USER_DIR", user.Path().c_str());
    CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
    // Paths found for another game folder must not be answered from the cache.
    CHostPath::ClearCache();
    CMemoryLogTarget* pLog = new CMemoryLogTarget;
    SetLogTarget(pLog);

    // Stays null when the creation throws; the checks of the provinces are then passed over, but
    // the cleanup at the end still runs.
    CMapLogic* pMap = nullptr;
    try
    {
        pMap = CreateMapLogic();
    }
    catch (const CException& exception)
    {
        ADD_FAILURE() << exception.GetText().ToStdString();
    }
    // All error texts are gathered into one string, so a failure prints them instead of a mere
    // count.
    std::ostringstream errors;
    for (const CMemoryLogTarget::SEntry& entry : pLog->GetEntries())
        if (entry._iChannel == _LOG_ERROR_)
            errors << entry._sText.ToStdString();
    EXPECT_EQ("", errors.str());

    if (pMap != nullptr)
    {
        // The count includes province 0, so the real ones are 1 to 319, with land up to 248 and
        // sea from 249.
        EXPECT_EQ(320, pMap->GetNumProvinces());
        EXPECT_EQ(249, pMap->GetSeaStart());
        for (std::int32_t iId = 1; iId < pMap->GetNumProvinces(); ++iId)
        {
            const CProvinceTemplate* pTemplate = pMap->GetProvinceTemplate(iId);
            EXPECT_FALSE(pTemplate->GetPixels().empty()) << "province " << iId << " has no pixels";
            EXPECT_GT(pTemplate->GetAdjacencyCount(), 0) << "province " << iId << " has no neighbours";
            for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            {
                const CAdjacency& adjacency = pTemplate->GetAdjacency(i);
                const CProvinceTemplate* pOther = pMap->GetProvinceTemplate(adjacency._iProvince);
                const std::int32_t iBack = pOther->FindNeighbour(iId);
                // An ASSERT, because the negative index of a missing entry must not reach
                // GetAdjacency below.
                ASSERT_GE(iBack, 0) << iId << " lists " << adjacency._iProvince << ", not the other way";
                // Each side marks a river crossing by its own border path, so only that kind may
                // differ, and only where this side's path crosses a river outside this province.
                const std::int32_t iBackKind = pOther->GetAdjacency(iBack)._iKind;
                if (adjacency._iKind == CAdjacency::_KIND_RIVER_ && iBackKind == CAdjacency::_KIND_NORMAL_)
                {
                    bool bCrossesRiver = false;
                    // One point is enough, but it must lie on a river, here a value below 254, and
                    // outside this province.
                    for (const CIntPoint& point : pTemplate->GetPathEntry(i)._aPoints)
                        bCrossesRiver = bCrossesRiver || (pMap->GetRiverAt(point) < 254 && pMap->GetProvinceTemplateAt(point) != pTemplate);
                    EXPECT_TRUE(bCrossesRiver) << iId << " - " << adjacency._iProvince;
                }
                else if (adjacency._iKind != CAdjacency::_KIND_NORMAL_ || iBackKind != CAdjacency::_KIND_RIVER_)
                {
                    // Other kinds must be equal on both sides. The pair normal here and river
                    // there is passed over, because it is checked when the loop comes to the other
                    // province.
                    EXPECT_EQ(adjacency._iKind, iBackKind) << iId << " - " << adjacency._iProvince;
                }
                EXPECT_FALSE(pTemplate->GetPathEntry(i)._aPoints.empty()) << "no path " << iId << " - " << adjacency._iProvince;
            }
            // The centre of a bent province could fall into a neighbour; movement and drawing
            // aside, the pixel under it must belong to the province itself. The same holds for the
            // unit position.
            EXPECT_EQ(pTemplate, pMap->GetProvinceTemplateAt(pTemplate->GetCentre())) << "centre of " << iId;
            EXPECT_EQ(pTemplate, pMap->GetProvinceTemplateAt(pTemplate->_unitPosition)) << "unit position of " << iId;
            EXPECT_NE(nullptr, pMap->GetTerrainAt(pTemplate->GetCentre())) << "terrain under " << iId;
        }
    }
    // The map goes first, while the log target and the game folder it was made with are still set.
    DestroyMapLogic();
    SetLogTarget(nullptr);
    CHostPath::SetGameFolder(CString());
    CHostPath::ClearCache();
#endif
}

namespace
{
    // The bundled world's map in a fresh user folder; skipped without an assembled world.
    class CBundledMapTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
#ifndef QEV_GAME_DIR
            GTEST_SKIP() << "no assembled game folder in this build";
#else
            // Must come before CreateMapLogic, so that whatever the map writes lands in the
            // temporary folder.
            _pEnvironment = std::make_unique<CScopedEnvironment>("QEV_USER_DIR", _user.Path().c_str());
            CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
            CHostPath::ClearCache();
            SetLogTarget(new CMemoryLogTarget);
            _pMap = CreateMapLogic();
#endif
        }

        // GoogleTest calls this after a skipped SetUp too, so DestroyMapLogic also runs when no
        // map was made.
        void TearDown() override
        {
            DestroyMapLogic();
            SetLogTarget(nullptr);
            CHostPath::SetGameFolder(CString());
            CHostPath::ClearCache();
        }

        // A file that cannot be opened gives an empty string. Binary mode keeps the bytes as they
        // are, which the comparisons need.
        static std::string ReadFile(const std::string& sPath)
        {
            std::ifstream file(sPath, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }

        // FNV-1a over every path's neighbour, points and raw cost, province by province.
        static std::uint64_t PathDigest(const CMapLogic& map)
        {
            std::uint64_t iHash = 14695981039346656037ull;
            // Feeds eight bytes, lowest first, taken by shifting, so the digest does not depend on
            // the byte order of the machine: 258 goes in as 2, 1 and six zeros. FNV-1a applies the
            // XOR before the multiplication; the other order gives another digest.
            const auto Add = [&iHash](std::int64_t iValue) {
                for (int i = 0; i < 8; ++i)
                {
                    iHash ^= static_cast<std::uint8_t>(iValue >> (8 * i));
                    iHash *= 1099511628211ull;
                }
            };
            for (std::int32_t iId = 1; iId < map.GetNumProvinces(); ++iId)
            {
                const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iId);
                for (std::int32_t i = 0; i < pTemplate->GetPathCount(); ++i)
                {
                    const CProvincePath& path = pTemplate->GetPathEntry(i);
                    Add(pTemplate->GetNeighbour(i));
                    Add(pTemplate->GetAdjacency(i)._iKind);
                    // The raw value keeps every bit of the cost, with no rounding that could hide
                    // a difference.
                    Add(path.GetCost().GetRaw());
                    // The count marks where a path ends, so points moved from one path to the next
                    // change the digest.
                    Add(static_cast<std::int64_t>(path._aPoints.size()));
                    // Packs x into the upper and y into the lower 32 bits: (1, 2) becomes
                    // 0x100000002. The unsigned cast keeps a negative y from overwriting x with
                    // its sign bits.
                    for (const CIntPoint& point : path._aPoints)
                        Add((static_cast<std::int64_t>(point.x) << 32) | static_cast<std::uint32_t>(point.y));
                }
            }
            return iHash;
        }

        CTempFolder _user;
        std::unique_ptr<CScopedEnvironment> _pEnvironment;
        CMapLogic* _pMap = nullptr;
    };
}

#ifdef QEV_GAME_DIR
TEST_F(CBundledMapTest, ItsMapCacheIsReadAsBuiltAndRebuildsToTheSameBytes)
{
    ASSERT_NE(nullptr, _pMap);
    // If the caches had to be rebuilt, the comparisons below would not be about the files the
    // world brings.
    ASSERT_FALSE(_pMap->MustRebuildCaches()) << "the assembled world carries its caches";
    CMapCache cache;
    EXPECT_TRUE(cache.WasRead()) << "the world's map.bin is current";
    const std::string sBundled = ReadFile(std::string(QEV_GAME_DIR) + "/map/cache/map.bin");
    const std::vector<std::uint8_t> aRead = cache.Serialise();
    // The sizes come first, because std::equal goes by the length of aRead and would read past a
    // shorter file.
    ASSERT_EQ(sBundled.size(), aRead.size());
    EXPECT_TRUE(std::equal(aRead.begin(), aRead.end(), reinterpret_cast<const std::uint8_t*>(sBundled.data())));
    // Computes the content again in the same object, which until now held what was read; aRead
    // keeps the earlier bytes for the comparison.
    cache.Build();
    EXPECT_TRUE(aRead == cache.Serialise()) << "a build gives the bytes that were read";
    ASSERT_TRUE(cache.Write());
    EXPECT_TRUE(std::filesystem::exists(_user.Join("map/cache/map.bin"))) << "written to the user folder";
    // A new object, made after the writing, must accept the files as current.
    EXPECT_FALSE(CMapCache().IsStale());
}

// The paths feed movement on every machine: the same bits in every build configuration and
// on every search. The digest was recorded once (again when the map's rows came to count from
// the south); a change of it changes every game.
TEST_F(CBundledMapTest, EveryPathIsTheRecordedOneAndASearchWritesTheWorldsBytes)
{
    ASSERT_NE(nullptr, _pMap);
    // Taken before the searches below replace the paths, so it describes what was loaded.
    const std::uint64_t iRead = PathDigest(*_pMap);
    EXPECT_EQ(0xbeb9222497b730c7ull, iRead) << std::hex << iRead;
    for (std::int32_t iId = 1; iId < _pMap->GetNumProvinces(); ++iId)
    {
        CProvinceTemplate& province = *_pMap->GetProvinceTemplate(iId);
        ASSERT_TRUE(province.BuildPaths(true));
        // The costs are part of the digest, so they have to be computed again for the new paths
        // before it is taken a second time.
        province.ComputePathCosts();
        const std::string sName = "map/cache/" + std::to_string(iId) + "-paths.bin";
        // The search has written its file to the user folder, and it must equal the world's own
        // byte for byte. The ASSERT stops at the first province that differs.
        ASSERT_EQ(ReadFile(std::string(QEV_GAME_DIR) + "/" + sName), ReadFile(_user.Join(sName))) << sName;
    }
    // The files alone do not show what the templates now hold in memory, so the digest is compared
    // as well.
    EXPECT_EQ(iRead, PathDigest(*_pMap)) << "a search finds the paths the world carries";
}
#endif
