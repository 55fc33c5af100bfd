/*
 * Collects light values key by key and stamps them onto new lights. HandleToken fills the members
 * as the reader meets each key, and CreateLight copies whatever they hold at that time, so the
 * type should be read completely before lights are made from it.
 */
#include "render/lighttype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/light.h"

CLightType::CLightType()
    : _Diffuse{}, _Specular{}, _Ambient{}, _Position{}, _Direction{}, _Attenuation{}, _Falloff(0.0f), _Range(0.0f),
      _Theta(0.0f), _Phi(0.0f)
{
}

CLightType::~CLightType() = default;

void CLightType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_DIFFUSE_:
        reader.ReadFloat4(_Diffuse);
        break;
    case _KEYWORD_SPECULAR_:
        reader.ReadFloat4(_Specular);
        break;
    case _KEYWORD_AMBIENT_:
        reader.ReadFloat4(_Ambient);
        break;
    case _KEYWORD_POSITION_:
        reader.ReadFloat3(_Position);
        break;
    case _KEYWORD_DIRECTION_:
        reader.ReadFloat3(_Direction);
        break;
    case _KEYWORD_ATTENUATION_:
        reader.ReadFloat3(_Attenuation);
        break;
    case _KEYWORD_RANGE_:
        reader.ReadFloat(_Range);
        break;
    case _KEYWORD_FALLOFF_:
        reader.ReadFloat(_Falloff);
        break;
    case _KEYWORD_THETA_:
        reader.ReadFloat(_Theta);
        break;
    case _KEYWORD_PHI_:
        reader.ReadFloat(_Phi);
        break;
    case _KEYWORD_LIGHT_:
        reader.ReadString(_LightKind);
        break;
    default:
        // Keys that are not light values go to the base class, so whatever it handles keeps
        // working for light types.
        CObjectType::HandleToken(reader, iKey);
        break;
    }
}

CLight* CLightType::CreateLight()
{
    CLight* pLight = new CLight();
    // No final else: for other kinds SetType is not called and the type set by the CLight
    // constructor stays. A new kind needs its own branch here.
    if (_LightKind == "SpotLight" || _LightKind == "PointLight")
        pLight->SetType(_LIGHT_POINT_);
    else if (_LightKind == "DirectionalLight")
        pLight->SetType(_LIGHT_DIRECTIONAL_);
    // Colours are passed in the order red, green, blue, alpha, so the four numbers of a key are
    // read in that order. The shadow matrices are not touched and stay as the constructor made
    // them until UpdateShadowProjection is called.
    pLight->SetDiffuse(_Diffuse[0], _Diffuse[1], _Diffuse[2], _Diffuse[3]);
    pLight->SetSpecular(_Specular[0], _Specular[1], _Specular[2], _Specular[3]);
    pLight->SetAmbient(_Ambient[0], _Ambient[1], _Ambient[2], _Ambient[3]);
    pLight->SetLightPosition(_Position[0], _Position[1], _Position[2]);
    pLight->SetLightDirection(_Direction[0], _Direction[1], _Direction[2]);
    pLight->SetAttenuation(_Attenuation[0], _Attenuation[1], _Attenuation[2]);
    pLight->SetTheta(_Theta);
    pLight->SetPhi(_Phi);
    pLight->SetRange(_Range);
    pLight->SetFalloff(_Falloff);
    return pLight;
}
