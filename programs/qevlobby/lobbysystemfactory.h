// CLobbySystemFactory: the platform factory of the lobby server program: the null factory's
// services (the server has no window, sound or input) with a real monotonic clock.
#pragma once

#include "shell/nullsystemfactory.h"

class CLobbySystemFactory : public CNullSystemFactory
{
public:
    CClock* CreateClock() override;
};
