// The overview and court tabs of the bundled interface drawn by the OpenGL back end under SDL's
// offscreen driver over the domestic panel's plate, for a country with neighbours, a modifier,
// a ruler and an advisor, and the religion tab and the peace window of a war against DAN. Each
// frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>
#include <string>

#include "country/advisor.h"
#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/advisortypedatabase.h"
#include "database/defines.h"
#include "database/government.h"
#include "database/staticmodifierdatabase.h"
#include "domestic/countryview.h"
#include "domestic/courtview.h"
#include "domestic/economyview.h"
#include "domestic/militaryview.h"
#include "domestic/peaceview.h"
#include "domestic/picturedomestichost.h"
#include "domestic/religionview.h"
#include "gui/fixedwindow.h"
#include "platform/gl/glsmallworld.h"

using namespace pixeltest;

namespace
{
constexpr int OVERVIEW_WIDTH = 1024;
constexpr int OVERVIEW_HEIGHT = 768;

// The small world, set up and taken down by the pixel test around its GL window.
class COverviewWorld : public CSmallWorldTest
{
public:
    using CSmallWorldTest::Country;
    using CSmallWorldTest::Reader;
    using CSmallWorldTest::GiveCity;
    using CSmallWorldTest::Occupy;
    using CSmallWorldTest::StartWar;
    using CSmallWorldTest::Tag;
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\nPOL = { }\n", 6);
        GetGameState().SetDate(CDate("1460.1.1"));
        const char* const apTags[4] = {"SWE", "DAN", "NOR", "POL"};
        _pGovernment = std::make_unique<CGovernment>(CString("monarchy"), 1);
        for (int i = 0; i < 4; ++i)
        {
            GiveCity(i + 1, apTags[i], 3);
            Country(apTags[i]).SetCapital(i + 1);
            Country(apTags[i]).SetGovernment(_pGovernment.get(), false);
            Province(i + 1).Discover(Tag("SWE"), GetGameState().GetDate(), false, false);
        }
        Country("SWE").GetRelation(Tag("DAN"))->SetValue(CFixedPoint(120));
        Country("SWE").GetRelation(Tag("NOR"))->SetValue(CFixedPoint(-80));
        Country("SWE").AddPrestige(CFixedPoint(0.3));
        GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", "plague = { icon = 5 }\n"));
        Country("SWE").AddTimedModifier(CString("plague"), 30);
        GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { } trader = { }\n"));
        Reader("defines.txt", "economy = { 0.75 }\ncountry = { 20 30 }\n")->ReadObject(*GetDefines());
        Reader("ruler.txt", "name = \"Karl\" ADM = 4 DIP = 6 MIL = 8")->ReadObject(_ruler);
        Country("SWE").SetMonarch(&_ruler, false);
        _advisor.SetName("Oxenstierna");
        _advisor.Set(GetAdvisorTypeDatabase()->Get(1), 3, CDate("1448.1.1"), 1);
        Country("SWE").AddAdvisor(&_advisor);
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
    void TakeDown()
    {
        Country("SWE").RemoveAdvisor(&_advisor);
        Country("SWE").SetMonarch(nullptr, false);
        for (const char* pTag : {"SWE", "DAN", "NOR", "POL"})
            Country(pTag).SetGovernment(GetNullGovernment(), false);
        _pGovernment.reset();
        CSmallWorldTest::TearDown();
        ReleaseStaticModifierDatabase();
        ReleaseDefines();
        ReleaseAdvisorTypeDatabase();
    }
    void TestBody() override {}

