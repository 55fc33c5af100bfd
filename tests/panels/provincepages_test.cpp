// The province panel's working pages on the GUI harness, with the bundled world's interface
// files over the small world: the regimental camp and its mercenaries, the shipyard, the
// buildings with their confirmation, the centre of trade and the colonisation window; what
// each enables, shows and explains, and the one order each click posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command/buildunitcommand.h"
#include "command/constructbuildingcommand.h"
#include "command/sendcolonistcommand.h"
#include "command/sendmerchantcommand.h"
#include "country/countrytest.h"
#include "country/mercenarypool.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/defines.h"
#include "database/technologytable.h"
#include "database/technologystate.h"
#include "foundation/bytebuffer.h"
#include "foundation/languagesetting.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "military/combat.h"
#include "guiharness.h"
#include "panels/buildarmyview.h"
#include "panels/buildconfirmdialog.h"
#include "panels/buildingsview.h"
#include "panels/buildnavyview.h"
#include "panels/colonyview.h"
#include "panels/cotview.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "province/buildingconstruction.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"
#include "province/militaryconstruction.h"
#include "province/port.h"

namespace
{
// The texts whose arguments the tests read; every other key shows itself.
const char* const PAGE_TEXTS = "DAYS;days;x\n"
                          "AFFORD_REGIMENT;afford $COST$;x\n"
                          "AFFORD_SHIP_COST;ship afford $COST$;x\n"
                          "OFFENSESHOCK;shock $VALUE$;x\n"
                          "HULL;hull $VALUE$;x\n"
                          "COST;$AMOUNT$ in $TIME$;x\n"
                          "COST_MONTHS;$AMOUNT$/$TIME$;x\n"
                          "BUILDPRICE;price $PRICE$;x\n"
                          "FINISHED_ON;on $DATE$;x\n"
                          "NOTECH;lvl $LVL$ $TABLE$;x\n"
                          "NOT_IN_CAPITAL;capital $BUILDING$;x\n"
                          "COT_FREE_SLOT;free $NUM$;x\n"
                          "MERCHANT_SHIELD;share $AMOUNT$;x\n"
                          "COMPETE_MERCHANT;compete $CHANCE$;x\n"
                          "COLONYCHANCE;chance $CHANCE$;x\n"
                          "COLONYNATIVE;natives $NUMBER$;x\n"
                          "CVIEW_COLONY;colony $SIZE$;x\n";

// The bundled interface files, read once for the binary.
const std::vector<std::string>& GuiFiles()
{
    // The lambda runs at the first call and its result stays for the whole binary. The order of
    // the files must match apNames in SetUp, which pairs them by index. A file that can't be
    // opened leaves an empty string, and SetUp's assertion stops the test on it.
    static const std::vector<std::string> s_asFiles = [] {
        std::vector<std::string> asFiles;
        for (const char* pFile : {"interface/ingame.gui", "interface/ledger.gui", "interface/dialogs.gui"})
        {
            std::ifstream file(std::string(QEV_GAME_DIR) + "/" + pFile, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            asFiles.push_back(text.str());
        }
        return asFiles;
    }();
    return s_asFiles;
}

// The in-game screen as the panel and the buildings' dialog see it.
class CPagesHost : public CNullGameIdler, public CProvincePanelHost
{
public:
    // The player is read from the game state at each call, so a test may change the player's tag
    // after the panel is built.
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return nullptr; }
    CScene* GetScene() override { return _pScene; }
    CCityView* GetCityView() const override { return nullptr; }
    // The host takes ownership: the raw pointer goes straight into a unique_ptr, so the caller
    // must not delete the dialog.
    void AddDialog(CIdlerDialog* pDialog) override { _apDialogs.emplace_back(pDialog); }
    CSession* GetSession() override { return _pSession; }
    void ClearSelection() override {}
    void HideProvincePanel() override {}

    // Borrowed pointers, filled in by SetUp before the panel is made. The harness owns the manager
    // and the scene, the fixture owns the session, and the host must not be used after they are
    // gone.
    CGuiManager* _pManager = nullptr;
    CScene* _pScene = nullptr;
    CSession* _pSession = nullptr;
    // Dialogs in the order they were added. TearDown empties the list while the GUI manager their
    // windows came from still exists.
    std::vector<std::unique_ptr<CIdlerDialog>> _apDialogs;
};

// Passed to the harness as a function pointer, so that the harness builds this manager in place of
// one of its own choosing. The caller receives a new object.
CGuiManager* MakePagesManager(CGraphics* pGraphics, const CLanguageSetting& language)
{
    return new CQevGuiManager(pGraphics, language);
}

// The shared scene of these tests: SWE is the player with provinces 1 (capital) and 4, DAN holds
// 2, NOR holds 3, and the rest have no owner. A test opens a province, clicks or changes the
// world, calls Frame to let the panel notice, and then reads texts, icon frames and posted orders.
class ProvincePagesTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        _pHarness = std::make_unique<guiharness::CGuiHarness>(nullptr, &MakePagesManager);
        _pLog = &_pHarness->Log();
        UseTexts(PAGE_TEXTS);
        _pHarness->Graphics().AddFont(CString("Main_14"), new guiharness::CFakeFont(&_pHarness->Graphics()));
        const char* const apNames[3] = {"interface\\ingame.gui", "interface\\ledger.gui", "interface\\dialogs.gui"};
        // The sprites of all three files are registered in this first loop, before the second loop
        // reads any window that may name them. An empty text fails here, and the test body is then
        // skipped.
        for (const std::string& sText : GuiFiles())
        {
            ASSERT_FALSE(sText.empty());
            AddSprites(sText);
        }
        for (std::size_t i = 0; i < GuiFiles().size(); ++i)
            _pHarness->ReadGui(GuiFiles()[i], apNames[i]);
        // Seven buildings that fill six slots on the page: four ordinary ones, one slot shared by
        // fort1 and fort2, and the refinery as the manufactory. The tests count on this order and
        // on the flags: port for harbour, capital for tax_collector, confirm for refinery.
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { cost = 100 time = 12 }\n"
                                                             "courthouse = { cost = 150 time = 12 }\n"
                                                             "harbour = { cost = 100 time = 6 port = yes }\n"
                                                             "tax_collector = { cost = 100 time = 12 capital = yes }\n"
                                                             "refinery = { cost = 500 time = 36 onmap = yes confirm = yes }\n"
                                                             "fort1 = { cost = 50 time = 12 fort_level = 1 }\n"
                                                             "fort2 = { cost = 100 time = 12 fort_level = 2 }\n"));
        // Eleven countries and thirty provinces: the row of ten shields needs ten tags besides the
        // unused NAT, and the tooltip of the trade value reaches up to province 25.
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\nPIR = { }\nNAT = { }\nFRA = { }\nENG = { }\nPOR = { }\n"
                  "CAS = { }\nARA = { }\nHAB = { }\n",
                  30);
        LoadTechnologyGroups("western = 1.0");
        // NOR joins the technology group but gets no unit types below; the test of the companies
        // relies on that when it gives NOR infantry alone.
        for (const char* pTag : {"SWE", "DAN", "NOR"})
            Country(pTag).SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
        // The six values run from 0 to 5 without repeating, so an icon that showed the wrong value
        // would also show the wrong frame.
        _pInfantry = Type("pikemen", "infantry", "offensive_morale = 0 defensive_morale = 1 offensive_fire = 2 "
                                                 "defensive_fire = 3 offensive_shock = 4 defensive_shock = 5");
        _pCavalry = Type("knights", "cavalry", "offensive_shock = 3");
        _pArtillery = Type("bombards", "artillery", "offensive_fire = 2");
        // The hull sizes 9 and 10 and the cannons 19 and 20 are neighbours on purpose: the two
        // ships must show different frames although they differ by one.
        _pBigShip = Type("carrack", "big_ship", "hull_size = 9 base_cannons = 19 sail_speed = 1");
        _pLightShip = Type("caravel", "light_ship", "hull_size = 10 base_cannons = 20 sail_speed = 2");
        _pTransport = Type("cog", "transport", "hull_size = 5");
        for (const char* pTag : {"SWE", "DAN"})
            for (CUnitType* pType : {_pInfantry, _pCavalry, _pArtillery, _pBigShip, _pLightShip, _pTransport})
                Country(pTag).SetUnitType(pType->GetCategory(), pType);
        const char* const apTags[3] = {"SWE", "DAN", "NOR"};
        // Provinces 1, 2 and 3 go to SWE, DAN and NOR in turn. Province 4 is the player's second
        // city, needed where a rule treats the capital differently.
        for (int i = 0; i < 3; ++i)
            GiveCity(i + 1, apTags[i], 3);
        GiveCity(4, "SWE", 2);
        Country("SWE").SetCapital(1);
        Country("DAN").SetCapital(2);
        Province(1).AddCore(Tag("SWE"), false);
        Province(4).AddCore(Tag("SWE"), false);
        GetGameState().SetPlayerTag(Tag("SWE"));
        SetTreasury("SWE", CFixedPoint(1000));
        Country("SWE").SetManpower(CFixedPoint(10));
        GetMercenaryPool().Clear();
        // In this mode a click only posts its order; the world changes when a test passes that
        // order to Deliver. The tests that compare the state before and after an order depend on
        // it.
        StartSession(CSession::_MODE_CLIENT_);
        _Host._pManager = &_pHarness->Manager();
        _Host._pScene = &_pHarness->Scene();
        _Host._pSession = _pSession.get();
        // Made last, since the panel is handed the host and the host's three pointers must already
        // be set. It stays hidden until Open shows it.
        _pPanel = std::make_unique<CProvincePanel>(&_Host);
        _pPanel->Hide();
    }

    void TearDown() override
    {
        // The order matters from here on: dialogs and panel go first, because their windows belong
        // to the harness's manager, and the harness goes before the world beneath it.
        _Host._apDialogs.clear();
        _pPanel.reset();
        GetMercenaryPool().Clear();
        for (int i = 0; i < static_cast<int>(GetProvinceList().size()); ++i)
            Province(i).SetPort(nullptr);
        _pHarness->Frame();
        _pHarness.reset();
        // Some tests load changed defines. Without this release a cost or chance set in one test
        // would carry over into the next.
        ReleaseDefines();
        ReleaseBuildingDatabase();
        CSmallWorldTest::TearDown();
    }

    // Hands the text over as raw bytes with an explicit size, so no terminating zero is needed.
    // Each line is key, English text and an end mark, separated by semicolons.
    void UseTexts(const std::string& sCsv)
    {
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    }

    // Every sprite the files name, 32 frames of 32 by 32 side by side.
    void AddSprites(const std::string& sText)
    {
        // Group 1 is the name between the quotes: spriteType = "GFX_a" yields GFX_a. A name
        // written without quotes is not matched. The pattern is static because building a regex is
        // slow and this runs for each file of each test.
        static const std::regex sprite("(?:quadTextureSprite|spriteType)\\s*=\\s*\"([^\"]+)\"");
        for (std::sregex_iterator it(sText.begin(), sText.end(), sprite), end; it != end; ++it)
        {
            const std::string sName = (*it)[1];
            // insert reports true just for a name not seen before, so a sprite used in several
            // files is added once.
            if (_asSprites.insert(sName).second)
                _pHarness->AddSprite(sName.c_str(), 32, 1024, 32);
        }
    }

    // The number given to AddUnitType is one more than the types held so far, so with none held
    // pikemen gets 1. The category is part of the text block, which means GetCategory is
    // meaningful only after ReadObject.
    CUnitType* Type(const char* pName, const char* pCategory, const std::string& sValues)
    {
        CUnitType* pType = AddUnitType(pName, static_cast<int>(_apUnitTypes.size()) + 1);
        CTextSource block(std::string("type = ") + pCategory + " " + sValues + "\n");
        (*block).ReadObject(*pType);
        return pType;
    }

    static void SetTreasury(const char* pTag, CFixedPoint fAmount)
    {
        // There is no direct setter in use here, so the difference is added: going from 1000 to 12
        // adds -988. The result is exact whatever the treasury held before.
        Country(pTag).AddToTreasury(fAmount - Country(pTag).GetTreasury());
    }

    // The military defines with the infantry's cost (define 13) changed.
    void LoadInfantryCost(const char* pCost)
    {
        // The list is positional. Thirteen numbers stand before the cost, which makes it define 13
        // when counted from zero; adding or dropping one number would move the cost to another
        // define. The reader returned is not used: the call is made for the file it leaves in the
        // game folder.
        Reader("defines.txt", std::string("military = { 1000 0.1 0.01 4 1 2 1 1.5 0.75 1 1.5 0.75 1 ") + pCost
                                  + " 21 30 50 20 10 12 60 90 120 365 180 180 180 2 0.05 0.1 0.3 0.2 }\n");
        // Released first so that GetDefines builds a fresh set, into which the file just written
        // is loaded.
        ReleaseDefines();
        GetDefines()->Load(CString(_game.Join("defines.txt").c_str()));
    }

    // The update belongs to opening: it runs the first frame for the province, so a test can read
    // the page straight away.
    void Open(int iProvince)
    {
        _pPanel->SetProvince(&Province(iProvince));
        _pPanel->Show();
        _pPanel->Update(0.0f);
    }
    // One frame of the panel alone. The harness's own frame is not run, so this is how a test lets
    // the panel notice a changed world.
    void Frame() { _pPanel->Update(0.0f); }
    // A click at the element's centre on the screen: a child's position is within its
    // window, so the windows from the panel's down to the element's add theirs.
    void Click(std::initializer_list<CWindow*> apWindows, const CGuiElement& element)
    {
        // An element at (10, 20) sized 32 by 32, in a page at (5, 5) of a panel at (0, 100),
        // starts at (15, 125) on the screen and is clicked at (31, 141). If the caller leaves out
        // one of the nested windows, the click lands beside the element.
        CPoint16 position = element.GetPosition();
        for (CWindow* pWindow : apWindows)
            position = CPoint16(static_cast<std::int16_t>(position.x + pWindow->GetPosition().x),
                                static_cast<std::int16_t>(position.y + pWindow->GetPosition().y));
        const CPoint16 size = element.GetSize();
        _pHarness->MoveTo(position.x + size.x / 2, position.y + size.y / 2);
        // Both halves are sent, so that the button sees a complete click and not just a press.
        _pHarness->Press();
        _pHarness->Release();
    }

    // The cast is unchecked here and in the accessors below, so the view index and the class named
    // must belong together. The colony view is reached by its own getter instead of an index.
    CBuildArmyView& Army() { return *static_cast<CBuildArmyView*>(_pPanel->GetSubView(CProvincePanel::_VIEW_ARMY_)); }
    CBuildNavyView& Navy() { return *static_cast<CBuildNavyView*>(_pPanel->GetSubView(CProvincePanel::_VIEW_NAVY_)); }
    CBuildingsView& Buildings()
    {
        return *static_cast<CBuildingsView*>(_pPanel->GetSubView(CProvincePanel::_VIEW_BUILDINGS_));
    }
    CCotView& Cot() { return *static_cast<CCotView*>(_pPanel->GetSubView(CProvincePanel::_VIEW_COT_)); }
    CColonyView& Colony() { return *_pPanel->GetColonyView(); }
    CWindow* Panel() { return _pPanel->GetWindow(); }
    CWindow* Page(int iView) { return _pPanel->GetSubView(iView)->GetWindow(); }

    static CEngineButton* Banner(CWindow* pEntry) { return pEntry->FindButton(CString("build_unit_banner")); }
    // A name may belong to either kind of text box, so both are tried. If neither is found the
    // test is marked as failed but runs on with an empty string, and the comparison that follows
    // fails as well.
    static std::string TextOf(CWindow* pWindow, const char* pName)
    {
        if (CTextBox* pBox = pWindow->FindTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        if (CInstantTextBox* pBox = pWindow->FindInstantTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        ADD_FAILURE() << pName;
        return std::string();
    }
    static int FrameOf(CWindow* pWindow, const char* pName) { return pWindow->FindIcon(CString(pName))->GetFrame(); }
    // The two parts of one tooltip: Tip reads the text shown at once, Delayed the longer
    // explanation. Both ask the panel anew, so they reflect the present state of the world.
    std::string Tip(CGuiElement* pElement) { return _pPanel->GetTooltip(pElement)._sText.ToStdString(); }
    std::string Delayed(CGuiElement* pElement) { return _pPanel->GetTooltip(pElement)._sDelayedText.ToStdString(); }

    // Filters the posted orders by type and keeps the order of posting. The list covers the whole
    // test, delivered orders included, so counts add up: after one valid click and one on a
    // disabled button it still holds 1. The pointers are borrowed.
    template <typename TCommand>
    std::vector<const TCommand*> PostedOf()
    {
        std::vector<const TCommand*> apFound;
        for (CCommand* pCommand : Posted())
            if (const auto* pFound = dynamic_cast<const TCommand*>(pCommand))
                apFound.push_back(pFound);
        return apFound;
    }

    // The pool's offers of the western group: companies from these provinces, oldest first.
    static void Offer(const std::string& sProvinces)
    {
        // Clearing first makes an offer replace the earlier one; otherwise the companies of two
        // calls would pile up in one test.
        GetMercenaryPool().Clear();
        CTextSource block("technology_group = \"western\"\nprovinces = { " + sProvinces + " }\n");
        (*block).ReadObject(GetMercenaryPool());
    }

    // Puts a construction of the player straight into the province, without an order or a payment,
    // to test how the pages react to work under way. The pointer is handed to the province, and
    // GetConstructions().DeleteAll() removes it again.
    static void Raise(int iProvince, const CUnitType* pType)
    {
        auto* pConstruction = new CMilitaryConstruction();
        pConstruction->SetCountry(Tag("SWE"));
        pConstruction->SetUnitType(pType);
        Province(iProvince).AddConstruction(pConstruction);
    }

    std::unique_ptr<guiharness::CGuiHarness> _pHarness;
    // Names already registered with the harness, kept across the three files so that a shared
    // sprite is not added twice.
    std::set<std::string> _asSprites;
    CPagesHost _Host;
    // Declared after the harness and the host, so even without TearDown's explicit reset it would
    // be destroyed before them.
    std::unique_ptr<CProvincePanel> _pPanel;
    CUnitType* _pInfantry = nullptr;
    CUnitType* _pCavalry = nullptr;
    CUnitType* _pArtillery = nullptr;
    CUnitType* _pBigShip = nullptr;
    CUnitType* _pLightShip = nullptr;
    CUnitType* _pTransport = nullptr;
};
}

