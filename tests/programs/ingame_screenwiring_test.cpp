// The in-game screen's wiring on the bundled world, through the real controller and the
// bundled interface files: the province window's interface commands and the curia messages,
// the discovery report, the papacy's and the empire's buttons, the windows the domestic
// panel and its tabs close, the diplomatic colours of the open province window, the in-game
// difficulty's tooltip, the peace a country without land takes unasked, the dialogs' shields
// and their growth with a long peace offer, the graphics types of the game's load type, and
// the set-up map after a change of date.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bundledgame.h"
#include "command/sethistoricaldatecommand.h"
#include "country/country.h"
#include "country/empire.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "diplomacy/allianceaction.h"
#include "command/diplomaticactioncommand.h"
#include "diplomacy/requestpeaceaction.h"
#include "dialogs/diplomacydialogs.h"
#include "domestic/hreview.h"
#include "domestic/papacyview.h"
#include "domestic/peaceview.h"
#include "frontend/frontend.h"
#include "frontend/frontendsettings.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/shield.h"
#include "gui/textbox.h"
#include "ingame/messagelogentry.h"
#include "ingame/qevidler.h"
#include "ingametest.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "maprender/provincemapcolors.h"
#include "military/war.h"
#include "outliner/frontendtooltips.h"
#include "panels/diplomessagehandler.h"
#include "panels/provincepanel.h"
#include "panels/provincesubview.h"
#include "panels/spiesview.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/objecttype.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{
// The registration runs as this variable is initialised, before gtest starts a test; nothing reads
// the flag afterwards, hence the attribute.
[[maybe_unused]] const bool s_bWiringGame = CBundledGame::Register(true);

// The helpers act on the process-wide game state and on the screen under test, _pIdler. A test
// that swaps a religion, the emperor, a province's controller or the stored difficulty keeps the
// old value in a local and writes it back at its end, so a new test that changes such state should
// do the same.
class InGameScreenWiringTest : public CInGameTest<>
{
protected:
    // The tag is looked up on each call and the result dereferenced unchecked, so the player's tag
    // must name a country by the time a test calls this.
    CCountry& Player() const { return *GetCountryDatabase()->GetCountry(GetGameState().GetPlayerTag()); }

    // A land province of another country, and that country.
    static CProvince* ForeignProvince()
    {
        const CGameState& state = GetGameState();
        // The walk starts at 1, so index 0 is never offered. The first match wins, which gives the
        // same province for as long as ownership and capitals stay unchanged.
        for (int i = 1; i < state.GetProvinceCount(); ++i)
        {
            CProvince* pProvince = state.GetProvince(i);
            const CCountryTag owner = pProvince->GetOwnerTag();
            if (pProvince->IsLand() && owner.NamesCountry() && owner.GetIndex() != state.GetPlayerTag().GetIndex()
                && state.GetCapitalProvince(owner) != nullptr)
                return pProvince;
        }
        // Null means that no other country with a capital owns land; the tests assert against it
        // before using the result.
        return nullptr;
    }

    // The defaults let a test name only the parts its command uses: "close" needs no argument,
    // "tab" takes the view's name as the second string, and "open" takes the province's id as the
    // number.
    void Execute(const char* pCommand, const char* pFirst = "", const char* pSecond = "", int iNumber = 0)
    {
        _pIdler->ExecuteInterfaceCommand(CString(pCommand), CString(pFirst), CString(pSecond), iNumber);
    }

    // Each row overwrites the result of the one before, so the last row decides. Null comes back
    // for an empty log, and also when the last row is of another type, even if message rows
    // precede it.
    CMessageLogEntry* LastLogRow() const
    {
        CMessageLogEntry* pLast = nullptr;
        for (CListEntry* pRow : _pIdler->GetMessageLog()->GetRows())
            pLast = dynamic_cast<CMessageLogEntry*>(pRow);
        return pLast;
    }

    // Changes made directly to the game state, such as a new religion or a pending proposal, are
    // looked for on the screen only after a call to this.
    void Frame()
    {
        Advance(0.1);
        _pIdler->Update();
    }

    // A war of the player's country against the owner of a foreign province.
    CWar* StartWarWith(const CCountryTag& enemy)
    {
        // The war is put together directly on the game state, without a command, with the player
        // as its one attacker and the enemy as its one defender. The tests here ignore the
        // returned pointer.
        auto* pWar = new CWar();
        pWar->SetName(CString("Test war"));
        GetGameState().AddActiveWar(pWar);
        pWar->AddAttacker(GetGameState().GetPlayerTag(), false, false);
        pWar->AddDefender(enemy, false, false);
        return pWar;
    }
};
}

