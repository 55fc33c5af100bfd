// CQevFolderTypeBuilder: the game's folder type builder. It ignores the folder it is given and
// scans the "anims" folder of the graphics data folder by the mod's rules: the base folder
// alone (no mod), the mod's alone (the mod replaces it), or the mod's files first and then
// the base files the mod has no file of that name for (the mod extends it). Paths are the
// folder's path + "/anims/" + the file name.
#pragma once

#include "render/foldertypebuilder.h"

class CQevFolderTypeBuilder : public CFolderTypeBuilder
{
public:
    ~CQevFolderTypeBuilder() override;

protected:
    std::vector<std::pair<CString, CString>> ListFiles(const CString& sFolder, const char* pExtension) const override;
};
