// CGlBuffer: a vertex or index buffer of the GL render device; Unlock sends the whole
// memory copy to its GL buffer (a dynamic one is respecified each time).
#pragma once

#include "platform/globject.h"
#include "render/devicebuffer.h"

class CGlBuffer : public CDeviceBuffer, public CGlObject
{
public:
    static CGlBuffer* Create(CGlRenderDevice* pDevice, EKind eKind, std::uint32_t iSize, std::uint32_t iUsage,
                             std::uint32_t iFormat, EIndexFormat eIndexFormat);
    unsigned int GetName() const;

protected:
    ~CGlBuffer() override;
    void Upload() override;
    void FreeGl() override;

private:
    CGlBuffer(CGlRenderDevice* pDevice, EKind eKind, std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat,
              EIndexFormat eIndexFormat);

    unsigned int _iName;
};

inline unsigned int CGlBuffer::GetName() const { return _iName; }