TEST_F(InGameScreenWiringTest, TheProvinceCommandsSwitchAndCloseTheOpenProvinceWindow)
{
    CProvincePanel* pPanel = _pIdler->GetProvincePanel();
    ASSERT_NE(nullptr, pPanel);
    // A closed window stays closed, and the command is still one of the table's.
    Execute("province", "tab", "build_army");
    EXPECT_FALSE(pPanel->IsShown());
    EXPECT_EQ("", ErrorLines());

    CProvince* pCapital = GetGameState().GetCapitalProvince(GetGameState().GetPlayerTag());
    // Opening takes the province's id in the number and leaves the second string empty.
    Execute("province", "open", "", pCapital->GetId());
    ASSERT_TRUE(pPanel->IsShown());
    const struct
    {
        const char* pView;
        int iShown;
    } aCases[] = {{"build_buildings", CProvincePanel::_VIEW_BUILDINGS_},
                  {"build_army", CProvincePanel::_VIEW_ARMY_},
                  {"build_navy", CProvincePanel::_VIEW_NAVY_},
                  // The centre of trade's name only shows the window's own page again.
                  {"cot", CProvincePanel::_VIEW_NAVY_}};
    // The cases share one open window and run in order, so the last row's expectation depends on
    // the row before it. If "cot" followed "build_army" instead, it would have to expect
    // _VIEW_ARMY_.
    for (const auto& c : aCases)
    {
        Execute("province", "tab", c.pView);
        EXPECT_EQ(c.iShown, pPanel->GetCurrentView()) << c.pView;
        EXPECT_TRUE(pPanel->GetSubView(c.iShown)->IsShown()) << c.pView;
    }
    EXPECT_EQ("", ErrorLines());
    Execute("province", "close");
    EXPECT_FALSE(pPanel->IsShown());

    // A foreign province: the spies' window.
    CProvince* pForeign = ForeignProvince();
    ASSERT_NE(nullptr, pForeign);
    // This window is opened by the map's click handler instead of the "open" command, so both ways
    // in are covered.
    _pIdler->OnProvinceClicked(pForeign);
    ASSERT_TRUE(pPanel->IsShown());
    Execute("province", "tab", "send_spies");
    ASSERT_NE(nullptr, pPanel->GetSpiesView());
    // The spies' view is aimed at a country, so the owner's tag is compared, not the province.
    EXPECT_EQ(pForeign->GetOwnerTag().GetIndex(), pPanel->GetSpiesView()->GetTargetTag().GetIndex());
    Execute("province", "close");
    EXPECT_FALSE(pPanel->IsShown());
}

TEST_F(InGameScreenWiringTest, ACuriaMessageOpensThePapacyForACatholicPlayerOnly)
{
    // The first half relies on the bundled player being Catholic; with another religion the papacy
    // would be expected to stay closed from the start.
    ASSERT_EQ("catholic", Player().GetReligion()->GetTag().ToStdString());
    CMessageType* pType = GetMessageTypeDatabase()->Find("CARDINALDEATH");
    // Only the type and the player's tag are filled in, so whether the papacy opens can depend on
    // nothing but the kind of message and the player's religion.
    const CMessage message(pType, CList<CMessageValue>(), GetGameState().GetPlayerTag(), nullptr, CCountryTag(),
                           CString(), CId());
    _pIdler->GoToMessageSubject(&message);
    EXPECT_TRUE(_pIdler->GetPapacyView()->IsShown());
    // Without this the window from the first message would still be open, and the later check that
    // it is not shown would fail whatever the second message did.
    _pIdler->ClosePapacyView();
    CReligion* pCatholic = Player().GetReligion();
    Player().SetReligion(GetReligionDatabase()->Find(CString("orthodox")));
    _pIdler->GoToMessageSubject(&message);
    EXPECT_FALSE(_pIdler->GetPapacyView()->IsShown());
    Player().SetReligion(pCatholic);
}

