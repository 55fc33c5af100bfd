// The battle and siege windows on the GUI harness over the small world: the bundled window
// types' contract, a land and a naval battle between two countries a side (commanders, flags,
// morale bars, counters, totals, modifier boxes, the ship lists and their rebuild), the
// tooltips, the noises of a seeded window generator, the close request, and the siege window's
// assault rules and its end.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "command/assaultcommand.h"
#include "country/country.h"
#include "country/leader.h"
#include "database/unittype.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "panelharness.h"
#include "panels/combatview.h"
#include "panels/siegeview.h"
#include "render/color.h"
#include "render/graphicsobject.h"
#include "windowcontract.h"

namespace combatviewtest
{
using namespace paneltest;
using guiharness::EWindowChild;

// Localisation lines in the form key;text;filler. The lower-case keys dice and crossing match the
// names of the modifier boxes and give the tooltip's first text. COMBAT_DICE and COMBAT_CROSSING
// give the delayed text. In NAVY_COMBAT_TOOLTIP the view fills $TYPE$ and $STR$, which is how
// "Carrack at 73%" comes about further down.
const char* const TEXTS = "NO_COMMANDER;No commander;x\n"
                          "MORALE;Morale;x\n"
                          "dice;Dice;x\n"
                          "crossing;Crossing;x\n"
                          "COMBAT_DICE;The roll;x\n"
                          "COMBAT_CROSSING;Across a river;x\n"
                          "NAVY_COMBAT_TOOLTIP;$TYPE$ at $STR$;x\n"
                          "carrack;Carrack;x\n";

// Sound ids of the battle's names; every id plays until the test ends it.
enum ESoundId
{
    // The noise families lie ten apart, so five variants each never overlap and a plain range
    // check tells which family an id belongs to.
    LAND = 20,
    NAVAL = 21,
    SWORD = 30,     // 30..34 swordhit_1..5
    MUSKET = 40,
    CANNON = 50
};

// Recording sound system. It adds to its base the looped starts, the faded ids and the set of ids
// still fading, so a test can tell a background loop from a single noise.
class CBattleSounds : public CPlayingSounds
{
public:
    void Play(std::int32_t iId, std::int32_t iLoop) override
    {
        StartSound(iId, iLoop, 0, 0);
        // Only a loop value of 1 marks a background. Single noises are therefore absent from
        // _aiLooped and are read from _aiStarted instead.
        if (iLoop == 1)
            _aiLooped.push_back(iId);
        // A sound that starts again no longer counts as fading. The last check of the noise test,
        // where the land background comes back after its fade, depends on this.
        _Fading.erase(iId);
    }
    // Records the request and nothing more: the id is not stopped here, so a faded background goes
    // on as playing until a test calls Stop.
    void FadeOut(std::int32_t iId) override
    {
        _aiFaded.push_back(iId);
        _Fading.insert(iId);
    }
    bool IsFading(std::int32_t iId) override { return _Fading.count(iId) != 0; }

