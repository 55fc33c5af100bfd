/*
 * Projects a texture straight down onto a target with fixed-function texture stages. The settings
 * arrive token by token, Load turns the file name into a texture id, and RenderProjection draws a
 * marker from the times its caller passes in. Size, alpha and turn are worked out from those times
 * on each draw, so the type keeps no state of a single marker; the phase time and the finished
 * flag go back by reference. Device states are set before the target is drawn and put to fixed
 * values after it.
 */
#include "maprender/projectiontype.h"

#include <cmath>

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincemesh.h"
#include "maprender/provincewaterobject.h"
#include "render/camera.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"
#include "render/vector4.h"

namespace
{
constexpr float PI = 3.14f;
// The eye stands this far above the target; the square is seen between the two planes.
constexpr float EYE_HEIGHT = 50.0f;
// Both planes are measured downward from the eye: at 50 up, they take in heights from 49 above the
// target point to 20 below it.
constexpr float NEAR_PLANE = 1.0f;
constexpr float FAR_PLANE = 70.0f;

// A sea zone has no ground of its own: the marker lies on a square of the water's surface
// (the zone's object stands on it) about its point, a little above it.
void DrawOnWater(CProvinceWaterObject& water, const CVector3& offset, float fSide, CRenderDevice& device)
{
    // The corners lie in the water object's own space around the offset's x and z: a side of 5
    // reaches 2.5 each way. The offset's y is not used.
    const float fHalf = fSide * 0.5f;
    constexpr float LIFT = 0.01f;
    const CVector3 aQuad[4] = {{offset.x - fHalf, LIFT, offset.z - fHalf},
                               {offset.x - fHalf, LIFT, offset.z + fHalf},
                               {offset.x + fHalf, LIFT, offset.z + fHalf},
                               {offset.x + fHalf, LIFT, offset.z - fHalf}};
    const CMatrix4 world = device.GetTransform(_TS_WORLD_);
    device.SetTransform(_TS_WORLD_, *water.GetWorldMatrix());
    // Positions alone are enough, because RenderProjection has stage 0 generate the texture
    // coordinates from them.
    device.SetFVF(_FVF_XYZ_);
    device.DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aQuad, sizeof(CVector3));
    device.SetTransform(_TS_WORLD_, world);
}

// Draws the target's triangles, or has the map draw the highlight of a province outline
// and its neighbours, with the states set now; a sea zone's square of water.
void DrawTarget(CGraphicsObject* pTarget, const CVector3& offset, float fSide, CRenderDevice& device)
{
    CProvinceMesh* pMesh = dynamic_cast<CProvinceMesh*>(pTarget);
    if (pMesh == nullptr)
    {
        // Any other target draws nothing.
        if (auto* pWater = dynamic_cast<CProvinceWaterObject*>(pTarget))
            DrawOnWater(*pWater, offset, fSide, device);
        return;
    }
    // With a map present the highlight is drawn by province id. Without one the mesh draws its own
    // triangles under its own world matrix, and the previous matrix is put back.
    if (g_pGraphicalMap != nullptr)
    {
        g_pGraphicalMap->HighlightProvinceAndNeighbours(pMesh->GetProvinceId());
        return;
    }
    const CMatrix4 world = device.GetTransform(_TS_WORLD_);
    device.SetTransform(_TS_WORLD_, *pMesh->GetWorldMatrix());
    pMesh->Draw(device);
    device.SetTransform(_TS_WORLD_, world);
}
}

// A duration of 0 means the marker has no end, and 0 for expanding, spin and fade-out leaves those
// effects off. A texture id below 0 means that none is loaded.
CProjectionType::CProjectionType(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _TextureId(-1),
      _Additive(false),
      _Pulsating(false),
      _Expanding(0.0f),
      _Size(5.0f),
      _PulseLowest(0.4f),
      _PulseSpeed(3.0f),
      _Spin(0.0f),
      _Duration(0.0f),
      _Fadeout(0.0f)
{
}

CProjectionType::~CProjectionType() { Unload(_pGraphics); }

void CProjectionType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // A key that never comes leaves its field at the constructor's default.
    switch (iKey)
    {
    case _KEYWORD_TEXTUREFILE_: reader.ReadString(_TextureFile); break;
    case _KEYWORD_ADDITATIVE_: reader.ReadBool(_Additive); break;
    case _KEYWORD_PULSATING_: reader.ReadBool(_Pulsating); break;
    case _KEYWORD_EXPANDING_: reader.ReadFloat(_Expanding); break;
    case _KEYWORD_SIZE_: reader.ReadFloat(_Size); break;
    case _KEYWORD_PULSELOWEST_: reader.ReadFloat(_PulseLowest); break;
    case _KEYWORD_PULSESPEED_: reader.ReadFloat(_PulseSpeed); break;
    case _KEYWORD_SPIN_: reader.ReadFloat(_Spin); break;
    case _KEYWORD_DURATION_: reader.ReadFloat(_Duration); break;
    case _KEYWORD_FADEOUT_: reader.ReadFloat(_Fadeout); break;
    default: C3DObjectType::HandleToken(reader, iKey); break;
    }
}

