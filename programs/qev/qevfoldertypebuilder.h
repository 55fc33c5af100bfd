// CQevFolderTypeBuilder: the game's folder type builder. Until the game scans the anims
// folders of the mod and of the base game with the mod's rules, it keeps the engine's base
// behaviour: the one folder it is given.
#pragma once

#include "render/foldertypebuilder.h"

class CQevFolderTypeBuilder : public CFolderTypeBuilder
{
public:
    ~CQevFolderTypeBuilder() override;
};
