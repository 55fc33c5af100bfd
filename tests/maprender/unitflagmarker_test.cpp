// The unit flag marker: its quads over the country's cell of the atlas in both forms, its
// turn to the viewer, and the retreat overlay of the small form.
#include <cmath>

#include "gametypestest.h"
#include "maprender/unitflagmarker.h"
#include "render/camera.h"
#include "render/renderview.h"

using namespace gametypestest;

namespace
{
class UnitFlagMarker : public GameTypesFixture
{
protected:
    // The graphics object with an atlas of 16 columns and 8 rows.
    CQevGraphics& Graphics()
    {
        if (_pGraphics == nullptr)
        {
            MakeQevGraphics();
            BuildFlatAtlas(Atlas(), 80, *_pGraphics->GetDevice());
        }
        return static_cast<CQevGraphics&>(*_pGraphics);
    }
    CFlagAtlas& Atlas() { return static_cast<CQevGraphics&>(*_pGraphics).GetFlagAtlas(); }

    // Whether a texture was bound on stage 1 since the calls were cleared.
    bool BoundStageOne()
    {
        for (const auto& call : Device().GetCalls("SetTexture"))
            if (call._aiArgs[0] == 1 && call._aiArgs[1] == 1)
                return true;
        return false;
    }
};

void ExpectVertex(const CUnitFlagMarker::SVertex& v, float x, float y, float z, float u0, float v0, float u1, float v1)
{
    EXPECT_FLOAT_EQ(x, v.x);
    EXPECT_FLOAT_EQ(y, v.y);
    EXPECT_FLOAT_EQ(z, v.z);
    EXPECT_FLOAT_EQ(u0, v.u0);
    EXPECT_FLOAT_EQ(v0, v.v0);
    EXPECT_FLOAT_EQ(u1, v.u1);
    EXPECT_FLOAT_EQ(v1, v.v1);
}
}

TEST_F(UnitFlagMarker, SpansTheCountrysCellInBothForms)
{
    CQevGraphics& graphics = Graphics();
    ASSERT_EQ(CIntPair(16, 8), Atlas().GetGridSize());
    // Country 69 has cell 68: row 4, column 4.
    ASSERT_EQ(CVector2(0.25f, 0.5f), Atlas().GetFlagUV(69));
    CUnitFlagMarker small(&graphics, &Atlas(), true);
    CUnitFlagMarker big(&graphics, &Atlas(), false);
    EXPECT_TRUE(small.GetCountry().IsNull());
    small.SetCountry(CCountryTag("XYZ", 69));
    big.SetCountry(CCountryTag("XYZ", 69));
    EXPECT_EQ(CCountryTag("XYZ", 69), small.GetCountry());

    const CUnitFlagMarker::SVertex* pFlag = small.GetFlagQuad();
    ExpectVertex(pFlag[0], -0.5f, 0.5f, -0.35f, 0.25f, 0.625f, 0, 1);
    ExpectVertex(pFlag[1], -0.5f, 0.5f, 0.35f, 0.25f, 0.5f, 0, 0);
    ExpectVertex(pFlag[2], 0.5f, 0.5f, 0.35f, 0.3125f, 0.5f, 1, 0);
    ExpectVertex(pFlag[3], 0.5f, 0.5f, -0.35f, 0.3125f, 0.625f, 1, 1);
    // The frame: 12 % larger, just behind, one colour of the atlas, the flag's second coordinates.
    const CUnitFlagMarker::SVertex* pFrame = small.GetFrameQuad();
    ExpectVertex(pFrame[0], -0.56f, 0.495f, -0.392f, 0.001f, 0.005f, 0, 1);
    ExpectVertex(pFrame[2], 0.56f, 0.495f, 0.392f, 0.001f, 0.005f, 1, 0);

    const CUnitFlagMarker::SVertex* pBig = big.GetFlagQuad();
    ExpectVertex(pBig[0], -2.5f, 0.5f, -1.5f, 0.25f, 0.625f, 0, 1);
    ExpectVertex(pBig[2], 2.5f, 0.5f, 1.5f, 0.3125f, 0.5f, 1, 0);
}

TEST_F(UnitFlagMarker, TheBigFormHasNeitherFrameNorRetreatOverlay)
{
    UseGameFolder();
    CQevGraphics& graphics = Graphics();
    CUnitFlagMarker big(&graphics, &Atlas(), false);
    big.SetCountry(CCountryTag("XYZ", 3));
    EXPECT_EQ(-1, big.GetRetreatTextureId());
    big.SetState(2);
    Device().ClearCalls();
    big.Render(&graphics, &Device(), big.GetWorldMatrix(), 0.0f, 0, 0);
    EXPECT_EQ(1u, Device().CountCalls("DrawPrimitiveUP"));
    EXPECT_FALSE(BoundStageOne());
    EXPECT_EQ(0u, Device().CountCalls("SetTransform"));
}