void CProjectionType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // The id test keeps a second Load from loading the texture again. The file name must have been
    // read before this.
    if (_pGraphics != nullptr && _TextureId < 0)
        _TextureId = _pGraphics->GetTextureHandler().LoadTexture(_TextureFile, true);
}

void CProjectionType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    if (_pGraphics != nullptr && _TextureId >= 0)
        _pGraphics->GetTextureHandler().ReleaseTexture(_TextureId);
    // Without this reset the destructor's Unload would release the same id again after an explicit
    // one.
    _TextureId = -1;
}

float CProjectionType::GetSquareSize(float fElapsed, bool& bGrowing) const
{
    // With an expanding time of 0 the test fails for any elapsed time from 0 up, so the division
    // below is not reached.
    bGrowing = fElapsed < _Expanding;
    if (!bGrowing)
        return _Size;
    // Grows evenly from 0.1 to the full size: size 5, expanding 2 and elapsed 1 give 0.5 * 4.9 +
    // 0.1 = 2.55.
    return fElapsed / _Expanding * (_Size - 0.1f) + 0.1f;
}

float CProjectionType::GetAlpha(float fNow, float fElapsed, float fPhaseTime, float fSide) const
{
    // The sine is moved from -1 .. 1 into lowest .. 1: with a lowest of 0.4, sines of -1, 0 and 1
    // give 0.4, 0.7 and 1.0.
    const float fPulse =
        _PulseLowest + (std::sin((fNow - fPhaseTime) * _PulseSpeed * PI) + 1.0f) * 0.5f * (1.0f - _PulseLowest);
    if (_Duration > 0.0f && fElapsed > _Duration)
    {
        // With a duration of 10 and a fade-out of 2, an elapsed time of 11 halves the pulse value.
        if (_Fadeout > 0.0f && fElapsed < _Duration + _Fadeout)
            return fPulse * (1.0f - (fElapsed - _Duration) / _Fadeout);
        // A negative alpha is the signal by which RenderProjection marks the marker finished.
        return -1.0f;
    }
    // While the square is still growing the alpha stays at 1; the pulse starts at full size.
    return fSide >= _Size && _Pulsating ? fPulse : 1.0f;
}

std::uint32_t CProjectionType::GetTextureFactor(float fAlpha)
{
    const float fValue = fAlpha * 255.0f;
    // The negated test also turns NaN into 0, and limiting the value first keeps the conversion
    // defined. An alpha of 0.5 gives 127.5, cut to 127, and so 0x7F7F7F7F.
    const std::uint32_t iByte = !(fValue > 0.0f) ? 0u : fValue >= 255.0f ? 255u : static_cast<std::uint32_t>(fValue);
    // The colour bytes carry the fade too, since additive blending with both factors at one takes
    // no notice of alpha.
    return iByte << 24 | iByte << 16 | iByte << 8 | iByte;
}

CMatrix4 CProjectionType::BuildTextureMatrix(const CMatrix4& view, const CVector3& target, const CVector3& offset,
                                             float fSide, float fTurn)
{
    CMatrix4 rotation = view;
    // With the translation row cleared, the inverse undoes only the camera's turn, not its
    // position.
    rotation.SetRow(3, CVector4(0.0f, 0.0f, 0.0f, 1.0f));
    rotation.Invert();
    const CVector3 eye(target.x + offset.x, target.y + offset.y + EYE_HEIGHT, target.z + offset.z);
    const CVector3 at(eye.x, eye.y - 1.0f, eye.z);
    // The view looks straight down, so the up vector cannot be the vertical axis. A horizontal one
    // is used, and turning it by fTurn spins the texture; at 0 it points along +Z.
    const CMatrix4 look = CMatrix4::LookAtLH(eye, at, CVector3(std::sin(fTurn), 0.0f, std::cos(fTurn)));
    const CMatrix4 ortho = CMatrix4::OrthoLH(fSide, fSide, NEAR_PLANE, FAR_PLANE);
    CMatrix4 bias;
    // Takes x and y from -1 .. 1 to about 0 .. 1 and flips y, as texture rows run downward: x = -1
    // and y = 1 both come out near 0.0002.
    bias.FromRows(CVector4(0.5f, 0.0f, 0.0f, 0.0f), CVector4(0.0f, -0.5f, 0.0f, 0.0f),
                  CVector4(0.0f, 0.0f, 16777216.0f, 0.0f),
                  CVector4(0.500244140625f, 0.500244140625f, -400000.0f, 1.0f));
    // Vectors are rows here, so the product applies from left to right, starting with the
    // camera-space position.
    return rotation * look * ortho * bias;
}

