// CAnimatedUnitModelBase: a unit on the 3D map as three animated objects of one model, one
// per state (idle, walk, fire), under one transform so that they follow it. Exactly the
// current state's object is shown while the model is; SetName gives all three a skin found
// by the folder type builder; bones of the state objects carry other objects; picking asks
// the idle object's type. A state whose type (model name + "_idle", "_walk", "_fire") does not
// exist uses the fall-back model "dozirori_1_walk".
//
// The three objects belong to the model: they leave the scene's objects (keeping the scene,
// which still queues them) and the model destroys them.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/transformobject.h"

class CGraphics;
class CScene;

class CAnimatedUnitModelBase : public CTransformObject
{
public:
    CAnimatedUnitModelBase(const CString& sModelName, CGraphics* pGraphics, CScene* pScene, std::uint32_t iOwnerValue);
    ~CAnimatedUnitModelBase() override;

    // Visible, with the current state's object shown.
    void Show() override;
    void Hide() override;
    void SetUserValue(std::int32_t iValue) override;
    // The pick ray in the model's own space (as a 3D object carries it for a perspective
    // view, whatever the mode), against the idle object's type.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    // The skin the folder type builder knows by the name, for all three; false (nothing
    // changed) for a name it does not know.
    bool SetName(const CString& sTextureName) override;
    // "idle", "walk" or "fire" (exactly) becomes current, shown when the model is; any other
    // name answers false and leaves every state hidden and the current one as it was.
    bool SetAnimation(const CString& sName, std::int32_t iValue) override;
    // A hook of the game's models; nothing here.
    virtual void SetFlagMode(bool bFlagMode);
    virtual void HideAll();
    virtual void ShowAll();

    CGraphicsObject* GetCurrentObject() const;
    CGraphicsObject* GetStateObject(const CString& sState) const;
    using CTransformObject::AttachToBone;
    using CTransformObject::GetAttachedObject;
    // Hands the bone, the object and the flag to the state's object.
    void AttachToBone(const CString& sBone, CGraphicsObject* pObject, const CString& sState, bool bFlag);
    // Asks the fire object.
    bool HasBone(const CString& sBone) override;
    CGraphicsObject* GetAttachedObject(const CString& sBone, const CString& sState) const;
    std::uint32_t GetOwnerValue() const;
    const CString& GetStateName() const;

    // The fall-back model of every state without its own type.
    static const char* const _FALLBACK_MODEL_;

protected:
    CGraphics* _pGraphics;         // not owned
    CScene* _pScene;               // not owned
    std::uint32_t _iOwnerValue;    // kept for the derived models
    CGraphicsObject* _pCurrent;    // one of the three
    CGraphicsObject* _pIdle;       // owned
    CGraphicsObject* _pWalk;       // owned
    CGraphicsObject* _pFire;       // owned
    CString _sStateName;

private:
    CGraphicsObject* MakeState(const CString& sModelName, const char* pSuffix);
};

inline CGraphicsObject* CAnimatedUnitModelBase::GetCurrentObject() const { return _pCurrent; }
inline std::uint32_t CAnimatedUnitModelBase::GetOwnerValue() const { return _iOwnerValue; }
inline const CString& CAnimatedUnitModelBase::GetStateName() const { return _sStateName; }
