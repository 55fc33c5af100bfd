/*
 * Fills a command registry with default-constructed prototypes. RegisterGameCommands merely picks
 * the program-wide registry, and the list itself is in AddGameCommandPrototypes, which works on
 * any registry it is handed.
 */
#include "command/gamecommands.h"

#include "command/buildunitcommand.h"
#include "command/dailytickcommand.h"
#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"
#include "command/moveordercommand.h"
#include "command/selecteventoptioncommand.h"
#include "command/setcontrollercommand.h"
#include "session/commandregistry.h"

void RegisterGameCommands()
{
    AddGameCommandPrototypes(CCommandRegistry::GetRegistry());
}

void AddGameCommandPrototypes(CCommandRegistry& registry)
{
    // A new command class needs its own line here to be added by this step.
    registry.Add(new CMoveOrderCommand());
    registry.Add(new CDailyTickCommand());
    registry.Add(new CIncreaseGameSpeedCommand());
    registry.Add(new CDecreaseGameSpeedCommand());
    registry.Add(new CBuildUnitCommand());
    registry.Add(new CSetControllerCommand());
    registry.Add(new CSelectEventOptionCommand());
}
