// CEventRef: an event held by its id, as the event option command holds it. Get asks the id
// registry again every time and answers only an event (an id of another kind of object reads
// as none); the cached pointer is only what the last look-up found.
#pragma once

#include "foundation/id.h"
#include "foundation/string.h"

class CEvent;

class CEventRef
{
public:
    // The null id, no event.
    CEventRef();
    // The event's id and the event; the null id for null.
    explicit CEventRef(const CEvent* pEvent);

    // The event registered under the id now, or null; the cache takes the answer.
    const CEvent* Get() const;
    const CId& GetId() const { return _id; }
    // A new id clears the cache (as reading a reference does).
    void SetId(const CId& id);
    const CEvent* GetCached() const { return _pEvent; }
    const CString& GetSessionName() const { return _sSessionName; }
    // What a reader leaves (CPersistentReader::ReadIdRef): the id, no event, the reader's name.
    void SetRead(const CId& id, const CString& sSessionName);

private:
    mutable const CEvent* _pEvent;  // not owned; never trusted
    CId _id;
    CString _sSessionName;          // the reader's name when read; nothing resolves by it
};