    std::vector<std::int32_t> _aiLooped;
    std::vector<std::int32_t> _aiFaded;
    // Ids faded since their last start. _aiFaded, in contrast, keeps the whole history in order,
    // repeats included.
    std::set<std::int32_t> _Fading;
};

// Reads a whole file from the game's interface directory, byte for byte. A file that cannot be
// opened gives an empty string rather than an error, so the caller has to check for that.
std::string ReadGameFile(const char* pName)
{
    std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/" + pName, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Fixture for both windows; the siege fixture derives from it. It supplies the recording sounds,
// one unit type for each tested category, a war with two countries on each side, and helpers to
// raise units, open a view and read its elements.
class CombatViewTest : public CPanelTest
{
protected:
    CombatViewTest() : CPanelTest(TEXTS) {}

    void SetUp() override
    {
        CPanelTest::SetUp();
        const std::string sGui = ReadGameFile("combat.gui");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing interface
        // file shows up here and not as null windows later on. TearDown still runs.
        ASSERT_FALSE(sGui.empty());
        AddSprites(sGui);
        _pHarness->ReadGui(sGui, "interface\\combat.gui");
        // The same object is reached through three pointers: the sound holder's, the base
        // fixture's _pSounds, and _pBattleSounds, which gives access to the extra lists.
        _pBattleSounds = new CBattleSounds();
        SetSoundSystem(_pBattleSounds);
        _pSounds = _pBattleSounds;
        // The names must be registered before a view is opened, because the view starts its
        // background loop on construction, before any Update.
        GetSoundManager().Insert(CString("battle_background"), LAND);
        GetSoundManager().Insert(CString("battle_background_naval"), NAVAL);
        for (int n = 1; n <= 5; ++n)
        {
            // Variants are numbered from 1 and ids from the family's base, so musket_3 becomes 40
            // + 3 - 1 = 42.
            GetSoundManager().Insert(CString("battle_event_swordhit_") + CString(n), SWORD + n - 1);
            GetSoundManager().Insert(CString("battle_event_musket_") + CString(n), MUSKET + n - 1);
            // The fourth cannon is missing from the bundle in one test.
            if (n != 4)
                GetSoundManager().Insert(CString("battle_event_cannon_") + CString(n), CANNON + n - 1);
        }
        // The numbers 1 to 4 belong to the types themselves and are separate from the category
        // named by the last argument. The carrack's 3 is the frame its row in the ship list must
        // show.
        _pInfantry = AddCategoryType("foot", 1, "infantry");
        _pCavalry = AddCategoryType("horse", 2, "cavalry");
        _pCarrack = AddCategoryType("carrack", 3, "big_ship");
        _pGalley = AddCategoryType("galley", 4, "galley");
        // The second country on each side lets a test add an ally: Norway beside Sweden, Poland
        // beside Denmark.
        StartWar("War", {"SWE", "NOR"}, {"DAN", "POL"});
        // A fixed colour with three different channels, so the tint test can tell red, green and
        // blue apart if they were swapped.
        Country("SWE").SetColor(CDataColor(0.1f, 0.2f, 0.9f, 1.0f));
    }

    // The views go first. Destroying a battle view fades its background, which needs the sound
    // system, and the views refer to battles that the manager's reset lets go.
    void TearDown() override
    {
        _pView.reset();
        _pSiegeView.reset();
        GetGameState().GetCombatManager().Reset();
        CPanelTest::TearDown();
    }

    // A unit of the country in province 1 whose regiments or ships carry ids and a type.
    template <typename TUnit>
    TUnit* Raise(const char* pTag, const CUnitType* pType, std::initializer_list<std::int32_t> aiStrengths)
    {
        // Province 1 is also where Battle() creates its combat, so units raised here stand on the
        // battlefield from the start.
        TUnit* pUnit = RaiseUnit<TUnit>(pTag, 1, aiStrengths);
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            pSubUnit->SetUnitType(pType);
            // The counter runs on across all units of a test, so ids and names stay unique between
            // armies. It is raised before use, so the first number is 1 and no unit gets the 0
            // that marks an empty counter.
            ++_iSubUnits;
            pSubUnit->Register(CId(4713, _iSubUnits), CString("S") + CString(static_cast<int>(_iSubUnits)));
            pSubUnit->SetName(CString("Ship ") + CString(static_cast<int>(_iSubUnits)));
        }
        return pUnit;
    }

    // Creates the battle in province 1. More units than the two passed in may take part: an ally
    // already in the province joins, as the side panel test shows with the Norwegians.
    std::shared_ptr<CCombat> Battle(int iKind, CUnit* pAttacker, CUnit* pDefender)
    {
        return GetGameState().GetCombatManager().CreateCombat(&Province(1), iKind, pAttacker, pDefender);
    }

    void Open(const std::shared_ptr<CCombat>& pBattle)
    {
        // The new view is built before the assignment destroys an old one, so the old view's fade
        // would come after the new view's start. Tests that open a second view reset _pView first
        // to keep the order of sounds clear.
        _pView = std::make_unique<CCombatView>(_Host, pBattle);
        // A fixed seed makes the choice and timing of noises repeat from run to run, which the
        // counts and the set of heard ids rely on.
        _pView->GetRandom().Seed(1);
    }

    // Looks the panel up afresh on each call, so the result is valid only while the current view's
    // window exists.
    CWindow* Side(bool bAttacker) const { return _pView->GetWindow()->FindWindow(CString(bAttacker ? "attacker" : "defender")); }
    static std::string Text(CWindow* pWindow, const char* pName)
    {
        CTextBox* pBox = pWindow != nullptr ? pWindow->FindTextBox(CString(pName)) : nullptr;
        return pBox != nullptr ? pBox->GetText().ToStdString() : std::string("<none>");
    }
    // A click where the element stands on the screen (its window's place added).
    void ClickOnScreen(const CGuiElement& element)
    {
        const CPoint16 at = element.GetScreenPosition();
        // Aims at the middle of the element: an element at (100, 50) of size 20 by 10 is clicked
        // at (110, 55). Press and release at the same spot make up one click.
        _pHarness->MoveTo(at.x + element.GetSize().x / 2, at.y + element.GetSize().y / 2);
        _pHarness->Press();
        _pHarness->Release();
    }
    static CIcon* Icon(CWindow* pWindow, const char* pName) { return pWindow->FindIcon(CString(pName)); }
    // Counters are named by row and position, such as front_3 or back_0. The result is null both
    // when there is no such child and when it is not an icon.
    static CIcon* Counter(CWindow* pSide, const char* pRow, int i)
    {
        return dynamic_cast<CIcon*>(pSide->FindChild(CString(pRow) + CString(i)));
    }

    CBattleSounds* _pBattleSounds = nullptr;    // owned by the sound holder
    CUnitType* _pInfantry = nullptr;
    CUnitType* _pCavalry = nullptr;
    CUnitType* _pCarrack = nullptr;
    CUnitType* _pGalley = nullptr;
    // Number of the last regiment or ship registered. Code that creates a sub-unit by hand must
    // raise it too, or two sub-units would share an id.
    std::uint32_t _iSubUnits = 0;
    std::unique_ptr<CCombatView> _pView;
    std::unique_ptr<CSiegeView> _pSiegeView;
};

// Builds each window type from the real interface file and checks that the children the views look
// up by name exist with the right kind. A renamed or missing element in that file fails here by
// name.
TEST_F(CombatViewTest, TheBundledWindowTypesHoldWhatTheWindowsFind)
{
    using C = guiharness::SWindowChild;
    const struct
    {
        const char* pType;
        std::vector<C> aChildren;
    } aContracts[] = {
        {"combat",
         {{EWindowChild::_WINDOW_, "attacker"}, {EWindowChild::_WINDOW_, "defender"}, {EWindowChild::_WINDOW_, "naval"},
          {EWindowChild::_ICON_, "combat_bg"}, {EWindowChild::_ICON_, "combat_naval_bg"},
          {EWindowChild::_ICON_, "combat_terrain1"}, {EWindowChild::_ICON_, "combat_terrain2"},
          {EWindowChild::_TEXT_BOX_, "label_battlename"}, {EWindowChild::_TEXT_BOX_, "phase_name"},
          {EWindowChild::_BUTTON_, "closebutton"}}},
        {"combat_modifier", {{EWindowChild::_ICON_, "modifier_icon"}, {EWindowChild::_TEXT_BOX_, "modifier_value"}}},
        {"ship_unit", {{EWindowChild::_INSTANT_TEXT_BOX_, "ship_name"}, {EWindowChild::_ICON_, "navy_icon"}}},
        {"siege",
         {{EWindowChild::_TEXT_BOX_, "label_siegename"}, {EWindowChild::_BUTTON_, "assault_button"},
          {EWindowChild::_BUTTON_, "closebutton"}, {EWindowChild::_ICON_, "siege_town"},
          {EWindowChild::_ICON_, "attacker_shield"}, {EWindowChild::_ICON_, "defender_shield"},
          {EWindowChild::_TEXT_BOX_, "attacker_attrition_value"}, {EWindowChild::_TEXT_BOX_, "wall_size"},
          {EWindowChild::_TEXT_BOX_, "attacker_morale_text"}, {EWindowChild::_TEXT_BOX_, "defender_morale_text"},
          {EWindowChild::_ICON_, "attacker_morale"}, {EWindowChild::_ICON_, "defender_morale"},
          {EWindowChild::_ICON_, "unit_type_1"}, {EWindowChild::_ICON_, "unit_type_2"}, {EWindowChild::_ICON_, "unit_type_3"},
          {EWindowChild::_TEXT_BOX_, "attacker_unit1_value"}, {EWindowChild::_TEXT_BOX_, "attacker_unit2_value"},
          {EWindowChild::_TEXT_BOX_, "attacker_unit3_value"}, {EWindowChild::_TEXT_BOX_, "garrison_value"},
          {EWindowChild::_ICON_, "has_assault"}, {EWindowChild::_ICON_, "has_breach"},
          {EWindowChild::_TEXT_BOX_, "defender_status"}}},
    };
    for (const auto& contract : aContracts)
    {
        // A fresh string for each contract, so the problems of one window type are not reported
        // again under the next.
        std::string sProblems;
        CWindow* pWindow = guiharness::MakeWindow(_pHarness->Manager(), contract.pType, contract.aChildren, sProblems,
                                                  &_pHarness->Scene());
        EXPECT_NE(nullptr, pWindow) << contract.pType;
        EXPECT_EQ("", sProblems) << contract.pType;
        if (pWindow != nullptr)
            pWindow->Close();
    }
    // Each side panel, and the ship lists.
    std::string sProblems;
    // Built with an empty contract, since the elements checked next lie inside nested windows and
    // are looked up by hand.
    CWindow* pBattle = guiharness::MakeWindow(_pHarness->Manager(), "combat", {}, sProblems, &_pHarness->Scene());
    ASSERT_NE(nullptr, pBattle);
    for (const char* pSide : {"attacker", "defender"})
    {
        CWindow* pPanel = pBattle->FindWindow(CString(pSide));
        ASSERT_NE(nullptr, pPanel);
        for (const char* pName : {"leader_icon", "shield", "morale", "unit_type_1", "unit_type_2", "unit_type_3", "unit_type_4"})
            EXPECT_NE(nullptr, pPanel->FindIcon(CString(pName))) << pSide << " " << pName;
        for (const char* pName : {"leader_name", "morale_label", "unit_type_1_value", "unit_type_2_value", "unit_type_3_value",
                                  "unit_type_4_value"})
            EXPECT_NE(nullptr, pPanel->FindTextBox(CString(pName))) << pSide << " " << pName;
    }
    CWindow* pNaval = pBattle->FindWindow(CString("naval"));
    ASSERT_NE(nullptr, pNaval);
    // The cast also fails when an element of that name exists but is not a CListBox, the class
    // whose rows the naval test walks.
    EXPECT_NE(nullptr, dynamic_cast<CListBox*>(pNaval->FindListBox(CString("left_side"))));
    EXPECT_NE(nullptr, dynamic_cast<CListBox*>(pNaval->FindListBox(CString("right_side"))));
    pBattle->Close();
}

TEST_F(CombatViewTest, ASidePanelShowsCommanderFlagMoraleTotalsAndCounters)
{
    // The base value has to be loaded before the countries recompute their modifiers, as the
    // highest morale of 2.5 expected below comes from it.
    LoadBaseValues("land_morale = 2.5");
    for (const char* pTag : {"SWE", "NOR", "DAN", "POL"})
        Country(pTag).UpdateModifiers();
    // 12.05 of infantry (one regiment at half strength, to read its tint) and 0.45 of horse
    // against fifteen regiments, 0.45 of infantry, wide enough to put every Swede in line.
    CArmy* pSwedes = Raise<CArmy>("SWE", _pInfantry, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500, 550});
    CArmy* pNorwegians = Raise<CArmy>("NOR", _pCavalry, {450});
    CArmy* pDanes = Raise<CArmy>("DAN", _pInfantry, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30});
    // Both attacking armies get the same morale of 2, so the side's average is 2 however the
    // regiments are weighted.
    for (CArmy* pArmy : {pSwedes, pNorwegians})
        for (CSubUnit* pRegiment : pArmy->GetSubUnits())
            pRegiment->SetMorale(CFixedPoint(2));
    for (CSubUnit* pRegiment : pDanes->GetSubUnits())
        pRegiment->SetMorale(CFixedPoint(3));
    // Index 11 is the twelfth regiment, the one with 500 men.
    const CSubUnit* pHalf = pSwedes->GetSubUnit(11);
    // The Danes have an admiral in command, of Denmark's own history.
    CLeader* pLeader = new CLeader();
    pLeader->SetName(CString("Ole"));
    // The type also picks the portrait: type 1 is expected to show as frame 2 below.
    pLeader->SetType(1);
    pLeader->AssignNewId();
    Country("DAN").AddLeader(pLeader, Today(), true);
    pDanes->SetLeader(pLeader);
    const std::shared_ptr<CCombat> pBattle = Battle(CCombat::_KIND_LAND_, pSwedes, pDanes);
    // Only the Swedes were passed in, so a count of 2 proves that the Norwegians in the same
    // province joined. The cavalry total of 450 depends on it.
    ASSERT_EQ(2, pBattle->GetAttacker().GetUnits().GetCount());
    Open(pBattle);
    _pView->Update();
    CWindow* pAttacker = Side(true);
    CWindow* pDefender = Side(false);
    // No leader, but countries (the flags are the program test's: the harness's sprites keep
    // no owner).
    EXPECT_EQ("No commander", Text(pAttacker, "leader_name"));
    EXPECT_EQ("Ole", Text(pDefender, "leader_name"));
    EXPECT_EQ(2, Icon(pDefender, "leader_icon")->GetFrame());
    EXPECT_EQ("Morale", Text(pAttacker, "morale_label"));
    // 2.0 of 2.5 fills four fifths; the Danes' 3.0 above every country's morale fills all.
    EXPECT_EQ(80, Icon(pAttacker, "morale")->GetFrame());
    EXPECT_EQ(100, Icon(pDefender, "morale")->GetFrame());
    EXPECT_FLOAT_EQ(2.5f, _pView->GetMaxMorale(*pBattle));
    // Horse, foot, guns; no fourth slot on land.
    EXPECT_EQ("450", Text(pAttacker, "unit_type_1_value"));
    // 11 x 1000 + 500 + 550 = 12,050, shown with a thousands separator. All regiments of the side
    // count.
    EXPECT_EQ("12,050", Text(pAttacker, "unit_type_2_value"));
    EXPECT_EQ("0", Text(pAttacker, "unit_type_3_value"));
    EXPECT_EQ("450", Text(pDefender, "unit_type_2_value"));
    // Slot order and frame order differ. The frame is the category plus one, so the first slot,
    // horse, shows frame 2 and the second, foot, shows frame 1.
    EXPECT_EQ(2, Icon(pAttacker, "unit_type_1")->GetFrame());
    EXPECT_EQ(1, Icon(pAttacker, "unit_type_2")->GetFrame());
    EXPECT_FALSE(Icon(pAttacker, "unit_type_4")->IsShown());
    EXPECT_FALSE(pAttacker->FindTextBox(CString("unit_type_4_value"))->IsShown());
    // The half-strength regiment's counter: Sweden's colour at 0.2 + 0.8 x 0.5.
    const auto& swedes = static_cast<const CLandCombatSide&>(pBattle->GetAttacker());
    int iFound = 0;
    for (int i = 0; i < CCombatView::_COUNTERS_; ++i)
    {
        // Walks both lines position by position and compares each counter with whatever the battle
        // holds there, so the test does not depend on how the regiments were deployed.
        for (bool bFront : {true, false})
        {
            const CSubUnit* pRegiment = bFront ? swedes.GetFront(i) : swedes.GetBack(i);
            CIcon* pCounter = Counter(pAttacker, bFront ? "front_" : "back_", i);
            ASSERT_NE(nullptr, pCounter);
            const CColor* pColour = pCounter->GetSprite()->GetColor();
            if (pRegiment == nullptr)
            {
                // An empty position keeps its counter: its owner name carries the zero id, and it
                // is white at alpha 0.2, the value the strength formula gives for no men.
                EXPECT_EQ("regiment.0.0", pCounter->GetOwnerName().ToStdString());
                EXPECT_FLOAT_EQ(0.2f, pColour->GetAlpha());
                EXPECT_FLOAT_EQ(1.0f, pColour->GetRed());
                continue;
            }
            // The owner name carries both parts of the id given in Raise(), for example
            // regiment.4713.12.
            EXPECT_EQ("regiment.4713." + std::to_string(pRegiment->GetId().GetNumber()), pCounter->GetOwnerName().ToStdString());
            EXPECT_EQ(pRegiment->GetUnitType()->GetCategory() + 1, pCounter->GetFrame());
            if (pRegiment == pHalf)
            {
                ++iFound;
                EXPECT_FLOAT_EQ(0.1f, pColour->GetRed());
                EXPECT_FLOAT_EQ(0.2f, pColour->GetGreen());
                EXPECT_FLOAT_EQ(0.9f, pColour->GetBlue());
                EXPECT_NEAR(0.6f, pColour->GetAlpha(), 1e-6);
            }
        }
    }
    // Without this count the tint checks would pass unnoticed if the half-strength regiment stood
    // on neither line. It also shows that the regiment appears only once.
    EXPECT_EQ(1, iFound);
    // Position 30 of a line has no counter.
    EXPECT_EQ(nullptr, pAttacker->FindChild(CString("front_30")));
    // A land battle hides the ships and their background.
    EXPECT_FALSE(_pView->GetWindow()->FindWindow(CString("naval"))->IsShown());
    EXPECT_FALSE(Icon(_pView->GetWindow(), "combat_naval_bg")->IsShown());
    EXPECT_TRUE(Icon(_pView->GetWindow(), "combat_bg")->IsShown());
}

