/*
 * Creates a texture's GL objects and carries texels between the base class's memory copy and GL.
 * MakeGl chooses the objects by kind, and Upload sends the memory copy up. A colour render target
 * is drawn in one texture and sampled from another, so FinishDrawing must run after drawing before
 * sampling shows the result, while Download reads the drawn pixels back to memory. Texture work is
 * done on unit 8, which stays the active unit afterwards with its target unbound.
 */
#include "platform/gltexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "platform/glrenderdevice.h"

namespace
{
    // A framebuffer's rows run from the bottom, the memory copy's from the top.
    void FlipRows(const std::uint32_t* pFrom, std::uint32_t* pTo, std::uint32_t iWidth, std::uint32_t iHeight)
    {
        // With a height of 4, row 0 is taken from row 3 and row 1 from row 2. The two buffers must
        // not overlap, since rows are written before their old contents would have been read. A
        // height of 0 copies nothing.
        for (std::uint32_t y = 0; y < iHeight; ++y)
            std::copy_n(pFrom + static_cast<std::size_t>(iHeight - 1 - y) * iWidth, iWidth, pTo + static_cast<std::size_t>(y) * iWidth);
    }
}

// Any level count but 1 asks for mipmaps, 0 included, except on a render target, which has level 0
// alone. The GL names start at 0, which the other methods take to mean "not made".
CGlTexture::CGlTexture(CGlRenderDevice* pDevice, ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight,
                       std::uint32_t iDepth, std::uint32_t iLevels, ETextureFormat eFormat)
    : CDeviceTexture(eKind, iWidth, iHeight, iDepth, iLevels, eFormat),
      CGlObject(pDevice),
      _iName(0),
      _iDrawn(0),
      _iFramebuffer(0),
      _iCopyFramebuffer(0),
      _iDepth(0),
      _bMipmaps(eKind != _TEXTURE_RENDER_TARGET_ && iLevels != 1)
{
}

// The release is called here because a virtual call made from a base class's destructor no longer
// reaches this class's FreeGl.
CGlTexture::~CGlTexture() { ReleaseGl(); }

CGlTexture* CGlTexture::Create(CGlRenderDevice* pDevice, ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight,
                               std::uint32_t iDepth, std::uint32_t iLevels, ETextureFormat eFormat)
{
    CGlTexture* pTexture = new CGlTexture(pDevice, eKind, iWidth, iHeight, iDepth, iLevels, eFormat);
    // MakeGl can fail with some names already made; FreeGl tests each name for 0, so it copes with
    // a half-built texture. The destructor is protected, hence Release and not delete.
    if (!pTexture->MakeGl())
    {
        pTexture->Release();
        return nullptr;
    }
    return pTexture;
}

