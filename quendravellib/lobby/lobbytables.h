// CLobbyTables: the names of the lobby tables, the one place where a name enters statement
// text. Names formed with the configured game word exist in two layouts: with the default
// word "tessaline" the accounts are "users"; with another word G they are "G_users", and the
// created games are "created_G_games" in both. Every name comes back quoted, and a game word
// that is not letters, digits and underscores throws CDatabaseException before any
// statement is built.
#pragma once

#include "foundation/string.h"

class CLobbyTables
{
public:
    // The configured word selects the default layout.
    static bool IsDefaultLayout();
    // "users", or G "_users".
    static CString Accounts();
    // G "_users": the login counters (also with the default word).
    static CString Counters();
    // "created_" G "_games".
    static CString CreatedGames();
    // The fixed names.
    static CString Users() { return "\"users\""; }
    static CString TessalineGames() { return "\"created_tessaline_games\""; }
    static CString StoredGames() { return "\"tessaline_stored_games\""; }
    static CString UsersInGames() { return "\"users_in_tessalinegames\""; }
    static CString Ladder() { return "\"tessaline_ladder\""; }

    // The account table's column positions of the layout.
    static int NameColumn() { return IsDefaultLayout() ? 1 : 5; }
    static int PasswordColumn() { return IsDefaultLayout() ? 2 : 6; }
    static int TypeColumn() { return IsDefaultLayout() ? 4 : 7; }
    static int StatusColumn() { return IsDefaultLayout() ? 5 : 8; }
    static int IdleColumn() { return IsDefaultLayout() ? 3 : 9; }

    // The word, quoted and checked, with a prefix and a suffix: "created_" + G + "_games".
    static CString Named(const char* pPrefix, const CString& sWord, const char* pSuffix);
};
