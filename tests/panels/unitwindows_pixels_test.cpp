// The unit windows of the bundled interface drawn by the OpenGL back end under SDL's offscreen
// driver, over the small world: two selected units' panels stacked from the list's start and
// the reorganisation window of two armies beside them. The frame is saved as a bitmap in the
// temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>
#include <string>

#include "foundation/idregistry.h"
#include "gui/guieditbox.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "panels/gotobox.h"
#include "panels/leaderselectionpanel.h"
#include "panels/reorgwindow.h"
#include "panels/singleunitpanel.h"
#include "panels/unitpanel.h"
#include "panels/unitwindowhost.h"
#include "panelpixels.h"

using namespace pixeltest;

namespace unitpixels
{
// The world both pixel tests draw: Build sets up the countries, the city, the player and the id
// counter, and Raise then adds named units to it.
class CUnitWorld : public panelpixels::CPixelWorld
{
public:
    template <typename TUnit>
    TUnit* Raise(int iCount, const char* pName)
    {
        // Raised without sub-units, which the loop adds one by one. Every unit stands in province
        // 1, so two armies raised here can share a reorganisation window.
        TUnit* pUnit = RaiseUnit<TUnit>("SWE", 1, {});
        pUnit->SetName(CString(pName));
        for (int i = 0; i < iCount; ++i)
        {
            // The cast gives the conditional operator a common type, since a regiment pointer and
            // a ship pointer do not convert to each other.
            CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
            pSubUnit->SetStrength(CFixedPoint(1));
            pSubUnit->Register(GenerateId(), CString());
            pSubUnit->SetName(CString("Regiment ") + CString(i + 1));
            // The first sub-unit of each unit is a mercenary, so a unit of two or more puts both
            // kinds of row on the picture.
            pSubUnit->SetMercenary(i == 0);
            pUnit->AddSubUnit(pSubUnit);
        }
        return pUnit;
    }

protected:
    void Build() override
    {
        MakeWorld("SWE = { }\nDAN = { }\n", 3);
        GiveCity(1, "SWE", 5);
        GetGameState().SetPlayerTag(Tag("SWE"));
        // Sets where generated ids start, so it has to come before the first Raise, which
        // registers each sub-unit under one.
        SetIdCounterFrom(CId(4712, 100000));
    }
};

// A screen that offers a gui manager and leaves the rest to the null idler. The pointer is null
// until the fixture's SetUp fills it in.
class CScreen : public CNullGameIdler
{
public:
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGuiManager* _pManager = nullptr;
};

// A host that swallows every request, since these tests look at the drawing and the row counts. It
// keeps a reference to the screen, which therefore has to outlive the host and its clones.
class CHost : public CUnitWindowHost
{
public:
    explicit CHost(CScreen& screen) : _Screen(screen) {}
    CGameIdler& GetScreen() override { return _Screen; }
    void QueueDeselect(CSelectable*) override {}
    bool Select(CUnit*) override { return true; }
    // Stands for two selected units. With this answer a unit panel disables its split button,
    // which is enabled for a selection of one.
    int GetSelectionCount() const override { return 2; }
    void OpenReorgWindow() override {}
    void CloseReorgWindow() override {}
    void RequestTabRebuild() override {}
    std::unique_ptr<CUnitWindowHost> Clone() const override { return std::make_unique<CHost>(_Screen); }

private:
    CScreen& _Screen;
};

class UnitWindowsPixelsTest : public panelpixels::CPanelPixelsTest<CUnitWorld>
{
protected:
    void SetUp() override
    {
        Start("unitwindows",
              {"interface/core.gfx", "interface/interface.gfx", "interface/provincepages.gfx", "interface/unitwindows.gfx"},
              {"localisation/interface.csv", "localisation/ingameselection.csv", "localisation/unitwindows.csv"},
              {"interface/core.gui", "interface/ingameside.gui", "interface/gamemenu.gui", "interface/unitwindows.gui"});
        // Copied after Start has run, as the windows built in the tests reach the manager through
        // this screen.
        _Screen._pManager = _pManager;
    }

    // Reads a named position from the interface files. A missing name, or a type of another kind,
    // gives (0, 0); for the step that makes the test fail at its overlap check, as a panel's
    // height would exceed zero.
    CIntPair PositionOf(const char* pName) const
    {
        const auto* pPosition = dynamic_cast<const CPositionType*>(_pManager->FindType(CString(pName)));
        return pPosition != nullptr ? pPosition->GetPosition() : CIntPair(0, 0);
    }

