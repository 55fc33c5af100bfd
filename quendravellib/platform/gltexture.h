// CGlTexture: a texture of the GL render device: a 2D texture, a volume texture, a render
// target (a 2D texture with a framebuffer and a depth buffer of its own), or a depth
// surface (a depth buffer alone). The texels of level 0 go up as 8-bit BGRA; the smaller
// levels are built by GL. A float target (R16F, R32F) keeps its one channel in GL only and
// reads green, blue and alpha as 1; its copy in memory is not kept up to date.
#pragma once

#include "platform/globject.h"
#include "render/devicetexture.h"

class CGlTexture : public CDeviceTexture, public CGlObject
{
public:
    // Null when GL refuses the texture.
    static CGlTexture* Create(CGlRenderDevice* pDevice, ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight,
                              std::uint32_t iDepth, std::uint32_t iLevels, ETextureFormat eFormat);

    unsigned int GetName() const;
    unsigned int GetFramebuffer() const;
    // The depth buffer: a render target's own, or the depth surface's.
    unsigned int GetDepthBuffer() const;
    bool IsFloat() const;
    // The render target's pixels back into the texture's memory copy, and the texture as
    // that copy has it: rows from the top, so that it is sampled as every other texture.
    void ReadBack();
    // The memory copy into the texture with GL's rows from the bottom, as a framebuffer
    // draws them, before the target is drawn into.
    void PrepareForDrawing();

protected:
    ~CGlTexture() override;
    void Upload() override;
    void FreeGl() override;

private:
    CGlTexture(CGlRenderDevice* pDevice, ETextureKind eKind, std::uint32_t iWidth, std::uint32_t iHeight,
               std::uint32_t iDepth, std::uint32_t iLevels, ETextureFormat eFormat);
    bool MakeGl();
    void UploadRows(const std::uint32_t* pTexels);

    unsigned int _iName;
    unsigned int _iFramebuffer;   // render targets
    unsigned int _iDepth;         // render targets and depth surfaces
    bool _bMipmaps;
};

inline unsigned int CGlTexture::GetName() const { return _iName; }
inline unsigned int CGlTexture::GetFramebuffer() const { return _iFramebuffer; }
inline unsigned int CGlTexture::GetDepthBuffer() const { return _iDepth; }
inline bool CGlTexture::IsFloat() const { return GetFormat() == _FMT_R16F_ || GetFormat() == _FMT_R32F_; }
