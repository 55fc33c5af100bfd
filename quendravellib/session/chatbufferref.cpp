#include "session/chatbufferref.h"

#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "session/chatlinesink.h"

CChatBufferRef::CChatBufferRef()
    : _pBuffer(nullptr)
{
}

CChatBufferRef::CChatBufferRef(const CId& id)
    : _pBuffer(nullptr), _Id(id)
{
}

CChatLineSink* CChatBufferRef::Resolve()
{
    // An id from a peer may name an object of any kind: only a chat buffer is taken.
    _pBuffer = dynamic_cast<CChatLineSink*>(FindIdObject(_Id));
    return _pBuffer;
}
