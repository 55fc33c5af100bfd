/*
 * Turns the pixels, neighbours and positions gathered for one province id into derived data, and
 * writes out the positions that differ from their defaults. Pixels are added first;
 * ComputeDefaultPositions then finds the centre, on which the default positions, the tests in
 * Write and the marker anchors rest, so it has to run before positions are set from elsewhere and
 * before ComputeMarkerAnchors. The templates share one static counter, which moves on in each
 * method here that touches what the route searches read, even if the value ends up the same.
 */
#include "map/provincetemplate.h"

#include <cmath>
#include <cstdlib>

#include "database/databasetext.h"
#include "foundation/keywords.h"
#include "foundation/persistentwriter.h"
#include "map/map.h"

namespace
{
    // One decimal, as the positions file keeps them.
    float RoundToTenth(float fValue)
    {
        // Adding a half before the floor sends ties upward, for negative values too: 12.36 gives
        // floor(124.1) / 10 = 12.4, and -0.25 gives floor(-2.0) / 10 = -0.2.
        return std::floor(fValue * 10.0f + 0.5f) / 10.0f;
    }

    void RoundPoint(CMapPoint& point)
    {
        point.x = RoundToTenth(point.x);
        point.y = RoundToTenth(point.y);
    }
}

std::uint64_t CProvinceTemplate::s_iRouteGeneration = 0;

// The name is looked up once, here, and kept; texts loaded later do not change it.
CProvinceTemplate::CProvinceTemplate(std::int32_t iId, std::uint32_t iColor, std::int32_t iSeaStart)
    : _fCityNudge(0.0f), _fPortRotation(0.0f), _fTradeNudge(0.0f), _fManufactoryNudge(0.0f), _fTextRotation(0.0f),
      _fTextScale(1.0f), _iSeaZone(0), _pPortTerrain(nullptr), _iNavalIndex(-1), _iWinter(0), _bTropical(false),
      _bTerraIncognita(false), _bFogOfWar(false), _bRebuild(false), _iId(iId), _iSeaStart(iSeaStart), _iColor(iColor),
      _sName(GetDatabaseText(CString("PROV") + CString(static_cast<int>(iId)), __FILE__, __LINE__)),
      _bCoastalLand(false), _bCoastalSea(false), _iVisibility(_VISIBILITY_SEEN_), _aMarkerAnchors{}
{
    ++s_iRouteGeneration;
}

CProvinceTemplate::~CProvinceTemplate()
{
    ++s_iRouteGeneration;
}

void CProvinceTemplate::AddPixel(const CIntPoint& point)
{
    _aPixels.push_back(point);
}

void CProvinceTemplate::ReleasePixels()
{
    _aPixels.clear();
}

void CProvinceTemplate::SetBoundingBox(const CIntPair& position, const CIntPair& size)
{
    _boxPosition = position;
    _boxSize = size;
}

// Runs once per pixel list: the entries become offsets, so a second run would average those to
// zero and put everything at (1, 1). For (10, 20), (11, 20), (13, 21) the sums 34 and 61 over 3
// give the centroid (11, 20), the offsets (-1, 0), (0, 0), (2, 1) and the centre (11, 20).
void CProvinceTemplate::ComputeDefaultPositions()
{
    ++s_iRouteGeneration;
    _centroid = CIntPoint();
    _centre = CIntPoint();
    if (!_aPixels.empty())
    {
        // 64-bit sums: a large sea zone's coordinates add up beyond 32 bits.
        std::int64_t iSumX = 0;
        std::int64_t iSumY = 0;
        for (const CIntPoint& pixel : _aPixels)
        {
            iSumX += pixel.x;
            iSumY += pixel.y;
        }
        const std::int64_t iCount = static_cast<std::int64_t>(_aPixels.size());
        _centroid = CIntPoint(static_cast<std::int32_t>(iSumX / iCount), static_cast<std::int32_t>(iSumY / iCount));
    }
    // Only a distance below this start value can win, and the strict comparison keeps the first
    // pixel in scan order on a tie.
    std::int32_t iBest = 200000;
    for (CIntPoint& pixel : _aPixels)
    {
        pixel -= _centroid;
        const std::int32_t iDistance = std::abs(pixel.x) + std::abs(pixel.y);
        if (iDistance < iBest)
        {
            // The entry is already an offset, so the centroid is added back to get map
            // coordinates.
            _centre = _centroid + pixel;
            iBest = iDistance;
        }
    }
    // An empty pixel list ends here too, its centroid still being (0, 0). A mean on column 0 or
    // row 0 is treated the same way.
    if (_centroid.x == 0 || _centroid.y == 0)
    {
        _centroid = CIntPoint(1, 1);
        _centre = CIntPoint(1, 1);
    }
    _unitPosition = _centre;
    _city = _centre;
    _port = _centre;
    _trade = _centre;
    _manufactory = _centre;
    // Write compares with this same point to recognise a default text position, so the two
    // expressions have to change together.
    _textPosition = CMapPoint(static_cast<float>(_centre.x), static_cast<float>(_centre.y) - 2.0f);
}

