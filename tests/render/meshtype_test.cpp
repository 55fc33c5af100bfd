// The static mesh type over the null device: its block, the model's meshes joined in their
// frames' places, its materials (effect, textures, handed out once a load), the view-volume
// test (sphere, then box), rays, heights, and a model that cannot be read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/effecthandler.h"
#include "render/meshmaterial.h"
#include "render/meshtype.h"
#include "render/scene.h"
#include "render/texturehandler.h"
#include "meshtest.h"
#include "rendertest.h"

namespace
{
// A unit quad at z = 0.5 in a frame, and a second one moved 2 up by its frame.
const char* const _MODEL_ =
    "xof 0303txt 0032\n"
    "Frame A { Mesh { 4; 0;0;0.5;, 1;0;0.5;, 1;1;0.5;, 0;1;0.5;; 1; 4;0,1,2,3;;\n"
    "MeshMaterialList { 1; 1; 0;; Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; } } } }\n"
    "Frame B { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,2,0,1;; }\n"
    "Mesh { 4; 0;0;0.5;, 1;0;0.5;, 1;1;0.5;, 0;1;0.5;; 1; 4;0,1,2,3;; } }\n";

class MeshTypeTest : public rendertest::GraphicsFixture
{
protected:
    CMeshType* LoadType(const std::string& sKeys)
    {
        _folder.Write("model.x", std::vector<std::uint8_t>(_MODEL_, _MODEL_ + std::char_traits<char>::length(_MODEL_)));
        MakeGraphics();
        const std::string sText = "objectTypes = { meshType = { name = \"quad\" xFile = \"" + _folder.Path("model.x") +
                                  "\" " + sKeys + " } }";
        const CString sErrors = meshtest::ReadGfx(*_pGraphics, sText);
        EXPECT_TRUE(sErrors.IsEmpty()) << sErrors.CStr();
        auto* pType = dynamic_cast<CMeshType*>(_pGraphics->GetObjectType("quad"));
        if (pType != nullptr)
            pType->Load(_pGraphics);
        return pType;
    }

    rendertest::CScratchFolder _folder;
};
}

