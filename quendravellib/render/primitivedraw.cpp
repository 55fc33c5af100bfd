/*
 * Sends finished vertex records to the device and sets up the colour tint that may go with them.
 * The strip takes the texture and blend states as it finds them. The textured list sets its own
 * and resets blending and its texture stages at the end, so a caller needing other states
 * afterwards must set them again.
 */
#include "render/primitivedraw.h"

#include "render/color.h"
#include "render/graphics.h"
#include "render/primitivebuffer.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"

void PrimitiveDraw::DrawStrip(CRenderDevice& device, const CVertexStrip& strip)
{
    if (strip._pVertexBuffer == nullptr || strip._iVertexCount < 3)
        return;
    device.SetStreamSource(0, strip._pVertexBuffer, 0, strip._iStride);
    device.SetFVF(strip._iFormat);
    // The subtraction is unsigned, so the check above also keeps a count of 1 from wrapping to
    // about four billion triangles; 4 vertices give 2.
    device.DrawPrimitive(_PT_TRIANGLESTRIP_, 0, strip._iVertexCount - 2u);
}

void PrimitiveDraw::DrawTexturedList(CRenderDevice& device, const CTextureHandler& textures,
                                     const CPrimitiveBuffer& list)
{
    CDeviceTexture* pTexture = textures.GetTexture(list._iTextureId);
    if (pTexture != nullptr)
    {
        device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
        device.SetTexture(0, pTexture);
        device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG1_);
        device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
        device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
        device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
        device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    }
    else
        device.SetTexture(0, nullptr);
    // An empty list skips only the draw; the resets below still run, so the states left behind are
    // the same either way.
    if (list._pVertexBuffer != nullptr && list._iVertexCount >= 3)
    {
        device.SetStreamSource(0, list._pVertexBuffer, 0, list._iStride);
        device.SetFVF(list._iFormat);
        // The division drops an incomplete last triangle: 7 vertices draw 2.
        device.DrawPrimitive(_PT_TRIANGLELIST_, 0, list._iVertexCount / 3u);
    }
    device.SetTexture(0, nullptr);
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    device.SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
}

bool PrimitiveDraw::BeginTint(CGraphics& graphics, CGraphicsObject& object, bool bBlendWithTexture)
{
    const CColor* pColor = object.GetColor();
    // Without a colour, or with plain white, no state is touched, so there is nothing to switch
    // off.
    if (pColor == nullptr || pColor->IsWhite())
        return false;
    graphics.SetTextureFactorBlend(pColor->ToARGB(), true, bBlendWithTexture, false);
    return true;
}
