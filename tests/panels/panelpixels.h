// What the panels' pixel tests share: the small world set up and taken down around a GL window
// under SDL's offscreen driver (glsmallworld.h), the bundled interface files each test names
// read into a GUI manager over it, and the in-game screen's part as a host that keeps the
// dialogs it is given.
// Each frame a test draws is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when
// set) for a look at it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "panels/provincepanelhost.h"
#include "platform/gl/glsmallworld.h"

namespace panelpixels
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// The small world of one pixel test: Build fills it in after the fixture's set-up; TakeDown
// undoes what Build made that the fixture does not.
class CPixelWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        Build();
    }
    virtual void TakeDown() { CSmallWorldTest::TearDown(); }
    void TestBody() override {}
    using CSmallWorldTest::Country;
    using CSmallWorldTest::Province;
    using CSmallWorldTest::Tag;

protected:
    virtual void Build() = 0;
};

// The in-game screen's part: the panels' host and the dialogs' screen, which keeps them.
class CPixelHost : public CNullGameIdler, public CProvincePanelHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return _pGraphics; }
    CScene* GetScene() override { return nullptr; }
    CCityView* GetCityView() const override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { _apDialogs.emplace_back(pDialog); }
    CSession* GetSession() override { return nullptr; }
    void ClearSelection() override {}
    void HideProvincePanel() override {}
    CGuiManager* _pManager = nullptr;
    CGraphics* _pGraphics = nullptr;
    std::vector<std::unique_ptr<CIdlerDialog>> _apDialogs;
};

// The GL window over the test's world (TWorld, a CPixelWorld) with the bundled files read.
template <typename TWorld>
class CPanelPixelsTest : public CGlSmallWorldTest<TWorld>
{
protected:
    using CGlSmallWorldTest<TWorld>::_pGraphics;
    using CGlSmallWorldTest<TWorld>::_pManager;

    // The world made, then the window titled so, the *.gfx files (each read without an
    // error), the localisation files as one English text database and the *.gui files.
    void Start(const char* pTitle, std::initializer_list<const char*> apGfx, std::initializer_list<const char*> apTexts,
               std::initializer_list<const char*> apGuis)
    {
        ASSERT_NO_FATAL_FAILURE(this->OpenWorld(pTitle, WIDTH, HEIGHT, apGfx));
        this->ReadInterface(apTexts, apGuis);
        _Host._pManager = _pManager;
        _Host._pGraphics = _pGraphics;
    }

    void TearDown() override
    {
        _Host._apDialogs.clear();
        CGlSmallWorldTest<TWorld>::TearDown();
    }

    // Lit pixels of the last frame inside the window's rectangle, and the rectangle's area.
    void CountWindow(const CWindow& window, int& iInside, int& iArea) const
    {
        const CPoint16 corner = window.GetPosition();
        const CPoint16 extent = window.GetWindowSize();
        const int x0 = static_cast<std::int16_t>(corner.x);
        const int y0 = static_cast<std::int16_t>(corner.y);
        int iOutside = 0;
        this->CountLit(x0, y0, x0 + extent.x, y0 + extent.y, 0, iInside, iOutside);
        iArea = extent.x * extent.y;
    }

    CPixelHost _Host;
};
}