TEST_F(ProvincePagesTest, EveryPageFindsItsChildrenAndTypesInTheBundledInterface)
{
    // The navy page needs a port and the trade page a centre, so province 1 receives both before
    // all pages are opened in turn.
    Province(1).SetPort(new CPort(&Province(1), 9));
    GetGameState().GetCotManager().CreateCenter(Province(1), false);
    Open(1);
    _pPanel->OnBuildArmy();
    Frame();
    _pPanel->OnBuildNavy();
    Frame();
    _pPanel->OnBuildBuildings();
    Frame();
    _pPanel->ShowCenterOfTrade();
    Frame();
    // A city size of 0 together with the lack of an owner makes province 5 open land, for which
    // the panel shows the colony window.
    Province(5).SetCitySize(CFixedPoint(0), false, false);
    Open(5);
    // The lookups are examined after all pages have been filled once. The message reads element 0
    // of the log, which is fine because the streamed part is evaluated only when the check fails,
    // that is, when the list is not empty.
    for (const CPanelLookup* pLookup : {&Army().GetLookup(), &Navy().GetLookup(), &Buildings().GetLookup(),
                                        &Cot().GetLookup(), &Colony().GetLookup(), &_pPanel->GetLookup()})
        EXPECT_TRUE(pLookup->GetLogged().empty()) << pLookup->GetLogged()[0].ToStdString();
    EXPECT_EQ(4u, Army().GetEntryWindows().size());
    EXPECT_EQ(2u, Army().GetMercenaryWindows().size());
    EXPECT_EQ(4u, Navy().GetEntryWindows().size());
    EXPECT_TRUE(Buildings().HasFullLayout());
    EXPECT_EQ(6u, Cot().GetEnRouteIcons().size());
    EXPECT_TRUE(Colony().IsShown());
}

