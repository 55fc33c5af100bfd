// The outliner on the GUI harness over the small world and the bundled interface files: the
// rows it lists for the player's provinces, colony, siege and battles and how they follow the
// game, the list's height, the setting that keeps the configuration and its file, the
// configuration window, the tooltips and the clicks.
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/scrollbar.h"
#include "guiharness.h"
#include "military/army.h"
#include "military/combattest.h"
#include "military/navy.h"
#include "outliner/outliner.h"
#include "outliner/outlinermembers.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "province/buildingconstruction.h"
#include "province/centeroftrade.h"
#include "province/colonyconstruction.h"
#include "province/cotmanager.h"
#include "province/militaryconstruction.h"
#include "province/missionaryconstruction.h"
#include "province/selection.h"
#include "country/leader.h"
#include "shell/graphicssettings.h"
#include "shell/qevsettings.h"
#include "windowcontract.h"

namespace outlinertest
{
using guiharness::EWindowChild;

// One text per line, as key, English text and a closing field. The texts are short and differ from
// their keys, so an expected string shows which key a row looked up. Names between dollar signs
// are filled in by the rows, and one filled text can go into another: OL_COMMANDER gives "under
// Horn", which then stands for $COMMANDER$ in OL_ARMY, giving "army under Horn in" and the
// province.
const char* const TEXTS = "PROVINCES;Provinces;x\n"
                          "SIEGES;Sieges;x\n"
                          "COMBATS;Battles;x\n"
                          "NAVAL_COMBAT;Naval battles;x\n"
                          "COLONIES;Colonies;x\n"
                          "CULTURE;Culture;x\n"
                          "RELIGION;Religion;x\n"
                          "OL_MANPOWER;Manpower;x\n"
                          "TAX_INCOME;Income;x\n"
                          "UNDER_SIEGE;Under siege;x\n"
                          "OCCUPIEDBY;Held by $NATION$;x\n"
                          "SIEGE_OF;Siege of;x\n"
                          "CRBSIEGE1;Just begun;x\n"
                          "CRBSIEGE2;Holding;x\n"
                          "CRBBREACH;Breached;x\n"
                          "ATTACKER;Attacker;x\n"
                          "DEFENDER;Defender;x\n"
                          "INFANTRY;Infantry;x\n"
                          "CAVALRY;Cavalry;x\n"
                          "ARTILLERY;Artillery;x\n"
                          "OL_SHIPS;ships;x\n"
                          "AND;and ;x\n"
                          "ARMY_RECRUITMENTS;Regiments;x\n"
                          "NAVY_RECRUITMENTS;Ships;x\n"
                          "COLONISTS_ENROUTE;Colonists;x\n"
                          "BUILDING_CONSTRUCTIONS;Buildings;x\n"
                          "MISSIONARY_CONSTRUCTIONS;Missions;x\n"
                          "COTS;Trade;x\n"
                          "ARMIES;armies;x\n"
                          "NAVIES;fleets;x\n"
                          "OL_BUILD_ARMY;$TYPE$ for $PROV$;x\n"
                          "OL_BUILD_NAVY;$TYPE$ at $PROV$;x\n"
                          "OFFENSIVE_FIRE;OF;x\n"
                          "DEFENSIVE_FIRE;DF;x\n"
                          "OFFENSIVE_SHOCK;OS;x\n"
                          "DEFENSIVE_SHOCK;DS;x\n"
                          "OFFENSIVE_MORALE;OM;x\n"
                          "DEFENSIVE_MORALE;DM;x\n"
                          "MANEUVER;MA;x\n"
                          "CANNONS;CA;x\n"
                          "HULLSIZE;HU;x\n"
                          "SAILSPEED;SA;x\n"
                          "OL_COLONISTS_DESC;chance $CHANCE$ town $NUM$ natives $NATIVES$;x\n"
                          "OL_NONE;none;x\n"
                          "DAYS;days;x\n"
                          "OL_MISSION_DESC;convert $CHANCE$;x\n"
                          "OL_COT_DESC;worth $TOTAL$ kept $NUM$ share $VALUE$;x\n"
                          "OL_ENROUTE_COT_DESC;$NUM$ coming from $DATE$;x\n"
                          "OL_UNIT_MOVING;into $TARGET$;x\n"
                          "OL_ARMY;army $COMMANDER$ in $PROV$;x\n"
                          "OL_NAVY;navy $COMMANDER$ at $PROV$;x\n"
                          "OL_COMMANDER;under $COMMANDER$;x\n"
                          "OL_NOCOMMANDER;alone;x\n"
                          "OL_ARMY_MOVE;marching to $DEST$;x\n"
                          "OL_NAVY_MOVE;sailing to $DEST$;x\n";

// Reads the whole file unchanged, in binary mode so that line ends are not converted. A file that
// can't be opened gives an empty string, which SetUp checks for.
std::string ReadGameFile(const char* pName)
{
    std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/" + pName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The screen the bundled interface is placed for.
CGraphics* MakeGraphics(CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem)
{
    // The resolution is set before the graphics object is made from these settings. Its height,
    // 768, is also the default screen height that Make gives the host.
    pSettings->SetResolution(CIntPair(1024, 768));
    return new CGraphics(nullptr, pSettings, pRenderSystem);
}

// The screen as the outliner sees it: where the windows go, and what a click asks of it.
class CTestHost : public COutlinerHost
{
public:
    // The host keeps references to the harness and the settings, so both must outlive it. The
    // height is passed in separately so that a test can pretend to have a small screen without
    // changing the graphics.
    CTestHost(guiharness::CGuiHarness& harness, CQevSettings& settings, std::int32_t iHeight)
        : _Harness(harness), _Settings(settings), _iHeight(iHeight)
    {
    }
    CGuiManager* GetGuiManager() override { return &_Harness.Manager(); }
    CScene* GetRootWindow() override { return &_Harness.Scene(); }
    std::int32_t GetScreenHeight() const override { return _iHeight; }
    CQevSettings& GetSettings() override { return _Settings; }
    // Both ways of centring the map write the province's id into the same list, so a test checks
    // where the map went and not which of the two calls a row used.
    void CenterOnProvinceId(std::int32_t iId) override { _aiCentred.push_back(iId); }
    void CenterOnProvince(CProvince* pProvince) override { _aiCentred.push_back(pProvince->GetId()); }
    // The call is counted and logged in any case, but a real selection is emptied only if the test
    // has attached one.
    void ClearSelection() override
    {
        ++_iCleared;
        _Calls.push_back("clear");
        if (_pSelection != nullptr)
            _pSelection->Clear();
    }
    // The request is logged before the checks, so the log shows what a row asked for even when
    // nothing could be added.
    void Select(CSelectable* pObject) override
    {
        _Calls.push_back("select");
        if (_pSelection != nullptr && pObject != nullptr && _pSelection->CanAdd(pObject))
            _pSelection->Add(pObject);
    }
    void Deselect(CSelectable* pObject) override
    {
        _Calls.push_back("deselect");
        if (_pSelection != nullptr)
            _pSelection->Remove(pObject);
    }
    // This call and the next have no effect beyond the log; tests use them to check the order of a
    // click's steps.
    void CloseOpenWindows() override { _Calls.push_back("close"); }
    void ShowProvincePanel() override { _Calls.push_back("panel"); }

    guiharness::CGuiHarness& _Harness;
    CQevSettings& _Settings;
    std::int32_t _iHeight;
    std::vector<std::int32_t> _aiCentred;
    int _iCleared = 0;
    // What the clicks asked, in order; the map selection the test gives, or none.
    std::vector<std::string> _Calls;
    // Not owned. While it is null, the selection calls are merely logged and the screen's
    // selection stays untouched by the host.
    CSelection* _pSelection = nullptr;
};

// The game's screen, with the one selection the province's unit choice fills.
class CSelectingScreen : public CNullGameIdler
{
public:
    // Clicks on siege and battle rows reach the selection through the game's screen, not through
    // the outliner's host. That is why this class records its own centred provinces beside those
    // of CTestHost.
    CSelection* GetSelection() override { return &_Selection; }
    void CenterOnProvince(CProvince* pProvince) override { _aiCentred.push_back(pProvince->GetId()); }
    CSelection _Selection;
    std::vector<std::int32_t> _aiCentred;
};

// Joins the combat tests' small world with a GUI harness that has read the real interface files. A
// test first arranges the world, then calls Make, and then compares the listed rows, their texts
// and the calls the host recorded. Whatever SetUp puts into the global game state must be taken
// out again in TearDown.
class OutlinerTest : public CombatTest
{
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        _pHarness = std::make_unique<guiharness::CGuiHarness>(&MakeGraphics);
        CByteBuffer buffer;
        buffer.Append(TEXTS, static_cast<std::uint32_t>(std::strlen(TEXTS)));
        // The texts have to be loaded before a test makes an outliner, because the rows and
        // headers take their wording from them.
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        _pHarness->Graphics().AddFont(CString("Main_14"), new guiharness::CFakeFont(&_pHarness->Graphics()));
        for (const char* pFile : {"core.gui", "outliner.gui"})
        {
            const std::string sText = ReadGameFile(pFile);
            // A fatal failure here keeps the test body from running, so a missing interface file
            // is reported as such and not as a row of missing windows.
            ASSERT_FALSE(sText.empty()) << pFile;
            // The sprites a file mentions are registered before the file itself is read.
            AddSprites(sText);
            _pHarness->ReadGui(sText, (std::string("interface\\") + pFile).c_str());
        }
        // Sweden owns 1 and the colony 4, besieges 2 and fights a battle in 3.
        BuildFort(2, 1);
        MakeProvinces(5);
        Give(1, "SWE");
        Give(2, "DAN");
        Give(3, "DAN");
        BuildFort(2, 1);
        Province(2).SetGarrison(CFixedPoint(1000));
        GiveColony(4, "SWE");
        GetGameState().SetPlayerTag(Tag("SWE"));
        // The previous screen is kept so that TearDown can put it back. The test's screen is a
        // member of the fixture, and the game state would otherwise be left pointing at it after
        // the fixture is gone.
        _pOldScreen = GetGameState().GetScreen();
        GetGameState().SetScreen(&_Screen);
    }

    void TearDown() override
    {
        // The outliner goes first because its host refers to the harness. The harness then runs
        // one more frame before it is destroyed, and the base class takes the world down last,
        // after everything that looks at it.
        _pOutliner.reset();
        GetGameState().SetScreen(_pOldScreen);
        _pHarness->Frame();
        _pHarness.reset();
        CombatTest::TearDown();
    }

    // Collects the quoted names that follow quadTextureSprite or spriteType and an equals sign,
    // with or without spaces around it. The set is shared by all calls, so a name used in both
    // interface files is registered once. The size is the same for every sprite, as no test here
    // depends on it.
    void AddSprites(const std::string& sText)
    {
        static const std::regex sprite("(?:quadTextureSprite|spriteType)\\s*=\\s*\"([^\"]+)\"");
        for (std::sregex_iterator it(sText.begin(), sText.end(), sprite), end; it != end; ++it)
            if (_asSprites.insert((*it)[1]).second)
                _pHarness->AddSprite(std::string((*it)[1]).c_str(), 32, 32, 32);
    }

    // Replaces the stored setting and builds an outliner from it. Numbers 1 to 13 switch
    // categories on, while 14 makes the outliner open at once; without 14 it stays closed until
    // Show. The list must be filled first because the constructor reads it.
    COutliner& Make(std::initializer_list<std::int32_t> aiSetting = {1, 2, 3, 13}, std::int32_t iHeight = 768)
    {
        _Settings.GetOutliner().Clear();
        for (std::int32_t i : aiSetting)
            _Settings.GetOutliner().AddTail(i);
        auto pHost = std::make_unique<CTestHost>(*_pHarness, _Settings, iHeight);
        // The outliner owns the host. This pointer is a view for the tests and is dead once the
        // outliner is destroyed.
        _pHost = pHost.get();
        _pOutliner = std::make_unique<COutliner>(std::move(pHost));
        return *_pOutliner;
    }

    // Raises one Swedish regiment of 1,000 in Denmark's province 2 and reports its entry to the
    // combat manager. The army is remembered so that a test can check that a click selects this
    // very unit.
    void StartSiege() { Manager().OnUnitEnteredProvince(_pBesieger = Raise<CArmy>("SWE", 2, {1000}), &Province(2)); }
    void StartBattle()
    {
        // The Danes, 8 regiments of 1,000, stand in the province before the Swedes enter, which
        // makes Sweden the attacker. Sweden brings 12 regiments of 1,000 and one of 500, so the
        // rows show 12,500 against 8,000.
        Raise<CArmy>("DAN", 3, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
        Manager().OnUnitEnteredProvince(Raise<CArmy>("SWE", 3, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500}), &Province(3));
    }

    // Each listed row as "category:name", a header as "#name".
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> asRows;
        for (CListEntry* pRow : _pOutliner->GetList()->GetRows())
        {
            // The cast relies on every row of this list being an outliner entry. Headers are
            // recognised by category 0, as the categories of the game's objects start at 1.
            const auto* pEntry = static_cast<COutlinerEntry*>(pRow);
            const std::string sText = pRow->GetWindow()->FindInstantTextBox("entry_text")->GetText().ToStdString();
            asRows.push_back(pEntry->GetCategory() == 0 ? "#" + sText : std::to_string(pEntry->GetCategory()) + ":" + sText);
        }
        return asRows;
    }

