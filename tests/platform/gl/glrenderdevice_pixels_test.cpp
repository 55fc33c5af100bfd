// The OpenGL back end under SDL's offscreen driver (Mesa's software renderer): small scenes
// drawn through the device and the graphics object, read back, and checked at chosen
// pixels within a small tolerance.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "pixeltest.h"
#include "platform/glrenderdevice.h"
#include "platform/glrendersystem.h"
#include "render/devicebuffer.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/effectdescription.h"
#include "render/graphics.h"
#include "render/basicgraphicsobject.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

namespace
{
// Width and height of the window and its back buffer. Several tests use the number directly, such
// as the centre at pixel 32 and screen corners at 63.5, so another size means going through their
// coordinates.
constexpr std::uint32_t SIZE = 64;

// Vertex already in target pixels: with rhw 1 it passes by the view and projection transforms. The
// member order has to match _FVF_XYZRHW_, _FVF_DIFFUSE_ and _FVF_TEX1_: 16 bytes of position, 4 of
// colour and 8 of texture coordinates, a stride of 28.
struct SScreenVertex
{
    float x, y, z, rhw;
    std::uint32_t iColor;
    float u, v;
};

// Vertex in space, laid out for _FVF_XYZ_ with _FVF_DIFFUSE_ at a stride of 16 bytes. It goes
// through the device's transforms, or through the effect's vertex program when a pass is active.
struct SWorldVertex
{
    float x, y, z;
    std::uint32_t iColor;
};

// Gives a test its own hidden window and device, so states left behind by one test don't reach the
// next. A test sets states, draws with DrawRect or its own vertices, and then reads the bound
// target through Pixel.
class GlRenderDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a driver already chosen in the environment. It has to come
        // before the video subsystem starts, which is when SDL reads the variable.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps allocations until the process ends; they are not ours.
        __lsan_disable();
#endif
        // A failed assertion here leaves SetUp and skips the test body, but TearDown still runs
        // and has to cope with a window or device that was not made.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _pWindow = SDL_CreateWindow("gl test", 0, 0, SIZE, SIZE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(_pWindow, nullptr) << SDL_GetError();
        SPresentParameters parameters;
        parameters._bWindowed = true;
        parameters._iBackBufferWidth = SIZE;
        parameters._iBackBufferHeight = SIZE;
        // Presents don't wait for the display's refresh.
        parameters._iPresentationInterval = _PRESENT_INTERVAL_IMMEDIATE_;
        CString sError;
        _pDevice = CGlRenderDevice::Create(_pWindow, parameters, sError);
        ASSERT_NE(_pDevice, nullptr) << sError;
        // The screens' defaults for 2D drawing: no depth, no lighting, blending by choice.
        _pDevice->SetRenderState(_RS_LIGHTING_, 0);
        _pDevice->SetRenderState(_RS_ZENABLE_, 0);
        // Without culling, strips and lists show whichever way their triangles wind, so the vertex
        // orders below are free.
        _pDevice->SetRenderState(_RS_CULLMODE_, _CULL_NONE_);
        // The first stage as the graphics object's default states set it: texture (white
        // without one) times the vertex colour, alpha included.
        _pDevice->SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
    }

    void TearDown() override
    {
        // The device draws into the window and so goes before it. The pointer may be null, after a
        // failed SetUp or when a test has deleted the device itself.
        delete _pDevice;
        if (_pWindow != nullptr)
            SDL_DestroyWindow(_pWindow);
        // SDL counts the starts of a subsystem, so this balances the one in SetUp.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
        // Balances the disabling in SetUp, which comes before the first assertion there and so has
        // run even when SetUp stopped early.
        __lsan_enable();
#endif
    }

    // A rectangle of whole pixels [x0, x1) x [y0, y1), the half-pixel offset as the screens
    // bake it in.
    void DrawRect(float x0, float y0, float x1, float y1, std::uint32_t iColor)
    {
        // Pixel centres lie on whole coordinates here. DrawRect(10, 20, 30, 40) puts its corners
        // at 9.5 and 29.5 across, which takes in the centres 10 to 29 and leaves 30 out. The order
        // top left, top right, bottom left, bottom right makes two triangles as a strip, and the
        // texture coordinates run from 0 to 1 over the rectangle.
        const SScreenVertex aVertices[4] = {{x0 - 0.5f, y0 - 0.5f, 0.5f, 1.0f, iColor, 0.0f, 0.0f},
                                            {x1 - 0.5f, y0 - 0.5f, 0.5f, 1.0f, iColor, 1.0f, 0.0f},
                                            {x0 - 0.5f, y1 - 0.5f, 0.5f, 1.0f, iColor, 0.0f, 1.0f},
                                            {x1 - 0.5f, y1 - 0.5f, 0.5f, 1.0f, iColor, 1.0f, 1.0f}};
        // Set for each rectangle because tests switch to other vertex formats in between.
        _pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
        ASSERT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SScreenVertex)), _DEVICE_OK_);
    }

    // Reads back the whole of the target bound at the moment, the back buffer or a texture, and
    // picks one pixel as 0xAARRGGBB with row 0 at the top. The row length is the width ReadPixels
    // reports, so it also fits targets smaller than the window.
    std::uint32_t Pixel(std::uint32_t x, std::uint32_t y)
    {
        std::vector<std::uint32_t> aPixels;
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        EXPECT_TRUE(_pDevice->ReadPixels(aPixels, iWidth, iHeight));
        return aPixels[static_cast<std::size_t>(y) * iWidth + x];
    }

    // Both start as null so that TearDown can tell what SetUp got to.
    SDL_Window* _pWindow = nullptr;
    CGlRenderDevice* _pDevice = nullptr;
};

// Each of red, green, blue within two.
::testing::AssertionResult Near(std::uint32_t iActual, std::uint32_t iExpected, int iTolerance = 2)
{
    // This overload adds the default tolerance of 2, which takes up rounding in the renderer.
    return pixeltest::Near(iActual, iExpected, iTolerance);
}
}

TEST_F(GlRenderDeviceTest, QuadColourInsideItsRectangleAndTheClearColourOutside)
{
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF102030u, 1.0f, 0);
    DrawRect(10, 20, 30, 40, 0xFFFF0000u);
    _pDevice->EndScene();
    // The samples sit on both sides of an edge: column 10 is in and 9 out, column 29 in and 30
    // out, row 39 in and 40 out.
    EXPECT_TRUE(Near(Pixel(10, 20), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(29, 39), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(9, 20), 0xFF102030u));
    EXPECT_TRUE(Near(Pixel(30, 39), 0xFF102030u));
    EXPECT_TRUE(Near(Pixel(10, 40), 0xFF102030u));
    EXPECT_TRUE(Near(Pixel(0, 0), 0xFF102030u));
    EXPECT_EQ(_pDevice->Present(), _DEVICE_OK_);
}

