// The map under a screen's map camera fed by the program's own input host, on the OpenGL back
// end under SDL's offscreen driver. That driver has no pointer: read as the window's corner it
// would scroll the camera off the map by the screen's edges, a whole quarter of the height per
// slow frame, and the map area would be drawn black. The frame is saved as a bitmap in the
// temporary folder (QEV_SCREENSHOT_DIR when set).
#include <cstdint>
#include <memory>
#include <vector>

#include "map/mapfixture.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincetype.h"
#include "pixeltest.h"
#include "platform/sdlinputhost.h"
#include "platform/windowkeyboard.h"
#include "platform/windowmouse.h"
#include "render/rendertest.h"
#include "render/renderview.h"
#include "shell/inputevent.h"
#include "shell/key.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 512;
constexpr int HEIGHT = 384;

class InGameCameraPixelsTest : public CMapFixture
{
protected:
    void SetUp() override
    {
        CMapFixture::SetUp();
        _pWindow = OpenWindow("camera", WIDTH, HEIGHT);
        ASSERT_NE(_pWindow, nullptr);
        InstallSystemFactory(new CFileFactory());
        _settings.SetResolution(CIntPair(WIDTH, HEIGHT));
        _pGraphics = new CGraphics(_pWindow, &_settings, new CGlRenderSystem());
        AddProvinceTypeMakers(*_pGraphics);
        rendertest::ReadGfxText(*_pGraphics, "objectTypes = { provinceType = { name = \"Provinces\" } "
                                             "provinceWaterType = { name = \"ProvinceWater\" } }\n"
                                             "lightTypes = { lightType = { name = \"MapSetLight\" } }\n");
    }

    void TearDown() override
    {
        _pMap.reset();
        _pCamera.reset();
        delete _pGraphics;
        DeleteSystemFactory();
        CloseWindow(_pWindow);
        CMapFixture::TearDown();
    }

    SDL_Window* _pWindow = nullptr;
    CGraphicsSettings _settings;
    CGraphics* _pGraphics = nullptr;
    std::unique_ptr<CGraphicalMap> _pMap;
    std::unique_ptr<CMapCamera> _pCamera;
};
}

TEST_F(InGameCameraPixelsTest, WithoutAPointerTheCameraStaysAndTheMapIsDrawn)
{
    // 200 x 100: land 1 above row 90, the sea 2 below; the camera's view lies inside land 1.
    _iWidth = 200;
    _iHeight = 100;
    _iMaxProvinces = 3;
    _iSeaStarts = 2;
    _aGrid.clear();
    for (int y = 0; y < _iHeight; ++y)
        for (int x = 0; x < _iWidth; ++x)
            _aGrid.push_back(y >= 90 ? 2 : 1);
    _sDefinitions = DefaultDefinitions();
    _sContinents = "europe = { 1 }\n";
    Load();
    _pMap = std::make_unique<CGraphicalMap>(*_pGraphics);
    _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
    _pCamera->SetPosition(CMapCamera::SPosition{100.0f, 30.0f});
    _pCamera->SetHeight(40.0f);
    // The in-game screen's full-screen view, which takes the map camera every frame.
    CRenderView view(CPoint16(0, 0), CPoint16(WIDTH, HEIGHT), CVector3(0.0f, 0.0f, -10.0f), CVector3(0.0f, 0.0f, 0.0f),
                     CVector3(0.0f, 1.0f, 0.0f), false, 0.785f, static_cast<float>(WIDTH) / HEIGHT, 8.0f, 250.0f, true);
    _pMap->SetView(&view);
    _pMap->SetCamera(_pCamera.get());

    CSdlInputHost host;
    CWindowMouse mouse(host, _pWindow, false);
    CWindowKeyboard keyboard(host.GetKeyStates());
    const CIntPair rest = mouse.GetPosition();
    EXPECT_EQ(WIDTH / 2, rest.x);
    EXPECT_EQ(HEIGHT / 2, rest.y);

    // Five frames of a second each, as a sanitised build draws them, each with its frame marker.
    for (int iFrame = 0; iFrame < 5; ++iFrame)
    {
        mouse.Update();
        std::vector<CInputEvent> aEvents{CInputEvent(CKey(0, 0))};
        _pCamera->Update(keyboard, mouse, _iWidth, aEvents, 1.0f);
    }
    EXPECT_EQ(100.0f, _pCamera->GetPosition().x);
    EXPECT_EQ(30.0f, _pCamera->GetPosition().z);

    view.SetCamera(*_pCamera);
    view.GetCamera()->Show();
    view.UpdateViewFrustum();
    _pMap->Update(*_pCamera, view);
    _pMap->SetHighlightedProvince(1);
    _pGraphics->BeginFrame(false);
    _pGraphics->ClearToColor(0, 0, 0);
    _pMap->Render(*_pCamera, view);
    _pGraphics->EndFrame();
    std::vector<std::uint32_t> aPixels;
    std::uint32_t iWidth = 0, iHeight = 0;
    ASSERT_TRUE(_pGraphics->GetDevice()->ReadPixels(aPixels, iWidth, iHeight));
    _pGraphics->SaveScreenshot(CString(ScreenshotPath("ingame-camera").string()));
    // The land province under the view is drawn over the whole middle of the screen.
    int iLit = 0, iSamples = 0;
    for (std::uint32_t y = iHeight / 4; y < iHeight * 3 / 4; y += 8)
        for (std::uint32_t x = iWidth / 4; x < iWidth * 3 / 4; x += 8)
        {
            ++iSamples;
            iLit += Near(aPixels[static_cast<std::size_t>(y) * iWidth + x], Rgb(0, 0, 0), 8) ? 0 : 1;
        }
    EXPECT_EQ(iSamples, iLit);

    // A mouse event puts the pointer where it says, edges included.
    std::vector<CWindowMessage> aMessages;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 3;
    motion.motion.y = 200;
    host.TranslateEvent(motion, aMessages);
    const CIntPair moved = mouse.GetPosition();
    EXPECT_EQ(3, moved.x);
    EXPECT_EQ(200, moved.y);
}
