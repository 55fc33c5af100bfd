// CLobbyAnswerSink: what a lobby window offers the lobby answers. The windows of the lobby
// client are id objects registered under the fixed lobby ids that also derive from this;
// an answer's Execute finds the object by id and calls one operation with its content,
// during the call (the window copies what it keeps). Every operation does nothing unless
// the window overrides it, so each window implements only what reaches it.
#pragma once

#include "foundation/id.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "lobby/userinfo.h"

#include <cstdint>

class CChatMessage;
class CGameRecord;
class CMetaserverChannel;

class CLobbyAnswerSink
{
public:
    virtual ~CLobbyAnswerSink();

    // The login handler: the login's result, the user id and the user type.
    virtual void OnLoginResponce(std::uint32_t iResult, std::uint32_t iUserId, std::uint32_t iUserType);
    // The channel list window.
    virtual void OnChannelList(CList<CMetaserverChannel*>& aChannels);
    virtual void OnChannelUsers(const CList<CString>& aUsers, const CString& sChannel);
    virtual void OnChatUsersChange(const CString& sUser, const CString& sChannel, bool bJoined);
    // The chat window: a line said in the channel, or a notice of the server.
    virtual void OnChatLine(const CChatMessage& line, bool bNotice);
    // The game list window, and the stored-games receiver.
    virtual void OnGameList(const CList<CGameRecord*>& aGames);
    // The administrator window, and the ladder receiver.
    virtual void OnUserList(const CList<CUserInfo>& aUsers);
    virtual void OnFindUserResult(const CUserInfo& user);
    // The login window's game handler: the game the server stored.
    virtual void OnAnnounceDone(const CGameRecord& game);
    // The game set-up window.
    virtual void OnGameLaunched();
    // The login window's notice handler.
    virtual void OnNotConnected();
    virtual void OnMotd(const CString& sText);
    // The stored-games receiver.
    virtual void OnStartOwn(const CGameRecord& game);
    // The user games and ladder receiver.
    virtual void OnUsersGames(const CList<CGameRecord*>& aGames);
    virtual void OnSendGame(const CGameRecord& game);
};

// The sink registered under the id; null when none is, or the object is no lobby window.
CLobbyAnswerSink* FindAnswerSink(const CId& id);
