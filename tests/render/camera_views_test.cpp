// The camera's eye and look-at relative to their base, its projections, and the render
// view's viewport, screen mapping and frustum.
#include <gtest/gtest.h>

#include "render/renderview.h"

TEST(CameraTest, DefaultsAndTheLookAtView)
{
    // The arguments after the flag are field of view, aspect, near and far distance, in the order
    // PerspectiveFovLH takes them below.
    CCamera camera(false, 0.7853982f, 1.0f, 0.1f, 1000.0f);
    EXPECT_EQ(camera.GetEye(), CVector3(5, 0, 5));
    EXPECT_EQ(camera.GetLookAt(), CVector3(0, 0, 0));
    EXPECT_EQ(camera.GetUp(), CVector3(0, 1, 0));
    EXPECT_EQ(*camera.GetViewMatrix(), CMatrix4::LookAtLH(CVector3(5, 0, 5), CVector3(0, 0, 0), CVector3(0, 1, 0)));
    EXPECT_EQ(*camera.GetProjectionMatrix(), CMatrix4::PerspectiveFovLH(0.7853982f, 1.0f, 0.1f, 1000.0f));
}

TEST(CameraTest, TranslationAndZoomStartFromTheBase)
{
    CCamera camera(false, 0.785f, 1.0f, 1.0f, 100.0f);
    camera.Translate(CVector3(1, 2, 3));
    EXPECT_EQ(camera.GetEye(), CVector3(6, 2, 8));
    // Each translation is an offset from the base eye, not from the last result: (5, 0, 5) plus
    // (1, 2, 3) gave (6, 2, 8), and a zero offset now brings back the base.
    camera.Translate(CVector3(0, 0, 0));
    EXPECT_EQ(camera.GetEye(), CVector3(5, 0, 5));
    EXPECT_EQ(camera.GetLookAt(), CVector3(0, 0, 0));

    camera.SetEye(CVector3(10, 0, 0));
    camera.SetZoom(0.5f);
    EXPECT_EQ(camera.GetEye(), CVector3(5, 0, 0));
    // Zoom scaled only the derived eye, 10 to 5. The base that SetEye stored is still 10, so a
    // zero translation drops the zoom.
    camera.Translate(CVector3(0, 0, 0));
    EXPECT_EQ(camera.GetEye(), CVector3(10, 0, 0));

    camera.Rotate(CVector3(0, 0, 0));
    EXPECT_EQ(camera.GetLookAt(), CVector3(0, 0, 0));
}

TEST(CameraTest, OrthographicProjectionAndAspect)
{
    CCamera camera(false, 0.785f, 1.0f, 1.0f, 100.0f);
    camera.SetProjection(true, 800, 600);
    EXPECT_EQ(*camera.GetProjectionMatrix(), CMatrix4::OrthoRH(800, 600, 40, -40));
    EXPECT_TRUE(camera.IsOrthographic());
    // Taken as a copy, since the getter returns a pointer and the matrix would otherwise be
    // compared with itself.
    const CMatrix4 before = *camera.GetProjectionMatrix();
    camera.SetAspect(2.0f);
    EXPECT_EQ(*camera.GetProjectionMatrix(), before);
}

TEST(RenderViewTest, DefaultViewAndItsFrustum)
{
    CRenderView view;
    EXPECT_EQ(view.GetWidth(), 1024u);
    EXPECT_EQ(view.GetHeight(), 768u);
    EXPECT_TRUE(view.IsActive());
    EXPECT_FALSE(view.IsOrthographic());
    // The camera looks from (5, 0, 5) to the origin.
    const CVector3 eye(5, 0, 5);
    const CVector3 direction = (CVector3(0, 0, 0) - eye).Normalized();
    // Radius 0 tests the bare point. This one lies on the view axis but nearer than the near
    // plane.
    EXPECT_FALSE(view.IsSphereInFrustum(eye + direction * 0.05f, 0.0f));
    EXPECT_TRUE(view.IsSphereInFrustum(eye + direction * 10.0f, 0.0f));
}

TEST(RenderViewTest, SphereTouchingAPlaneFromOutsideCounts)
{
    CRenderView view;
    const CVector3 eye(5, 0, 5);
    const CVector3 inside = eye + (CVector3(0, 0, 0) - eye).Normalized() * 10.0f;
    const CPlane& left = view.GetFrustumPlane(2);
    const float fAt = left.DotCoord(inside);
    ASSERT_GT(fAt, 0.0f);
    const CVector3 normal(left.a, left.b, left.c);
    // Stepping back by fAt lands on the plane, given a unit normal. Half a unit further out, a
    // sphere of radius 1 still reaches in; at 1.5 it cannot.
    EXPECT_TRUE(view.IsSphereInFrustum(inside - normal * (fAt + 0.5f), 1.0f));
    EXPECT_FALSE(view.IsSphereInFrustum(inside - normal * (fAt + 1.5f), 1.0f));
}

TEST(RenderViewTest, ScreenToViewAndTheFrustumOnlyOnRequest)
{
    CRenderView view;
    // Both axes use 256 pixels per unit, 1024 / 4 and 768 / 3, and y flips because screen rows
    // grow downwards.
    EXPECT_EQ(view.ScreenToView(CPoint16Value{0, 0}), CVector3(-2.0f, 1.5f, 0.0f));
    EXPECT_EQ(view.ScreenToView(CPoint16Value{1024, 768}), CVector3(2.0f, -1.5f, 0.0f));

    const CPlane before = view.GetFrustumPlane(0);
    CCamera other(false, 0.7853982f, 1.0f, 0.1f, 1000.0f);
    other.SetEye(CVector3(-50, 0, 0));
    view.SetCamera(other);
    // SetCamera leaves the old planes in place, so culling follows the new camera only after
    // UpdateViewFrustum.
    EXPECT_EQ(view.GetFrustumPlane(0).d, before.d);
    view.UpdateViewFrustum();
    EXPECT_NE(view.GetFrustumPlane(0).d, before.d);
}
