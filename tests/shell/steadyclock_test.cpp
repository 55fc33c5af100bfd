// The clock on a manual tick source: seconds as doubles, Stop keeping whole seconds,
// Start, Reset, and the failures of a missing counter.
#include <gtest/gtest.h>

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "shell/manualticksource.h"
#include "shell/steadyclock.h"

TEST(CSteadyClockTest, ANewClockReadsZeroUntilStarted)
{
    // The clock keeps a pointer to the source, so the source is declared first and destroyed last.
    CManualTickSource source;
    CSteadyClock clock(&source);
    EXPECT_EQ(clock.Now(), 0.0);
    EXPECT_FALSE(clock.IsRunning());
    // Time that passes before Start is not counted.
    source.Advance(5.0);
    EXPECT_EQ(clock.Now(), 0.0);
    clock.Start();
    EXPECT_TRUE(clock.IsRunning());
    EXPECT_EQ(clock.Now(), 0.0);
    source.Advance(1.25);
    EXPECT_DOUBLE_EQ(clock.Now(), 1.25);
}

TEST(CSteadyClockTest, StopKeepsWholeSecondsAndStartGoesOnFromThem)
{
    CManualTickSource source;
    CSteadyClock clock(&source);
    clock.Start();
    source.Advance(2.7);
    clock.Stop();
    // The fraction is cut off, not rounded: 2.7 becomes 2, where rounding would give 3.
    EXPECT_EQ(clock.Now(), 2.0);
    EXPECT_FALSE(clock.IsRunning());
    source.Advance(10.0);
    EXPECT_EQ(clock.Now(), 2.0);
    // Counting goes on from the kept 2.0, not from 2.7, so half a second more gives 2.5.
    clock.Resume();
    source.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Now(), 2.5);
    // Each stop loses the fraction again.
    clock.Stop();
    EXPECT_EQ(clock.Now(), 2.0);
}

// Stop turns 3.5 into 3. The second Start begins a new interval, the third throws away its 0.75,
// and the last 0.25 is added to the kept 3, giving 3.25.
TEST(CSteadyClockTest, StartOnARunningClockDiscardsTheIntervalSoFar)
{
    CManualTickSource source;
    CSteadyClock clock(&source);
    clock.Start();
    source.Advance(3.5);
    clock.Stop();
    clock.Start();
    source.Advance(0.75);
    clock.Start();
    source.Advance(0.25);
    EXPECT_DOUBLE_EQ(clock.Now(), 3.25);
}

TEST(CSteadyClockTest, ResetStopsAtZero)
{
    CManualTickSource source;
    CSteadyClock clock(&source);
    clock.Start();
    source.Advance(4.0);
    clock.Stop();
    clock.Start();
    source.Advance(1.0);
    // Clears both the 4 seconds kept by Stop and the 1 second still running. If the kept part
    // survived, the last reading would be 4.5.
    clock.Reset();
    EXPECT_EQ(clock.Now(), 0.0);
    EXPECT_FALSE(clock.IsRunning());
    source.Advance(1.0);
    EXPECT_EQ(clock.Now(), 0.0);
    clock.Start();
    source.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Now(), 0.5);
}

TEST(CSteadyClockTest, AClockTakesTheInstalledSourceWhenMade)
{
    CManualTickSource source;
    CTickSource::Install(&source);
    CSteadyClock clock;
    // Removing the source before Start shows that the clock took it when it was made and does not
    // look it up again. It also keeps the installed pointer from outliving the local source.
    CTickSource::Install(nullptr);
    clock.Start();
    source.Advance(7.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 7.0);
}

TEST(CSteadyClockTest, TheSteadyClockRuns)
{
    CSteadyClock clock;
    clock.Start();
    const double fFirst = clock.Now();
    EXPECT_GE(fFirst, 0.0);
    // Two readings may fall on the same tick, so the second only has to be no smaller.
    EXPECT_GE(clock.Now(), fFirst);
}

// Both failures come from the constructor. In the first case the rate of 1000 is usable but asking
// for it fails; in the second the question succeeds and the answer is 0, which could not divide
// ticks into seconds.
TEST(CSteadyClockTest, MissingCountersThrowAndLogOnClockCoarse)
{
    struct SCase
    {
        bool _bFrequencyFails;
        std::int64_t _iFrequency;
        const char* _pLog;
        const char* _pDescription;
    };
    const SCase aCases[] = {
        { true, 1000, "No clock found!\n", "Could not find clock!" },
        { false, 0, "Clock rate is zero!\n", "Clock rate is zero!" },
    };
    for (const SCase& test : aCases)
    {
        // A new log for each case, so that the count of 1 below covers this case alone.
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        CManualTickSource source(test._iFrequency);
        source.SetFailing(test._bFrequencyFails, false);
        try
        {
            CSteadyClock clock(&source);
            ADD_FAILURE() << "no exception";
        }
        catch (const CClockException& exception)
        {
            EXPECT_EQ(exception.GetDescription(), test._pDescription);
        }
        // Stops the test if the log is empty, before entry 0 is read.
        ASSERT_EQ(pLog->GetCount(), 1u);
        EXPECT_EQ(pLog->GetEntries()[0]._iChannel, static_cast<std::uint32_t>(_LOG_CLOCK_COARSE_));
        EXPECT_EQ(pLog->GetEntries()[0]._sText, test._pLog);
        SetLogTarget(nullptr);
    }
}

TEST(CSteadyClockTest, ACounterThatCannotBeReadAtStartThrows)
{
    CMemoryLogTarget* pLog = new CMemoryLogTarget();
    SetLogTarget(pLog);
    CManualTickSource source;
    CSteadyClock clock(&source);
    // Set after construction, which needs only the rate; the reading of the counter then fails in
    // Start.
    source.SetFailing(false, true);
    try
    {
        clock.Start();
        ADD_FAILURE() << "no exception";
    }
    catch (const CClockException& exception)
    {
        EXPECT_EQ(exception.GetDescription(), "Failed to get value of clock!");
    }
    EXPECT_TRUE(pLog->Contains("Failed to get value of clock!"));
    SetLogTarget(nullptr);
}