TEST_F(UnitFlagMarker, TheSmallFormAddsTheRetreatOverlayOnlyWhileRetreating)
{
    UseGameFolder();
    CQevGraphics& graphics = Graphics();
    CUnitFlagMarker small(&graphics, &Atlas(), true);
    small.SetCountry(CCountryTag("XYZ", 3));
    ASSERT_GE(small.GetRetreatTextureId(), 0);
    for (const std::int16_t iState : {std::int16_t(1), std::int16_t(2), std::int16_t(-1)})
    {
        small.SetState(iState);
        Device().ClearCalls();
        small.Render(&graphics, &Device(), small.GetWorldMatrix(), 0.0f, 0, 0);
        EXPECT_EQ(2u, Device().CountCalls("DrawPrimitiveUP")) << iState;
        EXPECT_EQ(iState == 2, BoundStageOne()) << iState;
        // Every stage as it was: the first modulating, the second off and empty.
        EXPECT_EQ(static_cast<std::uint32_t>(_TOP_MODULATE_), Device().GetTextureStageState(0, _TSS_COLOROP_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TOP_MODULATE_), Device().GetTextureStageState(0, _TSS_ALPHAOP_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TOP_DISABLE_), Device().GetTextureStageState(1, _TSS_COLOROP_));
        EXPECT_EQ(static_cast<std::uint32_t>(_TOP_DISABLE_), Device().GetTextureStageState(1, _TSS_ALPHAOP_));
        EXPECT_EQ(nullptr, Device().GetTexture(1));
        EXPECT_EQ(0u, Device().GetRenderState(_RS_ALPHABLENDENABLE_));
    }
}

TEST_F(UnitFlagMarker, ARetreatTextureThatDidNotLoadDrawsAsNotRetreating)
{
    // No game folder: the cache holds the name without a texture.
    CQevGraphics& graphics = Graphics();
    CUnitFlagMarker small(&graphics, &Atlas(), true);
    small.SetCountry(CCountryTag("XYZ", 3));
    small.SetState(2);
    Device().ClearCalls();
    small.Render(&graphics, &Device(), small.GetWorldMatrix(), 0.0f, 0, 0);
    EXPECT_EQ(2u, Device().CountCalls("DrawPrimitiveUP"));
    EXPECT_FALSE(BoundStageOne());
    EXPECT_TRUE(_pLog->Contains("flag_retreat.tga"));
}

TEST(UnitFlagMarkerFacing, TurnsTheFlagsFaceToTheViewerKeepingItsPlace)
{
    const CMatrix4 world = CMatrix4::Translation(7.0f, 2.0f, -3.0f);
    // Straight down, with north up on the screen: the flat quad already faces the viewer.
    const CMatrix4 down = CMatrix4::LookAtLH(CVector3(0, 30, 0), CVector3(0, 0, 0), CVector3(0, 0, 1));
    EXPECT_EQ(world, CUnitFlagMarker::FaceViewer(world, down));

    const CVector3 eye(2.0f, 20.0f, -12.0f);
    const CMatrix4 tilted = CMatrix4::LookAtLH(eye, CVector3(7.0f, 2.0f, -3.0f), CVector3(0, 1, 0));
    const CMatrix4 facing = CUnitFlagMarker::FaceViewer(world, tilted);
    EXPECT_EQ(world.GetRow(3), facing.GetRow(3));
    // The quad's normal (local y) points at the eye; its width runs along the screen's x.
    const CVector4 normal = CVector4(0, 1, 0, 0).Transformed(facing);
    const CVector3 toEye = (eye - CVector3(7.0f, 2.0f, -3.0f)).Normalized();
    EXPECT_NEAR(toEye.x, normal.x, 1e-5f);
    EXPECT_NEAR(toEye.y, normal.y, 1e-5f);
    EXPECT_NEAR(toEye.z, normal.z, 1e-5f);
    const CVector4 width = CVector4(1, 0, 0, 0).Transformed(facing).Transformed(tilted);
    const CVector4 height = CVector4(0, 0, 1, 0).Transformed(facing).Transformed(tilted);
    EXPECT_NEAR(1.0f, width.x, 1e-5f);
    EXPECT_NEAR(0.0f, width.y, 1e-5f);
    EXPECT_NEAR(1.0f, height.y, 1e-5f);
    EXPECT_NEAR(0.0f, height.x, 1e-5f);
}
