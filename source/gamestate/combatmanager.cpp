/*
 * Construction, destruction and reset do nothing of their own.
 */
#include "gamestate/combatmanager.h"

CCombatManager::CCombatManager() = default;

CCombatManager::~CCombatManager() = default;

void CCombatManager::Reset() {}
