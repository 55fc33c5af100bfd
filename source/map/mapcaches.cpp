// The map logic's caches: the stamp that says whether they are current, the province paths
// of every template, the sea-distance table, and the two distance queries.
//
// The caches are files of the map folder (a replacing mod keeps its own); as the game writes
// every file, they end up in the user folder. Sea-distance cache: port count x port count
// little-endian 32-bit floats, row after row, no header; a file of any other length is
// computed anew.
#include "map/map.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "database/gamelogchannel.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/file.h"
#include "foundation/hostpath.h"
#include "foundation/logstream.h"
#include "foundation/stringholder.h"
#include "map/cachebytes.h"
#include "map/pathsearch.h"
#include "map/provincetemplate.h"
#include "shell/directorysettings.h"

namespace
{
    void LogFileException(const CException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "File exception:\n" << exception.GetText().CStr() << std::endl;
    }
}

// An empty file succeeds with an empty buffer and without a read. After a failure the buffer may
// hold its old contents or bytes that were never filled, so use it only when the result is true.
bool MapCacheBytes::ReadFile(const CString& sPath, std::vector<std::uint8_t>& aBytes)
{
    try
    {
        CDiscFile file(sPath, 0, false, "");
        const std::int32_t iSize = file.GetSize();
        if (iSize < 0)
            return false;
        aBytes.resize(static_cast<std::size_t>(iSize));
        return iSize == 0 || file.Read(aBytes.data(), static_cast<std::uint32_t>(iSize));
    }
    catch (const CException& exception)
    {
        LogFileException(exception);
        return false;
    }
}

bool MapCacheBytes::WriteFile(const CString& sPath, const std::vector<std::uint8_t>& aBytes)
{
    try
    {
        CDiscFile file(sPath, 0, true, "");
        file.WriteData(aBytes.data(), static_cast<std::uint32_t>(aBytes.size()));
    }
    catch (const CException& exception)
    {
        LogFileException(exception);
        return false;
    }
    return true;
}

// The overload with an error code makes a missing or unreadable file a false result instead of an
// exception. The time means nothing then.
bool GetMapFileTime(const CString& sPath, std::filesystem::file_time_type& time)
{
    std::error_code error;
    time = std::filesystem::last_write_time(CHostPath::ForReading(sPath).ToStdString(), error);
    return !error;
}

CString GetMapCacheFilePath(const CString& sName)
{
    const int iFolder = CDirectorySettings::_FOLDER_MAP_;
    const CDirectorySettings* pSettings = GetDirectorySettings();
    // Without directory settings the path is just the folder name joined with the file name.
    if (pSettings == nullptr)
        return CHostPath::Join(CDirectorySettings::GetFolderName(iFolder), sName);
    // Any mode other than the base one puts the cache in the mod's folder, so a mod with its own
    // map does not share caches with the base map.
    const bool bMod = pSettings->GetFolderMode(iFolder) != CDirectorySettings::_MODE_BASE_;
    return CHostPath::Join(bMod ? pSettings->GetModPath(iFolder) : pSettings->GetBasePath(iFolder), sName);
}

// These files are compared by time, those of GetStampFiles by checksum, and the two lists differ.
// The default map file and the topology file are checked by time alone, the rivers and continent
// files by checksum alone. A new input of the caches has to go into at least one of them.
std::vector<CString> CMapLogic::GetCacheCheckFiles() const
{
    return {_sDefaultMapFile,   _sPositionsFile, _sTerrainDefinitionFile, _sProvincesFile,
            _sTerrainFile,      _sDefinitionsFile, _sAdjacenciesFile,     _sTopologyFile};
}

std::vector<CString> CMapLogic::GetStampFiles() const
{
    return {_sPositionsFile,   _sProvincesFile,    _sTerrainFile, _sDefinitionsFile,
            _sAdjacenciesFile, _sTerrainDefinitionFile, _sRiversFile, _sContinentFile};
}

