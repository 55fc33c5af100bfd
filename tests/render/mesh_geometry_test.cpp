// Meshes made from X file meshes: triangles sorted into one range per material, the CPU copy
// and the device buffers agreeing, the nearest ray hit, bounds, and the view-volume tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/devicebuffer.h"
#include "render/mesh.h"
#include "render/meshmath.h"
#include "render/nullrenderdevice.h"
#include "render/xfile.h"

namespace
{
// Two unit quads one behind the other (z = 0 and z = 2), the second of material 0, the first
// of material 1; the first shares its corners' normal, the second has none of its own.
SXMesh TwoQuads(bool bNormals)
{
    const std::string sText = std::string("xof 0303txt 0032\nMesh {\n8;\n") +
        "0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;, 0;0;2;, 1;0;2;, 1;1;2;, 0;1;2;;\n"
        "2; 4;0,1,2,3;, 4;4,5,6,7;;\n" +
        (bNormals ? "MeshNormals { 1; 0;0;-1;; 2; 4;0,0,0,0;, 4;0,0,0,0;; }\n" : "") +
        "MeshMaterialList { 2; 2; 1, 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }\n"
        "Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; } }\n}\n";
    CXFile file;
    CString sError;
    EXPECT_TRUE(file.Parse(sText.data(), sText.size(), sError)) << sError.CStr();
    return file.GetFrames().at(0)->_aMeshes.at(0);
}
}

TEST(MeshGeometryTest, SortsTrianglesIntoOneRangePerMaterial)
{
    CMesh mesh;
    mesh.Build(TwoQuads(true));
    EXPECT_EQ(mesh.GetFaceCount(), 4u);
    EXPECT_EQ(mesh.GetVertices().size(), 8u);
    EXPECT_EQ(mesh.GetAttributes(), (std::vector<std::uint32_t>{0, 0, 1, 1}));
    ASSERT_EQ(mesh.GetAttributeTable().size(), 2u);
    const SAttributeRange& first = mesh.GetAttributeTable()[0];
    EXPECT_EQ(first._iAttribute, 0u);
    EXPECT_EQ(first._iFaceStart, 0u);
    EXPECT_EQ(first._iFaceCount, 2u);
    // Material 0 is the second quad: its vertices 4..7.
    EXPECT_EQ(first._iVertexStart, 4u);
    EXPECT_EQ(first._iVertexCount, 4u);
    EXPECT_EQ(mesh.GetAttributeTable()[1]._iFaceStart, 2u);
    EXPECT_EQ(mesh.GetSourceVertices()[5], 5u);
    EXPECT_EQ(mesh.GetVertices()[6]._normal, CVector3(0.0f, 0.0f, -1.0f));
}

TEST(MeshGeometryTest, MeshWithoutNormalsGetsItsFacesOwn)
{
    CMesh mesh;
    mesh.Build(TwoQuads(false));
    EXPECT_EQ(mesh.GetVertices().size(), 8u);
    // (1,0,0) x (0,1,0) = (0,0,1) for the corners as the file winds them.
    EXPECT_EQ(mesh.GetVertices()[0]._normal, CVector3(0.0f, 0.0f, 1.0f));
}

TEST(MeshGeometryTest, BuffersHoldTheCpuCopyAndSubsetsDrawTheirRange)
{
    CNullRenderDevice device;
    CMesh mesh;
    mesh.Build(TwoQuads(true));
    ASSERT_TRUE(mesh.CreateBuffers(device));
    ASSERT_EQ(mesh.GetVertexBuffer()->GetSize(), 8 * sizeof(SMeshVertex));
    EXPECT_EQ(std::memcmp(mesh.GetVertexBuffer()->GetBytes(), mesh.GetVertices().data(), 8 * sizeof(SMeshVertex)), 0);
    EXPECT_EQ(std::memcmp(mesh.GetIndexBuffer()->GetBytes(), mesh.GetIndices().data(), 12 * sizeof(std::uint32_t)), 0);
    mesh.GetVertices()[0]._position = CVector3(9.0f, 9.0f, 9.0f);
    mesh.UpdateVertexBuffer();
    EXPECT_EQ(std::memcmp(mesh.GetVertexBuffer()->GetBytes(), mesh.GetVertices().data(), 8 * sizeof(SMeshVertex)), 0);
    mesh.DrawSubset(device, 1);
    mesh.DrawSubset(device, 7);
    const std::vector<CNullRenderDevice::SCall> aDraws = device.GetCalls("DrawIndexedPrimitive");
    ASSERT_EQ(aDraws.size(), 1u);
    // Triangle list, base 0, vertices 0..3, indices from 6, two triangles.
    EXPECT_EQ(aDraws[0]._aiArgs, (std::vector<std::uint32_t>{_PT_TRIANGLELIST_, 0, 0, 4, 6, 2}));
}

