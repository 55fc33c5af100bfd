/*
 * Derives everything the text shows from its age. Step and SetTime both go through SetAge, which
 * turns age and speed into progress; the fade, the scale and the rise in Render follow from
 * progress alone. The object registers with the graphics when it is made and withdraws when it is
 * destroyed.
 */
#include "maprender/animatedmaptext.h"

#include "render/animatedmaptexttype.h"
#include "render/graphics.h"
#include "render/maptextinfo.h"
#include "render/materialinfo.h"
#include "render/vector3.h"

CAnimatedMapText::CAnimatedMapText(CGraphics* pGraphics, CScene* pScene, const CMapTextInfo& textInfo,
                                   CAnimatedMapTextType* pType, CRenderView*, float fStartProgress)
    : C3DObject(pType),
      _pGraphics(pGraphics),
      _pScene(pScene),
      _pFont(nullptr),
      _pTextInfo(std::make_unique<CMapTextInfo>(textInfo)),
      _fAge(0.0f),
      _fProgress(fStartProgress),
      _fSpeed(pType != nullptr ? pType->GetSpeed() : 0.0f),
      _fMaxProgress(_MAX_PROGRESS_),
      _bFinished(false),
      _pTextType(pType)
{
    if (_pGraphics != nullptr)
    {
        _pGraphics->RegisterDeviceResource(this);
        _pFont = _pGraphics->GetFont(_FONT_);
    }
    // Inverts the formula in SetAge, so that the first Step continues from the start progress.
    // With speed 0.5 the rate is 1, and a start progress of 0.5 gives age 0.5. Speed 0 would
    // divide by zero and gets age 0.
    const float fRate = _fMaxProgress * _fSpeed;
    _fAge = fRate != 0.0f ? fStartProgress / fRate : 0.0f;
}

CAnimatedMapText* CAnimatedMapText::Create(CGraphics& graphics, CScene* pScene, const CString& sTypeName,
                                           const CMapTextInfo& textInfo, CRenderView* pView)
{
    auto* pType = dynamic_cast<CAnimatedMapTextType*>(graphics.GetObjectType(sTypeName));
    return pType != nullptr ? new CAnimatedMapText(&graphics, pScene, textInfo, pType, pView, 0.0f) : nullptr;
}

CAnimatedMapText* CAnimatedMapText::Create(CGraphics& graphics, CScene* pScene, const CString& sTypeName,
                                           const CString& sText, CRenderView* pView)
{
    auto* pType = dynamic_cast<CAnimatedMapTextType*>(graphics.GetObjectType(sTypeName));
    if (pType == nullptr)
        return nullptr;
    // A copy, so setting the text leaves the type's own block unchanged for the next caller.
    CMapTextInfo info = pType->GetTextBlock();
    info.SetText(sText);
    return new CAnimatedMapText(&graphics, pScene, info, pType, pView, 0.0f);
}

const CString& CAnimatedMapText::GetText() const { return _pTextInfo->GetText(); }

CAnimatedMapText::~CAnimatedMapText()
{
    if (_pGraphics != nullptr)
        _pGraphics->UnregisterDeviceResource(this);
}

void CAnimatedMapText::SetAge(float fAge)
{
    _fAge = fAge;
    _fProgress = _fAge * _fSpeed * _fMaxProgress;
    // Strictly greater: at speed 0.5, age 2 gives progress 2 and is not yet finished, while any
    // later age is.
    if (_fProgress > _fMaxProgress)
    {
        _fProgress = _fMaxProgress;
        _bFinished = true;
    }
}

void CAnimatedMapText::Step(float fAmount) { SetAge(_fAge + fAmount); }

void CAnimatedMapText::SetTime(float fTime) { SetAge(fTime); }

float CAnimatedMapText::GetTime() { return _fAge; }

bool CAnimatedMapText::IsFinished() { return _bFinished; }

void CAnimatedMapText::OnLostDevice() {}

void CAnimatedMapText::OnResetDevice() {}

float CAnimatedMapText::GetAlpha() const
{
    // The fade takes the last quarter, 0.5 of 2. Progress 1.75 gives 0.25 / 0.5 = 0.5, and so a
    // scale of 1.5.
    const float fFade = _fMaxProgress * 0.25f;
    if (_fProgress > _fMaxProgress - fFade)
        return (_fMaxProgress - _fProgress) / fFade;
    return 1.0f;
}

float CAnimatedMapText::GetTextScale() const { return 2.0f - GetAlpha(); }

void CAnimatedMapText::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (_pFont == nullptr)
        return;
    _pFont->SetColor(_pTextInfo->GetColor());
    const float fAlpha = GetAlpha();
    const CMatrix4& world = *GetWorldMatrix();
    // Row 3 of the world matrix is the translation; the text climbs 3 units per unit of progress,
    // 6 by the end.
    const CVector3 position(world.m[3][0], world.m[3][1] + _fProgress * 3.0f, world.m[3][2]);
    const CVector3 up(0.0f, 1.0f, 0.0f);
    const CVector3 right(1.0f, 0.0f, 0.0f);
    _pFont->DrawText3D(_pTextInfo->GetText(), 2, 0x140, &position, &up, &right, 2.0f - fAlpha, fAlpha);
    _pFont->RestoreColor();
}