TEST_F(CombatViewTest, ASideWithoutLeaderOrCountryKeepsItsTextsAndAnEmptyBar)
{
    // A battle whose sides nobody joined.
    const std::shared_ptr<CCombat> pBattle = std::make_shared<CLandCombat>();
    pBattle->CreateSides();
    pBattle->SetLocation(&Province(1));
    Open(pBattle);
    CWindow* pAttacker = Side(true);
    // A marker text: if it is still there after the update, the view left the box alone instead of
    // clearing it or writing "No commander".
    pAttacker->FindTextBox(CString("leader_name"))->SetText(CString("before"));
    _pView->Update();
    EXPECT_EQ("before", Text(pAttacker, "leader_name"));
    // No units: an empty bar.
    EXPECT_EQ(0, Icon(pAttacker, "morale")->GetFrame());
}

TEST_F(CombatViewTest, TheModifierBoxesLineUpInTheBattlesOrderAndExplainThemselves)
{
    CArmy* pSwedes = Raise<CArmy>("SWE", _pInfantry, {1000});
    CArmy* pDanes = Raise<CArmy>("DAN", _pInfantry, {1000});
    std::shared_ptr<CCombat> pBattle = Battle(CCombat::_KIND_LAND_, pSwedes, pDanes);
    // The attackers came from nowhere: a crossing from the sea, after the dice.
    pBattle->GetAttacker().SetDice(7);
    pBattle->GetAttacker().CalcDayResult(2, pBattle->GetDefender());
    // Two records, dice and then crossing. The positions checked below assume this number and
    // order.
    ASSERT_EQ(2, pBattle->GetAttacker().GetDayModifiers().GetCount());
    Open(pBattle);
    _pView->Update();
    CWindow* pAttacker = Side(true);
    auto* pDice = dynamic_cast<CWindow*>(pAttacker->FindChild(CString("dice")));
    auto* pCrossing = dynamic_cast<CWindow*>(pAttacker->FindChild(CString("crossing")));
    ASSERT_NE(nullptr, pDice);
    ASSERT_NE(nullptr, pCrossing);
    EXPECT_TRUE(pDice->IsShown());
    EXPECT_TRUE(pCrossing->IsShown());
    // These boxes exist although the day has no such modifier; they are only hidden. That is why
    // they can be looked up and dereferenced here.
    for (const char* pHidden : {"shock", "fire", "terrain"})
        EXPECT_FALSE(pAttacker->FindChild(CString(pHidden))->IsShown()) << pHidden;
    // modifier_start (4, 106), one step of 44 to the right.
    EXPECT_EQ(4, pDice->GetPosition().x);
    EXPECT_EQ(106, pDice->GetPosition().y);
    EXPECT_EQ(48, pCrossing->GetPosition().x);
    EXPECT_EQ("7", Text(pDice, "modifier_value"));
    EXPECT_EQ("-2", Text(pCrossing, "modifier_value"));
    EXPECT_EQ(1, Icon(pDice, "modifier_icon")->GetFrame());
    EXPECT_EQ(5, Icon(pCrossing, "modifier_icon")->GetFrame());
    // Tooltips: the localised key, a blank, the value; the box's explanation after the delay.
    const CTooltip dice = _pView->GetTooltip(*Icon(pDice, "modifier_icon"));
    EXPECT_EQ("Dice 7", dice._sText.ToStdString());
    EXPECT_EQ("The roll", dice._sDelayedText.ToStdString());
    const CTooltip crossing = _pView->GetTooltip(*Icon(pCrossing, "modifier_icon"));
    EXPECT_EQ("Crossing -2", crossing._sText.ToStdString());
    EXPECT_EQ("Across a river", crossing._sDelayedText.ToStdString());
    // A hidden box has no record: nothing; nor have the leader and the bar.
    auto* pShock = dynamic_cast<CWindow*>(pAttacker->FindChild(CString("shock")));
    EXPECT_TRUE(_pView->GetTooltip(*Icon(pShock, "modifier_icon"))._sText.IsEmpty());
    EXPECT_TRUE(_pView->GetTooltip(*Icon(pAttacker, "morale"))._sText.IsEmpty());
    EXPECT_TRUE(_pView->GetTooltip(*Icon(pAttacker, "leader_icon"))._sText.IsEmpty());
    // The window's elements carry its word; the counters their regiment's.
    EXPECT_EQ("combat_view", Icon(pDice, "modifier_icon")->GetOwnerName().ToStdString());
    EXPECT_EQ("combat_view", _pView->GetWindow()->FindButton(CString("closebutton"))->GetOwnerName().ToStdString());
    // Once the battle is gone nothing is read: empty tooltips, no refresh.
    GetGameState().GetCombatManager().Reset();
    // The manager and this test each hold a reference, and both must go. The null subject then
    // proves that the view itself does not keep the battle alive.
    pBattle.reset();
    ASSERT_EQ(nullptr, _pView->GetSubject());
    EXPECT_TRUE(_pView->GetTooltip(*Icon(pDice, "modifier_icon"))._sText.IsEmpty());
    // Passes if it returns without touching the battle that no longer exists.
    _pView->Update();
}

