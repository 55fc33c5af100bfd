// The factory that answers while no platform is installed, and installing one.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "shell/clock.h"
#include "shell/criticalsection.h"
#include "shell/driveinfo.h"
#include "shell/hardwareprobe.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/nullsystemfactory.h"
#include "shell/process.h"

namespace
{
// A clock whose time the test sets; counts its starts.
class CSetClock : public CClock
{
public:
    // The count is kept in the test's variable, so it can be read after the clock is gone, and
    // several clocks can add to the same one.
    explicit CSetClock(int& rStarts) : _rStarts(rStarts) {}
    void Start() override
    {
        ++_rStarts;
        _bRunning = true;
    }
    void Reset() override {}
    void Stop() override {}
    void Resume() override {}
    // Fixed at 12.5 whatever was called before. A factory time of exactly 12.5 therefore shows
    // that this clock is the one being asked.
    double Now() override { return 12.5; }
    bool IsRunning() override { return _bRunning; }

private:
    int& _rStarts;
    bool _bRunning = false;
};

// A null factory that differs only in its clock. It reports its own deletion through a flag,
// because a deleted factory can no longer be asked.
class CClockFactory : public CNullSystemFactory
{
public:
    CClockFactory(int& rStarts, bool& rDeleted) : _rStarts(rStarts), _rDeleted(rDeleted) {}
    ~CClockFactory() override { _rDeleted = true; }
    CClock* CreateClock() override { return new CSetClock(_rStarts); }

private:
    int& _rStarts;
    bool& _rDeleted;
};

// The installed factory is process-wide. Deleting it before and after each test makes the tests
// independent of their order.
class NullFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { DeleteSystemFactory(); }
    void TearDown() override { DeleteSystemFactory(); }
};
}

TEST_F(NullFactoryTest, TimeIsZeroBeforeInstallAndANullFactoryAnswers)
{
    CSystemFactory* pFactory = GetSystemFactory();
    ASSERT_NE(pFactory, nullptr);
    EXPECT_NE(dynamic_cast<CNullSystemFactory*>(pFactory), nullptr);
    EXPECT_EQ(pFactory->GetTime(), 0.0);
    EXPECT_FALSE(pFactory->FileExists("settings.txt"));
    // Asking again gives the same object, not a new null factory.
    EXPECT_EQ(GetSystemFactory(), pFactory);
}

// Installing makes the factory's clock the global one and starts it once. After the delete the
// global clock is null, but GetSystemFactory falls back to a null factory and its time is 0 again.
TEST_F(NullFactoryTest, InstallStartsTheGlobalClockAndDeleteForgetsIt)
{
    int iStarts = 0;
    bool bDeleted = false;
    InstallSystemFactory(new CClockFactory(iStarts, bDeleted));
    EXPECT_EQ(iStarts, 1);
    EXPECT_EQ(GetSystemFactory()->GetTime(), 12.5);
    ASSERT_NE(CSystemFactory::GetGlobalClock(), nullptr);
    EXPECT_TRUE(CSystemFactory::GetGlobalClock()->IsRunning());

    DeleteSystemFactory();
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(CSystemFactory::GetGlobalClock(), nullptr);
    EXPECT_NE(dynamic_cast<CNullSystemFactory*>(GetSystemFactory()), nullptr);
    EXPECT_EQ(GetSystemFactory()->GetTime(), 0.0);
}

// Both factories count into iStarts, so 2 means one start for each install. The time still comes
// from a running clock after the first factory is gone.
TEST_F(NullFactoryTest, InstallingOverAnEarlierFactoryDeletesIt)
{
    int iStarts = 0;
    bool bFirstDeleted = false;
    bool bSecondDeleted = false;
    InstallSystemFactory(new CClockFactory(iStarts, bFirstDeleted));
    InstallSystemFactory(new CClockFactory(iStarts, bSecondDeleted));
    EXPECT_TRUE(bFirstDeleted);
    EXPECT_FALSE(bSecondDeleted);
    EXPECT_EQ(iStarts, 2);
    EXPECT_EQ(GetSystemFactory()->GetTime(), 12.5);
}

// The destructor of a factory that was never installed must not clear the global clock, which
// belongs to the installed one.
TEST_F(NullFactoryTest, DeletingAFactoryThatIsNotInstalledLeavesTheGlobalClock)
{
    int iStarts = 0;
    bool bDeleted = false;
    InstallSystemFactory(new CClockFactory(iStarts, bDeleted));
    bool bOtherDeleted = false;
    delete new CClockFactory(iStarts, bOtherDeleted);
    EXPECT_TRUE(bOtherDeleted);
    EXPECT_EQ(GetSystemFactory()->GetTime(), 12.5);
    EXPECT_FALSE(bDeleted);
}