TEST_F(InGameScreenWiringTest, ProvincesLearntOfBySpreadAreReportedInOneMessageEachOnce)
{
    CProvince* pForeign = ForeignProvince();
    CProvince* pCapital = GetGameState().GetCapitalProvince(GetGameState().GetPlayerTag());
    ASSERT_NE(nullptr, pForeign);
    // A frame runs before the rows are counted, so that whatever is already due is logged first
    // and not taken for the discovery report.
    Frame();
    const int iRows = _pIdler->GetMessageLog()->GetRowCount();
    // The foreign province is added twice with the capital in between, so the repeat is not next
    // to its first entry. It must still be named once, and as the first one added it is the
    // message's province.
    _pIdler->AddRevealedProvince(pForeign);
    _pIdler->AddRevealedProvince(pCapital);
    _pIdler->AddRevealedProvince(pForeign);
    Frame();
    CMessageLogEntry* pRow = LastLogRow();
    ASSERT_NE(nullptr, pRow);
    // The count is only required to grow, because the frame may log other things too; the report
    // itself is identified by being the last row.
    ASSERT_GT(_pIdler->GetMessageLog()->GetRowCount(), iRows);
    const CMessage& message = *pRow->GetMessage();
    EXPECT_EQ("DISCOVERY_SPREAD", message.GetType()->GetName().ToStdString());
    EXPECT_EQ(pForeign, message.GetProvince());
    const std::string sText = message.GetLogText().ToStdString();
    const std::string sForeign = pForeign->GetName().ToStdString();
    EXPECT_NE(std::string::npos, sText.find(sForeign)) << sText;
    // The first and the last occurrence must be at the same offset, so the name stands there once.
    // Named twice, say at offsets 10 and 40, find would give 10 and rfind 40. The check before
    // this one rules out both being npos.
    EXPECT_EQ(sText.find(sForeign), sText.rfind(sForeign)) << sText;
    EXPECT_NE(std::string::npos, sText.find(pCapital->GetName().ToStdString())) << sText;
    EXPECT_NE(std::string::npos, sText.find(GetGameState().GetPlayerTag().GetName().ToStdString())) << sText;
    // The list is spent: the next frame reports nothing.
    const int iAfter = _pIdler->GetMessageLog()->GetRowCount();
    Frame();
    EXPECT_EQ(iAfter, _pIdler->GetMessageLog()->GetRowCount());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameScreenWiringTest, ThePapacyAndEmpireButtonsFollowTheReligionAndTheEmperorsCapital)
{
    CEngineButton* pVatican = _pIdler->GetMenuBar()->FindButton("vatican_button");
    CEngineButton* pEmpire = _pIdler->GetMenuBar()->FindButton("hre_button");
    ASSERT_NE(nullptr, pVatican);
    ASSERT_NE(nullptr, pEmpire);
    const auto enabled = [](const CEngineButton* pButton) {
        return pButton->GetState() != CEngineButton::_STATE_DISABLED_;
    };
    CEmpire& empire = GetGameState().GetEmpire();
    // The emperor is kept because the test replaces him twice and puts him back on its last line.
    const CCountryTag emperor = empire.GetEmperor();
    const CProvince* pSeat = GetGameState().GetCapitalProvince(emperor);
    ASSERT_NE(nullptr, pSeat) << "the bundled world has an emperor with a capital";
    Frame();
    EXPECT_TRUE(enabled(pVatican));
    // Whether the player knows the emperor's capital depends on the bundled world, so the button
    // is compared with the discovery state and not with a fixed value.
    EXPECT_EQ(pSeat->IsDiscoveredBy(GetGameState().GetPlayerTag()), enabled(pEmpire));

    CReligion* pCatholic = Player().GetReligion();
    Player().SetReligion(GetReligionDatabase()->Find(CString("orthodox")));
    // The player's own capital is known to the player.
    empire.SetEmperor(GetGameState().GetPlayerTag(), false);
    // The new religion and emperor reach the buttons with the next update. Both buttons should now
    // have the opposite reason: a player who is not Catholic, and an emperor's seat the player
    // certainly knows.
    Frame();
    EXPECT_FALSE(enabled(pVatican));
    EXPECT_TRUE(enabled(pEmpire));
    // A blank tag leaves the empire without an emperor, so there is no capital to go by and the
    // button must be disabled. The religion returns in the same step, which shows that the two
    // buttons do not depend on each other.
    empire.SetEmperor(CCountryTag(), false);
    Player().SetReligion(pCatholic);
    Frame();
    EXPECT_TRUE(enabled(pVatican));
    EXPECT_FALSE(enabled(pEmpire));
    empire.SetEmperor(emperor, false);
}

