#include "render/deviceobject.h"

CDeviceObject::CDeviceObject() : _iRefCount(1) {}

CDeviceObject::~CDeviceObject() = default;

void CDeviceObject::AddRef() { ++_iRefCount; }

std::int32_t CDeviceObject::Release()
{
    const std::int32_t iLeft = --_iRefCount;
    if (iLeft <= 0)
        delete this;
    return iLeft < 0 ? 0 : iLeft;
}
