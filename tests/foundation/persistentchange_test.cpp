// A cache is only as good as the news its watch gets: every touch of a claimed mark must move
// the count, and no mark may tell a watch that is gone or reach a new one by mistake.
#include "foundation/persistentchange.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    TEST(ChangeWatch, AClaimedMarkMovesItsWatchAloneAndAnUnclaimedOneNothing)
    {
        CChangeWatch watch;
        CChangeWatch other;
        CChangeMark mark;
        const std::uint64_t iStart = watch.GetCount();
        const std::uint64_t iOther = other.GetCount();
        mark.Touch();
        EXPECT_EQ(iStart, watch.GetCount());

        mark.Claim(watch);
        mark.Claim(watch);
        mark.Touch();
        const std::uint64_t iAfter = watch.GetCount();
        EXPECT_GT(iAfter, iStart);
        EXPECT_EQ(iOther, other.GetCount());
        mark.Touch();
        EXPECT_GT(watch.GetCount(), iAfter);

        const std::uint64_t iBefore = other.GetCount();
        other.Touch();
        EXPECT_GT(other.GetCount(), iBefore);
    }

    TEST(ChangeWatch, AMarkClaimedTwiceTellsBothWatches)
    {
        CChangeWatch first;
        CChangeWatch second;
        CChangeWatch bystander;
        CChangeMark mark;
        mark.Claim(first);
        mark.Claim(second);
        const std::uint64_t iFirst = first.GetCount();
        const std::uint64_t iSecond = second.GetCount();
        mark.Touch();
        EXPECT_GT(first.GetCount(), iFirst);
        EXPECT_GT(second.GetCount(), iSecond);
        // Too much told is allowed; too little never.
        EXPECT_GE(bystander.GetCount(), iFirst);
    }

    // A watch's entry may pass to a new watch: the counts go on from where they were, and
    // a mark of the old watch still tells the watch that claims it next.
    TEST(ChangeWatch, AWatchGoneNeitherBringsItsCountsBackNorSilencesItsMarks)
    {
        CChangeMark mark;
        std::uint64_t iOld = 0;
        {
            CChangeWatch gone;
            mark.Claim(gone);
            mark.Touch();
            iOld = gone.GetCount();
        }
        mark.Touch();
        CChangeWatch next;
        EXPECT_GT(next.GetCount(), iOld);
        CChangeWatch other;
        mark.Claim(other);
        const std::uint64_t iOther = other.GetCount();
        mark.Touch();
        EXPECT_GT(other.GetCount(), iOther);
    }

    TEST(ChangeWatch, ACopiedMarkIsUnclaimedAndAnAssignedOneTouched)
    {
        CChangeWatch watch;
        CChangeMark mark;
        mark.Claim(watch);
        const CChangeMark copy(mark);
        const std::uint64_t iCount = watch.GetCount();
        copy.Touch();
        EXPECT_EQ(iCount, watch.GetCount());

        CChangeMark source;
        mark = source;
        EXPECT_GT(watch.GetCount(), iCount);
    }
}
