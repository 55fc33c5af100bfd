/*
 * Loads the map that default.map describes and answers questions about its provinces, terrain,
 * rivers and heights. CreateMapLogic reads default.map, HandleToken stores the counts and file
 * paths, and PostRead starts Init, which opens the files in a fixed order. Init builds the tables
 * that the lookups share: province colours, a template for each pixel, terrains by index and
 * continents by province. A scan of the provinces bitmap feeds the later steps, from borders to
 * ports. One map at a time is current, reached through a global pointer that the constructor and
 * destructor maintain.
 */
#include "map/map.h"

#include <algorithm>
#include <cmath>

#include "database/gamelogchannel.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "map/bitmap.h"
#include "map/continent.h"
#include "map/csvfile.h"
#include "map/integerblock.h"
#include "map/mappoint.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "map/treedefinition.h"
#include "shell/clock.h"
#include "shell/directorysettings.h"
#include "shell/systemfactory.h"

namespace
{
    // The current map, or null. The constructor sets it and the destructor clears it; the
    // functions outside the class only read it or delete through it.
    CMapLogic* g_pMapLogic = nullptr;

    const char* const READER_NAME = "UNNAMED_SESSION";

    // The neighbours of a pixel, in the order the scan tries them.
    const CIntPoint NEIGHBOUR_OFFSETS[4] = {CIntPoint(1, 0), CIntPoint(-1, 0), CIntPoint(0, 1), CIntPoint(0, -1)};

    std::uint32_t PackColor(std::uint32_t iRed, std::uint32_t iGreen, std::uint32_t iBlue)
    {
        // One byte for each component, so for values up to 255 equal numbers mean equal colours:
        // 255, 128, 0 gives 16744448, which is 0xFF8000.
        return iRed * 65536u + iGreen * 256u + iBlue;
    }

    bool IsNoProvinceColor(std::uint32_t iRed, std::uint32_t iGreen, std::uint32_t iBlue)
    {
        // Pure black and pure white are reserved for pixels of no province, so a definition with
        // one of these colours never receives a pixel.
        return (iRed == 0 && iGreen == 0 && iBlue == 0) || (iRed == 255 && iGreen == 255 && iBlue == 255);
    }

    [[noreturn]] void ThrowFileError(int iLine, const CString& sText)
    {
        throw CFileException(iLine, __FILE__, sText);
    }

    bool IsFileKey(std::uint32_t iKey)
    {
        // The keys whose value HandleToken turns into a path. A file key added to that switch
        // needs its entry here too, or its name would skip the folder check.
        switch (iKey)
        {
        case _KEYWORD_DEFINITIONS_: case _KEYWORD_PROVINCES_: case _KEYWORD_POSITIONS_:
        case _KEYWORD_TERRAIN_: case _KEYWORD_TERRAIN_DEFINITION_: case _KEYWORD_TERRAIN_TOPOLOGY_:
        case _KEYWORD_RIVERS_: case _KEYWORD_ADJACENCIES_: case _KEYWORD_CONTINENT_:
        case _KEYWORD_TREE_DEFINITION_: case _KEYWORD_CLIMATE_:
            return true;
        default:
            return false;
        }
    }

    double Seconds(CClock* pClock)
    {
        // A missing clock makes the logged times read 0 and does not stop the loading.
        return pClock != nullptr ? pClock->Now() : 0.0;
    }
}

CString GetMapFilePath(const CString& sName)
{
    const int iFolder = CDirectorySettings::_FOLDER_MAP_;
    const CDirectorySettings* pSettings = GetDirectorySettings();
    // Before the settings exist there is no mod: the base folder.
    if (pSettings == nullptr)
        return CHostPath::Join(CDirectorySettings::GetFolderName(iFolder), sName);
    return pSettings->ResolveFile(iFolder, sName);
}

CMapLogic* CreateMapLogic(const CMapProgress& progress)
{
    const CString sPath = GetMapFilePath("default.map");
    CMapLogic* pMap = new CMapLogic();
    // Set before the file is read, because PostRead starts Init, the long part of the work.
    pMap->SetProgress(progress);
    try
    {
        CPersistentReader reader(new CTextLexer(sPath), READER_NAME);
        reader.ReadObject(*pMap);
        // Init raises this flag as its last step, so a read that never got that far is reported
        // here with the errors the reader collected.
        if (!pMap->IsInitialized())
            ThrowFileError(__LINE__, "Could not load map file: " + sPath + "\n" + reader.GetErrors());
    }
    catch (...)
    {
        // Deleting the unfinished map clears the global pointer through the destructor. The map
        // that was current before is gone as well, since the constructor deleted it, so after a
        // failed load GetMapLogic answers null.
        delete pMap;
        throw;
    }
    return pMap;
}

CMapLogic* GetMapLogic()
{
    return g_pMapLogic;
}

void DestroyMapLogic()
{
    // The destructor resets the pointer, so a second call deletes null and does nothing.
    delete g_pMapLogic;
}

CMapLogic::CMapLogic()
    : _bInitialized(false), _bRebuildCaches(true), _sDefaultMapFile(GetMapFilePath("default.map")),
      _sCacheStampFile(GetMapFilePath("cache/time")), _sNavalDistanceFile(GetMapFilePath("cache/navaldist.bin")),
      _iSeaStart(0), _iProvinceCount(0), _aTerrainTable{}, _iPortCount(0)
{
    // The former map goes before this one registers: its destructor sets the global pointer to
    // null, and only then may the pointer take the new object.
    delete g_pMapLogic;
    g_pMapLogic = this;
}

CMapLogic::~CMapLogic()
{
    // A map that is no longer the registered one must leave the pointer alone when it dies.
    if (g_pMapLogic == this)
        g_pMapLogic = nullptr;
}

