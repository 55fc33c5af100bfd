// CFolderTypeBuilder: makes the graphics types of a folder of art files (the animated object
// types of its animation files, the sprite types of its texture files) for the graphics
// object to read. One builder is installed for the program; the installer owns it.
//
// The graphics object is reached through the application's subsystem steps, which answer
// with nothing while there is none. Main thread only.
#pragma once

#include "foundation/string.h"

class CQevSubsystems;

class CFolderTypeBuilder
{
public:
    virtual ~CFolderTypeBuilder();

    virtual void BuildAnimationTypes(const CString& sFolder, CQevSubsystems& graphics) = 0;
    virtual void BuildTextureTypes(const CString& sFolder, CQevSubsystems& graphics) = 0;
};

// Takes ownership; deletes the builder installed before when it differs.
void InstallFolderTypeBuilder(CFolderTypeBuilder* pBuilder);
// The installed builder, or null.
CFolderTypeBuilder* GetFolderTypeBuilder();
// Deletes the installed builder.
void ReleaseFolderTypeBuilder();
