/*
 * Draws a unit square that faces the camera and tests pick rays against it. The constructor builds
 * the same square as a strip and as a triangle list, and keeps the list's corners for picking.
 * Render stores the view's turn undone, and SetWorldMatrix multiplies it into the matrix it is
 * given, so a draw has to come before the matrix for the turn to follow the current view.
 */
#include "render/panel3dobject.h"

#include <cmath>

#include "render/graphics.h"
#include "render/paneltype.h"
#include "render/primitivebuffer.h"
#include "render/primitivedraw.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"

namespace
{
const char* const WHITE_TEXTURE = "gfx/white.tga";
}

CPanel3dObject::CPanel3dObject(CPanelType* pType, CGraphics* pGraphics, CString sTextureFile,
                               CTextureHandler* pTextureHandler)
    : C3DObject(pType), _pGraphics(pGraphics), _pTextureHandler(pTextureHandler), _pQuad(nullptr), _pStrip(nullptr),
      _WhiteTextureId(-1)
{
    // The texture's top row lies at y = 1.
    _aCorners = {CVector3(0, 0, 0), CVector3(0, 1, 0), CVector3(1, 0, 0),
                 CVector3(1, 0, 0), CVector3(0, 1, 0), CVector3(1, 1, 0)};
    // Entries pair with _aCorners by index, so a change to the order of the corners has to be made
    // here too.
    const std::vector<std::vector<float>> aTexCoords = {{0, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {1, 0}};
    const std::vector<CVector3> aNormals(_aCorners.size(), CVector3(0.0f, 0.0f, -1.0f));
    _pQuad = _pGraphics->CreatePrimitiveObject(_aCorners, aNormals, CMatrix4(), 0xFFFFFFFFu, sTextureFile, CString(),
                                               aTexCoords);
    const std::vector<CVector3> aStrip = {CVector3(0, 0, 0), CVector3(0, 1, 0), CVector3(1, 0, 0), CVector3(1, 1, 0)};
    const std::vector<CVector2> aStripTexCoords = {CVector2(0, 1), CVector2(0, 0), CVector2(1, 1), CVector2(1, 0)};
    _pStrip = _pGraphics->CreateVertexStrip(aStrip, aStripTexCoords, CMatrix4(), {});
    _WhiteTextureId = _pTextureHandler->LoadTexture(WHITE_TEXTURE, true);
}

CPanel3dObject::~CPanel3dObject()
{
    // Gives back the id taken in the constructor, so the texture handler must outlive this object.
    _pTextureHandler->ReleaseTexture(_WhiteTextureId);
    delete _pQuad;
    delete _pStrip;
}

CMatrix4 CPanel3dObject::FacingOf(const CMatrix4& view)
{
    // For a pure rotation the transpose is the inverse. Transposing also moves the view's
    // translation from row 3 to column 3: an offset of 5 in m[3][0] lands in m[0][3], and the loop
    // clears it.
    CMatrix4 facing = view.Transposed();
    for (int iRow = 0; iRow < 3; ++iRow)
        facing.m[iRow][3] = 0.0f;
    return facing;
}

void CPanel3dObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t,
                            std::int32_t)
{
    if (pDevice == nullptr)
        return;
    CGraphics& graphics = pGraphics != nullptr ? *pGraphics : *_pGraphics;
    const bool bTinted = PrimitiveDraw::BeginTint(graphics, *this, false);
    _Facing = FacingOf(pDevice->GetTransform(_TS_VIEW_));
    pDevice->SetTexture(0, _pTextureHandler->GetTexture(_WhiteTextureId));
    if (_pStrip != nullptr)
        PrimitiveDraw::DrawStrip(*pDevice, *_pStrip);
    // The tint must be gone before the list is drawn, or it would colour the type's texture too.
    if (bTinted)
        graphics.ResetTextureStages();
    if (_pQuad != nullptr)
        PrimitiveDraw::DrawTexturedList(*pDevice, *_pTextureHandler, *_pQuad);
}

void CPanel3dObject::SetWorldMatrix(const CMatrix4& matrix) { C3DObject::SetWorldMatrix(_Facing * matrix); }

float CPanel3dObject::IntersectTriangle(const CVector3& origin, const CVector3& direction, const CVector3& a,
                                        const CVector3& b, const CVector3& c)
{
    // Solves hit = a + u * edge1 + v * edge2. With a (0, 0, 0), b (0, 1, 0), c (1, 0, 0), a ray
    // from (0.25, 0.25, -2) along (0, 0, 1) gives determinant 1, u = 0.25, v = 0.25 and distance
    // 2.
    const CVector3 edge1 = b - a;
    const CVector3 edge2 = c - a;
    const CVector3 p = direction.Cross(edge2);
    const float fDeterminant = edge1.Dot(p);
    // Near zero the ray runs parallel to the triangle or the triangle has no area; dividing would
    // blow up. The sign is not tested, so both sides can be hit.
    if (std::fabs(fDeterminant) < 1e-9f)
        return -1.0f;
    const float fInverse = 1.0f / fDeterminant;
    const CVector3 s = origin - a;
    const float u = s.Dot(p) * fInverse;
    if (u < 0.0f || u > 1.0f)
        return -1.0f;
    const CVector3 q = s.Cross(edge1);
    const float v = direction.Dot(q) * fInverse;
    if (v < 0.0f || u + v > 1.0f)
        return -1.0f;
    const float fDistance = edge2.Dot(q) * fInverse;
    // A negative distance lies behind the origin and counts as a miss; 0 is still a hit.
    return fDistance >= 0.0f ? fDistance : -1.0f;
}

float CPanel3dObject::HitTest(float, float, const CMatrix4* pView, float fDirectionX, float fDirectionY,
                              float fDirectionZ, CVector3*, std::int32_t)
{
    if (pView == nullptr)
        return -1.0f;
    CVector3 origin;
    CVector3 direction;
    GetPickRay(*pView, CVector3(fDirectionX, fDirectionY, fDirectionZ), 0, origin, direction);
    // The two triangles share one plane, so the first hit needs no comparison with the second. The
    // point (0.75, 0.75) misses here, as u + v is 1.5, and is found by the other half.
    const float fFirst = IntersectTriangle(origin, direction, _aCorners[0], _aCorners[1], _aCorners[2]);
    if (fFirst >= 0.0f)
        return fFirst;
    return IntersectTriangle(origin, direction, _aCorners[1], _aCorners[5], _aCorners[3]);
}