void CMapLogic::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Takes one statement of default.map. Paths are resolved here but opened later by Init, so the
    // keys may come in any order.
    const CString sValue = reader.GetValue().GetText();
    // File names from a mod stay inside the map folder.
    if (IsFileKey(iKey) && !CDirectorySettings::IsSafeModName(sValue))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Map file name '" << sValue.CStr() << "' of "
                                                    << reader.GetKey().GetText().CStr()
                                                    << " must name a file of the map folder; ignored." << std::endl;
        reader.SkipValue();
        return;
    }
    switch (iKey)
    {
    case _KEYWORD_MAX_PROVINCES_:
        // The count includes id 0: a value of 100 gives templates 0 to 99, of which 1 to 99 are
        // real provinces. Init checks the range.
        _iProvinceCount = reader.GetValue().ToInt();
        break;
    case _KEYWORD_SEA_STARTS_:
        // Ids below this number are taken as land when Init looks for coasts; the templates
        // receive it too.
        _iSeaStart = reader.GetValue().ToInt();
        break;
    case _KEYWORD_DEFINITIONS_: _sDefinitionsFile = GetMapFilePath(sValue); break;
    case _KEYWORD_PROVINCES_: _sProvincesFile = GetMapFilePath(sValue); break;
    case _KEYWORD_POSITIONS_: _sPositionsFile = GetMapFilePath(sValue); break;
    case _KEYWORD_TERRAIN_: _sTerrainFile = GetMapFilePath(sValue); break;
    case _KEYWORD_TERRAIN_DEFINITION_: _sTerrainDefinitionFile = GetMapFilePath(sValue); break;
    case _KEYWORD_TERRAIN_TOPOLOGY_: _sTopologyFile = GetMapFilePath(sValue); break;
    case _KEYWORD_RIVERS_: _sRiversFile = GetMapFilePath(sValue); break;
    case _KEYWORD_ADJACENCIES_: _sAdjacenciesFile = GetMapFilePath(sValue); break;
    case _KEYWORD_CONTINENT_: _sContinentFile = GetMapFilePath(sValue); break;
    case _KEYWORD_TREE_DEFINITION_: _sTreeDefinitionFile = GetMapFilePath(sValue); break;
    case _KEYWORD_CLIMATE_: _sClimateFile = GetMapFilePath(sValue); break;
    default:
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "Unknown field '" << reader.GetKey().GetText().CStr() << "' in mapfile" << std::endl;
        break;
    }
    // A block where one token belongs must not lend its statements to the file.
    reader.SkipValue();
}

void CMapLogic::PostRead()
{
    Init();
}

const CString& CMapLogic::RequireFile(const CString& sPath, const char* pKey) const
{
    // A key that default.map leaves out keeps its path empty. Stopping here names the missing key,
    // where opening an empty path later would not.
    if (sPath.IsEmpty())
        ThrowFileError(__LINE__, CString("Map file default.map names no ") + pKey + " file.");
    return sPath;
}

// The order of the steps is fixed by what they read. The provinces bitmap gives GetWidth and
// GetHeight their values, so it precedes each CheckSize. Terrain definitions fill the index table
// against which the terrain bitmap is checked. Colours must be known before templates are made,
// and templates before BuildBoundingBoxes hands them pixels. Borders, ports and unit checks then
// need those pixels or the pixel map.
void CMapLogic::Init()
{
    // An exception further down leaves the flag false, so a map that loaded halfway never counts
    // as initialised.
    _bInitialized = false;
    // The count sizes the tables below and is cast to an unsigned type, where a negative number
    // would become a huge one, so it is refused before anything is allocated.
    if (_iProvinceCount < 1 || _iProvinceCount > _MAX_PROVINCES_)
        ThrowFileError(__LINE__, "Map file default.map: max_provinces " + CString(static_cast<int>(_iProvinceCount))
                                     + " is outside 1.." + CString(static_cast<int>(_MAX_PROVINCES_)) + ".");
    RequireFile(_sDefinitionsFile, "definitions");
    RequireFile(_sProvincesFile, "provinces");
    RequireFile(_sPositionsFile, "positions");
    RequireFile(_sTerrainFile, "terrain");
    RequireFile(_sTerrainDefinitionFile, "terrain_definition");
    RequireFile(_sTopologyFile, "terrain_topology");
    RequireFile(_sRiversFile, "rivers");
    RequireFile(_sAdjacenciesFile, "adjacencies");
    RequireFile(_sContinentFile, "continent");
    RequireFile(_sTreeDefinitionFile, "tree_definition");
    RequireFile(_sClimateFile, "climate");

    // Decided once before the loading and read again at the end, where it tells whether a new
    // stamp is due.
    _bRebuildCaches = IsCacheOutdated();
    std::unique_ptr<CClock> pClock(GetSystemFactory()->CreateClock());
    if (pClock)
        pClock->Start();
    const double fTotalStart = Seconds(pClock.get());
    double fPhaseStart = fTotalStart;

    LoadDefinitions();
    // The pixel scan reads three colour bytes per pixel and so needs 24 bits; rivers, terrain and
    // topology are read as one index byte per pixel.
    _pProvincesBitmap = LoadBitmap(_sProvincesFile, 24);
    _pRiversBitmap = LoadBitmap(_sRiversFile, 8);
    CheckSize(*_pRiversBitmap, _sRiversFile);
    LoadTreeDefinitions();
    LoadTerrainDefinitions();
    LoadContinents();
    LoadTerrainBitmap();
    _pTopologyBitmap = LoadBitmap(_sTopologyFile, 8);
    CheckSize(*_pTopologyBitmap, _sTopologyFile);

    // One pointer per pixel, row after row, so (x, y) is found at y * width + x. Null marks a
    // pixel of no province.
    _aPixelMap.assign(static_cast<std::size_t>(GetWidth()) * static_cast<std::size_t>(GetHeight()), nullptr);
    _aTemplates.clear();
    _aTemplates.reserve(static_cast<std::size_t>(_iProvinceCount));
    // The place in the list equals the province id, which the lookups rely on. Ids that the
    // definitions file left out get a template as well, with colour 0.
    for (std::int32_t iId = 0; iId < _iProvinceCount; ++iId)
        _aTemplates.push_back(std::make_unique<CProvinceTemplate>(iId, _aProvinceColors[static_cast<std::size_t>(iId)], _iSeaStart));
    _aProvinceContinents.assign(static_cast<std::size_t>(_iProvinceCount), nullptr);
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_)
        << "It takes <" << Seconds(pClock.get()) - fPhaseStart << "> seconds to generate map tables." << std::endl;
    fPhaseStart = Seconds(pClock.get());

    BuildBoundingBoxes();
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_)
        << "It takes <" << Seconds(pClock.get()) - fPhaseStart << "> seconds to generate bounding boxes." << std::endl;
    // Borders found in the pixels come first. LoadAdjacencies then changes the kind of a border
    // that exists and adds those that pixels cannot show, such as crossings.
    BuildAdjacencies();
    LoadAdjacencies();
    // Coastal land and sea are the templates' to know for the positions they write.
    for (auto& pTemplate : _aTemplates)
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            if ((pTemplate->GetAdjacency(i)._iProvince < _iSeaStart) != pTemplate->IsLand())
            {
                // One neighbour on the other side is enough, and adjacencies from the file count
                // too. With 100 as the first sea id, a land province with 100 in its list is
                // marked, and so is a sea province with 99 in its list.
                pTemplate->MarkCoastal();
                break;
            }
    AssignContinents();
    // The computed positions come before the ones from the file, so that the file has the last
    // word and a province without an entry keeps its defaults.
    CalcProvinceCenters();
    LoadPositions();
    LoadClimate();
    bool bWritten = BuildProvincePaths();
    // The call stands left of the && on purpose: with the operands swapped, a failed write of the
    // paths would skip the naval distances altogether.
    bWritten = CalcNavalDistances() && bWritten;
    // Only caches that are whole on disc may be reused by the next start.
    if (_bRebuildCaches && bWritten)
        WriteCacheStamp();
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_)
        << "It takes <" << Seconds(pClock.get()) - fTotalStart << "> in total to init map-logics." << std::endl;
    _bInitialized = true;
}

