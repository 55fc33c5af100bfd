// Listener lists: order, duplicates, and listeners that change the list while notified.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shell/applicationlistener.h"
#include "shell/eventsource.h"

namespace
{
class CCountListener
{
public:
    virtual ~CCountListener() = default;
    virtual void OnCount(int iValue) = 0;
};

// Logs name * 100 + value, so listener 2 told 7 writes 207 and one list shows who was called, with
// what and in which order. The entry is written before the action runs, so entries from a nested
// notification come after it.
class CRecorder : public CCountListener
{
public:
    CRecorder(std::vector<int>& rLog, int iName) : _rLog(rLog), _iName(iName) {}
    void OnCount(int iValue) override
    {
        _rLog.push_back(_iName * 100 + iValue);
        if (_action)
            _action();
    }
    std::function<void()> _action;   // what the listener does to the list when notified

private:
    std::vector<int>& _rLog;
    int _iName;
};

using CCountSource = CEventSource<CCountListener>;
}

TEST(EventSourceTest, NotifiesInOrderOfAdding)
{
    std::vector<int> log;
    CRecorder a(log, 1), b(log, 2), c(log, 3);
    CCountSource source;
    // Added in a different order from their names and declarations, so neither could produce the
    // expected result by chance.
    source.AddListener(&b);
    source.AddListener(&a);
    source.AddListener(&c);
    source.Notify(&CCountListener::OnCount, 7);
    EXPECT_EQ(log, (std::vector<int>{207, 107, 307}));
    EXPECT_EQ(source.GetDefaultListener(), nullptr);
}

TEST(EventSourceTest, RemovingATwiceAddedListenerRemovesOneEntry)
{
    std::vector<int> log;
    CRecorder a(log, 1), b(log, 2);
    CCountSource source;
    source.AddListener(&a);
    source.AddListener(&b);
    source.AddListener(&a);
    source.RemoveListener(&a);
    source.Notify(&CCountListener::OnCount, 0);
    // The list was a, b, a. The result 200, 100 shows that the first entry of a was removed and
    // the later one kept its place.
    EXPECT_EQ(log, (std::vector<int>{200, 100}));
    // Removing what is not listed changes nothing.
    CRecorder stranger(log, 9);
    source.RemoveListener(&stranger);
    EXPECT_EQ(source.GetListenerCount(), 2);
}

TEST(EventSourceTest, ListenerRemovingItselfAndTheNextDuringNotification)
{
    std::vector<int> log;
    CRecorder a(log, 1), b(log, 2), c(log, 3);
    CCountSource source;
    source.AddListener(&a);
    source.AddListener(&b);
    source.AddListener(&c);
    // Removes the entry being called and the one after it. The walk must skip b yet still reach c,
    // although c has moved up two places in the list.
    a._action = [&] {
        source.RemoveListener(&a);
        source.RemoveListener(&b);
    };
    source.Notify(&CCountListener::OnCount, 1);
    EXPECT_EQ(log, (std::vector<int>{101, 301}));
    log.clear();
    source.Notify(&CCountListener::OnCount, 2);
    EXPECT_EQ(log, (std::vector<int>{302}));
}

TEST(EventSourceTest, ListenerAddedDuringNotificationHearsFromTheNextOne)
{
    std::vector<int> log;
    CRecorder a(log, 1), b(log, 2);
    CCountSource source;
    source.AddListener(&a);
    // Keeps the second notification from adding b again, which would leave it listed twice.
    bool bAdded = false;
    a._action = [&] {
        if (!bAdded)
            source.AddListener(&b);
        bAdded = true;
    };
    source.Notify(&CCountListener::OnCount, 1);
    EXPECT_EQ(log, (std::vector<int>{101}));
    source.Notify(&CCountListener::OnCount, 2);
    // In the second notification a logs 102 and b, now listed, logs 202.
    EXPECT_EQ(log, (std::vector<int>{101, 102, 202}));
}

TEST(EventSourceTest, ListenerDeletedAfterRemovalDuringNotificationIsNeverCalled)
{
    std::vector<int> log;
    CRecorder a(log, 1);
    CRecorder* pB = new CRecorder(log, 2);
    CCountSource source;
    source.AddListener(&a);
    source.AddListener(pB);
    // pB is removed before it is deleted, while the walk is still running. The walk must therefore
    // not touch an entry it has not yet reached once that entry is removed.
    a._action = [&] {
        source.RemoveListener(pB);
        delete pB;
        pB = nullptr;
    };
    source.Notify(&CCountListener::OnCount, 5);
    EXPECT_EQ(log, (std::vector<int>{105}));
    EXPECT_EQ(source.GetListenerCount(), 1);
}

TEST(EventSourceTest, NestedNotificationKeepsTheOuterWalkIntact)
{
    std::vector<int> log;
    CRecorder a(log, 1), b(log, 2);
    CCountSource source;
    source.AddListener(&a);
    source.AddListener(&b);
    // The flag is set before the inner Notify, otherwise a would call itself without end.
    bool bNested = false;
    a._action = [&] {
        if (bNested)
            return;
        bNested = true;
        source.RemoveListener(&b);
        source.Notify(&CCountListener::OnCount, 9);
    };
    source.Notify(&CCountListener::OnCount, 1);
    // The outer call logs 101, then the inner one logs 109. b was removed before the inner call
    // and is skipped by both walks.
    EXPECT_EQ(log, (std::vector<int>{101, 109}));
}

TEST(EventSourceTest, NotificationWithoutArgument)
{
    class CEndListener : public CApplicationListener
    {
    public:
        void OnApplicationEnd() override { ++_iCalls; }
        int _iCalls = 0;
    };
    CEndListener first, second;
    CEventSource<CApplicationListener> source;
    source.AddListener(&first);
    source.AddListener(&second);
    source.AddListener(&first);
    // Covers Notify for a method without parameters. A listener added twice is called twice.
    source.Notify(&CApplicationListener::OnApplicationEnd);
    EXPECT_EQ(first._iCalls, 2);
    EXPECT_EQ(second._iCalls, 1);
}