TEST_F(InGameScreenWiringTest, TheDomesticPanelClosesTheSideWindowsAndTheMenuAndATabThePeaceWindow)
{
    // Over the empire window, then the papacy's and the game menu.
    for (int iCase = 0; iCase < 3; ++iCase)
    {
        if (iCase == 0)
            _pIdler->ToggleHreView();
        else if (iCase == 1)
            _pIdler->TogglePapacyView();
        else
            _pIdler->ToggleGameMenu();
        // Each line reads as "if this is case k, its window is shown". For case 1 the first and
        // third pass at once, since 1 differs from 0 and 2, and only the papacy is really checked.
        ASSERT_TRUE(iCase != 0 || _pIdler->GetHreView()->IsShown());
        ASSERT_TRUE(iCase != 1 || _pIdler->GetPapacyView()->IsShown());
        ASSERT_TRUE(iCase != 2 || _pIdler->IsGameMenuShown());
        Click(_pIdler->GetTopBar()->FindButton("player_shield"));
        EXPECT_TRUE(_pIdler->IsDomesticPanelShown()) << iCase;
        EXPECT_FALSE(_pIdler->GetHreView()->IsShown()) << iCase;
        EXPECT_FALSE(_pIdler->GetPapacyView()->IsShown()) << iCase;
        EXPECT_FALSE(_pIdler->IsGameMenuShown()) << iCase;
        // The panel is put away again, so that the next pass starts without it and the click on
        // the shield has to open it.
        _pIdler->ToggleDomesticPanel();
    }

    // The peace window: opening the panel closes it, and so does a tab's switch.
    CProvince* pForeign = ForeignProvince();
    ASSERT_NE(nullptr, pForeign);
    // The war comes first so that the peace window has an enemy to deal with when it is opened
    // from that enemy's province.
    StartWarWith(pForeign->GetOwnerTag());
    for (bool bTabSwitch : {false, true})
    {
        _pIdler->OnProvinceClicked(pForeign);
        _pIdler->OpenPeaceView();
        ASSERT_TRUE(_pIdler->GetPeaceView()->IsShown());
        if (bTabSwitch)
            Click(_pIdler->GetDomesticPanel()->FindButton("tab_economy"));
        else
            _pIdler->ToggleDomesticPanel();
        EXPECT_FALSE(_pIdler->GetPeaceView()->IsShown()) << bTabSwitch;
        EXPECT_TRUE(_pIdler->IsDomesticPanelShown());
        // Only the first pass puts the panel away. The second ends with it open on the tab that
        // was clicked, which the check after the loop reads.
        if (!bTabSwitch)
            _pIdler->ToggleDomesticPanel();
    }
    EXPECT_EQ(2, _pIdler->GetCurrentTab());
}

TEST_F(InGameScreenWiringTest, TheDiplomaticColoursFollowTheOwnerOfTheOpenProvinceWindow)
{
    CProvince* pForeign = ForeignProvince();
    ASSERT_NE(nullptr, pForeign);
    ASSERT_NE(nullptr, g_pGraphicalMap);
    CProvinceGfx* pRecord = g_pGraphicalMap->GetProvinceGfx(pForeign->GetId());
    ASSERT_NE(nullptr, pRecord);
    // The expected colour is worked out for a given viewer straight from the colour rules, without
    // the map's current state, so it can be held against what the map's record really shows.
    const auto expected = [&](const CCountryTag& viewer) {
        return CProvinceMapColors::Compute(CProvinceMapColors::_MODE_DIPLOMATIC_, pForeign,
                                           pRecord->GetTemplate()->GetColor(), viewer)
            ._iFirst;
    };
    const CCountryTag owner = pForeign->GetOwnerTag();
    const CCountryTag player = GetGameState().GetPlayerTag();
    // If both viewers gave the same colour, the checks below would pass even when opening the
    // window changed nothing.
    ASSERT_NE(expected(owner), expected(player)) << "the owner sees its own province otherwise than the player";
    _pIdler->SetMapModeDiplomatic();
    EXPECT_EQ(expected(player), pRecord->GetColor1());
    _pIdler->OnProvinceClicked(pForeign);
    ASSERT_TRUE(_pIdler->GetProvincePanel()->IsShown());
    EXPECT_EQ(expected(owner), pRecord->GetColor1());
    // Deselecting must give the view back to the player; a colour still computed for the owner
    // would show here.
    _pIdler->DeselectProvince();
    EXPECT_EQ(expected(player), pRecord->GetColor1());
}