void CMapLogic::LoadDefinitions()
{
    // Ids that no row names keep colour 0. The extra slot at the end stays 0 too, because rows
    // with an id at or above the count are dropped.
    _aProvinceColors.assign(static_cast<std::size_t>(_iProvinceCount) + 1, 0);
    for (auto& aBucket : _aColorBuckets)
        aBucket.clear();
    CCsvFile file(new CDiscFile(_sDefinitionsFile, 1, false, ""));
    // At most as many rows as max_provinces are read. A heading row counts as one of them: words
    // without a number read as 0, so it becomes province 0 with colour 0. With a count of 100 that
    // leaves 99 rows for the ids 1 to 99.
    for (std::int32_t iRow = 0; iRow < _iProvinceCount; ++iRow)
    {
        std::int32_t iId = -1;
        std::int32_t iRed = 0;
        std::int32_t iGreen = 0;
        std::int32_t iBlue = 0;
        const bool bRead = file.ReadInt(iId) && file.ReadInt(iRed) && file.ReadInt(iGreen) && file.ReadInt(iBlue);
        // Leaves the row before its values are judged, so that a skipped row also ends at the next
        // line. A row needs a further field after blue: if blue closed the line, its line feed
        // would be consumed already and this call would pass over the next row.
        file.SkipLines(1);
        if (!bRead)
            break;
        if (iId < 0 || iId >= _iProvinceCount)
            continue;
        // A component beyond a byte matches no pixel, and a negative one would pick no bucket.
        if (iRed < 0 || iRed > 255 || iGreen < 0 || iGreen > 255 || iBlue < 0 || iBlue > 255)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Province " << iId << " has the colour " << iRed << ";" << iGreen << ";"
                                                        << iBlue << " outside 0..255 in file " << _sDefinitionsFile.CStr()
                                                        << "; skipped." << std::endl;
            continue;
        }
        const std::uint32_t iR = static_cast<std::uint32_t>(iRed);
        const std::uint32_t iG = static_cast<std::uint32_t>(iGreen);
        const std::uint32_t iB = static_cast<std::uint32_t>(iBlue);
        _aProvinceColors[static_cast<std::size_t>(iId)] = PackColor(iR, iG, iB);
        // The bucket is the component sum modulo 512: 200, 100, 50 and 50, 100, 200 share bucket
        // 350, and 255, 255, 10 wraps from 520 to 8. GetProvinceIdByColor must use the same
        // formula. Of two provinces with one colour the first listed wins. An id listed twice
        // keeps its later colour, as the older bucket entry is compared with the new value.
        _aColorBuckets[(iR + iG + iB) % 512].push_back(iId);
    }
}

std::unique_ptr<CBitmap> CMapLogic::LoadBitmap(const CString& sPath, std::uint32_t iBits) const
{
    CDiscFile file(sPath, 0, false, "");
    auto pBitmap = std::make_unique<CBitmap>();
    if (!pBitmap->Load(file))
        ThrowFileError(__LINE__, "Could not load bitmap: " + sPath);
    // A file that loads well may still have another depth, and the callers step through the pixels
    // by the depth they asked for.
    if (pBitmap->GetBitsPerPixel() != iBits)
        ThrowFileError(__LINE__, "Bitmap " + sPath + " has " + CString(static_cast<int>(pBitmap->GetBitsPerPixel()))
                                     + " bits per pixel, expected " + CString(static_cast<int>(iBits)) + ".");
    if (pBitmap->GetWidth() > _MAX_WIDTH_ || pBitmap->GetHeight() > _MAX_HEIGHT_)
        ThrowFileError(__LINE__, "Bitmap " + sPath + " is larger than " + CString(static_cast<int>(_MAX_WIDTH_)) + " x "
                                     + CString(static_cast<int>(_MAX_HEIGHT_)) + " pixels.");
    return pBitmap;
}

void CMapLogic::CheckSize(const CBitmap& bitmap, const CString& sPath) const
{
    // One pixel position is looked up in several bitmaps, so their sizes must agree exactly. The
    // measure is the provinces bitmap, which must be loaded by now.
    if (bitmap.GetWidth() != GetWidth() || bitmap.GetHeight() != GetHeight())
        ThrowFileError(__LINE__, "Bitmap " + sPath + " is " + CString(static_cast<int>(bitmap.GetWidth())) + " x "
                                     + CString(static_cast<int>(bitmap.GetHeight())) + " pixels, the provinces bitmap "
                                     + CString(static_cast<int>(GetWidth())) + " x " + CString(static_cast<int>(GetHeight())) + ".");
}

void CMapLogic::LoadTreeDefinitions()
{
    _aTrees.clear();
    CPersistentReader reader(new CTextLexer(_sTreeDefinitionFile), READER_NAME);
    std::int32_t iCount = 0;
    // A statement that fails or has no block is passed over; the loop ends with the input, not
    // with the first bad entry.
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        auto pTree = std::make_unique<CTreeDefinition>(reader.GetKey().GetText());
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            continue;
        reader.ReadObject(*pTree);
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Tree #" << iCount++ << " name = " << pTree->GetName().CStr()
                                                    << " with texture " << pTree->GetTexture().CStr() << " added." << std::endl;
        _aTrees.push_back(std::move(pTree));
    }
}

