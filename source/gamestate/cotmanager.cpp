/*
 * The reset, the daily and monthly steps and both load steps are all empty.
 */
#include "gamestate/cotmanager.h"

CCotManager::CCotManager() = default;

CCotManager::~CCotManager() = default;

void CCotManager::Reset() {}

void CCotManager::DailyUpdate() {}

void CCotManager::MonthlyUpdate() {}

void CCotManager::Load() {}

void CCotManager::PostLoad() {}
