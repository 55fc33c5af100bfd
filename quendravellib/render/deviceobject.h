// CDeviceObject: the base of what a render device makes (textures, buffers, effects). Its
// holders count references: the maker holds the first, AddRef adds one, Release gives one
// up and deletes the object with the last. The bytes it holds stand in its device's memory
// account while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "render/devicememory.h"

class CDeviceObject
{
public:
    CDeviceObject(const CDeviceObject&) = delete;
    CDeviceObject& operator=(const CDeviceObject&) = delete;

    void AddRef();
    // The references left; the object is gone when this answers 0.
    std::int32_t Release();
    std::int32_t GetRefCount() const;
    // The bytes go into the account now and come out of it with the object; a second call
    // moves them.
    void SetMemoryAccount(std::shared_ptr<CDeviceMemory> pAccount, CDeviceMemory::EKind eKind, std::uint64_t iBytes);

protected:
    CDeviceObject();
    virtual ~CDeviceObject();

private:
    std::int32_t _iRefCount;   // holders; 1 after construction
    std::shared_ptr<CDeviceMemory> _pAccount;
    CDeviceMemory::EKind _eMemoryKind;
    std::uint64_t _iBytes;
};

inline std::int32_t CDeviceObject::GetRefCount() const { return _iRefCount; }
