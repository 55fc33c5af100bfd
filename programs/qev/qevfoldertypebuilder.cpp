#include "qevfoldertypebuilder.h"

#include "qevsubsystems.h"

CQevFolderTypeBuilder::~CQevFolderTypeBuilder() = default;

void CQevFolderTypeBuilder::BuildAnimationTypes(const CString& sFolder, CQevSubsystems& graphics)
{
    graphics.GenerateAnimationTypes(sFolder);
}

void CQevFolderTypeBuilder::BuildTextureTypes(const CString& sFolder, CQevSubsystems& graphics)
{
    graphics.GenerateTextureTypes(sFolder);
}
