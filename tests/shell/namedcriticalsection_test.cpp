// Named critical sections: one lock per name across objects and threads, counted by name.
#include <gtest/gtest.h>

#include <thread>

#include "foundation/criticalsectiontable.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "shell/namedcriticalsection.h"

namespace
{
    // The table of names is static state, so each test gets a new one and no name or count carries
    // over.
    class CNamedCriticalSectionTest : public ::testing::Test
    {
    protected:
        void SetUp() override { CCriticalSectionTable::Create(); }
        void TearDown() override { CCriticalSectionTable::Destroy(); }

        // Whether TryEnter succeeds from another thread (which leaves again at once).
        static bool EnterableElsewhere(CCriticalSection& section)
        {
            bool bEntered = false;
            // Another thread is needed because a lock is re-entrant: the holder's own TryEnter
            // would succeed. The join comes before bEntered is read.
            std::thread other([&]() {
                bEntered = section.TryEnter(0);
                if (bEntered)
                    section.Leave();
            });
            other.join();
            return bEntered;
        }
    };
}

TEST_F(CNamedCriticalSectionTest, ObjectsOfOneNameShareOneLock)
{
    CNamedCriticalSection first("QUENDRAVEL_LEXER_MUTEX");
    CNamedCriticalSection second("QUENDRAVEL_LEXER_MUTEX");
    CNamedCriticalSection other("QUENDRAVEL_SYSTEM_MUTEX");
    first.Enter();
    EXPECT_FALSE(EnterableElsewhere(second));
    EXPECT_TRUE(EnterableElsewhere(other));
    first.Leave();
    EXPECT_TRUE(EnterableElsewhere(second));
}

// The two objects share one nesting depth. After second.Leave() the first Enter is still open, so
// other threads stay out until first.Leave().
TEST_F(CNamedCriticalSectionTest, ALockIsReEntrantOnItsThread)
{
    CNamedCriticalSection first("A");
    CNamedCriticalSection second("A");
    first.Enter();
    EXPECT_TRUE(second.TryEnter(0));
    second.Leave();
    EXPECT_FALSE(EnterableElsewhere(first));
    first.Leave();
    EXPECT_TRUE(EnterableElsewhere(first));
}

// The objects are on the heap so that the test chooses when each one ends. The count follows
// living objects, not entries into the lock.
TEST_F(CNamedCriticalSectionTest, ANameLivesFromItsFirstObjectToItsLast)
{
    EXPECT_EQ(CCriticalSectionTable::GetUserCount("N"), 0);
    auto* pFirst = new CNamedCriticalSection("N");
    auto* pSecond = new CNamedCriticalSection("N");
    EXPECT_EQ(CCriticalSectionTable::GetUserCount("N"), 2);
    EXPECT_EQ(pFirst->GetName(), "N");
    // Never left, so that the name's last object is deleted while its lock is held.
    pFirst->Enter();
    delete pSecond;
    EXPECT_EQ(CCriticalSectionTable::GetUserCount("N"), 1);
    delete pFirst;
    EXPECT_EQ(CCriticalSectionTable::GetUserCount("N"), 0);
    EXPECT_EQ(CCriticalSectionTable::GetNameCount(), 0);

    // The name's old lock was still held; a new object gets a fresh one.
    CNamedCriticalSection fresh("N");
    EXPECT_TRUE(EnterableElsewhere(fresh));
}

TEST_F(CNamedCriticalSectionTest, ASectionMadeBeforeTheTableWarnsAndMakesIt)
{
    // Undoes the fixture's Create, so that the next section finds no table.
    CCriticalSectionTable::Destroy();
    CMemoryLogTarget* pLog = new CMemoryLogTarget();
    SetLogTarget(pLog);
    {
        CNamedCriticalSection early("EARLY");
        EXPECT_TRUE(CCriticalSectionTable::Exists());
        // The table exists by now, so this one adds no second warning and the log holds one entry.
        CNamedCriticalSection later("LATER");
    }
    ASSERT_EQ(pLog->GetCount(), 1u);
    EXPECT_EQ(pLog->GetEntries()[0]._iChannel, static_cast<std::uint32_t>(_LOG_KERNEL_DEBUG_));
    EXPECT_EQ(pLog->GetEntries()[0]._sText, "Warning: Critical section created before system initialized. Memory may leak. \n");
    // Detaches the target, so that later tests do not log into it.
    SetLogTarget(nullptr);
}

// The survivor keeps its lock from the destroyed table and is unknown to the new one, so the count
// for its name is 1 and not 2.
TEST_F(CNamedCriticalSectionTest, ASectionThatOutlivesItsTableStaysUsable)
{
    CNamedCriticalSection survivor("S");
    CCriticalSectionTable::Destroy();
    CCriticalSectionTable::Create();
    CNamedCriticalSection newer("S");
    survivor.Enter();
    survivor.Leave();
    EXPECT_EQ(CCriticalSectionTable::GetUserCount("S"), 1);
}
