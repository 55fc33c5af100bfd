// The 3D scene objects drawn by the OpenGL back end under SDL's offscreen driver: a quad
// lit by the lights of light types, a map arrow over the ground, a camera-facing panel
// after the view turns, and the bundled lights, arrow, panel and water surface. Each frame
// is also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "pixeltest.h"
#include "platform/glrendersystem.h"
#include "render/camera.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/mapoverlayobject.h"
#include "render/materialparameters.h"
#include "render/panel3dobject.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "render/waterobject.h"
#include "shell/graphicssettings.h"

using namespace pixeltest;

namespace
{
// The window, the view's rectangle and the pixel arithmetic in ToScreen share these two sizes, so
// a sampled point matches the frame only while all three agree.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// Laid out as the vertex format in DrawLitSquare declares it: position, then normal, six floats in
// a row. The struct's size is passed as the stride, so a field added or moved here needs the
// format changed with it.
struct SLitVertex
{
    float x, y, z;
    float nx, ny, nz;
};

class SceneObjectsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("scene", WIDTH, HEIGHT, "interface/objects.gfx");
        // A fatal failure inside Open returns from Open alone, so the pointer is tested again
        // before it is used here.
        ASSERT_NE(_pGraphics, nullptr);
        _pView = _pGraphics->CreateRenderView(CRect16(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT)), CVector3(0, 0, -10),
                                              CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f,
                                              static_cast<float>(WIDTH) / HEIGHT, 1.0f, 100.0f, true);
    }

    // The scene is a member of the fixture and outlives the graphics object, which Close deletes.
    // Its lights and objects therefore go first, while the graphics object still exists.
    void TearDown() override
    {
        _scene.ClearLights();
        _scene.RemoveAllObjects();
        Close();
    }

    // Takes the type definitions themselves, not a path, and hides the shared helper of the same
    // name. The buffer is declared before the reader because the file inside the reader holds its
    // address. Reading errors fail the test without stopping it.
    void ReadText(const std::string& sText)
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, 0)), "test.gfx");
        reader.ReadObject(*_pGraphics);
        EXPECT_TRUE(reader.GetErrors().IsEmpty()) << reader.GetErrors();
        _pGraphics->LoadAllTypes();
    }

    // The view matrix is rebuilt last, once eye, target and up vector are all set. Drawing and
    // ToScreen both take it from the camera, so a test calls this before either.
    void LookFrom(const CVector3& eye, const CVector3& lookAt, const CVector3& up)
    {
        CCamera* pCamera = _pView->GetCamera();
        pCamera->SetEye(eye);
        pCamera->SetLookAt(lookAt);
        pCamera->SetUp(up);
        pCamera->UpdateViewMatrix();
    }

    // The scene through the view, read back and saved under the name.
    void Draw(const char* pName)
    {
        _scene.UpdateTransforms();
        _scene.QueueAllObjects();
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        _pGraphics->Render(_pView, &_scene, false);
        _pGraphics->EndFrame();
        // This also refills the pixels that At reads, so each Draw replaces the frame sampled
        // before it.
        SaveFrame(pName);
    }

    // The pixel a world point falls on through the view.
    CIntPair ToScreen(const CVector3& point)
    {
        CCamera* pCamera = _pView->GetCamera();
        const CVector3 clip = point.TransformCoord(*pCamera->GetViewMatrix() * *pCamera->GetProjectionMatrix());
        // Maps -1..1 to pixels, with y turned over because rows count from the top: the point the
        // camera looks at gives 0, 0 and so lands on (320, 240). The point must lie inside the
        // view, since At indexes the pixels without a range check.
        return CIntPair(static_cast<int>((clip.x + 1.0f) * 0.5f * WIDTH), static_cast<int>((1.0f - clip.y) * 0.5f * HEIGHT));
    }

    using GlGraphicsTest::At;
    // Declaring this overload would hide the base class's At(x, y), which the using-declaration
    // keeps visible and this body calls.
    std::uint32_t At(const CIntPair& point) const { return At(point.x, point.y); }

    // A small square facing the camera at the origin, lit by the scene's lights.
    void DrawLitSquare(const char* pName, float fHalf)
    {
        CRenderDevice& device = *_pGraphics->GetDevice();
        CCamera* pCamera = _pView->GetCamera();
        _pGraphics->BeginFrame(false);
        _pGraphics->ClearToColor(0, 0, 0);
        // The square bypasses the scene's rendering and goes straight to the device, so the
        // camera's matrices have to be set by hand.
        device.SetTransform(_TS_VIEW_, *pCamera->GetViewMatrix());
        device.SetTransform(_TS_PROJECTION_, *pCamera->GetProjectionMatrix());
        device.SetTransform(_TS_WORLD_, CMatrix4());
        device.SetRenderState(_RS_LIGHTING_, 1);
        // With no ambient light, a white material and no texture, the pixel's colour comes from
        // the scene's lights alone.
        device.SetRenderState(_RS_AMBIENT_, 0);
        SMaterial material;
        material._diffuse = SColorValue{1.0f, 1.0f, 1.0f, 1.0f};
        device.SetMaterial(material);
        device.SetTexture(0, nullptr);
        _scene.ApplyLights(device);
        // In strip order, left pair then right pair, four corners make the two triangles. The
        // normals point along -z, towards the starting eye at z = -10.
        const SLitVertex aSquare[4] = {{-fHalf, -fHalf, 0, 0, 0, -1}, {-fHalf, fHalf, 0, 0, 0, -1},
                                       {fHalf, -fHalf, 0, 0, 0, -1}, {fHalf, fHalf, 0, 0, 0, -1}};
        device.SetFVF(_FVF_XYZ_ | _FVF_NORMAL_);
        device.DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aSquare, sizeof(SLitVertex));
        // The render state stays on the device after the frame, so lighting is switched off again
        // for whatever is drawn next.
        device.SetRenderState(_RS_LIGHTING_, 0);
        _pGraphics->EndFrame();
        SaveFrame(pName);
    }

    CRenderView* _pView = nullptr;
    CScene _scene;
};
}

