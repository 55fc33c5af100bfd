// A network game's parts of the in-game screen on the bundled world: the player-lost window on
// the host and on a client, the chat window's recipients, the lines shown above the map and
// their expiry, the terrain ambience as the camera moves over the map, and its levels against a
// recording sound system. The host's session keeps what is posted; the test executes it as every
// machine would, and looks at each machine's own decisions by giving this session that
// machine's id.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "command/addplayercommand.h"
#include "command/chatmessagecommand.h"
#include "command/commandsendercheck.h"
#include "command/pausegamecommand.h"
#include "command/setcontrollercommand.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "foundation/random.h"
#include "foundation/textrequest.h"
#include "gamestate/chatbuffer.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/windowtype.h"
#include "ingame/ingamechat.h"
#include "ingame/newgamestart.h"
#include "ingame/playerlostwindow.h"
#include "ingame/qevidler.h"
#include "ingame/terrainambience.h"
#include "lobby/countrychatmessage.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundsystem.h"
#include "statechecksum.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

CCountryTag Tag(const char* pTag) { return GetCountryDatabase()->FindTag(pTag); }

CString Text(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
}

// Executes what was posted, in order, as every machine of the game would.
void ExecuteAll(CList<CCommand*>& posted)
{
    for (int i = 0; i < 100 && !posted.IsEmpty(); ++i)
    {
        CCommand* pCommand = posted.PopHead();
        if (pCommand->IsValid())
            pCommand->Execute();
        delete pCommand;
    }
}

std::string TextOf(const CWindow* pWindow, const char* pBox)
{
    const CInstantTextBox* pText = pWindow != nullptr ? pWindow->FindInstantTextBox(pBox) : nullptr;
    return pText != nullptr ? pText->GetText().ToStdString() : std::string("<none>");
}

// A network game of three: this machine's player (machine 1, Sweden), Ann (2, Denmark) and
// Bob (3, England); the host's session keeps what is posted.
class InGameNetworkTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        ASSERT_TRUE(CNewGameStart::SetUpPlayer(*_pApplication, "SWE")) << LogText();
        _pPosted = &KeepPostedCommands();
        CGameState& state = GetGameState();
        _sLocal = state.FindPlayer(1).GetName().ToStdString();
        state.AddPlayer(CPlayerRecord("Ann", 2, Tag("DAN"), true));
        state.AddPlayer(CPlayerRecord("Bob", 3, Tag("ENG"), true));
        state.SetController(Tag("DAN"), CGameState::_CONTROLLER_REMOTE_);
        state.SetController(Tag("ENG"), CGameState::_CONTROLLER_REMOTE_);
        _pIdler = new CQevIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, true,
                                CGameLaunchInfo(CString(_sLocal.c_str()), CGameInfo(), false));
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
        _pIdler->StartGame();
        ClearPosted();
    }

    void TearDown() override
    {
        _pSession()->SetMachineId(1);
        _pIdler->Exit();
        delete _pIdler;
        ClearPosted();
        CBundledGameTest::TearDown();
        _pApplication->ResetGame();
    }

    CSession* _pSession() const { return _pApplication->GetSession(); }

    void ClearPosted()
    {
        while (!_pPosted->IsEmpty())
            delete _pPosted->PopHead();
    }

    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    void PressTab()
    {
        CInputEvent tab(CKey(9, CKey::_MESSAGE_KEY_DOWN_));
        _pIdler->HandleInput(tab);
        Frame(0.0);
    }

    CInGameChat& Chat() const { return *_pIdler->GetChat(); }

    CCheckBox* Shield(std::size_t i) const { return Chat().GetEntries().at(i)->FindCheckBox("shield"); }

    // A line from the sender to the recipients, as the chatmessage command hands it to the
    // game's chat buffer on every machine.
    void Receive(const char* pSender, const std::vector<CString>& asTo, const char* pText)
    {
        CList<CString> recipients;
        for (const CString& sName : asTo)
            recipients.AddTail(sName);
        CChatMessageCommand command(new CCountryChatMessage(Tag("DAN").GetIndex(), CString("Denmark"), CString(pText),
                                                            CString(pSender), recipients, asTo.size() < 3),
                                    CChatBuffer::GAME_CHAT_ID);
        ASSERT_TRUE(command.IsValid());
        command.Execute();
    }

    int ShownLines() const { return Chat().GetList() != nullptr ? Chat().GetList()->GetRowCount() : -1; }

    CPointerMouse _mouse;
    CNullKeyboard _keyboard;
    CQevIdler* _pIdler = nullptr;
    CList<CCommand*>* _pPosted = nullptr;
    std::string _sLocal;
};

// ---- the pause

