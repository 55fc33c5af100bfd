// CChatBufferRef: a command's reference to a chat buffer by id: the id travels, the pointer
// is the result of the latest look-up on this machine and is never written. Resolve looks the
// id up in the id registry again each time, so a buffer that went away is never used.
#pragma once

#include "foundation/id.h"
#include "foundation/string.h"

class CChatLineSink;

class CChatBufferRef
{
public:
    CChatBufferRef();
    explicit CChatBufferRef(const CId& id);

    // Looks the id up; the registered object when it is a chat buffer, else null. Keeps the
    // result.
    CChatLineSink* Resolve();
    CChatLineSink* Get() const { return _pBuffer; }
    const CId& GetId() const { return _Id; }
    void SetId(const CId& id) { _Id = id; }
    const CString& GetReaderName() const { return _sReaderName; }
    void SetReaderName(const CString& sName) { _sReaderName = sName; }

private:
    CChatLineSink* _pBuffer;    // the latest look-up's result, not owned; null until resolved
    CId _Id;                    // what the command names
    CString _sReaderName;       // the reader the id was read with
};