TEST_F(CombatViewTest, ANavalBattleListsTheShipsAndRebuildsOnACountChange)
{
    // The second ship's 734 of 1000 is there for the percentage: 73.4 is shown as 73%, without
    // decimals.
    CNavy* pSwedes = Raise<CNavy>("SWE", _pCarrack, {1000, 734});
    CNavy* pDanes = Raise<CNavy>("DAN", _pGalley, {1000});
    const std::shared_ptr<CCombat> pBattle = Battle(CCombat::_KIND_NAVAL_, pSwedes, pDanes);
    Open(pBattle);
    _pView->Update();
    CWindow* pWindow = _pView->GetWindow();
    // The land's pictures go, the ships' stay.
    for (const char* pHidden : {"combat_bg", "combat_terrain1", "combat_terrain2"})
        EXPECT_FALSE(Icon(pWindow, pHidden)->IsShown()) << pHidden;
    EXPECT_TRUE(pWindow->FindWindow(CString("naval"))->IsShown());
    EXPECT_TRUE(Icon(pWindow, "combat_naval_bg")->IsShown());
    // Four slots of ship counts, frames category + 1.
    CWindow* pAttacker = Side(true);
    // Ships are counted, not their strength: two carracks in the first slot, while the Danish
    // galley appears in the third.
    EXPECT_EQ("2", Text(pAttacker, "unit_type_1_value"));
    EXPECT_EQ("0", Text(pAttacker, "unit_type_3_value"));
    EXPECT_EQ("1", Text(Side(false), "unit_type_3_value"));
    EXPECT_TRUE(Icon(pAttacker, "unit_type_4")->IsShown());
    EXPECT_EQ(7, Icon(pAttacker, "unit_type_4")->GetFrame());
    // In a naval battle the regiment counters are not there at all, unlike the pictures above,
    // which are merely hidden.
    EXPECT_EQ(nullptr, pAttacker->FindChild(CString("front_0")));
    // The rows: name and the type's number; the ship's tooltip by id.
    CListBox* pLeft = _pView->GetShipList(true);
    CListBox* pRight = _pView->GetShipList(false);
    ASSERT_EQ(2, pLeft->GetRowCount());
    ASSERT_EQ(1, pRight->GetRowCount());
    // Rows follow the fleet's order, so the last of two rows belongs to sub-unit 1.
    auto* pSecond = dynamic_cast<CShipUnitEntry*>(pLeft->GetRows().GetTail()->GetValue());
    ASSERT_NE(nullptr, pSecond);
    CInstantTextBox* pName = pSecond->GetWindow()->FindInstantTextBox(CString("ship_name"));
    EXPECT_EQ(pSwedes->GetSubUnit(1)->GetName().ToStdString(), pName->GetText().ToStdString());
    EXPECT_EQ(3, pSecond->GetWindow()->FindIcon(CString("navy_icon"))->GetFrame());
    // Rows carry their own word instead of combat_view. Name and icon of a row both lead to the
    // same ship's tooltip, as checked below.
    EXPECT_EQ("navy_option", pName->GetOwnerName().ToStdString());
    const CTooltip ship = _pView->GetTooltip(*pName);
    EXPECT_EQ(pSwedes->GetSubUnit(1)->GetName().ToStdString(), ship._sText.ToStdString());
    EXPECT_EQ("Carrack at 73%", ship._sDelayedText.ToStdString());
    EXPECT_EQ(ship._sText, _pView->GetTooltip(*pSecond->GetWindow()->FindIcon(CString("navy_icon")))._sText);
    // Three joining ships append in their fleet's order.
    CNavy* pJoining = Raise<CNavy>("POL", _pGalley, {1000, 1000, 1000});
    // Added straight to the defending side, so the view learns of it only by comparing ship counts
    // in its next update.
    pBattle->AddDefenderUnit(pJoining);
    _pView->Update();
    ASSERT_EQ(4, pRight->GetRowCount());
    int iRow = 0;
    for (CListEntry* pRow : pRight->GetRows())
    {
        // Row 0 is still the first Danish ship, so the Poles are shifted by one: row 3 is their
        // sub-unit 2.
        const CSubUnit* pExpected = iRow == 0 ? pDanes->GetSubUnit(0) : pJoining->GetSubUnit(iRow - 1);
        EXPECT_EQ(pExpected->GetId(), static_cast<CShipUnitEntry*>(pRow)->GetShipId()) << iRow;
        ++iRow;
    }
    EXPECT_EQ(4, _pView->GetDefenderShips());
    // A lost ship rebuilds both lists.
    CListEntry* pOldRight = pRight->GetRows().GetHead()->GetValue();
    CSubUnit* pLost = pSwedes->GetSubUnit(0);
    // Removing a ship hands it back to the caller, who has to delete it.
    pSwedes->RemoveSubUnit(pLost);
    delete pLost;
    _pView->Update();
    EXPECT_EQ(1, pLeft->GetRowCount());
    EXPECT_EQ(1, _pView->GetAttackerShips());
    // The right side lost no ship, yet its first row is a new object: a drop on one side rebuilds
    // both lists.
    EXPECT_NE(pOldRight, pRight->GetRows().GetHead()->GetValue());
    // A swap that keeps the counts keeps the rows: the gone ship's row answers nothing.
    auto* pKept = static_cast<CShipUnitEntry*>(pLeft->GetRows().GetHead()->GetValue());
    CSubUnit* pSwapped = pSwedes->GetSubUnit(0);
    pSwedes->RemoveSubUnit(pSwapped);
    delete pSwapped;
    auto* pNew = new CShip();
    pNew->SetUnitType(_pCarrack);
    // The new ship needs an id of its own. The kept row still holds the old id, and its lookup has
    // to find nothing.
    pNew->Register(CId(4713, ++_iSubUnits), CString());
    pSwedes->AddSubUnit(pNew);
    _pView->Update();
    // One ship went and one came between two updates, so the count stayed at 1 and the view saw no
    // reason to rebuild.
    ASSERT_EQ(pKept, pLeft->GetRows().GetHead()->GetValue());
    EXPECT_TRUE(_pView->GetTooltip(*pKept->GetWindow()->FindInstantTextBox(CString("ship_name")))._sText.IsEmpty());
}