// The game opens paused on every machine; the host's first pause, by the key or by the
// button, lets it run, and each one after stops or resumes it.
TEST_F(InGameNetworkTest, RightAfterTheStartThePauseKeyAndThePauseButtonEachToggleThePause)
{
    CScreenPointer pointer(*_pIdler, _mouse, [this] { Frame(0.0); });
    CEngineButton* pPause = _pIdler->GetTopBar()->FindButton("button_pause");
    ASSERT_NE(nullptr, pPause);
    ASSERT_TRUE(_pIdler->IsPaused());
    const auto press = [&](bool bKey) {
        if (bKey)
            pointer.Key(0x13);
        else
            pointer.Click(*pPause);
        EXPECT_EQ(1, _pPosted->GetCount());
        EXPECT_NE(nullptr, dynamic_cast<CPauseGameCommand*>(_pPosted->IsEmpty() ? nullptr : _pPosted->GetHead()->GetValue()));
        ExecuteAll(*_pPosted);
        Frame(0.0);
        return _pIdler->IsPaused();
    };
    EXPECT_FALSE(press(true)) << "the first pause key after the start";
    EXPECT_TRUE(press(false)) << "the pause button";
    EXPECT_FALSE(press(true)) << "the pause key again";
    EXPECT_TRUE(press(true));
    EXPECT_FALSE(press(false));
}

// ---- the player-lost window

TEST_F(InGameNetworkTest, TwoPlayersLostInOneEventArePausedForNamedTogetherAndHandedToTheComputer)
{
    CPlayerLostWindow* pLost = _pIdler->GetPlayerLostWindow();
    ASSERT_NE(nullptr, pLost);
    ASSERT_NE(nullptr, pLost->GetWindow());
    EXPECT_FALSE(pLost->GetWindow()->IsShown());
    _pSession()->AddMachine(2);
    _pSession()->AddMachine(3);
    _pSession()->RemoveMachine(2);
    _pSession()->RemoveMachine(3);

    pLost->OnSessionEvent(CSessionListener::_EVENT_MACHINE_LOST_);
    EXPECT_TRUE(pLost->GetWindow()->IsShown());
    EXPECT_TRUE(_pSession()->TakeLostMachines().IsEmpty());
    EXPECT_EQ(Text("PLAYER_LOST_TITLE").ToStdString(), TextOf(pLost->GetWindow(), "Title"));
    EXPECT_EQ(0u, TextOf(pLost->GetWindow(), "Description").find("AnnBob has left")) << TextOf(pLost->GetWindow(), "Description");

    // The forced pause first, then each lost player's removal and hand-back, in list order.
    std::vector<std::string> asOrder;
    for (CCommand* pCommand : *_pPosted)
    {
        if (auto* pPause = dynamic_cast<CPauseGameCommand*>(pCommand))
            asOrder.push_back("pause " + pPause->GetName().ToStdString() + (pPause->IsForced() ? " forced" : ""));
        else if (auto* pAdd = dynamic_cast<CAddPlayerCommand*>(pCommand))
            asOrder.push_back("addplayer " + pAdd->GetName().ToStdString() + " " + std::to_string(pAdd->GetMachineId())
                              + (pAdd->IsAdd() ? " yes" : " no"));
        else if (auto* pSet = dynamic_cast<CSetControllerCommand*>(pCommand))
            asOrder.push_back("set_controller " + pSet->GetCountry().GetText().ToStdString() + " "
                              + pSet->GetOther().GetText().ToStdString() + " " + std::to_string(pSet->GetMachineId()));
        else
            asOrder.push_back("other");
    }
    EXPECT_EQ((std::vector<std::string>{"pause " + _sLocal + " forced", "addplayer Ann 2 no",
                                        "set_controller --- DAN 2", "addplayer Bob 3 no", "set_controller --- ENG 3"}),
              asOrder);

    // Every machine makes the same change from them.
    ExecuteAll(*_pPosted);
    CGameState& state = GetGameState();
    EXPECT_TRUE(_pIdler->IsPaused());
    EXPECT_TRUE(_pIdler->GetPauseState().IsForced());
    EXPECT_EQ(1, state.GetPlayers().GetCount());
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("DAN")));
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(Tag("ENG")));
    EXPECT_EQ(CGameState::_CONTROLLER_LOCAL_, state.GetController(Tag("SWE")));
    EXPECT_EQ("", ErrorLines());

    // Continue lifts the forced pause, once: while the game runs it only hides the window.
    pLost->OnContinue();
    EXPECT_FALSE(pLost->GetWindow()->IsShown());
    ASSERT_EQ(1, _pPosted->GetCount());
    ExecuteAll(*_pPosted);
    EXPECT_FALSE(_pIdler->IsPaused());
    pLost->GetWindow()->Show();
    pLost->OnContinue();
    EXPECT_TRUE(_pPosted->IsEmpty());
    EXPECT_FALSE(pLost->GetWindow()->IsShown());
}

