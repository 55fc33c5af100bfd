/*
 * Links drawable objects into a tree and answers the rest of the interface with neutral defaults.
 * There is no separate parent link: a first child's previous link holds its parent, a later
 * child's holds the sibling before it, and AttachTo, Detach and FindParent all depend on telling
 * these two cases apart. UpdateWorldMatrix finds the parent that way, combines its world matrix
 * with the local one, and PropagateWorldMatrices carries the result down the subtree. No matrix is
 * stored at this level: the getters hand out shared identities and the setters ignore their
 * argument, so transforms take effect only in classes that override both.
 */
#include "render/basicgraphicsobject.h"

std::int32_t CBasicGraphicsObject::s_InstanceCount = 0;

namespace
{
// Built on the first call and kept until the program ends, so GetLocalMatrix can hand out its
// address to any number of objects.
const CMatrix4& SharedLocalIdentity()
{
    static const CMatrix4 s_identity;
    return s_identity;
}

const CMatrix4& SharedWorldIdentity()
{
    static const CMatrix4 s_identity;
    return s_identity;
}

const CString& SharedEmptyName()
{
    static const CString s_sEmpty;
    return s_sEmpty;
}
}

CBasicGraphicsObject::CBasicGraphicsObject()
    : _AlwaysHit(false),
      _Visible(false),
      _MaterialTag(0),
      _ColorEnabled(true),
      _InView(true),
      _State(-1),
      _Finished(false),
      _pPrevious(nullptr),
      _pFirstChild(nullptr),
      _pNextSibling(nullptr),
      _pScene(nullptr),
      _UserValue(-1),
      _Order(-1)
{
    // A plain integer without locking: the count is exact only if objects are not created or
    // destroyed on several threads at once.
    ++s_InstanceCount;
}

CBasicGraphicsObject::~CBasicGraphicsObject()
{
    --s_InstanceCount;
    // Unlinks this node while its own links are still intact, so that neither the parent nor a
    // sibling keeps a pointer to it.
    CBasicGraphicsObject::Detach();
    // Only the first child's previous link names this object; the later ones point at each other.
    // Clearing this one link is therefore enough for FindParent to give null for each of the
    // children, which stay chained as siblings.
    if (_pFirstChild != nullptr)
        _pFirstChild->SetPrevious(nullptr);
}

// With children A, B, C under P, a search from C steps to B and A, because the next link of each
// leads back to the node just left. It then reaches P, whose next link is P's own sibling and not
// A, and stops there. The object must not be null.
CGraphicsObject* CBasicGraphicsObject::FindParent(CGraphicsObject* pObject)
{
    CGraphicsObject* pFrom = pObject;
    CGraphicsObject* pAt = pObject->GetPrevious();
    while (pAt != nullptr && pAt->GetNextSibling() == pFrom)
    {
        pFrom = pAt;
        pAt = pAt->GetPrevious();
    }
    return pAt;
}

// Siblings are walked by the loop and only children recurse, so the call depth follows the depth
// of the tree and not the number of siblings.
void CBasicGraphicsObject::PropagateWorldMatrices(CGraphicsObject* pFirst, const CMatrix4& parent)
{
    for (CGraphicsObject* pObject = pFirst; pObject != nullptr; pObject = pObject->GetNextSibling())
    {
        // Must come before the descent: the children are given the matrix read back from this
        // object. A class that does not store its world matrix therefore passes the shared
        // identity on.
        pObject->SetWorldMatrix(*pObject->GetLocalMatrix() * parent);
        if (CGraphicsObject* pChild = pObject->GetFirstChild())
            PropagateWorldMatrices(pChild, *pObject->GetWorldMatrix());
    }
}

void CBasicGraphicsObject::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) {}
void CBasicGraphicsObject::Prepare(CGraphics*, std::int32_t) {}
CEffectList* CBasicGraphicsObject::GetEffectList() { return nullptr; }
void CBasicGraphicsObject::Show() { _Visible = true; }
void CBasicGraphicsObject::Hide() { _Visible = false; }
bool CBasicGraphicsObject::IsVisible() { return _Visible; }
void CBasicGraphicsObject::SetScene(CScene* pScene) { _pScene = pScene; }
CScene* CBasicGraphicsObject::GetScene() { return _pScene; }
void CBasicGraphicsObject::SetUserValue(std::int32_t iValue) { _UserValue = iValue; }
std::int32_t CBasicGraphicsObject::GetUserValue() { return _UserValue; }

float CBasicGraphicsObject::HitTest(float, float, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    return -1.0f;
}

