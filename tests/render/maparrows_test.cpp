// The arrow type of the *.gfx files and the arched map arrows it makes: the ribbon and bar
// geometry, the yaw, the textures held, the material parameters and the drawing calls.
#include <cmath>

#include "render/arrowtype.h"
#include "render/mapoverlayobject.h"
#include "render/materialparameters.h"
#include "render/primitivebuffer.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
// Checks map arrows in two layers. The static BuildGeometry is called with plain numbers, and its
// vertex positions, texture coordinates and yaw are compared with values worked out by hand. The
// other tests go the whole way, from script text through a loaded arrow type to an arrow object,
// and then look at texture reference counts, matrices and the calls recorded by the device. A type
// has to be read and loaded before an arrow is made from it. Arrows made without a scene are
// deleted by the test, and the one made in a scene is destroyed through the graphics object.
constexpr float PI = 3.14159265f;

class MapArrowsTest : public SceneObjectsFixture
{
protected:
    // Reads a single type under the fixed name "moveArrow", which MakeArrow later asks for, with
    // the given keys added to the entry. LoadAllTypes has to follow the reading, because the type
    // takes its textures at load, and the reference counts checked by the tests rest on that.
    CArrowType& ReadArrowType(const std::string& sKeys)
    {
        MakeGraphics();
        EXPECT_EQ(Read("objectTypes = { arrowType = { name = \"moveArrow\" " + sKeys + " } }"), "");
        _pGraphics->LoadAllTypes();
        CArrowType* pType = dynamic_cast<CArrowType*>(_pGraphics->GetObjectType("moveArrow"));
        EXPECT_NE(pType, nullptr);
        return *pType;
    }

    // Start and end are passed as pure translations, so the arrow gets its heading from the two
    // points alone. No scene is given, so the caller owns the arrow and deletes it. The result is
    // null if no arrow was made.
    CMapOverlayObject* MakeArrow(const CVector3& start, const CVector3& end)
    {
        CGraphicsObject* pObject = _pGraphics->CreateArrowObject(
            "moveArrow", nullptr, CMatrix4::Translation(start.x, start.y, start.z),
            CMatrix4::Translation(end.x, end.y, end.z));
        return dynamic_cast<CMapOverlayObject*>(pObject);
    }

    // Counts the recorded draws with the given primitive kind (argument 0) and primitive count
    // (argument 2). The argument between them is left unchecked, so a draw matches wherever its
    // vertices start.
    std::size_t DrawsOf(EPrimitive ePrimitive, std::uint32_t iCount)
    {
        std::size_t iDraws = 0;
        for (const auto& call : Device().GetCalls("DrawPrimitive"))
            if (call._aiArgs.size() >= 3 && call._aiArgs[0] == static_cast<std::uint32_t>(ePrimitive)
                && call._aiArgs[2] == iCount)
                ++iDraws;
        return iDraws;
    }
};

// An arrow one unit long along +x with half width 0.05, height 2 and heading 0.2. The tests vary
// nothing but how far along the arch it ends and the style of its middle.
CMapOverlayObject::SGeometry Unit(float fEndAt, std::int32_t iStyle)
{
    return CMapOverlayObject::BuildGeometry(CVector3(0, 0, 0), CVector3(1, 0, 0), 0.05f, 2.0f, fEndAt, 0.2f, iStyle);
}
}

TEST_F(MapArrowsTest, ATypeWithoutShapeKeysHasItsDefaultsAndIsNeverPicked)
{
    CArrowType& type = ReadArrowType("textureFile = \"gfx/bar.tga\"");
    EXPECT_FLOAT_EQ(type.GetHeading(), 0.2f);
    EXPECT_FLOAT_EQ(type.GetEndAt(), 1.0f);
    EXPECT_EQ(type.GetSize(), 0.0f);
    EXPECT_TRUE(type.GetColour().IsWhite());
    EXPECT_EQ(type.GetEffect(), nullptr);
    // -1 is the answer for no hit, and below for no height, so an arrow type never takes part in
    // picking or in height queries at these points.
    EXPECT_EQ(type.Pick(0, 1, 0, 0, -1, 0, nullptr, 0), -1.0f);
    EXPECT_EQ(type.GetHeightAt(0, 0), -1.0f);
}

