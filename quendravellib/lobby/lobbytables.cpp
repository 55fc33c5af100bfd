/*
 * Derives the quoted table names from the configured game word; the default game keeps its
 * accounts in the fixed users table, any other in its own counters table.
 */
#include "lobby/lobbytables.h"

#include "foundation/exception.h"
#include "lobby/metaserverconfig.h"

bool CLobbyTables::IsDefaultLayout()
{
    return GetConfig().IsDefaultGame();
}

CString CLobbyTables::Accounts()
{
    return IsDefaultLayout() ? Users() : Counters();
}

CString CLobbyTables::Counters()
{
    return Named("", GetConfig().GetGame(), "_users");
}

CString CLobbyTables::CreatedGames()
{
    return Named("created_", GetConfig().GetGame(), "_games");
}

CString CLobbyTables::Named(const char* pPrefix, const CString& sWord, const char* pSuffix)
{
    // Checked before quoting, as the word becomes statement text: chess gives
    // "created_chess_games".
    if (!CMetaserverConfig::IsGameWordValid(sWord))
        throw CDatabaseException(__LINE__, __FILE__, "The game word may hold only letters, digits and underscores");
    return CString("\"") + pPrefix + sWord + pSuffix + "\"";
}