void CMapLogic::LoadTerrainDefinitions()
{
    _aTerrains.clear();
    // The index table points at terrains owned by the list, so both are emptied together; an entry
    // left behind would point at a deleted terrain.
    std::fill(std::begin(_aTerrainTable), std::end(_aTerrainTable), nullptr);
    CPersistentReader reader(new CTextLexer(_sTerrainDefinitionFile), READER_NAME);
    std::int32_t iCount = 0;
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement() || !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            continue;
        _aTerrains.push_back(std::make_unique<CTerrain>(reader.GetKey().GetText()));
        CTerrain* pTerrain = _aTerrains.back().get();
        reader.ReadObject(*pTerrain);
        const CString sName = pTerrain->GetName();
        if (pTerrain->GetColors().empty())
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Terrain <" << sName.CStr() << "> has no colors assigned to it." << std::endl;
        for (std::int32_t iIndex : pTerrain->GetColors())
        {
            if (_aTerrainTable[iIndex] != nullptr)
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Terrain <" << sName.CStr() << "> attempts to use index ("
                                                            << iIndex << "), which is already used." << std::endl;
            // The later terrain takes the index after the message. If two terrains list 12, pixels
            // of value 12 belong to the second, though the first still has 12 among its colours.
            _aTerrainTable[iIndex] = pTerrain;
        }
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Terrain #" << iCount++ << " name = " << sName.CStr() << " with "
                                                    << pTerrain->GetColors().size() << " colors assigned." << std::endl;
    }
}

void CMapLogic::LoadContinents()
{
    _aContinents.clear();
    CPersistentReader reader(new CTextLexer(_sContinentFile), READER_NAME);
    std::int32_t iCount = 0;
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement() || !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            continue;
        auto pContinent = std::make_unique<CContinent>(reader.GetKey().GetText());
        reader.ReadObject(*pContinent);
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Continent #" << iCount++ << " name = " << pContinent->GetName().CStr()
                                                    << " with " << pContinent->GetProvinces().size() << " province assigned." << std::endl;
        _aContinents.push_back(std::move(pContinent));
    }
}

void CMapLogic::LoadTerrainBitmap()
{
    // The old bitmap is released first, so the two never occupy memory together and a failed load
    // leaves none.
    _pTerrainBitmap.reset();
    _pTerrainBitmap = LoadBitmap(_sTerrainFile, 8);
    CheckSize(*_pTerrainBitmap, _sTerrainFile);
    // A pixel whose index no terrain claims is reported but does not stop the loading;
    // GetTerrainAt answers null there. A large unclaimed area writes one message for each of its
    // pixels.
    for (std::int32_t iY = 0; iY < _pTerrainBitmap->GetHeight(); ++iY)
        for (std::int32_t iX = 0; iX < _pTerrainBitmap->GetWidth(); ++iX)
            if (_aTerrainTable[*_pTerrainBitmap->GetPixelAddress(iX, iY)] == nullptr)
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                    << "Terrain bitmap has invalid color at <" << iX << ", " << iY << ">." << std::endl;
}

// A single pass over the provinces bitmap does three jobs: it gives the templates their pixels,
// fills the pixel map and grows the bounding boxes. The boxes grow in local arrays and are handed
// to the template after each pixel, so a province without pixels keeps the box it was created
// with.
void CMapLogic::BuildBoundingBoxes()
{
    std::vector<bool> aSeen(static_cast<std::size_t>(_iProvinceCount), false);
    std::vector<CIntPair> aPositions(static_cast<std::size_t>(_iProvinceCount));
    std::vector<CIntPair> aSizes(static_cast<std::size_t>(_iProvinceCount));
    for (std::int32_t iId = 0; iId < _iProvinceCount; ++iId)
    {
        aPositions[static_cast<std::size_t>(iId)] = _aTemplates[static_cast<std::size_t>(iId)]->GetBoundingBoxPosition();
        aSizes[static_cast<std::size_t>(iId)] = _aTemplates[static_cast<std::size_t>(iId)]->GetBoundingBoxSize();
    }
    const std::int32_t iWidth = GetWidth();
    for (std::int32_t iY = 0; iY < GetHeight(); ++iY)
        for (std::int32_t iX = 0; iX < iWidth; ++iX)
        {
            const std::uint8_t* pPixel = _pProvincesBitmap->GetPixelAddress(iX, iY);
            const std::uint32_t iBlue = pPixel[0];
            const std::uint32_t iGreen = pPixel[1];
            const std::uint32_t iRed = pPixel[2];
            // Such a pixel keeps its null entry in the pixel map and joins no template.
            if (IsNoProvinceColor(iRed, iGreen, iBlue))
                continue;
            // A colour that no definition lists gives id 0, so template 0 gathers those pixels.
            // BuildAdjacencies later leaves it out.
            const std::int32_t iId = GetProvinceIdByColor(iRed, iGreen, iBlue);
            const std::size_t iIndex = static_cast<std::size_t>(iId);
            CProvinceTemplate* pTemplate = _aTemplates[iIndex].get();
            pTemplate->AddPixel(CIntPoint(iX, iY));
            _aPixelMap[static_cast<std::size_t>(iY) * static_cast<std::size_t>(iWidth) + static_cast<std::size_t>(iX)] = pTemplate;
            CIntPair& position = aPositions[iIndex];
            CIntPair& size = aSizes[iIndex];
            if (!aSeen[iIndex])
            {
                position = CIntPair(iX, iY);
                size = CIntPair(1, 1);
                aSeen[iIndex] = true;
            }
            else
            {
                if (iX < position.x)
                {
                    // The size grows by the step to the left before the position moves, so that
                    // the right edge stays put. A box at 10 of width 5 that meets a pixel at 7
                    // becomes 7 of width 8, still ending at 14. A pixel at 20 then makes the width
                    // 20 - 7 + 1 = 14.
                    size.x += position.x - iX;
                    position.x = iX;
                }
                if (iX + 1 > position.x + size.x)
                    size.x = iX - position.x + 1;
                if (iY < position.y)
                {
                    size.y += position.y - iY;
                    position.y = iY;
                }
                if (iY + 1 > position.y + size.y)
                    size.y = iY - position.y + 1;
            }
            pTemplate->SetBoundingBox(position, size);
        }
    for (std::int32_t iId = 0; iId < _iProvinceCount; ++iId)
    {
        const CIntPair& position = _aTemplates[static_cast<std::size_t>(iId)]->GetBoundingBoxPosition();
        const CIntPair& size = _aTemplates[static_cast<std::size_t>(iId)]->GetBoundingBoxSize();
        // The second corner logged is one past the last pixel: position 7 with width 14 prints 7
        // and 21.
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Bounding Box of " << iId << " => (" << position.x << "," << position.y
                                                    << ") - (" << position.x + size.x << "," << position.y + size.y << ")" << std::endl;
    }
}

// Two provinces are neighbours when a pixel of one touches a pixel of the other along a side;
// corners do not count. Pixels are taken from the templates and their surroundings from the pixel
// map, so BuildBoundingBoxes must have run.
void CMapLogic::BuildAdjacencies()
{
    const std::int32_t iWidth = GetWidth();
    const std::int32_t iHeight = GetHeight();
    for (std::int32_t iId = 1; iId < _iProvinceCount; ++iId)
    {
        CProvinceTemplate* pTemplate = _aTemplates[static_cast<std::size_t>(iId)].get();
        // Remembers the neighbours already handled for this province, since a long border meets
        // the same one at pixel after pixel.
        std::vector<std::int32_t> aSeen;
        for (const CIntPoint& pixel : pTemplate->GetPixels())
            for (const CIntPoint& offset : NEIGHBOUR_OFFSETS)
            {
                CIntPoint next = pixel + offset;
                // The map closes from east to west but not from top to bottom: at a width of 1000,
                // x = -1 becomes 999 and x = 1000 becomes 0, while a step above the first row or
                // below the last has no neighbour.
                if (next.x < 0)
                    next.x += iWidth;
                if (next.y < 0)
                    continue;
                if (next.x >= iWidth)
                    next.x -= iWidth;
                if (next.y >= iHeight)
                    continue;
                CProvinceTemplate* pOther = _aPixelMap[static_cast<std::size_t>(next.y) * static_cast<std::size_t>(iWidth)
                                                       + static_cast<std::size_t>(next.x)];
                if (pOther == nullptr)
                    continue;
                const std::int32_t iOther = pOther->GetId();
                if (iOther == 0 || iOther == iId || std::find(aSeen.begin(), aSeen.end(), iOther) != aSeen.end())
                    continue;
                // Both lists are filled at once. When the loop later reaches the other province,
                // this test finds the pair and keeps it from being entered twice.
                if (!pOther->IsNeighbour(iId))
                {
                    pOther->AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, iId, 0));
                    pTemplate->AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, iOther, 0));
                }
                aSeen.push_back(iOther);
            }
    }
    for (std::int32_t iId = 0; iId < _iProvinceCount; ++iId)
    {
        const CProvinceTemplate* pTemplate = _aTemplates[static_cast<std::size_t>(iId)].get();
        CLogStream log(__FILE__, __LINE__, _LOG_SETUP_);
        log << "Adjacencies for " << iId << " ==> ";
        if (pTemplate->GetAdjacencyCount() == 0)
            log << "NONE";
        for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
            log << pTemplate->GetNeighbour(i) << " ";
        log << std::endl;
    }
}