TEST_F(InGameScreenWiringTest, TheInGameDifficultyExplainsTheLevelTheOptionsShow)
{
    const int iStored = GetQevSettings().GetDifficulty();
    // Three different levels are tried, so a tooltip that always explained one of them could not
    // pass.
    for (int iLevel : {4, 2, 0})
    {
        // The order matters: the old screen goes, the setting changes, and the new screen is built
        // afterwards, so its options page starts from the new level.
        DropIdler();
        GetQevSettings().SetDifficulty(iLevel);
        MakeIdler(false);
        _pIdler->ToggleGameMenu();
        _pIdler->ShowGameOptions();
        ASSERT_NE(nullptr, _pIdler->GetSettingsMenu());
        CWindow* pGamePage = _pIdler->GetSettingsMenu()->GetWindow()->FindWindow("menu_settings_GAME");
        ASSERT_NE(nullptr, pGamePage);
        CGuiElement* pValue = pGamePage->FindInstantTextBox("difficulty_value");
        ASSERT_NE(nullptr, pValue);
        const std::string sText = _pIdler->GetTooltip(pValue)._sText.ToStdString();
        EXPECT_EQ(DifficultyTooltipText(iLevel).ToStdString(), sText) << iLevel;
        // Two empty texts would satisfy the comparison above, so an empty one is ruled out
        // separately.
        EXPECT_FALSE(sText.empty()) << iLevel;
    }
    // The settings outlive the screen, so the level found at the start is written back for later
    // tests.
    GetQevSettings().SetDifficulty(iStored);
}

TEST_F(InGameScreenWiringTest, APeaceToACountryWithoutLandIsTakenUnaskedAndOtherwiseWaitsBehindItsIcon)
{
    // The posted commands collect in this list, where they can be counted and inspected.
    CList<CCommand*>& posted = KeepPostedCommands();
    CProvince* pForeign = ForeignProvince();
    ASSERT_NE(nullptr, pForeign);
    const CCountryTag enemy = pForeign->GetOwnerTag();
    const CCountryTag player = GetGameState().GetPlayerTag();
    // The second half concerns terms offered by a computer-controlled country, so this premise is
    // settled before anything is proposed.
    ASSERT_TRUE(GetGameState().IsComputerControlled(enemy));
    StartWarWith(enemy);
    // Icons are counted relative to this number, since some may be there already.
    const std::size_t iIcons = _pIdler->GetDiploMessages()->GetCount();

    // With its land the player is asked: an icon, nothing posted.
    Player().AddPendingAction(new CRequestPeaceAction(enemy, player, CPeaceOffer(), GetGameState().GetDate()));
    Frame();
    EXPECT_EQ(iIcons + 1, _pIdler->GetDiploMessages()->GetCount());
    EXPECT_EQ(0, posted.GetCount());

    // Every province held by the enemy: the computer's terms are accepted at once.
    std::vector<int> aiHeld(Player().GetControlledProvinces().begin(), Player().GetControlledProvinces().end());
    // The loop walks a copy of the ids because SetController changes the player's set of
    // controlled provinces as it goes. The copy also serves the last loop, when that set is empty.
    // Only control moves; the provinces' owners are not touched.
    for (int iProvince : aiHeld)
        GetGameState().GetProvince(iProvince)->SetController(enemy, GetGameState().GetDate(), false);
    ASSERT_TRUE(Player().GetControlledProvinces().empty());
    Player().AddPendingAction(new CRequestPeaceAction(enemy, player, CPeaceOffer(), GetGameState().GetDate()));
    Frame();
    // The count stays at one above the start: the first offer still waits behind its icon, and the
    // second was answered without getting one.
    EXPECT_EQ(iIcons + 1, _pIdler->GetDiploMessages()->GetCount());
    ASSERT_EQ(1, posted.GetCount());
    const auto* pAnswer = dynamic_cast<const CDiplomaticActionCommand*>(posted.GetHead()->GetValue());
    ASSERT_NE(nullptr, pAnswer);
    EXPECT_EQ(CDiplomaticAction::_STAGE_ACCEPTED_, pAnswer->GetAction().GetStage());
    // The enemy remains the actor, so the posted command is an acceptance of the enemy's own offer
    // and not a new proposal by the player.
    EXPECT_EQ(enemy.GetIndex(), pAnswer->GetAction().GetActor().GetIndex());
    for (int iProvince : aiHeld)
        GetGameState().GetProvince(iProvince)->SetController(player, GetGameState().GetDate(), false);
}

