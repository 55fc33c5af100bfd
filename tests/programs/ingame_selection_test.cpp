// The in-game controller's province choice, battle and siege windows, selected-unit panels,
// control groups, multi-unit buttons, side windows, pause rules and fog of war, on the
// bundled world with Sweden as the player. The windows of other screens are the stand-ins
// the controller makes until they exist; the battles and sieges are made by the combat
// manager as the simulation makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "ingametest.h"
#include "command/disbandunitcommand.h"
#include "command/mergeunitscommand.h"
#include "command/pausegamecommand.h"
#include "country/alliance.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomacysupport.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "domestic/peaceview.h"
#include "map/provincetemplate.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/regiment.h"
#include "military/unitref.h"
#include "military/war.h"
#include "panels/provincepanel.h"
#include "panels/reorgwindow.h"
#include "panels/singleunitpanel.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "statechecksum.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bSelectionGame = CBundledGame::Register(true);

class CSelectionKeyboard : public CNullKeyboard
{
public:
    bool IsControlDown() override { return _bControl; }
    bool _bControl = false;
};

CCountryTag TagOf(const char* pLetters) { return GetCountryDatabase()->FindTag(CString(pLetters)); }
CCountry& CountryOf(const char* pLetters) { return *GetGameState().GetCountry(TagOf(pLetters).GetIndex()); }

class InGameSelectionTest : public CInGameTest<CQevIdler, CPointerMouse, CSelectionKeyboard>
{
protected:
    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    void Key(std::int32_t iCode, std::int32_t iMessage)
    {
        CInputEvent key{CKey(iCode, iMessage)};
        _pIdler->HandleInput(key);
    }

    // A digit as the window procedure hands it over: a key-down with Ctrl, else a character.
    void Digit(int iDigit, bool bControl)
    {
        _keyboard._bControl = bControl;
        Key('0' + iDigit, bControl ? 0x100 : 0x102);
        Frame(0.0);
        _keyboard._bControl = false;
    }

    // A full army of the country in the province, with an id of the run.
    CArmy* Raise(const char* pTag, CProvince* pWhere, int iRegiments = 2)
    {
        CArmy* pArmy = new CArmy();
        pArmy->Register(CId(4712, 700000 + ++_iRaised), CString());
        CountryOf(pTag).AddUnit(pArmy);
        pArmy->SetOwnerTag(TagOf(pTag));
        pArmy->PlaceModel(pWhere);
        for (int i = 0; i < iRegiments; ++i)
        {
            CRegiment* pRegiment = new CRegiment();
            pRegiment->SetStrength(CFixedPoint(1));
            pArmy->AddSubUnit(pRegiment);
        }
        return pArmy;
    }

    // Sweden and its friends against Denmark.
    CWar* StartWar(std::initializer_list<const char*> apAttackers, std::initializer_list<const char*> apDefenders)
    {
        CWar* pWar = new CWar();
        pWar->SetName("Test war");
        GetGameState().AddActiveWar(pWar);
        for (const char* pTag : apAttackers)
            pWar->AddAttacker(TagOf(pTag), false, false);
        for (const char* pTag : apDefenders)
            pWar->AddDefender(TagOf(pTag), false, false);
        return pWar;
    }

    static std::shared_ptr<CCombat> Combat(CProvince* pWhere, int iKind, CUnit* pAttacker, CUnit* pDefender)
    {
        return GetGameState().GetCombatManager().CreateCombat(pWhere, iKind, pAttacker, pDefender);
    }

    // The country's land provinces in id order.
    static std::vector<CProvince*> LandOf(const char* pTag)
    {
        std::vector<CProvince*> apProvinces;
        for (int iId : CountryOf(pTag).GetOwnedProvinces())
            if (CProvince* pProvince = CProvince::FindProvince(iId); pProvince != nullptr && pProvince->IsLand())
                apProvinces.push_back(pProvince);
        std::sort(apProvinces.begin(), apProvinces.end(),
                  [](const CProvince* a, const CProvince* b) { return a->GetId() < b->GetId(); });
        return apProvinces;
    }

    CPoint16 DiploIcons() const { return _pIdler->GetDiploIconsWindow()->GetPosition(); }
    std::int16_t DiploIconsHeight() const { return _pIdler->GetDiploIconsWindow()->GetWindowSize().y; }
    CWindow* MessageLog() const { return _pIdler->GetMenuBar()->FindWindow("messagelog_window"); }

    std::uint32_t _iRaised = 0;
};
}

