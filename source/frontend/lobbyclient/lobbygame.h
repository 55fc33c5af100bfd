// What the lobby client keeps beside its session: the copy of the lobby game this machine
// announced, hosts or joins (the set-up's later lobby requests name it), attached to the
// lobby session; the sender fields of a request from the digest the application keeps; and
// the cut of names that come from the server.
#pragma once

#include <cstddef>

#include "foundation/string.h"

class CGameRecord;
class CMetaServerCommand;
class CQevApplication;
class CSession;

// Names from the server (users, channels, games) are shown at most this long.
constexpr std::size_t MAX_LOBBY_NAME_LENGTH = 100;

// A copy of the record replaces the session's lobby game.
void SetLobbyGame(CSession& session, const CGameRecord& game);
// Null without a session or without a lobby game.
CGameRecord* GetLobbyGame(CSession* pSession);
// The request, its sender fields set from the application's lobby user and digest.
CMetaServerCommand* WithLobbySender(CMetaServerCommand* pCommand, const CQevApplication& application);
CString CutLobbyName(const CString& sName);