TEST_F(SceneObjectsPixelsTest, TheBundledLightsAndObjectsLoadAndMakeTheirObjects)
{
    EXPECT_TRUE(_sReadErrors.IsEmpty()) << _sReadErrors;
    // A missing texture is looked for in the log, separately from the reader's errors; Open has
    // already loaded the types by now.
    EXPECT_FALSE(_pLog->Contains("Couldn't find texture"));
    for (const char* pName : {"MapSetLight", "CityLight0", "CityLight1", "CityLight2"})
        EXPECT_NE(_pGraphics->CreateLight(pName), nullptr) << pName;
    CGraphicsObject* pArrow =
        _pGraphics->CreateArrowObject("moveArrow", &_scene, CMatrix4(), CMatrix4::Translation(1, 0, 1));
    // The cast gives null both for a failed creation and for an object of another class, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<CMapOverlayObject*>(pArrow), nullptr);
    CGraphicsObject* pPanel = _pGraphics->CreateObject("flagPanel", &_scene);
    EXPECT_NE(dynamic_cast<CPanel3dObject*>(pPanel), nullptr);
    CWaterObject* pWater = dynamic_cast<CWaterObject*>(_pGraphics->CreateObject("waterSurface", &_scene));
    ASSERT_NE(pWater, nullptr);
    // The water effect's programs build on this device.
    EXPECT_NE(pWater->GetEffect(), nullptr);
    EXPECT_FALSE(_pLog->Contains("could not be made"));
    // The water pointer is cast because a braced list in a range-for needs a single element type.
    for (CGraphicsObject* pObject : {pArrow, pPanel, static_cast<CGraphicsObject*>(pWater)})
        _pGraphics->DestroyObject(pObject, &_scene);
}

