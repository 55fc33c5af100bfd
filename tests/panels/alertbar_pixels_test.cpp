// The diplomatic message icons and the alert bar of the bundled interface drawn by the OpenGL
// back end under SDL's offscreen driver, over the small world: three waiting proposals in
// their row at the lower left and three alerts along the top. The frame is saved as a bitmap
// in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "gui/qevguimanager.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "panels/provincepanelhost.h"
#include "platform/gl/pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

class CAlertWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
    void TakeDown() { CSmallWorldTest::TearDown(); }
    void TestBody() override {}
    using CSmallWorldTest::Tag;
};

class CHost : public CNullGameIdler, public CProvincePanelHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return _pGraphics; }
    CScene* GetScene() override { return nullptr; }
    CCityView* GetCityView() const override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { delete pDialog; }
    CSession* GetSession() override { return nullptr; }
    void ClearSelection() override {}
    void HideProvincePanel() override {}
    CGuiManager* _pManager = nullptr;
    CGraphics* _pGraphics = nullptr;
};

class AlertBarPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        _World.Make();
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        Open("alertbar", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx", "interface/panelalerts.gfx"})
            ReadGfx(pGfx);
        LoadEnglishTexts({"localisation/interface.csv"});
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/ingame.gui", "interface/panelalerts.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
        _Host._pManager = _pManager;
        _Host._pGraphics = _pGraphics;
    }

    void TearDown() override
    {
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
        _World.TakeDown();
    }

    CAlertWorld _World;
    CHost _Host;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(AlertBarPixelsTest, DrawsTheMessageIconsAndTheAlertBar)
{
    CWindow* pRow = _pManager->CreateWindow(CString("diplomessageicons_window"), nullptr);
    ASSERT_NE(pRow, nullptr);
    pRow->Show();
    CDiploMessageHandler row(&_Host, pRow, 0.0);
    for (std::int32_t iType : {1, 3, 10})
        row.AddIcon(new CDialog(&_Host, CString("no_such_dialog")), iType, _World.Tag(iType == 3 ? "NOR" : "DAN"),
                    GetGameState().GetDate());
    CAlertManager bar(&_Host, _pManager, [](const CString&) {}, [] { return 0.0; });
    ASSERT_TRUE(bar.IsReady());
    for (int i : {0, 3, 14})
        bar.ShowAlert(i);
    DrawScreen("alertbar");

    // The row's icons stand left to right from its corner, the alerts from the bar's start.
    const CPoint16 corner = pRow->GetPosition();
    int iInside = 0;
    int iOutside = 0;
    CountLit(static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y),
             static_cast<std::int16_t>(corner.x) + 3 * 36, static_cast<std::int16_t>(corner.y) + 40, 0, iInside,
             iOutside);
    EXPECT_GT(iInside, 3 * 100);
    iInside = 0;
    iOutside = 0;
    CountLit(bar.GetStartX(), 44, bar.GetStartX() + 3 * bar.GetStepX(), 44 + 40, 0, iInside, iOutside);
    EXPECT_GT(iInside, 3 * 100);
    bar.HideAlert(3);
    row.Clear();
    pRow->Close();
}
