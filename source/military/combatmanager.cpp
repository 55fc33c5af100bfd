#include "military/combatmanager.h"

CCombatManager::CCombatManager() = default;

CCombatManager::~CCombatManager() = default;

void CCombatManager::Reset() {}

void CCombatManager::DailyUpdate(CGameIdler*) {}

void CCombatManager::OnUnitEnteredProvince(CUnit*, CProvince*) {}

void CCombatManager::RemoveCombat(const std::shared_ptr<CCombat>&) {}