void CMapLogic::LoadAdjacencies()
{
    CCsvFile file(new CDiscFile(_sAdjacenciesFile, 1, false, ""));
    // The first line is a heading and would otherwise be read as data.
    file.SkipLines(1);
    std::int32_t iFrom = 0;
    // The end of the file ends the table too: a file without its end row must not loop.
    while (file.ReadInt(iFrom))
    {
        // A negative first number is the end row; whatever follows it is not read.
        if (iFrom < 0)
            return;
        // A blank line reads as 0 and its line feed is already consumed, so the next read starts
        // on the following line.
        if (iFrom == 0)
            continue;
        std::int32_t iTo = 0;
        CString sType;
        std::int32_t iThrough = 0;
        // A row cut off by the end of the file is dropped, and what was read before it stays in
        // force.
        if (!file.ReadInt(iTo))
            return;
        const bool bTypeEnded = file.ReadField(sType);
        if (!bTypeEnded || !file.ReadInt(iThrough))
            return;
        // The row is left before it is judged, so the skip below goes on at the next one. As in
        // LoadDefinitions, a further field must follow the last number read.
        file.SkipLines(1);
        // Both ends must be real provinces, but the one passed through may be 0, the value that
        // borders found in the pixels carry as well.
        if (!IsValidProvince(iFrom) || !IsValidProvince(iTo) || iThrough < 0 || iThrough >= _iProvinceCount)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Adjacency " << iFrom << " - " << iTo << " through " << iThrough
                                                        << " names a province outside 1.." << _iProvinceCount - 1
                                                        << " in file " << _sAdjacenciesFile.CStr() << "; skipped." << std::endl;
            continue;
        }
        // A type other than the three words below, an empty one included, leaves the adjacency
        // normal.
        std::int32_t iKind = CAdjacency::_KIND_NORMAL_;
        if (sType == "river")
            iKind = CAdjacency::_KIND_RIVER_;
        else if (sType == "sea")
            iKind = CAdjacency::_KIND_SEA_;
        else if (sType == "impassable")
            iKind = CAdjacency::_KIND_IMPASSABLE_;
        CProvinceTemplate* pFrom = _aTemplates[static_cast<std::size_t>(iFrom)].get();
        CProvinceTemplate* pTo = _aTemplates[static_cast<std::size_t>(iTo)].get();
        // An adjacency is kept in the lists of both provinces, so both entries change together. A
        // second row for the same pair replaces the first: river followed by impassable ends as
        // impassable.
        if (pFrom->IsNeighbour(iTo))
        {
            for (std::int32_t i = 0; i < pFrom->GetAdjacencyCount(); ++i)
                if (pFrom->GetAdjacency(i)._iProvince == iTo)
                    pFrom->SetAdjacency(i, iKind, iThrough);
            for (std::int32_t i = 0; i < pTo->GetAdjacencyCount(); ++i)
                if (pTo->GetAdjacency(i)._iProvince == iFrom)
                    pTo->SetAdjacency(i, iKind, iThrough);
        }
        else
        {
            pFrom->AddNeighbour(CAdjacency(iKind, iTo, iThrough));
            pTo->AddNeighbour(CAdjacency(iKind, iFrom, iThrough));
        }
    }
}

bool CMapLogic::IsValidProvince(std::int32_t iId) const
{
    // Province 0 is refused although it has a template. With a count of 100, ids 1 and 99 pass
    // while 0 and 100 do not.
    return iId >= 1 && iId < _iProvinceCount;
}