std::int32_t CProvinceTemplate::GetNeighbour(std::int32_t iIndex) const
{
    if (iIndex < 0 || iIndex >= GetAdjacencyCount())
        return 0;
    return _aAdjacencies[static_cast<std::size_t>(iIndex)]._iProvince;
}

// The index found also fits the path table, which keeps the same order.
std::int32_t CProvinceTemplate::FindNeighbour(std::int32_t iProvince) const
{
    for (std::size_t i = 0; i < _aAdjacencies.size(); ++i)
        if (_aAdjacencies[i]._iProvince == iProvince)
            return static_cast<std::int32_t>(i);
    return -1;
}

bool CProvinceTemplate::IsNeighbour(std::int32_t iProvince) const
{
    return FindNeighbour(iProvince) >= 0;
}

// Goes by the kind of border, not by what lies beyond it: a sea zone across a passable border
// counts as well.
bool CProvinceTemplate::IsLandNeighbour(std::int32_t iProvince) const
{
    for (const CAdjacency& adjacency : _aAdjacencies)
        if (adjacency._iProvince == iProvince && adjacency._iKind != CAdjacency::_KIND_IMPASSABLE_)
            return true;
    return false;
}

// The first record for a neighbour wins; a later one is dropped without a message. A record added
// after the paths were built has no path until BuildPaths runs again.
void CProvinceTemplate::AddNeighbour(const CAdjacency& adjacency)
{
    ++s_iRouteGeneration;
    if (!IsNeighbour(adjacency._iProvince))
        _aAdjacencies.push_back(adjacency);
}

void CProvinceTemplate::SetSeaZone(std::int32_t iSeaZone)
{
    ++s_iRouteGeneration;
    _iSeaZone = iSeaZone;
}

// The index is not checked. The neighbour id stays as it is, so the records remain unique and in
// step with the path table.
void CProvinceTemplate::SetAdjacency(std::int32_t iIndex, std::int32_t iKind, std::int32_t iThrough)
{
    ++s_iRouteGeneration;
    CAdjacency& adjacency = _aAdjacencies[static_cast<std::size_t>(iIndex)];
    adjacency._iKind = iKind;
    adjacency._iThrough = iThrough;
}

// The kind of border plays no part. With 100 as the first sea zone id, zone 120 bordering only 7
// and 12 is enclosed; a border with 101 ends that.
bool CProvinceTemplate::IsEnclosedSea() const
{
    if (IsLand())
        return false;
    for (const CAdjacency& adjacency : _aAdjacencies)
        if (adjacency._iProvince >= _iSeaStart)
            return false;
    return true;
}

bool CProvinceTemplate::IsIsland() const
{
    if (!IsLand())
        return false;
    for (const CAdjacency& adjacency : _aAdjacencies)
        if (adjacency._iProvince < _iSeaStart)
            return false;
    return true;
}

// Write leaves out the port of a land province that was not marked here.
void CProvinceTemplate::MarkCoastal()
{
    if (IsLand())
        _bCoastalLand = true;
    else
        _bCoastalSea = true;
}

// With the centre at (120, 85), the point (120.7, 85.2) still counts as the default, while (121.0,
// 85.2) does not.
bool CProvinceTemplate::IsAtCentre(const CMapPoint& point) const
{
    return point.ToIntPoint() == _centre;
}