TEST_F(InGameNetworkTest, AnEventWithoutLostPlayersPausesAndOtherEventsChangeNothing)
{
    CPlayerLostWindow* pLost = _pIdler->GetPlayerLostWindow();
    ASSERT_NE(nullptr, pLost);
    for (std::int32_t iEvent : {0, 2, 6, 8, 9, 11})
        pLost->OnSessionEvent(iEvent);
    EXPECT_FALSE(pLost->GetWindow()->IsShown());
    EXPECT_TRUE(_pPosted->IsEmpty());

    pLost->OnSessionEvent(CSessionListener::_EVENT_MACHINE_LOST_);
    EXPECT_TRUE(pLost->GetWindow()->IsShown());
    ASSERT_EQ(1, _pPosted->GetCount());
    EXPECT_NE(nullptr, dynamic_cast<CPauseGameCommand*>(_pPosted->GetHead()->GetValue()));
    EXPECT_EQ(0u, TextOf(pLost->GetWindow(), "Description").find(" has left")) << TextOf(pLost->GetWindow(), "Description");
}

TEST_F(InGameNetworkTest, ALostHostPausesThisMachineAloneAndLeavesSaveAndQuit)
{
    CPlayerLostWindow* pLost = _pIdler->GetPlayerLostWindow();
    ASSERT_NE(nullptr, pLost);
    // The game runs: the first pause lifts the one it opens in.
    _pIdler->TogglePause();
    ExecuteAll(*_pPosted);
    ASSERT_FALSE(_pIdler->IsPaused());
    pLost->OnSessionEvent(CSessionListener::_EVENT_SERVER_LOST_);
    EXPECT_TRUE(_pIdler->IsPaused());
    EXPECT_TRUE(_pIdler->GetPauseState().IsForced());
    EXPECT_TRUE(_pPosted->IsEmpty());
    EXPECT_TRUE(pLost->GetWindow()->IsShown());
    EXPECT_EQ(Text("SERVER_LOST_TITLE").ToStdString(), TextOf(pLost->GetWindow(), "Title"));
    EXPECT_EQ(Text("SERVER_LOST_DESC").ToStdString(), TextOf(pLost->GetWindow(), "Description"));
    ASSERT_NE(nullptr, pLost->GetWindow()->FindButton("continue_button"));
    EXPECT_FALSE(pLost->GetWindow()->FindButton("continue_button")->IsShown());
    // The pause holds: frames go by, the game clock stands, and no day is posted. The player's
    // own pause key flips nothing here; its command would need the lost host to come back.
    _pIdler->TogglePause();
    ClearPosted();
    for (int i = 0; i < 20; ++i)
        Frame(0.5);
    EXPECT_TRUE(_pIdler->IsPaused());
    EXPECT_TRUE(_pPosted->IsEmpty());

    // Save opens the game menu's save page; quit asks first. The window stays.
    pLost->OnSave();
    EXPECT_TRUE(_pIdler->IsGameMenuShown());
    ASSERT_NE(nullptr, _pIdler->GetGameMenu()->FindWindow("menu_save"));
    EXPECT_TRUE(_pIdler->GetGameMenu()->FindWindow("menu_save")->IsShown());
    const std::size_t iDialogs = _pIdler->GetDialogCount();
    pLost->OnQuit();
    EXPECT_EQ(iDialogs + 1, _pIdler->GetDialogCount());
    EXPECT_TRUE(pLost->GetWindow()->IsShown());
}

// ---- the chat window

TEST_F(InGameNetworkTest, TabOpensTheChatWithAnEntryPerPlayerButNotWhileTheMenuIsShown)
{
    ASSERT_NE(nullptr, Chat().GetWindow());
    _pIdler->ToggleGameMenu();
    PressTab();
    EXPECT_FALSE(Chat().IsOpen());
    _pIdler->CloseGameMenu();
    Frame();

    PressTab();
    ASSERT_TRUE(Chat().IsOpen());
    ASSERT_EQ(3u, Chat().GetEntries().size());
    for (CWindow* pEntry : Chat().GetEntries())
    {
        EXPECT_EQ("player_entry", pEntry->GetWindowType()->GetName().ToStdString());
        ASSERT_NE(nullptr, pEntry->FindCheckBox("shield"));
        EXPECT_FALSE(pEntry->FindCheckBox("shield")->IsChecked());
    }
    EXPECT_EQ("Ann", Chat().GetEntries()[1]->FindButton("name")->GetText().ToStdString());
    // The log makes room while the chat is open.
    EXPECT_FALSE(_pIdler->GetMenuBar()->FindWindow("messagelog_window")->IsShown());
    EXPECT_EQ(Chat().GetEditBox(), CGuiManager::GetInstance()->GetFocus());

    // The tooltip of a shield: the name and the country in brackets, no blank.
    const CTooltip tooltip = _pIdler->GetChatPlayerTooltip(*Shield(1));
    EXPECT_EQ("Ann(" + Tag("DAN").GetName().ToStdString() + ")", tooltip._sText.ToStdString());

    PressTab();
    EXPECT_FALSE(Chat().IsOpen());
}