void CProjectionType::RenderProjection(CGraphicsObject* pTarget, CCamera& camera, const CVector3& offset,
                                       float fStartTime, float& fPhaseTime, bool& bFinished, float fNow)
{
    if (bFinished || _pGraphics == nullptr || _pGraphics->GetDevice() == nullptr || pTarget == nullptr)
        return;
    const float fElapsed = fNow - fStartTime;
    bool bGrowing = false;
    const float fSide = GetSquareSize(fElapsed, bGrowing);
    // The phase time is pulled along during growth, so the pulse counts from the last growing
    // frame drawn.
    if (bGrowing)
        fPhaseTime = fNow;
    const float fAlpha = GetAlpha(fNow, fElapsed, fPhaseTime, fSide);
    // This return comes before any device state is changed, so nothing needs putting back.
    if (fAlpha < 0.0f)
    {
        bFinished = true;
        return;
    }

    CRenderDevice& device = *_pGraphics->GetDevice();
    device.SetRenderState(_RS_TEXTUREFACTOR_, GetTextureFactor(fAlpha));
    device.SetTexture(0, _pGraphics->GetTextureHandler().GetTexture(_TextureId));
    device.SetRenderState(_RS_ZWRITEENABLE_, 0);

    const CMatrix4* pTargetWorld = pTarget->GetWorldMatrix();
    const CVector3 target = pTargetWorld != nullptr ? pTargetWorld->GetTranslation() : CVector3();
    // A spin of 1 makes roughly a full turn in 2 units of the clock.
    const float fTurn = fElapsed * _Spin * PI;
    device.SetTransform(_TS_TEXTURE0_, BuildTextureMatrix(*camera.GetViewMatrix(), target, offset, fSide, fTurn));
    device.SetTextureStageState(0, _TSS_TEXCOORDINDEX_, _TSS_TCI_CAMERASPACEPOSITION_);
    // The divide by the fourth coordinate has no effect on the size, as the orthographic
    // projection keeps it at 1.
    device.SetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_COUNT4_ | _TTFF_PROJECTED_);
    device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_TFACTOR_);
    device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG1_, _TA_TEXTURE_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_TFACTOR_);

    device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    device.SetRenderState(_RS_SRCBLEND_, _Additive ? _BLEND_ONE_ : _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _Additive ? _BLEND_ONE_ : _BLEND_INVSRCALPHA_);
    // Clamping keeps the texture from repeating over the parts of the target outside the square.
    device.SetSamplerState(0, _SAMP_ADDRESSU_, _TADDRESS_CLAMP_);
    device.SetSamplerState(0, _SAMP_ADDRESSV_, _TADDRESS_CLAMP_);

    // The target is drawn over what is already there, without a depth test, and the depth buffer
    // keeps its old values.
    device.SetRenderState(_RS_ZENABLE_, 0);
    DrawTarget(pTarget, offset, fSide, device);

    // These are fixed values, not the ones found on entry, so a caller that needs other states has
    // to set them again.
    device.SetSamplerState(0, _SAMP_ADDRESSU_, _TADDRESS_WRAP_);
    device.SetSamplerState(0, _SAMP_ADDRESSV_, _TADDRESS_WRAP_);
    // The generated coordinates and their matrix must be switched off, or later draws using stage
    // 0 would take their texture positions from the camera.
    device.SetTransform(_TS_TEXTURE0_, CMatrix4());
    device.SetTextureStageState(0, _TSS_TEXCOORDINDEX_, 0);
    device.SetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_DISABLE_);
    device.SetRenderState(_RS_ZENABLE_, 1);
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
    device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
    device.SetRenderState(_RS_ALPHABLENDENABLE_, 0);
    device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    device.SetTexture(0, nullptr);
    device.SetRenderState(_RS_TEXTUREFACTOR_, 0xFFFFFFFFu);
}