TEST_F(InGameSelectionTest, AProvinceClickShowsThePanelOrThePlayersOwnSiegeAndPlacesTheIconRow)
{
    ASSERT_EQ("", ErrorLines());
    StartWar({"SWE"}, {"DAN"});
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    const std::vector<CProvince*> apDanish = LandOf("DAN");
    ASSERT_GE(apSwedish.size(), 2u);
    ASSERT_GE(apDanish.size(), 1u);
    CProvince* pEmpty = apSwedish[0];
    CProvince* pBesieged = apSwedish[1];
    CProvince* pOurSiege = apDanish[0];
    Combat(pBesieged, CCombat::_KIND_SIEGE_, Raise("DAN", pBesieged), nullptr);
    Combat(pOurSiege, CCombat::_KIND_SIEGE_, Raise("SWE", pOurSiege), nullptr);
    ASSERT_NE(nullptr, pBesieged->GetSiege());
    ASSERT_TRUE(pBesieged->GetSiege()->IsValid());
    CProvince* pSea = nullptr;
    for (int i = 1; i < GetGameState().GetProvinceCount() && pSea == nullptr; ++i)
        if (!GetGameState().GetProvince(i)->IsLand())
            pSea = GetGameState().GetProvince(i);
    ASSERT_NE(nullptr, pSea);

    enum EShown { PANEL, SIEGE, NOTHING };
    const struct
    {
        const char* pCase;
        CProvince* pTarget;
        EShown eShown;
    } aCases[] = {{"an empty province", pEmpty, PANEL},
                  {"the player's own besieged province", pBesieged, SIEGE},
                  {"a province the player besieges", pOurSiege, PANEL},
                  {"a sea zone", pSea, NOTHING}};
    // The game starts with the log closed: open, the row stands above it.
    if (!MessageLog()->IsShown())
    {
        Frame(0.0);   // one toggle a frame: the one that closed it at the start is spent
        _pIdler->ToggleMessageLog();
        Frame(0.0);
    }
    ASSERT_TRUE(MessageLog()->IsShown());
    for (const auto& test : aCases)
    {
        // From a clean corner with the domestic panel open, chosen as the map chooses.
        _pIdler->ClearSelection();
        _pIdler->HideProvincePanel();
        _pIdler->DeselectProvince();
        if (_pIdler->GetSiegeView() != nullptr)
            _pIdler->OnProvinceClicked(pEmpty);
        _pIdler->HideProvincePanel();
        if (!_pIdler->IsDomesticPanelShown())
            _pIdler->ToggleDomesticPanel();
        // As the map's pick adds it (a sea zone too), whatever the province may be.
        _pIdler->GetSelection()->Add(test.pTarget);
        Frame(0.0);
        CProvincePanel* pPanel = _pIdler->GetProvincePanel();
        const std::int16_t iHeight = DiploIconsHeight();
        switch (test.eShown)
        {
        case PANEL:
        {
            EXPECT_TRUE(pPanel->IsShown()) << test.pCase;
            EXPECT_EQ(test.pTarget, pPanel->GetProvince()) << test.pCase;
            EXPECT_EQ(nullptr, _pIdler->GetSiegeView()) << test.pCase;
            // Above the panel's plate.
            EXPECT_EQ(pPanel->GetPosition().x, DiploIcons().x) << test.pCase;
            EXPECT_EQ(pPanel->GetPosition().y - iHeight, DiploIcons().y) << test.pCase;
            break;
        }
        case SIEGE:
        {
            ASSERT_NE(nullptr, _pIdler->GetSiegeView()) << test.pCase;
            EXPECT_EQ(pBesieged->GetSiege().get(), _pIdler->GetSiegeView()->GetSubject());
            EXPECT_FALSE(pPanel->IsShown()) << test.pCase;
            EXPECT_FALSE(_pIdler->IsDomesticPanelShown()) << "the map view was not cleared";
            EXPECT_EQ(1, _pIdler->GetSelectionCount()) << "clearing the map view took the selection";
            // Beside the siege window, above the message log.
            ASSERT_TRUE(MessageLog()->IsShown());
            const CWindow* pSiege = _pIdler->GetSiegeView()->GetWindow();
            ASSERT_NE(nullptr, pSiege);
            EXPECT_EQ(MessageLog()->GetPosition().x + pSiege->GetWindowSize().x, DiploIcons().x);
            EXPECT_EQ(MessageLog()->GetPosition().y - iHeight, DiploIcons().y);
            break;
        }
        case NOTHING:
            EXPECT_FALSE(pPanel->IsShown()) << test.pCase;
            EXPECT_EQ(nullptr, _pIdler->GetSiegeView()) << test.pCase;
            break;
        }
    }
    // With the log and chat hidden the row stands on the screen's bottom: at x 0 without a
    // window, at the log's x plus the window's width with one.
    _pIdler->ClearSelection();
    _pIdler->OnProvinceClicked(pEmpty);
    _pIdler->HideProvincePanel();
    _pIdler->ToggleMessageLog();
    Frame(0.0);
    ASSERT_FALSE(MessageLog()->IsShown());
    _pIdler->HideProvincePanel();
    const std::int16_t iBottom = static_cast<std::int16_t>(CGuiManager::GetInstance()->GetScreenSize().y - DiploIconsHeight());
    EXPECT_EQ(0, DiploIcons().x);
    EXPECT_EQ(iBottom, DiploIcons().y);
    _pIdler->OnProvinceClicked(pBesieged);
    ASSERT_NE(nullptr, _pIdler->GetSiegeView());
    EXPECT_EQ(MessageLog()->GetPosition().x + _pIdler->GetSiegeView()->GetWindow()->GetWindowSize().x, DiploIcons().x);
    EXPECT_EQ(iBottom, DiploIcons().y);
    // A siege of a province the player does not control stays through a deselection; the
    // player's own goes.
    _pIdler->DeselectProvince();
    EXPECT_EQ(nullptr, _pIdler->GetSiegeView());
    EXPECT_EQ("", ErrorLines());
}

