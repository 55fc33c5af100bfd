// The statistics ledger of the bundled interface drawn by the OpenGL back end under SDL's
// offscreen driver, over the small world: the nation statistics, the size graph after some
// years and the pie charts. Each frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>
#include <string>
#include <vector>

#include "database/religiondatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/ledgerstatistics.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/qevguimanager.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgergraph.h"
#include "military/army.h"
#include "country/alliance.h"
#include "ledger/ledgerhost.h"
#include "ledger/statisticsledger.h"
#include "platform/gl/pixeltest.h"

using namespace pixeltest;

#ifdef QEV_GAME_DIR
namespace
{
// The size of the drawing surface. The rectangles counted in the tests are measured on it, both
// the fixed one of the first test and the one taken from its middle in the second, so another size
// moves them all off their targets.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// A test fixture held as a member instead of being run by the framework: Make and TakeDown call
// its SetUp and TearDown by hand, because the pixel tests already have a base fixture of their
// own.
class CLedgerWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 7);
        for (int i = 1; i <= 3; ++i)
            GiveCity(i, "SWE", 4);
        GiveCity(4, "DAN", 3);
        GiveCity(5, "DAN", 3);
        GiveCity(6, "NOR", 2);
        Country("SWE").SetCapital(1);
        Country("DAN").SetCapital(4);
        Country("NOR").SetCapital(6);
        Country("SWE").AddCore(1);
        Country("SWE").AddCore(2);
        // Each of the six provinces given away above is marked as discovered by SWE, the tag that
        // becomes the player just below.
        for (int i = 1; i <= 6; ++i)
            Province(i).SetDiscoveredBy(Tag("SWE"), true);
        GetGameState().SetPlayerTag(Tag("SWE"));
        GetGameState().UpdateCountryStatistics();
        CLedgerStatistics& sizes = GetGameState().GetNationSizeStatistics();
        // Six yearly samples for two countries: SWE grows from 3 in 1454 to 8 in 1459 while DAN
        // shrinks from 8 to 3, so the two lines cross between 1456 (5 and 6) and 1457 (6 and 5).
        // NOR gets no sample here.
        for (int k = 0; k < 6; ++k)
        {
            sizes.AddValue(CString("SWE"), 3 + k, 1454 + k);
            sizes.AddValue(CString("DAN"), 8 - k, 1454 + k);
        }
    }
    void RaiseArmy() { RaiseUnit<CArmy>("SWE", 2, {1000, 1000}); }
    void Ally() { Conclude<CAlliance>("SWE", "DAN"); }
    // The samples are reached through the game state, so they are cleared before the base class
    // takes the world down.
    void TakeDown()
    {
        GetGameState().GetNationSizeStatistics().Clear();
        CSmallWorldTest::TearDown();
    }
    // The framework declares this as pure virtual; without a body the class could not be created
    // as a member.
    void TestBody() override {}
};

class CNoHost : public CLedgerHost
{
public:
    void RequestLedgerClose(std::int32_t) override {}
    void CenterOnProvinceId(std::int32_t) override {}
    void CenterOnProvince(CProvince*) override {}
    void SelectProvinceId(std::int32_t) override {}
    void AddToSelection(CSelectable*) override {}
    // The ledger hands over a raw pointer and nothing here runs the command, so it is deleted at
    // once; an empty body would leak it.
    void PostCommand(CCommand* pCommand) override { delete pCommand; }
    void OpenBuildConfirm(const CBuilding*, const CProvince*) override {}
};

class StatisticsLedgerPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        _World.Make();
        // The relative paths below are looked up under this folder, so it is set before Open,
        // which already names a font file.
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        Open("statisticsledger", WIDTH, HEIGHT, "interface/fonts.gfx");
        // A fatal failure here skips the test body, but TearDown still runs and then finds
        // _pManager and _pLedger null, which both reset and delete accept.
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx", "interface/ledger.gfx",
                                 "interface/ledgericons.gfx"})
            ReadGfx(pGfx);
        LoadEnglishTexts({"localisation/ledger.csv", "localisation/ledgerpages.csv"});
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/ledger.gui", "interface/ledgericons.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        // Runs once, after the loop, when the definitions of all three files have been read.
        _pManager->ResolveTypes();
    }

    // Undoes SetUp backwards: the ledger was given the manager and the graphics, and the manager
    // was given the graphics, so each goes before what it points to.
    void TearDown() override
    {
        _pLedger.reset();
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
        _World.TakeDown();
    }

    // The fixture keeps the ledger, so the returned reference holds until TearDown or another call
    // of this method.
    CStatisticsLedger& OpenLedger(int iPage)
    {
        _pLedger = std::make_unique<CStatisticsLedger>(_pManager, _pGraphics, nullptr, nullptr,
                                                       std::make_unique<CNoHost>(), iPage);
        _pLedger->Show();
        return *_pLedger;
    }

    // The manager's update deletes what the last page closed, as the next frame does.
    void Purge()
    {
        // The event list stays empty, so the update handles no input. The tests call this after
        // Show and before drawing a changed page.
        CList<CInputEvent> events;
        _pManager->Update(nullptr, nullptr, events);
    }

    CLedgerWorld _World;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    std::unique_ptr<CStatisticsLedger> _pLedger;
};

TEST_F(StatisticsLedgerPixelsTest, DrawsTheNationTableTheSizeGraphAndThePies)
{
    CStatisticsLedger& ledger = OpenLedger(0);
    ASSERT_NE(nullptr, ledger.GetWindow());
    ASSERT_NE(nullptr, ledger.GetTable());
    DrawScreen("ledger-page0");
    int iInside = 0;
    int iOutside = 0;
    // The window covers the screen's middle.
    CountLit(64, 24, 960, 744, 0, iInside, iOutside);
    // The rectangle is 960 - 64 = 896 wide and 744 - 24 = 720 high, 645120 pixels, of which more
    // than half, 322560, must be lit.
    EXPECT_GT(iInside, 896 * 720 / 2);

    // The largest countries: Denmark beside the player.
    ledger.ShowPage(3);
    ledger.SetGraphGroup(1);
    ledger.Show();
    Purge();
    ASSERT_NE(nullptr, ledger.GetGraph());
    DrawScreen("ledger-page3");
    // One line each for SWE and DAN, the two countries that got samples in Make.
    ASSERT_EQ(2u, ledger.GetGraph()->GetSeriesLines().size());

    ledger.ShowPage(7);
    ledger.Show();
    Purge();
    ASSERT_NE(nullptr, ledger.GetPies()[3]);
    DrawScreen("ledger-pies");
}

TEST_F(StatisticsLedgerPixelsTest, DrawsTheProvinceTableAndTheRelationMarks)
{
    _World.RaiseArmy();
    CStatisticsLedger& ledger = OpenLedger(4);
    ASSERT_NE(nullptr, ledger.GetTable());
    DrawScreen("ledger-page4");
    int iInside = 0;
    int iOutside = 0;
    // The header row's texts: lit pixels in the table's first row band.
    CountLit(WIDTH / 2 - 380, HEIGHT / 2 - 180, WIDTH / 2 + 250, HEIGHT / 2 - 150, 0, iInside, iOutside);
    // With this surface the band runs from x 132 to 762 and from y 204 to 234. One lit pixel is
    // enough, so the check does not depend on the exact shape of the letters.
    EXPECT_GT(iInside, 0);

    ledger.ShowPage(11);
    ledger.Show();
    Purge();
    ASSERT_NE(nullptr, ledger.GetTable());
    EXPECT_EQ(7u, ledger.GetTable()->GetHeaderIcons().size());
    DrawScreen("ledger-page11");

    // Concluded before Show builds page 20, so that the page has a relation to mark.
    _World.Ally();
    ledger.ShowPage(20);
    ledger.Show();
    Purge();
    ASSERT_NE(nullptr, ledger.GetTable());
    DrawScreen("ledger-page20");
}
}
#endif