std::uint32_t CMapLogic::ComputeStampValue() const
{
    CStringHolder checksum("Cache Version");
    for (const CString& sFile : GetStampFiles())
        checksum.AddFileChecksum(sFile);
    // The cast leaves 32 bits, which is what the four-byte stamp file holds.
    return static_cast<std::uint32_t>(checksum.GetData());
}

// Goes from cheap to dear: the stamp's existence, then the file times, and the checksums over the
// map files last. Whatever cannot be read counts as outdated, so doubt leads to a rebuild.
bool CMapLogic::IsCacheOutdated() const
{
    std::filesystem::file_time_type stampTime;
    if (!GetMapFileTime(_sCacheStampFile, stampTime))
        return true;
    for (const CString& sFile : GetCacheCheckFiles())
    {
        std::filesystem::file_time_type fileTime;
        // A file exactly as old as the stamp still passes; a missing one does not.
        if (!GetMapFileTime(sFile, fileTime) || fileTime > stampTime)
            return true;
    }
    // The times alone would let a map copied with old file times reuse stale caches.
    std::uint8_t aStamp[4] = {};
    try
    {
        CDiscFile file(_sCacheStampFile, 0, false, "");
        if (file.GetSize() != 4 || !file.Read(aStamp, 4))
            return true;
    }
    catch (const CException&)
    {
        // An unreadable stamp is answered by a rebuild and, unlike the other file errors here, is
        // not logged.
        return true;
    }
    return MapCacheBytes::GetU32(aStamp) != ComputeStampValue();
}

// Both the time and the value of this file vouch for the caches, so it belongs after they have
// been written: a stamp left by an interrupted build would make IsCacheOutdated accept incomplete
// ones.
bool CMapLogic::WriteCacheStamp() const
{
    const std::uint32_t iValue = ComputeStampValue();
    // Low byte first, whatever the machine's byte order: 0x12345678 becomes 78 56 34 12.
    // IsCacheOutdated must decode it the same way.
    const std::uint8_t aBytes[4] = {static_cast<std::uint8_t>(iValue), static_cast<std::uint8_t>(iValue >> 8),
                                    static_cast<std::uint8_t>(iValue >> 16), static_cast<std::uint8_t>(iValue >> 24)};
    try
    {
        CDiscFile file(_sCacheStampFile, 0, true, "");
        file.WriteData(aBytes, 4);
    }
    catch (const CException& exception)
    {
        LogFileException(exception);
        return false;
    }
    return true;
}

void CMapLogic::ReportProgress(std::int32_t iDone, std::int32_t iTotal) const
{
    if (_progress)
        _progress(iDone, iTotal);
}

// Works through the templates from id 1, leaving out id 0. With a province count of 1 the loop
// does not run, so the division by the total never meets a zero. False means that at least one
// province's BuildPaths failed.
bool CMapLogic::BuildProvincePaths()
{
    const std::int32_t iTotal = _iProvinceCount - 1;
    if (_bRebuildCaches)
        ReportProgress(0, iTotal);
    bool bWritten = true;
    std::int32_t iLastTenth = 0;
    for (std::int32_t iId = 1; iId < _iProvinceCount; ++iId)
    {
        CProvinceTemplate& province = *_aTemplates[static_cast<std::size_t>(iId)];
        // BuildPaths stands left of the && so that it still runs for the remaining provinces after
        // one has failed.
        bWritten = province.BuildPaths(_bRebuildCaches) && bWritten;
        province.ComputePathCosts();
        if (!_bRebuildCaches)
            continue;
        // Limits the reports to about ten. With a total of 250, id 24 gives 0 and id 25 gives 1,
        // so the first report comes at 25, the next at 50.
        const std::int32_t iTenth = iId * 10 / iTotal;
        if (iTenth != iLastTenth || iId == iTotal)
        {
            iLastTenth = iTenth;
            CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Province paths: " << iId << " of " << iTotal << std::endl;
            ReportProgress(iId, iTotal);
        }
    }
    return bWritten;
}