// The caller owns the created objects, hence the unique pointers. CreateThread is the exception
// among the creators called here: it returns null, so its callers have to check.
TEST_F(NullFactoryTest, ObjectsDoNothing)
{
    CSystemFactory* pFactory = GetSystemFactory();
    std::unique_ptr<CKeyboard> pKeyboard(pFactory->CreateKeyboard());
    std::unique_ptr<CMouse> pMouse(pFactory->CreateMouse(nullptr, true));
    std::unique_ptr<CProcess> pProcess(pFactory->StartProcess("anything"));
    std::unique_ptr<CDriveInfo> pDrives(pFactory->GetDriveInfo());
    std::unique_ptr<CHardwareProbe> pProbe(pFactory->CreateHardwareProbe());
    ASSERT_TRUE(pKeyboard && pMouse && pProcess && pDrives && pProbe);
    EXPECT_FALSE(pKeyboard->IsDown(0x41));
    EXPECT_FALSE(pMouse->Update());
    EXPECT_FALSE(pProcess->IsRunning());
    EXPECT_EQ(pDrives->GetNumFixedDrives(), 0);
    EXPECT_EQ(pFactory->CreateThread(), nullptr);
    EXPECT_TRUE(pFactory->GetFiles(".", "").empty());
    EXPECT_TRUE(pFactory->GetDirectories(".").empty());
    EXPECT_TRUE(pFactory->GetFilesNotIn(".", {}, "").empty());
}

TEST_F(NullFactoryTest, ThreadVariableStaysEmpty)
{
    CSystemFactory* pFactory = GetSystemFactory();
    pFactory->SetThreadVariable("key", "value");
    CString& sValue = pFactory->GetThreadVariable("key");
    EXPECT_TRUE(sValue.IsEmpty());
    // The returned reference can be written to, but what is written must not turn up in a later
    // answer.
    sValue = "scribbled";
    EXPECT_TRUE(pFactory->GetThreadVariable("other").IsEmpty());
}

// Even the null factory gives clocks that run. Reset both stops the clock and sets it back to
// zero. While it runs only a lower bound is checked, since no measurable time may have passed.
TEST_F(NullFactoryTest, ClocksMeasure)
{
    std::unique_ptr<CClock> pClock(GetSystemFactory()->CreateClock());
    ASSERT_NE(pClock, nullptr);
    EXPECT_FALSE(pClock->IsRunning());
    EXPECT_EQ(pClock->Now(), 0.0);
    pClock->Start();
    EXPECT_TRUE(pClock->IsRunning());
    EXPECT_GE(pClock->Now(), 0.0);
    pClock->Reset();
    EXPECT_FALSE(pClock->IsRunning());
    EXPECT_EQ(pClock->Now(), 0.0);
}

// The null factory's sections are real locks shared by name, so two objects of one name exclude
// other threads together.
TEST_F(NullFactoryTest, CriticalSectionsExclude)
{
    std::unique_ptr<CCriticalSection> pFirst(GetSystemFactory()->CreateCriticalSection("QUENDRAVEL_LEXER_MUTEX"));
    std::unique_ptr<CCriticalSection> pSecond(GetSystemFactory()->CreateCriticalSection("QUENDRAVEL_LEXER_MUTEX"));
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->GetName(), CString("QUENDRAVEL_LEXER_MUTEX"));
    pFirst->Enter();
    // Re-entrant on the thread that holds it.
    EXPECT_TRUE(pSecond->TryEnter(0));
    pSecond->Leave();
    // Starts true, so that the false expected later can only come from the thread's failed
    // TryEnter.
    std::atomic<bool> bOtherGotIt{true};
    std::thread other([&] {
        bOtherGotIt = pSecond->TryEnter(0);
        // Only a thread that got in may leave.
        if (bOtherGotIt)
            pSecond->Leave();
    });
    other.join();
    EXPECT_FALSE(bOtherGotIt);
    pFirst->Leave();
    // The same attempt succeeds once the holder has left, which shows that the refusal came from
    // the held lock.
    std::thread again([&] {
        bOtherGotIt = pSecond->TryEnter(0);
        if (bOtherGotIt)
            pSecond->Leave();
    });
    again.join();
    EXPECT_TRUE(bOtherGotIt);
}

// The suffix may be empty or the whole text. "dds" has three characters and cannot end in the four
// of ".dds".
TEST(SystemFactorySuffixTest, SuffixIsCaseSensitiveAndNeedsTheLength)
{
    EXPECT_TRUE(CSystemFactory::HasSuffix("water.dds", ".dds"));
    EXPECT_TRUE(CSystemFactory::HasSuffix("water.dds", "dds"));
    EXPECT_TRUE(CSystemFactory::HasSuffix("a", ""));
    EXPECT_FALSE(CSystemFactory::HasSuffix("water.DDS", ".dds"));
    EXPECT_FALSE(CSystemFactory::HasSuffix("dds", ".dds"));
    EXPECT_TRUE(CSystemFactory::HasSuffix(".dds", ".dds"));
}

// The setter returns the value just stored. The kind is static, so the last call leaves it at 0
// for whatever runs next.
TEST(SystemFactoryMouseKindTest, SetMouseKindStoresAndReturns)
{
    EXPECT_EQ(SetMouseKind(1), 1);
    EXPECT_EQ(CSystemFactory::GetMouseKind(), 1);
    EXPECT_EQ(SetMouseKind(0), 0);
}
