// CQevFolderTypeBuilder: the game's folder type builder: the game's own generators of
// animated object types and sprite types, run by the graphics object's subsystem steps.
#pragma once

#include "foldertypebuilder.h"

class CQevFolderTypeBuilder : public CFolderTypeBuilder
{
public:
    ~CQevFolderTypeBuilder() override;

    void BuildAnimationTypes(const CString& sFolder, CQevSubsystems& graphics) override;
    void BuildTextureTypes(const CString& sFolder, CQevSubsystems& graphics) override;
};
