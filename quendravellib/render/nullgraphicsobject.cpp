/*
 * Answers the calls of a graphics object without doing anything: setters and drawing calls drop
 * their arguments, getters return fixed neutral values. The object keeps no state, so a value that
 * was set can't be read back. Matrices, colour and strings that are returned by pointer or
 * reference are shared statics, which outlive the call. GetNullGraphicsObject hands out one shared
 * instance, so that a caller can use an object without testing for null.
 */
#include "render/nullgraphicsobject.h"

#include "render/color.h"

namespace
{
// GetLocalMatrix and GetWorldMatrix return pointers, so the identity has to live in a static; the
// address of a temporary would dangle. Being const, it can't be changed by one caller for the
// others.
const CMatrix4& CMatrix4Identity()
{
    static const CMatrix4 s_identity;
    return s_identity;
}

CColor& SharedWhite()
{
    // Handed out as a pointer; a caller that changes it gets white back on the next call.
    static CColor s_white;
    // Each call returns the same address, so this reset also undoes changes seen through a pointer
    // from an earlier call.
    s_white = CColor();
    return s_white;
}
}

void CNullGraphicsObject::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) {}
void CNullGraphicsObject::Prepare(CGraphics*, std::int32_t) {}
// Null means no parts to draw, as with CMeshType::GetEffects while nothing is loaded.
CEffectList* CNullGraphicsObject::GetEffectList() { return nullptr; }
void CNullGraphicsObject::Show() {}
void CNullGraphicsObject::Hide() {}
// Stays false even after Show; IsInView and IsRendered answer the same.
bool CNullGraphicsObject::IsVisible() { return false; }
void CNullGraphicsObject::SetScene(CScene*) {}
CScene* CNullGraphicsObject::GetScene() { return nullptr; }
void CNullGraphicsObject::SetUserValue(std::int32_t) {}
std::int32_t CNullGraphicsObject::GetUserValue() { return 0; }
// The same miss value as CMeshType::Pick. A 0 would read as a hit at the ray's origin.
float CNullGraphicsObject::HitTest(float, float, const CMatrix4*, float, float, float, CVector3*, std::int32_t) { return -1.0f; }
void CNullGraphicsObject::SetTime(float) {}
float CNullGraphicsObject::GetTime() { return 0.0f; }
void CNullGraphicsObject::SetFrame(std::uint16_t) {}
void CNullGraphicsObject::SetState(std::int16_t) {}
std::int16_t CNullGraphicsObject::GetState() { return 0; }
std::uint16_t CNullGraphicsObject::GetFrame() { return 0; }
void CNullGraphicsObject::Update() {}
void CNullGraphicsObject::ApplyMaterial(CMaterialParameters&) {}
void CNullGraphicsObject::AttachTo(CGraphicsObject*) {}
// AttachTo links nothing, so there is no parent to leave and both detach calls report false.
bool CNullGraphicsObject::Detach() { return false; }
bool CNullGraphicsObject::DetachFromParent() { return false; }
// The three links stay null whatever their setters were given, so a walk over children or siblings
// ends here.
CGraphicsObject* CNullGraphicsObject::GetFirstChild() { return nullptr; }
CGraphicsObject* CNullGraphicsObject::GetNextSibling() { return nullptr; }
CGraphicsObject* CNullGraphicsObject::GetPrevious() { return nullptr; }
void CNullGraphicsObject::SetPrevious(CGraphicsObject*) {}
void CNullGraphicsObject::SetFirstChild(CGraphicsObject*) {}
void CNullGraphicsObject::SetNextSibling(CGraphicsObject*) {}
void CNullGraphicsObject::ClearNextSibling() {}
void CNullGraphicsObject::Translate(const CVector3&) {}
void CNullGraphicsObject::SetSpriteRotation(float) {}
void CNullGraphicsObject::SetRotation(float, float, float) {}
void CNullGraphicsObject::SetRotationX(float) {}
void CNullGraphicsObject::SetRotationY(float) {}
void CNullGraphicsObject::SetRotationZ(float) {}
void CNullGraphicsObject::SetScale(float) {}
// Reads 0 although both matrices are the identity, so the scale can't be derived from them, and a
// caller that divides by it has to check first.
float CNullGraphicsObject::GetScale() { return 0.0f; }
void CNullGraphicsObject::SetLocalMatrix(const CMatrix4&) {}
void CNullGraphicsObject::ResetTransform(float, float, float, const CVector3&) {}
void CNullGraphicsObject::Transform(const CMatrix4&) {}
const CMatrix4* CNullGraphicsObject::GetLocalMatrix() { return &CMatrix4Identity(); }
const CMatrix4* CNullGraphicsObject::GetWorldMatrix() { return &CMatrix4Identity(); }
void CNullGraphicsObject::SetWorldMatrix(const CMatrix4&) {}
void CNullGraphicsObject::UpdateWorldMatrix() {}
void CNullGraphicsObject::SetFloatValue(float) {}
float CNullGraphicsObject::GetFloatValue() { return 0.0f; }
void CNullGraphicsObject::Advance(float) {}
std::int32_t CNullGraphicsObject::GetMaterialTag() { return 0; }
// False tells the caller that the name was not taken; GetName goes on returning the shared default
// string.
bool CNullGraphicsObject::SetName(const CString&) { return false; }
const CString& CNullGraphicsObject::GetName() { return CString::GetDefaultStaticObject(); }
void CNullGraphicsObject::SetPosition(const CIntPair&) {}
void CNullGraphicsObject::MoveBy(const CIntPair&) {}
CVector2 CNullGraphicsObject::GetPosition() { return CVector2(); }
void CNullGraphicsObject::SetWorldPosition(const CIntPair&) {}
CIntPair CNullGraphicsObject::GetScreenPosition() { return CIntPair(0, 0); }
CPoint16Value CNullGraphicsObject::GetSize() { return CPoint16Value{}; }
void CNullGraphicsObject::SetCropRightBottom(std::int16_t, std::int16_t) {}
void CNullGraphicsObject::SetCropLeftTop(std::int16_t, std::int16_t) {}
void CNullGraphicsObject::SetRecords(CList<SPickRecord>) {}
void CNullGraphicsObject::SetText(CGraphics*, const CString&, CMaterialInfo*, std::int32_t) {}
void CNullGraphicsObject::SetTextEx(CGraphics*, const CString&, const CString&, const CString&, std::int16_t, std::int16_t, std::int32_t, std::int32_t, std::int32_t, bool) {}
void CNullGraphicsObject::SetTextParameters(const CString&, const CString&, const CString&, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void CNullGraphicsObject::Invalidate() {}
void CNullGraphicsObject::ReapplySettings() {}
void CNullGraphicsObject::SetVariant(std::int32_t) {}
bool CNullGraphicsObject::Accepts(std::int32_t) { return false; }
void CNullGraphicsObject::PlayAnimation(std::int32_t) {}
void CNullGraphicsObject::SetMaterialTag(std::int32_t) {}
void CNullGraphicsObject::SetColor(const CColor&, bool) {}
CColor* CNullGraphicsObject::GetColor() { return &SharedWhite(); }
bool CNullGraphicsObject::IsColorEnabled() { return false; }
// Maximum and minimum are the same default vector, so the box has no extent.
CVector4 CNullGraphicsObject::GetBoundingBoxMax() { return CVector4(); }
CVector4 CNullGraphicsObject::GetBoundingBoxMin() { return CVector4(); }
bool CNullGraphicsObject::SetAnimation(const CString&, std::int32_t) { return false; }
bool CNullGraphicsObject::IsTranslucent() { return false; }
void CNullGraphicsObject::SetTranslucent(bool) {}
void CNullGraphicsObject::SetTypeAlwaysTransparent() {}
void CNullGraphicsObject::SetDrawOnTop(bool) {}
bool CNullGraphicsObject::IsDrawnOnTop() { return false; }
bool CNullGraphicsObject::IsInView(CRenderView*) { return false; }
bool CNullGraphicsObject::IsRendered() { return false; }
void CNullGraphicsObject::SetInView(bool) {}
// Gives back a new default matrix and not the one passed in: a caller that chains adjustments
// loses its earlier transform here.
CMatrix4 CNullGraphicsObject::AdjustMatrix(const CMatrix4&) { return CMatrix4(); }
void CNullGraphicsObject::SetOwner(std::int32_t) {}
std::int32_t CNullGraphicsObject::GetOwner() { return -1; }
void CNullGraphicsObject::PreRender() {}
const CString& CNullGraphicsObject::GetTechniqueName() { return CString::GetDefaultStaticObject(); }
bool CNullGraphicsObject::HasTechniqueName() { return false; }
void CNullGraphicsObject::SetTypeTransparencyCheck(bool) {}
// Stays false however often Update or Advance runs, so a loop that waits for the end needs another
// condition to stop on.
bool CNullGraphicsObject::IsFinished() { return false; }
void CNullGraphicsObject::SetAlpha(float) {}
void CNullGraphicsObject::SetAlwaysHit(bool) {}
bool CNullGraphicsObject::IsAlwaysHit() { return false; }
const CString& CNullGraphicsObject::GetTextureFile() { return CString::GetDefaultStaticObject(); }

// The static is made on the first call and lives until the program ends; C++ guarantees a single
// construction even when threads arrive together. The caller doesn't own the pointer and must not
// delete it. Each call returns the same address, so a comparison with it recognises the null
// object.
CGraphicsObject* GetNullGraphicsObject()
{
    static CNullGraphicsObject s_null;
    return &s_null;
}
