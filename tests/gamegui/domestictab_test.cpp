// The tab page base: its tooltip, and the window it closes once, through the base.
#include <gtest/gtest.h>

#include "gui/domestictab.h"
#include "gui/fixedwindow.h"
#include "guiharness.h"

namespace
{
// The base constructor gets null here and the window arrives through SetWindow, so a page with a
// window and one without are built the same way.
class CTestPage : public CDomesticTab
{
public:
    CTestPage(CWindow* pWindow) : CDomesticTab(nullptr) { SetWindow(pWindow); }
    void Update() override {}
    CString GetName() const override { return CString("test"); }
};
}

TEST(DomesticTabTest, TheDefaultTooltipIsTheEmptyRecordHangingAtTheOrigin)
{
    CTestPage page(nullptr);
    const CTooltip tooltip = page.GetTooltip(nullptr);
    EXPECT_TRUE(tooltip._sText.IsEmpty());
    EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
    EXPECT_EQ(0, tooltip._nX);
    EXPECT_EQ(0, tooltip._nY);
    EXPECT_TRUE(tooltip._bBelow);
}

TEST(DomesticTabTest, APageShowsHidesAndClosesItsWindowThroughTheBase)
{
    guiharness::CGuiHarness harness;
    harness.ReadGui("guiTypes = { windowType = { name = \"page\" size = { x = 100 y = 100 } } }");
    CWindow* pWindow = harness.Manager().CreateWindow(CString("page"), nullptr);
    ASSERT_NE(pWindow, nullptr);
    // Held as a base pointer, so the delete further down tests destruction through CDomesticTab.
    CDomesticTab* pPage = new CTestPage(pWindow);
    pPage->Show();
    EXPECT_TRUE(pWindow->IsShown());
    pPage->Hide();
    EXPECT_FALSE(pWindow->IsShown());
    delete pPage;
    // The window object outlives its page: the delete closes it but leaves it readable, so the
    // flag can still be checked here.
    EXPECT_TRUE(pWindow->IsClosed());
    // A page without a window shows, hides and goes without touching one.
    CDomesticTab* pEmpty = new CTestPage(nullptr);
    pEmpty->Show();
    pEmpty->Hide();
    delete pEmpty;
    harness.Frame();
    // The pointer serves just as a key here and must not be dereferenced after the frame, because
    // the manager has dropped the closed window.
    EXPECT_FALSE(harness.Manager().HasObject(pWindow));
}
