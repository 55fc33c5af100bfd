/*
 * Keeps a GL buffer object filled from the buffer's memory copy. Create makes the object and fills
 * it, Upload resends all the bytes and FreeGl deletes it. The name is 0 before creation and after
 * FreeGl, and Upload then does nothing.
 */
#include "platform/glbuffer.h"

#include <epoxy/gl.h>

#include "platform/glrenderdevice.h"

CGlBuffer::CGlBuffer(CGlRenderDevice* pDevice, EKind eKind, std::uint32_t iSize, std::uint32_t iUsage,
                     std::uint32_t iFormat, EIndexFormat eIndexFormat)
    : CDeviceBuffer(eKind, iSize, iUsage, iFormat, eIndexFormat), CGlObject(pDevice), _iName(0)
{
}

CGlBuffer::~CGlBuffer() { ReleaseGl(); }

CGlBuffer* CGlBuffer::Create(CGlRenderDevice* pDevice, EKind eKind, std::uint32_t iSize, std::uint32_t iUsage,
                             std::uint32_t iFormat, EIndexFormat eIndexFormat)
{
    CGlBuffer* pBuffer = new CGlBuffer(pDevice, eKind, iSize, iUsage, iFormat, eIndexFormat);
    // Errors left by earlier calls would otherwise be taken for this buffer's failure below.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    glGenBuffers(1, &pBuffer->_iName);
    pBuffer->Upload();
    if (glGetError() != GL_NO_ERROR)
    {
        pBuffer->Release();
        return nullptr;
    }
    return pBuffer;
}

void CGlBuffer::Upload()
{
    if (IsOrphan() || _iName == 0 || !GetGlDevice()->MakeCurrent())
        return;
    // The copy target leaves the vertex array's index buffer binding alone.
    glBindBuffer(GL_COPY_WRITE_BUFFER, _iName);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(GetSize()), GetBytes(),
                 (GetUsage() & _USAGE_DYNAMIC_) != 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

void CGlBuffer::FreeGl()
{
    if (_iName != 0)
        glDeleteBuffers(1, &_iName);
    _iName = 0;
}