// A frame presented for later reaches the window at ShowDeferredFrame (the main loop's pass
// start), else when the next frame starts to draw, and the back buffer holds it meanwhile; a
// plain Present shows its frame at once.
TEST_F(GlRenderDeviceTest, ADeferredPresentReachesTheWindowWhenTheNextFrameStarts)
{
    // What the window shows at a pixel: GL's default framebuffer, rows from the bottom.
    const auto window = [](GLint x, GLint y) {
        // GL_BGRA with the reversed 8_8_8_8 type packs a pixel as 0xAARRGGBB, the order of the
        // device's own colours, so both can be compared directly.
        std::uint32_t iPixel = 0;
        // The read binding stays at the window's framebuffer afterwards. A Pixel call that follows
        // still expects the back buffer, so ReadPixels has to bind what it reads.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Turns a row counted from the top into one from the bottom: row 5 becomes 64 - 1 - 5 =
        // 58.
        glReadPixels(x, static_cast<GLint>(SIZE) - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &iPixel);
        return iPixel;
    };
    // Draws a whole frame of one colour without presenting it, so the caller chooses how it is
    // shown.
    const auto frame = [&](std::uint32_t iColor) {
        _pDevice->BeginScene();
        _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, iColor, 1.0f, 0);
        _pDevice->EndScene();
    };
    frame(0xFFFF0000u);
    ASSERT_EQ(_pDevice->Present(), _DEVICE_OK_);
    EXPECT_TRUE(Near(window(5, 5), 0xFFFF0000u));
    frame(0xFF0000FFu);
    ASSERT_EQ(_pDevice->PresentDeferred(), _DEVICE_OK_);
    // Blue waits in the back buffer while the window still shows red; the two reads tell the two
    // surfaces apart.
    EXPECT_TRUE(Near(window(5, 5), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(5, 5), 0xFF0000FFu));
    // The next frame's begin copies the waiting one first.
    _pDevice->BeginScene();
    // Checked before the clear: if the copy came later than the start of the scene, the green
    // clear would overwrite the waiting blue frame and it would be lost.
    EXPECT_TRUE(Near(window(5, 5), 0xFF0000FFu));
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF00FF00u, 1.0f, 0);
    // The white square covers pixel (5, 5) but not (20, 20), so after the grey frame two samples
    // can show that neither part of this frame is left over.
    DrawRect(0, 0, 8, 8, 0xFFFFFFFFu);
    _pDevice->EndScene();
    ASSERT_EQ(_pDevice->PresentDeferred(), _DEVICE_OK_);
    // A plain Present after a deferred one shows its own frame.
    frame(0xFF808080u);
    ASSERT_EQ(_pDevice->Present(), _DEVICE_OK_);
    EXPECT_TRUE(Near(window(5, 5), 0xFF808080u));
    EXPECT_TRUE(Near(window(20, 20), 0xFF808080u));
    // The pass start shows the waiting frame before anything else draws, and only once.
    frame(0xFF00FF00u);
    ASSERT_EQ(_pDevice->PresentDeferred(), _DEVICE_OK_);
    EXPECT_TRUE(Near(window(5, 5), 0xFF808080u));
    _pDevice->ShowDeferredFrame();
    EXPECT_TRUE(Near(window(5, 5), 0xFF00FF00u));
    frame(0xFFFF0000u);
    // No frame is waiting now, as the red one was drawn but not presented. The window has to stay
    // green; a second copy would turn it red.
    _pDevice->ShowDeferredFrame();
    EXPECT_TRUE(Near(window(5, 5), 0xFF00FF00u));
}

TEST_F(GlRenderDeviceTest, TexelsLandWhereTheMappingPutsThem)
{
    CDeviceTexture* pTexture = _pDevice->CreateTexture(2, 2, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    ASSERT_NE(pTexture, nullptr);
    // Texels go row by row from the top: red and green, then blue and white.
    ASSERT_TRUE(pTexture->SetTexels({0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}));
    _pDevice->SetTexture(0, pTexture);
    // With point sampling a quarter of the rectangle takes one texel unmixed; linear filtering
    // would blend the colours around the joins.
    _pDevice->SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    _pDevice->SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_POINT_);
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    DrawRect(0, 0, 8, 8, 0xFFFFFFFFu);
    _pDevice->EndScene();
    // Pixel 1 samples at (1 + 0.5) / 8 = 0.19, in the first of two texels, and pixel 6 at 6.5 / 8
    // = 0.81, in the second.
    EXPECT_TRUE(Near(Pixel(1, 1), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(6, 1), 0xFF00FF00u));
    EXPECT_TRUE(Near(Pixel(1, 6), 0xFF0000FFu));
    EXPECT_TRUE(Near(Pixel(6, 6), 0xFFFFFFFFu));
    // The texture's texels modulated by the vertex colour (the default first stage).
    DrawRect(0, 0, 8, 8, 0xFF808080u);
    // White times grey gives the grey back. The rectangle was drawn after EndScene, so this also
    // relies on the device taking draws outside a scene.
    EXPECT_TRUE(Near(Pixel(6, 6), 0xFF808080u));
    _pDevice->SetTexture(0, nullptr);
    pTexture->Release();
}