    // A click as the button tells its listeners; with bOthers first every other event it
    // sends, which reach nothing of a row.
    static void Click(CEngineButton* pButton, bool bOthers = false)
    {
        ASSERT_NE(nullptr, pButton);
        // The listeners are copied first, because a click may change the button's own list while
        // it is being walked through.
        std::vector<CGuiDelegate*> apListeners(pButton->GetListeners().begin(), pButton->GetListeners().end());
        for (CGuiDelegate* pListener : apListeners)
        {
            if (bOthers)
            {
                pListener->OnPress();
                pListener->OnDoubleClick();
                pListener->OnRightClick(pButton);
                pListener->OnRelease();
                pListener->OnRadioClick();
            }
            pListener->OnClick();
        }
    }

    static std::string NameOf(int iProvince) { return Province(iProvince).GetName().ToStdString(); }
    static std::vector<std::int32_t> Values(const CList<std::int32_t>& list) { return {list.begin(), list.end()}; }

    // Gives the first listed row of the category, or null if there is none. Most callers use the
    // result at once, so the category has to be listed at that moment.
    COutlinerEntry* RowOf(std::int32_t iCategory) const
    {
        for (CListEntry* pRow : _pOutliner->GetList()->GetRows())
            if (static_cast<COutlinerEntry*>(pRow)->GetCategory() == iCategory)
                return static_cast<COutlinerEntry*>(pRow);
        return nullptr;
    }
    static std::string Info(const COutlinerEntry& row) { return row.GetWindow()->FindInstantTextBox("info_text")->GetText().ToStdString(); }

    // The work for Sweden in the province, done that many days from today.
    template <typename TWork>
    static TWork* Start(TWork* pWork, int iProvince, int iDays, const char* pCountry = "SWE")
    {
        // The end date is counted from the game's current date, so a test that needs a certain
        // date must set it before starting any work. With the date at 1460.1.1, 20 days end on
        // 1460.1.21.
        CDate end = GetGameState().GetDate();
        end.AddDays(iDays);
        pWork->SetDates(GetGameState().GetDate(), end);
        Province(iProvince).AddConstruction(pWork);
        pWork->SetCountry(Tag(pCountry));
        return pWork;
    }
    // Regiments and ships share this helper; the unit type alone decides under which category the
    // work is listed.
    CMilitaryConstruction* StartRecruit(int iProvince, const CUnitType* pType, int iDays)
    {
        auto* pWork = new CMilitaryConstruction();
        pWork->SetUnitType(pType);
        return Start(pWork, iProvince, iDays);
    }
    // The work ends as the province ends it: out of the list and deleted.
    static void Finish(int iProvince, CConstruction* pWork)
    {
        CList<CConstruction*>& works = Province(iProvince).GetConstructions();
        // Taken out of the list before it is deleted, so the province does not keep a pointer to
        // freed work. The caller's pointer is dead afterwards.
        works.Remove(works.Find(pWork));
        delete pWork;
    }
    std::string Tip(COutlinerEntry& row, const char* pChild = "entry_text") const
    {
        // Text boxes are tried before icons, so a test can name either kind of child. The name
        // must belong to one of the two, since the result is used without a check. The row is
        // asked directly, which leaves out the outliner's search for the element's owner.
        CGuiElement* pElement = row.GetWindow()->FindInstantTextBox(pChild);
        if (pElement == nullptr)
            pElement = row.GetWindow()->FindIcon(pChild);
        return row.GetTooltip(*pElement)._sText.ToStdString();
    }

