/*
 * Lists the animation files as pairs of file name and full path. One pass over the mod's folder
 * and one over the base folder fill the list, and the folder mode decides which of the two run.
 */
#include "qevfoldertypebuilder.h"

#include <set>

#include "shell/directorysettings.h"
#include "shell/systemfactory.h"

CQevFolderTypeBuilder::~CQevFolderTypeBuilder() = default;

std::vector<std::pair<CString, CString>> CQevFolderTypeBuilder::ListFiles(const CString&, const char* pExtension) const
{
    const CDirectorySettings* pDirectories = GetDirectorySettings();
    const int iFolder = CDirectorySettings::_FOLDER_GFX_;
    // Without directory settings this is a bare "/anims/", which is never scanned because the mode
    // then falls back to base.
    const CString sModFolder =
        (pDirectories != nullptr ? pDirectories->GetModPath(iFolder) : CString()) + "/anims/";
    const CString sBaseFolder = (pDirectories != nullptr ? pDirectories->GetBasePath(iFolder)
                                                        : CDirectorySettings::GetFolderName(iFolder))
                              + "/anims/";
    const int iMode = pDirectories != nullptr ? pDirectories->GetFolderMode(iFolder) : CDirectorySettings::_MODE_BASE_;
    std::vector<std::pair<CString, CString>> aFiles;
    // Names found in the mod hide base files of the same name: mod files a and b with base files b
    // and c give the mod's a and b, then the base's c.
    std::set<CString> modFiles;
    if (iMode != CDirectorySettings::_MODE_BASE_)
        for (const CString& sFile : GetSystemFactory()->GetFiles(sModFolder, pExtension))
        {
            modFiles.insert(sFile);
            aFiles.emplace_back(sFile, sModFolder + sFile);
        }
    if (iMode != CDirectorySettings::_MODE_REPLACE_)
        for (const CString& sFile : GetSystemFactory()->GetFiles(sBaseFolder, pExtension))
            if (modFiles.count(sFile) == 0)
                aFiles.emplace_back(sFile, sBaseFolder + sFile);
    return aFiles;
}
