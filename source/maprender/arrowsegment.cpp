/*
 * Builds the mesh of one arrow step and draws it with the arrow effect. The constructor runs
 * BuildGeometry, which keeps the ribbon and makes the body from it; BuildHead is a separate call
 * that needs the finished ribbon, because it starts from the last two vertices. The static
 * builders work without graphics, so the geometry exists even when nothing can be drawn. The
 * ribbon's step count ties the parts together: it numbers the vertices, colours the head and
 * scales the progress given to the effect.
 */
#include "maprender/arrowsegment.h"

#include <algorithm>
#include <cmath>

#include "render/arrowtype.h"
#include "render/camera.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/primitivebuffer.h"
#include "render/primitivedraw.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"
#include "render/vector4.h"

namespace
{
// A zero vector comes back as zero instead of dividing by zero, so coinciding points produce no
// invalid coordinates.
CVector3 Normalized(const CVector3& v)
{
    const float fLength = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return fLength > 0.0f ? CVector3(v.x / fLength, v.y / fLength, v.z / fLength) : CVector3(0.0f, 0.0f, 0.0f);
}

// Cardinal spline between p1 and p2, with p0 and p3 only bending it. Here s = (1 + 0.4) / 2 = 0.7.
// The weights are 0, 1, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the curve passes through the
// path points; at t = 0.5 they are -0.0875, 0.5875, 0.5875, -0.0875. Height is left at 0 for the
// caller to fill in.
CVector3 Spline(const CVector3& p0, const CVector3& p1, const CVector3& p2, const CVector3& p3, float t)
{
    const float s = (1.0f - CArrowSegment::_TENSION_) / 2.0f;
    const float t2 = t * t, t3 = t2 * t;
    const float b0 = -s * t + 2.0f * s * t2 - s * t3;
    const float b1 = 1.0f + (s - 3.0f) * t2 + (2.0f - s) * t3;
    const float b2 = s * t + (3.0f - 2.0f * s) * t2 + (s - 2.0f) * t3;
    const float b3 = -s * t2 + s * t3;
    return CVector3(b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, 0.0f, b0 * p0.z + b1 * p1.z + b2 * p2.z + b3 * p3.z);
}

CVector4 Color4(const CColor& color) { return CVector4(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha()); }
}

CArrowSegment::CArrowSegment(CArrowType* pType, CGraphics* pGraphics, const std::vector<CVector3>& aPoints,
                             CScene* pScene, std::int32_t iFirstSpan, FHeight height, const CVector3& origin, bool bFade)
    : _pType(pType), _pGraphics(pGraphics), _pScene(pScene), _aPoints(aPoints), _iFirstSpan(iFirstSpan),
      _height(std::move(height)), _origin(origin), _iProgress(0)
{
    BuildGeometry(bFade);
}

// Defined here because the header only declares the body and head types, and unique_ptr needs them
// complete to delete them.
CArrowSegment::~CArrowSegment() = default;