TEST(MeshGeometryTest, RayTakesTheNearestHitAndMisses)
{
    CMesh mesh;
    mesh.Build(TwoQuads(true));
    SRayHit hit;
    std::uint32_t iFace = 99;
    // From behind the far quad towards -z: the far quad (material 0, faces 0 and 1) first.
    ASSERT_TRUE(mesh.Intersect(CVector3(0.25f, 0.5f, 5.0f), CVector3(0.0f, 0.0f, -1.0f), hit, iFace));
    EXPECT_FLOAT_EQ(hit._fDistance, 3.0f);
    EXPECT_LT(iFace, 2u);
    ASSERT_TRUE(mesh.Intersect(CVector3(0.25f, 0.5f, -1.0f), CVector3(0.0f, 0.0f, 1.0f), hit, iFace));
    EXPECT_FLOAT_EQ(hit._fDistance, 1.0f);
    EXPECT_GE(iFace, 2u);
    EXPECT_FALSE(mesh.Intersect(CVector3(2.0f, 0.5f, -1.0f), CVector3(0.0f, 0.0f, 1.0f), hit, iFace));
    EXPECT_FALSE(mesh.Intersect(CVector3(0.5f, 0.5f, -1.0f), CVector3(0.0f, 0.0f, -1.0f), hit, iFace)) << "behind";
    EXPECT_FALSE(mesh.Intersect(CVector3(0.5f, 0.5f, 1.0f), CVector3(1.0f, 0.0f, 0.0f), hit, iFace)) << "parallel";
}

TEST(MeshGeometryTest, BoundsHoldEveryVertex)
{
    CMesh mesh;
    mesh.Build(TwoQuads(true));
    CVector3 minimum;
    CVector3 maximum;
    mesh.GetBoundingBox(minimum, maximum);
    EXPECT_EQ(minimum, CVector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(maximum, CVector3(1.0f, 1.0f, 2.0f));
    CVector3 centre;
    float fRadius = 0.0f;
    mesh.GetBoundingSphere(centre, fRadius);
    EXPECT_EQ(centre, CVector3(0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(fRadius, CVector3(0.5f, 0.5f, 1.0f).Length());
    CMesh empty;
    empty.GetBoundingSphere(centre, fRadius);
    EXPECT_EQ(fRadius, 0.0f);
    CNullRenderDevice device;
    EXPECT_FALSE(empty.CreateBuffers(device));
}

TEST(MeshGeometryTest, ViewVolumeKeepsStraddlersAndCullsWhatLiesOutside)
{
    // The box 0..1 on every axis as six planes facing in.
    const CPlane aPlanes[6] = {CPlane(1, 0, 0, 0), CPlane(-1, 0, 0, 1), CPlane(0, 1, 0, 0),
                               CPlane(0, -1, 0, 1), CPlane(0, 0, 1, 0), CPlane(0, 0, -1, 1)};
    EXPECT_TRUE(SphereInPlanes(aPlanes, 6, CVector3(0.5f, 0.5f, 0.5f), 0.1f));
    EXPECT_TRUE(SphereInPlanes(aPlanes, 6, CVector3(1.2f, 0.5f, 0.5f), 0.3f)) << "straddles x = 1";
    EXPECT_FALSE(SphereInPlanes(aPlanes, 6, CVector3(1.5f, 0.5f, 0.5f), 0.3f));
    EXPECT_TRUE(BoxInPlanes(aPlanes, 6, CVector3(0.9f, 0.9f, 0.9f), CVector3(2.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(BoxInPlanes(aPlanes, 6, CVector3(1.1f, 0.0f, 0.0f), CVector3(2.0f, 1.0f, 1.0f)));
    EXPECT_FALSE(BoxInPlanes(aPlanes, 6, CVector3(0.0f, 0.0f, -3.0f), CVector3(1.0f, 1.0f, -0.5f)));
}
