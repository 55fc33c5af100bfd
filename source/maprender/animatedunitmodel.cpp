/*
 * Switches one unit between its three animation states and the flag marker that can replace them.
 * _pCurrent is the part on show, while _sRequested keeps the last animation asked for, even during
 * flag mode, so that SetFlagMode can return to it. The marker is created here, hangs under the
 * model and takes the model's order and country. SetName has to come before SetOwnerTag if a skin
 * is to keep the country colours off.
 */
#include "maprender/animatedunitmodel.h"

#include "country/country.h"
#include "database/countrytag.h"
#include "maprender/mapunitgraphics.h"
#include "maprender/unitflagmarker.h"
#include "province/province.h"
#include "render/animatedobject.h"
#include "render/color.h"
#include "render/graphics.h"
#include "render/scene.h"
#include "render/vector3.h"

CAnimatedUnitModel::CAnimatedUnitModel(const CString& sModelName, CGraphics* pGraphics, CScene* pScene,
                                       CScene* pMarkerScene, const CFlagAtlas* pAtlas)
    : CAnimatedUnitModelBase(sModelName, pGraphics, pScene, 0),
      _pMarkerScene(pMarkerScene),
      _bFlagMode(false),
      _pFlagMarker(new CUnitFlagMarker(pGraphics, pAtlas, false)),
      _pOwnerTag(nullptr),
      _bOwnTexture(false),
      _iOrder(-1)
{
    _pFlagMarker->SetLocalPosition(CVector3(0.0f, _MARKER_HEIGHT_, 0.0f));
    if (_pMarkerScene != nullptr)
        _pMarkerScene->AddObject(_pFlagMarker);
    // The marker starts hidden, since flag mode is off. It is detached before AttachTo so that the
    // parent it ends up with is the model, whose movement it then follows.
    _pFlagMarker->Hide();
    _pFlagMarker->Detach();
    _pFlagMarker->AttachTo(this);
}

CAnimatedUnitModel::~CAnimatedUnitModel()
{
    // The marker was put into the marker scene, so the graphics destroy it together with that
    // scene's entry; a plain delete is left for a model made without graphics.
    if (_pGraphics != nullptr)
        _pGraphics->DestroyObject(_pFlagMarker, _pMarkerScene);
    else
        delete _pFlagMarker;
}

void CAnimatedUnitModel::SetOrder(std::int32_t iOrder)
{
    _iOrder = iOrder;
    // The cast gives the list one element type, which the braces need to be deduced. States that
    // the model lacks are null and skipped.
    for (CGraphicsObject* pPart : {_pIdle, _pWalk, _pFire, static_cast<CGraphicsObject*>(_pFlagMarker)})
        if (pPart != nullptr)
            pPart->SetOrder(iOrder);
}

std::int32_t CAnimatedUnitModel::GetOrder() { return _iOrder; }

void CAnimatedUnitModel::HideParts()
{
    HideAll();
    _pFlagMarker->Hide();
}

bool CAnimatedUnitModel::SetAnimation(const CString& sName, std::int32_t)
{
    // Recorded before the flag mode test, so a request made while the flag stands in is not lost.
    // In flag mode the answer is true whatever the name is.
    _sRequested = sName;
    if (_bFlagMode)
        return true;
    HideParts();
    CGraphicsObject* pPart = sName == "idle" ? _pIdle : sName == "walk" ? _pWalk : sName == "fire" ? _pFire : nullptr;
    // Separates an unknown name from a known state without a part: "walk" with no walk part
    // returns true and leaves _pCurrent null.
    if (sName != "idle" && sName != "walk" && sName != "fire")
        return false;
    _sStateName = sName;
    _pCurrent = pPart;
    if (_Visible && _pCurrent != nullptr)
        _pCurrent->Show();
    return true;
}

