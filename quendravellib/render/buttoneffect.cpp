/*
 * Keeps the link between a button's state and a shared effect held by the graphics object's effect
 * handler. Load obtains an id and hands it to Use, which looks up the effect and stores its
 * technique numbers and whether it takes an alpha, so that drawing needs no search by name. Begin
 * and End then bracket the drawing of one button; both use the effect pointer unchecked, so Load
 * or Use must have returned true before.
 */
#include "render/buttoneffect.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "render/effect.h"
#include "render/graphics.h"

namespace
{
// Whether one of the effect's programs names the parameter.
bool ReadsParameter(const CEffect& effect, const char* pName)
{
    // The program text is searched, so a longer identifier that contains the name counts as well.
    for (const CEffectDescription::STechnique& technique : effect.GetDescription().GetTechniques())
        for (const CEffectDescription::SPass& pass : technique._aPasses)
            if (pass._sVertexSource.Find(pName) != CString::npos || pass._sFragmentSource.Find(pName) != CString::npos)
                return true;
    return false;
}
}

bool CButtonEffect::Load(CGraphics& graphics, const CString& sFile)
{
    return Use(graphics, graphics.GetEffectHandler().LoadEffect(sFile, _KEY_, graphics.GetDevice()));
}

bool CButtonEffect::Use(CGraphics& graphics, std::int32_t iId)
{
    _iId = iId;
    _pEffect = graphics.GetEffectHandler().GetEffect(_iId);
    // The id goes back to 0 together with the null pointer, so GetId does not report an effect
    // that is not there.
    if (_pEffect == nullptr)
    {
        _iId = 0;
        return false;
    }
    _bHasAlpha = ReadsParameter(*_pEffect, "vAlpha");
    _aiTechniques[0] = _pEffect->GetTechniqueByName("up");
    _aiTechniques[1] = _pEffect->GetTechniqueByName("down");
    _aiTechniques[2] = _pEffect->GetTechniqueByName("over");
    _aiTechniques[3] = _pEffect->GetTechniqueByName("disable");
    return true;
}

std::int32_t CButtonEffect::GetTechnique(std::uint16_t iState) const
{
    // States count from 1 and the array from 0, so state 3 takes entry 2, "over". State 1 has no
    // case of its own and falls to the default.
    switch (iState)
    {
    case 2:
        return _aiTechniques[1];
    case 3:
        return _aiTechniques[2];
    case 4:
        return _aiTechniques[3];
    default:
        return _aiTechniques[0];
    }
}

void CButtonEffect::Begin(CGraphics& graphics, const CMatrix4& world, std::uint16_t iState, CDeviceTexture* pTexture,
                          float fAlpha)
{
    const CIntPair screen = graphics.GetScreenSize();
    // The world matrix comes first in the product, so the button is placed in screen units before
    // the projection scales them.
    const CMatrix4 worldViewProjection =
        world * CMatrix4::OrthoRH(static_cast<float>(screen.x), static_cast<float>(screen.y), 0.0f, 1.0f);
    _pEffect->SetTechnique(GetTechnique(iState));
    std::uint32_t iPasses = 0;
    _pEffect->Begin(&iPasses, 0);
    _pEffect->Pass(0);
    _pEffect->SetMatrix("WorldViewProjectionMatrix", worldViewProjection);
    _pEffect->SetTexture("tex0", pTexture);
    if (_bHasAlpha)
        _pEffect->SetFloat("vAlpha", fAlpha);
}

void CButtonEffect::End(bool bResetAlpha)
{
    // The effect is shared and its parameters keep their values, so a faded button can put the
    // alpha back to 1 for the next user.
    if (bResetAlpha && _bHasAlpha)
        _pEffect->SetFloat("vAlpha", 1.0f);
    // The parameter table outlives the texture.
    _pEffect->SetTexture("tex0", nullptr);
    _pEffect->End();
}

void CButtonEffect::ReadFrameCount(CPersistentReader& reader, std::uint32_t& iFrameCount)
{
    // Starts from the caller's value, which stays untouched when the read fails.
    std::uint32_t iValue = iFrameCount;
    if (!reader.ReadUnsigned(iValue))
        return;
    if (iValue == 0)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << reader.GetFileName() << "(" << reader.GetLineNumber() << "): noOfFrames = 0 is read as 1" << std::endl;
        iValue = 1;
    }
    iFrameCount = iValue;
}