void CMapLogic::AssignContinents()
{
    for (const auto& pContinent : _aContinents)
        for (std::int32_t iId : pContinent->GetProvinces())
        {
            if (!IsValidProvince(iId))
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Continent " << pContinent->GetTag().CStr() << " lists province #" << iId
                                                            << " outside 1.." << _iProvinceCount - 1 << "; skipped." << std::endl;
                continue;
            }
            // A reference to the slot in the table, so the assignment below stores the continent
            // there. A filled slot is kept: if two continents list province 5, the one earlier in
            // the file has it. A continent that lists an id twice gets the same message.
            CContinent*& pAssigned = _aProvinceContinents[static_cast<std::size_t>(iId)];
            if (pAssigned != nullptr)
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Province #" << iId << " assigned to multiple continents." << std::endl;
                continue;
            }
            pAssigned = pContinent.get();
        }
}

void CMapLogic::CalcProvinceCenters()
{
    for (auto& pTemplate : _aTemplates)
        pTemplate->ComputeDefaultPositions();
}

// Looks for sea at the port's own pixel and then close by, and ties the port to the sea province
// it finds. It needs the filled pixel map and the port position that was just read.
void CMapLogic::ApplyPort(CProvinceTemplate& province)
{
    CIntPoint probe = province._port.ToIntPoint();
    const CProvinceTemplate* pAt = GetProvinceTemplateAt(probe);
    // A pixel of no province (black, white, off the map) counts as land, so the probes go on.
    const auto IsLandHere = [this](const CProvinceTemplate* pTemplate) {
        // Template 0 is not counted as land here, so a port on a pixel of an unlisted colour does
        // not probe further and takes the terrain of its own pixel.
        return pTemplate == nullptr || (pTemplate->IsLand() && pTemplate->GetId() != 0);
    };
    if (IsLandHere(pAt))
    {
        // The moves add up, so the probe walks round a small square: from (10, 20) to (11, 20),
        // (11, 21), (10, 21) and back to (10, 20). The first pixel that belongs to a sea province
        // ends the walk and gives the port its terrain.
        const CIntPoint aMoves[4] = {CIntPoint(1, 0), CIntPoint(0, 1), CIntPoint(-1, 0), CIntPoint(0, -1)};
        for (const CIntPoint& move : aMoves)
        {
            probe += move;
            pAt = GetProvinceTemplateAt(probe);
            if (pAt != nullptr && !pAt->IsLand())
            {
                province._pPortTerrain = GetTerrainAt(probe);
                break;
            }
        }
    }
    else
        province._pPortTerrain = GetTerrainAt(probe);
    // Here pAt is the last pixel looked at. When no sea was found, the port gets no sea zone and
    // uses up no naval index, so the indices have no gaps.
    if (pAt != nullptr && !pAt->IsLand())
    {
        province.SetSeaZone(pAt->GetId());
        province._iNavalIndex = _iPortCount++;
    }
}

void CMapLogic::ApplyPositionBlock(CPersistentReader& reader, CProvinceTemplate& province)
{
    while (!reader.AtBlockEnd())
    {
        if (!reader.ReadStatement())
            continue;
        switch (reader.GetKey().GetKind())
        {
        case _KEYWORD_CITY_: reader.ReadObject(province._city); break;
        case _KEYWORD_TRADE_: reader.ReadObject(province._trade); break;
        case _KEYWORD_MANUFACTORY_: reader.ReadObject(province._manufactory); break;
        case _KEYWORD_CITY_NUDGE_: reader.ReadFloat(province._fCityNudge); break;
        case _KEYWORD_TRADE_NUDGE_: reader.ReadFloat(province._fTradeNudge); break;
        case _KEYWORD_MANUFACTORY_NUDGE_: reader.ReadFloat(province._fManufactoryNudge); break;
        case _KEYWORD_TEXT_ROTATION_: reader.ReadFloat(province._fTextRotation); break;
        case _KEYWORD_TEXT_SCALE_: reader.ReadFloat(province._fTextScale); break;
        case _KEYWORD_PORT_ROTATION_:
            province._fPortRotation = static_cast<float>(reader.GetValue().ToDouble());
            break;
        case _KEYWORD_PORT_:
            // The position must be read before ApplyPort, which starts its search there.
            reader.ReadObject(province._port);
            ApplyPort(province);
            break;
        case _KEYWORD_UNIT_:
        {
            CMapPoint point;
            reader.ReadObject(point);
            province._unitPosition = point.ToIntPoint();
            // A position outside the province is reported and still used.
            if (GetProvinceTemplateAt(province._unitPosition) != &province)
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unit position outside province for #" << province.GetId() << " "
                                                            << province.GetName().CStr() << std::endl;
            break;
        }
        case _KEYWORD_TEXT_POSITION_:
            reader.ReadObject(province._textPosition);
            if (!province.IsLand())
            {
                // In a sea province the text position doubles as the unit position, so whichever
                // of the two entries comes later in the block sets it.
                province._unitPosition = province._textPosition.ToIntPoint();
                if (GetProvinceTemplateAt(province._unitPosition) != &province)
                    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unit position outside province for seazone #" << province.GetId()
                                                                << " " << province.GetName().CStr() << std::endl;
            }
            break;
        default:
            reader.SkipValue();
            break;
        }
    }
    // Takes the closing brace at which the loop stopped, so that LoadPositions goes on with the
    // next province.
    reader.NextToken();
}

void CMapLogic::LoadPositions()
{
    // Ports take their indices from 0 in file order, and the sea provinces follow after the whole
    // file has been read.
    _iPortCount = 0;
    CPersistentReader reader(new CTextLexer(_sPositionsFile), READER_NAME);
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        const std::int32_t iId = reader.GetKey().ToInt();
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            continue;
        if (!IsValidProvince(iId))
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Positions for province #" << iId << " outside 1.." << _iProvinceCount - 1
                                                        << " in file " << _sPositionsFile.CStr() << "; skipped." << std::endl;
            // Passes over the whole block; its inner statements would otherwise be read as entries
            // of the file.
            reader.SkipValue();
            continue;
        }
        ApplyPositionBlock(reader, *_aTemplates[static_cast<std::size_t>(iId)]);
    }
    // Sea provinces continue the numbering: after 40 ports the first sea gets 40. One that already
    // took an index through a port entry of its own keeps it, and enclosed seas get none. The
    // counter ends as the number of indices given out, ports and seas together.
    for (std::int32_t iId = 1; iId < _iProvinceCount; ++iId)
    {
        CProvinceTemplate& province = *_aTemplates[static_cast<std::size_t>(iId)];
        if (!province.IsLand() && province._iNavalIndex < 0 && !province.IsEnclosedSea())
            province._iNavalIndex = _iPortCount++;
    }
}