// The panel shows the province the map selected: Escape takes both away, as a player
// clicks and presses them.
TEST_F(InGameSelectionTest, EscapeClearsTheSelectionAndClosesTheProvincePanel)
{
    CScreenPointer pointer(*_pIdler, _mouse, [this] { Frame(0.0); });
    CProvince* pCapital = GetGameState().GetCapitalProvince(TagOf("SWE"));
    ASSERT_NE(nullptr, pCapital);
    _pIdler->CenterOnProvince(pCapital);
    Frame(0.0);
    // A point of the map where the pick finds a Swedish province itself, clear of the windows.
    CIntPair at(-1, -1);
    for (int iY = 200; iY < 600 && at.x < 0; iY += 8)
        for (int iX = 200; iX < 800 && at.x < 0; iX += 8)
        {
            bool bOverSea = false;
            auto* pPicked = dynamic_cast<CProvince*>(g_pGraphicalMap->PickSelectable(
                CVector2(static_cast<float>(iX), static_cast<float>(iY)), _pIdler->GetSelection(), bOverSea));
            if (pPicked == nullptr || !pPicked->IsLand() || pPicked->GetOwnerTag().GetIndex() != TagOf("SWE").GetIndex())
                continue;
            pointer.MoveTo(CIntPair(iX, iY));
            if (CGuiManager::GetInstance()->GetHovered() == nullptr)
                at = CIntPair(iX, iY);
        }
    ASSERT_GE(at.x, 0) << "no Swedish province in view";
    pointer.ClickAt(at);
    Frame(0.0);
    CProvincePanel* pPanel = _pIdler->GetProvincePanel();
    ASSERT_NE(nullptr, pPanel);
    ASSERT_TRUE(pPanel->IsShown());
    ASSERT_EQ(1, _pIdler->GetSelectionCount());

    pointer.Key(0x1B);
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
    EXPECT_FALSE(pPanel->IsShown());
    // Again with nothing selected: nothing to close, nothing goes wrong.
    pointer.Key(0x1B);
    EXPECT_FALSE(pPanel->IsShown());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameSelectionTest, TheBattleWindowFollowsTheFirstSelectedUnitsBattleAndWinsOverASiege)
{
    StartWar({"SWE"}, {"DAN"});
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    const std::vector<CProvince*> apDanish = LandOf("DAN");
    ASSERT_GE(apSwedish.size(), 2u);
    ASSERT_GE(apDanish.size(), 1u);
    CArmy* pFirst = Raise("SWE", apSwedish[0]);
    CArmy* pSecond = Raise("SWE", apSwedish[1]);
    const std::shared_ptr<CCombat> pFirstBattle = Combat(apSwedish[0], CCombat::_KIND_LAND_, Raise("DAN", apSwedish[0]), pFirst);
    CArmy* pDane = Raise("DAN", apSwedish[1]);
    const std::shared_ptr<CCombat> pSecondBattle = Combat(apSwedish[1], CCombat::_KIND_LAND_, pDane, pSecond);
    ASSERT_EQ(pFirstBattle, pFirst->GetBattle());
    ASSERT_EQ(pSecondBattle, pSecond->GetBattle());

    ASSERT_TRUE(_pIdler->AddToSelection(pFirst));
    ASSERT_TRUE(_pIdler->AddToSelection(pSecond));
    Frame(0.0);
    ASSERT_NE(nullptr, _pIdler->GetCombatView());
    EXPECT_EQ(pFirstBattle.get(), _pIdler->GetCombatView()->GetSubject());
    // The first unit leaves the selection: the other battle takes the window.
    _pIdler->RemoveFromSelection(pFirst);
    ASSERT_NE(nullptr, _pIdler->GetCombatView());
    EXPECT_EQ(pSecondBattle.get(), _pIdler->GetCombatView()->GetSubject());

    // A besieging unit beside a fighting one: only the battle shows; without the fighter the
    // siege opens.
    CArmy* pBesieger = Raise("SWE", apDanish[0]);
    const std::shared_ptr<CCombat> pSiege = Combat(apDanish[0], CCombat::_KIND_SIEGE_, pBesieger, nullptr);
    ASSERT_EQ(pSiege, pBesieger->GetSiege());
    ASSERT_TRUE(_pIdler->AddToSelection(pBesieger));
    Frame(0.0);
    EXPECT_NE(nullptr, _pIdler->GetCombatView());
    EXPECT_EQ(nullptr, _pIdler->GetSiegeView()) << "a battle and a siege window at once";
    _pIdler->RemoveFromSelection(pSecond);
    Frame(0.0);
    EXPECT_EQ(nullptr, _pIdler->GetCombatView());
    ASSERT_NE(nullptr, _pIdler->GetSiegeView());
    EXPECT_EQ(pSiege.get(), _pIdler->GetSiegeView()->GetSubject());
    // The battle ends while its unit stays selected: the window is gone the next frame (the
    // enemy gone first, or the armies left standing together would fight again at once).
    ASSERT_TRUE(_pIdler->AddToSelection(pSecond));
    Frame(0.0);
    ASSERT_NE(nullptr, _pIdler->GetCombatView());
    GetGameState().DeleteUnit(pDane);
    GetGameState().GetCombatManager().EndCombat(pSecondBattle);
    ASSERT_EQ(nullptr, pSecond->GetBattle());
    Frame(0.0);
    EXPECT_EQ(nullptr, _pIdler->GetCombatView());
    ASSERT_NE(nullptr, _pIdler->GetSiegeView()) << "the siege of the selection comes back";
    // Nothing selected: both go.
    _pIdler->ClearSelection();
    EXPECT_EQ(nullptr, _pIdler->GetCombatView());
    EXPECT_EQ(nullptr, _pIdler->GetSiegeView());
}

