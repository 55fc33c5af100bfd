// CGameSetup: panel 3 of the front end, the game set-up on the front end's sub-window "lobby".
// The player picks a start date (the date widget or a bookmark) or a saved game, and a country
// (a click on the map or a bookmark shield), reads the country's panel and presses play.
//
// Promises:
// - the window never writes game state: every choice is a command posted to the front end's
//   session, and the window follows what the executed commands left (the game state's date
//   and player list) in its per-frame update;
// - play is enabled on the authority only and only while CanPlay holds; the launch happens on
//   the first frame after startgame has executed on which CanPlay holds;
// - the seed goes out in setrandom and takes effect when it executes; a loaded game starts
//   with the generator its save held (or as loaded, when the save held none);
// - the save list reads only the saves' first two statements, keeps a row for a file it
//   cannot read, and names files only as the folder listing gives them;
// - a war-shield spacing of 0 or less in the interface files is refused once, with an error
//   line, and no war or ally shield is placed.
// In a network set-up the window also lists the players (CMultiplayerEntry rows; the host may
// kick and ban), runs the chat of "chatlog" through its chat buffer (the game chat's fixed id),
// hears the session's events (a lost machine, a lost host, this machine kicked) and sends the
// host's chosen save to every machine (CSaveTransfer). Lines of peers are cut to
// MAX_CHAT_ROW_LENGTH characters and "chatlog" keeps at most CHAT_LINE_LIMIT rows.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/idobject.h"
#include "frontend/frontendview.h"
#include "frontend/savetransfer.h"
#include "gamestate/chatbuffer.h"
#include "gamestate/gamesetuplistener.h"
#include "gamestate/playerrecord.h"
#include "gamestate/tooltips.h"
#include "gui/editboxlistener.h"
#include "gui/guiownerdelegate.h"
#include "lobby/lobbyanswersink.h"
#include "session/sessionlistener.h"

class CBookmarkEntry;
class CClock;
class CCommand;
class CMetaServerCommand;
class CSession;
class CCheckBox;
class CGuiElement;
class CIcon;
class CListBox;
class CMultiplayerEntry;
class CSaveGameEntry;

