/*
 * Gives the optional operations of a drawable object neutral answers, so that a concrete class
 * overrides just those it supports: setters do nothing, and queries return false, null, a zero
 * position, -1 or a shared string.
 */
#include "render/graphicsobject.h"

CGraphicsObject::CGraphicsObject() = default;

CGraphicsObject::~CGraphicsObject() = default;

void CGraphicsObject::SetWorldPosition(const CIntPair&) {}

CIntPair CGraphicsObject::GetScreenPosition() { return CIntPair(0, 0); }

void CGraphicsObject::PreRender() {}

// The result is a reference, so it needs a string that outlives the call; a local one would
// dangle.
const CString& CGraphicsObject::GetTechniqueName() { return CString::GetDefaultStaticObject(); }

bool CGraphicsObject::HasTechniqueName() { return false; }

void CGraphicsObject::SetTypeTransparencyCheck(bool) {}

void CGraphicsObject::SetAlpha(float) {}

void CGraphicsObject::SetAlwaysHit(bool) {}

bool CGraphicsObject::IsAlwaysHit() { return false; }

const CString& CGraphicsObject::GetTextureFile() { return CString::GetDefaultStaticObject(); }

void CGraphicsObject::RespawnDead() {}

void CGraphicsObject::AttachToBone(const CString&, CGraphicsObject*, bool) {}

bool CGraphicsObject::HasBone(const CString&) { return false; }

CGraphicsObject* CGraphicsObject::GetAttachedObject(const CString&) { return nullptr; }

void CGraphicsObject::SetOrder(std::int32_t) {}

std::int32_t CGraphicsObject::GetOrder() { return -1; }
