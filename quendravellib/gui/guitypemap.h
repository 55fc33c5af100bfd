// CGuiTypeMap: the registry of GUI types by name, the name map over CGuiType. The GUI
// manager keeps one for the top-level types; window, scroll bar and group types keep one
// each for their nested types. A block of the interface files is inserted deferred, so its
// types enter in the balanced order when the block ends.
//
// The map itself owns nothing. Its owner adds types through Add and EndDeferred, which
// delete what the registry no longer holds: a type with an empty name (logged and dropped)
// and a type that a later one of the same name replaces (a warning names it and the file;
// nothing refers to a type while files are read). DeleteAll deletes every type held.
#pragma once

#include "gui/namemap.h"

class CGuiType;

class CGuiTypeMap : public CNameMap<CGuiType>
{
public:
    using FCallback = void (*)(CGuiType* pType, void* pArgument);

    ~CGuiTypeMap() override;

    // Every type in ascending name order, letter case ignored.
    void Walk(FCallback pCallback, void* pArgument) const;
    void BeginDeferred() { BeginBatch(); }
    // The deferred types enter; those they replace are deleted with a warning.
    void EndDeferred(const CString& sFileName);
    // Takes the type: inserted (or kept for EndDeferred), or deleted when its name is empty.
    void Add(CGuiType* pType, const CString& sFileName);
    // Deletes every type held and empties the registry.
    void DeleteAll();

private:
    static void DeleteReplaced(CGuiType* pType, const CString& sFileName);
};
