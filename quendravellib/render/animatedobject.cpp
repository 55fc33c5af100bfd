/*
 * Shows one object of an animated type and moves the objects attached to its locators along with
 * it. Show takes a reference on the type and loads the textures, and Hide gives both back, with
 * the visible flag keeping the two in balance. Render and Prepare both start with Animate, which
 * writes this object's time and matrix into the shared type; the type then draws or updates from
 * that state, so no other object may set it in between. Attached objects are owned and destroyed
 * with this one.
 */
#include "render/animatedobject.h"

#include "render/animatedtype.h"
#include "render/flareobject.h"
#include "render/graphics.h"
#include "render/scene.h"
#include "render/texturehandler.h"
#include "shell/systemfactory.h"

std::int32_t CAnimatedObject::s_iLiveCount = 0;

// The random phase is added to the clock, so objects of one type don't move in step: a random
// value of 0.4 puts this one 2.0 ahead.
CAnimatedObject::CAnimatedObject(CGraphics* pGraphics, CAnimatedType* pType, CTextureHandler* pTextureHandler)
    : C3DObject(pType),
      _pAnimatedType(pType),
      _pGraphics(pGraphics),
      _fPhase(pType != nullptr ? pType->GetRandomValue() * 5.0f : 0.0f),
      _fTime(0.0f),
      _pTextureHandler(pTextureHandler),
      _bPlayOnce(false),
      _iLastFrameNumber(0),
      _pTexture(nullptr),
      _iTextureId(-1),
      _sTextureName(pType != nullptr ? pType->GetTextureFile() : CString()),
      _bColored(false),
      _iBaseTextureId(-1),
      _pBaseTexture(nullptr),
      _iMaskTextureId(-1),
      _pMaskTexture(nullptr)
{
    ++s_iLiveCount;
}

CAnimatedObject::~CAnimatedObject()
{
    // Gives back the type reference and the textures if the object is still shown, and hides the
    // attachments before they are destroyed below.
    Hide();
    --s_iLiveCount;
    for (const auto& attachment : _aAttachments)
    {
        if (_pGraphics != nullptr)
            _pGraphics->DestroyObject(attachment.second, nullptr);
        else
            delete attachment.second;
    }
    _aAttachments.clear();
}

// The suffix is put together in two steps: "ship.tga" becomes "ship_col" and then
// "ship_color.tga".
CString CAnimatedObject::MaskName(const CString& sTextureName)
{
    CString sMask = sTextureName;
    sMask.ReplaceAll(".tga", "_col");
    return sMask + "or.tga";
}

// An object with colours loads a base texture and a mask through the graphics object; one without
// loads a single texture through its own handler. The ids are kept because UnloadTextures releases
// by id.
void CAnimatedObject::LoadTextures()
{
    if (_sTextureName.IsEmpty())
        return;
    if (!_bColored)
    {
        if (_pTextureHandler == nullptr)
            return;
        _iTextureId = _pTextureHandler->LoadTexture(_sTextureName, true);
        _pTexture = _pTextureHandler->GetTexture(_iTextureId);
        return;
    }
    if (_pGraphics == nullptr)
        return;
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    _iBaseTextureId = textures.LoadTexture(_sTextureName, true);
    // A texture without its colour mask is drawn all the same.
    _iMaskTextureId = textures.LoadTexture(MaskName(_sTextureName), false);
    _pBaseTexture = textures.GetTexture(_iBaseTextureId);
    _pMaskTexture = _iMaskTextureId >= 0 ? textures.GetTexture(_iMaskTextureId) : nullptr;
}

void CAnimatedObject::UnloadTextures()
{
    // Whichever references are held go back, also when the object was coloured while shown.
    if (_iTextureId >= 0 && _pTextureHandler != nullptr)
        _pTextureHandler->ReleaseTexture(_iTextureId);
    // Resetting the ids makes a second call harmless: a reference is given back once.
    _iTextureId = -1;
    _pTexture = nullptr;
    if (_iBaseTextureId >= 0 && _pGraphics != nullptr)
    {
        _pGraphics->GetTextureHandler().ReleaseTexture(_iBaseTextureId);
        if (_iMaskTextureId >= 0)
            _pGraphics->GetTextureHandler().ReleaseTexture(_iMaskTextureId);
    }
    _iBaseTextureId = -1;
    _iMaskTextureId = -1;
    _pBaseTexture = nullptr;
    _pMaskTexture = nullptr;
}

void CAnimatedObject::Show()
{
    // Only the change from hidden to shown takes references, so repeated calls don't pile them up.
    // The attachments are told each time.
    if (!_Visible)
    {
        if (_pAnimatedType != nullptr)
            _pAnimatedType->AddRef();
        LoadTextures();
    }
    _Visible = true;
    for (const auto& attachment : _aAttachments)
        attachment.second->Show();
}

void CAnimatedObject::Hide()
{
    if (_Visible)
    {
        if (_pAnimatedType != nullptr)
            _pAnimatedType->Release();
        UnloadTextures();
    }
    for (const auto& attachment : _aAttachments)
        attachment.second->Hide();
    _Visible = false;
}

void CAnimatedObject::SetTime(float fTime) { _fTime = fTime; }

float CAnimatedObject::GetTime() { return _fTime; }

