// The primitive and panel types of the *.gfx files and their objects: the water surface
// (which draws nothing and is never picked) and the camera-facing panel.
#include "render/effect.h"
#include "render/effectparameters.h"
#include "render/panel3dobject.h"
#include "render/paneltype.h"
#include "render/primitivebuffer.h"
#include "render/primitivetype.h"
#include "render/waterobject.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
// An effect file of one technique whose fragment program declares the given uniforms.
std::vector<std::uint8_t> EffectFile(const std::string& sUniforms)
{
    // The uniforms go ahead of main in the fragment program; the vertex program stays the same for
    // each test.
    const std::string sText = "technique WaterShader_2_0\n{\n    pass P0\n    {\n        vertex {{\n"
                              "void main() { gl_Position = vec4(0.0); }\n        }}\n        fragment {{\n"
                            + sUniforms + "\nvoid main() { }\n        }}\n    }\n}\n";
    return std::vector<std::uint8_t>(sText.begin(), sText.end());
}

// Fixture that takes type entries from text to live objects. ReadTypes creates the graphics,
// parses the entries and loads the types, and MakeWater then creates an object from the registered
// type. An effect file has to be in the folder before MakeWater runs, because the object looks for
// it when it is created.
class WaterPanelsTest : public SceneObjectsFixture
{
protected:
    void ReadTypes(const std::string& sEntries)
    {
        MakeGraphics();
        // Read returns the error text, so an empty string means the entries were accepted.
        // LoadAllTypes comes after it because it works on the types that Read has registered.
        EXPECT_EQ(Read("objectTypes = { " + sEntries + " }"), "");
        _pGraphics->LoadAllTypes();
    }

    // The caller owns the object and deletes it. The result is null if the type creates something
    // other than a water object.
    CWaterObject* MakeWater(const char* pTexture = "gfx/water.tga")
    {
        ReadTypes(std::string("primitiveType = { name = \"water\" textureFile = \"") + pTexture
                  + "\" size = { 10 20 } position = { 1 2 3 } }");
        return dynamic_cast<CWaterObject*>(_pGraphics->CreateObject("water", nullptr));
    }

    // Null means either no effect or no such parameter, so tests that expect a missing parameter
    // first assert that the effect exists.
    const CEffectParameters::SValue* Parameter(CWaterObject& water, const char* pName)
    {
        return water.GetEffect() != nullptr ? water.GetEffect()->GetParameters().Find(pName) : nullptr;
    }
};
}

TEST_F(WaterPanelsTest, SizeListsAppendAndMissingNumbersReadAsZero)
{
    // The size key appears twice: the second list is added to the first, giving 10, 20, 30, and
    // does not replace it.
    ReadTypes("primitiveType = { name = \"water\" textureFile = \"gfx/water.tga\" size = { 10 20 } "
              "position = { 4 } size = { 30 } }");
    CPrimitiveType* pType = dynamic_cast<CPrimitiveType*>(_pGraphics->GetObjectType("water"));
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->GetSizeValues(), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(pType->GetPositionValues(), std::vector<float>{4});
    CWaterObject* pWater = dynamic_cast<CWaterObject*>(_pGraphics->CreateObject("water", nullptr));
    ASSERT_NE(pWater, nullptr);
    EXPECT_EQ(pWater->GetSizeX(), 10.0f);
    EXPECT_EQ(pWater->GetSizeY(), 20.0f);
    // Only one position number was given, so x is 4 while y and z fall back to 0.
    EXPECT_EQ(pWater->GetPlace(), CVector3(4, 0, 0));
    // A distance of -1 is the answer for a miss.
    EXPECT_EQ(pType->Pick(0, 0, 0, 0, 0, 1, nullptr, 0), -1.0f);
    delete pWater;
}

