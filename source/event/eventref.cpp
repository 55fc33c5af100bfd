/*
 * Holds an event by id and looks it up afresh on each Get.
 */
#include "event/eventref.h"

#include "event/event.h"

CEventRef::CEventRef() : _pEvent(nullptr) {}

CEventRef::CEventRef(const CEvent* pEvent) : _pEvent(pEvent), _id(pEvent != nullptr ? pEvent->GetId() : NULL_ID) {}

const CEvent* CEventRef::Get() const
{
    // A failed look-up overwrites the cache too, so GetCached never outlives a null answer.
    _pEvent = FindEvent(_id);
    return _pEvent;
}

void CEventRef::SetId(const CId& id)
{
    _id = id;
    _pEvent = nullptr;
}

void CEventRef::SetRead(const CId& id, const CString& sSessionName)
{
    _pEvent = nullptr;
    _id = id;
    _sSessionName = sSessionName;
}