// The new texture is only looked up, not loaded. With the id at -1 UnloadTextures has nothing to
// release for it; the next Show from hidden loads it by name and takes a reference.
bool CAnimatedObject::SetName(const CString& sName)
{
    if (sName.IsEmpty())
        return false;
    if (_iTextureId >= 0 && _pTextureHandler != nullptr)
        _pTextureHandler->ReleaseTexture(_iTextureId);
    _iTextureId = -1;
    _pTexture = nullptr;
    _sTextureName = sName;
    _pTexture = _pTextureHandler != nullptr ? _pTextureHandler->FindTexture(sName) : nullptr;
    return true;
}

void CAnimatedObject::SetPlayOnce() { _bPlayOnce = true; }

std::uint16_t CAnimatedObject::GetEffectStartFrame() const
{
    return _pAnimatedType != nullptr ? _pAnimatedType->GetEffectStartFrame() : 0;
}

// The flag decides which textures LoadTextures fetches, so the colours belong before Show. The
// third colour is returned unchanged.
CColor CAnimatedObject::SetColors(const CColor& color1, const CColor& color2, const CColor& color3)
{
    const CColor* apColors[3] = {&color1, &color2, &color3};
    for (int i = 0; i < 3; ++i)
        _aColors[i] = CVector4(apColors[i]->GetRed(), apColors[i]->GetGreen(), apColors[i]->GetBlue(), 1.0f);
    _bColored = true;
    return color3;
}

bool CAnimatedObject::HasLocator(const CString& sName) const
{
    return _pAnimatedType != nullptr && _pAnimatedType->HasLocator(sName);
}

CGraphicsObject* CAnimatedObject::GetAttached(const CString& sName) const
{
    for (const auto& attachment : _aAttachments)
        if (attachment.first == sName)
            return attachment.second;
    return nullptr;
}

void CAnimatedObject::AttachAtLocator(const CString& sName, CGraphicsObject* pObject, std::int32_t iKind)
{
    // On this early return the object is not taken over and stays with the caller. Past it the
    // type is known to exist, since HasLocator is false without one.
    if (pObject == nullptr || !HasLocator(sName))
        return;
    // Owned from here on: the scene keeps no claim that would delete it a second time.
    if (CScene* pScene = pObject->GetScene())
        pScene->RemoveObject(pObject);
    pObject->Detach();
    pObject->AttachTo(this);
    pObject->SetTranslucent(true);
    pObject->SetLocalMatrix(_pAnimatedType->GetLocatorMatrix(sName) * _WorldMatrix);
    pObject->SetUserValue(2);
    // Only flares emit here, with amounts fixed by the kind; kinds other than 0, 1, 4 and 5 start
    // nothing.
    if (CFlareObject* pFlare = dynamic_cast<CFlareObject*>(pObject))
    {
        switch (iKind)
        {
        case 0:
            pFlare->Emit(1, 72);
            break;
        case 1:
            pFlare->Emit(2, 72);
            break;
        case 4:
            pFlare->Emit(6, 3);
            break;
        case 5:
            pFlare->Emit(5, 48);
            break;
        default:
            break;
        }
    }
    // Attached twice, it would be destroyed twice.
    for (const auto& attachment : _aAttachments)
        if (attachment.second == pObject)
            return;
    _aAttachments.emplace_back(sName, pObject);
}

void CAnimatedObject::Animate()
{
    if (_pAnimatedType == nullptr)
        return;
    // Render and Prepare may both come in one frame; the clock is read once per frame number, so
    // both see the same time. A value from SetTime lasts until the frame number changes.
    if (_pGraphics != nullptr && _pGraphics->GetFrameCount() != _iLastFrameNumber)
    {
        _iLastFrameNumber = _pGraphics->GetFrameCount();
        _fTime = static_cast<float>(GetSystemFactory()->GetTime()) + _fPhase;
    }
    // The type is shared, so time and matrix must be set before its frame or locators are asked
    // for; otherwise the answers would belong to the object animated before.
    _pAnimatedType->SetAnimationTime(_fTime);
    _pAnimatedType->SetRenderMatrix(_WorldMatrix);
    // The finished flag lets this ending run only once.
    if (_bPlayOnce && _pAnimatedType->IsLastFrame() && !_Finished)
    {
        Hide();
        Detach();
        if (_pScene != nullptr)
            _pScene->RemoveObject(this);
        SetFinished(true);
    }
    for (const auto& attachment : _aAttachments)
    {
        CGraphicsObject* pObject = attachment.second;
        pObject->SetInView(true);
        pObject->SetWorldMatrix(_pAnimatedType->GetLocatorMatrix(attachment.first) * _WorldMatrix);
        // Dead parts come back whenever the type stands on its effect start frame, which restarts
        // the effect on each round of the animation.
        if (_pAnimatedType->GetEffectStartFrame() == _pAnimatedType->GetCurrentFrame())
            pObject->RespawnDead();
    }
}

void CAnimatedObject::Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    Animate();
    if (_pAnimatedType == nullptr)
        return;
    if (_bColored)
        _pAnimatedType->RenderInstanceColored(_aColors[0], _aColors[1], _aColors[2], _pBaseTexture, _pMaskTexture);
    else
        _pAnimatedType->RenderInstance(pDevice, _pTexture);
}

void CAnimatedObject::Prepare(CGraphics*, std::int32_t iValue)
{
    // Puts this object's time and matrix into the shared type before UpdateType works on it.
    Animate();
    if (_pAnimatedType != nullptr)
        _pAnimatedType->UpdateType(0.0f, iValue);
}