TEST_F(InGameScreenWiringTest, TheDialogsShowTheirCountriesShieldsAndALongOfferGrowsTheWindowToHoldIt)
{
    CProvince* pForeign = ForeignProvince();
    ASSERT_NE(nullptr, pForeign);
    const CCountryTag enemy = pForeign->GetOwnerTag();
    const CCountryTag player = GetGameState().GetPlayerTag();
    // The enemy is the actor and the player the recipient, which is why the left shield is
    // expected to be the enemy's and the right one the player's. This dialog lives in its own
    // block and is destroyed before the long offer's is built.
    const CAllianceAction alliance(enemy, player, GetGameState().GetDate());
    {
        CAllianceRequestDialog dialog(_pIdler, alliance);
        CDialogWindow* pWindow = dialog.GetWindow();
        ASSERT_NE(nullptr, pWindow);
        for (const auto& [pName, tag] : {std::pair{"LeftShield", enemy}, std::pair{"RightShield", player}})
        {
            CShield* pShield = pWindow->FindShield(CString(pName));
            ASSERT_NE(nullptr, pShield) << pName;
            EXPECT_EQ(tag.GetIndex(), pShield->GetCountryIndex()) << pName;
            // The bundled shield's sprite shows that country's flag.
            ASSERT_NE(nullptr, pShield->GetSprite()) << pName;
            EXPECT_EQ(tag.GetIndex(), pShield->GetSprite()->GetOwner()) << pName;
        }
        // A short proposal keeps the window as its type gives it.
        EXPECT_EQ(0, dialog.GetGrowth());
    }

    // A demand for every province of the largest other country and more: a description far
    // taller than the window's own.
    CCountryTag largest;
    // Starting from 0 with a strict comparison, a country without provinces is never picked, and
    // of two equally large ones the first stays.
    std::size_t iMost = 0;
    for (int i = 1; i < GetGameState().GetCountryCount(); ++i)
    {
        const CCountry* pCountry = GetGameState().GetCountry(i);
        if (pCountry->GetTag().GetIndex() != player.GetIndex() && pCountry->GetOwnedProvinces().size() > iMost)
        {
            iMost = pCountry->GetOwnedProvinces().size();
            largest = pCountry->GetTag();
        }
    }
    ASSERT_GE(iMost, 5u);
    StartWarWith(largest);
    CPeaceOffer terms;
    terms.SetDemand(true);
    terms.SetTreasury(500);
    terms.SetReligion(true);
    terms.SetVassal(true);
    for (int iProvince : GetGameState().GetCountry(largest.GetIndex())->GetOwnedProvinces())
        terms.AddProvince(iProvince);
    // Here the player is the actor, so the other country now belongs on the right shield, as
    // checked near the end.
    const CRequestPeaceAction request(player, largest, terms, GetGameState().GetDate());
    CPeaceOfferDialog dialog(_pIdler, request);
    CDialogWindow* pWindow = dialog.GetWindow();
    ASSERT_NE(nullptr, pWindow);
    CTextBox* pTitle = pWindow->FindTextBox(CString("Title"));
    CTextBox* pDescription = pWindow->FindTextBox(CString("Description"));
    ASSERT_NE(nullptr, pDescription);
    const int iSum = static_cast<std::int16_t>(pTitle->GetTextSize().y)
                     + static_cast<std::int16_t>(pDescription->GetTextSize().y);
    // A sum over 200 is well past the 170 that is subtracted below, so the window must really have
    // grown by more than 30.
    ASSERT_GT(iSum, 200) << pDescription->GetText().ToStdString();
    // The window grows by the part of the two texts' joint height above 170, on top of a height of
    // 280. Texts of 250 together give a growth of 80 and a window 360 high.
    EXPECT_EQ(iSum - 170, dialog.GetGrowth());
    EXPECT_EQ(280 + iSum - 170, static_cast<std::int16_t>(pWindow->GetWindowSize().y));
    // The buttons stand below the whole text, and the grown window on the screen.
    const int iTextBottom = static_cast<std::int16_t>(pDescription->GetPosition().y)
                            + static_cast<std::int16_t>(pDescription->GetTextSize().y);
    for (const char* pButton : {"AgreeButton", "DeclineButton"})
        EXPECT_GE(static_cast<std::int16_t>(pWindow->FindButton(CString(pButton))->GetPosition().y), iTextBottom)
            << pButton;
    // A window that grew downwards from a fixed place could run off the screen, so its bottom
    // edge, position plus height, is held against the screen's height.
    const int iBottom = static_cast<std::int16_t>(pWindow->GetPosition().y)
                        + static_cast<std::int16_t>(pWindow->GetWindowSize().y);
    EXPECT_LE(iBottom, CGuiManager::GetInstance()->GetScreenSize().y);
    EXPECT_EQ(largest.GetIndex(), pWindow->FindShield(CString("RightShield"))->GetCountryIndex());
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameScreenWiringTest, TheGamesTypesAreLoadedWithItsScreenAndGoWithTheFrontEnd)
{
    // The start-up showed its first loading screen, whose type it read then.
    EXPECT_NE(nullptr, g_pGraphics->GetObjectType(CString("FirstLoadingScreen")));
    CObjectType* pWater = g_pGraphics->GetObjectType(CString("WaterPlane"));
    ASSERT_NE(nullptr, pWater);
    // The water plane stands for the types loaded with the game's screen. Were it of another load
    // type, the checks below would say nothing about them.
    ASSERT_EQ(static_cast<std::uint32_t>(CObjectType::_LOAD_INGAME_), pWater->GetLoadType());
    EXPECT_TRUE(pWater->IsLoaded());
    DropIdler();
    auto* pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    pFrontEnd->Attach(&_mouse, &_keyboard);
    pFrontEnd->Init();
    // The same pointer is read throughout: the type object stays in place while only its loaded
    // state changes, off once the front end is initialised and on again with the next in-game
    // screen.
    EXPECT_FALSE(pWater->IsLoaded());
    pFrontEnd->Exit();
    delete pFrontEnd;
    MakeIdler(false);
    EXPECT_TRUE(pWater->IsLoaded());
}