TEST_F(MapArrowsTest, EveryKeyIsRead)
{
    // Each number differs from the default checked in the test above, so a key that was skipped
    // cannot pass. The two colours have different green values, which tells color and colortwo
    // apart.
    CArrowType& type = ReadArrowType("textureFile = \"gfx/bar.tga\" bodytexture = \"gfx/striped.tga\" size = 0.05 "
                                     "height = 0.4 heading = 0.3 endAt = 0.5 type = 2 color = { 1 0 0 1 } "
                                     "colortwo = { 0 1 0 1 }");
    EXPECT_FLOAT_EQ(type.GetSize(), 0.05f);
    EXPECT_FLOAT_EQ(type.GetHeight(), 0.4f);
    EXPECT_FLOAT_EQ(type.GetHeading(), 0.3f);
    EXPECT_FLOAT_EQ(type.GetEndAt(), 0.5f);
    EXPECT_EQ(type.GetArrowKind(), 2);
    EXPECT_EQ(type.GetColour().GetGreen(), 0.0f);
    EXPECT_EQ(type.GetColourTwo().GetGreen(), 1.0f);
    EXPECT_EQ(type.GetBodyTextureFile(), "gfx/striped.tga");
}

TEST_F(MapArrowsTest, TheTexturesAreHeldFromLoadToUnloadAndReleasedOnce)
{
    CArrowType& type = ReadArrowType("textureFile = \"gfx/bar.tga\" bodytexture = \"gfx/striped.tga\"");
    EXPECT_EQ(RefsOf("gfx/bar.tga"), 1);
    EXPECT_EQ(RefsOf("gfx/striped.tga"), 1);
    // A second hold on the bar texture exposes a double release. The first Unload drops the type's
    // own hold and leaves this one. If the second Unload released again, the count would be 0
    // instead of 1.
    _pGraphics->GetTextureHandler().LoadTexture("gfx/bar.tga", true);
    type.Unload(_pGraphics);
    type.Unload(_pGraphics);
    EXPECT_EQ(RefsOf("gfx/bar.tga"), 1);
    EXPECT_EQ(RefsOf("gfx/striped.tga"), 0);
    EXPECT_EQ(type.GetTextureId(), -1);
    EXPECT_EQ(type.GetBodyTextureId(), -1);
}

