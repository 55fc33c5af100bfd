// The game's command prototypes: one of every game command class, made with its default
// constructor, filed in a command registry so that a received command can be read into a
// clone of the prototype of its keyword. Prototypes are never executed.
#pragma once

class CCommandRegistry;

// On the program-wide registry; call once at start-up (or hand AddGameCommandPrototypes to
// CCommandRegistry::AddRegistrationStep before CCommandRegistry::RegisterAll).
void RegisterGameCommands();
// On the given registry; the shape of a registration step.
void AddGameCommandPrototypes(CCommandRegistry& registry);
