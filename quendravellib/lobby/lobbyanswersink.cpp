/*
 * Supplies the empty default of each window operation and the look-up that leads an answer to its
 * window.
 */
#include "lobby/lobbyanswersink.h"

#include "foundation/idobject.h"
#include "foundation/idregistry.h"

CLobbyAnswerSink::~CLobbyAnswerSink() = default;
// An answer that reaches a window without an override for it ends in one of these bodies, with no
// effect and no report.
void CLobbyAnswerSink::OnLoginResponce(std::uint32_t, std::uint32_t, std::uint32_t) {}
void CLobbyAnswerSink::OnChannelList(CList<CMetaserverChannel*>&) {}
void CLobbyAnswerSink::OnChannelUsers(const CList<CString>&, const CString&) {}
void CLobbyAnswerSink::OnChatUsersChange(const CString&, const CString&, bool) {}
void CLobbyAnswerSink::OnChatLine(const CChatMessage&, bool) {}
void CLobbyAnswerSink::OnGameList(const CList<CGameRecord*>&) {}
void CLobbyAnswerSink::OnUserList(const CList<CUserInfo>&) {}
void CLobbyAnswerSink::OnFindUserResult(const CUserInfo&) {}
void CLobbyAnswerSink::OnAnnounceDone(const CGameRecord&) {}
void CLobbyAnswerSink::OnGameLaunched() {}
void CLobbyAnswerSink::OnNotConnected() {}
void CLobbyAnswerSink::OnMotd(const CString&) {}
void CLobbyAnswerSink::OnStartOwn(const CGameRecord&) {}
void CLobbyAnswerSink::OnUsersGames(const CList<CGameRecord*>&) {}
void CLobbyAnswerSink::OnSendGame(const CGameRecord&) {}

// The cast goes sideways from the id object to the sink class, so it needs an object that derives
// from both. A null from the look-up passes through it, so one null test covers a missing object
// and one of another kind.
CLobbyAnswerSink* FindAnswerSink(const CId& id)
{
    // An id from a peer may name an object of any kind: only a lobby window is taken.
    return dynamic_cast<CLobbyAnswerSink*>(FindIdObject(id));
}