TEST_F(GlRenderDeviceTest, EachCombinationOfStagesDrawsWithItsOwnStatesInOneScene)
{
    // Draws one after another whose stage states differ in one thing each: a draw that got
    // the program of an earlier combination shows that one's colour.
    CDeviceTexture* pTexture = _pDevice->CreateTexture(1, 1, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    ASSERT_NE(pTexture, nullptr);
    // Red at alpha 0x80. The alpha operation stays at modulate from SetUp, so with an opaque
    // vertex colour the drawn alpha is 0x80 too.
    ASSERT_TRUE(pTexture->SetTexels({0x80FF0000u}));
    _pDevice->SetTexture(0, pTexture);
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    struct SCase
    {
        // Goes into the colour operation alone; the alpha operation is the same in all the cases.
        std::uint32_t iColorOp;
        std::uint32_t iColorArg2;   // the vertex colour, or its complement
        std::uint32_t iAlphaTest;
        bool bTexture;
        std::uint32_t iExpected;
    };
    // The vertex colour is 0xFF808080. Adding it to red gives 0xFF + 0x80, held at 0xFF, in red
    // and 0x80 in green and blue; its complement gives 0xFF - 0x80 = 0x7F there. The last case
    // repeats the first with the alpha test on, so the black background remains in place of dark
    // red.
    const SCase aCases[] = {
        {_TOP_MODULATE_, _TA_DIFFUSE_, 0, true, 0xFF800000u},     // red texel times grey
        {_TOP_SELECTARG2_, _TA_DIFFUSE_, 0, true, 0xFF808080u},   // the vertex colour alone
        {_TOP_SELECTARG1_, _TA_DIFFUSE_, 0, true, 0xFFFF0000u},   // the texel alone
        {_TOP_SELECTARG1_, _TA_DIFFUSE_, 0, false, 0xFFFFFFFFu},  // no texture reads white
        {_TOP_ADD_, _TA_DIFFUSE_, 0, true, 0xFFFF8080u},          // texel plus grey
        {_TOP_ADD_, _TA_DIFFUSE_ | _TA_COMPLEMENT_, 0, true, 0xFFFF7F7Fu},
        {_TOP_MODULATE_, _TA_DIFFUSE_, 1, true, 0xFF000000u},     // alpha 0x80 is below the test's 0x90
    };
    // The reference and comparison are set once for the loop and take effect just where a case
    // enables the test.
    _pDevice->SetRenderState(_RS_ALPHAREF_, 0x90);
    _pDevice->SetRenderState(_RS_ALPHAFUNC_, _CMP_GREATEREQUAL_);
    // Left edge of a case's 4 x 4 square. Squares start 8 pixels apart, so a 64 pixel row has room
    // for eight cases; the seventh starts at 48.
    std::uint32_t x = 0;
    for (const SCase& test : aCases)
    {
        // States are set again for each case and the draws follow one another without a read
        // between them, so a program kept from the case before would show in the pixels.
        _pDevice->SetTexture(0, test.bTexture ? pTexture : nullptr);
        _pDevice->SetTextureStageState(0, _TSS_COLOROP_, test.iColorOp);
        _pDevice->SetTextureStageState(0, _TSS_COLORARG1_, _TA_TEXTURE_);
        _pDevice->SetTextureStageState(0, _TSS_COLORARG2_, test.iColorArg2);
        _pDevice->SetRenderState(_RS_ALPHATESTENABLE_, test.iAlphaTest);
        DrawRect(static_cast<float>(x), 0, static_cast<float>(x + 4), 4, 0xFF808080u);
        x += 8;
    }
    _pDevice->EndScene();
    // Samples one pixel in from a square's top left corner, at i * 8 + 1, once the whole row has
    // been drawn.
    for (std::size_t i = 0; i < std::size(aCases); ++i)
        EXPECT_TRUE(Near(Pixel(static_cast<std::uint32_t>(i * 8 + 1), 1), aCases[i].iExpected, 3)) << "case " << i;
    _pDevice->SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
    _pDevice->SetTextureStageState(0, _TSS_COLORARG2_, _TA_DIFFUSE_);
    _pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 0);
    _pDevice->SetTexture(0, nullptr);
    pTexture->Release();
}

TEST_F(GlRenderDeviceTest, AlphaBlendMixesWithWhatIsThere)
{
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFFFF0000u, 1.0f, 0);
    _pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    _pDevice->SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
    _pDevice->SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    // Alpha 0x80 is about 0.502: green becomes 255 * 0.502 = 128 and the red beneath keeps 255 *
    // 0.498 = 127, which gives 0x7F8000.
    DrawRect(0, 0, 16, 16, 0x8000FF00u);
    // The alpha test drops what is below its reference.
    _pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 1);
    // The rectangle below has alpha 4, under the reference of 8. If it got through, blending would
    // add 4 of blue and take 4 off red, more than the tolerance of 2, so the check would notice.
    _pDevice->SetRenderState(_RS_ALPHAREF_, 8);
    _pDevice->SetRenderState(_RS_ALPHAFUNC_, _CMP_GREATEREQUAL_);
    DrawRect(20, 0, 30, 10, 0x040000FFu);
    _pDevice->EndScene();
    EXPECT_TRUE(Near(Pixel(8, 8), 0xFF7F8000u, 3));
    EXPECT_TRUE(Near(Pixel(25, 5), 0xFFFF0000u));
}

TEST_F(GlRenderDeviceTest, DepthTestKeepsTheNearerWhateverTheOrder)
{
    // The eye stands at z = -5 looking towards larger z, so the quad at z = 0 is 5 away and the
    // one at z = 2 is 7 away.
    _pDevice->SetTransform(_TS_VIEW_, CMatrix4::LookAtLH(CVector3(0, 0, -5), CVector3(0, 0, 0), CVector3(0, 1, 0)));
    _pDevice->SetTransform(_TS_PROJECTION_, CMatrix4::PerspectiveFovLH(0.7853982f, 1.0f, 1.0f, 100.0f));
    // SetUp turns the depth test off, so it has to be switched on here, with writing, or the last
    // quad drawn would win.
    _pDevice->SetRenderState(_RS_ZENABLE_, 1);
    _pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
    _pDevice->SetRenderState(_RS_ZFUNC_, _CMP_LESSEQUAL_);
    _pDevice->SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);
    // Draws a square of side 2 about the axis at the given z. At a distance of 5 the view reaches
    // 5 * tan(22.5 degrees) = 2.07 to a side, so the nearer square covers roughly pixels 17 to 47
    // and both squares cover the centre.
    const auto quad = [&](float z, std::uint32_t iColor) {
        const SWorldVertex aVertices[4] = {{-1, 1, z, iColor}, {1, 1, z, iColor}, {-1, -1, z, iColor}, {1, -1, z, iColor}};
        EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SWorldVertex)), _DEVICE_OK_);
    };
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
    quad(0.0f, 0xFF0000FFu);   // nearer, drawn first
    quad(2.0f, 0xFFFF0000u);
    _pDevice->EndScene();
    EXPECT_TRUE(Near(Pixel(32, 32), 0xFF0000FFu));
    // Colour and depth both start afresh. With the old depth the far quad would be rejected at
    // once, and with the old colour blue would be there before the second order was tried.
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
    quad(2.0f, 0xFFFF0000u);
    quad(0.0f, 0xFF0000FFu);   // nearer, drawn last
    EXPECT_TRUE(Near(Pixel(32, 32), 0xFF0000FFu));
    // Outside the quads' projection the clear colour stays.
    EXPECT_TRUE(Near(Pixel(1, 1), 0xFF000000u));
}

