/*
 * Maps paths that may use backslashes and differ in letter case onto names that exist on the
 * host's file system. ForReading and ForWriting choose a base folder, JoinPart puts it in front,
 * and ToHost resolves the result one component at a time, searching the folder listings from
 * GetEntries when a name is not there exactly as written. The listings are kept in a cache, which
 * s_Lock guards together with the game folder. That mutex is not recursive, so code holding it
 * must not call GetEntries or GetGameFolder.
 */
#include "foundation/hostpath.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace
{
    struct SEntry
    {
        std::string _sName;
        bool _bFolder;
    };

    // A new map entry starts with both times zero, which GetEntries does not take as valid, so the
    // first request reads the folder.
    struct SFolder
    {
        timespec _tChanged;             // the folder's modification time when listed
        timespec _tListed;              // when it was listed
        std::vector<SEntry> _aEntries;  // in listing order
    };

    std::mutex s_Lock;                          // guards the two below
    std::map<std::string, SFolder> s_mFolders;  // host folder to its listing
    std::string s_sGameFolder;                  // empty: the current folder

    // Folds ASCII letters only and ignores the locale; the bytes of UTF-8 letters beyond ASCII
    // stay as they are and must match exactly.
    char Fold(char c)
    {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }

    bool FoldedEqual(const std::string& sLeft, const std::string& sRight)
    {
        if (sLeft.size() != sRight.size())
            return false;
        for (std::size_t i = 0; i < sLeft.size(); ++i)
        {
            if (Fold(sLeft[i]) != Fold(sRight[i]))
                return false;
        }
        return true;
    }

    // Compares folded bytes first, then length, then the bytes as written. So "a" comes before
    // "B", and "File" before "file" because only the last step tells them apart. Names that differ
    // in any byte are never equal, which makes the order of a listing fully determined.
    bool Less(const std::string& sLeft, const std::string& sRight)
    {
        const std::size_t iCount = std::min(sLeft.size(), sRight.size());
        for (std::size_t i = 0; i < iCount; ++i)
        {
            // As unsigned values, bytes above 127 sort after ASCII whether or not char is signed.
            const unsigned char a = static_cast<unsigned char>(Fold(sLeft[i]));
            const unsigned char b = static_cast<unsigned char>(Fold(sRight[i]));
            if (a != b)
                return a < b;
        }
        if (sLeft.size() != sRight.size())
            return sLeft.size() < sRight.size();
        for (std::size_t i = 0; i < iCount; ++i)
        {
            const unsigned char a = static_cast<unsigned char>(sLeft[i]);
            const unsigned char b = static_cast<unsigned char>(sRight[i]);
            if (a != b)
                return a < b;
        }
        return false;
    }

    bool SameTime(const timespec& a, const timespec& b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }

    // An empty folder gives a bare relative name; a separator in front would make it a path from
    // the root.
    std::string JoinHost(const std::string& sFolder, const std::string& sName)
    {
        if (sFolder.empty())
            return sName;
        if (sFolder.back() == '/')
            return sFolder + sName;
        return sFolder + "/" + sName;
    }

    // stat follows links, so a link to a folder counts as a folder.
    bool IsFolderPath(const std::string& sPath)
    {
        struct stat info;
        return stat(sPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    // Leaves the listing empty when the folder cannot be opened. Sorting removes the arbitrary
    // order in which readdir delivers names.
    void ReadFolder(const std::string& sFolder, SFolder& folder)
    {
        folder._aEntries.clear();
        DIR* pDir = opendir(sFolder.c_str());
        if (pDir == nullptr)
            return;
        while (dirent* pEntry = readdir(pDir))
        {
            const std::string sName = pEntry->d_name;
            if (sName == "." || sName == "..")
                continue;
            bool bFolder = pEntry->d_type == DT_DIR;
            // Some file systems report no type, and for a link the type of its target matters, so
            // only these entries cost an extra stat.
            if (pEntry->d_type == DT_UNKNOWN || pEntry->d_type == DT_LNK)
                bFolder = IsFolderPath(JoinHost(sFolder, sName));
            folder._aEntries.push_back(SEntry{ sName, bFolder });
        }
        closedir(pDir);
        std::sort(folder._aEntries.begin(), folder._aEntries.end(),
                  [](const SEntry& a, const SEntry& b) { return Less(a._sName, b._sName); });
    }

    // The listing of a folder, from the cache while the folder is unchanged. A change in
    // the same clock tick as the listing would leave the modification time equal, so a
    // listing taken within two seconds of the folder's last change is not trusted.
    std::vector<SEntry> GetEntries(const std::string& sFolder)
    {
        // stat fails on an empty path, so the current folder is looked up and cached as ".".
        const std::string sKey = sFolder.empty() ? "." : sFolder;
        struct stat info;
        if (stat(sKey.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        {
            std::lock_guard<std::mutex> guard(s_Lock);
            // Drops the listing of a folder that is gone or is no longer a folder.
            s_mFolders.erase(sKey);
            return {};
        }
        std::lock_guard<std::mutex> guard(s_Lock);
        SFolder& folder = s_mFolders[sKey];
        // A folder changed at second 100 and listed at 101 is read again on the next request; one
        // listed at 102 is served from the cache until its modification time differs.
        const bool bTrusted = SameTime(folder._tChanged, info.st_mtim)
                              && folder._tListed.tv_sec - info.st_mtim.tv_sec >= 2;
        if (!bTrusted)
        {
            // Both times are taken before the folder is read. A change during the reading then
            // shows up as a newer modification time, or falls within the two seconds that force
            // another reading.
            clock_gettime(CLOCK_REALTIME, &folder._tListed);
            folder._tChanged = info.st_mtim;
            ReadFolder(sKey, folder);
        }
        // Returns a copy, so callers can walk it without the lock while another thread renews the
        // cached listing.
        return folder._aEntries;
    }

    // Takes the first match in listing order: with both "Data" and "data" present, "DATA" finds
    // "Data".
    bool FindCaseless(const std::string& sFolder, const std::string& sName, std::string& sFound)
    {
        for (const SEntry& entry : GetEntries(sFolder))
        {
            if (FoldedEqual(entry._sName, sName))
            {
                sFound = entry._sName;
                return true;
            }
        }
        return false;
    }

    // Keeps a lone "/", which would otherwise turn into the empty path.
    std::string WithoutTrailingSeparators(std::string sPath)
    {
        while (sPath.size() > 1 && sPath.back() == '/')
            sPath.pop_back();
        return sPath;
    }

    // An empty base leaves the path relative to the current folder. A doubled separator does no
    // harm, because the callers pass the result through ToHost, which drops empty components.
    std::string JoinPart(const std::string& sBase, const CString& sPath)
    {
        if (sBase.empty())
            return sPath.ToStdString();
        return WithoutTrailingSeparators(sBase) + "/" + sPath.ToStdString();
    }
}

// Returns a path even when nothing exists there. With "data/maps" on disk, "Data\Maps\New.txt"
// becomes "data/maps/New.txt": the folders take the names on disk, and the missing file keeps its
// spelling.
CString CHostPath::ToHost(const CString& sPath)
{
    std::string sText = sPath.ToStdString();
    std::replace(sText.begin(), sText.end(), '\\', '/');
    const bool bAbsolute = !sText.empty() && sText.front() == '/';
    const bool bTrailing = !sText.empty() && sText.back() == '/';

    std::vector<std::string> aComponents;
    std::size_t iStart = 0;
    while (iStart <= sText.size())
    {
        std::size_t iEnd = sText.find('/', iStart);
        if (iEnd == std::string::npos)
            iEnd = sText.size();
        // Skips the empty pieces that leading, doubled or trailing separators leave.
        if (iEnd > iStart)
            aComponents.push_back(sText.substr(iStart, iEnd - iStart));
        iStart = iEnd + 1;
    }

    std::string sResult = bAbsolute ? "/" : "";
    bool bResolving = true;
    for (const std::string& sComponent : aComponents)
    {
        std::string sNext = JoinHost(sResult, sComponent);
        // "." and ".." are copied as they are, since ReadFolder leaves them out of the listings.
        if (bResolving && sComponent != "." && sComponent != "..")
        {
            struct stat info;
            // An exact match wins without a search. lstat looks at the name itself, so a link
            // whose target is missing still counts as found.
            if (lstat(sNext.c_str(), &info) != 0)
            {
                std::string sFound;
                if (FindCaseless(sResult, sComponent, sFound))
                    sNext = JoinHost(sResult, sFound);
                else
                    bResolving = false;   // nothing below a missing folder exists either
            }
        }
        sResult = sNext;
    }
    // The final separator is put back because CreateFolders makes the last folder only when one
    // follows it.
    if (bTrailing && !aComponents.empty())
        sResult += "/";
    return CString(sResult);
}

// A file in the user folder hides the one of the same path in the game folder. When neither exists
// the game folder's path is returned, so a result does not prove that the file is there.
CString CHostPath::ForReading(const CString& sPath)
{
    if (IsAbsolute(sPath))
        return ToHost(sPath);
    const CString sUser = ToHost(CString(JoinPart(GetUserFolder().ToStdString(), sPath)));
    if (Exists(sUser))
        return sUser;
    return ToHost(CString(JoinPart(GetGameFolder().ToStdString(), sPath)));
}

// Relative paths go to the user folder only. Missing folders are not made here; CreateFolders does
// that.
CString CHostPath::ForWriting(const CString& sPath)
{
    if (IsAbsolute(sPath))
        return ToHost(sPath);
    return ToHost(CString(JoinPart(GetUserFolder().ToStdString(), sPath)));
}

// Tries the sources in order and reads the environment on every call, so a change takes effect at
// once. The first variable is taken even when relative; the second counts only as an absolute
// path. Without any home folder the result is relative to the current folder.
CString CHostPath::GetUserFolder()
{
    const char* pUser = std::getenv("QEV_USER_DIR");
    if (pUser != nullptr && *pUser != 0)
        return CString(WithoutTrailingSeparators(pUser));
    const char* pData = std::getenv("XDG_DATA_HOME");
    if (pData != nullptr && *pData == '/')
        return CString(WithoutTrailingSeparators(pData) + "/qev");
    std::string sHome;
    const char* pHome = std::getenv("HOME");
    if (pHome != nullptr && *pHome != 0)
        sHome = pHome;
    else if (const passwd* pEntry = getpwuid(getuid()))
        sHome = pEntry->pw_dir != nullptr ? pEntry->pw_dir : "";
    if (sHome.empty())
        return CString("qev");
    return CString(WithoutTrailingSeparators(sHome) + "/.local/share/qev");
}

CString CHostPath::GetGameFolder()
{
    // The string is built under the lock because SetGameFolder may replace the source from another
    // thread.
    std::lock_guard<std::mutex> guard(s_Lock);
    return CString(s_sGameFolder);
}

void CHostPath::SetGameFolder(const CString& sFolder)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_sGameFolder = sFolder.ToStdString();
}

std::vector<CString> CHostPath::List(const CString& sHostFolder, bool bFolders)
{
    std::vector<CString> aNames;
    // "maps/" and "maps" must reach the cache as one key, so trailing separators are removed
    // first.
    for (const SEntry& entry : GetEntries(WithoutTrailingSeparators(sHostFolder.ToStdString())))
    {
        if (entry._bFolder == bFolders)
            aNames.push_back(CString(entry._sName));
    }
    return aNames;
}

// Merges the user folder's names with the game folder's; a folder that is missing adds nothing.
std::vector<CString> CHostPath::ListForReading(const CString& sPath, bool bFolders)
{
    if (IsAbsolute(sPath))
        return List(ToHost(sPath), bFolders);
    std::vector<CString> aNames = List(ToHost(CString(JoinPart(GetUserFolder().ToStdString(), sPath))), bFolders);
    const std::vector<CString> aGame = List(ToHost(CString(JoinPart(GetGameFolder().ToStdString(), sPath))), bFolders);
    aNames.insert(aNames.end(), aGame.begin(), aGame.end());
    // unique removes only neighbours, so the joined lists have to be sorted again first.
    std::sort(aNames.begin(), aNames.end(), ListingLess);
    aNames.erase(std::unique(aNames.begin(), aNames.end()), aNames.end());
    return aNames;
}

bool CHostPath::ListingLess(const CString& sLeft, const CString& sRight)
{
    return Less(sLeft.ToStdString(), sRight.ToStdString());
}

bool CHostPath::HasSuffix(const CString& sName, const CString& sSuffix)
{
    const std::string& sText = sName.ToStdString();
    const std::string& sEnd = sSuffix.ToStdString();
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // suffix. An empty suffix fits every name.
    return sText.size() >= sEnd.size() && FoldedEqual(sText.substr(sText.size() - sEnd.size()), sEnd);
}

// Joins with a backslash, so the result still has to pass through ToHost before the host can use
// it. "Data\" and "\Maps" give "Data\Maps".
CString CHostPath::Join(const CString& sFolder, const CString& sName)
{
    const auto IsSeparator = [](char c) { return c == '\\' || c == '/'; };
    std::string sLeft = sFolder.ToStdString();
    while (!sLeft.empty() && IsSeparator(sLeft.back()))
        sLeft.pop_back();
    const std::string& sRight = sName.ToStdString();
    std::size_t iStart = 0;
    while (iStart < sRight.size() && IsSeparator(sRight[iStart]))
        ++iStart;
    // No folder: the name stays relative rather than becoming a path from the root.
    if (sLeft.empty())
        return CString(sRight.substr(iStart));
    return CString(sLeft + '\\' + sRight.substr(iStart));
}

// Makes each folder that a separator follows: "a/b/c.txt" creates "a" and "a/b" but not the last
// part. Starting at 1 skips the root. The result of mkdir is ignored, since it fails for folders
// that already exist, so callers are not told of other failures either.
void CHostPath::CreateFolders(const CString& sHostPath)
{
    const std::string& sPath = sHostPath.ToStdString();
    for (std::size_t i = 1; i < sPath.size(); ++i)
    {
        if (sPath[i] == '/' && sPath[i - 1] != '/')
            mkdir(sPath.substr(0, i).c_str(), 0777);
    }
}

// Follows links, so a link to a missing target does not exist here, although ToHost accepts its
// name.
bool CHostPath::Exists(const CString& sHostPath)
{
    struct stat info;
    return !sHostPath.IsEmpty() && stat(sHostPath.CStr(), &info) == 0;
}

bool CHostPath::IsFolder(const CString& sHostPath)
{
    return IsFolderPath(sHostPath.ToStdString());
}

// Tests for both separators because callers ask before ToHost has converted the backslashes.
bool CHostPath::IsAbsolute(const CString& sPath)
{
    return !sPath.IsEmpty() && (sPath.GetAt(0) == '/' || sPath.GetAt(0) == '\\');
}

void CHostPath::ClearCache()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    s_mFolders.clear();
}
