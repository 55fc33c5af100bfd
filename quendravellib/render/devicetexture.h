// CDeviceTexture: a texture of a render device: a 2D texture, a volume texture (a stack of
// slices) or a render target. Every texture keeps level 0 as packed ARGB texels in memory,
// rows from the top, slices one after another; Lock hands that copy out for reading or
// writing and Unlock gives it to the device (which builds the smaller levels itself).
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "render/deviceobject.h"
#include "render/devicetypes.h"

class CDeviceTexture : public CDeviceObject
{
public:
    ETextureKind GetKind() const;
    std::uint32_t GetWidth() const;
    std::uint32_t GetHeight() const;
    // 1 for a 2D texture.
    std::uint32_t GetDepth() const;
    ETextureFormat GetFormat() const;
    // Mip levels the device keeps (1 for none beyond level 0; a texture made with 0 keeps
    // every level down to 1 x 1).
    std::uint32_t GetLevelCount() const;

    // Level 0 in memory, width x height x depth texels; a target the device drew into is
    // read back first.
    std::uint32_t* Lock();
    const std::uint32_t* GetTexels() const;
    // The locked texels go to the device.
    void Unlock();
    // The texels copied in and given to the device; false when the count does not match.
    bool SetTexels(const std::vector<std::uint32_t>& aTexels);

protected:
    CDeviceTexture(ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                   std::uint32_t iLevels, ETextureFormat eFormat);
    ~CDeviceTexture() override;
    // The back end's copy of level 0 is brought up to date.
    virtual void Upload() = 0;
    // The device drew into the texture: the memory copy is read back when it is next asked
    // for, not every time (a read back waits for everything the device has queued).
    void MarkDrawn();
    // The back end's level 0 into the memory copy.
    virtual void Download(std::uint32_t* pTexels);

private:
    ETextureKind _eKind;
    std::uint32_t _iWidth;
    std::uint32_t _iHeight;
    std::uint32_t _iDepth;
    std::uint32_t _iLevels;
    ETextureFormat _eFormat;
    std::vector<std::uint32_t> _aTexels;   // level 0, ARGB
    bool _bDrawn;                          // the device's copy is newer
};

inline ETextureKind CDeviceTexture::GetKind() const { return _eKind; }
inline std::uint32_t CDeviceTexture::GetWidth() const { return _iWidth; }
inline std::uint32_t CDeviceTexture::GetHeight() const { return _iHeight; }
inline std::uint32_t CDeviceTexture::GetDepth() const { return _iDepth; }
inline ETextureFormat CDeviceTexture::GetFormat() const { return _eFormat; }
inline std::uint32_t CDeviceTexture::GetLevelCount() const { return _iLevels; }
