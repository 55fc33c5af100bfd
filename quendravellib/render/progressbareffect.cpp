/*
 * Wraps the effect that fills a progress bar, so that the bar types only supply matrices, colours
 * and quads. Load must come first; then each draw is a Begin, one or more DrawQuad calls with
 * optional SetColours between them, and an End. SetColours and End use the effect unchecked, so
 * they may follow only a Begin that returned true.
 */
#include "render/progressbareffect.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/color.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/spritevertex.h"
#include "render/vector4.h"

namespace
{
CVector4 ToVector(const CColor& colour)
{
    return CVector4(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha());
}
}

void CProgressBarEffect::Load(CGraphics& graphics, const CString& sFile)
{
    CEffectHandler& effects = graphics.GetEffectHandler();
    _pEffect = effects.GetEffect(effects.LoadEffect(sFile, sFile, graphics.GetDevice()));
}

bool CProgressBarEffect::Begin(const CMatrix4& worldViewProjection, const CColor& first, const CColor& second,
                               std::int32_t iValue, const CString& sTypeName)
{
    if (_pEffect == nullptr)
    {
        if (!_bMissingTold)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Progress bar \"" << sTypeName << "\" has no effect; it is not drawn." << std::endl;
        // Stays set for the life of this object, even over another Load, so a bar drawn every
        // frame does not flood the log.
        _bMissingTold = true;
        return false;
    }
    _pEffect->SetTechnique(_pEffect->GetTechniqueByName("tec0"));
    SetColours(first, second);
    _pEffect->SetMatrix("WorldViewProjectionMatrix", worldViewProjection);
    // Percent to fraction: 75 becomes 0.75. The range is not checked here; the bar objects limit
    // their value to 100.
    _pEffect->SetFloat("CurrentState", static_cast<float>(iValue) * 0.01f);
    std::uint32_t iPasses = 0;
    _pEffect->Begin(&iPasses, 0);
    // Only the first pass is used, whatever number of passes the effect reports.
    _pEffect->Pass(0);
    return true;
}

void CProgressBarEffect::SetColours(const CColor& first, const CColor& second)
{
    _pEffect->SetVector("vFirstColor", ToVector(first));
    _pEffect->SetVector("vSecondColor", ToVector(second));
}

void CProgressBarEffect::DrawQuad(CRenderDevice& device, const CSpriteVertex aVertices[4])
{
    device.SetFVF(CSpriteVertex::_FORMAT_);
    // The vertices come straight from the caller's array, with no vertex buffer; a strip of 4
    // makes 2 triangles.
    device.DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(CSpriteVertex));
}

void CProgressBarEffect::End() { _pEffect->End(); }
