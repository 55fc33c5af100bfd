// CMapLogic: turns the map folder into the static world map. It reads default.map, which
// names every other map file, gives every province id its colour, creates one province
// template per id and builds, in a fixed order, the pixel map with bounding boxes, the
// neighbours, terrains, rivers, heights, trees, continents, positions and climate; then it
// answers the map queries, constant after loading. One instance (CreateMapLogic).
//
// Promises, because map files come from mods:
// - a default.map that does not read cleanly, a file key it lacks, a missing map file and a
//   bitmap that fails its checks all throw CFileException naming the file, and no map is
//   left behind; start-up reports it and stops;
// - bitmaps are validated before use: the provinces bitmap has 24 bits, terrain, rivers
//   and topology 8 bits, all of one size within 2000 x 1000 pixels;
// - ids read from the adjacencies, continent and climate files outside 1..max_provinces-1
//   are logged and skipped; the adjacencies file ends at its end row or its end;
// - every query answers a defined value for points outside the map.
// The map wraps east to west (column width is column 0), not north to south. Province 0
// stands for no province: colours no definition row names resolve to it, and it is never
// anybody's neighbour.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/fixedpoint.h"
#include "foundation/intpair.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "map/intpoint.h"

class CBitmap;
class CContinent;
class CPersistentReader;
class CProvinceTemplate;
class CTerrain;
class CTreeDefinition;

// Told how far the build of the caches has come: iDone of iTotal steps, first with 0.
using CMapProgress = std::function<void(std::int32_t iDone, std::int32_t iTotal)>;

class CMapLogic : public CPersistent
{
public:
    static constexpr std::int32_t _MAX_WIDTH_ = 2000;
    static constexpr std::int32_t _MAX_HEIGHT_ = 1000;
    // Far above any map this game draws; keeps a mistyped count from a mod from asking
    // for gigabytes of tables.
    static constexpr std::int32_t _MAX_PROVINCES_ = 65536;

    // Becomes the map logic of the process (an earlier one is deleted); reads nothing.
    CMapLogic();
    ~CMapLogic() override;

    // One key of default.map.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // default.map was read cleanly: the whole build.
    void PostRead() override;
    void Init();
    // True once Init has run to its end.
    bool IsInitialized() const;

    // Loading phases, in load order (public for the tests of each phase).
    void LoadDefinitions();
    void LoadTreeDefinitions();
    void LoadTerrainDefinitions();
    void LoadContinents();
    void LoadTerrainBitmap();
    void BuildBoundingBoxes();
    void BuildAdjacencies();
    void LoadAdjacencies();
    void AssignContinents();
    void CalcProvinceCenters();
    void LoadPositions();
    void LoadClimate();
    // Writes every template's entry to the positions file.
    void SavePositions() const;

    // Provinces.
    std::int32_t GetNumProvinces() const;
    std::int32_t GetSeaStart() const;
    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    // 0 when no definition row has the colour.
    std::int32_t GetProvinceIdByColor(std::uint32_t iRed, std::uint32_t iGreen, std::uint32_t iBlue) const;
    // -1 for pure black, pure white and points outside the map.
    std::int32_t GetProvinceIdAtPixel(std::int32_t iX, std::int32_t iY) const;
    // The pixel map's template; null for black, white and points outside the map.
    CProvinceTemplate* GetProvinceTemplateAt(const CIntPoint& point) const;
    // The template of an id; outside the table it logs and answers template 0.
    CProvinceTemplate* GetProvinceTemplate(std::int32_t iId) const;
    std::uint32_t GetProvinceColor(std::int32_t iId) const;
    // Empties every template's pixel list; the pixel map stays.
    void ClearProvincePixels();

