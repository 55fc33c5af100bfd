/*
 * Carries out the render device's clears, draws and presents with OpenGL 3.3 core. States set
 * through the base class reach GL only when a draw runs ApplyStates; SetAttributes then describes
 * the vertices and the draw call follows. Drawing goes to a texture target or to an off-screen
 * back buffer, which is blitted to the window at once by Present or, after PresentDeferred, just
 * before the back buffer is next used. Methods that touch GL need MakeCurrent to have succeeded,
 * and code that binds another framebuffer ends with BindDrawFramebuffer so that later draws land
 * in the chosen target.
 */
#include "platform/glrenderdevice.h"

#include <epoxy/gl.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/glbuffer.h"
#include "platform/gleffect.h"
#include "platform/glfixedfunction.h"
#include "platform/gltexture.h"
#include "render/effectparameters.h"

namespace
{
GLenum PrimitiveMode(EPrimitive ePrimitive)
{
    switch (ePrimitive)
    {
    case _PT_POINTLIST_:
        return GL_POINTS;
    case _PT_LINELIST_:
        return GL_LINES;
    case _PT_LINESTRIP_:
        return GL_LINE_STRIP;
    case _PT_TRIANGLELIST_:
        return GL_TRIANGLES;
    case _PT_TRIANGLESTRIP_:
        return GL_TRIANGLE_STRIP;
    case _PT_TRIANGLEFAN_:
        return GL_TRIANGLE_FAN;
    }
    // Reached only by a value outside the listed primitives.
    return GL_TRIANGLES;
}

GLenum BlendFactor(std::uint32_t iBlend)
{
    switch (iBlend)
    {
    case _BLEND_ZERO_:
        return GL_ZERO;
    case _BLEND_ONE_:
        return GL_ONE;
    case _BLEND_SRCCOLOR_:
        return GL_SRC_COLOR;
    case _BLEND_INVSRCCOLOR_:
        return GL_ONE_MINUS_SRC_COLOR;
    case _BLEND_SRCALPHA_:
        return GL_SRC_ALPHA;
    case _BLEND_INVSRCALPHA_:
        return GL_ONE_MINUS_SRC_ALPHA;
    case _BLEND_DESTALPHA_:
        return GL_DST_ALPHA;
    case _BLEND_INVDESTALPHA_:
        return GL_ONE_MINUS_DST_ALPHA;
    case _BLEND_DESTCOLOR_:
        return GL_DST_COLOR;
    case _BLEND_INVDESTCOLOR_:
        return GL_ONE_MINUS_DST_COLOR;
    // A factor without a case above counts as one, so the term it scales goes through unchanged.
    default:
        return GL_ONE;
    }
}

GLenum CompareFunction(std::uint32_t iCompare)
{
    switch (iCompare)
    {
    case _CMP_NEVER_:
        return GL_NEVER;
    case _CMP_LESS_:
        return GL_LESS;
    case _CMP_EQUAL_:
        return GL_EQUAL;
    case _CMP_LESSEQUAL_:
        return GL_LEQUAL;
    case _CMP_GREATER_:
        return GL_GREATER;
    case _CMP_NOTEQUAL_:
        return GL_NOTEQUAL;
    case _CMP_GREATEREQUAL_:
        return GL_GEQUAL;
    // Takes the "always" comparison as well as values without a case, so such a depth test lets
    // everything pass.
    default:
        return GL_ALWAYS;
    }
}

GLenum AddressMode(std::uint32_t iAddress)
{
    switch (iAddress)
    {
    case _TADDRESS_MIRROR_:
        return GL_MIRRORED_REPEAT;
    case _TADDRESS_CLAMP_:
        return GL_CLAMP_TO_EDGE;
    // Wrapping and any mode not handled above both repeat the texture.
    default:
        return GL_REPEAT;
    }
}

// Joins two device states into the single GL filter: the first half of the GL name is the filter
// within a level, the second the one between levels. A linear minification with a point mip filter
// gives GL_LINEAR_MIPMAP_NEAREST; without a mip filter only the base level is sampled.
GLenum MinFilter(std::uint32_t iMin, std::uint32_t iMip)
{
    const bool bLinear = iMin == _TEXF_LINEAR_ || iMin == _TEXF_ANISOTROPIC_;
    if (iMip == _TEXF_NONE_)
        return bLinear ? GL_LINEAR : GL_NEAREST;
    if (iMip == _TEXF_POINT_)
        return bLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    return bLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

constexpr GLenum GL_TEXTURE_MAX_ANISOTROPY_ = 0x84FE;
}

// Takes over the context but not the window, which CreateOffscreen hands over later. The GL names
// start at 0, so the destructor can also clean up a device whose Initialise stopped halfway.
CGlRenderDevice::CGlRenderDevice(SDL_Window* pWindow, void* pContext)
    : _pWindow(pWindow),
      _bOwnsWindow(false),
      _pContext(pContext),
      _pFixed(nullptr),
      _iVertexArray(0),
      _iStreamBuffer(0),
      _iStreamIndices(0),
      _iFramebuffer(0),
      _iColorBuffer(0),
      _iDepthBuffer(0),
      _iResolveFramebuffer(0),
      _iResolveColor(0),
      _bPresentPending(false),
      _iComposedFramebuffer(0),
      _iSamples(1),
      _iWidth(0),
      _iHeight(0),
      _pTarget(nullptr),
      _pDepthSurface(nullptr),
      _iEffectProgram(0),
      _pEffectParameters(nullptr),
      _bAnisotropy(false)
{
}

// Returns null with the reason in sError. The window stays the caller's on success and on failure
// alike.
CGlRenderDevice* CGlRenderDevice::Create(SDL_Window* pWindow, SPresentParameters& parameters, CString& sError)
{
    if (pWindow == nullptr)
    {
        sError = "no window";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext pContext = SDL_GL_CreateContext(pWindow);
    if (pContext == nullptr)
    {
        sError = CString("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    CGlRenderDevice* pDevice = new CGlRenderDevice(pWindow, pContext);
    if (!pDevice->Initialise(parameters, sError))
    {
        // The destructor deletes the context too. _bOwnsWindow is still false here, so the
        // caller's window survives.
        delete pDevice;
        return nullptr;
    }
    return pDevice;
}

// Makes its own hidden window and holds one reference to SDL's video subsystem. Each failure path
// gives back exactly what was obtained before it.
CGlRenderDevice* CGlRenderDevice::CreateOffscreen(std::uint32_t iWidth, std::uint32_t iHeight, CString& sError)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        sError = CString("no video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* pWindow = SDL_CreateWindow("QEV", 0, 0, static_cast<int>(iWidth), static_cast<int>(iHeight),
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (pWindow == nullptr)
    {
        sError = CString("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SPresentParameters parameters;
    parameters._bWindowed = true;
    parameters._iBackBufferWidth = iWidth;
    parameters._iBackBufferHeight = iHeight;
    // Immediate presentation sets the swap interval to 0, so no swap waits for a display refresh.
    parameters._iPresentationInterval = _PRESENT_INTERVAL_IMMEDIATE_;
    CGlRenderDevice* pDevice = Create(pWindow, parameters, sError);
    if (pDevice == nullptr)
    {
        SDL_DestroyWindow(pWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Set only after Create succeeded: had it been set earlier, a failing Create would destroy the
    // window and the branch above would destroy it again.
    pDevice->_bOwnsWindow = true;
    return pDevice;
}

// Blocks until GL has completed all commands given so far, unlike the glFlush in PresentDeferred,
// which only gets them started.
void CGlRenderDevice::Finish()
{
    if (MakeCurrent())
        glFinish();
}

// Asks SDL for the current context first, so the frequent calls from draws avoid a context switch.
// SDL reports success as 0.
bool CGlRenderDevice::MakeCurrent()
{
    if (_pContext == nullptr)
        return false;
    if (SDL_GL_GetCurrentContext() == _pContext)
        return true;
    return SDL_GL_MakeCurrent(_pWindow, static_cast<SDL_GLContext>(_pContext)) == 0;
}

bool CGlRenderDevice::Initialise(SPresentParameters& parameters, CString& sError)
{
    // The version can only be asked of a current context, hence the order of the two tests. epoxy
    // counts ten times the major number plus the minor one, so 3.3 is 33.
    if (!MakeCurrent() || epoxy_gl_version() < 33)
    {
        sError = "the OpenGL version is below 3.3";
        return false;
    }
    _pFixed = new CGlFixedFunction();
    const char* pLog = nullptr;
    if (!_pFixed->Create(pLog))
    {
        sError = CString("the fixed-function program does not build: ") + pLog;
        return false;
    }
    // The core profile draws nothing without a bound vertex array. One is enough for all vertex
    // formats because SetAttributes sets every attribute again for each draw.
    glGenVertexArrays(1, &_iVertexArray);
    glBindVertexArray(_iVertexArray);
    // Point sizes come from the programs (the device's point size and scale states).
    glEnable(GL_PROGRAM_POINT_SIZE);
    glGenBuffers(1, &_iStreamBuffer);
    glGenBuffers(1, &_iStreamIndices);
    // Only the name is made here; BindDrawFramebuffer attaches the buffers when a separate depth
    // surface is in use.
    glGenFramebuffers(1, &_iComposedFramebuffer);
    GLint iMaxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &iMaxSize);
    _caps._iMaxTextureWidth = _caps._iMaxTextureHeight = static_cast<std::uint32_t>(iMaxSize);
    // Both stages report 3.0 in the raw caps form: a stage mark in the upper half, then major and
    // minor version in a byte each.
    _caps._iPixelShaderVersion = 0xFFFF0300u;
    _caps._iVertexShaderVersion = 0xFFFE0300u;
    _bAnisotropy = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")
                || epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
    // Without the extension the anisotropy cap is left as it was, and ApplyStates does not touch
    // the texture parameter, which GL would reject.
    if (_bAnisotropy)
    {
        GLfloat fMax = 1.0f;
        glGetFloatv(0x84FF, &fMax);
        _caps._iMaxAnisotropy = static_cast<std::uint32_t>(fMax);
    }
    // Any interval other than immediate waits for one display refresh per swap.
    SDL_GL_SetSwapInterval(parameters._iPresentationInterval == _PRESENT_INTERVAL_IMMEDIATE_ ? 0 : 1);
    int iWindowWidth = 0;
    int iWindowHeight = 0;
    SDL_GL_GetDrawableSize(_pWindow, &iWindowWidth, &iWindowHeight);
    // A zero in the parameters means the window's drawable size, decided for each side on its own.
    // The lower bound of 1 keeps a window without area from asking for an empty buffer, which
    // would make the framebuffer incomplete.
    const std::uint32_t iWidth = parameters._iBackBufferWidth != 0 ? parameters._iBackBufferWidth
                                                                   : static_cast<std::uint32_t>(std::max(1, iWindowWidth));
    const std::uint32_t iHeight = parameters._iBackBufferHeight != 0
                                    ? parameters._iBackBufferHeight
                                    : static_cast<std::uint32_t>(std::max(1, iWindowHeight));
    if (!MakeBackBuffer(iWidth, iHeight, parameters._iMultiSampleType))
    {
        sError = "the back buffer cannot be made";
        return false;
    }
    // The device starts with a viewport over the whole back buffer, which ApplyTargetRectangles
    // reads at the first clear or draw.
    SViewport viewport;
    viewport._iWidth = iWidth;
    viewport._iHeight = iHeight;
    CRenderDevice::SetViewport(viewport);
    return true;
}

// The order matters: references to the targets go first, then the tracked objects are cut loose
// while the context still exists, then the device's own GL names, the context, and last the window
// it lives on.
CGlRenderDevice::~CGlRenderDevice()
{
    if (_pTarget != nullptr)
        _pTarget->Release();
    _pTarget = nullptr;
    if (_pDepthSurface != nullptr)
        _pDepthSurface->Release();
    _pDepthSurface = nullptr;
    UnbindAll();
    // The loop runs over a copy, so a change to _objects during it cannot invalidate the iterator.
    // Orphan frees an object's GL names and clears its device pointer; an object that outlives the
    // device therefore does not call Untrack on it later.
    const std::set<CGlObject*> objects = _objects;
    for (CGlObject* pObject : objects)
        pObject->Orphan();
    _objects.clear();
    if (MakeCurrent())
    {
        FreeBackBuffer();
        if (_iComposedFramebuffer != 0)
            glDeleteFramebuffers(1, &_iComposedFramebuffer);
        delete _pFixed;
        if (_iStreamBuffer != 0)
            glDeleteBuffers(1, &_iStreamBuffer);
        if (_iStreamIndices != 0)
            glDeleteBuffers(1, &_iStreamIndices);
        if (_iVertexArray != 0)
            glDeleteVertexArrays(1, &_iVertexArray);
    }
    _pFixed = nullptr;
    if (_pContext != nullptr)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_pContext));
    _pContext = nullptr;
    // True only for devices from CreateOffscreen, which also initialised the video subsystem.
    if (_bOwnsWindow)
    {
        SDL_DestroyWindow(_pWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// The set holds plain pointers without a reference. CGlObject adds itself in its constructor and
// leaves in its destructor unless it was orphaned before.
void CGlRenderDevice::Track(CGlObject* pObject) { _objects.insert(pObject); }

void CGlRenderDevice::Untrack(CGlObject* pObject) { _objects.erase(pObject); }

// Replaces the back buffer by a new one of the given size, with a single-sampled companion when it
// is multisampled. Needs a current context. On an incomplete framebuffer it returns false but
// keeps the names, which the next FreeBackBuffer deletes.
bool CGlRenderDevice::MakeBackBuffer(std::uint32_t iWidth, std::uint32_t iHeight, std::int32_t iSamples)
{
    FreeBackBuffer();
    GLint iMaxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &iMaxSamples);
    // Brings the request into the range from 1 to the driver's limit: with a limit of 8, 16
    // becomes 8 and 0 becomes 1.
    _iSamples = static_cast<std::uint32_t>(std::max(1, std::min(iSamples, static_cast<std::int32_t>(iMaxSamples))));
    // GL takes 0 as plain single-sampled storage, whereas 1 would still ask for a multisampled
    // buffer. This lets the same storage call serve both cases.
    const GLsizei iGlSamples = _iSamples > 1 ? static_cast<GLsizei>(_iSamples) : 0;
    const GLsizei iGlWidth = static_cast<GLsizei>(iWidth);
    const GLsizei iGlHeight = static_cast<GLsizei>(iHeight);
    glGenFramebuffers(1, &_iFramebuffer);
    glGenRenderbuffers(1, &_iColorBuffer);
    glGenRenderbuffers(1, &_iDepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _iColorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, iGlSamples, GL_RGBA8, iGlWidth, iGlHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, _iDepthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, iGlSamples, GL_DEPTH24_STENCIL8, iGlWidth, iGlHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, _iFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _iColorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _iDepthBuffer);
    _iWidth = iWidth;
    _iHeight = iHeight;
    bool bComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Four bytes of colour and four of depth and stencil for each sample. At 1024 x 768 with one
    // sample that is 6291456 bytes; with four samples it is 25165824, and the resolve copy below
    // adds 3145728.
    std::uint64_t iBytes = static_cast<std::uint64_t>(iWidth) * iHeight * 8 * _iSamples;
    if (_iSamples > 1)
    {
        // Present and the read-back take the pixels from a single-sampled copy.
        glGenFramebuffers(1, &_iResolveFramebuffer);
        glGenRenderbuffers(1, &_iResolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _iResolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, iGlWidth, iGlHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, _iResolveFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _iResolveColor);
        bComplete = bComplete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // The status check needed the resolve framebuffer bound; drawing goes to the multisampled
        // one again.
        glBindFramebuffer(GL_FRAMEBUFFER, _iFramebuffer);
        iBytes += static_cast<std::uint64_t>(iWidth) * iHeight * 4;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    AccountBackBuffer(iBytes);
    return bComplete;
}

void CGlRenderDevice::FreeBackBuffer()
{
    if (_iFramebuffer != 0)
        glDeleteFramebuffers(1, &_iFramebuffer);
    if (_iColorBuffer != 0)
        glDeleteRenderbuffers(1, &_iColorBuffer);
    if (_iDepthBuffer != 0)
        glDeleteRenderbuffers(1, &_iDepthBuffer);
    if (_iResolveFramebuffer != 0)
        glDeleteFramebuffers(1, &_iResolveFramebuffer);
    if (_iResolveColor != 0)
        glDeleteRenderbuffers(1, &_iResolveColor);
    // Zeroed names make a second call harmless. The zero in _iResolveFramebuffer also tells
    // ResolveBackBuffer that there is no copy to fill, which matters after a change from several
    // samples to one.
    _iFramebuffer = _iColorBuffer = _iDepthBuffer = _iResolveFramebuffer = _iResolveColor = 0;
    AccountBackBuffer(0);
}

// Returns the framebuffer to read the finished picture from: the back buffer itself, or the copy
// after the samples were merged into it. The device keeps ownership of the name. The caller has to
// bind it for reading, since the draw framebuffer is bound again on return.
unsigned int CGlRenderDevice::ResolveBackBuffer()
{
    if (_iResolveFramebuffer == 0)
        return _iFramebuffer;
    // A blit is cut by the scissor rectangle, which clears and draws leave enabled; with it on,
    // parts of the copy would keep an older picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _iFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _iResolveFramebuffer);
    const GLint iWidth = static_cast<GLint>(_iWidth);
    const GLint iHeight = static_cast<GLint>(_iHeight);
    // Merging samples requires equal source and destination rectangles, so any stretching to the
    // window waits for the second blit in ShowBackBuffer.
    glBlitFramebuffer(0, 0, iWidth, iHeight, 0, 0, iWidth, iHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindDrawFramebuffer();
    return _iResolveFramebuffer;
}

// Binds what the next draws go into. Without a separate depth surface that is the target's own
// framebuffer or the back buffer; with one, the colour of the target and the surface are put
// together in _iComposedFramebuffer. Returns false when a surface is set but cannot be used;
// drawing then goes on with the target's own framebuffer.
bool CGlRenderDevice::BindDrawFramebuffer()
{
    CGlTexture* pTarget = static_cast<CGlTexture*>(_pTarget);
    const unsigned int iOwn = pTarget != nullptr ? pTarget->GetFramebuffer() : _iFramebuffer;
    const CGlTexture* pSurface = static_cast<const CGlTexture*>(_pDepthSurface);
    // A depth surface smaller than the target, or beside a multisampled back buffer, cannot
    // go with it.
    if (pSurface == nullptr || pSurface->GetWidth() < GetTargetWidth() || pSurface->GetHeight() < GetTargetHeight()
        || (pTarget == nullptr && _iSamples > 1))
    {
        glBindFramebuffer(GL_FRAMEBUFFER, iOwn);
        return pSurface == nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _iComposedFramebuffer);
    if (pTarget != nullptr)
    {
        // The composed framebuffer keeps its attachments between calls, so the back buffer's
        // colour may still be attached from an earlier pairing.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pTarget->GetDrawnName(), 0);
    }
    else
    {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _iColorBuffer);
    }
    // Clears depth and stencil together first. A 16-bit surface fills the depth attachment only,
    // so the stencil of a previously attached 24-bit surface would otherwise stay behind.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, pSurface->GetFormat() == _FMT_D16_ ? GL_DEPTH_ATTACHMENT
                                                                                  : GL_DEPTH_STENCIL_ATTACHMENT,
                              GL_RENDERBUFFER, pSurface->GetDepthBuffer());
    // The driver has the last word on the combination; if it refuses, the target's own framebuffer
    // is used.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    glBindFramebuffer(GL_FRAMEBUFFER, iOwn);
    return false;
}

std::uint32_t CGlRenderDevice::GetTargetWidth() const { return _pTarget != nullptr ? _pTarget->GetWidth() : _iWidth; }

std::uint32_t CGlRenderDevice::GetTargetHeight() const { return _pTarget != nullptr ? _pTarget->GetHeight() : _iHeight; }

EDeviceResult CGlRenderDevice::BeginScene()
{
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    // The waiting frame is still in the back buffer, so it has to reach the window before the new
    // scene draws over it.
    ShowDeferredFrame();
    return _DEVICE_OK_;
}

EDeviceResult CGlRenderDevice::EndScene() { return _DEVICE_OK_; }

// Turns the device's rectangles, counted from the top, into GL's, counted from the bottom. On a
// target 600 high, a viewport at y 100 with height 200 starts at 600 - 100 - 200 = 300.
void CGlRenderDevice::ApplyTargetRectangles()
{
    const SViewport& viewport = GetViewport();
    const GLint iTargetHeight = static_cast<GLint>(GetTargetHeight());
    glViewport(static_cast<GLint>(viewport._iX),
               iTargetHeight - static_cast<GLint>(viewport._iY) - static_cast<GLint>(viewport._iHeight),
               static_cast<GLsizei>(viewport._iWidth), static_cast<GLsizei>(viewport._iHeight));
    glDepthRange(viewport._fMinZ, viewport._fMaxZ);
    // The viewport bounds every draw and clear, the scissor rectangle too when it is on.
    std::int32_t iLeft = static_cast<std::int32_t>(viewport._iX);
    std::int32_t iTop = static_cast<std::int32_t>(viewport._iY);
    std::int32_t iRight = iLeft + static_cast<std::int32_t>(viewport._iWidth);
    std::int32_t iBottom = iTop + static_cast<std::int32_t>(viewport._iHeight);
    // Only the overlap remains: a viewport from x 0 to 800 and a scissor rectangle from 100 to 900
    // leave 100 to 800.
    if (GetRenderState(_RS_SCISSORTESTENABLE_) != 0)
    {
        const SDeviceRect& scissor = GetScissorRect();
        iLeft = std::max(iLeft, scissor._iLeft);
        iTop = std::max(iTop, scissor._iTop);
        iRight = std::min(iRight, scissor._iRight);
        iBottom = std::min(iBottom, scissor._iBottom);
    }
    // Enabled even when the device's scissor test is off, because glClear ignores the viewport and
    // is held back only by the scissor rectangle.
    glEnable(GL_SCISSOR_TEST);
    // Rectangles that do not overlap would give a negative size, which GL rejects as an error; a
    // size of 0 draws nothing instead.
    glScissor(iLeft, iTargetHeight - iBottom, std::max(0, iRight - iLeft), std::max(0, iBottom - iTop));
}

EDeviceResult CGlRenderDevice::Clear(std::uint32_t, const SDeviceRect*, std::uint32_t iFlags, std::uint32_t iColor,
                                     float fZ, std::uint32_t iStencil)
{
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    ShowDeferredFrame();
    // Keeps the clear inside the viewport, and inside the scissor rectangle when that test is on.
    ApplyTargetRectangles();
    GLbitfield iMask = 0;
    if ((iFlags & _CLEAR_TARGET_) != 0)
    {
        // GL's write masks apply to clears as well, so a mask left by the last draw would keep
        // channels or depth from being cleared. The next ApplyStates sets the colour and depth
        // masks from the states again.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The colour is packed as ARGB: 0xFF336699 gives red 51 / 255 = 0.2, green 0.4, blue 0.6
        // and alpha 1.
        glClearColor(static_cast<float>((iColor >> 16) & 0xFF) / 255.0f, static_cast<float>((iColor >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(iColor & 0xFF) / 255.0f, static_cast<float>((iColor >> 24) & 0xFF) / 255.0f);
        iMask |= GL_COLOR_BUFFER_BIT;
    }
    if ((iFlags & _CLEAR_ZBUFFER_) != 0)
    {
        glDepthMask(GL_TRUE);
        glClearDepth(fZ);
        iMask |= GL_DEPTH_BUFFER_BIT;
    }
    if ((iFlags & _CLEAR_STENCIL_) != 0)
    {
        glStencilMask(0xFF);
        glClearStencil(static_cast<GLint>(iStencil));
        iMask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(iMask);
    return _DEVICE_OK_;
}

EDeviceResult CGlRenderDevice::Present()
{
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    // A deferred frame would be shown from this same back buffer, so the single swap below settles
    // it too.
    _bPresentPending = false;
    ShowBackBuffer();
    return _DEVICE_OK_;
}

// Ends a frame without swapping: the picture stays in the back buffer until the next scene, clear,
// draw, reset or deferred present shows it. An earlier frame still waiting is shown first, so none
// is dropped.
EDeviceResult CGlRenderDevice::PresentDeferred()
{
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    ShowDeferredFrame();
    // The rasteriser starts on the frame now.
    glFlush();
    _bPresentPending = true;
    return _DEVICE_OK_;
}

// Does nothing but test a flag when no frame waits, which is why every draw can call it. If the
// context cannot be made current the flag stays set and a later call tries again.
void CGlRenderDevice::ShowDeferredFrame()
{
    // Also from outside a frame (the main loop's pass start): the context may not be current.
    if (!_bPresentPending || !MakeCurrent())
        return;
    _bPresentPending = false;
    ShowBackBuffer();
}

// Copies the back buffer to the window's framebuffer and swaps. The drawable size is asked each
// time, so a resized window gets the whole picture stretched to it.
void CGlRenderDevice::ShowBackBuffer()
{
    int iWindowWidth = 0;
    int iWindowHeight = 0;
    SDL_GL_GetDrawableSize(_pWindow, &iWindowWidth, &iWindowHeight);
    const unsigned int iSource = ResolveBackBuffer();
    // ResolveBackBuffer returns early for a single-sampled buffer and leaves the scissor test as
    // it was, so it is switched off here for the window blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, iSource);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, static_cast<GLint>(_iWidth), static_cast<GLint>(_iHeight), 0, 0, iWindowWidth, iWindowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(_pWindow);
    // The window's framebuffer is still bound after the swap; without this the next draw would go
    // there instead of the back buffer.
    BindDrawFramebuffer();
}

// Never reports a lost device, so callers that poll this see one that is always ready.
EDeviceResult CGlRenderDevice::TestCooperativeLevel() { return _DEVICE_OK_; }

// Applies new presentation parameters while the context, the window and the tracked objects stay.
// If the new back buffer cannot be made it fails after the states and targets have already been
// reset.
EDeviceResult CGlRenderDevice::Reset(SPresentParameters& parameters)
{
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    // MakeBackBuffer deletes the old buffer, and with it a frame that has not been shown yet.
    ShowDeferredFrame();
    // Gives back the references to the target and the depth surface, so drawing returns to the
    // back buffer before that is replaced.
    SetRenderTarget(nullptr);
    SetDepthStencilSurface(nullptr);
    int iWindowWidth = 0;
    int iWindowHeight = 0;
    SDL_GL_GetDrawableSize(_pWindow, &iWindowWidth, &iWindowHeight);
    // The same rule as in Initialise: 0 x 0 in a window of 1280 x 720 pixels gives a back buffer
    // of 1280 x 720.
    const std::uint32_t iWidth = parameters._iBackBufferWidth != 0 ? parameters._iBackBufferWidth
                                                                   : static_cast<std::uint32_t>(std::max(1, iWindowWidth));
    const std::uint32_t iHeight = parameters._iBackBufferHeight != 0
                                    ? parameters._iBackBufferHeight
                                    : static_cast<std::uint32_t>(std::max(1, iWindowHeight));
    SDL_GL_SetSwapInterval(parameters._iPresentationInterval == _PRESENT_INTERVAL_IMMEDIATE_ ? 0 : 1);
    ResetStates();
    // The effect program is kept by this class and not among the base's states, so it is dropped
    // separately; draws use the fixed-function programs again.
    _iEffectProgram = 0;
    _pEffectParameters = nullptr;
    if (!MakeBackBuffer(iWidth, iHeight, parameters._iMultiSampleType))
        return _DEVICE_FAILED_;
    SViewport viewport;
    viewport._iWidth = iWidth;
    viewport._iHeight = iHeight;
    CRenderDevice::SetViewport(viewport);
    return _DEVICE_OK_;
}

// Selects the program for the following draws; 0 returns to the fixed-function ones. The
// parameters are kept as a pointer and read at each draw, so they have to live until another call
// replaces them, and values changed in between take effect.
void CGlRenderDevice::UseEffectProgram(unsigned int iProgram, const CEffectParameters* pParameters)
{
    _iEffectProgram = iProgram;
    _pEffectParameters = pParameters;
}

void CGlRenderDevice::UploadEffectParameters()
{
    glUseProgram(_iEffectProgram);
    const SViewport& viewport = GetViewport();
    // A program without this uniform gives location -1, which glUniform4f silently ignores. The
    // size is kept at 1 or more, so a division by it stays defined.
    const GLint iViewport = glGetUniformLocation(_iEffectProgram, "u_Viewport");
    glUniform4f(iViewport, static_cast<float>(viewport._iX), static_cast<float>(viewport._iY),
                static_cast<float>(std::max(1u, viewport._iWidth)), static_cast<float>(std::max(1u, viewport._iHeight)));
    if (_pEffectParameters == nullptr)
        return;
    // ApplyStates gives the four stages units 0 to 3 for flat textures and 4 to 7 for volumes, so
    // an effect's own textures begin at 8.
    GLint iUnit = 8;
    for (const auto& entry : _pEffectParameters->GetValues())
    {
        // Looked up by name for each draw. Values the linked program does not use are skipped and
        // take up no texture unit.
        const GLint iLocation = glGetUniformLocation(_iEffectProgram, entry.first.CStr());
        if (iLocation < 0)
            continue;
        const CEffectParameters::SValue& value = entry.second;
        switch (value._eKind)
        {
        case CEffectParameters::_KIND_MATRIX_:
            // The sixteen floats go over in memory order; GL_FALSE means GL does not transpose
            // them.
            glUniformMatrix4fv(iLocation, 1, GL_FALSE, value._afValues);
            break;
        case CEffectParameters::_KIND_VECTOR_:
            glUniform4fv(iLocation, 1, value._afValues);
            break;
        case CEffectParameters::_KIND_FLOAT_:
            glUniform1f(iLocation, value._afValues[0]);
            break;
        case CEffectParameters::_KIND_INT_:
        case CEffectParameters::_KIND_BOOL_:
            glUniform1i(iLocation, value._iValue);
            break;
        case CEffectParameters::_KIND_TEXTURE_:
        {
            // Units 8 to 15 hold eight textures; 16 units for each shader stage is the least that
            // GL 3.3 promises.
            if (iUnit > 15)
                break;
            const CGlTexture* pTexture = static_cast<const CGlTexture*>(value._pTexture);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(iUnit));
            const GLenum eTarget = pTexture != nullptr && pTexture->GetKind() == _TEXTURE_VOLUME_ ? GL_TEXTURE_3D
                                                                                                    : GL_TEXTURE_2D;
            glBindTexture(eTarget, pTexture != nullptr ? pTexture->GetName() : 0);
            // A bound sampler object would override the filter and wrap settings stored in the
            // texture; 0 lets the texture's own apply.
            glBindSampler(static_cast<GLuint>(iUnit), 0);
            glUniform1i(iLocation, iUnit);
            ++iUnit;
            break;
        }
        }
    }
}

// Translates the device's states into GL and selects the program. The draw methods call it once
// their arguments are checked and the context is current. All states are sent each time, so
// nothing depends on what an earlier draw, clear or blit left in GL.
void CGlRenderDevice::ApplyStates(std::uint32_t iFormat, EPrimitive ePrimitive)
{
    ShowDeferredFrame();
    ApplyTargetRectangles();
    if (GetRenderState(_RS_ZENABLE_) != 0)
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareFunction(GetRenderState(_RS_ZFUNC_)));
    }
    else
        glDisable(GL_DEPTH_TEST);
    // GL writes no depth while the depth test is off, so this mask counts for draws only when
    // _RS_ZENABLE_ is set.
    glDepthMask(GetRenderState(_RS_ZWRITEENABLE_) != 0 ? GL_TRUE : GL_FALSE);
    if (GetRenderState(_RS_ALPHABLENDENABLE_) != 0)
    {
        glEnable(GL_BLEND);
        // The same pair of factors serves the colour and the alpha channel.
        glBlendFunc(BlendFactor(GetRenderState(_RS_SRCBLEND_)), BlendFactor(GetRenderState(_RS_DESTBLEND_)));
    }
    else
        glDisable(GL_BLEND);
    const std::uint32_t iCull = GetRenderState(_RS_CULLMODE_);
    if (iCull == _CULL_NONE_ || iCull == 0)
        glDisable(GL_CULL_FACE);
    else
    {
        // The culled winding as it looks on the screen.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Back faces are the ones dropped, so the front winding is set to the opposite of the
        // culled one: for _CULL_CCW_ clockwise triangles are the front and counter-clockwise ones
        // disappear.
        glFrontFace(iCull == _CULL_CCW_ ? GL_CW : GL_CCW);
    }
    const std::uint32_t iFill = GetRenderState(_RS_FILLMODE_);
    glPolygonMode(GL_FRONT_AND_BACK, iFill == _FILL_WIREFRAME_ ? GL_LINE : iFill == _FILL_POINT_ ? GL_POINT : GL_FILL);
    const std::uint32_t iWrite = GetRenderState(_RS_COLORWRITEENABLE_);
    // Bits 1, 2, 4 and 8 stand for red, green, blue and alpha; a value of 7 writes the colour and
    // leaves the alpha in the target alone.
    glColorMask((iWrite & 1) != 0, (iWrite & 2) != 0, (iWrite & 4) != 0, (iWrite & 8) != 0);

    // Each stage has two units, i for a flat texture and i + 4 for a volume, so stage 1 uses 1 and
    // 5. The one not needed is bound to 0, which removes a texture of an earlier draw.
    for (std::uint32_t i = 0; i < _MAX_TEXTURE_STAGES_; ++i)
    {
        const CGlTexture* pTexture = static_cast<const CGlTexture*>(GetTexture(i));
        const bool bVolume = pTexture != nullptr && pTexture->GetKind() == _TEXTURE_VOLUME_;
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, pTexture != nullptr && !bVolume ? pTexture->GetName() : 0);
        glActiveTexture(GL_TEXTURE4 + i);
        glBindTexture(GL_TEXTURE_3D, bVolume ? pTexture->GetName() : 0);
        if (pTexture == nullptr)
            continue;
        const GLenum eTarget = bVolume ? GL_TEXTURE_3D : GL_TEXTURE_2D;
        // glTexParameter acts on the texture of the active unit. Unit 4 + i is active after the
        // binds above, so a flat texture needs the switch back.
        glActiveTexture(bVolume ? GL_TEXTURE4 + i : GL_TEXTURE0 + i);
        // A mip filter on a texture without its full set of levels makes it incomplete in GL and
        // it no longer samples properly. Single-level textures and render targets are therefore
        // filtered as if the mip filter were none.
        const bool bMips = pTexture->GetLevelCount() != 1 && pTexture->GetKind() != _TEXTURE_RENDER_TARGET_;
        glTexParameteri(eTarget, GL_TEXTURE_MIN_FILTER,
                        static_cast<GLint>(MinFilter(GetSamplerState(i, _SAMP_MINFILTER_),
                                                     bMips ? GetSamplerState(i, _SAMP_MIPFILTER_) : _TEXF_NONE_)));
        const std::uint32_t iMag = GetSamplerState(i, _SAMP_MAGFILTER_);
        glTexParameteri(eTarget, GL_TEXTURE_MAG_FILTER, iMag == _TEXF_POINT_ || iMag == _TEXF_NONE_ ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(eTarget, GL_TEXTURE_WRAP_S, static_cast<GLint>(AddressMode(GetSamplerState(i, _SAMP_ADDRESSU_))));
        glTexParameteri(eTarget, GL_TEXTURE_WRAP_T, static_cast<GLint>(AddressMode(GetSamplerState(i, _SAMP_ADDRESSV_))));
        glTexParameteri(eTarget, GL_TEXTURE_WRAP_R, static_cast<GLint>(AddressMode(GetSamplerState(i, _SAMP_ADDRESSW_))));
        float fBias = 0.0f;
        const std::uint32_t iBias = GetSamplerState(i, _SAMP_MIPMAPLODBIAS_);
        // The state is an integer that carries the bits of a float, so they are copied and not
        // converted: 0xBF000000 means a bias of -0.5.
        std::memcpy(&fBias, &iBias, sizeof(fBias));
        glTexParameterf(eTarget, GL_TEXTURE_LOD_BIAS, fBias);
        // GL refuses values below 1, and the cap bounds the top: with a cap of 8, 16 becomes 8 and
        // 0 becomes 1. Other filters write 1 because the texture keeps the value of its last use.
        if (_bAnisotropy)
            glTexParameterf(eTarget, GL_TEXTURE_MAX_ANISOTROPY_,
                            GetSamplerState(i, _SAMP_MINFILTER_) == _TEXF_ANISOTROPIC_
                                ? static_cast<float>(std::max(1u, std::min(GetSamplerState(i, _SAMP_MAXANISOTROPY_),
                                                                           _caps._iMaxAnisotropy)))
                                : 1.0f);
    }
    // An effect's program takes the place of the fixed-function one entirely, so the latter's
    // uniforms are not filled.
    if (_iEffectProgram != 0)
    {
        UploadEffectParameters();
        return;
    }
    _pFixed->Upload(*this, iFormat, GetTargetHeight(), ePrimitive == _PT_POINTLIST_);
}

// Walks the vertex in the fixed order position, normal, diffuse, specular, texture coordinates,
// with iAt moving past each part present. A position, a normal, a diffuse colour and one pair of
// coordinates lie at 0, 12, 24 and 28. The vertex array and the vertex buffer must be bound
// already, since glVertexAttribPointer records the buffer bound at that moment.
void CGlRenderDevice::SetAttributes(std::uint32_t iFormat, std::uint32_t iStride, std::uintptr_t iOffset)
{
    const GLsizei iGlStride = static_cast<GLsizei>(iStride);
    std::uintptr_t iAt = iOffset;
    // With a buffer bound, GL reads the pointer argument as a byte offset into it.
    const auto pointer = [](std::uintptr_t iValue) { return reinterpret_cast<const void*>(iValue); };
    // Positions already in screen space carry a fourth float, so they take 16 bytes instead of 12.
    const bool bRhw = (iFormat & _FVF_POSITION_MASK_) == _FVF_XYZRHW_;
    glEnableVertexAttribArray(CGlFixedFunction::_ATTRIBUTE_POSITION_);
    glVertexAttribPointer(CGlFixedFunction::_ATTRIBUTE_POSITION_, bRhw ? 4 : 3, GL_FLOAT, GL_FALSE, iGlStride,
                          pointer(iAt));
    iAt += bRhw ? 16 : 12;
    if ((iFormat & _FVF_NORMAL_) != 0)
    {
        glEnableVertexAttribArray(CGlFixedFunction::_ATTRIBUTE_NORMAL_);
        glVertexAttribPointer(CGlFixedFunction::_ATTRIBUTE_NORMAL_, 3, GL_FLOAT, GL_FALSE, iGlStride, pointer(iAt));
        iAt += 12;
    }
    else
    {
        glDisableVertexAttribArray(CGlFixedFunction::_ATTRIBUTE_NORMAL_);
        // A disabled attribute reads this constant for every vertex, so the program gets a defined
        // value for parts the format lacks.
        glVertexAttrib3f(CGlFixedFunction::_ATTRIBUTE_NORMAL_, 0.0f, 0.0f, 0.0f);
    }
    // Packed ARGB colours read in memory order as blue, green, red, alpha.
    for (const auto& colour : {std::make_pair(static_cast<std::uint32_t>(_FVF_DIFFUSE_),
                                              static_cast<GLuint>(CGlFixedFunction::_ATTRIBUTE_DIFFUSE_)),
                               std::make_pair(static_cast<std::uint32_t>(_FVF_SPECULAR_),
                                              static_cast<GLuint>(CGlFixedFunction::_ATTRIBUTE_SPECULAR_))})
    {
        if ((iFormat & colour.first) != 0)
        {
            glEnableVertexAttribArray(colour.second);
            glVertexAttribPointer(colour.second, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, iGlStride, pointer(iAt));
            iAt += 4;
        }
        else
        {
            glDisableVertexAttribArray(colour.second);
            // Without colours in the vertex, diffuse reads as opaque white and specular as zero,
            // so neither changes a colour it multiplies or is added to.
            const float fValue = colour.first == _FVF_DIFFUSE_ ? 1.0f : 0.0f;
            glVertexAttrib4f(colour.second, fValue, fValue, fValue, fValue);
        }
    }
    const std::uint32_t iSets = (iFormat & _FVF_TEXCOUNT_MASK_) >> _FVF_TEXCOUNT_SHIFT_;
    // Visits all four sets even when the format has fewer: the vertex array is shared, and a set
    // left enabled by an earlier draw would read from the wrong place.
    for (std::uint32_t iSet = 0; iSet < 4; ++iSet)
    {
        const GLuint iAttribute = CGlFixedFunction::_ATTRIBUTE_TEXCOORD0_ + iSet;
        if (iSet < iSets)
        {
            static const GLint s_aiFloats[4] = {2, 3, 4, 1};
            // Two bits for each set, starting at bit 16, index the table: 0 means two floats, 1
            // three, 2 four and 3 one. For set 1 the bits are 18 and 19; a 1 there gives three
            // floats and moves iAt by 12.
            const GLint iFloats = s_aiFloats[(iFormat >> (16 + iSet * 2)) & 3];
            glEnableVertexAttribArray(iAttribute);
            glVertexAttribPointer(iAttribute, iFloats, GL_FLOAT, GL_FALSE, iGlStride, pointer(iAt));
            iAt += static_cast<std::uintptr_t>(iFloats) * 4;
        }
        else
        {
            glDisableVertexAttribArray(iAttribute);
            glVertexAttrib4f(iAttribute, 0.0f, 0.0f, 0.0f, 1.0f);
        }
    }
}

// Draws from the bound vertex buffer. An empty draw is a success; missing or unfitting vertices
// are refused before any GL state changes.
EDeviceResult CGlRenderDevice::DrawPrimitive(EPrimitive ePrimitive, std::uint32_t iStartVertex,
                                             std::uint32_t iPrimitiveCount)
{
    const CGlBuffer* pBuffer = static_cast<const CGlBuffer*>(GetStreamSource());
    const std::uint32_t iFormat = GetFVF();
    const std::uint32_t iVertices = GetVertexCount(ePrimitive, iPrimitiveCount);
    if (iVertices == 0)
        return _DEVICE_OK_;
    const std::uint32_t iStride = GetStreamStride();
    // A vertex size of 0 is refused, and the stride must cover one vertex, so the stride is never
    // 0 past this point.
    if (pBuffer == nullptr || GetVertexSize(iFormat) == 0 || iStride < GetVertexSize(iFormat))
        return _DEVICE_INVALID_CALL_;
    // The end of the last vertex read, in 64 bits so that large arguments cannot wrap. The last
    // one needs its size and not a full stride: start 10, three vertices, stride 32 and size 24 at
    // offset 0 end at 12 * 32 + 24 = 408.
    const std::uint64_t iEnd = GetStreamOffset() + (static_cast<std::uint64_t>(iStartVertex) + iVertices - 1) * iStride
                             + GetVertexSize(iFormat);
    if (iEnd > pBuffer->GetSize() || !MakeCurrent())
        return _DEVICE_INVALID_CALL_;
    ApplyStates(iFormat, ePrimitive);
    glBindVertexArray(_iVertexArray);
    // Has to come before SetAttributes, which ties the attributes to this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, pBuffer->GetName());
    SetAttributes(iFormat, iStride, GetStreamOffset());
    glDrawArrays(PrimitiveMode(ePrimitive), static_cast<GLint>(iStartVertex), static_cast<GLsizei>(iVertices));
    return _DEVICE_OK_;
}

// Checks each index of the draw against the vertex buffer before GL sees it, so the cost on the
// processor grows with the index count. The caller's minimum index and vertex count are not used
// for this.
EDeviceResult CGlRenderDevice::DrawIndexedPrimitive(EPrimitive ePrimitive, std::int32_t iBaseVertex, std::uint32_t,
                                                    std::uint32_t, std::uint32_t iStartIndex,
                                                    std::uint32_t iPrimitiveCount)
{
    const CGlBuffer* pBuffer = static_cast<const CGlBuffer*>(GetStreamSource());
    const CGlBuffer* pIndices = static_cast<const CGlBuffer*>(GetIndices());
    const std::uint32_t iFormat = GetFVF();
    const std::uint32_t iCount = GetVertexCount(ePrimitive, iPrimitiveCount);
    if (iCount == 0)
        return _DEVICE_OK_;
    const std::uint32_t iStride = GetStreamStride();
    if (pBuffer == nullptr || pIndices == nullptr || GetVertexSize(iFormat) == 0 || iStride < GetVertexSize(iFormat))
        return _DEVICE_INVALID_CALL_;
    const std::uint32_t iIndexSize = pIndices->GetIndexFormat() == _INDEX_32_ ? 4 : 2;
    // Ensures that the loop below and GL stay inside the index buffer; the sum is 64 bits wide and
    // cannot wrap.
    if ((static_cast<std::uint64_t>(iStartIndex) + iCount) * iIndexSize > pIndices->GetSize())
        return _DEVICE_INVALID_CALL_;
    // Every index must name a vertex of the buffer: GL does not check.
    const std::uint64_t iCapacity =
        pBuffer->GetSize() < GetStreamOffset() + GetVertexSize(iFormat)
            ? 0
            : (pBuffer->GetSize() - GetStreamOffset() - GetVertexSize(iFormat)) / iStride + 1;
    const std::uint8_t* pBytes = pIndices->GetBytes() + static_cast<std::size_t>(iStartIndex) * iIndexSize;
    for (std::uint32_t i = 0; i < iCount; ++i)
    {
        // Starts at zero because a 16-bit index fills only two of the four bytes.
        std::uint32_t iIndex = 0;
        std::memcpy(&iIndex, pBytes + static_cast<std::size_t>(i) * iIndexSize, iIndexSize);
        // Signed and 64 bits wide since the base may be negative: index 5 with base -10 gives -5
        // and is refused rather than wrapping to a huge number.
        const std::int64_t iVertex = static_cast<std::int64_t>(iIndex) + iBaseVertex;
        // The capacity counts the vertices that fit completely after the stream offset. For 1000
        // bytes, offset 0, size 24 and stride 32 it is 976 / 32 + 1 = 31, so 30 is the last valid
        // vertex.
        if (iVertex < 0 || static_cast<std::uint64_t>(iVertex) >= iCapacity)
            return _DEVICE_INVALID_CALL_;
    }
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    ApplyStates(iFormat, ePrimitive);
    // The index buffer binding is part of the vertex array, so the array is bound before it.
    glBindVertexArray(_iVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, pBuffer->GetName());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pIndices->GetName());
    SetAttributes(iFormat, iStride, GetStreamOffset());
    // GL adds the base vertex to each index itself. The start is passed in bytes: index 6 of a
    // 16-bit buffer is offset 12.
    glDrawElementsBaseVertex(PrimitiveMode(ePrimitive), static_cast<GLsizei>(iCount),
                             iIndexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(static_cast<std::uintptr_t>(iStartIndex) * iIndexSize),
                             iBaseVertex);
    return _DEVICE_OK_;
}

// Draws from the caller's memory. The core profile takes vertices only from buffers, so they are
// copied into the stream buffer first; the caller may reuse the memory once the call returns.
EDeviceResult CGlRenderDevice::DrawPrimitiveUP(EPrimitive ePrimitive, std::uint32_t iPrimitiveCount,
                                               const void* pVertices, std::uint32_t iStride)
{
    const std::uint32_t iFormat = GetFVF();
    const std::uint32_t iVertices = GetVertexCount(ePrimitive, iPrimitiveCount);
    if (iVertices == 0)
        return _DEVICE_OK_;
    if (pVertices == nullptr || GetVertexSize(iFormat) == 0 || iStride < GetVertexSize(iFormat) || !MakeCurrent())
        return _DEVICE_INVALID_CALL_;
    ApplyStates(iFormat, ePrimitive);
    glBindVertexArray(_iVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _iStreamBuffer);
    // Gives the buffer new storage for each draw, so data that an earlier draw still reads is not
    // overwritten.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<std::uint64_t>(iVertices) * iStride), pVertices,
                 GL_STREAM_DRAW);
    SetAttributes(iFormat, iStride, 0);
    glDrawArrays(PrimitiveMode(ePrimitive), 0, static_cast<GLsizei>(iVertices));
    return _DEVICE_OK_;
}

// The indexed form of DrawPrimitiveUP, with vertices and indices both copied into stream buffers.
// Exactly iVertexCount vertices are read from pVertices.
EDeviceResult CGlRenderDevice::DrawIndexedPrimitiveUP(EPrimitive ePrimitive, std::uint32_t, std::uint32_t iVertexCount,
                                                      std::uint32_t iPrimitiveCount, const void* pIndices,
                                                      EIndexFormat eIndexFormat, const void* pVertices,
                                                      std::uint32_t iStride)
{
    const std::uint32_t iFormat = GetFVF();
    const std::uint32_t iCount = GetVertexCount(ePrimitive, iPrimitiveCount);
    if (iCount == 0)
        return _DEVICE_OK_;
    if (pIndices == nullptr || pVertices == nullptr || GetVertexSize(iFormat) == 0 || iStride < GetVertexSize(iFormat))
        return _DEVICE_INVALID_CALL_;
    const std::uint32_t iIndexSize = eIndexFormat == _INDEX_32_ ? 4 : 2;
    // The vertices the indices may name are the vertex count the caller gave.
    for (std::uint32_t i = 0; i < iCount; ++i)
    {
        std::uint32_t iIndex = 0;
        std::memcpy(&iIndex, static_cast<const std::uint8_t*>(pIndices) + static_cast<std::size_t>(i) * iIndexSize,
                    iIndexSize);
        // With 4 vertices the indices 0 to 3 pass; a 4 would read past the copied data.
        if (iIndex >= iVertexCount)
            return _DEVICE_INVALID_CALL_;
    }
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    ApplyStates(iFormat, ePrimitive);
    glBindVertexArray(_iVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _iStreamBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<std::uint64_t>(iVertexCount) * iStride), pVertices,
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _iStreamIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(static_cast<std::uint64_t>(iCount) * iIndexSize),
                 pIndices, GL_STREAM_DRAW);
    SetAttributes(iFormat, iStride, 0);
    // The null pointer is offset 0 in the index buffer just filled.
    glDrawElements(PrimitiveMode(ePrimitive), static_cast<GLsizei>(iCount),
                   iIndexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
    return _DEVICE_OK_;
}

// Returns null for an empty or oversized texture, an unsupported format, or a kind that has its
// own creation method. _FMT_UNKNOWN_ skips the format check and is passed on to CGlTexture.
CDeviceTexture* CGlRenderDevice::CreateTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iLevels,
                                               ETextureKind eKind, ETextureFormat eFormat)
{
    if (iWidth == 0 || iHeight == 0 || iWidth > _caps._iMaxTextureWidth || iHeight > _caps._iMaxTextureHeight
        || eKind == _TEXTURE_VOLUME_ || eKind == _TEXTURE_DEPTH_STENCIL_
        || (eFormat != _FMT_UNKNOWN_ && !IsFormatSupported(eKind, eFormat)) || !MakeCurrent())
        return nullptr;
    CGlTexture* pTexture = CGlTexture::Create(this, eKind, iWidth, iHeight, 1, iLevels, eFormat);
    // A render target has a depth buffer of its own, and a colour target the texture it
    // draws into.
    const std::uint64_t iTexels = static_cast<std::uint64_t>(iWidth) * iHeight;
    std::uint64_t iExtra = 0;
    // Extra memory for the accounting only: a render target of 256 x 256 adds 65536 * 8 = 524288
    // bytes, a float one half of that.
    if (pTexture != nullptr && eKind == _TEXTURE_RENDER_TARGET_)
        iExtra = iTexels * (pTexture->IsFloat() ? 4 : 8);
    AccountTexture(pTexture, iExtra);
    return pTexture;
}

CDeviceTexture* CGlRenderDevice::CreateVolumeTexture(std::uint32_t iWidth, std::uint32_t iHeight, std::uint32_t iDepth,
                                                     ETextureFormat eFormat)
{
    GLint iMax = 0;
    if (!MakeCurrent())
        return nullptr;
    glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &iMax);
    // Volumes have a limit of their own that holds for all three sides, apart from the one for
    // flat textures in the caps.
    const std::uint32_t iLimit = static_cast<std::uint32_t>(std::max(0, iMax));
    if (iWidth == 0 || iHeight == 0 || iDepth == 0 || iWidth > iLimit || iHeight > iLimit || iDepth > iLimit
        || (eFormat != _FMT_UNKNOWN_ && !IsFormatSupported(_TEXTURE_VOLUME_, eFormat)))
        return nullptr;
    CGlTexture* pTexture = CGlTexture::Create(this, _TEXTURE_VOLUME_, iWidth, iHeight, iDepth, 0, eFormat);
    AccountTexture(pTexture, 0);
    return pTexture;
}

CDeviceBuffer* CGlRenderDevice::CreateVertexBuffer(std::uint32_t iSize, std::uint32_t iUsage, std::uint32_t iFormat)
{
    if (iSize == 0 || !MakeCurrent())
        return nullptr;
    // The index format means nothing for vertices and only fills the parameter, as the vertex
    // format 0 does in CreateIndexBuffer.
    CGlBuffer* pBuffer = CGlBuffer::Create(this, CDeviceBuffer::_KIND_VERTEX_, iSize, iUsage, iFormat, _INDEX_16_);
    AccountBuffer(pBuffer);
    return pBuffer;
}

CDeviceBuffer* CGlRenderDevice::CreateIndexBuffer(std::uint32_t iSize, std::uint32_t iUsage, EIndexFormat eFormat)
{
    if (iSize == 0 || !MakeCurrent())
        return nullptr;
    CGlBuffer* pBuffer = CGlBuffer::Create(this, CDeviceBuffer::_KIND_INDEX_, iSize, iUsage, 0, eFormat);
    AccountBuffer(pBuffer);
    return pBuffer;
}

CEffect* CGlRenderDevice::CreateEffect(const CEffectDescription& description, CEffectParameters* pSharedParameters,
                                       CString& sErrors)
{
    // The context is needed before the effect's programs can be compiled.
    if (!MakeCurrent())
    {
        sErrors = "no context";
        return nullptr;
    }
    return CGlEffect::Create(this, description, pSharedParameters, sErrors);
}

// Null returns drawing to the back buffer. The device holds a reference to the target while it is
// set.
EDeviceResult CGlRenderDevice::SetRenderTarget(CDeviceTexture* pTarget)
{
    if (pTarget != nullptr && pTarget->GetKind() != _TEXTURE_RENDER_TARGET_)
        return _DEVICE_INVALID_CALL_;
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    // The outgoing target completes its drawing while the device still holds its reference to it.
    if (_pTarget != nullptr)
        static_cast<CGlTexture*>(_pTarget)->FinishDrawing();
    // Taken before the old reference is released, so setting the same target again cannot drop its
    // last reference in between.
    if (pTarget != nullptr)
        pTarget->AddRef();
    if (_pTarget != nullptr)
        _pTarget->Release();
    _pTarget = pTarget;
    BindDrawFramebuffer();
    // A new target always starts with a viewport over its whole area, so a caller's own viewport
    // has to be set after the target.
    SViewport viewport;
    viewport._iWidth = GetTargetWidth();
    viewport._iHeight = GetTargetHeight();
    SetViewport(viewport);
    return _DEVICE_OK_;
}

// Reads the current target, or the back buffer with its samples merged, as ARGB integers with the
// top row first.
bool CGlRenderDevice::ReadPixels(std::vector<std::uint32_t>& aPixels, std::uint32_t& iWidth, std::uint32_t& iHeight)
{
    if (!MakeCurrent())
        return false;
    iWidth = GetTargetWidth();
    iHeight = GetTargetHeight();
    std::vector<std::uint32_t> aRows(static_cast<std::size_t>(iWidth) * iHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER,
                      _pTarget != nullptr ? static_cast<CGlTexture*>(_pTarget)->GetFramebuffer() : ResolveBackBuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // This pair of format and type puts alpha in the highest byte of each integer and blue in the
    // lowest, whatever the byte order of the machine.
    glReadPixels(0, 0, static_cast<GLsizei>(iWidth), static_cast<GLsizei>(iHeight), GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, aRows.data());
    aPixels.resize(aRows.size());
    // GL delivers the bottom row first, so the rows are turned over: with a height of 4, output
    // row 0 comes from row 3.
    for (std::uint32_t y = 0; y < iHeight; ++y)
        std::memcpy(&aPixels[static_cast<std::size_t>(y) * iWidth], &aRows[static_cast<std::size_t>(iHeight - 1 - y) * iWidth],
                    static_cast<std::size_t>(iWidth) * 4);
    return glGetError() == GL_NO_ERROR;
}

// Sets one pixel of the back buffer by clearing a scissor rectangle of 1 x 1, which also reaches
// every sample of a multisampled buffer. The alpha of iValue is ignored and 1 is written.
bool CGlRenderDevice::WriteBackBufferPixel(std::uint32_t iX, std::uint32_t iY, std::uint32_t iValue)
{
    if (iX >= _iWidth || iY >= _iHeight || !MakeCurrent())
        return false;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _iFramebuffer);
    glEnable(GL_SCISSOR_TEST);
    // Row 0 is the top one for the caller: with a height of 600 it is GL's row 599.
    glScissor(static_cast<GLint>(iX), static_cast<GLint>(_iHeight - 1 - iY), 1, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(static_cast<float>((iValue >> 16) & 0xFF) / 255.0f, static_cast<float>((iValue >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(iValue & 0xFF) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The next draw or clear sets its own rectangles again.
    BindDrawFramebuffer();
    return glGetError() == GL_NO_ERROR;
}

CDeviceTexture* CGlRenderDevice::GetRenderTarget() const { return _pTarget; }

CDeviceTexture* CGlRenderDevice::CreateDepthStencilSurface(std::uint32_t iWidth, std::uint32_t iHeight,
                                                           ETextureFormat eFormat)
{
    if (iWidth == 0 || iHeight == 0 || iWidth > _caps._iMaxTextureWidth || iHeight > _caps._iMaxTextureHeight
        || !IsFormatSupported(_TEXTURE_DEPTH_STENCIL_, eFormat) || !MakeCurrent())
        return nullptr;
    CGlTexture* pSurface = CGlTexture::Create(this, _TEXTURE_DEPTH_STENCIL_, iWidth, iHeight, 1, 1, eFormat);
    AccountTexture(pSurface, 0);
    return pSurface;
}

// The surface stays set even when it cannot go with the current target and the call returns
// _DEVICE_INVALID_CALL_. SetRenderTarget tries it again with the next target, so setting the
// larger surface first or last ends in the same binding.
EDeviceResult CGlRenderDevice::SetDepthStencilSurface(CDeviceTexture* pSurface)
{
    if (pSurface != nullptr && pSurface->GetKind() != _TEXTURE_DEPTH_STENCIL_)
        return _DEVICE_INVALID_CALL_;
    if (!MakeCurrent())
        return _DEVICE_FAILED_;
    // As in SetRenderTarget, the new reference comes before the old one is released.
    if (pSurface != nullptr)
        pSurface->AddRef();
    if (_pDepthSurface != nullptr)
        _pDepthSurface->Release();
    _pDepthSurface = pSurface;
    return BindDrawFramebuffer() ? _DEVICE_OK_ : _DEVICE_INVALID_CALL_;
}

CDeviceTexture* CGlRenderDevice::GetDepthStencilSurface() const { return _pDepthSurface; }

// Depth formats go only with depth surfaces and float formats only with render targets; all other
// formats suit any kind except a depth surface. The unknown format counts as unsupported, so the
// texture creators test for it before they ask.
bool CGlRenderDevice::IsFormatSupported(ETextureKind eKind, ETextureFormat eFormat) const
{
    // GL 3.3 draws into both float formats; the rest are kept as 8-bit ARGB.
    switch (eFormat)
    {
    case _FMT_UNKNOWN_:
        return false;
    case _FMT_D16_:
    case _FMT_D24X8_:
        return eKind == _TEXTURE_DEPTH_STENCIL_;
    case _FMT_R16F_:
    case _FMT_R32F_:
        return eKind == _TEXTURE_RENDER_TARGET_;
    default:
        return eKind != _TEXTURE_DEPTH_STENCIL_;
    }
}

void CGlRenderDevice::GetBackBufferSize(std::uint32_t& iWidth, std::uint32_t& iHeight) const
{
    iWidth = _iWidth;
    iHeight = _iHeight;
}

SDeviceCaps CGlRenderDevice::GetCaps() const { return _caps; }

ETextureFormat CGlRenderDevice::GetDisplayFormat() const { return _FMT_X8R8G8B8_; }

void CGlRenderDevice::SetGammaRamp(const SGammaRamp& ramp)
{
    // The base class receives the ramp first, whether or not the window can show it. SDL reads 256
    // entries of 16 bits from each of the three tables.
    CRenderDevice::SetGammaRamp(ramp);
    // A display without gamma control (the offscreen one) keeps its own.
    SDL_SetWindowGammaRamp(_pWindow, ramp._aiRed, ramp._aiGreen, ramp._aiBlue);
}
