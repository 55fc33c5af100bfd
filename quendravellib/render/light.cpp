#include "render/light.h"

CLight::CLight() { _Light._eType = _LIGHT_SPOT_; }

CLight::~CLight() = default;

void CLight::SetType(ELightType eType) { _Light._eType = eType; }
void CLight::SetDiffuse(float fRed, float fGreen, float fBlue, float fAlpha) { _Light._diffuse = {fRed, fGreen, fBlue, fAlpha}; }
void CLight::SetSpecular(float fRed, float fGreen, float fBlue, float fAlpha) { _Light._specular = {fRed, fGreen, fBlue, fAlpha}; }
void CLight::SetAmbient(float fRed, float fGreen, float fBlue, float fAlpha) { _Light._ambient = {fRed, fGreen, fBlue, fAlpha}; }
void CLight::SetPosition3(float fX, float fY, float fZ) { _Light._position = CVector3(fX, fY, fZ); }
void CLight::SetDirection(float fX, float fY, float fZ) { _Light._direction = CVector3(fX, fY, fZ); }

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

SLight* CLight::GetLight(SLight* pOut) const
{
    *pOut = _Light;
    return pOut;
}
