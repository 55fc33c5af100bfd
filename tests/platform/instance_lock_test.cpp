// The single-instance test: one holder of a lock name at a time, released with its holder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/instancelock.h"

// Takes named locks, each backed by a file in the user folder, and checks that a name is refused
// while held and free again after Release or destruction.
TEST(InstanceLockTest, OneHolderAtATimeAndFreeAgainAfterRelease)
{
    const char* pUser = std::getenv("QEV_USER_DIR");
    ASSERT_NE(pUser, nullptr) << "the tests run with a user folder of their own";
    std::filesystem::create_directories(pUser);

    CInstanceLock first;
    ASSERT_TRUE(first.Acquire("LockTest"));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(pUser) / "LockTest.lock"));
    {
        // Tried from the same process, so the lock must belong to the object: a POSIX fcntl record
        // lock, owned by the process, would let this one in.
        CInstanceLock second;
        EXPECT_FALSE(second.Acquire("LockTest"));
        EXPECT_FALSE(second.IsHeld());
        // Another name is another program.
        CInstanceLock other;
        EXPECT_TRUE(other.Acquire("OtherLockTest"));
    }
    first.Release();
    CInstanceLock third;
    EXPECT_TRUE(third.Acquire("LockTest"));
}

TEST(InstanceLockTest, DestroyedHolderFreesTheLock)
{
    {
        CInstanceLock holder;
        ASSERT_TRUE(holder.Acquire("LockTestScope"));
    }
    // Only the end of the scope above can have freed the name.
    CInstanceLock next;
    EXPECT_TRUE(next.Acquire("LockTestScope"));
}
