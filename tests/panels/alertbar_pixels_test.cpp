// The diplomatic message icons and the alert bar of the bundled interface drawn by the OpenGL
// back end under SDL's offscreen driver, over the small world: three waiting proposals in
// their row at the lower left and three alerts along the top. The frame is saved as a bitmap
// in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <string>

#include "dialogs/dialog.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "panelpixels.h"

using namespace pixeltest;

namespace
{
class CAlertWorld : public panelpixels::CPixelWorld
{
protected:
    void Build() override
    {
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
};

class AlertBarPixelsTest : public panelpixels::CPanelPixelsTest<CAlertWorld>
{
protected:
    void SetUp() override
    {
        Start("alertbar", {"interface/core.gfx", "interface/interface.gfx", "interface/panelalerts.gfx"},
              {"localisation/interface.csv"}, {"interface/core.gui", "interface/ingame.gui", "interface/panelalerts.gui"});
    }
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
