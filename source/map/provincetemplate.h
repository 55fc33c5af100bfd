// CProvinceTemplate: the static map description of one province id, what the map files and
// the provinces bitmap say about it (pixels, bounding box, neighbours, positions, port,
// climate), as opposed to the changing state of the province object. The map logic creates
// one per id while it loads and fills it; nothing here reads a file.
//
// Promises: at most one adjacency record per neighbour id (AddNeighbour refuses a second);
// GetNeighbour answers 0 and FindNeighbour -1 outside the list; the other adjacency
// accessors take a valid index. Write emits the template's entry of the positions file, or
// nothing when every position is at its default.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "map/adjacency.h"
#include "map/intpoint.h"
#include "map/mappoint.h"
#include "map/provincepath.h"

class CTerrain;

class CProvinceTemplate : public CPersistent
{
public:
    // Where the unit markers of one kind stand: offsets from the centre, height above the map.
    struct SMarkerAnchor
    {
        float x;
        float height;
        float z;
    };
    static constexpr std::int32_t _MARKER_KINDS_ = 4;
    // The local player's view; the simulation never reads it.
    enum
    {
        _VISIBILITY_SEEN_ = 0,
        _VISIBILITY_FOG_ = 1,
        _VISIBILITY_UNDISCOVERED_ = 2
    };

    // Ids below iSeaStart are land; the name is the localised "PROV" + id.
    CProvinceTemplate(std::int32_t iId, std::uint32_t iColor, std::int32_t iSeaStart);
    ~CProvinceTemplate() override;

    // The template's entry of the positions file; rounds the written points to one
    // decimal and keeps the rounded values.
    void Write(CPersistentWriter& writer) const override;

    // Pixels and box, as the bitmap scan finds them.
    void AddPixel(const CIntPoint& point);
    const std::vector<CIntPoint>& GetPixels() const;
    // Empties the pixel list; the storage is kept.
    void ReleasePixels();
    void SetBoundingBox(const CIntPair& position, const CIntPair& size);
    const CIntPair& GetBoundingBoxPosition() const;
    const CIntPair& GetBoundingBoxSize() const;

    // Centroid, centre (the pixel nearest the centroid) and every default position from the
    // pixels; turns each pixel entry into its offset from the centroid.
    void ComputeDefaultPositions();

    // The four marker anchors around the unit position; on land at the height of the pixel
    // under each, on a sea zone at 0. Again whenever the unit position changes.
    void ComputeMarkerAnchors();
    // A copy of the anchor of kind 0 to 3; the first outside that range.
    SMarkerAnchor GetMarkerAnchor(std::int32_t iKind) const;
    void SetVisibility(std::int32_t iState);
    std::int32_t GetVisibility() const;

    // Adjacency.
    std::int32_t GetAdjacencyCount() const;
    const CAdjacency& GetAdjacency(std::int32_t iIndex) const;
    std::int32_t GetNeighbour(std::int32_t iIndex) const;
    std::int32_t FindNeighbour(std::int32_t iProvince) const;
    bool IsNeighbour(std::int32_t iProvince) const;
    // A neighbour by any border but an impassable one.
    bool IsLandNeighbour(std::int32_t iProvince) const;
    void AddNeighbour(const CAdjacency& adjacency);
    void SetAdjacency(std::int32_t iIndex, std::int32_t iKind, std::int32_t iThrough);
    // A sea zone none of whose neighbours is a sea zone (also one with no neighbours).
    bool IsEnclosedSea() const;
    // A land province none of whose neighbours is land (also one with no neighbours).
    bool IsIsland() const;
    // Coastal land on land, coastal sea on a sea zone.
    void MarkCoastal();

    // Pixel paths to the neighbours, one per adjacency record in its order. Read from the
    // province's cache file unless bRebuild is set or the file is missing or does not fit
    // the adjacency list; else searched and written to it. False when a cache write failed
    // (logged; the paths in memory are whole).
    bool BuildPaths(bool bRebuild);
    // Each path's cost from the terrain under its points; an ordinary border whose path
    // crosses a river outside this province becomes a river crossing.
    void ComputePathCosts();
    // The path of adjacency record i; an empty one outside the table.
    const CProvincePath& GetPathEntry(std::int32_t iIndex) const;
    std::int32_t GetPathCount() const;
    // The cache file of the paths: the map folder's cache/<id>-paths.bin.
    CString GetPathCacheFile() const;
    // The paths from the bytes of such a file; false (the table untouched) when they do not
    // fit the adjacency list and the map.
    bool ParsePaths(const std::vector<std::uint8_t>& aBytes);

    // The sea zone the port opens on (0 for none); the route searches read it.
    void SetSeaZone(std::int32_t iSeaZone);
    // Counts every change of what the route searches read of any template (made or destroyed,
    // its neighbours and their kinds, its paths and their costs, its centroid, its sea zone),
    // so that what was worked out from the templates knows when it is out of date.
    static std::uint64_t GetRouteGeneration();