TEST_F(GlRenderDeviceTest, LinearFogAtAKnownDepth)
{
    // An identity view puts the eye at the origin looking along z, so a vertex's z is its depth.
    _pDevice->SetTransform(_TS_VIEW_, CMatrix4());
    _pDevice->SetTransform(_TS_PROJECTION_, CMatrix4::PerspectiveFovLH(0.7853982f, 1.0f, 1.0f, 100.0f));
    _pDevice->SetRenderState(_RS_FOGENABLE_, 1);
    _pDevice->SetRenderState(_RS_FOGCOLOR_, 0xFFFFFFFFu);
    _pDevice->SetRenderState(_RS_FOGVERTEXMODE_, _FOG_LINEAR_);
    // Render states are 32-bit integers; a float state is handed over as its bit pattern, not as a
    // converted number.
    _pDevice->SetRenderState(_RS_FOGSTART_, FloatToStateBits(0.0f));
    _pDevice->SetRenderState(_RS_FOGEND_, FloatToStateBits(10.0f));
    _pDevice->SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);
    const float z = 5.0f;
    // At depth 5 the view reaches 2.07 to a side, so a quad of 4 to a side fills it. The fog goes
    // by depth, 5 at all four corners; the straight distance from the eye to a corner would be
    // about 7.5 and give a different mix.
    const SWorldVertex aVertices[4] = {{-4, 4, z, 0xFF000000u}, {4, 4, z, 0xFF000000u}, {-4, -4, z, 0xFF000000u},
                                       {4, -4, z, 0xFF000000u}};
    _pDevice->BeginScene();
    // Cleared to blue, so that a quad that failed to draw can't pass for the grey expected.
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF0000FFu, 1.0f, 0);
    ASSERT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SWorldVertex)), _DEVICE_OK_);
    _pDevice->EndScene();
    // Half way to the fog's end: half the fog colour.
    EXPECT_TRUE(Near(Pixel(32, 32), 0xFF808080u, 3));
}

TEST_F(GlRenderDeviceTest, DirectionalLightOnTheMaterial)
{
    _pDevice->SetTransform(_TS_VIEW_, CMatrix4());
    _pDevice->SetTransform(_TS_PROJECTION_, CMatrix4::PerspectiveFovLH(0.7853982f, 1.0f, 1.0f, 100.0f));
    // Turned off in SetUp. With it on, and no colour in the vertices, the colour comes from the
    // material and the light.
    _pDevice->SetRenderState(_RS_LIGHTING_, 1);
    SMaterial material;
    material._diffuse = SColorValue{1.0f, 0.5f, 0.25f, 1.0f};
    _pDevice->SetMaterial(material);
    SLight light;
    light._eType = _LIGHT_DIRECTIONAL_;
    light._diffuse = SColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    // The direction is the way the light travels. It runs along +z while the normals point to -z,
    // so it meets the quad head on and the factor is 1.
    light._direction = CVector3(0, 0, 1);
    _pDevice->SetLight(0, light);
    // Setting a light does not switch it on.
    _pDevice->LightEnable(0, true);
    struct SLitVertex
    {
        // Position and normal, in the order _FVF_XYZ_ with _FVF_NORMAL_ lays them out.
        float x, y, z, nx, ny, nz;
    };
    const SLitVertex aVertices[4] = {{-4, 4, 5, 0, 0, -1}, {4, 4, 5, 0, 0, -1}, {-4, -4, 5, 0, 0, -1}, {4, -4, 5, 0, 0, -1}};
    _pDevice->SetFVF(_FVF_XYZ_ | _FVF_NORMAL_);
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
    ASSERT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SLitVertex)), _DEVICE_OK_);
    _pDevice->EndScene();
    // White light at full strength leaves the material's diffuse colour: 1, 0.5 and 0.25 become
    // 0xFF, 0x80 and 0x40.
    EXPECT_TRUE(Near(Pixel(32, 32), 0xFFFF8040u, 3));
}

TEST_F(GlRenderDeviceTest, BuffersScissorAndRefusedCounts)
{
    // Room for exactly four vertices and, below, six 16-bit indices; the refused draws at the end
    // depend on these sizes.
    CDeviceBuffer* pBuffer = _pDevice->CreateVertexBuffer(4 * sizeof(SScreenVertex), _USAGE_DYNAMIC_,
                                                          _FVF_XYZRHW_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
    CDeviceBuffer* pIndices = _pDevice->CreateIndexBuffer(6 * 2, _USAGE_STATIC_, _INDEX_16_);
    ASSERT_NE(pBuffer, nullptr);
    ASSERT_NE(pIndices, nullptr);
    // The half-pixel offset is written in by hand: -0.5 to 63.5 covers pixels 0 to 63, the whole
    // target.
    const SScreenVertex aVertices[4] = {{-0.5f, -0.5f, 0.5f, 1, 0xFF00FF00u, 0, 0},
                                        {63.5f, -0.5f, 0.5f, 1, 0xFF00FF00u, 0, 0},
                                        {-0.5f, 63.5f, 0.5f, 1, 0xFF00FF00u, 0, 0},
                                        {63.5f, 63.5f, 0.5f, 1, 0xFF00FF00u, 0, 0}};
    // The copy fills the buffer to its end, and the buffer is unlocked before a draw uses it.
    std::memcpy(pBuffer->Lock(0, 0), aVertices, sizeof(aVertices));
    pBuffer->Unlock();
    // Two triangles that share the diagonal between vertices 1 and 2.
    const std::uint16_t aiIndices[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(pIndices->Lock(0, 0), aiIndices, sizeof(aiIndices));
    pIndices->Unlock();
    _pDevice->SetStreamSource(0, pBuffer, 0, sizeof(SScreenVertex));
    _pDevice->SetIndices(pIndices);
    _pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_ | _FVF_TEX1_);
    _pDevice->BeginScene();
    // Cleared while the scissor test is still off, so the black reaches the whole target.
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    // The scissor rectangle bounds the draw and a clear.
    _pDevice->SetRenderState(_RS_SCISSORTESTENABLE_, 1);
    SDeviceRect rect;
    rect._iLeft = 0;
    rect._iTop = 0;
    rect._iRight = 32;
    rect._iBottom = 64;
    _pDevice->SetScissorRect(rect);
    EXPECT_EQ(_pDevice->DrawIndexedPrimitive(_PT_TRIANGLELIST_, 0, 0, 4, 0, 2), _DEVICE_OK_);
    // The second rectangle is the top left 8 x 8 corner; _iTop stays 0 from before.
    rect._iLeft = 0;
    rect._iRight = 8;
    rect._iBottom = 8;
    _pDevice->SetScissorRect(rect);
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFFFFFFFFu, 1.0f, 0);
    _pDevice->SetRenderState(_RS_SCISSORTESTENABLE_, 0);
    _pDevice->EndScene();
    // Three zones: (4, 4) got the draw and the bounded white clear, (20, 20) just the draw, and
    // (40, 20) neither.
    EXPECT_TRUE(Near(Pixel(4, 4), 0xFFFFFFFFu));
    EXPECT_TRUE(Near(Pixel(20, 20), 0xFF00FF00u));
    EXPECT_TRUE(Near(Pixel(40, 20), 0xFF000000u));

    // Counts the bound data cannot hold are refused, never drawn.
    EXPECT_EQ(_pDevice->DrawPrimitive(_PT_TRIANGLELIST_, 0, 2), _DEVICE_INVALID_CALL_);
    // Three triangles need nine indices and the buffer holds six. In the call before, two
    // triangles without indices need six vertices out of four.
    EXPECT_EQ(_pDevice->DrawIndexedPrimitive(_PT_TRIANGLELIST_, 0, 0, 4, 0, 3), _DEVICE_INVALID_CALL_);
    // With the base vertex at 2, index 3 points at vertex 5, past the four in the buffer, although
    // the index count itself fits.
    EXPECT_EQ(_pDevice->DrawIndexedPrimitive(_PT_TRIANGLELIST_, 2, 0, 4, 0, 2), _DEVICE_INVALID_CALL_);
    // Index 9 is outside the four vertices the call announces, so the indices themselves have to
    // be looked at, not just their count.
    const std::uint16_t aiBad[3] = {0, 1, 9};
    EXPECT_EQ(_pDevice->DrawIndexedPrimitiveUP(_PT_TRIANGLELIST_, 0, 4, 1, aiBad, _INDEX_16_, aVertices,
                                               sizeof(SScreenVertex)),
              _DEVICE_INVALID_CALL_);
    // The buffers are unbound before their references are given up.
    _pDevice->SetStreamSource(0, nullptr, 0, 0);
    _pDevice->SetIndices(nullptr);
    pBuffer->Release();
    pIndices->Release();
}