CArrowSegment::SRibbon CArrowSegment::BuildRibbon(const std::vector<CVector3>& aPoints, const CVector3& origin,
                                                  float fSize, std::int32_t iFirstSpan, bool bFade, const FHeight& height)
{
    SRibbon ribbon;
    const std::size_t n = aPoints.size();
    if (n < 2)
        return ribbon;
    std::vector<CVector3> P;
    for (const CVector3& point : aPoints)
        P.emplace_back(point.x - origin.x, 0.0f, point.z - origin.z);
    const auto heightAt = [&](float fX, float fZ) { return height ? height(fX, fZ) : 0.0f; };
    const std::int32_t iFirst = std::max(0, iFirstSpan);
    for (std::size_t k = 0; k + 1 < n; ++k)
    {
        // First spans 0 and 1 both keep the whole path; 2 leaves out span 0, 3 leaves out spans 0
        // and 1. Points of omitted spans still shape the curve as neighbours.
        if (static_cast<std::int32_t>(k) + 1 < iFirst)
            continue;
        // At either end of the path the missing neighbour is the inner point mirrored through the
        // end point: x values 10 and 14 give 6 before the start.
        const CVector3 prev = k == 0 ? CVector3(2.0f * P[0].x - P[1].x, 0.0f, 2.0f * P[0].z - P[1].z) : P[k - 1];
        const CVector3 next = k + 2 < n ? P[k + 2]
                                        : CVector3(2.0f * P[k + 1].x - P[k].x, 0.0f, 2.0f * P[k + 1].z - P[k].z);
        for (std::int32_t i = 0; i <= _SUBDIVISIONS_; ++i)
        {
            // Each later span begins by repeating the last pair of the one before, so the edges
            // meet exactly. Every span thus adds five pairs, ten vertices.
            if (i == 0 && ribbon._aPositions.size() > 2)
            {
                const CVector3 a = ribbon._aPositions[ribbon._aPositions.size() - 2];
                const CVector3 b = ribbon._aPositions[ribbon._aPositions.size() - 1];
                ribbon._aPositions.push_back(a);
                ribbon._aTexCoords.emplace_back(1.0f, 0.5f);
                ribbon._aPositions.push_back(b);
                ribbon._aTexCoords.emplace_back(0.0f, 0.5f);
                continue;
            }
            const float t = static_cast<float>(i) / static_cast<float>(_SUBDIVISIONS_);
            const CVector3 c = Spline(prev, P[k], P[k + 1], next, t);
            // For i = 4 this samples the curve at t = 1.25, beyond the span, so the last section
            // has a direction too.
            const CVector3 later = Spline(prev, P[k], P[k + 1], next, t + 1.0f / static_cast<float>(_SUBDIVISIONS_));
            const CVector3 d = Normalized(CVector3(later.x - c.x, 0.0f, later.z - c.z));
            // Perpendicular to the direction in the ground plane. Heading +x gives p = +z, so with
            // fSize 2 edge A lies 1 unit to +z and B 1 unit to -z.
            const CVector3 p = Normalized(CVector3(-d.z, 0.0f, d.x));
            const CVector3 h(p.x * fSize / 2.0f, 0.0f, p.z * fSize / 2.0f);
            CVector3 A(c.x + h.x, 0.0f, c.z + h.z);
            CVector3 B(c.x - h.x, 0.0f, c.z - h.z);
            // The points are relative to origin, while the height function expects map
            // coordinates, so origin is added back.
            const float H = std::max(heightAt(A.x + origin.x, A.z + origin.z), heightAt(B.x + origin.x, B.z + origin.z));
            A.y = H + _LIFT_;
            B.y = H + _LIFT_;
            ribbon._aPositions.push_back(A);
            ribbon._aTexCoords.emplace_back(1.0f, 0.5f);
            ribbon._aPositions.push_back(B);
            ribbon._aTexCoords.emplace_back(0.0f, 0.5f);
        }
    }
    const std::size_t m = ribbon._aPositions.size();
    // Pairs per step, chosen so that long ribbons still fit the 0..255 range: 10 vertices are 5
    // pairs and g = 1, 600 vertices are 300 pairs and g = 2.
    const std::size_t g = (m / 2) / 256 + 1;
    std::uint32_t e = 0;
    for (std::size_t i = 0; i < m; ++i)
    {
        const std::uint32_t iAlpha = bFade && i < static_cast<std::size_t>(_FADED_VERTICES_) ? 0u : 255u;
        ribbon._aiColors.push_back((iAlpha << 24) | e);
        // Counting up after odd indices keeps both edges of a section on the same step. With g = 1
        // vertices 0 and 1 get step 0, 2 and 3 step 1, and ten vertices end with a count of 5. The
        // limit of 255 keeps the number from spilling into the green byte.
        if (i != 0 && (i - 1) % (2 * g) == 0 && e < 255)
            ++e;
    }
    ribbon._iStepCount = static_cast<std::int32_t>(e);
    return ribbon;
}

CArrowSegment::SHead CArrowSegment::BuildHeadGeometry(const SRibbon& ribbon, float fSize)
{
    SHead head;
    const std::size_t m = ribbon._aPositions.size();
    if (m < 2)
        return head;
    const CVector3 L = ribbon._aPositions[m - 2];
    const CVector3 R = ribbon._aPositions[m - 1];
    const CVector3 u = Normalized(CVector3(L.x - R.x, L.y - R.y, L.z - R.z));
    // u points from edge B to edge A, so this quarter turn gives the direction of travel: u = +z
    // yields f = +x.
    const CVector3 f(u.z, 0.0f, -u.x);
    const CVector3 hw = u * 0.5f;
    const CVector3 w = u * fSize;
    const CVector3 g = f * fSize;
    // Two triangles sharing the tip and the point R + hw. With fSize 1, heading +x and edges at z
    // = 0.5 and -0.5, the base reaches from z = 1.5 to -1.5 and the tip lies 2 units ahead.
    head._aPositions = {R + hw, L + w, R + hw + g * 2.0f, R - w, R + hw, R + hw + g * 2.0f};
    head._aTexCoords = {CVector2(0.5f, 0), CVector2(0.85f, 0), CVector2(0.85f, 1),
                        CVector2(0.15f, 0), CVector2(0.5f, 0),  CVector2(0.15f, 1)};
    head._iColor = 0xFF000000u | static_cast<std::uint32_t>(ribbon._iStepCount);
    return head;
}