void CBasicGraphicsObject::SetTime(float) {}
float CBasicGraphicsObject::GetTime() { return 0.0f; }
void CBasicGraphicsObject::SetFrame(std::uint16_t) {}
void CBasicGraphicsObject::SetState(std::int16_t iState) { _State = iState; }
std::int16_t CBasicGraphicsObject::GetState() { return _State; }
std::uint16_t CBasicGraphicsObject::GetFrame() { return 0; }
void CBasicGraphicsObject::Update() {}
void CBasicGraphicsObject::ApplyMaterial(CMaterialParameters&) {}

// Appends the object as the last child. Links to an earlier place are not undone here, so an
// object that already has a parent needs Detach first, which also leaves its next link null as the
// end of the list requires.
void CBasicGraphicsObject::AttachTo(CGraphicsObject* pParent)
{
    CGraphicsObject* pFirst = pParent->GetFirstChild();
    if (pFirst == nullptr)
    {
        _pPrevious = pParent;
        pParent->SetFirstChild(this);
        return;
    }
    CGraphicsObject* pLast = pFirst;
    // Stopping before this object covers one that is already a later child: with A, B, C and B
    // attached again, the walk ends at A and the same links are written once more instead of a
    // loop.
    while (pLast->GetNextSibling() != nullptr && pLast->GetNextSibling() != this)
        pLast = pLast->GetNextSibling();
    pLast->SetNextSibling(this);
    _pPrevious = pLast;
}

// Takes the node out together with its subtree, as the first child link is not touched. A root
// without links passes through unchanged and also gives true.
bool CBasicGraphicsObject::Detach()
{
    // True only for a later sibling. For a first child the previous link is the parent, whose next
    // link leads elsewhere.
    if (_pPrevious != nullptr && _pPrevious->GetNextSibling() == this)
    {
        _pPrevious->SetNextSibling(_pNextSibling);
        if (_pNextSibling != nullptr)
            _pNextSibling->SetPrevious(_pPrevious);
    }
    else
    {
        // A first child (the previous link is the parent) or a root.
        if (_pPrevious != nullptr)
            _pPrevious->SetFirstChild(_pNextSibling);
        // The next sibling inherits the previous link. When A is detached from P with children A
        // and B, B becomes the first child and its previous link now names P.
        if (_pNextSibling != nullptr)
            _pNextSibling->SetPrevious(_pPrevious);
    }
    _pPrevious = nullptr;
    _pNextSibling = nullptr;
    return true;
}

// The qualified call bypasses an override of Detach in a derived class; such a class must override
// this method too if both are to act alike.
bool CBasicGraphicsObject::DetachFromParent() { return CBasicGraphicsObject::Detach(); }
CGraphicsObject* CBasicGraphicsObject::GetFirstChild() { return _pFirstChild; }
CGraphicsObject* CBasicGraphicsObject::GetNextSibling() { return _pNextSibling; }
CGraphicsObject* CBasicGraphicsObject::GetPrevious() { return _pPrevious; }
void CBasicGraphicsObject::SetPrevious(CGraphicsObject* pObject) { _pPrevious = pObject; }
void CBasicGraphicsObject::SetFirstChild(CGraphicsObject* pObject) { _pFirstChild = pObject; }
void CBasicGraphicsObject::SetNextSibling(CGraphicsObject* pObject) { _pNextSibling = pObject; }
void CBasicGraphicsObject::ClearNextSibling() { _pNextSibling = nullptr; }
void CBasicGraphicsObject::Translate(const CVector3&) {}
void CBasicGraphicsObject::SetSpriteRotation(float) {}
void CBasicGraphicsObject::SetRotation(float, float, float) {}
void CBasicGraphicsObject::SetRotationX(float) {}
void CBasicGraphicsObject::SetRotationY(float) {}
void CBasicGraphicsObject::SetRotationZ(float) {}
void CBasicGraphicsObject::SetScale(float) {}
float CBasicGraphicsObject::GetScale() { return 1.0f; }
void CBasicGraphicsObject::SetLocalMatrix(const CMatrix4&) {}
void CBasicGraphicsObject::ResetTransform(float, float, float, const CVector3&) {}
void CBasicGraphicsObject::Transform(const CMatrix4&) {}
const CMatrix4* CBasicGraphicsObject::GetLocalMatrix() { return &SharedLocalIdentity(); }
const CMatrix4* CBasicGraphicsObject::GetWorldMatrix() { return &SharedWorldIdentity(); }
void CBasicGraphicsObject::SetWorldMatrix(const CMatrix4&) {}

void CBasicGraphicsObject::UpdateWorldMatrix()
{
    CGraphicsObject* pParent = FindParent(this);
    // A root keeps the world matrix it has, and its children are not refreshed either.
    if (pParent == nullptr)
        return;
    // Relies on the parent's world matrix being current, since nothing above this node is
    // recomputed. Siblings are left alone as well; only the subtree below follows.
    SetWorldMatrix(*GetLocalMatrix() * *pParent->GetWorldMatrix());
    if (CGraphicsObject* pChild = GetFirstChild())
        PropagateWorldMatrices(pChild, *GetWorldMatrix());
}

