// CGuiManager: the engine's GUI manager. So far it holds the registry of the element types
// read from the interface description files and owns those types: it reads each file's
// `guitypes` blocks (every other top-level key is ignored), makes each type by its keyword,
// inserts a block's types deferred, and resolves every type once after the last file, in
// name order.
//
// Texts of the types are localised in the language the manager is given (the GUI
// settings'); the screen size for full-screen window types comes from the graphics object,
// which may be absent (then 0 by 0). Main thread only.
#pragma once

#include "foundation/intpair.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "gui/guitypemap.h"

#include <cstdint>

class CGraphics;
class CGuiType;
class CLanguageSetting;
class CPersistentReader;
class CTextForm;

class CGuiManager : public CPersistent
{
public:
    // Neither is owned; the language setting must outlive the manager.
    CGuiManager(CGraphics* pGraphics, const CLanguageSetting& language);
    ~CGuiManager() override;

    // The manager writes nothing.
    void Write(CPersistentWriter& writer) const override;
    // `guitypes` blocks; other keys are skipped.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // One interface description file, whole; sFileName names it in the messages (the
    // reader's name when empty).
    void ReadFile(CPersistentReader& reader, const CString& sFileName = CString());
    // The type of a type keyword, or null (recorded as unexpected by the caller).
    virtual CGuiType* HandleTypeToken(CPersistentReader& reader, std::uint32_t iKey);
    // Every type's Resolve, in name order; once, after the last file.
    void ResolveTypes();

    CGuiType* FindType(const CString& sName) const;
    const CGuiTypeMap& GetTypes() const { return _Types; }
    CGraphics* GetGraphics() const { return _pGraphics; }
    const CTextForm& GetTextForm() const;
    CIntPair GetScreenSize() const;
    // The name of the file being read, for the messages of the types.
    const CString& GetFileName() const { return _sFileName; }

private:
    CGraphics* _pGraphics;              // not owned; may be null
    const CLanguageSetting& _Language;  // the GUI settings' language
    CGuiTypeMap _Types;                 // owned types
    CString _sFileName;                 // the file being read
};