    std::int32_t GetId() const;
    bool IsLand() const;
    std::uint32_t GetColor() const;
    CString GetName() const;
    const CIntPoint& GetCentroid() const;
    const CIntPoint& GetCentre() const;
    bool IsCoastalLand() const;
    bool IsCoastalSea() const;

    // Positions (the positions file and the editor set them).
    CMapPoint _city;                // "city"
    float _fCityNudge;              // "city_nudge"
    CIntPoint _unitPosition;        // "unit"; a sea zone's from "text_position"
    CMapPoint _port;                // "port"
    float _fPortRotation;           // "port_rotation"
    CMapPoint _trade;               // "trade"
    float _fTradeNudge;             // "trade_nudge"
    CMapPoint _manufactory;         // "manufactory"
    float _fManufactoryNudge;       // "manufactory_nudge"
    CMapPoint _textPosition;        // "text_position"
    float _fTextRotation;           // "text_rotation"
    float _fTextScale;              // "text_scale"

    // Port and climate.
    std::int32_t _iSeaZone;         // the sea zone the port opens on; 0 = no port; set by SetSeaZone
    const CTerrain* _pPortTerrain;  // the water terrain at the port; not owned
    std::int32_t _iNavalIndex;      // row of the sea-distance table; -1 = none
    std::int32_t _iWinter;          // 0 none, 1 mild, 2 normal, 3 severe
    bool _bTropical;

    // What the map shows of the running game, set by the province: hidden from the local
    // player, in the fog of war, and the city model to be rebuilt (a siege began or ended).
    bool _bTerraIncognita;
    bool _bFogOfWar;
    bool _bRebuild;
    // The running game's marks back to a new game's.
    void ClearGameData();

private:
    // True when the point, each coordinate truncated, is the centre.
    bool IsAtCentre(const CMapPoint& point) const;
    // The paths from the cache file; false (and the table empty) when it does not fit.
    bool ReadPaths(const CString& sFile);
    bool WritePaths(const CString& sFile) const;
    // The best-first pixel search from this province to the neighbour of record i.
    void SearchPath(std::int32_t iIndex, std::vector<std::uint8_t>& aVisited, CProvincePath& path) const;

    std::int32_t _iId;                      // index in the map logic's templates
    std::int32_t _iSeaStart;                // the first sea zone id
    std::uint32_t _iColor;                  // red x 65536 + green x 256 + blue
    CString _sName;                         // localised "PROV" + id
    CIntPoint _centroid;                    // mean of the pixels
    CIntPoint _centre;                      // the pixel nearest the centroid
    std::vector<CIntPoint> _aPixels;        // scan order; offsets once positions are made
    CIntPair _boxPosition;                  // left, top
    CIntPair _boxSize;                      // width, height
    std::vector<CAdjacency> _aAdjacencies;  // one per neighbour
    std::vector<std::unique_ptr<CProvincePath>> _apPaths;  // one per adjacency record
    bool _bCoastalLand;
    bool _bCoastalSea;
    std::int32_t _iVisibility;              // _VISIBILITY_..._
    SMarkerAnchor _aMarkerAnchors[_MARKER_KINDS_];

    static std::uint64_t s_iRouteGeneration;  // see GetRouteGeneration
};

inline const std::vector<CIntPoint>& CProvinceTemplate::GetPixels() const { return _aPixels; }
inline const CIntPair& CProvinceTemplate::GetBoundingBoxPosition() const { return _boxPosition; }
inline const CIntPair& CProvinceTemplate::GetBoundingBoxSize() const { return _boxSize; }
inline std::int32_t CProvinceTemplate::GetAdjacencyCount() const { return static_cast<std::int32_t>(_aAdjacencies.size()); }
inline const CAdjacency& CProvinceTemplate::GetAdjacency(std::int32_t iIndex) const { return _aAdjacencies[static_cast<std::size_t>(iIndex)]; }
inline std::uint64_t CProvinceTemplate::GetRouteGeneration() { return s_iRouteGeneration; }
inline std::int32_t CProvinceTemplate::GetId() const { return _iId; }
inline bool CProvinceTemplate::IsLand() const { return _iId < _iSeaStart; }
inline std::uint32_t CProvinceTemplate::GetColor() const { return _iColor; }
inline CString CProvinceTemplate::GetName() const { return _sName; }
inline const CIntPoint& CProvinceTemplate::GetCentroid() const { return _centroid; }
inline const CIntPoint& CProvinceTemplate::GetCentre() const { return _centre; }
inline bool CProvinceTemplate::IsCoastalLand() const { return _bCoastalLand; }
inline bool CProvinceTemplate::IsCoastalSea() const { return _bCoastalSea; }
inline void CProvinceTemplate::SetVisibility(std::int32_t iState) { _iVisibility = iState; }
inline std::int32_t CProvinceTemplate::GetVisibility() const { return _iVisibility; }
inline std::int32_t CProvinceTemplate::GetPathCount() const { return static_cast<std::int32_t>(_apPaths.size()); }
