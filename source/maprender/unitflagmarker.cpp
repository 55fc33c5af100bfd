/*
 * Builds the flag's quad, and for the small form its frame, when a country is set, and draws them
 * from memory through the fixed-function texture stages. SetCountry has to run before Render or
 * PickQuad can show or hit anything, because the constructor leaves the corners at zero. Render
 * turns the small form with FaceViewer at draw time only and stores no turned matrix. PickQuad
 * works on the same corners, but takes the world matrix exactly as given.
 */
#include "maprender/unitflagmarker.h"

#include <cmath>

#include "maprender/flagatlas.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"
#include "render/vector4.h"

// The size is used as the vertex stride and must agree with _FORMAT_: three floats of position and
// two pairs of texture coordinates, 7 x 4 bytes.
static_assert(sizeof(CUnitFlagMarker::SVertex) == 28, "the marker's vertices are 28 bytes");

CUnitFlagMarker::CUnitFlagMarker(CGraphics* pGraphics, const CFlagAtlas* pAtlas, bool bSmall)
    : C3DObject(nullptr), _pGraphics(pGraphics), _pAtlas(pAtlas), _bSmall(bSmall), _iRetreatTexture(-1), _aFlag{},
      _aFrame{}
{
    if (_bSmall && _pGraphics != nullptr)
        _iRetreatTexture = _pGraphics->GetTextureHandler().LoadTexture(_RETREAT_TEXTURE_, true);
}

CUnitFlagMarker::~CUnitFlagMarker()
{
    // Gives back the texture loaded by the constructor, so the graphics object must outlive the
    // marker.
    if (_iRetreatTexture >= 0 && _pGraphics != nullptr)
        _pGraphics->GetTextureHandler().ReleaseTexture(_iRetreatTexture);
}

void CUnitFlagMarker::SetCountry(const CCountryTag& country)
{
    _Country = country;
    // Without an atlas the flag spans the whole texture range from 0 to 1.
    const CVector2 origin = _pAtlas != nullptr ? _pAtlas->GetFlagUV(country.GetIndex()) : CVector2(0.0f, 0.0f);
    const CIntPair grid = _pAtlas != nullptr ? _pAtlas->GetGridSize() : CIntPair(1, 1);
    const float fLeft = origin.x;
    const float fTop = origin.y;
    // One cell is 1 / columns wide and 1 / rows high. In a grid of 16 x 16, a cell at (0.25, 0.5)
    // ends at (0.3125, 0.5625). A grid size of zero or less counts as 1, which avoids a division
    // by zero.
    const float fRight = fLeft + 1.0f / static_cast<float>(grid.x > 0 ? grid.x : 1);
    const float fBottom = fTop + 1.0f / static_cast<float>(grid.y > 0 ? grid.y : 1);
    const float fHalfWidth = _bSmall ? 0.5f : 2.5f;
    const float fHalfHeight = _bSmall ? 0.35f : 1.5f;
    // The corners run around the edge, as the triangle fan needs. The top of the flag is at
    // positive z, so the smaller v belongs to the larger z. PickQuad relies on corner 0 being the
    // lowest and corner 2 the highest in x and z.
    _aFlag[0] = {-fHalfWidth, 0.5f, -fHalfHeight, fLeft, fBottom, 0.0f, 1.0f};
    _aFlag[1] = {-fHalfWidth, 0.5f, fHalfHeight, fLeft, fTop, 0.0f, 0.0f};
    _aFlag[2] = {fHalfWidth, 0.5f, fHalfHeight, fRight, fTop, 1.0f, 0.0f};
    _aFlag[3] = {fHalfWidth, 0.5f, -fHalfHeight, fRight, fBottom, 1.0f, 1.0f};
    if (!_bSmall)
        return;
    // The flag's half sizes times 1.12: 0.5 gives 0.56 and 0.35 gives 0.392.
    const float aX[4] = {-0.56f, -0.56f, 0.56f, 0.56f};
    const float aZ[4] = {-0.392f, 0.392f, 0.392f, -0.392f};
    for (int i = 0; i < 4; ++i)
        _aFrame[i] = {aX[i], 0.495f, aZ[i], 0.001f, 0.005f, _aFlag[i].u1, _aFlag[i].v1};
}

CMatrix4 CUnitFlagMarker::FaceViewer(const CMatrix4& world, const CMatrix4& view)
{
    const auto& v = view.m;
    // Vectors are rows here, so the camera's axes in world space are the columns of the view
    // matrix. The third looks away from the viewer and is negated.
    const CVector4 right(v[0][0], v[1][0], v[2][0], 0.0f);
    const CVector4 up(v[0][1], v[1][1], v[2][1], 0.0f);
    const CVector4 toViewer(-v[0][2], -v[1][2], -v[2][2], 0.0f);
    CMatrix4 facing = world;
    // The first three rows are replaced whole, so any rotation or scale in the world matrix is
    // dropped and only its position stays. With an identity view and no translation, the corner
    // (0.5, 0.5, 0.35) lands at (0.5, 0.35, -0.5).
    facing.SetRow(0, right);
    facing.SetRow(1, toViewer);
    facing.SetRow(2, up);
    return facing;
}

