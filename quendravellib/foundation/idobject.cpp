/*
 * Keeps an object's id, name and change mark, together with the registry entry that makes it
 * findable. Register stores the id and files the object under it. The key used is remembered apart
 * from the id, because reading or assigning can change the id while the entry stays where it is.
 * Unregister and a repeated Register take the entry out by that remembered key, and the destructor
 * ends with the same removal.
 */
#include "foundation/idobject.h"

#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <ostream>

CIdObject::CIdObject()
    : _bRegistered(false), _bInRegistry(false)
{
}

CIdObject::CIdObject(const CId& id, const CString& sName)
    : _Id(id), _bRegistered(false), _bInRegistry(false)
{
    Register(id, sName);
}

// The mark and the registry key are left at their defaults, so the copy shares neither with the
// source.
CIdObject::CIdObject(const CIdObject& other)
    : CPersistent(other), _Id(other._Id), _bRegistered(false), _sName(other._sName), _bInRegistry(false)
{
}

CIdObject& CIdObject::operator=(const CIdObject& other)
{
    if (this != &other)
    {
        _Id = other._Id;
        _sName = other._sName;
        TouchMark();
    }
    return *this;
}

CIdObject::~CIdObject()
{
    // Not virtual here: a derived class is already gone.
    CIdObject::Unregister();
}

void CIdObject::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteId(_KEYWORD_ID_, _Id);
}

void CIdObject::Read(CPersistentReader& reader)
{
    _sName = reader.GetFileName();
    CPersistent::Read(reader);
}

void CIdObject::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_ID_)
    {
        reader.ReadId(_Id);
        TouchMark();
    }
    else
        CPersistent::HandleToken(reader, iKey);
}

bool CIdObject::Register(const CId& id, const CString& sName)
{
    _sName = sName;
    if (FindIdObject(id))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Failed to create id " << id.GetNumber() << " " << id.GetType() << ". Allready exists in game." << std::endl;
    }
    _Id = id.IsNull() ? GenerateId() : id;
    TouchMark();
    // A repeated Register moves the object: the old entry goes first, under its old key, as the id
    // has already changed.
    if (_bInRegistry)
    {
        if (CIdRegistry* pRegistry = GetIdRegistry(_RegistryKey))
            pRegistry->Remove(_RegistryKey, this);
        _bInRegistry = false;
    }
    bool bInserted = false;
    if (CIdRegistry* pRegistry = GetIdRegistry(_Id))
    {
        pRegistry->Insert(_Id, this);
        _bInRegistry = true;
        _RegistryKey = _Id;
        bInserted = true;
    }
    // Set even when there is no registry to take the object.
    _bRegistered = true;
    return bInserted;
}

bool CIdObject::RegisterNew()
{
    return Register(GenerateId(), CString());
}

void CIdObject::Unregister()
{
    if (!_bInRegistry)
        return;
    if (CIdRegistry* pRegistry = GetIdRegistry(_RegistryKey))
        pRegistry->Remove(_RegistryKey, this);
    _bInRegistry = false;
}