TEST_F(MapArrowsTest, AUnitArrowArchesOverAHundredSegments)
{
    // One unit of length gives 100 segments. The arch step is 2 / (100 + 5), as the arch runs over
    // a span of 2 from -1 to 1.
    const CMapOverlayObject::SGeometry geometry = Unit(1.0f, 0);
    EXPECT_EQ(geometry._iSegments, 100);
    EXPECT_FLOAT_EQ(geometry._fArchStep, 2.0f / 105.0f);
    // 109 is 100 + 9: three start vertices p[0] to p[2], the body i = 1 to 99 in p[3] to p[101],
    // and seven for the head in p[102] to p[108].
    ASSERT_EQ(geometry._aPositions.size(), 109u);
    const auto& p = geometry._aPositions;
    EXPECT_EQ(p[0].y, 0.0f);
    EXPECT_EQ(p[1].y, 0.0f);
    // The third start vertex and the first body vertex lie at the arch's first height.
    EXPECT_NEAR(p[2].y, 0.075f * 2.0f, 0.001f);
    EXPECT_NEAR(p[3].y, p[2].y, 1e-6f);
    // Vertex i of the body is p[i + 2]: the top falls between i = 51 and i = 52.
    EXPECT_LT(p[53].y, 2.0f);
    EXPECT_LT(p[54].y, 2.0f);
    EXPECT_NEAR(std::max(p[53].y, p[54].y), 2.0f, 0.001f);
    EXPECT_NEAR(p[101].y, 0.181f * 2.0f, 0.002f);
    // The head comes down to the end point at the full length.
    EXPECT_EQ(p[103], CVector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(p[107], CVector3(1.0f, 0.0f, 0.0f));
    // The head is 2.1 times as wide as the body, so its corners lie at 0.105 on either side of the
    // line.
    EXPECT_NEAR(p[104].z, -2.1f * 0.05f, 1e-6f);
    EXPECT_NEAR(p[108].z, 2.1f * 0.05f, 1e-6f);
    // Outside the middle the sides alternate, starting on the negative side.
    EXPECT_NEAR(p[3].z, -0.05f, 1e-6f);
    EXPECT_NEAR(p[4].z, 0.05f, 1e-6f);
    // The positive side has v = 1. Along the arrow u is twice the x position, so the texture
    // repeats every half unit.
    EXPECT_EQ(geometry._aTexCoords[4].y, 1.0f);
    EXPECT_NEAR(geometry._aTexCoords[4].x, 2.0f * p[4].x, 1e-6f);
    // The bar: two triangles just above the arch around its middle.
    ASSERT_EQ(geometry._aBarPositions.size(), 6u);
    EXPECT_NEAR(geometry._aBarPositions[0].z, -geometry._aBarPositions[2].z, 1e-7f);
    EXPECT_NEAR(std::fabs(geometry._aBarPositions[0].z), 0.06f, 1e-6f);
    EXPECT_GT(geometry._aBarPositions[0].y, 0.01f);
}

TEST_F(MapArrowsTest, HalfTheArchEndsNearItsTop)
{
    const CMapOverlayObject::SGeometry geometry = Unit(0.5f, 0);
    // Ending early does not take vertices away. The same 100 segments are spread over half the
    // arch, so the layout of p and the indices used by the tests stay valid.
    ASSERT_EQ(geometry._aPositions.size(), 109u);
    // Half the arch halves the step to 1 / 105. The last body vertex then has t = 100 / 105 - 1,
    // about -0.048, and 1 - t * t is about 0.998. The head still drops to height 0.
    EXPECT_NEAR(geometry._aPositions[101].y, 0.998f * 2.0f, 0.001f);
    EXPECT_EQ(geometry._aPositions[103].y, 0.0f);
}

TEST_F(MapArrowsTest, MiddleStylesShapeTheMiddleAndAnUnknownStyleLeavesItOut)
{
    // The middle section is 41 < i < 59: seventeen vertices.
    EXPECT_EQ(Unit(1.0f, 3)._aPositions.size(), 109u - 17u);
    const CMapOverlayObject::SGeometry thick = Unit(1.0f, 1);
    ASSERT_EQ(thick._aPositions.size(), 109u);
    // Body vertex 50 lies inside the middle section. Style 1 adds a fixed 0.03 to the half width,
    // giving 0.08, and sets the texture coordinates to zero there.
    EXPECT_NEAR(std::fabs(thick._aPositions[50 + 2].z), 0.05f + 0.03f, 1e-6f);
    EXPECT_EQ(thick._aTexCoords[50 + 2], CVector2(0, 0));
    const CMapOverlayObject::SGeometry bulge = Unit(1.0f, 2);
    // Style 2 adds an amount that depends on the place in the section: here 0.05 + 0.08 * (1 - 0.5
    // / 9), about 0.126.
    EXPECT_NEAR(std::fabs(bulge._aPositions[50 + 2].z), 0.05f + 0.08f * (1.0f - 0.5f / 9.0f), 1e-5f);
    // The bounds of the section are exclusive, so i = 41 still has the plain half width.
    EXPECT_NEAR(std::fabs(Unit(1.0f, 0)._aPositions[41 + 2].z), 0.05f, 1e-6f);
}

TEST_F(MapArrowsTest, TheYawPointsFromStartToEnd)
{
    // The start is not the origin, so a yaw taken from the end point alone, instead of from the
    // difference, would fail.
    const auto yaw = [](const CVector3& end) {
        return CMapOverlayObject::BuildGeometry(CVector3(1, 0, 1), end, 0.05f, 1, 1, 0.2f, 0)._fYaw;
    };
    EXPECT_NEAR(yaw(CVector3(1, 0, 3)), PI / 2.0f, 1e-6f);
    EXPECT_NEAR(yaw(CVector3(1, 0, -3)), -PI / 2.0f, 1e-6f);
    // Here the difference is (-1, 0.5) in x and z. An arctangent of the quotient would fold this
    // into the range below a quarter turn, so the check makes sure that the signs of both parts
    // count.
    EXPECT_GT(std::fabs(yaw(CVector3(0, 0, 1.5f))), PI / 2.0f);
    // The rotation turns +x towards the end.
    const CVector3 forward = CVector3(1, 0, 0).TransformNormal(CMapOverlayObject::YawRotation(PI / 2.0f));
    EXPECT_NEAR(forward.x, 0.0f, 1e-6f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-6f);
}

TEST_F(MapArrowsTest, AnArrowTooShortForTwoSegmentsBuildsAndDrawsNothing)
{
    ReadArrowType("textureFile = \"gfx/bar.tga\"");
    // 0.015 units at 100 segments a unit is 1.5, which is less than two segments. The object is
    // still made, but without body and bar, and Render has to cope with both being null.
    CMapOverlayObject* pArrow = MakeArrow(CVector3(0, 0, 0), CVector3(0.015f, 0, 0));
    ASSERT_NE(pArrow, nullptr);
    EXPECT_EQ(pArrow->GetBody(), nullptr);
    EXPECT_EQ(pArrow->GetBar(), nullptr);
    Device().ClearCalls();
    pArrow->Render(_pGraphics, &Device(), nullptr, 0, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitive"), 0u);
    delete pArrow;
}

TEST_F(MapArrowsTest, AnArrowTooLongForOneStripBuildsNothing)
{
    MakeGraphics();
    // The longest arrow that still builds has _MAX_SEGMENTS_ segments and, as with the unit arrow,
    // nine more vertices. A length of 700 would need 70000 segments, so it gives empty geometry
    // and a line in the log.
    const float fLast = static_cast<float>(CMapOverlayObject::_MAX_SEGMENTS_) / 100.0f;
    EXPECT_EQ(CMapOverlayObject::BuildGeometry(CVector3(), CVector3(fLast, 0, 0), 0.05f, 1, 1, 0.2f, 0)._aPositions.size(),
              static_cast<std::size_t>(CMapOverlayObject::_MAX_SEGMENTS_ + 9));
    EXPECT_TRUE(CMapOverlayObject::BuildGeometry(CVector3(), CVector3(700, 0, 0), 0.05f, 1, 1, 0.2f, 0)._aPositions.empty());
    EXPECT_TRUE(_pLog->Contains("too many segments"));
    // Every ordering comparison with NaN is false, so a simple test for too long or too short
    // could let such a length through. It has to end in empty geometry too.
    const float fNan = std::nanf("");
    EXPECT_TRUE(CMapOverlayObject::BuildGeometry(CVector3(), CVector3(fNan, 0, 0), 0.05f, 1, 1, 0.2f, 0)._aPositions.empty());
}

TEST_F(MapArrowsTest, AnArrowHoldsItsTexturesAndDrawsItsStripAndBar)
{
    ReadArrowType("textureFile = \"gfx/bar.tga\" size = 0.05 height = 0.4");
    CScene scene;
    CGraphicsObject* pObject = _pGraphics->CreateArrowObject("moveArrow", &scene, CMatrix4::Translation(0, 0, 0),
                                                             CMatrix4::Translation(0, 0, 1));
    CMapOverlayObject* pArrow = dynamic_cast<CMapOverlayObject*>(pObject);
    ASSERT_NE(pArrow, nullptr);
    EXPECT_EQ(pArrow->GetScene(), &scene);
    // The type names no body texture, yet the arrow holds both of these itself: the two counts
    // fall to 0 when it is destroyed at the end of the test.
    EXPECT_EQ(RefsOf("gfx/white.tga"), 1);
    EXPECT_EQ(RefsOf("gfx/striped.tga"), 1);
    EXPECT_EQ(pArrow->GetBodyTexture(), "gfx/white.tga");
    ASSERT_NE(pArrow->GetBar(), nullptr);
    EXPECT_EQ(pArrow->GetBar()->_iTextureId, _pGraphics->GetTextureHandler().GetTextureId("gfx/bar.tga"));
    EXPECT_EQ(pArrow->GetBody()->_iVertexCount, 109);
    // The arrow stands at its start turned towards its end.
    EXPECT_NEAR(pArrow->GetWorldMatrix()->m[0][2], 1.0f, 1e-6f);
    EXPECT_NEAR(pArrow->GetTime(), 0.0f, 0.0f);

    Device().ClearCalls();
    pArrow->Render(_pGraphics, &Device(), nullptr, 0, 0, 0);
    // A strip of 109 vertices makes 109 - 2 = 107 triangles. The bar is a list of six vertices, so
    // two triangles.
    EXPECT_EQ(DrawsOf(_PT_TRIANGLESTRIP_, 107), 1u);
    EXPECT_EQ(DrawsOf(_PT_TRIANGLELIST_, 2), 1u);
    // White draws untinted.
    EXPECT_EQ(Device().CountCalls("SetRenderState") > 0, true);
    for (const auto& call : Device().GetCalls("SetRenderState"))
        EXPECT_NE(call._aiArgs[0], static_cast<std::uint32_t>(_RS_TEXTUREFACTOR_));
    EXPECT_EQ(Device().GetRenderState(_RS_ALPHABLENDENABLE_), 0u);

    pArrow->SetColor(CColor(1, 0, 0, 1), true);
    Device().ClearCalls();
    pArrow->Render(_pGraphics, &Device(), nullptr, 0, 0, 0);
    // Render puts the texture factor back afterwards, so the final state cannot show the tint. The
    // recorded calls are searched for opaque red, 0xFFFF0000, instead.
    bool bTinted = false;
    for (const auto& call : Device().GetCalls("SetRenderState"))
        bTinted = bTinted || (call._aiArgs[0] == static_cast<std::uint32_t>(_RS_TEXTUREFACTOR_)
                              && call._aiArgs[1] == 0xFFFF0000u);
    EXPECT_TRUE(bTinted);
    // Switched off after the ribbon.
    EXPECT_EQ(Device().GetRenderState(_RS_TEXTUREFACTOR_), 0xFFFFFFFFu);

    _pGraphics->DestroyObject(pArrow, &scene);
    EXPECT_EQ(RefsOf("gfx/white.tga"), 0);
    EXPECT_EQ(RefsOf("gfx/striped.tga"), 0);
}

TEST_F(MapArrowsTest, MaterialParametersNameTheBodyTextureAndTheTranslucency)
{
    ReadArrowType("textureFile = \"gfx/bar.tga\"");
    CMapOverlayObject* pArrow = MakeArrow(CVector3(0, 0, 0), CVector3(1, 0, 0));
    ASSERT_NE(pArrow, nullptr);
    CMaterialParameters parameters;
    // The set starts empty. ApplyMaterial adds the two entries the arrow understands and leaves
    // the arrow as it was, so a caller can use an empty set to learn the names and then change the
    // values.
    pArrow->ApplyMaterial(parameters);
    EXPECT_EQ(parameters.GetCount(), 2u);
    EXPECT_NE(parameters.Find("tex0"), nullptr);
    EXPECT_NE(parameters.Find("transparent"), nullptr);
    EXPECT_EQ(pArrow->GetBodyTexture(), "gfx/white.tga");
    EXPECT_FALSE(pArrow->IsTranslucent());
    parameters["tex0"] = "gfx/water.tga";
    parameters["transparent"] = true;
    pArrow->ApplyMaterial(parameters);
    EXPECT_EQ(pArrow->GetBodyTexture(), "gfx/water.tga");
    // The arrow takes its own hold on the new texture and gives it up when deleted, as the last
    // check shows.
    EXPECT_EQ(RefsOf("gfx/water.tga"), 1);
    EXPECT_TRUE(pArrow->IsTranslucent());
    // A value of another kind changes nothing.
    parameters["tex0"] = 3;
    parameters["transparent"] = 1.0f;
    // An integer for the texture and a float for the flag are not converted. The arrow keeps the
    // texture and translucency from the call before.
    pArrow->ApplyMaterial(parameters);
    EXPECT_EQ(pArrow->GetBodyTexture(), "gfx/water.tga");
    EXPECT_TRUE(pArrow->IsTranslucent());
    delete pArrow;
    EXPECT_EQ(RefsOf("gfx/water.tga"), 0);
}

TEST_F(MapArrowsTest, ALocalMatrixKeepsTheHeading)
{
    ReadArrowType("textureFile = \"gfx/bar.tga\"");
    CMapOverlayObject* pArrow = MakeArrow(CVector3(0, 0, 0), CVector3(0, 0, 2));
    ASSERT_NE(pArrow, nullptr);
    // The matrix given is a pure translation, yet the turn towards +z has to survive: the arrow
    // puts its heading into the local matrix and takes the position from the argument.
    pArrow->SetLocalMatrix(CMatrix4::Translation(3, 0, 4));
    const CMatrix4& local = *pArrow->GetLocalMatrix();
    EXPECT_NEAR(local.m[0][2], 1.0f, 1e-6f);
    EXPECT_EQ(local.m[3][0], 3.0f);
    // AdjustMatrix gives the same combination of heading and position as a return value.
    const CMatrix4 adjusted = pArrow->AdjustMatrix(CMatrix4::Translation(1, 0, 0));
    EXPECT_NEAR(adjusted.m[0][2], 1.0f, 1e-6f);
    EXPECT_EQ(adjusted.m[3][0], 1.0f);
    // The world matrix is taken exactly as given, without the heading. A caller that sets it
    // directly has to include the turn.
    pArrow->SetWorldMatrix(CMatrix4::Translation(5, 5, 5));
    EXPECT_EQ(*pArrow->GetWorldMatrix(), CMatrix4::Translation(5, 5, 5));
    delete pArrow;
}