    // Terrain, rivers, heights.
    CTerrain* GetTerrainAt(const CIntPoint& point) const;
    // 4 minus the index's position in its terrain's list, at least 0; 0 for a pixel whose
    // index has no terrain.
    std::int32_t GetTerrainColorRank(const CIntPoint& point) const;
    CTerrain* FindTerrain(const CString& sTag) const;
    std::int32_t CountTerrains() const;
    // Distinct terrains of the colour table, in index order of first appearance.
    std::vector<CTerrain*> GetTerrains() const;
    std::int32_t GetColorTableSize() const;
    CTerrain* GetTerrainOfIndex(std::int32_t iIndex) const;
    // The points of the box, row by row, whose terrain index is 255.
    std::vector<CIntPoint> CollectIndex255Pixels(const CIntPair& position, const CIntPair& size) const;
    // The rivers byte; 255 (no river) outside the map.
    std::uint8_t GetRiverAt(const CIntPoint& point) const;
    float GetAltitudeAt(const CIntPoint& point) const;
    float GetHeightAt(float fX, float fY) const;

    // Trees and continents.
    CTreeDefinition* FindTreeDefinition(const CString& sName) const;
    std::vector<CTreeDefinition*> GetTreeDefinitions() const;
    CContinent* FindContinent(const CString& sTag) const;
    // The continent a province was assigned to; null when none.
    CContinent* GetContinentOf(std::int32_t iId) const;

    // Caches. The stamp cache/time holds the byte sum of the stamp files; the caches count as
    // current while no checked file is newer than the stamp and the sum still matches. The
    // map logic writes the stamp once both caches are built and written, so a second start
    // reuses them.
    bool IsCacheOutdated() const;
    // False when the stamp could not be written (logged).
    bool WriteCacheStamp() const;
    bool MustRebuildCaches() const;
    std::vector<CString> GetCacheCheckFiles() const;
    std::vector<CString> GetStampFiles() const;
    // The byte sum of the stamp files, as the stamp holds it.
    std::uint32_t ComputeStampValue() const;
    // Fills the sea-distance table, from its cache file when current; false when a cache
    // write failed (logged; the table in memory is whole).
    bool CalcNavalDistances();
    bool ReadNavalDistances();
    // 0 when either province has no port index.
    CFixedPoint GetNavalDistance(std::int32_t iA, std::int32_t iB) const;
    // Asks the memory for the table entry GetNavalDistance reads, once the two provinces'
    // templates came.
    void PrefetchNavalDistance(std::int32_t iA, std::int32_t iB) const;
    // Straight distance of the two centres, the short way round the east-west edge.
    CFixedPoint GetDistance(std::int32_t iA, std::int32_t iB) const;
    const CString& GetCacheStampFile() const;
    const CString& GetNavalDistanceFile() const;
    const CString& GetTopologyFile() const;
    // Told of the cache build while Init runs.
    void SetProgress(const CMapProgress& progress);

    std::int32_t GetPortCount() const;
    const CBitmap* GetProvincesBitmap() const;
    const CBitmap* GetTerrainBitmap() const;
    const CBitmap* GetRiversBitmap() const;
    const CBitmap* GetTopologyBitmap() const;

private:
    // A file key's path; throws when default.map gave none.
    const CString& RequireFile(const CString& sPath, const char* pKey) const;
    // Reads a bitmap of the given depth within the map limits; throws naming the file.
    std::unique_ptr<CBitmap> LoadBitmap(const CString& sPath, std::uint32_t iBits) const;
    // Throws unless the bitmap has the provinces bitmap's size.
    void CheckSize(const CBitmap& bitmap, const CString& sPath) const;
    // The port rule of a "port" key for template T.
    void ApplyPort(CProvinceTemplate& province);
    void ApplyPositionBlock(CPersistentReader& reader, CProvinceTemplate& province);
    bool IsValidProvince(std::int32_t iId) const;
    // Province paths of every template from id 1, then their costs; false when a cache
    // write failed.
    bool BuildProvincePaths();
    void ReportProgress(std::int32_t iDone, std::int32_t iTotal) const;

