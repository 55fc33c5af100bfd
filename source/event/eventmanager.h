// CEventManager: the country and province events of the event scripts. Fires nothing yet:
// the daily update calls its daily step, which the event scripts fill in.
#pragma once

class CEventManager
{
public:
    CEventManager();
    ~CEventManager();

    // The events' chance tests and firing for one day.
    void DailyUpdate();
};

// The one event manager, made on first use.
CEventManager& GetEventManager();
