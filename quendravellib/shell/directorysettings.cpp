/*
 * Decides for each data folder whether its files come from the base game, from a mod or from both.
 * LoadMod checks the mod's name and reads its file; HandleToken records a mode per folder, and
 * PostRead points the folders with a changed mode into the mod. ResolveFile and ListFiles then
 * apply these modes at each lookup. One global instance is managed by the free functions at the
 * end.
 */
#include "shell/directorysettings.h"

#include <ostream>

#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"

namespace
{
    // The position in this list is the folder index used throughout. Each name serves as base
    // path, as subfolder of a mod and as the word expected in a mod file; it must be lower case,
    // because HandleToken lowers what it reads before comparing.
    const char* const FOLDER_NAMES[CDirectorySettings::_FOLDER_COUNT_] = {
        "common", "events", "gfx", "history", "interface", "localisation", "map", "sound"
    };

    CDirectorySettings* g_pDirectorySettings = nullptr;

    bool IsValidFolder(int iFolder)
    {
        return iFolder >= 0 && iFolder < CDirectorySettings::_FOLDER_COUNT_;
    }

    bool ExistsForReading(const CString& sPath)
    {
        return CHostPath::Exists(CHostPath::ForReading(sPath));
    }

    // Bare names of the files of a folder that end in the suffix, in listing order.
    std::vector<CString> ListNames(const CString& sFolder, const CString& sSuffix)
    {
        std::vector<CString> aNames;
        for (const CString& sName : CHostPath::ListForReading(sFolder, false))
        {
            if (CHostPath::HasSuffix(sName, sSuffix))
                aNames.push_back(sName);
        }
        return aNames;
    }
}

// Everything starts in base mode; the mod paths are set only by LoadMod and PostRead.
CDirectorySettings::CDirectorySettings()
{
    for (int i = 0; i < _FOLDER_COUNT_; ++i)
    {
        _aModes[i] = _MODE_BASE_;
        _aBasePaths[i] = FOLDER_NAMES[i];
    }
}

CDirectorySettings::~CDirectorySettings() = default;

CString CDirectorySettings::GetFolderName(int iFolder)
{
    return IsValidFolder(iFolder) ? CString(FOLDER_NAMES[iFolder]) : CString();
}

// Separators, absolute paths and ".." anywhere are refused, so "Test" passes while "a/b" and even
// "my..mod" do not.
bool CDirectorySettings::IsSafeModName(const CString& sName)
{
    if (sName.IsEmpty() || CHostPath::IsAbsolute(sName))
        return false;
    if (sName.Find('/') != CString::npos || sName.Find('\\') != CString::npos)
        return false;
    return sName.Find(CString("..")) == CString::npos;
}

// True means that the mod file was found and read, not that all its entries were understood:
// unknown folder names are only logged. On failure the previous mod name stays, though the mod
// paths are already back to the base paths.
bool CDirectorySettings::LoadMod(const CString& sName)
{
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << "Loading mod " << sName << std::endl;
    for (int i = 0; i < _FOLDER_COUNT_; ++i)
        _aModPaths[i] = _aBasePaths[i];

    // The name becomes part of paths: it must not leave the mod folder.
    if (!IsSafeModName(sName))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Mod name \"" << sName << "\" is not allowed: it must not hold a path." << std::endl;
        return false;
    }

    // Mod "Test" is described by "mod\Test.mod".
    CString sPath = CString("mod\\") + sName + ".mod";
    if (!ExistsForReading(sPath))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Modfile " << sPath << " couldn't be opened." << std::endl;
        return false;
    }

    // Must be set before reading, as PostRead builds the mod paths from it.
    _sModName = sName;
    CPersistentReader* pReader = new CPersistentReader(new CTextLexer(sPath), "UNNAMED_SESSION");
    Read(*pReader);
    delete pReader;
    return true;
}

void CDirectorySettings::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sDisplayName);
        break;
    case _KEYWORD_REPLACE_:
    case _KEYWORD_EXTEND_:
    {
        CString sFolder;
        reader.ReadString(sFolder);
        sFolder.ToLower();
        // If a folder is named more than once, the last entry decides its mode.
        for (int i = 0; i < _FOLDER_COUNT_; ++i)
        {
            if (sFolder == FOLDER_NAMES[i])
            {
                _aModes[i] = iKey == _KEYWORD_REPLACE_ ? _MODE_REPLACE_ : _MODE_EXTEND_;
                return;
            }
        }
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Error in modfile. Token \"" << sFolder << "\" is not recognised." << std::endl;
        break;
    }
    default:
        // The value must be consumed, or it would be taken for the next key.
        reader.SkipValue();
        break;
    }
}

