// CLobbySchema: the lobby tables as DDL, made at first start when missing, for the layout of
// the configured game word and the dialect of the connection. Columns read by position stand
// in the order the requests read them; the rest is this server's choice: ids numbered by the
// database, a user name unique per account table, a player at most once per launched game.
#pragma once

#include "foundation/string.h"

class ILobbyDatabase;

class CLobbySchema
{
public:
    // The DDL for the configured game word.
    static CString GetScript(const ILobbyDatabase& database);
    // Runs it; throws CDatabaseException on failure.
    static void Create(ILobbyDatabase& database);
};
