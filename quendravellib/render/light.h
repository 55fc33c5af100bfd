// CLight: a light as a graphics object: the device light record that scenes switch on and
// the scene pass reads, and the view and projection of the shadow map this light casts. A
// new light is a spot light with every other value zero; its shadow camera stands at the
// origin looking straight down, over the box -10..10 x -10..10, depth 1 to 50. The light
// has a placement like every transform object, but the placement does not move the light:
// its record's position and direction do. It is never drawn itself.
#pragma once

#include "render/devicetypes.h"
#include "render/matrix4.h"
#include "render/transformobject.h"

class CCamera;

class CLight : public CTransformObject
{
public:
    CLight();
    ~CLight() override;

    // Each stores its arguments unchanged.
    void SetType(ELightType eType);
    void SetDiffuse(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetSpecular(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetAmbient(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetLightPosition(float fX, float fY, float fZ);
    void SetLightDirection(float fX, float fY, float fZ);
    void SetAttenuation(float f0, float f1, float f2);
    void SetTheta(float fTheta);
    void SetPhi(float fPhi);
    void SetRange(float fRange);
    void SetFalloff(float fFalloff);
    // Copies the direction into out and returns out.
    CVector3* GetLightDirection(CVector3* pOut) const;
    // Copies the light's record into out and returns out.
    SLight* GetLight(SLight* pOut) const;
    // Valid for the light's life.
    const CMatrix4* GetShadowView() const;
    const CMatrix4* GetShadowProjection() const;
    // Aims the shadow camera at the target: a box of 50 x 70 at zoom 0 to 200 x 250 at zoom 1,
    // narrowed by the slant of the light, depth 10 to 200, the eye 60 directions back from the
    // target (the direction as stored, not normalised). The camera is not used.
    void UpdateShadowProjection(const CCamera* pCamera, const CVector3& target, float fZoom);

private:
    SLight _Light;
    CMatrix4 _ShadowView;
    CMatrix4 _ShadowProjection;
    float _ShadowBox[6];   // left, right, bottom, top, near, far of the first projection
};

inline const CMatrix4* CLight::GetShadowView() const { return &_ShadowView; }
inline const CMatrix4* CLight::GetShadowProjection() const { return &_ShadowProjection; }
