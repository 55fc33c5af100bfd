#include "event/eventmanager.h"

CEventManager::CEventManager() = default;

CEventManager::~CEventManager() = default;

void CEventManager::DailyUpdate() {}

CEventManager& GetEventManager()
{
    static CEventManager manager;
    return manager;
}
