// CDeviceObject: the base of what a render device makes (textures, buffers, effects). Its
// holders count references: the maker holds the first, AddRef adds one, Release gives one
// up and deletes the object with the last. Main thread only.
#pragma once

#include <cstdint>

class CDeviceObject
{
public:
    CDeviceObject(const CDeviceObject&) = delete;
    CDeviceObject& operator=(const CDeviceObject&) = delete;

    void AddRef();
    // The references left; the object is gone when this answers 0.
    std::int32_t Release();
    std::int32_t GetRefCount() const;

protected:
    CDeviceObject();
    virtual ~CDeviceObject();

private:
    std::int32_t _iRefCount;   // holders; 1 after construction
};

inline std::int32_t CDeviceObject::GetRefCount() const { return _iRefCount; }