TEST_F(GlRenderDeviceTest, EffectsDrawWithTheirOwnPrograms)
{
    // An effect of one technique and one pass that carries its own GLSL programs. SetMatrix and
    // SetVector below reach the uniforms by the names declared in this text.
    const char* pText = "technique Flat\n{\n pass P0\n {\n  state ALPHABLENDENABLE FALSE\n  vertex {{\n"
                        "#version 330 core\nin vec4 a_Position;\nuniform mat4 WorldMatrix;\n"
                        "void main() { gl_Position = WorldMatrix * vec4(a_Position.xyz, 1.0); }\n  }}\n"
                        "  fragment {{\n#version 330 core\nuniform vec4 Tint;\nout vec4 o_Color;\n"
                        "void main() { o_Color = Tint; }\n  }}\n }\n}\n";
    CEffectDescription description;
    CString sError;
    ASSERT_TRUE(description.Parse(pText, std::strlen(pText), sError)) << sError;
    // Parsing reads the structure of the text; the programs are built here, and a failure comes
    // back as a null effect with the reason in sError.
    CEffect* pEffect = _pDevice->CreateEffect(description, nullptr, sError);
    ASSERT_NE(pEffect, nullptr) << sError;
    pEffect->SetMatrix("WorldMatrix", CMatrix4::Scaling(0.5f, 0.5f, 0.5f));
    pEffect->SetVector("Tint", CVector4(0, 1, 1, 1));
    _pDevice->SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);
    // The vertex colours are 0, so the cyan expected below can come from nothing but the Tint
    // uniform.
    const SWorldVertex aVertices[4] = {{-1, 1, 0.5f, 0}, {1, 1, 0.5f, 0}, {-1, -1, 0.5f, 0}, {1, -1, 0.5f, 0}};
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    std::uint32_t iPasses = 0;
    // Begin, then Pass, then the draw, then End: the draw has to fall between Pass and End to use
    // the effect's program.
    ASSERT_EQ(pEffect->Begin(&iPasses, 0), _DEVICE_OK_);
    ASSERT_EQ(pEffect->Pass(0), _DEVICE_OK_);
    EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SWorldVertex)), _DEVICE_OK_);
    pEffect->End();
    _pDevice->EndScene();
    // Scaled to the middle half of the target.
    EXPECT_TRUE(Near(Pixel(32, 32), 0xFF00FFFFu));
    // Scaling by 0.5 brings the corners from 1 to 0.5 in clip space, which is pixels 16 to 48, so
    // (4, 4) keeps the clear colour.
    EXPECT_TRUE(Near(Pixel(4, 4), 0xFF000000u));
    pEffect->Release();

    // A program that does not build gives no effect and the driver's reason.
    const char* pBroken = "technique T\n{\n pass P\n {\n  vertex {{\nvoid main() { nonsense }\n  }}\n"
                          "  fragment {{\nvoid main() {}\n  }}\n }\n}\n";
    // The broken text still parses, since its structure is sound and the programs are not built
    // yet. The description is used a second time, so Parse has to replace what it held before.
    ASSERT_TRUE(description.Parse(pBroken, std::strlen(pBroken), sError));
    EXPECT_EQ(_pDevice->CreateEffect(description, nullptr, sError), nullptr);
    // The message names the technique and the pass, which tells an author of effects where to
    // look.
    EXPECT_NE(sError.Find("technique T, pass P"), CString::npos);
}

TEST_F(GlRenderDeviceTest, RenderTargetsAndVolumeTextures)
{
    CDeviceTexture* pTarget = _pDevice->CreateTexture(16, 16, 1, _TEXTURE_RENDER_TARGET_, _FMT_A8R8G8B8_);
    ASSERT_NE(pTarget, nullptr);
    ASSERT_EQ(_pDevice->SetRenderTarget(pTarget), _DEVICE_OK_);
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF00FF00u, 1.0f, 0);
    // Pixel reads the bound texture here, not the back buffer.
    EXPECT_TRUE(Near(Pixel(3, 3), 0xFF00FF00u));
    ASSERT_EQ(_pDevice->SetRenderTarget(nullptr), _DEVICE_OK_);
    // After the switch back, the texture's texels in memory have to hold what was drawn on the
    // device.
    EXPECT_TRUE(Near(pTarget->GetTexels()[0], 0xFF00FF00u));

    CDeviceTexture* pVolume = _pDevice->CreateVolumeTexture(1, 1, 2, _FMT_A8R8G8B8_);
    ASSERT_NE(pVolume, nullptr);
    // Two slices of one texel: red first, then blue.
    ASSERT_TRUE(pVolume->SetTexels({0xFFFF0000u, 0xFF0000FFu}));
    _pDevice->SetTexture(0, pVolume);
    _pDevice->SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_POINT_);
    _pDevice->SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    struct SVolumeVertex
    {
        // Seven floats, with three texture coordinates and no colour; the white that stands in for
        // the colour leaves the texel unchanged.
        float x, y, z, rhw, u, v, w;
    };
    // FvfTexCoordSize3(0) widens the first coordinate set from two floats to three. Without it the
    // format would end before w.
    _pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_TEX1_ | FvfTexCoordSize3(0));
    const SVolumeVertex aVertices[4] = {{-0.5f, -0.5f, 0.5f, 1, 0.5f, 0.5f, 0.75f},
                                        {63.5f, -0.5f, 0.5f, 1, 0.5f, 0.5f, 0.75f},
                                        {-0.5f, 63.5f, 0.5f, 1, 0.5f, 0.5f, 0.75f},
                                        {63.5f, 63.5f, 0.5f, 1, 0.5f, 0.5f, 0.75f}};
    _pDevice->BeginScene();
    EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SVolumeVertex)), _DEVICE_OK_);
    _pDevice->EndScene();
    // w = 0.75 over two slices is 1.5, inside the second slice, so blue is expected.
    EXPECT_TRUE(Near(Pixel(10, 10), 0xFF0000FFu));
    _pDevice->SetTexture(0, nullptr);
    pVolume->Release();
    pTarget->Release();
}