void CBasicGraphicsObject::SetFloatValue(float) {}
float CBasicGraphicsObject::GetFloatValue() { return 0.0f; }
void CBasicGraphicsObject::Advance(float) {}
std::int32_t CBasicGraphicsObject::GetMaterialTag() { return 0; }
bool CBasicGraphicsObject::SetName(const CString&) { return false; }
const CString& CBasicGraphicsObject::GetName() { return SharedEmptyName(); }
void CBasicGraphicsObject::SetPosition(const CIntPair&) {}
void CBasicGraphicsObject::MoveBy(const CIntPair&) {}
CVector2 CBasicGraphicsObject::GetPosition() { return CVector2(0.0f, 0.0f); }
CPoint16Value CBasicGraphicsObject::GetSize() { return CPoint16Value{}; }
void CBasicGraphicsObject::SetCropRightBottom(std::int16_t, std::int16_t) {}
void CBasicGraphicsObject::SetCropLeftTop(std::int16_t, std::int16_t) {}
void CBasicGraphicsObject::SetRecords(CList<SPickRecord>) {}
void CBasicGraphicsObject::SetText(CGraphics*, const CString&, CMaterialInfo*, std::int32_t) {}

void CBasicGraphicsObject::SetTextEx(CGraphics*, const CString&, const CString&, const CString&, std::int16_t,
                                     std::int16_t, std::int32_t, std::int32_t, std::int32_t, bool)
{
}

void CBasicGraphicsObject::SetTextParameters(const CString&, const CString&, const CString&, std::int32_t, std::int32_t,
                                             std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
}

void CBasicGraphicsObject::Invalidate() {}
void CBasicGraphicsObject::ReapplySettings() {}
void CBasicGraphicsObject::SetVariant(std::int32_t) {}
bool CBasicGraphicsObject::Accepts(std::int32_t) { return false; }
void CBasicGraphicsObject::PlayAnimation(std::int32_t) {}
void CBasicGraphicsObject::SetMaterialTag(std::int32_t iTag) { _MaterialTag = iTag; }

void CBasicGraphicsObject::SetColor(const CColor& color, bool bEnabled)
{
    _Color.Set(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha());
    _ColorEnabled = bEnabled;
    // Runs on each colour change, whatever bEnabled says, so a translucency set by hand earlier is
    // replaced. SetTranslucent does nothing at this level and matters only where a class overrides
    // it.
    SetTranslucent(color.GetAlpha() < 1.0f);
}

// Gives the stored colour itself. Changing its alpha through this pointer does not go through
// SetTranslucent, as SetColor does.
CColor* CBasicGraphicsObject::GetColor() { return &_Color; }
bool CBasicGraphicsObject::IsColorEnabled() { return _ColorEnabled; }
CVector4 CBasicGraphicsObject::GetBoundingBoxMax() { return CVector4(0.0f, 0.0f, 0.0f, 0.0f); }
CVector4 CBasicGraphicsObject::GetBoundingBoxMin() { return CVector4(0.0f, 0.0f, 0.0f, 0.0f); }
bool CBasicGraphicsObject::SetAnimation(const CString&, std::int32_t) { return false; }
bool CBasicGraphicsObject::IsTranslucent() { return false; }
void CBasicGraphicsObject::SetTranslucent(bool) {}
void CBasicGraphicsObject::SetTypeAlwaysTransparent() {}
void CBasicGraphicsObject::SetDrawOnTop(bool) {}
bool CBasicGraphicsObject::IsDrawnOnTop() { return false; }
bool CBasicGraphicsObject::IsInView(CRenderView*) { return _InView; }
// A new object starts hidden but in view, so Show alone is enough to make this true until
// SetInView clears the other flag.
bool CBasicGraphicsObject::IsRendered() { return _Visible && _InView; }
void CBasicGraphicsObject::SetInView(bool bInView) { _InView = bInView; }
CMatrix4 CBasicGraphicsObject::AdjustMatrix(const CMatrix4&) { return CMatrix4(); }
void CBasicGraphicsObject::SetOwner(std::int32_t) {}
std::int32_t CBasicGraphicsObject::GetOwner() { return -1; }
bool CBasicGraphicsObject::IsFinished() { return _Finished; }
void CBasicGraphicsObject::SetAlwaysHit(bool bAlwaysHit) { _AlwaysHit = bAlwaysHit; }
bool CBasicGraphicsObject::IsAlwaysHit() { return _AlwaysHit; }
void CBasicGraphicsObject::SetOrder(std::int32_t iOrder) { _Order = iOrder; }
std::int32_t CBasicGraphicsObject::GetOrder() { return _Order; }