TEST_F(InGameSelectionTest, TheCloseButtonsClearTheSelectionAndTheWindowGoesAfterItsOwnUpdate)
{
    StartWar({"SWE"}, {"DAN"});
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    const std::vector<CProvince*> apDanish = LandOf("DAN");
    CArmy* pFighter = Raise("SWE", apSwedish[0]);
    Combat(apSwedish[0], CCombat::_KIND_LAND_, Raise("DAN", apSwedish[0]), pFighter);
    CArmy* pBystander = Raise("SWE", apSwedish[1]);
    ASSERT_TRUE(_pIdler->AddToSelection(pFighter));
    ASSERT_TRUE(_pIdler->AddToSelection(pBystander));
    Frame(0.0);
    ASSERT_NE(nullptr, _pIdler->GetCombatView());
    CEngineButton* pClose = _pIdler->GetCombatView()->GetWindow()->FindButton("closebutton");
    Click(pClose);
    EXPECT_NE(nullptr, _pIdler->GetCombatView()) << "the click itself closed the window";
    // The window's update clears the whole selection; the synchronisation that follows must
    // not delete the window while its update runs (the sanitisers see a use after free).
    Frame(0.0);
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
    EXPECT_EQ(nullptr, _pIdler->GetCombatView());
    Frame(0.0);

    // The siege window's close does the same from inside its update.
    CArmy* pBesieger = Raise("SWE", apDanish[0]);
    Combat(apDanish[0], CCombat::_KIND_SIEGE_, pBesieger, nullptr);
    ASSERT_TRUE(_pIdler->AddToSelection(pBesieger));
    Frame(0.0);
    ASSERT_NE(nullptr, _pIdler->GetSiegeView());
    Click(_pIdler->GetSiegeView()->GetWindow()->FindButton("closebutton"));
    Frame(0.0);
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
    EXPECT_EQ(nullptr, _pIdler->GetSiegeView());
    Frame(0.0);
}

TEST_F(InGameSelectionTest, TheBattleWindowShowsTheSidesFlagsAndItsCountersNameTheirRegimentsTooltips)
{
    StartWar({"SWE"}, {"DAN"});
    CProvince* pWhere = LandOf("SWE")[0];
    CArmy* pSwedes = Raise("SWE", pWhere, 3);
    CArmy* pDanes = Raise("DAN", pWhere, 3);
    std::uint32_t iRegiment = 0;
    for (CArmy* pArmy : {pSwedes, pDanes})
        for (CSubUnit* pRegiment : pArmy->GetSubUnits())
            pRegiment->Register(CId(4713, 900000 + ++iRegiment), CString());
    const std::shared_ptr<CCombat> pBattle = Combat(pWhere, CCombat::_KIND_LAND_, pDanes, pSwedes);
    ASSERT_TRUE(_pIdler->AddToSelection(pSwedes));
    Frame(0.0);
    ASSERT_NE(nullptr, _pIdler->GetCombatView());
    CWindow* pWindow = _pIdler->GetCombatView()->GetWindow();
    ASSERT_NE(nullptr, pWindow);
    CWindow* pAttacker = pWindow->FindWindow("attacker");
    CWindow* pDefender = pWindow->FindWindow("defender");
    // The bundled shields take the countries' flags: the attacker is Denmark.
    EXPECT_EQ(TagOf("DAN").GetIndex(), pAttacker->FindIcon("shield")->GetSprite()->GetOwner());
    EXPECT_EQ(TagOf("SWE").GetIndex(), pDefender->FindIcon("shield")->GetSprite()->GetOwner());
    // A counter with a regiment shows that regiment's own tooltip; an empty place none.
    const auto& danes = static_cast<const CLandCombatSide&>(pBattle->GetAttacker());
    int iChecked = 0;
    for (int i = 0; i < 30; ++i)
    {
        CGuiElement* pCounter = pAttacker->FindChild(CString("front_") + CString(i));
        ASSERT_NE(nullptr, pCounter) << i;
        const CTooltip tooltip = _pIdler->GetTooltip(pCounter);
        if (const CSubUnit* pRegiment = danes.GetFront(i))
        {
            EXPECT_EQ(pRegiment->GetTooltip(), tooltip._sText) << i;
            ++iChecked;
        }
        else
            EXPECT_TRUE(tooltip._sText.IsEmpty()) << i;
    }
    EXPECT_GT(iChecked, 0);
    // The window's other elements ask the window: the leader icon has nothing to say.
    EXPECT_TRUE(_pIdler->GetTooltip(pAttacker->FindIcon("leader_icon"))._sText.IsEmpty());
    _pIdler->ClearSelection();
    EXPECT_EQ(nullptr, _pIdler->GetCombatView());
}

