/*
 * Holds the one process-wide database pointer; setting it neither connects nor deletes anything.
 */
#include "lobby/lobbydatabase.h"

namespace
{
    ILobbyDatabase* g_pDatabase = nullptr;
}

ILobbyDatabase::~ILobbyDatabase() = default;

ILobbyDatabase* GetDatabase()
{
    return g_pDatabase;
}

void SetDatabase(ILobbyDatabase* pDatabase)
{
    g_pDatabase = pDatabase;
}