TEST_F(SceneObjectsPixelsTest, TheWaterSurfaceDrawsNothing)
{
    CGraphicsObject* pWater = _pGraphics->CreateObject("waterSurface", &_scene);
    ASSERT_NE(pWater, nullptr);
    // Shown explicitly, so that a black frame cannot be put down to the object being hidden.
    pWater->Show();
    Draw("water-surface");
    for (const CIntPair& point : {CIntPair(WIDTH / 2, HEIGHT / 2), CIntPair(WIDTH / 2 - 40, HEIGHT / 2 - 30)})
        EXPECT_TRUE(Near(At(point), Rgb(0, 0, 0)));
    _pGraphics->DestroyObject(pWater, &_scene);
}

TEST_F(SceneObjectsPixelsTest, ADirectionalLightShowsItsDiffuseColourAndAPointLightFallsOff)
{
    ReadText("lightTypes = {\n"
             " lightType = { name = \"sun\" light = \"DirectionalLight\" diffuse = { 1.0 0.5 0.25 1 } direction = { 0 0 1 } }\n"
             " lightType = { name = \"lamp\" light = \"PointLight\" diffuse = { 1 1 1 1 } attenuation = { 0 1 0 } range = 50 } }");
    CLight* pSun = _pGraphics->CreateLight("sun", &_scene);
    ASSERT_NE(pSun, nullptr);
    pSun->Show();
    DrawLitSquare("directional-light", 1.0f);
    // The light runs along +z, straight against the normals, so the diffuse colour arrives in
    // full: 0.5 * 255 rounds to 128 and 0.25 * 255 to 64.
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Rgb(255, 128, 64)));
    // Without this the sun would still add its colour to the lamp's frames.
    _scene.ClearLights();

    CLight* pLamp = _pGraphics->CreateLight("lamp", &_scene);
    ASSERT_NE(pLamp, nullptr);
    pLamp->Show();
    // Attenuation { 0 1 0 } divides by the distance: full strength at 1, a third (85) at 3. The
    // square is only 0.1 in half-width so that its corners stay nearly as close as its centre; at
    // distance 1 they get about 250, within the tolerance of 253.
    pLamp->SetLightPosition(0, 0, -1);
    DrawLitSquare("point-light-near", 0.1f);
    // Copied now, because the next draw overwrites the pixels.
    const std::uint32_t iNear = At(WIDTH / 2, HEIGHT / 2);
    pLamp->SetLightPosition(0, 0, -3);
    DrawLitSquare("point-light-far", 0.1f);
    const std::uint32_t iFar = At(WIDTH / 2, HEIGHT / 2);
    EXPECT_TRUE(Near(iNear, Rgb(253, 253, 253), 6));
    EXPECT_TRUE(Near(iFar, Rgb(85, 85, 85), 6));
}