void CProvinceTemplate::Write(CPersistentWriter& writer) const
{
    // The writer rounds what it writes and keeps the rounded values, so that a second save
    // writes the same text; the template is otherwise constant to its readers.
    CProvinceTemplate& self = const_cast<CProvinceTemplate&>(*this);
    // What to write is settled before rounding alters the points. On a sea zone only the text
    // position and its rotation can call for an entry.
    const bool bLand = IsLand();
    const bool bCity = bLand && (!IsAtCentre(_city) || _fCityNudge != 0.0f);
    const bool bUnit = bLand && _unitPosition != _centre;
    const bool bPort = bLand && _bCoastalLand && !IsAtCentre(_port);
    const bool bTrade = bLand && (!IsAtCentre(_trade) || _fTradeNudge != 0.0f);
    const bool bManufactory = bLand && (!IsAtCentre(_manufactory) || _fManufactoryNudge != 0.0f);
    const bool bText = _textPosition != CMapPoint(static_cast<float>(_centre.x), static_cast<float>(_centre.y) - 2.0f);
    const bool bRotation = _fTextRotation != 0.0f;
    const bool bScale = _fTextScale != 0.0f;
    // The scale is left out of this test: its default of 1 is not 0, so counting it would give
    // every province an entry.
    if (!bCity && !bUnit && !bPort && !bTrade && !bManufactory && !bText && !bRotation)
        return;

    writer.WriteToken(CToken(CString("#") + _sName + "\n"));
    writer.Indent();
    writer.WriteToken(CToken(CString(static_cast<int>(_iId))));
    writer.WriteToken(CToken(" = "));
    writer.BeginBlock();
    if (bCity)
    {
        // self is this same object, so the point written next is already the rounded one.
        RoundPoint(self._city);
        writer.WriteObject(_KEYWORD_CITY_, _city);
        if (_fCityNudge != 0.0f)
            writer.WriteFloat(_KEYWORD_CITY_NUDGE_, _fCityNudge);
    }
    // The unit position is held in whole pixels and needs no rounding.
    if (bUnit)
        writer.WriteObject(_KEYWORD_UNIT_, CMapPoint(_unitPosition));
    if (bPort)
    {
        RoundPoint(self._port);
        writer.WriteObject(_KEYWORD_PORT_, _port);
        writer.WriteFloat(_KEYWORD_PORT_ROTATION_, _fPortRotation);
    }
    if (bTrade)
    {
        RoundPoint(self._trade);
        writer.WriteObject(_KEYWORD_TRADE_, _trade);
        if (_fTradeNudge != 0.0f)
            writer.WriteFloat(_KEYWORD_TRADE_NUDGE_, _fTradeNudge);
    }
    if (bManufactory)
    {
        RoundPoint(self._manufactory);
        writer.WriteObject(_KEYWORD_MANUFACTORY_, _manufactory);
        if (_fManufactoryNudge != 0.0f)
            writer.WriteFloat(_KEYWORD_MANUFACTORY_NUDGE_, _fManufactoryNudge);
    }
    if (bText)
    {
        RoundPoint(self._textPosition);
        writer.WriteObject(_KEYWORD_TEXT_POSITION_, _textPosition);
    }
    if (bRotation)
        writer.WriteFloat(_KEYWORD_TEXT_ROTATION_, _fTextRotation);
    if (bScale)
        writer.WriteFloat(_KEYWORD_TEXT_SCALE_, _fTextScale);
    writer.EndBlock();
    writer.WriteToken(CToken("\n"));
}

// Positions, neighbours and paths stay for the next game, and the route counter stands still
// because the route searches read none of these marks.
void CProvinceTemplate::ClearGameData()
{
    _bTerraIncognita = false;
    _bFogOfWar = false;
    _bRebuild = false;
    _iVisibility = _VISIBILITY_SEEN_;
}

void CProvinceTemplate::ComputeMarkerAnchors()
{
    static const SMarkerAnchor OFFSETS[_MARKER_KINDS_] = {{1.2f, 0.0f, -1.2f}, {0.0f, 0.0f, 0.0f}, {-0.8f, 0.0f, -0.8f}, {0.8f, 0.0f, 0.8f}};
    const float fX = static_cast<float>(_unitPosition.x - _centre.x);
    const float fZ = static_cast<float>(_unitPosition.y - _centre.y);
    const CMapLogic* pMap = GetMapLogic();
    for (std::int32_t i = 0; i < _MARKER_KINDS_; ++i)
    {
        SMarkerAnchor& anchor = _aMarkerAnchors[i];
        anchor = SMarkerAnchor{fX + OFFSETS[i].x, 0.0f, fZ + OFFSETS[i].z};
        // The height is sampled at the absolute map position, (106.2, 50.8) in that example,
        // although the anchor itself is relative to the centre. Without a map it stays 0.
        if (IsLand() && pMap != nullptr)
            anchor.height = pMap->GetAltitudeAt(CIntPoint::FromFloatPoint(static_cast<float>(_unitPosition.x) + OFFSETS[i].x,
                                                                          static_cast<float>(_unitPosition.y) + OFFSETS[i].z));
    }
}

// Until ComputeMarkerAnchors has run, the anchors are all zero.
CProvinceTemplate::SMarkerAnchor CProvinceTemplate::GetMarkerAnchor(std::int32_t iKind) const
{
    return _aMarkerAnchors[iKind >= 0 && iKind < _MARKER_KINDS_ ? iKind : 0];
}
