/*
 * Keeps one owned builder in a file-local pointer; installing the same pointer again returns
 * early, since deleting it would leave it dangling.
 */
#include "foldertypebuilder.h"

namespace
{
    CFolderTypeBuilder* g_pFolderTypeBuilder = nullptr;
}

CFolderTypeBuilder::~CFolderTypeBuilder() = default;

void InstallFolderTypeBuilder(CFolderTypeBuilder* pBuilder)
{
    if (pBuilder == g_pFolderTypeBuilder)
        return;
    delete g_pFolderTypeBuilder;
    g_pFolderTypeBuilder = pBuilder;
}

CFolderTypeBuilder* GetFolderTypeBuilder() { return g_pFolderTypeBuilder; }

void ReleaseFolderTypeBuilder() { InstallFolderTypeBuilder(nullptr); }