void CMapLogic::LoadClimate()
{
    CPersistentReader reader(new CTextLexer(_sClimateFile), READER_NAME);
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        const std::uint32_t iKey = reader.GetKey().GetKind();
        // Other keys are turned away before their list is read, which leaves severe winter as the
        // one key that can reach the default case below.
        if (iKey != _KEYWORD_TROPICAL_ && iKey != _KEYWORD_MILD_WINTER_ && iKey != _KEYWORD_NORMAL_WINTER_
            && iKey != _KEYWORD_SEVERE_WINTER_)
        {
            reader.SkipValue();
            continue;
        }
        std::vector<std::int32_t> aIds;
        ReadIntegerBlock(reader, aIds);
        for (std::int32_t iId : aIds)
        {
            if (!IsValidProvince(iId))
            {
                CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Climate list " << reader.GetKey().GetText().CStr() << " names province #"
                                                            << iId << " outside 1.." << _iProvinceCount - 1 << "; skipped." << std::endl;
                continue;
            }
            CProvinceTemplate& province = *_aTemplates[static_cast<std::size_t>(iId)];
            // Tropical is a flag beside the winter value, so a province may have both. If two
            // winter lists name a province, the one read last counts, be it harsher or milder.
            switch (iKey)
            {
            case _KEYWORD_TROPICAL_: province._bTropical = true; break;
            case _KEYWORD_MILD_WINTER_: province._iWinter = 1; break;
            case _KEYWORD_NORMAL_WINTER_: province._iWinter = 2; break;
            default: province._iWinter = 3; break;
            }
        }
    }
}

void CMapLogic::SavePositions() const
{
    // Writes to the very path LoadPositions reads from. Province 0 is left out, as its id would be
    // refused on reading.
    CPersistentWriter writer(_sPositionsFile, false, false, 1);
    for (std::int32_t iId = 1; iId < _iProvinceCount; ++iId)
        _aTemplates[static_cast<std::size_t>(iId)]->Write(writer);
}

std::int32_t CMapLogic::GetWidth() const
{
    // With no provinces bitmap the size is 0, so GetProvinceTemplateAt finds no point inside the
    // map.
    return _pProvincesBitmap ? _pProvincesBitmap->GetWidth() : 0;
}

std::int32_t CMapLogic::GetHeight() const
{
    return _pProvincesBitmap ? _pProvincesBitmap->GetHeight() : 0;
}

std::int32_t CMapLogic::GetProvinceIdByColor(std::uint32_t iRed, std::uint32_t iGreen, std::uint32_t iBlue) const
{
    const std::uint32_t iColor = PackColor(iRed, iGreen, iBlue);
    for (std::int32_t iId : _aColorBuckets[(iRed + iGreen + iBlue) % 512])
        if (_aProvinceColors[static_cast<std::size_t>(iId)] == iColor)
            return iId;
    // No listed province has this colour. Black and white are the caller's to sort out first,
    // since an id listed with colour 0 would match black here.
    return 0;
}

std::int32_t CMapLogic::GetProvinceIdAtPixel(std::int32_t iX, std::int32_t iY) const
{
    // The answer -1 means off the map, black or white; 0 means a colour that no definition lists;
    // anything above is a province id.
    if (!_pProvincesBitmap || !_pProvincesBitmap->Contains(iX, iY))
        return -1;
    const std::uint8_t* pPixel = _pProvincesBitmap->GetPixelAddress(iX, iY);
    if (IsNoProvinceColor(pPixel[2], pPixel[1], pPixel[0]))
        return -1;
    return GetProvinceIdByColor(pPixel[2], pPixel[1], pPixel[0]);
}

CProvinceTemplate* CMapLogic::GetProvinceTemplateAt(const CIntPoint& point) const
{
    // Also null on a black or white pixel, and for any point while the pixel map is still empty.
    if (point.x < 0 || point.y < 0 || point.x >= GetWidth() || point.y >= GetHeight() || _aPixelMap.empty())
        return nullptr;
    return _aPixelMap[static_cast<std::size_t>(point.y) * static_cast<std::size_t>(GetWidth()) + static_cast<std::size_t>(point.x)];
}

CProvinceTemplate* CMapLogic::GetProvinceTemplate(std::int32_t iId) const
{
    // An unknown id is logged and answered with template 0, so the caller gets null only while
    // there are no templates at all.
    if (iId < 0 || iId >= static_cast<std::int32_t>(_aTemplates.size()))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Province " << iId << " referenced but does nor exist" << std::endl;
        return _aTemplates.empty() ? nullptr : _aTemplates.front().get();
    }
    return _aTemplates[static_cast<std::size_t>(iId)].get();
}

std::uint32_t CMapLogic::GetProvinceColor(std::int32_t iId) const
{
    if (iId < 0 || iId >= static_cast<std::int32_t>(_aProvinceColors.size()))
        return 0;
    return _aProvinceColors[static_cast<std::size_t>(iId)];
}

void CMapLogic::ClearProvincePixels()
{
    // Drops the pixel lists of the templates while the pixel map stays, so GetProvinceTemplateAt
    // goes on working. BuildAdjacencies reads the lists, so they must last until it is done.
    for (auto& pTemplate : _aTemplates)
        pTemplate->ReleasePixels();
}

CTerrain* CMapLogic::GetTerrainAt(const CIntPoint& point) const
{
    if (!_pTerrainBitmap || !_pTerrainBitmap->Contains(point.x, point.y))
        return nullptr;
    // The pixel value is the index itself: 12 gives the terrain that claimed 12, or null if none
    // did.
    return _aTerrainTable[*_pTerrainBitmap->GetPixelAddress(point.x, point.y)];
}

