// Threads: the runnable runs on the new thread, Run on the creating thread does nothing,
// the priority setting, and the object waits for its thread.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/stdthread.h"
#include "shell/runnable.h"

namespace
{
    // Runs until released, recording the thread it ran on.
    class CGate : public CRunnable
    {
    public:
        // Holds _Lock from entry to return, except inside the wait, which releases it so that
        // WaitStarted and Open can get in. If Open ran first, the predicate is already true and
        // the call goes straight through.
        unsigned int Run() override
        {
            std::unique_lock<std::mutex> lock(_Lock);
            _RunOn = std::this_thread::get_id();
            ++_iRuns;
            _Started.notify_all();
            _Released.wait(lock, [this]() { return _bOpen; });
            _bFinished = true;
            return 7;
        }

        void WaitStarted()
        {
            std::unique_lock<std::mutex> lock(_Lock);
            _Started.wait(lock, [this]() { return _iRuns > 0; });
        }

        void Open()
        {
            std::lock_guard<std::mutex> lock(_Lock);
            _bOpen = true;
            _Released.notify_all();
        }

        // Guards the flags and counters below. The tests read them without it, but after Wait,
        // join or delete has ended the run that writes them, or before a run has begun.
        std::mutex _Lock;
        std::condition_variable _Started;
        std::condition_variable _Released;
        std::thread::id _RunOn;
        int _iRuns = 0;
        bool _bOpen = false;
        bool _bFinished = false;
    };
}

TEST(CStdThreadTest, RunsTheRunnableOnANewThreadOnce)
{
    // Declared before the thread object, so it is destroyed after it and outlives the run that
    // uses it.
    CGate gate;
    CStdThread thread;
    thread.SetRunnable(&gate);
    EXPECT_FALSE(thread.IsRunning());
    thread.Start();
    gate.WaitStarted();
    EXPECT_TRUE(thread.IsRunning());
    // The first run is still blocked in the gate here, so this second Start meets a running
    // thread. The count of 1 below shows that it began no further run.
    thread.Start();
    gate.Open();
    thread.Wait();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(gate._iRuns, 1);
    EXPECT_NE(gate._RunOn, std::this_thread::get_id());
}

TEST(CStdThreadTest, RunOnTheCreatingThreadDoesNothing)
{
    CGate gate;
    // Opened in advance, so a Run that did reach the runnable would show up as a count of 1
    // instead of hanging the test.
    gate.Open();
    CStdThread thread;
    thread.SetRunnable(&gate);
    EXPECT_EQ(thread.Run(), 0u);
    EXPECT_EQ(gate._iRuns, 0);

    unsigned int iResult = 0;
    std::thread other([&]() { iResult = thread.Run(); });
    other.join();
    // The gate returns 7 but Run gives 1, so the runnable's own result is not what comes back.
    EXPECT_EQ(iResult, 1u);
    EXPECT_EQ(gate._iRuns, 1);
}

TEST(CStdThreadTest, DeletingTheObjectWaitsForItsThread)
{
    CGate gate;
    auto* pThread = new CStdThread();
    pThread->SetRunnable(&gate);
    pThread->Start();
    gate.WaitStarted();
    // The delete below blocks until the gate opens, so the opening has to come from another thread
    // that is started first. Opening it here after the delete would deadlock.
    std::thread opener([&]() { gate.Open(); });
    delete pThread;
    EXPECT_TRUE(gate._bFinished);
    // The opener holds a reference to the gate and has to end before the gate goes out of scope.
    opener.join();
}

TEST(CStdThreadTest, StartGivesThePriorityOfTheSetting)
{
    struct SCase
    {
        bool _bSet;
        int _iSetting;
        int _iPriority;
    };
    // Settings 1 and 2 select normal and above normal. With no setting made, or with the unlisted
    // value 5, the result is below normal.
    const SCase aCases[] = {
        { false, 0, CStdThread::_PRIORITY_BELOW_NORMAL_ },
        { true, 1, CStdThread::_PRIORITY_NORMAL_ },
        { true, 2, CStdThread::_PRIORITY_ABOVE_NORMAL_ },
        { true, 5, CStdThread::_PRIORITY_BELOW_NORMAL_ },
    };
    for (const SCase& test : aCases)
    {
        CGate gate;
        gate.Open();
        CStdThread thread;
        thread.SetRunnable(&gate);
        if (test._bSet)
            thread.SetPriority(test._iSetting);
        thread.Start();
        thread.Wait();
        EXPECT_EQ(thread.GetAppliedPriority(), test._iPriority) << test._iSetting;
    }
}

TEST(CStdThreadTest, AThreadWithoutRunnableEnds)
{
    CStdThread thread;
    thread.Start();
    thread.Wait();
    EXPECT_FALSE(thread.IsRunning());
}