TEST_F(CombatViewTest, TheNoisesFollowKindAndPhaseOneAtATimeFromTheWindowsOwnGenerator)
{
    CArmy* pSwedes = Raise<CArmy>("SWE", _pInfantry, {1000});
    CArmy* pDanes = Raise<CArmy>("DAN", _pInfantry, {1000});
    const std::shared_ptr<CCombat> pLand = Battle(CCombat::_KIND_LAND_, pSwedes, pDanes);
    // Taken after the battle is created and before the view opens, so a difference at the end can
    // only come from the view and its updates.
    const std::uint32_t iGameState = GetGlobalRandom().GetState();
    const std::uint32_t iGameDraws = GetRandomCallCount();
    Open(pLand);
    // The background loop is already running although Update has not been called yet.
    EXPECT_EQ(std::vector<std::int32_t>{LAND}, _pBattleSounds->_aiLooped);
    // A minute of frames: each noise plays alone, each a sword hit of the opening shock phase.
    ASSERT_EQ(1, pLand->GetPhase());
    int iNoises = 0;
    for (int iFrame = 0; iFrame < 3600; ++iFrame)
    {
        // The number of starts before the update is how a new noise is noticed. Frames without one
        // are skipped.
        const std::size_t iBefore = _pBattleSounds->_aiStarted.size();
        _pView->Update();
        if (_pBattleSounds->_aiStarted.size() == iBefore)
            continue;
        ++iNoises;
        const std::int32_t iId = _pBattleSounds->_aiStarted.back();
        EXPECT_TRUE(iId >= SWORD && iId < SWORD + 5) << iId;
        // Nothing new while it plays.
        _pView->Update();
        EXPECT_EQ(iBefore + 1, _pBattleSounds->_aiStarted.size());
        _pBattleSounds->Stop(iId);
    }
    EXPECT_GT(iNoises, 100);
    // The view draws from its own generator. Any draw from the game's would alter the course of
    // the game just because a window is open, so both state and call count must be unchanged.
    EXPECT_EQ(iGameState, GetGlobalRandom().GetState());
    EXPECT_EQ(iGameDraws, GetRandomCallCount());
    // Reset before the next Open, so the fade of the land background can be checked by itself.
    _pView.reset();
    EXPECT_EQ(std::vector<std::int32_t>{LAND}, _pBattleSounds->_aiFaded);
    // A naval battle always shoots; the missing fourth cannon plays nothing and logs nothing.
    CNavy* pShips = Raise<CNavy>("SWE", _pCarrack, {1000});
    CNavy* pEnemy = Raise<CNavy>("DAN", _pCarrack, {1000});
    const std::shared_ptr<CCombat> pNaval = Battle(CCombat::_KIND_NAVAL_, pShips, pEnemy);
    // Lines logged before this point are left out, so only what the naval window causes is
    // searched.
    const std::size_t iLogged = Lines(_LOG_QUENDRAVEL_ERROR_).size();
    Open(pNaval);
    EXPECT_EQ(NAVAL, _pBattleSounds->_aiLooped.back());
    std::set<std::int32_t> heard;
    // Each noise is stopped at once, so 1200 frames give enough draws to hear all the registered
    // cannons.
    for (int iFrame = 0; iFrame < 1200; ++iFrame)
    {
        const std::size_t iBefore = _pBattleSounds->_aiStarted.size();
        _pView->Update();
        if (_pBattleSounds->_aiStarted.size() > iBefore)
        {
            heard.insert(_pBattleSounds->_aiStarted.back());
            _pBattleSounds->Stop(_pBattleSounds->_aiStarted.back());
        }
    }
    // Ids 50, 51, 52 and 54. The gap at 53 is the cannon left unregistered in SetUp, and equality
    // also rules out sword or musket noises.
    EXPECT_EQ((std::set<std::int32_t>{CANNON, CANNON + 1, CANNON + 2, CANNON + 4}), heard);
    for (std::size_t i = iLogged; i < Lines(_LOG_QUENDRAVEL_ERROR_).size(); ++i)
        EXPECT_EQ(std::string::npos, Lines(_LOG_QUENDRAVEL_ERROR_)[i].find("battle_event")) << Lines(_LOG_QUENDRAVEL_ERROR_)[i];
    // The land background fades still; a new land window starts it again, looped.
    _pView.reset();
    EXPECT_NE(_pBattleSounds->_aiFaded.end(), std::find(_pBattleSounds->_aiFaded.begin(), _pBattleSounds->_aiFaded.end(), NAVAL));
    Open(pLand);
    EXPECT_EQ(LAND, _pBattleSounds->_aiLooped.back());
    EXPECT_FALSE(_pBattleSounds->IsFading(LAND));
}