TEST_F(InGameNetworkTest, TheUncheckedShieldsAreTheRecipientsAndFewerThanAllMakeALinePrivate)
{
    _pIdler->OpenChatWindow();
    ASSERT_EQ(3u, Chat().GetEntries().size());
    const struct
    {
        bool abChecked[3];
        std::vector<std::string> asRecipients;
        bool bPrivate;
    } CASES[] = {{{false, false, false}, {"", "Ann", "Bob"}, false},
                 {{false, true, false}, {"", "Bob"}, true},
                 {{false, false, true}, {"", "Ann"}, true},
                 {{true, false, true}, {"Ann"}, true},
                 {{true, true, true}, {}, true}};
    for (const auto& row : CASES)
    {
        for (std::size_t i = 0; i < 3; ++i)
            row.abChecked[i] ? Shield(i)->Check() : Shield(i)->Uncheck();
        bool bPrivate = false;
        std::vector<std::string> asGot;
        for (const CString& sName : Chat().GetRecipients(bPrivate))
            asGot.push_back(sName.ToStdString());
        std::vector<std::string> asExpected = row.asRecipients;
        if (!asExpected.empty() && asExpected.front().empty())
            asExpected.front() = _sLocal;
        EXPECT_EQ(asExpected, asGot);
        EXPECT_EQ(row.bPrivate, bPrivate);
    }

    // "all" clears every shield; a click on a name toggles its player's.
    _pIdler->OnChatAll();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Shield(i)->IsChecked()) << i;
    _pIdler->OnChatPlayerName(Chat().GetEntries()[2]->FindButton("name"));
    EXPECT_TRUE(Shield(2)->IsChecked());
    _pIdler->OnChatPlayerName(Chat().GetEntries()[2]->FindButton("name"));
    EXPECT_FALSE(Shield(2)->IsChecked());
    // "allies" and "enemies" keep the own shield and those of the countries in that relation
    // with Sweden, as the start date's history has them.
    const CCountry* pSweden = GetGameState().GetCountry(Tag("SWE").GetIndex());
    ASSERT_NE(nullptr, pSweden);
    const char* const apOthers[] = {"DAN", "ENG"};
    _pIdler->OnChatAllies();
    EXPECT_FALSE(Shield(0)->IsChecked());
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(!pSweden->GetRelation(Tag(apOthers[i - 1]))->HasAlliance(), Shield(i)->IsChecked()) << i;
    _pIdler->OnChatAll();
    _pIdler->OnChatEnemies();
    EXPECT_FALSE(Shield(0)->IsChecked());
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(!pSweden->GetRelation(Tag(apOthers[i - 1]))->IsAtWar(), Shield(i)->IsChecked()) << i;
}

TEST_F(InGameNetworkTest, ALineIsSentBoundedAsThisMachinesPlayerAndTheWindowCloses)
{
    _pIdler->OpenChatWindow();
    Shield(2)->Check();
    Chat().GetEditBox()->SetText(CString((std::string("a\tb\x01") + std::string(300, 'x')).c_str()));
    _pIdler->SendChatMessage();
    EXPECT_FALSE(Chat().IsOpen());
    EXPECT_EQ("", Chat().GetEditBox()->GetRawText().ToStdString());
    ASSERT_EQ(1, _pPosted->GetCount());
    auto* pCommand = dynamic_cast<CChatMessageCommand*>(_pPosted->GetHead()->GetValue());
    ASSERT_NE(nullptr, pCommand);
    auto* pLine = dynamic_cast<const CCountryChatMessage*>(pCommand->GetLine());
    ASSERT_NE(nullptr, pLine);
    EXPECT_EQ(_sLocal, pLine->GetUser().ToStdString());
    EXPECT_EQ(Tag("SWE").GetIndex(), pLine->GetIdentity());
    EXPECT_EQ(("ab" + std::string(254, 'x')), pLine->GetMessage().ToStdString());
    EXPECT_EQ(2, pLine->GetUserList().GetCount());
    EXPECT_TRUE(pLine->IsAllUserList());
    // The host relays it from this machine, and refuses a line that speaks for another's player.
    EXPECT_TRUE(IsSentForALedCountry(*pCommand, 1));
    EXPECT_FALSE(IsSentForALedCountry(*pCommand, 2));
    CChatMessageCommand forged(new CCountryChatMessage(Tag("DAN").GetIndex(), CString("Denmark"), CString("hi"),
                                                       CString("Ann"), CList<CString>(), false),
                               CChatBuffer::GAME_CHAT_ID);
    EXPECT_FALSE(IsSentForALedCountry(forged, 1));
    ClearPosted();

    // An empty line still goes.
    _pIdler->OpenChatWindow();
    _pIdler->SendChatMessage();
    ASSERT_EQ(1, _pPosted->GetCount());
    EXPECT_TRUE(dynamic_cast<const CCountryChatMessage*>(
                    dynamic_cast<CChatMessageCommand*>(_pPosted->GetHead()->GetValue())->GetLine())
                    ->GetMessage()
                    .IsEmpty());
}

