// The light types of the *.gfx files and the lights they make, with the light's shadow
// camera.
#include <cmath>

#include "render/light.h"
#include "render/lighttype.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
// Checks lights at both ends: light types read from script text and turned into lights by name,
// and lights set directly through their setters. In either case the test copies the light's state
// into an SLight record with GetLight and compares that record, so what is checked is what a
// reader of the light receives. The shadow tests compare view and projection matrices, first as a
// new light has them and then after UpdateShadowProjection has rebuilt them from direction, target
// and zoom. Matrices are compared with a small tolerance, because they come out of trigonometry
// and normalising, while plain stored values are mostly compared exactly.
class LightsTest : public SceneObjectsFixture
{
protected:
    CLightType& OnlyLightType()
    {
        EXPECT_EQ(_pGraphics->GetLightTypes().size(), 1u);
        return *_pGraphics->GetLightTypes().front().second;
    }
};

// Compares all sixteen elements with a tolerance of 1e-5 and goes on after a mismatch, so a
// failing test prints the row and column of every element that differs.
void ExpectNear(const CMatrix4& actual, const CMatrix4& expected)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], 1e-5f) << i << "," << j;
}

// The eye of a look-at view: minus its translation turned back by the rotation.
CVector3 EyeOf(const CMatrix4& view)
{
    // A view matrix takes the eye to the origin, so its inverse takes the origin to the eye. With
    // row vectors that point is the translation row, m[3][0] to m[3][2].
    CMatrix4 inverse = view;
    inverse.Invert();
    return CVector3(inverse.m[3][0], inverse.m[3][1], inverse.m[3][2]);
}
}

TEST_F(LightsTest, EveryKeyReachesTheLightInItsField)
{
    MakeGraphics();
    // Read returns the errors as text, so an empty string means that every key was accepted. The
    // numbers within a colour or vector differ, so a swapped component shows up in the checks
    // below.
    EXPECT_EQ(Read("lightTypes = { lightType = { name = \"CityLight2\" light = \"SpotLight\"\n"
                   "  diffuse = { 1 0.5 0.25 1 } specular = { 0.1 0.2 0.3 0.4 } ambient = { 0.5 0.6 0.7 0.8 }\n"
                   "  position = { 1 2 3 } direction = { 0 -1 0 } attenuation = { 1 0.1 0.01 }\n"
                   "  range = 30 falloff = 2 theta = 0.5 phi = 0.75 } }"),
              "");
    CLight* pLight = _pGraphics->CreateLight("CityLight2");
    ASSERT_NE(pLight, nullptr);
    SLight light;
    pLight->GetLight(&light);
    // "SpotLight" makes a point light, as "PointLight" does.
    EXPECT_EQ(light._eType, _LIGHT_POINT_);
    EXPECT_FLOAT_EQ(light._diffuse.g, 0.5f);
    EXPECT_FLOAT_EQ(light._specular.a, 0.4f);
    EXPECT_FLOAT_EQ(light._ambient.b, 0.7f);
    EXPECT_EQ(light._position, CVector3(1, 2, 3));
    EXPECT_EQ(light._direction, CVector3(0, -1, 0));
    EXPECT_FLOAT_EQ(light._fAttenuation1, 0.1f);
    EXPECT_FLOAT_EQ(light._fAttenuation2, 0.01f);
    EXPECT_FLOAT_EQ(light._fRange, 30.0f);
    EXPECT_FLOAT_EQ(light._fFalloff, 2.0f);
    EXPECT_FLOAT_EQ(light._fTheta, 0.5f);
    EXPECT_FLOAT_EQ(light._fPhi, 0.75f);
}

