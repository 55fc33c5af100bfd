// The math types keep the device's conventions: row vectors, translation in the fourth row,
// left-handed views and perspectives with depth 0..1, the right-handed orthographic
// projection of the screens; the numbers the screens rely on are checked here.
#include <gtest/gtest.h>

#include <cmath>

#include "render/matrix4.h"
#include "render/plane.h"

namespace
{
void ExpectMatrixNear(const CMatrix4& expected, const CMatrix4& actual, float fTolerance = 1e-5f)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(expected.m[i][j], actual.m[i][j], fTolerance) << "row " << i << " column " << j;
}
}

TEST(MatrixConventionsTest, DiagonalConstructorGivesZeroAndIdentity)
{
    const CMatrix4 zero(0.0f);
    const CMatrix4 identity(1.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            EXPECT_EQ(zero.m[i][j], 0.0f);
            EXPECT_EQ(identity.m[i][j], i == j ? 1.0f : 0.0f);
        }
    const CVector4 v(1.5f, -2.0f, 3.25f, 4.0f);
    EXPECT_EQ(v.Transformed(identity), v);
    EXPECT_EQ(identity.MultiplyColumn(v), v);
}

TEST(MatrixConventionsTest, RowAndColumnProductsDiffer)
{
    CMatrix4 m(0.0f);
    m.FromRows(CVector4(1, 2, 3, 4), CVector4(5, 6, 7, 8), CVector4(9, 10, 11, 12), CVector4(13, 14, 15, 16));
    const CVector4 v(1, 0, 0, 1);
    // Row vector: the first row plus the fourth (translation) row.
    EXPECT_EQ(v.Transformed(m), CVector4(14, 16, 18, 20));
    // Column vector: each row dotted with v.
    EXPECT_EQ(m.MultiplyColumn(v), CVector4(5, 13, 21, 29));
    EXPECT_EQ(v.Scaled(2.0f), CVector4(2, 0, 0, 2));
    // A translation moves points, not directions.
    const CMatrix4 t = CMatrix4::Translation(1, 2, 3);
    EXPECT_EQ(CVector3(1, 1, 1).TransformCoord(t), CVector3(2, 3, 4));
    EXPECT_EQ(CVector3(1, 1, 1).TransformNormal(t), CVector3(1, 1, 1));
}

TEST(MatrixConventionsTest, RotationsAboutOneAxisAreTheDevicesMatrices)
{
    const float a = 0.5f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    CMatrix4 x;
    x.FromRows(CVector4(1, 0, 0, 0), CVector4(0, c, s, 0), CVector4(0, -s, c, 0), CVector4(0, 0, 0, 1));
    CMatrix4 y;
    y.FromRows(CVector4(c, 0, -s, 0), CVector4(0, 1, 0, 0), CVector4(s, 0, c, 0), CVector4(0, 0, 0, 1));
    CMatrix4 z;
    z.FromRows(CVector4(c, s, 0, 0), CVector4(-s, c, 0, 0), CVector4(0, 0, 1, 0), CVector4(0, 0, 0, 1));
    ExpectMatrixNear(x, CMatrix4::RotationX(a));
    ExpectMatrixNear(y, CMatrix4::RotationY(a));
    ExpectMatrixNear(z, CMatrix4::RotationZ(a));
    // Left-handed: a quarter turn about y takes +z to +x.
    const CVector3 turned = CVector3(0, 0, 1).TransformCoord(CMatrix4::RotationY(1.5707964f));
    EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-6f);
    ExpectMatrixNear(CMatrix4::RotationZ(0.3f) * CMatrix4::RotationX(0.2f) * CMatrix4::RotationY(0.1f),
                     CMatrix4::RotationYawPitchRoll(0.1f, 0.2f, 0.3f));
}

