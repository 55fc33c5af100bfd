// CNullProcess: the process of the null factory: never runs.
#pragma once

#include "shell/process.h"

class CNullProcess : public CProcess
{
public:
    void Terminate() override {}
    bool IsRunning() override { return false; }
};
