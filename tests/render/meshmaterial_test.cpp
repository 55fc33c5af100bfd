// The mesh material on the null device: where its textures are looked for (as written, else
// beside the model file) and when its normal map loads, the parameters it hands its effect,
// its passes and its tint, the technique it selects, and the references it holds.
#include "rendertest.h"

#include <cstring>

#include "render/color.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effectdescription.h"
#include "render/effectparameters.h"
#include "render/mesh.h"
#include "render/meshmaterial.h"
#include "render/meshrenderparams.h"
#include "render/xfile.h"

using namespace rendertest;

namespace
{
// Three passes; the programs declare what the material may set (tex1 only when asked).
std::string EffectText(bool bWithNormalMap)
{
    std::string sFragment = "uniform sampler2D tex0;\n";
    if (bWithNormalMap)
        sFragment += "uniform sampler2D tex1;\n";
    sFragment += "uniform vec4 HighAmbient, Diffuse;\nuniform float FogStart;\nvoid main() {}\n";
    // No program declares a view matrix, so HasParameter can be tested with a name the effect
    // lacks. CameraPosition is declared but is expected to stay unset.
    const std::string sVertex =
        "uniform mat4 WorldViewProjectionMatrix;\nuniform mat4 WorldMatrix;\nuniform vec4 CameraPosition;\n"
        "void main() {}\n";
    std::string sText;
    // Both techniques hold the same three passes, so a test tells them apart by index alone: First
    // is 0 and Second is 1.
    for (const char* pTechnique : {"First", "Second"})
    {
        sText += std::string("technique ") + pTechnique + "\n{\n";
        for (int i = 0; i < 3; ++i)
            sText += " pass P" + std::to_string(i) + "\n {\n  vertex {{\n" + sVertex + "  }}\n  fragment {{\n" + sFragment
                   + "  }}\n }\n";
        sText += "}\n";
    }
    return sText;
}

// Gives each test one mesh, one set of colours and a folder with two textures. The materials are
// locals of the test bodies, so they are gone before TearDown releases the effects they point to.
class MeshMaterialTest : public GraphicsFixture
{
protected:
    void SetUp() override
    {
        // The base's setup comes first because the mesh's buffers below are made on Device().
        GraphicsFixture::SetUp();
        MakeGraphics();
        // One triangle of attribute 0.
        SXMesh source;
        source._aPositions = {CVector3(0, 0, 0), CVector3(1, 0, 0), CVector3(0, 1, 0)};
        source._aFaces = {{0, 1, 2}};
        _mesh.Build(source);
        _mesh.CreateBuffers(Device());
        // Red, green and blue all differ, so reading index 1 of the effect's Diffuse and finding
        // 0.5 shows that green arrived in its place.
        _material._diffuse = SColorValue{1.0f, 0.5f, 0.25f, 1.0f};
        // Tests hand a material only the unit_color name. The unit_normal file beside it is what
        // stage 1 is expected to find from that name.
        _folder.Write("models/unit_color.tga", MakeTga32(1, 1, {0xFFFF0000u}));
        _folder.Write("models/unit_normal.tga", MakeTga32(1, 1, {0xFF8080FFu}));
    }

    // The fixture keeps the pointer and gives the reference back in TearDown, so a test must not
    // release the effect itself.
    CEffect* MakeEffect(bool bWithNormalMap)
    {
        CEffectDescription description;
        CString sError;
        const std::string sText = EffectText(bWithNormalMap);
        EXPECT_TRUE(description.Parse(sText.data(), sText.size(), sError)) << sError.CStr();
        CEffect* pEffect = Device().CreateEffect(description, nullptr, sError);
        _apEffects.push_back(pEffect);
        return pEffect;
    }

    void TearDown() override
    {
        // The effects were created by the device, so they go before the base takes its own things
        // down.
        for (CEffect* pEffect : _apEffects)
            pEffect->Release();
        GraphicsFixture::TearDown();
    }