    std::unique_ptr<guiharness::CGuiHarness> _pHarness;
    std::set<std::string> _asSprites;
    CQevSettings _Settings;
    CTestHost* _pHost = nullptr;
    std::unique_ptr<COutliner> _pOutliner;
    CSelectingScreen _Screen;
    CGameIdler* _pOldScreen = nullptr;
    // Set by StartSiege and null in tests that don't call it.
    CArmy* _pBesieger = nullptr;
};

// Colour marks as they appear in the texts: the player's figures follow G, the enemy's follow R,
// and W ends the coloured part. G, R and W are no hexadecimal digits, so the escape stops before
// them; a letter from A to F would be swallowed and would need a split literal.
const std::string G = "\xA7G";
const std::string R = "\xA7R";
const std::string W = "\xA7W";
}

using namespace outlinertest;

TEST(OutlinerFiguresTest, ListHeightSiegeProgressAndRounding)
{
    // A screen below 406 pixels still shows a row.
    const std::pair<int, int> aHeights[] = {{768, 352}, {1024, 608}, {422, 16}, {406, 16}, {400, 16}, {0, 16}};
    // 352 and 608 are whole numbers of 16-pixel rows, 22 and 38. On a screen too low for the list
    // the result stays at one row instead of falling to zero or below.
    for (const auto& [iScreen, iList] : aHeights)
        EXPECT_EQ(iList, COutliner::CalcMaxListHeight(iScreen)) << iScreen;
    // Progress is the counter as a share of 8, with halves rounded up: 1/8 is 12.5 and shows 13%,
    // 3/8 is 37.5 and shows 38%.
    const char* const apProgress[] = {"0%", "13%", "25%", "38%", "50%", "63%", "75%", "88%", "100%"};
    for (int r = 0; r <= 8; ++r)
        EXPECT_EQ(apProgress[r], FormatSiegeProgress(r).ToStdString()) << r;
    // Neighbouring counters can share a grade: 1 and 2 both give the second, and 6 to 8 all give
    // the last. A counter below zero falls into the first.
    const char* const apBands[] = {"CRBSIEGE1", "CRBSIEGE2", "CRBSIEGE2", "CRBSIEGE3", "CRBSIEGE4",
                                   "CRBSIEGE5", "CRBSIEGE6", "CRBSIEGE6", "CRBSIEGE6"};
    EXPECT_STREQ("CRBSIEGE1", GetSiegeResultKey(-1));
    for (int r = 0; r <= 8; ++r)
        EXPECT_STREQ(apBands[r], GetSiegeResultKey(r)) << r;
    // Raw values are thousandths. Halves round away from zero, so 2500 (2.5) gives 3 and -2500
    // gives -3, while 1499 stays at 1.
    const std::pair<std::int32_t, const char*> aRounded[] = {{2500, "3"}, {400, "0"}, {-2500, "-3"}, {1499, "1"}};
    for (const auto& [iRaw, pText] : aRounded)
        EXPECT_EQ(pText, FormatNoDecimals(CFixedPoint::FromRaw(iRaw)).ToStdString()) << iRaw;
}