// Runs one table of situations against the first regiment row and compares three things: whether
// the banner is enabled, the banner's tooltip and the tooltip of the unit's name. Two of them can
// differ, as with a ship being built, where the banner names the ship and the name speaks of a
// regiment.
TEST_F(ProvincePagesTest, TheRegimentBannersFollowTheRulesInTheirOrder)
{
    // Infantry costs 9 by the defines.
    struct SCase
    {
        const char* pName;
        std::function<void()> setUp;
        bool bEnabled;
        std::string sBanner;
        // Left empty when the name should show the unit's own description instead of a reason for
        // refusal.
        std::string sName;
    };
    // The infantry's cost, read from the country so that the limit cases follow the defines. With
    // 9 it gives a treasury of 9.000 that is enough and one of 8.999 that is not.
    const CFixedPoint fCost = Country("SWE").GetUnitCost(0, false);
    // One battle object serves the table and outlives its use in the province, since ClearBattle
    // is called before this variable ends.
    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
    // Money counts as enough when equal to the cost, and manpower when it is at least 1, so 1.000
    // passes and 0.999 does not. A battle has no words of its own here: the text is the one about
    // the cost although the treasury holds 1000.
    const SCase aCases[] = {
        {"treasury equal to the cost", [&] { SetTreasury("SWE", fCost); }, true, "RECRUIT_REGIMENT", ""},
        {"a thousandth short", [&] { SetTreasury("SWE", fCost - CFixedPoint::FromRaw(1)); }, false, "afford 9", "afford 9"},
        {"manpower of one", [] { Country("SWE").SetManpower(CFixedPoint(1)); }, true, "RECRUIT_REGIMENT", ""},
        {"manpower below one", [] { Country("SWE").SetManpower(CFixedPoint::FromRaw(999)); }, false, "NOMANPOWER",
         "NOMANPOWER"},
        {"a ship being built", [&] { Raise(1, _pBigShip); }, false, "INPROG_SHIP", "INPROG_REGIMENT"},
        {"a regiment being raised", [&] { Raise(1, _pInfantry); }, false, "INPROG_REGIMENT", "INPROG_REGIMENT"},
        {"occupied", [] { Occupy(1, "DAN"); }, false, "PROVINCE_OCCUPIED", "PROVINCE_OCCUPIED"},
        {"a battle", [&] { Province(1).SetBattle(pBattle); }, false, "afford 9", "afford 9"},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        // The state is put back to the same healthy start before each case, so that a case is
        // refused for its own reason and not for one left behind by the case before it. A new kind
        // of change in the table needs its reset here.
        SetTreasury("SWE", CFixedPoint(1000));
        Country("SWE").SetManpower(CFixedPoint(10));
        Occupy(1, "SWE");
        Province(1).GetConstructions().DeleteAll();
        Province(1).ClearBattle();
        test.setUp();
        Open(1);
        _pPanel->OnBuildArmy();
        Frame();
        ASSERT_FALSE(Army().GetListedTypes().empty());
        CWindow* pEntry = Army().GetEntryWindows()[0];
        // State 3 is the disabled state of a button throughout these tests.
        EXPECT_EQ(test.bEnabled, Banner(pEntry)->GetState() != 3);
        EXPECT_EQ(test.sBanner, Tip(Banner(pEntry)));
        const std::string sName = test.sName.empty() ? _pInfantry->GetDescription().ToStdString() : test.sName;
        EXPECT_EQ(sName, Tip(pEntry->FindTextBox(CString("unit_name"))));
    }
    // The last round leaves its changes in place, so they are removed before the fixture takes the
    // world down.
    Province(1).GetConstructions().DeleteAll();
    Province(1).ClearBattle();
}