    CString Directory() const { return CString(_folder.Path("models/")); }
    CString Written() const { return CString(_folder.Path("models/unit_color.tga")); }
    CString NameOf(std::int32_t iId) { return _pGraphics->GetTextureHandler().GetTextureName(iId); }

    // Counts the writes of the texture factor that are not opaque white. The write that ends a
    // tint sets 0xFFFFFFFF and is left out, so three tinted passes give 3.
    std::size_t TintStarts() const
    {
        std::size_t iCount = 0;
        for (const auto& call : const_cast<MeshMaterialTest*>(this)->Device().GetCalls("SetRenderState"))
            if (call._aiArgs[0] == _RS_TEXTUREFACTOR_ && call._aiArgs[1] != 0xFFFFFFFFu)
                ++iCount;
        return iCount;
    }

    CScratchFolder _folder;
    CMesh _mesh;
    SMaterial _material;
    std::vector<CEffect*> _apEffects;
};
}

TEST_F(MeshMaterialTest, TexturesAreFoundAsWrittenElseBesideTheModel)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // Nothing is written to a folder called elsewhere, so finding the texture shows that the path
    // was tried as it stands.
    CMeshMaterial written(&Device(), &_mesh, 0, _material, Written(), &textures, nullptr, CString("elsewhere/"));
    EXPECT_EQ(NameOf(written.GetStageTexture0()), Written()) << "the directory is not put before it";
    EXPECT_EQ(written.GetStageTexture(1), -1) << "no normal map without an effect";
    CMeshMaterial beside(&Device(), &_mesh, 0, _material, CString("unit_color.tga"), &textures, nullptr, Directory());
    EXPECT_EQ(NameOf(beside.GetStageTexture0()), Directory() + "unit_color.tga");
    EXPECT_NE(textures.GetTexture(beside.GetStageTexture0()), nullptr);
    EXPECT_EQ(beside.GetEffectKey(), -1);
    // This holds only while the two materials are made one right after the other; another one
    // constructed between them would take the id.
    EXPECT_EQ(beside.GetId(), written.GetId() + 1) << "every material takes the next id";

    // With an effect: as written, the normal map loads whether or not the effect reads it;
    // beside the model only what the effect reads loads.
    struct SCase
    {
        const char* _pName;
        bool _bAsWritten;
        bool _bEffectReadsNormals;
        bool _bNormalLoads;
    };
    // The normal map is expected when either flag is set: a path as written is enough by itself,
    // while a bare name needs an effect that declares tex1.
    const SCase aCases[] = {{"as written, no tex1", true, false, true},
                            {"beside, no tex1", false, false, false},
                            {"beside, tex1", false, true, true}};
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        // Each row gets a new effect, so values left by an earlier row's material cannot satisfy
        // the checks below.
        CEffect* pEffect = MakeEffect(test._bEffectReadsNormals);
        CMeshMaterial material(&Device(), &_mesh, 0, _material,
                               test._bAsWritten ? Written() : CString("unit_color.tga"), &textures, pEffect, 7,
                               test._bAsWritten ? CString("elsewhere/") : Directory());
        EXPECT_EQ(material.GetEffectKey(), 7);
        // An ASSERT, because the lines after it use the stage's id to look up a name and a
        // texture.
        ASSERT_EQ(material.GetStageTexture(1) >= 0, test._bNormalLoads);
        if (test._bNormalLoads)
        {
            EXPECT_EQ(NameOf(material.GetStageTexture(1)), CString(_folder.Path("models/unit_normal.tga")));
            // In the first row the map loads though the effect has no tex1, so the parameter is
            // looked up only where a program declares it.
            if (test._bEffectReadsNormals)
            {
                EXPECT_EQ(pEffect->GetParameters().Find("tex1")->_pTexture,
                          textures.GetTexture(material.GetStageTexture(1)));
            }
        }
        // Nothing has been drawn yet, so the constructor itself must have handed over the texture
        // and the colours.
        EXPECT_EQ(pEffect->GetParameters().Find("tex0")->_pTexture, textures.GetTexture(material.GetStageTexture0()));
        EXPECT_EQ(pEffect->GetParameters().Find("Diffuse")->_afValues[1], 0.5f) << "the material's colours at once";
    }
}