TEST(InGameChatBound, ControlCharactersGoAndTheLineIsCutAt256Bytes)
{
    EXPECT_EQ("", CInGameChat::BoundLine(CString()).ToStdString());
    EXPECT_EQ("hi there", CInGameChat::BoundLine(CString("hi\r\n there\x7F")).ToStdString());
    EXPECT_EQ(std::string(256, 'y'), CInGameChat::BoundLine(CString(std::string(400, 'y').c_str())).ToStdString());
    // The colour marker goes, as it does from every sender (a host refuses a line that holds
    // one); the letters of code page 1252 are text.
    EXPECT_EQ("Y\xE5", CInGameChat::BoundLine(CString("\xA7Y\xE5")).ToStdString());
    EXPECT_EQ("ab", CInGameChat::BoundLine(CString("\x1b" "a\x07\x01" "b")).ToStdString());
}

// ---- the lines above the map

TEST_F(InGameNetworkTest, APrivateLineShowsForItsSenderAndRecipientOnlyAndLeavesAfterTenSeconds)
{
    Frame();   // the chat's listeners are installed in the first frame of a started game
    const std::size_t iLogRows = _pIdler->GetMessageLog()->GetRowCount();
    // Bob writes to Ann alone: this machine's player sees nothing.
    Receive("Bob", {CString("Ann")}, "for Ann");
    EXPECT_EQ(0, ShownLines());
    // On Ann's machine and on Bob's the line shows; here by giving the session their ids.
    _pSession()->SetMachineId(2);
    Receive("Bob", {CString("Ann")}, "for Ann");
    EXPECT_EQ(1, ShownLines());
    _pSession()->SetMachineId(3);
    Receive("Bob", {CString("Ann")}, "for Ann");
    EXPECT_EQ(2, ShownLines());
    _pSession()->SetMachineId(1);
    Receive("Ann", {CString(_sLocal.c_str()), CString("Ann")}, "to us");
    ASSERT_EQ(3, ShownLines());
    CListEntry* pNewest = nullptr;
    for (CListEntry* pRow : Chat().GetList()->GetRows())
        pNewest = pRow;
    ASSERT_NE(nullptr, pNewest);
    const std::string sShown = TextOf(pNewest->GetWindow(), "text");
    EXPECT_NE(std::string::npos, sShown.find("to us")) << sShown;
    EXPECT_EQ("\xA7" "b" + sShown + "\xA7" "W", TextOf(pNewest->GetWindow(), "text_shadow"));
    // Each shown line is a game message of its own.
    EXPECT_EQ(iLogRows + 3, static_cast<std::size_t>(_pIdler->GetMessageLog()->GetRowCount()));

    // Ten whole seconds without a change keep every line; the next second takes the oldest.
    Frame(10.5);
    EXPECT_EQ(3, ShownLines());
    Frame(0.6);
    EXPECT_EQ(2, ShownLines());
    Frame(0.1);
    EXPECT_EQ(2, ShownLines());
    Frame(11.5);
    EXPECT_EQ(1, ShownLines());
    Frame(11.5);
    EXPECT_EQ(0, ShownLines());
}

TEST_F(InGameNetworkTest, MoreLinesThanTheBufferKeepsLeaveOneAFrame)
{
    Frame();
    const int iLimit = _pIdler->GetGameChat() != nullptr ? _pIdler->GetGameChat()->GetLimit() : 100;
    ASSERT_LT(iLimit, 20);
    for (int i = 0; i < iLimit + 2; ++i)
        Receive("Ann", {CString(_sLocal.c_str())}, "many");
    EXPECT_EQ(iLimit + 2, ShownLines());
    Frame(0.0);
    EXPECT_EQ(iLimit + 1, ShownLines());
    Frame(0.0);
    EXPECT_EQ(iLimit, ShownLines());
    Frame(0.0);
    EXPECT_EQ(iLimit, ShownLines());
}

// ---- the terrain ambience

TEST_F(InGameNetworkTest, TheAmbienceOverTheMapChangesNoGameState)
{
    // A drawn frame places the view the samples are picked through.
    Frame();
    const CString sBefore = ComputeStateChecksum(GetGameState());
    const std::uint32_t iDraws = GetRandomCallCount();
    CTerrainAmbience& ambience = _pIdler->GetTerrainAmbience();
    for (int i = 0; i < 70; ++i)
        ambience.Update(g_pGraphics, _pIdler->GetCamera(), _pIdler->GetMapView());
    // The capital's view holds land the loops follow.
    float fTargets = 0.0f;
    for (int i = 0; i < CTerrainAmbience::_LOOP_COUNT_; ++i)
        fTargets += ambience.GetTarget(i);
    EXPECT_GT(fTargets, 0.0f);
    EXPECT_EQ(sBefore, ComputeStateChecksum(GetGameState()));
    EXPECT_EQ(iDraws, GetRandomCallCount());
}