void CArrowSegment::BuildGeometry(bool bFade)
{
    // Cleared first, so that too few points leave an empty ribbon and no body rather than the
    // previous ones. An existing head is not touched; BuildHead has to be called again to match a
    // new ribbon.
    _ribbon = SRibbon();
    _pBody.reset();
    if (_aPoints.size() < 2)
        return;
    _ribbon = BuildRibbon(_aPoints, _origin, _pType != nullptr ? _pType->GetSize() : 0.0f, _iFirstSpan, bFade, _height);
    if (_ribbon._aPositions.size() > 2 && _pGraphics != nullptr)
        _pBody.reset(_pGraphics->CreateVertexStrip(_ribbon._aPositions, _ribbon._aTexCoords, CMatrix4(), _ribbon._aiColors));
}

void CArrowSegment::BuildHead()
{
    if (_ribbon._aPositions.size() < 2)
        return;
    _pHeadGeometry = std::make_unique<SHead>(BuildHeadGeometry(_ribbon, _pType != nullptr ? _pType->GetSize() : 0.0f));
    if (_pGraphics == nullptr)
        return;
    std::vector<std::vector<float>> aTexCoords;
    for (const CVector2& uv : _pHeadGeometry->_aTexCoords)
        aTexCoords.push_back({uv.x, uv.y});
    // The head lies flat, so every vertex gets the upward normal.
    const std::vector<CVector3> aNormals(_pHeadGeometry->_aPositions.size(), CVector3(0.0f, 1.0f, 0.0f));
    _pHead.reset(_pGraphics->CreatePrimitiveObject(_pHeadGeometry->_aPositions, aNormals, *GetWorldMatrix(),
                                                   _pHeadGeometry->_iColor,
                                                   _pType != nullptr ? _pType->GetBodyTextureFile() : CString(), CString(),
                                                   aTexCoords));
}

float CArrowSegment::GetCurrentState() const
{
    // Expresses the progress in ribbon steps as a fraction of 256: at progress 50 with 20 steps it
    // is 0.5 x 20 / 256, which is step 10.
    return (static_cast<float>(_iProgress) * 0.01f) * (static_cast<float>(_ribbon._iStepCount) * (1.0f / 256.0f));
}

void CArrowSegment::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t,
                           std::int32_t)
{
    if (pGraphics == nullptr || pDevice == nullptr || _pType == nullptr || (!_pBody && !_pHead))
        return;
    CEffect* pEffect = _pType->GetEffect();
    CRenderView* pView = pGraphics->GetCurrentView();
    if (pEffect == nullptr || pView == nullptr)
        return;
    const std::int32_t iTechnique = pEffect->GetTechniqueByName("tec0");
    if (iTechnique < 0 || !pEffect->SetTechnique(iTechnique))
        return;
    // With depth writes off, the arrow does not hide what is drawn after it. The early returns all
    // come before this line, and the state is set back even when Begin fails; a new return further
    // down would leave it off.
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);
    CCamera& camera = *pView->GetCamera();
    pEffect->SetFloat("CurrentState", GetCurrentState());
    // Vectors are rows here, so the order is world, view, projection.
    pEffect->SetMatrix("WorldViewProjectionMatrix",
                       *GetWorldMatrix() * *camera.GetViewMatrix() * *camera.GetProjectionMatrix());
    // The names cross over: the effect's first colour is the type's second one, and the reverse.
    pEffect->SetVector("vFirstColor", Color4(_pType->GetColourTwo()));
    pEffect->SetVector("vSecondColor", Color4(_pType->GetColour()));
    std::uint32_t iPasses = 0;
    if (pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
    {
        CTextureHandler& textures = pGraphics->GetTextureHandler();
        for (std::uint32_t iPass = 0; iPass < iPasses; ++iPass)
        {
            pEffect->Pass(iPass);
            if (pEffect->HasParameter("tex0") && _pType->GetBodyTextureId() >= 0)
                pEffect->SetTexture("tex0", textures.GetTexture(_pType->GetBodyTextureId()));
            if (_pBody)
                PrimitiveDraw::DrawStrip(*pDevice, *_pBody);
            if (_pHead)
                PrimitiveDraw::DrawTexturedList(*pDevice, textures, *_pHead);
        }
        pEffect->End();
    }
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
}