TEST_F(LightsTest, TheKindIsTakenFromTheExactName)
{
    MakeGraphics();
    struct SCase
    {
        const char* pKind;
        ELightType eType;
    };
    // The match is exact and case counts: "pointlight" is no known kind and ends as a spot light,
    // as the empty name does. So the spot kind is what remains when no name matches, while the
    // word "SpotLight" itself gives a point light.
    for (const SCase& test : {SCase{"PointLight", _LIGHT_POINT_}, SCase{"SpotLight", _LIGHT_POINT_},
                              SCase{"DirectionalLight", _LIGHT_DIRECTIONAL_}, SCase{"pointlight", _LIGHT_SPOT_},
                              SCase{"", _LIGHT_SPOT_}})
    {
        SCOPED_TRACE(test.pKind);
        CLightType type;
        // The reader works over this buffer through the memory file, so the buffer is declared
        // first and is destroyed after the reader.
        CByteBuffer buffer;
        const std::string sText = std::string("light = \"") + test.pKind + "\"";
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test.gfx");
        reader.ReadObject(type);
        CLight* pLight = type.CreateLight();
        SLight light;
        // GetLight returns the record it was given, which lets the check read the kind straight
        // from the call.
        EXPECT_EQ(pLight->GetLight(&light)->_eType, test.eType);
        // A light made directly from a type belongs to the caller.
        delete pLight;
    }
}

TEST_F(LightsTest, APointLightOfOnlyItsKindIsBlackAndLightsAreCopies)
{
    MakeGraphics();
    // With no colour, position or range in the text, the values checked below can come from
    // nothing but the type's own defaults.
    Read("lightTypes = { lightType = { name = \"lamp\" light = \"PointLight\" } }");
    CLight* pFirst = _pGraphics->CreateLight("lamp");
    CLight* pSecond = _pGraphics->CreateLight("lamp");
    ASSERT_NE(pFirst, nullptr);
    SLight light;
    pFirst->GetLight(&light);
    EXPECT_EQ(light._eType, _LIGHT_POINT_);
    EXPECT_EQ(light._diffuse.r + light._diffuse.a + light._ambient.g + light._specular.b, 0.0f);
    EXPECT_EQ(light._position, CVector3());
    EXPECT_EQ(light._direction, CVector3());
    EXPECT_EQ(light._fAttenuation0 + light._fRange, 0.0f);
    // Turning the first light red must not reach the second one. Its red stays 0 because both
    // lights hold their own values, not a record shared through the type.
    pFirst->SetDiffuse(1, 0, 0, 1);
    SLight second;
    EXPECT_EQ(pSecond->GetLight(&second)->_diffuse.r, 0.0f);
    EXPECT_NE(pFirst, pSecond);
    // A light type is no object type: it cannot stand among the object types.
    EXPECT_EQ(_pGraphics->GetObjectType("lamp"), nullptr);
}

TEST_F(LightsTest, ANewLightIsASpotLightLookingStraightDown)
{
    const CLight light;
    SLight record;
    light.GetLight(&record);
    EXPECT_EQ(record._eType, _LIGHT_SPOT_);
    EXPECT_EQ(record._diffuse.r + record._diffuse.g + record._diffuse.b + record._diffuse.a, 0.0f);
    EXPECT_EQ(record._fAttenuation0 + record._fAttenuation1 + record._fAttenuation2, 0.0f);
    // The up vector is +x because the light looks along -y. An up vector of +y would be parallel
    // to the view direction and leave the sideways axis undefined.
    ExpectNear(*light.GetShadowView(),
               CMatrix4::LookAtLH(CVector3(0, 0, 0), CVector3(0, -1, 0), CVector3(1, 0, 0)));
    // The box -10..10 both ways and depth 1 to 50: its corners reach the edges of the view.
    const CMatrix4& projection = *light.GetShadowProjection();
    // Traced through the box: x = 10 / 10 = 1, y = -10 / 10 = -1 and depth (50 - 1) / (50 - 1) =
    // 1. The near plane at depth 1 gives (1 - 1) / 49 = 0 in the last check.
    const CVector3 corner = CVector3(10, -10, 50).TransformCoord(projection);
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, -1.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 1.0f, 1e-5f);
    EXPECT_NEAR(CVector3(-10, 10, 1).TransformCoord(projection).z, 0.0f, 1e-5f);
}

