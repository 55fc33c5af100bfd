// The world generator's work: builds the generated part of the bundled world from the text
// sources in data/.
//
// Reads data/source/map/ (map.txt, coast.txt, provinces.csv, seazones.csv, rivers.txt),
// data/map/default.map and data/map/terrain.txt, and writes into <game folder>/map/ the
// province, terrain, river and topology bitmaps plus the text files that are computed
// rather than typed (definition.csv, adjacencies.csv, positions.txt, continent.txt,
// climate.txt). From data/source/sound/effects.txt it writes short synthesised WAV files, and
// from data/source/gfx/cursors.txt the mouse cursors of gfx/cursors/ (cursorbuilder.h), and
// from data/source/gfx/interface.txt the interface textures of gfx/interface/ and from
// data/source/gfx/textures.txt the scene textures of gfx/ and from data/source/gfx/loadingscreens.txt
// the loading pictures of gfx/loadingscreens/ (interfaceartbuilder.h), and from
// data/source/gfx/models.txt the models of gfx/models/ with their textures (modelbuilder.h),
// and from the countries and their colours of data/common/ the flags of gfx/flags/
// (flagbuilder.h).
//
// Deterministic: the same sources give the same bytes. No clock, no hashed containers,
// one random sequence of its own seeded from map.txt; all float work is plain IEEE
// arithmetic in a fixed order.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "animationbuilder.h"
#include "backendinterfacebuilder.h"
#include "buttoniconbuilder.h"
#include "cityviewbuilder.h"
#include "combatinterfacebuilder.h"
#include "cursorbuilder.h"
#include "flagbuilder.h"
#include "frontendinterfacebuilder.h"
#include "lobbyinterfacebuilder.h"
#include "multiplayerinterfacebuilder.h"
#include "ingameinterfacebuilder.h"
#include "ingamesidebuilder.h"
#include "alertinterfacebuilder.h"
#include "countrywindowsbuilder.h"
#include "outlinerinterfacebuilder.h"
#include "tutorialinterfacebuilder.h"
#include "unitmarkersbuilder.h"
#include "interfaceartbuilder.h"
#include "gamemenuinterfacebuilder.h"
#include "networkgameinterfacebuilder.h"
#include "ledgericonbuilder.h"
#include "ledgerinterfacebuilder.h"
#include "modelbuilder.h"
#include "provincepagesbuilder.h"
#include "maptexturebuilder.h"
#include "randomsequence.h"
#include "unitwindowsbuilder.h"
#include "worldbuilder.h"
#include "mapmodelbuilder.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    using namespace WorldFiles;

    // Key = value pairs of a simple text file (no blocks).
    std::map<std::string, std::string> ReadKeyValues(const fs::path& path)
    {
        // A std::map keeps the pairs sorted by key, and a key given twice ends with its last
        // value, because each line assigns over the earlier one.
        std::map<std::string, std::string> out;
        for (const std::string& line : ReadLines(path))
        {
            if (line.empty())
                continue;
            // The line splits at its first '=', so a value may hold further '=' signs.
            size_t eq = line.find('=');
            if (eq == std::string::npos)
                Fail("line without '=' in " + path.string() + ": " + line);
            std::string v = Trim(line.substr(eq + 1));
            // Quotes come off only as a pair. The length test matters for a value that is a single
            // quote: front and back would be the same character, and size() - 2 would wrap to a
            // huge number.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
                v = v.substr(1, v.size() - 2);
            out[Trim(line.substr(0, eq))] = v;
        }
        return out;
    }

    // Smooth value noise in [0, 1) from a hashed lattice; the same (x, y, seed) always gives the same value.
    double LatticeValue(int32_t x, int32_t y, uint32_t iSeed)
    {
        // Unsigned arithmetic wraps at 32 bits by definition, so negative lattice coordinates and
        // large products give the same hash on every platform.
        uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + iSeed * 2246822519u;
        // The shifts and the multiplication mix the bits, so that neighbouring lattice points get
        // unrelated values instead of a visible gradient.
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        // The low 24 bits divided by 2^24 give a value from 0 up to just below 1: 0x800000 gives
        // 0.5. The divisor is exact in a double, so no rounding can reach 1.
        return double(h & 0xFFFFFF) / double(0x1000000);
    }

    // Value noise with cells fCell pixels wide: the four lattice values around the point are
    // blended by its place inside the cell. For x = 30 and fCell = 24, fx is 1.25, so the point
    // lies a quarter of the way between columns 1 and 2, and after smoothing tx is 0.15625.
    double Noise(double x, double y, double fCell, uint32_t iSeed)
    {
        double fx = x / fCell, fy = y / fCell;
        // floor rather than a plain cast, so that a negative coordinate falls into the cell to its
        // lower side and tx and ty stay within 0 to 1.
        int32_t ix = int32_t(std::floor(fx)), iy = int32_t(std::floor(fy));
        double tx = fx - ix, ty = fy - iy;
        // The smoothing curve has zero slope at 0 and at 1, so the noise shows no crease where two
        // cells meet.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        double a = LatticeValue(ix, iy, iSeed), b = LatticeValue(ix + 1, iy, iSeed);
        double c = LatticeValue(ix, iy + 1, iSeed), d = LatticeValue(ix + 1, iy + 1, iSeed);
        double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

    // Three layers of Noise, from coarse to fine, each with its own seed so that they do not
    // repeat one another. The weights add up to 1, so the sum keeps the range of a single layer
    // and callers can compare it with fixed thresholds such as 0.62.
    double FractalNoise(double x, double y, uint32_t iSeed)
    {
        return Noise(x, y, 24.0, iSeed) * 0.5 + Noise(x, y, 9.0, iSeed + 1) * 0.3 + Noise(x, y, 3.5, iSeed + 2) * 0.2;
    }

    // Linear mapping from degrees to pixels. With a height of 1000, north at 80 and 10 pixels per
    // degree, latitude 80 gives y = 1000 and latitude 70 gives y = 900, so row numbers grow to the
    // north and the north edge itself lies just past the last row.
    struct SProjection
    {
        int _iWidth = 0, _iHeight = 0;
        double _fWest = 0, _fNorth = 0, _fScaleX = 1, _fScaleY = 1;
        double X(double fLon) const { return (fLon - _fWest) * _fScaleX; }
        // Rows count from the south edge: the 3D map looks along +y to the north, so a map
        // whose first row is the south one shows north at the top of the screen.
        double Y(double fLat) const { return double(_iHeight) - (_fNorth - fLat) * _fScaleY; }
    };

    // A closed outline. The last point joins the first when the ring is painted, so the source
    // need not repeat it.
    struct SRing
    {
        std::string _sKind; // land, sea, void
        std::string _sName;
        std::vector<std::pair<double, double>> _Points; // pixel coordinates
    };

    // One record serves land provinces and sea zones alike. Its index in _Provinces equals _iId,
    // and the generator steps pass that index around as the province id.
    struct SProvince
    {
        int _iId = 0;
        std::string _sName;
        double _fLon = 0, _fLat = 0;
        std::string _sTerrain;
        std::string _sContinent;
        bool _bLand = true;
        // Pixel chosen by PlaceSeeds. It can differ from the projected longitude and latitude when
        // that spot was of the wrong kind or already taken.
        int _iSeedX = 0, _iSeedY = 0;
        // Filled by the generator.
        std::vector<int> _Pixels; // pixel indices, row order
        // Land and sea neighbours together. ComputeAdjacency enters both directions, so if a lists
        // b, b lists a. The ordered set also keeps walks over it in the same order from run to
        // run.
        std::set<int> _Neighbours;
        // Stored as 0xRRGGBB. Zero stays with province 0 and matches the black of void pixels in
        // provinces.bmp.
        uint32_t _iColor = 0;
    };

    // Values of the bytes in _Mask. Void belongs to no province: GrowProvinces does not enter it,
    // and the topology bitmap gives it height 0 like the sea.
    enum
    {
        _MASK_SEA_ = 0,
        _MASK_LAND_ = 1,
        _MASK_VOID_ = 2
    };

    // One object makes one build. The readers append to its tables and the later steps fill the
    // per-pixel arrays from them, so a second Run on the same object would start with the old rows
    // still in place.
    class CWorldBuilderImpl
    {
    public:
        // Only stores the two folders; nothing is read or written until Run.
        CWorldBuilderImpl(fs::path dataDir, fs::path gameDir)
            : _DataDir(std::move(dataDir)), _GameDir(std::move(gameDir))
        {
        }

        // The steps communicate through members, so their order matters: the mask needs the rings,
        // the seeds need the mask, growth needs the seeds and the cleaned mask, and the writers
        // need the finished owners, pixels, colours and neighbours.
        void Run()
        {
            ReadSources();
            PaintCoasts();
            PlaceSeeds();
            // Comes after PlaceSeeds because a region is kept or dropped by whether a seed lies in
            // it, and before GrowProvinces because growth follows the changed mask.
            CleanComponents();
            GrowProvinces();
            CollectPixels();
            AssignColors();
            ComputeAdjacency();
            WriteProvinceBitmap();
            WriteTerrainBitmap();
            WriteTopologyBitmap();
            _MapTextures.Write(_GameDir);
            // Must come before WriteAdjacencies, which looks for river crossings in the _River
            // array filled here.
            WriteRiverBitmap();
            WriteDefinitions();
            WriteAdjacencies();
            WritePositions();
            WriteContinents();
            WriteClimate();
            WriteSounds();
            _Cursors.Write(_GameDir);
            _InterfaceArt.Write(_GameDir);
            _SceneArt.Write(_GameDir);
            _ShoreArt.Write(_GameDir);
            _LoadingScreens.Write(_GameDir);
            // Picks its picture from the files in gfx/loadingscreens/, so the loading pictures
            // have to be written first.
            WriteFirstLoadingScreen();
            _Models.Write(_GameDir);
            _MapObjects.Write(_GameDir);
            _Animations.Write(_GameDir);
            _Flags.Write(_GameDir);
            CLedgerInterfaceBuilder(_Flags).Write(_GameDir);
            CLedgerIconBuilder(_DataDir).Write(_GameDir);
            ButtonIcons::Write(_GameDir);
            CInGameInterfaceBuilder().Write(_GameDir);
            CGameMenuInterfaceBuilder().Write(_GameDir);
            CCombatInterfaceBuilder(CCombatInterfaceBuilder::ReadTerrainKeys(_DataDir / "map" / "terrain.txt")).Write(_GameDir);
            CNetworkGameInterfaceBuilder().Write(_GameDir);
            CInGameSideInterfaceBuilder().Write(_GameDir);
            CAlertInterfaceBuilder().Write(_GameDir);
            CCountryWindowsBuilder().Write(_GameDir);
            COutlinerInterfaceBuilder().Write(_GameDir);
            CTutorialInterfaceBuilder().Write(_GameDir);
            CProvincePagesBuilder(ReadGraphicalCultures((_DataDir / "common" / "graphicalculturetype.txt").string()),
                                  CProvincePagesBuilder::ReadBuildingTags((_DataDir / "common" / "buildings.txt").string()))
                .Write(_GameDir);
            CFrontEndInterfaceBuilder().Write(_GameDir);
            CMultiplayerInterfaceBuilder().Write(_GameDir);
            CLobbyInterfaceBuilder().Write(_GameDir);
            CUnitWindowsBuilder().Write(_GameDir);
            CCityViewBuilder(ReadGraphicalCultures((_DataDir / "common" / "graphicalculturetype.txt").string()))
                .Write(_GameDir);
            CBackEndInterfaceBuilder(_Flags, ReadGraphicalCultures((_DataDir / "common" / "graphicalculturetype.txt").string()))
                .Write(_GameDir);
        }

    private:
        // --- sources -------------------------------------------------------------------------

        void ReadSources()
        {
            fs::path src = _DataDir / "source" / "map";
            auto kv = ReadKeyValues(src / "map.txt");
            // Looks up a key that map.txt has to give. The code relies on Fail not returning,
            // since the next statement reads through the iterator. As a result the defaults of the
            // members set below are replaced in every successful build.
            auto need = [&](const char* k)
            {
                auto it = kv.find(k);
                if (it == kv.end())
                    Fail(std::string("map.txt lacks ") + k);
                return ToDouble(it->second, "map.txt");
            };
            // The numbers are read as doubles and cut to whole pixels, so a width of 1024.7 would
            // count as 1024.
            _Proj._iWidth = int(need("width"));
            _Proj._iHeight = int(need("height"));
            _Proj._fWest = need("west");
            _Proj._fNorth = need("north");
            _Proj._fScaleX = need("pixels_per_degree_x");
            _Proj._fScaleY = need("pixels_per_degree_y");
            // A double holds whole numbers up to 2^53 exactly, so a seed anywhere in the 32-bit
            // range passes through unchanged.
            _iSeed = uint32_t(need("seed"));
            _iStraitPixels = int(need("strait_pixels"));
            _iMinIsland = int(need("min_island_pixels"));
            // The upper bound keeps the map to at most 2,000,000 pixels, so a pixel index fits the
            // int of _Pixels and the 32-bit index of the growth queue. The lower bound leaves room
            // inside the two-pixel rim that PaintCoasts clears of land.
            if (_Proj._iWidth < 16 || _Proj._iHeight < 16 || _Proj._iWidth > 2000 || _Proj._iHeight > 1000)
                Fail("map size must lie within 16 x 16 and 2000 x 1000");

            // Needs the projection set above, because ring points are turned into pixels while
            // they are read.
            ReadRings(src / "coast.txt");
            // Comes before the province tables, which check each row's terrain against the tags
            // found here.
            ReadTerrains(_DataDir / "map" / "terrain.txt");

            // Province 0 stands for no province.
            _Provinces.push_back(SProvince());
            ReadProvinceTable(src / "provinces.csv", true);
            // The table now holds province 0 and the land, so its size is the first sea id: 100
            // land provinces give 101. Later code tells land from sea by comparing ids with this
            // number, which is why the land table has to be read first.
            _iSeaStart = int(_Provinces.size());
            ReadProvinceTable(src / "seazones.csv", false);

            // A missing key gives an empty string here and atoi turns that into 0, so it shows up
            // as a mismatch in the message below.
            auto dm = ReadKeyValues(_DataDir / "map" / "default.map");
            int iMax = std::atoi(dm["max_provinces"].c_str());
            int iSea = std::atoi(dm["sea_starts"].c_str());
            // max_provinces counts province 0 as well: 100 land provinces and 20 sea zones need
            // max_provinces = 121 and sea_starts = 101.
            if (iMax != int(_Provinces.size()) || iSea != _iSeaStart)
            {
                Fail("default.map says max_provinces = " + std::to_string(iMax) +
                     ", sea_starts = " + std::to_string(iSea) + " but the sources give " +
                     std::to_string(_Provinces.size()) + " and " + std::to_string(_iSeaStart));
            }
            ReadRivers(src / "rivers.txt");
            _Cursors.Read(_DataDir / "source" / "gfx" / "cursors.txt");
            _InterfaceArt.Read(_DataDir / "source" / "gfx" / "interface.txt");
            _SceneArt.Read(_DataDir / "source" / "gfx" / "textures.txt");
            _ShoreArt.Read(_DataDir / "source" / "gfx" / "shore.txt");
            _LoadingScreens.Read(_DataDir / "source" / "gfx" / "loadingscreens.txt");
            _Models.Read(_DataDir / "source" / "gfx" / "models.txt");
            _MapTextures.Read(src / "textures.txt");
            _MapObjects.Read(_DataDir / "source" / "gfx" / "mapobjects.txt");
            _Animations.Read(_DataDir / "source" / "gfx" / "anims.txt");
            // This source text is composed in memory from the cultures, buildings and units of
            // data/common, so there is no file under source/gfx to edit for it.
            _Animations.Read(MakeMapModelSource(ReadGraphicalCultures((_DataDir / "common" / "graphicalculturetype.txt").string()),
                                                ReadOnMapBuildings((_DataDir / "common" / "buildings.txt").string()),
                                                ReadShipTypes((_DataDir / "common" / "units").string())),
                             "map models");
            _Flags.Read(_DataDir / "common" / "countries.txt", _DataDir / "common" / "country_colors.txt");
            _InterfaceArt.Read(MakeOrderMarkerArt(), "order markers");
            _Animations.Read(MakeWorkModelSource(ReadReligionGroups((_DataDir / "common" / "religion.txt").string())),
                             "work models");
        }

        void ReadRings(const fs::path& path)
        {
            // The parser has two states. While pCur is null the next line must be a ring header,
            // kind and name; otherwise lines are points, longitude before latitude, until "end".
            SRing* pCur = nullptr;
            int iLine = 0;
            for (const std::string& line : ReadLines(path))
            {
                // Counted before the test for empty lines, so blank lines count too and the number
                // in a message stays in step with the lines read.
                ++iLine;
                if (line.empty())
                    continue;
                // Only the first two words of a line are taken, so a ring name is one word and
                // anything after it is ignored.
                std::istringstream in(line);
                std::string a, b;
                in >> a >> b;
                if (!pCur)
                {
                    if (a != "land" && a != "sea" && a != "void")
                        Fail(path.string() + ":" + std::to_string(iLine) + ": ring kind expected");
                    _Rings.push_back(SRing{a, b, {}});
                    // The pointer into the vector stays valid while points are added, because a
                    // new ring is pushed only when pCur is null.
                    pCur = &_Rings.back();
                }
                else if (a == "end")
                {
                    // Fewer than three points enclose no area and would paint nothing.
                    if (pCur->_Points.size() < 3)
                        Fail("ring " + pCur->_sName + " has fewer than 3 points");
                    pCur = nullptr;
                }
                else
                {
                    double lon = ToDouble(a, path.string()), lat = ToDouble(b, path.string());
                    pCur->_Points.push_back({_Proj.X(lon), _Proj.Y(lat)});
                }
            }
            // Still inside a ring at the end of the file: without this test a forgotten "end"
            // would go unnoticed for the last ring.
            if (pCur)
                Fail("ring " + pCur->_sName + " lacks its end");
        }

        // Reads the colour lists of the game's own terrain file (tag = { color = { ... } ... }).
        void ReadTerrains(const fs::path& path)
        {
            std::ifstream in(path, std::ios::binary);
            if (!in)
                Fail("cannot read " + path.string());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The text is first cut into words, with comments dropped, and the words are then
            // walked with a brace depth. Blocks and fields that are not colour lists are passed
            // over without being understood.
            std::vector<std::string> tokens;
            std::string cur;
            bool bComment = false;
            for (char c : text)
            {
                if (bComment)
                {
                    if (c == '\n')
                        bComment = false;
                    continue;
                }
                if (c == '#')
                {
                    bComment = true;
                    continue;
                }
                // Braces and '=' are tokens of their own even without blanks around them:
                // "color={1 2}" gives color, =, {, 1, 2, }.
                if (c == '{' || c == '}' || c == '=')
                {
                    if (!cur.empty())
                        tokens.push_back(cur);
                    cur.clear();
                    tokens.push_back(std::string(1, c));
                }
                else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                {
                    if (!cur.empty())
                        tokens.push_back(cur);
                    cur.clear();
                }
                else
                    cur += c;
            }
            // The last word of the file may have no blank or brace after it to push it out.
            if (!cur.empty())
                tokens.push_back(cur);
            // Depth 0 holds the terrain tags, depth 1 the fields of one terrain. A "color" at a
            // greater depth is not taken.
            int depth = 0;
            std::string sTag;
            for (size_t i = 0; i < tokens.size(); ++i)
            {
                const std::string& t = tokens[i];
                if (t == "{")
                {
                    ++depth;
                    continue;
                }
                if (t == "}")
                {
                    --depth;
                    continue;
                }
                if (depth == 0 && i + 1 < tokens.size() && tokens[i + 1] == "=")
                {
                    sTag = t;
                    _TerrainOrder.push_back(t);
                    continue;
                }
                if (depth == 1 && t == "color" && i + 2 < tokens.size() && tokens[i + 2] == "{")
                {
                    // From "color" at i, the '=' is at i + 1, the '{' at i + 2 and the first
                    // number at i + 3.
                    size_t j = i + 3;
                    // Numbers are appended, so several colour lists under one tag add up. The
                    // first number matters most, since WriteTerrainBitmap gives it the largest
                    // share of the pixels.
                    for (; j < tokens.size() && tokens[j] != "}"; ++j)
                        _TerrainColors[sTag].push_back(std::atoi(tokens[j].c_str()));
                    // Continues at the closing brace, which the loop's own step then passes.
                    // Neither brace of the list reaches the depth count, so depth stays at 1.
                    i = j;
                }
            }
            // TerrainOf answers "ocean" for pixels without a province, so that tag must have an
            // index even if no row of the tables names it.
            for (const char* need : {"ocean", "inland_ocean"})
                if (_TerrainColors[need].empty())
                    Fail(std::string("terrain.txt lacks ") + need);
        }

        void ReadProvinceTable(const fs::path& path, bool bLand)
        {
            int iLine = 0;
            // Both tables fill the same vector; they differ in that land rows carry their own id
            // and a continent, while sea rows have neither.
            for (const std::string& line : ReadLines(path))
            {
                ++iLine;
                if (line.empty())
                    continue;
                std::vector<std::string> f = Split(line, ';');
                std::string where = path.string() + ":" + std::to_string(iLine);
                SProvince p;
                p._bLand = bLand;
                if (bLand)
                {
                    // Extra columns after the sixth are accepted and ignored.
                    if (f.size() < 6)
                        Fail(where + ": id;name;lon;lat;terrain;continent expected");
                    p._iId = std::atoi(f[0].c_str());
                    // The id has to equal the index the row is about to get. Province 0 is already
                    // in the vector, so the first row must say 1, and a gap or a swapped pair of
                    // rows stops the build.
                    if (p._iId != int(_Provinces.size()))
                        Fail(where + ": ids must run 1, 2, 3 ... in order");
                    p._sName = f[1];
                    p._fLon = ToDouble(f[2], where);
                    p._fLat = ToDouble(f[3], where);
                    p._sTerrain = f[4];
                    p._sContinent = f[5];
                }
                else
                {
                    if (f.size() < 4)
                        Fail(where + ": name;lon;lat;terrain expected");
                    // A sea zone's id comes from its place in the file, so inserting a row shifts
                    // the ids of the zones after it.
                    p._iId = int(_Provinces.size());
                    p._sName = f[0];
                    p._fLon = ToDouble(f[1], where);
                    p._fLat = ToDouble(f[2], where);
                    p._sTerrain = f[3];
                }
                // The lookup adds an empty list for an unknown tag, so this test catches a
                // misspelt terrain as well as one that has no colours. Later steps rely on it and
                // read the colours without checking again.
                if (_TerrainColors[p._sTerrain].empty())
                    Fail(where + ": unknown terrain " + p._sTerrain);
                // The name goes unquoted into definition.csv and adjacencies.csv, where ';'
                // separates the fields.
                if (p._sName.find(';') != std::string::npos)
                    Fail(where + ": name holds ';'");
                _Provinces.push_back(p);
            }
        }

        void ReadRivers(const fs::path& path)
        {
            // The same two states as in ReadRings: a header line, then points until "end". The
            // points run from source to mouth, since WriteRiverBitmap takes the first as the
            // source and widens the river along the list.
            std::vector<std::pair<double, double>>* pCur = nullptr;
            for (const std::string& line : ReadLines(path))
            {
                if (line.empty())
                    continue;
                std::istringstream in(line);
                std::string a, b;
                in >> a >> b;
                if (!pCur)
                {
                    if (a != "river")
                        Fail("rivers.txt: 'river NAME' expected");
                    _Rivers.emplace_back();
                    // _RiverNames grows together with _Rivers, so one index serves both.
                    _RiverNames.push_back(b);
                    pCur = &_Rivers.back();
                }
                else if (a == "end")
                    pCur = nullptr;
                else
                    pCur->push_back({_Proj.X(ToDouble(a, "rivers.txt")), _Proj.Y(ToDouble(b, "rivers.txt"))});
            }
        }

        // --- land and sea ----------------------------------------------------------------------

        int W() const { return _Proj._iWidth; }
        int H() const { return _Proj._iHeight; }

        // Rings are filled by the even-odd rule, sampled at pixel centres.
        void PaintCoasts()
        {
            // Everything starts as sea and the rings paint over one another in file order. A "sea"
            // ring for a lake therefore has to follow the land ring around it.
            _Mask.assign(size_t(W()) * H(), _MASK_SEA_);
            for (const SRing& ring : _Rings)
            {
                uint8_t v = ring._sKind == "land" ? _MASK_LAND_ : ring._sKind == "sea" ? _MASK_SEA_ : _MASK_VOID_;
                const auto& pts = ring._Points;
                for (int y = 0; y < H(); ++y)
                {
                    // The row is tested along the line through its pixel centres.
                    double cy = y + 0.5;
                    std::vector<double> xs;
                    for (size_t i = 0; i < pts.size(); ++i)
                    {
                        auto a = pts[i], b = pts[(i + 1) % pts.size()];
                        // An edge counts when its ends lie on different sides of the line. Using
                        // <= for both ends puts a corner exactly on the line on one side, so two
                        // edges meeting there are not counted wrongly, and a horizontal edge drops
                        // out before it could divide by zero below.
                        if ((a.second <= cy) == (b.second <= cy))
                            continue;
                        // The x at which the edge crosses the line, interpolated between its two
                        // ends.
                        xs.push_back(a.first + (cy - a.second) * (b.first - a.first) / (b.second - a.second));
                    }
                    // Sorted from west to east, the crossings pair up as entry and exit of the
                    // ring's inside.
                    std::sort(xs.begin(), xs.end());
                    for (size_t k = 0; k + 1 < xs.size(); k += 2)
                    {
                        // Takes the pixels whose centres lie between the crossings: 2.3 and 5.7
                        // give x0 = ceil(1.8) = 2 and x1 = floor(5.2) = 5. The limits against 0
                        // and W() - 1 let a ring reach beyond the map.
                        int x0 = std::max(0, int(std::ceil(xs[k] - 0.5)));
                        int x1 = std::min(W() - 1, int(std::floor(xs[k + 1] - 0.5)));
                        for (int x = x0; x <= x1; ++x)
                            _Mask[size_t(y) * W() + x] = v;
                    }
                }
            }
            // Land keeps two pixels from every edge of the map.
            for (int y = 0; y < H(); ++y)
                for (int x = 0; x < W(); ++x)
                    if ((x < 2 || y < 2 || x >= W() - 2 || y >= H() - 2) && _Mask[size_t(y) * W() + x] == _MASK_LAND_)
                    {
                        Warn("land at the map edge at " + std::to_string(x) + "," + std::to_string(y) +
                             " turned into void");
                        // Void rather than sea, so that no sea zone grows into the strip. Sea
                        // pixels at the edge stay as they are.
                        _Mask[size_t(y) * W() + x] = _MASK_VOID_;
                    }
        }

        // Moves each seed to the nearest pixel of its own kind.
        void PlaceSeeds()
        {
            for (size_t i = 1; i < _Provinces.size(); ++i)
            {
                SProvince& p = _Provinces[i];
                // floor keeps a seed slightly west or south of the map at a negative pixel instead
                // of moving it to pixel 0; the search below can still find a place inside the map.
                int x = int(std::floor(_Proj.X(p._fLon))), y = int(std::floor(_Proj.Y(p._fLat)));
                uint8_t want = p._bLand ? _MASK_LAND_ : _MASK_SEA_;
                bool bFound = false;
                // Searches square rings of growing radius around the wanted pixel, from the pixel
                // itself up to 59 steps away. The first fitting pixel ends the search; within a
                // ring the lowest row comes first, and in it the lowest column, so the choice is
                // repeatable.
                for (int r = 0; r < 60 && !bFound; ++r)
                {
                    for (int dy = -r; dy <= r && !bFound; ++dy)
                        for (int dx = -r; dx <= r && !bFound; ++dx)
                        {
                            // Skips the inside of the square, which the smaller radii have already
                            // tested.
                            if (std::max(std::abs(dx), std::abs(dy)) != r)
                                continue;
                            int qx = x + dx, qy = y + dy;
                            if (qx < 0 || qy < 0 || qx >= W() || qy >= H())
                                continue;
                            // A pixel has one owner, so two provinces cannot start from the same
                            // one. Where two seeds compete, the lower id keeps the place.
                            if (_Mask[size_t(qy) * W() + qx] == want && !SeedTaken(qx, qy))
                            {
                                p._iSeedX = qx;
                                p._iSeedY = qy;
                                bFound = true;
                            }
                        }
                }
                if (!bFound)
                    Fail("no " + std::string(p._bLand ? "land" : "sea") + " near the seed of " + p._sName);
                // A small shift is normal on a coast; a larger one often means that the
                // coordinates or the coastline need a look.
                if (std::abs(p._iSeedX - x) > 6 || std::abs(p._iSeedY - y) > 6)
                    Warn("seed of " + p._sName + " moved " + std::to_string(p._iSeedX - x) + "," +
                         std::to_string(p._iSeedY - y));
                // Entered at once, so that SeedTaken sees it when the next province is placed.
                _SeedAt[size_t(p._iSeedY) * W() + p._iSeedX] = int(i);
            }
        }

        // Uses the same row-major index as the pixel arrays, so CleanComponents can look up its
        // flat indices directly.
        bool SeedTaken(int x, int y) const { return _SeedAt.count(size_t(y) * W() + x) != 0; }

        // Small islands without a seed sink; sea without a seed (lakes, the far ocean) becomes void.
        void CleanComponents()
        {
            // -1 marks a pixel not yet reached; after that it holds the number of its region. Void
            // is skipped and keeps -1.
            std::vector<int> comp(_Mask.size(), -1);
            int iComp = 0;
            for (size_t start = 0; start < _Mask.size(); ++start)
            {
                if (comp[start] >= 0 || _Mask[start] == _MASK_VOID_)
                    continue;
                uint8_t kind = _Mask[start];
                std::vector<size_t> members;
                // A flood fill with its own stack: a region can cover most of the map, which would
                // be too deep for recursive calls.
                std::vector<size_t> stack{start};
                comp[start] = iComp;
                bool bSeeded = false;
                while (!stack.empty())
                {
                    size_t p = stack.back();
                    stack.pop_back();
                    members.push_back(p);
                    if (_SeedAt.count(p))
                        bSeeded = true;
                    int x = int(p % W()), y = int(p / W());
                    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                    for (int k = 0; k < 4; ++k)
                    {
                        // The map is joined at its west and east edges, so x wraps while y does
                        // not. Adding W() first keeps the left side of % from going negative: x =
                        // 0 with a step of -1 on a map 1000 wide gives 999.
                        int qx = (x + dx[k] + W()) % W(), qy = y + dy[k];
                        if (qy < 0 || qy >= H())
                            continue;
                        size_t q = size_t(qy) * W() + qx;
                        if (comp[q] < 0 && _Mask[q] == kind)
                        {
                            comp[q] = iComp;
                            stack.push_back(q);
                        }
                    }
                }
                ++iComp;
                // A region holding at least one seed stays as it is, whatever its size.
                if (bSeeded)
                    continue;
                if (kind == _MASK_LAND_)
                {
                    // With a limit of 40, an unseeded island of 39 pixels sinks and one of 40
                    // stays. The kept one has no owner until the last loop of GrowProvinces.
                    if (int(members.size()) < _iMinIsland)
                    {
                        // The pixels turn into sea, which a sea zone growing around them can then
                        // take.
                        for (size_t p : members)
                            _Mask[p] = _MASK_SEA_;
                    }
                    else
                    {
                        Warn("land of " + std::to_string(members.size()) + " pixels near " +
                             std::to_string(members[0] % W()) + "," + std::to_string(members[0] / W()) +
                             " has no province seed; it joins the nearest province");
                    }
                }
                else
                {
                    // Growth could not reach this water from a seed, so as void it stands openly
                    // as belonging to no province.
                    for (size_t p : members)
                        _Mask[p] = _MASK_VOID_;
                }
            }
        }

        // Each province grows from its seed over pixels of its own kind, nearest seed first
        // (distance stretched by noise so that borders are not straight). Growth only crosses
        // 4-neighbours, so every province is one connected region.
        void GrowProvinces()
        {
            // 0 means no owner. The test for a free pixel and the readers of the finished array
            // depend on it.
            _Owner.assign(_Mask.size(), 0);
            // A claim by one province on one pixel, with the stretched distance as its price.
            struct SItem
            {
                double _fPriority;
                uint32_t _iPixel;
                int _iProvince;
                // std::priority_queue hands out its largest item, so the comparison is reversed to
                // get the smallest distance first. Equal distances are settled by pixel and then
                // by province, which makes the result independent of the order of the pushes.
                bool operator<(const SItem& o) const
                {
                    if (_fPriority != o._fPriority)
                        return _fPriority > o._fPriority;
                    if (_iPixel != o._iPixel)
                        return _iPixel > o._iPixel;
                    return _iProvince > o._iProvince;
                }
            };
            std::priority_queue<SItem> queue;
            // Distance 0 puts the seeds at the front of the queue, so every province gets its own
            // seed pixel before any growth happens.
            for (size_t i = 1; i < _Provinces.size(); ++i)
                queue.push({0.0, uint32_t(size_t(_Provinces[i]._iSeedY) * W() + _Provinces[i]._iSeedX), int(i)});
            while (!queue.empty())
            {
                SItem it = queue.top();
                queue.pop();
                // Several provinces, or one province from several sides, can queue the same pixel.
                // The cheapest claim is taken first and the later ones are dropped here.
                if (_Owner[it._iPixel] != 0)
                    continue;
                _Owner[it._iPixel] = it._iProvince;
                const SProvince& p = _Provinces[it._iProvince];
                int x = int(it._iPixel % W()), y = int(it._iPixel / W());
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    int qx = (x + dx[k] + W()) % W(), qy = y + dy[k];
                    if (qy < 0 || qy >= H())
                        continue;
                    size_t q = size_t(qy) * W() + qx;
                    if (_Owner[q] != 0 || _Mask[q] != (p._bLand ? _MASK_LAND_ : _MASK_SEA_))
                        continue;
                    // The distance is measured from the seed to the pixel, not along the way
                    // taken. This keeps provinces compact, while the steps between 4-neighbours
                    // still stop them from leaping across water.
                    double ex = qx - p._iSeedX, ey = qy - p._iSeedY;
                    // The noise scales the distance by 0.8 to 1.2: a pixel 10 away costs 10 with
                    // noise 0.5 and 8 with noise 0. The noise depends on the pixel alone, so rival
                    // provinces see the same factor there.
                    double d = std::sqrt(ex * ex + ey * ey) * (0.8 + 0.4 * FractalNoise(qx, qy, _iSeed));
                    queue.push({d, uint32_t(q), it._iProvince});
                }
            }
            // Unseeded land that was kept joins the nearest land seed.
            for (size_t q = 0; q < _Mask.size(); ++q)
            {
                // What remains are the unseeded islands that CleanComponents kept. They go to the
                // nearest land seed in a straight line, so a province can have a part that is not
                // joined to the rest.
                if (_Mask[q] != _MASK_LAND_ || _Owner[q] != 0)
                    continue;
                int x = int(q % W()), y = int(q / W());
                double best = 1e30;
                int iBest = 0;
                for (int i = 1; i < _iSeaStart; ++i)
                {
                    double ex = x - _Provinces[i]._iSeedX, ey = y - _Provinces[i]._iSeedY;
                    double d = ex * ex + ey * ey;
                    if (d < best)
                    {
                        best = d;
                        iBest = i;
                    }
                }
                _Owner[q] = iBest;
            }
        }

        void CollectPixels()
        {
            // Walking the pixels in index order leaves each list in row order, which decides ties
            // in NearestPixel.
            for (size_t q = 0; q < _Owner.size(); ++q)
                if (_Owner[q] > 0)
                    _Provinces[_Owner[q]]._Pixels.push_back(int(q));
            // Besides catching a province squeezed out by its neighbours, this guarantees that no
            // list is empty; NearestPixel and the averages in WritePositions need at least one
            // pixel.
            for (size_t i = 1; i < _Provinces.size(); ++i)
                if (_Provinces[i]._Pixels.size() < 4)
                    Fail("province " + _Provinces[i]._sName + " has almost no pixels");
        }

        // Distinct colours, never pure black or white, spread so that neighbours differ clearly.
        void AssignColors()
        {
            // A sequence derived from the map seed. Provinces draw from it in id order, so adding
            // one in the middle changes the colours of those after it.
            CRandomSequence seq(_iSeed * 7 + 3);
            std::set<uint32_t> used;
            for (size_t i = 1; i < _Provinces.size(); ++i)
            {
                for (;;)
                {
                    uint32_t c = seq.Next() & 0xFFFFFF;
                    // Black is the colour of void pixels in provinces.bmp, and a repeated colour
                    // would make two provinces one. A refused value is simply followed by the next
                    // draw.
                    if (c == 0 || c == 0xFFFFFF || used.count(c))
                        continue;
                    used.insert(c);
                    _Provinces[i]._iColor = c;
                    break;
                }
            }
        }

        void ComputeAdjacency()
        {
            // Looking right and up one row from each pixel is enough, since every shared edge is
            // met from one of its sides and entered for both provinces. The right neighbour wraps
            // around the map's seam.
            for (int y = 0; y < H(); ++y)
                for (int x = 0; x < W(); ++x)
                {
                    int a = _Owner[size_t(y) * W() + x];
                    if (a == 0)
                        continue;
                    int right = _Owner[size_t(y) * W() + (x + 1) % W()];
                    // Past the last row the value is 0, which the loop below treats as no
                    // province.
                    int below = y + 1 < H() ? _Owner[size_t(y + 1) * W() + x] : 0;
                    for (int b : {right, below})
                        if (b != 0 && b != a)
                        {
                            _Provinces[a]._Neighbours.insert(b);
                            _Provinces[b]._Neighbours.insert(a);
                        }
                }
        }

        // --- bitmaps -------------------------------------------------------------------------

        // Uncompressed bottom-up bitmap; 8-bit files carry a 256-entry palette so viewers show them.
        void WriteBitmap(const std::string& sName, int iBits, const std::vector<uint8_t>& pixels,
                         const std::vector<uint32_t>& palette)
        {
            // Bytes per pixel: 3 for 24-bit files and 1 for 8-bit files, the two kinds written
            // here.
            int bpp = iBits / 8;
            // Bitmap rows are padded to a multiple of 4 bytes: 1001 pixels of 3 bytes make 3003,
            // which becomes 3004.
            uint32_t rowBytes = (uint32_t(W()) * bpp + 3) & ~3u;
            // A file header of 14 bytes and an information header of 40, then for 8-bit files 256
            // palette entries of 4 bytes each. The pixel data starts right after them.
            uint32_t offset = 54 + (iBits == 8 ? 1024 : 0);
            std::vector<uint8_t> out;
            out.push_back('B');
            out.push_back('M');
            Put32(out, offset + rowBytes * H());
            Put16(out, 0);
            Put16(out, 0);
            Put32(out, offset);
            Put32(out, 40);
            Put32(out, uint32_t(W()));
            // A positive height tells readers that the rows are stored from the bottom of the
            // picture upwards.
            Put32(out, uint32_t(H()));
            Put16(out, 1);
            Put16(out, uint16_t(iBits));
            Put32(out, 0);
            Put32(out, 0);
            // Horizontal and vertical resolution in pixels per metre, about 72 per inch.
            Put32(out, 2834);
            Put32(out, 2834);
            Put32(out, iBits == 8 ? 256 : 0);
            Put32(out, 0);
            // The entries are 0xRRGGBB values. A palette shorter than 256 is filled up with greys,
            // so that the table has the size the offset above counts on.
            if (iBits == 8)
                for (int i = 0; i < 256; ++i)
                    Put32(out, i < int(palette.size()) ? palette[i] : uint32_t(i * 0x010101));
            // The last row in memory goes out first. Row 0 is the south edge of the map, so an
            // image viewer shows the south at the top.
            for (int y = H() - 1; y >= 0; --y)
            {
                size_t start = size_t(y) * W() * bpp;
                out.insert(out.end(), pixels.begin() + start, pixels.begin() + start + size_t(W()) * bpp);
                for (uint32_t k = uint32_t(W()) * bpp; k < rowBytes; ++k)
                    out.push_back(0);
            }
            WriteFile(_GameDir / "map" / sName, out);
        }

        void WriteProvinceBitmap()
        {
            std::vector<uint8_t> px(_Owner.size() * 3, 0);
            for (size_t q = 0; q < _Owner.size(); ++q)
            {
                uint32_t c = _Owner[q] > 0 ? _Provinces[_Owner[q]]._iColor : 0; // void pixels stay black: no province
                // Bitmaps store blue, green, red in that order: 0x112233 becomes 33 22 11.
                // definition.csv gives the same colour as red;green;blue.
                px[q * 3 + 0] = uint8_t(c);
                px[q * 3 + 1] = uint8_t(c >> 8);
                px[q * 3 + 2] = uint8_t(c >> 16);
            }
            WriteBitmap("provinces.bmp", 24, px, {});
        }

        // Distance in pixels (4-steps, capped) from each pixel to the nearest pixel of the other kind.
        std::vector<uint8_t> CoastDistance() const
        {
            // 255 stands for not reached. The first pass finds the pixels on either side of a
            // coast and gives them 0; the queue then spreads from all of them together, so the
            // first value a pixel gets is its shortest distance. Void counts as not land.
            std::vector<uint8_t> d(_Mask.size(), 255);
            std::queue<size_t> q;
            for (size_t p = 0; p < _Mask.size(); ++p)
            {
                int x = int(p % W()), y = int(p / W());
                bool land = _Mask[p] == _MASK_LAND_;
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    int qx = (x + dx[k] + W()) % W(), qy = y + dy[k];
                    if (qy < 0 || qy >= H())
                        continue;
                    if ((_Mask[size_t(qy) * W() + qx] == _MASK_LAND_) != land)
                    {
                        d[p] = 0;
                        q.push(p);
                        break;
                    }
                }
            }
            while (!q.empty())
            {
                size_t p = q.front();
                q.pop();
                // Pixels at 40 pass nothing on, so the largest distance is 40 and pixels farther
                // away keep 255. This keeps the byte from overflowing and a distance from being
                // mistaken for the 255 mark.
                if (d[p] >= 40)
                    continue;
                int x = int(p % W()), y = int(p / W());
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    int qx = (x + dx[k] + W()) % W(), qy = y + dy[k];
                    if (qy < 0 || qy >= H())
                        continue;
                    size_t n = size_t(qy) * W() + qx;
                    // Spreads only within the same kind, so land distances are counted over land
                    // and the others over sea and void.
                    if (d[n] == 255 && (_Mask[n] == _MASK_LAND_) == (_Mask[p] == _MASK_LAND_))
                    {
                        d[n] = uint8_t(d[p] + 1);
                        q.push(n);
                    }
                }
            }
            return d;
        }

        const std::string& TerrainOf(size_t q) const
        {
            // Static, because the function returns a reference that must outlive the call.
            static const std::string sOcean = "ocean";
            int o = _Owner[q];
            // Void is drawn as open ocean in the terrain bitmap.
            if (o == 0)
                return sOcean;
            return _Provinces[o]._sTerrain;
        }

        void WriteTerrainBitmap()
        {
            std::vector<uint8_t> px(_Owner.size(), 0);
            for (size_t q = 0; q < _Owner.size(); ++q)
            {
                // at() finds its tag: ReadTerrains insists on "ocean" and ReadProvinceTable on
                // colours for each province's terrain.
                const std::vector<int>& colors = _TerrainColors.at(TerrainOf(q));
                int x = int(q % W()), y = int(q / W());
                // The offset on the seed keeps this pattern apart from the noise that bends the
                // province borders.
                double n = Noise(x, y, 5.0, _iSeed + 11);
                // Noise below 0.6 takes the terrain's first index, and the range above is shared
                // out evenly among the rest. With three indices, 0.7 gives 1 + int(0.5) = 1 and
                // 0.9 gives 1 + int(1.5) = 2.
                size_t k = colors.size() == 1 ? 0 : (n < 0.6 ? 0 : 1 + size_t((n - 0.6) / 0.4 * (colors.size() - 1)));
                // The limit covers noise so close to 1 that rounding would lead past the last
                // index.
                px[q] = uint8_t(colors[std::min(k, colors.size() - 1)]);
                // The peaks of impassable ranges take the index 255 that the map draws apart.
                if (TerrainOf(q) == "impassable_mountains" && !_TerrainColors["pti"].empty() &&
                    FractalNoise(x, y, _iSeed + 31) > 0.62)
                    px[q] = uint8_t(_TerrainColors["pti"].front());
            }
            // The map data is the index of a pixel; these shades belong to the file's palette.
            // Indices without a shade of their own show as grey.
            std::vector<uint32_t> palette(256, 0x808080);
            const uint32_t shades[22] = {0x9CB35A, 0xA8BC66, 0x90A850, 0xB9C46A, 0xC3CC78, 0xC2B66E, 0xB8AC60, 0x8E8B52,
                                         0x85804A, 0x8A7F70, 0x9A9288, 0xD8D8D8, 0x4F7A36, 0x5A8540, 0x2F5A34, 0x3A6540,
                                         0xE0C88A, 0xD6BC7A, 0x2E6B2A, 0x357532, 0x5E7A5A, 0x6A8262};
            for (int i = 0; i < 22; ++i)
                palette[i] = shades[i];
            palette[40] = 0x2A4D7A;
            palette[41] = 0x3A6A8A;
            palette[255] = 0x000000;
            WriteBitmap("terrain.bmp", 8, px, palette);
        }

        void WriteTopologyBitmap()
        {
            std::vector<uint8_t> dist = CoastDistance();
            std::vector<uint8_t> px(_Owner.size(), 0);
            for (size_t q = 0; q < _Owner.size(); ++q)
            {
                // Void is included, so lakes without a zone lie flat like the sea.
                if (_Mask[q] != _MASK_LAND_)
                {
                    px[q] = 0;
                    continue;
                } // sea level and below: height 0
                const std::string& t = TerrainOf(q);
                // Base height and roughness for terrains not named below.
                double base = 20, rough = 12;
                if (t == "hills")
                {
                    base = 50;
                    rough = 25;
                }
                else if (t == "mountains")
                {
                    base = 95;
                    rough = 60;
                }
                else if (t == "impassable_mountains")
                {
                    base = 140;
                    rough = 80;
                }
                else if (t == "marsh")
                {
                    base = 10;
                    rough = 4;
                }
                else if (t == "desert" || t == "steppe")
                {
                    base = 28;
                    rough = 14;
                }
                int x = int(q % W()), y = int(q / W());
                // Land rises over the first pixels from the coast: a shore pixel gets 1/6 of its
                // height and distance 5 the full height. The unreached value 255 gives the full
                // height too.
                double ramp = std::min(1.0, (dist[q] + 1) / 6.0);
                // Inland mountains with noise 0.5 come to 6 + 95 + 30 = 131; on the shore the same
                // values give 6 + 125 / 6, cut to 26.
                double h = 6 + (base + rough * FractalNoise(x, y, _iSeed + 21)) * ramp;
                // The lower limit keeps land above 0, the height of the sea.
                px[q] = uint8_t(std::clamp(int(h), 1, 250));
            }
            std::vector<uint32_t> palette(256);
            for (int i = 0; i < 256; ++i)
                palette[i] = uint32_t(i) * 0x010101;
            WriteBitmap("topology.bmp", 8, px, palette);
        }

        // River pixels: 0 at the source, then 2 + width class (0 .. 3 growing downstream); 255 is no river.
        // A river ends on the first sea pixel it reaches. Pixels that would touch another river are left out.
        void WriteRiverBitmap()
        {
            // Kept as a member because WriteAdjacencies reads it later. 255 marks pixels without a
            // river.
            _River.assign(_Owner.size(), 255);
            for (size_t r = 0; r < _Rivers.size(); ++r)
            {
                std::vector<std::pair<int, int>> path;
                const auto& pts = _Rivers[r];
                for (size_t i = 0; i + 1 < pts.size(); ++i)
                {
                    // The points are cut to whole pixels first, so that the line between them can
                    // be drawn in integers.
                    int x0 = int(pts[i].first), y0 = int(pts[i].second), x1 = int(pts[i + 1].first),
                        y1 = int(pts[i + 1].second);
                    int x = x0, y = y0;
                    // A segment starts where the one before it ended, and that pixel is already in
                    // the path.
                    if (path.empty() || path.back() != std::make_pair(x, y))
                        path.push_back({x, y});
                    // 4-connected line: step along the axis whose next pixel centre the line reaches first.
                    int nx = std::abs(x1 - x0), ny = std::abs(y1 - y0), sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
                    for (int ix = 0, iy = 0; ix < nx || iy < ny;)
                    {
                        // Compares the two crossings without a division. For 4 columns and 2 rows
                        // the steps run x, y, x, x, y, x, spread evenly along the line. One step
                        // moves along one axis, so there are no diagonal jumps.
                        if (iy >= ny || (ix < nx && (1 + 2 * ix) * ny < (1 + 2 * iy) * nx))
                        {
                            x += sx;
                            ++ix;
                        }
                        else
                        {
                            y += sy;
                            ++iy;
                        }
                        path.push_back({x, y});
                    }
                }
                // Keep the line simple: a pixel that touches an earlier pixel of the path cuts the path back
                // to that pixel, so that only consecutive pixels touch and a walker cannot turn in circles.
                std::vector<std::pair<int, int>> clean;
                for (auto p : path)
                {
                    size_t j = 0;
                    // Finds the earliest kept pixel that is the same as or beside the new one. On
                    // a path that does not come back on itself this is the last kept pixel, so
                    // nothing is cut.
                    for (; j < clean.size(); ++j)
                        if (std::abs(clean[j].first - p.first) + std::abs(clean[j].second - p.second) <= 1)
                            break;
                    if (j < clean.size())
                    {
                        bool bSame = clean[j] == p;
                        // Drops the loop after the touching pixel. If the path returns beside the
                        // 4th of 10 pixels, pixels 5 to 10 go and the new one becomes the 5th.
                        clean.erase(clean.begin() + long(j) + 1, clean.end());
                        // The path came back to a kept pixel itself; adding it again would enter
                        // it twice.
                        if (bSame)
                            continue;
                    }
                    clean.push_back(p);
                }
                std::vector<size_t> pixels;
                bool bMouth = false;
                for (auto [x, y] : clean)
                {
                    // The river ends where it leaves the map.
                    if (x < 0 || y < 0 || x >= W() || y >= H())
                        break;
                    size_t q = size_t(y) * W() + x;
                    if (_Mask[q] != _MASK_LAND_ && pixels.empty())
                        continue; // a source in the sea waits for land
                    // The first pixel that is not land is still taken, so the river reaches into
                    // the water by one pixel before the loop stops.
                    pixels.push_back(q);
                    if (_Mask[q] != _MASK_LAND_)
                    {
                        bMouth = true;
                        break;
                    }
                }
                // A warning only: the river is still drawn if it passes the tests below.
                if (!bMouth)
                    Warn("river " + _RiverNames[r] + " does not reach the sea");
                if (pixels.size() < 3)
                {
                    Warn("river " + _RiverNames[r] + " is too short");
                    continue;
                }
                // A river that touches another would let the walker jump between them.
                bool bTouches = false;
                for (size_t q : pixels)
                {
                    // Tested before this river's own pixels are entered, so it cannot be found
                    // touching itself. Where two rivers meet, the one earlier in rivers.txt stays.
                    int x = int(q % W()), y = int(q / W());
                    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                    for (int k = 0; k < 4; ++k)
                    {
                        int qx = x + dx[k], qy = y + dy[k];
                        if (qx >= 0 && qy >= 0 && qx < W() && qy < H() && _River[size_t(qy) * W() + qx] != 255)
                            bTouches = true;
                    }
                }
                if (bTouches)
                {
                    Warn("river " + _RiverNames[r] + " touches another river; left out");
                    continue;
                }
                for (size_t i = 0; i < pixels.size(); ++i)
                {
                    // Splits the river into four parts of equal length. With 100 pixels, pixels 1
                    // to 24 get the value 2, 25 to 49 get 3, 50 to 74 get 4 and the rest 5; pixel
                    // 0 is the source.
                    int w = int(i * 4 / pixels.size());
                    _River[pixels[i]] = uint8_t(i == 0 ? 0 : 2 + std::min(w, 3));
                }
            }
            // White for pixels without a river and blues that darken step by step for the first 13
            // indices.
            std::vector<uint32_t> palette(256, 0xFFFFFF);
            for (int i = 0; i < 13; ++i)
                palette[i] = 0x0000FF - uint32_t(i) * 0x10;
            WriteBitmap("rivers.bmp", 8, _River, palette);
        }

        // --- text --------------------------------------------------------------------------

        void WriteDefinitions()
        {
            std::ostringstream out;
            out << "province;red;green;blue;name;x\n";
            for (size_t i = 1; i < _Provinces.size(); ++i)
            {
                uint32_t c = _Provinces[i]._iColor;
                // The colour has to match the one WriteProvinceBitmap paints, as it is what ties a
                // pixel to its row here.
                out << i << ';' << (c >> 16) << ';' << ((c >> 8) & 255) << ';' << (c & 255) << ';'
                    << _Provinces[i]._sName << ";x\n";
            }
            WriteFile(_GameDir / "map" / "definition.csv", out.str());
        }

        // False for province 0 as well as for sea zones, so owners can be passed in without a
        // separate test for void.
        bool IsLand(int id) const { return id > 0 && id < _iSeaStart; }

        // Two provinces of one coast that are a province apart need no crossing over the bay between them.
        bool ShareLandNeighbour(int a, int b) const
        {
            // Walks the neighbours of a and looks each one up in those of b. Sea zones are left
            // out, since two coasts on one strait usually share one.
            for (int n : _Provinces[a]._Neighbours)
                if (IsLand(n) && _Provinces[b]._Neighbours.count(n))
                    return true;
            return false;
        }

        // Sea crossings between land provinces that do not touch but face each other across a narrow
        // strait; river crossings where a river pixel lies on a land border.
        void WriteAdjacencies()
        {
            // The shortest crossing found so far for each pair. Being ordered by ids, the map also
            // fixes the order of the rows in the file.
            std::map<std::pair<int, int>, std::pair<int, int>> straits; // pair -> (distance², sea zone)
            const int R = _iStraitPixels;
            for (size_t q = 0; q < _Owner.size(); ++q)
            {
                int a = _Owner[q];
                if (!IsLand(a))
                    continue;
                int x = int(q % W()), y = int(q / W());
                for (int dy = -R; dy <= R; ++dy)
                    for (int dx = -R; dx <= R; ++dx)
                    {
                        int d2 = dx * dx + dy * dy;
                        // The search area is a disc of radius R. Squared distances below 4 are
                        // skipped because such pixels have no whole pixel between them for the sea
                        // to fill.
                        if (d2 > R * R || d2 < 4)
                            continue;
                        int qx = (x + dx + W()) % W(), qy = y + dy;
                        if (qy < 0 || qy >= H())
                            continue;
                        int b = _Owner[size_t(qy) * W() + qx];
                        // Taking only b greater than a handles a pair once, from its lower id.
                        // Provinces that already touch need no crossing.
                        if (!IsLand(b) || b <= a || _Provinces[a]._Neighbours.count(b) || ShareLandNeighbour(a, b))
                            continue;
                        // The straight line between must cross only sea (no void, no third land).
                        int iSea = 0;
                        bool bOk = true;
                        // The longer axis moves one pixel per step, and both end pixels are left
                        // out. For dx = 5 and dy = 2 there are four points between, with y offsets
                        // 0, 0, 1 and 1.
                        int steps = std::max(std::abs(dx), std::abs(dy));
                        for (int s = 1; s < steps && bOk; ++s)
                        {
                            int sx = (x + (dx * s) / steps + W()) % W(), sy = y + (dy * s) / steps;
                            int o = _Owner[size_t(sy) * W() + sx];
                            // The line may run over a headland of either province on its way to
                            // the water.
                            if (o == a || o == b)
                                continue;
                            if (o >= _iSeaStart)
                            {
                                // The first sea zone met from the side of a becomes the one the
                                // crossing goes through, even if the line touches another later.
                                if (iSea == 0)
                                    iSea = o;
                            }
                            else
                                bOk = false;
                        }
                        // No sea on the line means that it ran over the two provinces alone, so
                        // there is no strait.
                        if (!bOk || iSea == 0)
                            continue;
                        auto key = std::make_pair(a, b);
                        auto it = straits.find(key);
                        // The strict comparison keeps the first of several equally short
                        // crossings, which keeps the chosen sea zone the same from run to run.
                        if (it == straits.end() || d2 < it->second.first)
                            straits[key] = {d2, iSea};
                    }
            }
            std::set<std::pair<int, int>> rivers;
            for (size_t q = 0; q < _Owner.size(); ++q)
            {
                // The river's mouth pixel lies off the land and is skipped here.
                if (_River[q] == 255 || !IsLand(_Owner[q]))
                    continue;
                int x = int(q % W()), y = int(q / W());
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    int qx = (x + dx[k] + W()) % W(), qy = y + dy[k];
                    if (qy < 0 || qy >= H())
                        continue;
                    int b = _Owner[size_t(qy) * W() + qx];
                    // The pair is stored with the smaller id first, so a border found from both
                    // sides gives one row. Provinces found here touch each other, so a pair cannot
                    // also be among the straits.
                    if (IsLand(b) && b != _Owner[q])
                        rivers.insert({std::min(b, _Owner[q]), std::max(b, _Owner[q])});
                }
            }
            std::ostringstream out;
            out << "From;To;Type;Through;Comment\n";
            for (auto& [key, val] : straits)
                out << key.first << ';' << key.second << ";sea;" << val.second << ';' << _Provinces[key.first]._sName
                    << " - " << _Provinces[key.second]._sName << " across " << _Provinces[val.second]._sName << '\n';
            // River rows have no sea zone to go through and write 0 in that column.
            for (auto& key : rivers)
                out << key.first << ';' << key.second << ";river;0;" << _Provinces[key.first]._sName << " - "
                    << _Provinces[key.second]._sName << '\n';
            out << "-1;-1;;-1;end\n";
            WriteFile(_GameDir / "map" / "adjacencies.csv", out.str());
        }

        // The pixel of the province nearest to (tx, ty).
        int NearestPixel(const SProvince& p, double tx, double ty) const
        {
            double best = 1e30;
            // Needs a province with at least one pixel, which CollectPixels has made sure of.
            int iBest = p._Pixels.front();
            for (int q : p._Pixels)
            {
                // A flat index splits into column q % W() and row q / W().
                double ex = q % W() - tx, ey = q / W() - ty;
                double d = ex * ex + ey * ey;
                // On equal distances the first pixel in row order stays.
                if (d < best)
                {
                    best = d;
                    iBest = q;
                }
            }
            return iBest;
        }

        // Three fixed decimals, so the same number always gives the same text.
        static std::string Fmt(double f)
        {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.3f", f);
            return buf;
        }

        void WritePositions()
        {
            std::ostringstream out;
            out << "# Generated by worldgen: map positions of cities, ports, units and names.\n";
            for (size_t i = 1; i < _Provinces.size(); ++i)
            {
                const SProvince& p = _Provinces[i];
                // The mean of all pixels can lie outside a bent or divided province, so it is used
                // as a target for NearestPixel and not as a position itself.
                double mx = 0, my = 0;
                for (int q : p._Pixels)
                {
                    mx += q % W();
                    my += q / W();
                }
                mx /= double(p._Pixels.size());
                my /= double(p._Pixels.size());
                int centre = NearestPixel(p, mx, my);
                // Adds half a pixel so that the position is the centre of the pixel and not its
                // corner.
                auto pt = [&](int q)
                { return std::string("{ x = ") + Fmt(q % W() + 0.5) + " y = " + Fmt(q / W() + 0.5) + " }"; };
                out << i << " = {\n";
                // Sea zones get no city, unit, port or building positions, just the place of their
                // name.
                if (p._bLand)
                {
                    // Halfway between the seed and the middle of the province, then moved to the
                    // nearest pixel that belongs to it.
                    int city = NearestPixel(p, p._iSeedX * 0.5 + mx * 0.5, p._iSeedY * 0.5 + my * 0.5);
                    // Four columns to the east and two rows to the north of the city, with the
                    // manufactory the same distance to the west. In a small province NearestPixel
                    // may bring them onto the same pixel as the city.
                    int trade = NearestPixel(p, (city % W()) + 4.0, (city / W()) + 2.0);
                    int manu = NearestPixel(p, (city % W()) - 4.0, (city / W()) + 2.0);
                    out << "\tcity = " << pt(city) << "\n";
                    out << "\tunit = { x = " << (centre % W()) << " y = " << (centre / W()) << " }\n";
                    int port = PortPixel(p, city);
                    // A province without coast gets no port lines at all.
                    if (port >= 0)
                    {
                        out << "\tport = " << pt(port) << "\n";
                        out << "\tport_rotation = 0.000\n";
                    }
                    out << "\ttrade = " << pt(trade) << "\n";
                    out << "\tmanufactory = " << pt(manu) << "\n";
                }
                out << "\ttext_position = " << pt(centre) << "\n";
                out << "\ttext_rotation = 0.000\n";
                // The name grows with the side of a square of the same area: 900 pixels give 1.0,
                // while 225 pixels or fewer give 0.5 and 3600 or more give 2.0.
                out << "\ttext_scale = " << Fmt(std::clamp(std::sqrt(double(p._Pixels.size())) / 30.0, 0.5, 2.0))
                    << "\n";
                out << "}\n";
            }
            WriteFile(_GameDir / "map" / "positions.txt", out.str());
        }

        // A sea pixel next to the province: of the sea zone it shares the longest coast with, the one
        // nearest the city. -1 for a province without coast.
        int PortPixel(const SProvince& p, int city) const
        {
            // Counts shared pixel edges per sea zone. A sea pixel touching the province on two
            // sides counts twice, which only lengthens that zone's coast and does not disturb the
            // search for the nearest pixel.
            std::map<int, int> contact;
            std::map<int, std::vector<int>> cells;
            for (int q : p._Pixels)
            {
                int x = q % W(), y = q / W();
                const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k)
                {
                    int qx = (x + dx[k] + W()) % W(), qy = y + dy[k];
                    if (qy < 0 || qy >= H())
                        continue;
                    int n = int(size_t(qy) * W() + qx);
                    int o = _Owner[n];
                    if (o >= _iSeaStart)
                    {
                        contact[o]++;
                        cells[o].push_back(n);
                    }
                }
            }
            if (contact.empty())
                return -1;
            int iZone = 0, iBest = -1;
            // The map runs in id order and the comparison is strict, so of two zones with equally
            // long coasts the lower id is chosen.
            for (auto& [zone, count] : contact)
                if (count > iBest)
                {
                    iBest = count;
                    iZone = zone;
                }
            double best = 1e30;
            int iPixel = -1;
            for (int n : cells[iZone])
            {
                // Compares columns and rows of the two flat indices, so the port ends up on the
                // side of the province where the city stands.
                double ex = n % W() - city % W(), ey = n / W() - city / W();
                double d = ex * ex + ey * ey;
                if (d < best)
                {
                    best = d;
                    iPixel = n;
                }
            }
            return iPixel;
        }

        void WriteContinents()
        {
            std::map<std::string, std::vector<int>> by;
            // Remembers the order in which the continents first appear in provinces.csv; the map
            // alone would give them in alphabetical order.
            std::vector<std::string> order;
            for (int i = 1; i < _iSeaStart; ++i)
            {
                const std::string& c = _Provinces[i]._sContinent;
                if (!by.count(c))
                    order.push_back(c);
                by[c].push_back(i);
            }
            std::ostringstream out;
            out << "# Generated by worldgen from provinces.csv.\n";
            for (const std::string& c : order)
            {
                out << c << " = {";
                int n = 0;
                // Starts a new line before the 1st, 21st, 41st id and so on.
                for (int id : by[c])
                    out << ((n++ % 20) == 0 ? "\n\t" : " ") << id;
                out << "\n}\n";
            }
            WriteFile(_GameDir / "map" / "continent.txt", out.str());
        }

        // Winters follow latitude, harsher to the east and in the mountains; the tropics lie south of
        // 23.5 degrees, except deserts.
        void WriteClimate()
        {
            std::vector<int> tropical, mild, normal, severe;
            for (int i = 1; i < _iSeaStart; ++i)
            {
                const SProvince& p = _Provinces[i];
                // A latitude corrected for harsher winters. A province at 50 north and 40 east
                // counts as 50 + 20 * 0.12 = 52.4 and gets a normal winter; with mountains it
                // would be 56.4. The eastern increase ends at 70 degrees east.
                double lat = p._fLat + (p._fLon > 20 && p._fLon < 70 ? (p._fLon - 20) * 0.12 : 0) +
                             (p._sTerrain == "mountains" ? 4 : 0) + (p._fLon < -30 ? 6 : 0);
                // Uses the plain latitude. The corrections add at most 10 degrees here, so a
                // tropical province stays well below the 45 of a mild winter and does not land in
                // two lists.
                if (p._fLat < 23.5 && p._sTerrain != "desert")
                    tropical.push_back(i);
                // Tested from the coldest down, so a province gets at most one winter; below 45 it
                // gets none.
                if (lat >= 60)
                    severe.push_back(i);
                else if (lat >= 52)
                    normal.push_back(i);
                else if (lat >= 45)
                    mild.push_back(i);
            }
            std::ostringstream out;
            out << "# Generated by worldgen from provinces.csv.\n";
            // A list without ids is still written, as an empty block.
            auto list = [&](const char* key, const std::vector<int>& ids)
            {
                out << key << " = {";
                int n = 0;
                for (int id : ids)
                    out << ((n++ % 20) == 0 ? "\n\t" : " ") << id;
                out << "\n}\n";
            };
            list("tropical", tropical);
            list("mild_winter", mild);
            list("normal_winter", normal);
            list("severe_winter", severe);
            WriteFile(_GameDir / "map" / "climate.txt", out.str());
        }

        // --- sounds ------------------------------------------------------------------------

        // effects.txt: name;file;shape;frequency;seconds;volume. Shapes: tone, chirp, noise, drum.
        // The picture shown while the start-up loads the graphics types, in gfx/firstloadingscreen/:
        // the first loading picture on a plane that fills the loading view (4 by 3 units, its
        // camera 3.6 in front), its top and bottom eighths cut as the other loading screens cut
        // them; lit by nothing, its material glows in full through the models' effect. Its type
        // file lies beside it, outside interface/, so that the start-up reads it once, before
        // every other type; the folder is not the loading pictures', which are listed in turn.
        void WriteFirstLoadingScreen()
        {
            const fs::path pictures = _GameDir / "gfx" / "loadingscreens";
            std::vector<std::string> asPictures;
            for (const auto& entry : fs::directory_iterator(pictures))
                if (entry.path().extension() == ".dds")
                    asPictures.push_back(entry.path().filename().string());
            // Without a loading picture there is nothing to show, and neither the model nor its
            // type file is written.
            if (asPictures.empty())
                return;
            // A folder is listed in no fixed order, so the names are sorted to get the same first
            // picture on every machine.
            std::sort(asPictures.begin(), asPictures.end());
            const fs::path folder = _GameDir / "gfx" / "firstloadingscreen";
            fs::create_directories(folder);
            // The models' effect reads a colour texture and the normal map beside it; with no
            // light the normal map shades nothing, so the picture serves as both.
            for (const char* pName : {"firstloadingscreen_color.dds", "firstloadingscreen_normal.dds"})
                fs::copy_file(pictures / asPictures.front(), folder / pName, fs::copy_options::overwrite_existing);
            // Two triangles make the plane, sharing one normal that points towards the camera. The
            // texture rows run from 0.125 to 0.875, which is what cuts the picture. The texture
            // name must stay the same as the first name in the copy loop above.
            WriteFile(folder / "firstloadingscreen.x",
                      "xof 0303txt 0032\n# Made by worldgen: the first loading screen's plane.\n"
                      "Mesh firstloadingscreen {\n 4;\n -2.0;1.5;0.0;, 2.0;1.5;0.0;, 2.0;-1.5;0.0;, -2.0;-1.5;0.0;;\n"
                      " 2;\n 3;0,1,2;, 3;0,2,3;;\n"
                      " MeshNormals {\n  1;\n  0.0;0.0;-1.0;;\n  2;\n  3;0,0,0;, 3;0,0,0;;\n }\n"
                      " MeshTextureCoords {\n  4;\n  0.0;0.125;, 1.0;0.125;, 1.0;0.875;, 0.0;0.875;;\n }\n"
                      " MeshMaterialList {\n  1;\n  2;\n  0,\n  0;\n"
                      "  Material {\n   1.0;1.0;1.0;1.0;;\n   0.0;\n   0.0;0.0;0.0;;\n   1.0;1.0;1.0;;\n"
                      "   TextureFilename { \"firstloadingscreen_color.dds\"; }\n  }\n }\n}\n");
            // The path to the model is written out here in full, so renaming the folder or the .x
            // file means changing this text as well.
            WriteFile(folder / "firstloadingscreen.gfx",
                      "# The first loading screen (firstloadingscreen.x beside this file), which the start-up\n"
                      "# shows while it loads every graphics type; made by worldgen.\n"
                      "objectTypes = {\n    meshType = {\n        name = \"FirstLoadingScreen\"\n"
                      "        xFile = \"gfx/firstloadingscreen/firstloadingscreen.x\"\n"
                      "        effectFile = \"gfx/FX/mesh.fx\"\n        effect = \"mesh\"\n    }\n}\n");
        }

        void WriteSounds()
        {
            fs::path src = _DataDir / "source" / "sound" / "effects.txt";
            // The sounds are optional: without effects.txt the build goes on and writes none.
            if (!fs::exists(src))
                return;
            int iLine = 0;
            for (const std::string& line : ReadLines(src))
            {
                ++iLine;
                if (line.empty())
                    continue;
                std::vector<std::string> f = Split(line, ';');
                std::string where = src.string() + ":" + std::to_string(iLine);
                if (f.size() < 6)
                    Fail(where + ": name;file;shape;frequency;seconds;volume expected");
                // The name is joined to the game folder. An absolute path would replace that
                // folder in the join, and ".." would lead out of it.
                if (f[1].find("..") != std::string::npos || f[1].empty() || f[1][0] == '/')
                    Fail(where + ": bad file name");
                double freq = ToDouble(f[3], where), secs = ToDouble(f[4], where), vol = ToDouble(f[5], where);
                const int rate = 22050;
                int n = int(secs * rate);
                // Each sound has a sequence of its own, seeded by its line number. Changing one
                // line leaves the noise in the other sounds alone, but moving a line changes its
                // own.
                CRandomSequence seq(_iSeed + uint32_t(iLine));
                // At least one sample, so a sound of zero length still gives a file with one
                // silent sample.
                std::vector<int16_t> samples(size_t(std::max(n, 1)));
                double phase = 0;
                const double kPi = 3.14159265358979323846;
                for (int i = 0; i < n; ++i)
                {
                    double t = double(i) / rate;
                    // The volume rises over the first 10 milliseconds, which avoids a click, and
                    // then falls off to about a twentieth at the end. With a length of zero the
                    // loop does not run, so nothing is divided by zero.
                    double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / secs);
                    double v = 0;
                    if (f[2] == "tone")
                    {
                        // The phase is added up from sample to sample instead of being computed
                        // from t, so the wave stays continuous in the shapes whose frequency
                        // changes.
                        phase += 2 * kPi * freq / rate;
                        v = std::sin(phase) * 0.7 + std::sin(phase * 2) * 0.2;
                    }
                    else if (f[2] == "chirp")
                    {
                        // The frequency climbs evenly from the given value to twice that value.
                        phase += 2 * kPi * freq * (1 + t / secs) / rate;
                        v = std::sin(phase);
                    }
                    else if (f[2] == "noise")
                    {
                        // Stretches a value between 0 and 1 to the range from -1 to 1. The
                        // frequency column has no effect on this shape.
                        v = seq.NextUnit() * 2 - 1;
                    }
                    else if (f[2] == "drum")
                    {
                        // The frequency falls from 1.5 times the given value to the value itself,
                        // with a little noise mixed in for the beat.
                        phase += 2 * kPi * freq * (1.5 - 0.5 * t / secs) / rate;
                        v = std::sin(phase) * 0.8 + (seq.NextUnit() * 2 - 1) * 0.2;
                        // A second, faster decay on top of the common one, so a drum dies away
                        // much sooner than a tone.
                        env *= std::exp(-6.0 * t / secs);
                    }
                    else
                        Fail(where + ": unknown shape " + f[2]);
                    // Limited before scaling, so a large volume flattens the peaks instead of
                    // overflowing. 32000 stays within the 32767 of a 16-bit sample.
                    samples[size_t(i)] = int16_t(std::clamp(v * env * vol, -1.0, 1.0) * 32000.0);
                }
                std::vector<uint8_t> out;
                uint32_t dataBytes = uint32_t(samples.size() * 2);
                PutTag(out, "RIFF");
                // The size counts everything after this field: 36 bytes of headers and the
                // samples. The whole file is 44 bytes longer than its sample data.
                Put32(out, 36 + dataBytes);
                PutTag(out, "WAVE");
                PutTag(out, "fmt ");
                // A format block of 16 bytes: plain PCM, one channel, the sample rate, bytes per
                // second, 2 bytes per sample and 16 bits.
                Put32(out, 16);
                Put16(out, 1);
                Put16(out, 1);
                Put32(out, rate);
                Put32(out, rate * 2);
                Put16(out, 2);
                Put16(out, 16);
                PutTag(out, "data");
                Put32(out, dataBytes);
                // The cast to unsigned keeps the bits of negative samples, so they go out in two's
                // complement as the format wants.
                for (int16_t s : samples)
                    Put16(out, uint16_t(s));
                WriteFile(_GameDir / f[1], out);
            }
        }

        fs::path _DataDir;                                           // the authored world
        fs::path _GameDir;                                           // where the generated files go
        SProjection _Proj;                                           // degrees to pixels
        uint32_t _iSeed = 1;                                         // seed of all noise
        int _iStraitPixels = 6;                                      // widest strait that gets a sea crossing
        int _iMinIsland = 40;                                        // smallest unseeded island that stays land
        // Set between the two province tables. Ids from 1 up to the one before it are land, and
        // ids from it to the end of _Provinces are sea zones.
        int _iSeaStart = 0;                                          // first sea zone id
        std::vector<SRing> _Rings;                                   // coastline rings in paint order
        std::vector<std::string> _TerrainOrder;                      // terrain tags in file order
        std::map<std::string, std::vector<int>> _TerrainColors;      // terrain tag -> bitmap indices
        std::vector<SProvince> _Provinces;                           // index = province id; 0 is no province
        std::vector<std::vector<std::pair<double, double>>> _Rivers; // river polylines in pixels
        std::vector<std::string> _RiverNames;                        // for messages
        // Indexed by y * W() + x with row 0 in the south, the same layout as _Owner and _River.
        std::vector<uint8_t> _Mask;                                  // sea, land or void per pixel
        std::map<size_t, int> _SeedAt;                               // pixel -> province whose seed it is
        // Final once GrowProvinces returns; the pixel lists, neighbours and bitmaps are all
        // derived from it.
        std::vector<int> _Owner;                                     // province id per pixel, 0 for void
        std::vector<uint8_t> _River;                                 // river bitmap
        CCursorBuilder _Cursors;                                     // the mouse cursors of gfx/cursors/
        // The builders from here on follow one pattern: ReadSources hands them their sources, and
        // Run later calls Write with the game folder.
        CInterfaceArtBuilder _InterfaceArt;                          // the interface textures of gfx/interface/
        CInterfaceArtBuilder _SceneArt{"gfx"};                       // the scene textures of gfx/
        CInterfaceArtBuilder _ShoreArt{fs::path("gfx") / "test"};    // the beach strip's textures
        CInterfaceArtBuilder _LoadingScreens{fs::path("gfx") / "loadingscreens"};   // the loading pictures
        CModelBuilder _Models;                                       // the models of gfx/models/
        CMapTextureBuilder _MapTextures;                             // the 3D map's textures of map/
        CAnimationBuilder _MapObjects{fs::path("map") / "terrain" / "mapobjects"};   // the terrain's models
        CAnimationBuilder _Animations{fs::path("gfx") / "anims"};    // the animated map sprites and skins
        // Also handed to the ledger and back-end interface builders in Run, so it has to be read
        // before they are made.
        CFlagBuilder _Flags;                                         // the country flags of gfx/flags/
    };

} // namespace

void CWorldBuilder::Build(const std::string& sDataDir, const std::string& sGameDir)
{
    // A fresh object for each call, so nothing carries over from one build to the next.
    CWorldBuilderImpl builder(sDataDir, sGameDir);
    builder.Run();
}