TEST_F(InGameSelectionTest, TheUnitPanelsStackAndTheMultiUnitPanelCountsTheLastUnitsKind)
{
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    std::vector<CArmy*> apArmies;
    for (int i = 0; i < 5; ++i)
        apArmies.push_back(Raise("SWE", apSwedish[0]));
    CTextBox* pDesc = _pIdler->GetMultiUnitPanel()->FindTextBox("desc");
    ASSERT_NE(nullptr, pDesc);
    auto* pSingle = dynamic_cast<CSingleUnitPanel*>(_pIdler->GetSingleUnitPanel());
    ASSERT_NE(nullptr, pSingle);

    ASSERT_TRUE(_pIdler->AddToSelection(apArmies[0]));
    EXPECT_FALSE(_pIdler->GetMultiUnitPanel()->IsShown());
    EXPECT_TRUE(pSingle->IsShown());
    EXPECT_EQ(apArmies[0], pSingle->GetUnit());
    ASSERT_TRUE(_pIdler->AddToSelection(apArmies[1]));
    EXPECT_TRUE(_pIdler->GetMultiUnitPanel()->IsShown());
    EXPECT_FALSE(pSingle->IsShown());
    const std::string sArmies =
        CTextRequest(__FILE__, __LINE__).GetText("ARMIES").GetString(GetQevSettings().GetLanguage()).ToStdString();
    EXPECT_EQ("2 " + sArmies, pDesc->GetText().ToStdString());
    // One of two leaves: the multi-unit panel goes, the other shows in the single panel.
    _pIdler->RemoveFromSelection(apArmies[0]);
    EXPECT_FALSE(_pIdler->GetMultiUnitPanel()->IsShown());
    EXPECT_TRUE(pSingle->IsShown());
    EXPECT_EQ(apArmies[1], pSingle->GetUnit());

    // Five entries: the fifth at the start plus four offsets, each naming its unit.
    _pIdler->ClearSelection();
    for (CArmy* pArmy : apArmies)
        ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    const auto& apPanels = _pIdler->GetSelectedUnitPanels();
    ASSERT_EQ(5u, apPanels.size());
    const CPoint16 first = apPanels[0]->GetWindow()->GetPosition();
    const CPoint16 second = apPanels[1]->GetWindow()->GetPosition();
    const CPoint16 fifth = apPanels[4]->GetWindow()->GetPosition();
    EXPECT_EQ(first.x + 4 * (second.x - first.x), fifth.x);
    EXPECT_EQ(first.y + 4 * (second.y - first.y), fifth.y);
    EXPECT_NE(first.y, second.y);
    for (std::size_t i = 0; i < apPanels.size(); ++i)
    {
        EXPECT_EQ(apArmies[i], apPanels[i]->GetUnit());
        EXPECT_EQ(apArmies[i], _pIdler->GetUnitOfElement(apPanels[i]->GetWindow()->FindTextBox("unitstrength")));
    }
    EXPECT_EQ(nullptr, _pIdler->GetUnitOfElement(pDesc));
    EXPECT_EQ("5 " + sArmies, pDesc->GetText().ToStdString());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameSelectionTest, ControlGroupsStoreIdsAndRecallTheUnitsThatStillExist)
{
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    CArmy* pKept = Raise("SWE", apSwedish[0]);
    CArmy* pDisbanded = Raise("SWE", apSwedish[0]);
    CArmy* pOther = Raise("SWE", apSwedish[1]);
    const CId disbandedId = pDisbanded->GetId();
    ASSERT_TRUE(_pIdler->AddToSelection(pKept));
    ASSERT_TRUE(_pIdler->AddToSelection(pDisbanded));
    Digit(3, true);
    ASSERT_EQ((std::vector<CId>{pKept->GetId(), disbandedId}), _pIdler->GetUnitGroup(3));
    EXPECT_EQ(-1, _pIdler->GetLastRecalledGroup()) << "storing counts as a recall";
    // Ctrl+3 with nothing selected keeps the group.
    _pIdler->ClearSelection();
    Digit(3, true);
    EXPECT_EQ(2u, _pIdler->GetUnitGroup(3).size());

    // The disband command deletes a selected unit: it leaves the selection and its panel
    // first; the group keeps its id.
    ASSERT_TRUE(_pIdler->AddToSelection(pOther));
    ASSERT_TRUE(_pIdler->AddToSelection(pDisbanded));
    CDisbandUnitCommand disband(pDisbanded);
    ASSERT_TRUE(disband.IsValid());
    disband.Execute();
    EXPECT_EQ(1, _pIdler->GetSelectionCount());
    EXPECT_EQ(1u, _pIdler->GetSelectedUnitPanels().size());
    Frame(0.0);

    // The recall finds the living unit by id, closes the domestic panel and the peace window.
    _pIdler->ToggleDomesticPanel();
    ASSERT_TRUE(_pIdler->IsDomesticPanelShown());
    Digit(3, false);
    ASSERT_EQ(1, _pIdler->GetSelectionCount());
    EXPECT_EQ(pKept, _pIdler->GetSelection()->GetObjects().GetHead()->GetValue());
    EXPECT_EQ(3, _pIdler->GetLastRecalledGroup());
    EXPECT_EQ(2u, _pIdler->GetUnitGroup(3).size());
    EXPECT_FALSE(_pIdler->IsDomesticPanelShown());
    // 3 again while units are selected does nothing; after a deselection it recalls again.
    ASSERT_TRUE(_pIdler->AddToSelection(pOther));
    Digit(3, false);
    EXPECT_EQ(2, _pIdler->GetSelectionCount());
    _pIdler->ClearSelection();
    Digit(3, false);
    EXPECT_EQ(1, _pIdler->GetSelectionCount());
    // A group of units that are all gone leaves the selection empty and is recalled all the same.
    Digit(5, false);
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
    EXPECT_EQ(5, _pIdler->GetLastRecalledGroup());
}

