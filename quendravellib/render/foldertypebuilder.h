// CFolderTypeBuilder: makes graphics types of a folder of art files that nobody writes
// *.gfx entries for: every animation file (.zyva) becomes an "animatedType" named after the
// file, through *.gfx text generated here and read by the graphics object as if from an
// interface file; every texture file (.dds) is remembered under its bare name, so that
// models can be given a skin by name.
//
// One builder is current for the program (GetInstance, SetInstance): the engine's default
// does nothing, and the application installs one that keeps or replaces the behaviour of
// this base class. The holder deletes a builder it owns when another is installed and at
// program exit. A file name that would break the generated text (a quote or a line break in
// it, or nothing before ".zyva") is skipped with a logged line. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/string.h"

class CByteBuffer;
class CGraphics;

class CFolderTypeBuilder
{
public:
    CFolderTypeBuilder();
    CFolderTypeBuilder(const CFolderTypeBuilder&) = delete;
    CFolderTypeBuilder& operator=(const CFolderTypeBuilder&) = delete;
    virtual ~CFolderTypeBuilder();

    // The "objectTypes" block of the folder's animation files, in listing order, read into
    // the graphics object.
    virtual void BuildAnimationTypes(const CString& sFolder, CGraphics* pGraphics);
    // The folder's texture files under their bare names; a later file of a name replaces
    // the earlier one.
    virtual void BuildTextureTypes(const CString& sFolder, CGraphics* pGraphics);
    // The path recorded for the name; an unknown name is recorded with the empty path.
    CString GetTexturePath(const CString& sName);

    // The text of the last animation scan; null before the first.
    const CByteBuffer* GetScriptBuffer() const;
    const std::map<CString, CString>& GetTexturePaths() const;
    CGraphics* GetGraphics() const;

    // The current builder; the engine's default one (owned) when none is installed.
    static CFolderTypeBuilder* GetInstance();
    // The builder becomes current and is owned unless it is null; the current one is deleted
    // first when it is owned and differs. The current builder again stays, owned.
    static void SetInstance(CFolderTypeBuilder* pBuilder);
    // Deletes the current builder when it is owned; none is current afterwards.
    static void DestroyInstance();

protected:
    // The files of the extension to scan, as (file name, path) in order; here the files of
    // the one folder, joined to it with a backslash.
    virtual std::vector<std::pair<CString, CString>> ListFiles(const CString& sFolder, const char* pExtension) const;

private:
    std::unique_ptr<CByteBuffer> _pScriptBuffer;
    CGraphics* _pGraphics;                        // not owned
    std::map<CString, CString> _texturePaths;     // bare name -> path
};

inline const CByteBuffer* CFolderTypeBuilder::GetScriptBuffer() const { return _pScriptBuffer.get(); }
inline const std::map<CString, CString>& CFolderTypeBuilder::GetTexturePaths() const { return _texturePaths; }
inline CGraphics* CFolderTypeBuilder::GetGraphics() const { return _pGraphics; }
