// CHandlerRef: a lobby command's reference to the client object that is to receive an
// answer. Only the id travels (as an id block under the carrying command's own key); the
// object pointer means something only on the machine that built the reference. GetHandler
// looks the id up again each time, so an object that went away is never reached.
#pragma once

#include "foundation/id.h"
#include "foundation/string.h"

class CIdObject;
class CPersistentReader;
class CPersistentWriter;

class CHandlerRef
{
public:
    // A null object and the null id.
    explicit CHandlerRef(const CString& sName = CString());
    // A reference to an object of this machine.
    CHandlerRef(CIdObject* pHandler, const CId& id, const CString& sName);

    // The object registered under the id, or null.
    CIdObject* GetHandler() const;
    // The key, then the id block.
    void Write(CPersistentWriter& writer, std::uint32_t iKey) const;
    // The current value's id block; the object becomes null and the name the reader's.
    void Read(CPersistentReader& reader);

    const CId& GetId() const { return _Id; }
    const CString& GetName() const { return _sName; }

private:
    CIdObject* _pHandler;   // on the building machine only; not owned, never written
    CId _Id;                // what travels
    CString _sName;         // the builder's name, or the reader's source name
};