// The widest sea zone with water at its centre, or the widest land province with the named
// terrain there: where a camera centred on it samples that terrain most.
CProvince* WidestWithTerrainAtItsCentre(const char* pLand)
{
    CGameState& state = GetGameState();
    CProvince* pWidest = nullptr;
    std::size_t iWidest = 0;
    for (int i = 1; i < state.GetProvinceCount(); ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
        const CTerrain* pTerrain = pTemplate != nullptr ? GetMapLogic()->GetTerrainAt(pTemplate->GetCentre()) : nullptr;
        if (pTerrain == nullptr || (pLand == nullptr ? !pTerrain->IsWater() : pTerrain->GetTag() != pLand))
            continue;
        if (pTemplate->GetPixels().size() > iWidest)
        {
            pWidest = pProvince;
            iWidest = pTemplate->GetPixels().size();
        }
    }
    return pWidest;
}

TEST_F(InGameNetworkTest, TheLoopsFollowTheCameraFromTheSeaToTheMountains)
{
    CProvince* pSea = WidestWithTerrainAtItsCentre(nullptr);
    CProvince* pMountains = WidestWithTerrainAtItsCentre("mountains");
    ASSERT_NE(nullptr, pSea);
    ASSERT_NE(nullptr, pMountains);
    CTerrainAmbience& ambience = _pIdler->GetTerrainAmbience();
    // Frames over the province, the screen's own: the camera, the drawn view, the samples.
    const auto lookAt = [&](CProvince* pProvince) {
        _pIdler->CenterOnProvince(pProvince);
        for (int i = 0; i < 3 * CTerrainAmbience::SAMPLE_FRAMES; ++i)
            Frame(0.0);
    };
    const auto loudest = [&ambience] {
        int iLoudest = 0;
        for (int i = 1; i < CTerrainAmbience::_LOOP_COUNT_; ++i)
            if (ambience.GetTarget(i) > ambience.GetTarget(iLoudest))
                iLoudest = i;
        return iLoudest;
    };

    lookAt(pSea);
    EXPECT_EQ(CTerrainAmbience::_OPENSEA_, loudest()) << pSea->GetName();
    const float fSea = ambience.GetTarget(CTerrainAmbience::_OPENSEA_);
    const float fMountainsAtSea = ambience.GetTarget(CTerrainAmbience::_MOUNTAINRANGES_);

    lookAt(pMountains);
    EXPECT_EQ(CTerrainAmbience::_MOUNTAINRANGES_, loudest()) << pMountains->GetName();
    EXPECT_GT(ambience.GetTarget(CTerrainAmbience::_MOUNTAINRANGES_), fMountainsAtSea);
    EXPECT_LT(ambience.GetTarget(CTerrainAmbience::_OPENSEA_), fSea);
}

// What the ambience asks of the sound system: the levels it sets, the sounds it starts.
class CRecordingSoundSystem : public CSoundSystem
{
public:
    bool LoadSound(std::int32_t, const CString&, std::int32_t) override { return true; }
    void UnloadSound(std::int32_t) override {}
    void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iVolume, std::int32_t) override
    {
        _aStarts.push_back({iId, iLoop, iVolume});
        if (iLoop != 1)
            _aiPlaying.push_back(iId);
    }
    void Stop(std::int32_t iId) override { _aiStopped.push_back(iId); }
    void FadeOut(std::int32_t) override {}
    void Pause(std::int32_t) override {}
    void Resume(std::int32_t) override {}
    void SetFrequency(std::int32_t, std::int32_t) override {}
    void SetPan(std::int32_t iId, std::int32_t iPan) override { _aPans.push_back({iId, iPan}); }
    void SetVolume(float) override {}
    void SetSoundLevel(std::int32_t iId, std::int32_t iLevel) override { _aLevels[iId] = iLevel; }
    void SetSoundVolume(std::int32_t, std::int32_t) override {}
    bool IsPlaying(std::int32_t iId) override
    {
        return std::find(_aiPlaying.begin(), _aiPlaying.end(), iId) != _aiPlaying.end();
    }
    bool IsFading(std::int32_t) override { return false; }
    void Update(float) override {}

    struct SStart
    {
        std::int32_t _iId, _iLoop, _iVolume;
    };
    std::vector<SStart> _aStarts;
    std::vector<std::int32_t> _aiStopped;
    std::vector<std::int32_t> _aiPlaying;
    std::vector<std::pair<std::int32_t, std::int32_t>> _aPans;
    std::map<std::int32_t, std::int32_t> _aLevels;
};

class TerrainAmbienceTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _pSound = new CRecordingSoundSystem();
        SetSoundSystem(_pSound);
        _fMaster = GetQevSettings().GetMasterVolume();
        _fEffects = GetQevSettings().GetSoundEffectsVolume();
        GetQevSettings().SetMasterVolume(100.0f);
        GetQevSettings().SetSoundEffectsVolume(100.0f);
    }
    void TearDown() override
    {
        GetQevSettings().SetMasterVolume(_fMaster);
        GetQevSettings().SetSoundEffectsVolume(_fEffects);
        SetSoundSystem(new CNullSoundSystem());
        CBundledGameTest::TearDown();
    }

    static const CTerrain* Terrain(const char* pName) { return GetMapLogic()->FindTerrain(CString(pName)); }

    // Seven calls, the last of which samples: the thirteen points in their order.
    static void Sample(CTerrainAmbience& ambience, const std::vector<const CTerrain*>& aTerrains, float fHeight = 20.0f)
    {
        for (int i = 0; i < CTerrainAmbience::SAMPLE_FRAMES; ++i)
        {
            std::size_t iPoint = 0;
            ambience.Update(1024, 768, fHeight, 20.0f, 200.0f, [&](float, float) {
                const CTerrain* pTerrain = aTerrains[iPoint % aTerrains.size()];
                ++iPoint;
                return pTerrain;
            });
        }
    }

    std::int32_t Id(int iLoop) const
    {
        return _pSound->GetSoundId(CString(CTerrainAmbience::LOOP_NAMES[iLoop]), false);
    }

    CRecordingSoundSystem* _pSound = nullptr;   // the installed system's
    float _fMaster = 0.0f;
    float _fEffects = 0.0f;
};

