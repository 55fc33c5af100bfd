// CAdvisorPool: the advisors waiting for hire; its block is the save's active_advisors.
// Holds nothing yet: its reset clears nothing and its block is empty; the subsystem that
// owns it fills it in.
#pragma once

#include "foundation/persistent.h"

class CAdvisorPool : public CPersistent
{
public:
    CAdvisorPool();
    ~CAdvisorPool() override;

    // Back to the start of a game.
    void Reset();
    void MonthlyUpdate();
};