TEST_F(GlRenderDeviceTest, AnEdgeThroughPixelCentresKeepsItsTopAndLeftPixels)
{
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    // Corners on whole pixels, which are pixel centres: the quad covers 8 x 8 pixels.
    DrawRect(10.5f, 20.5f, 18.5f, 28.5f, 0xFFFFFFFFu);
    _pDevice->EndScene();
    // After DrawRect takes off its half pixel the edges run exactly through the centres of columns
    // 10 and 18 and rows 20 and 28. A centre on a left or top edge belongs to the quad and one on
    // a right or bottom edge does not, so 10 and 20 are in and 18 and 28 are out.
    EXPECT_TRUE(Near(Pixel(10, 20), 0xFFFFFFFFu));
    EXPECT_TRUE(Near(Pixel(17, 27), 0xFFFFFFFFu));
    EXPECT_TRUE(Near(Pixel(9, 24), 0xFF000000u));
    EXPECT_TRUE(Near(Pixel(18, 24), 0xFF000000u));
    EXPECT_TRUE(Near(Pixel(14, 19), 0xFF000000u));
    EXPECT_TRUE(Near(Pixel(14, 28), 0xFF000000u));
}

TEST_F(GlRenderDeviceTest, ARenderTargetIsSampledWithItsTopRowAtVZero)
{
    CDeviceTexture* pTarget = _pDevice->CreateTexture(16, 16, 1, _TEXTURE_RENDER_TARGET_, _FMT_A8R8G8B8_);
    ASSERT_NE(pTarget, nullptr);
    _pDevice->SetSamplerState(0, _SAMP_MAGFILTER_, _TEXF_POINT_);
    _pDevice->SetSamplerState(0, _SAMP_MINFILTER_, _TEXF_POINT_);
    // Copies the target onto the back buffer at four pixels to a texel, so screen row y shows
    // texel row y / 4. The tests below use it after each change.
    const auto Show = [&]() {
        ASSERT_EQ(_pDevice->SetRenderTarget(nullptr), _DEVICE_OK_);
        _pDevice->BeginScene();
        _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
        _pDevice->SetTexture(0, pTarget);
        DrawRect(0, 0, SIZE, SIZE, 0xFFFFFFFFu);
        // Taken off again so that the target is not still bound as a texture when it is next drawn
        // into.
        _pDevice->SetTexture(0, nullptr);
        _pDevice->EndScene();
    };
    // The top half red over blue, drawn into the target.
    ASSERT_EQ(_pDevice->SetRenderTarget(pTarget), _DEVICE_OK_);
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF0000FFu, 1.0f, 0);
    DrawRect(0, 0, 16, 8, 0xFFFF0000u);
    _pDevice->EndScene();
    Show();
    // Screen row 8 is texel row 2, in the red half, and row 56 is texel row 14, in the blue one.
    // An image upside down would swap them.
    EXPECT_TRUE(Near(Pixel(32, 8), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(32, 56), 0xFF0000FFu));
    EXPECT_TRUE(Near(pTarget->GetTexels()[0], 0xFFFF0000u));
    // Drawn into again without a clear: what it held stays where it was.
    const auto DrawOver = [&](float fTop, float fBottom, std::uint32_t iColor) {
        ASSERT_EQ(_pDevice->SetRenderTarget(pTarget), _DEVICE_OK_);
        _pDevice->BeginScene();
        DrawRect(0, fTop, 16, fBottom, iColor);
        _pDevice->EndScene();
        Show();
    };
    DrawOver(12, 16, 0xFF00FF00u);
    // Green fills texel rows 12 to 15, on screen from row 48 down. Rows 8 and 40 keep red and blue
    // from the first drawing.
    EXPECT_TRUE(Near(Pixel(32, 8), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(32, 40), 0xFF0000FFu));
    EXPECT_TRUE(Near(Pixel(32, 60), 0xFF00FF00u));
    // Texels written in memory after the drawing are what is sampled, and what the next
    // drawing goes over.
    std::uint32_t* pTexels = pTarget->Lock();
    // Locking has to bring in what was drawn: the first texel of the bottom row is already green.
    EXPECT_TRUE(Near(pTexels[15 * 16], 0xFF00FF00u));
    // Overwrites texel rows 0 to 3, the top 16 rows of the screen, and leaves the others as Lock
    // returned them.
    std::fill(pTexels, pTexels + 16 * 4, 0xFFFFFFFFu);
    pTarget->Unlock();
    Show();
    EXPECT_TRUE(Near(Pixel(32, 4), 0xFFFFFFFFu));
    EXPECT_TRUE(Near(Pixel(32, 24), 0xFFFF0000u));
    DrawOver(8, 12, 0xFF00FFFFu);
    // The four samples fall in texel rows 1, 6, 10 and 15: the white written in memory, the first
    // drawing's red, the new cyan band and the earlier green. They hold together just if memory
    // and device were brought in step both ways.
    EXPECT_TRUE(Near(Pixel(32, 4), 0xFFFFFFFFu));
    EXPECT_TRUE(Near(Pixel(32, 24), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(32, 40), 0xFF00FFFFu));
    EXPECT_TRUE(Near(Pixel(32, 60), 0xFF00FF00u));
    EXPECT_TRUE(Near(pTarget->GetTexels()[10 * 16], 0xFF00FFFFu));
    pTarget->Release();
}

namespace
{
// A quad drawn by the screen pass in the 2D tree's centred coordinates.
class CQuadObject : public CBasicGraphicsObject
{
public:
    // Takes left and top in pixels from the screen's top left corner; Render turns them into the
    // centred coordinates.
    CQuadObject(float fLeft, float fTop, float fWidth, float fHeight, std::uint32_t iColor)
        : _fLeft(fLeft), _fTop(fTop), _fWidth(fWidth), _fHeight(fHeight), _iColor(iColor)
    {
        Show();
    }
    // Draws straight from the stored rectangle and ignores the matrix and the other arguments
    // handed down by the tree.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t) override
    {
        const CIntPair screen = pGraphics->GetScreenSize();
        // The origin is the middle of the screen with y upwards, so the half pixel is taken off x
        // but added to y. On a 1024 x 768 screen, left 100 becomes 100 - 512 - 0.5 = -412.5 and
        // top 50 becomes 384 - 50 + 0.5 = 334.5.
        const float fX0 = _fLeft - screen.x / 2.0f - 0.5f;
        const float fY0 = screen.y / 2.0f - _fTop + 0.5f;
        const float fX1 = fX0 + _fWidth;
        const float fY1 = fY0 - _fHeight;
        const SWorldVertex aVertices[4] = {
            {fX0, fY0, 0, _iColor}, {fX1, fY0, 0, _iColor}, {fX0, fY1, 0, _iColor}, {fX1, fY1, 0, _iColor}};
        pDevice->SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);
        pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SWorldVertex));
    }

