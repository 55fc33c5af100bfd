/*
 * Turns the files of an art folder into engine types: animations by generating script text and
 * reading it back through the script reader, textures by filling a map from bare name to path. A
 * holder local to this file keeps the current builder and whether it must be deleted; GetInstance
 * fills an empty holder with a builder whose build methods do nothing. Both build methods take
 * their files from the virtual ListFiles, so a derived class can change what is scanned without
 * touching how types are made.
 */
#include "render/foldertypebuilder.h"

#include <ostream>

#include "foundation/bytebuffer.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "render/graphics.h"
#include "shell/systemfactory.h"

namespace
{
// The engine's own builder: nothing to build until the application installs its own.
class CNullFolderTypeBuilder final : public CFolderTypeBuilder
{
public:
    void BuildAnimationTypes(const CString&, CGraphics*) override {}
    void BuildTextureTypes(const CString&, CGraphics*) override {}
};

struct SHolder
{
    CFolderTypeBuilder* _pBuilder = nullptr;
    bool _bOwned = false;
    ~SHolder()
    {
        if (_bOwned)
            delete _pBuilder;
    }
};

SHolder& Holder()
{
    // Constructed on the first call, so a call from another static initialiser already finds it;
    // destroyed at program exit.
    static SHolder s_holder;
    return s_holder;
}
}

CFolderTypeBuilder::CFolderTypeBuilder() : _pGraphics(nullptr) {}

CFolderTypeBuilder::~CFolderTypeBuilder() = default;

CFolderTypeBuilder* CFolderTypeBuilder::GetInstance()
{
    SHolder& holder = Holder();
    if (holder._pBuilder == nullptr)
    {
        holder._pBuilder = new CNullFolderTypeBuilder();
        holder._bOwned = true;
    }
    return holder._pBuilder;
}

void CFolderTypeBuilder::SetInstance(CFolderTypeBuilder* pBuilder)
{
    SHolder& holder = Holder();
    if (pBuilder != holder._pBuilder)
    {
        if (holder._bOwned)
            delete holder._pBuilder;
        // Null is stored as not owned, and the next GetInstance then makes the default builder
        // again.
        holder._bOwned = pBuilder != nullptr;
        holder._pBuilder = pBuilder;
        return;
    }
    // The current builder was passed again: deleting it here would leave the caller's pointer
    // dangling, so it just becomes owned.
    if (pBuilder != nullptr)
        holder._bOwned = true;
}

void CFolderTypeBuilder::DestroyInstance()
{
    SHolder& holder = Holder();
    if (holder._bOwned)
        delete holder._pBuilder;
    holder._pBuilder = nullptr;
    holder._bOwned = false;
}

std::vector<std::pair<CString, CString>> CFolderTypeBuilder::ListFiles(const CString& sFolder,
                                                                     const char* pExtension) const
{
    // Skins join the folder with one separator; animations always add one.
    const bool bSeparator = CString(pExtension) == ".dds" && !sFolder.IsEmpty() && sFolder.GetAt(sFolder.Length() - 1) == '\\';
    std::vector<std::pair<CString, CString>> aFiles;
    for (const CString& sFile : GetSystemFactory()->GetFiles(sFolder, pExtension))
        aFiles.emplace_back(sFile, sFolder + (bSeparator ? "" : "\\") + sFile);
    return aFiles;
}

void CFolderTypeBuilder::BuildAnimationTypes(const CString& sFolder, CGraphics* pGraphics)
{
    // Frees the text of the previous scan; a pointer taken earlier from GetScriptBuffer dangles
    // from here on.
    _pScriptBuffer = std::make_unique<CByteBuffer>();
    CString sText = "\nobjectTypes = {\n";
    for (const auto& [sFile, sPath] : ListFiles(sFolder, ".zyva"))
    {
        // The extension is five characters, so a name needs at least six. The path is tested
        // because it goes between quotes too.
        if (sFile.Length() <= 5 || sPath.Find('"') != std::string::npos || sPath.Find('\n') != std::string::npos
            || sPath.Find('\r') != std::string::npos)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Animation file \"" << sFile << "\" of " << sFolder << " skipped: its name makes no type name"
                << std::endl;
            continue;
        }
        sText += "\nanimatedType ={ \n";
        // "walk.zyva" has nine characters and gives the type name "walk".
        sText += "\nname = \"" + sFile.SubString(0, sFile.Length() - 5) + "\"";
        sText += "\nxfile = \"" + sPath + "\"";
        sText += "\n}\n";
    }
    sText += "\n}\n";
    _pScriptBuffer->Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
    // Without a graphics object the text is still built and can be read through GetScriptBuffer.
    if (pGraphics == nullptr)
        return;
    CPersistentReader reader(new CTextLexer(new CMemoryFile(_pScriptBuffer.get(), false, CFile::_MODE_TEXT_)),
                             "UNNAMED_SESSION");
    reader.ReadObject(*pGraphics);
}

void CFolderTypeBuilder::BuildTextureTypes(const CString& sFolder, CGraphics* pGraphics)
{
    // Four characters are cut: "skin.dds" is recorded as "skin".
    for (const auto& [sFile, sPath] : ListFiles(sFolder, ".dds"))
        _texturePaths[sFile.SubString(0, sFile.Length() >= 4 ? sFile.Length() - 4 : 0)] = sPath;
    _pGraphics = pGraphics;
}

CString CFolderTypeBuilder::GetTexturePath(const CString& sName) { return _texturePaths[sName]; }