TEST_F(ProvincePagesTest, ARegimentRowShowsItsValuesCostAndTimeAndFollowsACostChange)
{
    // Loaded before the page is opened, so the row is filled with 12.34 the first time and shows
    // it with one decimal, as 12.3.
    LoadInfantryCost("12.34");
    // DAN has the same six types as SWE. A second core must therefore not double the rows: three
    // regiment types stay three.
    Province(1).AddCore(Tag("DAN"), false);
    Open(1);
    _pPanel->OnBuildArmy();
    Frame();
    // Three categories of the cores' types: the fourth row is hidden.
    ASSERT_EQ(3u, Army().GetListedTypes().size());
    EXPECT_FALSE(Army().GetEntryWindows()[3]->IsShown());
    // The row is searched for because the order of the list isn't part of this test; the loop ends
    // since infantry is among the three types.
    std::size_t iInfantry = 0;
    while (Army().GetListedTypes()[iInfantry] != _pInfantry)
        ++iInfantry;
    CWindow* pEntry = Army().GetEntryWindows()[iInfantry];
    EXPECT_EQ("12.3\xA4", TextOf(pEntry, "unit_cost"));
    EXPECT_EQ("60 days", TextOf(pEntry, "unit_buildtime"));
    EXPECT_EQ("pikemen", TextOf(pEntry, "unit_name"));
    EXPECT_EQ(1, FrameOf(pEntry, "icon_type"));
    EXPECT_EQ(1, FrameOf(pEntry, "morale_offensive")) << "a value of 0 shows frame 1";
    // The frame is the value plus one: 0 shows frame 1 and the defensive shock of 5 shows frame 6.
    EXPECT_EQ(6, FrameOf(pEntry, "shock_defensive"));
    // The shock icons of a regiment are explained as shock.
    CGuiElement* pShock = pEntry->FindIcon(CString("shock_offensive"));
    EXPECT_EQ("shock 4", Tip(pShock));
    EXPECT_EQ("SHOCKDESCR", Delayed(pShock));
    for (std::size_t k = 0; k < Army().GetListedTypes().size(); ++k)
    {
        if (Army().GetListedTypes()[k] == _pArtillery)
        {
            EXPECT_EQ(3, FrameOf(Army().GetEntryWindows()[k], "icon_type"));
        }
    }
    // 12 is below the cost of 12.34, so the banner refuses. Its text gives the cost without
    // decimals, which reads as 12 as well.
    SetTreasury("SWE", CFixedPoint(12));
    Frame();
    EXPECT_EQ("afford 12", Tip(Banner(pEntry)));
    // A new cost refills the row at the next frame.
    LoadInfantryCost("20");
    Frame();
    EXPECT_EQ("20.0\xA4", TextOf(pEntry, "unit_cost"));
}

TEST_F(ProvincePagesTest, ABannerClickPostsOneOrderWithTheRegimentsIdDrawnFirst)
{
    Open(1);
    _pPanel->OnBuildArmy();
    Frame();
    CWindow* pEntry = Army().GetEntryWindows()[0];
    // The entry is a window inside the page, which is inside the panel, so all three positions are
    // needed to find the banner on the screen.
    Click({Panel(), Page(CProvincePanel::_VIEW_ARMY_), pEntry}, *Banner(pEntry));
    const std::vector<const CBuildUnitCommand*> apOrders = PostedOf<CBuildUnitCommand>();
    ASSERT_EQ(1u, apOrders.size());
    EXPECT_EQ(1, apOrders[0]->GetProvince());
    // -1 marks an ordinary regiment; a hired company's order carries the province it comes from.
    EXPECT_EQ(-1, apOrders[0]->GetMercenary());
    EXPECT_EQ(Army().GetListedTypes()[0], apOrders[0]->GetUnitType());
    EXPECT_EQ(Tag("SWE").GetIndex(), apOrders[0]->GetCountry().GetIndex());
    // Ids are numbered in the order they are drawn, so the smaller number shows that the
    // regiment's was drawn before the unit's. Swapping the two draws would fail here.
    EXPECT_LT(apOrders[0]->GetRegimentId().GetNumber(), apOrders[0]->GetUnitId().GetNumber());
    // Executed, the order puts a construction into the province, and every banner closes.
    ASSERT_TRUE(Deliver(*apOrders[0]));
    Frame();
    EXPECT_EQ(3u, Banner(pEntry)->GetState());
    Click({Panel(), Page(CProvincePanel::_VIEW_ARMY_), pEntry}, *Banner(pEntry));
    EXPECT_EQ(1u, PostedOf<CBuildUnitCommand>().size()) << "a disabled banner posts nothing";
    Province(1).GetConstructions().DeleteAll();
}

TEST_F(ProvincePagesTest, TheCompaniesFollowThePoolAndAHireWaitsForItsOrder)
{
    // One company: infantry only.
    Offer("2");
    Open(1);
    _pPanel->OnBuildArmy();
    Frame();
    const std::vector<CWindow*>& apMercs = Army().GetMercenaryWindows();
    ASSERT_EQ(1u, Army().GetOfferedTypes().size());
    EXPECT_EQ(_pInfantry, Army().GetOfferedTypes()[0]);
    EXPECT_TRUE(apMercs[0]->IsShown());
    EXPECT_FALSE(apMercs[1]->IsShown());
    EXPECT_EQ("---", TextOf(apMercs[0], "unit_buildtime"));
    // The companies' shock is explained as offence.
    EXPECT_EQ("OFFENSEDESCR", Delayed(apMercs[0]->FindIcon(CString("shock_defensive"))));
    // Two companies whose first owner has no cavalry: its infantry in both rows.
    Country("NOR").SetUnitType(_pInfantry->GetCategory(), _pInfantry);
    Offer("3 2");
    Frame();
    ASSERT_EQ(2u, Army().GetOfferedTypes().size());
    EXPECT_EQ(_pInfantry, Army().GetOfferedTypes()[1]);

    // The hire: one order with the first company's province; the save does not change.
    ASSERT_TRUE(GetGameState().SaveGame("before"));
    Click({Panel(), Page(CProvincePanel::_VIEW_ARMY_), apMercs[1]}, *Banner(apMercs[1]));
    ASSERT_TRUE(GetGameState().SaveGame("after"));
    EXPECT_EQ(_user.Get("save games/before.qev"), _user.Get("save games/after.qev"));
    const std::vector<const CBuildUnitCommand*> apOrders = PostedOf<CBuildUnitCommand>();
    ASSERT_EQ(1u, apOrders.size());
    // The second row was clicked, yet the order names province 3: the oldest company is the one
    // hired, whichever row is used.
    EXPECT_EQ(3, apOrders[0]->GetMercenary());
    EXPECT_EQ(_pInfantry, apOrders[0]->GetUnitType());
    // The pending mark empties the offer at once, before any frame. This keeps the player from
    // hiring a second company while the first order is still on its way.
    EXPECT_TRUE(GetMercenaryPool().IsPending(Tag("SWE")));
    EXPECT_TRUE(Army().GetOfferedTypes().empty());
    EXPECT_EQ("NONE_AVAILABLE", TextOf(apMercs[0], "unit_name"));
    EXPECT_EQ("NO_MERCS_DESC", Tip(Banner(apMercs[0])));
    Frame();
    EXPECT_EQ("NONE_AVAILABLE", TextOf(apMercs[0], "unit_name")) << "still waiting for the order";

    // Executed: the company leaves the pool and the next one is offered.
    ASSERT_TRUE(Deliver(*apOrders[0]));
    Frame();
    EXPECT_FALSE(GetMercenaryPool().IsPending(Tag("SWE")));
    // Two companies were offered and one has left, so one remains and a single row is filled.
    ASSERT_EQ(1u, Army().GetOfferedTypes().size());
}