void CAnimatedUnitModel::SetFlagMode(bool bOn)
{
    // A model that is not rendered or not visible keeps its mode: the request is dropped, not
    // stored, and has to be made again later.
    if (!IsRendered() || !_Visible)
    {
        if (_pCurrent != nullptr && _pCurrent->IsVisible())
            _pCurrent->Hide();
        return;
    }
    if (!_bFlagMode && bOn && _pCurrent != _pFlagMarker)
    {
        HideParts();
        _pFlagMarker->Show();
        _bFlagMode = true;
        _pCurrent = _pFlagMarker;
    }
    else if (_bFlagMode && !bOn)
    {
        // The flag is cleared first, or SetAnimation would return early. The name is passed as a
        // copy because SetAnimation assigns its argument to _sRequested itself.
        _bFlagMode = false;
        SetAnimation(CString(_sRequested), 0);
    }
    if (_Visible && _pCurrent != nullptr && !_pCurrent->IsVisible())
        _pCurrent->Show();
}

float CAnimatedUnitModel::HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY,
                                  float fDirectionZ, CVector3* pHit, std::int32_t iProjection)
{
    if (!_bFlagMode)
        return CAnimatedUnitModelBase::HitTest(fX, fY, pView, fDirectionX, fDirectionY, fDirectionZ, pHit, iProjection);
    if (pView == nullptr)
        return -1.0f;
    // The marker hangs under the model: its place is its own offset in the model's.
    const CMatrix4 world = *_pFlagMarker->GetLocalMatrix() * _WorldMatrix;
    return _pFlagMarker->PickQuad(world, *pView, CVector3(fDirectionX, fDirectionY, fDirectionZ), pHit);
}

void CAnimatedUnitModel::RotateY(float fAngle)
{
    SetRotationY(fAngle);
    // While idle the marker gets the opposite angle, which cancels the turn inherited from the
    // model: 0.5 and -0.5 add up to 0. In other states it turns with the model.
    _pFlagMarker->SetRotationY(_sRequested == "idle" ? -fAngle : 0.0f);
}

bool CAnimatedUnitModel::SetName(const CString& sTextureName)
{
    _bOwnTexture = CAnimatedUnitModelBase::SetName(sTextureName);
    return _bOwnTexture;
}

// Keeps the pointer, so the tag must outlive the model or be replaced. Null clears only the
// pointer; the marker's flag and the state colours stay as they were.
void CAnimatedUnitModel::SetOwnerTag(const CCountryTag* pTag)
{
    _pOwnerTag = pTag;
    if (pTag == nullptr)
        return;
    _pFlagMarker->SetCountry(*pTag);
    if (_bOwnTexture)
        return;
    const CCountry* pCountry = CMapUnitGraphics::CountryOf(*pTag);
    if (pCountry == nullptr)
        return;
    CColor aColors[3];
    for (int i = 0; i < 3; ++i)
    {
        const CDataColor c = pCountry->GetCountryColor(i);
        aColors[i] = CColor(c.GetRed(), c.GetGreen(), c.GetBlue(), 1.0f);
    }
    // The cast yields null for a missing part as well as for one of another class, so both are
    // passed over.
    for (CGraphicsObject* pPart : {_pIdle, _pWalk, _pFire})
        if (auto* pAnimated = dynamic_cast<CAnimatedObject*>(pPart))
            pAnimated->SetColors(aColors[0], aColors[1], aColors[2]);
}

// The last parameter, the marker scene, is not used: this model has no flag marker.
CAnimatedUnitModel2::CAnimatedUnitModel2(CSelectable* pOwner, const CString& sModelName, CGraphics* pGraphics,
                                         CScene* pScene, CScene*)
    : CAnimatedUnitModelBase(sModelName, pGraphics, pScene, 0), _pOwnerObject(pOwner)
{
}

CAnimatedUnitModel2::~CAnimatedUnitModel2() = default;

CAnimatedUnitModel* CreateAnimatedUnitModel(CGraphics& graphics, const CString& sModelName, CScene* pScene,
                                            CScene* pMarkerScene, const CFlagAtlas* pAtlas)
{
    return new CAnimatedUnitModel(sModelName, &graphics, pScene, pMarkerScene, pAtlas);
}

CAnimatedUnitModel2* CreateAnimatedUnitModel2(CGraphics& graphics, CSelectable* pOwner, const CString& sModelName,
                                              CScene* pScene, CScene* pMarkerScene)
{
    return new CAnimatedUnitModel2(pOwner, sModelName, &graphics, pScene, pMarkerScene);
}
