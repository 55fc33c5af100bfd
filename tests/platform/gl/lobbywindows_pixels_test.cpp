// The lobby client's windows drawn by the OpenGL back end under SDL's offscreen driver, over
// the bundled interface the world generator writes (interface/lobbyclient.gui), made the way
// the lobby screen makes them: every window at once, most of them hidden, of sizes of their
// own. The frames are saved as bitmaps in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/languagesetting.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "pixeltest.h"
#include "render/scene.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// The window background's inner colour (windowbackground.tga).
const std::uint32_t SLATE = Rgb(44, 52, 64);

class LobbyWindowsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("lobbywindows", WIDTH, HEIGHT, "interface/interface.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/fonts.gfx").IsEmpty());
        const std::string sGui = ReadText("interface/lobbyclient.gui");
        ASSERT_FALSE(sGui.empty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, sGui.c_str(), "interface/lobbyclient.gui").IsEmpty());
    }

    void TearDown() override
    {
        delete _pManager;
        Close();
    }

    CWindow* Make(const char* pType, bool bShown)
    {
        CWindow* pWindow = _pManager->CreateWindow(CString(pType), &_Scene);
        EXPECT_NE(nullptr, pWindow) << pType;
        if (pWindow == nullptr)
            return nullptr;
        if (bShown)
            pWindow->Show();
        else
            pWindow->Hide();
        return pWindow;
    }

    // Pixels of the background's inner colour inside [x0, x1) x [y0, y1).
    int CountSlate(int x0, int y0, int x1, int y1) const
    {
        int iCount = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                iCount += Near(At(x, y), SLATE, 6) ? 1 : 0;
        return iCount;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
};
}

// The login screen: the login window shown among the lobby's other windows, hidden. Its
// plate covers its whole rectangle, not only its corners.
TEST_F(LobbyWindowsPixelsTest, TheLoginWindowIsDrawnWhole)
{
    CWindow* pFrame = Make("MetaseverMainLoginWindow", true);
    CWindow* pLogin = Make("MetaserverLoginWindow", true);
    for (const char* pType : {"MetaseverMainWindow", "CreateMetaGameWindow", "JoinGamePassword", "ConnectionFailedWindow",
                              "NetworkInfoWindow"})
        Make(pType, false);
    ASSERT_NE(nullptr, pFrame);
    ASSERT_NE(nullptr, pLogin);
    pFrame->Hide();
    DrawScreen("lobby-login");
    const CPoint16 corner = pLogin->GetPosition();
    const CPoint16 extent = pLogin->GetWindowSize();
    const int x0 = static_cast<std::int16_t>(corner.x);
    const int y0 = static_cast<std::int16_t>(corner.y);
    ASSERT_EQ(400, extent.x);
    ASSERT_EQ(290, extent.y);
    // Between the result text and the buttons, and between the labels and the boxes' row:
    // the plate's inner colour only.
    EXPECT_GT(CountSlate(x0 + 30, y0 + 220, x0 + 370, y0 + 232), 340 * 12 * 9 / 10);
    EXPECT_GT(CountSlate(x0 + 30, y0 + 120, x0 + 370, y0 + 132), 340 * 12 * 9 / 10);
    int iInside = 0;
    int iOutside = 0;
    CountLit(x0, y0, x0 + extent.x, y0 + extent.y, 40, iInside, iOutside);
    EXPECT_GT(iInside, extent.x * extent.y * 9 / 10);
    // Nothing beside it but the top rim's row above it.
    EXPECT_LE(iOutside, extent.x);
}

// The main lobby: the game list, its information, the chat, the channels and the bar at
// the foot, each with its plate whole.
TEST_F(LobbyWindowsPixelsTest, TheMainLobbyWindowsAreDrawnWhole)
{
    Make("MetaseverMainLoginWindow", false);
    Make("MetaserverLoginWindow", false);
    std::vector<CWindow*> apShown;
    for (const char* pType : {"MetaseverMainWindow", "GameListActionWindow", "GamesInfowindow", "MetaserverChatWindow",
                              "ChannelListActionWindow"})
        apShown.push_back(Make(pType, true));
    for (const char* pType : {"CreateMetaGameWindow", "JoinGamePassword", "ConnectionFailedWindow", "NetworkInfoWindow"})
        Make(pType, false);
    DrawScreen("lobby-main");
    for (std::size_t i = 0; i < apShown.size(); ++i)
    {
        CWindow* pWindow = apShown[i];
        ASSERT_NE(nullptr, pWindow);
        const CPoint16 corner = pWindow->GetPosition();
        const CPoint16 extent = pWindow->GetWindowSize();
        const int x0 = static_cast<std::int16_t>(corner.x);
        const int y0 = static_cast<std::int16_t>(corner.y);
        int iInside = 0;
        int iOutside = 0;
        CountLit(x0, y0, x0 + extent.x, y0 + extent.y, 0, iInside, iOutside);
        EXPECT_GT(iInside, extent.x * extent.y * 9 / 10) << "window " << i;
        // The rims of its left and right edges halfway down, where a window lower than the
        // texture loses them.
        for (const int x : {x0 + 8, x0 + extent.x - 8})
        {
            CountLit(x - 4, y0 + extent.y / 2 - 4, x + 4, y0 + extent.y / 2 + 4, 0, iInside, iOutside);
            EXPECT_EQ(64, iInside) << "window " << i << " at x " << x;
        }
    }
}