TEST_F(ProvincePagesTest, AHireThatNeverExecutesGivesTheCompaniesBack)
{
    Offer("2");
    Open(1);
    _pPanel->OnBuildArmy();
    Frame();
    // The click happens at tick 100, and the waiting time is counted from there.
    _pSession->SetCurrentTick(100);
    Click({Panel(), Page(CProvincePanel::_VIEW_ARMY_), Army().GetMercenaryWindows()[0]}, *Banner(Army().GetMercenaryWindows()[0]));
    ASSERT_EQ(1u, PostedOf<CBuildUnitCommand>().size());
    // Refused where it is tested: nothing executes, the pool stays as it was.
    GetMercenaryPool().Clear();
    Offer("2");
    // The refilled pool is marked by hand, as it would stand if the order had been refused: the
    // company still there and the player still waiting.
    GetMercenaryPool().AddPending(Tag("SWE"));
    // Exactly _HIRE_TICKS_ after the click the mark still holds; one tick later, at 101 plus that
    // number, it is dropped. The two checks pin the limit to the tick.
    _pSession->SetCurrentTick(100 + CBuildArmyView::_HIRE_TICKS_);
    Frame();
    EXPECT_TRUE(GetMercenaryPool().IsPending(Tag("SWE"))) << "within the ticks an order may still come";
    EXPECT_TRUE(Army().GetOfferedTypes().empty());
    _pSession->SetCurrentTick(101 + CBuildArmyView::_HIRE_TICKS_);
    Frame();
    EXPECT_FALSE(GetMercenaryPool().IsPending(Tag("SWE")));
    ASSERT_EQ(1u, Army().GetOfferedTypes().size());
    EXPECT_TRUE(Army().GetMercenaryWindows()[0]->IsShown());
}

TEST_F(ProvincePagesTest, TheShipRowsShowTheirValuesAndCloseAtACostEqualToTheTreasury)
{
    // The port has to exist before the panel is opened on the province, as the shipyard belongs to
    // it.
    Province(1).SetPort(new CPort(&Province(1), 9));
    Open(1);
    _pPanel->OnBuildNavy();
    Frame();
    // No galley: big ship, light ship and transport; the fourth row stays hidden.
    ASSERT_EQ(3u, Navy().GetListedTypes().size());
    EXPECT_EQ(_pBigShip, Navy().GetListedTypes()[0]);
    EXPECT_EQ(_pLightShip, Navy().GetListedTypes()[1]);
    EXPECT_EQ(_pTransport, Navy().GetListedTypes()[2]);
    EXPECT_FALSE(Navy().GetEntryWindows()[3]->IsShown());
    struct SFrames
    {
        int iHull, iCannons, iSpeed;
    };
    // One step apart, the ships fall into different frames: hull 9 gives 1 and 10 gives 2, cannons
    // 19 give 1 and 20 give 2. The speed's frame equals its value, unlike the regiments' icons,
    // which add one.
    const SFrames aFrames[2] = {{1, 1, 1}, {2, 2, 2}};   // 9/19/1 and 10/20/2
    for (int i = 0; i < 2; ++i)
    {
        CWindow* pEntry = Navy().GetEntryWindows()[static_cast<std::size_t>(i)];
        EXPECT_EQ(aFrames[i].iHull, FrameOf(pEntry, "size_value")) << i;
        EXPECT_EQ(aFrames[i].iCannons, FrameOf(pEntry, "cannons_value")) << i;
        EXPECT_EQ(aFrames[i].iSpeed, FrameOf(pEntry, "speed_value")) << i;
    }
    EXPECT_EQ("hull 9", Tip(Navy().GetEntryWindows()[0]->FindIcon(CString("size_value"))));
    CEngineButton* pBanner = Banner(Navy().GetEntryWindows()[0]);
    const CFixedPoint fCost = Country("SWE").GetUnitCost(_pBigShip->GetCategory(), false);
    // Ships are stricter than regiments: a treasury of exactly 50 does not suffice for a cost of
    // 50, while 50.001 does. A regiment can be raised with a treasury equal to its cost.
    SetTreasury("SWE", fCost);
    Frame();
    EXPECT_EQ(3u, pBanner->GetState());
    EXPECT_EQ("ship afford 50", Tip(pBanner));
    SetTreasury("SWE", fCost + CFixedPoint::FromRaw(1));
    Frame();
    EXPECT_NE(3u, pBanner->GetState());
    // A regiment being raised: the banner names it, the icon and the name the shipyard.
    Raise(1, _pInfantry);
    Frame();
    EXPECT_EQ("INPROG_REGIMENT", Tip(pBanner));
    EXPECT_EQ("INPROG_SHIP", Tip(Navy().GetEntryWindows()[0]->FindIcon(CString("icon_type"))));
    Province(1).GetConstructions().DeleteAll();
    // Occupied: the banner and the icon have their own words.
    Occupy(1, "DAN");
    Frame();
    EXPECT_EQ("PROVINCE_OCCUPIED", Tip(pBanner));
    // The three elements explain one situation differently, so a change to the banner's text must
    // not be copied blindly to the icon or the name.
    EXPECT_EQ("AFFORD_SHIP", Tip(Navy().GetEntryWindows()[0]->FindTextBox(CString("unit_name"))));
}