TEST_F(TerrainAmbienceTest, TheTerrainInViewSetsEachLoopsTarget)
{
    for (const char* pName : {"ocean", "desert", "pti", "coniferous_forest", "mountains"})
        ASSERT_NE(nullptr, Terrain(pName)) << pName;
    std::vector<const CTerrain*> aWater(13, Terrain("ocean"));
    std::vector<const CTerrain*> aShore(13, Terrain("ocean"));
    aShore[11] = aShore[12] = Terrain("desert");
    const struct
    {
        const char* pCase;
        std::vector<const CTerrain*> aTerrains;
        float afTargets[CTerrainAmbience::_LOOP_COUNT_];
    } CASES[] = {
        {"water", aWater, {6000, 6000, 6000, 9500, 6000, 6000, 6000}},
        {"shore", aShore, {3500.0f * 8 / 19 + 6000, 6000, 6000, 6000, 3500.0f * 11 / 19 + 6000, 6000, 6000}},
        {"mountains", std::vector<const CTerrain*>(13, Terrain("mountains")), {6000, 6000, 9500, 6000, 6000, 6000, 6000}},
        {"pti", std::vector<const CTerrain*>(13, Terrain("pti")), {0, 0, 0, 0, 0, 0, 0}},
        {"off the map", std::vector<const CTerrain*>(13, nullptr), {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : CASES)
    {
        CTerrainAmbience ambience(7);
        Sample(ambience, row.aTerrains);
        for (int i = 0; i < CTerrainAmbience::_LOOP_COUNT_; ++i)
            EXPECT_FLOAT_EQ(row.afTargets[i], ambience.GetTarget(i)) << row.pCase << " " << CTerrainAmbience::LOOP_NAMES[i];
    }
}

TEST_F(TerrainAmbienceTest, LevelsFadeBy200PerSamplingAndFollowTheVolumesAndTheCamera)
{
    CTerrainAmbience ambience(7);
    ambience.Start();
    ASSERT_EQ(7u, _pSound->_aStarts.size());
    for (const CRecordingSoundSystem::SStart& start : _pSound->_aStarts)
    {
        EXPECT_NE(-1, start._iId);
        EXPECT_EQ(1, start._iLoop);
        EXPECT_EQ(0, start._iVolume);
    }
    const std::vector<const CTerrain*> aWater(13, Terrain("ocean"));
    // The first six calls do not sample.
    for (int i = 0; i < CTerrainAmbience::SAMPLE_FRAMES - 1; ++i)
        ambience.Update(1024, 768, 20.0f, 20.0f, 200.0f, [&](float, float) { return aWater[0]; });
    EXPECT_TRUE(_pSound->_aLevels.empty());
    ambience.Update(1024, 768, 20.0f, 20.0f, 200.0f, [&](float, float) { return aWater[0]; });
    EXPECT_FLOAT_EQ(200.0f, ambience.GetLevel(CTerrainAmbience::_OPENSEA_));
    EXPECT_EQ(200, _pSound->_aLevels[Id(CTerrainAmbience::_OPENSEA_)]);

    // Half the effects volume halves what is set; the highest camera leaves a tenth.
    GetQevSettings().SetSoundEffectsVolume(50.0f);
    Sample(ambience, aWater);
    EXPECT_EQ(200, _pSound->_aLevels[Id(CTerrainAmbience::_OPENSEA_)]);
    Sample(ambience, aWater, 200.0f);
    EXPECT_EQ(static_cast<std::int32_t>(600.0f * 0.5f * 0.1f), _pSound->_aLevels[Id(CTerrainAmbience::_OPENSEA_)]);
    GetQevSettings().SetMasterVolume(0.0f);
    Sample(ambience, aWater);
    for (int i = 0; i < CTerrainAmbience::_LOOP_COUNT_; ++i)
        EXPECT_EQ(0, _pSound->_aLevels[Id(i)]) << CTerrainAmbience::LOOP_NAMES[i];

    // A level within 200 above its target stays; with nothing in view every level falls to 0.
    const std::vector<const CTerrain*> aNothing(13, Terrain("pti"));
    for (int i = 0; i < 60; ++i)
        Sample(ambience, aNothing);
    for (int i = 0; i < CTerrainAmbience::_LOOP_COUNT_; ++i)
    {
        EXPECT_FLOAT_EQ(0.0f, ambience.GetTarget(i)) << CTerrainAmbience::LOOP_NAMES[i];
        EXPECT_LE(ambience.GetLevel(i), 200.0f) << CTerrainAmbience::LOOP_NAMES[i];
    }
    // A level of 5000 under a target of 5100 rises to 5200 and stays there.
    const std::vector<const CTerrain*> aMountains(13, Terrain("mountains"));
    CTerrainAmbience climbing(7);
    for (int i = 0; i < 60; ++i)
        Sample(climbing, aMountains);
    EXPECT_FLOAT_EQ(9600.0f, climbing.GetLevel(CTerrainAmbience::_MOUNTAINRANGES_));
    EXPECT_FLOAT_EQ(6000.0f, climbing.GetLevel(CTerrainAmbience::_PLAINS_));

    ambience.Stop();
    EXPECT_EQ(7u, _pSound->_aiStopped.size());
}

TEST_F(TerrainAmbienceTest, ForestInViewAddsEventSoundsOneAtATimeFromItsOwnGenerator)
{
    const std::uint32_t iDraws = GetRandomCallCount();
    const std::uint32_t iState = GetGlobalRandom().GetState();
    CTerrainAmbience plains(3);
    for (int i = 0; i < 7; ++i)
        Sample(plains, std::vector<const CTerrain*>(13, Terrain("plains")));
    EXPECT_TRUE(_pSound->_aPans.empty());

    CTerrainAmbience forest(3);
    for (int i = 0; i < 200 && _pSound->_aPans.empty(); ++i)
        Sample(forest, std::vector<const CTerrain*>(13, Terrain("coniferous_forest")));
    ASSERT_EQ(1u, _pSound->_aPans.size());
    const std::int32_t iEvent = forest.GetEventSoundId();
    EXPECT_EQ(iEvent, _pSound->_aPans[0].first);
    EXPECT_GE(_pSound->_aPans[0].second, -10000);
    EXPECT_LT(_pSound->_aPans[0].second, 10000);
    bool bKnown = false;
    for (const char* pTerrain : {"forest", "shoresea", "plains"})
        for (int i = 1; i <= 5; ++i)
            bKnown = bKnown
                     || _pSound->GetSoundId(CString(pTerrain) + "_event_" + CString(i), false) == iEvent;
    EXPECT_TRUE(bKnown);
    // While it plays no other starts.
    for (int i = 0; i < 50; ++i)
        Sample(forest, std::vector<const CTerrain*>(13, Terrain("coniferous_forest")));
    EXPECT_EQ(1u, _pSound->_aPans.size());
    // The game's generator was not touched.
    EXPECT_EQ(iDraws, GetRandomCallCount());
    EXPECT_EQ(iState, GetGlobalRandom().GetState());
}

TEST_F(TerrainAmbienceTest, AnUnknownTerrainIsLoggedAtEverySampleAndAddsNothing)
{
    CTerrain unknown(CString("glacier"));
    CTerrainAmbience ambience(5);
    Sample(ambience, std::vector<const CTerrain*>(13, &unknown));
    EXPECT_FLOAT_EQ(0.0f, ambience.GetTarget(CTerrainAmbience::_PLAINS_));
    std::size_t iLines = 0;
    const std::string sLog = LogText();
    for (std::size_t iAt = sLog.find("Unhandled terrain glacier found when processing sounds"); iAt != std::string::npos;
         iAt = sLog.find("Unhandled terrain glacier", iAt + 1))
        ++iLines;
    EXPECT_EQ(13u, iLines);
}

}
#endif
