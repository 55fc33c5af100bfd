// CGlTexture: a texture of the GL render device: a 2D texture, a volume texture, a render
// target (a 2D texture with a framebuffer and a depth buffer of its own), or a depth
// surface (a depth buffer alone). The texels of level 0 go up as 8-bit BGRA; the smaller
// levels are built by GL. A float target (R16F, R32F) keeps its one channel in GL only and
// reads green, blue and alpha as 1; its copy in memory is not kept up to date.
// A colour target draws into a texture of its own, rows from the bottom as a framebuffer has
// them, and is sampled from a flipped copy made in GL when drawing ends, so that nothing
// waits for the drawing until its texels are asked for in memory.
#pragma once

#include <vector>

#include "platform/globject.h"
#include "render/devicetexture.h"

class CGlTexture : public CDeviceTexture, public CGlObject
{
public:
    // Null when GL refuses the texture.
    static CGlTexture* Create(CGlRenderDevice* pDevice, ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight,
                              std::uint32_t iDepth, std::uint32_t iLevels, ETextureFormat eFormat);

    // The texture sampled.
    unsigned int GetName() const;
    // The texture a render target's framebuffer draws into.
    unsigned int GetDrawnName() const;
    unsigned int GetFramebuffer() const;
    // The depth buffer: a render target's own, or the depth surface's.
    unsigned int GetDepthBuffer() const;
    bool IsFloat() const;
    // Drawing into the render target ends: the sampled texture gets what was drawn, rows
    // from the top as every other texture has them.
    void FinishDrawing();

protected:
    ~CGlTexture() override;
    void Upload() override;
    void Download(std::uint32_t* pTexels) override;
    void FreeGl() override;

private:
    CGlTexture(CGlRenderDevice* pDevice, ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight,
               std::uint32_t iDepth, std::uint32_t iLevels, ETextureFormat eFormat);
    bool MakeGl();
    void UploadRows(unsigned int iName, const std::uint32_t* pTexels);
    // The memory copy with its rows turned over.
    std::vector<std::uint32_t> FlippedTexels() const;

    unsigned int _iName;
    unsigned int _iDrawn;         // colour render targets
    unsigned int _iFramebuffer;   // render targets
    unsigned int _iCopyFramebuffer; // colour render targets: the sampled texture, for the flip
    unsigned int _iDepth;         // render targets and depth surfaces
    bool _bMipmaps;
};

inline unsigned int CGlTexture::GetName() const { return _iName; }
inline unsigned int CGlTexture::GetDrawnName() const { return _iDrawn != 0 ? _iDrawn : _iName; }
inline unsigned int CGlTexture::GetFramebuffer() const { return _iFramebuffer; }
inline unsigned int CGlTexture::GetDepthBuffer() const { return _iDepth; }
inline bool CGlTexture::IsFloat() const { return GetFormat() == _FMT_R16F_ || GetFormat() == _FMT_R32F_; }