TEST_F(WaterPanelsTest, AListThatStopsAtTheEndOfTheInputKeepsItsNumbers)
{
    MakeGraphics();
    // The input ends inside the size list, so the result of Read is not checked and ReadTypes,
    // which demands an empty error, cannot be used. The word x is skipped, and 1 and 2 are kept
    // although no closing brace follows.
    Read("objectTypes = { primitiveType = { name = \"water\" size = { 1 x 2");
    ASSERT_EQ(_pGraphics->GetObjectTypes().size(), 1u);
    CPrimitiveType* pType = dynamic_cast<CPrimitiveType*>(_pGraphics->GetObjectTypes()[0].second);
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->GetSizeValues(), (std::vector<float>{1, 2}));
}

TEST_F(WaterPanelsTest, TheWaterTriangleBindsBothTexturesAndIsNeverHitOrDrawn)
{
    // Both samplers are declared, so both textures have a parameter to be bound to.
    _pFolder->Write("gfx/FX/water.fx", EffectFile("uniform sampler2D tex0;\nuniform sampler2D tex1;"));
    CWaterObject* pWater = MakeWater();
    ASSERT_NE(pWater, nullptr);
    // The object is named after its texture file, not after the type name "water".
    EXPECT_EQ(pWater->GetName(), "gfx/water.tga");
    ASSERT_NE(pWater->GetPrimitive(), nullptr);
    EXPECT_EQ(pWater->GetPrimitive()->_iVertexCount, 3u);
    EXPECT_EQ(pWater->GetPrimitive()->_iStride, 32u);
    EXPECT_EQ(pWater->GetPrimitive()->_iTextureId, _pGraphics->GetTextureHandler().GetTextureId("gfx/water.tga"));
    // The entry never mentions this texture: the water object takes the reference itself and gives
    // it back when deleted, as the last line of the test checks.
    EXPECT_EQ(RefsOf("gfx/oceanBump.tga"), 1);
    ASSERT_NE(pWater->GetEffect(), nullptr);
    ASSERT_NE(Parameter(*pWater, "tex1"), nullptr);
    EXPECT_EQ(Parameter(*pWater, "tex1")->_pTexture, _pGraphics->GetTextureHandler().FindTexture("gfx/oceanBump.tga"));
    ASSERT_NE(Parameter(*pWater, "tex0"), nullptr);
    EXPECT_NE(Parameter(*pWater, "tex0")->_pTexture, nullptr);
    CMatrix4 view;
    // Straight ahead, straight down and slanted: no direction may give a hit.
    for (const CVector3& direction : {CVector3(0, 0, 1), CVector3(0, -1, 0), CVector3(0.1f, 0.1f, 1)})
        EXPECT_EQ(pWater->HitTest(0, 0, &view, direction.x, direction.y, direction.z, nullptr, 0), -1.0f);
    Device().ClearCalls();
    // The object is shown first, so the missing draw call cannot be put down to a hidden object.
    // Clearing the calls beforehand limits the count to this one Render.
    pWater->Show();
    pWater->Render(_pGraphics, &Device(), &view, 0, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawPrimitive"), 0u);
    delete pWater;
    EXPECT_EQ(RefsOf("gfx/oceanBump.tga"), 0);
}

TEST_F(WaterPanelsTest, AnEffectWithoutTheTextureParametersLeavesThemUnbound)
{
    // Near misses on purpose: tex0value merely begins with tex0, and tex1 stands only in a
    // comment. A plain text search for the names would wrongly find both.
    _pFolder->Write("gfx/FX/water.fx", EffectFile("uniform float tex0value;\n// tex1"));
    CWaterObject* pWater = MakeWater();
    ASSERT_NE(pWater, nullptr);
    ASSERT_NE(pWater->GetEffect(), nullptr);
    EXPECT_EQ(Parameter(*pWater, "tex0"), nullptr);
    EXPECT_EQ(Parameter(*pWater, "tex1"), nullptr);
    delete pWater;
}

TEST_F(WaterPanelsTest, ATextureNotLoadedBindsNothingAndAMissingEffectIsLogged)
{
    _pFolder->Write("gfx/FX/water.fx", EffectFile("uniform sampler2D tex0;"));
    CWaterObject* pWater = MakeWater("gfx/none.tga");
    ASSERT_NE(pWater, nullptr);
    ASSERT_NE(Parameter(*pWater, "tex0"), nullptr);
    // The parameter exists because the effect declares it, but it holds no texture since
    // gfx/none.tga was not loaded.
    EXPECT_EQ(Parameter(*pWater, "tex0")->_pTexture, nullptr);
    delete pWater;
    // The type stays registered and only the effect file goes. The next object looks for the file
    // again and is still created, only without an effect.
    std::filesystem::remove(_pFolder->Path("gfx/FX/water.fx"));
    CWaterObject* pWithout = dynamic_cast<CWaterObject*>(_pGraphics->CreateObject("water", nullptr));
    ASSERT_NE(pWithout, nullptr);
    EXPECT_EQ(pWithout->GetEffect(), nullptr);
    // The path is matched as logged, with its doubled slashes and in lower case.
    EXPECT_TRUE(_pLog->Contains("The water effect gfx//fx//water.fx could not be made"));
    delete pWithout;
}

TEST_F(WaterPanelsTest, PanelAndPrimitiveTypesHoldTheirTextureByNameOnce)
{
    ReadTypes("panelType = { name = \"panel\" textureFile = \"gfx/bar.tga\" } "
              "primitiveType = { name = \"water\" textureFile = \"gfx/bar.tga\" }");
    // Two types naming the same file hold one reference each.
    EXPECT_EQ(RefsOf("gfx/bar.tga"), 2);
    for (const char* pName : {"panel", "water"})
    {
        CObjectType* pType = _pGraphics->GetObjectType(pName);
        ASSERT_NE(pType, nullptr);
        // The second call must release nothing. If it did, unloading the panel type twice would
        // already take away the reference that the water type still holds.
        pType->Unload(_pGraphics);
        pType->Unload(_pGraphics);
    }
    EXPECT_EQ(RefsOf("gfx/bar.tga"), 0);
}

TEST_F(WaterPanelsTest, APanelIsPickedThroughEitherTriangleOfItsSquare)
{
    ReadTypes("panelType = { name = \"panel\" textureFile = \"gfx/bar.tga\" }");
    CPanel3dObject* pPanel = dynamic_cast<CPanel3dObject*>(_pGraphics->CreateObject("panel", nullptr));
    ASSERT_NE(pPanel, nullptr);
    struct SCase
    {
        float fX;
        float fY;
        float fDistance;
    };
    // The camera stands 5 units in front of the panel's plane and looks straight at it, so a hit
    // is 5 away. The points (0.25, 0.25) and (0.75, 0.75) lie on opposite sides of the diagonal
    // from (1, 0) to (0, 1); x = 1.5 and y = -0.2 are off the square.
    for (const SCase& test : {SCase{0.5f, 0.5f, 5.0f}, SCase{0.25f, 0.25f, 5.0f}, SCase{0.75f, 0.75f, 5.0f},
                              SCase{1.5f, 0.5f, -1.0f}, SCase{0.5f, -0.2f, -1.0f}})
    {
        SCOPED_TRACE(test.fX);
        const CMatrix4 view = CMatrix4::LookAtLH(CVector3(test.fX, test.fY, -5), CVector3(test.fX, test.fY, 0),
                                                 CVector3(0, 1, 0));
        EXPECT_NEAR(pPanel->HitTest(0, 0, &view, 0, 0, 1, nullptr, 0), test.fDistance, 1e-4f);
    }
    // Without a view matrix the panel reports a miss and does not read through the null pointer.
    EXPECT_EQ(pPanel->HitTest(0, 0, nullptr, 0, 0, 1, nullptr, 0), -1.0f);
    delete pPanel;
}

TEST_F(WaterPanelsTest, APanelTurnsToTheLastViewAndDrawsItsStripThenItsSquare)
{
    ReadTypes("panelType = { name = \"panel\" textureFile = \"gfx/bar.tga\" }");
    CPanel3dObject* pPanel = dynamic_cast<CPanel3dObject*>(_pGraphics->CreateObject("panel", nullptr));
    ASSERT_NE(pPanel, nullptr);
    // The entry names only gfx/bar.tga; the panel itself adds a reference to the white texture and
    // drops it on deletion.
    EXPECT_EQ(RefsOf("gfx/white.tga"), 1);
    ASSERT_NE(pPanel->GetQuad(), nullptr);
    EXPECT_EQ(pPanel->GetQuad()->_iTextureId, _pGraphics->GetTextureHandler().GetTextureId("gfx/bar.tga"));
    // Until the first Render the facing is the identity, which is why the picking test can treat
    // the panel as unturned.
    EXPECT_EQ(pPanel->GetFacing(), CMatrix4());
    const CMatrix4 view = CMatrix4::LookAtLH(CVector3(4, 3, -2), CVector3(0, 0, 0), CVector3(0, 1, 0));
    // Render gets a null matrix below, so the view it turns to has to come from the device.
    Device().SetTransform(_TS_VIEW_, view);
    Device().ClearCalls();
    pPanel->Render(_pGraphics, &Device(), nullptr, 0, 0, 0);
    const auto draws = Device().GetCalls("DrawPrimitive");
    ASSERT_EQ(draws.size(), 2u);
    // Argument 0 is the primitive type and argument 2 the number of primitives: two triangles as a
    // strip, then two as a list.
    EXPECT_EQ(draws[0]._aiArgs[0], static_cast<std::uint32_t>(_PT_TRIANGLESTRIP_));
    EXPECT_EQ(draws[0]._aiArgs[2], 2u);
    EXPECT_EQ(draws[1]._aiArgs[0], static_cast<std::uint32_t>(_PT_TRIANGLELIST_));
    EXPECT_EQ(draws[1]._aiArgs[2], 2u);
    // The panel leaves no texture bound on stage 0 for whatever is drawn next.
    EXPECT_EQ(Device().GetTexture(0), nullptr);
    // The facing undoes the view's turn: facing x view keeps only a translation.
    const CMatrix4 facing = pPanel->GetFacing();
    EXPECT_EQ(facing.m[0][3] + facing.m[1][3] + facing.m[2][3], 0.0f);
    // A camera's rotation part is undone by its inverse, so the upper 3x3 of the product must be
    // the identity. The tolerance covers rounding in the normalised camera axes.
    const CMatrix4 turned = facing * view;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(turned.m[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
    pPanel->SetWorldMatrix(CMatrix4::Translation(1, 2, 3));
    // The facing is applied before the given matrix, so the panel turns about its own origin and
    // is then moved. With the factors swapped, the translation would be turned as well.
    EXPECT_EQ(*pPanel->GetWorldMatrix(), facing * CMatrix4::Translation(1, 2, 3));
    // A colour other than white tints the strip.
    pPanel->SetColor(CColor(0, 0, 1, 1), true);
    Device().ClearCalls();
    pPanel->Render(_pGraphics, &Device(), nullptr, 0, 0, 0);
    bool bTinted = false;
    // Render sets several states, so the whole list is searched for the tint. Opaque blue (0, 0,
    // 1, 1) packs to 0xFF0000FF, with alpha in the top byte and blue in the lowest.
    for (const auto& call : Device().GetCalls("SetRenderState"))
        bTinted = bTinted || (call._aiArgs[0] == static_cast<std::uint32_t>(_RS_TEXTUREFACTOR_)
                              && call._aiArgs[1] == 0xFF0000FFu);
    EXPECT_TRUE(bTinted);
    delete pPanel;
    EXPECT_EQ(RefsOf("gfx/white.tga"), 0);
}