    bool _bInitialized;                                 // Init ran to its end
    bool _bRebuildCaches;                               // the caches are computed afresh
    CString _sDefaultMapFile;                           // resolved once by the constructor
    CString _sCacheStampFile;
    CString _sNavalDistanceFile;
    CMapProgress _progress;                             // told of the cache build
    std::vector<std::int32_t> _aColorBuckets[512];      // ids by (r + g + b) mod 512, file order
    CString _sAdjacenciesFile;                          // resolved paths of the file keys
    CString _sPositionsFile;
    CString _sProvincesFile;
    CString _sTerrainFile;
    CString _sTopologyFile;
    CString _sRiversFile;
    CString _sClimateFile;
    std::unique_ptr<CBitmap> _pProvincesBitmap;         // 24 bits; the map's size
    std::unique_ptr<CBitmap> _pTerrainBitmap;           // 8 bits: terrain indices
    std::unique_ptr<CBitmap> _pTopologyBitmap;          // 8 bits: heights
    std::unique_ptr<CBitmap> _pRiversBitmap;            // 8 bits: below 254 is river
    CString _sDefinitionsFile;
    CString _sTerrainDefinitionFile;
    CString _sContinentFile;
    std::vector<std::uint32_t> _aProvinceColors;        // max_provinces + 1 packed colours
    CString _sTreeDefinitionFile;
    std::vector<std::unique_ptr<CTreeDefinition>> _aTrees;  // file order
    std::int32_t _iSeaStart;                            // "sea_starts"
    std::int32_t _iProvinceCount;                       // "max_provinces"
    CTerrain* _aTerrainTable[256];                      // terrain of each bitmap index
    std::vector<std::unique_ptr<CTerrain>> _aTerrains;  // file order
    std::vector<std::unique_ptr<CContinent>> _aContinents;  // file order
    std::vector<CContinent*> _aProvinceContinents;      // by id, until provinces carry it
    std::vector<std::unique_ptr<CProvinceTemplate>> _aTemplates;    // by id
    std::vector<CProvinceTemplate*> _aPixelMap;         // width x height, row-major
    std::int32_t _iPortCount;                           // sea-distance table indices given
    std::vector<float> _aNavalDistances;                // port count x port count, row-major
};

// The path of a file of the map folder by the folder's mod mode.
CString GetMapFilePath(const CString& sName);
// The path of a cache file of the map folder: a mod that replaces or extends the map keeps
// its own caches.
CString GetMapCacheFilePath(const CString& sName);
// The modification time of a map file as a read of the path finds it; false when none.
bool GetMapFileTime(const CString& sPath, std::filesystem::file_time_type& time);
// Reads default.map and builds the map; throws CFileException naming the file that failed.
CMapLogic* CreateMapLogic(const CMapProgress& progress = CMapProgress());
CMapLogic* GetMapLogic();
void DestroyMapLogic();

inline bool CMapLogic::IsInitialized() const { return _bInitialized; }
inline std::int32_t CMapLogic::GetNumProvinces() const { return _iProvinceCount; }
inline std::int32_t CMapLogic::GetSeaStart() const { return _iSeaStart; }
inline std::int32_t CMapLogic::GetColorTableSize() const { return 256; }
inline std::int32_t CMapLogic::GetPortCount() const { return _iPortCount; }
inline bool CMapLogic::MustRebuildCaches() const { return _bRebuildCaches; }
inline const CString& CMapLogic::GetCacheStampFile() const { return _sCacheStampFile; }
inline const CString& CMapLogic::GetNavalDistanceFile() const { return _sNavalDistanceFile; }
inline const CString& CMapLogic::GetTopologyFile() const { return _sTopologyFile; }
inline void CMapLogic::SetProgress(const CMapProgress& progress) { _progress = progress; }
inline const CBitmap* CMapLogic::GetProvincesBitmap() const { return _pProvincesBitmap.get(); }
inline const CBitmap* CMapLogic::GetTerrainBitmap() const { return _pTerrainBitmap.get(); }
inline const CBitmap* CMapLogic::GetRiversBitmap() const { return _pRiversBitmap.get(); }
inline const CBitmap* CMapLogic::GetTopologyBitmap() const { return _pTopologyBitmap.get(); }