private:
    float _fLeft, _fTop, _fWidth, _fHeight;
    std::uint32_t _iColor;
};
}

TEST_F(GlRenderDeviceTest, ScreenPassThroughTheGraphicsObject)
{
    // The graphics object makes its own device over this window.
    delete _pDevice;
    // Cleared so that TearDown does not delete the same device twice.
    _pDevice = nullptr;
    InstallSystemFactory(new CNullSystemFactory());
    SetLogTarget(new CMemoryLogTarget());
    CGraphicsSettings settings;
    settings.SetResolution(CIntPair(1024, 768));
    // The window has to grow from 64 x 64 to the resolution in the settings before the graphics
    // object is made over it.
    SDL_SetWindowSize(_pWindow, 1024, 768);
    {
        // Lives in an inner block so that it is gone before the log target and the system factory
        // are taken away.
        CGraphics graphics(_pWindow, &settings, new CGlRenderSystem());
        const CIntPair screen = graphics.GetScreenSize();
        // A local declared after the graphics object, so it is destroyed first; that is why it is
        // detached by hand before the block ends.
        CQuadObject quad(100, 50, 40, 20, 0xFFFFFF00u);
        quad.AttachTo(&graphics.GetScreenRoot());
        graphics.BeginFrame(false);
        graphics.Clear();
        graphics.RenderScreen(false);
        graphics.RenderOverlay(false);
        graphics.EndFrame();
        std::vector<std::uint32_t> aPixels;
        std::uint32_t iWidth = 0;
        std::uint32_t iHeight = 0;
        ASSERT_TRUE(graphics.GetDevice()->ReadPixels(aPixels, iWidth, iHeight));
        // The lambda below steps through rows by iWidth, so the width read back has to agree with
        // the screen's.
        ASSERT_EQ(iWidth, static_cast<std::uint32_t>(screen.x));
        const auto at = [&](std::uint32_t x, std::uint32_t y) { return aPixels[static_cast<std::size_t>(y) * iWidth + x]; };
        EXPECT_TRUE(Near(at(100, 50), 0xFFFFFF00u));
        // 100 + 40 and 50 + 20 make column 139 and row 69 the last ones covered; column 140 and
        // row 49 lie just outside.
        EXPECT_TRUE(Near(at(139, 69), 0xFFFFFF00u));
        EXPECT_TRUE(Near(at(140, 69), 0xFF000000u));
        EXPECT_TRUE(Near(at(100, 49), 0xFF000000u));
        EXPECT_EQ(graphics.Present(), _DEVICE_OK_);
        quad.Detach();
    }
    SetLogTarget(nullptr);
    DeleteSystemFactory();
}

TEST_F(GlRenderDeviceTest, FloatTargetKeepsItsOneChannelAndDrawsWithADepthSurface)
{
    ASSERT_TRUE(_pDevice->IsFormatSupported(_TEXTURE_RENDER_TARGET_, _FMT_R16F_));
    // Support depends on the use as well as the format: the depth format is refused for a plain
    // texture, yet makes a depth surface below.
    EXPECT_FALSE(_pDevice->IsFormatSupported(_TEXTURE_2D_, _FMT_D16_));
    CDeviceTexture* pTarget = _pDevice->CreateTexture(16, 16, 1, _TEXTURE_RENDER_TARGET_, _FMT_R16F_);
    CDeviceTexture* pDepth = _pDevice->CreateDepthStencilSurface(16, 16, _FMT_D16_);
    ASSERT_NE(pTarget, nullptr);
    ASSERT_NE(pDepth, nullptr);
    ASSERT_EQ(_pDevice->SetRenderTarget(pTarget), _DEVICE_OK_);
    ASSERT_EQ(_pDevice->SetDepthStencilSurface(pDepth), _DEVICE_OK_);
    EXPECT_EQ(_pDevice->GetDepthStencilSurface(), pDepth);
    _pDevice->BeginScene();
    // Depth starts at 1, the farthest value, so the first quad passes everywhere it covers.
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFFFFFFFFu, 1.0f, 0);
    _pDevice->SetRenderState(_RS_ZENABLE_, 1);
    // The left half near with a quarter of red, then the whole target farther at full: the
    // depth surface keeps the left half.
    struct SDepthVertex
    {
        // Like SScreenVertex without the texture coordinates: 20 bytes.
        float x, y, z, rhw;
        std::uint32_t iColor;
    };
    _pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_);
    const auto quad = [&](float fRight, float fZ, std::uint32_t iColor) {
        const SDepthVertex aVertices[4] = {{-0.5f, -0.5f, fZ, 1, iColor},
                                           {fRight - 0.5f, -0.5f, fZ, 1, iColor},
                                           {-0.5f, 15.5f, fZ, 1, iColor},
                                           {fRight - 0.5f, 15.5f, fZ, 1, iColor}};
        EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SDepthVertex)), _DEVICE_OK_);
    };
    quad(8, 0.25f, 0xFF400000u);
    // At depth 0.75 this fails against the 0.25 stored in columns 0 to 7 and passes against the
    // cleared 1.0 in columns 8 to 15. Red 0x40 therefore stays on the left and 0xFF fills the
    // right.
    quad(16, 0.75f, 0xFFFF0000u);
    _pDevice->EndScene();
    // The depth surface goes first, since at 16 x 16 it is smaller than the back buffer that comes
    // back on the next line.
    ASSERT_EQ(_pDevice->SetDepthStencilSurface(nullptr), _DEVICE_OK_);
    ASSERT_EQ(_pDevice->SetRenderTarget(nullptr), _DEVICE_OK_);
    _pDevice->SetRenderState(_RS_ZENABLE_, 0);

    // Drawn onto the back buffer: red is the one channel, green and blue read as 1.
    _pDevice->SetTexture(0, pTarget);
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    DrawRect(0, 0, SIZE, SIZE, 0xFFFFFFFFu);
    _pDevice->EndScene();
    _pDevice->SetTexture(0, nullptr);
    // Four screen pixels to a texel: column 8 is texel 2, in the near half, and column 56 is texel
    // 14, in the far one.
    EXPECT_TRUE(Near(Pixel(8, 32), 0xFF40FFFFu));
    EXPECT_TRUE(Near(Pixel(56, 32), 0xFFFFFFFFu));
    // A depth surface smaller than the target cannot go with it.
    CDeviceTexture* pSmall = _pDevice->CreateDepthStencilSurface(8, 8, _FMT_D16_);
    ASSERT_EQ(_pDevice->SetRenderTarget(pTarget), _DEVICE_OK_);
    EXPECT_EQ(_pDevice->SetDepthStencilSurface(pSmall), _DEVICE_INVALID_CALL_);
    _pDevice->SetDepthStencilSurface(nullptr);
    _pDevice->SetRenderTarget(nullptr);
    pSmall->Release();
    pDepth->Release();
    pTarget->Release();
}