float CUnitFlagMarker::PickQuad(const CMatrix4& world, const CMatrix4& view, const CVector3& direction, CVector3* pHit) const
{
    // The inverse leads from view space to the marker's space. The eye is the origin of view
    // space, so it becomes the translation row; the direction goes through the rotation part only.
    // To pick the small form as drawn, pass the matrix from FaceViewer.
    CMatrix4 inverse = world * view;
    inverse.Invert();
    const auto& n = inverse.m;
    const CVector3 origin(n[3][0], n[3][1], n[3][2]);
    const CVector3 ray(direction.x * n[0][0] + direction.y * n[1][0] + direction.z * n[2][0],
                       direction.x * n[0][1] + direction.y * n[1][1] + direction.z * n[2][1],
                       direction.x * n[0][2] + direction.y * n[1][2] + direction.z * n[2][2]);
    // The quad lies in its plane of constant y, from its first corner to its third.
    const SVertex& low = _aFlag[0];
    const SVertex& high = _aFlag[2];
    // Rejects corners still at zero and rays almost parallel to the quad, for which the division
    // below would be useless.
    if (!(low.x < high.x && low.z < high.z) || std::fabs(ray.y) < 1e-6f)
        return -1.0f;
    // The ray is not normalised, so the result stays in units of the direction passed in. From a
    // local height of 10.5 with ray.y = -2 it is (0.5 - 10.5) / -2 = 5.
    const float fDistance = (low.y - origin.y) / ray.y;
    if (!(fDistance > 0.0f))
        return -1.0f;
    const float fX = origin.x + ray.x * fDistance;
    const float fZ = origin.z + ray.z * fDistance;
    // The edges count as hits. The small form's frame does not: x = 0.53 is a miss.
    if (fX < low.x || fX > high.x || fZ < low.z || fZ > high.z)
        return -1.0f;
    if (pHit != nullptr)
        *pHit = CVector3(fX, low.y, fZ);
    return fDistance;
}

bool CUnitFlagMarker::IsInView(CRenderView*) { return _InView; }

void CUnitFlagMarker::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float,
                             std::uint16_t, std::int32_t)
{
    if (pGraphics == nullptr || pDevice == nullptr)
        return;
    // The big form sets no world transform here and is drawn with the one already on the device.
    if (_bSmall)
    {
        CRenderView* pView = pGraphics->GetCurrentView() != nullptr ? pGraphics->GetCurrentView() : pGraphics->GetMainView();
        const CMatrix4 world = pWorld != nullptr ? *pWorld : _WorldMatrix;
        if (pView != nullptr)
            pDevice->SetTransform(_TS_WORLD_, FaceViewer(world, *pView->GetCamera()->GetViewMatrix()));
    }
    // The vertices carry no colour, so colour and alpha come from the texture alone.
    pDevice->SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG1_);
    pDevice->SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    pDevice->SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG1_);
    pDevice->SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetFVF(_FORMAT_);
    CDeviceTexture* pRetreat = _iRetreatTexture >= 0 ? pGraphics->GetTextureHandler().GetTexture(_iRetreatTexture) : nullptr;
    const bool bRetreat = _bSmall && GetState() == _STATE_RETREATING_ && pRetreat != nullptr;
    if (bRetreat)
    {
        // Stage 1 passes the flag's colour through and multiplies the alphas: 1.0 under a retreat
        // alpha of 0.5 gives 0.5. Stage 2 is disabled to end the chain there.
        pDevice->SetTexture(1, pRetreat);
        pDevice->SetTextureStageState(1, _TSS_COLOROP_, _TOP_SELECTARG2_);
        pDevice->SetTextureStageState(1, _TSS_COLORARG2_, _TA_CURRENT_);
        pDevice->SetTextureStageState(2, _TSS_COLOROP_, _TOP_DISABLE_);
        pDevice->SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_MODULATE_);
        pDevice->SetTextureStageState(1, _TSS_ALPHAARG1_, _TA_TEXTURE_);
        pDevice->SetTextureStageState(1, _TSS_ALPHAARG2_, _TA_CURRENT_);
        pDevice->SetTextureStageState(2, _TSS_ALPHAOP_, _TOP_DISABLE_);
    }
    pDevice->SetTexture(0, _pAtlas != nullptr ? _pAtlas->GetTexture() : nullptr);
    pDevice->DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, _aFlag, sizeof(SVertex));
    // The frame is drawn after the flag although it lies behind it, so the depth test has to keep
    // it from covering the flag.
    if (_bSmall)
        pDevice->DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, _aFrame, sizeof(SVertex));

    // These are fixed values, not ones read back from the device; blending is off after a marker
    // whatever it was before.
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    pDevice->SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    pDevice->SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    pDevice->SetTextureStageState(1, _TSS_COLOROP_, _TOP_DISABLE_);
    pDevice->SetTextureStageState(1, _TSS_ALPHAOP_, _TOP_DISABLE_);
    if (bRetreat)
        pDevice->SetTexture(1, nullptr);
}
