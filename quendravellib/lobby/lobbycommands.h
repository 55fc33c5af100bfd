// The registration of every lobby command's prototype with the command registry. The lobby
// server program and the lobby client add it as a registration step before RegisterAll.
#pragma once

class CCommandRegistry;

void AddLobbyCommandPrototypes(CCommandRegistry& registry);
