/*
 * Keeps a copy of one game record on the session as its attachment and hands out access to it, and
 * holds two small helpers for lobby requests and names.
 */
#include "frontend/lobbyclient/lobbygame.h"

#include "frontend/chatlog.h"
#include "lobby/gamerecord.h"
#include "lobby/metaservercommand.h"
#include "qevapplication.h"
#include "session/session.h"
#include "session/sessionattachment.h"

namespace
{
    class CLobbyGameAttachment : public CSessionAttachment
    {
    public:
        explicit CLobbyGameAttachment(const CGameRecord& game) : _Game(game) {}
        CGameRecord _Game;
    };
}

void SetLobbyGame(CSession& session, const CGameRecord& game)
{
    session.SetAttachment(new CLobbyGameAttachment(game));
}

CGameRecord* GetLobbyGame(CSession* pSession)
{
    // An attachment of another type also reads as no game. The pointer leads into the attachment,
    // so changes reach the stored copy, and it must not be kept once SetLobbyGame replaces it.
    auto* pAttachment = pSession != nullptr ? dynamic_cast<CLobbyGameAttachment*>(pSession->GetAttachment()) : nullptr;
    return pAttachment != nullptr ? &pAttachment->_Game : nullptr;
}

CMetaServerCommand* WithLobbySender(CMetaServerCommand* pCommand, const CQevApplication& application)
{
    // The command must not be null.
    pCommand->SetSenderDigest(application.GetMetaServerUser(), application.GetMetaServerPassword());
    return pCommand;
}

CString CutLobbyName(const CString& sName) { return CutPeerText(sName, MAX_LOBBY_NAME_LENGTH); }
