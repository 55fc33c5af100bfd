// CLightType: an entry of the lightTypes block: a named set of light values from which the
// graphics object makes lights. The key "light" names the kind: "PointLight" and
// "SpotLight" both make a point light, "DirectionalLight" a directional one, and any other
// text (compared exactly, with case) leaves the light the spot light it is made as. Every
// value is zero unless its key gives it. The type holds no device resources, and the
// lights it makes are copies: changing the type later changes none of them.
#pragma once

#include "foundation/string.h"
#include "render/objecttype.h"

class CLight;

class CLightType : public CObjectType
{
public:
    CLightType();
    ~CLightType() override;

    // "diffuse", "specular", "ambient" four numbers; "position", "direction", "attenuation"
    // three; "range", "falloff", "theta", "phi" one; "light" a text.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A new light; the caller owns it.
    virtual CLight* CreateLight();

    const CString& GetLightKind() const;

private:
    float _Diffuse[4];
    float _Specular[4];
    float _Ambient[4];
    float _Position[3];
    float _Direction[3];
    float _Attenuation[3];
    float _Falloff;
    float _Range;
    float _Theta;
    float _Phi;
    CString _LightKind;   // key light
};

inline const CString& CLightType::GetLightKind() const { return _LightKind; }
