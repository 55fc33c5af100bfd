// CLight: a fixed light as a graphics object: a spot light with every value zero until its
// setters give it colours, a place and a direction. Scenes hand the visible ones to the
// device; the scene pass reads the first one's direction and colours. Lights with shadows
// (their own shadow view) come with the shadow maps.
#pragma once

#include "render/basicgraphicsobject.h"
#include "render/devicetypes.h"

class CLight : public CBasicGraphicsObject
{
public:
    CLight();
    ~CLight() override;

    void SetType(ELightType eType);
    void SetDiffuse(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetSpecular(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetAmbient(float fRed, float fGreen, float fBlue, float fAlpha);
    void SetPosition3(float fX, float fY, float fZ);
    void SetDirection(float fX, float fY, float fZ);
    void SetAttenuation(float f0, float f1, float f2);
    void SetTheta(float fTheta);
    void SetPhi(float fPhi);
    void SetRange(float fRange);
    void SetFalloff(float fFalloff);
    // Copies the light's block into out and returns out.
    SLight* GetLight(SLight* pOut) const;

private:
    SLight _Light;
};