TEST_F(ProvincePagesTest, TheBuildingButtonsEnableMarkAndExplainInTheirOrder)
{
    // The level allows everything but tax_collector, which is left out to give one building that
    // lacks its technology. The table stays a local of the test, so the level applied from it
    // lives as long as the checks do.
    CTechnologyTable table("test", 0);
    Reader("technology.txt", "technology = { temple = yes courthouse = yes harbour = yes refinery = yes fort1 = yes "
                             "fort2 = yes }\n")
        ->ReadObject(table);
    Country("SWE").GetTechnology()->ApplyLevel(*table.GetLevel(0));
    auto building = [](const char* pTag) { return GetBuildingDatabase()->Find(pTag); };
    Open(1);
    _pPanel->OnBuildBuildings();
    Frame();
    // A reference, not a copy: the slots named below point into the view's own vector and are read
    // again after each frame. They need the view to keep its elements in place while it refreshes
    // them.
    const std::vector<CBuildingsView::SSlot>& aSlots = Buildings().GetSlots();
    // Four ordinary buildings in two rows, the fortress after the second, one manufactory.
    ASSERT_EQ(6u, aSlots.size());
    EXPECT_TRUE(aSlots[4]._bFort);
    // Skips the fortress slot, since its building changes with the levels already built. If no
    // slot matches, that fortress slot is returned, so an unknown tag shows up as a wrong text or
    // frame.
    const auto slotOf = [&](const char* pTag) -> const CBuildingsView::SSlot& {
        for (const CBuildingsView::SSlot& slot : aSlots)
            if (!slot._bFort && slot._iBuilding == building(pTag)->GetId())
                return slot;
        return aSlots[4];
    };
    // A cost equal to the treasury: enabled, and the tooltip says it takes all.
    SetTreasury("SWE", CFixedPoint(100));
    Frame();
    const CBuildingsView::SSlot& temple = slotOf("temple");
    EXPECT_NE(3u, temple._pButton->GetState());
    // The overlay frames met in this test: 4 for a temple that can be ordered, 1 without the
    // technology, 2 for a building already there and 3 while work is under way.
    EXPECT_EQ(4, temple._pOverlay->GetFrame());
    EXPECT_EQ("temple\nprice 100.00", Tip(temple._pButton));
    EXPECT_EQ(Tip(temple._pButton), Tip(temple._pOverlay)) << "the overlay explains its button";
    // No technology: frame 1 and the level that would allow it (none: -1).
    const CBuildingsView::SSlot& tax = slotOf("tax_collector");
    EXPECT_EQ(1, tax._pOverlay->GetFrame());
    EXPECT_EQ("tax_collector\nlvl -1 ", Tip(tax._pButton));
    // The fortress stands for the first missing level; with every level it shows the last.
    const CBuildingsView::SSlot& fort = aSlots[4];
    // fort2 is built before fort1 on purpose. A slot that merely looked past the highest level
    // would find nothing left to build, whereas the first gap is fort1. A button's frame is the id
    // of its building.
    Province(1).AddBuilding(building("fort2"), false);
    Frame();
    EXPECT_EQ(building("fort1")->GetId(), fort._pButton->GetFrame());
    Province(1).AddBuilding(building("fort1"), false);
    // With 1000 in the treasury the cost can't be the reason for the disabled button; what remains
    // is that both levels stand.
    SetTreasury("SWE", CFixedPoint(1000));
    Frame();
    EXPECT_EQ(3u, fort._pButton->GetState());
    EXPECT_EQ(2, fort._pOverlay->GetFrame());
    EXPECT_EQ("fort2\nALLREADYTHERE", Tip(fort._pButton));
    // A building under way: its own overlay and every affordable one show frame 3.
    auto* pWork = new CBuildingConstruction();
    pWork->SetBuilding(building("courthouse"));
    pWork->SetCountry(Tag("SWE"));
    pWork->SetDates(GetGameState().GetDate(), CDate("1454.1.1"));
    Province(1).AddConstruction(pWork);
    Frame();
    EXPECT_EQ(3, slotOf("courthouse")._pOverlay->GetFrame());
    // The temple isn't the building under construction, but the province works on one at a time,
    // so it is marked too.
    EXPECT_EQ(3, temple._pOverlay->GetFrame());
    EXPECT_EQ("temple\nONGOINGBUILD", Tip(temple._pButton));
    EXPECT_NE(std::string::npos, Delayed(temple._pButton).find("on " + CDate("1454.1.1").ToLocalizedString().ToStdString()));
    Province(1).GetConstructions().DeleteAll();
    // Capital-only in another province: no head line, no delayed text.
    CTechnologyTable capital("capital", 1);
    Reader("capital.txt", "technology = { tax_collector = yes }\n")->ReadObject(capital);
    Country("SWE").GetTechnology()->ApplyLevel(*capital.GetLevel(0));
    // Province 4 belongs to the player but isn't the capital, which is province 1. With the
    // technology now granted, the location is the remaining reason for refusal.
    Open(4);
    _pPanel->OnBuildBuildings();
    Frame();
    EXPECT_EQ("capital tax_collector", Tip(slotOf("tax_collector")._pButton));
}

TEST_F(ProvincePagesTest, AClickOrdersTheBuildingOrAsksFirstWhenTheTypeSaysSo)
{
    CTechnologyTable table("test", 0);
    Reader("technology.txt", "technology = { temple = yes refinery = yes }\n")->ReadObject(table);
    Country("SWE").GetTechnology()->ApplyLevel(*table.GetLevel(0));
    Open(1);
    _pPanel->OnBuildBuildings();
    Frame();
    const std::vector<CBuildingsView::SSlot>& aSlots = Buildings().GetSlots();
    // Slots 0 and 5 follow from the order in which SetUp lists the buildings: the ordinary ones
    // come first, the fortress at 4 and the manufactory last.
    const CBuildingsView::SSlot& temple = aSlots[0];
    const CBuildingsView::SSlot& refinery = aSlots[5];
    // The overlay lies over its button: the click goes through it.
    Click({Panel(), Page(CProvincePanel::_VIEW_BUILDINGS_)}, *temple._pButton);
    const std::vector<const CConstructBuildingCommand*> apOrders = PostedOf<CConstructBuildingCommand>();
    ASSERT_EQ(1u, apOrders.size());
    EXPECT_EQ(GetBuildingDatabase()->Find("temple"), apOrders[0]->GetBuilding());
    EXPECT_EQ(1, apOrders[0]->GetProvince());
    // The refinery asks: nothing is posted until the player agrees, then exactly one order.
    Click({Panel(), Page(CProvincePanel::_VIEW_BUILDINGS_)}, *refinery._pButton);
    EXPECT_EQ(1u, PostedOf<CConstructBuildingCommand>().size());
    ASSERT_EQ(1u, _Host._apDialogs.size());
    // The cast relies on the refinery's click having added this one dialog, which the size check
    // above makes certain.
    auto& dialog = static_cast<CBuildConfirmDialog&>(*_Host._apDialogs[0]);
    ASSERT_TRUE(dialog.HasWindow());
    // The second line comes from COST_MONTHS, amount and time joined by a slash: 500.00 and 36
    // months.
    EXPECT_EQ("CONFIRMBUILDTEXT refinery\n500.00/36", dialog.GetWindow()->FindTextBox(CString("Description"))->GetText().ToStdString());
    dialog.OnAgree();
    // Update returns false once the player has answered, whether by agreeing or declining. The
    // order count is read after it.
    EXPECT_FALSE(dialog.Update());
    const std::vector<const CConstructBuildingCommand*> apAfter = PostedOf<CConstructBuildingCommand>();
    ASSERT_EQ(2u, apAfter.size());
    EXPECT_EQ(GetBuildingDatabase()->Find("refinery"), apAfter[1]->GetBuilding());
    // Declining posts nothing; a dialog whose province is gone is no longer valid.
    CBuildConfirmDialog declined(&_Host, GetBuildingDatabase()->Find("refinery"), &Province(1));
    declined.OnDecline();
    EXPECT_FALSE(declined.Update());
    CBuildConfirmDialog orphan(&_Host, GetBuildingDatabase()->Find("refinery"), nullptr);
    EXPECT_FALSE(orphan.IsValid());
    // Agreeing without a province must be harmless, so the count stays at the two orders posted
    // above.
    orphan.OnAgree();
    EXPECT_EQ(2u, PostedOf<CConstructBuildingCommand>().size());
}

namespace
{
// All the countries of the world but NAT. Ten is the number at which a row of shields closes up,
// so the list must not get shorter.
const char* const MERCHANT_TAGS[10] = {"SWE", "DAN", "NOR", "PIR", "FRA", "ENG", "POR", "CAS", "ARA", "HAB"};
}