class CGameSetup : public CFrontEndView,
                   public CIdObject,
                   public CGameSetupListener,
                   public CSessionListener,
                   public CChatListener,
                   public CSaveTransferView,
                   public CLobbyAnswerSink
{
public:
    using CDelegate = CGuiOwnerDelegate<CGameSetup>;

    // The element name every element of the window carries; the tooltips go by it.
    static const char* const ELEMENT_NAME;
    static const char* const SAVE_FOLDER;
    // The widest a shield row may be before its spacing shrinks.
    static constexpr int SHIELD_ROW_WIDTH = 256;
    static constexpr std::uint16_t CHAT_LINE_LIMIT = 100;
    // A set-up that came through the lobby keeps its login alive this often.
    static constexpr double KEEP_ALIVE_SECONDS = 10.0;

    // The window may be null (no interface files): the set-up then shows nothing.
    CGameSetup(CFrontEnd* pOwner, CWindow* pWindow);
    ~CGameSetup() override;

    // CFrontEndView.
    void Enter() override;
    void Show() override;
    void Hide() override;
    void Update() override;
    void OnProvinceClicked(CProvince* pProvince) override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    void OnBookmarkSelected(const CBookmark& bookmark) override;
    CString GetSelectedBookmark() const override { return _sSelectedBookmark; }
    void OnBookmarkCleared() override;
    void Prepare() override;
    // loadgame and loadgamestart: a save comes to this set-up only through the transfer, so a
    // peer's stray one is logged and changes nothing.
    void OnGameDataReceived(CByteBuffer* pData) override;
    void OnLoadGameStart() override;

    // CGameSetupListener: the player list of a network set-up.
    void AddPlayer(const CPlayerRecord& record) override;
    void RemovePlayer(const CPlayerRecord& record) override;
    void UpdatePlayer(const CPlayerRecord& record) override;
    void Reset() override;

    // CSessionListener.
    void OnSessionEvent(std::int32_t iEvent) override;
    void OnApplicationMessage() override {}

    // CLobbyAnswerSink: the lobby server let the host's lobby game start.
    void OnGameLaunched() override;

    // CChatListener: a line the chat buffer received.
    void OnChatMessage(const CChatMessage& line) override;

    // CSaveTransferView.
    void ShowTransferLine(const char* pKey) override;
    void ShowTransferProgress(std::uint32_t iMachineId, int iPercent) override;
    void OnTransferLoaded() override;
    void SetBusy(bool bBusy) override;

    // One row of "chatlog", the oldest going past the limit.
    void AddChatLine(const CChatMessage& line);
    // The text of "lobby_chat_edit" goes to every machine of the set-up.
    void OnChatEnter();
    void OnKickClicked(CGuiElement* pButton);
    void OnBanClicked(CGuiElement* pButton);
    void KickPlayer(const CPlayerRecord& record);
    void BanPlayer(const CPlayerRecord& record);
    // The single-player session back after a network set-up.
    void ResetToInitialSession();

    bool CanPlay() const;
    void OnPlay();
    void OnBack();
    // The lobby session of a network set-up that came through the lobby; null otherwise.
    CSession* GetLobbySession() const;
    void OnShieldClicked();
    void OnShieldShortcut(CGuiElement* pShield);
    void OnDateButton(CGuiElement* pButton);
    void ShowNewGameTab();
    void ShowSavedGameTab();
    // The check box of a row was checked by a click.
    void OnSaveChosen(CCheckBox* pCheckBox);
    void LoadSelectedSave();
    void RefreshNationPanel();
    // A saved game's country, as a click on its capital picks it, and the map on the capital.
    void PickSaveCountry(const CCountryTag& tag);
    // The front end's session; null without one.
    CSession* GetSession() const;

    // The date one of the ten date buttons makes of the date; false (the date unchanged) for
    // another name.
    static bool StepDate(const CString& sButton, CDate& date);
    // Into 1453.5.30 .. 1789.7.14.
    static void ClampDate(CDate& date);
    static CDate GetEarliestDate();
    static CDate GetLatestDate();
    // The spacing of a row of n shields: the offset, halved while the row would be wider than
    // SHIELD_ROW_WIDTH and the spacing is 2 or more. The offset must be positive.
    static int ShieldRowStep(int iOffset, int iCount);
    // The difficulty bar's frame of a difficulty rating of 1 to 6.
    static int DifficultyFrame(int iRating) { return iRating * 100 / 6; }

    CWindow* GetWindow() const { return _pWindow; }
    const CDate& GetStartDate() const { return _StartDate; }
    const CPlayerRecord& GetLocalPlayer() const { return _LocalPlayer; }
    const std::vector<CIcon*>& GetBookmarkShields() const { return _apBookmarkShields; }
    const std::vector<CCountryTag>& GetBookmarkCountries() const { return _aBookmarkCountries; }
    const std::vector<CIcon*>& GetWarShields() const { return _apWarShields; }
    const std::vector<CIcon*>& GetAllyShields() const { return _apAllyShields; }
    const std::vector<CString>& GetSystemLines() const { return _asSystemLines; }
    const CString& GetChosenSave() const { return _sChosenSave; }
    bool IsConnected() const { return _bConnected; }
    // The texts of "chatlog", oldest first.
    std::vector<CString> GetChatLines() const;
    std::vector<CMultiplayerEntry*> GetPlayerRows() const;
    CChatBuffer* GetChatBuffer() const { return _pChat.get(); }
    CSaveTransfer* GetTransfer() const { return _pTransfer.get(); }

private:
    CWindow* Sub(const char* pName) const;
    CListBox* List(CWindow* pWindow, const char* pName) const;
    void Post(CCommand* pCommand) const;
    void PostController(const CCountryTag& tag) const;
    void ResetToEarliestDate();
    void RefreshAfterLoad();
    void UpdateDateWidget();
    void Launch();
    // The random seed and startgame, as the authority's play posts them.
    void PostStart(CSession& session);
    // To the lobby session, with the sender fields of the application's lobby login.
    void PostLobby(CMetaServerCommand* pCommand) const;
    // "joingame" for the lobby session's game: entered (true) or left.
    void PostJoinLobbyGame(bool bEnter) const;
    void SetButtonsState(CWindow* pWindow, const char* const* apNames, int iCount, std::uint32_t iState);
    void ClearBookmarkShields();
    CTooltip PlayTooltip() const;
    void ClearRelationShields();
    void PlaceRelationRow(const std::vector<CCountryTag>& aTags, const char* pPosition, std::vector<CIcon*>& apShields);
    void EmptyNationPanel(CWindow* pPanel);
    void ShowSystemLine(const char* pKey);
    void ShowSystemText(const CString& sLine);
    // A system line every machine of the set-up shows.
    void SendSystemText(const CString& sLine) const;
    void RemoveKicked(const CPlayerRecord& record, const char* pKey);
    CListBox* PlayerList() const;
    void StopListening();
    void SetText(CWindow* pWindow, const char* pName, const CString& sText) const;
    void SetFrame(CWindow* pWindow, const char* pName, std::int32_t iFrame) const;
    static void CloseShields(std::vector<CIcon*>& apShields);

    CWindow* _pWindow;   // the GUI manager's
    CPlayerRecord _LocalPlayer;
    CDate _StartDate;
    std::vector<CIcon*> _apBookmarkShields;     // the GUI manager's; closed here
    std::vector<CCountryTag> _aBookmarkCountries;
    std::vector<CCountryTag> _aWarTags;
    std::vector<CCountryTag> _aAllyTags;
    std::vector<CIcon*> _apWarShields;          // the GUI manager's; closed here
    std::vector<CIcon*> _apAllyShields;         // the GUI manager's; closed here
    std::vector<CString> _asSystemLines;
    CString _sSelectedBookmark;
    CString _sChosenSave;
    std::int32_t _iSaveChecksum = -1;
    int _iWarShieldOffset = 0;                  // 0: refused, no relation shields
    bool _bRefresh = false;
    bool _bConnected = false;
    bool _bShown = false;
    CDelegate _BackDelegate;
    CDelegate _PlayDelegate;
    CDelegate _ShieldDelegate;
    CDelegate _NewGameDelegate;
    CDelegate _SavedGameDelegate;
    CDelegate _DateDelegate;
    CDelegate _ShortcutDelegate;
    CDelegate _KickDelegate;
    CDelegate _BanDelegate;

    // The edit box's commit goes to OnChatEnter.
    class CChatEditListener : public CEditBoxListener
    {
    public:
        explicit CChatEditListener(CGameSetup* pSetup) : _pSetup(pSetup) {}
        void OnEnter(CEditBox&) override { _pSetup->OnChatEnter(); }

    private:
        CGameSetup* _pSetup;
    };
    CChatEditListener _ChatEditListener;
    std::unique_ptr<CChatBuffer> _pChat;
    std::unique_ptr<CSaveTransfer> _pTransfer;
    std::unique_ptr<CClock> _pKeepAliveClock;
    double _fLastKeepAlive = 0.0;
};
