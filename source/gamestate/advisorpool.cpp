/*
 * Construction, destruction, reset and the monthly step all do nothing of their own.
 */
#include "gamestate/advisorpool.h"

CAdvisorPool::CAdvisorPool() = default;

CAdvisorPool::~CAdvisorPool() = default;

void CAdvisorPool::Reset() {}

void CAdvisorPool::MonthlyUpdate() {}