bool CGlTexture::MakeGl()
{
    // GL keeps an error until it is read. Errors left by earlier calls are emptied out first, or
    // the checks below would blame them on this texture.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    const GLsizei iWidth = static_cast<GLsizei>(GetWidth());
    const GLsizei iHeight = static_cast<GLsizei>(GetHeight());
    if (GetKind() == _TEXTURE_DEPTH_STENCIL_)
    {
        glGenRenderbuffers(1, &_iDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _iDepth);
        // Only D16 goes without a stencil; every other format asked for gets 24 bits of depth and
        // 8 of stencil.
        glRenderbufferStorage(GL_RENDERBUFFER, GetFormat() == _FMT_D16_ ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8,
                              iWidth, iHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        return glGetError() == GL_NO_ERROR;
    }
    const GLenum eTarget = GetKind() == _TEXTURE_VOLUME_ ? GL_TEXTURE_3D : GL_TEXTURE_2D;
    glGenTextures(1, &_iName);
    glActiveTexture(GL_TEXTURE0 + 8);
    glBindTexture(eTarget, _iName);
    // With this format and type a texel is one 32-bit word with alpha in its top byte: 0xFF102030
    // is alpha FF, red 10, green 20, blue 30, whatever the byte order of the machine.
    if (eTarget == GL_TEXTURE_3D)
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, iWidth, iHeight, static_cast<GLsizei>(GetDepth()), 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, GetTexels());
    else if (IsFloat())
    {
        glTexImage2D(GL_TEXTURE_2D, 0, GetFormat() == _FMT_R16F_ ? GL_R16F : GL_R32F, iWidth, iHeight, 0, GL_RED,
                     GL_FLOAT, nullptr);
        // The missing channels read as 1, as the device's float formats promise.
        const GLint aiSwizzle[4] = {GL_RED, GL_ONE, GL_ONE, GL_ONE};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, aiSwizzle);
    }
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, iWidth, iHeight, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, GetTexels());
    // GL's default minifying filter expects smaller levels, and a texture without them would count
    // as incomplete, so each case below either builds the levels or sets a filter that needs none.
    if (_bMipmaps)
        glGenerateMipmap(eTarget);
    else if (GetKind() != _TEXTURE_RENDER_TARGET_)
    {
        // One level: complete for an effect that samples it with the texture's own settings.
        glTexParameteri(eTarget, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(eTarget, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    else
    {
        // Complete without smaller levels where an effect samples it with its own settings;
        // a float map is read texel by texel.
        const GLint iFilter = IsFloat() ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(eTarget, GL_TEXTURE_MIN_FILTER, iFilter);
        glTexParameteri(eTarget, GL_TEXTURE_MAG_FILTER, iFilter);
        glTexParameteri(eTarget, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(eTarget, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(eTarget, 0);
    if (glGetError() != GL_NO_ERROR)
        return false;
    if (GetKind() != _TEXTURE_RENDER_TARGET_)
        return true;
    bool bComplete = true;
    if (!IsFloat())
    {
        // A colour target needs a second texture to draw into. The copy framebuffer made after it
        // has the sampled texture attached, so that FinishDrawing can blit into that one.
        glGenTextures(1, &_iDrawn);
        glBindTexture(GL_TEXTURE_2D, _iDrawn);
        // A new texture's copy is all zeros: the same either way up.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, iWidth, iHeight, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, GetTexels());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &_iCopyFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _iCopyFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _iName, 0);
        // A failure is only noted, not returned at once, so that the framebuffer binding is still
        // put back to 0 below.
        bComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glGenFramebuffers(1, &_iFramebuffer);
    glGenRenderbuffers(1, &_iDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _iDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, iWidth, iHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, _iFramebuffer);
    // For a float target GetDrawnName gives the sampled texture itself, as no second one was made:
    // what is drawn there can be sampled without a copy.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GetDrawnName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _iDepth);
    bComplete = bComplete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return bComplete && glGetError() == GL_NO_ERROR;
}

std::vector<std::uint32_t> CGlTexture::FlippedTexels() const
{
    std::vector<std::uint32_t> aRows(static_cast<std::size_t>(GetWidth()) * GetHeight());
    FlipRows(GetTexels(), aRows.data(), GetWidth(), GetHeight());
    return aRows;
}

void CGlTexture::Upload()
{
    // The sampled texture takes the rows as memory has them, the drawn one takes them turned over.
    // The temporary vector of flipped rows lives until the call that uses it has returned.
    UploadRows(_iName, GetTexels());
    // What is drawn next goes over the new texels.
    if (_iDrawn != 0)
        UploadRows(_iDrawn, FlippedTexels().data());
}

void CGlTexture::UploadRows(unsigned int iName, const std::uint32_t* pTexels)
{
    // The orphan test must come first, as the device may be gone by then. Depth surfaces have no
    // texture name, and float targets do not take their contents from memory.
    if (IsOrphan() || iName == 0 || IsFloat() || !GetGlDevice()->MakeCurrent())
        return;
    const GLenum eTarget = GetKind() == _TEXTURE_VOLUME_ ? GL_TEXTURE_3D : GL_TEXTURE_2D;
    glActiveTexture(GL_TEXTURE0 + 8);
    glBindTexture(eTarget, iName);
    if (eTarget == GL_TEXTURE_3D)
        glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 0, static_cast<GLsizei>(GetWidth()), static_cast<GLsizei>(GetHeight()),
                        static_cast<GLsizei>(GetDepth()), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pTexels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(GetWidth()), static_cast<GLsizei>(GetHeight()),
                        GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pTexels);
    // The upload replaces level 0 only; without this the smaller levels would go on showing the
    // old texels.
    if (_bMipmaps)
        glGenerateMipmap(eTarget);
    glBindTexture(eTarget, 0);
}

void CGlTexture::FinishDrawing()
{
    // A float target keeps no memory copy: it is drawn and sampled as GL holds it.
    if (IsOrphan() || _iDrawn == 0 || !GetGlDevice()->MakeCurrent())
        return;
    // The caller may have another framebuffer bound, so both bindings are kept and put back after
    // the blit.
    GLint iRead = 0;
    GLint iDraw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &iRead);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &iDraw);
    // A framebuffer's first row is its bottom; sampled with the engine's v, which counts from
    // the top, the texture holds its rows from the top as the memory copy does.
    const GLint iWidth = static_cast<GLint>(GetWidth());
    const GLint iHeight = static_cast<GLint>(GetHeight());
    // A blit is clipped by the scissor rectangle, which would leave part of the copy stale. The
    // test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _iFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _iCopyFramebuffer);
    // The destination's y runs from the height down to 0, which turns the picture over: at height
    // 4, row 0 lands in row 3. Both sizes are equal, so texels are copied unblended.
    glBlitFramebuffer(0, 0, iWidth, iHeight, 0, iHeight, iWidth, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(iRead));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(iDraw));
    MarkDrawn();
}

void CGlTexture::Download(std::uint32_t* pTexels)
{
    // On this early return pTexels is left untouched. Otherwise it must have room for width times
    // height texels.
    if (IsOrphan() || _iDrawn == 0 || !GetGlDevice()->MakeCurrent())
        return;
    GLint iBound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &iBound);
    // Reading the drawn texture rather than the sampled copy gives the current pixels even before
    // FinishDrawing. glReadPixels into memory waits for GL to complete the drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _iFramebuffer);
    std::vector<std::uint32_t> aRows(static_cast<std::size_t>(GetWidth()) * GetHeight());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, static_cast<GLsizei>(GetWidth()), static_cast<GLsizei>(GetHeight()), GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, aRows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(iBound));
    FlipRows(aRows.data(), pTexels, GetWidth(), GetHeight());
}

void CGlTexture::FreeGl()
{
    // Framebuffers go before the textures and renderbuffers attached to them. Clearing the names
    // at the end makes a second call do nothing.
    if (_iFramebuffer != 0)
        glDeleteFramebuffers(1, &_iFramebuffer);
    if (_iCopyFramebuffer != 0)
        glDeleteFramebuffers(1, &_iCopyFramebuffer);
    if (_iDrawn != 0)
        glDeleteTextures(1, &_iDrawn);
    if (_iDepth != 0)
        glDeleteRenderbuffers(1, &_iDepth);
    if (_iName != 0)
        glDeleteTextures(1, &_iName);
    _iFramebuffer = 0;
    _iCopyFramebuffer = 0;
    _iDrawn = 0;
    _iDepth = 0;
    _iName = 0;
}
