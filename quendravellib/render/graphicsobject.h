// CGraphicsObject: the interface of everything that is drawn, from a button of the
// interface to a unit model on the map. The render passes, the pick pass, the scenes and
// the interface call it without knowing the concrete class.
//
// Objects form trees through three links: the first child, the next sibling, and one
// previous link that points to the previous sibling, or to the parent for a first child.
// A tree never owns its nodes: whoever made an object deletes it, and deleting a node
// leaves its children as roots of their own trees.
//
// CBasicGraphicsObject gives every operation a neutral default and holds what all drawable
// objects share; the null object (GetNullGraphicsObject) answers everything with the
// neutral value of its result and holds nothing.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "render/matrix4.h"
#include "render/meshpart.h"
#include "render/picklistener.h"
#include "render/point16value.h"
#include "render/vector2.h"

class CColor;
class CGraphics;
class CMaterialInfo;
class CMaterialParameters;
class CRenderDevice;
class CRenderView;
class CScene;

class CGraphicsObject
{
public:
    virtual ~CGraphicsObject();

    // Draws the object with the given world matrix; the time comes from GetTime, the frame
    // from GetFrame in the 2D pass (0 in the 3D pass).
    virtual void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                        std::uint16_t iFrame, std::int32_t iUnused) = 0;
    // The effect pass's call for objects without mesh parts.
    virtual void Prepare(CGraphics* pGraphics, std::int32_t iValue) = 0;
    // Null: the 3D pass lets the object draw itself; a list: its mesh parts are batched.
    virtual CEffectList* GetEffectList() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() = 0;
    virtual void SetScene(CScene* pScene) = 0;
    virtual CScene* GetScene() = 0;
    virtual void SetUserValue(std::int32_t iValue) = 0;
    virtual std::int32_t GetUserValue() = 0;
    // 2D objects: 1.0 inside, 0.0 outside; 3D objects: the distance along the ray.
    virtual float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY,
                          float fDirectionZ, CVector3* pHit, std::int32_t iProjection) = 0;
    virtual void SetTime(float fTime) = 0;
    virtual float GetTime() = 0;
    virtual void SetFrame(std::uint16_t iFrame) = 0;
    virtual void SetState(std::int16_t iState) = 0;
    virtual std::int16_t GetState() = 0;
    virtual std::uint16_t GetFrame() = 0;
    // Once per frame before the object is drawn.
    virtual void Update() = 0;
    // Looking a parameter up adds its name to the list.
    virtual void ApplyMaterial(CMaterialParameters& parameters) = 0;
    // Appends this (detached) object as the last child of the parent.
    virtual void AttachTo(CGraphicsObject* pParent) = 0;
    // Takes the object out of its tree; its children stay with it.
    virtual bool Detach() = 0;
    virtual bool DetachFromParent() = 0;
    virtual CGraphicsObject* GetFirstChild() = 0;
    virtual CGraphicsObject* GetNextSibling() = 0;
    virtual CGraphicsObject* GetPrevious() = 0;
    virtual void SetPrevious(CGraphicsObject* pObject) = 0;
    virtual void SetFirstChild(CGraphicsObject* pObject) = 0;
    virtual void SetNextSibling(CGraphicsObject* pObject) = 0;
    virtual void ClearNextSibling() = 0;
    virtual void Translate(const CVector3& offset) = 0;
    virtual void SetSpriteRotation(float fRotation) = 0;
    virtual void SetRotation(float fX, float fY, float fZ) = 0;
    virtual void SetRotationX(float fAngle) = 0;
    virtual void SetRotationY(float fAngle) = 0;
    virtual void SetRotationZ(float fAngle) = 0;
    virtual void SetScale(float fScale) = 0;
    virtual float GetScale() = 0;
    virtual void SetLocalMatrix(const CMatrix4& matrix) = 0;
    virtual void ResetTransform(float fX, float fY, float fZ, const CVector3& position) = 0;
    virtual void Transform(const CMatrix4& matrix) = 0;
    virtual const CMatrix4* GetLocalMatrix() = 0;
    virtual const CMatrix4* GetWorldMatrix() = 0;
    virtual void SetWorldMatrix(const CMatrix4& matrix) = 0;
    // Recomputes the world matrices of the object and its subtree from its parent's.
    virtual void UpdateWorldMatrix() = 0;
    virtual void SetFloatValue(float fValue) = 0;
    virtual float GetFloatValue() = 0;
    virtual void Advance(float fSeconds) = 0;
    virtual std::int32_t GetMaterialTag() = 0;
    virtual bool SetName(const CString& sName) = 0;
    virtual const CString& GetName() = 0;
    virtual void SetPosition(const CIntPair& position) = 0;
    virtual void MoveBy(const CIntPair& offset) = 0;
    virtual CVector2 GetPosition() = 0;
    virtual void SetWorldPosition(const CIntPair& position);
    virtual CIntPair GetScreenPosition();
    virtual CPoint16Value GetSize() = 0;
    virtual void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) = 0;
    virtual void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) = 0;
    virtual void SetRecords(CList<SPickRecord> records) = 0;
    virtual void SetText(CGraphics* pGraphics, const CString& sText, CMaterialInfo* pFont, std::int32_t iAlignment) = 0;
    virtual void SetTextEx(CGraphics* pGraphics, const CString& sText, const CString& sFontName,
                           const CString& sTextureName, std::int16_t iWidth, std::int16_t iHeight, std::int32_t iFirst,
                           std::int32_t iSecond, std::int32_t iAlignment, bool bFlag) = 0;
    virtual void SetTextParameters(const CString& sText, const CString& sFontName, const CString& sTextureName,
                                   std::int32_t iValue1, std::int32_t iValue2, std::int32_t iValue3,
                                   std::int32_t iValue4, std::int32_t iValue5, std::int32_t iValue6) = 0;
    virtual void Invalidate() = 0;
    virtual void ReapplySettings() = 0;
    virtual void SetVariant(std::int32_t iVariant) = 0;
    virtual bool Accepts(std::int32_t iValue) = 0;
    virtual void PlayAnimation(std::int32_t iAnimation) = 0;
    virtual void SetMaterialTag(std::int32_t iTag) = 0;
    virtual void SetColor(const CColor& color, bool bEnabled) = 0;
    virtual CColor* GetColor() = 0;
    virtual bool IsColorEnabled() = 0;
    virtual CVector4 GetBoundingBoxMax() = 0;
    virtual CVector4 GetBoundingBoxMin() = 0;
    virtual bool SetAnimation(const CString& sName, std::int32_t iValue) = 0;
    virtual bool IsTranslucent() = 0;
    virtual void SetTranslucent(bool bTranslucent) = 0;
    virtual void SetTypeAlwaysTransparent() = 0;
    virtual void SetDrawOnTop(bool bOnTop) = 0;
    virtual bool IsDrawnOnTop() = 0;
    virtual bool IsInView(CRenderView* pView) = 0;
    // Visible and in view: the 3D pass draws and counts only such objects.
    virtual bool IsRendered() = 0;
    virtual void SetInView(bool bInView) = 0;
    virtual CMatrix4 AdjustMatrix(const CMatrix4& matrix) = 0;
    virtual void SetOwner(std::int32_t iOwner) = 0;
    virtual std::int32_t GetOwner() = 0;
    virtual void PreRender();
    virtual const CString& GetTechniqueName();
    virtual bool HasTechniqueName();
    virtual void SetTypeTransparencyCheck(bool bCheck);
    virtual bool IsFinished() = 0;
    virtual void SetAlpha(float fAlpha);
    virtual void SetAlwaysHit(bool bAlwaysHit);
    virtual bool IsAlwaysHit();
    virtual const CString& GetTextureFile();
    // Effects attached to an animation start their effect again (nothing by default).
    virtual void RespawnDead();
    // Animated meshes with a frame hierarchy carry objects on their bones (nothing, false and
    // null by default).
    virtual void AttachToBone(const CString& sBone, CGraphicsObject* pObject, bool bFlag);
    virtual bool HasBone(const CString& sBone);
    virtual CGraphicsObject* GetAttachedObject(const CString& sBone);
    // A mask of categories the map matches against a province's view (all bits by default).
    virtual void SetOrder(std::int32_t iOrder);
    virtual std::int32_t GetOrder();

protected:
    CGraphicsObject();
};

// The shared object that answers every operation with nothing.
CGraphicsObject* GetNullGraphicsObject();
