// CIdRef: an object held by its id, the way commands name what they act on. The id travels;
// the pointer is only what the last look-up found on this machine and is never written.
//
// Promises: Get asks the id registry again every time, so an object that went away reads as
// null; and it takes the registered object only when it is a T (T may be an interface the
// registered object also implements), so an id from a peer or a save that names an object
// of another kind resolves to null, never to a cast of the wrong object. Main thread only.
#pragma once

#include "foundation/id.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"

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

private:
    mutable T* _pObject;    // not owned; never trusted
    CId _id;
};
