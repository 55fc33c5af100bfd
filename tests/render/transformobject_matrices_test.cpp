// The transform object's matrix operations and the propagation of world matrices.
#include <gtest/gtest.h>

#include "render/transformobject.h"

// Checks that the local matrix is built up by the setters, replaced whole by ResetTransform, and
// turned into world matrices along the parent chain. Local matrices are set by hand and results
// read back through GetLocalMatrix, while UpdateWorldMatrix combines a child's local matrix with
// its parent's world matrix, so a parent must be current before its child.
TEST(TransformObjectTest, RotationsAndScale)
{
    CTransformObject object;
    object.SetScale(2.0f);
    object.SetRotationY(0.0f);
    EXPECT_EQ(*object.GetLocalMatrix(), CMatrix4::Scaling(2, 2, 2));
    object.SetRotationX(0.0f);
    EXPECT_EQ(*object.GetLocalMatrix(), CMatrix4());

    CTransformObject scaled;
    scaled.SetScale(2.0f);
    scaled.SetScale(2.0f);
    EXPECT_EQ(scaled.GetScale(), 2.0f);
    EXPECT_EQ(scaled.GetLocalMatrix()->m[1][1], 4.0f);

    CTransformObject turned;
    turned.Translate(CVector3(1, 2, 3));
    const CMatrix4 before = *turned.GetLocalMatrix();
    turned.SetRotation(0, 0, 0);
    EXPECT_EQ(*turned.GetLocalMatrix(), before);
    EXPECT_EQ(turned.GetLocalMatrix()->GetRow(3), CVector4(1, 2, 3, 1));
}

TEST(TransformObjectTest, ResetTransformRotatesThenTranslates)
{
    CTransformObject object;
    object.Translate(CVector3(9, 9, 9));
    // The earlier move to (9, 9, 9) is dropped. The quarter turn takes (0, 0, 1) to (1, 0, 0) and
    // the translation then makes x 2; translating first would give (1, 0, -1).
    object.ResetTransform(0, 1.5707964f, 0, CVector3(1, 0, 0));
    const CVector3 point = CVector3(0, 0, 1).TransformCoord(*object.GetLocalMatrix());
    EXPECT_NEAR(point.x, 2.0f, 1e-6f);
    EXPECT_NEAR(point.z, 0.0f, 1e-6f);
}

TEST(TransformObjectTest, WorldMatricesComeFromTheParentChain)
{
    CTransformObject root;
    CTransformObject first;
    CTransformObject grandchild;
    CTransformObject second;
    first.AttachTo(&root);
    second.AttachTo(&root);
    grandchild.AttachTo(&first);
    root.SetWorldMatrix(CMatrix4::Translation(10, 0, 0));
    first.SetLocalMatrix(CMatrix4::Translation(0, 5, 0));
    grandchild.SetLocalMatrix(CMatrix4::Translation(0, 0, 1));
    second.SetLocalMatrix(CMatrix4::Translation(1, 0, 0));
    // A deliberately wrong world matrix, which the update below must overwrite.
    first.SetWorldMatrix(CMatrix4::Translation(100, 100, 100));

    // The second child takes the parent's world matrix, not its first sibling's.
    second.UpdateWorldMatrix();
    EXPECT_EQ(second.GetWorldMatrix()->GetTranslation(), CVector3(11, 0, 0));
    first.UpdateWorldMatrix();
    EXPECT_EQ(first.GetWorldMatrix()->GetTranslation(), CVector3(10, 5, 0));
    // Updating first also updated its child: 10 from root, 5 from first, 1 of its own.
    EXPECT_EQ(grandchild.GetWorldMatrix()->GetTranslation(), CVector3(10, 5, 1));

    // A root has no parent and keeps what it has.
    root.UpdateWorldMatrix();
    EXPECT_EQ(root.GetWorldMatrix()->GetTranslation(), CVector3(10, 0, 0));
}