// Fills the table from the cache file, or else by sea searches whose result is written back. If
// that write fails the result is false, but the table in memory is complete and can be queried.
bool CMapLogic::CalcNavalDistances()
{
    const std::size_t iPorts = static_cast<std::size_t>(_iPortCount);
    // The table needs its size before the read, as ReadNavalDistances derives the expected file
    // length from it.
    _aNavalDistances.assign(iPorts * iPorts, 0.0f);
    if (!_bRebuildCaches && ReadNavalDistances())
        return true;
    _aNavalDistances.assign(iPorts * iPorts, 0.0f);
    std::vector<const CProvinceTemplate*> apPorts;
    for (const auto& pTemplate : _aTemplates)
        if (pTemplate->_iNavalIndex >= 0 && pTemplate->_iNavalIndex < _iPortCount)
            apPorts.push_back(pTemplate.get());
    CPathSearch search;
    std::vector<std::int32_t> aRoute;
    for (const CProvinceTemplate* pA : apPorts)
    {
        const std::size_t iA = static_cast<std::size_t>(pA->_iNavalIndex);
        for (const CProvinceTemplate* pB : apPorts)
        {
            const std::size_t iB = static_cast<std::size_t>(pB->_iNavalIndex);
            // Zero stands for not yet measured. Pairs filled from the other end or by a longer
            // route are skipped, while a pair without a route stays zero and is searched again
            // from its other end.
            if (_aNavalDistances[iB * iPorts + iA] != 0.0f)
                continue;
            float fDistance = 0.0f;
            // The search appends to the vector, so the last pair's route has to go first. The
            // route leaves out the start, which is why the legs are counted from pA.
            aRoute.clear();
            if (search.SearchSea(pA->GetId(), pB->GetId(), aRoute))
            {
                // Every port and open sea on the way is measured by the same route.
                std::int32_t iPrevious = pA->GetId();
                for (std::int32_t iStep : aRoute)
                {
                    // Sums straight legs between centroids. With legs of 30 and 40, a port at the
                    // end of the first gets 30 and one at the end of the second 70.
                    fDistance += static_cast<float>(GetDistance(iPrevious, iStep).ToDouble());
                    const std::int32_t iIndex = _aTemplates[static_cast<std::size_t>(iStep)]->_iNavalIndex;
                    if (iIndex >= 0 && iIndex < _iPortCount)
                    {
                        const std::size_t iP = static_cast<std::size_t>(iIndex);
                        // Both halves are written to keep the table symmetric. A later route
                        // through the same pair overwrites the value, so the order of the
                        // templates can affect the result.
                        _aNavalDistances[iP * iPorts + iA] = fDistance;
                        _aNavalDistances[iA * iPorts + iP] = fDistance;
                    }
                    iPrevious = iStep;
                }
            }
            // Without a route this stores zero.
            _aNavalDistances[iB * iPorts + iA] = fDistance;
            _aNavalDistances[iA * iPorts + iB] = fDistance;
        }
    }
    std::vector<std::uint8_t> aBytes;
    aBytes.reserve(_aNavalDistances.size() * 4);
    for (float fValue : _aNavalDistances)
        MapCacheBytes::PutFloat(aBytes, fValue);
    return MapCacheBytes::WriteFile(_sNavalDistanceFile, aBytes);
}

// Expects the table already sized for the current port count. The values are decoded after the
// whole file has been read, so a failure leaves the table untouched.
bool CMapLogic::ReadNavalDistances()
{
    // For 300 ports that is 300 x 300 x 4 = 360000 bytes.
    const std::size_t iBytes = _aNavalDistances.size() * 4;
    std::vector<std::uint8_t> aBytes(iBytes);
    try
    {
        CDiscFile file(_sNavalDistanceFile, 0, false, "");
        // A longer file was written for another port list as surely as a shorter one.
        if (file.GetSize() != static_cast<std::int32_t>(iBytes))
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "File exception:\n" << _sNavalDistanceFile.CStr() << " holds "
                                                        << file.GetSize() << " bytes, the table " << iBytes << std::endl;
            return false;
        }
        if (iBytes > 0 && !file.Read(aBytes.data(), static_cast<std::uint32_t>(iBytes)))
            throw CFileException(__LINE__, __FILE__, "Error reading datafile");
    }
    catch (const CException& exception)
    {
        LogFileException(exception);
        return false;
    }
    for (std::size_t i = 0; i < _aNavalDistances.size(); ++i)
        _aNavalDistances[i] = MapCacheBytes::GetFloat(&aBytes[i * 4]);
    return true;
}