TEST_F(LightsTest, TheSetterValuesComeBackExactly)
{
    CLight light;
    // The values from here on are nearly all different, so a setter that writes to a neighbouring
    // field is noticed.
    light.SetType(_LIGHT_DIRECTIONAL_);
    light.SetDiffuse(0.1f, 0.2f, 0.3f, 0.4f);
    light.SetSpecular(1, 2, 3, 4);
    light.SetAmbient(5, 6, 7, 8);
    light.SetLightPosition(9, 10, 11);
    light.SetLightDirection(12, 13, 14);
    light.SetAttenuation(15, 16, 17);
    light.SetTheta(18);
    light.SetPhi(19);
    light.SetRange(20);
    light.SetFalloff(21);
    SLight record;
    light.GetLight(&record);
    EXPECT_EQ(record._eType, _LIGHT_DIRECTIONAL_);
    EXPECT_EQ(record._diffuse.b, 0.3f);
    EXPECT_EQ(record._specular.a, 4.0f);
    EXPECT_EQ(record._ambient.r, 5.0f);
    EXPECT_EQ(record._position, CVector3(9, 10, 11));
    // 15 + 17 = 32, and below 18 + 19 + 20 + 21 = 78. Small whole numbers add without rounding in
    // a float, so exact comparison holds.
    EXPECT_EQ(record._fAttenuation0 + record._fAttenuation2, 32.0f);
    EXPECT_EQ(record._fTheta + record._fPhi + record._fRange + record._fFalloff, 78.0f);
    CVector3 direction;
    EXPECT_EQ(light.GetLightDirection(&direction), &direction);
    EXPECT_EQ(direction, CVector3(12, 13, 14));
}

TEST_F(LightsTest, TheShadowBoxGrowsWithTheZoomAndTheEyeStandsSixtyDirectionsBack)
{
    CLight light;
    light.SetLightDirection(0, -1, 0);
    const CVector3 target(5, 0, 7);
    // Zoom 0 gives the smallest box tested here, 50 by 70, and zoom 1 below gives 200 by 250. The
    // depth range stays 10 to 200 for both.
    light.UpdateShadowProjection(nullptr, target, 0.0f);
    ExpectNear(*light.GetShadowProjection(), CMatrix4::OrthoLH(50, 70, 10, 200));
    // The eye is the target minus sixty times the direction: (5, 0, 7) - 60 * (0, -1, 0) = (5, 60,
    // 7). The zoom does not move it, as the view for zoom 1 below has the same eye.
    const CVector3 eye = EyeOf(*light.GetShadowView());
    EXPECT_NEAR(eye.x, 5.0f, 1e-4f);
    EXPECT_NEAR(eye.y, 60.0f, 1e-4f);
    EXPECT_NEAR(eye.z, 7.0f, 1e-4f);
    light.UpdateShadowProjection(nullptr, target, 1.0f);
    ExpectNear(*light.GetShadowProjection(), CMatrix4::OrthoLH(200, 250, 10, 200));
    ExpectNear(*light.GetShadowView(), CMatrix4::LookAtLH(CVector3(5, 60, 7), CVector3(5, 59, 7), CVector3(1, 0, 0)));
}

TEST_F(LightsTest, ASlantedLightNarrowsTheBoxAndALongDirectionMovesTheEyeFurther)
{
    CLight light;
    // (0.6, -0.8) gives a = 0.6; (0, -0.8) gives b = 0.
    light.SetLightDirection(0.6f, -0.8f, 0.0f);
    // The lean along x shortens the second side of the box to cos(0.6) * 70, about 57.8, while b =
    // 0 leaves the first side at its full 50.
    light.UpdateShadowProjection(nullptr, CVector3(), 0.0f);
    ExpectNear(*light.GetShadowProjection(), CMatrix4::OrthoLH(50.0f, std::cos(0.6f) * 70.0f, 10, 200));
    // The direction is used at its given length, not normalised: with length 2 the eye stands at y
    // = 2 + 60 * 2 = 122 instead of 62.
    light.SetLightDirection(0, -2, 0);
    light.UpdateShadowProjection(nullptr, CVector3(1, 2, 3), 0.5f);
    const CVector3 eye = EyeOf(*light.GetShadowView());
    EXPECT_NEAR(eye.y, 122.0f, 1e-3f);
    EXPECT_NEAR(eye.x, 1.0f, 1e-4f);
}
