// The frame hierarchy of a model with its two-bone figure: the animation bends the arm,
// the frames combine from the top down and the processor skins the mesh, matching the
// positions worked out by hand; and the bounds of the hierarchy's bones and frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "render/animationcontroller.h"
#include "render/animationloader.h"
#include "render/devicebuffer.h"
#include "render/meshhierarchy.h"
#include "render/nullrenderdevice.h"
#include "render/xfile.h"

namespace
{
bool LoadFigure(CXFile& file)
{
    std::ifstream stream("../fuzz/corpus/x/figure.x", std::ios::binary);
    const std::string sText((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    CString sError;
    const bool bRead = file.Parse(sText.data(), sText.size(), sError);
    EXPECT_TRUE(bRead) << sError.CStr();
    return bRead;
}

// The posed position of the file's vertex iSource.
CVector3 PosedVertex(const CMeshHierarchy& hierarchy, std::uint32_t iSource)
{
    const SMeshContainer& container = *hierarchy.FindFrame("Body")->_aContainers.at(0);
    const std::vector<std::uint32_t>& aSources = container._mesh.GetSourceVertices();
    for (std::size_t i = 0; i < aSources.size(); ++i)
        if (aSources[i] == iSource)
            return container._mesh.GetVertices()[i]._position;
    ADD_FAILURE() << "no vertex from " << iSource;
    return CVector3();
}

void ExpectNear(const CVector3& expected, const CVector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

std::string BonesNamed(const char* pBone)
{
    return std::string("xof 0303txt 0032\nFrame Body { Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;\n") +
           "SkinWeights { \"" + pBone + "\"; 1; 0; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } } }\n";
}
}

TEST(MeshSkinningTest, TwoBoneBendMatchesHandComputedPositions)
{
    CXFile file;
    ASSERT_TRUE(LoadFigure(file));
    CMeshHierarchy hierarchy;
    CString sError;
    ASSERT_TRUE(hierarchy.Build(file, sError)) << sError.CStr();
    std::unique_ptr<CAnimationController> pController(CXFileAnimationLoader::CreateController(file));
    hierarchy.RegisterOutputs(*pController);
    EXPECT_EQ(pController->GetNumOutputs(), 2u);
    CNullRenderDevice device;
    ASSERT_TRUE(hierarchy.CreateBuffers(device));
    // The arm turns from 0 to 90 degrees about z over the set's second; at 0.25 s by 22.5,
    // at 0.5 s by 45. The tip (2, 0, 0) lies one along the arm from the shoulder (1, 0, 0).
    const double afTimes[] = {0.25, 0.25};
    const float afAngles[] = {0.3926990817f, 0.7853981634f};
    for (int i = 0; i < 2; ++i)
    {
        pController->AdvanceTime(afTimes[i]);
        hierarchy.UpdateFrameMatrices(CMatrix4::Translation(0.0f, 0.0f, 3.0f));
        hierarchy.Skin();
        ExpectNear(CVector3(0.0f, 0.0f, 3.0f), PosedVertex(hierarchy, 0));
        ExpectNear(CVector3(1.0f, 0.0f, 3.0f), PosedVertex(hierarchy, 1));
        ExpectNear(CVector3(1.0f + std::cos(afAngles[i]), std::sin(afAngles[i]), 3.0f), PosedVertex(hierarchy, 2));
    }
    // The vertex buffer holds the posed vertices.
    const SMeshContainer& container = *hierarchy.FindFrame("Body")->_aContainers.at(0);
    EXPECT_EQ(std::memcmp(container._mesh.GetVertexBuffer()->GetBytes(), container._mesh.GetVertices().data(),
                          container._mesh.GetVertices().size() * sizeof(SMeshVertex)), 0);
    // The bind pose is kept, so posing again starts from it.
    EXPECT_EQ(container._aBindPose[2]._position, CVector3(2.0f, 0.0f, 0.0f));
}

TEST(MeshSkinningTest, ShareOfTwoBonesAndVerticesNoBoneMoves)
{
    // Vertex 0 is three quarters A's (in place), one quarter B's (two up); the others no bone's.
    const std::string sText = std::string("xof 0303txt 0032\nFrame A { Frame B { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,2,0,1;; } }\n") +
        "Mesh { 3; 1;0;0;, 5;5;5;, 0;1;0;; 1; 3;0,1,2;;\n"
        "SkinWeights { \"A\"; 1; 0; 0.75; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n"
        "SkinWeights { \"B\"; 1; 0; 0.25; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } } }\n";
    CXFile file;
    CString sError;
    ASSERT_TRUE(file.Parse(sText.data(), sText.size(), sError)) << sError.CStr();
    CMeshHierarchy hierarchy;
    ASSERT_TRUE(hierarchy.Build(file, sError)) << sError.CStr();
    hierarchy.UpdateFrameMatrices(CMatrix4());
    hierarchy.Skin();
    const SMeshContainer& container = *hierarchy.FindFrame("A")->_aContainers.at(0);
    EXPECT_TRUE(container._bSkinned);
    EXPECT_EQ(container._skin.GetBoneCount(), 2u);
    ExpectNear(CVector3(1.0f, 0.5f, 0.0f), container._mesh.GetVertices()[0]._position);
    ExpectNear(CVector3(5.0f, 5.0f, 5.0f), container._mesh.GetVertices()[1]._position);
    ExpectNear(CVector3(0.0f, 1.0f, 0.0f), container._mesh.GetVertices()[2]._position);
}

TEST(MeshSkinningTest, RefusesUnknownBonesAndTooManyBones)
{
    CXFile file;
    CString sError;
    std::string sText = BonesNamed("Nowhere");
    ASSERT_TRUE(file.Parse(sText.data(), sText.size(), sError)) << sError.CStr();
    CMeshHierarchy hierarchy;
    EXPECT_FALSE(hierarchy.Build(file, sError));
    EXPECT_EQ(sError, CString("the bone Nowhere names no frame"));
    EXPECT_TRUE(hierarchy.IsEmpty());
    // More than the buffer's 256 bones cannot come from a file; a mesh built by hand is refused.
    SXMesh mesh;
    mesh._aPositions.push_back(CVector3());
    mesh._aSkinWeights.resize(CMeshHierarchy::_MAX_BONES_ + 1);
    CMesh built;
    CMeshSkin skin;
    EXPECT_FALSE(skin.Build(mesh, built, sError));
    EXPECT_EQ(sError, CString("the mesh has 257 bones, at most 256 are skinned"));
}

TEST(MeshSkinningTest, RayTakesTheFirstHitInWalkOrder)
{
    // Two quads facing -z: frame Near at z = 1 walks after frame Far at z = 5, which is hit first.
    const std::string sQuad = "Mesh { 4; -1;-1;0;, 1;-1;0;, 1;1;0;, -1;1;0;; 1; 4;0,1,2,3;; }\n";
    const std::string sText = "xof 0303txt 0032\n"
        "Frame Far { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,0,5,1;; } " + sQuad + "}\n"
        "Frame Near { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,0,1,1;; } " + sQuad + "}\n";
    CXFile file;
    CString sError;
    ASSERT_TRUE(file.Parse(sText.data(), sText.size(), sError)) << sError.CStr();
    CMeshHierarchy hierarchy;
    ASSERT_TRUE(hierarchy.Build(file, sError)) << sError.CStr();
    EXPECT_FLOAT_EQ(hierarchy.Intersect(CVector3(0.0f, 0.0f, -1.0f), CVector3(0.0f, 0.0f, 1.0f)), 6.0f);
    EXPECT_FLOAT_EQ(hierarchy.Intersect(CVector3(0.5f, 0.5f, 3.0f), CVector3(0.0f, 0.0f, -1.0f)), 2.0f);
    EXPECT_FLOAT_EQ(hierarchy.Intersect(CVector3(3.0f, 0.0f, -1.0f), CVector3(0.0f, 0.0f, 1.0f)), -1.0f);
    CVector3 centre;
    float fRadius = 0.0f;
    hierarchy.GetBoundingSphere(centre, fRadius);
    ExpectNear(CVector3(0.0f, 0.0f, 3.0f), centre);
    EXPECT_NEAR(fRadius, std::sqrt(6.0f), 1e-5f);
}

TEST(MeshSkinningTest, RayTestsEveryFramesFirstMeshSiblingsBeforeChildren)
{
    // Quads facing -z at the depth given, about x = iX.
    const auto quad = [](int iX, int iZ) {
        const std::string a = std::to_string(iX - 1), b = std::to_string(iX + 1), z = std::to_string(iZ);
        return "Mesh { 4; " + a + ";-1;" + z + ";, " + b + ";-1;" + z + ";, " + b + ";1;" + z + ";, " + a + ";1;" + z
             + ";; 1; 4;0,1,2,3;; }\n";
    };
    // Inner (z = 2) is a child of Arm, Side (z = 6) Arm's sibling, so Side is walked first;
    // Hand's first mesh lies at x = 10, its second on the ray at z = 1 is not tested.
    const std::string sText = "xof 0303txt 0032\n"
        "Frame Body { Frame Arm { Frame Inner { " + quad(0, 2) + "} }\n"
        "Frame Side { " + quad(0, 6) + "} }\n"
        "Frame Hand { " + quad(10, 1) + quad(0, 1) + "}\n";
    CXFile file;
    CString sError;
    ASSERT_TRUE(file.Parse(sText.data(), sText.size(), sError)) << sError.CStr();
    CMeshHierarchy hierarchy;
    ASSERT_TRUE(hierarchy.Build(file, sError)) << sError.CStr();
    ASSERT_EQ(hierarchy.FindFrame("Hand")->_aContainers.size(), 2u);
    EXPECT_FLOAT_EQ(hierarchy.Intersect(CVector3(0.0f, 0.0f, -1.0f), CVector3(0.0f, 0.0f, 1.0f)), 7.0f);
    EXPECT_FLOAT_EQ(hierarchy.Intersect(CVector3(10.0f, 0.0f, -1.0f), CVector3(0.0f, 0.0f, 1.0f)), 2.0f);
}
