/*
 * Turns a reference into an id for the stream and back into an object by registry look-up, without
 * consulting the stored pointer.
 */
#include "lobby/handlerref.h"

#include "foundation/idregistry.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"

CHandlerRef::CHandlerRef(const CString& sName)
    : _pHandler(nullptr), _sName(sName)
{
}

CHandlerRef::CHandlerRef(CIdObject* pHandler, const CId& id, const CString& sName)
    : _pHandler(pHandler), _Id(id), _sName(sName)
{
}

CIdObject* CHandlerRef::GetHandler() const
{
    return FindIdObject(_Id);
}

void CHandlerRef::Write(CPersistentWriter& writer, std::uint32_t iKey) const
{
    writer.WriteKey(iKey);
    writer.WriteId(_Id);
}

void CHandlerRef::Read(CPersistentReader& reader)
{
    // A pointer kept from before would not belong to the id about to be read.
    _pHandler = nullptr;
    _sName = reader.GetFileName();
    reader.ReadId(_Id);
}