TEST_F(ProvincePagesTest, TheShieldsStandInTheRowOfTheirMerchantCount)
{
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    ASSERT_NE(nullptr, pCenter);
    // A country's number of merchants decides its row: 6 stands in row 0, 2 in row 4 and 1 in row
    // 5, that is, row 6 minus the count.
    pCenter->GetMerchants(Tag("DAN"))->SetLevel(6);
    pCenter->RecalcLevel();
    Open(1);
    _pPanel->ShowCenterOfTrade();
    Frame();
    ASSERT_EQ(CProvincePanel::_VIEW_COT_, _pPanel->GetCurrentView());
    // Six merchants: the one shield of the top row, with the country's frame.
    EXPECT_EQ(1u, Cot().GetRowCountries()[0].size());
    for (std::size_t r = 1; r < CCotView::_ROWS_; ++r)
        EXPECT_TRUE(Cot().GetRowCountries()[r].empty()) << r;
    CIcon* pTop = Cot().GetShieldRows()[0][0];
    EXPECT_TRUE(pTop->IsShown());
    EXPECT_EQ(Tag("DAN").GetIndex(), pTop->GetFrame());
    // A centre has 20 places: 20 less DAN's 6 leaves 14, and SWE's first merchant further down
    // brings it to 13.
    EXPECT_EQ("free 14", TextOf(_pPanel->GetSubView(CProvincePanel::_VIEW_COT_)->GetWindow(), "free_slots"));
    // Another country's shield says how the player's merchants would fare against it; the
    // player's own compete with nobody.
    const CFixedPoint fChance = Country("SWE").GetMerchantCompeteChance(*pCenter, Country("DAN"));
    EXPECT_EQ("share 0.00\ncompete " + CString(fChance, 2).ToStdString(), Delayed(pTop));
    pCenter->GetMerchants(Tag("SWE"))->SetLevel(1);
    pCenter->RecalcLevel();
    Frame();
    ASSERT_EQ(1u, Cot().GetRowCountries()[5].size());
    CIcon* pOurs = Cot().GetShieldRows()[5][0];
    EXPECT_EQ(Tag("SWE").GetIndex(), pOurs->GetFrame());
    EXPECT_EQ("share 0.00", Delayed(pOurs));
    EXPECT_EQ(Tag("SWE").GetName().ToStdString(), Tip(pOurs));
    EXPECT_EQ("free 13", TextOf(_pPanel->GetSubView(CProvincePanel::_VIEW_COT_)->GetWindow(), "free_slots"));
}

TEST_F(ProvincePagesTest, TenCountriesInARowCloseUpAndAnEmbargoGreysTheShield)
{
    // Ten countries with two merchants fill the 20 places, so no slot is free. Taking HAB out
    // later leaves 18 and two free slots.
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    for (const char* pTag : MERCHANT_TAGS)
        pCenter->GetMerchants(Tag(pTag))->SetLevel(2);
    pCenter->RecalcLevel();
    Country("SWE").GetRelation(Tag("DAN"))->SetTradeRefusal(true);
    Open(1);
    _pPanel->ShowCenterOfTrade();
    Frame();
    const std::vector<CIcon*>& apRow = Cot().GetShieldRows()[4];
    ASSERT_EQ(10u, Cot().GetRowCountries()[4].size());
    ASSERT_EQ(10u, apRow.size());
    EXPECT_EQ(CCotView::_SPACING_TEN_, apRow[1]->GetPosition().x - apRow[0]->GetPosition().x);
    EXPECT_EQ("free 0", TextOf(_pPanel->GetSubView(CProvincePanel::_VIEW_COT_)->GetWindow(), "free_slots"));
    for (std::size_t i = 0; i < apRow.size(); ++i)
    {
        // The position of DAN within the row isn't assumed; it is recognised by its index. Its
        // shield has state 3, the others 0.
        const bool bDane = Cot().GetRowCountries()[4][i].GetIndex() == Tag("DAN").GetIndex();
        EXPECT_EQ(bDane ? 3u : 0u, apRow[i]->GetState()) << i;
        if (bDane)
        {
            EXPECT_EQ("COTEMBARGO", Delayed(apRow[i]));
        }
    }
    // Nine: the ordinary spacing again.
    pCenter->GetMerchants(Tag("HAB"))->SetLevel(0);
    pCenter->RecalcLevel();
    Frame();
    EXPECT_EQ(CCotView::_SPACING_, apRow[1]->GetPosition().x - apRow[0]->GetPosition().x);
    EXPECT_EQ("free 2", TextOf(_pPanel->GetSubView(CProvincePanel::_VIEW_COT_)->GetWindow(), "free_slots"));
}

TEST_F(ProvincePagesTest, MoreMerchantsThanARowHoldsAreLoggedOnceAndGetNoShield)
{
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    // Seven is one more than the highest row stands for, so DAN fits nowhere. The total of 7, 6
    // and 6 is 19 and stays within the 20 places.
    pCenter->GetMerchants(Tag("DAN"))->SetLevel(7);
    pCenter->GetMerchants(Tag("NOR"))->SetLevel(6);
    pCenter->GetMerchants(Tag("FRA"))->SetLevel(6);
    pCenter->RecalcLevel();
    Open(1);
    _pPanel->ShowCenterOfTrade();
    Frame();
    // The second frame is the point: a message written at each refresh would be counted twice
    // below.
    Frame();
    EXPECT_EQ(1u, Cot().GetRowCountries()[0].size());
    // NOR and FRA both have six merchants, but the top row has room for one, and NOR gets it.
    EXPECT_EQ(Tag("NOR").GetIndex(), Cot().GetRowCountries()[0][0].GetIndex());
    int iLogged = 0;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        iLogged += sLine.find("has no shield") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, iLogged);
}

TEST_F(ProvincePagesTest, TheSendButtonPostsOneMerchantOrderForTheSeat)
{
    // The centre lies in DAN's province, which shows that the trade page and its button also work
    // on foreign land.
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(2), false);
    Open(2);
    _pPanel->ShowCenterOfTrade();
    Frame();
    CWindow* pWindow = _pPanel->GetSubView(CProvincePanel::_VIEW_COT_)->GetWindow();
    CEngineButton* pSend = pWindow->FindButton(CString("send_merchant_button"));
    ASSERT_NE(nullptr, pSend);
    // Whether SWE may send is asked of the country and not assumed, so the test holds either way:
    // one order if it may, otherwise none and the country's reason as the tooltip.
    const bool bCanSend = Country("SWE").CanSendMerchant(*pCenter);
    EXPECT_EQ(bCanSend, pSend->GetState() != 3);
    Click({Panel(), pWindow}, *pSend);
    const std::vector<const CSendMerchantCommand*> apOrders = PostedOf<CSendMerchantCommand>();
    ASSERT_EQ(bCanSend ? 1u : 0u, apOrders.size());
    if (bCanSend)
    {
        EXPECT_EQ(2, apOrders[0]->GetLocation());
    }
    else
    {
        EXPECT_EQ(Country("SWE").GetSendMerchantText(*pCenter).ToStdString(), Tip(pSend));
    }
    // The back button returns to the main page.
    Click({Panel(), pWindow}, *pWindow->FindButton(CString("Back_Button")));
    EXPECT_EQ(CProvincePanel::_VIEW_PROVINCE_, _pPanel->GetCurrentView());
}

