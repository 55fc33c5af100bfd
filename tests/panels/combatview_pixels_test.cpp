// The battle and siege windows of the bundled interface drawn by the OpenGL back end under
// SDL's offscreen driver, over the small world: a land battle of Sweden against Denmark in
// Sweden's province, and Sweden's siege of a Danish town. Each frame is saved as a bitmap in
// the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "gui/qevguimanager.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "panels/combatview.h"
#include "panels/provincepanelhost.h"
#include "panels/siegeview.h"
#include "platform/gl/pixeltest.h"

namespace combatviewpixels
{
using namespace pixeltest;

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// The small world, set up and taken down by the pixel test around its GL window.
class CBattleWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GiveCity(2, "DAN", 3);
        StartWar("War", {"SWE"}, {"DAN"});
        GetGameState().SetPlayerTag(Tag("SWE"));
        Country("SWE").SetColor(CDataColor(0.2f, 0.35f, 0.9f, 1.0f));
        Country("DAN").SetColor(CDataColor(0.85f, 0.15f, 0.15f, 1.0f));
    }
    void TakeDown()
    {
        GetGameState().GetCombatManager().Reset();
        CSmallWorldTest::TearDown();
    }
    void TestBody() override {}

    CArmy* Raise(const char* pTag, int iProvince, std::initializer_list<std::int32_t> aiStrengths)
    {
        CArmy* pArmy = RaiseUnit<CArmy>(pTag, iProvince, aiStrengths);
        for (CSubUnit* pRegiment : pArmy->GetSubUnits())
            pRegiment->Register(CId(4713, ++_iSubUnits), CString());
        return pArmy;
    }
    using CSmallWorldTest::Province;

    std::uint32_t _iSubUnits = 0;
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

class CombatViewPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        _World.Make();
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        Open("combatview", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx", "interface/combat.gfx"})
            ReadGfx(pGfx);
        LoadEnglishTexts({"localisation/interface.csv", "localisation/combat.csv"});
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/ingame.gui", "interface/combat.gui"})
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

    // Lit pixels inside the window's rectangle, and the rectangle's area.
    void CountWindow(const CWindow& window, int& iInside, int& iArea)
    {
        const CPoint16 corner = window.GetPosition();
        const CPoint16 extent = window.GetWindowSize();
        const int x0 = static_cast<std::int16_t>(corner.x);
        const int y0 = static_cast<std::int16_t>(corner.y);
        int iOutside = 0;
        CountLit(x0, y0, x0 + extent.x, y0 + extent.y, 0, iInside, iOutside);
        iArea = extent.x * extent.y;
    }

    CBattleWorld _World;
    CHost _Host;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};

TEST_F(CombatViewPixelsTest, DrawsALandBattleAndASiege)
{
    CArmy* pSwedes = _World.Raise("SWE", 1, {1000, 1000, 1000, 800, 600, 400, 1000, 1000});
    CArmy* pDanes = _World.Raise("DAN", 1, {1000, 1000, 900, 700, 500, 300});
    const std::shared_ptr<CCombat> pBattle =
        GetGameState().GetCombatManager().CreateCombat(&_World.Province(1), CCombat::_KIND_LAND_, pSwedes, pDanes);
    ASSERT_NE(nullptr, pBattle);
    pBattle->GetAttacker().SetDice(6);
    pBattle->GetAttacker().CalcDayResult(1, pBattle->GetDefender());
    pBattle->GetDefender().SetDice(3);
    pBattle->GetDefender().CalcDayResult(1, pBattle->GetAttacker());
    {
        CCombatView view(_Host, pBattle);
        ASSERT_NE(nullptr, view.GetWindow());
        view.Update();
        DrawScreen("combatview-land");
        int iInside = 0;
        int iArea = 0;
        CountWindow(*view.GetWindow(), iInside, iArea);
        EXPECT_GT(iInside, iArea / 2);
        // Closed, a window stays drawn until the manager's next update: out of the way.
        view.GetWindow()->Hide();
    }
    CArmy* pBesiegers = _World.Raise("SWE", 2, {1000, 1000, 1000});
    const std::shared_ptr<CCombat> pSiege =
        GetGameState().GetCombatManager().CreateCombat(&_World.Province(2), CCombat::_KIND_SIEGE_, pBesiegers, nullptr);
    ASSERT_NE(nullptr, pSiege);
    CSiegeView view(_Host, pSiege);
    ASSERT_NE(nullptr, view.GetWindow());
    EXPECT_TRUE(view.Update());
    DrawScreen("siegeview");
    int iInside = 0;
    int iArea = 0;
    CountWindow(*view.GetWindow(), iInside, iArea);
    EXPECT_GT(iInside, iArea / 2);
}
}