TEST_F(InGameSelectionTest, MergePostsOneCommandWithTheSelectedUnitsInOrderAndChangesNothingAtOnce)
{
    CList<CCommand*>& posted = KeepPostedCommands();
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    CArmy* apArmies[3] = {Raise("SWE", apSwedish[0]), Raise("SWE", apSwedish[0]), Raise("SWE", apSwedish[0])};
    for (int iCount : {2, 3})
    {
        posted.DeleteAll();
        _pIdler->ClearSelection();
        for (int i = iCount - 1; i >= 0; --i)
            ASSERT_TRUE(_pIdler->AddToSelection(apArmies[i]));
        Frame(0.0);
        CEngineButton* pMerge = _pIdler->GetMultiUnitPanel()->FindButton("mergebutton");
        ASSERT_NE(nullptr, pMerge);
        EXPECT_NE(3u, pMerge->GetState()) << "units together and out of battle may merge";
        Click(pMerge);
        ASSERT_EQ(1, posted.GetCount()) << iCount;
        const auto* pCommand = dynamic_cast<const CMergeUnitsCommand*>(posted.GetHead()->GetValue());
        ASSERT_NE(nullptr, pCommand);
        std::vector<CId> aiListed;
        for (const CUnitRef& unit : pCommand->GetUnits())
            aiListed.push_back(unit.GetId());
        std::vector<CId> aiSelected;
        for (int i = iCount - 1; i >= 0; --i)
            aiSelected.push_back(apArmies[i]->GetId());
        EXPECT_EQ(aiSelected, aiListed) << iCount;
        // Cleared afterwards, the selection does not change the command's list.
        _pIdler->ClearSelection();
        EXPECT_EQ(iCount, static_cast<int>(pCommand->GetUnits().GetCount()));
        for (CArmy* pArmy : apArmies)
            EXPECT_EQ(2, pArmy->GetNumSubUnits()) << "the merge happened before the command ran";
    }
    // Reorganising takes exactly two, the first selected first.
    for (CArmy* pArmy : apArmies)
        ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    _pIdler->ReorganiseSelectedUnits();
    EXPECT_FALSE(_pIdler->GetReorgWindow()->IsShown());
    _pIdler->RemoveFromSelection(apArmies[0]);
    _pIdler->ReorganiseSelectedUnits();
    auto* pReorg = dynamic_cast<CReorgWindow*>(_pIdler->GetReorgWindow());
    ASSERT_NE(nullptr, pReorg);
    EXPECT_TRUE(pReorg->IsShown());
    EXPECT_EQ(apArmies[1], pReorg->GetLeft());
    EXPECT_EQ(apArmies[2], pReorg->GetRight());
    // A change of the selection closes it.
    _pIdler->RemoveFromSelection(apArmies[2]);
    EXPECT_FALSE(pReorg->IsShown());
}

TEST_F(InGameSelectionTest, TheMergeButtonsFollowWhetherTheSelectedUnitsCanMerge)
{
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    CArmy* pHere = Raise("SWE", apSwedish[0]);
    CArmy* pAlsoHere = Raise("SWE", apSwedish[0]);
    CArmy* pElsewhere = Raise("SWE", apSwedish[1]);
    CEngineButton* pMerge = _pIdler->GetMultiUnitPanel()->FindButton("mergebutton");
    CEngineButton* pReorganise = _pIdler->GetMultiUnitPanel()->FindButton("reorganizebutton");
    // (selection, merge enabled, reorganise enabled)
    const struct
    {
        std::vector<CArmy*> apSelected;
        bool bMerge;
        bool bReorganise;
    } aCases[] = {{{pHere, pAlsoHere}, true, true}, {{pHere, pElsewhere}, false, false}, {{pHere, pAlsoHere, pElsewhere}, false, false}};
    for (const auto& test : aCases)
    {
        _pIdler->ClearSelection();
        for (CArmy* pArmy : test.apSelected)
            ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
        Frame(0.0);
        EXPECT_EQ(test.bMerge, pMerge->GetState() != 3) << test.apSelected.size();
        EXPECT_EQ(test.bReorganise, pReorganise->GetState() != 3) << test.apSelected.size();
    }
}