TEST_F(SceneObjectsPixelsTest, AnArrowCoversItsRibbonAndIsRedUnderARedColour)
{
    ReadText("objectTypes = { arrowType = { name = \"testArrow\" textureFile = \"gfx/white.tga\" size = 0.15 "
             "height = 1.0 type = 1 } }");
    // Looking straight down, the usual y up vector would be parallel to the view direction, so z
    // serves as up.
    LookFrom(CVector3(0, 10, 0), CVector3(0, 0, 0), CVector3(0, 0, 1));
    CGraphicsObject* pArrow = _pGraphics->CreateArrowObject("testArrow", &_scene, CMatrix4::Translation(-3, 0, 0),
                                                            CMatrix4::Translation(3, 0, 0));
    ASSERT_NE(pArrow, nullptr);
    pArrow->Show();
    Draw("arrow-white");
    // Seen from above: the ribbon along x between z = -0.15 and 0.15, white.
    for (float fX : {-2.0f, -1.0f, 1.0f, 2.0f})
    {
        SCOPED_TRACE(fX);
        // The height of the arch at x: 1 in the middle and 0 at the ends, x = -3 and 3. At x = 2
        // it is 1 - 4/9, about 0.56. Perspective shifts raised points on screen, so the sample has
        // to sit at that height.
        const float fY = 1.0f - (fX / 3.0f) * (fX / 3.0f);
        EXPECT_TRUE(Near(At(ToScreen(CVector3(fX, fY, 0.0f))), Rgb(255, 255, 255)));
        // At z = 0.6 the sample is well past the ribbon's edge at 0.15.
        EXPECT_TRUE(Near(At(ToScreen(CVector3(fX, fY, 0.6f))), Rgb(0, 0, 0)));
    }
    pArrow->SetColor(CColor(1, 0, 0, 1), true);
    Draw("arrow-red");
    for (float fX : {-2.0f, -1.0f, 1.0f, 2.0f})
    {
        const float fY = 1.0f - (fX / 3.0f) * (fX / 3.0f);
        EXPECT_TRUE(Near(At(ToScreen(CVector3(fX, fY, 0.0f))), Rgb(255, 0, 0))) << fX;
    }
    // From the side with the striped body: the arch rises to its height over the middle.
    CMaterialParameters parameters;
    parameters["tex0"] = "gfx/striped.tga";
    pArrow->ApplyMaterial(parameters);
    // Back to white, or the red set earlier would still tint the striped texture.
    pArrow->SetColor(CColor(1, 1, 1, 1), true);
    LookFrom(CVector3(0, 5, -6), CVector3(0, 0.5f, 0), CVector3(0, 1, 0));
    Draw("arrow-side");
    // At x = -1.5 the arch stands at 1 - 0.25 = 0.75. The wide tolerance asks for a channel
    // brighter than 40, so a nearly black pixel does not count as the arrow. The next sample, at
    // 1.3, is above even the peak of 1.
    EXPECT_FALSE(Near(At(ToScreen(CVector3(-1.5f, 0.75f, 0.0f))), Rgb(0, 0, 0), 40));
    EXPECT_TRUE(Near(At(ToScreen(CVector3(-1.5f, 1.3f, 0.0f))), Rgb(0, 0, 0)));
    _pGraphics->DestroyObject(pArrow, &_scene);
}

TEST_F(SceneObjectsPixelsTest, APanelShowsItsTextureAtItsCentreAfterTheViewTurns)
{
    ReadText("objectTypes = { panelType = { name = \"testPanel\" textureFile = \"gfx/interface/window.tga\" } }");
    CPanel3dObject* pPanel = dynamic_cast<CPanel3dObject*>(_pGraphics->CreateObject("testPanel", &_scene));
    ASSERT_NE(pPanel, nullptr);
    pPanel->Show();
    // Scaled first and then moved, so the offset is not doubled. It also keeps the panel away from
    // the origin, the point each view looks at.
    pPanel->SetLocalMatrix(CMatrix4::Scaling(2, 2, 2) * CMatrix4::Translation(0.5f, 0.2f, 1.0f));
    const std::uint32_t iMiddle = Rgb(232, 212, 162);
    struct SEye
    {
        CVector3 eye;
        const char* pName;
    };
    // The last eye is at z = 4, beyond the panel at z = 1, so the panel has to face the opposite
    // way from the first view.
    for (const SEye& test : {SEye{CVector3(0, 0, -10), "panel-front"}, SEye{CVector3(-7, 3, -6), "panel-turned"},
                             SEye{CVector3(8, -2, 4), "panel-behind"}})
    {
        SCOPED_TRACE(test.pName);
        LookFrom(test.eye, CVector3(0, 0, 0), CVector3(0, 1, 0));
        // The first frame takes the new facing, the second stands the panel in it.
        Draw(test.pName);
        Draw(test.pName);
        // The panel's own square is centred on (0.5, 0.5). Its world matrix is fetched after both
        // frames, since it changes as the panel turns to the eye.
        const CVector3 centre = CVector3(0.5f, 0.5f, 0.0f).TransformCoord(*pPanel->GetWorldMatrix());
        EXPECT_TRUE(Near(At(ToScreen(centre)), iMiddle, 6));
        // The turned square's corner region shows the frame's corner colour.
        const CVector3 corner = CVector3(0.05f, 0.05f, 0.0f).TransformCoord(*pPanel->GetWorldMatrix());
        EXPECT_TRUE(Near(At(ToScreen(corner)), Rgb(92, 60, 32), 6));
    }
    _pGraphics->DestroyObject(pPanel, &_scene);
}