TEST_F(CombatViewTest, TheFirePhaseSwitchesTheNextNoiseToMuskets)
{
    CArmy* pSwedes = Raise<CArmy>("SWE", _pInfantry, {1000, 1000});
    CArmy* pDanes = Raise<CArmy>("DAN", _pInfantry, {1000, 1000});
    const std::shared_ptr<CCombat> pBattle = Battle(CCombat::_KIND_LAND_, pSwedes, pDanes);
    Open(pBattle);
    // The view is already open when the phase changes, so it must read the phase at each update.
    // The limit of 20 days turns a phase that never changes into a failed assertion instead of an
    // endless loop.
    for (int iDay = 0; iDay < 20 && pBattle->GetPhase() == 1; ++iDay)
        pBattle->DailyUpdate(nullptr);
    ASSERT_NE(1, pBattle->GetPhase());
    int iNoises = 0;
    for (int iFrame = 0; iFrame < 300; ++iFrame)
    {
        const std::size_t iBefore = _pBattleSounds->_aiStarted.size();
        _pView->Update();
        if (_pBattleSounds->_aiStarted.size() > iBefore)
        {
            ++iNoises;
            const std::int32_t iId = _pBattleSounds->_aiStarted.back();
            EXPECT_TRUE(iId >= MUSKET && iId < MUSKET + 5) << iId;
            _pBattleSounds->Stop(iId);
        }
    }
    // Guards against an empty pass: without any noise the range check in the loop would never have
    // run.
    EXPECT_GT(iNoises, 0);
}