TEST_F(MeshMaterialTest, MaterialHoldsAReferenceOfEachStageTexture)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // The test's own reference keeps the count readable after the material has gone. Loading the
    // same path again returns the same id and raises its count.
    const std::int32_t iExtra = textures.LoadTexture(Written(), true);
    {
        CMeshMaterial material(&Device(), &_mesh, 0, _material, Written(), &textures, nullptr, CString());
        EXPECT_EQ(textures.GetRefCount(iExtra), 2);
        // LoadTexture adds the reference and the stage takes it over without adding another: 2
        // becomes 3, not 4.
        material.SetStageTexture(2, textures.LoadTexture(Written(), true));
        EXPECT_EQ(textures.GetRefCount(iExtra), 3);
        // A new id in the stage gives the old one back.
        material.SetStageTexture(2, -1);
        EXPECT_EQ(textures.GetRefCount(iExtra), 2);
    }
    EXPECT_EQ(textures.GetRefCount(iExtra), 1) << "the material gave its own back";
    textures.ReleaseTexture(iExtra);
}

TEST_F(MeshMaterialTest, DrawsOncePerPassTintedEachPassWhenTheColourIsNotWhite)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    CMeshMaterial plain(&Device(), &_mesh, 0, _material, CString(), &textures, nullptr, CString());
    CMeshMaterial effected(&Device(), &_mesh, 0, _material, CString(), &textures, MakeEffect(false), 1, CString());
    CMeshRenderParams params;
    struct SCase
    {
        const char* _pName;
        CMeshMaterial* _pMaterial;
        CColor _tint;
        std::size_t _iDraws;
        std::size_t _iTints;
    };
    // A default CColor counts as white and starts no tint. Alpha 0.999 is 254.745 of 255 and must
    // reach the factor as a byte below 255, or TintStarts would not count it.
    const SCase aCases[] = {{"no effect, white", &plain, CColor(), 1, 0},
                            {"no effect, alpha 0.999", &plain, CColor(1, 1, 1, 0.999f), 1, 1},
                            {"three passes, white", &effected, CColor(), 3, 0},
                            {"three passes, tinted", &effected, CColor(1, 0, 0, 1), 3, 3}};
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        // The rows share one device, so the record is emptied for the counts to belong to this
        // draw alone.
        Device().ClearCalls();
        test._pMaterial->Draw(*_pGraphics, Device(), textures, &params, &test._tint, true);
        EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), test._iDraws);
        EXPECT_EQ(TintStarts(), test._iTints);
        // A tint ends once, after the last pass.
        EXPECT_EQ(Device().GetRenderState(_RS_TEXTUREFACTOR_), 0xFFFFFFFFu);
    }
}

