/*
 * Presents three animated objects, for walking, idling and firing, as one model that normally
 * shows a single state. The constructor creates them and attaches them to the model; texture, user
 * value and hiding then go to all three, while SetAnimation picks the one in _pCurrent that Show
 * makes visible. Each state pointer may be null, so it is tested before use. _Visible remembers
 * whether the model is shown, so an animation chosen while hidden appears at the next Show.
 */
#include "render/animatedunitmodelbase.h"

#include "render/3dobject.h"
#include "render/3dobjecttype.h"
#include "render/foldertypebuilder.h"
#include "render/graphics.h"
#include "render/scene.h"

const char* const CAnimatedUnitModelBase::_FALLBACK_MODEL_ = "dozirori_1_walk";

CAnimatedUnitModelBase::CAnimatedUnitModelBase(const CString& sModelName, CGraphics* pGraphics, CScene* pScene,
                                               std::uint32_t iOwnerValue)
    : _pGraphics(pGraphics),
      _pScene(pScene),
      _iOwnerValue(iOwnerValue),
      _pCurrent(nullptr),
      _pIdle(nullptr),
      _pWalk(nullptr),
      _pFire(nullptr)
{
    _pWalk = MakeState(sModelName, "_walk");
    _pIdle = MakeState(sModelName, "_idle");
    _pFire = MakeState(sModelName, "_fire");
    for (CGraphicsObject* pState : {_pWalk, _pFire, _pIdle})
    {
        if (pState == nullptr)
            continue;
        pState->Detach();
        pState->AttachTo(this);
    }
    _pCurrent = _pIdle;
    HideAll();
}

CAnimatedUnitModelBase::~CAnimatedUnitModelBase()
{
    // MakeState took the states out of their scene's objects, so the model has to destroy them
    // itself.
    for (CGraphicsObject* pState : {_pWalk, _pFire, _pIdle})
        if (pState != nullptr && _pGraphics != nullptr)
            _pGraphics->DestroyObject(pState, _pScene);
}

CGraphicsObject* CAnimatedUnitModelBase::MakeState(const CString& sModelName, const char* pSuffix)
{
    if (_pGraphics == nullptr)
        return nullptr;
    // For a model abc the suffix _fire asks for the type abc_fire; if there is none the fallback
    // walk type is used, whatever the suffix was.
    const CString sType = sModelName + pSuffix;
    CGraphicsObject* pState =
        _pGraphics->CreateObject(_pGraphics->GetObjectType(sType) != nullptr ? sType : CString(_FALLBACK_MODEL_), _pScene);
    // The model owns its states; its scene still queues them.
    if (pState != nullptr && pState->GetScene() != nullptr)
        pState->GetScene()->RemoveObject(pState);
    return pState;
}

void CAnimatedUnitModelBase::Show()
{
    _Visible = true;
    if (_pCurrent != nullptr)
        _pCurrent->Show();
}

void CAnimatedUnitModelBase::Hide()
{
    _Visible = false;
    HideAll();
}

void CAnimatedUnitModelBase::HideAll()
{
    for (CGraphicsObject* pState : {_pIdle, _pWalk, _pFire})
        if (pState != nullptr)
            pState->Hide();
}

void CAnimatedUnitModelBase::ShowAll()
{
    // The states become visible together while _pCurrent and _Visible stay as they were; the next
    // SetAnimation hides them again.
    for (CGraphicsObject* pState : {_pIdle, _pWalk, _pFire})
        if (pState != nullptr)
            pState->Show();
}

void CAnimatedUnitModelBase::SetFlagMode(bool) {}

void CAnimatedUnitModelBase::SetUserValue(std::int32_t iValue)
{
    CTransformObject::SetUserValue(iValue);
    for (CGraphicsObject* pState : {_pIdle, _pWalk, _pFire})
        if (pState != nullptr)
            pState->SetUserValue(iValue);
}

CGraphicsObject* CAnimatedUnitModelBase::GetStateObject(const CString& sState) const
{
    if (sState == "idle")
        return _pIdle;
    if (sState == "walk")
        return _pWalk;
    if (sState == "fire")
        return _pFire;
    return nullptr;
}

bool CAnimatedUnitModelBase::SetAnimation(const CString& sName, std::int32_t)
{
    _sStateName = sName;
    HideAll();
    CGraphicsObject* pState = GetStateObject(sName);
    // A null object has two causes. An unknown name answers false, with the states already hidden
    // and _pCurrent unchanged. A known name whose object could not be created is accepted and
    // shows nothing.
    if (pState == nullptr && sName != "idle" && sName != "walk" && sName != "fire")
        return false;
    _pCurrent = pState;
    if (_Visible && _pCurrent != nullptr)
        _pCurrent->Show();
    return true;
}

bool CAnimatedUnitModelBase::SetName(const CString& sTextureName)
{
    const CString sPath = CFolderTypeBuilder::GetInstance()->GetTexturePath(sTextureName);
    if (sPath.IsEmpty())
        return false;
    for (CGraphicsObject* pState : {_pIdle, _pWalk, _pFire})
        if (pState != nullptr)
            pState->SetName(sPath);
    return true;
}

float CAnimatedUnitModelBase::HitTest(float, float, const CMatrix4* pView, float fDirectionX, float fDirectionY,
                                      float fDirectionZ, CVector3* pHit, std::int32_t iProjection)
{
    // The idle object's type is tested whatever state is shown, so the result does not depend on
    // the running animation.
    const C3DObject* pIdle = dynamic_cast<const C3DObject*>(_pIdle);
    if (pIdle == nullptr || pIdle->GetObjectType() == nullptr || pView == nullptr)
        return -1.0f;
    // The inverse of world x view takes the ray from view space to the model's own space, where
    // Pick expects it. The eye is the view origin and becomes row 3: a model at (10, 0, 0) under
    // an identity view gives (-10, 0, 0). The direction uses rows 0 to 2 only, since a translation
    // must not change it.
    CMatrix4 inverse = _WorldMatrix * *pView;
    inverse.Invert();
    const auto& n = inverse.m;
    return pIdle->GetObjectType()->Pick(n[3][0], n[3][1], n[3][2],
                                        fDirectionX * n[0][0] + fDirectionY * n[1][0] + fDirectionZ * n[2][0],
                                        fDirectionX * n[0][1] + fDirectionY * n[1][1] + fDirectionZ * n[2][1],
                                        fDirectionX * n[0][2] + fDirectionY * n[1][2] + fDirectionZ * n[2][2], pHit,
                                        iProjection);
}

void CAnimatedUnitModelBase::AttachToBone(const CString& sBone, CGraphicsObject* pObject, const CString& sState,
                                          bool bFlag)
{
    if (CGraphicsObject* pState = GetStateObject(sState))
        pState->AttachToBone(sBone, pObject, bFlag);
}

// Only the fire state is asked, so a bone found just in another state answers false.
bool CAnimatedUnitModelBase::HasBone(const CString& sBone) { return _pFire != nullptr && _pFire->HasBone(sBone); }

CGraphicsObject* CAnimatedUnitModelBase::GetAttachedObject(const CString& sBone, const CString& sState) const
{
    CGraphicsObject* pState = GetStateObject(sState);
    return pState != nullptr ? pState->GetAttachedObject(sBone) : nullptr;
}
