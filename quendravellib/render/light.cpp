/*
 * Stores the light's values in one record and builds the two matrices of its shadow camera. The
 * setters touch only the record; the matrices change only in UpdateShadowProjection, which has to
 * run again after a new direction for the shadow to follow it.
 */
#include "render/light.h"

#include <cmath>

namespace
{
// The first component of (x, y) made unit length; 0 for a zero vector.
float FirstOfUnit(float fX, float fY)
{
    // (3, 4) gives 3 / 5 = 0.6. The zero check matters for a light along one axis, where one of
    // the two pairs is (0, 0).
    const float fLength = std::sqrt(fX * fX + fY * fY);
    return fLength != 0.0f ? fX / fLength : 0.0f;
}
}

CLight::CLight() : _ShadowBox{-10.0f, 10.0f, -10.0f, 10.0f, 1.0f, 50.0f}
{
    _Light._eType = _LIGHT_SPOT_;
    // The up vector is the x axis because the camera looks down the y axis; an up vector parallel
    // to the view would leave the view without a defined sideways axis.
    _ShadowView = CMatrix4::LookAtLH(CVector3(0.0f, 0.0f, 0.0f), CVector3(0.0f, -1.0f, 0.0f), CVector3(1.0f, 0.0f, 0.0f));
    _ShadowProjection = CMatrix4::OrthoOffCenterLH(_ShadowBox[0], _ShadowBox[1], _ShadowBox[2], _ShadowBox[3],
                                                   _ShadowBox[4], _ShadowBox[5]);
}

CLight::~CLight() = default;

void CLight::SetType(ELightType eType) { _Light._eType = eType; }
void CLight::SetDiffuse(float fRed, float fGreen, float fBlue, float fAlpha) { _Light._diffuse = {fRed, fGreen, fBlue, fAlpha}; }
void CLight::SetSpecular(float fRed, float fGreen, float fBlue, float fAlpha) { _Light._specular = {fRed, fGreen, fBlue, fAlpha}; }
void CLight::SetAmbient(float fRed, float fGreen, float fBlue, float fAlpha) { _Light._ambient = {fRed, fGreen, fBlue, fAlpha}; }
void CLight::SetLightPosition(float fX, float fY, float fZ) { _Light._position = CVector3(fX, fY, fZ); }
void CLight::SetLightDirection(float fX, float fY, float fZ) { _Light._direction = CVector3(fX, fY, fZ); }

void CLight::SetAttenuation(float f0, float f1, float f2)
{
    _Light._fAttenuation0 = f0;
    _Light._fAttenuation1 = f1;
    _Light._fAttenuation2 = f2;
}

void CLight::SetTheta(float fTheta) { _Light._fTheta = fTheta; }
void CLight::SetPhi(float fPhi) { _Light._fPhi = fPhi; }
void CLight::SetRange(float fRange) { _Light._fRange = fRange; }
void CLight::SetFalloff(float fFalloff) { _Light._fFalloff = fFalloff; }

CVector3* CLight::GetLightDirection(CVector3* pOut) const
{
    *pOut = _Light._direction;
    return pOut;
}

SLight* CLight::GetLight(SLight* pOut) const
{
    *pOut = _Light;
    return pOut;
}

void CLight::UpdateShadowProjection(const CCamera*, const CVector3& target, float fZoom)
{
    const CVector3& direction = _Light._direction;
    // Linear in the zoom, which is not clamped: 0.5 gives a width of 125 and a height of 160.
    const float fWidth = 50.0f + (200.0f - 50.0f) * fZoom;
    const float fHeight = 70.0f + (250.0f - 70.0f) * fZoom;
    // The components are taken as angles: a light straight down narrows nothing.
    const float fA = FirstOfUnit(direction.x, direction.y);
    // With x as the up vector, the x slant narrows the height and the z slant the width. Direction
    // (1, -1, 0) gives fA = 0.707, so the height shrinks to cos(0.707) = 0.76 of itself. The
    // component never exceeds 1, so neither side falls below cos(1), about 0.54.
    const float fB = FirstOfUnit(direction.z, direction.y);
    _ShadowProjection = CMatrix4::OrthoLH(std::cos(fB) * fWidth, std::cos(fA) * fHeight, 10.0f, 200.0f);
    // For direction (0, -1, 0) the eye stands 60 above the target; a direction of length 2 would
    // put it 120 away.
    const CVector3 eye = target - direction * 60.0f;
    _ShadowView = CMatrix4::LookAtLH(eye, eye + direction, CVector3(1.0f, 0.0f, 0.0f));
}