TEST_F(ProvincePagesTest, TheColonyWindowShowsAProvinceNoCountryOwns)
{
    // The size counts hundreds of natives: 2.5 is shown as 250, and 3 later on as 300.
    Province(5).SetNativeSize(CFixedPoint(2.5), false);
    Province(5).SetNativeHostileness(4, false);
    Province(5).SetBaseTax(CFixedPoint(3), false);
    Open(5);
    ASSERT_TRUE(Colony().IsShown());
    CWindow* pWindow = Colony().GetWindow();
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_EQ(Province(5).GetName().ToStdString(), TextOf(pWindow, "province_name"));
    EXPECT_EQ("250", TextOf(pWindow, "label_natives_value"));
    EXPECT_EQ("4.0", TextOf(pWindow, "label_natives_hostility_value"));
    // The cast cuts off the fraction, as the window does; a rounded value would differ for a
    // chance such as 0.356.
    const int iChance = static_cast<int>(Country("SWE").GetColonistPlacementChance(Province(5)).ToDouble() * 100.0);
    EXPECT_EQ(std::to_string(iChance) + " %", TextOf(pWindow, "label_colony_chance_value"));
    EXPECT_EQ("", TextOf(pWindow, "label_colony"));
    EXPECT_EQ("natives 250", Tip(pWindow->FindTextBox(CString("label_natives_value"))));
    // Nothing changed: the frame writes no text but sets the button anew.
    const int iWritten = Colony().GetRefreshCount();
    CEngineButton* pButton = pWindow->FindButton(CString("colonize_button"));
    ASSERT_NE(nullptr, pButton);
    // A state set from outside must not survive the next frame, which sets the button from
    // CanSendColonist even though no text is written.
    pButton->SetState(1);
    Frame();
    EXPECT_EQ(iWritten, Colony().GetRefreshCount());
    EXPECT_EQ(Country("SWE").CanSendColonist(Province(5)), pButton->GetState() != 3);
    // More natives: written again.
    Province(5).SetNativeSize(CFixedPoint(3), false);
    Frame();
    EXPECT_EQ(iWritten + 1, Colony().GetRefreshCount());
    EXPECT_EQ("300", TextOf(pWindow, "label_natives_value"));
    // A foreign province closes it.
    Open(2);
    EXPECT_FALSE(Colony().IsShown());
    EXPECT_FALSE(pWindow->IsShown());
}

TEST_F(ProvincePagesTest, ACityWithoutOwnerStaysAndTheOwnColonyGoesBackOnceItIsACity)
{
    // A city no country owns: the window shows it and hands nothing back.
    Province(6).SetCitySize(CFixedPoint(1500), false, false);
    Open(6);
    EXPECT_TRUE(Colony().IsShown());
    EXPECT_EQ(CProvincePanel::_STATE_COLONISATION_, _pPanel->Classify(&Province(6)));
    // The player's colony: its size in the window, then a city, handed back once.
    Give(7, "SWE", 1);
    Province(7).SetCitySize(CFixedPoint(400), false, false);
    Open(7);
    ASSERT_TRUE(Colony().IsShown());
    EXPECT_EQ("colony 400", TextOf(Colony().GetWindow(), "label_colony"));
    const int iWritten = Colony().GetRefreshCount();
    // 400 is still a colony, while 1000 makes it a city. The frame that notices this writes the
    // window a last time and closes it.
    Province(7).SetCitySize(CFixedPoint(1000), false, false);
    Frame();
    EXPECT_EQ(iWritten + 1, Colony().GetRefreshCount());
    EXPECT_FALSE(Colony().IsShown());
    EXPECT_EQ(CProvincePanel::_STATE_OWN_CITY_, _pPanel->Classify(&Province(7)));
    // Another frame leaves the count alone, which shows that the hand-over happens once and the
    // closed window no longer refreshes.
    Frame();
    EXPECT_EQ(iWritten + 1, Colony().GetRefreshCount());
}

TEST_F(ProvincePagesTest, TheColonistButtonPostsOneOrderAndWaitsDisabled)
{
    Open(5);
    CEngineButton* pButton = Colony().GetWindow()->FindButton(CString("colonize_button"));
    ASSERT_NE(nullptr, pButton);
    // Enabled by hand, as SWE may have no colonist to send. There must be no Frame before the
    // click, because that would set the button from the country's rules again.
    pButton->Enable();
    Click({Panel(), Colony().GetWindow()}, *pButton);
    const std::vector<const CSendColonistCommand*> apOrders = PostedOf<CSendColonistCommand>();
    ASSERT_EQ(1u, apOrders.size());
    EXPECT_EQ(5, apOrders[0]->GetLocation());
    // The button is disabled by the click itself, before any frame, so a quick second click can't
    // post another order.
    EXPECT_EQ(3u, pButton->GetState());
    // Every child answers to the window's word.
    EXPECT_EQ("colony_view", pButton->GetOwnerName().ToStdString());
}

TEST_F(ProvincePagesTest, TheValueTooltipListsTwentyFiveProvincesOrTwentyOfMore)
{
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    // The seat is a member already: 23 more make 24, one more 25.
    for (int i = 2; i <= 24; ++i)
        pCenter->AddProvince(&Province(i));
    Open(1);
    _pPanel->ShowCenterOfTrade();
    Frame();
    CWindow* pWindow = Page(CProvincePanel::_VIEW_COT_);
    CGuiElement* pValue = pWindow->FindInstantTextBox(CString("totalvalueoftrade_value"));
    ASSERT_NE(nullptr, pValue);
    // Counts line ends, so each line of the tooltip must finish with one. The text is asked for at
    // every call, which is why the added province needs no Frame to appear.
    const auto lines = [&] {
        const std::string sText = Tip(pValue);
        return static_cast<int>(std::count(sText.begin(), sText.end(), '\n'));
    };
    ASSERT_EQ(24, static_cast<int>(pCenter->GetProvinces().GetCount()));
    EXPECT_EQ(24, lines());
    // The 25th province switches to the short form: 20 names and one line for the other 25 - 20 =
    // 5 make 21 lines.
    pCenter->AddProvince(&Province(25));
    // Twenty named, the other five summed in one line.
    EXPECT_EQ(21, lines());
    EXPECT_NE(std::string::npos, Tip(pValue).find(" - #5 OTHERS_IN_COT\n")) << Tip(pValue);
}

TEST_F(ProvincePagesTest, TheChanceIsShownInWholePercentAndAnOwnerChangeRewritesTheWindow)
{
    Open(5);
    // The define moved so that the chance is 0.356: shown 35, not rounded up.
    const CFixedPoint fBase = Country("SWE").GetColonistPlacementChance(Province(5));
    std::string sEconomy = "economy = {";
    const float afDefaults[23] = {0.1f, -0.01f, 6.0f, 20.0f, 100.0f, 35.0f, 0.4f, 0.0025f, 5.0f, 12.0f, 5.0f, 0.1f,
                                  0.025f, 10.0f, 0.25f, 0.35f, 0.5f, 0.0f, 6.0f, 50.0f, 400.0f, 0.6f, 0.35f};
    // Writes the first 22 numbers unchanged; the 23rd, 0.35, is left to the line after the loop.
    // The list is read by position, so none may be skipped.
    for (int i = 0; i < 22; ++i)
        sEconomy += " " + CString(afDefaults[i], 4).ToStdString();
    // Adds to the default of 0.350 what the chance lacks: with a base of 0.100 the define becomes
    // 0.706 - 0.100 = 0.606. This works only if the define enters the chance one to one, which the
    // assertion further down confirms.
    sEconomy += " " + CString(CFixedPoint::FromRaw(350 + 356) - fBase, 3).ToStdString() + " }\n";
    Reader("defines.txt", sEconomy);
    ReleaseDefines();
    GetDefines()->Load(CString(_game.Join("defines.txt").c_str()));
    ASSERT_EQ(CFixedPoint::FromRaw(356), Country("SWE").GetColonistPlacementChance(Province(5)));
    Frame();
    // 0.356 times 100 is 35.6; cutting off gives 35, where rounding would give 36. The tooltip
    // must use the same whole number.
    EXPECT_EQ("35 %", TextOf(Colony().GetWindow(), "label_colony_chance_value"));
    EXPECT_EQ("chance 35", Tip(Colony().GetWindow()->FindTextBox(CString("label_colony_chance_value"))));
    // Another country takes the land: written anew, still the colonisation window.
    const int iWritten = Colony().GetRefreshCount();
    // The owner alone changes here, while the natives and the tax stay the same, so the window has
    // to include the owner in what it compares between frames.
    Give(5, "DAN");
    Frame();
    EXPECT_EQ(iWritten + 1, Colony().GetRefreshCount());
    EXPECT_EQ(CProvincePanel::_VIEW_PROVINCE_, _pPanel->GetCurrentView());
}
