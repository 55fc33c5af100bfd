/*
 * Counts references and keeps the object's bytes entered in a shared memory account until its
 * destructor removes them.
 */
#include "render/deviceobject.h"

CDeviceObject::CDeviceObject() : _iRefCount(1), _eMemoryKind(CDeviceMemory::_TEXTURE_), _iBytes(0) {}

CDeviceObject::~CDeviceObject()
{
    if (_pAccount != nullptr)
        _pAccount->Remove(_eMemoryKind, _iBytes);
}

void CDeviceObject::SetMemoryAccount(std::shared_ptr<CDeviceMemory> pAccount, CDeviceMemory::EKind eKind,
                                     std::uint64_t iBytes)
{
    // The old entry must leave before the fields that describe it are overwritten.
    if (_pAccount != nullptr)
        _pAccount->Remove(_eMemoryKind, _iBytes);
    _pAccount = std::move(pAccount);
    _eMemoryKind = eKind;
    _iBytes = iBytes;
    if (_pAccount != nullptr)
        _pAccount->Add(_eMemoryKind, _iBytes);
}

void CDeviceObject::AddRef() { ++_iRefCount; }

std::int32_t CDeviceObject::Release()
{
    // Kept in a local because the members are gone after the delete.
    const std::int32_t iLeft = --_iRefCount;
    if (iLeft <= 0)
        delete this;
    return iLeft < 0 ? 0 : iLeft;
}