TEST_F(GlRenderDeviceTest, TextureTransformProjectsCameraSpacePositions)
{
    // Four texels; each lands in the quarter of the screen that projects onto it.
    CDeviceTexture* pTexture = _pDevice->CreateTexture(2, 2, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
    ASSERT_TRUE(pTexture->SetTexels({0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u}));
    const CMatrix4 projection = CMatrix4::PerspectiveFovLH(1.0f, 1.0f, 1.0f, 10.0f);
    CMatrix4 bias;
    // Turns clip coordinates into texture coordinates: u = 0.5x + 0.5w and v = -0.5y + 0.5w.
    // Divided by w, -1 to 1 becomes 0 to 1, with v turned over because it grows downwards.
    bias.FromRows(CVector4(0.5f, 0, 0, 0), CVector4(0, -0.5f, 0, 0), CVector4(0, 0, 1, 0), CVector4(0.5f, 0.5f, 0, 1));
    _pDevice->SetTransform(_TS_VIEW_, CMatrix4());
    _pDevice->SetTransform(_TS_PROJECTION_, projection);
    // Vectors are rows, so the factors apply from left to right: projection first, then the bias.
    _pDevice->SetTransform(_TS_TEXTURE0_, projection * bias);
    // Coordinates are made from the position in camera space, as the vertex format carries none of
    // its own.
    _pDevice->SetTextureStageState(0, _TSS_TEXCOORDINDEX_, _TSS_TCI_CAMERASPACEPOSITION_);
    // Keeps four components and divides by the last one, which holds w after the bias; without the
    // division the texture would not line up with the screen.
    _pDevice->SetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_COUNT4_ | _TTFF_PROJECTED_);
    _pDevice->SetTexture(0, pTexture);
    _pDevice->SetFVF(_FVF_XYZ_ | _FVF_DIFFUSE_);
    // At depth 4 the view reaches 4 * tan(0.5) = 2.19 to a side, so the quad covers the whole
    // screen.
    const SWorldVertex aVertices[4] = {{-5, 5, 4, 0xFFFFFFFFu}, {5, 5, 4, 0xFFFFFFFFu}, {-5, -5, 4, 0xFFFFFFFFu},
                                       {5, -5, 4, 0xFFFFFFFFu}};
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SWorldVertex)), _DEVICE_OK_);
    _pDevice->EndScene();
    EXPECT_TRUE(Near(Pixel(8, 8), 0xFFFF0000u));
    EXPECT_TRUE(Near(Pixel(56, 8), 0xFF00FF00u));
    EXPECT_TRUE(Near(Pixel(8, 56), 0xFF0000FFu));
    EXPECT_TRUE(Near(Pixel(56, 56), 0xFFFFFF00u));
    // Off again: the coordinates are the vertices' own (none here: the first texel).
    _pDevice->SetTextureStageState(0, _TSS_TEXCOORDINDEX_, 0);
    _pDevice->SetTextureStageState(0, _TSS_TEXTURETRANSFORMFLAGS_, _TTFF_DISABLE_);
    _pDevice->BeginScene();
    EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLESTRIP_, 2, aVertices, sizeof(SWorldVertex)), _DEVICE_OK_);
    _pDevice->EndScene();
    // This corner was yellow a moment ago; with no coordinates in the vertices they read as zero,
    // which gives the first texel, red, everywhere.
    EXPECT_TRUE(Near(Pixel(56, 56), 0xFFFF0000u));
    _pDevice->SetTexture(0, nullptr);
    pTexture->Release();
}

TEST_F(GlRenderDeviceTest, MultisampledBackBufferResolvesEdgesToIntermediateValues)
{
    delete _pDevice;
    SPresentParameters parameters;
    parameters._bWindowed = true;
    parameters._iBackBufferWidth = SIZE;
    parameters._iBackBufferHeight = SIZE;
    parameters._iMultiSampleType = 4;
    CString sError;
    _pDevice = CGlRenderDevice::Create(_pWindow, parameters, sError);
    ASSERT_NE(_pDevice, nullptr) << sError;
    // The driver may grant fewer samples than the four asked for. With one there would be no
    // blended edge to find, so the test is skipped.
    if (_pDevice->GetSampleCount() < 2)
        GTEST_SKIP() << "the GL driver offers no multisampling";
    // The surfaces are counted as 8 bytes for a sample plus 4 for a pixel: with four samples, 64 *
    // 64 * 36 = 147456. The cast makes the product 64 bits wide.
    EXPECT_EQ(_pDevice->GetMemory().GetBytes(CDeviceMemory::_SURFACE_),
              static_cast<std::uint64_t>(SIZE) * SIZE * (8 * _pDevice->GetSampleCount() + 4));
    // A new device has none of the states SetUp gave the first one, so those this drawing needs
    // are set again.
    _pDevice->SetRenderState(_RS_ZENABLE_, 0);
    _pDevice->SetRenderState(_RS_LIGHTING_, 0);
    _pDevice->SetFVF(_FVF_XYZRHW_ | _FVF_DIFFUSE_);
    // A white triangle whose slanted edge runs across the pixel grid.
    const SScreenVertex aVertices[3] = {{0, 0, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                        {64, 0, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                        {0, 40, 0.5f, 1, 0xFFFFFFFFu, 0, 0}};
    _pDevice->BeginScene();
    _pDevice->Clear(0, nullptr, _CLEAR_TARGET_, 0xFF000000u, 1.0f, 0);
    // The format leaves out the texture coordinates but the stride still counts them, so u and v
    // are stepped over.
    EXPECT_EQ(_pDevice->DrawPrimitiveUP(_PT_TRIANGLELIST_, 1, aVertices, sizeof(SScreenVertex)), _DEVICE_OK_);
    _pDevice->EndScene();
    std::vector<std::uint32_t> aPixels;
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    ASSERT_TRUE(_pDevice->ReadPixels(aPixels, iWidth, iHeight));
    int iIntermediate = 0;
    for (std::uint32_t iPixel : aPixels)
    {
        const std::uint32_t iRed = (iPixel >> 16) & 0xFF;
        // Four samples allow steps of a quarter, about 64, 128 and 191, all inside these bounds,
        // while plain black and white fall outside.
        if (iRed > 16 && iRed < 240)
            ++iIntermediate;
    }
    EXPECT_GT(iIntermediate, 20) << "the edge is blended along its length";
    EXPECT_TRUE(Near(aPixels[2 * SIZE + 2], 0xFFFFFFFFu));
    // At column 60 the edge is at row 40 * (1 - 60 / 64) = 2.5, so row 60 is far outside, while
    // (2, 2) is well within.
    EXPECT_TRUE(Near(aPixels[60 * SIZE + 60], 0xFF000000u));
    EXPECT_EQ(_pDevice->Present(), _DEVICE_OK_);
}