// With mod "Test" and an extend entry for "gfx", that folder's mod path becomes "mod\Test\gfx".
// Folders still in base mode keep the base path that LoadMod copied.
void CDirectorySettings::PostRead()
{
    for (int i = 0; i < _FOLDER_COUNT_; ++i)
    {
        if (_aModes[i] != _MODE_BASE_)
            _aModPaths[i] = CString("mod\\") + _sModName + "\\" + FOLDER_NAMES[i];
    }
}

CString CDirectorySettings::GetBasePath(int iFolder) const
{
    return IsValidFolder(iFolder) ? _aBasePaths[iFolder] : CString();
}

CString CDirectorySettings::GetModPath(int iFolder) const
{
    return IsValidFolder(iFolder) ? _aModPaths[iFolder] : CString();
}

// An index out of range counts as base mode, matching the empty paths the two getters above return
// for it.
int CDirectorySettings::GetFolderMode(int iFolder) const
{
    return IsValidFolder(iFolder) ? _aModes[iFolder] : _MODE_BASE_;
}

CString CDirectorySettings::GetDisplayName() const
{
    return _sDisplayName;
}

CString CDirectorySettings::GetModName() const
{
    return _sModName;
}

// Replace mode returns the mod's path even if no such file exists there, so nothing falls back to
// the base game; only extend mode tests for the file. A returned path is therefore no proof that
// the file exists.
CString CDirectorySettings::ResolveFile(int iFolder, const CString& sFile) const
{
    CString sBase = CHostPath::Join(GetBasePath(iFolder), sFile);
    switch (GetFolderMode(iFolder))
    {
    case _MODE_REPLACE_:
        return CHostPath::Join(GetModPath(iFolder), sFile);
    case _MODE_EXTEND_:
    {
        CString sMod = CHostPath::Join(GetModPath(iFolder), sFile);
        return ExistsForReading(sMod) ? sMod : sBase;
    }
    default:
        return sBase;
    }
}

// Base files come first, then the mod's. In extend mode a base folder with a.txt and b.txt and a
// mod folder with b.txt and c.txt give a.txt from the base, then b.txt and c.txt from the mod.
// Replace mode leaves out the base files altogether.
std::vector<CString> CDirectorySettings::ListFiles(int iFolder, const CString& sSuffix, const CString& sSubfolder) const
{
    const auto Below = [&sSubfolder](const CString& sFolder) {
        return sSubfolder.IsEmpty() ? sFolder : CHostPath::Join(sFolder, sSubfolder);
    };
    const CString sBaseFolder = Below(GetBasePath(iFolder));
    const CString sModFolder = Below(GetModPath(iFolder));
    int iMode = GetFolderMode(iFolder);
    std::vector<CString> aModNames;
    if (iMode != _MODE_BASE_)
        aModNames = ListNames(sModFolder, sSuffix);

    std::vector<CString> aPaths;
    if (iMode != _MODE_REPLACE_)
    {
        for (const CString& sName : ListNames(sBaseFolder, sSuffix))
        {
            bool bOverridden = false;
            for (const CString& sModName : aModNames)
                bOverridden = bOverridden || sModName == sName;
            if (!bOverridden)
                aPaths.push_back(CHostPath::Join(sBaseFolder, sName));
        }
    }
    for (const CString& sName : aModNames)
        aPaths.push_back(CHostPath::Join(sModFolder, sName));
    return aPaths;
}

// Replaces an existing instance, so pointers fetched earlier with GetDirectorySettings become
// invalid.
void CreateDirectorySettings()
{
    delete g_pDirectorySettings;
    g_pDirectorySettings = new CDirectorySettings;
}

CDirectorySettings* GetDirectorySettings()
{
    return g_pDirectorySettings;
}

void DestroyDirectorySettings()
{
    delete g_pDirectorySettings;
    // Cleared so that a later create or destroy does not delete the old object again.
    g_pDirectorySettings = nullptr;
}
