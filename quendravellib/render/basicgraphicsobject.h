// CBasicGraphicsObject: the default implementation of the graphics object interface and
// the data every drawable object shares: visibility (hidden at first), colour, a state
// value, the tree links and the scene the object was added to. Every operation without a
// use here does nothing and answers a neutral value; the concrete classes override what
// they need. A class-wide counter tells how many such objects exist.
//
// Destroying an object detaches it from its tree and orphans its children (the first
// child's previous link is cleared); nothing is deleted with it.
#pragma once

#include "render/color.h"
#include "render/graphicsobject.h"

class CBasicGraphicsObject : public CGraphicsObject
{
public:
    CBasicGraphicsObject();
    ~CBasicGraphicsObject() override;

    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void Prepare(CGraphics* pGraphics, std::int32_t iValue) override;
    CEffectList* GetEffectList() override;
    void Show() override;
    void Hide() override;
    bool IsVisible() override;
    void SetScene(CScene* pScene) override;
    CScene* GetScene() override;
    void SetUserValue(std::int32_t iValue) override;
    std::int32_t GetUserValue() override;
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetTime(float fTime) override;
    float GetTime() override;
    void SetFrame(std::uint16_t iFrame) override;
    void SetState(std::int16_t iState) override;
    std::int16_t GetState() override;
    std::uint16_t GetFrame() override;
    void Update() override;
    void ApplyMaterial(CMaterialParameters& parameters) override;
    void AttachTo(CGraphicsObject* pParent) override;
    bool Detach() override;
    bool DetachFromParent() override;
    CGraphicsObject* GetFirstChild() override;
    CGraphicsObject* GetNextSibling() override;
    CGraphicsObject* GetPrevious() override;
    void SetPrevious(CGraphicsObject* pObject) override;
    void SetFirstChild(CGraphicsObject* pObject) override;
    void SetNextSibling(CGraphicsObject* pObject) override;
    void ClearNextSibling() override;
    void Translate(const CVector3& offset) override;
    void SetSpriteRotation(float fRotation) override;
    void SetRotation(float fX, float fY, float fZ) override;
    void SetRotationX(float fAngle) override;
    void SetRotationY(float fAngle) override;
    void SetRotationZ(float fAngle) override;
    void SetScale(float fScale) override;
    float GetScale() override;
    void SetLocalMatrix(const CMatrix4& matrix) override;
    void ResetTransform(float fX, float fY, float fZ, const CVector3& position) override;
    void Transform(const CMatrix4& matrix) override;
    const CMatrix4* GetLocalMatrix() override;
    const CMatrix4* GetWorldMatrix() override;
    void SetWorldMatrix(const CMatrix4& matrix) override;
    void UpdateWorldMatrix() override;
    void SetFloatValue(float fValue) override;
    float GetFloatValue() override;
    void Advance(float fSeconds) override;
    std::int32_t GetMaterialTag() override;
    bool SetName(const CString& sName) override;
    const CString& GetName() override;
    void SetPosition(const CIntPair& position) override;
    void MoveBy(const CIntPair& offset) override;
    CVector2 GetPosition() override;
    CPoint16Value GetSize() override;
    void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) override;
    void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) override;
    void SetRecords(CList<SPickRecord> records) override;
    void SetText(CGraphics* pGraphics, const CString& sText, CMaterialInfo* pFont, std::int32_t iAlignment) override;
    void SetTextEx(CGraphics* pGraphics, const CString& sText, const CString& sFontName, const CString& sTextureName,
                   std::int16_t iWidth, std::int16_t iHeight, std::int32_t iFirst, std::int32_t iSecond,
                   std::int32_t iAlignment, bool bFlag) override;
    void SetTextParameters(const CString& sText, const CString& sFontName, const CString& sTextureName,
                           std::int32_t iValue1, std::int32_t iValue2, std::int32_t iValue3, std::int32_t iValue4,
                           std::int32_t iValue5, std::int32_t iValue6) override;
    void Invalidate() override;
    void ReapplySettings() override;
    void SetVariant(std::int32_t iVariant) override;
    bool Accepts(std::int32_t iValue) override;
    void PlayAnimation(std::int32_t iAnimation) override;
    void SetMaterialTag(std::int32_t iTag) override;
    // Copies the colour; an alpha below 1 makes the object translucent, 1 opaque again.
    void SetColor(const CColor& color, bool bEnabled) override;
    CColor* GetColor() override;
    bool IsColorEnabled() override;
    CVector4 GetBoundingBoxMax() override;
    CVector4 GetBoundingBoxMin() override;
    bool SetAnimation(const CString& sName, std::int32_t iValue) override;
    bool IsTranslucent() override;
    void SetTranslucent(bool bTranslucent) override;
    void SetTypeAlwaysTransparent() override;
    void SetDrawOnTop(bool bOnTop) override;
    bool IsDrawnOnTop() override;
    bool IsInView(CRenderView* pView) override;
    bool IsRendered() override;
    void SetInView(bool bInView) override;
    CMatrix4 AdjustMatrix(const CMatrix4& matrix) override;
    void SetOwner(std::int32_t iOwner) override;
    std::int32_t GetOwner() override;
    bool IsFinished() override;
    void SetAlwaysHit(bool bAlwaysHit) override;
    bool IsAlwaysHit() override;
    void SetOrder(std::int32_t iOrder) override;
    std::int32_t GetOrder() override;

    // Objects of the family that exist now.
    static std::int32_t GetInstanceCount();
    // The parent of a node: the first node on the previous links that is not the previous
    // sibling of the node it was reached from; null for a root.
    static CGraphicsObject* FindParent(CGraphicsObject* pObject);
    // The world matrix of the first and its following siblings, and depth first of their
    // children: each node's local matrix x the parent matrix.
    static void PropagateWorldMatrices(CGraphicsObject* pFirst, const CMatrix4& parent);

protected:
    // Marks a timed object as done; its owner destroys it.
    void SetFinished(bool bFinished);

    bool _AlwaysHit;                  // the 2D pick pass hits it wherever the cursor is
    bool _Visible;                    // Show sets, Hide clears
    std::int32_t _MaterialTag;        // SetMaterialTag
    CColor _Color;                    // white at first
    bool _ColorEnabled;               // second argument of SetColor
    bool _InView;                     // lies in the view it is drawn in
    std::int16_t _State;              // SetState; -1 at first
    bool _Finished;                   // may be destroyed by its owner
    CGraphicsObject* _pPrevious;      // previous sibling, or the parent of a first child
    CGraphicsObject* _pFirstChild;
    CGraphicsObject* _pNextSibling;
    CScene* _pScene;                  // the scene it was added to; not owned
    std::int32_t _UserValue;          // SetUserValue; -1 at first
    std::int32_t _Order;              // SetOrder; -1 (every category) at first

private:
    static std::int32_t s_InstanceCount;
};

inline std::int32_t CBasicGraphicsObject::GetInstanceCount() { return s_InstanceCount; }
inline void CBasicGraphicsObject::SetFinished(bool bFinished) { _Finished = bFinished; }