    CScreen _Screen;
};

TEST_F(UnitWindowsPixelsTest, TwoUnitPanelsAndTheReorganisationWindow)
{
    CArmy* pFirst = _World.Raise<CArmy>(3, "First Army");
    CArmy* pSecond = _World.Raise<CArmy>(2, "Second Army");
    CUnitPanel first(pFirst, std::make_unique<CHost>(_Screen));
    CUnitPanel second(pSecond, std::make_unique<CHost>(_Screen));
    const CIntPair start = PositionOf("unitlist_start");
    const CIntPair step = PositionOf("unitlist_offset");
    int k = 0;
    for (CUnitPanel* pPanel : {&first, &second})
    {
        ASSERT_NE(nullptr, pPanel->GetWindow());
        // Panel k stands at the start plus k steps: the first at the start itself, the second one
        // step further. The sum is an int and is cast back to the 16 bits of a position.
        pPanel->GetWindow()->SetPosition(static_cast<std::int16_t>(start.x + k * step.x),
                                         static_cast<std::int16_t>(start.y + k * step.y));
        pPanel->GetWindow()->Show();
        pPanel->Refresh();
        ++k;
    }
    CReorgWindow reorg(std::make_unique<CHost>(_Screen));
    // The units are set before Show, and both stand in province 1; the window does not stay open
    // for units that stand apart.
    reorg.SetUnits(pFirst, pSecond);
    reorg.Show();
    ASSERT_TRUE(reorg.IsShown());
    // The picture is drawn once, after all three windows are shown, and the counts below read that
    // one frame.
    DrawScreen("unitwindows");

    // Each panel's plate lit from its corner over its whole width, and the step between them
    // keeps them apart.
    const CPoint16 size = first.GetWindow()->GetWindowSize();
    // Keeps the rectangles counted below from sharing rows, so one panel's pixels cannot make up
    // for the other's.
    ASSERT_LE(size.y, step.y) << "the panels do not overlap";
    for (int i = 0; i < 2; ++i)
    {
        int iInside = 0;
        int iOutside = 0;
        const int y = start.y + i * step.y;
        CountLit(start.x, y, start.x + size.x, y + size.y, 0, iInside, iOutside);
        // More than half of the rectangle has to be lit. The 16-bit sizes are promoted to int
        // before the product, so 400 by 100 gives 40000 without wrapping.
        EXPECT_GT(iInside, size.x * size.y / 2) << i;
    }
    // The window's plate and its two lists' rows.
    const CPoint16 corner = reorg.GetWindow()->GetPosition();
    const CPoint16 extent = reorg.GetWindow()->GetWindowSize();
    int iInside = 0;
    int iOutside = 0;
    CountLit(static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y),
             static_cast<std::int16_t>(corner.x) + extent.x, static_cast<std::int16_t>(corner.y) + extent.y, 0, iInside,
             iOutside);
    EXPECT_GT(iInside, extent.x * extent.y / 2);
    // False asks for the list of the first unit passed to SetUnits and true for the second, hence
    // three and two regiments.
    EXPECT_EQ(3, reorg.GetList(false)->GetRowCount());
    EXPECT_EQ(2, reorg.GetList(true)->GetRowCount());
}

TEST_F(UnitWindowsPixelsTest, TheSingleUnitPanelTheLeaderSelectionAndTheGotoBox)
{
    CArmy* pArmy = _World.Raise<CArmy>(3, "First Army");
    CSingleUnitPanel single(std::make_unique<CHost>(_Screen));
    single.SetUnit(pArmy);
    single.Refresh();
    // This panel takes its host by reference where the others own theirs, so the host is declared
    // first and destroyed after the panel.
    CHost host(_Screen);
    CLeaderSelectionPanel leaders(pArmy, host);
    CGotoBox box(_Screen);
    box.Show();
    // As typed: the rows follow, the box shows the text again.
    box.GetWindow()->FindEditBox(CString("goto_edit"))->SetText(CString("1"));
    box.GetWindow()->FindEditBox(CString("goto_edit"))->RefreshText();
    DrawScreen("unitwindows-single");
    for (CWindow* pWindow : {single.GetWindow(), leaders.GetWindow(), box.GetWindow()})
    {
        ASSERT_NE(nullptr, pWindow);
        const CPoint16 corner = pWindow->GetPosition();
        const CPoint16 extent = pWindow->GetWindowSize();
        int iInside = 0;
        int iOutside = 0;
        CountLit(static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y),
                 static_cast<std::int16_t>(corner.x) + extent.x, static_cast<std::int16_t>(corner.y) + extent.y, 0,
                 iInside, iOutside);
        EXPECT_GT(iInside, extent.x * extent.y / 2);
    }
    // One row for each of the army's three regiments, and one province left in the go-to list by
    // the typed text.
    EXPECT_EQ(3u, single.GetRows().size());
    EXPECT_EQ(1, box.GetList()->GetRowCount());
}
}