TEST_F(InGameScreenWiringTest, ADateSetInTheSetUpShowsThatDatesOwnersOnTheMap)
{
    DropIdler();
    auto* pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
    pFrontEnd->Attach(&_mouse, &_keyboard);
    pFrontEnd->Init();
    // The date command is given no screen, only a date, so the front end must already be the game
    // state's current screen when it executes.
    ASSERT_EQ(pFrontEnd, GetGameState().GetScreen());
    ASSERT_NE(nullptr, g_pGraphicalMap);
    // Granada passes to Castile on 1492.1.2.
    CProvince* pGranada = GetGameState().GetProvince(12);
    const CCountryTag castile = GetCountryDatabase()->FindTag("CAS");
    CProvince* pToledo = GetGameState().GetCapitalProvince(castile);
    ASSERT_NE(nullptr, pToledo);
    // Granada must not be Castile's beforehand, or the change of date would prove nothing.
    ASSERT_NE(castile.GetIndex(), pGranada->GetOwnerTag().GetIndex());
    const CProvinceGfx* pGranadaRecord = g_pGraphicalMap->GetProvinceGfx(pGranada->GetId());
    // Castile's capital serves as the reference for its colour, so the test compares two records
    // and needs no fixed colour value.
    const CProvinceGfx* pCastileRecord = g_pGraphicalMap->GetProvinceGfx(pToledo->GetId());
    // The map is recoloured by hand only for this starting comparison. After the command there is
    // no such call, so equal colours below show that executing it refreshed the map itself.
    g_pGraphicalMap->UpdateOwnerColors();
    EXPECT_NE(pCastileRecord->GetColor1(), pGranadaRecord->GetColor1());

    CSetHistoricalDateCommand(CDate("1493.1.1")).Execute();
    EXPECT_EQ(castile.GetIndex(), pGranada->GetOwnerTag().GetIndex());
    EXPECT_EQ(pCastileRecord->GetColor1(), pGranadaRecord->GetColor1());
    pFrontEnd->Exit();
    delete pFrontEnd;
    // The date change altered the whole world's ownership, so the game is reset once the front end
    // is gone. The player's country is then set up again before the in-game screen is built on it.
    _pApplication->ResetGame();
    ASSERT_TRUE(CNewGameStart::SetUpPlayer(*_pApplication, "SWE"));
    MakeIdler(false);
}
#endif