TEST_F(CombatViewTest, TheCloseButtonAsksForTheSelectionToBeClearedAtTheEndOfTheUpdate)
{
    CArmy* pSwedes = Raise<CArmy>("SWE", _pInfantry, {1000});
    CArmy* pDanes = Raise<CArmy>("DAN", _pInfantry, {1000});
    Open(Battle(CCombat::_KIND_LAND_, pSwedes, pDanes));
    _pHarness->Frame();
    ClickOnScreen(*_pView->GetWindow()->FindButton(CString("closebutton")));
    // The click only leaves a request in the view. The host hears of it from the next Update and
    // not from within the click.
    EXPECT_EQ(0, _Host._iCleared);
    _pView->Update();
    EXPECT_EQ(1, _Host._iCleared);
}

// ---- the siege window

class SiegeViewTest : public CombatViewTest
{
protected:
    // Sweden's army besieges Denmark's province 2.
    std::shared_ptr<CCombat> Siege(CArmy* pArmy)
    {
        // Raise() put the army in province 1, so it is moved to the besieged province before the
        // siege is created. A siege has no defending unit, hence the null defender.
        pArmy->PlaceModel(&Province(2));
        return GetGameState().GetCombatManager().CreateCombat(&Province(2), CCombat::_KIND_SIEGE_, pArmy, nullptr);
    }

    void OpenSiege(const std::shared_ptr<CCombat>& pSiege) { _pSiegeView = std::make_unique<CSiegeView>(_Host, pSiege); }
    CEngineButton* Assault() const { return _pSiegeView->GetWindow()->FindButton(CString("assault_button")); }
};

