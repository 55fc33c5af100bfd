// The locked queue pair and the queued transport: delivery in order, a busy lock delaying
// but never losing, copies freed once taken, and commands rebuilt from their binary form.
#include "recordingcommand.h"
#include "session/lockedqueue.h"
#include "session/queuedtransport.h"
#include "session/session.h"
#include "sessiontestfixture.h"
#include "shell/criticalsection.h"
#include "shell/systemfactory.h"

#include <future>
#include <memory>
#include <thread>

namespace
{
    using CLockedQueueTest = CSessionTest;

    // Reads the values in list order and then deletes the commands, so a test must look at
    // anything else on them, such as the session name, before calling this. The cast is unchecked:
    // the list may hold nothing but CRecordingCommand objects.
    std::vector<std::int32_t> ValuesOf(CList<CCommand*>& aCommands)
    {
        std::vector<std::int32_t> aValues;
        for (CCommand* pCommand : aCommands)
            aValues.push_back(static_cast<CRecordingCommand*>(pCommand)->GetValue());
        aCommands.DeleteAll();
        return aValues;
    }

    // Holds the queues' lock on another thread until released.
    class CLockHolder
    {
    public:
        // Returns once the other thread has entered the lock, not merely once it has started.
        // Without that wait a test could push before the lock was busy, and the delay it wants to
        // see would not happen.
        explicit CLockHolder(const char* pName)
        {
            std::promise<void> entered;
            std::future<void> hasEntered = entered.get_future();
            _Thread = std::thread([this, pName, &entered]() {
                // The lock is found by name, so pName has to be the name the queues were built
                // with. Enter and Leave both run on this thread, because a critical section
                // belongs to the thread that entered it.
                std::unique_ptr<CCriticalSection> pLock(GetSystemFactory()->CreateCriticalSection(pName));
                pLock->Enter();
                entered.set_value();
                _Release.get_future().wait();
                pLock->Leave();
            });
            hasEntered.wait();
        }
        ~CLockHolder() { Release(); }
        void Release()
        {
            // After the first call the thread is joined and no longer joinable, so a second call,
            // for instance from the destructor, does nothing. Setting the promise twice would
            // throw.
            if (_Thread.joinable())
            {
                _Release.set_value();
                _Thread.join();
            }
        }

    private:
        // Declared before the thread that waits on it, so it is built first and destroyed last.
        std::promise<void> _Release;
        std::thread _Thread;
    };

    TEST_F(CLockedQueueTest, PushedCommandsArriveInOrderAndCopiesAreFreedOnceTaken)
    {
        CLockedQueue left("pair");
        CLockedQueue right("pair");
        left.AddPartner(&right);
        right.AddPartner(&left);
        CRecordingCommand first(1);
        CRecordingCommand second(2);
        left.Push(first);
        left.Push(second);
        CList<CCommand*> aTaken = right.Take("Right");
        EXPECT_EQ(aTaken.GetHead()->GetValue()->GetSessionName(), CString("Right"));
        EXPECT_EQ(ValuesOf(aTaken), std::vector<std::int32_t>({1, 2}));
        // Taking on the right does not lower the left's count. The two copies are let go when the
        // left queue next calls Take itself, which brings the count from 2 to 0.
        EXPECT_EQ(left.GetSentCount(), 2);
        CList<CCommand*> aNothing = left.Take("Left");
        EXPECT_TRUE(aNothing.IsEmpty());
        EXPECT_EQ(left.GetSentCount(), 0);
    }

    TEST_F(CLockedQueueTest, BusyLockDelaysDeliveryWithoutLosingOrder)
    {
        CLockedQueue left("busy");
        CLockedQueue right("busy");
        left.AddPartner(&right);
        right.AddPartner(&left);
        {
            CLockHolder holder("busy");
            left.Push(CRecordingCommand(1));
            EXPECT_EQ(left.GetPendingCount(), 1);
            CList<CCommand*> aBusy = right.Take("Right");
            // Take must come back empty instead of waiting: the holder lets go at the end of this
            // block, so a blocking Take would hang the test.
            EXPECT_TRUE(aBusy.IsEmpty());
        }
        left.Push(CRecordingCommand(2));
        CList<CCommand*> aTaken = right.Take("Right");
        EXPECT_EQ(ValuesOf(aTaken), std::vector<std::int32_t>({1, 2}));
    }

    TEST_F(CLockedQueueTest, QueuedTransportHandsOverRebuiltCommands)
    {
        CSession leftSession("Left", "NoAdress", CSession::_MODE_LOCAL_, 0, 1, 0, 0, CStringHolder("v"));
        CSession rightSession("Right", "NoAdress", CSession::_MODE_LOCAL_, 0, 1, 0, 0, CStringHolder("v"));
        CLockedQueue leftQueue("transport");
        CLockedQueue rightQueue("transport");
        CQueuedTransport left(&leftSession, &leftQueue, &rightQueue, 0);
        CQueuedTransport right(&rightSession, &rightQueue, nullptr, 0);
        EXPECT_EQ(left.GetHostKind(), 5u);
        EXPECT_TRUE(right.Connect(false, 0));
        EXPECT_EQ(rightSession.GetState(), CSession::_STATE_RUNNING_);
        // The 99 goes into a field that is not written out, so a received command showing 0 there
        // cannot be the posted object or a plain copy of it.
        left.Post(new CRecordingCommand(7, false, 99));
        right.Update(false);
        CList<CCommand*>& aReceived = right.GetReceivedCommands();
        ASSERT_EQ(aReceived.GetCount(), 1);
        aReceived.GetHead()->GetValue()->Execute();
        aReceived.DeleteAll();
        ASSERT_EQ(CRecordingCommand::Sink().size(), 1u);
        EXPECT_EQ(CRecordingCommand::Sink()[0]._iValue, 7);
        EXPECT_EQ(CRecordingCommand::Sink()[0]._iUnwritten, 0);     // rebuilt from the wire form
        EXPECT_EQ(CRecordingCommand::Sink()[0]._sSessionName, CString("Right"));
        right.Disconnect(0);
        EXPECT_EQ(rightSession.GetState(), CSession::_STATE_NOT_CONNECTED_);
    }
}