TEST(MatrixConventionsTest, ProjectionsKeepTheScreensNumbers)
{
    // The orthographic projection is right-handed, as the camera's SetProjection makes it.
    const CMatrix4 ortho = CMatrix4::OrthoRH(800.0f, 600.0f, 40.0f, -40.0f);
    CMatrix4 expected(0.0f);
    expected.m[0][0] = 2.0f / 800.0f;
    expected.m[1][1] = 2.0f / 600.0f;
    expected.m[2][2] = 1.0f / 80.0f;
    expected.m[3][2] = 0.5f;
    expected.m[3][3] = 1.0f;
    ExpectMatrixNear(expected, ortho, 1e-7f);
    // The screen pass's projection puts the 2D tree's depth of -1 at the far end, 1.
    const CVector3 screen = CVector3(512, 384, -1).TransformCoord(CMatrix4::OrthoRH(1024, 768, 0, 1));
    EXPECT_NEAR(screen.x, 1.0f, 1e-6f);
    EXPECT_NEAR(screen.y, 1.0f, 1e-6f);
    EXPECT_NEAR(screen.z, 1.0f, 1e-6f);
    // Perspective: depth 0 at the near plane and 1 at the far plane, looking along +z.
    const CMatrix4 perspective = CMatrix4::PerspectiveFovLH(0.7853982f, 1.0f, 0.1f, 1000.0f);
    EXPECT_NEAR(CVector3(0, 0, 0.1f).TransformCoord(perspective).z, 0.0f, 1e-5f);
    EXPECT_NEAR(CVector3(0, 0, 1000.0f).TransformCoord(perspective).z, 1.0f, 1e-5f);
    EXPECT_NEAR(perspective.m[0][0], 1.0f / std::tan(0.7853982f / 2.0f), 1e-6f);
    EXPECT_EQ(perspective.m[2][3], 1.0f);
}

TEST(MatrixConventionsTest, LookAtIsLeftHanded)
{
    const CMatrix4 view = CMatrix4::LookAtLH(CVector3(0, 0, -5), CVector3(0, 0, 0), CVector3(0, 1, 0));
    // The point looked at lies 5 units ahead on +z; right stays right.
    EXPECT_EQ(CVector3(0, 0, 0).TransformCoord(view), CVector3(0, 0, 5));
    EXPECT_EQ(CVector3(1, 0, 0).TransformCoord(view), CVector3(1, 0, 5));
}

TEST(MatrixConventionsTest, InverseUndoesAndASingularMatrixStays)
{
    CMatrix4 m = CMatrix4::RotationY(0.7f) * CMatrix4::Translation(3, -2, 5) * CMatrix4::Scaling(2, 2, 2);
    CMatrix4 inverse = m;
    ASSERT_TRUE(inverse.Invert());
    ExpectMatrixNear(CMatrix4(), m * inverse);
    CMatrix4 singular(0.0f);
    EXPECT_FALSE(singular.Invert());
    EXPECT_EQ(singular, CMatrix4(0.0f));
}

TEST(MatrixConventionsTest, ThreeByThreeProductsLeaveTheTranslation)
{
    CMatrix4 m = CMatrix4::Translation(7, 8, 9);
    const float aDouble[9] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    m.MultiplyUpper3x3(aDouble);
    EXPECT_EQ(m.GetTranslation(), CVector3(7, 8, 9));
    EXPECT_EQ(m.m[1][1], 2.0f);
    m.MultiplyRow3x3(0, aDouble);
    EXPECT_EQ(m.m[0][0], 4.0f);
}

TEST(MatrixConventionsTest, PlaneThroughThreePointsFacesItsPositiveSide)
{
    const CPlane plane = CPlane::FromPoints(CVector3(0, 0, 2), CVector3(1, 0, 2), CVector3(0, 1, 2));
    EXPECT_NEAR(plane.c, 1.0f, 1e-6f);
    EXPECT_NEAR(plane.DotCoord(CVector3(5, 5, 3)), 1.0f, 1e-6f);
    EXPECT_NEAR(plane.DotCoord(CVector3(0, 0, 0)), -2.0f, 1e-6f);
}