std::int32_t CMapLogic::GetTerrainColorRank(const CIntPoint& point) const
{
    const CTerrain* pTerrain = GetTerrainAt(point);
    if (pTerrain == nullptr)
        return 0;
    // A terrain was found, so the point is known to lie inside the bitmap and the pixel can be
    // read without another check.
    const std::int32_t iIndex = *_pTerrainBitmap->GetPixelAddress(point.x, point.y);
    const std::vector<std::int32_t>& aColors = pTerrain->GetColors();
    const auto it = std::find(aColors.begin(), aColors.end(), iIndex);
    // The rank falls with the place of the index in the terrain's own colour list: the first gives
    // 4, the second 3, the fourth 1, and from the fifth on it is 0.
    return std::max<std::int32_t>(0, 4 - static_cast<std::int32_t>(it - aColors.begin()));
}

CTerrain* CMapLogic::FindTerrain(const CString& sTag) const
{
    // The search runs over the index table and not over the list of terrains, so a terrain that
    // holds no index, or lost its indices to later ones, is not found.
    for (CTerrain* pTerrain : _aTerrainTable)
        if (pTerrain != nullptr && pTerrain->GetTag() == sTag)
            return pTerrain;
    return nullptr;
}

std::vector<CTerrain*> CMapLogic::GetTerrains() const
{
    std::vector<CTerrain*> aTerrains;
    // A terrain may hold several indices but is listed once. The order is that of its lowest
    // index, not that of the definition file.
    for (CTerrain* pTerrain : _aTerrainTable)
        if (pTerrain != nullptr && std::find(aTerrains.begin(), aTerrains.end(), pTerrain) == aTerrains.end())
            aTerrains.push_back(pTerrain);
    return aTerrains;
}

std::int32_t CMapLogic::CountTerrains() const
{
    return static_cast<std::int32_t>(GetTerrains().size());
}

CTerrain* CMapLogic::GetTerrainOfIndex(std::int32_t iIndex) const
{
    return iIndex >= 0 && iIndex < 256 ? _aTerrainTable[iIndex] : nullptr;
}

std::vector<CIntPoint> CMapLogic::CollectIndex255Pixels(const CIntPair& position, const CIntPair& size) const
{
    std::vector<CIntPoint> aPoints;
    if (!_pTerrainBitmap)
        return aPoints;
    // The 64-bit counters keep position plus size from overflowing near the top of the 32-bit
    // range. Points outside the bitmap are passed over, so the area may reach beyond its edge; a
    // size of 0 or less gives an empty list.
    for (std::int64_t iY = position.y; iY < static_cast<std::int64_t>(position.y) + size.y; ++iY)
        for (std::int64_t iX = position.x; iX < static_cast<std::int64_t>(position.x) + size.x; ++iX)
        {
            const std::int32_t iX32 = static_cast<std::int32_t>(iX);
            const std::int32_t iY32 = static_cast<std::int32_t>(iY);
            if (_pTerrainBitmap->Contains(iX32, iY32) && *_pTerrainBitmap->GetPixelAddress(iX32, iY32) == 255)
                aPoints.emplace_back(iX32, iY32);
        }
    return aPoints;
}

std::uint8_t CMapLogic::GetRiverAt(const CIntPoint& point) const
{
    // 255 is the answer off the map, so a caller cannot tell it from a pixel that holds 255.
    if (!_pRiversBitmap || !_pRiversBitmap->Contains(point.x, point.y))
        return 255;
    return *_pRiversBitmap->GetPixelAddress(point.x, point.y);
}

float CMapLogic::GetAltitudeAt(const CIntPoint& point) const
{
    // A point off the map counts as value 0, which gives altitude 0.
    std::uint32_t iValue = 0;
    if (_pTopologyBitmap && _pTopologyBitmap->Contains(point.x, point.y))
        iValue = *_pTopologyBitmap->GetPixelAddress(point.x, point.y);
    // The factor grows with the value too, so high ground rises faster than its index. For 100 it
    // is 356 * 0.001369863 = 0.4877, twice its square is 0.4756, and times 10 that makes about
    // 4.76. Value 255 gives about 24.99.
    const float fA = (static_cast<float>(iValue) + 256.0f) * 0.001369863f;
    return static_cast<float>((fA * fA + fA * fA) * (static_cast<double>(iValue) / 10.0));
}

float CMapLogic::GetHeightAt(float fX, float fY) const
{
    // A pixel's altitude applies at its centre, so the half shifts the point into the square
    // between four centres. At x = 10.25 the sum is 10.75, which selects pixels 9 and 10 and gives
    // pixel 10 a weight of 0.75.
    const float fPX = fX + 0.5f;
    const float fPY = fY + 0.5f;
    const std::int32_t iX = CIntPoint::TruncateToInt(fPX);
    const std::int32_t iY = CIntPoint::TruncateToInt(fPY);
    const float fA = GetAltitudeAt(CIntPoint(iX - 1, iY - 1));
    const float fB = GetAltitudeAt(CIntPoint(iX, iY - 1));
    const float fC = GetAltitudeAt(CIntPoint(iX - 1, iY));
    const float fD = GetAltitudeAt(CIntPoint(iX, iY));
    const float fTY = fPY - static_cast<float>(iY);
    // Blends down the left and the right pair of pixels first, then across between the two
    // results. Within half a pixel of the map's edge some corners lie outside and count as 0, so
    // the height falls off there; east and west are not joined.
    const float fL = (fC - fA) * fTY + fA;
    const float fR = (fD - fB) * fTY + fB;
    return (fR - fL) * (fPX - static_cast<float>(iX)) + fL;
}

CTreeDefinition* CMapLogic::FindTreeDefinition(const CString& sName) const
{
    for (const auto& pTree : _aTrees)
        if (pTree->GetName() == sName)
            return pTree.get();
    return nullptr;
}

std::vector<CTreeDefinition*> CMapLogic::GetTreeDefinitions() const
{
    // The map keeps the ownership: the pointers are in file order and end with the map.
    std::vector<CTreeDefinition*> aTrees;
    for (const auto& pTree : _aTrees)
        aTrees.push_back(pTree.get());
    return aTrees;
}

CContinent* CMapLogic::FindContinent(const CString& sTag) const
{
    for (const auto& pContinent : _aContinents)
        if (pContinent->GetTag() == sTag)
            return pContinent.get();
    return nullptr;
}

CContinent* CMapLogic::GetContinentOf(std::int32_t iId) const
{
    // Null also for a province that no continent lists.
    if (iId < 0 || iId >= static_cast<std::int32_t>(_aProvinceContinents.size()))
        return nullptr;
    return _aProvinceContinents[static_cast<std::size_t>(iId)];
}