TEST_F(MeshTypeTest, JoinsTheMeshesInTheirFramesPlaces)
{
    CMeshType* pType = LoadType("");
    ASSERT_NE(pType, nullptr);
    ASSERT_TRUE(pType->IsMeshLoaded());
    EXPECT_EQ(pType->GetMesh().GetFaceCount(), 4u);
    // The first quad's red material, then the white one of the quad without materials.
    ASSERT_EQ(pType->GetMaterials().size(), 2u);
    EXPECT_EQ(pType->GetMaterials()[0]._diffuse, CVector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(pType->GetMaterials()[1]._diffuse, CVector4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(pType->GetBoundingBoxMax().y, 3.0f);
    EXPECT_FALSE(pType->GetTypeFlag());
}

TEST_F(MeshTypeTest, FifthTextureFileIsLoggedAndNotKept)
{
    CMeshType* pType = LoadType("textureFile = \"a.dds\" textureFile = \"b.dds\" textureFile = \"c.dds\" "
                                "textureFile = \"d.dds\" textureFile = \"e.dds\"");
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->GetTextureFiles().size(), 4u);
    EXPECT_EQ(pType->GetTextureFiles()[3], CString("d.dds"));
    EXPECT_TRUE(_pLog->Contains("Mesh type quad takes four texture files, not e.dds"));
}

TEST_F(MeshTypeTest, RaysHitTheNearestFaceOrMiss)
{
    CMeshType* pType = LoadType("");
    ASSERT_NE(pType, nullptr);
    CVector3 hit;
    EXPECT_FLOAT_EQ(pType->Pick(0.5f, 2.5f, -1.0f, 0.0f, 0.0f, 1.0f, &hit, 0), 1.5f);
    EXPECT_EQ(hit, CVector3(0.5f, 2.5f, 0.5f));
    EXPECT_FLOAT_EQ(pType->Pick(0.5f, 1.5f, -1.0f, 0.0f, 0.0f, 1.0f, nullptr, 0), -1.0f) << "between the quads";
}

TEST_F(MeshTypeTest, HeightTiesGoToTheLaterVertex)
{
    // The four vertices at x = 0, z = 0.5 (y = 0, 1, 2, 3) are equally near: the last wins.
    CMeshType* pType = LoadType("");
    ASSERT_NE(pType, nullptr);
    EXPECT_FLOAT_EQ(pType->GetHeightAt(0.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(pType->GetHeightAt(1.0f, 0.5f), 3.0f);
}

TEST_F(MeshTypeTest, ViewVolumeDrawsWhatItHoldsAndCullsStraddlingSphereWithBoxOutside)
{
    CMeshType* pType = LoadType("");
    ASSERT_NE(pType, nullptr);
    // Identity view and projection: the volume is x and y in -1..1, z in 0..1.
    Device().SetTransform(_TS_VIEW_, CMatrix4());
    Device().SetTransform(_TS_PROJECTION_, CMatrix4::Scaling(0.25f, 0.25f, 1.0f));
    const CMatrix4 inside;
    pType->Render(_pGraphics, &Device(), &inside, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 2u) << "one subset a material";
    CPlane aPlanes[6];
    CMeshType::GetViewPlanes(CMatrix4(), CMatrix4(), aPlanes);
    // The type's box is 0..1 x 0..3: moved right by 1.5 its sphere (radius about 1.58)
    // still reaches x = 1, its box does not.
    const CMatrix4 straddling = CMatrix4::Translation(1.5f, 0.0f, 0.0f);
    EXPECT_FALSE(pType->IsInVolume(straddling, aPlanes));
    EXPECT_FALSE(pType->IsInVolume(CMatrix4::Translation(5.0f, 0.0f, 0.0f), aPlanes));
    EXPECT_TRUE(pType->IsInVolume(CMatrix4::Translation(0.5f, -1.0f, 0.0f), aPlanes));
    Device().SetTransform(_TS_PROJECTION_, CMatrix4());
    pType->Render(_pGraphics, &Device(), &straddling, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 2u) << "nothing more drawn";
}

TEST_F(MeshTypeTest, FailedLoadDrawsNothingAndAnswersMinusOne)
{
    MakeGraphics();
    CMeshType type;
    type.SetName("lost");
    type.Load(_pGraphics);
    EXPECT_FALSE(type.IsMeshLoaded());
    EXPECT_TRUE(_pLog->Contains("Couldn't load mesh lost from : the file cannot be opened"));
    const CMatrix4 world;
    type.Render(_pGraphics, &Device(), &world, 0.0f, 0, 0);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 0u);
    EXPECT_FLOAT_EQ(type.Pick(0, 0, -1, 0, 0, 1, nullptr, 0), -1.0f);
    EXPECT_FLOAT_EQ(type.GetHeightAt(0.0f, 0.0f), -1.0f);
}

TEST_F(MeshTypeTest, MaterialsTakeTheSharedEffectOnlyWithAnEffectFile)
{
    const char* pEffect = "technique T\n{\n pass P\n {\n  vertex {{\nuniform vec4 Diffuse;\nvoid main() {}\n  }}\n"
                          "  fragment {{\nvoid main() {}\n  }}\n }\n}\n";
    const std::string sEffect = _folder.Write("mesh.fx", std::vector<std::uint8_t>(pEffect, pEffect + std::strlen(pEffect)));
    CMeshType* pPlain = LoadType("effect = \"shared\"");
    ASSERT_NE(pPlain, nullptr);
    ASSERT_EQ(pPlain->GetMeshMaterials().size(), 2u);
    EXPECT_EQ(pPlain->GetMeshMaterials()[0]->GetEffect(), nullptr) << "the effect key alone has no effect";
    // A second type of the same effect name shares the one cached effect, whatever its file.
    const std::string sText = "objectTypes = { meshType = { name = \"a\" xFile = \"" + _folder.Path("model.x") +
                              "\" effectFile = \"" + sEffect + "\" effect = \"shared\" } meshType = { name = \"b\" xFile = \"" +
                              _folder.Path("model.x") + "\" effectFile = \"elsewhere.fx\" effect = \"shared\" } }";
    EXPECT_TRUE(meshtest::ReadGfx(*_pGraphics, sText).IsEmpty());
    auto* pA = dynamic_cast<CMeshType*>(_pGraphics->GetObjectType("a"));
    auto* pB = dynamic_cast<CMeshType*>(_pGraphics->GetObjectType("b"));
    pA->Load(_pGraphics);
    pB->Load(_pGraphics);
    ASSERT_NE(pA->GetMeshMaterials()[0]->GetEffect(), nullptr);
    EXPECT_EQ(pA->GetMeshMaterials()[0]->GetEffect(), pB->GetMeshMaterials()[1]->GetEffect());
    EXPECT_EQ(_pGraphics->GetEffectHandler().GetEffectCount(), 1);
    // Only the first material takes its diffuse colour as ambient.
    EXPECT_EQ(pA->GetMeshMaterials()[0]->GetMaterial()._ambient.r, 1.0f);
    EXPECT_EQ(pA->GetMeshMaterials()[1]->GetMaterial()._ambient.r, 0.0f);
    // Made directly: the effect is cached under its file's name.
    CMeshType direct(CString(_folder.Path("model.x")), CString(sEffect), 0, &_pGraphics->GetEffectHandler());
    direct.Load(_pGraphics);
    EXPECT_EQ(direct.GetEffectName(), CString(sEffect));
    EXPECT_EQ(_pGraphics->GetEffectHandler().GetEffectByKey(CString(sEffect)), direct.GetMeshMaterials()[0]->GetEffect());
    direct.Unload(_pGraphics);
}

TEST_F(MeshTypeTest, MaterialsAreHandedOutOnceALoadAndTakeTheTypesTexturesOnTheirStages)
{
    _folder.Write("extra.tga", rendertest::MakeTga32(1, 1, {0xFF00FF00u}));
    CMeshType* pType = LoadType("textureFile = \"" + _folder.Path("extra.tga") + "\"");
    ASSERT_NE(pType, nullptr);
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    const std::int32_t iExtra = textures.GetTextureId(CString(_folder.Path("extra.tga")));
    for (CMeshMaterial* pMaterial : pType->GetMeshMaterials())
        EXPECT_EQ(pMaterial->GetStageTexture0(), iExtra);
    // The type's own reference and one for each of the two materials.
    EXPECT_EQ(textures.GetRefCount(iExtra), 3);
    std::vector<CMeshPart*> aLoaded;
    pType->RegisterResources(aLoaded);
    pType->RegisterResources(aLoaded);
    ASSERT_EQ(aLoaded.size(), 2u);
    EXPECT_EQ(aLoaded[1]->GetIndex(), 1);
    ASSERT_NE(pType->GetEffects(), nullptr);
    EXPECT_EQ(pType->GetEffects()->size(), 2u);
    pType->Unload(_pGraphics);
    EXPECT_EQ(pType->GetEffects(), nullptr);
    EXPECT_EQ(textures.GetRefCount(iExtra), 0) << "every reference given back";
    pType->Load(_pGraphics);
    pType->RegisterResources(aLoaded);
    EXPECT_EQ(aLoaded.size(), 4u) << "handed out again after a new load";
}

TEST_F(MeshTypeTest, ObjectsDrawThroughTheScenePassAndAnUnloadedTypeLeavesTheList)
{
    CMeshType* pType = LoadType("");
    ASSERT_NE(pType, nullptr);
    pType->RegisterResources(const_cast<std::vector<CMeshPart*>&>(_pGraphics->GetLoadedTypeResources()));
    CScene scene;
    CGraphicsObject* pObject = _pGraphics->CreateObject("quad", &scene);
    ASSERT_NE(pObject, nullptr);
    pObject->Show();
    scene.QueueObject(pObject);
    Device().ClearCalls();
    _pGraphics->RenderObjects(_pGraphics->GetMainView(), &scene);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 2u) << "one subset a material";
    pType->Unload(_pGraphics);
    for (CMeshPart* pPart : _pGraphics->GetLoadedTypeResources())
        EXPECT_EQ(pPart, nullptr);
    Device().ClearCalls();
    _pGraphics->RenderObjects(_pGraphics->GetMainView(), &scene);
    EXPECT_EQ(Device().CountCalls("DrawIndexedPrimitive"), 0u);
}
