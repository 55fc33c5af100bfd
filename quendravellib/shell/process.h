// CProcess: an outside process started from a command line. Deleting the object neither
// ends the process nor waits for it.
#pragma once

class CProcess
{
public:
    virtual ~CProcess();
    // Ends the process when it is running; otherwise nothing.
    virtual void Terminate() = 0;
    // False also when the process never started.
    virtual bool IsRunning() = 0;
};
