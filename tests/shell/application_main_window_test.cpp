// The main window the application makes: its title, place and size from the settings, the
// hidden system cursor, and a creation the host refuses.
#include <gtest/gtest.h>

#include "foundation/exception.h"
#include "shell/application.h"
#include "shell/graphicssettings.h"
#include "shell/systemfactory.h"
#include "shell/systemsettings.h"

namespace
{
struct SWindowRecord
{
    CString _sTitle;
    // The starting values differ from what the tests expect: -1 for place and size, and a cursor
    // that is shown. A call that never came therefore fails the check.
    int _iX = -1, _iY = -1, _iWidth = -1, _iHeight = -1;
    bool _bFullScreen = false;
    bool _bCursorShown = true;
    bool _bShown = false;
    bool _bRefuse = false;
};
// Global because the application creates the window itself, so a test has no window object of its
// own to ask.
SWindowRecord g_record;

class CRecordingWindow : public CNullMainWindow
{
public:
    bool Create(const CString& sTitle, int iX, int iY, int iWidth, int iHeight, bool bFullScreen) override
    {
        g_record._sTitle = sTitle;
        g_record._iX = iX;
        g_record._iY = iY;
        g_record._iWidth = iWidth;
        g_record._iHeight = iHeight;
        g_record._bFullScreen = bFullScreen;
        // The arguments are recorded even when the creation is refused.
        return !g_record._bRefuse;
    }
    void Show() override { g_record._bShown = true; }
    void ShowSystemCursor(bool bShow) override { g_record._bCursorShown = bShow; }
};

class ApplicationMainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_record = SWindowRecord();
        // The creator must be in place before an application is constructed, since the window is
        // made in its constructor.
        CMainWindow::SetCreator([]() -> CMainWindow* { return new CRecordingWindow(); });
    }
    void TearDown() override { CMainWindow::SetCreator(nullptr); }

    CSystemSettings _settings;
};
}

TEST_F(ApplicationMainWindowTest, WindowTakesTheClassNameAndTheResolutionOfTheSettings)
{
    _settings.GetGraphicsSettings().SetResolution(CIntPair(1024, 768));
    _settings.GetGraphicsSettings().SetFullScreen(true);
    CApplication application(GetSystemFactory(), &_settings, "QEV", "QEV v1.1");
    EXPECT_EQ(g_record._sTitle, CString("QEV"));
    EXPECT_EQ(g_record._iX, 30);
    EXPECT_EQ(g_record._iY, 30);
    EXPECT_EQ(g_record._iWidth, 1024);
    EXPECT_EQ(g_record._iHeight, 768);
    EXPECT_TRUE(g_record._bFullScreen);
    // The mouse device draws the cursor.
    EXPECT_FALSE(g_record._bCursorShown);
    // The constructor makes the window but leaves it hidden; Init shows it.
    EXPECT_FALSE(g_record._bShown);
    application.Init();
    EXPECT_TRUE(g_record._bShown);
}

TEST_F(ApplicationMainWindowTest, RefusedWindowThrowsAndLeavesNoCurrentApplication)
{
    // Set after SetUp, which resets the record, and before the constructor that reads it through
    // Create.
    g_record._bRefuse = true;
    EXPECT_THROW(CApplication(GetSystemFactory(), &_settings, "QEV", "QEV v1.1"), CException);
    // A constructor that throws leaves no object behind, so a current application still set here
    // would point to one that does not exist.
    EXPECT_EQ(CApplication::GetCurrentApplication(), nullptr);
}
