// The bundled world's map overlays drawn by the OpenGL back end under SDL's offscreen
// driver: the construction bar filled to its value inside its black frame, and a map label
// drawn over a box nearer the camera. Each frame is also saved as a bitmap in the temporary
// folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <cstdint>
#include <string>

#include "pixeltest.h"
#include "render/animatedmaptexttype.h"
#include "render/camera.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

struct SColouredVertex
{
    float x, y, z;
    std::uint32_t iColor;
};

class MapOverlaysPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("overlays", WIDTH, HEIGHT, "interface/mapoverlays.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        _pView = _pGraphics->CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT)), CVector3(0, 0, -10),
                                              CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f,
                                              static_cast<float>(WIDTH) / HEIGHT, 1.0f, 100.0f, true);
    }

    void TearDown() override
    {
        _scene.RemoveAllObjects();
        Close();
    }

    void LookFrom(const CVector3& eye, const CVector3& lookAt, const CVector3& up)
    {
        CCamera* pCamera = _pView->GetCamera();
        pCamera->SetEye(eye);
        pCamera->SetLookAt(lookAt);
        pCamera->SetUp(up);
        pCamera->UpdateViewMatrix();
    }

    CIntPair ToScreen(const CVector3& point)
    {
        CCamera* pCamera = _pView->GetCamera();
        const CVector3 clip = point.TransformCoord(*pCamera->GetViewMatrix() * *pCamera->GetProjectionMatrix());
        return CIntPair(static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH), static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT));
    }

    std::uint32_t AtWorld(const CVector3& point)
    {
        const CIntPair p = ToScreen(point);
        return At(p.x, p.y);
    }

    // The frame on a grey ground; pBefore draws into it first, with the view's matrices set.
    template <typename TBefore>
    void Draw(const char* pName, TBefore before)
    {
        _scene.UpdateTransforms();
        _scene.QueueAllObjects();
        CRenderDevice& device = *_pGraphics->GetDevice();
        CCamera* pCamera = _pView->GetCamera();
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(60, 60, 60);
        device.SetTransform(_TS_VIEW_, *pCamera->GetViewMatrix());
        device.SetTransform(_TS_PROJECTION_, *pCamera->GetProjectionMatrix());
        before(device);
        _pGraphics->Render(_pView, &_scene, false);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    CRenderView* _pView = nullptr;
    CScene _scene;
};
}

TEST_F(MapOverlaysPixelsTest, TheBundledTypesReadCleanly)
{
    EXPECT_TRUE(_sReadErrors.IsEmpty()) << _sReadErrors;
    EXPECT_FALSE(_pLog->Contains("Unexpected"));
    EXPECT_FALSE(_pLog->Contains("Error reading textblock"));
    for (const char* pName : {"MessageMapText", "CombatLoss", "ProvinceTaxText", "ProvinceDirectTaxText"})
    {
        auto* pType = dynamic_cast<CAnimatedMapTextType*>(_pGraphics->GetObjectType(pName));
        ASSERT_NE(pType, nullptr) << pName;
        EXPECT_EQ(pType->GetTextBlock().GetFont(), CString("AnimatedMapText")) << pName;
        EXPECT_EQ(pType->GetTextBlock().GetFormat(), 2) << pName;
        EXPECT_GT(pType->GetSpeed(), 0.0f) << pName;
    }
}

TEST_F(MapOverlaysPixelsTest, TheConstructionBarIsFilledToItsValueInsideABlackFrame)
{
    CGraphicsObject* pBar = _pGraphics->CreateObject("construction_bar", &_scene);
    ASSERT_NE(pBar, nullptr);
    pBar->Show();
    pBar->SetFrame(30);
    Draw("construction-bar", [](CRenderDevice&) {});
    EXPECT_FALSE(_pLog->Contains("has no effect"));
    // 100 x 10 units of 0.02: x from -1 to 1; filled to 30 %, that is to x = -0.4.
    EXPECT_TRUE(Near(AtWorld(CVector3(-0.8f, 0.0f, 0.0f)), Rgb(229, 191, 51), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(-0.5f, 0.05f, 0.0f)), Rgb(229, 191, 51), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(-0.3f, 0.0f, 0.0f)), Rgb(63, 51, 38), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.9f, -0.05f, 0.0f)), Rgb(63, 51, 38), 4));
    // The frame: three units (0.06) beyond the bar on every side, black.
    EXPECT_TRUE(Near(AtWorld(CVector3(1.03f, 0.0f, 0.0f)), Rgb(0, 0, 0), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(-1.03f, 0.0f, 0.0f)), Rgb(0, 0, 0), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.0f, 0.13f, 0.0f)), Rgb(0, 0, 0), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.0f, -0.13f, 0.0f)), Rgb(0, 0, 0), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(1.12f, 0.0f, 0.0f)), Rgb(60, 60, 60), 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.0f, 0.2f, 0.0f)), Rgb(60, 60, 60), 4));
}

TEST_F(MapOverlaysPixelsTest, AMapLabelShowsOverABoxNearerTheCamera)
{
    LookFrom(CVector3(0, 10, 0), CVector3(0, 0, 0), CVector3(0, 0, 1));
    CGraphicsObject* pLabel =
        _pGraphics->CreateMapTextObject("MapText", &_scene, CMatrix4(), "Uppsala", 0xFFFFFFFFu, 2.0f);
    ASSERT_NE(pLabel, nullptr);
    pLabel->Show();
    EXPECT_FALSE(_pLog->Contains("cannot be opened"));
    // A blue box a unit above the label, between it and the camera, drawn first with depth.
    const std::uint32_t iBox = 0xFF283CA0u;
    Draw("map-label", [&](CRenderDevice& device) {
        device.SetTransform(_TS_WORLD_, CMatrix4());
        device.SetRenderState(_RS_ZENABLE_, 1);
        device.SetRenderState(_RS_ZWRITEENABLE_, 1);
        device.SetRenderState(_RS_LIGHTING_, 0);
        device.SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
        device.SetTexture(0, nullptr);
        const SColouredVertex aBox[4] = {
            {-2.0f, 1.0f, -1.0f, iBox}, {-2.0f, 1.0f, 1.0f, iBox}, {2.0f, 1.0f, -1.0f, iBox}, {2.0f, 1.0f, 1.0f, iBox}};
        device.SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);
        device.DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aBox, sizeof(SColouredVertex));
    });
    // The label's quad (2.4 x 1.2) lies under the box; its letters are white over the box's
    // blue, between them the blue shows through.
    const CIntPair topLeft = ToScreen(CVector3(-1.2f, 0.0f, 0.6f));
    const CIntPair bottomRight = ToScreen(CVector3(1.2f, 0.0f, -0.6f));
    int iWhite = 0;
    int iBlue = 0;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
        {
            if (Near(At(x, y), 0xFFFFFFFFu, 40))
                ++iWhite;
            else if (Near(At(x, y), iBox, 4))
                ++iBlue;
        }
    EXPECT_GT(iWhite, 150);
    EXPECT_GT(iBlue, 2000);
    // No letter outside the middle of the quad, and the box beside it.
    EXPECT_TRUE(Near(AtWorld(CVector3(-1.1f, 1.0f, 0.5f)), iBox, 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(1.8f, 1.0f, 0.0f)), iBox, 4));
    EXPECT_TRUE(Near(AtWorld(CVector3(0.0f, 1.0f, 1.3f)), Rgb(60, 60, 60), 4));
}
