// Lobby records from database rows, read by column position as the tables lay them out, and
// the ownership test of the requests that change a game.
#pragma once

#include "foundation/string.h"
#include "lobby/userinfo.h"

#include <cstdint>

class CGameRecord;
class CMetaserverUser;
class CQueryResult;

// An account row of the configured layout: id, name, type, logged in, status; ladder 0.
CUserInfo UserFromAccountRow(const CQueryResult& result, std::int32_t iRow);
// The same from the fixed "users" table (the first six columns of a ladder join).
CUserInfo UserFromUsersRow(const CQueryResult& result, std::int32_t iRow);
// A row of the eight-column created games table as a new record (the caller owns it).
CGameRecord* GameFromCreatedRow(const CQueryResult& result, std::int32_t iRow);
// Whether the user may change the game of that number in that table: its creator, or staff.
// False when there is no such game; a failed statement throws.
bool MayChangeGame(const CMetaserverUser& user, const CString& sTable, std::int32_t iGame);