// Ties the outliner to the interface files: each window type is listed with the children looked up
// in it by name and kind. Renaming or retyping a child in the files fails here with the name of
// the window.
TEST_F(OutlinerTest, TheBundledRowsHaveEveryChildTheOutlinerFinds)
{
    const std::pair<const char*, std::vector<guiharness::SWindowChild>> aContracts[] = {
        {"outliner", {{EWindowChild::_LIST_BOX_, "outliner_list"}}},
        {"outliner_configuration",
         {{EWindowChild::_BUTTON_, "close_button"}, {EWindowChild::_LIST_BOX_, "outliner_configuration_list"}}},
        {"outliner_configuration_entry",
         {{EWindowChild::_CHECK_BOX_, "outliner_checkbox"}, {EWindowChild::_INSTANT_TEXT_BOX_, "outliner_list_text"}}},
        {"outliner_header_entry", {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"}}},
        {"outliner_province_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "occupied"}, {EWindowChild::_ICON_, "siege"}}},
        {"outliner_siege_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}, {EWindowChild::_ICON_, "siege_status"}}},
        {"outliner_combat_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}}},
        {"outliner_buildarmy_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}, {EWindowChild::_ICON_, "unit_type"}}},
        {"outliner_buildnavy_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}, {EWindowChild::_ICON_, "unit_type"}}},
        {"outliner_buildcolony_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}}},
        {"outliner_standard_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}}},
        {"outliner_unit_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "entry_text"}, {EWindowChild::_BUTTON_, "outliner_standard"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "info_text"}, {EWindowChild::_ICON_, "movment"}}},
    };
    for (const auto& [pType, aChildren] : aContracts)
    {
        std::string sProblems;
        // Problems are gathered in a string and checked with EXPECT, so one broken window does not
        // hide those after it. Every window that could be made is closed again.
        CWindow* pWindow = guiharness::MakeWindow(_pHarness->Manager(), pType, aChildren, sProblems, &_pHarness->Scene());
        EXPECT_NE(nullptr, pWindow) << pType;
        EXPECT_EQ("", sProblems) << pType;
        if (pWindow != nullptr)
            pWindow->Close();
    }
    EXPECT_NE(nullptr, _pHarness->Manager().FindType("outliner_bottom"));
    // Every row is 16 high, which the list's height counts in.
    for (const char* pType : {"outliner_header_entry", "outliner_province_entry", "outliner_siege_entry", "outliner_combat_entry",
                              "outliner_buildarmy_entry", "outliner_buildnavy_entry", "outliner_buildcolony_entry",
                              "outliner_standard_entry", "outliner_unit_entry"})
    {
        // The same 16 is behind the lowest list height and the row counts in the tests below, so a
        // row of another height would make the list too short or too tall.
        CListEntry row(&_pHarness->Manager(), &_pHarness->Scene(), pType);
        CPoint16 size;
        row.GetSize(size);
        EXPECT_EQ(16, static_cast<std::int16_t>(size.y)) << pType;
    }
}

// Follows one list through a game: opened, unchanged, a siege step, a battle ending, a new battle
// and a colony becoming a city. Each change to the world is followed by one Update, after which
// the rows must fit it.
TEST_F(OutlinerTest, OpeningListsTheSwitchedOnCategoriesInIdOrderAndTheRowsFollowTheGame)
{
    StartSiege();
    StartBattle();
    // The siege and the battle are preconditions; without them the missing rows would look like a
    // fault of the outliner.
    ASSERT_TRUE(Province(2).HasSiege());
    ASSERT_TRUE(Province(3).HasBattle());
    COutliner& outliner = Make({13, 3, 1, 2, 14});
    ASSERT_TRUE(outliner.IsShown());
    // The setting was given out of order, but the opened list follows the category ids. Naval
    // battles start switched on as well, yet there are none, and a category without rows shows no
    // header.
    const std::vector<std::string> asOpened = {"#Provinces", "1:" + NameOf(1), "#Sieges", "2:" + NameOf(2),
                                               "#Battles",   "3:" + NameOf(3), "#Colonies", "13:" + NameOf(4)};
    EXPECT_EQ(asOpened, Listed());
    // As tall as its rows, the strip right below.
    EXPECT_EQ(8 * 16, static_cast<std::int16_t>(outliner.GetList()->GetSize().y));
    // The strip under the list has to move with it: its y is the list's y plus 8 rows of 16.
    EXPECT_EQ(static_cast<std::int16_t>(outliner.GetList()->GetPosition().y) + 8 * 16,
              static_cast<std::int16_t>(outliner.GetBottomIcon()->GetPosition().y));

    EXPECT_EQ("0%", Info(*RowOf(2)));
    // Sweden attacks with 12.5 against Denmark's 8.
    EXPECT_EQ(" " + G + "12,500" + W + " - " + R + "8,000" + W, Info(*RowOf(3)));
    // An unchanged frame leaves the rows as they are; a siege step shows at once.
    outliner.Update();
    EXPECT_EQ(asOpened, Listed());
    // The counter is set directly instead of waiting for game days: 3 of 8 is 37.5, shown as 38%.
    dynamic_cast<CSiegeCombat&>(*Province(2).GetSiege()).SetCounter(3);
    outliner.Update();
    EXPECT_EQ("38%", Info(*RowOf(2)));

    // The battle ends (the defenders are gone, a day passes): its row and header leave in
    // the next update.
    Province(3).GetBattle()->GetDefender().DestroyAllUnits();
    // The number of days is limited so that a battle that does not end fails at the assertion
    // below instead of looping forever.
    for (int iDay = 0; iDay < 5 && Province(3).HasBattle(); ++iDay)
        Manager().DailyUpdate(nullptr);
    ASSERT_FALSE(Province(3).HasBattle());
    outliner.Update();
    EXPECT_EQ((std::vector<std::string>{"#Provinces", "1:" + NameOf(1), "#Sieges", "2:" + NameOf(2), "#Colonies",
                                        "13:" + NameOf(4)}),
              Listed());
    EXPECT_EQ(6 * 16, static_cast<std::int16_t>(outliner.GetList()->GetSize().y));

    // A new battle goes to the bottom under its header; a colony grown to a city moves from
    // COLONIES to PROVINCES in the same update, at the end of the provinces' run.
    StartBattle();
    Province(4).SetCitySize(CFixedPoint(5000), false, false);
    outliner.Update();
    // Colonies lost its only row, so its header is gone too. The city joined the existing run of
    // provinces, while the battles, whose header had left earlier, start again at the bottom.
    EXPECT_EQ((std::vector<std::string>{"#Provinces", "1:" + NameOf(1), "1:" + NameOf(4), "#Sieges", "2:" + NameOf(2),
                                        "#Battles", "3:" + NameOf(3)}),
              Listed());
}

// Show and Hide must be harmless when repeated, and switching a category takes effect at the next
// Update and not at the call itself.
TEST_F(OutlinerTest, ShowAndHideTwiceAndACategorySwitchedOffAndOn)
{
    StartSiege();
    COutliner& outliner = Make({1, 2});
    EXPECT_FALSE(outliner.IsShown());
    // An Update while the outliner is closed must not fill the list.
    outliner.Update();
    EXPECT_TRUE(outliner.GetList()->GetRows().IsEmpty());
    outliner.Show();
    outliner.Show();
    const std::vector<std::string> asOpen = {"#Provinces", "1:" + NameOf(1), "#Sieges", "2:" + NameOf(2)};
    EXPECT_EQ(asOpen, Listed());
    EXPECT_EQ(1, outliner.GetCategory(1).GetEntries().GetCount());
    // Category 0 holds the headers, one for each of the 13 categories, whether or not it is listed
    // at the moment.
    EXPECT_EQ(13, outliner.GetCategory(0).GetEntries().GetCount());
    // Being open is stored in the setting as well: Show appends 14 and Hide takes it out again.
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 14}), Values(_Settings.GetOutliner()));

    // Off: rows and header go in the next update; on again: back at the bottom.
    outliner.SetCategoryShown(1, false);
    // Still the old rows: the switch has been noted, but the list has not been updated yet.
    EXPECT_EQ(asOpen, Listed());
    outliner.Update();
    EXPECT_EQ((std::vector<std::string>{"#Sieges", "2:" + NameOf(2)}), Listed());
    outliner.SetCategoryShown(1, true);
    outliner.Update();
    // The id order holds for opening alone. A category switched on later goes below what is
    // already listed.
    EXPECT_EQ((std::vector<std::string>{"#Sieges", "2:" + NameOf(2), "#Provinces", "1:" + NameOf(1)}), Listed());

    outliner.Hide();
    outliner.Hide();
    EXPECT_FALSE(outliner.IsShown());
    EXPECT_TRUE(outliner.GetList()->GetRows().IsEmpty());
    // Starts at 0 so that the headers are checked too: hiding must leave no entry behind in any
    // category.
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(outliner.GetCategory(i).GetEntries().IsEmpty()) << i;
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), Values(_Settings.GetOutliner()));
    // Opening again builds every row anew, in id order.
    outliner.Show();
    EXPECT_EQ(asOpen, Listed());
}

TEST_F(OutlinerTest, ATallListStopsAtTheLimitAndScrolls)
{
    // 30 cities and their header make 31 rows, far more than the single row that fits.
    MakeProvinces(31);
    for (int i = 1; i <= 30; ++i)
        GiveCity(i, "SWE", 1);
    // 422 pixels: one row.
    COutliner& outliner = Make({1, 14}, 422);
    EXPECT_EQ(16, outliner.GetMaxListHeight());
    EXPECT_EQ(31, outliner.GetList()->GetRowCount());
    EXPECT_EQ(16, static_cast<std::int16_t>(outliner.GetList()->GetSize().y));
    EXPECT_EQ(1, outliner.GetList()->GetVisibleRows());
    ASSERT_NE(nullptr, outliner.GetList()->GetScrollBar());
    // The bar's range is the number of rows that don't fit: 31 rows less 1 visible is 30.
    EXPECT_NEAR(30.0f, outliner.GetList()->GetScrollBar()->GetMaxValue(), 0.01f);
}

// The setting is a plain list that may hold doubles and numbers without a meaning. Reading it must
// cope with them, and writing it back must not tidy them away.
TEST_F(OutlinerTest, TheSettingIsReadAsTheFileHoldsItAndWrittenBackSo)
{
    // Numbers outside 1 to 14 are reported one by one and stay in the list. Closing takes out a
    // single 14, so {14, 14} becomes {14} and that setting would open the outliner again at the
    // next start.
    const struct
    {
        std::vector<std::int32_t> aiSetting;
        std::vector<int> aiShown;               // besides 10, which starts switched on
        bool bOpen;
        std::vector<std::int32_t> aiAfterClose;
        int iWarnings;
    } aCases[] = {
        {{1, 2, 14}, {1, 2}, true, {1, 2}, 0},
        {{0, 15, -3, 99}, {}, false, {0, 15, -3, 99}, 4},
        {{2, 14, 2}, {2}, true, {2, 2}, 0},
        {{14, 14}, {}, true, {14}, 0},
        {{}, {}, false, {}, 0},
    };
    for (const auto& c : aCases)
    {
        _Settings.GetOutliner().Clear();
        for (std::int32_t i : c.aiSetting)
            _Settings.GetOutliner().AddTail(i);
        // The log grows over all cases, so the lines already there are counted first and
        // subtracted.
        const std::size_t iLogged = LoggedLines(_pHarness->Log(), _LOG_ERROR_).size();
        auto pHost = std::make_unique<CTestHost>(*_pHarness, _Settings, 768);
        _pOutliner = std::make_unique<COutliner>(std::move(pHost));
        EXPECT_EQ(static_cast<std::size_t>(c.iWarnings), LoggedLines(_pHarness->Log(), _LOG_ERROR_).size() - iLogged);
        EXPECT_EQ(c.bOpen, _pOutliner->IsShown());
        for (int i = 0; i < 14; ++i)
        {
            // Category 10 is expected on in every case, even with an empty setting. Category 0 is
            // checked as well and must stay off, also when the setting contains a 0.
            const bool bShown = i == 10 || std::find(c.aiShown.begin(), c.aiShown.end(), i) != c.aiShown.end();
            EXPECT_EQ(bShown, _pOutliner->GetCategory(i).IsEnabled()) << i;
        }
        _pOutliner->Hide();
        EXPECT_EQ(c.aiAfterClose, Values(_Settings.GetOutliner()));
        // Through the settings file and back, as the next start reads it.
        _Settings.Save();
        // A second settings object reads the file, so the comparison can't be satisfied by values
        // still held in memory.
        CQevSettings back;
        back.ReadFile();
        EXPECT_EQ(c.aiAfterClose, Values(back.GetOutliner()));
        // Destroyed before the next case. Assigning a new outliner over the old one would build
        // the new one while the old still exists.
        _pOutliner.reset();
        _pHarness->Frame();
    }
}

// The check boxes show the stored setting, while the list shows what is switched on, and the two
// can differ. The steps below change both and then check that the close button saves the result.
TEST_F(OutlinerTest, TheConfigurationSwitchesCategoriesAndItsCloseButtonWritesTheFile)
{
    StartSiege();
    // No 10: naval battles are listed while their box shows unchecked.
    COutliner& outliner = Make({2, 14, 2});
    CListBox* pList = outliner.GetConfigurationList();
    ASSERT_NE(nullptr, pList);
    EXPECT_FALSE(outliner.GetConfigurationWindow()->IsShown());
    outliner.ShowConfiguration();
    _pHarness->Frame();
    EXPECT_TRUE(outliner.GetConfigurationWindow()->IsShown());
    std::vector<std::string> asNames;
    std::vector<bool> abChecked;
    std::vector<CCheckBox*> apBoxes;
    // The window has a row for each of the categories 1 to 13 in order, so index i stands for
    // category i + 1: index 9 is naval battles.
    for (CListEntry* pRow : pList->GetRows())
    {
        asNames.push_back(pRow->GetWindow()->FindInstantTextBox("outliner_list_text")->GetText().ToStdString());
        apBoxes.push_back(pRow->GetWindow()->FindCheckBox("outliner_checkbox"));
        abChecked.push_back(apBoxes.back()->IsChecked());
    }
    ASSERT_EQ(13u, asNames.size());
    EXPECT_EQ("Provinces", asNames[0]);
    EXPECT_EQ("Sieges", asNames[1]);
    EXPECT_EQ("Naval battles", asNames[9]);
    EXPECT_EQ("Colonies", asNames[12]);
    EXPECT_EQ((std::vector<bool>{false, true, false, false, false, false, false, false, false, false, false, false, false}),
              abChecked);
    // On although its box is unchecked: the category starts switched on, but the box follows the
    // setting, which holds no 10.
    EXPECT_TRUE(outliner.GetCategory(10).IsEnabled());

    // The first check of NAVAL_COMBAT appends 10; the next uncheck switches it off.
    apBoxes[9]->CheckAndNotify();
    EXPECT_EQ((std::vector<std::int32_t>{2, 14, 2, 10}), Values(_Settings.GetOutliner()));
    // Takes the 10 out again, which leaves {2, 14, 2}. Removing the first 2 in the next step then
    // gives {14, 2}.
    apBoxes[9]->Uncheck();
    EXPECT_FALSE(outliner.GetCategory(10).IsEnabled());
    // Switching SIEGES off takes its first copy only, so it is on again at the next start.
    apBoxes[1]->Uncheck();
    EXPECT_EQ((std::vector<std::int32_t>{14, 2}), Values(_Settings.GetOutliner()));
    outliner.Update();
    // The second 2 is still in the setting, but it does not keep the category on during this run.
    EXPECT_TRUE(Listed().empty());
    // On with a click of the player.
    apBoxes[0]->CheckAndNotify();
    EXPECT_EQ((std::vector<std::int32_t>{14, 2, 1}), Values(_Settings.GetOutliner()));
    outliner.Update();
    EXPECT_EQ((std::vector<std::string>{"#Provinces", "1:" + NameOf(1)}), Listed());
    // The row made at opening while PROVINCES was off is not kept beside the new one.
    EXPECT_EQ(1, outliner.GetCategory(1).GetEntries().GetCount());

    Click(outliner.GetConfigurationWindow()->FindButton("close_button"));
    EXPECT_FALSE(outliner.GetConfigurationWindow()->IsShown());
    CQevSettings back;
    // Reading the file into fresh settings shows that closing the window saved them, since this
    // test does not call Save itself.
    ASSERT_TRUE(back.ReadFile());
    EXPECT_EQ((std::vector<std::int32_t>{14, 2, 1}), Values(back.GetOutliner()));
}

// The outliner finds the row an element belongs to and passes the question on; the row then
// answers by the element's name. The cases cover each part of a province, siege and battle row, a
// header and an element from outside the list.
TEST_F(OutlinerTest, TooltipsAskTheRowThatOwnsTheElement)
{
    StartSiege();
    StartBattle();
    Occupy(1, "DAN");
    Province(1).SetManpower(CFixedPoint::FromRaw(2500), false);
    COutliner& outliner = Make({1, 2, 3, 14});
    COutlinerEntry* pProvince = RowOf(1);
    CWindow* pWindow = pProvince->GetWindow();
    // Every part of a row carries the one name, its children are still found by theirs.
    EXPECT_EQ("outliner", pWindow->FindButton("outliner_standard")->GetOwnerName().ToStdString());
    EXPECT_EQ("outliner", pWindow->FindIcon("siege")->GetOwnerName().ToStdString());
    EXPECT_EQ("@DAN", pWindow->FindInstantTextBox("occupied")->GetText().ToStdString());
    EXPECT_TRUE(pWindow->FindInstantTextBox("occupied")->IsShown());
    EXPECT_FALSE(pWindow->FindIcon("siege")->IsShown());

    const std::string sSummary = outliner.GetTooltip(*pWindow->FindInstantTextBox("entry_text"))._sText.ToStdString();
    // Manpower was set to 2500 thousandths, 2.5, and is shown rounded as 3. The three line breaks
    // checked next mean a summary of four lines.
    EXPECT_NE(std::string::npos, sSummary.find("Manpower: \xA7Y" "3" "\xA7W")) << sSummary;
    EXPECT_EQ(3, std::count(sSummary.begin(), sSummary.end(), '\n'));
    EXPECT_EQ(sSummary, outliner.GetTooltip(*pWindow->FindButton("outliner_standard"))._sText.ToStdString());
    EXPECT_EQ("Held by " + Tag("DAN").GetName().ToStdString(),
              outliner.GetTooltip(*pWindow->FindInstantTextBox("occupied"))._sText.ToStdString());
    // The icon is hidden because province 1 is not besieged, but its tooltip does not depend on
    // that.
    EXPECT_EQ("Under siege", outliner.GetTooltip(*pWindow->FindIcon("siege"))._sText.ToStdString());

    // The siege row: its name, no status before the first day, the grade.
    COutlinerEntry* pSiege = RowOf(2);
    // No day has passed, so the counter is 0 and the grade is the first one. The icon and the
    // figure beside it share this text.
    const std::string sSiege = Province(2).GetSiege()->GetName().ToStdString() + "\nJust begun";
    EXPECT_EQ(sSiege, outliner.GetTooltip(*pSiege->GetWindow()->FindIcon("siege_status"))._sText.ToStdString());
    EXPECT_EQ(sSiege, outliner.GetTooltip(*pSiege->GetWindow()->FindInstantTextBox("info_text"))._sText.ToStdString());

    // The battle: both sides, the attacker first, Sweden green.
    COutlinerEntry* pBattle = RowOf(3);
    const std::string sBattle = outliner.GetTooltip(*pBattle->GetWindow()->FindInstantTextBox("entry_text"))._sText.ToStdString();
    const std::string sExpected = "Attacker\n" + Tag("SWE").GetName().ToStdString() + "\nInfantry " + G + "12,500" + W
                                  + "\nCavalry " + G + "0" + W + "\nArtillery " + G + "0" + W + "\nDefender\n"
                                  + Tag("DAN").GetName().ToStdString() + "\nInfantry " + R + "8,000" + W + "\nCavalry " + R
                                  + "0" + W + "\nArtillery " + R + "0" + W;
    EXPECT_EQ(sExpected, sBattle);

    // A header answers for its parts with nothing.
    CWindow* pHeader = (*outliner.GetList()->GetRows().begin())->GetWindow();
    EXPECT_EQ("", outliner.GetTooltip(*pHeader->FindInstantTextBox("entry_text"))._sText.ToStdString());

    // A hidden row is not refreshed; its next Show brings it up to date.
    CInstantTextBox* pMarker = pWindow->FindInstantTextBox("occupied");
    // The occupier changes while the row is hidden. Update leaves the old tag in the text box, and
    // the new one appears with Show.
    pProvince->Hide();
    Occupy(1, "PIR");
    pProvince->Update();
    EXPECT_EQ("@DAN", pMarker->GetText().ToStdString());
    pProvince->Show();
    EXPECT_EQ("@PIR", pMarker->GetText().ToStdString());
    EXPECT_TRUE(pMarker->IsShown());
    // Freed, the marker goes; taken by the same country again, it comes back as it was.
    Occupy(1, "SWE");
    outliner.Update();
    EXPECT_FALSE(pMarker->IsShown());
    Occupy(1, "PIR");
    outliner.Update();
    EXPECT_TRUE(pMarker->IsShown());
    EXPECT_EQ("@PIR", pMarker->GetText().ToStdString());

    // An element no listed row owns.
    CListEntry stranger(&_pHarness->Manager(), &_pHarness->Scene(), "outliner_province_entry");
    EXPECT_EQ("", outliner.GetTooltip(*stranger.GetWindow()->FindInstantTextBox("entry_text"))._sText.ToStdString());
}

// Province rows move the map and leave the selection alone. Siege and battle rows replace the
// selection with a unit of the player, and headers do nothing.
TEST_F(OutlinerTest, ClicksMoveTheMapAndSelectThePlayersUnit)
{
    StartSiege();
    StartBattle();
    COutliner& outliner = Make({1, 2, 3, 14});
    _pHarness->Frame();
    // Something is selected beforehand so that the test can see whether a click changes it.
    _Screen._Selection.Add(&Province(1));
    Click(RowOf(1)->GetWindow()->FindButton("outliner_standard"), true);
    EXPECT_EQ((std::vector<std::int32_t>{1}), _pHost->_aiCentred);
    // The selection stays.
    EXPECT_EQ(1, _Screen._Selection.GetObjects().GetCount());

    Click(RowOf(2)->GetWindow()->FindButton("outliner_standard"));
    EXPECT_EQ(1, _pHost->_iCleared);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), _pHost->_aiCentred);
    // The host has no selection attached here, so its clear request emptied nothing. That the
    // province is gone and one army is left is the work of the unit choice on the game's screen.
    ASSERT_EQ(1, _Screen._Selection.GetObjects().GetCount());
    EXPECT_EQ(_pBesieger, _Screen._Selection.GetObjects().GetHead()->GetValue());

    Click(RowOf(3)->GetWindow()->FindButton("outliner_standard"));
    ASSERT_EQ(1, _Screen._Selection.GetObjects().GetCount());
    const auto* pUnit = dynamic_cast<const CUnit*>(_Screen._Selection.GetObjects().GetHead()->GetValue());
    ASSERT_NE(nullptr, pUnit);
    // Danish units stand in the same province, so the owner is checked and not merely that some
    // unit was chosen.
    EXPECT_EQ(Tag("SWE").GetIndex(), pUnit->GetOwnerTag().GetIndex());
    EXPECT_EQ(3, _Screen._aiCentred.back());
    // A header takes no click.
    const std::size_t iCentred = _Screen._aiCentred.size();
    Click((*outliner.GetList()->GetRows().begin())->GetWindow()->FindButton("outliner_standard"), true);
    EXPECT_EQ(2u, _pHost->_aiCentred.size());
    EXPECT_EQ(iCentred, _Screen._aiCentred.size());
    EXPECT_EQ(1, _pHost->_iCleared);
    // The screen, a member of the fixture, outlives this body, so its selection is emptied while
    // the units it points to still exist.
    _Screen._Selection.Clear();
}

// The order of the two sides follows the battle's roles and the colours follow the player: with
// Denmark attacking, red comes first and Sweden's green second.
TEST_F(OutlinerTest, APlayerWhoDefendsSeesTheAttackerFirstInRed)
{
    Raise<CArmy>("SWE", 1, {1000, 500});
    // Sweden's 1,500 men are already in their own province when Denmark's 3,000 enter, which makes
    // Sweden the defender.
    Manager().OnUnitEnteredProvince(Raise<CArmy>("DAN", 1, {1000, 1000, 1000}), &Province(1));
    ASSERT_TRUE(Province(1).HasBattle());
    COutliner& outliner = Make({3, 14});
    COutlinerEntry* pBattle = RowOf(3);
    ASSERT_NE(nullptr, pBattle);
    EXPECT_FALSE(static_cast<COutlinerBattleRow*>(pBattle)->IsPlayerAttacker());
    EXPECT_EQ(" " + R + "3,000" + W + " - " + G + "1,500" + W, Info(*pBattle));
    const std::string sTooltip = outliner.GetTooltip(*pBattle->GetWindow()->FindInstantTextBox("info_text"))._sText.ToStdString();
    // A position of 0 means the text starts with the attacker's block, not merely that it contains
    // it.
    EXPECT_EQ(0u, sTooltip.find("Attacker\n" + Tag("DAN").GetName().ToStdString() + "\nInfantry " + R + "3,000" + W)) << sTooltip;
    // Losses show in the same frame, in the colours fixed when the row was made.
    Province(1).GetBattle()->GetAttacker().GetUnits().GetHead()->GetValue()->GetSubUnit(0)->SetStrength(CFixedPoint::FromRaw(250));
    // One of the three Danish regiments has fallen from 1,000 to 250, so the side shows 3,000 -
    // 750 = 2,250.
    outliner.Update();
    EXPECT_EQ(" " + R + "2,250" + W + " - " + G + "1,500" + W, Info(*pBattle));
}

TEST_F(OutlinerTest, DaysLeftMerchantsAndChances)
{
    // Whole days of 365-day years, across a year's end and on the day itself.
    const std::pair<const char*, int> aDays[] = {{"1454.1.2", 3}, {"1453.12.30", 0}, {"1453.12.29", -1}, {"1455.1.1", 367}};
    // From 1453.12.30 to 1454.1.2 is 3 days, and to 1455.1.1 it is 365 + 2 = 367. An end in the
    // past gives a negative number and is not cut off at zero.
    GetGameState().SetDate(CDate("1453.12.30"));
    for (const auto& [pEnd, iDays] : aDays)
    {
        CBuildingConstruction work;
        work.SetDates(GetGameState().GetDate(), CDate(pEnd));
        EXPECT_EQ(iDays, GetDaysLeft(work)) << pEnd;
    }
    EXPECT_EQ("12d", FormatDaysLeft(12).ToStdString());
    EXPECT_EQ("0d", FormatDaysLeft(0).ToStdString());
    // Merchants in place come first and those on the way follow in brackets. The brackets are left
    // out when nobody is coming, but a zero in front is kept.
    const std::tuple<int, int, const char*> aMerchants[] = {{3, 1, "3(+1)"}, {3, 0, "3"}, {0, 2, "0(+2)"}};
    for (const auto& [iKept, iEnRoute, pText] : aMerchants)
        EXPECT_EQ(pText, COutlinerCotEntry::FormatMerchants(iKept, iEnRoute).ToStdString());
    // A chance is a fraction in thousandths: 255 is 0.255 and shows as 25.50, and 10 is 0.01 and
    // shows as 1.00.
    const std::pair<std::int32_t, const char*> aChances[] = {{255, "25.50"}, {250, "25.00"}, {40, "4.00"}, {10, "1.00"}, {990, "99.00"}};
    for (const auto& [iRaw, pText] : aChances)
        EXPECT_EQ(pText, FormatPercentChance(CFixedPoint::FromRaw(iRaw)).ToStdString()) << iRaw;
}

// Covers categories 4 to 9 with one piece of work or trade each, over three stages: as opened, one
// day later, and after every piece has ended.
TEST_F(OutlinerTest, WorkUnderWayAndTradeGetRowsThatCountDownAndLeaveWithTheWork)
{
    // Set before any work is started, since the end dates are counted from it. The chosen day
    // makes each piece of work longer than 11 days run past the end of the year.
    GetGameState().SetDate(CDate("1453.12.20"));
    const CUnitType* pPikes = TypeOf("pikes", "type = infantry\noffensive_fire = 2\ndefensive_fire = -1\noffensive_shock = 3\n"
                                               "defensive_shock = 1\noffensive_morale = 4\ndefensive_morale = 2\nmaneuver = 1\n");
    const CUnitType* pGalley = TypeOf("galley", "type = galley\nbase_cannons = 20\nhull_size = 12\nsail_speed = 8\n");
    CMilitaryConstruction* pRecruit = StartRecruit(1, pPikes, 30);
    CMilitaryConstruction* pShip = StartRecruit(4, pGalley, 12);
    auto* pFort = new CBuildingConstruction();
    pFort->SetBuilding(GetBuildingDatabase()->Find("fort1"));
    Start(pFort, 1, 31);
    CMissionaryConstruction* pMission = Start(new CMissionaryConstruction(), 1, 200);
    auto* pColonist = new CColonyConstruction();
    pColonist->SetOrigin(&Province(1));
    Start(pColonist, 3, 45);
    // These sizes test the tooltip's figures: a town of 2.5 is shown rounded as 3, and natives of
    // 4.5 are shown in hundreds as 450.
    Province(3).SetCitySize(CFixedPoint(2.5f), false, false);
    Province(3).SetNativeSize(CFixedPoint(4.5f), false);
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    ASSERT_NE(nullptr, pCenter);
    CCotMerchants* pMerchants = pCenter->GetMerchants(Tag("SWE"));
    pMerchants->SetLevel(2);
    pMerchants->AddEnRoute(CDate("1454.2.1"));
    // Added after the later date on purpose: the tooltip must name the earliest arrival,
    // 1454.1.20, and not the first one in the list.
    pMerchants->AddEnRoute(CDate("1454.1.20"));
    // Checks that the colonist is also registered with the country, not just with the province it
    // is heading for.
    ASSERT_EQ(1u, Country("SWE").GetColonyConstructions().size());

    COutliner& outliner = Make({4, 5, 6, 7, 8, 9, 14});
    const std::string sFort = GetBuildingDatabase()->Find("fort1")->GetName().ToStdString();
    // A building row carries the building's name; the other rows here carry the name of the
    // province.
    EXPECT_EQ((std::vector<std::string>{"#Regiments", "4:" + NameOf(1), "#Ships", "5:" + NameOf(4), "#Colonists", "6:" + NameOf(3),
                                        "#Buildings", "7:" + sFort, "#Missions", "8:" + NameOf(1), "#Trade", "9:" + NameOf(1)}),
              Listed());
    const std::pair<int, const char*> aInfo[] = {{4, "30d"}, {5, "12d"}, {6, "45d"}, {7, "31d"}, {8, "200d"}, {9, "2(+2)"}};
    for (const auto& [iCategory, pText] : aInfo)
        EXPECT_EQ(pText, Info(*RowOf(iCategory))) << iCategory;
    // The unit's category picks the icon: infantry 1, a galley 6.
    EXPECT_EQ(1, RowOf(4)->GetWindow()->FindIcon("unit_type")->GetFrame());
    EXPECT_EQ(6, RowOf(5)->GetWindow()->FindIcon("unit_type")->GetFrame());

    // The tooltips, read from the work and the player's country as they are now.
    const std::string sPikes = pPikes->GetName().ToStdString();
    EXPECT_EQ(sPikes + " for " + NameOf(1) + "\nOF: 2\nDF: -1\nOS: 3\nDS: 1\nOM: 4\nDM: 2\nMA: 1", Tip(*RowOf(4), "unit_type"));
    EXPECT_EQ(pGalley->GetName().ToStdString() + " at " + NameOf(4) + "\nCA: 20\nHU: 12\nSA: 8", Tip(*RowOf(5)));
    const CCountry& sweden = Country("SWE");
    EXPECT_EQ("chance " + FormatPercentChance(sweden.GetColonistPlacementChance(Province(3))).ToStdString() + " town 3 natives 450",
              Tip(*RowOf(6)));
    // From 1453.12.20 there are 11 days left in December and 20 in January, which makes 31.
    EXPECT_EQ(NameOf(1) + "\n1454.1.20(31 days)", Tip(*RowOf(7), "info_text"));
    EXPECT_EQ("convert " + FormatPercentChance(sweden.GetMissionaryPlacementChance(Province(1))).ToStdString(), Tip(*RowOf(8)));
    EXPECT_EQ("worth " + CString(pCenter->GetValue(), 2).ToStdString() + " kept 2 share 0.00\n2 coming from "
                  + CDate("1454.1.20").ToLocalizedString().ToStdString(),
              Tip(*RowOf(9)));
    // An empty place without natives.
    Province(3).SetCitySize(CFixedPoint::FromRaw(500), false, false);
    Province(3).SetNativeSize(CFixedPoint(0), false);
    // The town was just set to 500 thousandths, half a unit, and the natives to zero. Both are
    // expected as the word for none and not as a figure.
    EXPECT_NE(std::string::npos, Tip(*RowOf(6)).find("town none natives none")) << Tip(*RowOf(6));

    // A day later every count is one lower; a merchant sent shows at once.
    GetGameState().SetDate(CDate("1453.12.21"));
    pMerchants->AddEnRoute(CDate("1454.3.1"));
    outliner.Update();
    const std::pair<int, const char*> aNextDay[] = {{4, "29d"}, {5, "11d"}, {6, "44d"}, {7, "30d"}, {8, "199d"}, {9, "2(+3)"}};
    for (const auto& [iCategory, pText] : aNextDay)
        EXPECT_EQ(pText, Info(*RowOf(iCategory))) << iCategory;

    // Each leaves with its work: the regiment raised, the ship, the colonist arrived, the
    // fort built, the mission ended, the merchants gone.
    auto* pRow = RowOf(4);
    Finish(1, pRecruit);
    EXPECT_EQ("", Tip(*pRow));        // the work is looked up again: none, no text
    outliner.Update();
    EXPECT_EQ(nullptr, RowOf(4));
    EXPECT_EQ("#Ships", Listed().front());
    Finish(4, pShip);
    Finish(3, pColonist);
    // Deleting the colonist's work must also take it off the country's list, or the country would
    // keep a pointer to freed work.
    EXPECT_TRUE(sweden.GetColonyConstructions().empty());
    Finish(1, pFort);
    Finish(1, pMission);
    // Both the merchants in place and those on the way are removed before the row is expected to
    // leave.
    pMerchants->SetLevel(0);
    pMerchants->ClearEnRoute();
    outliner.Update();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(OutlinerTest, AProvinceWithTwoBuildingsCountsDownToTheLaterOneAndTheTooltipNamesTheFirst)
{
    GetGameState().SetDate(CDate("1460.1.1"));
    const CBuilding* pFort = GetBuildingDatabase()->Find("fort1");
    auto* pFirst = new CBuildingConstruction();
    pFirst->SetBuilding(pFort);
    Start(pFirst, 1, 20);
    auto* pSecond = new CBuildingConstruction();
    pSecond->SetBuilding(pFort);
    Start(pSecond, 1, 50);
    // A colonist of another country that came first is the one a colonist row follows.
    auto* pDanish = new CColonyConstruction();
    // Denmark's colonist goes to the same province and is added first. The row exists because of
    // Sweden's, yet it shows 9 days and not 40.
    Start(pDanish, 3, 9, "DAN");
    auto* pSwedish = new CColonyConstruction();
    Start(pSwedish, 3, 40);
    COutliner& outliner = Make({6, 7, 14});
    // A row per building; both made showing the first building's days.
    ASSERT_EQ(5u, Listed().size()) << Listed().front();
    EXPECT_EQ("9d", Info(*RowOf(6)));
    EXPECT_EQ("20d", Info(*RowOf(7)));
    outliner.Update();
    // Update brings the row to the later end, 50 days, while the tooltip still names the first
    // building with its 20.
    EXPECT_EQ("50d", Info(*RowOf(7)));
    EXPECT_EQ(NameOf(1) + "\n1460.1.21(20 days)", Tip(*RowOf(7)));
    EXPECT_EQ("9d", Info(*RowOf(6)));
    // A click moves the map there and leaves the selection.
    Click(RowOf(7)->GetWindow()->FindButton("outliner_standard"), true);
    EXPECT_EQ(std::vector<std::int32_t>{1}, _pHost->_aiCentred);
    EXPECT_TRUE(_pHost->_Calls.empty());
}

// The log of calls shows two different clicks: the first closes windows, clears, selects and opens
// the panel, the second finds the seat already selected and just opens the panel. The map is
// centred both times.
TEST_F(OutlinerTest, ATradeRowClickSelectsTheSeatUnlessItIsSelectedAndShowsItsPanel)
{
    CCenterOfTrade* pCenter = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    ASSERT_NE(nullptr, pCenter);
    pCenter->GetMerchants(Tag("SWE"))->SetLevel(1);
    Make({9, 14});
    // Attached so that the first click really selects the province, which the second click depends
    // on.
    _pHost->_pSelection = &_Screen._Selection;
    // Without merchants on the way the text has no second line.
    EXPECT_EQ(std::string::npos, Tip(*RowOf(9)).find('\n'));
    Click(RowOf(9)->GetWindow()->FindButton("outliner_standard"));
    EXPECT_EQ((std::vector<std::string>{"close", "clear", "select", "panel"}), _pHost->_Calls);
    EXPECT_TRUE(Province(1).IsSelected());
    _pHost->_Calls.clear();
    Click(RowOf(9)->GetWindow()->FindButton("outliner_standard"));
    EXPECT_EQ(std::vector<std::string>{"panel"}, _pHost->_Calls);
    EXPECT_EQ((std::vector<std::int32_t>{1, 1}), _pHost->_aiCentred);
    _Screen._Selection.Clear();
}

// Takes an army and a navy through a march, losses, a click and the army's destruction. The two
// rows differ on purpose: the navy's movement arrow is refreshed by Show but not by Update.
TEST_F(OutlinerTest, UnitRowsFollowTheirUnitAndGoInertOnceItIsDestroyed)
{
    // 12 regiments of 1,000 and one of 345 give 12,345 men. The navy is counted in ships instead,
    // so its seven show as 7.
    CArmy* pArmy = Raise<CArmy>("SWE", 1, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 345});
    pArmy->SetName(CString("First army"));
    CNavy* pNavy = Raise<CNavy>("SWE", 4, {1000, 1000, 1000, 1000, 1000, 1000, 1000});
    pNavy->SetName(CString("Fleet"));
    CArmy* pOther = Raise<CArmy>("SWE", 4, {800});
    pOther->SetName(CString("Guard"));
    CLeader leader;
    leader.SetName(CString("Horn"));
    // The leader is a local object, so the army may not keep it beyond this test; it is taken off
    // again below.
    pArmy->SetLeader(&leader);
    COutliner& outliner = Make({11, 12, 14});
    // The texts for these two headers are stored in small letters, "armies" and "fleets", and the
    // header raises the first letter.
    EXPECT_EQ((std::vector<std::string>{"#Armies", "11:First army", "11:Guard", "#Fleets", "12:Fleet"}), Listed());
    auto* pArmyRow = static_cast<COutlinerUnitRow*>(RowOf(11));
    auto* pNavyRow = static_cast<COutlinerUnitRow*>(RowOf(12));
    EXPECT_EQ("12,345", Info(*pArmyRow));
    EXPECT_EQ("7", Info(*pNavyRow));
    CIcon* pArmyArrow = pArmyRow->GetWindow()->FindIcon("movment");
    CIcon* pNavyArrow = pNavyRow->GetWindow()->FindIcon("movment");
    EXPECT_FALSE(pArmyArrow->IsShown());
    EXPECT_EQ("army under Horn in " + NameOf(1), Tip(*pArmyRow));
    EXPECT_EQ("navy alone at " + NameOf(4), Tip(*pNavyRow));

    // On the move: the army's arrow shows in the next frame and names the next step, the
    // texts the destination; the navy's arrow waits for the list to show the row again and
    // is not the navy row's to explain.
    pArmy->GetPath().AddTail(2);
    // The path is now 2, then 3: the arrow's tooltip names the next step, 2, and the row's text
    // the destination, 3. The navy's path has a single step, which is also its destination.
    pArmy->GetPath().AddTail(3);
    pNavy->GetPath().AddTail(2);
    // The first regiment drops from 1,000 to 525, so the army shows 12,345 - 475 = 11,870.
    pArmy->GetSubUnits().GetHead()->GetValue()->SetStrength(CFixedPoint::FromRaw(525));
    pArmy->SetName(CString("Old army"));
    pNavyRow->Update();
    EXPECT_FALSE(pNavyArrow->IsShown());
    outliner.Update();
    EXPECT_TRUE(pArmyArrow->IsShown());
    EXPECT_EQ("11,870", Info(*pArmyRow));
    EXPECT_EQ("Old army", pArmyRow->GetWindow()->FindInstantTextBox("entry_text")->GetText().ToStdString());
    EXPECT_EQ("into " + NameOf(2), Tip(*pArmyRow, "movment"));
    EXPECT_EQ("army under Horn in " + NameOf(1) + "\nmarching to " + NameOf(3), Tip(*pArmyRow, "info_text"));
    EXPECT_TRUE(pArmyRow->OwnsWidget(*pArmyArrow));
    // The navy row does not claim its own arrow, so a tooltip search over the list would not reach
    // it through this row.
    EXPECT_FALSE(pNavyRow->OwnsWidget(*pNavyArrow));
    pNavyRow->Show();
    EXPECT_TRUE(pNavyArrow->IsShown());
    EXPECT_EQ("navy alone at " + NameOf(4) + "\nsailing to " + NameOf(2), Tip(*pNavyRow));
    CSubUnit* pLost = pNavy->GetSubUnits().GetHead()->GetValue();
    // Taking the ship out of the navy does not delete it, so the test deletes it itself right
    // after.
    pNavy->RemoveSubUnit(pLost);
    delete pLost;
    outliner.Update();
    EXPECT_EQ("6", Info(*pNavyRow));
    // A march that ended: the arrow goes in the next frame.
    pArmy->GetPath().Clear();
    EXPECT_EQ("", Tip(*pArmyRow, "movment"));
    outliner.Update();
    EXPECT_FALSE(pArmyArrow->IsShown());

    // A click leaves the army the only selected object, even when it was selected with
    // others, and moves the map to it.
    _pHost->_pSelection = &_Screen._Selection;
    // Another army is selected beside the one to be clicked, so the test shows that the click
    // leaves a single object and not simply one more.
    _Screen._Selection.Add(pOther);
    _Screen._Selection.Add(pArmy);
    Click(pArmyRow->GetWindow()->FindButton("outliner_standard"), true);
    // The army was already selected, so it is deselected first. Then the windows are closed, the
    // rest of the selection is cleared and the army is selected anew.
    EXPECT_EQ((std::vector<std::string>{"deselect", "close", "clear", "select"}), _pHost->_Calls);
    ASSERT_EQ(1, _Screen._Selection.GetObjects().GetCount());
    EXPECT_EQ(pArmy, _Screen._Selection.GetObjects().GetHead()->GetValue());
    EXPECT_EQ(std::vector<std::int32_t>{1}, _pHost->_aiCentred);
    _Screen._Selection.Clear();
    // Detached while both still exist, before the army is deleted and before the leader goes out
    // of scope.
    pArmy->SetLeader(nullptr);

    // Destroyed between two frames: no text, no click, and the next update drops the row.
    Country("SWE").GetUnits().Remove(Country("SWE").GetUnits().Find(pArmy));
    delete pArmy;
    // The row has not been updated since, yet it reports no unit instead of a stale pointer. The
    // empty tooltip and the ignored click below depend on this.
    EXPECT_EQ(nullptr, pArmyRow->GetUnit());
    EXPECT_EQ("", Tip(*pArmyRow));
    _pHost->_Calls.clear();
    Click(pArmyRow->GetWindow()->FindButton("outliner_standard"));
    EXPECT_TRUE(_pHost->_Calls.empty());
    outliner.Update();
    // The header for armies stays because the second army is still listed under it.
    EXPECT_EQ((std::vector<std::string>{"#Armies", "11:Guard", "#Fleets", "12:Fleet"}), Listed());
}