TEST_F(InGameSelectionTest, TheEmpireAndPapacyWindowsExcludeEachOtherAndThePeaceWindowNeedsTheProvincePanel)
{
    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    CArmy* pArmy = Raise("SWE", apSwedish[0]);
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    _pIdler->TogglePapacyView();
    ASSERT_TRUE(_pIdler->GetPapacyView()->IsShown());
    EXPECT_EQ(0, _pIdler->GetSelectionCount());
    _pIdler->ToggleDomesticPanel();
    ASSERT_TRUE(_pIdler->IsDomesticPanelShown());
    Click(_pIdler->GetMenuBar()->FindButton("hre_button"));
    EXPECT_TRUE(_pIdler->GetHreView()->IsShown());
    EXPECT_FALSE(_pIdler->GetPapacyView()->IsShown());
    EXPECT_FALSE(_pIdler->IsDomesticPanelShown());
    Click(_pIdler->GetMenuBar()->FindButton("vatican_button"));
    EXPECT_TRUE(_pIdler->GetPapacyView()->IsShown());
    EXPECT_FALSE(_pIdler->GetHreView()->IsShown());
    // The province panel closes both.
    _pIdler->OnProvinceClicked(apSwedish[0]);
    EXPECT_FALSE(_pIdler->GetPapacyView()->IsShown());

    // The peace window only from a shown province panel, for the province's owner.
    _pIdler->HideProvincePanel();
    _pIdler->OpenPeaceView();
    EXPECT_FALSE(_pIdler->GetPeaceView()->IsShown());
    const std::vector<CProvince*> apDanish = LandOf("DAN");
    _pIdler->OnProvinceClicked(apDanish[0]);
    _pIdler->OpenPeaceView();
    auto* pPeace = dynamic_cast<CPeaceView*>(_pIdler->GetPeaceView());
    ASSERT_NE(nullptr, pPeace);
    EXPECT_TRUE(pPeace->IsShown());
    EXPECT_EQ(TagOf("DAN").GetIndex(), pPeace->GetOpponent().GetIndex());
    EXPECT_FALSE(_pIdler->GetProvincePanel()->IsShown());

    // The go-to box and the outliner toggle on their buttons.
    Click(_pIdler->GetMenuBar()->FindButton("button_goto"));
    EXPECT_TRUE(_pIdler->GetGotoBox()->IsShown());
    Click(_pIdler->GetMenuBar()->FindButton("button_goto"));
    EXPECT_FALSE(_pIdler->GetGotoBox()->IsShown());
    Click(_pIdler->GetTopBar()->FindButton("button_outliner"));
    EXPECT_TRUE(_pIdler->GetOutliner()->IsShown());
    Click(_pIdler->GetTopBar()->FindButton("button_outliner"));
    EXPECT_FALSE(_pIdler->GetOutliner()->IsShown());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameSelectionTest, TheLedgerPausesASinglePlayerGameAndGivesThePauseBack)
{
    // (paused when opened, paused after the close)
    for (const bool bPausedBefore : {false, true})
    {
        if (_pIdler->IsPaused() != bPausedBefore)
            _pIdler->TogglePause();
        _pIdler->OnProvinceClicked(LandOf("SWE")[0]);
        Click(_pIdler->GetMenuBar()->FindButton("ledger_button"));
        ASSERT_NE(nullptr, _pIdler->GetLedger());
        EXPECT_TRUE(_pIdler->IsPaused());
        EXPECT_FALSE(_pIdler->GetProvincePanel()->IsShown());
        // The camera stays behind the ledger.
        const float fX = _pIdler->GetCamera()->GetPosition().x;
        Frame(0.5);
        EXPECT_FLOAT_EQ(fX, _pIdler->GetCamera()->GetPosition().x);
        Click(_pIdler->GetMenuBar()->FindButton("ledger_button"));
        EXPECT_NE(nullptr, _pIdler->GetLedger()) << "closed before the next frame";
        Frame(0.0);
        EXPECT_EQ(nullptr, _pIdler->GetLedger());
        EXPECT_EQ(bPausedBefore, _pIdler->IsPaused()) << bPausedBefore;
    }
    // The empire window asks for the ledger's close: without a ledger the pause stays as the
    // player set it.
    if (!_pIdler->IsPaused())
        _pIdler->TogglePause();
    _pIdler->ToggleHreView();
    Frame(0.0);
    EXPECT_TRUE(_pIdler->IsPaused()) << "a ledger close without a ledger resumed the game";
}

TEST_F(InGameSelectionTest, AMultiplayerPauseIsLiftedByOthersOnlyAfterTheCountdownInTicks)
{
    DropIdler();
    MakeIdler(true);
    // Each pausegame as every machine executes it, with the tick it was stamped with; the
    // machine's own clock runs a minute on between them and decides nothing.
    const std::uint16_t iStart = 100;
    const struct
    {
        const char* pName;
        std::uint16_t iTick;
        bool bPaused;
    } aSteps[] = {{"", 50, true},      // the game opens paused, by nobody
                  {"Z", 60, false},    // whoever pauses first lets it run, without a countdown
                  {"A", iStart, true},
                  {"B", static_cast<std::uint16_t>(iStart + 10 * CPauseState::TICKS_PER_SECOND), true},
                  {"B", static_cast<std::uint16_t>(iStart + CPauseState::COUNTDOWN_TICKS - 1), true},
                  {"B", static_cast<std::uint16_t>(iStart + CPauseState::COUNTDOWN_TICKS), false},
                  {"B", static_cast<std::uint16_t>(iStart + CPauseState::COUNTDOWN_TICKS + 5), true},
                  {"B", static_cast<std::uint16_t>(iStart + CPauseState::COUNTDOWN_TICKS + 6), false}};
    ASSERT_TRUE(_pIdler->IsPaused());
    for (std::size_t i = 1; i < sizeof(aSteps) / sizeof(aSteps[0]); ++i)
    {
        Frame(60.0);
        CPauseGameCommand command(CString(aSteps[i].pName), false);
        command.SetTickstamp(aSteps[i].iTick);
        command.Execute();
        EXPECT_EQ(aSteps[i].bPaused, _pIdler->IsPaused()) << "step " << i;
    }
    // A's own pause is lifted by A at once.
    CPauseGameCommand pause(CString("A"), false);
    pause.SetTickstamp(1000);
    pause.Execute();
    ASSERT_TRUE(_pIdler->IsPaused());
    EXPECT_EQ(CString("A"), _pIdler->GetPauseState().GetPausingPlayer());
    CPauseGameCommand resume(CString("A"), false);
    resume.SetTickstamp(1001);
    resume.Execute();
    EXPECT_FALSE(_pIdler->IsPaused());
}