// The first case meets every condition and the others change one thing each, so a failing row
// points at the rule that broke.
TEST_F(SiegeViewTest, TheAssaultButtonFollowsItsRulesInTheirOrder)
{
    struct SCase
    {
        const char* pName;
        const char* pBesieger;
        // Raw fixed-point value: 500 stands for 0.5, which still allows an assault, while 499 does
        // not.
        std::int32_t iMorale;           // thousandths, every regiment
        bool bInfantry;
        bool bAssaulting;
        bool bEnabled;
    };
    const SCase aCases[] = {
        {"the player leads with foot and morale", "SWE", 3000, true, false, true},
        {"morale of exactly 0.5", "SWE", 500, true, false, true},
        {"morale just below 0.5", "SWE", 499, true, false, false},
        {"horse only", "SWE", 3000, false, false, false},
        {"already assaulting", "SWE", 3000, true, true, false},
        {"an ally leads", "NOR", 3000, true, false, false},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pName);
        CArmy* pArmy = Raise<CArmy>(test.pBesieger, test.bInfantry ? _pInfantry : _pCavalry, {1000, 1000});
        for (CSubUnit* pRegiment : pArmy->GetSubUnits())
            pRegiment->SetMorale(CFixedPoint::FromRaw(test.iMorale));
        const std::shared_ptr<CCombat> pSiege = Siege(pArmy);
        ASSERT_NE(nullptr, pSiege);
        if (test.bAssaulting)
            static_cast<CSiegeCombat&>(*pSiege).SetAssault(true);
        OpenSiege(pSiege);
        // True means that the siege goes on and the window stays open.
        EXPECT_TRUE(_pSiegeView->Update());
        EXPECT_EQ(test.bEnabled, Assault()->GetState() != CEngineButton::_STATE_DISABLED_);
        EXPECT_EQ(test.bAssaulting, _pSiegeView->GetWindow()->FindIcon(CString("has_assault"))->IsShown());
        _pSiegeView.reset();
        GetGameState().GetCombatManager().Reset();
        // The province holds the siege as well as the manager. Clearing both, and then deleting
        // the army, lets the next case start a new siege in the same province.
        Province(2).SetSiege(nullptr);
        GetGameState().DeleteUnit(pArmy);
    }
}

TEST_F(SiegeViewTest, ThePlayersOwnBesiegedProvinceShowsTheSiegeWithoutAnAssault)
{
    // Denmark besieges Sweden's province 1.
    CArmy* pDanes = Raise<CArmy>("DAN", _pInfantry, {1000});
    const std::shared_ptr<CCombat> pSiege = GetGameState().GetCombatManager().CreateCombat(&Province(1), CCombat::_KIND_SIEGE_, pDanes, nullptr);
    ASSERT_NE(nullptr, pSiege);
    // Changed only after the siege exists. Denmark is now the player, leads the siege and also
    // controls the province, which is the case under test.
    GetGameState().SetPlayerTag(Tag("DAN"));
    Province(1).SetController(Tag("DAN"), Today(), false);
    OpenSiege(pSiege);
    EXPECT_TRUE(_pSiegeView->Update());
    EXPECT_EQ(CEngineButton::_STATE_DISABLED_, Assault()->GetState());
    GetGameState().SetPlayerTag(Tag("SWE"));
}

TEST_F(SiegeViewTest, AnEnabledAssaultPostsOneCommandPerClickAndTheTownShowsTheResult)
{
    CArmy* pArmy = Raise<CArmy>("SWE", _pInfantry, {1000, 1000});
    const std::shared_ptr<CCombat> pSiege = Siege(pArmy);
    auto& siege = static_cast<CSiegeCombat&>(*pSiege);
    OpenSiege(pSiege);
    ASSERT_TRUE(_pSiegeView->Update());
    _pHarness->Frame();
    // Other code may have posted commands already, so the test counts from here and looks at the
    // tail for the new one.
    const int iBefore = Posted().GetCount();
    ClickOnScreen(*Assault());
    ASSERT_EQ(iBefore + 1, Posted().GetCount());
    auto* pCommand = dynamic_cast<CAssaultCommand*>(Posted().GetTail()->GetValue());
    ASSERT_NE(nullptr, pCommand);
    // Nothing changed before the command runs.
    EXPECT_FALSE(siege.IsAssaulting());
    // Result + 1, at most 8.
    for (const auto& [iResult, iFrame] : {std::pair{0, 1}, std::pair{6, 7}, std::pair{7, 8}, std::pair{12, 8}})
    {
        siege.SetCounter(iResult);
        _pSiegeView->Update();
        EXPECT_EQ(iFrame, _pSiegeView->GetWindow()->FindIcon(CString("siege_town"))->GetFrame()) << iResult;
    }
    // Two regiments of 1000 men. Foot is the second slot here, as in the land battle.
    EXPECT_EQ("2,000", Text(_pSiegeView->GetWindow(), "attacker_unit2_value"));
    EXPECT_EQ("Morale", Text(_pSiegeView->GetWindow(), "attacker_morale_text"));
}

TEST_F(SiegeViewTest, AReplacedOrEndedSiegeClosesTheWindowWithoutBeingRead)
{
    CArmy* pArmy = Raise<CArmy>("SWE", _pInfantry, {1000});
    const std::shared_ptr<CCombat> pSiege = Siege(pArmy);
    OpenSiege(pSiege);
    ASSERT_TRUE(_pSiegeView->Update());
    // Another siege in the province: done, whatever the first still holds.
    const std::shared_ptr<CCombat> pOther = std::make_shared<CSiegeCombat>();
    // Created without the manager and without any units: it only has to be a different object from
    // the siege the window was opened for.
    pOther->CreateSides();
    Province(2).SetSiege(pOther);
    // False tells the caller that the window is done. The selection is left alone in this case,
    // unlike after the close button.
    EXPECT_FALSE(_pSiegeView->Update());
    EXPECT_EQ(0, _Host._iCleared);
    // The close button: the selection cleared, then done.
    Province(2).SetSiege(pSiege);
    ASSERT_TRUE(_pSiegeView->Update());
    // As with the battle window, closing is only a request: the next Update clears the selection
    // once and then reports that the window is done.
    _pSiegeView->OnClose();
    EXPECT_FALSE(_pSiegeView->Update());
    EXPECT_EQ(1, _Host._iCleared);
}
}