    std::unique_ptr<CGovernment> _pGovernment;
    CMonarch _ruler;
    CAdvisor _advisor;
};

class CountryViewPixelsTest : public CGlSmallWorldTest<COverviewWorld>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenWorld("overview", OVERVIEW_WIDTH, OVERVIEW_HEIGHT,
                                          {"interface/core.gfx", "interface/interface.gfx", "interface/domestic.gfx",
                                           "interface/domesticpages.gfx"}));
        ReadInterface({"localisation/interface.csv", "localisation/domestic.csv", "localisation/messages.csv",
                       "localisation/domesticpages.csv", "localisation/modifiers.csv",
                       "localisation/countrywindows.csv"},
                      {"interface/core.gui", "interface/ingame.gui", "interface/domestic.gui",
                       "interface/domesticpages.gui", "interface/countrywindows.gui"});
        _Host._pManager = _pManager;
    }

    // The tab over the domestic panel's plate, drawn and saved under the name: the panel's
    // plate under the tab, with the tab's texts, rows and icons on it.
    void DrawTab(CDomesticView& view, const char* pName)
    {
        CWindow* pPanel = _pManager->CreateWindow(CString("domesticpanel"), nullptr);
        ASSERT_NE(pPanel, nullptr);
        pPanel->Show();
        ASSERT_NE(view.GetWindow(), nullptr);
        view.Show();
        view.Update();
        DrawScreen(pName);
        const CPoint16 corner = view.GetWindow()->GetPosition();
        const CPoint16 extent = view.GetWindow()->GetWindowSize();
        int iInside = 0;
        int iOutside = 0;
        CountLit(corner.x, corner.y, corner.x + extent.x, corner.y + extent.y, 0, iInside, iOutside);
        EXPECT_GT(iInside, extent.x * extent.y / 2) << pName;
        EXPECT_TRUE(view.GetLookup().GetLogged().empty()) << pName;
        view.Hide();
        pPanel->Close();
    }

    CPictureDomesticHost _Host;
};
}

TEST_F(CountryViewPixelsTest, DrawsTheOverviewOverThePanel)
{
    CCountryView view(CString("domesticpanel_overview"), &_Host);
    DrawTab(view, "domestic-overview");
}

TEST_F(CountryViewPixelsTest, DrawsTheCourtWithItsSlotsOverThePanel)
{
    CCourtView view(CString("domesticpanel_court"), &_Host);
    DrawTab(view, "domestic-court");
}

TEST_F(CountryViewPixelsTest, DrawsTheEconomyWithItsSlidersOverThePanel)
{
    _World.Reader("country.txt", "estimated_monthly_income = 40\n")->ReadObject(_World.Country("SWE"));
    CEconomyView view(CString("domesticpanel_economy"), &_Host);
    DrawTab(view, "domestic-economy");
}

TEST_F(CountryViewPixelsTest, DrawsTheMilitaryOverThePanel)
{
    CMilitaryView view(CString("domesticpanel_military"), &_Host);
    DrawTab(view, "domestic-military");
}

TEST_F(CountryViewPixelsTest, DrawsTheReligionTabWithItsTolerancesOverThePanel)
{
    CReligionView view(CString("domesticpanel_religion"), &_Host);
    DrawTab(view, "domestic-religion");
}

// The negotiation stage of a demand, its province rows listed: the window covers its frame.
TEST_F(CountryViewPixelsTest, DrawsThePeaceWindowWithItsProvinceRows)
{
    _World.StartWar("The war", {"SWE"}, {"DAN"});
    // DAN's second city, held by SWE: a province to demand (a capital is none).
    _World.GiveCity(5, "DAN", 3);
    _World.Occupy(5, "SWE");
    CPeaceView view(&_Host);
    ASSERT_NE(view.GetWindow(), nullptr);
    view.Open(_World.Tag("DAN"));
    view.ShowPrePeace();
    view.OnDemand();
    view.FillList(0);
    view.Update();
    ASSERT_TRUE(view.GetWindow()->IsShown());
    DrawScreen("peace-window");
    const CPoint16 corner = view.GetWindow()->GetPosition();
    const CPoint16 extent = view.GetWindow()->GetWindowSize();
    int iInside = 0;
    int iOutside = 0;
    CountLit(corner.x, corner.y, corner.x + extent.x, corner.y + extent.y, 0, iInside, iOutside);
    EXPECT_GT(iInside, extent.x * extent.y / 2);
    EXPECT_TRUE(view.GetLookup().GetLogged().empty());
    view.Close();
}