// Takes province ids, not port indices. Zero is also the answer for an invalid id, a province
// without an index, a table not yet computed and a pair without a route, so callers cannot tell
// these apart.
CFixedPoint CMapLogic::GetNavalDistance(std::int32_t iA, std::int32_t iB) const
{
    if (!IsValidProvince(iA) || !IsValidProvince(iB))
        return CFixedPoint(0);
    const std::int32_t iPortA = _aTemplates[static_cast<std::size_t>(iA)]->_iNavalIndex;
    const std::int32_t iPortB = _aTemplates[static_cast<std::size_t>(iB)]->_iNavalIndex;
    const std::size_t iPorts = static_cast<std::size_t>(_iPortCount);
    if (iPortA < 0 || iPortB < 0 || iPortA >= _iPortCount || iPortB >= _iPortCount
        || _aNavalDistances.size() != iPorts * iPorts)
        return CFixedPoint(0);
    // B picks the row and A the column: with 100 ports, A at 3 and B at 7, the entry is 703.
    return CFixedPoint(_aNavalDistances[static_cast<std::size_t>(iPortB) * iPorts + static_cast<std::size_t>(iPortA)]);
}

// Only a hint to the processor ahead of GetNavalDistance. The checks and the index have to match
// that method's, or the wrong entry is fetched.
void CMapLogic::PrefetchNavalDistance(std::int32_t iA, std::int32_t iB) const
{
    if (!IsValidProvince(iA) || !IsValidProvince(iB))
        return;
    const std::int32_t iPortA = _aTemplates[static_cast<std::size_t>(iA)]->_iNavalIndex;
    const std::int32_t iPortB = _aTemplates[static_cast<std::size_t>(iB)]->_iNavalIndex;
    const std::size_t iPorts = static_cast<std::size_t>(_iPortCount);
    if (iPortA < 0 || iPortB < 0 || iPortA >= _iPortCount || iPortB >= _iPortCount || _aNavalDistances.size() != iPorts * iPorts)
        return;
    __builtin_prefetch(&_aNavalDistances[static_cast<std::size_t>(iPortB) * iPorts + static_cast<std::size_t>(iPortA)]);
}

CFixedPoint CMapLogic::GetDistance(std::int32_t iA, std::int32_t iB) const
{
    if (iA < 0 || iB < 0 || iA >= static_cast<std::int32_t>(_aTemplates.size()) || iB >= static_cast<std::int32_t>(_aTemplates.size()))
        return CFixedPoint(0);
    const CIntPoint& a = _aTemplates[static_cast<std::size_t>(iA)]->GetCentroid();
    const CIntPoint& b = _aTemplates[static_cast<std::size_t>(iB)]->GetCentroid();
    std::int32_t iDX = a.x - b.x;
    const std::int32_t iDY = a.y - b.y;
    // The map wraps around from east to west but not from north to south. On a width of 5000, x =
    // 100 and x = 4900 differ by 4800, more than half, so the distance becomes 200.
    if (std::abs(iDX) > GetWidth() / 2)
        iDX = GetWidth() - std::abs(iDX);
    // Computed in 32 bits: the sum fits as long as neither difference exceeds 32767.
    const std::int32_t iSquare = iDX * iDX + iDY * iDY;
    return CFixedPoint(static_cast<float>(std::sqrt(static_cast<double>(iSquare))));
}
