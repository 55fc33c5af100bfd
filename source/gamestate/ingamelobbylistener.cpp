/*
 * Defines the virtual destructor through which an implementing object can be destroyed.
 */
#include "gamestate/ingamelobbylistener.h"

CInGameLobbyListener::~CInGameLobbyListener() = default;
