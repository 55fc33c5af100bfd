// CIdRef: an object held by its id, the way commands name what they act on. The id travels;
// the pointer is only what the last look-up found on this machine and is never written.
//
// Promises: Get asks the id registry again every time, so an object that went away reads as
// null; and it takes the registered object only when it is a T (T may be an interface the
// registered object also implements), so an id from a peer or a save that names an object
// of another kind resolves to null, never to a cast of the wrong object. A reference read
// from a command also keeps the name of the reader that read it (the receiving session, or
// "UNNAMED_SESSION"); nothing resolves by it and nothing writes it. Main thread only.
#pragma once

#include "foundation/id.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "foundation/persistentreader.h"
#include "foundation/string.h"

template <typename T>
class CIdRef
{
public:
    // The null id, nothing found.
    CIdRef() : _pObject(nullptr) {}
    explicit CIdRef(const CId& id) : _pObject(nullptr), _id(id) {}
    // The object and the id it is registered under; the cache starts with the object.
    CIdRef(T* pObject, const CId& id) : _pObject(pObject), _id(id) {}

    // The T registered under the id now, or null; the cache takes the answer.
    T* Get() const
    {
        _pObject = _id.IsNull() ? nullptr : dynamic_cast<T*>(FindIdObject(_id));
        return _pObject;
    }
    const CId& GetId() const { return _id; }
    // A new id clears the cache, as reading a reference does.
    void SetId(const CId& id)
    {
        _id = id;
        _pObject = nullptr;
    }
    T* GetCached() const { return _pObject; }
    const CString& GetSessionName() const { return _sSessionName; }
    // What a reader leaves: the id, no object, the reader's name.
    void SetRead(const CId& id, const CString& sSessionName)
    {
        _pObject = nullptr;
        _id = id;
        _sSessionName = sSessionName;
    }

private:
    mutable T* _pObject;    // not owned; never trusted
    CId _id;
    CString _sSessionName;  // the reader's name when read; empty otherwise
};

// The reader's reading of a reference (CIdRef or one of its kind, with SetRead): the id block
// of the current value, no object, and the reader's name as the reference's session name.
// Nothing is looked up; a faulty block is on the reader's error list and the reference keeps
// what was read of the id. Kept beside the references rather than in the reader, whose header
// nearly every file includes.
template <typename TRef>
void ReadIdRef(CPersistentReader& reader, TRef& ref)
{
    CId id;
    reader.ReadId(id);
    ref.SetRead(id, reader.GetFileName());
}
