// The 3D object types' defaults and the generic 3D object: the pick ray it hands its type
// in both modes, its view test and its material tag through the effect list.
#include <gtest/gtest.h>

#include "render/3dobject.h"
#include "render/3dobjecttype.h"
#include "render/meshpart.h"

namespace
{
// A type that records the ray it is asked about.
class CRecordingType : public C3DObjectType
{
public:
    // The answer 7 stands apart from the -1 of a plain type and the 0 of an object without a type,
    // so a test that sees 7 knows its ray came through here.
    float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY, float fDirectionZ,
               CVector3*, std::int32_t iMode) override
    {
        origin = CVector3(fOriginX, fOriginY, fOriginZ);
        direction = CVector3(fDirectionX, fDirectionY, fDirectionZ);
        iLastMode = iMode;
        return 7.0f;
    }
    CEffectList* GetEffects() override { return pEffects; }
    bool IsInView(const CMatrix4&, CRenderView*) override { return bInView; }

    CVector3 origin;
    CVector3 direction;
    // Starts outside the modes the tests pass, 0 and 1, so a 0 read back shows that Pick ran.
    std::int32_t iLastMode = -1;
    CEffectList* pEffects = nullptr;
    bool bInView = true;
};

class CTaggedPart : public CMeshPart
{
public:
    std::int32_t GetTextureId() const override { return -1; }
    std::int32_t GetEffectKey() const override { return -1; }
    void ApplyTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*) override {}
    void ApplyNamedTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CString&) override {}
    void Draw(CGraphics&, CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CColor*, bool) override {}
    void DrawSubset(CRenderDevice&) override {}
    // The one override that leaves a trace; the drawing ones do nothing.
    void SetMaterialTag(std::int32_t iTag) override { iSeen = iTag; }
    std::int32_t iSeen = 0;
};

void ExpectNear(const CVector3& actual, float fX, float fY, float fZ)
{
    EXPECT_NEAR(actual.x, fX, 1e-4f);
    EXPECT_NEAR(actual.y, fY, 1e-4f);
    EXPECT_NEAR(actual.z, fZ, 1e-4f);
}
}

// A plain type answers the pick with -1, while the view test falls back on the object's own flag,
// which starts true.
TEST(C3DObjectTest, ABaseTypeMakesObjectsThatAreNeverHit)
{
    C3DObjectType type;
    CGraphicsObject* pObject = type.CreateInstance();
    ASSERT_NE(dynamic_cast<C3DObject*>(pObject), nullptr);
    const CMatrix4 view;
    CVector3 hit;
    EXPECT_FLOAT_EQ(pObject->HitTest(0, 0, &view, 0, 0, 1, &hit, 0), -1.0f);
    EXPECT_EQ(pObject->GetEffectList(), nullptr);
    EXPECT_TRUE(pObject->IsInView(nullptr));
    pObject->SetInView(false);
    EXPECT_FALSE(pObject->IsInView(nullptr));
    EXPECT_FLOAT_EQ(type.GetHeightAt(1, 2), -1.0f);
    EXPECT_EQ(type.ComputeBoundingBox(), 0);
    delete pObject;

    // Without a type there is nothing to ask: the hit test gives 0 here, not -1.
    C3DObject orphan(nullptr);
    EXPECT_FLOAT_EQ(orphan.HitTest(0, 0, &view, 0, 0, 1, &hit, 0), 0.0f);
    EXPECT_EQ(orphan.GetEffectList(), nullptr);
}

TEST(C3DObjectTest, PerspectiveRayFromTheEyeInTheObjectsSpace)
{
    CRecordingType type;
    C3DObject object(&type);
    object.SetWorldMatrix(CMatrix4::Translation(10, 0, 0) * CMatrix4::Scaling(2, 2, 2));
    const CMatrix4 view = CMatrix4::Translation(0, 0, 5);
    CVector3 hit;
    // The cursor 3, 4 does not show in the expected ray, which starts at the eye. The direction is
    // scaled but neither moved nor normalised: (0.5, 0, 1) halved by the inverse of S(2) is (0.25,
    // 0, 0.5).
    EXPECT_FLOAT_EQ(object.HitTest(3, 4, &view, 0.5f, 0.0f, 1.0f, &hit, 0), 7.0f);
    EXPECT_EQ(type.iLastMode, 0);
    // M = T(10,0,0) S(2) T(0,0,5) = S(2) with (20, 0, 5); the eye, the view origin, at (-10, 0, -2.5).
    ExpectNear(type.origin, -10.0f, 0.0f, -2.5f);
    ExpectNear(type.direction, 0.25f, 0.0f, 0.5f);
}

TEST(C3DObjectTest, OrthographicRayDownTheYAxisOrAlongZForALowCamera)
{
    CRecordingType type;
    C3DObject object(&type);
    object.SetWorldMatrix(CMatrix4::Translation(1, 0, 2));
    CVector3 hit;
    // The target one unit ahead in z keeps the line of sight off the up vector; straight down, the
    // two would be parallel and the cross product that gives the view's x axis would be zero.
    const CMatrix4 high = CMatrix4::LookAtLH(CVector3(0, 50, 0), CVector3(0, 0, 1), CVector3(0, 1, 0));
    // Mode 1 makes its own direction: the one passed in is zero. The world matrix only moves by
    // (1, 0, 2), so the eye at (0, 50, 0) becomes (-1, 50, -2).
    object.HitTest(0, 0, &high, 0.0f, 0.0f, 0.0f, &hit, 1);
    ExpectNear(type.direction, 0.0f, -1.0f, 0.0f);
    // The cursor's point on the view plane: the eye, in the object's space.
    ExpectNear(type.origin, -1.0f, 50.0f, -2.0f);
    // With the eye only 0.005 up the line of sight is almost level, and the ray runs along z
    // instead of down.
    const CMatrix4 low = CMatrix4::LookAtLH(CVector3(0, 0.005f, 0), CVector3(0, 0, 1), CVector3(0, 1, 0));
    object.HitTest(0, 0, &low, 0.0f, 0.0f, 0.0f, &hit, 1);
    ExpectNear(type.direction, 0.0f, 0.0f, 1.0f);
}

TEST(C3DObjectTest, MaterialTagReachesEveryPartAndTheViewTestAsksTheType)
{
    CRecordingType type;
    CTaggedPart first;
    CTaggedPart second;
    CEffectList parts = {&first, &second};
    C3DObject object(&type);
    // There is no effect list yet, so the tag is only kept in the object.
    object.SetMaterialTag(3);
    EXPECT_EQ(object.GetMaterialTag(), 3);
    type.pEffects = &parts;
    object.SetMaterialTag(9);
    EXPECT_EQ(first.iSeen, 9);
    EXPECT_EQ(second.iSeen, 9);
    EXPECT_EQ(object.GetEffectList(), &parts);
    // The object's own flag was never cleared here, so the false below comes from the type.
    type.bInView = false;
    EXPECT_FALSE(object.IsInView(nullptr));
    object.SetName("capital");
    EXPECT_EQ(object.GetName(), "capital");
    object.SetTranslucent(true);
    object.SetDrawOnTop(true);
    EXPECT_TRUE(object.IsTranslucent());
    EXPECT_TRUE(object.IsDrawnOnTop());
}
