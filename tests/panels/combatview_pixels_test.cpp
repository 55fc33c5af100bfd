// The battle and siege windows of the bundled interface drawn by the OpenGL back end under
// SDL's offscreen driver, over the small world: a land battle of Sweden against Denmark in
// Sweden's province, and Sweden's siege of a Danish town. Each frame is saved as a bitmap in
// the temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>

#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "panels/combatview.h"
#include "panels/siegeview.h"
#include "panelpixels.h"

namespace combatviewpixels
{
using namespace pixeltest;

class CBattleWorld : public panelpixels::CPixelWorld
{
public:
    void TakeDown() override
    {
        GetGameState().GetCombatManager().Reset();
        CPixelWorld::TakeDown();
    }

    CArmy* Raise(const char* pTag, int iProvince, std::initializer_list<std::int32_t> aiStrengths)
    {
        CArmy* pArmy = RaiseUnit<CArmy>(pTag, iProvince, aiStrengths);
        for (CSubUnit* pRegiment : pArmy->GetSubUnits())
            pRegiment->Register(CId(4713, ++_iSubUnits), CString());
        return pArmy;
    }

    std::uint32_t _iSubUnits = 0;

protected:
    void Build() override
    {
        MakeWorld("SWE = { }\nDAN = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GiveCity(2, "DAN", 3);
        StartWar("War", {"SWE"}, {"DAN"});
        GetGameState().SetPlayerTag(Tag("SWE"));
        Country("SWE").SetColor(CDataColor(0.2f, 0.35f, 0.9f, 1.0f));
        Country("DAN").SetColor(CDataColor(0.85f, 0.15f, 0.15f, 1.0f));
    }
};

class CombatViewPixelsTest : public panelpixels::CPanelPixelsTest<CBattleWorld>
{
protected:
    void SetUp() override
    {
        Start("combatview", {"interface/core.gfx", "interface/interface.gfx", "interface/combat.gfx"},
              {"localisation/interface.csv", "localisation/combat.csv"},
              {"interface/core.gui", "interface/ingame.gui", "interface/combat.gui"});
    }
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
