/*
 * Each test writes a tiny map into a temporary game folder, loads it, and then checks either the
 * cache files in the user folder or the distances and paths read from them. Map settings are plain
 * fields of the fixture, so they must be changed before Load(), which turns them into files.
 * LoadAgain() writes no map file and only starts the map again, so edits made on disk between two
 * loads decide whether the caches are reused. What must survive a restart is kept as text or
 * numbers and compared with the new map afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "map/provincetemplate.h"
#include "mapfixture.h"

using namespace MapTest;

namespace
{
    // Land 1 (port on sea 5), 2 and 3 in a row, a river through 2, sea 4 and 5; black round the
    // edge keeps every centre off row and column 0.
    class CMapCachesTest : public CMapFixture
    {
    protected:
        void SetUp() override
        {
            // Must run first: the base SetUp() calls SetDefaults(), which would overwrite the grid
            // and texts set below.
            CMapFixture::SetUp();
            const int K = BLACK;
            _iWidth = 8;
            _iHeight = 5;
            _aGrid = {K, K, K, K, K, K, K, K,
                      K, 1, 1, 2, 2, 3, 3, K,
                      K, 1, 1, 2, 2, 3, 3, K,
                      K, 5, 5, 5, 4, 4, 4, K,
                      K, K, K, K, K, K, K, K};
            _iMaxProvinces = 6;
            _iSeaStarts = 4;
            // Reads _iMaxProvinces, so that has to be set already: 6 gives the rows for provinces
            // 1 to 5.
            _sDefinitions = DefaultDefinitions();
            // Only 1 and 3 get a port. Province 2 touches the sea as well but stays without one,
            // which the sea distance test relies on.
            _sPositions = "1 = { port = { x = 1.5 y = 2.5 } }\n3 = { port = { x = 5.5 y = 2.5 } }\n";
        }

        std::string User(const std::string& sRelative) const { return _user.Join(sRelative); }

        std::string ReadUser(const std::string& sRelative) const
        {
            std::ifstream file(User(sRelative), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }

        void WriteUser(const std::string& sRelative, const std::string& sBytes) const
        {
            std::ofstream file(User(sRelative), std::ios::binary | std::ios::trunc);
            file << sBytes;
        }

        // Every province's paths and costs, as one comparable text.
        std::string DescribePaths(const CMapLogic& map) const
        {
            // Costs go in as raw fixed-point values and points in path order, so two texts are
            // equal only if every cost and every step is the same.
            std::string s;
            for (std::int32_t iId = 1; iId < map.GetNumProvinces(); ++iId)
            {
                const CProvinceTemplate* pTemplate = map.GetProvinceTemplate(iId);
                for (std::int32_t i = 0; i < pTemplate->GetPathCount(); ++i)
                {
                    const CProvincePath& path = pTemplate->GetPathEntry(i);
                    s += std::to_string(iId) + ">" + std::to_string(pTemplate->GetNeighbour(i)) + " k"
                       + std::to_string(pTemplate->GetAdjacency(i)._iKind) + " c" + std::to_string(path.GetCost().GetRaw()) + ":";
                    for (const CIntPoint& point : path._aPoints)
                        s.append(" ").append(std::to_string(point.x)).append(",").append(std::to_string(point.y));
                    s += "\n";
                }
            }
            return s;
        }

        // Loads the map afresh and tells whether it rebuilt its caches.
        bool LoadAgain()
        {
            // The old map goes first, so a reference returned by Load() is dead after this call;
            // tests fetch the new map through GetMapLogic().
            DestroyMapLogic();
            CHostPath::ClearCache();
            return CreateMapLogic()->MustRebuildCaches();
        }
    };
}

TEST_F(CMapCachesTest, AFirstStartBuildsTheCachesInTheUserFolderAndASecondReusesThem)
{
    CMapLogic& map = Load();
    EXPECT_TRUE(map.MustRebuildCaches());
    for (const char* pFile : {"map/cache/time", "map/cache/navaldist.bin", "map/cache/1-paths.bin", "map/cache/5-paths.bin"})
        EXPECT_TRUE(std::filesystem::exists(User(pFile))) << pFile;
    EXPECT_FALSE(std::filesystem::exists(_game.Join("map/cache"))) << "the game folder is read-only";
    const std::string sStamp = ReadUser("map/cache/time");
    ASSERT_EQ(4u, sStamp.size());
    // The stamp is stored lowest byte first: bytes 01 02 00 00 read as 1 + 2 * 256 = 513. The
    // casts to uint8_t keep a byte above 0x7F from turning negative, and the top byte is widened
    // to 32 bits unsigned before the shift by 24.
    const std::uint32_t iStamp = static_cast<std::uint8_t>(sStamp[0]) | (static_cast<std::uint8_t>(sStamp[1]) << 8)
                               | (static_cast<std::uint8_t>(sStamp[2]) << 16) | (static_cast<std::uint32_t>(static_cast<std::uint8_t>(sStamp[3])) << 24);
    EXPECT_EQ(map.ComputeStampValue(), iStamp);
    const std::int32_t iPorts = map.GetPortCount();
    // One four-byte value for each ordered pair of ports, so two ports would take 2 * 2 * 4 = 16
    // bytes.
    EXPECT_EQ(static_cast<std::size_t>(iPorts * iPorts * 4), ReadUser("map/cache/navaldist.bin").size());
    const std::string sPaths = DescribePaths(map);
    const CFixedPoint fNaval = map.GetNavalDistance(1, 3);

    EXPECT_FALSE(LoadAgain());
    EXPECT_EQ(sPaths, DescribePaths(*GetMapLogic()));
    EXPECT_EQ(fNaval, GetMapLogic()->GetNavalDistance(1, 3));
}

TEST_F(CMapCachesTest, AChangedMapFileRebuildsEvenWithAnOldFileTime)
{
    Load();
    // Proves that an untouched map reuses its caches; without this, the rebuilds below could not
    // be put down to the changes.
    ASSERT_FALSE(LoadAgain());
    // A map copied with old file times: only the stamp's sum can tell.
    const std::string sPath = _game.Join("map/definitions.csv");
    // Has to be read before Put(), since writing the file gives it a new time.
    const auto oldTime = std::filesystem::last_write_time(sPath);
    // One more line end changes the file's bytes but adds no province row.
    Put("definitions.csv", _sDefinitions + "\n");
    std::filesystem::last_write_time(sPath, oldTime);
    EXPECT_TRUE(LoadAgain());
    // The rebuild above wrote a new stamp, so the changed file now counts as known.
    EXPECT_FALSE(LoadAgain());
    // A newer checked file.
    std::filesystem::last_write_time(_game.Join("map/topology.bmp"), std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    EXPECT_TRUE(LoadAgain());
    // No stamp at all.
    std::filesystem::remove(User("map/cache/time"));
    EXPECT_TRUE(LoadAgain());
}

TEST_F(CMapCachesTest, CacheFilesThatDoNotFitAreBuiltAgain)
{
    CMapLogic& map = Load();
    const std::string sPaths = DescribePaths(map);
    const CFixedPoint fNaval = map.GetNavalDistance(1, 3);
    const std::string sNaval = ReadUser("map/cache/navaldist.bin");
    const std::string sProvince = ReadUser("map/cache/2-paths.bin");
    // The cases below cut at bytes 4, 8 and 12: a path record starts with a four-byte point count,
    // followed by x and y of the first point, four bytes each.
    ASSERT_GT(sProvince.size(), 12u);
    // The low byte of the first count. Were that path empty, bytes 4 to 11 would not be its first
    // point and the coordinate cases would damage something else.
    ASSERT_NE(0, sProvince[0]) << "the first path has a point";
    struct SCase
    {
        const char* pFile;
        std::string sBytes;
    };
    // Numbers are lowest byte first: E8 03 00 00 is 0x3E8 = 1000, and FF FF FF 0F is a count of
    // 268435455. Strings with zero bytes need their explicit length, or they would end at the
    // first zero. Province 1 touches 2 and 5 while 2 touches 1, 3, 4 and 5, so the file of 1 holds
    // the wrong records for 2.
    const SCase aCases[] = {
        {"map/cache/navaldist.bin", sNaval.substr(0, sNaval.size() - 4)},   // short
        {"map/cache/navaldist.bin", sNaval + sNaval},                        // long
        {"map/cache/2-paths.bin", sProvince.substr(0, sProvince.size() - 3)},  // ends in a point
        {"map/cache/2-paths.bin", std::string("\xFF\xFF\xFF\x0F", 4) + sProvince.substr(4)},  // a count beyond the file
        {"map/cache/2-paths.bin", sProvince + std::string(8, '\0')},        // more than the records
        {"map/cache/2-paths.bin", sProvince.substr(0, 4) + std::string("\xE8\x03\0\0", 4) + sProvince.substr(8)},  // x 1000, off the map
        {"map/cache/2-paths.bin", ReadUser("map/cache/1-paths.bin")},  // another neighbour list
        {"map/cache/2-paths.bin", sProvince.substr(0, 8) + std::string("\xFF\xFF\xFF\xFF", 4) + sProvince.substr(12)},  // y -1
    };
    for (const SCase& test : aCases)
    {
        WriteUser(test.pFile, test.sBytes);
        // False although a file is damaged: the stamp still matches, so no full rebuild is asked
        // for and the bad file has to be noticed when it is read.
        EXPECT_FALSE(LoadAgain()) << test.pFile;
        EXPECT_EQ(sPaths, DescribePaths(*GetMapLogic())) << test.pFile << " " << test.sBytes.size();
        EXPECT_EQ(fNaval, GetMapLogic()->GetNavalDistance(1, 3)) << test.pFile;
        EXPECT_EQ(sNaval, ReadUser("map/cache/navaldist.bin"));
        // The repaired file must equal the first one byte for byte. This also means that each case
        // starts from good files.
        EXPECT_EQ(sProvince, ReadUser("map/cache/2-paths.bin"));
    }
    EXPECT_TRUE(Logged("File exception:"));
}

TEST_F(CMapCachesTest, ACacheThatCannotBeWrittenIsLoggedAndTheMapStillLoads)
{
    // A file where the cache folder belongs: no cache can be written.
    std::filesystem::create_directories(User("map"));
    // Opening a stream creates no folders, so the parent folder has to exist before this write.
    WriteUser("map/cache", "in the way");
    CMapLogic& map = Load();
    EXPECT_TRUE(map.IsInitialized());
    EXPECT_TRUE(Logged("File exception:"));
    // The results must be there in memory even though none could be saved.
    EXPECT_GT(map.GetNavalDistance(1, 3), CFixedPoint(0));
    EXPECT_GT(map.GetProvinceTemplate(1)->GetPathEntry(0).GetCost(), CFixedPoint(0));
    // No stamp either, so the next start builds them again.
    std::filesystem::remove(User("map/cache"));
    EXPECT_TRUE(LoadAgain());
    // With the obstacle gone, the load above could write its caches and stamp, so this one reuses
    // them.
    EXPECT_FALSE(LoadAgain());
}

TEST_F(CMapCachesTest, SeaDistancesFollowTheFirstRouteAndNeedPortsOnBothEnds)
{
    CMapLogic& map = Load();
    const CFixedPoint fDistance = map.GetNavalDistance(1, 3);
    // 1 sails from its centre into sea 5, then 4, then into 3.
    const CFixedPoint fExpected = CFixedPoint(static_cast<float>(map.GetDistance(1, 5).ToDouble() + map.GetDistance(5, 4).ToDouble()
                                                                 + map.GetDistance(4, 3).ToDouble()));
    EXPECT_EQ(fExpected, fDistance);
    EXPECT_EQ(fDistance, map.GetNavalDistance(3, 1));
    // Zero stands for no sea route here, not for two places next to each other.
    EXPECT_EQ(CFixedPoint(0), map.GetNavalDistance(1, 2)) << "2 has no port";
    EXPECT_EQ(CFixedPoint(0), map.GetNavalDistance(0, 3));
}

TEST_F(CMapCachesTest, TheStraightDistanceTakesTheShortWayRoundTheEastWestEdge)
{
    const int K = BLACK;
    _iWidth = 30;
    _iHeight = 3;
    _aGrid.assign(90, K);
    // Index 30 + x is the middle one of the three rows. Pixels 4, 5 and 6 put the centre of 1 at x
    // = 5; in the same way 2 is centred on 25 and 3 on 15.
    for (int iX : {4, 5, 6})
        _aGrid[30 + iX] = 1;
    for (int iX : {24, 25, 26})
        _aGrid[30 + iX] = 2;
    _aGrid[30 + 15] = 3;
    _iMaxProvinces = 4;
    _iSeaStarts = 4;
    _sDefinitions = DefaultDefinitions();
    _sPositions = "";
    CMapLogic& map = Load();
    // Straight across it is 25 - 5 = 20, but round the edge 30 - 20 = 10, and the shorter one
    // counts. From 1 to 3 the direct 10 beats the 20 round the edge.
    EXPECT_EQ(CFixedPoint(10), map.GetDistance(1, 2));
    EXPECT_EQ(CFixedPoint(10), map.GetDistance(2, 1));
    EXPECT_EQ(CFixedPoint(10), map.GetDistance(1, 3));
    EXPECT_EQ(CFixedPoint(0), map.GetDistance(2, 2));
}

TEST_F(CMapCachesTest, PathsRunFromUnitPositionToUnitPositionOrPortAndARiverMakesACrossing)
{
    std::vector<std::uint8_t> aRivers(static_cast<std::size_t>(_iWidth * _iHeight), 255);
    // A river down the east column of 2: 3's path into 2 crosses it, 1's does not.
    aRivers[1 * 8 + 4] = 10;
    aRivers[2 * 8 + 4] = 10;
    // MakeFiles() fills in a river bitmap only where none is set, so this one is kept if it is set
    // before Load().
    _sRiversBmp = Bmp8(_iWidth, _iHeight, aRivers);
    CMapLogic& map = Load();
    const CProvinceTemplate* p1 = map.GetProvinceTemplate(1);
    const CProvinceTemplate* p2 = map.GetProvinceTemplate(2);
    const CProvinceTemplate* p3 = map.GetProvinceTemplate(3);
    const CProvinceTemplate* p5 = map.GetProvinceTemplate(5);
    const CProvincePath& to2 = p1->GetPathEntry(p1->FindNeighbour(2));
    // Stops the test here, since front() and back() on an empty path are undefined.
    ASSERT_FALSE(to2._aPoints.empty());
    EXPECT_EQ(p1->_unitPosition, to2._aPoints.front());
    EXPECT_EQ(p2->_unitPosition, to2._aPoints.back());
    // The cost counts both end points: a path of three plains pixels costs 3, not 2.
    EXPECT_EQ(CFixedPoint(static_cast<int>(to2._aPoints.size())), to2.GetCost()) << "plains cost 1 a pixel";
    EXPECT_EQ(CAdjacency::_KIND_NORMAL_, p1->GetAdjacency(p1->FindNeighbour(2))._iKind);
    // The kind belongs to one direction, so 3 to 2 and 2 to 3 may differ.
    EXPECT_EQ(CAdjacency::_KIND_RIVER_, p3->GetAdjacency(p3->FindNeighbour(2))._iKind);
    // 2's own path into 3 runs over the river inside 2, which does not count.
    EXPECT_EQ(CAdjacency::_KIND_NORMAL_, p2->GetAdjacency(p2->FindNeighbour(3))._iKind);
    // Land to sea leaves from the port, sea to land ends at it.
    const CProvincePath& toSea = p1->GetPathEntry(p1->FindNeighbour(5));
    ASSERT_FALSE(toSea._aPoints.empty());
    // The port at x = 1.5, y = 2.5 falls on pixel (1, 2).
    EXPECT_EQ(CIntPoint(1, 2), toSea._aPoints.front());
    EXPECT_EQ(p5->_unitPosition, toSea._aPoints.back());
    const CProvincePath& fromSea = p5->GetPathEntry(p5->FindNeighbour(1));
    ASSERT_FALSE(fromSea._aPoints.empty());
    EXPECT_EQ(CIntPoint(1, 2), fromSea._aPoints.back());
}

TEST_F(CMapCachesTest, APathStepsAcrossTheWestEdgeButNeverThroughAThirdLandProvince)
{
    // 1 on the west edge and 2 on the east edge meet across it; 3 stands between 4 and 5.
    _iWidth = 6;
    _iHeight = 4;
    _aGrid = {3, 3, 3, 3, 3, 3,
              1, 4, 3, 3, 5, 2,
              1, 4, 3, 3, 5, 2,
              3, 3, 3, 3, 3, 3};
    _iMaxProvinces = 6;
    // Equal to _iMaxProvinces, so no province is sea and the path from 4 to 5 has only land to
    // cross.
    _iSeaStarts = 6;
    _sDefinitions = DefaultDefinitions();
    // 4 and 5 share no border; the row 4;5 makes them neighbours, so that there is a path entry to
    // look up.
    _sAdjacencies = "From;To;Type;Through;Comment\n4;5;;0;\n-1;-1;;-1;\n";
    _sPositions = "1 = { unit = { x = 0 y = 1 } }\n2 = { unit = { x = 5 y = 1 } }\n";
    CMapLogic& map = Load();
    const CProvinceTemplate* p1 = map.GetProvinceTemplate(1);
    const CProvincePath& west = p1->GetPathEntry(p1->FindNeighbour(2));
    // With a width of 6, the step from x = 0 to the west lands on x = 5, so two points are enough.
    // The way inland would cross 4, 3 and 5.
    EXPECT_EQ((std::vector<CIntPoint>{CIntPoint(0, 1), CIntPoint(5, 1)}), west._aPoints);
    const CProvinceTemplate* p4 = map.GetProvinceTemplate(4);
    const CProvincePath& blocked = p4->GetPathEntry(p4->FindNeighbour(5));
    // The neighbour entry stays, but with no points. Its cost of 0 therefore means that there is
    // no path, not that the move is free.
    EXPECT_TRUE(blocked._aPoints.empty());
    EXPECT_EQ(CFixedPoint(0), blocked.GetCost());
}
