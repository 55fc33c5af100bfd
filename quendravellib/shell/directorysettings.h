// CDirectorySettings: the game's eight data folders and, when a mod is chosen, where the mod
// keeps its own copy of each and whether that copy replaces (mode 1) or extends (mode 2) the
// base folder (mode 0: base only). It reads the mod file mod\<name>.mod once at start-up and
// opens no other file; loaders resolve their files through ResolveFile and ListFiles.
//
// Promises:
// - a mod name is confined to the mod folder: an empty name, or one holding '/', '\' or
//   "..", or an absolute path, is refused (logged, false) and nothing changes;
// - folder values of the mod file are lower-cased and compared exactly with the folder
//   names; a later statement for a folder overrides an earlier one; unknown folder values
//   are logged and skipped, unknown keys ignored silently;
// - listings run in the path helper's sorted order, so every machine reads the same files
//   in the same order; a mod file of the same name (exactly) takes the place of the base
//   file in extend mode.
// One instance for the life of the process (Create/Get/DestroyDirectorySettings).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/persistent.h"
#include "foundation/string.h"

class CDirectorySettings : public CPersistent
{
public:
    enum EFolder
    {
        _FOLDER_COMMON_ = 0,
        _FOLDER_EVENTS_ = 1,
        _FOLDER_GFX_ = 2,
        _FOLDER_HISTORY_ = 3,
        _FOLDER_INTERFACE_ = 4,
        _FOLDER_LOCALISATION_ = 5,
        _FOLDER_MAP_ = 6,
        _FOLDER_SOUND_ = 7,
        _FOLDER_COUNT_ = 8
    };

    enum EMode
    {
        _MODE_BASE_ = 0,        // the mod has no copy of the folder
        _MODE_REPLACE_ = 1,     // the mod's copy instead of the base folder
        _MODE_EXTEND_ = 2       // the mod's copy together with the base folder
    };

    // Every mode 0, base paths the folder names, mod paths empty.
    CDirectorySettings();
    ~CDirectorySettings() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void PostRead() override;

    // Reads mod\<name>.mod; true when it was found and read.
    bool LoadMod(const CString& sName);

    // Index 0 to 7.
    CString GetBasePath(int iFolder) const;
    CString GetModPath(int iFolder) const;
    int GetFolderMode(int iFolder) const;
    CString GetDisplayName() const;
    CString GetModName() const;

    // The path of one named file of a folder: the mod's in replace mode, the mod's when it
    // has one in extend mode, else the base folder's.
    CString ResolveFile(int iFolder, const CString& sFile) const;
    // The paths of every file of a folder (or of a subfolder of it) whose name ends in the
    // suffix, in any case: the base files the mod does not override, then the mod's, each in
    // listing order.
    std::vector<CString> ListFiles(int iFolder, const CString& sSuffix, const CString& sSubfolder = CString()) const;

    // The folder name of an index ("common" .. "sound"), empty outside 0..7.
    static CString GetFolderName(int iFolder);
    // True for a name that stays inside the mod folder.
    static bool IsSafeModName(const CString& sName);

private:
    CString _sModName;                      // the -mod text; forms the mod paths
    CString _sDisplayName;                  // the mod file's name statement
    int _aModes[_FOLDER_COUNT_];            // EMode per folder
    CString _aBasePaths[_FOLDER_COUNT_];    // the folder names
    CString _aModPaths[_FOLDER_COUNT_];     // mod\<name>\<folder>, or the base path
};

void CreateDirectorySettings();
// Null before creation and after destruction.
CDirectorySettings* GetDirectorySettings();
void DestroyDirectorySettings();
