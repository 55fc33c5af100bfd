// CThread: a thread that runs a CRunnable. Made not started; Start starts it once.
// Deleting the object waits until the thread has ended: no thread outlives its object.
//
// The priority setting (0 at construction) picks the priority Start gives the thread:
// 1 normal, 2 above normal, any other value below normal.
#pragma once

class CRunnable;

class CThread
{
public:
    // Starts the thread when none exists yet; throws CThreadException "Thread Creation
    // failed!" when none can be made.
    virtual void Start() = 0;
    // The object to run (not owned); set before Start.
    virtual void SetRunnable(CRunnable* pRunnable) = 0;
    // Blocks until the thread has ended.
    virtual void Wait() = 0;
    // Gives a running thread this priority as it is and stores it as the setting.
    virtual void SetPriority(int iPriority) = 0;
    virtual bool IsRunning() = 0;
    // On the thread that made the object: nothing, 0. On any other: runs the runnable, 1.
    virtual unsigned int Run() = 0;
    virtual ~CThread();
};
