// The province panel's working pages of the bundled interface drawn by the OpenGL back end
// under SDL's offscreen driver, over the small world: the regimental camp with a company on
// offer, the shipyard, the buildings, the centre of trade and the colonisation window. Each
// frame is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a
// look at it.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "country/countrytest.h"
#include "country/mercenarypool.h"
#include "database/buildingdatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "gui/qevguimanager.h"
#include "panels/colonyview.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "platform/gl/pixeltest.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/port.h"

using namespace pixeltest;

namespace
{
constexpr int PAGES_WIDTH = 1024;
constexpr int PAGES_HEIGHT = 768;

// The small world, set up and taken down by the pixel test around its GL window.
class CPagesWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 6);
        LoadTechnologyGroups("western = 1.0");
        for (const char* pTag : {"SWE", "DAN", "NOR"})
            Country(pTag).SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
        const std::pair<const char*, const char*> aTypes[6] = {
            {"pikemen", "type = infantry offensive_fire = 1 defensive_fire = 2 offensive_shock = 3"},
            {"knights", "type = cavalry offensive_shock = 4 defensive_morale = 2"},
            {"bombards", "type = artillery offensive_fire = 3"},
            {"carrack", "type = big_ship hull_size = 9 base_cannons = 19 sail_speed = 1"},
            {"caravel", "type = light_ship hull_size = 10 base_cannons = 20 sail_speed = 2"},
            {"cog", "type = transport hull_size = 5"}};
        for (int i = 0; i < 6; ++i)
        {
            CUnitType* pType = AddUnitType(aTypes[i].first, i + 1);
            CTextSource block(std::string(aTypes[i].second) + "\n");
            (*block).ReadObject(*pType);
            for (const char* pTag : {"SWE", "DAN"})
                Country(pTag).SetUnitType(pType->GetCategory(), pType);
        }
        GiveCity(1, "SWE", 5);
        GiveCity(2, "DAN", 3);
        GiveCity(3, "NOR", 2);
        Country("SWE").SetCapital(1);
        Province(1).AddCore(Tag("SWE"), false);
        Province(1).SetPort(new CPort(&Province(1), 4));
        Province(5).SetNativeSize(CFixedPoint(2), false);
        Province(5).SetNativeHostileness(5, false);
        Province(5).SetNativeFerocity(3, false);
        Province(5).SetBaseTax(CFixedPoint(4), false);
        GetGameState().SetPlayerTag(Tag("SWE"));
        Country("SWE").AddToTreasury(CFixedPoint(500));
        Country("SWE").SetManpower(CFixedPoint(10));
        GetMercenaryPool().Clear();
        CTextSource offers("technology_group = \"western\"\nprovinces = { 2 }\n");
        (*offers).ReadObject(GetMercenaryPool());
        CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
        pCenter->GetMerchants(Tag("DAN"))->SetLevel(6);
        pCenter->GetMerchants(Tag("SWE"))->SetLevel(3);
        pCenter->GetMerchants(Tag("NOR"))->SetLevel(1);
        pCenter->RecalcLevel();
    }
    void TakeDown()
    {
        GetMercenaryPool().Clear();
        for (int i = 0; i < static_cast<int>(GetProvinceList().size()); ++i)
            Province(i).SetPort(nullptr);
        ReleaseBuildingDatabase();
        CSmallWorldTest::TearDown();
    }
    void TestBody() override {}
    using CSmallWorldTest::Province;
};

class CPixelPagesHost : public CProvincePanelHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return nullptr; }
    CScene* GetScene() override { return nullptr; }
    CCityView* GetCityView() const override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { delete pDialog; }
    CSession* GetSession() override { return nullptr; }
    void ClearSelection() override {}
    void HideProvincePanel() override {}
    CGuiManager* _pManager = nullptr;
};

std::string PagesFileText(const char* pPath)
{
    std::ifstream file(pPath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class ProvincePagesPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        _World.Make();
        // The world's files are in its own temporary folder; the art is the bundled world's.
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        Open("provincepages", PAGES_WIDTH, PAGES_HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx :
             {"interface/core.gfx", "interface/interface.gfx", "interface/ledger.gfx", "interface/provincepages.gfx"})
            EXPECT_TRUE(ReadGfx(pGfx).IsEmpty()) << pGfx;
        CPersistentReader buildings(new CTextLexer(CString("common/buildings.txt")), "common/buildings.txt");
        GetBuildingDatabase()->Load(buildings);
        const std::string sCsv = PagesFileText("localisation/interface.csv") + "\n" + PagesFileText("localisation/provincepages.csv");
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/ingame.gui", "interface/ledger.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
        _Host._pManager = _pManager;
    }

    void TearDown() override
    {
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
        _World.TakeDown();
    }

    // Draws the frame and checks that the window's area is mostly lit.
    void DrawAndCheck(CWindow* pWindow, const char* pName)
    {
        ASSERT_NE(nullptr, pWindow);
        DrawScreen(pName);
        const CPoint16 corner = pWindow->GetScreenPosition();
        const CPoint16 extent = pWindow->GetWindowSize();
        int iInside = 0;
        int iOutside = 0;
        CountLit(corner.x, corner.y, corner.x + extent.x, corner.y + extent.y, 0, iInside, iOutside);
        EXPECT_GT(iInside, extent.x * extent.y / 3) << pName;
    }

    CPagesWorld _World;
    CPixelPagesHost _Host;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(ProvincePagesPixelsTest, DrawsEveryWorkingPage)
{
    CProvincePanel panel(&_Host);
    ASSERT_NE(panel.GetWindow(), nullptr);
    panel.SetProvince(&_World.Province(1));
    panel.Show();
    panel.Update(0.0f);
    const std::pair<void (CProvincePanel::*)(), const char*> aPages[4] = {
        {&CProvincePanel::OnBuildArmy, "provincepages-army"},
        {&CProvincePanel::OnBuildNavy, "provincepages-navy"},
        {&CProvincePanel::OnBuildBuildings, "provincepages-buildings"},
        {&CProvincePanel::ShowCenterOfTrade, "provincepages-cot"}};
    const int aiViews[4] = {CProvincePanel::_VIEW_ARMY_, CProvincePanel::_VIEW_NAVY_, CProvincePanel::_VIEW_BUILDINGS_,
                            CProvincePanel::_VIEW_COT_};
    for (int i = 0; i < 4; ++i)
    {
        (panel.*aPages[i].first)();
        panel.Update(0.0f);
        EXPECT_EQ(aiViews[i], panel.GetCurrentView()) << aPages[i].second;
        DrawAndCheck(panel.GetWindow(), aPages[i].second);
        panel.ReturnToProvinceView();
    }
    panel.SetProvince(&_World.Province(5));
    panel.Show();
    panel.Update(0.0f);
    ASSERT_TRUE(panel.GetColonyView()->IsShown());
    DrawAndCheck(panel.GetColonyView()->GetWindow(), "provincepages-colony");
    panel.Hide();
}