TEST_F(InGameSelectionTest, TheFogOfWarRevealsOwnLandFriendsAndArmiesAndNeverTouchesTheChecksum)
{
    CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    // Everything is known to the player, so only the fog decides what is seen.
    for (int i = 1; i < state.GetProvinceCount(); ++i)
        state.GetProvince(i)->SetDiscoveredBy(player, true);
    const auto Neighbours = [&state](const CProvince* pProvince) {
        std::vector<CProvince*> apNear;
        for (std::int32_t i = 0; i < pProvince->GetTemplate()->GetAdjacencyCount(); ++i)
            if (CProvince* pNear = CProvince::FindProvince(pProvince->GetTemplate()->GetNeighbour(i)))
                apNear.push_back(pNear);
        return apNear;
    };
    // A country's land that touches nothing Swedish: its fog is the cases' alone.
    const auto FarFromSweden = [&](const char* pTag) {
        for (CProvince* pProvince : LandOf(pTag))
        {
            bool bFar = true;
            for (CProvince* pNear : Neighbours(pProvince))
                for (CProvince* pNearer : Neighbours(pNear))
                    bFar = bFar && pNearer->GetOwnerTag().GetIndex() != player.GetIndex();
            if (bFar)
                return pProvince;
        }
        return static_cast<CProvince*>(nullptr);
    };
    CProvince* pAlly = FarFromSweden("CAS");
    CProvince* pAllyArmy = FarFromSweden("ENG");
    CProvince* pFriendInWar = FarFromSweden("TUR");
    CProvince* pFarAway = FarFromSweden("MAM");
    ASSERT_NE(nullptr, pAlly);
    ASSERT_NE(nullptr, pAllyArmy);
    ASSERT_NE(nullptr, pFriendInWar);
    ASSERT_NE(nullptr, pFarAway);
    DiplomacySupport::Conclude(std::make_shared<CAlliance>(), player, TagOf("CAS"), state.GetDate());
    DiplomacySupport::Conclude(std::make_shared<CAlliance>(), player, TagOf("ENG"), state.GetDate());
    StartWar({"SWE", "TUR"}, {"DAN"});
    ASSERT_TRUE(CountryOf("TUR").GetRelation(player)->GetWarFlag());
    ASSERT_FALSE(CountryOf("TUR").GetRelation(player)->HasAlliance());

    const std::vector<CProvince*> apSwedish = LandOf("SWE");
    const std::vector<CProvince*> apDanish = LandOf("DAN");
    CProvince* pOwnOccupied = apSwedish.back();
    pOwnOccupied->SetController(TagOf("DAN"), state.GetDate(), false);
    CProvince* pOccupiedByUs = apDanish.back();
    pOccupiedByUs->SetController(player, state.GetDate(), false);
    // Armies far away: the player's, an ally's, and one of a co-belligerent that is no ally.
    CProvince* pOwnArmy = FarFromSweden("VEN");
    ASSERT_NE(nullptr, pOwnArmy);
    Raise("SWE", pOwnArmy);
    Raise("ENG", pAllyArmy);
    CProvince* pCobelligerentArmy = pFarAway;
    Raise("TUR", pCobelligerentArmy);
    // An undiscovered province keeps its flag, whatever it is.
    CProvince* pUnknown = FarFromSweden("ETH");
    ASSERT_NE(nullptr, pUnknown);
    pUnknown->SetDiscoveredBy(player, false);
    pUnknown->SetFogOfWar(false);

    // A neighbour of the ally's land that nothing else reveals.
    CProvince* pBesideAlly = nullptr;
    for (CProvince* pNear : Neighbours(pAlly))
    {
        bool bRevealed = false;
        for (const char* pFriend : {"CAS", "ENG", "TUR", "SWE"})
            bRevealed = bRevealed || pNear->GetOwnerTag().GetIndex() == TagOf(pFriend).GetIndex();
        // Every army and fleet of the player and the allies, those of the bundled world too.
        for (const char* pFriend : {"CAS", "ENG", "SWE"})
            for (const CUnit* pUnit : CountryOf(pFriend).GetUnits())
            {
                CProvince* pArmyAt = pUnit->GetLocation();
                if (pArmyAt == nullptr)
                    continue;
                const std::vector<CProvince*> apNear = Neighbours(pArmyAt);
                bRevealed = bRevealed || pNear == pArmyAt || std::find(apNear.begin(), apNear.end(), pNear) != apNear.end();
            }
        if (!bRevealed && pBesideAlly == nullptr)
            pBesideAlly = pNear;
    }
    ASSERT_NE(nullptr, pBesideAlly);

    const std::string sBefore = ComputeStateChecksum(state).ToStdString();
    _pIdler->UpdateFogOfWar();
    // (province, in the fog)
    const struct
    {
        const char* pCase;
        CProvince* pProvince;
        bool bFog;
    } aCases[] = {
        {"own", apSwedish[0], false},
        {"own, next to own", Neighbours(apSwedish[0])[0], false},
        {"own, occupied by the enemy", pOwnOccupied, false},
        {"next to an own occupied one", Neighbours(pOwnOccupied)[0], false},
        {"foreign, occupied by the player", pOccupiedByUs, false},
        {"allied", pAlly, false},
        {"next to an allied one", pBesideAlly, true},
        {"an ally's army", pAllyArmy, false},
        {"next to an ally's army", Neighbours(pAllyArmy)[0], false},
        {"the player's army far away", pOwnArmy, false},
        {"next to it", Neighbours(pOwnArmy)[0], false},
        {"a co-belligerent's land", pFriendInWar, false},
        {"a co-belligerent's army that is no ally", pCobelligerentArmy, true},
        {"undiscovered", pUnknown, false},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(test.bFog, test.pProvince->IsInFogOfWar()) << test.pCase << " (" << test.pProvince->GetName().ToStdString() << ")";
    EXPECT_EQ(sBefore, ComputeStateChecksum(state).ToStdString()) << "the fog reached the state";

    // Once more without a change: no province is told again.
    _pIdler->ClearChanges();
    _pIdler->UpdateFogOfWar();
    EXPECT_EQ(0u, _pIdler->GetChangeMask() & 0x2u);
    // A province leaving the fog tells the screen once.
    pFarAway->SetFogOfWar(false);
    _pIdler->ClearChanges();
    _pIdler->UpdateFogOfWar();
    EXPECT_TRUE(pFarAway->IsInFogOfWar());
    EXPECT_EQ(std::vector<std::int32_t>{pFarAway->GetId()}, _pIdler->GetChangedProvinces());
}

#endif
