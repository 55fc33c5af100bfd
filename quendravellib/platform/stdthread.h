// CStdThread: a thread of the C++ library that runs a CRunnable.
//
// Promises:
// - Start makes the thread once; later calls do nothing; a thread that cannot be made
//   throws CThreadException "Thread Creation failed!";
// - the thread gives itself the priority of the setting (1 normal, 2 above normal, else
//   below normal) as a nice value of its own (-1, 0, +1 around the process's), where the
//   system allows it;
// - deleting the object waits until the thread has ended, however long that takes: a
//   thread never outlives the object whose Run it calls.
// The fields are set on the creating thread before Start; the new thread only reads them.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>

#include "shell/thread.h"

class CStdThread : public CThread
{
public:
    enum EPriority
    {
        _PRIORITY_BELOW_NORMAL_ = -1,
        _PRIORITY_NORMAL_ = 0,
        _PRIORITY_ABOVE_NORMAL_ = 1
    };

    CStdThread();
    ~CStdThread() override;

    void Start() override;
    void SetRunnable(CRunnable* pRunnable) override;
    void Wait() override;
    void SetPriority(int iPriority) override;
    bool IsRunning() override;
    unsigned int Run() override;

    // The priority last given to the thread (by Start or SetPriority); normal before.
    int GetAppliedPriority() const;

private:
    void ApplyPriority(int iPriority);

    std::thread _Thread;                    // the new thread, once started
    std::thread::id _CreatorId;             // the thread that made the object
    CRunnable* _pRunnable;                  // not owned
    int _iPriority;                         // the setting, 0 at construction
    std::atomic<int> _iAppliedPriority;     // what the thread was last given
    std::atomic<pid_t> _iSystemId;          // the new thread's id with the system, 0 before it runs
    std::atomic<bool> _bRunning;            // from Start until Run has returned
};

inline int CStdThread::GetAppliedPriority() const { return _iAppliedPriority.load(); }