TEST_F(MeshMaterialTest, EffectParametersComeFromTheParametersAndTheMaterial)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    CEffect* pEffect = MakeEffect(false);
    CMeshMaterial material(&Device(), &_mesh, 0, _material, CString(), &textures, pEffect, 1, CString());
    // What HasParameter reports follows the uniforms in the effect's programs, not what the
    // material could supply.
    EXPECT_TRUE(material.HasParameter(CMeshMaterial::_WORLD_VIEW_PROJECTION_MATRIX_));
    EXPECT_FALSE(material.HasParameter(CMeshMaterial::_TEX1_));
    EXPECT_FALSE(material.HasParameter(CMeshMaterial::_VIEW_MATRIX_));
    material.SetHighAmbient(0xFF808080u);
    CMeshRenderParams params;
    // These three matrices give another product when their order is reversed, which lets the test
    // tell the right order from the wrong one.
    params.world = CMatrix4::Translation(1, 2, 3);
    params.view = CMatrix4::RotationY(0.5f);
    params.projection = CMatrix4::PerspectiveFovLH(1.0f, 1.5f, 1.0f, 100.0f);
    params.fogStart = 12.5f;
    const CColor white;
    material.Draw(*_pGraphics, Device(), textures, &params, &white, false);
    const CEffectParameters& values = pEffect->GetParameters();
    // Find gives null for a parameter without a value, so the pointer is checked before it is
    // read.
    const CEffectParameters::SValue* pHigh = values.Find("HighAmbient");
    ASSERT_NE(pHigh, nullptr);
    // The byte 0x80 is 128, and 128 / 255 is about 0.502; the alpha byte 0xFF gives exactly 1.
    EXPECT_NEAR(pHigh->_afValues[0], 0.502f, 1e-3f);
    EXPECT_NEAR(pHigh->_afValues[2], 0.502f, 1e-3f);
    EXPECT_FLOAT_EQ(pHigh->_afValues[3], 1.0f);
    EXPECT_FLOAT_EQ(values.Find("FogStart")->_afValues[0], 12.5f);
    // World, then view, then projection, as row vectors multiply.
    const CMatrix4 expected = params.world * params.view * params.projection;
    // The comparison is bit for bit, so the material has to group the product as (world * view) *
    // projection and store it row by row; another grouping could round differently.
    EXPECT_EQ(std::memcmp(values.Find("WorldViewProjectionMatrix")->_afValues, &expected.m[0][0], sizeof(float) * 16), 0);
    EXPECT_FALSE(expected == params.projection * params.view * params.world);
    EXPECT_EQ(values.Find("CameraPosition"), nullptr) << "no current camera outside the scene pass";
}

TEST_F(MeshMaterialTest, TechniqueByNameElseTheFirstValidAndTheStoredOneStays)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    CEffect* pEffect = MakeEffect(false);
    CMeshMaterial material(&Device(), &_mesh, 0, _material, CString(), &textures, pEffect, 1, CString());
    EXPECT_EQ(material.GetStoredTechnique(), 0);
    // Selecting by name changes the effect's current technique but not the material's stored one,
    // which is still 0 when ApplyTechnique puts it back below.
    material.ApplyNamedTechnique(Device(), textures, nullptr, "Second");
    EXPECT_EQ(pEffect->GetTechnique(), 1);
    // Second is current at this point, so an unknown name falling back to First shows as a change
    // from 1 to 0.
    material.ApplyNamedTechnique(Device(), textures, nullptr, "Missing");
    EXPECT_EQ(pEffect->GetTechnique(), 0);
    // Moves the effect off technique 0 again; otherwise the next check would pass even if
    // ApplyTechnique did nothing.
    material.ApplyNamedTechnique(Device(), textures, nullptr, "Second");
    material.ApplyTechnique(Device(), textures, nullptr);
    EXPECT_EQ(pEffect->GetTechnique(), 0) << "the stored technique again";
    // Without an effect nothing happens and the fixed-function drawing binds the four stages.
    CMeshMaterial plain(&Device(), &_mesh, 0, _material, Written(), &textures, nullptr, CString());
    plain.ApplyTechnique(Device(), textures, nullptr);
    // Cleared after ApplyTechnique, so the counts below come from DrawFixedFunction alone.
    Device().ClearCalls();
    plain.DrawFixedFunction(_pGraphics, Device(), &textures);
    // Without an effect stage 1 holds no texture, yet the count is four: empty stages are set as
    // well, so no texture of an earlier draw stays bound there.
    EXPECT_EQ(Device().CountCalls("SetTexture"), 4u);
    EXPECT_EQ(Device().GetTexture(0), textures.GetTexture(plain.GetStageTexture0()));
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 1u);
}
