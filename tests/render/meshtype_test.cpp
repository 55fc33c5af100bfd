// The static mesh type over the null device: its block, the model's meshes joined in their
// frames' places, the view-volume test (sphere, then box), rays, heights, and a model that
// cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "render/meshtype.h"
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
